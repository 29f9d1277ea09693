// Start-up: the single-instance guard and the message to the running instance, the background
// load of the municipality data with its guard setting and the wait behind it, the batch
// computation's end, and the registration of earlier years' programs.
#include <QApplication>
#include <QTimer>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>

#include "base/inifiles.h"
#include "data/gemkunde.h"
#include "data/stamdata.h"
#include "modalanswers.h"
#include "platform/instanceguard.h"
#include "kit/widgets/instancechannel.h"
#include "shellfixture.h"
#include "common/unprivileged.h"
#include "taxmodule/shell/linkwaitdlg.h"
#include "base/exception.h"
#include "kit/program/oneinstance.h"
#include "kit/windows/upopup.h"
#include "taxmodule/system/ufirmaopl.h"

namespace fs = std::filesystem;

namespace {

void PumpUntil(const std::function<bool()>& done, int ms = 5000) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!done() && std::chrono::steady_clock::now() < end) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

}  // namespace

TEST_F(ShellTest, GuardIsHeldByOneHolderAtATime) {
  TInstanceGuard a, b;
  ASSERT_TRUE(a.Acquire("KVTESTGUARD"));
  EXPECT_FALSE(b.Acquire("KVTESTGUARD"));
  EXPECT_TRUE(b.Acquire("KVTESTANDEN"));
  a.Release();
  EXPECT_TRUE(b.Acquire("KVTESTGUARD"));
}

