// The other programs on the open customer, end to end with the stand-in module: the run under
// the tax module's lock, the requests it answers and from whom, the reload afterwards, the
// launchers' questions and failures, and the business module's gate on the computation.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstring>
#include <QPointer>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTimer>
#include <csignal>
#include <ctime>
#include <QWidget>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "base/numdate.h"
#include "common/erstatninger.h"
#include "kit/program/logudkopi.h"
#include "common/tempenv.h"
#include "accounts/core/records/basisobj.h"
#include "accounts/core/records/prkunde.h"
#include "data/gemkunde.h"
#include "data/prvdstrm.h"
#include "kit/widgets/instancechannel.h"
#include <sstream>
#include "data/feltmap.h"
#include "data/helaar.h"
#include "data/sspcobj.h"
#include "data/virkkunde.h"
#include "data/virklink.h"
#include "data/vpfelter.h"
#include "data/zedikunde.h"
#include "platform/lockfile.h"
#include "platform/modulkanal.h"
#include "platform/process.h"
#include "shellfixture.h"
#include "kit/dialogs/appstartdialog.h"
#include "taxmodule/entry/indtastningsvinduer.h"
#include "taxmodule/masterdata/ustamdlg.h"
#include "taxmodule/shell/modullink.h"
#include "taxmodule/shell/startvinduer.h"
#include "taxmodule/vinduer.h"

namespace {

std::vector<std::string> Lines(const std::string& path) {
  std::vector<std::string> out;
  std::ifstream in(path);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::ptrdiff_t IndexOf(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) - lines.begin();
}

const std::string cGot356 = std::string("got ") + cBeregningBesked + " 356";

class ModulTest : public ShellTest {
protected:
  void SetUp() override {
    ShellTest::SetUp();
    MakeForm();
    Form->ModulFolder = KV_MODULSTUB_DIR;
    Form->Beregningsdriver = [this](bool) {
      ++Beregninger;
      return true;
    };
    Form->Beep = [this] { ++Bip; };
    ASSERT_TRUE(Kanal.ListenPath(Dir.Sandbox.Dir.File("run/kv.socket")));
    Kanal.OnBesked = [this](const TModulBesked& b, TKanalForbindelse& fra) { return Form->ModulBesked(b, fra); };
    Form->Kanal = &Kanal;
    Kunde = MakeKunde("10001.9D1");
    Beregninger = 0;
  }
  void TearDown() override {
    Form->Kanal = nullptr;
    ShellTest::TearDown();
  }
  // The stand-in's steps for its next run.
  void Trin(const std::string& trin) {
    TrinEnv.reset();  // the former steps' override restores the environment first
    TrinEnv = std::make_unique<TEnvOverride>("KV_MODULSTUB_TRIN", trin);
  }
  std::vector<std::string> Log() { return Lines(LogFil); }
  void Pump(const std::function<bool()>& done, int ms = 10000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }

  TInstanceChannel Kanal;
  std::string Kunde;
  std::string LogFil = Dir.Sandbox.Dir.File("stub.log");
  TEnvOverride LogEnv{"KV_MODULSTUB_LOG", LogFil};
  std::unique_ptr<TEnvOverride> TrinEnv;
  int Beregninger = 0;
  int Bip = 0;
};

}  // namespace

