// The random walk: a Qt plugin that a program loads only when its environment names it
// (QT_QPA_GENERIC_PLUGINS=kvwalk, QT_PLUGIN_PATH at the plugin's folder). It then drives the
// program's windows as a user does, a step at a time: a key to the window that has the keyboard
// (a popup menu, else the active modal window, else the active window), a mnemonic of that
// window, a reachable menu item or tool button, a button click or a click into a field. A window
// just opened draws more of the steps that open or press something in it: its buttons and
// mnemonics, and, beside the main window, another of the main window's menu items while it stays
// open beneath, often one of the menu that opened it (not the file menu's, nor an item seen
// closing its window); a dialog just opened gets one of its boxes ticked and then a button of its
// own letter pressed. A click gives the focus as a mouse's does.
// The modules the program starts inherit the environment and walk too.
//
// A seed walks the same steps again: each step's choice comes from the seed, the program and the
// step's number alone, and a step is taken only once the program is idle (no event waiting, no
// timer of its own due within a second), not after a time.
//
// The environment:
//   KV_WALK_SEED   the walk's seed; each program derives its own from it, its name and the step
//                  of the program that started it
//   KV_WALK_KEYS   steps before the program ends itself (_exit(0)); 0 walks until it ends
//   KV_WALK_LOG    file every step is appended to before it is taken, so a crash loses none
//   KV_WALK_START  the text of a menu item taken once early in the walk (a module's start)
//   KV_WALK_PAUSE  milliseconds to wait before looking for idle after a step (0)
//   KV_WALK_ERRDIR folder each program's error output goes to (err.PID)
//
// A log line: "PID PROGRAM STEP KIND WHAT | win=CLASS 'TITLE' focus=CLASS NAME". "start" when the
// walker loads, "end" when its steps are used up, "exit" at the program's own end: a program with
// a start and neither of the others died. "open" names a window as it is shown.
#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QGenericPlugin>
#include <QLabel>
#include <QMenu>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <cstdio>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

// The platform's own key delivery, which QtGui exports for its test library: the shortcuts and
// mnemonics first (the window system's path does not try them on this platform), then the
// window's focus widget, as a key from the window system goes.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text = QString(), bool autorep = false,
                                               ushort count = 1);
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false, ushort count = 1);

