#include "kit/widgets/forms.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "kit/widgets/application.h"

TForm::TForm(QWidget* owner) : QWidget(owner, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  // Only a program's main window ends the program by closing: a notice, a calculator or a dialog
  // left shown would otherwise keep it running once the main window has closed, until it hid with
  // no window left, and one closed while the main window hid for a module's run would end it.
  setAttribute(Qt::WA_QuitOnClose, false);
  resize(FBounds.size());
  move(FBounds.topLeft());
}

TForm::~TForm() {
  if (FKeyPreview) qApp->removeEventFilter(this);
}

void TForm::EnsureCreated() {
  if (FCreated) return;
  FCreated = true;
  Loaded();
  FormCreate();
}

void TForm::SetBorderStyle(TBorderStyle style) {
  FBorderStyle = style;
  Qt::WindowFlags flags = Qt::Window;
  switch (style) {
    case TBorderStyle::bsNone: flags |= Qt::FramelessWindowHint; break;
    case TBorderStyle::bsDialog:
      flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
              Qt::WindowCloseButtonHint;
      break;
    case TBorderStyle::bsToolWindow:
    case TBorderStyle::bsSizeToolWin: flags = Qt::Tool; break;
    default: break;
  }
  const bool visible = isVisible();
  setWindowFlags(flags);
  if (!IsSizeable()) setFixedSize(FBounds.size());
  else {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  if (visible) show();
}

bool TForm::IsSizeable() const {
  return FBorderStyle != TBorderStyle::bsNone && FBorderStyle != TBorderStyle::bsSingle &&
         FBorderStyle != TBorderStyle::bsDialog && FBorderStyle != TBorderStyle::bsToolWindow;
}

TWindowState TForm::WindowState() const {
  Qt::WindowStates s = windowState();
  if (s & Qt::WindowMinimized) return TWindowState::wsMinimized;
  if ((s & Qt::WindowMaximized) || FHeldMaximized) return TWindowState::wsMaximized;
  return TWindowState::wsNormal;
}

void TForm::SetWindowState(TWindowState state) {
  switch (state) {
    case TWindowState::wsNormal:
      if (FHeldMaximized) RestoreHeld();
      else setWindowState(Qt::WindowNoState);
      break;
    // A held form keeps its mark: restored from the task bar it is maximized again.
    case TWindowState::wsMinimized: setWindowState(Qt::WindowMinimized); break;
    case TWindowState::wsMaximized:
      if (HasMaximizedPlace()) HoldMaximized();
      else setWindowState(Qt::WindowMaximized);
      break;
  }
}

bool TForm::HasMaximizedPlace() {
  TMinMaxInfo info;
  GetMinMaxInfo(info);
  return info.MaxSize.isValid();
}

QMargins TForm::FrameMargins() const {
  // The desktop's own count, read again once it has changed: the widget's count changes only at
  // the next move, and a desktop that gives a frame other borders moves nothing.
  if (const QWindow* w = windowHandle(); w && w->handle() && isVisible()) return w->frameMargins();
  const QRect frame = frameGeometry(), client = geometry();
  return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                  frame.bottom() - client.bottom());
}

void TForm::PlaceMaximized() {
  TMinMaxInfo info;
  GetMinMaxInfo(info);
  // The place is the frame's, as the desktop counts it: the window inside it is smaller by the
  // caption and the borders, or its bottom would lie below the screen.
  if (info.MaxSize.isValid()) setGeometry(QRect(info.MaxPosition, info.MaxSize).marginsRemoved(FrameMargins()));
}

void TForm::PlaceHeld() {
  FHeldMargins = FrameMargins();
  PlaceMaximized();
  SettlePlace();
}

QRect TForm::AskedBounds() {
  if (!FHeldMaximized) return FNormalBounds;
  TMinMaxInfo info;
  GetMinMaxInfo(info);
  const QRect frame(info.MaxPosition, info.MaxSize);
  return QRect(frame.topLeft(), frame.marginsRemoved(FrameMargins()).size());
}