TEST(ModulSender, WhoMaySendWhat) {
  const TPeer egen{100, 1000}, modul{200, 1000}, anden{300, 1000}, fremmed{200, 1001};
  struct {
    const char* Name;
    TPeer Peer;
    TAfsender Afsender;
    bool Beregn, Bip, Vis, Aabn;
  } const cases[] = {
      {"this process", egen, TAfsender::DenneProces, false, false, false, true},
      {"another user", fremmed, TAfsender::AndenBruger, false, false, false, false},
      {"the started module", modul, TAfsender::StartetModul, true, true, true, true},
      {"another process of this user", anden, TAfsender::AndenProces, false, true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TAfsender a = AfsenderAf(c.Peer, 100, 1000, 200);
    EXPECT_EQ(a, c.Afsender);
    EXPECT_EQ(BeskedTilladt(a, {TBeskedArt::Send, 1, 139, cBeregningBesked}), c.Beregn);
    EXPECT_EQ(BeskedTilladt(a, {TBeskedArt::Send, 1, 139, cBeregningBeskedFast}), c.Beregn);
    EXPECT_EQ(BeskedTilladt(a, {TBeskedArt::Post, 0, 678, cBeregningBesked}), c.Bip);
    EXPECT_EQ(BeskedTilladt(a, {TBeskedArt::Post, 0, (139u << 16) | 3526u, cVisBesked}), c.Vis);
    EXPECT_EQ(BeskedTilladt(a, {TBeskedArt::Post, 0, 356, cAabnSidsteKundeBesked}), c.Aabn);
  }
  // Once the run has ended, nobody is the started module.
  EXPECT_EQ(AfsenderAf(modul, 100, 1000, 0), TAfsender::AndenProces);
}

TEST_F(ModulTest, RunsUnderTheLockAndItsRequestIsAnsweredInsideItsSend) {
  const std::string lock = Form->Locks.LockFileName;
  bool enabledMeanwhile = true, visibleMeanwhile = true;
  VinduesFabrikker().SkrivBeregningsresultat = [&](TMainForm& f) {
    enabledMeanwhile = f.isEnabled();
    visibleMeanwhile = f.isVisible();
    return true;
  };
  Form->show();
  Trin("check;connect;lock;felt 1201 1 123456;send calc 139;exit 0");
  Prompt->Answers = {TModalResult::mrYes};  // the accounts module takes over data
  Form->KoerRegnskabsmodul();
  const std::vector<std::string> log = Log();
  EXPECT_TRUE(Has(log, "file " + Dir.DataFolder() + "|10001.9D1|")) << ::testing::PrintToString(log);
  EXPECT_TRUE(Has(log, "connected"));
  EXPECT_TRUE(Has(log, "lock ok"));
  // The answer came as a message of its own before the send returned.
  ASSERT_TRUE(Has(log, cGot356));
  EXPECT_LT(IndexOf(log, cGot356), IndexOf(log, "answer 0"));
  EXPECT_EQ(Beregninger, 2) << "the save before the run and the request";
  EXPECT_FALSE(enabledMeanwhile);
  EXPECT_FALSE(visibleMeanwhile);
  EXPECT_TRUE(Form->isEnabled());
  EXPECT_TRUE(Form->isVisible());
  // The reload shows the stand-in's change; the customer depends on the module now.
  EXPECT_EQ(Loen(1), 123456) << ::testing::PrintToString(log);
  EXPECT_TRUE(Form->AfhRegnskabsmodul());
  EXPECT_TRUE(Form->Handling("mFjernPr")->isVisible());
  EXPECT_TRUE(Form->IsDataChanged());
  // The lock is still the tax module's.
  TLockHolder holder;
  ASSERT_TRUE(ReadLockHolder(lock, holder));
  EXPECT_EQ(holder.Pid, getpid());
  EXPECT_TRUE(Form->Locks.Holds(lock));
}

// The caption says the accounts module starts until the module has connected; while it runs and
// asks for a computation it is the customer's caption again, and so after the run.
TEST_F(ModulTest, TheCaptionSaysStartingOnlyUntilTheModuleHasConnected) {
  Form->show();
  // The window's first activation has set its caption.
  Pump([] { return false; }, 200);
  std::string startende, under;
  VinduesFabrikker().SkrivBeregningsresultat = [&](TMainForm& f) {
    under = f.Caption();
    return true;
  };
  // The caption as the module's process runs and has not connected yet.
  QTimer blik;
  QObject::connect(&blik, &QTimer::timeout, [&] {
    if (startende.empty() && Form->StartetModul != 0) startende = Form->Caption();
  });
  blik.start(5);
  Trin("wait 400;check;connect;lock;send calc 139;exit 0");
  Prompt->Answers = {TModalResult::mrYes};
  Form->KoerRegnskabsmodul();
  const std::string starter = " - starter Regnskabsmodul...";
  ASSERT_GT(startende.size(), starter.size());
  EXPECT_EQ(startende.substr(startende.size() - starter.size()), starter);
  const std::string kunde = startende.substr(0, startende.size() - starter.size());
  EXPECT_EQ(under, kunde) << ::testing::PrintToString(Log());
  EXPECT_EQ(Form->Caption().find("starter"), std::string::npos) << Form->Caption();
  EXPECT_FALSE(Kanal.OnForbindelse) << "the run's watch ends with it";
}

// A quit asked for while a module runs (another year started, the desktop's logout) must not
// turn the wait into a busy loop: every nested event loop returns at once after it.
TEST_F(ModulTest, TheWaitStaysIdleAfterAQuitWasAskedFor) {
  QCoreApplication::exit(0);  // no loop runs, so the request stays for every loop to come
  const std::clock_t foer = std::clock();
  int code = -1;
  ASSERT_TRUE(Form->RunModuleAndWait({"/bin/sleep", "1"}, false, &code));
  EXPECT_EQ(code, 0);
  EXPECT_LT(static_cast<double>(std::clock() - foer) / CLOCKS_PER_SEC, 0.5);
  // The application's own loop clears the request again for the tests after this one.
  QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}

TEST_F(ModulTest, FileUntouchedUntilTheFirstRequest) {
  const std::string before = ReadFileBytes(Kunde);
  const std::string copy = Dir.Sandbox.Dir.File("copy.9D1");
  Trin("connect;copy " + copy + ";exit 0");
  Form->StartRegnskabsmodul();
  EXPECT_EQ(ReadFileBytes(copy), before);
}

TEST_F(ModulTest, AnotherParentIsRefusedTheLock) {
  const std::vector<std::string> args =
      Form->ModulKommandolinje(ModulSti(KV_MODULSTUB_DIR, "kvPr09"), "2.00", "2.09");
  Trin("lock;exit 0");
  // A shell in between: the stand-in's parent is not the lock's holder.
  std::vector<std::string> sh = {"/bin/sh", "-c", "\"$@\"; exit $?", "sh"};
  sh.insert(sh.end(), args.begin(), args.end());
  int code = -1;
  ASSERT_TRUE(PlatformStartProcess(sh, true, &code));
  EXPECT_EQ(code, 3);
  EXPECT_TRUE(Has(Log(), "lock refused"));
}

TEST_F(ModulTest, RequestsFromOthersChangeNothing) {
  const std::string before = ReadFileBytes(Kunde);
  VinduesFabrikker().SkrivBeregningsresultat = [](TMainForm&) { return true; };
  // This process.
  std::atomic<bool> done{false};
  uint32_t svar = 99;
  std::thread self([&] {
    TModulKanal k;
    if (k.Forbind(Kanal.Path(), false)) k.Send(cBeregningBesked, 139, &svar, 5000);
    done = true;
  });
  Pump([&] { return done.load(); });
  self.join();
  EXPECT_EQ(svar, 0u);
  // A second stand-in this process started itself, not through the run.
  Trin("connect;send calc 139;post calc 678;exit 0");
  const pid_t pid = PlatformSpawnProcess({ModulSti(KV_MODULSTUB_DIR, "kvPr09")}, {{cModulKanalEnv, Kanal.Path()}});
  ASSERT_GT(pid, 0);
  int code = -1;
  Pump([&] { return PlatformProcessEnded(pid, &code); });
  const std::vector<std::string> log = Log();
  EXPECT_TRUE(Has(log, "connected"));
  EXPECT_TRUE(Has(log, "answer 0"));
  EXPECT_FALSE(Has(log, cGot356));
  EXPECT_EQ(Beregninger, 0);
  EXPECT_EQ(ReadFileBytes(Kunde), before);
  // Its 678 only beeps.
  Pump([&] { return Bip > 0; }, 2000);
  EXPECT_EQ(Bip, 1);
}

TEST_F(ModulTest, ComputationRequestsOneAtATime) {
  int depth = 0, maxDepth = 0, writes = 0;
  VinduesFabrikker().SkrivBeregningsresultat = [&](TMainForm&) {
    maxDepth = std::max(maxDepth, ++depth);
    // A computation that lets messages run, as its dialogs do.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ++writes;
    --depth;
    return true;
  };
  Trin("connect;send2 calc 139;exit 0");
  Form->StartRegnskabsmodul();
  const std::vector<std::string> log = Log();
  EXPECT_TRUE(Has(log, "answers yes yes")) << ::testing::PrintToString(log);
  EXPECT_EQ(std::count(log.begin(), log.end(), cGot356), 2);
  EXPECT_EQ(writes, 2);
  EXPECT_EQ(maxDepth, 1);
}

TEST_F(ModulTest, RefusedComputationAnswers344) {
  struct {
    const char* Name;
    bool Driver;
    bool Writer;
    bool WriterOk;
    const char* Got;
  } const cases[] = {
      {"computation fails", false, true, true, " 344"},
      {"no result writer yet", true, false, false, " 344"},
      {"result not written", true, true, false, " 344"},
      {"computed and written", true, true, true, " 356"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    std::filesystem::remove(LogFil);
    Form->Beregningsdriver = [&c](bool) { return c.Driver; };
    VinduesFabrikker().SkrivBeregningsresultat = nullptr;
    if (c.Writer) VinduesFabrikker().SkrivBeregningsresultat = [&c](TMainForm&) { return c.WriterOk; };
    Trin("connect;send calc 139;exit 0");
    Form->StartRegnskabsmodul();
    EXPECT_TRUE(Has(Log(), std::string("got ") + cBeregningBesked + c.Got)) << ::testing::PrintToString(Log());
  }
}

TEST_F(ModulTest, ShowRequestsAreAnsweredAlsoWhenTheWindowFails) {
  int ejendomme = 0;
  VinduesFabrikker().Ejendomme = [&](TMainForm&, bool& changed) {
    ++ejendomme;
    changed = false;
    return true;
  };
  VinduesFabrikker().Vindue(TVindueArt::AktieInd) = [](TMainForm&, int, int) -> QWidget* {
    throw Exception("Aktieindkomst kan ikke vises");
  };
  const uint32_t ejendom = (139u << 16) | 3526u, aktie = (139u << 16) | 3528u, svar = (356u << 16) | 3526u;
  Trin("connect;post vis " + std::to_string(ejendom) + ";wait 400;post vis " + std::to_string(aktie) +
       ";wait 400;post vis " + std::to_string(svar) + ";wait 200;exit 0");
  Form->StartRegnskabsmodul();
  const std::vector<std::string> log = Log();
  const std::string vis = std::string("got ") + cVisBesked + " ";
  EXPECT_TRUE(Has(log, vis + std::to_string((356u << 16) | 3526u))) << ::testing::PrintToString(log);
  EXPECT_TRUE(Has(log, vis + std::to_string((356u << 16) | 3529u)));
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [&](const std::string& l) { return l.rfind(vis, 0) == 0; }), 2)
      << "its own answer triggers nothing";
  EXPECT_EQ(ejendomme, 1);
  EXPECT_TRUE(Form->AfhRegnskabsmodul());
  EXPECT_FALSE(Form->AktieIndModal);
  EXPECT_TRUE(Form->isEnabled());
}

