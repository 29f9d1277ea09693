// The program's entry in the desktop's program menu: where it is found, where it is made, the
// question at the first activation, and the splash of the start.
#include <QElapsedTimer>
#include <QLabel>
#include <filesystem>
#include <sys/stat.h>

#include "base/progpaths.h"
#include "platform/desktopfiles.h"
#include "shellfixture.h"
#include "taxmodule/shell/shellutil.h"
#include "taxmodule/system/usplash.h"

namespace fs = std::filesystem;

namespace {

const char* const cGenvej = "/KV_Programmer/KV Zazi 2009.desktop";
const char* const cSpoerg = "Ønsker du at oprette en genvej i Start-menuen?";

std::string Genvej(bool allUsers) { return GetStartMenuProgramsDir(allUsers) + cGenvej; }

void SetAsk(bool on) {
  bool warned = false, ok = true;
  WriteBoolSetting(true, 0, "", 1, "ProgramInfo", "AskForShortCutCreation", true, "", "", "", on, warned, ok);
}

bool Ask() { return ReadBoolSetting(0, "", 1, "ProgramInfo", "AskForShortCutCreation", "", "", "", false, true); }

}  // namespace

TEST_F(ShellTest, ShortcutFoundForTheUserOrForAllUsers) {
  MakeForm();
  struct {
    const char* Name;
    bool User, All;
  } const cases[] = {{"none", false, false}, {"user", true, false}, {"all users", false, true}, {"both", true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    for (bool all : {false, true}) {
      std::error_code ec;
      fs::remove(Genvej(all), ec);
      if (all ? c.All : c.User) {
        fs::create_directories(fs::path(Genvej(all)).parent_path());
        WriteFileBytes(Genvej(all), "[Desktop Entry]\n");
      }
    }
    EXPECT_EQ(Form->ShortcutExists(), c.User || c.All);
  }
}

// Made for all users unless their menu folder is read-only, then for the user; when neither
// can be written the user is told.
TEST_F(ShellTest, ShortcutMadeWhereItCanBe) {
  MakeForm();
  struct {
    const char* Name;
    const char* ReadOnly;  // below all users' folder; nullptr: none
    bool AllBlocked, UserBlocked;
    bool InAll, InUser, Told;
  } const cases[] = {
      {"all users", nullptr, false, false, true, false, false},
      {"all users' menu read-only", "applications", false, false, false, true, false},
      {"all users' program folder read-only", "applications/KV_Programmer", false, false, false, true, false},
      {"all users' folder cannot be made", nullptr, true, false, false, true, false},
      {"neither", nullptr, true, true, false, false, true},
  };
  const std::string desktop = Dir.Sandbox.Dir.File("desktop");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    std::error_code ec;
    fs::remove_all(desktop, ec);
    fs::create_directories(desktop);
    const std::string readOnly = c.ReadOnly ? desktop + "/all/" + c.ReadOnly : std::string();
    if (c.ReadOnly) {
      fs::create_directories(readOnly);
      chmod(readOnly.c_str(), 0555);
    }
    if (c.AllBlocked) WriteFileBytes(desktop + "/all", "");
    if (c.UserBlocked) WriteFileBytes(desktop + "/user", "");
    Prompt->Messages.clear();
    Form->CreateStartMenuShortcut();
    EXPECT_EQ(PlatformFileExists(Genvej(true)), c.InAll);
    EXPECT_EQ(PlatformFileExists(Genvej(false)), c.InUser);
    EXPECT_EQ(Form->ShortcutExists(), c.InAll || c.InUser);
    if (c.Told) {
      EXPECT_EQ(Prompt->Messages,
                std::vector<std::string>{"Programmet kan ikke oprette en genvej. Opret evt. selv en genvej til programmet."});
    } else {
      EXPECT_TRUE(Prompt->Messages.empty());
      TDesktopEntry e;
      ASSERT_TRUE(PlatformReadDesktopEntry(Genvej(c.InAll), e));
      EXPECT_EQ(DesktopExecArgs(e.Get("Exec")), std::vector<std::string>{PlatformProgramFile()});
      EXPECT_EQ(e.Get("Path"), ProgramFolder());
      EXPECT_EQ(e.Get("Type"), "Application");
    }
    if (c.ReadOnly) chmod(readOnly.c_str(), 0755);
  }
}

