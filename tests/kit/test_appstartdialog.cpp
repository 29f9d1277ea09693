// The start dialog: its last-used files in the registry, the arrangement of its groups, the
// clicks it hands to the owner and its height below the owner window.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>

#include "base/regini.h"
#include "base/registry.h"
#include "base/sysregi.h"
#include "common/qtapp.h"
#include "common/tempenv.h"
#include "kit/dialogs/appstartdialog.h"

namespace {

class AppStartDialogTest : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureQtApp();
    Prompt = std::make_shared<TScriptedPrompt>();
    Override = std::make_unique<TPromptOverride>(Prompt);
    Data = Sandbox.Dir.File("Data");
    OwnerP = std::make_unique<TForm>();
  }
  // A customer file in a year folder under the data root.
  std::string MakeFile(const std::string& folder, const std::string& name) {
    const std::string dir = Data + "/" + folder;
    std::filesystem::create_directories(dir);
    WriteFileBytes(dir + "/" + name, "x");
    return dir + "/" + name;
  }
  void StoreList(int fileCount, const std::vector<std::string>& files) {
    const std::string key = TLastUsedObj::RegistryKey();
    WriteIntToRegDB(0, key, "FileCount", fileCount);
    for (size_t i = 0; i < files.size(); ++i) {
      WriteStrToRegDB(0, key, "FileName" + std::to_string(i + 1), files[i]);
      WriteStrToRegDB(0, key, "FileDesc" + std::to_string(i + 1), "");
    }
  }
  std::string Stored(const std::string& value) {
    return ReadStrFromRegDB(0, TLastUsedObj::RegistryKey(), value, "<none>");
  }
  // The texts of the file lines shown.
  static std::vector<std::string> Lines(const TAppStartDialog& d) {
    std::vector<std::string> out;
    for (QLabel* l : d.Form()->LastUsedLines)
      if (auto* a = qobject_cast<TActionLabel*>(l)) out.push_back(a->text().toStdString());
    return out;
  }
  TSettingsSandbox Sandbox;
  std::string Data;
  std::shared_ptr<TScriptedPrompt> Prompt;
  std::unique_ptr<TPromptOverride> Override;
  std::unique_ptr<TForm> OwnerP;
};

TEST_F(AppStartDialogTest, OwnerMustBeAForm) {
  QObject notAForm;
  EXPECT_THROW(TAppStartDialog{nullptr}, EAppStartDialogException);
  EXPECT_THROW(TAppStartDialog{&notAForm}, EAppStartDialogException);
  TAppStartDialog d(OwnerP.get());
  EXPECT_THROW(d.ShowDialog(), EAppStartDialogException);  // no owner control
}

TEST_F(AppStartDialogTest, LastUsedListSurvivesARestart) {
  const std::string a = MakeFile("2009", "12345.9D1");
  const std::string b = MakeFile("2009", "67890.9D1");
  {
    TAppStartDialog d(OwnerP.get());
    d.Year = "2009";
    d.LastUsedObj().SetFileCount(5);
    d.AddLastUsedFile(a, "");
    d.AddLastUsedFile(b, "");
  }
  TAppStartDialog again(OwnerP.get());
  ASSERT_EQ(again.LastUsedObj().Count(), 2);
  EXPECT_EQ(again.LastUsedObj().FileCount(), 5);
  EXPECT_EQ(again.LastUsedObj().Item(0).FileName, b);
  EXPECT_EQ(again.LastUsedObj().Item(1).FileName, a);
}

TEST_F(AppStartDialogTest, AddingAListedFileMovesItFirstWhateverItsCase) {
  const std::string a = MakeFile("2009", "a.9d1");
  const std::string b = MakeFile("2009", "b.9d1");
  TAppStartDialog d(OwnerP.get());
  d.LastUsedObj().SetFileCount(5);
  d.AddLastUsedFile(a, "");
  d.AddLastUsedFile(b, "");
  d.AddLastUsedFile(b, "  ");
  EXPECT_EQ(d.LastUsedObj().Count(), 2);
  d.AddLastUsedFile(Data + "/2009/A.9D1", "");  // a-z compared upper-cased
  ASSERT_EQ(d.LastUsedObj().Count(), 2);
  EXPECT_EQ(d.LastUsedObj().Item(0).FileName, a);
  EXPECT_EQ(Stored("FileName1"), a);
}

TEST_F(AppStartDialogTest, FilesOfAnotherYearAreNeitherAddedNorShown) {
  const std::string old = MakeFile("2008", "x.8D1");
  TAppStartDialog d(OwnerP.get());
  d.LastUsedObj().SetFileCount(5);
  d.Year = "2009";
  d.AddLastUsedFile(old, "");
  EXPECT_EQ(d.LastUsedObj().Count(), 0);
  d.Year = "";
  d.AddLastUsedFile(old, "");
  EXPECT_EQ(d.LastUsedObj().Count(), 1);
  EXPECT_EQ(Lines(d), std::vector<std::string>{"x.8D1"});
}