// The accounts module saves before it asks for a tax module window: the window shows what it
// saved and its save goes into that file; a file another program put there meanwhile is neither
// shown nor written.
TEST_F(ModulTest, ShowRequestTakesTheFileTheModuleWroteAndNoOther) {
  const std::string anden = FilBytes(MakeKunde("10005.9D1", 111111));
  Kunde = MakeKunde("10002.9D1");
  struct Case {
    const char* Name;
    uint32_t Kode;
    bool Erstat;
  };
  const Case cases[] = {
      {"share income, own file", 3528, false},
      {"shares, own file", 3527, false},
      {"property, own file", 3526, false},
      {"share income, replaced", 3528, true},  // last: the customer's file is another's after it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::filesystem::remove(LogFil);
    Form->Session.Kunde().RecInd.Belob("0310").SetBel(1, 1, 0);
    Form->SetDataChanged(true);
    ASSERT_TRUE(Form->SaveKunde());
    double vist = -1;
    bool gemt = false;
    auto vis = [&] {
      vist = Form->Session.Kunde().RecInd.Belob("0310").GetBel(1, 1);
      Form->SetDataChanged(true);
      gemt = Form->SaveKunde();
    };
    VinduesFabrikker().Ejendomme = [&](TMainForm&, bool& changed) {
      vis();
      changed = false;
      return true;
    };
    VinduesFabrikker().Vindue(TVindueArt::AktieInd) = [&](TMainForm&, int, int) -> QWidget* {
      vis();
      return nullptr;
    };
    // The other program replaces the file after the module's save, before its request.
    QTimer erstat;
    bool erstattet = false;
    QObject::connect(&erstat, &QTimer::timeout, [&] {
      if (c.Erstat && !erstattet && Has(Log(), "written")) {
        std::ofstream(Kunde, std::ios::binary | std::ios::trunc) << anden;
        erstattet = true;
      }
    });
    erstat.start(10);
    Trin("connect;felt 0310 1 4242;wait 300;post vis " + std::to_string((139u << 16) | c.Kode) + ";wait 400;exit 0");
    Prompt->Answers = {TModalResult::mrNo, TModalResult::mrNo, TModalResult::mrNo};
    Form->StartRegnskabsmodul();
    erstat.stop();
    ASSERT_TRUE(Has(Log(), "written")) << ::testing::PrintToString(Log());
    if (!c.Erstat) {
      EXPECT_EQ(vist, 4242) << "the window shows what the module saved";
      EXPECT_TRUE(gemt) << "and its save is not refused";
      EXPECT_EQ(Form->Session.Kunde().RecInd.Belob("0310").GetBel(1, 1), 4242);
    } else {
      ASSERT_TRUE(erstattet);
      EXPECT_EQ(vist, 0) << "the other program's customer is not taken";
      EXPECT_FALSE(gemt) << "the save over it stays refused";
      EXPECT_TRUE(FilBytes(Kunde) == anden) << "the other program's file stays as it was put";
    }
  }
}

TEST_F(ModulTest, ReopenRequestOpensTheLastCustomerSilently) {
  const std::string other = MakeKunde("10002.9D1");
  Form->miCloseFileClick();
  bool warned = false, ok = true;
  WriteStrSetting(true, 0, "", 1, "DefaultSetting", "Kunde", true, "", "", "", "10002.9D1", warned, ok);
  // From any process of this user; only 356 opens.
  Trin("connect;post 3031 1;post 3031 356;exit 0");
  const pid_t pid = PlatformSpawnProcess({ModulSti(KV_MODULSTUB_DIR, "kvPr09")}, {{cModulKanalEnv, Kanal.Path()}});
  ASSERT_GT(pid, 0);
  int code = 0;
  Pump([&] { return PlatformProcessEnded(pid, &code); });
  // The closed customer is already an empty valid one: wait for the reopened file itself.
  Pump([&] { return Form->KundeOk && Form->ChosenKundeFil() == "10002.9D1"; });
  EXPECT_EQ(other, Dir.DataFile("10002.9D1"));
  EXPECT_TRUE(Form->KundeOk);
  EXPECT_EQ(Form->ChosenKundeFil(), "10002.9D1");
  EXPECT_EQ(Prompt->Messages.size(), 0u);
}

TEST_F(ModulTest, LauncherQuestionsAndFailures) {
  // A part-year person answering No: nothing changes.
  {
    TStamdataRec& st = Form->Session.StamData().Rec;
    st.SkplStart[0] = EncodeDateNum(1, 7, 2009);
    const std::string before = ReadFileBytes(Kunde);
    Prompt->Answers = {TModalResult::mrNo};
    Trin("exit 0");
    Form->KoerRegnskabsmodul();
    EXPECT_EQ(ReadFileBytes(Kunde), before);
    EXPECT_FALSE(Form->AfhRegnskabsmodul());
    EXPECT_FALSE(Form->IsDataChanged());
    EXPECT_FALSE(Has(Log(), "arg /W=4"));
    st.SkplStart[0] = EncodeDateNum(1, 1, 2009);
  }
  // A module that refuses: reloaded, nothing else.
  {
    Trin("args;exit 2");
    Form->StartRegnskabsmodul();
    EXPECT_TRUE(Has(Log(), "arg /W=4")) << ::testing::PrintToString(Log());
    EXPECT_FALSE(Form->AfhRegnskabsmodul());
    EXPECT_FALSE(Form->IsDataChanged());
    EXPECT_FALSE(Form->Handling("mFjernPr")->isVisible());
  }
  // A missing program: the path tried and the switches, no reload.
  {
    Form->ModulFolder = Dir.Sandbox.Dir.File("tom");
    Prompt->Messages.clear();
    Loen(1);
    Form->Session.Kunde().RecInd.Belob("1201").SetBel(1, 1, 1);
    Form->StartRegnskabsmodul();
    ASSERT_EQ(Prompt->Messages.size(), 1u);
    EXPECT_EQ(Prompt->Messages[0].rfind("Der opstod en fejl under opstart af " + Dir.Sandbox.Dir.File("tom") +
                                            "/kvPr09.\r\n\r\nCode = /0/OTST/K" + Dir.DataFolder() + "/10001.9D1/I/W4",
                                        0),
              0u)
        << Prompt->Messages[0];
    EXPECT_EQ(Loen(1), 1) << "not reloaded";
    EXPECT_TRUE(Form->isEnabled());
    // Without their program files the items show disabled.
    Form->EnableKundeMenus(true);
    EXPECT_TRUE(Form->Handling("actRegn")->isVisible());
    EXPECT_FALSE(Form->Handling("actRegn")->isEnabled());
    EXPECT_FALSE(Form->Handling("actVirk")->isEnabled());
    Form->ModulFolder = KV_MODULSTUB_DIR;
    Form->EnableKundeMenus(true);
    EXPECT_TRUE(Form->Handling("actRegn")->isEnabled());
    EXPECT_TRUE(Form->Handling("actVirk")->isEnabled());
  }
}

TEST_F(ModulTest, FailedSaveBeforeTheModule) {
  // An unnamed customer whose save is cancelled.
  VinduesFabrikker().GemKundeFil = [](const std::string&, const std::string&, const std::string&) {
    return std::string();
  };
  Form->miNewClick();
  Prompt->Messages.clear();
  Prompt->Answers = {TModalResult::mrYes};
  Form->KoerRegnskabsmodul();
  ASSERT_FALSE(Prompt->Messages.empty());
  EXPECT_EQ(Prompt->Messages.back(), "Regnskabsmodulet kan ikke starte\r\nKunden er ikke blevet tildelt et kundenr.");
  EXPECT_EQ(ModulKanIkkeStarteTekst("10001", "Regnskabsmodul"), "Regnskabsmodulet kan ikke starte");
}