void TForm::SettlePlace() {
  // Placed while the desktop still maximizes or restores the window, the frame may stand
  // elsewhere or get other borders afterwards, and a frame's borders change without a move: the
  // place is looked at again until it has held for a while.
  FSettleTicks = 40;
  FSettledTicks = 0;
  if (!FSettleTimer) {
    FSettleTimer = new QTimer(this);
    FSettleTimer->setInterval(100);
    connect(FSettleTimer, &QTimer::timeout, this, &TForm::CheckPlace);
  }
  FSettleTimer->start();
}

void TForm::CheckPlace() {
  if (!isVisible() || (windowState() & Qt::WindowMinimized) || --FSettleTicks < 0) {
    FSettleTimer->stop();
    return;
  }
  const QRect asked = AskedBounds();
  const QMargins m = FrameMargins();
  if (QRect(geometry().topLeft() - QPoint(m.left(), m.top()), size()) == asked) {
    if (++FSettledTicks >= 5) FSettleTimer->stop();
    return;
  }
  FSettledTicks = 0;
  FPlacingHeld = true;
  if (FHeldMaximized) {
    FHeldMargins = m;
    PlaceMaximized();
  } else {
    resize(asked.size());
    move(asked.topLeft());
  }
  FPlacingHeld = false;
}

void TForm::HoldMaximized() {
  FHeldMaximized = true;
  // The desktop sees a normal window: its own maximized state would put the window over the whole
  // work area at its next move, and its next maximize (a double-click meant to restore) would.
  if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) setWindowState(Qt::WindowNoState);
  PlaceHeld();
}

void TForm::RestoreHeld() {
  const QRect normal = FNormalBounds;
  FHeldMaximized = false;
  if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) setWindowState(Qt::WindowNoState);
  SetBounds(normal.x(), normal.y(), normal.width(), normal.height());
  SettlePlace();
}

void TForm::FitToLayout(QSize least) {
  if (QLayout* l = layout()) l->activate();
  const QSize size = sizeHint().expandedTo(minimumSizeHint()).expandedTo(least);
  SetBounds(Left(), Top(), size.width(), size.height());
  if (IsSizeable()) setMinimumSize(minimumSizeHint());
}

void TForm::SetBounds(int left, int top, int width, int height) {
  FBounds = QRect(left, top, width, height);
  if (WindowState() == TWindowState::wsNormal) FNormalBounds = FBounds;
  if (!IsSizeable()) setFixedSize(width, height);
  resize(width, height);
  move(left, top);
}

void TForm::SetKeyPreview(bool on) {
  if (on == FKeyPreview) return;
  FKeyPreview = on;
  if (on) qApp->installEventFilter(this);
  else qApp->removeEventFilter(this);
}

bool TForm::CloseQuery() {
  bool canClose = true;
  FormCloseQuery(canClose);
  return canClose;
}

void TForm::Close() {
  if (IsModal()) {
    SetModalResult(TModalResult::mrCancel);
    return;
  }
  close();
}

TModalResult TForm::ShowModal() {
  EnsureCreated();
  FModalResult = TModalResult::mrNone;
  setWindowModality(Qt::ApplicationModal);
  ++FModalDepth;
  QPointer<TForm> self(this);
  show();
  // A nested loop of its own, as a dialog's exec: a widget of the caller whose deletion is
  // deferred (a toolbar button cleared under its own click) goes when the caller has returned,
  // not while the caller still runs on it.
  QEventLoop loop;
  QEventLoop* const ydre = FModalLoop;
  FModalLoop = &loop;
  connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
  while (self) {
    if (FModalResult != TModalResult::mrNone && CloseQuery()) {
      // A close handler that answers "none" keeps the form open, as the close box would.
      TCloseAction action = TCloseAction::caHide;
      FormClose(action);
      if (!self || action != TCloseAction::caNone) break;
    }
    FModalResult = TModalResult::mrNone;
    // Once the application has been asked to quit no new loop runs: the events are then served
    // a pass at a time.
    if (loop.exec() < 0 && self) loop.processEvents(QEventLoop::WaitForMoreEvents);
  }
  if (!self) return TModalResult::mrCancel;
  FModalLoop = ydre;
  --FModalDepth;
  hide();
  setWindowModality(Qt::NonModal);
  return FModalResult;
}