TEST_F(AppStartDialogTest, SixRememberedFilesShowFiveAndAllAreWrittenBack) {
  std::vector<std::string> files;
  for (int i = 1; i <= 6; ++i) files.push_back(MakeFile("2009", std::to_string(10000 + i) + ".9D1"));
  StoreList(6, files);  // a count beyond the limit, as an older program may have left
  {
    TAppStartDialog d(OwnerP.get());
    ASSERT_EQ(d.LastUsedObj().Count(), 6);
    d.LastUsedObj().SetFileCount(5);
    EXPECT_EQ(Lines(d).size(), 5u);
    EXPECT_EQ(Lines(d).front(), "10001.9D1");
  }
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(Stored("FileName" + std::to_string(i)), files[i - 1]);
}

TEST_F(AppStartDialogTest, RemovedFileStaysInTheRegistryUntilTheNextSave) {
  const std::string a = MakeFile("2009", "a.9D1");
  const std::string b = MakeFile("2009", "b.9D1");
  const std::string c = MakeFile("2009", "c.9D1");
  {
    TAppStartDialog d(OwnerP.get());
    d.LastUsedObj().SetFileCount(5);
    for (const std::string& f : {a, b, c}) d.AddLastUsedFile(f, "");
    EXPECT_TRUE(d.RemoveLastUsedFile(b, ""));
    EXPECT_FALSE(d.RemoveLastUsedFile(b, ""));
    EXPECT_TRUE(d.RemoveLastUsedFile(a, ""));
    EXPECT_EQ(Stored("FileName2"), b);
    d.LastUsedObj().SetFileCount(2);
  }
  EXPECT_EQ(Stored("FileName1"), c);
  EXPECT_EQ(Stored("FileName2"), "");       // a free slot within FileCount
  EXPECT_EQ(Stored("FileName3"), "<none>");  // beyond it: deleted
}

TEST_F(AppStartDialogTest, FileCountOutsideItsRangeIsRefused) {
  TAppStartDialog d(OwnerP.get());
  d.LastUsedObj().SetFileCount(3);
  d.LastUsedObj().SetFileCount(6);
  EXPECT_EQ(d.LastUsedObj().FileCount(), 3);
  EXPECT_EQ(Prompt->Messages, std::vector<std::string>{"\"FileCount\" must be a value between 0 and 5."});
}

TEST_F(AppStartDialogTest, GroupsMoveUpIntoTheSlotsOfHiddenOnes) {
  using V = TVisibleObjectsType;
  struct Case {
    const char* name;
    TVisibleObjectsTypes visible;
    bool withFile;
    int customTop;  // -1: not shown
    int openTop;
  };
  const Case cases[] = {
      {"no list: custom after the last upper group", {V::votCreateNew, V::votOpen, V::votLastUsed, V::votCustom},
       false, 143, 79},
      {"customer list hidden", {V::votCreateNew, V::votOpen, V::votLastUsed, V::votCustom}, true,
       143 + 42 + 7 + 20 + 21, 79},
      {"only open and custom", {V::votOpen, V::votCustom}, false, 79, 15},
      {"empty set shows New alone", {}, false, -1, -1},
  };
  const std::string a = MakeFile("2009", "a.9D1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TAppStartDialog d(OwnerP.get());
    d.LastUsedObj().SetFileCount(5);
    if (c.withFile) d.AddLastUsedFile(a, "");
    d.SetVisibleObjects(c.visible);
    TfAppStartDialog& f = *d.Form();
    EXPECT_EQ(f.grpCreateNew.Panel->isHidden(), !c.visible.empty() && !c.visible.count(V::votCreateNew));
    EXPECT_EQ(f.grpLastUsed.Panel->isHidden(), !c.withFile);
    if (c.customTop >= 0) {
      EXPECT_EQ(f.grpCustom.Panel->y(), c.customTop);
    } else {
      EXPECT_TRUE(f.grpCustom.Panel->isHidden());
    }
    if (c.openTop >= 0) {
      EXPECT_EQ(f.grpOpen.Panel->y(), c.openTop);
      d.ArrangeGroups();  // arranging twice changes nothing
      EXPECT_EQ(f.grpOpen.Panel->y(), c.openTop);
    }
    d.RemoveLastUsedFile(a, "");
  }
}