TEST_F(ModulTest, BusinessModuleHandsBackItsFlagAndItsDependencyGoesWithoutAQuestion) {
  Trin("lock;flag3 1;exit 0");
  uint8_t flag = 0;
  ASSERT_TRUE(Form->StartVirksomhedsmodul(flag));
  EXPECT_EQ(flag, 1);
  EXPECT_TRUE(Has(Log(), "lock ok"));
  TSKundeObj& k = *Form->Session.ZediKunde().KundeObj;
  k.AfhVirksomhedsmodul = true;
  k.HeaderFlag1 = false;
  Form->EnableKundeMenus(true);
  EXPECT_TRUE(Form->Handling("FjernafhaengighedafVirksomhedsmodul")->isVisible());
  Prompt->Questions.clear();
  Form->FjernafhaengighedafVirksomhedsmodulClick();
  EXPECT_TRUE(Prompt->Questions.empty());
  EXPECT_FALSE(k.AfhVirksomhedsmodul);
  EXPECT_TRUE(k.HeaderFlag1);
  EXPECT_FALSE(Form->Handling("FjernafhaengighedafVirksomhedsmodul")->isVisible());
}

// The real module in place of the stand-in: it opens the customer under the test's lock, saves at
// once, and ends with the desktop's logout; the tax module reads the customer back.
TEST_F(ModulTest, RealBusinessModuleSavesUnderTheLockAndEndsOnLogout) {
  Form->ModulFolder = std::filesystem::path(KV_PROGRAM).parent_path().string();
  const std::string lock = Form->Locks.LockFileName;
  ASSERT_TRUE(std::filesystem::exists(lock));
  const std::string lockBytes = ReadFileBytes(lock);
  const std::string foer = ReadFileBytes(Kunde);
  ASSERT_FALSE(foer.empty());
  // Other bytes in the file are the sign that the save is on disk. Not a new inode: the module
  // may replace the file twice between two looks (its business block, then the transfer block
  // under the customer list), and the second replacement can get the first inode back.
  QTimer logout;
  QObject::connect(&logout, &QTimer::timeout, [&] {
    if (Form->StartetModul > 0 && ReadFileBytes(Kunde) != foer) {
      kill(Form->StartetModul, SIGTERM);
      logout.stop();
    }
  });
  logout.start(50);
  // A module that never saves fails the test instead of leaving it waiting.
  QTimer frist;
  frist.setSingleShot(true);
  QObject::connect(&frist, &QTimer::timeout, [&] {
    if (Form->StartetModul <= 0) return;
    ADD_FAILURE() << "the module saved nothing within 30 s";
    kill(Form->StartetModul, SIGKILL);
  });
  frist.start(30000);
  uint8_t flag = 0;
  ASSERT_TRUE(Form->StartVirksomhedsmodul(flag));
  EXPECT_FALSE(logout.isActive()) << "the module ended by itself";
  EXPECT_EQ(flag, 1);
  TSKundeObj& k = *Form->Session.ZediKunde().KundeObj;
  EXPECT_TRUE(k.HeaderFlag3);
  EXPECT_TRUE(k.HeaderFlag1) << "a business without a name has nothing to dispose of";
  for (int p = 1; p <= 2; ++p) EXPECT_EQ(Form->Session.Kunde().RecInd.Bytes("0184").Value[p - 1], 3) << p;
  (new TVObjLoad())->Register();  // the tax module reads no business block itself
  const std::unique_ptr<TPrvdVirkKundeObj> blok = LoadVirkKundeFromFile(Kunde);
  ASSERT_TRUE(blok);
  TVirkKundeRecord kunde;
  std::vector<TVirkRecord> virk;
  blok->GetRecords(kunde, virk);
  ASSERT_EQ(virk.size(), 1u);
  EXPECT_EQ(virk[0].DriftPerson, 1);
  EXPECT_EQ(virk[0].ErhvervsdrivendeAdresse[0].Get(), "Test Person");
  EXPECT_EQ(kunde.AendretAf.Get(), "TST");
  const std::time_t t = std::time(nullptr);
  std::tm dag {};
  localtime_r(&t, &dag);
  EXPECT_EQ(kunde.AendretDato, EncodeDateNum(dag.tm_mday, dag.tm_mon + 1, dag.tm_year + 1900));
  EXPECT_EQ(ReadFileBytes(lock), lockBytes) << "the tax module's lock stays";
}

// The real accounts module in place of the stand-in, on a couple: it opens the customer under the
// test's lock and, at the desktop's logout, saves its accounts and ends with 0, computing
// nothing; the tax data and the lock stay as they were.
TEST_F(ModulTest, RealAccountsModuleSavesOnLogoutUnderTheLock) {
  Kunde = MakeKunde("10002.9D1", 300000, 1);
  Beregninger = 0;
  Form->ModulFolder = std::filesystem::path(KV_PROGRAM).parent_path().string();
  const std::string lock = Form->Locks.LockFileName;
  ASSERT_TRUE(std::filesystem::exists(lock)) << lock;
  const std::string lockBytes = ReadFileBytes(lock);
  auto zediTekst = [this] {
    uint16_t version = 0;
    std::unique_ptr<TPrvdZediKundeObj> blok = LoadZediKundeFromFile(Kunde, version);
    std::ostringstream out;
    if (blok) blok->WriteToText(out, 0);
    return out.str();
  };
  const std::string zediFoer = zediTekst();
  ASSERT_FALSE(zediFoer.empty());
  // The strip is up once the module listens for a second start; the customer opens as its loop
  // turns.
  const TLogoutVedStart logout(*Form, "KVPR09");
  Form->StartRegnskabsmodul();
  EXPECT_EQ(logout.Logouts, 1) << "the module ended by itself";
  EXPECT_TRUE(Form->AfhRegnskabsmodul()) << "a refused start ends with 2 or 18";
  EXPECT_EQ(Beregninger, 0) << "the logout asks for no computation";
  (new TRObjLoad())->Register();  // the tax module reads no accounts block itself
  const std::unique_ptr<TPrvdPRKundeObj> pr = LoadPRKundeFromFile(Kunde);
  ASSERT_TRUE(pr);
  EXPECT_EQ(pr->Kunde->Version, 210);
  EXPECT_EQ(pr->Kunde->GemtAf.Get(), "TST");
  EXPECT_EQ(zediTekst(), zediFoer);
  EXPECT_EQ(ReadFileBytes(lock), lockBytes) << "the tax module's lock stays";
}

