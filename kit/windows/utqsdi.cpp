#include "kit/windows/utqsdi.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "base/regini.h"
#include "base/sysregi.h"
#include "base/tpstring.h"
#include "kit/widgets/application.h"
#include "kit/widgets/msgdlg.h"
#include "kit/windows/afslutredigering.h"
#include "kit/windows/ccalc.h"
#include "kit/windows/modultaster.h"
#include "kit/windows/utqsdich.h"
#include "kit/windows/vindueplads.h"

QWidget* TfTQSDI::WithMaxHeight(QWidget* owner, int maxHeight) {
  SDIMaxHeight = maxHeight;
  return owner;
}

TfTQSDI::TfTQSDI(QWidget* owner) : TfTQSize(owner) {
  SetCaption("SDI");
  SetKeyPreview(true);
  // The strip has its own place at the top of the screen.
  PlaceWhenUnplaced = false;
  FirstActivation = true;
  // The main window: its close ends the program.
  setAttribute(Qt::WA_QuitOnClose, true);
  Application().OnException = [this](const std::exception& e) { ShowException(e); };
  if (!Application().MainForm) Application().MainForm = this;

  mmSDI = new QMenuBar(this);
  auto add = [this](QMenu* menu, const char* caption, void (TfTQSDI::*handler)(),
                    const QKeySequence& key = {}) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    if (!key.isEmpty()) a->setShortcut(key);
    if (handler) connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    return a;
  };
  miFile = mmSDI->addMenu("&Fil");
  miOpen = add(miFile, "&Åben...", &TfTQSDI::miOpenClick, QKeySequence("Ctrl+O"));
  miFile->addSeparator();
  miCloseFile = add(miFile, "&Luk", nullptr);
  miFile->addSeparator();
  miNew = add(miFile, "&Opret", &TfTQSDI::miNewClick, QKeySequence("Ctrl+N"));
  miSave = add(miFile, "&Gem", &TfTQSDI::miSaveClick, QKeySequence("Ctrl+S"));
  miFile->addSeparator();
  miSaveAs = add(miFile, "G&em som...", nullptr);
  miFile->addSeparator();
  miPrint = add(miFile, "&Udskriv...", &TfTQSDI::miPrintClick, QKeySequence("Ctrl+P"));
  miPreview = add(miFile, "&Vis udskrift...", &TfTQSDI::miPreviewClick);
  miChoosePrinter = add(miFile, "&Printervalg...", &TfTQSDI::miChoosePrinterClick);
  miFile->addSeparator();
  // Not "&Lommeregner": &L is "Luk" in this menu, and one letter starts one item.
  miCalculator = add(miFile, "Lo&mmeregner...", &TfTQSDI::miCalculatorClick);
  miFile->addSeparator();
  miClose = add(miFile, "&Afslut", &TfTQSDI::miCloseClick);
  miEdit = mmSDI->addMenu("&Rediger");
  miWindow = mmSDI->addMenu("&Vinduer");
  miWindowList = add(miWindow, "&Vinduesliste...", &TfTQSDI::miWindowListClick, QKeySequence("Alt+0"));
  miArrange = add(miWindow, "&Arrangér vinduer", &TfTQSDI::miArrangeClick);
  miCloseActiveWindow = add(miWindow, "&Luk aktivt vindue", &TfTQSDI::miCloseActiveWindowClick);
  miCloseAllWindows = add(miWindow, "L&uk alle vinduer", &TfTQSDI::miCloseAllWindowsClick);
  miSystem = mmSDI->addMenu("&System");
  miSupport = miSystem->addMenu("&Support");
  miErrorReport = add(miSupport, "&Fejlrapport", &TfTQSDI::miErrorReportClick);
  miHelp = mmSDI->addMenu("&Hjælp");
  miContents = add(miHelp, "&Indhold", &TfTQSDI::miContentsClick);
  // Not "&Søg" and "&Hjælp til hjælp": the modules add "&Support" here, and the business module's
  // contents item reads "&Hjælp til Kvvirk09"; one letter starts one item.
  miHelpSearch = add(miHelp, "Sø&g efter hjælp til...", &TfTQSDI::miHelpSearchClick);
  miHelpOnHelp = add(miHelp, "Hjælp ti&l hjælp", &TfTQSDI::miHelpOnHelpClick);
  miHelp->addSeparator();
  miSystemInformation = add(miHelp, "System&information", &TfTQSDI::miSystemInformationClick,
                            QKeySequence("Alt+F1"));
  miHelp->addSeparator();
  miAbout = add(miHelp, "&Om programmet...", nullptr);

  tbaSDI = new QToolBar(this);
  tbaSDI->setObjectName("tbaSDI");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(mmSDI);
  layout->addWidget(tbaSDI, 1);

  CalcDlg1 = new TCalcDlg(this);
  CalcDlg1->SetCopyButton(false);
  CalcDlg1->SetDecimals(0);
  CalcDlg1->SetMemoryButton(false);
  Taster = new TModulTaster(*this);
}