TEST_F(AppStartDialogTest, DataFolderLimitsTheFilesShown) {
  const std::string here = MakeFile("0017", "a.9D1");
  const std::string archive = MakeFile("Arkiv", "b.9D1");
  TTempDir elsewhere;
  std::filesystem::create_directories(elsewhere.Path / "Data" / "0017");
  const std::string other = (elsewhere.Path / "Data" / "0017" / "c.9D1").string();
  WriteFileBytes(other, "x");
  TAppStartDialog d(OwnerP.get());
  d.LastUsedObj().SetFileCount(5);
  for (const std::string& f : {other, archive, here}) d.AddLastUsedFile(f, "");
  d.SetDataFolder(Data + "/0042");
  EXPECT_EQ(Lines(d), std::vector<std::string>{"a.9D1"});
  d.SetDataFolder("");
  EXPECT_EQ(Lines(d).size(), 3u);
}

TEST_F(AppStartDialogTest, ClickHandsTheActionToTheOwner) {
  const std::string a = MakeFile("2009", "a.9D1");
  TAppStartDialog d(OwnerP.get());
  d.LastUsedObj().SetFileCount(5);
  d.AddLastUsedFile(a, "Kunde A");
  std::vector<TActionType> seen;
  d.ActionEvent = [&](TActionLabel*) { seen.push_back(d.SelectedActionObj->Action); };
  d.ActionLabelClick(d.Form()->grpOpen.Action);
  auto* line = qobject_cast<TActionLabel*>(d.Form()->LastUsedLines.at(1));
  ASSERT_TRUE(line);
  EXPECT_EQ(line->text(), "Kunde A");
  d.ActionLabelClick(line);
  EXPECT_EQ(seen, (std::vector<TActionType>{TActionType::atOpen, TActionType::atLastUsed}));
  EXPECT_EQ(d.SelectedActionObj->FileObj->FileName, a);
  TActionLabel bare;
  EXPECT_THROW(d.ActionLabelClick(&bare), EAppStartDialogException);
  EXPECT_THROW(TActionObj(TActionType::atLastUsed, std::make_unique<TFileObj>(Data + "/none.9D1", "")),
               EActionObjException);
}

// Opening the clicked file reports it again, which rebuilds the lines while the clicked line is
// still handling its click: it must outlive the click.
TEST_F(AppStartDialogTest, ClickedLineOutlivesTheRebuildItCauses) {
  const std::string a = MakeFile("2009", "a.9D1");
  TAppStartDialog d(OwnerP.get());
  d.LastUsedObj().SetFileCount(5);
  d.AddLastUsedFile(a, "");
  d.ActionEvent = [&](TActionLabel*) { d.AddLastUsedFile(d.SelectedActionObj->FileObj->FileName, ""); };
  QPointer<QLabel> line = d.Form()->LastUsedLines.at(1);
  d.ActionLabelClick(line.data());
  ASSERT_EQ(Lines(d).size(), 1u);
  EXPECT_FALSE(line.isNull());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(line.isNull());
}

TEST_F(AppStartDialogTest, CaptionsAreTrimmedIntoTheirControls) {
  TAppStartDialog d(OwnerP.get());
  EXPECT_EQ(d.Form()->grpOpen.Heading->text(), "Åbn eksisterende");
  d.CaptionsObj().SetCaption_CreateNewAction("  Opret kunde ");
  EXPECT_EQ(d.CaptionsObj().Caption_CreateNewAction(), "Opret kunde");
  EXPECT_EQ(d.Form()->grpCreateNew.Action->text(), "Opret kunde");
}

TEST_F(AppStartDialogTest, DockedBelowTheOwnerWithItsHeightLimited) {
  OwnerP->SetBounds(0, 0, 600, 200);
  OwnerP->show();
  TAppStartDialog d(OwnerP.get());
  d.SetOwnerControl(OwnerP.get());
  d.SetDisplayStyle(TDisplayStyleType::dstDockOnControlBorder);
  d.SetDialogStyle(TDialogStyleType::dsNewStyle);
  d.SetDialogHeight(-5);
  EXPECT_EQ(d.DialogHeight(), 0);
  d.SetDialogHeight(100000);
  const int room = WorkArea().height() - (OwnerP->frameGeometry().bottom() + 1) + 2;
  EXPECT_EQ(d.DialogHeight(), room);
  d.SetDialogHeight(300);
  d.ShowDialog();
  EXPECT_TRUE(d.Showing());
  EXPECT_EQ(d.Form()->Top(), OwnerP->frameGeometry().bottom() + 1);
  EXPECT_EQ(d.Form()->Width(), OwnerP->frameGeometry().width());
  EXPECT_EQ(d.Form()->Height(), 300);
  EXPECT_FALSE(d.Form()->shpLeft->isHidden());
  SaveScreenshot(d.Form(), "startdialog");
  d.HideDialog();
  EXPECT_FALSE(d.Showing());
}

}  // namespace