TEST_F(ModulTest, ProfitDisposalGate) {
  struct {
    const char* Name;
    uint8_t Ordning;
    bool Gjort;
    double Aendring;      // field 0217 after the load
    double AendringKapI;  // the capital income after field 0121 after the load
    int Kald;             // driver calls
    bool Ok;
    bool GjortEfter;
  } const cases[] = {
      {"dependent without a disposal", 2, false, 0, 0, 0, false, false},
      {"KAO unchanged", 2, true, 0, 0, 1, true, true},
      {"KAO changed since load", 2, true, 500, 0, 1, false, false},
      {"KAO capital income outside the business changed since load", 2, true, 0, 300, 1, false, false},
      {"PSL changed: not compared", 3, true, 500, 300, 1, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TSKundeObj& k = *Form->Session.ZediKunde().KundeObj;
    k.AfhVirksomhedsmodul = true;
    k.HeaderFlag1 = c.Gjort;
    k.HeaderValue = 25;
    Form->Session.Kunde().RecInd.Bytes("0184").Value[0] = c.Ordning;
    TIndRec& rec = Form->Session.Kunde().RecInd;
    rec.Belob("0217").SetBel(1, 1, 1000);
    rec.Belob(cOfsEfter0121).SetBel(1, 1, 2000);
    Form->TakeVirkSnapshot();
    rec.Belob("0217").SetBel(1, 1, 1000 + c.Aendring);
    rec.Belob(cOfsEfter0121).SetBel(1, 1, 2000 + c.AendringKapI);
    Beregninger = 0;
    Prompt->Messages.clear();
    EXPECT_EQ(Form->Beregn(true), c.Ok);
    EXPECT_EQ(Beregninger, c.Kald);
    EXPECT_EQ(k.HeaderFlag1, c.GjortEfter);
    EXPECT_EQ(Prompt->Messages.size(), c.Ok ? 0u : 1u);
    if (!c.Ok) {
      EXPECT_EQ(Prompt->Messages[0], cNyOverskudsdisponering);
      // The next computation is refused too, without the driver.
      EXPECT_FALSE(Form->Beregn(true));
      EXPECT_EQ(Beregninger, c.Kald);
    }
  }
}

// End to end through the real computation: it writes the capital income outside the business
// after field 0121; when that changes after the disposal, a KAO person's computation is refused
// and the disposal is due again, a PSL person's goes on.
TEST_F(ModulTest, ProfitDisposalGateOnTheComputedCapitalIncome) {
  struct {
    const char* Name;
    uint8_t Ordning;
    bool Ok;
  } const cases[] = {
      {"KAO: refused", 2, false},
      {"PSL: computed", 3, true},
  };
  Form->Beregningsdriver = [this](bool showRemark) { return Form->Beregning.RunZediBeregning(showRemark); };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TSKundeObj& k = *Form->Session.ZediKunde().KundeObj;
    TIndRec& rec = Form->Session.Kunde().RecInd;
    k.AfhVirksomhedsmodul = false;
    rec.Bytes("0184").Value[0] = c.Ordning;
    auto renter = [&](double beloeb) {
      for (int kol = 1; kol <= 2; ++kol) rec.Belob("0233").SetBel(1, kol, beloeb);
    };
    renter(10000);
    ASSERT_TRUE(Form->Beregn(true)) << "the figures the disposal is made on";
    const double foer = rec.Belob(cOfsEfter0121).GetBel(1, 1);
    k.AfhVirksomhedsmodul = true;
    k.HeaderFlag1 = true;
    k.HeaderValue = 25;
    Form->TakeVirkSnapshot();
    renter(25000);
    Prompt->Messages.clear();
    EXPECT_EQ(Form->Beregn(true), c.Ok);
    EXPECT_EQ(rec.Belob(cOfsEfter0121).GetBel(1, 1), foer + 15000) << "the computation wrote the new amount";
    EXPECT_EQ(k.HeaderFlag1, c.Ok);
    if (!c.Ok) {
      ASSERT_EQ(Prompt->Messages.size(), 1u);
      EXPECT_EQ(Prompt->Messages[0], cNyOverskudsdisponering);
    }
  }
}

// ---- The securities program ----

namespace {

class VaerdipapirTest : public ModulTest {
protected:
  void SetUp() override {
    ModulTest::SetUp();
    bool warned = false, ok = true;
    WriteStrSetting(true, 0, "KV:Zizidovevi 2009", 2, "ProgramInfo", "InstalledIn", true, "", "", "",
                    KV_MODULSTUB_DIR, warned, ok);
  }
  // Field 310 of person 1: its amount and its lines as "code text amount".
  double Felt310() { return Form->Session.Kunde().RecInd.Belob("0310").GetBel(1, 1); }
  std::vector<std::string> Linjer310() {
    std::vector<std::string> r;
    TSSpcFelt0Obj* v = GetFeltValueObj(Form->Session, 310, 1, 1);
    for (int i = 0; v && i < v->Count(); ++i) {
      auto& l = dynamic_cast<TSSpcLineObj&>(*v->GetLine(i));
      r.push_back(std::to_string(l.Kodefelt) + " " + l.GetText() + " " + std::to_string(static_cast<int>(l.Bel[2])));
    }
    return r;
  }
  QAction* Afhaengighed() { return Form->Handling("mAfhaengigAfKVAnlaeg"); }
  const std::string cOverfoert = std::string("1 ") + cVPOverfoertTekst + " ";
};

}  // namespace

// The amounts the securities program leaves reach the open customer as soon as it ends, without a
// reopening: after the question that makes the dependency, and again after the next run.
TEST_F(VaerdipapirTest, AmountsAreTakenOverWhenTheProgramEnds) {
  ASSERT_EQ(Form->VaerdipapirFolder(), KV_MODULSTUB_DIR);
  Trin("anlaeg 4500;exit 0");
  Prompt->Answers = {TModalResult::mrYes};
  Form->KoerVaerdipapirmodul();
  ASSERT_TRUE(Has(Log(), "written")) << ::testing::PrintToString(Log());
  ASSERT_EQ(Prompt->Questions.size(), 1u);
  EXPECT_EQ(Prompt->Questions[0], "Afhængigheden til Værdipapirmodul er ikke etableret.\r\n\r\nØnskes forbindelse genetableret?");
  EXPECT_TRUE(Form->Session.ZediKunde().AfhVaerdipapirmodul);
  EXPECT_EQ(Felt310(), 4500);
  EXPECT_EQ(Linjer310(), std::vector<std::string>{cOverfoert + "4500"});
  EXPECT_TRUE(Has(Prompt->Messages, "Der er overført data fra Værdipapirmodul."));
  EXPECT_TRUE(Afhaengighed()->isVisible());
  EXPECT_EQ(Afhaengighed()->text().toStdString(), cFjernVPAfhaengighed);
  EXPECT_TRUE(Form->IsDataChanged());
  // No warning for a customer with full tax liability.
  EXPECT_FALSE(Has(Prompt->Messages, VPLiabilityWarningText(true)));

  Trin("anlaeg 6000;exit 0");
  Prompt->Questions.clear();
  Form->KoerVaerdipapirmodul();
  EXPECT_TRUE(Prompt->Questions.empty());
  EXPECT_EQ(Felt310(), 6000);
  EXPECT_EQ(Linjer310(), std::vector<std::string>{cOverfoert + "6000"});
}

// No to the question: the amounts wait; the menu item offers the dependency, which takes them over.
TEST_F(VaerdipapirTest, TheMenuItemMakesTheDependencyAndTakesTheAmountsOver) {
  Trin("anlaeg 4500;exit 0");
  Prompt->Answers = {TModalResult::mrNo};
  Form->KoerVaerdipapirmodul();
  EXPECT_FALSE(Form->Session.ZediKunde().AfhVaerdipapirmodul);
  EXPECT_EQ(Felt310(), 0);
  EXPECT_TRUE(Linjer310().empty());
  EXPECT_TRUE(Afhaengighed()->isVisible());
  EXPECT_EQ(Afhaengighed()->text().toStdString(), cOpretVPAfhaengighed);
  Afhaengighed()->trigger();
  EXPECT_TRUE(Form->Session.ZediKunde().AfhVaerdipapirmodul);
  EXPECT_EQ(Felt310(), 4500);
  EXPECT_EQ(Afhaengighed()->text().toStdString(), cFjernVPAfhaengighed);
}

