// The main-window and child-window ancestors: the child list, the active child, closing,
// arranging and the maximized place.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <functional>

#include "base/exception.h"
#include "base/regini.h"
#include "base/sysregi.h"
#include "common/qtapp.h"
#include "common/tempenv.h"
#include "kit/widgets/entryfield.h"
#include "kit/widgets/entrygrid.h"
#include "kit/widgets/entrytable.h"
#include "kit/windows/ccalc.h"
#include "kit/windows/upopup.h"
#include "kit/widgets/msgdlg.h"
#include "kit/windows/utqsdi.h"
#include "kit/windows/utqsdich.h"

namespace {

class TTestChild : public TfTQSDICh {
public:
  explicit TTestChild(const std::string& name, bool mayClose = true) : MayClose(mayClose) {
    SetName(name);
    SetCaption(name);
    SetBounds(0, 0, 300, 200);
  }
  bool MayClose;
  int Asked = 0;

protected:
  void FormCloseQuery(bool& canClose) override {
    ++Asked;
    canClose = MayClose;
  }
};

// A child with an amount grid (0..1000) and an entry field beside it; its close query sees what
// the window holds.
class TAmountChild : public TfTQSDICh {
public:
  TAmountChild() {
    SetName("fBeloeb");
    SetBounds(0, 0, 300, 200);
    Grid.Columns.assign(2, TCellComponent::Text());
    Grid.Columns[1] = TCellComponent::Numeric("9999", 0);
    Grid.Columns[1].Mask.HasRange = true;
    Grid.Columns[1].Mask.RangeHi = 1000;
    Grid.OnDoneEdit = [this](int row, int col) { Stored = Grid.Number(row, col); };
    auto* l = new QVBoxLayout(this);
    Table = new TOvcTable(Grid, this);
    Field = new TPictureField(this);
    l->addWidget(Table);
    l->addWidget(Field);
    connect(Field, &QLineEdit::editingFinished, this, [this] { FieldStored = Field->text().toStdString(); });
  }
  TEntryGrid Grid{2, 2};
  TOvcTable* Table;
  TPictureField* Field;
  double Stored = 0, SeenAtClose = -1;
  std::string FieldStored, FieldSeenAtClose;

protected:
  void FormCloseQuery(bool& canClose) override {
    SeenAtClose = Stored;
    FieldSeenAtClose = FieldStored;
    canClose = true;
  }
};

class SdiTest : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureQtApp();
    Main.reset(CreateForm<TfTQSDI>());
    Main->SetName("fMain");
    Main->SetBounds(0, 0, 800, 82);
  }
  void TearDown() override {
    for (auto& c : Children) c.reset();
    Main.reset();
  }
  TTestChild* Child(const std::string& name, bool mayClose = true) {
    Children.emplace_back(CreateForm<TTestChild>(name, mayClose));
    return Children.back().get();
  }
  // The strip shown, and the place a child maximized below it holds.
  QRect ShowStrip() {
    Main->show();
    QApplication::processEvents();
    return TfTQSDICh::MaximizedBounds(WorkArea(), Main->frameGeometry().top(), Main->frameGeometry().height());
  }
  // A child shown on a place of its own, below the strip.
  TTestChild* PlacedChild(const std::string& name) {
    TTestChild* child = Child(name);
    child->show();
    child->SetBounds(40, 150, 300, 200);
    QApplication::processEvents();
    return child;
  }
  TSettingsSandbox Sandbox;
  std::unique_ptr<TfTQSDI> Main;
  std::vector<std::unique_ptr<TTestChild>> Children;
};