TfTQSDI::~TfTQSDI() {
  if (Application().MainForm == this) Application().MainForm = nullptr;
  Application().OnException = nullptr;
}

void TfTQSDI::Loaded() {
  TfTQSize::Loaded();
  setMinimumHeight(std::max(SDIMinHeight, 0));
  setMaximumHeight(SDIMaxHeight > 0 ? SDIMaxHeight : QWIDGETSIZE_MAX);
}

void TfTQSDI::FormActivate() { FirstActivation = false; }

void BringWindowForward(QWidget& w) {
  if (w.isMinimized()) w.showNormal();
  w.show();
  w.raise();
  w.activateWindow();
}

void TfTQSDI::BringForward() { BringWindowForward(*this); }

void TfTQSDI::RemoveOpenChildsKey() {
  const QWidget* owner = parentWidget();
  const std::string ownerName = owner ? owner->objectName().toStdString() : std::string();
  if (Persistens == ptRegistry) {
    const std::string name = ownerName.empty() ? "OpenChilds" : ownerName + "\\OpenChilds";
    const std::string key = BuildRegKey(ApplicationTitle(), name);
    if (RegDBKeyExists(0, key)) DeleteRegDBKey(0, key);
  } else {
    EraseIniSection("", "OpenChilds");
  }
}

void TfTQSDI::FormCloseQuery(bool& canClose) {
  try {
    RemoveOpenChildsKey();
  } catch (const std::exception&) {
    // An old list that cannot be removed does not keep the program open.
  }
  canClose = CloseChildren();
}

bool TfTQSDI::CloseChildren(TfTQSDICh* keep) { return CloseChildren(std::vector<TfTQSDICh*>{keep}); }

bool TfTQSDI::CloseChildren(const std::vector<TfTQSDICh*>& keep) {
  std::vector<TfTQSDICh*> children = ChildList;
  std::erase_if(children, [&keep](TfTQSDICh* c) { return std::find(keep.begin(), keep.end(), c) != keep.end(); });
  // Each child ends what is being typed in it before it is asked, as its own close box does.
  for (TfTQSDICh* c : children) {
    const QPointer<TfTQSDICh> child(c);
    if (child->isVisible() && (!EndEditBeforeClose(*child) || !child->CloseQuery())) {
      // The window that refused comes forward at the place it named: its message gave the
      // activation back to the strip, and behind another window the user would not find it.
      if (child && child->isVisible()) BringWindowForward(*child);
      return false;
    }
  }
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    TfTQSDICh* child = *it;
    const QPointer<TfTQSDICh> alive(child);
    child->Close();
    // Unlike the original, a child that stays open after all (its close handler kept it, or
    // raised) stops the rest: the main window does not close from under it.
    if (alive && child->isVisible() && !child->isMinimized()) return false;
    auto pos = std::find(ChildList.begin(), ChildList.end(), child);
    if (pos != ChildList.end()) ChildList.erase(pos);
  }
  return true;
}

void TfTQSDI::FreeChildren() {
  // The children made with no owner as well as the main window's own: a child left behind would
  // get the desktop's next activation with its customer gone.
  std::vector<QPointer<TfTQSDICh>> children(ChildList.begin(), ChildList.end());
  for (TfTQSDICh* c : findChildren<TfTQSDICh*>(Qt::FindDirectChildrenOnly)) children.emplace_back(c);
  ActiveChild = nullptr;
  for (const QPointer<TfTQSDICh>& c : children) delete c.data();
  ChildList.clear();
}

void TfTQSDI::SetActiveChild(TfTQSDICh* child) {
  ActiveChild = child;
  if (!child && !ChildList.empty()) {
    ChildList.back()->activateWindow();
    ChildList.back()->setFocus();
  }
  if (OnActiveChildChange) OnActiveChildChange(child);
}

std::string TfTQSDI::ExceptionCaption() const { return Application().Title() + "-fejl"; }

std::string TfTQSDI::ExceptionText(const std::exception& e) const {
  std::string text = CutAtNul(e.what()) + "\r\nMemory-adresse: " + HexPtr(&e) +
                     "\r\n\r\nMeddel venligst fejlmeddelelse og memory-adresse ved\r\nevt. henvendelse til "
                     "hotline/support.";
  // A line with no number to call tells the user nothing.
  if (!SupportTelephone.empty()) text += "\r\n\r\nSupport telefon: " + SupportTelephone + ".";
  return text;
}

void TfTQSDI::ShowException(const std::exception& e) {
  MessageDlg(ExceptionText(e), TMsgKind::Error, TMsgButtons::Ok, TModalResult::mrOk,
             ExceptionCaption());
}

std::vector<QRect> TfTQSDI::CascadeBounds(const QRect& main, int screenWidth,
                                          const std::vector<std::pair<QRect, bool>>& children, int step) {
  std::vector<QRect> out;
  const int n = static_cast<int>(children.size());
  for (int i = 0; i < n; ++i) {
    const int d = step * i;
    QRect r = children[i].first;
    const int top = main.y() + main.height() + d;
    if (children[i].second) {
      const int left = main.x() + d;
      r = QRect(left, top, screenWidth - left - step * (n - i - 1), r.height() - d);
    } else {
      r.moveTo(std::min(main.x() + d, screenWidth - r.width()), top);
    }
    out.push_back(r);
  }
  return out;
}