namespace {

std::string LogPath, Prefix;

// The log is opened for each line: a program that closes the descriptors it does not know of
// (before it starts another) would silence a descriptor kept open.
int OpenLog() { return LogPath.empty() ? -1 : ::open(LogPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600); }

void WriteLog(const std::string& line) {
  const int fd = OpenLog();
  if (fd < 0) return;
  const std::string text = Prefix + line + "\n";
  // One write on an O_APPEND file: the lines of the walk's programs never interleave.
  [[maybe_unused]] const auto n = ::write(fd, text.data(), text.size());
  ::close(fd);
}

// A program without the sanitizers has none to report its crash: the signal and the stack go
// into the log, the signal then ends it as it would have.
void CrashHandler(int sig) {
  if (const int fd = OpenLog(); fd >= 0) {
    char line[64];
    const int n = std::snprintf(line, sizeof line, "- crash signal %d\n", sig);
    [[maybe_unused]] auto w1 = ::write(fd, Prefix.data(), Prefix.size());
    [[maybe_unused]] auto w2 = ::write(fd, line, size_t(n));
    void* frames[64];
    backtrace_symbols_fd(frames, backtrace(frames, 64), fd);
  }
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

void InstallCrashHandler() {
  if (dlsym(RTLD_DEFAULT, "__asan_init")) return;
  void* warm[1];
  backtrace(warm, 1);  // loads libgcc before a crash needs it
  for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(sig, CrashHandler);
}

uint64_t Mix(uint64_t h, uint64_t v) {
  // splitmix64 over the running value: seeds near each other give unrelated walks.
  uint64_t z = h + 0x9e3779b97f4a7c15ULL + v;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

uint64_t EnvNumber(const char* name, uint64_t fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtoull(v, nullptr, 10) : fallback;
}

std::string Describe(const QWidget* w) {
  if (!w) return "-";
  std::string s = w->metaObject()->className();
  if (!w->objectName().isEmpty()) s += " " + w->objectName().toStdString();
  return s;
}

std::string Plain(QString text) { return text.remove('&').replace('\n', ' ').toStdString(); }

// The program's help is not installed where the walk runs: its buttons only say so, in a box that
// takes the steps that would have gone on in the window.
bool HelpButton(const QAbstractButton* b) { return Plain(b->text()) == "Hjælp"; }

struct TKey {
  Qt::Key Key;
  Qt::KeyboardModifiers Mods;
  const char* Name;
};

// The keys a user types, each as often as it appears here: the field keys most, letters and
// digits, the mnemonics that open menus and press buttons, and the function keys.
std::vector<TKey> KeyTable() {
  std::vector<TKey> keys;
  auto add = [&](int times, Qt::Key k, Qt::KeyboardModifiers m, const char* name) {
    for (int i = 0; i < times; ++i) keys.push_back({k, m, name});
  };
  add(10, Qt::Key_Tab, Qt::NoModifier, "Tab");
  add(4, Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab");
  add(6, Qt::Key_Return, Qt::NoModifier, "Enter");
  add(3, Qt::Key_Escape, Qt::NoModifier, "Escape");
  add(5, Qt::Key_Space, Qt::NoModifier, "Space");
  add(3, Qt::Key_Up, Qt::NoModifier, "Up");
  add(3, Qt::Key_Down, Qt::NoModifier, "Down");
  add(2, Qt::Key_Left, Qt::NoModifier, "Left");
  add(2, Qt::Key_Right, Qt::NoModifier, "Right");
  static const char* digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  for (int d = 0; d < 10; ++d) add(1, Qt::Key(Qt::Key_0 + d), Qt::NoModifier, digits[d]);
  static std::string letters[26], alts[26];
  for (int c = 0; c < 26; ++c) {
    letters[c] = std::string(1, char('a' + c));
    alts[c] = "Alt+" + std::string(1, char('A' + c));
    if (c % 2 == 0) add(1, Qt::Key(Qt::Key_A + c), Qt::NoModifier, letters[c].c_str());
    add(1, Qt::Key(Qt::Key_A + c), Qt::AltModifier, alts[c].c_str());
  }
  static std::string fkeys[12];
  for (int f = 0; f < 12; ++f) {
    fkeys[f] = "F" + std::to_string(f + 1);
    if (f % 3 == 0 || f == 4 || f == 8) add(1, Qt::Key(Qt::Key_F1 + f), Qt::NoModifier, fkeys[f].c_str());
  }
  return keys;
}

// The text a key types: its letter or digit, a space, or none.
QString KeyText(const TKey& k) {
  if (k.Key >= Qt::Key_A && k.Key <= Qt::Key_Z)
    return QString(QChar(char16_t((k.Mods & Qt::ShiftModifier ? 'A' : 'a') + (k.Key - Qt::Key_A))));
  if ((k.Key >= Qt::Key_0 && k.Key <= Qt::Key_9) || k.Key == Qt::Key_Space) return QString(QChar(char16_t(k.Key)));
  if (k.Key == Qt::Key_Return) return QStringLiteral("\r");
  if (k.Key == Qt::Key_Tab || k.Key == Qt::Key_Backtab) return QStringLiteral("\t");
  if (k.Key == Qt::Key_Escape) return QString(QChar(char16_t(27)));
  return {};
}

// A menu the user can open in Win: from Win's menu bar, or from a menu that is itself reachable.
bool MenuReachable(const QMenu* m, const QWidget* win, int depth = 0) {
  if (!m || depth > 6) return false;
  const QAction* a = m->menuAction();
  if (!a->isEnabled() || !a->isVisible()) return false;
  for (const QObject* o : a->associatedObjects()) {
    if (const auto* bar = qobject_cast<const QMenuBar*>(o))
      if (bar->window() == win && bar->isVisible() && bar->isEnabled()) return true;
    if (const auto* parent = qobject_cast<const QMenu*>(o))
      if (MenuReachable(parent, win, depth + 1)) return true;
  }
  return false;
}

// An item Win's user can take with the mouse: in a reachable menu, on a visible tool bar or on
// the menu bar itself.
bool ActionReachable(const QAction* a, const QWidget* win) {
  if (!a->isEnabled() || !a->isVisible() || a->isSeparator() || a->menu()) return false;
  for (const QObject* o : a->associatedObjects()) {
    if (const auto* m = qobject_cast<const QMenu*>(o)) {
      if (MenuReachable(m, win)) return true;
    } else if (const auto* w = qobject_cast<const QWidget*>(o)) {
      if (w->window() != win || !w->isVisible() || !w->isEnabled()) continue;
      if (qobject_cast<const QToolBar*>(w) || qobject_cast<const QMenuBar*>(w)) return true;
    }
  }
  return false;
}

// The mnemonic of a caption: the letter after its "&" ("&Indk. oplys." has I), 0 for none or a
// letter a key of the table cannot type.
char MnemonicOf(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    const char16_t c = text[i + 1].toUpper().unicode();
    return c >= 'A' && c <= 'Z' ? char(c) : 0;
  }
  return 0;
}

// How long the walk waits for the program: a timer of its own due within this is let run first
// (a check after a window loses the activation, a window's placement), and a program that never
// goes idle gets its step after this much all the same.
constexpr int kTimerWaitMs = 1100;
constexpr int kBusyMs = 2000;
// Steps in which a window just shown draws more of the steps that open or press something in it.
constexpr uint64_t kFreshSteps = 25;

// An item with a button on a visible tool bar.
bool OnToolBar(const QAction* a) {
  for (const QObject* o : a->associatedObjects())
    if (const auto* bar = qobject_cast<const QToolBar*>(o); bar && bar->isVisible()) return true;
  return false;
}

class TWalker : public QObject {
public:
  TWalker() {
    const std::string program = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
    Prefix = std::to_string(::getpid()) + " " + program + " ";
    if (const char* log = std::getenv("KV_WALK_LOG")) LogPath = log;
    // The modules' error output is thrown away by the program that starts them, and with it the
    // undefined-behaviour check's report: each program's goes to a file of its own there.
    if (const char* dir = std::getenv("KV_WALK_ERRDIR"); dir && *dir) {
      const std::string path = std::string(dir) + "/err." + std::to_string(::getpid());
      if (const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600); fd >= 0) {
        ::dup2(fd, 2);
        ::close(fd);
      }
    }
    const uint64_t seed = EnvNumber("KV_WALK_SEED", 1);
    Seed = Mix(seed, EnvNumber("KV_WALK_PARENT_STEP", 0));
    for (const char c : program) Seed = Mix(Seed, uint8_t(c));
    Rng.seed(Seed);
    Budget = EnvNumber("KV_WALK_KEYS", 0);
    Pause = int(EnvNumber("KV_WALK_PAUSE", 0));
    if (const char* s = std::getenv("KV_WALK_START"); s && *s) {
      StartItem = s;
      StartAt = 5 + Rng() % 60;
    }
    // A module started from here walks the same way, with a seed of its own.
    ::unsetenv("KV_WALK_START");
    Keys = KeyTable();
    WriteLog("0 start seed=" + std::to_string(seed) + " keys=" + std::to_string(Budget) +
             (StartItem.empty() ? "" : " then '" + StartItem + "'"));
    std::atexit([] { WriteLog("- exit"); });
    InstallCrashHandler();
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { WriteLog(std::to_string(Step) + " quit"); });
    Waiter.setSingleShot(true);
    connect(&Waiter, &QTimer::timeout, this, [this] { Probe(); });
    qApp->installEventFilter(this);
    Schedule(1);
  }

protected:
  // Every event of the program passes here: counted, to tell when the program is idle, and each
  // window as it is shown, in the order shown (the set of top-level widgets has none).
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o != this && o != &Waiter) ++Events;
    if (e->type() == QEvent::Show && o->isWidgetType()) {
      auto* w = static_cast<QWidget*>(o);
      if (w->isWindow() && Typable(w) && w->windowType() != Qt::Popup) NoteShown(w);
    }
    return false;
  }