void TForm::SetModalResult(TModalResult result) {
  FModalResult = result;
  // The modal loop sees the result once the events it is serving now are done (a result set
  // before its loop runs is seen before it starts).
  if (FModalLoop) FModalLoop->quit();
}

void TForm::GetMinMaxInfo(TMinMaxInfo&) {}

void TForm::ApplyMinMaxInfo() {
  if (!IsSizeable()) return;
  TMinMaxInfo info;
  GetMinMaxInfo(info);
  setMinimumSize(info.MinTrackSize.isValid() ? info.MinTrackSize : QSize(0, 0));
  setMaximumSize(info.MaxTrackSize.isValid() ? info.MaxTrackSize
                                             : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

bool TForm::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::WindowActivate:
      Restack();
      FormActivate();
      break;
    case QEvent::WindowDeactivate: FormDeactivate(); break;
    default: break;
  }
  return QWidget::event(e);
}

void TForm::changeEvent(QEvent* e) {
  if (e->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized) && HasMaximizedPlace()) {
    // The desktop maximizes a window it holds as normal: on a form the program holds maximized,
    // that is the title's double-click or the maximize button meant to restore it.
    // A maximize asked of the window itself (not through SetWindowState) reaches the desktop before
    // the form takes it back, and comes back from there once: that is no restore.
    if (FHeldMaximized && e->spontaneous() && !FAskedMaximize) RestoreHeld();
    else {
      FAskedMaximize = !e->spontaneous();
      if (FAskedMaximize) QTimer::singleShot(1000, this, [this] { FAskedMaximize = false; });
      HoldMaximized();
    }
  }
  QWidget::changeEvent(e);
}

void TForm::closeEvent(QCloseEvent* e) {
  // Taken only once the close query and the close handler are through: one that raises keeps the
  // form open, as a raise ended the original's close (Qt would close the window after its error).
  e->ignore();
  if (IsModal()) {
    // The modal loop runs the close query and hides the form.
    SetModalResult(TModalResult::mrCancel);
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = TCloseAction::caHide;
  FormClose(action);
  switch (action) {
    case TCloseAction::caNone: return;
    case TCloseAction::caMinimize: showMinimized(); return;
    case TCloseAction::caFree: e->accept(); deleteLater(); return;
    case TCloseAction::caHide: e->accept(); return;
  }
}

void TForm::showEvent(QShowEvent* e) {
  if (!FCreated) EnsureCreated();
  // A window that nothing placed would open in the screen's corner, over the main window.
  if (!e->spontaneous() && PlaceWhenUnplaced && isWindow() && pos() == QPoint(0, 0)) PlaceDialog(this);
  if (!e->spontaneous()) {
    Restack();
    FormShow();
  }
  QWidget::showEvent(e);
}

void TForm::Restack() {
  static std::uint64_t last = 0;
  FStackingStamp = ++last;
}

void TForm::hideEvent(QHideEvent* e) {
  if (!e->spontaneous()) FormHide();
  QWidget::hideEvent(e);
}

void TForm::moveEvent(QMoveEvent* e) {
  NoteBounds(e->spontaneous());
  QWidget::moveEvent(e);
}

void TForm::resizeEvent(QResizeEvent* e) {
  NoteBounds(e->spontaneous());
  QWidget::resizeEvent(e);
}

void TForm::NoteBounds(bool byDesktop) {
  FBounds = QRect(pos(), size());
  // A frame over the whole work area is a desktop's maximize whose size came before its state: not
  // the normal place a restore goes back to; nor is the desktop's late answer to a maximize or a
  // restore while the program's place is settling.
  const bool settling = byDesktop && FSettleTimer && FSettleTimer->isActive();
  if (WindowState() == TWindowState::wsNormal && !settling &&
      !(isVisible() && geometry().marginsAdded(FrameMargins()).contains(WorkArea())))
    FNormalBounds = FBounds;
  KeepHeldPlace();
}

void TForm::KeepHeldPlace() {
  // The frame is known once the desktop has drawn it, and a maximized frame has other borders than
  // a normal one: placed before, the form is placed again, so its frame lies on its place.
  if (!FHeldMaximized || FPlacingHeld || !isVisible() || (windowState() & Qt::WindowMinimized)) return;
  if (FrameMargins() == FHeldMargins) return;
  FPlacingHeld = true;
  PlaceHeld();
  FPlacingHeld = false;
}

void TForm::keyPressEvent(QKeyEvent* e) {
  // Enter that no control took presses the focused push button, else the default button, as in
  // a dialog.
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !(e->modifiers() & ~Qt::KeypadModifier)) {
    QPushButton* button = qobject_cast<QPushButton*>(focusWidget());
    if (!button)
      for (QPushButton* b : findChildren<QPushButton*>())
        if (b->isDefault() && b->window() == this && b->isVisible() && b->isEnabled()) {
          button = b;
          break;
        }
    if (button && button->isEnabled()) {
      button->click();
      return;
    }
  }
  if (e->key() == Qt::Key_Escape && !(e->modifiers() & ~Qt::KeypadModifier)) {
    QPushButton* cancel = CancelButton;
    for (QPushButton* b : findChildren<QPushButton*>())
      if (!cancel && b->property("kvCancel").toBool() && b->window() == this) cancel = b;
    if (cancel && cancel->isVisible() && cancel->isEnabled()) {
      cancel->click();
      return;
    }
  }
  QWidget::keyPressEvent(e);
}