// A customer with limited tax liability is warned before the program starts.
TEST_F(VaerdipapirTest, LimitedTaxLiabilityIsWarnedOfFirst) {
  Form->Session.StamData().Rec.FBegrSkpl = 1;
  Trin("exit 0");
  Prompt->Answers = {TModalResult::mrNo};
  Form->KoerVaerdipapirmodul();
  ASSERT_FALSE(Prompt->Messages.empty());
  EXPECT_EQ(Prompt->Messages[0], VPLiabilityWarningText(true));
}

// When the accounts module's dependency goes, the fields keep the accounts module's amounts, of
// which the securities amount becomes the transferred line again and the rest an ordinary line.
TEST_F(VaerdipapirTest, RemovingTheAccountsModuleSplitsItsAmountsOnce) {
  Trin("anlaeg 300;exit 0");
  Prompt->Answers = {TModalResult::mrYes};
  Form->KoerVaerdipapirmodul();
  ASSERT_EQ(Felt310(), 300);
  ASSERT_TRUE(Form->SaveKunde());  // as before every module's run
  Trin("felt 0310 1 1000;exit 0");
  Form->StartRegnskabsmodul();
  ASSERT_TRUE(Form->AfhRegnskabsmodul());
  ASSERT_EQ(Felt310(), 1000);
  Prompt->Answers = {TModalResult::mrYes};
  Form->mFjernPrClick();
  EXPECT_FALSE(Form->AfhRegnskabsmodul());
  EXPECT_TRUE(Form->Session.ZediKunde().AfhVaerdipapirmodul);
  EXPECT_EQ(Linjer310(), (std::vector<std::string>{"0 Øvrige 700", cOverfoert + "300"}));
  EXPECT_EQ(Felt310(), 1000);
  EXPECT_EQ(Afhaengighed()->text().toStdString(), cFjernVPAfhaengighed);
}

// The business module's action hides the start dialog; one that showed comes back when the
// module did not start and no named customer is open, and one hidden behind an open customer
// stays hidden.
TEST_F(ShellTest, TheStartDialogComesBackWhenTheModuleDidNotStart) {
  const TFabrikOverride fabrikker;
  RegisterOwnStartDialog();
  VinduesFabrikker().Vindue(TVindueArt::FirmaInd) = nullptr;
  MakeForm();
  Form->show();
  Form->FirstActivate();
  QApplication::processEvents();
  TAppStartDialog* d = StartDialog();
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(d->Showing());
  Form->tbVirkClick();
  EXPECT_TRUE(d->Showing()) << "no customer";
  MakeKunde("10001.9D1");
  ASSERT_FALSE(d->Showing());
  Form->tbVirkClick();
  EXPECT_FALSE(d->Showing()) << "a customer open";
}

// The accounts module's run closes the entry windows first and opens them again on the
// reloaded customer, as the business module's does.
TEST_F(ModulTest, TheAccountsModulesRunOpensTheEntryWindowsAgain) {
  const TFabrikOverride fabrikker;
  RegisterIndtastningsVinduer();
  Form->show();
  const QPointer<QWidget> pers(Form->VisVindue(TVindueArt::PersInd));
  ASSERT_TRUE(pers);
  Trin("lock;felt 1201 1 123456;exit 0");
  Prompt->Answers = {TModalResult::mrYes};  // the accounts module takes over data
  Form->KoerRegnskabsmodul();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(pers.isNull());
  QWidget* igen = Form->AabentVindue(TVindueArt::PersInd);
  ASSERT_NE(igen, nullptr);
  EXPECT_TRUE(igen->isVisible());
  EXPECT_EQ(Loen(1), 123456);
}

// The windows the run closed come back where the user had left them, one moved away included, not
// at a new window's step of the cascade; the one worked in last comes back on top and active.
TEST_F(ModulTest, TheWindowsTheRunClosedComeBackWhereTheyStood) {
  const TFabrikOverride fabrikker;
  RegisterIndtastningsVinduer();
  Form->show();
  std::vector<std::pair<TVindueArt, QPoint>> sted;
  QWidget* kap = nullptr;
  for (TVindueArt art : {TVindueArt::PersInd, TVindueArt::KapInd, TVindueArt::LignInd}) {
    QWidget* w = Form->VisVindue(art);
    ASSERT_TRUE(w);
    if (art == TVindueArt::KapInd) w->move(500, 400), kap = w;
    sted.emplace_back(art, w->frameGeometry().topLeft());
  }
  kap->activateWindow();
  for (int i = 0; i < 40 && QApplication::activeWindow() != kap; ++i) QTest::qWait(50);
  ASSERT_EQ(QApplication::activeWindow(), kap);
  Trin("lock;exit 0");
  Prompt->Answers = {TModalResult::mrYes};
  Form->KoerRegnskabsmodul();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (const auto& [art, foer] : sted) {
    QWidget* igen = Form->AabentVindue(art);
    ASSERT_NE(igen, nullptr);
    EXPECT_TRUE(igen->isVisible());
    EXPECT_EQ(igen->frameGeometry().topLeft(), foer) << igen->windowTitle().toStdString();
  }
  QWidget* igen = Form->AabentVindue(TVindueArt::KapInd);
  for (int i = 0; i < 40 && QApplication::activeWindow() != igen; ++i) QTest::qWait(50);
  EXPECT_EQ(QApplication::activeWindow(), igen) << "the capital income, worked in last";
}

// Before the accounts first take the tax data over, the question names the amounts they replace:
// both wages, not the kept fields; No leaves the customer as it was.
TEST_F(ModulTest, TheFirstStartNamesTheAmountsTheAccountsReplace) {
  Kunde = MakeKunde("10004.9D1", 445000, 1);
  TStamdataRec& st = Form->Session.StamData().Rec;
  st.Navn2.Set("Hanne Kristensen");
  SetLoen(2, 376000);
  Form->Session.Kunde().RecInd.Belob("0221").SetBel(1, 1, 5000);
  // The totals made of the wages, as an entry form's store makes them.
  const std::unique_ptr<TZediBeregning> summer = Form->Beregning.NyBeregning();
  summer->Trin.Summer->UpdateZediSummer(*summer);
  ASSERT_TRUE(Form->SaveKunde());
  const std::string before = ReadFileBytes(Kunde);
  Prompt->Questions.clear();
  Prompt->Answers = {TModalResult::mrNo};
  Trin("exit 0");
  Form->KoerRegnskabsmodul();
  ASSERT_EQ(Prompt->Questions.size(), 1u);
  const std::string& q = Prompt->Questions[0];
  EXPECT_EQ(q.rfind("Ved opstart af Regnskabsmodulet vil visse data indtastet i Skattemodulet blive nulstillet", 0), 0u);
  EXPECT_NE(q.find("erstattes:\r\nFelt 201, Test Person: 445.000\r\n"), std::string::npos) << q;
  EXPECT_NE(q.find("\r\nFelt 201, Hanne Kristensen: 376.000\r\n"), std::string::npos) << q;
  // The wage's sub-fields go with its line; field 202, the total the recomputation makes of it,
  // has none, since it was not typed.
  ASSERT_NE(Form->Session.Kunde().RecInd.Belob("0202").GetBel(1, 1), 0);
  EXPECT_EQ(q.find("Felt 1201"), std::string::npos) << q;
  EXPECT_EQ(q.find("Felt 202"), std::string::npos) << q;
  EXPECT_EQ(q.find("0221"), std::string::npos) << q;
  EXPECT_EQ(ReadFileBytes(Kunde), before);
  EXPECT_FALSE(Form->AfhRegnskabsmodul());
  EXPECT_FALSE(Has(Log(), "arg /W=4"));
}