// A second start naming a file tells the user and, on OK, brings the first forward; without a
// file it ends without a word; Cancel brings nothing forward.
TEST_F(ShellTest, SecondStartBringsTheFirstForward) {
  EnsureQtApp();
  std::unique_ptr<TInstanceGuard> first;
  ASSERT_FALSE(CheckOneInstance({}, first, "KVTESTINST"));
  ASSERT_TRUE(first && first->Held());
  TInstanceChannel channel;
  std::vector<std::string> received;
  channel.OnMessage = [&](const std::string& m) { received.push_back(m); };
  ASSERT_TRUE(channel.Listen("KVTESTINST"));

  struct {
    const char* Name;
    std::vector<std::string> Args;
    std::deque<TModalResult> Answers;
    size_t Questions;
    size_t Received;
  } const cases[] = {
      {"no file", {}, {}, 0, 0},
      {"file, OK", {"/K=/data/2009/12345.9D1"}, {TModalResult::mrOk}, 1, 1},
      {"file, Cancel", {"/K=/data/2009/12345.9D1"}, {TModalResult::mrCancel}, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    received.clear();
    Prompt->Questions.clear();
    Prompt->Answers = c.Answers;
    std::atomic<bool> done{false};
    bool terminate = false;
    std::thread second([&] {
      std::unique_ptr<TInstanceGuard> g;
      terminate = CheckOneInstance(c.Args, g, "KVTESTINST");
      done = true;
    });
    PumpUntil([&] { return done.load() && received.size() >= c.Received; });
    second.join();
    QCoreApplication::processEvents();
    EXPECT_TRUE(terminate);
    ASSERT_EQ(Prompt->Questions.size(), c.Questions);
    if (c.Questions) { EXPECT_EQ(Prompt->Questions[0], AndenInstansTekst("12345.9D1")); }
    ASSERT_EQ(received.size(), c.Received);
    if (c.Received) { EXPECT_EQ(received[0], cBringForrest); }
  }
}

TEST_F(ShellTest, ThreadedLoadSwitchesTheComputationAndSetsTheGuardBack) {
  WriteCreateParseThread(true);
  MakeForm();
  // The guard is down while the load runs: a start that never comes back loads on the main
  // thread next time.
  EXPECT_FALSE(ReadCreateParseThread());
  int runs = 0;
  Form->Beregningsdriver = [&runs](bool) { ++runs; return true; };
  MakeKunde("60001.9D1");
  runs = 0;
  EXPECT_TRUE(Form->Beregn(true));
  EXPECT_EQ(runs, 1);
  PumpUntil([&] { return ReadCreateParseThread(); });
  EXPECT_TRUE(Form->LinkLoaded());
  EXPECT_TRUE(ReadCreateParseThread());
}

// A damaged reference file, loaded in the background: the waiting computation is given up, the
// message names the file and says the program must be installed again, once, and the program ends
// with the error code; the guard is up again, as the start came back from the load.
TEST_F(ShellTest, FailedLoadEndsTheWaitAndTheProgram) {
  const std::string xml = Dir.Sandbox.Dir.File("program/System/pbk2007.xml");
  WriteFileBytes(xml, FilBytes(xml).substr(0, 5000));
  WriteCreateParseThread(true);
  MakeForm();
  Form->Beregningsdriver = [](bool) { return true; };
  Form->KundeOk = true;
  EXPECT_FALSE(Form->Beregn(true));
  EXPECT_FALSE(Form->LinkLoaded());
  ASSERT_EQ(Prompt->Messages.size(), 1u);
  const std::string& besked = Prompt->Messages.back();
  EXPECT_NE(besked.find("Programmets fil med kommune- og postnummeroplysninger kan ikke læses: " + xml),
            std::string::npos)
      << besked;
  EXPECT_NE(besked.find("' er beskadiget i linje "), std::string::npos) << besked;
  EXPECT_NE(besked.find("Programmet skal installeres igen. Programmet afbrydes."), std::string::npos) << besked;
  EXPECT_EQ(Form->ExitCode, cBatchFejl);
  EXPECT_TRUE(ReadCreateParseThread());
  // The master-data action is not left waiting either, and opens no window on data that are not
  // there; the message is not said again.
  bool aabnet = false;
  VinduesFabrikker().StamData = [&](TStamdataRec&, bool&) { return aabnet = true; };
  Form->actRedigerkundeExecute();
  EXPECT_FALSE(aabnet);
  EXPECT_EQ(Prompt->Messages.size(), 1u);
  EXPECT_FALSE(Form->LinkLoaded());
}

// The same file loaded on the main thread ends the main window's making with the same message;
// the guard stays down.
TEST_F(ShellTest, FailedLoadOnTheMainThreadEndsTheStart) {
  const std::string xml = Dir.Sandbox.Dir.File("program/System/pbk2007.xml");
  WriteFileBytes(xml, FilBytes(xml).substr(0, 5000));
  EXPECT_THROW(MakeForm(), EStartAfbrudt);
  ASSERT_EQ(Prompt->Messages.size(), 1u);
  EXPECT_NE(Prompt->Messages[0].find("kan ikke læses: " + xml), std::string::npos) << Prompt->Messages[0];
  EXPECT_NE(Prompt->Messages[0].find("Programmet skal installeres igen."), std::string::npos);
  EXPECT_FALSE(ReadCreateParseThread());
}

// While the data load in the background, "Ret kundestamdata" and "Ny" show the wait notice once:
// closed before the data came, the action is given up (the computation's wait holds on instead).
TEST_F(ShellTest, TheMasterDataActionsWaitOnceAndAClosedNoticeGivesUp) {
  for (bool ny : {false, true}) {
    SCOPED_TRACE(ny ? "Ny" : "Ret kundestamdata");
    WriteCreateParseThread(true);
    MakeForm();
    int lukket = 0;
    QTimer luk;
    luk.setInterval(0);
    QObject::connect(&luk, &QTimer::timeout, [&lukket] {
      auto* d = qobject_cast<TfLinkWaitDlg*>(QApplication::activeModalWidget());
      if (!d || d->ModalResult() != TModalResult::mrNone) return;
      ++lukket;
      d->SetModalResult(TModalResult::mrCancel);
    });
    bool aabnet = false;
    VinduesFabrikker().StamData = [&aabnet](TStamdataRec&, bool&) { return aabnet = true, false; };
    luk.start();
    if (ny) Form->actNewExecute();
    else Form->actRedigerkundeExecute();
    luk.stop();
    PumpUntil([&] { return Form->LinkLoaded(); });
    if (lukket == 0) {
      // The data came before the notice could show: the action went on without a wait.
      EXPECT_TRUE(aabnet) << "the data were there, so the action goes on";
      continue;
    }
    EXPECT_EQ(lukket, 1) << "shown once";
    EXPECT_FALSE(aabnet) << "given up";
    // Enabled again, the master data as far as a customer is open.
    EXPECT_EQ((ny ? Form->miNew : Form->actRedigerkunde)->isEnabled(), ny || Form->KundeOk);
  }
}

TEST_F(ShellTest, WithoutTheThreadTheDataAreThereAtOnce) {
  MakeForm();
  EXPECT_TRUE(Form->LinkLoaded());
  EXPECT_FALSE(ReadCreateParseThread());
}

// The batch modes end the program by themselves: a computation that cannot be made ends with
// an error code and says why.
TEST_F(ShellTest, BatchWhoseComputationFailsEndsWithAnErrorCode) {
  MakeForm();
  const std::string path = MakeKunde("70001.9D1");
  MakeForm({"/O=TST", "/K=" + path, "/W=4", "/Z=30", "/0"});
  Form->Beregningsdriver = [](bool) -> bool { throw Exception("Prøvefejl i skatteberegning af personerne"); };
  Form->FirstActivate();
  EXPECT_EQ(Form->BatchMode, 30);
  EXPECT_EQ(Form->ChosenKundeFil(), "70001.9D1");
  EXPECT_EQ(Form->ExitCode, cBatchFejl);
  ASSERT_FALSE(Prompt->Messages.empty());
  EXPECT_NE(Prompt->Messages[0].find("Prøvefejl i skatteberegning af personerne"), std::string::npos);
  EXPECT_EQ(Prompt->Questions.size(), 0u);
}

// "/W=4" without a folder in file mode is dropped: the program starts as with mode 3, with an
// empty unnamed customer that can be saved under a name.
TEST_F(ShellTest, StartModeFourWithoutFolderStartsEmpty) {
  MakeForm({"/O=TST", "/W=4", "/0"});
  Form->FirstActivate();
  EXPECT_EQ(Form->StartMode, smStandard);
  EXPECT_TRUE(Form->KundeOk);
  EXPECT_TRUE(Form->KundeUdenNavn);
  EXPECT_TRUE(Form->ChosenKundeFil().empty());
}

// An earlier year's tax program found through its settings file in the Windows folder is
// registered at start, and the firm data are then written into the earlier years' settings file
// too; without one, nothing is registered or mirrored.
TEST_F(ShellTest, EarlierProgramsAreRegisteredAtStartAndGetTheFirmData) {
  const std::string gammel = Dir.Sandbox.Dir.File("kvskat04");
  const std::string sysIni = Dir.Sandbox.Dir.File("program/System/KVSYS.INI");
  auto registreret = [](const char* value) {
    return ReadStrSetting(0, "KV:Zazi 2004 Skattemodul", 2, "ProgramInfo", value, "", "", "", false, "");
  };
  for (const bool tidligere : {false, true}) {
    SCOPED_TRACE(tidligere ? "2004 installed" : "none");
    if (tidligere) {
      fs::create_directories(gammel);
      WriteFileBytes(gammel + "/KVSKAT04.exe", "");
      WriteFileBytes(Dir.Sandbox.WindowsFile("KVSKAT04.INI"),
                     "[ExePath]\r\nInstalledIn=" + gammel + "\r\n[Version]\r\nVer=4.20\r\n");
    }
    MakeForm();
    EXPECT_EQ(Form->IngenTidligereProgrammer, !tidligere);
    EXPECT_EQ(registreret("InstalledIn"), tidligere ? gammel : "");
    EXPECT_EQ(registreret("Version"), tidligere ? "4.20" : "");
    TModalAnswers svar;
    svar.On<TfFirmaOpl>([](TfFirmaOpl& d) {
      d.edAdr1->setText("Vejen 1");
      d.btnOK->click();
    });
    Form->Handling("mFirmaOpl")->trigger();
    EXPECT_TRUE(svar.Unexpected.empty());
    EXPECT_EQ(ReadStrSetting(0, "", 0, "Firmaoplysninger", "FirmaAdr1", "", "", "", false, ""), "Vejen 1");
    EXPECT_EQ(PlatformFileExists(sysIni), tidligere);
    if (tidligere) {
      EXPECT_EQ(TIniFile(sysIni).ReadString("System", "FirmaAdr1", ""), "Vejen 1");
    }
  }
}

// Customer-list mode: a data folder that is not there is questioned at the first activation;
// No ends the program, Yes lets the user give another, with which the start goes on.
TEST_F(ShellTest, MissingDataFolderIsQuestionedAtStart) {
  Dir.SetKundeliste(true);
  for (const bool ja : {false, true}) {
    SCOPED_TRACE(ja ? "Yes" : "No");
    fs::remove_all(Dir.Sandbox.Dir.Path / "data");
    MakeForm();
    ASSERT_TRUE(Form->KundelisteMode);
    bool placering = false;
    VinduesFabrikker().Stihenvisninger = [&](TMainForm& m) {
      placering = true;
      TGlobalRec& g = m.Session.GlobalData();
      g.DataSti = Dir.Sandbox.Dir.File("nydata");
      g.DataAarSti = g.DataSti + "/2009";
      fs::create_directories(g.DataAarSti);
      return true;
    };
    Prompt->Questions.clear();
    Prompt->Messages.clear();
    Prompt->Answers = {ja ? TModalResult::mrYes : TModalResult::mrNo};
    Form->FirstActivate();
    QCoreApplication::processEvents();
    ASSERT_EQ(Prompt->Questions.size(), 1u);
    EXPECT_NE(Prompt->Questions[0].find("Stien til dine data (" + Dir.Sandbox.Dir.File("data") + ") ikke fundet."),
              std::string::npos)
        << Prompt->Questions[0];
    EXPECT_EQ(placering, ja);
    const bool afbrudt = std::find(Prompt->Messages.begin(), Prompt->Messages.end(),
                                   "Programmet afbrydes. Kontakt evt. den systemansvarlige.") != Prompt->Messages.end();
    EXPECT_EQ(afbrudt, !ja);
    EXPECT_EQ(Form->KundeOk, ja) << "the start went on with an empty customer";
    if (ja) {
      EXPECT_EQ(Form->DataFolder(), Dir.Sandbox.Dir.File("nydata/2009/"));
    }
  }
}

// The older programs' folders (TQDATA.INI of the Windows folder) against the current ones: the
// dialog is shown at the first activation with the four folders, and what it answers is kept.
TEST_F(ShellTest, DataPathsOfOlderProgramsAreComparedAtStart) {
  const std::string gammel = Dir.Sandbox.Dir.File("gamle");
  fs::create_directories(gammel);
  WriteFileBytes(Dir.Sandbox.WindowsFile("TQDATA.INI"), "[TQPath]\r\nTQSti=" + gammel + "\r\nTQArkivSti=\r\n");
  MakeForm();
  const std::string aktuel = Form->Session.GlobalData().DataSti;
  int vist = 0;
  VinduesFabrikker().KontrolStier = [&](const TDataPathFields& f, TDataPathAnswer& svar) {
    ++vist;
    EXPECT_EQ(f.OldData, gammel);
    EXPECT_EQ(f.CurData, aktuel);
    svar.Fields = f;
    svar.Fields.OldData = aktuel;
    svar.AskAgain = false;
    return true;
  };
  Form->FirstActivate();
  EXPECT_EQ(vist, 1);
  EXPECT_EQ(TIniFile(Dir.Sandbox.WindowsFile("TQDATA.INI")).ReadString("TQPath", "TQSti", ""), aktuel);
  // Not asked again.
  MakeForm();
  Form->FirstActivate();
  EXPECT_EQ(vist, 1);
}

// The computation-type questions: for the default of new customers while the main window is
// made, and for a customer with preliminary tax when it is loaded; "&Ja" changes the type and
// writes it, an unattended run asks neither.
TEST_F(ShellTest, ComputationTypeQuestionsAtStartAndAtLoad) {
  std::vector<int> spurgt;
  bool ikkeIgen = false;
  VinduesFabrikker().ZediType = [&](int text, bool& ikke) {
    spurgt.push_back(text);
    ikke = ikkeIgen;
    return true;
  };
  MakeForm();
  EXPECT_EQ(spurgt, std::vector<int>{0});
  EXPECT_TRUE(ReadBoolSetting(0, "", 1, "Beregningstype", "Slutskat", "", "", "", false, false));
  // With the default final tax it is not asked again.
  spurgt.clear();
  MakeForm();
  EXPECT_EQ(spurgt, std::vector<int>{});

  const std::string path = MakeKunde("60010.9D1");
  SetKundeBeregningstype(Form->Session.Kunde(), 2);
  SetKundeKontroller(Form->Session.Kunde(), true);
  Form->SetDataChanged(true);
  ASSERT_TRUE(Form->SaveKunde());
  spurgt.clear();
  MakeForm({"/O=TST", "/K=" + path, "/W=4", "/Z=30", "/0"});
  Form->Beregningsdriver = [](bool) { return true; };
  Form->FirstActivate();
  EXPECT_EQ(spurgt, std::vector<int>{}) << "unattended";
  MakeForm();
  Form->OpenKunde(path, true);
  ASSERT_TRUE(Form->KundeOk);
  EXPECT_EQ(spurgt, std::vector<int>{1});
  EXPECT_EQ(GetKundeBeregningstype(Form->Session.Kunde()), 1);
  MakeForm();
  Form->OpenKunde(path, true);
  EXPECT_EQ(GetKundeBeregningstype(Form->Session.Kunde()), 1) << "written at once";
  EXPECT_EQ(spurgt.size(), 1u);
}

// The main window makes the program's one notice window, which every notice of the module shows
// in, and frees it when it goes.
TEST_F(ShellTest, TheMainWindowMakesAndFreesTheProgramsNoticeWindow) {
  FreeProgramPopup();
  MakeForm();
  ASSERT_NE(ProgramPopup(), nullptr);
  EXPECT_EQ(&CreateProgramPopup(), ProgramPopup());
  Form.reset();
  EXPECT_EQ(ProgramPopup(), nullptr);
}

// A person's pensioner status below 2 is read as "Nej" (1), as the master data form shows it.
TEST_F(ShellTest, PensionerStatusBelowTwoIsRepairedAtLoad) {
  MakeForm();
  const std::string path = MakeKunde("60011.9D1");
  Form->Session.StamData().Rec.FEfterLevTilEP[0] = 0;
  Form->Session.StamData().Rec.FEfterLevTilEP[1] = 3;
  ASSERT_TRUE(SaveStamdataToFile(path, Form->Session.StamData()));
  MakeForm();
  Form->OpenKunde(path, true);
  ASSERT_TRUE(Form->KundeOk);
  EXPECT_EQ(Form->Session.StamData().Rec.FEfterLevTilEP[0], 1);
  EXPECT_EQ(Form->Session.StamData().Rec.FEfterLevTilEP[1], 3);
}

// The firm data are read while the main window is made: "Firmaoplysninger" shows what is stored
// (so that OK keeps it) and the print headers have it. A system folder that KV.INI names but
// that is not there ends the start, the folder and the settings file named, with no main window.
TEST_F(ShellTest, SystemSettingsAreReadWhileTheMainWindowIsMade) {
  bool warned = false, ok = true;
  WriteStrSetting(true, 0, "", 0, "Firmaoplysninger", "FirmaAdr1", true, "", "", "", "Revisorvej 7", warned, ok);
  WriteFileBytes(Dir.Sandbox.Dir.File("program/System/KVSYS.INI"), "[System]\r\nFirmaTlf=12345678\r\n");
  MakeForm();
  EXPECT_EQ(Form->Session.FirmaOpl().FirmaAdr1.Get(), "Revisorvej 7");
  EXPECT_EQ(Form->Session.FirmaOpl().FirmaTlf.Get(), "12345678");
  TModalAnswers svar;
  std::string vist;
  svar.On<TfFirmaOpl>([&vist](TfFirmaOpl& d) {
    vist = d.edAdr1->text().toStdString();
    d.btnOK->click();
  });
  Form->Handling("mFirmaOpl")->trigger();
  EXPECT_TRUE(svar.Unexpected.empty());
  EXPECT_EQ(vist, "Revisorvej 7");
  EXPECT_EQ(ReadStrSetting(0, "", 0, "Firmaoplysninger", "FirmaAdr1", "", "", "", false, ""), "Revisorvej 7");
  Form.reset();

  fs::remove_all(Dir.Sandbox.Dir.Path / "program/System");
  Prompt->Messages.clear();
  EXPECT_THROW(MakeForm(), EStartAfbrudt);
  EXPECT_EQ(MainForm(), nullptr);
  ASSERT_EQ(Prompt->Messages.size(), 1u);
  EXPECT_NE(Prompt->Messages[0].find("Systemdatadrev \"" + UpperStr(Dir.Sandbox.Dir.File("program/System")) + "\""),
            std::string::npos)
      << Prompt->Messages[0];
  EXPECT_NE(Prompt->Messages[0].find("KV.INI er ikke fundet. Programmet afbrydes."), std::string::npos);
}

// The program folder is only read at start: one without "Indstillinger" is not given one, as an
// ordinary user with the folder read-only, and the start is stopped by the settings' own check
// (KV.INI names the system folder) instead of an attempt to create the folder.
TEST_F(ShellTest, AStartDoesNotMakeTheProgramFoldersSettingsFolder) {
  fs::remove_all(Dir.Sandbox.Dir.Path / "program/Indstillinger");
  TReadOnlyTree program(Dir.Sandbox.Dir.Path / "program");
  const auto foer = program.Contents();
  Prompt->Messages.clear();
  {
    TUnprivilegedFiles bruger(Dir.Sandbox.Dir.Path);
    bruger.AllowWriteTree(Dir.Sandbox.Dir.Path, {Dir.Sandbox.Dir.Path / "program"});
    EXPECT_THROW(MakeForm(), EStartAfbrudt);
  }
  EXPECT_EQ(MainForm(), nullptr);
  EXPECT_FALSE(fs::exists(Dir.Sandbox.Dir.Path / "program/Indstillinger"));
  EXPECT_TRUE(program.Contents() == foer);
  ASSERT_EQ(Prompt->Messages.size(), 1u) << ::testing::PrintToString(Prompt->Messages);
  EXPECT_NE(Prompt->Messages[0].find(Dir.Sandbox.Dir.File("program/Indstillinger/KV.INI") +
                                     " er ikke fundet. Programmet afbrydes."),
            std::string::npos)
      << Prompt->Messages[0];
}