private:
  struct TShown {
    QPointer<QWidget> Window;
    uint64_t Step;
    // The menu whose item opened it, and whether a box of it has been ticked since.
    QPointer<QMenu> Origin;
    bool Toggled = false;
  };

  std::mt19937_64 Rng;
  uint64_t Seed = 0, Step = 0, Budget = 0, StartAt = 0;
  int Pause = 0;
  std::string StartItem;
  std::vector<TKey> Keys;
  std::vector<TShown> Opened;
  // The menu of the item the last item step took, and that step.
  QPointer<QMenu> ItemMenu;
  uint64_t ItemStep = 0;
  // Items after whose taking the window they were taken from was gone (compared, never followed).
  QSet<const QAction*> Closers;
  uint64_t IdleTicks = 0;
  // Waiting for idle: events seen, the count at the last probe, probes in a row that saw none.
  uint64_t Events = 0, SeenEvents = 0;
  int Quiet = 0;
  QElapsedTimer Clock;
  QTimer Waiter{this};

  size_t Pick(size_t n) { return n ? size_t(Rng() % n) : 0; }

  static bool HasChild() {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/task/%d/children", int(::getpid()));
    FILE* f = std::fopen(path, "r");
    if (!f) return false;
    const int c = std::fgetc(f);
    std::fclose(f);
    return c != EOF;
  }

  // A window a user can type into: a splash screen or a tool tip takes no keys of theirs.
  static bool Typable(const QWidget* w) {
    return w && w->windowType() != Qt::SplashScreen && w->windowType() != Qt::ToolTip;
  }

  // The window the next step goes to: a popup, else the active modal window, else the active one.
  static QWidget* Target() {
    if (QWidget* p = QApplication::activePopupWidget()) return p;
    if (QWidget* m = QApplication::activeModalWidget(); Typable(m)) return m;
    QWidget* a = QApplication::activeWindow();
    return Typable(a) ? a : nullptr;
  }

  void Log(const std::string& kind, const std::string& what, const QWidget* win) {
    const QWidget* focus = QApplication::focusWidget();
    WriteLog(std::to_string(Step) + " " + kind + " " + what + " | win=" + Describe(win) + " '" +
             (win ? Plain(win->windowTitle()) : std::string()) + "' focus=" + Describe(focus));
  }

  void NoteShown(QWidget* w) {
    std::erase_if(Opened, [w](const TShown& s) { return !s.Window || s.Window == w; });
    Opened.push_back({w, Step, ItemStep == Step ? ItemMenu : nullptr});
    // A message box with its text, which tells what the step before it did.
    std::string text;
    if (const auto* box = qobject_cast<const QMessageBox*>(w)) text = " " + Plain(box->text()).substr(0, 400);
    WriteLog(std::to_string(Step) + " open " + Describe(w) + " '" + Plain(w->windowTitle()) + "'" + text);
  }

  // The windows shown now that a user can reach, in the order they were shown.
  std::vector<QWidget*> ShownWindows() const {
    std::vector<QWidget*> shown;
    for (const TShown& s : Opened)
      if (QWidget* w = s.Window; w && w->isVisible() && w->isEnabled() && w->windowHandle()) shown.push_back(w);
    return shown;
  }

  TShown* ShownEntry(const QWidget* win) {
    for (TShown& s : Opened)
      if (s.Window == win) return &s;
    return nullptr;
  }

  // Win is the window shown last, a few steps ago at most.
  bool Fresh(const QWidget* win) const {
    for (auto it = Opened.rbegin(); it != Opened.rend(); ++it)
      if (QWidget* w = it->Window; w && w->isVisible()) return w == win && Step - it->Step <= kFreshSteps;
    return false;
  }

  // The next step once the program is idle: after Delay milliseconds, no event delivered through
  // a few turns of its loop, and none of its own short timers pending. The probes are posted
  // events, so they run in whatever loop turns, a modal window's too.
  void Schedule(int delay) {
    Quiet = 0;
    SeenEvents = Events;
    Clock.start();
    if (delay > 0) Waiter.start(delay);
    else Post();
  }
  void Post() { QMetaObject::invokeMethod(this, [this] { Probe(); }, Qt::QueuedConnection); }
  void Probe() {
    if (Events == SeenEvents) ++Quiet;
    else Quiet = 0, SeenEvents = Events;
    const bool busy = Clock.elapsed() >= kBusyMs;
    if (Quiet < 3 && !busy) {
      Post();
      return;
    }
    if (!busy)
      if (const int due = TimerDue(); due >= 0) {
        Quiet = 0;
        Waiter.start(due + 1);
        return;
      }
    StepOnce();
  }

  // Milliseconds to the program's next single-shot timer (QTimer::singleShot's are the event
  // dispatcher's children) when it is due soon, else -1; the walk's own timer is no child of it.
  // A button a mnemonic pressed is clicked when its press has been shown a moment.
  int TimerDue() const {
    QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance();
    if (!d) return -1;
    if (!QApplication::activePopupWidget())
      for (QWidget* w : ShownWindows())
        for (const QAbstractButton* b : w->findChildren<QAbstractButton*>())
          if (b->isDown() && b->isVisible()) return 20;
    int due = -1;
    for (QObject* t : d->children())
      for (const QAbstractEventDispatcher::TimerInfo& info : d->registeredTimers(t)) {
        const int left = d->remainingTime(info.timerId);
        if (left >= 0 && left <= kTimerWaitMs && (due < 0 || left < due)) due = left;
      }
    return due;
  }

  void StepOnce() {
    // The walk begins once the program waits for its user (its own loop or a dialog's runs), not
    // while its start-up serves events in passing: a start-up as fast or slow as it may be then
    // meets the same first keys.
    if (Step == 0 && QThread::currentThread()->loopLevel() == 0) {
      Schedule(20);
      return;
    }
    if (Budget && Step >= Budget) {
      WriteLog(std::to_string(Step) + " end");
      ::_exit(0);
    }
    QWidget* win = Target();
    std::vector<QWidget*> shown;
    if (!win) {
      // None active: the window that would be active under a window manager, if any is shown;
      // none while this program waits for a module it started.
      shown = ShownWindows();
      if (shown.empty()) {
        // Waiting for a module it started is no fault; shown nothing otherwise, the program
        // cannot be reached by its user: said once a minute, which also tells the watchdog the
        // program still serves its events.
        if (++IdleTicks % 1200 == 0) {
          std::string windows;
          for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMainWindow*>(w) || w->isVisible() || !w->windowTitle().isEmpty())
              windows += " " + Describe(w) + (w->isVisible() ? "" : " hidden") + (w->isEnabled() ? "" : " disabled") +
                         (w->isMinimized() ? " minimized" : "") + ";";
          WriteLog(std::to_string(Step) + (HasChild() ? " idle waiting for a module" : " idle stuck with no window:") +
                   (HasChild() ? std::string() : windows));
        }
        Schedule(50);
        return;
      }
      IdleTicks = 0;
    }
    ++Step;
    // The step's choices come from the seed and the step alone: a step that went otherwise in an
    // earlier run does not shift the choices of all that follow.
    Rng.seed(Mix(Seed, Step));
    if (!win) {
      // The step goes to it whether or not the platform makes it the active one.
      win = shown[Pick(shown.size())];
      win->activateWindow();
    }
    // What the step does may run a modal loop of its own until a later step closes it: the next
    // step is scheduled first, so it runs inside that loop.
    Schedule(Pause);
    const std::string parent = std::to_string(Step);
    ::setenv("KV_WALK_PARENT_STEP", parent.c_str(), 1);

    // The platform's own file and printer dialogs are not the program's; a file name typed at
    // random there could reach a file outside the walk's folders.
    if (qobject_cast<QFileDialog*>(win) || qobject_cast<QPrintDialog*>(win) || qobject_cast<QPageSetupDialog*>(win)) {
      Log("reject", win->metaObject()->className(), win);
      if (auto* d = qobject_cast<QDialog*>(win)) d->reject();
      return;
    }
    const bool popup = win == QApplication::activePopupWidget();
    // The window the step goes to is the active one, as a window manager makes the window it
    // shows: a mnemonic or a shortcut of its own works only there. The offscreen platform
    // activates a window only when asked.
    if (!popup && QApplication::activeWindow() != win) QApplication::setActiveWindow(win);
    if (!StartItem.empty() && Step >= StartAt && !popup && !QApplication::activeModalWidget()) {
      if (QAction* a = FindItem(StartItem)) {
        Log("item", "'" + StartItem + "'", win);
        StartItem.clear();
        a->trigger();
        return;
      }
    }
    // In a menu, as in a window, half the keys take an item by its letter.
    if (popup) {
      if (Pick(2) == 0 && PressMnemonic(win)) return;
      PressKey(win);
      return;
    }
    // In percent: a menu item, a button, a field, a mnemonic; a key for the rest. A window just
    // opened is where a user goes on: its buttons and mnemonics; and beside the main window, with
    // no menu of its own, the main window's items, which open the next window over it.
    const bool fresh = Fresh(win);
    const bool own = !OwnItems(win).empty();
    const bool modal = QApplication::activeModalWidget();
    // A dialog just opened is filled in before it is left: a box of it ticked first, then what it
    // offers on the ticked line (its buttons with a letter of their own; OK and Cancel mostly
    // have none).
    if (fresh && modal)
      if (TShown* s = ShownEntry(win)) {
        if (!s->Toggled && Pick(2) == 0 && ToggleBox(win)) {
          s->Toggled = true;
          return;
        }
        if (s->Toggled && Pick(4) < 3 && PressMnemonic(win)) return;
      }
    struct {
      size_t Item, Click, Field, Mnemonic;
    } w = {10, 8, 5, 6};
    // Beside the main window, a window without a menu of its own stays open while the user
    // opens the next over it from the main window's menu.
    if (!own && !modal) w = {22, 8, 5, 6};
    if (fresh && !own && !modal) w = {35, 12, 5, 12};
    else if (fresh) w = {8, 28, 5, 24};
    size_t roll = Pick(100);
    if (roll < w.Item && TriggerItem(win)) return;
    roll -= std::min(roll, w.Item);
    if (roll < w.Click && ClickButton(win)) return;
    roll -= std::min(roll, w.Click);
    if (roll < w.Field && FocusField(win)) return;
    roll -= std::min(roll, w.Field);
    if (roll < w.Mnemonic && PressMnemonic(win)) return;
    PressKey(win);
  }

  QAction* FindItem(const std::string& text) const {
    for (QWidget* top : ShownWindows())
      for (QAction* a : top->findChildren<QAction*>())
        if (Plain(a->text()) == text && ActionReachable(a, top)) return a;
    return nullptr;
  }

  static std::vector<QAction*> OwnItems(QWidget* win) {
    std::vector<QAction*> items;
    for (QAction* a : win->findChildren<QAction*>())
      if (ActionReachable(a, win)) items.push_back(a);
    return items;
  }

  bool TriggerItem(QWidget* win) {
    std::vector<QAction*> items = OwnItems(win);
    // A window without a menu of its own (an entry window beside the main window's strip)
    // passes its menu keys to the main window's menus: their items, taken while it stays active.
    if (items.empty() && !QApplication::activeModalWidget())
      for (QWidget* top : ShownWindows())
        if (top != win)
          for (QAction* a : top->findChildren<QAction*>())
            if (ActionReachable(a, top)) items.push_back(a);
    if (items.empty()) return false;
    // The tool bar's buttons half the time: a few, where the windows a user opens most are,
    // against the menus' many; from a window a menu item opened, half the time another item of
    // that menu, where the windows that go with it are.
    // That menu's items that close a window or end the program are left to the other draws: a
    // user staying with the windows of a menu does not take them there, and drawn that often
    // they would end a module's walk within a few steps.
    std::vector<QAction*> bar, near;
    const TShown* s = ShownEntry(win);
    const bool stay = s && s->Origin && !FileMenu(s->Origin);
    for (QAction* a : items) {
      if (OnToolBar(a)) bar.push_back(a);
      if (stay && MenuOf(a) == s->Origin && !Closers.contains(a)) near.push_back(a);
    }
    const size_t roll = Pick(4);
    const std::vector<QAction*>& from = !near.empty() && roll < 2 ? near : !bar.empty() && roll == 2 ? bar : items;
    QAction* a = from[Pick(from.size())];
    Log("item", "'" + Plain(a->text()) + "'", win);
    ItemMenu = MenuOf(a);
    ItemStep = Step;
    QPointer<QAction> taken(a);
    QPointer<QWidget> source(win);
    a->trigger();
    if (taken && (!source || !source->isVisible())) Closers.insert(taken.data());
    return true;
  }

  static QMenu* MenuOf(const QAction* a) {
    for (QObject* o : a->associatedObjects())
      if (auto* m = qobject_cast<QMenu*>(o)) return m;
    return nullptr;
  }

  // The first menu of a menu bar: the file menu, whose items open, save, close and end.
  static bool FileMenu(const QMenu* m) {
    for (const QObject* o : m->menuAction()->associatedObjects())
      if (const auto* bar = qobject_cast<const QMenuBar*>(o)) {
        for (const QAction* a : bar->actions())
          if (a->isVisible()) return a == m->menuAction();
      }
    return false;
  }

  // A mouse click: the button takes the focus first where a click gives it (a dialog that follows
  // its focus to the line then acts on the line clicked), then is pressed.
  void Click(QWidget* win, QAbstractButton* b) {
    Log("click", Describe(b) + " '" + Plain(b->text()) + "'", win);
    QPointer<QAbstractButton> button(b);
    if (b->focusPolicy() & Qt::ClickFocus) b->setFocus(Qt::MouseFocusReason);
    if (button && button->isVisible() && button->isEnabled()) button->click();
  }

  // A click on one of Win's check boxes (or other buttons that stay down), none when it has none.
  bool ToggleBox(QWidget* win) {
    std::vector<QAbstractButton*> boxes;
    for (QAbstractButton* b : win->findChildren<QAbstractButton*>())
      if (b->window() == win && b->isCheckable() && b->isVisible() && b->isEnabled()) boxes.push_back(b);
    if (boxes.empty()) return false;
    QAbstractButton* b = boxes[Pick(boxes.size())];
    Click(win, b);
    return true;
  }

  // A button of a kind first (push, tool, check or radio button), then one of that kind: a
  // dialog's row of check boxes does not crowd out its few push buttons.
  bool ClickButton(QWidget* win) {
    std::vector<std::vector<QAbstractButton*>> kinds;
    std::vector<const QMetaObject*> kindOf;
    for (QAbstractButton* b : win->findChildren<QAbstractButton*>()) {
      if (b->window() != win || !b->isVisible() || !b->isEnabled() || HelpButton(b)) continue;
      const QMetaObject* m = b->metaObject();
      while (m->superClass() && m->superClass() != &QAbstractButton::staticMetaObject) m = m->superClass();
      size_t k = 0;
      while (k < kindOf.size() && kindOf[k] != m) ++k;
      if (k == kindOf.size()) {
        kindOf.push_back(m);
        kinds.emplace_back();
      }
      kinds[k].push_back(b);
    }
    if (kinds.empty()) return false;
    const std::vector<QAbstractButton*>& buttons = kinds[Pick(kinds.size())];
    QAbstractButton* b = buttons[Pick(buttons.size())];
    Click(win, b);
    return true;
  }

  bool FocusField(QWidget* win) {
    std::vector<QWidget*> fields;
    for (QWidget* w : win->findChildren<QWidget*>())
      if (w->window() == win && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus))
        fields.push_back(w);
    if (fields.empty()) return false;
    QWidget* w = fields[Pick(fields.size())];
    Log("focus", Describe(w), win);
    w->setFocus(Qt::MouseFocusReason);
    return true;
  }

  // Alt and a letter that Win shows underlined: a button's, a field's label's or a menu's of
  // its menu bar; in an open menu, the letter of one of its items, without Alt.
  bool PressMnemonic(QWidget* win) {
    std::string letters;
    auto note = [&](const QString& text) {
      if (const char c = MnemonicOf(text); c && letters.find(c) == std::string::npos) letters += c;
    };
    if (auto* menu = qobject_cast<QMenu*>(win)) {
      for (const QAction* a : menu->actions())
        if (a->isVisible() && a->isEnabled() && !a->isSeparator()) note(a->text());
      if (letters.empty()) return false;
      const char c = letters[Pick(letters.size())];
      SendKey(win, Qt::Key(Qt::Key_A + (c - 'A')), Qt::NoModifier, "mnemonic", std::string(1, c));
      return true;
    }
    for (QWidget* w : win->findChildren<QWidget*>()) {
      if (w->window() != win || !w->isVisible() || !w->isEnabled()) continue;
      if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        if (!HelpButton(b)) note(b->text());
      } else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy()) {
        note(l->text());
      } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
        for (const QAction* a : bar->actions())
          if (a->isVisible() && a->isEnabled()) note(a->text());
      }
    }
    if (letters.empty()) return false;
    const char c = letters[Pick(letters.size())];
    SendKey(win, Qt::Key(Qt::Key_A + (c - 'A')), Qt::AltModifier, "mnemonic", std::string("Alt+") + c);
    return true;
  }

  void PressKey(QWidget* win) {
    const TKey& k = Keys[Pick(Keys.size())];
    SendKey(win, k.Key, k.Mods, "key", k.Name);
  }

  void SendKey(QWidget* win, Qt::Key key, Qt::KeyboardModifiers mods, const std::string& kind, const std::string& name) {
    Log(kind, name, win);
    QPointer<QWindow> handle = win->windowHandle();
    if (!handle) return;
    // As the platform delivers it: shortcuts and mnemonics first, then the focus widget. Not
    // through QTest's key functions: they serve the events after each key, and a step run in
    // there can free the window they still send to.
    const QString text = KeyText({key, mods, ""});
    QObject* to = QApplication::focusWidget();
    if (!to || static_cast<QWidget*>(to)->window() != win) to = win;
    if (!qt_sendShortcutOverrideEvent(to, 0, key, mods, text) && handle)
      qt_handleKeyEvent(handle.data(), QEvent::KeyPress, key, mods, text);
    if (handle) qt_handleKeyEvent(handle.data(), QEvent::KeyRelease, key, mods, text);
  }
};

}  // namespace

class TWalkPlugin : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "kvwalk.json")
public:
  QObject* create(const QString& key, const QString&) override {
    return key.compare("kvwalk", Qt::CaseInsensitive) == 0 ? new TWalker : nullptr;
  }
};

#include "walker.moc"
