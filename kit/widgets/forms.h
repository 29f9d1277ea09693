// Forms: top-level windows with a name, an owner, a border style and window state, the
// creation/show/activate/close-query/close sequence, key preview and modal showing.
#pragma once

#include <cstdint>

#include <QMargins>
#include <QRect>
#include <QWidget>
#include <string>
#include <vector>

#include "base/prompt.h"

class QEventLoop;
class QPushButton;
class QTimer;

enum class TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum class TWindowState { wsNormal = 0, wsMinimized = 1, wsMaximized = 2 };
enum class TCloseAction { caNone, caHide, caFree, caMinimize };

// What a window answers to the window manager's size query.
struct TMinMaxInfo {
  QSize MaxSize;          // maximized size; invalid: the desktop's choice
  QPoint MaxPosition;     // maximized position
  QSize MinTrackSize;     // smallest size the user can drag to; invalid: none
  QSize MaxTrackSize;     // largest; invalid: none
};

class TForm : public QWidget {
  Q_OBJECT
public:
  explicit TForm(QWidget* owner = nullptr);
  ~TForm() override;

  // Runs the loading step and FormCreate once; CreateForm and the first show call it.
  void EnsureCreated();
  bool Created() const { return FCreated; }

  std::string Name() const { return objectName().toStdString(); }
  void SetName(const std::string& name) { setObjectName(QString::fromStdString(name)); }
  std::string Caption() const { return windowTitle().toStdString(); }
  void SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle style);
  // Dialog, single and none borders have a fixed size.
  bool IsSizeable() const;

  // A form with a maximized place of its own (GetMinMaxInfo names one) is held maximized by the
  // program, on that place, while the desktop holds it as a normal window: a desktop maximizes over
  // its whole work area and cannot be told another place.
  TWindowState WindowState() const;
  void SetWindowState(TWindowState state);
  bool HasMaximizedPlace();

  // Outer position and size as the program sees them (placement is asked for; the desktop
  // may refuse it).
  int Left() const { return FBounds.x(); }
  int Top() const { return FBounds.y(); }
  int Width() const { return FBounds.width(); }
  int Height() const { return FBounds.height(); }
  void SetLeft(int v) { SetBounds(v, Top(), Width(), Height()); }
  void SetTop(int v) { SetBounds(Left(), v, Width(), Height()); }
  void SetWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
  void SetHeight(int v) { SetBounds(Left(), Top(), Width(), v); }
  virtual void SetBounds(int left, int top, int width, int height);
  int ClientWidth() const { return Width(); }
  int ClientHeight() const { return Height(); }
  void SetClientWidth(int v) { SetWidth(v); }
  void SetClientHeight(int v) { SetHeight(v); }
  // As large as the form's layout asks for its shown controls (at least Least), never smaller
  // than the layout's minimum: a dialog border keeps that size, so no label, field or button is
  // cut; a sizeable form may grow from it but not shrink below the minimum.
  void FitToLayout(QSize least = QSize());

  long HelpContext = 0;
  long Tag = 0;
  // The dialog's cancel button: Escape that no control took presses it. Without one, a button
  // marked "kvCancel" (a Cancel-kind button marks itself) is pressed.
  QPushButton* CancelButton = nullptr;
  // Shown at the screen's corner (0, 0), the window is placed as a dialog (PlaceDialog); off for
  // windows that place themselves there.
  bool PlaceWhenUnplaced = true;
  bool Scaled = true;  // the form follows the screen's resolution

  bool KeyPreview() const { return FKeyPreview; }
  void SetKeyPreview(bool on);

  // Asks the form whether it may close (FormCloseQuery); true when it may.
  bool CloseQuery();
  // Closes as the close box does: a modal form ends with Cancel.
  void Close();

  // Shows the form modally and answers its ModalResult.
  TModalResult ShowModal();
  bool IsModal() const { return FModalDepth > 0; }
  TModalResult ModalResult() const { return FModalResult; }
  // Setting a result other than none ends a modal form once its close query agrees.
  void SetModalResult(TModalResult result);

  // Higher for the window shown or activated later: the desktop stacks such a window above the
  // others, and Qt tells no stacking order of its own.
  std::uint64_t StackingStamp() const { return FStackingStamp; }

  // The window manager's size query; descendants limit it.
  virtual void GetMinMaxInfo(TMinMaxInfo& info);
  // Applies the tracking limits of GetMinMaxInfo to the widget.
  void ApplyMinMaxInfo();

