// Dialog positions: what a form leaves in the registry or the INI file, and what it gets back.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "base/regini.h"
#include "base/sysregi.h"
#include "common/qtapp.h"
#include "common/tempenv.h"
#include "kit/windows/ufbasedlg.h"
#include "kit/windows/vindueplads.h"

namespace {

class TProbeForm : public TfOIBaseDialog {
public:
  explicit TProbeForm(TBorderStyle border = TBorderStyle::bsSizeable) {
    SetName("fProbe");
    SetCaption("Probe");
    SetBorderStyle(border);
    auto* label = new QLabel("Position og størrelse gemmes ved lukning", this);
    label->setGeometry(12, 12, 276, 20);
  }
};

class DialogPosTest : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureQtApp();
    SetApplicationTitle("KV:Zazi 2009 Skattemodul");
  }
  std::string Key(const std::string& form = "fProbe") const {
    return "Software\\Zazereru Dudidazedu\\" + ApplicationTitle() + "\\DialogPos\\" + form;
  }
  int Stored(const char* value) const { return ReadIntFromRegDB(0, Key(), value, -1); }
  bool Has(const char* value) const { return RegDBValueExists(0, Key(), value); }
  TSettingsSandbox Sandbox;
};

TEST_F(DialogPosTest, ProbeFormLeavesItsPlaceAndGetsItBack) {
  {
    std::unique_ptr<TProbeForm> f(CreateForm<TProbeForm>());
    f->SetBounds(10, 20, 300, 200);
    f->show();
    QCoreApplication::processEvents();
    SaveScreenshot(f.get(), "probeform");
  }
  EXPECT_EQ(Stored("FormState"), 0);
  EXPECT_EQ(Stored("FormXPos"), 10);
  EXPECT_EQ(Stored("FormYPos"), 20);
  EXPECT_EQ(Stored("FormHeight"), 200);
  EXPECT_EQ(Stored("FormWidth"), 300);

  std::unique_ptr<TProbeForm> again(CreateForm<TProbeForm>());
  EXPECT_EQ(again->Left(), 10);
  EXPECT_EQ(again->Top(), 20);
  EXPECT_EQ(again->Width(), 300);
  EXPECT_EQ(again->Height(), 200);
}

// A place stored on a screen that is gone would hide the window: it keeps its own place, and
// the stored size still counts.
TEST_F(DialogPosTest, PlaceOffEveryScreenIsIgnored) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  for (TDialogPos::TPersistensType kind : {TDialogPos::ptRegistry, TDialogPos::ptIniFile}) {
    SCOPED_TRACE(kind);
    {
      std::unique_ptr<TProbeForm> f(CreateForm<TProbeForm>());
      f->DialogPos->Persistens = kind;
      f->SetBounds(screen.right() + 200, 20, 300, 200);
    }
    std::unique_ptr<TProbeForm> again(new TProbeForm);
    again->DialogPos->Persistens = kind;
    again->SetBounds(15, 25, 100, 100);
    again->EnsureCreated();
    EXPECT_EQ(again->Left(), 15);
    EXPECT_EQ(again->Top(), 25);
    EXPECT_EQ(again->Width(), 300);
  }
}

TEST_F(DialogPosTest, DialogBorderStoresOnlyStateAndPosition) {
  {
    std::unique_ptr<TProbeForm> f(CreateForm<TProbeForm>(TBorderStyle::bsDialog));
    f->SetBounds(30, 40, 250, 150);
  }
  EXPECT_EQ(Stored("FormState"), 0);
  EXPECT_EQ(Stored("FormXPos"), 30);
  EXPECT_EQ(Stored("FormYPos"), 40);
  EXPECT_FALSE(Has("FormHeight"));
  EXPECT_FALSE(Has("FormWidth"));
}

TEST_F(DialogPosTest, MaximizedFormKeepsItsEarlierNormalPlace) {
  {
    std::unique_ptr<TProbeForm> f(CreateForm<TProbeForm>());
    f->SetBounds(10, 20, 300, 200);
  }
  {
    std::unique_ptr<TProbeForm> f(CreateForm<TProbeForm>());
    f->show();
    f->SetWindowState(TWindowState::wsMaximized);
    QCoreApplication::processEvents();
    ASSERT_EQ(f->WindowState(), TWindowState::wsMaximized);
  }
  EXPECT_EQ(Stored("FormState"), 2);
  EXPECT_EQ(Stored("FormXPos"), 10);
  EXPECT_EQ(Stored("FormWidth"), 300);
  std::unique_ptr<TProbeForm> f(CreateForm<TProbeForm>());
  EXPECT_EQ(f->WindowState(), TWindowState::wsMaximized);
}