TEST_F(SdiTest, ShownChildrenAreListedInOrderAndPlacedBelow) {
  EXPECT_EQ(Application().MainForm, Main.get());
  TTestChild* a = Child("fA");
  TTestChild* b = Child("fB");
  EXPECT_EQ(a->Top(), 82);
  EXPECT_EQ(a->Left(), 0);
  b->show();
  a->show();
  b->show();
  EXPECT_EQ(Main->ChildList, (std::vector<TfTQSDICh*>{b, a}));
  a->hide();
  EXPECT_EQ(Main->ChildList, (std::vector<TfTQSDICh*>{b}));
  EXPECT_EQ(Main->ActiveChild, nullptr);
}

TEST_F(SdiTest, ActiveChildFollowsActivationAndIsReported) {
  TTestChild* a = Child("fA");
  std::vector<TfTQSDICh*> reported;
  Main->OnActiveChildChange = [&](TfTQSDICh* c) { reported.push_back(c); };
  a->show();
  Main->SetActiveChild(a);
  EXPECT_EQ(Main->ActiveChild, a);
  a->hide();  // the only child: nothing left to focus
  EXPECT_EQ(Main->ActiveChild, nullptr);
  EXPECT_EQ(reported, (std::vector<TfTQSDICh*>{a, nullptr}));
}

TEST_F(SdiTest, OneRefusalKeepsEveryWindowOpen) {
  TTestChild* a = Child("fA");
  TTestChild* b = Child("fB", false);
  a->show();
  b->show();
  EXPECT_FALSE(Main->CloseQuery());
  EXPECT_EQ(a->Asked, 1);
  EXPECT_EQ(b->Asked, 1);
  EXPECT_TRUE(a->isVisible());
  EXPECT_TRUE(b->isVisible());
  EXPECT_EQ(Main->ChildList.size(), 2u);

  b->MayClose = true;
  EXPECT_TRUE(Main->CloseQuery());
  EXPECT_FALSE(a->isVisible());
  EXPECT_FALSE(b->isVisible());
  EXPECT_TRUE(Main->ChildList.empty());
}