protected:
  // Puts a held form on its maximized place; a form with a place of its own overrides it.
  virtual void PlaceMaximized();
  // The caption and borders the desktop draws around the form.
  QMargins FrameMargins() const;

  // The steps of a form's life, in the order the windowing library runs them.
  virtual void Loaded() {}
  virtual void FormCreate() {}
  virtual void FormShow() {}
  virtual void FormHide() {}
  virtual void FormActivate() {}
  virtual void FormDeactivate() {}
  virtual void FormCloseQuery(bool& canClose) { (void)canClose; }
  virtual void FormClose(TCloseAction& action) { (void)action; }
  // Key preview: Key may be set to 0 to swallow the key.
  virtual void FormKeyDown(int& key, Qt::KeyboardModifiers mods) { (void)key; (void)mods; }
  virtual void FormKeyPress(QChar& key) { (void)key; }

  bool event(QEvent* e) override;
  void changeEvent(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

private:
  void HoldMaximized();
  void RestoreHeld();
  void PlaceHeld();
  void KeepHeldPlace();
  // Looks at the place the program gave the form again until the desktop has settled on it.
  void SettlePlace();
  void CheckPlace();
  // The held place, or the normal one: the frame's top-left and the window's size.
  QRect AskedBounds();
  void NoteBounds(bool byDesktop);
  // Held maximized by the program, and the frame's borders it was placed with.
  bool FHeldMaximized = false;
  bool FPlacingHeld = false;
  // The window itself was asked to maximize: the desktop's answer is not the user's.
  bool FAskedMaximize = false;
  QMargins FHeldMargins;
  QTimer* FSettleTimer = nullptr;
  int FSettleTicks = 0;
  int FSettledTicks = 0;
  // Runs the preview handlers; true when they swallowed the key.
  bool PreviewKey(QKeyEvent* e);
  // The key being passed up the parents, and where it is now.
  const QEvent* FPreviewed = nullptr;
  const QWidget* FPreviewedAt = nullptr;
  bool FCreated = false;
  bool FKeyPreview = false;
  bool FClosePassed = false;
  int FModalDepth = 0;
  std::uint64_t FStackingStamp = 0;
  void Restack();
  // The loop ShowModal waits in.
  QEventLoop* FModalLoop = nullptr;
  TModalResult FModalResult = TModalResult::mrNone;
  TBorderStyle FBorderStyle = TBorderStyle::bsSizeable;
  QRect FBounds{0, 0, 320, 240};
  QRect FNormalBounds{0, 0, 320, 240};
};

// Constructs a form and runs its loading and creation steps.
template <class T, class... A>
T* CreateForm(A&&... args) {
  T* form = new T(std::forward<A>(args)...);
  form->EnsureCreated();
  return form;
}

// The work area of the screen (the screen less task bars), and the screen size.
QRect WorkArea();
QSize ScreenSize();

// Where a window of Size opens when nothing places it: centred across the work area a third of
// the free height down, and never over the main window's strip (MainBottom: its frame's lowest
// line, or below the work area's top for none).
QPoint DefaultDialogPosition(const QRect& workArea, QSize size, int mainBottom);
// Moves a top-level window there, below the running program's main window.
void PlaceDialog(QWidget* window);
// The windows in the screen's order: the active one, then the forms from the top of the stack
// down (Qt's list of windows comes in no fixed order); a window that is no form comes after them.
std::vector<QWidget*> InScreenOrder(std::vector<QWidget*> windows);
// Whether a window at Bounds can be reached: its caption corner lies on one of the screens.
bool OnSomeScreen(const QRect& bounds);
