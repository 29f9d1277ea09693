// The main window as a window: its caption and height, the arrangement of the customer's
// windows, the help routing to the active window and "Gå til..." another year's program.
#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <filesystem>
#include <fstream>
#include <thread>

#include "base/regini.h"
#include "base/tpstring.h"
#include "kit/support/helpfile.h"
#include "shellfixture.h"
#include "taxmodule/shell/modullink.h"

namespace {

std::vector<std::string> Lines(const std::string& path) {
  std::vector<std::string> out;
  std::ifstream in(path);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

void Installer(const char* titel, const std::string& folder) {
  bool warned = false, ok = true;
  WriteStrSetting(true, 0, titel, 2, "ProgramInfo", "InstalledIn", true, "", "", "", folder, warned, ok);
}

class VindueTest : public ShellTest {
protected:
  std::vector<std::string> GaaTilItems() {
    std::vector<std::string> items;
    for (QAction* a : Form->mGaaTil->actions()) items.push_back(a->text().toStdString());
    return items;
  }
};

}  // namespace

TEST_F(VindueTest, CaptionAndTheSubmission) {
  // The submission menu shows.
  {
    std::ofstream kv(Dir.Sandbox.Dir.File("program/Indstillinger/KV.INI"), std::ios::app | std::ios::binary);
    kv << "[ExportTilZedi]\r\nExportTilZedi=1\r\n";
  }
  MakeForm();
  VinduesFabrikker().Indberet = [](TMainForm&, int) {};
  QAction* zedi = nullptr;
  MakeKunde("10001.9D1");
  zedi = Form->Handling("miIndberetTilZedi");
  Form->SetDataChanged(true);
  EXPECT_EQ(Form->Caption(), "KV:Zazi 2009 Skattemodul    Fil: 10001.9D1* (Test Person)");
  EXPECT_TRUE(zedi->isEnabled());
  Form->show();
  SaveScreenshot(Form.get(), "hovedvindue_navngivet_aendret");
  Form->SetDataChanged(false);
  Form->miCloseFileClick();
  EXPECT_EQ(Form->Caption(), "KV:Zazi 2009 Skattemodul    Fil: Ingen valgt");
  EXPECT_FALSE(zedi->isEnabled());
  Form->miNewClick();
  Form->SetDataChanged(true);
  EXPECT_EQ(Form->Caption(), "KV:Zazi 2009 Skattemodul    Fil: Ikke gemt");
  EXPECT_FALSE(zedi->isEnabled());
}

TEST_F(VindueTest, HeightsStayWithinTheBar) {
  MakeForm();
  Form->show();
  QCoreApplication::processEvents();
  const int natural = Form->sizeHint().height();
  EXPECT_EQ(Form->minimumHeight(), std::max(84, natural));
  EXPECT_EQ(Form->maximumHeight(), Form->minimumHeight() + 40);
  if (natural <= 84) {
    Form->resize(Form->width(), 20);
    EXPECT_EQ(Form->height(), 84);
    Form->resize(Form->width(), 500);
    EXPECT_EQ(Form->height(), 124);
  }
}

TEST(ArrangeWindows, SevenCascadeFromTheBaseTwice) {
  const QRect main(10, 0, 800, 90);
  const std::vector<QPoint> p = TMainForm::ArrangePositions(main, 7);
  const std::vector<QPoint> expected = {{10, 90}, {30, 110}, {50, 130}, {70, 150}, {90, 170}, {10, 90}, {30, 110}};
  EXPECT_EQ(p, expected);
  EXPECT_EQ(TMainForm::ArrangePositions(main, 25).size(), 20u);
}

TEST_F(VindueTest, ArrangePlacesTheOpenWindowsBelowTheBar) {
  MakeForm();
  Form->show();
  std::vector<std::unique_ptr<QWidget>> w;
  for (int i = 0; i < 2; ++i) {
    w.push_back(std::make_unique<QWidget>());
    w.back()->resize(200, 100);
    w.back()->show();
  }
  QCoreApplication::processEvents();
  Form->miArrangeClick();
  const QRect f = Form->frameGeometry();
  std::vector<QPoint> got = {w[0]->pos(), w[1]->pos()};
  std::sort(got.begin(), got.end(), [](QPoint a, QPoint b) { return a.x() < b.x(); });
  EXPECT_EQ(got[0], QPoint(f.left(), f.top() + f.height()));
  EXPECT_EQ(got[1], got[0] + QPoint(20, 20));
}

TEST_F(VindueTest, HelpRoutingGoesToTheActiveWindowsFile) {
  MakeForm();
  std::vector<std::string> kald;
  Form->HelpSystem = [&](const std::string& file, THelpCommand, long data) {
    kald.push_back(JustFilename(file) + " " + std::to_string(data));
  };
  std::vector<int> spurgt;
  bool formSvar = true;
  VinduesFabrikker().FormHjaelp = [&](TMainForm&, int kind, THelpCommand, long) {
    spurgt.push_back(kind);
    return formSvar;
  };
  struct {
    const char* Name;
    int Routing, Aktiv;
    bool IGang;
    THelpCommand Cmd;
    bool FormSvar;
    std::vector<int> Spurgt;
    std::vector<std::string> Kald;
  } const cases[] = {
      {"foreign income", 12, 0, false, THelpCommand::Context, true, {12}, {"KVSK09UD.chm 7"}},
      {"foreign income answers itself", 12, 0, false, THelpCommand::Context, false, {12}, {}},
      {"foreign income, other command", 12, 0, false, THelpCommand::HelpOnHelp, false, {}, {"KVSK09UD.chm 7"}},
      {"an entry form's kind asks that form", 6, 6, false, THelpCommand::Context, false, {6}, {}},
      {"the quick entry", 18, 18, false, THelpCommand::Contents, true, {18}, {"KVSKAT09.chm 7"}},
      {"no routing", 0, 6, false, THelpCommand::Context, false, {}, {"KVSKAT09.chm 7"}},
      {"help in progress calls help directly", 6, 6, true, THelpCommand::Context, false, {}, {"KVSKAT09.chm 7"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    kald.clear();
    spurgt.clear();
    formSvar = c.FormSvar;
    Form->HelpRoutingKind = c.Routing;
    Form->AktivFormArt = c.Aktiv;
    Form->HelpInProgress = c.IGang;
    bool called = false;
    EXPECT_TRUE(Form->HelpRouter(c.Cmd, 7, called));
    EXPECT_EQ(spurgt, c.Spurgt);
    EXPECT_EQ(kald, c.Kald);
    EXPECT_EQ(called, !c.Kald.empty());
  }
  Form->HelpInProgress = false;
  // The window's own topics go straight to the help system.
  Application().OnHelp = [&](THelpCommand cmd, long data, const std::string&) {
    bool called = false;
    Form->HelpRouter(cmd, data, called);
  };
  Form->EnableKundeMenus(false);  // the help items are enabled with a help system
  Form->HelpRoutingKind = Form->AktivFormArt = 6;
  kald.clear();
  spurgt.clear();
  Form->Handling("actHelpSupport")->trigger();
  Form->miContentsClick();
  Application().OnHelp = nullptr;
  EXPECT_EQ(kald, (std::vector<std::string>{"KVSKAT09.chm 11111", "KVSKAT09.chm 100000"}));
  EXPECT_TRUE(spurgt.empty());
  EXPECT_FALSE(Form->HelpInProgress);
  // Without a help system the routed file of the help folder is looked for.
  Form->HelpSystem = nullptr;
  Form->HelpRoutingKind = 0;
  bool called = false;
  Prompt->Messages.clear();
  Form->HelpRouter(THelpCommand::Context, 1, called);
  ASSERT_EQ(Prompt->Messages.size(), 1u);
  EXPECT_EQ(Prompt->Messages[0], HelpNotInstalledText(1));
}

TEST_F(VindueTest, GaaTilListsTheInstalledYearsInCustomerListMode) {
  Installer("KV:Zazi 2007 Skattemodul", KV_MODULSTUB_DIR);
  Installer("KV:Zazi 2008 Skattemodul", KV_MODULSTUB_DIR);
  Installer("Zazereru:Zazi 2010 Skattemodul", Dir.Sandbox.Dir.File("tom"));
  Dir.SetKundeliste(true);
  MakeForm();
  EXPECT_EQ(GaaTilItems(), (std::vector<std::string>{"&KV:Zazi 2007", "K&V:Zazi 2008"}));
  EXPECT_TRUE(Form->mGaaTil->menuAction()->isVisible());
  EXPECT_EQ(Form->mmSDI->actions().back(), Form->mGaaTil->menuAction());
  Form->show();
  Form->mGaaTil->popup(Form->mapToGlobal(QPoint(0, Form->height())));
  QCoreApplication::processEvents();
  SaveScreenshot(Form->mGaaTil, "gaa_til");
  Form->mGaaTil->hide();
  Form->SetKundelisteMode(false);
  EXPECT_FALSE(Form->mGaaTil->menuAction()->isVisible());
  std::string used;
  EXPECT_EQ(TMainForm::FindAcceleratorPos(":. ab", used), 3);
  EXPECT_EQ(TMainForm::FindAcceleratorPos("a.A", used), 2) << "case-sensitive";
  EXPECT_EQ(TMainForm::FindAcceleratorPos("aA", used), -1);
}

TEST_F(VindueTest, GaaTilStartsTheOtherYearAndEnds) {
  Installer("KV:Zazi 2007 Skattemodul", KV_MODULSTUB_DIR);
  const std::string log = Dir.Sandbox.Dir.File("stub.log");
  TEnvOverride logEnv("KV_MODULSTUB_LOG", log);
  TEnvOverride trin("KV_MODULSTUB_TRIN", "args");
  MakeForm();
  ASSERT_EQ(Form->GaaTilProgramListe.size(), 1u);
  auto run = [&] {
    std::filesystem::remove(log);
    Form->ExitCode = 0;
    Form->GaaTilProgramClick(1);
    QElapsedTimer t;
    t.start();
    while (Lines(log).empty() && t.elapsed() < 5000) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return Lines(log);
  };
  // A named customer: its file in the other year, started by the tax module.
  MakeKunde("10001.9D1");
  std::vector<std::string> args = run();
  EXPECT_EQ(args, (std::vector<std::string>{"arg /O=TST", "arg /K=10001.7D1", "arg /W=4", "arg /T=", "arg /R",
                                            "arg /I", "arg /0"}));
  EXPECT_EQ(Form->ExitCode, 18);
  // The year digit is the one the program's path names.
  const std::string named = Dir.Sandbox.Dir.File("KVSKAT08");
  std::filesystem::create_directory_symlink(KV_MODULSTUB_DIR, named);
  MakeForm();
  MakeKunde("10001.9D1");
  Form->GaaTilProgramListe[0].Sti = named + "/KVZedi07.EXE";
  args = run();
  ASSERT_GE(args.size(), 2u);
  EXPECT_EQ(args[1], "arg /K=10001.8D1");
  // An unnamed one: without the file and the role.
  MakeForm();
  VinduesFabrikker().GemKundeFil = [](const std::string&, const std::string&, const std::string&) {
    return std::string();
  };
  Form->miNewClick();
  ASSERT_TRUE(Form->KundeUdenNavn);
  Form->SetDataChanged(true);
  Prompt->Questions.clear();
  Prompt->Answers = {TModalResult::mrNo};  // not saved first
  args = run();
  ASSERT_EQ(Prompt->Questions.size(), 1u);
  EXPECT_EQ(Prompt->Questions[0], "Kundedata er ændret, men ikke gemt. \r\n\r\nØnsker du at gemme data inden overførsel?");
  EXPECT_EQ(args, (std::vector<std::string>{"arg /O=TST", "arg /T=", "arg /R", "arg /I", "arg /0"}));
  // A program that cannot start: the error, and this program goes on.
  MakeForm();
  Form->GaaTilProgramListe[0].Sti = Dir.Sandbox.Dir.File("tom/KVZedi07.EXE");
  Prompt->Messages.clear();
  Form->ExitCode = 0;
  Form->GaaTilProgramClick(1);
  ASSERT_EQ(Prompt->Messages.size(), 1u);
  const std::string& m = Prompt->Messages[0];
  EXPECT_EQ(m.rfind("Der opstod en fejl under opstart af " + Dir.Sandbox.Dir.File("tom/KVZedi07.EXE") +
                        ".\r\n\r\nRC = " + std::to_string(ENOENT),
                    0),
            0u)
      << m;
  EXPECT_NE(m.find("\r\n\r\nS  = /OTST/T/R/I/0"), std::string::npos) << m;
  EXPECT_EQ(Form->ExitCode, 0);
  EXPECT_TRUE(Form->isEnabled());
}

// "Nej" to saving first while another program has put another customer at the file's name: the
// restore is refused with its warning and the entries stay in memory; when the other year's
// program then does not start, they are still marked changed, and closing the customer asks.
TEST_F(VindueTest, GaaTilKeepsEntriesARefusedRestoreLeftMarkedChanged) {
  Installer("KV:Zazi 2007 Skattemodul", KV_MODULSTUB_DIR);
  MakeForm();
  ASSERT_EQ(Form->GaaTilProgramListe.size(), 1u);
  Form->GaaTilProgramListe[0].Sti = Dir.Sandbox.Dir.File("tom/KVZedi07.EXE");
  const std::string anden = MakeKunde("10002.9D1", 100000);
  const std::string path = MakeKunde("10001.9D1");
  std::filesystem::copy_file(anden, path + ".ny");
  std::filesystem::rename(path + ".ny", path);
  SetLoen(1, 555000);
  Form->SetDataChanged(true);
  Prompt->Questions.clear();
  Prompt->Messages.clear();
  Prompt->Answers = {TModalResult::mrNo};
  Form->ExitCode = 0;
  Form->GaaTilProgramClick(1);
  ASSERT_EQ(Prompt->Questions.size(), 1u);
  ASSERT_EQ(Prompt->Messages.size(), 2u);
  EXPECT_NE(Prompt->Messages[0].find("Ændringerne er ikke fortrudt i den."), std::string::npos) << Prompt->Messages[0];
  EXPECT_EQ(Prompt->Messages[1].rfind("Der opstod en fejl under opstart af ", 0), 0u) << Prompt->Messages[1];
  EXPECT_EQ(Form->ExitCode, 0);
  EXPECT_EQ(Loen(1), 555000);
  EXPECT_TRUE(Form->IsDataChanged()) << "the entries were not saved";
  Prompt->Questions.clear();
  Prompt->Answers = {TModalResult::mrCancel};
  Form->miCloseFileClick();
  ASSERT_EQ(Prompt->Questions.size(), 1u) << "the close asks about them";
  EXPECT_NE(Prompt->Questions[0].find("Ønskes ændringerne gemt før kunden lukkes?"), std::string::npos);
  EXPECT_EQ(Loen(1), 555000);
}

TEST_F(VindueTest, ModuleItemsPresentAndMissing) {
  MakeForm();
  MakeKunde("10001.9D1");
  Form->show();
  Form->ModulFolder = KV_MODULSTUB_DIR;
  Form->EnableKundeMenus(true);
  EXPECT_TRUE(Form->Handling("actRegn")->isEnabled());
  EXPECT_TRUE(Form->tbaSDI->findChild<QObject*>("tbModulSeparator") != nullptr ||
              Form->tbaSDI->actions().contains(Form->Handling("actRegn")));
  auto menu = [&](const char* name) {
    Form->miEdit->popup(Form->mapToGlobal(QPoint(0, Form->height())));
    QCoreApplication::processEvents();
    SaveScreenshot(Form->miEdit, name);
    Form->miEdit->hide();
  };
  menu("moduler_til_stede");
  Form->ModulFolder = Dir.Sandbox.Dir.File("tom");
  Form->EnableKundeMenus(true);
  EXPECT_TRUE(Form->Handling("actRegn")->isVisible());
  EXPECT_FALSE(Form->Handling("actRegn")->isEnabled());
  menu("moduler_mangler");
}