int TfTQSDI::CascadeStep(const QWidget& framed) {
  // 20 pixels, as the original stepped; a desktop that draws a taller title bar would hide each
  // title under the next frame, so there the step is the title bar's height.
  return std::max(20, framed.geometry().top() - framed.frameGeometry().top());
}

void TfTQSDI::CascadeNewForm(TfTQSDICh& form, const QPoint& below) {
  const auto at = std::find(ChildList.begin(), ChildList.end(), &form);
  if (at == ChildList.end() || at == ChildList.begin() || QPoint(form.Left(), form.Top()) != below) return;
  // The form was just shown: its frame is not known yet, the form before it has the same one.
  const int d = CascadeStep(**(at - 1)) * static_cast<int>(at - ChildList.begin());
  PlaceFrame(form, QPoint(std::min(below.x() + d, std::max(0, ScreenSize().width() - form.Width())), below.y() + d));
}

void TfTQSDI::miArrangeClick() {
  std::vector<std::pair<QRect, bool>> children;
  int step = 20;
  for (TfTQSDICh* c : ChildList) {
    children.emplace_back(QRect(c->Left(), c->Top(), c->Width(), c->Height()),
                          c->WindowState() == TWindowState::wsMaximized);
    step = std::max(step, CascadeStep(*c));
  }
  // Below the strip's frame: its height without the title bar and the borders ends above it.
  const auto bounds = CascadeBounds(frameGeometry(), ScreenSize().width(), children, step);
  for (size_t i = 0; i < bounds.size(); ++i) {
    ChildList[i]->SetBounds(bounds[i].x(), bounds[i].y(), bounds[i].width(), bounds[i].height());
    PlaceFrame(*ChildList[i], bounds[i].topLeft());
  }
  if (!ChildList.empty()) {
    ChildList.back()->activateWindow();
    ChildList.back()->setFocus();
  }
}

void TfTQSDI::miPrintClick() {
  if (PrintDialogExecute) PrintDialogExecute();
}

void TfTQSDI::miChoosePrinterClick() {
  if (PrinterSetupExecute) PrinterSetupExecute();
}

void TfTQSDI::miCalculatorClick() { CalcDlg1->Execute(); }

void TfTQSDI::miCloseClick() { Close(); }

void TfTQSDI::miWindowListClick() {
  if (WindowListExecute) WindowListExecute("Aktive vinduer");
}

void TfTQSDI::miCloseActiveWindowClick() {
  if (ActiveChild) ActiveChild->Close();
}

void TfTQSDI::miCloseAllWindowsClick() { CloseChildren(); }

void TfTQSDI::miErrorReportClick() {
  if (ErrorReportExecute) ErrorReportExecute();
}

void TfTQSDI::miContentsClick() { Application().HelpCommand(THelpCommand::Contents, 0); }

void TfTQSDI::miHelpSearchClick() { Application().HelpCommand(THelpCommand::PartialKey, 0, ""); }

void TfTQSDI::miHelpOnHelpClick() { Application().HelpCommand(THelpCommand::HelpOnHelp, 0); }

void TfTQSDI::miSystemInformationClick() {
  if (SystemInfoExecute) SystemInfoExecute();
}

bool StoreSkrifter() {
  return QApplication::primaryScreen() && QApplication::primaryScreen()->logicalDotsPerInch() > 96;
}

namespace {
TCalcDlg* MainCalcDlg() {
  auto* main = dynamic_cast<TfTQSDI*>(Application().MainForm);
  return main ? main->CalcDlg1 : nullptr;
}
}  // namespace

void ShowMainCalculator() {
  if (TCalcDlg* c = MainCalcDlg()) c->Execute();
}

void CloseMainCalculator() {
  if (TCalcDlg* c = MainCalcDlg()) c->CloseCalculator();
}

long ActiveCalculatorHelpContext() {
  auto* active = dynamic_cast<TForm*>(QApplication::activeWindow());
  if (!active || active->Tag != 999) return 0;
  TCalcDlg* c = MainCalcDlg();
  return c ? c->GetHelpContext() : 0;
}

QMenu* AddCalculatorMenu(QWidget& window) {
  auto* menu = new QMenu(&window);
  QAction* calc = menu->addAction(QString::fromUtf8("Lommeregner"));
  calc->setShortcut(QKeySequence(Qt::ALT | Qt::Key_C));
  calc->setObjectName("Lommeregner1");
  window.addAction(calc);
  QObject::connect(calc, &QAction::triggered, &window, [] { ShowMainCalculator(); });
  window.setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(&window, &QWidget::customContextMenuRequested, menu,
                   [menu, &window](const QPoint& p) { menu->popup(window.mapToGlobal(p)); });
  return menu;
}