// The tool buttons "Start Virksomhedsmodul", "Start Regnskabsmodul" and "Opret" clicked as a user
// clicks them: each button still lives when its click has returned and after what the click
// started, and a save keeps the toolbar's buttons. The save before a run rebuilt the toolbar, the
// wait for the module (or the master data window's modal loop) freed the clicked button, and the
// end of its click wrote into the freed memory, where the reloaded customer's fields lay.
TEST_F(ModulTest, ToolButtonsOutliveTheirOwnClicks) {
  const TFabrikOverride fabrikker;
  RegisterIndtastningsVinduer();
  RegisterStamData();
  Form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
  // Wide enough for every button: none goes into the toolbar's overflow menu.
  auto bred = [this] {
    Form->resize(Form->tbaSDI->sizeHint().width() + 100, Form->height());
    QApplication::processEvents();
  };
  bred();
  auto knapper = [this] {
    std::vector<QWidget*> v;
    for (QAction* a : Form->tbaSDI->actions()) v.push_back(Form->tbaSDI->widgetForAction(a));
    return v;
  };
  const std::vector<QWidget*> foer = knapper();
  ASSERT_GT(foer.size(), 20u);
  Form->SetDataChanged(true);
  ASSERT_TRUE(Form->SaveKunde());
  EXPECT_EQ(knapper(), foer) << "a save keeps the toolbar's buttons";

  bool stamdataVist = false;
  struct TCase {
    const char* Handling;
    std::function<void()> Forbered;
    std::function<bool()> Koert;  // what the click started is done
  };
  const TCase cases[] = {
      {"actVirk", [this] { Trin("lock;felt 1201 1 222222;flag3 1;exit 0"); }, [this] { return Loen(1) == 222222; }},
      {"actRegn",
       [this] {
         Trin("lock;felt 1201 1 333333;exit 0");
         Prompt->Answers = {TModalResult::mrYes};  // the accounts module takes over data
       },
       [this] { return Loen(1) == 333333; }},
      // A new customer: the master data window, modal, cancelled.
      {"actNew",
       [this, &stamdataVist] {
         Prompt->Answers = {TModalResult::mrYes};  // the accounts module's change saved first
         // Answered once it shows: the save before it serves events too.
         auto* svar = new QTimer(Form.get());
         QObject::connect(svar, &QTimer::timeout, [svar, &stamdataVist] {
           TfStamData* d = StamDataDialog();
           if (!d || !d->isVisible()) return;
           svar->deleteLater();
           svar->stop();
           stamdataVist = true;
           QTest::mouseClick(d->TQCancel1, Qt::LeftButton);
         });
         svar->start(20);
       },
       [&stamdataVist] { return stamdataVist; }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Handling);
    QAction* a = Form->Handling(c.Handling);
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->isEnabled());
    bred();
    const QPointer<QToolButton> knap = qobject_cast<QToolButton*>(Form->tbaSDI->widgetForAction(a));
    ASSERT_TRUE(knap);
    ASSERT_TRUE(knap->isVisible());
    const std::vector<QWidget*> foerKlik = knapper();
    c.Forbered();
    QTest::mouseClick(knap, Qt::LeftButton);
    EXPECT_TRUE(knap) << "the button lives when its click returns";
    Pump(c.Koert);
    EXPECT_TRUE(c.Koert());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(knap) << "the button lives after what its click started";
    EXPECT_EQ(knapper(), foerKlik);
    EXPECT_TRUE(Form->isEnabled());
  }
}

// The customers whose save crashed after a visit to the business module, each walked as the
// shortest walk goes with the real module: opened, the module started from its tool button and
// left, "Gem" from its tool button, and opened again: the figures are those the tax module held,
// the business and its approved disposal are there, and no lock or temporary file is left.
TEST_F(ModulTest, RealBusinessModuleVisitFromTheToolbarThenSaveKeepsTheFigures) {
  const TFabrikOverride fabrikker;
  RegisterIndtastningsVinduer();
  Form->ModulFolder = std::filesystem::path(KV_PROGRAM).parent_path().string();
  Form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
  struct TCase {
    const char* Fil;
    bool Disposition;
  } const cases[] = {{"single-20001-at-crash.9D1", true},
                     {"couple-20002-at-crash.9D1", true},
                     {"estate-20002-before-walk.9D1", true},
                     {"estate-20002-after-crash.9D1", true}};
  int nr = 20001;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Fil);
    const std::string path = Dir.DataFile(std::to_string(nr++) + ".9D1");
    std::filesystem::copy_file(std::string(KV_FIXTURES) + "/virkbesoeg/" + c.Fil, path);
    Form->OpenKunde(path, true);
    ASSERT_TRUE(Form->KundeOk);
    ASSERT_EQ(Form->KundeSti(), path);
    ASSERT_TRUE(Form->Handling("actVirk")->isEnabled());
    Prompt->Answers.clear();
    TLogoutVedStart logout(*Form);
    // Wide enough for every button: none goes into the toolbar's overflow menu.
    Form->resize(Form->tbaSDI->sizeHint().width() + 100, Form->height());
    QApplication::processEvents();
    const QPointer<QToolButton> start = Knap(*Form, "actVirk");
    ASSERT_TRUE(start && start->isVisible());
    QTest::mouseClick(start, Qt::LeftButton);
    Pump([&] { return logout.Logouts > 0 && Form->StartetModul <= 0; }, 60000);
    ASSERT_EQ(logout.Logouts, 1);
    ASSERT_TRUE(Form->KundeOk);
    EXPECT_TRUE(start);
    const QPointer<QToolButton> gem = Knap(*Form, "actSave");
    ASSERT_TRUE(gem && gem->isVisible() && gem->isEnabled());
    const TKundeRec holdt = Form->Session.Kunde();
    QTest::mouseClick(gem, Qt::LeftButton);
    EXPECT_TRUE(gem);
    EXPECT_FALSE(Form->IsDataChanged());
    Form->miCloseFileClick();
    ASSERT_FALSE(Form->KundeOk);
    for (const char* rest : {".GEM", ".LCK"}) {
      std::string andet = path;
      andet.replace(andet.size() - 4, 4, rest);
      EXPECT_FALSE(std::filesystem::exists(andet)) << andet;
    }
    Form->OpenKunde(path, true);
    ASSERT_TRUE(Form->KundeOk);
    EXPECT_EQ(std::memcmp(&holdt.RecInd, &Form->Session.Kunde().RecInd, sizeof holdt.RecInd), 0);
    EXPECT_TRUE(VirkModulAktiv(Form->Session));
    EXPECT_EQ(VirkDispositionGjort(Form->Session), c.Disposition);
  }
}

// The items that remove a dependency show and hide with it; the module starts keep their place in
// the menu whichever of them shows, so a start is never chosen where a removal now stands.
TEST_F(ShellTest, TheModuleStartsKeepTheirPlaceWhenADependencyItemShows) {
  MakeForm();
  const char* const starts[] = {"actRegn", "actVirk", "actAnlaeg"};
  const auto places = [this, &starts] {
    const QList<QAction*> shown = [this] {
      QList<QAction*> v;
      for (QAction* a : Form->miEdit->actions())
        if (a->isVisible()) v.push_back(a);
      return v;
    }();
    std::vector<qsizetype> p;
    for (const char* s : starts) p.push_back(shown.indexOf(Form->Handling(s)));
    return p;
  };
  for (const char* s : starts) ASSERT_NE(Form->Handling(s), nullptr) << s;
  const std::vector<qsizetype> without = places();
  for (const char* item : {"mFjernPr", "FjernafhaengighedafVirksomhedsmodul", "mAfhaengigAfKVAnlaeg"}) {
    SCOPED_TRACE(item);
    QAction* a = Form->Handling(item);
    ASSERT_NE(a, nullptr);
    a->setVisible(true);
    EXPECT_EQ(places(), without);
    a->setVisible(false);
  }
}

