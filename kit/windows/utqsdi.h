// The ancestor of a main window of the suite: a strip of menus and tools across the top
// of the screen, with the work (child) windows as ordinary windows below it. It keeps the
// open child windows in order, the active one, the standard menus and the error box.
#pragma once

#include <QRect>
#include <functional>
#include <string>
#include <vector>

#include "kit/windows/utqsize.h"

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;
class TCalcDlg;
class TModulTaster;
class TfTQSDICh;

// W shown, restored when minimized, raised and made active.
void BringWindowForward(QWidget& w);

class TfTQSDI : public TfTQSize {
  Q_OBJECT
public:
  // This unit's order: registry first.
  enum TPersistensType { ptRegistry = 0, ptIniFile = 1 };

  // The strip's minimum and maximum height (0: none), taken when the window has loaded.
  static inline int SDIMinHeight = 82;
  static inline int SDIMaxHeight = 82;
  // Owner, with the maximum height set to MaxHeight (0: none) for the main window about to be
  // built on it: a module's window passes its owner through this to its base.
  static QWidget* WithMaxHeight(QWidget* owner, int maxHeight);

  explicit TfTQSDI(QWidget* owner = nullptr);
  ~TfTQSDI() override;

  bool FirstActivation = true;
  TfTQSDICh* ActiveChild = nullptr;
  // Set while an entry window jumps to the next one: the window left does not store or check.
  bool WindowJump = false;
  std::vector<TfTQSDICh*> ChildList;
  std::function<void(TfTQSDICh*)> OnActiveChildChange;
  TPersistensType Persistens = ptRegistry;
  std::string SupportTelephone;  // shown in the error box

  // Every child but Keep; the first that refuses is brought forward, its own check having put
  // the focus where the fault is.
  bool CloseChildren(TfTQSDICh* keep = nullptr);
  // Frees every child window still made, shown or not, without asking: a main window calls it
  // first in its destructor, while the customer its children point into is still there.
  void FreeChildren();
  bool CloseChildren(const std::vector<TfTQSDICh*>& keep);
  void SetActiveChild(TfTQSDICh* child);
  void ShowException(const std::exception& e);
  // The strip shown, restored when minimized, raised and active: a second start asks for it.
  void BringForward();
  // The error box's caption and text.
  std::string ExceptionCaption() const;
  std::string ExceptionText(const std::exception& e) const;

  // Where "&Arrangér vinduer" puts the children: Main is the strip's frame, Children holds each
  // child's bounds (the frame's place) and whether it is maximized, Step the cascade's step.
  static std::vector<QRect> CascadeBounds(const QRect& main, int screenWidth,
                                          const std::vector<std::pair<QRect, bool>>& children, int step = 20);
  // The cascade's step for windows framed as Framed is: its title bar in sight under the next.
  static int CascadeStep(const QWidget& framed);
  // A new form that kept the place below the main window (Below: where it stood before its show)
  // takes the next step of the cascade "Arrangér vinduer" lays, so it hides no form before it.
  void CascadeNewForm(TfTQSDICh& form, const QPoint& below);

  // Menu handlers; the empty ones are for descendants.
  virtual void miOpenClick() {}
  virtual void miNewClick() {}
  virtual void miSaveClick() {}
  virtual void miPreviewClick() {}
  virtual void miPrintClick();
  virtual void miChoosePrinterClick();
  virtual void miCalculatorClick();
  virtual void miCloseClick();
  virtual void miWindowListClick();
  virtual void miArrangeClick();
  virtual void miCloseActiveWindowClick();
  virtual void miCloseAllWindowsClick();
  virtual void miErrorReportClick();
  virtual void miContentsClick();
  virtual void miHelpSearchClick();
  virtual void miHelpOnHelpClick();
  virtual void miSystemInformationClick();

  // The dialogs and views other parts of the kit supply (window list, system information,
  // fault report, print and printer set-up); empty: the menu item does nothing.
  std::function<void(const std::string& caption)> WindowListExecute;
  std::function<void()> SystemInfoExecute;
  std::function<void()> ErrorReportExecute;
  std::function<void()> PrintDialogExecute;
  std::function<void()> PrinterSetupExecute;

  QMenuBar* mmSDI;
  QToolBar* tbaSDI;
  QMenu *miFile, *miEdit, *miWindow, *miSystem, *miSupport, *miHelp;
  QAction *miOpen, *miCloseFile, *miNew, *miSave, *miSaveAs, *miPrint, *miPreview,
      *miChoosePrinter, *miCalculator, *miClose, *miWindowList, *miArrange,
      *miCloseActiveWindow, *miCloseAllWindows, *miErrorReport, *miContents, *miHelpSearch,
      *miHelpOnHelp, *miSystemInformation, *miAbout;
  TCalcDlg* CalcDlg1;
  // F1, the menu's keys and Escape in every window of the module.
  TModulTaster* Taster;

protected:
  void Loaded() override;
  void FormActivate() override;
  void FormCloseQuery(bool& canClose) override;
  // Forgets the stored list of open child windows (nothing writes it any more).
  void RemoveOpenChildsKey();
};

// The main window's large-fonts flag: the screen has more than 96 pixels per inch.
bool StoreSkrifter();

// The main window's calculator: shown (made on first use), closed when open; the help context
// of the calculator while it is the active window, else 0.
void ShowMainCalculator();
void CloseMainCalculator();
long ActiveCalculatorHelpContext();
// A window's popup menu "Lommeregner" (item Lommeregner1, Alt+C): the right mouse button opens
// it anywhere in the window, and its item shows the main window's calculator.
QMenu* AddCalculatorMenu(QWidget& window);
