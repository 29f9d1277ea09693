// The start dialog of the main window: each of its clicks does what it names, and the customers
// opened and saved come first among its recently used files and in the File menu.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <filesystem>

#include "kit/dialogs/actionlabel.h"
#include "kit/dialogs/appstartdialog.h"
#include "kit/windows/upopup.h"
#include "shellfixture.h"
#include "taxmodule/shell/startvinduer.h"

namespace fs = std::filesystem;

namespace {

struct TKlikCase {
  const char* Name;
  TActionType Action;
  bool WithFile;         // the click names the customer file (a recently used file)
  bool ExpectOpen;       // the customer is open afterwards
  bool ExpectStamdata;   // the master data form was asked for
};

// The recently used customers at the end of the File menu, as captioned there.
std::vector<std::string> FilMenuHistorik(TMainForm& form) {
  std::vector<std::string> v;
  for (QAction* x : form.miFile->actions())
    if (x->text().startsWith('&') && x->text().contains("Kundenr.")) v.push_back(x->text().toStdString());
  return v;
}

// Printed by name: GoogleTest would otherwise print the case's bytes, its padding among them.
void PrintTo(const TKlikCase& c, std::ostream* os) { *os << c.Name; }

class StartDialogClickTest : public ShellTest, public ::testing::WithParamInterface<TKlikCase> {};

}  // namespace