namespace {

// Another program puts a file at the customer's name while a real module runs on it: the module's
// save writes nothing into it, and the tax module takes neither that file nor its customer for
// its own: it keeps the customer as it was before the run, changed, and offers "Gem som"; "Gem"
// refuses too. The accounts module's refused save at the logout is kept in a file of its own. A file deleted meanwhile comes back whole: the accounts module writes it anew at its
// save; after the business module, which had nothing left to save, the tax module's "Gem" does.
TEST_F(ModulTest, TheRealModulesNeverHandTheTaxModuleAnotherFile) {
  const std::string anden = FilBytes(MakeKunde("10005.9D1", 111111));
  Kunde = MakeKunde("10002.9D1", 300000, 1);
  const std::string opened = FilBytes(Kunde);
  Form->ModulFolder = std::filesystem::path(KV_PROGRAM).parent_path().string();
  struct TModul {
    const char* Navn;
    bool Regnskab;
  };
  for (const TModul m : {TModul{"Regnskabsmodul", true}, TModul{"Virksomhedsmodul", false}}) {
    for (const erstatninger::TErstatning& e : erstatninger::Erstatninger()) {
      if (std::string(e.Navn) == "cp of an older copy of the same") continue;  // the same path as the cp
      SCOPED_TRACE(std::string(m.Navn) + ", " + e.Navn);
      WriteFileBytes(Kunde, opened);
      Form->OpenKunde(Kunde, true);
      ASSERT_TRUE(Form->KundeOk);
      // The business module saves as it opens the customer; the accounts module has it open a
      // moment after its strip is up.
      std::string erstattet;
      const TLogoutVedStart logout(
          *Form, m.Regnskab ? "KVPR09" : "KVVIRK09", m.Regnskab ? 1500 : 300,
          [&] {
            e.Lav(Kunde, anden, opened);
            erstattet = FilBytes(Kunde);
          },
          [&] { return m.Regnskab || FilBytes(Kunde) != opened; });
      Prompt->Messages.clear();
      Prompt->Questions.clear();
      Prompt->Answers = {TModalResult::mrNo};  // no "Gem som"
      uint8_t flag = 0;
      if (m.Regnskab) Form->StartRegnskabsmodul();
      else Form->StartVirksomhedsmodul(flag);
      ASSERT_EQ(logout.Logouts, 1) << "the module ran until replaced";
      EXPECT_EQ(Loen(1), 300000) << "the customer of before the run, never the other";
      EXPECT_EQ(Form->Session.StamData().Rec.Navn1.Get(), "Test Person");
      const std::string sagt = ::testing::PrintToString(Prompt->Messages) + ::testing::PrintToString(Prompt->Questions);
      // The accounts module saves at the logout: refused, it keeps its customer whole in a file of
      // its own beside, which its next start names (told here, so that the next run's start has
      // nothing to wait on).
      Prompt->Messages.clear();
      FortaelGemtVedLogud(m.Regnskab ? "KVPR09" : "KVVIRK09");
      if (m.Regnskab && !e.Slettet) {
        ASSERT_EQ(Prompt->Messages.size(), 1u) << ::testing::PrintToString(Prompt->Messages);
        EXPECT_NE(Prompt->Messages[0].find("De er gemt i " + Dir.DataFile("10002 logud ")), std::string::npos)
            << Prompt->Messages[0];
      } else {
        EXPECT_TRUE(Prompt->Messages.empty()) << ::testing::PrintToString(Prompt->Messages);
      }
      if (e.Slettet && m.Regnskab) {
        EXPECT_TRUE(Prompt->Questions.empty()) << sagt;
        EXPECT_TRUE(Form->AfhRegnskabsmodul());
        (new TRObjLoad())->Register();
        const std::unique_ptr<TPrvdPRKundeObj> pr = LoadPRKundeFromFile(Kunde);
        ASSERT_TRUE(pr) << "written anew whole by the module";
        EXPECT_EQ(pr->Kunde->GemtAf.Get(), "TST");
        continue;
      }
      ASSERT_EQ(Prompt->Questions.size(), 1u) << sagt;
      EXPECT_NE(Prompt->Questions[0].find(Kunde), std::string::npos) << sagt;
      EXPECT_NE(Prompt->Questions[0].find("\"Gem som\""), std::string::npos) << sagt;
      EXPECT_TRUE(Form->IsDataChanged());
      if (m.Regnskab) EXPECT_FALSE(Form->AfhRegnskabsmodul()) << "the run is not taken";
      Prompt->Questions.clear();
      Prompt->Answers = {TModalResult::mrNo};
      if (e.Slettet) {
        EXPECT_TRUE(Form->SaveKunde()) << sagt;
        TStrmDskObj s;
        EXPECT_GE(s.GetFileBookMarks(Kunde)->IndexOfName("STAMDATA"), 0);
        continue;
      }
      EXPECT_FALSE(Form->SaveKunde());
      EXPECT_TRUE(FilBytes(Kunde) == erstattet) << "the other program's file stays as it was put";
      Form->SetDataChanged(false);
    }
  }
}

// "Gem som" over a file replaced after an accounts session keeps what the module saved: the new
// file starts from the file as the module left it, not as it was before the module's start.
TEST_F(ModulTest, SaveAsAfterTheAccountsModuleKeepsWhatTheModuleSaved) {
  const std::string anden = FilBytes(MakeKunde("10005.9D1", 111111));
  Kunde = MakeKunde("10002.9D1", 300000, 1);
  const std::string opened = FilBytes(Kunde);
  Form->ModulFolder = std::filesystem::path(KV_PROGRAM).parent_path().string();
  (new TRObjLoad())->Register();  // the tax module reads no accounts block itself
  for (const erstatninger::TErstatning& e : erstatninger::Erstatninger()) {
    if (e.Slettet) continue;
    SCOPED_TRACE(e.Navn);
    WriteFileBytes(Kunde, opened);
    Form->OpenKunde(Kunde, true);
    ASSERT_TRUE(Form->KundeOk);
    {
      const TLogoutVedStart logout(*Form, "KVPR09");
      Form->StartRegnskabsmodul();
    }
    ASSERT_TRUE(Form->AfhRegnskabsmodul());
    e.Lav(Kunde, anden, opened);
    const std::string erstattet = FilBytes(Kunde);
    const std::string nyPath = Dir.DataFile("10006.9D1");
    std::filesystem::remove(nyPath);
    VinduesFabrikker().GemKundeFil = [nyPath](const std::string&, const std::string&, const std::string&) {
      return nyPath;
    };
    Prompt->Answers = {TModalResult::mrYes};
    Form->SetDataChanged(true);
    EXPECT_TRUE(Form->SaveKunde());
    EXPECT_TRUE(FilBytes(Kunde) == erstattet);
    const std::unique_ptr<TPrvdPRKundeObj> pr = LoadPRKundeFromFile(nyPath);
    ASSERT_TRUE(pr) << "the accounts the module saved";
    EXPECT_EQ(pr->Kunde->GemtAf.Get(), "TST");
    Form->SetDataChanged(false);
  }
}

}  // namespace