// Asked once when no entry exists; never in an unattended batch run, which leaves the setting.
TEST_F(ShellTest, ShortcutQuestionAtTheFirstActivation) {
  MakeForm();
  const std::string path = MakeKunde("73001.9D1");
  struct {
    const char* Name;
    std::vector<std::string> Args;
    bool AskSetting, Exists;
    std::deque<TModalResult> Answers;
    bool Asked, Made, AskAfter;
  } const cases[] = {
      {"yes", {"/O=TST", "/0"}, true, false, {TModalResult::mrYes}, true, true, false},
      {"no", {"/O=TST", "/0"}, true, false, {TModalResult::mrNo}, true, false, false},
      {"asked before", {"/O=TST", "/0"}, false, false, {}, false, false, false},
      {"entry exists", {"/O=TST", "/0"}, true, true, {}, false, true, false},
      {"batch", {"/O=TST", "/K=" + path, "/W=4", "/Z=30", "/0"}, true, false, {}, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    std::error_code ec;
    fs::remove_all(Dir.Sandbox.Dir.File("desktop"), ec);
    if (c.Exists) {
      fs::create_directories(fs::path(Genvej(false)).parent_path());
      WriteFileBytes(Genvej(false), "[Desktop Entry]\n");
    }
    SetAsk(c.AskSetting);
    MakeForm(c.Args);
    Form->Beregningsdriver = [](bool) { return false; };
    Prompt->Questions.clear();
    Prompt->Answers = c.Answers;
    Form->FirstActivate();
    EXPECT_EQ(std::count(Prompt->Questions.begin(), Prompt->Questions.end(), cSpoerg), c.Asked ? 1 : 0);
    EXPECT_EQ(Form->ShortcutExists(), c.Made);
    EXPECT_EQ(Ask(), c.AskAfter);
  }
}

// The splash is gone once the first activation is done; "/0" leaves it unshown and skips the
// pause that lets it be read.
TEST_F(ShellTest, SplashAndItsPause) {
  for (bool splash : {false, true}) {
    SCOPED_TRACE(splash ? "with splash" : "/0");
    QElapsedTimer t;
    t.start();
    MakeForm(splash ? std::vector<std::string>{"/O=TST"} : std::vector<std::string>{"/O=TST", "/0"});
    const qint64 ms = t.elapsed();
    if (splash) {
      EXPECT_GE(ms, 2000);
      EXPECT_TRUE(Form->Splash.isNull());
    } else {
      EXPECT_LT(ms, 2000);
      ASSERT_FALSE(Form->Splash.isNull());
      EXPECT_FALSE(Form->Splash->isVisible());
      EXPECT_EQ(Form->Splash->lblModul->text().toStdString(), "Skattemodul");
      EXPECT_EQ(Form->Splash->lblVersion->text().toStdString(), "Version " + GetFileVersionStr(""));
      Form->FirstActivate();
      EXPECT_TRUE(Form->Splash.isNull());
    }
  }
}

// Hidden before the minimum, the splash keeps the messages going until it has passed.
TEST(Splash, HidingWaitsForTheMinimumTicks) {
  EnsureQtApp();
  struct {
    const char* Name;
    int Minimum;
    int TicksBeforeHide;
  } const cases[] = {{"no minimum", 0, 0}, {"hidden early", 4, 0}, {"hidden after the minimum", 2, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TfSplash s;
    s.TickInterval = 20;
    s.Setup("2.03", c.Minimum);
    EXPECT_EQ(s.lblVersion->text().toStdString(), "Version 2.03");
    s.show();
    QElapsedTimer t;
    t.start();
    while (s.Ticks < c.TicksBeforeHide && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const int before = s.Ticks;
    s.hide();
    // Counted in ticks, not in time: a busy machine only makes each tick later.
    if (before >= c.Minimum) {
      EXPECT_EQ(s.Ticks, before);  // no wait
    } else {
      EXPECT_EQ(s.Ticks, c.Minimum);  // waited until the minimum and no further
    }
    // The timer has stopped.
    const int after = s.Ticks;
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < 60) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(s.Ticks, after);
  }
}