TEST_F(DialogPosTest, FlagsLimitWhatIsWritten) {
  {
    std::unique_ptr<TProbeForm> f(CreateForm<TProbeForm>());
    f->DialogPos->SavePosition = false;
    f->DialogPos->SaveSize = false;
    f->SetBounds(10, 20, 300, 200);
  }
  EXPECT_EQ(Stored("FormState"), 0);
  EXPECT_FALSE(Has("FormXPos"));
  EXPECT_FALSE(Has("FormHeight"));
}

TEST_F(DialogPosTest, EachProgramHasItsOwnKey) {
  {
    std::unique_ptr<TProbeForm> f(CreateForm<TProbeForm>());
    f->SetBounds(10, 20, 300, 200);
  }
  SetApplicationTitle("KV:Zazi 2009 Regnskabsmodul");
  {
    std::unique_ptr<TProbeForm> f(CreateForm<TProbeForm>());
    EXPECT_NE(f->Left(), 10);  // nothing stored under this program yet
    f->SetBounds(50, 60, 320, 220);
  }
  EXPECT_EQ(Stored("FormXPos"), 50);
  SetApplicationTitle("KV:Zazi 2009 Skattemodul");
  EXPECT_EQ(Stored("FormXPos"), 10);
}

TEST_F(DialogPosTest, IniFileWithoutNameIsTheProgramsDefault) {
  {
    std::unique_ptr<TProbeForm> f(CreateForm<TProbeForm>());
    f->DialogPos->Persistens = TDialogPos::ptIniFile;
    f->SetBounds(11, 22, 333, 244);
  }
  const std::string ini = GetWinDir() + GetDefaultIniName();
  EXPECT_EQ(ReadIniInt(ini, "fProbe", "FormXPos", -1), 11);
  EXPECT_EQ(ReadIniInt(ini, "fProbe", "FormWidth", -1), 333);
  EXPECT_FALSE(RegDBKeyExists(0, Key()));

  std::unique_ptr<TProbeForm> f(CreateForm<TProbeForm>());
  f->DialogPos->Persistens = TDialogPos::ptIniFile;
  f->DialogPos->SetIniFileName("");  // assigning at run time restores at once
  EXPECT_EQ(f->Left(), 11);
  EXPECT_EQ(f->Height(), 244);
}

// A stored place partly off the screen comes back whole inside the work area, its caption and
// borders included: the buttons at the bottom stay in view.
TEST(FitInWorkArea, MovesAndShrinksIntoTheWorkArea) {
  const QRect wa(0, 0, 1920, 1080);
  struct {
    const char* name;
    QRect bounds;
    int decoration;
    QRect fitted;
  } cases[] = {{"inside stays", {100, 100, 640, 480}, 30, {100, 100, 640, 480}},
               {"below the bottom moves up", {0, 159, 1920, 965}, 44, {0, 71, 1920, 965}},
               {"taller than the screen shrinks", {0, 0, 800, 1200}, 30, {0, 0, 800, 1050}},
               {"right of the screen moves left", {1800, 10, 400, 300}, 0, {1520, 10, 400, 300}},
               {"above and left moves in", {-50, -20, 300, 200}, 20, {0, 0, 300, 200}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FitInWorkArea(c.bounds, wa, c.decoration), c.fitted);
  }
  EXPECT_EQ(FitInWorkArea({0, 0, 300, 200}, QRect(0, 40, 1024, 728), 0), QRect(0, 40, 300, 200));
}

TEST(BaseComponent, TextsAndAbout) {
  EnsureQtApp();
  TOIBaseComponent c;
  EXPECT_EQ(c.Author, "No details");
  EXPECT_EQ(c.Version, "No details");
  EXPECT_EQ(c.Description, std::vector<std::string>{"No description"});
  c.SetAbout("x");
  EXPECT_EQ(c.About(), "-----");
  TXPResource xp;
  EXPECT_EQ(xp.Description, std::vector<std::string>{"Inkluderer ressourcen \"WindowsXP.res\""});
}

}  // namespace