// The close box of a window and the main window's close end what is being typed before the
// window decides: a cell's amount and a field's text are stored first; an amount the cell
// refuses keeps the window open with its edit.
TEST_F(SdiTest, ClosingEndsTheEditInProgressFirst) {
  struct {
    const char* name;
    bool viaMain;
    bool inField;
    const char* typed;
    bool closes;
  } cases[] = {{"close box, cell", false, false, "500", true},
               {"close box, field", false, true, "abc", true},
               {"close box, refused cell", false, false, "5000", false},
               {"main window, cell", true, false, "500", true},
               {"main window, field", true, true, "abc", true},
               {"main window, refused cell", true, false, "5000", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = std::unique_ptr<TAmountChild>(CreateForm<TAmountChild>());
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    if (c.inField) {
      w->Field->setFocus();
      QTest::keyClicks(w->Field, c.typed);
    } else {
      w->Table->setFocus();
      ASSERT_TRUE(w->Grid.SetActiveCell(1, 1));
      for (const char* k = c.typed; *k; ++k) ASSERT_TRUE(w->Grid.KeyChar(std::string(1, *k)));
    }
    const bool closed = c.viaMain ? Main->CloseQuery() : w->close();
    EXPECT_EQ(closed, c.closes);
    EXPECT_EQ(w->isVisible(), !c.closes);
    if (!c.closes) {
      EXPECT_TRUE(w->Grid.Editing());
      EXPECT_EQ(w->SeenAtClose, -1) << "refused before the window was asked";
    } else if (c.inField) {
      EXPECT_EQ(w->FieldSeenAtClose, c.typed);
    } else {
      EXPECT_EQ(w->SeenAtClose, 500);
    }
    w->Grid.StopEditing(false);
    w->hide();
  }
}

// A child whose close query or close handler raises (a write that fails as the window stores
// what it holds): the error is told, and the window stays open with what it holds, whether its
// own close box or the main window's close reached it. Qt would close it after the error.
class TRaisingChild : public TfTQSDICh {
public:
  TRaisingChild(bool inQuery) : InQuery(inQuery) {
    SetName("fRejser");
    SetBounds(0, 0, 300, 200);
  }
  bool InQuery;

protected:
  void FormCloseQuery(bool& canClose) override {
    if (InQuery) throw Exception("Filen kan ikke skrives");
    canClose = true;
  }
  void FormClose(TCloseAction& action) override {
    TfTQSDICh::FormClose(action);
    if (!InQuery) throw Exception("Filen kan ikke skrives");
  }
};

TEST_F(SdiTest, AWindowWhoseCloseRaisesStaysOpen) {
  for (const bool inQuery : {true, false})
    for (const bool byMain : {false, true}) {
      SCOPED_TRACE(std::string(inQuery ? "the close query" : "the close handler") + " raises, closed by " +
                   (byMain ? "the main window" : "its own close box"));
      Main->show();
      TRaisingChild child(inQuery);
      child.show();
      QApplication::processEvents();
      std::vector<std::string> told;
      Application().OnException = [&told](const std::exception& e) { told.push_back(e.what()); };
      if (byMain) Main->windowHandle()->close();
      else child.windowHandle()->close();
      QApplication::processEvents();
      EXPECT_EQ(told, std::vector<std::string>{"Filen kan ikke skrives"});
      EXPECT_TRUE(child.isVisible());
      EXPECT_TRUE(Main->isVisible());
      Application().OnException = nullptr;
      child.InQuery = true;
      child.hide();
    }
}

TEST_F(SdiTest, CloseAllWindowsStopsAtTheFirstRefusal) {
  TTestChild* a = Child("fA");
  TTestChild* b = Child("fB", false);
  TTestChild* c = Child("fC");
  for (TTestChild* child : {a, b, c}) child->show();
  const std::vector<TfTQSDICh*> before = Main->ChildList;
  Main->miCloseAllWindows->trigger();
  EXPECT_EQ(a->Asked, 1);
  EXPECT_EQ(b->Asked, 1);
  EXPECT_EQ(c->Asked, 0);  // never asked after the refusal
  for (TTestChild* child : {a, b, c}) EXPECT_TRUE(child->isVisible()) << child->Name();
  EXPECT_EQ(Main->ChildList, before);
}

TEST_F(SdiTest, ArrangeStaggersThreeChildrenAndActivatesTheThird) {
  Main->show();
  TTestChild* a = Child("fA");
  TTestChild* b = Child("fB");
  TTestChild* c = Child("fC");
  for (TTestChild* child : {a, b, c}) {
    child->SetBounds(300, 400, 300, 200);
    child->show();
  }
  Main->miArrange->trigger();
  QCoreApplication::processEvents();
  // Below the strip's frame.
  const int below = Main->frameGeometry().bottom() + 1;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const TTestChild* child = static_cast<TTestChild*>(Main->ChildList[i]);
    EXPECT_EQ(child->Top(), below + 20 * i);
    EXPECT_EQ(child->Left(), Main->Left() + 20 * i);
    EXPECT_EQ(child->Width(), 300);
  }
  EXPECT_EQ(Main->ActiveChild, c);
}

TEST_F(SdiTest, ChildUnderAnotherMainWindowIsListedNowhere) {
  TForm other;
  other.SetBounds(10, 0, 640, 120);
  TForm* const before = Application().MainForm;
  Application().MainForm = &other;
  TTestChild* a = Child("fA");
  a->show();
  EXPECT_EQ(a->Top(), 120);
  EXPECT_EQ(a->Left(), 10);
  EXPECT_TRUE(Main->ChildList.empty());
  EXPECT_EQ(TfTQSDICh::SDIMain(), nullptr);
  a->hide();
  Application().MainForm = before;
}

TEST_F(SdiTest, CloseQueryForgetsTheStoredChildList) {
  const std::string key =
      "Software\\Zazereru Dudidazedu\\" + ApplicationTitle() + "\\OpenChilds";
  WriteIntToRegDB(0, key, "1", 1);
  EXPECT_TRUE(Main->CloseQuery());
  EXPECT_FALSE(RegDBKeyExists(0, key));
}