bool TForm::PreviewKey(QKeyEvent* ke) {
  int key = ke->key();
  FormKeyDown(key, ke->modifiers());
  if (key == 0) return true;
  if (!ke->text().isEmpty()) {
    QChar ch = ke->text().at(0);
    FormKeyPress(ch);
    if (ch.isNull()) return true;
  }
  return false;
}

bool TForm::eventFilter(QObject* watched, QEvent* e) {
  if (FKeyPreview && e->type() == QEvent::KeyPress) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && w->window() == this) {
      // A key a control ignored travels up its parents: preview it only once.
      const bool passedUp = e == FPreviewed && FPreviewedAt && w == FPreviewedAt->parentWidget();
      FPreviewed = e;
      FPreviewedAt = w;
      if (!passedUp && PreviewKey(static_cast<QKeyEvent*>(e))) return true;
    }
  }
  return QWidget::eventFilter(watched, e);
}

QRect WorkArea() {
  if (QScreen* s = QGuiApplication::primaryScreen()) return s->availableGeometry();
  return QRect(0, 0, 1024, 768);
}

QSize ScreenSize() {
  if (QScreen* s = QGuiApplication::primaryScreen()) return s->geometry().size();
  return QSize(1024, 768);
}

std::vector<QWidget*> InScreenOrder(std::vector<QWidget*> windows) {
  const QWidget* active = QApplication::activeWindow();
  auto stamp = [](const QWidget* w) {
    const auto* f = qobject_cast<const TForm*>(w);
    return f ? f->StackingStamp() : 0;
  };
  std::stable_sort(windows.begin(), windows.end(), [&](const QWidget* a, const QWidget* b) {
    if ((a == active) != (b == active)) return a == active;
    return stamp(a) > stamp(b);
  });
  return windows;
}

QPoint DefaultDialogPosition(const QRect& workArea, QSize size, int mainBottom) {
  const int left = workArea.left() + (workArea.width() - size.width()) / 2;
  const int top = std::max(workArea.top() + (workArea.height() - size.height()) / 3, mainBottom + 1);
  return {std::max(left, workArea.left()), top};
}

void PlaceDialog(QWidget* window) {
  const QWidget* main = Application().MainForm;
  const int mainBottom = main && main != window && main->isVisible() ? main->frameGeometry().bottom() : -1;
  // The frame is not known before the first show: the window's own size stands for it.
  const QSize size = window->frameGeometry().size().expandedTo(window->size());
  const QPoint at = DefaultDialogPosition(WorkArea(), size, mainBottom);
  if (auto* form = qobject_cast<TForm*>(window)) form->SetBounds(at.x(), at.y(), form->Width(), form->Height());
  else window->move(at);
}

bool OnSomeScreen(const QRect& bounds) {
  // The corner with the caption and the system menu, large enough to take hold of.
  const QRect corner(bounds.topLeft(), QSize(std::min(bounds.width(), 40), 20));
  for (const QScreen* s : QGuiApplication::screens())
    if (s->geometry().intersects(corner)) return true;
  return QGuiApplication::screens().isEmpty();
}