TEST_P(StartDialogClickTest, ClickDoesWhatItNames) {
  const TKlikCase& c = GetParam();
  MakeForm();
  const std::string path = MakeKunde("71001.9D1", 200000);
  MakeForm();
  bool stamdataAsked = false;
  TVinduesFabrikker& f = VinduesFabrikker();
  f.StamData = [&stamdataAsked](TStamdataRec&, bool&) {
    stamdataAsked = true;
    return false;
  };
  f.AabnKundeFil = [path](const std::string&) { return path; };
  // The customer is found in another folder than the one the program starts in.
  fs::create_directories(Dir.RootFile("andet"));
  Form->SetDataFolder(Dir.RootFile("andet"));
  Form->AppStartDialogActionEvent(c.Action, c.WithFile ? path : std::string());
  EXPECT_EQ(Form->KundeOk && Form->ChosenKundeFil() == "71001.9D1", c.ExpectOpen);
  EXPECT_EQ(stamdataAsked, c.ExpectStamdata);
  if (c.ExpectOpen) {
    EXPECT_EQ(Form->DataFolder(), Dir.DataFolder() + "/");
    EXPECT_EQ(Loen(1), 200000);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, StartDialogClickTest,
    ::testing::Values(TKlikCase{"Open", TActionType::atOpen, false, true, false},
                      TKlikCase{"LastUsed", TActionType::atLastUsed, true, true, false},
                      TKlikCase{"LastUsedGone", TActionType::atLastUsed, false, false, false},
                      TKlikCase{"CreateNew", TActionType::atCreateNew, false, false, true}),
    [](const auto& info) { return std::string(info.param.Name); });

// The registered start dialog lists the customer just opened first; opening goes through the
// registered open dialog, so the open action is offered.
TEST_F(ShellTest, OpenedCustomerComesFirstInTheStartDialog) {
  MakeForm();
  const std::string path = MakeKunde("72001.9D1");
  VinduesFabrikker().AabnKundeFil = nullptr;
  RegisterOwnStartDialog();
  MakeForm();
  Form->show();
  Form->FirstActivate();
  ASSERT_NE(StartDialog(), nullptr);
  EXPECT_TRUE(StartDialog()->Showing());
  EXPECT_TRUE(Form->miOpen->isEnabled());
  Form->OpenKunde(path, true);
  ASSERT_TRUE(Form->KundeOk);
  EXPECT_FALSE(StartDialog()->Showing());
  ASSERT_GE(StartDialog()->LastUsedObj().Count(), 1);
  EXPECT_EQ(StartDialog()->LastUsedObj().Item(0).FileName, path);
}

// The File menu ends with the customers of the start dialog's list, newest first, each named by
// its customer number; a click opens that customer again.
TEST_F(ShellTest, TheFileMenuListsTheRecentCustomersAndOpensOne) {
  MakeForm();
  const std::string a = MakeKunde("73001.9D1", 210000);
  const std::string b = MakeKunde("73002.9D1", 220000);
  RegisterOwnStartDialog();
  MakeForm();
  for (const std::string& path : {a, b}) {
    Form->OpenKunde(path, true);
    ASSERT_TRUE(Form->KundeOk);
  }
  auto historik = [this] { return FilMenuHistorik(*Form); };
  const std::vector<std::string> ventet{"&1  Kundenr. " + b, "&2  Kundenr. " + a};
  EXPECT_EQ(historik(), ventet);
  Form->miCloseFileClick();
  ASSERT_EQ(Form->ChosenKundeFil(), "");
  // A new start of the program shows the same list.
  MakeForm();
  EXPECT_EQ(historik(), ventet);
  for (QAction* x : Form->miFile->actions())
    if (x->text().startsWith("&2")) x->trigger();
  EXPECT_TRUE(Form->KundeOk);
  EXPECT_EQ(Form->ChosenKundeFil(), "73001.9D1");
  EXPECT_EQ(Loen(1), 210000);
}

// In customer-list mode the File menu and the start dialog show only the customers of the data
// placement's year folders, and follow the folders "Stihenvisninger" gives; in file mode they
// show every customer.
TEST_F(ShellTest, CustomerListModeShowsOnlyCustomersOfTheDataPlacement) {
  MakeForm();
  const std::string inde = MakeKunde("74001.9D1");
  const std::string ude = Dir.Sandbox.Dir.File("andet/74002.9D1");
  fs::create_directories(fs::path(ude).parent_path());
  fs::copy_file(inde, ude);
  RegisterOwnStartDialog();
  MakeForm();
  for (const std::string& path : {ude, inde}) {
    Form->OpenKunde(path, true);
    ASSERT_TRUE(Form->KundeOk);
  }
  auto historik = [this] { return FilMenuHistorik(*Form); };
  Form.reset();
  MakeForm();
  // Each by its stored entry, folder and all: one number in two folders are two customers.
  EXPECT_EQ(historik(), (std::vector<std::string>{"&1  Kundenr. " + inde, "&2  Kundenr. " + ude}));

  Form.reset();
  Dir.SetKundeliste(true);
  MakeForm();
  ASSERT_TRUE(Form->KundelisteMode);
  EXPECT_EQ(historik(), (std::vector<std::string>{"&1  Kundenr. " + inde}));
  Form->show();
  Form->FirstActivate();
  ASSERT_NE(StartDialog(), nullptr);
  EXPECT_EQ(StartDialog()->DataFolder(), Dir.DataFolder());
  // The same three groups as in file mode: "Åbn kunde" reaches the customer list.
  EXPECT_EQ(StartDialog()->VisibleObjects(),
            (TVisibleObjectsTypes{TVisibleObjectsType::votCreateNew, TVisibleObjectsType::votOpen,
                                  TVisibleObjectsType::votLastUsed}));

  VinduesFabrikker().Stihenvisninger = [this](TMainForm& m) {
    TGlobalRec& g = m.Session.GlobalData();
    g.DataSti = Dir.Sandbox.Dir.File("nydata");
    g.DataAarSti = g.DataSti + "/2009";
    fs::create_directories(g.DataAarSti);
    return true;
  };
  Form->miCloseFileClick();
  Form->mStiHenvisClick();
  EXPECT_EQ(StartDialog()->DataFolder(), Dir.Sandbox.Dir.File("nydata/2009"));
  EXPECT_TRUE(historik().empty());
}

// The main window closed while the start dialog shows ends the program: the dialog, a window of
// its own, goes with it instead of keeping the program running, in both modes.
TEST_F(ShellTest, ClosingTheMainWindowWhileTheStartDialogShowsEndsTheProgram) {
  for (bool kundeliste : {false, true}) {
    SCOPED_TRACE(kundeliste ? "customer list" : "files");
    Dir.SetKundeliste(kundeliste);
    RegisterOwnStartDialog();
    MakeForm();
    Form->show();
    Form->FirstActivate();
    ASSERT_NE(StartDialog(), nullptr);
    ASSERT_TRUE(StartDialog()->Showing());
    QTimer::singleShot(0, Form.get(), [this] { Form->close(); });
    // The application ends when its last window goes; 1 when something stays on the screen.
    QTimer vagt;
    vagt.setSingleShot(true);
    QObject::connect(&vagt, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    vagt.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(StartDialog()->Showing());
    EXPECT_FALSE(Form->isVisible());
  }
}

// "Afslut" taken from a menu of the strip while the start dialog shows and the notice of work in
// progress stands beside it: the notice kept the program running once the main window had gone,
// and when it hid the program was left with no window, never ending.
TEST_F(ShellTest, AfslutFromAMenuEndsTheProgramWhateverNoticeStandsBeside) {
  RegisterOwnStartDialog();
  MakeForm();
  Form->show();
  Form->FirstActivate();
  ASSERT_TRUE(StartDialog() && StartDialog()->Showing());
  CreateProgramPopup().ShowMsg("Indlæser kunden ...");
  QTimer::singleShot(0, Form.get(), [this] {
    // As from the tool bar's menu of the buttons it has no room for: inside the menu's loop.
    QMenu menu;
    menu.addAction(Form->Handling("actClose"));
    QTimer::singleShot(0, &menu, [&menu] { menu.actions().front()->trigger(); });
    menu.exec(QPoint(10, 10));
  });
  QTimer vagt;
  vagt.setSingleShot(true);
  QObject::connect(&vagt, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  vagt.start(5000);
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(Form->isVisible());
  if (ProgramPopup()) ProgramPopup()->HideMsg();
}

// A customer file whose name holds a line break is listed on one line, its markup as written.
TEST_F(ShellTest, AStartDialogLineShowsAPlantedNameOnOneLine) {
  MakeForm();
  const std::string path = MakeKunde("75001.9D1");
  const std::string planted = Dir.DataFile("75\n<b>002\r.9D1");
  fs::copy_file(path, planted);
  RegisterOwnStartDialog();
  MakeForm();
  Form->show();
  Form->FirstActivate();
  ASSERT_NE(StartDialog(), nullptr);
  StartDialog()->AddLastUsedFile(planted, "");
  const TActionLabel* line = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    for (TActionLabel* l : w->findChildren<TActionLabel*>())
      if (l->isVisible() && l->toolTip().toStdString() == planted) line = l;
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->text().toStdString(), "75?<b>002?.9D1");
  EXPECT_EQ(line->textFormat(), Qt::PlainText);
}