TEST_F(SdiTest, CloseQueryForgetsTheChildListOfTheIniFile) {
  Main->Persistens = TfTQSDI::ptIniFile;
  const std::string ini = GetWinDir() + GetDefaultIniName();
  WriteIniStr(ini, "OpenChilds", "1", "fA");
  WriteIniStr(ini, "Vinduer", "fA", "1");
  EXPECT_TRUE(Main->CloseQuery());
  EXPECT_EQ(ReadIniStr(ini, "OpenChilds", "1", "-"), "-");
  EXPECT_EQ(ReadIniStr(ini, "Vinduer", "fA", "-"), "1") << "the rest of the file stays";
}

TEST_F(SdiTest, ChildThatGoesWithoutHidingLeavesTheList) {
  TTestChild* a = Child("fA");
  a->show();
  Main->SetActiveChild(a);
  Children.clear();
  EXPECT_TRUE(Main->ChildList.empty());
  EXPECT_EQ(Main->ActiveChild, nullptr);
}

TEST(SdiLayout, ArrangeCascadesAndGivesMaximizedChildrenTheWidth) {
  const QRect main(0, 0, 1024, 82);
  const auto bounds = TfTQSDI::CascadeBounds(
      main, 1024,
      {{QRect(5, 5, 300, 200), false}, {QRect(0, 82, 1024, 600), true},
       {QRect(900, 5, 300, 200), false}});
  ASSERT_EQ(bounds.size(), 3u);
  EXPECT_EQ(bounds[0], QRect(0, 82, 300, 200));
  EXPECT_EQ(bounds[1], QRect(20, 102, 1024 - 20 - 20, 580));
  EXPECT_EQ(bounds[2], QRect(40, 122, 300, 200));
  // Not past the screen's right edge.
  const auto right = TfTQSDI::CascadeBounds(QRect(900, 0, 124, 82), 1024,
                                            {{QRect(0, 0, 300, 200), false}});
  EXPECT_EQ(right[0].x(), 1024 - 300);
  // A taller title bar steps by its height.
  const auto hoej = TfTQSDI::CascadeBounds(
      main, 1024, {{QRect(5, 5, 300, 200), false}, {QRect(0, 82, 1024, 600), true}, {QRect(9, 9, 300, 200), false}}, 28);
  EXPECT_EQ(hoej[0], QRect(0, 82, 300, 200));
  EXPECT_EQ(hoej[1], QRect(28, 110, 1024 - 28 - 28, 572));
  EXPECT_EQ(hoej[2], QRect(56, 138, 300, 200));
}

TEST(SdiLayout, MaximizedChildFillsTheWorkAreaBelowTheStrip) {
  // One pixel less each way than the original gave: the work area's own size.
  EXPECT_EQ(TfTQSDICh::MaximizedBounds(QRect(0, 0, 1024, 738), 0, 82), QRect(0, 82, 1024, 656));
}

