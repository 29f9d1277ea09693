// The file history on a menu: entries kept here or shown from the start dialog's list, the
// numbering of the items shown, the folder filter and the place in the menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "base/regini.h"
#include "base/sysregi.h"
#include "base/tpstring.h"
#include "common/qtapp.h"
#include "common/tempenv.h"
#include "kit/controls/filehist.h"
#include "kit/dialogs/appstartdialog.h"

namespace {

class FileHistoryTest : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureQtApp();
    Owner.setObjectName("MainForm");
    Menu = std::make_unique<QMenu>();
    Menu->addAction("&Åbn");
    Menu->addAction("&Afslut");
  }
  std::string MakeFile(const std::string& folder, const std::string& name) {
    const std::string dir = Sandbox.Dir.File(folder);
    std::filesystem::create_directories(dir);
    WriteFileBytes(dir + "/" + name, "x");
    return dir + "/" + name;
  }
  std::vector<std::string> Captions() const {
    std::vector<std::string> out;
    for (QAction* a : Menu->actions()) out.push_back(a->isSeparator() ? "-" : a->text().toStdString());
    return out;
  }
  TSettingsSandbox Sandbox;
  QObject Owner;
  std::unique_ptr<QMenu> Menu;
};

using Texts = std::vector<std::string>;

TEST_F(FileHistoryTest, OwnListIsNumberedNewestFirstAndStored) {
  const std::string a = MakeFile("Data/2009", "a.9D1");
  const std::string b = MakeFile("Data/2009", "b.9D1");
  {
    TFileHistory h(&Owner);
    h.SetMenu(Menu.get());
    h.SetIniSectionName("Seneste");
    h.LoadFileHistory();
    h.AddFile(a);
    h.AddFile(b);
    h.AddFile(b);  // already first: the order stays
    EXPECT_EQ(Captions(), (Texts{"&Åbn", "&Afslut", "-", "&1  b.9d1", "&2  a.9d1"}));
  }
  TFileHistory again(&Owner);
  again.SetMenu(Menu.get());
  again.SetCharCase(TCharCase::ccAsIs);
  again.SetIniSectionName("Seneste");
  EXPECT_EQ(again.GetEntry(1), b);
  EXPECT_EQ(again.GetEntry(2), a);
  EXPECT_EQ(Captions(), (Texts{"&Åbn", "&Afslut", "-", "&1  b.9D1", "&2  a.9D1"}));
}

TEST_F(FileHistoryTest, MissingFilesAreNotReadAndCountZeroShowsNothing) {
  const std::string a = MakeFile("Data/2009", "a.9D1");
  const std::string key = BuildRegKey(ApplicationTitle(), "MainForm\\Seneste");
  WriteStrToRegDB(0, key, "File1", Sandbox.Dir.File("gone.9D1"));
  WriteStrToRegDB(0, key, "File2", a);
  struct Case {
    uint8_t count;
    Texts menu;
  };
  const Case cases[] = {{4, {"&Åbn", "&Afslut", "-", "&1  a.9d1"}}, {0, {"&Åbn", "&Afslut"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    TFileHistory h(&Owner);
    h.HistoryCount = c.count;
    h.SetMenu(Menu.get());
    h.SetIniSectionName("Seneste");
    EXPECT_EQ(Captions(), c.menu);
    EXPECT_EQ(h.Count(), c.count ? 1 : 0);
  }
}

TEST_F(FileHistoryTest, ShownFromTheStartDialogsListAsTheMainWindowDoes) {
  const std::string a = MakeFile("Data/2009", "12345.9D1");
  const std::string b = MakeFile("Data/2009", "67890.9D1");
  TForm form;
  TAppStartDialog start(&form);
  start.Year = "2009";
  start.LastUsedObj().SetFileCount(5);
  TFileHistory h(&form);
  h.HistoryCount = 5;
  h.Persistens = TFileHistory::ptRegistry;
  h.SavePath = true;
  h.SetCharCase(TCharCase::ccAsIs);
  h.OnGetMenuText = [](const std::string& entry, std::string& text) { text = "Kundenr. " + JustFilename(entry); };
  std::vector<uint8_t> clicked;
  h.OnMenuClick = [&](uint8_t i) { clicked.push_back(i); };
  h.SetMenu(Menu.get());
  h.SetIniSectionName("AppStartDialog");
  for (const std::string& f : {a, b}) {
    start.AddLastUsedFile(f, "");
    h.AddFile(f);  // the list is kept by the start dialog: this reloads it
  }
  EXPECT_EQ(Captions(), (Texts{"&Åbn", "&Afslut", "-", "&1  Kundenr. 67890.9D1", "&2  Kundenr. 12345.9D1"}));
  Menu->actions().back()->trigger();
  EXPECT_EQ(clicked, std::vector<uint8_t>{2});
  EXPECT_EQ(h.GetEntry(clicked[0]), a);
  EXPECT_FALSE(RegDBValueExists(0, h.RegistryKey(), "File1"));  // never written here
}

TEST_F(FileHistoryTest, FolderFilterNumbersOnlyTheItemsShown) {
  const std::string other = MakeFile("Data/Arkiv", "b.9D1");
  const std::string here = MakeFile("Data/0017", "a.9D1");
  TFileHistory h(&Owner);
  h.SetMenu(Menu.get());
  h.SetIniSectionName("Seneste");
  h.AddFile(here);
  h.AddFile(other);
  std::vector<uint8_t> clicked;
  h.OnMenuClick = [&](uint8_t i) { clicked.push_back(i); };
  h.SetFilterPath(Sandbox.Dir.File("Data/0042"));
  EXPECT_EQ(Captions(), (Texts{"&Åbn", "&Afslut", "-", "&1  a.9d1"}));
  Menu->actions().back()->trigger();
  EXPECT_EQ(clicked, std::vector<uint8_t>{2});  // its place in the list, not its number
  h.SetFilterPath(Sandbox.Dir.File("Elsewhere/0042"));
  EXPECT_EQ(Captions(), (Texts{"&Åbn", "&Afslut", "-"}));  // the separator alone
}

TEST_F(FileHistoryTest, InsertedBeforeAChosenItem) {
  const std::string a = MakeFile("Data/2009", "a.9D1");
  TFileHistory h(&Owner);
  h.SetMenu(Menu.get());
  h.SetBeforeMenu("Findes ikke");
  EXPECT_EQ(h.BeforeMenu(), "");
  h.SetBeforeMenu("&Afslut");
  h.SetIniSectionName("Seneste");
  h.AddFile(a);
  EXPECT_EQ(Captions(), (Texts{"&Åbn", "&1  a.9d1", "-", "&Afslut"}));
  h.RemoveFile(Sandbox.Dir.File("Data/2009/A.9D1"));
  EXPECT_EQ(Captions(), (Texts{"&Åbn", "&Afslut"}));
  EXPECT_EQ(h.Count(), 0);
}

// A window frees its menu before the history it owns: the history's items went with the menu.
TEST_F(FileHistoryTest, FreedAfterItsMenu) {
  const std::string a = MakeFile("Data/2009", "a.9D1");
  auto h = std::make_unique<TFileHistory>(&Owner);
  h->SetMenu(Menu.get());
  h->SetIniSectionName("Seneste");
  h->AddFile(a);
  ASSERT_EQ(h->Items().size(), 2u);
  Menu.reset();
  EXPECT_EQ(h->Menu(), nullptr);
  h.reset();
}

}  // namespace