// However it is maximized, the program holds the child on its place below the strip and the desktop
// holds it as a normal window, so the desktop's next maximize (the title's double-click, its button)
// can be the user's restore (tried under a window manager by tests/accounts/maksimer_xvfb.sh); the
// program's own maximize of a held child changes nothing.
TEST_F(SdiTest, AMaximizedChildIsHeldBelowTheStripAndRestoredToItsPlace) {
  const QRect below = ShowStrip();
  struct TCase {
    const char* Name;
    std::function<void(TTestChild&)> Maximize;
  };
  const TCase cases[] = {
      {"the program's setting", [](TTestChild& c) { c.SetWindowState(TWindowState::wsMaximized); }},
      {"a window asked to show maximized", [](TTestChild& c) { c.showMaximized(); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTestChild* child = PlacedChild(std::string("f") + c.Name);
    const QRect normal = child->frameGeometry();
    c.Maximize(*child);
    QApplication::processEvents();
    EXPECT_EQ(child->WindowState(), TWindowState::wsMaximized);
    EXPECT_FALSE(child->windowState() & Qt::WindowMaximized) << "the desktop holds it maximized too";
    EXPECT_EQ(child->frameGeometry(), below);
    // Asked again by the program: still maximized.
    child->showMaximized();
    QApplication::processEvents();
    EXPECT_EQ(child->WindowState(), TWindowState::wsMaximized);
    EXPECT_EQ(child->frameGeometry(), below);
    // Minimized and back from the task bar: maximized where it was.
    child->windowHandle()->setWindowState(Qt::WindowMinimized);
    QApplication::processEvents();
    EXPECT_EQ(child->WindowState(), TWindowState::wsMinimized);
    child->windowHandle()->setWindowState(Qt::WindowNoState);
    QApplication::processEvents();
    EXPECT_EQ(child->WindowState(), TWindowState::wsMaximized);
    EXPECT_EQ(child->frameGeometry(), below);
    // The program's restore puts it back.
    child->SetWindowState(TWindowState::wsNormal);
    QApplication::processEvents();
    EXPECT_EQ(child->WindowState(), TWindowState::wsNormal);
    EXPECT_EQ(child->frameGeometry(), normal);
  }
}

// The desktop's maximize of a held child is the user's restore; the desktop's own answers may come
// after the program's restore (its maximized frame, moved and sized as held) and must not become
// the child's place: once the desktop is done, the child stands on its place again.
TEST_F(SdiTest, AChildRestoredByTheDesktopKeepsItsPlaceThroughTheDesktopsLateMoves) {
  const QRect below = ShowStrip();
  struct TCase {
    const char* Name;
    std::function<void(QWindow&, const QRect&)> Late;
  };
  const TCase cases[] = {
      {"moved and sized as held", [](QWindow& w, const QRect& r) { w.setGeometry(r); }},
      {"moved only", [](QWindow& w, const QRect& r) { w.setPosition(r.topLeft()); }},
      {"sized only", [](QWindow& w, const QRect& r) { w.resize(r.size()); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTestChild* child = PlacedChild(std::string("g") + c.Name);
    const QRect normal = child->frameGeometry();
    child->SetWindowState(TWindowState::wsMaximized);
    QTest::qWait(50);
    const QRect held = child->geometry();
    child->windowHandle()->setWindowState(Qt::WindowMaximized);
    QApplication::processEvents();
    EXPECT_EQ(child->WindowState(), TWindowState::wsNormal);
    c.Late(*child->windowHandle(), held);
    QApplication::processEvents();
    QTest::qWait(400);
    EXPECT_EQ(child->frameGeometry(), normal);
    // Held and restored by the program afterwards: the same place, not the desktop's.
    child->SetWindowState(TWindowState::wsMaximized);
    QApplication::processEvents();
    EXPECT_EQ(child->frameGeometry(), below);
    child->SetWindowState(TWindowState::wsNormal);
    QApplication::processEvents();
    EXPECT_EQ(child->frameGeometry(), normal);
  }
}

// A second start's request: a strip minimized or hidden comes back shown and normal.
TEST_F(SdiTest, TheStripBroughtForwardIsShownAndNotMinimized) {
  for (const bool minimized : {true, false}) {
    SCOPED_TRACE(minimized ? "minimized" : "hidden");
    if (minimized) Main->showMinimized();
    else Main->hide();
    QApplication::processEvents();
    Main->BringForward();
    QApplication::processEvents();
    EXPECT_TRUE(Main->isVisible());
    EXPECT_FALSE(Main->isMinimized());
  }
}

TEST_F(SdiTest, MainStripHasItsMenusAndFixedHeight) {
  EXPECT_EQ(Main->minimumHeight(), 82);
  EXPECT_EQ(Main->maximumHeight(), 82);
  QStringList menus;
  for (QAction* a : Main->mmSDI->actions()) menus << a->text();
  EXPECT_EQ(menus, (QStringList{"&Fil", "&Rediger", "&Vinduer", "&System", "&Hjælp"}));
  EXPECT_EQ(Main->miCalculator->text(), "Lo&mmeregner...");
  EXPECT_EQ(Main->miWindowList->shortcut(), QKeySequence("Alt+0"));
  Main->miCalculator->trigger();
  ASSERT_NE(Main->CalcDlg1->Calculator(), nullptr);
  EXPECT_EQ(Main->CalcDlg1->Calculator()->Decimals, 0);
  EXPECT_TRUE(Main->CalcDlg1->Calculator()->CopyBtn->isHidden());
  Main->CalcDlg1->CloseCalculator();
  Main->show();
  QCoreApplication::processEvents();
  SaveScreenshot(Main.get(), "sdi-main");
}

TEST_F(SdiTest, ErrorBoxText) {
  Main->SupportTelephone = "70 20 00 00";
  const std::string msg("Fejl i data\0skjult", 18);
  const std::runtime_error e(msg);
  const std::string text = Main->ExceptionText(e);
  EXPECT_EQ(text.rfind("Fejl i data\r\nMemory-adresse: :", 0), 0u);
  EXPECT_EQ(text.find("skjult"), std::string::npos);
  EXPECT_NE(text.find("\r\n\r\nSupport telefon: 70 20 00 00."), std::string::npos);
  EXPECT_EQ(Main->ExceptionCaption(), ApplicationTitle() + "-fejl");
  // With no number set the box ends with the request to tell support, not an empty number.
  Main->SupportTelephone.clear();
  const std::string without = Main->ExceptionText(e);
  EXPECT_EQ(without.find("Support telefon"), std::string::npos) << without;
  EXPECT_TRUE(without.ends_with("hotline/support.")) << without;
}


// "Afslut" ends the program whatever other window of its own stands open beside the main window
// or closes after it: the notice of work in progress (the main window's close shows it, and
// it hid only later, leaving the program with no window, never ending), a window of no owner, a
// message box closed after the main window (which ended the program while its main window only
// hid for a module's run).
TEST_F(SdiTest, OnlyTheMainWindowsCloseEndsTheProgram) {
  const bool quitOnClose = QGuiApplication::quitOnLastWindowClosed();
  QGuiApplication::setQuitOnLastWindowClosed(true);
  struct TCase {
    const char* Name;
    std::function<void()> Beside;  // runs with the main window shown, before its close
  };
  std::unique_ptr<TForm> unowned;
  const TCase cases[] = {
      {"the notice shown", [] { CreateProgramPopup().ShowMsg("Gemmer kunden ..."); }},
      {"a window of no owner shown",
       [&] {
         unowned.reset(CreateForm<TForm>());
         unowned->show();
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Main->show();
    c.Beside();
    QTimer::singleShot(0, Main.get(), [this] { Main->miClose->trigger(); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(3000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(Main->isVisible());
    FreeProgramPopup();
    unowned.reset();
  }
  // Hidden, as for a module's run: a box closed meanwhile ends nothing.
  Main->show();
  Main->hide();
  QTimer::singleShot(0, [&] {
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (auto* box = QApplication::activeModalWidget(); box && box->isVisible()) {
        poll.stop();
        box->close();
      }
    });
    poll.start(10);
    MessageDlg("Modulet er startet.", TMsgKind::Information, TMsgButtons::Ok, TModalResult::mrOk);
    // Served a while after the box: a quit it caused would end the loop first.
    QTimer::singleShot(200, [&] { QCoreApplication::exit(2); });
  });
  EXPECT_EQ(QCoreApplication::exec(), 2);
  QGuiApplication::setQuitOnLastWindowClosed(quitOnClose);
}
}  // namespace
