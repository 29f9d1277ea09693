#include "kit/printer/prtview.h"

#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QPrinter>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "kit/controls/cpropane.h"
#include "base/prompt.h"
#include "kit/windows/ctqbtn.h"
#include "kit/dialogs/tqdlgs.h"
#include "print/prtprog.h"
#include "print/prttrans.h"
#include "kit/widgets/heldflag.h"

namespace {

TViewPrint* gCurrentViewer = nullptr;

// The magnifier the page surface shows, hot spot in the glass's centre.
const char* const ZoomCursorXpm[] = {
    "16 16 3 1", "  c None", ". c #000000", "o c #FFFFFF",
    "    ....        ", "  ..oooo..      ", " .oooooooo.     ", " .oooooooo.     ",
    ".oooooooooo.    ", ".oooooooooo.    ", ".oooooooooo.    ", ".oooooooooo.    ",
    " .oooooooo.     ", " .oooooooo.     ", "  ..oooo...     ", "    .... ...    ",
    "         ...    ", "          ...   ", "           ...  ", "            ..  "};

constexpr int32_t cMaxZoom = 8;

}  // namespace

TViewPrint* CurrentViewer() { return gCurrentViewer; }

// ---- TViewPrint ----
TViewPrint::~TViewPrint() {
  if (gCurrentViewer == this) gCurrentViewer = nullptr;
}

void TViewPrint::SetProgPrint(TProgPrint0* progPrint) { ProgPrint = dynamic_cast<TProgPrint*>(progPrint); }

TPrtCanvas* TViewPrint::GetPaintCanvas() { return Form ? &Canvas : nullptr; }

void TViewPrint::GetPaintBox(int32_t& top, int32_t& left, int32_t& height, int32_t& width) {
  // The canvas is the paint box's own: its origin is the box's corner.
  top = left = 0;
  height = Form ? Form->PaintBox1->height() : 0;
  width = Form ? Form->PaintBox1->width() : 0;
}

int TViewPrint::ShowModalPreview(bool printReturns) {
  ReturnPrintToCaller = printReturns;
  return ShowPreview();
}

int TViewPrint::ShowPreview() {
  gCurrentViewer = this;
  struct TClear {
    TViewPrint& V;
    ~TClear() {
      delete V.Form;
      V.Form = nullptr;
      if (gCurrentViewer == &V) gCurrentViewer = nullptr;
    }
  } clear{*this};
  Form = new TViewForm(*this);
  Form->EnsureCreated();
  Form->ReturnPrintToCaller = ReturnPrintToCaller;
  Form->ZoomOnFirstPaint = ProgPrint && ProgPrint->PreviewZoom;
  Page = 0;
  Form->DebugShown = DebugOn;
  Canvas.Technology = 1;
  Canvas.Bind(Form->PaintBox1, nullptr);
  Form->SetWindowState(TWindowState::wsMaximized);
  Form->ShowModal();
  return Form->ResultCode;
}

int32_t TViewPrint::PageCount() const { return ProgPrint ? ProgPrint->GetPageCount() : 0; }

void TViewPrint::SetPage(int32_t page) {
  const int32_t last = std::max(0, PageCount() - 1);
  Page = std::clamp(page, 0, last);
}

TTransObj* TViewPrint::Trans() const { return ProgPrint ? ProgPrint->GetTrans() : nullptr; }

void TViewPrint::BuildPreview() {
  if (!Form || Form->Built) return;
  struct TAfter {
    TViewForm& F;
    ~TAfter() {
      F.Built = true;
      F.ZoomOutBtn->setEnabled(false);
      F.UpdateButtons();
    }
  } after{*Form};
  if (ProgPrint) ProgPrint->BuildForPreview();
}

void TViewPrint::DrawCurrentPage() {
  if (ProgPrint && PageCount() > 0 && Page >= 0) ProgPrint->DrawPage(static_cast<uint16_t>(Page));
}

int32_t TViewPrint::GetZoom() const {
  const TTransObj* t = Trans();
  return t ? t->GetZoom() : 1;
}

void TViewPrint::SetZoom(int32_t step) {
  TTransObj* t = Trans();
  if (!t || step == t->GetZoom()) return;
  t->SetZoom(step);
  if (Form) Form->PaintBox1->repaint();
}

void TViewPrint::PrintFromPreview() {
  if (ProgPrint) ProgPrint->PrintFromPreview();
}

// ---- TScrlBx ----
namespace {

// A bar of the scroll box: reports the end of a drag and the release of the mouse.
class TScrlBxBar : public QScrollBar {
public:
  TScrlBxBar(Qt::Orientation o, TScrlBx* box) : QScrollBar(o), Box(box) {}

protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    const bool dragged = isSliderDown();
    QScrollBar::mouseReleaseEvent(e);
    const bool vertical = orientation() == Qt::Vertical;
    if (dragged) Box->ScrollStep(vertical, scPosition, value());
    Box->ScrollStep(vertical, scEndScroll, value());
  }

private:
  TScrlBx* Box;
};

int ScrollCodeOf(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return scLineUp;
    case QAbstractSlider::SliderSingleStepAdd: return scLineDown;
    case QAbstractSlider::SliderPageStepSub: return scPageUp;
    case QAbstractSlider::SliderPageStepAdd: return scPageDown;
    case QAbstractSlider::SliderToMinimum: return scTop;
    case QAbstractSlider::SliderToMaximum: return scBottom;
    default: return scTrack;
  }
}

}  // namespace

TScrlBx::TScrlBx(QWidget* parent) : QScrollArea(parent) {
  setVerticalScrollBar(new TScrlBxBar(Qt::Vertical, this));
  setHorizontalScrollBar(new TScrlBxBar(Qt::Horizontal, this));
  for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()}) {
    const bool vertical = bar == verticalScrollBar();
    // The slider has moved for the action but its value has not: that is where the step starts.
    connect(bar, &QAbstractSlider::actionTriggered, this, [this, bar, vertical](int action) {
      if (action != QAbstractSlider::SliderNoAction) ScrollStep(vertical, ScrollCodeOf(action), bar->value());
    });
  }
}

void TScrlBx::ScrollStep(bool isVScroll, int code, int value) {
  if (!OnScrlBxScroll) return;
  const int reported = code;
  OnScrlBxScroll(isVScroll, code);
  if (code == reported) return;
  QScrollBar* bar = isVScroll ? verticalScrollBar() : horizontalScrollBar();
  int target = bar->sliderPosition();
  switch (code) {
    case scLineUp: target = value - bar->singleStep(); break;
    case scLineDown: target = value + bar->singleStep(); break;
    case scPageUp: target = value - bar->pageStep(); break;
    case scPageDown: target = value + bar->pageStep(); break;
    case scTop: target = bar->minimum(); break;
    case scBottom: target = bar->maximum(); break;
    case scEndScroll: target = value; break;
    default: break;  // a position keeps the slider where it is
  }
  target = std::clamp(target, bar->minimum(), bar->maximum());
  // Inside an action the bar takes its value from the slider afterwards.
  if (reported == scPosition || reported == scEndScroll) bar->setValue(target);
  else bar->setSliderPosition(target);
}

void TScrlBx::resizeEvent(QResizeEvent* e) {
  QScrollArea::resizeEvent(e);
  if (OnResize) OnResize();
}

// ---- TPreviewPaintBox ----
void TPreviewPaintBox::paintEvent(QPaintEvent*) {
  if (OnPaint) OnPaint();
}

void TPreviewPaintBox::mousePressEvent(QMouseEvent* e) {
  if (OnMouseDown) OnMouseDown(e);
}

// ---- TViewForm ----
TViewForm::TViewForm(TViewPrint& viewer, QWidget* owner) : TfOIBaseDialog(owner), Viewer(viewer) {
  SetName("ViewForm");
  SetCaption("Vis udskrift");
  SetBounds(0, 0, 800, 600);
  SetKeyPreview(true);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);

  ProPanel1 = new TProPanel(this);
  ProPanel1->PropMode = AlignProType::pmNone;
  auto* bar = new QHBoxLayout(ProPanel1);
  auto button = [&](const char* caption, QStyle::StandardPixmap glyph) {
    auto* b = new TTQBmpBtn(TTQBmpBtn::bkCustom, QString::fromUtf8(caption), ProPanel1);
    b->setIcon(style()->standardIcon(glyph));
    b->setFocusPolicy(Qt::NoFocus);
    bar->addWidget(b);
    return b;
  };
  PrevBtn = button("&Forrige", QStyle::SP_ArrowLeft);
  NextBtn = button("&Næste", QStyle::SP_ArrowRight);
  TwoPagesBtn = button("2 sider", QStyle::SP_FileDialogDetailedView);
  ZoomInBtn = button("Zoom ind", QStyle::SP_ArrowUp);
  ZoomOutBtn = button("Zoom ud", QStyle::SP_ArrowDown);
  PrintBtn = button("Udskriv", QStyle::SP_DialogSaveButton);
  bar->addStretch();
  TQClose1 = button("&Luk", QStyle::SP_DialogCloseButton);
  outer->addWidget(ProPanel1);

  ScrollBox1 = new TScrlBx(this);
  ScrollBox1->setFocusPolicy(Qt::NoFocus);
  ScrollBox1->setWidgetResizable(false);
  PaintBox1 = new TPreviewPaintBox;
  PaintBox1->setCursor(QCursor(QPixmap(ZoomCursorXpm), 5, 5));
  ScrollBox1->setWidget(PaintBox1);
  SetScrollBars(false);
  outer->addWidget(ScrollBox1, 1);

  ProPanel2 = new TProPanel(this);
  ProPanel2->PropMode = AlignProType::pmNone;
  auto* status = new QHBoxLayout(ProPanel2);
  TxtButton = new QToolButton(ProPanel2);
  TxtButton->setText("Dan txt -dump");
  TxtButton->setFocusPolicy(Qt::NoFocus);
  Panel1 = new QLabel(ProPanel2);
  Panel2 = new QLabel(ProPanel2);
  Panel3 = new QLabel(ProPanel2);
  status->addWidget(TxtButton);
  status->addWidget(Panel1, 1);
  status->addWidget(Panel2, 2);
  status->addWidget(Panel3);
  outer->addWidget(ProPanel2);

  connect(PrevBtn, &QPushButton::clicked, this, [this] { UpButtonClick(); });
  connect(NextBtn, &QPushButton::clicked, this, [this] { DownButtonClick(); });
  connect(TwoPagesBtn, &QPushButton::clicked, this, [this] { TwoPagesBtnClick(); });
  connect(ZoomInBtn, &QPushButton::clicked, this, [this] { ZoomInSpeedClick(); });
  connect(ZoomOutBtn, &QPushButton::clicked, this, [this] { ZoomOutSpeedClick(); });
  connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
  connect(TQClose1, &QPushButton::clicked, this, [this] { PVExitButtonClick(); });
  connect(TxtButton, &QToolButton::clicked, this, [this] { TxtButtonClick(); });
  PaintBox1->OnPaint = [this] { PaintBox1Paint(); };
  PaintBox1->OnMouseDown = [this](QMouseEvent* e) {
    PaintBox1MouseDown(e->button() == Qt::LeftButton, int(e->position().x()), int(e->position().y()));
  };
  ScrollBox1->OnScrlBxScroll = [this](bool, int code) {
    if (code == 8) PaintBox1->repaint();
  };
  ScrollBox1->OnResize = [this] { ScrollBox1Resize(); };
}

void TViewForm::FormShow() {
  TxtButton->setVisible(DebugShown);
  Panel2->setVisible(DebugShown);
}

void TViewForm::SetScrollBars(bool on) {
  const Qt::ScrollBarPolicy p = on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
  ScrollBox1->setHorizontalScrollBarPolicy(p);
  ScrollBox1->setVerticalScrollBarPolicy(p);
}

void TViewForm::Repaint() { PaintBox1->repaint(); }

void TViewForm::PaintBox1Paint() {
  if (Painting) return;
  const THeldFlag done(Painting, this);
  QSize target = ScrollBox1->viewport()->size();
  if (TTransObj* t = Viewer.Trans(); Zoomed && t) {
    int32_t w = 0, h = 0;
    if (t->GetPagePixelSize(w, h)) target = QSize(w, h);
  }
  if (PaintBox1->size() != target) PaintBox1->resize(target);
  QPainter painter(PaintBox1);
  painter.fillRect(PaintBox1->rect(), palette().color(QPalette::Dark));
  Viewer.Canvas.Bind(PaintBox1, &painter);
  struct TUnbind {
    TViewPrint& V;
    ~TUnbind() { V.Canvas.Bind(V.Form->PaintBox1, nullptr); }
  } unbind{Viewer};
  Viewer.BuildPreview();
  if (TTransObj* t = Viewer.Trans()) {
    // The whole-page views lay the pages out on a square: it is drawn square, centred, so a
    // page keeps its shape however the window is formed.
    int32_t top = 0, left = 0, w = PaintBox1->width(), h = PaintBox1->height();
    if (!Zoomed) {
      const int32_t side = std::min(w, h);
      top = (h - side) / 2;
      left = (w - side) / 2;
      w = h = side;
    }
    t->SetViewport(top, left, w, h);
    t->Recalc();
  }
  if (CentrePending) CentreOnZoomPoint();
  if (SkipNextDraw) SkipNextDraw = false;
  else if (DrawEnabled && Viewer.Page >= 0) Viewer.DrawCurrentPage();
  UpdatePageLabel();
  // Zooming repaints, which a paint cannot do inside itself: it follows this paint.
  if (ZoomOnFirstPaint && Built) {
    ZoomOnFirstPaint = false;
    QTimer::singleShot(0, this, [this] { ZoomInSpeedClick(); });
  }
}

void TViewForm::CentreOnZoomPoint() {
  QScrollBar* h = ScrollBox1->horizontalScrollBar();
  QScrollBar* v = ScrollBox1->verticalScrollBar();
  // The range of a scroll box is the whole surface; Qt's maximum leaves out the visible part.
  const int hRange = h->maximum() + h->pageStep(), vRange = v->maximum() + v->pageStep();
  h->setValue(int(hRange * double(ZoomPointX) / 100 - ScrollBox1->viewport()->width() * 0.5));
  v->setValue(int(vRange * double(ZoomPointY) / 100 - ScrollBox1->viewport()->height() * 0.5));
  CentrePending = false;
}

void TViewForm::UpdatePageLabel() {
  const int32_t count = Viewer.PageCount(), page = Viewer.Page;
  std::string text = "Side " + std::to_string(page + 1);
  if (TwoPages && page + 1 < count) text += "+" + std::to_string(page + 2);
  Panel1->setText(QString::fromStdString(text + " / " + std::to_string(count)));
}

void TViewForm::UpdateButtons() {
  const int32_t count = Viewer.PageCount(), page = Viewer.Page;
  if (count == 1) {
    PrevBtn->setEnabled(false);
    NextBtn->setEnabled(false);
    TwoPagesBtn->setEnabled(false);
  } else {
    PrevBtn->setEnabled(page != 0);
    NextBtn->setEnabled(TwoPages ? page + 2 < count : page + 1 != count);
  }
  UpdatePageLabel();
}

void TViewForm::UpButtonClick() {
  if (TwoPages) {
    if (Viewer.Page > 1) Viewer.SetPage(Viewer.Page - 2);
  } else {
    Viewer.SetPage(Viewer.Page - 1);
  }
  UpdateButtons();
  Repaint();
}

void TViewForm::DownButtonClick() {
  if (TwoPages) {
    if (Viewer.Page + 2 <= Viewer.PageCount()) Viewer.SetPage(Viewer.Page + 2);
  } else {
    Viewer.SetPage(Viewer.Page + 1);
  }
  UpdateButtons();
  Repaint();
}

void TViewForm::TwoPagesBtnClick() {
  if (TwoPages) {
    TwoPages = false;
    TwoPagesBtn->setText("2 sider");
  } else {
    if (Viewer.Page % 2 == 1) Viewer.SetPage(Viewer.Page - 1);
    TwoPages = true;
    TwoPagesBtn->setText("1 side");
  }
  if (TTransObj* t = Viewer.Trans()) t->SetTwoPages(TwoPages);
  UpdateButtons();
  Repaint();
}

void TViewForm::ZoomInSpeedClick() {
  if (Viewer.GetZoom() >= cMaxZoom) return;
  TwoPagesBtn->setEnabled(false);
  DrawEnabled = false;
  if (TwoPages) {
    TwoPages = false;
    TwoPagesBtn->setText("2 sider");
    if (TTransObj* t = Viewer.Trans()) t->SetTwoPages(false);
  }
  if (!Zoomed) SetScrollBars(true);
  Viewer.SetZoom(Viewer.GetZoom() + 1);
  ZoomInBtn->setEnabled(Viewer.GetZoom() < cMaxZoom);
  ZoomOutBtn->setEnabled(true);
  Zoomed = true;
  Repaint();
  DrawEnabled = true;
  Repaint();
}

void TViewForm::ZoomOutSpeedClick() {
  if (Viewer.GetZoom() <= 1) return;
  DrawEnabled = false;
  Viewer.SetZoom(Viewer.GetZoom() - 1);
  if (Viewer.GetZoom() == 1) {
    Zoomed = false;
    SetScrollBars(false);
    TwoPagesBtn->setEnabled(Viewer.PageCount() > 1);
    ZoomOutBtn->setEnabled(false);
  }
  ZoomInBtn->setEnabled(Viewer.GetZoom() < cMaxZoom);
  Repaint();
  DrawEnabled = true;
  Repaint();
}

void TViewForm::PaintBox1MouseDown(bool left, int x, int y) {
  TTransObj* t = Viewer.Trans();
  if (!t || (left && Viewer.GetZoom() >= cMaxZoom)) return;
  uint8_t page = 0;
  int32_t xp = 0, yp = 0;
  bool hit = t->HitTestPage(x, y, page, xp, yp);
  if (hit && TwoPages && page == 1 && !NextBtn->isEnabled()) hit = false;
  if (DebugShown)
    Panel2->setText(QString("%1 (%2,%3) hit %4 side %5 (%6%,%7%) box %8x%9")
                        .arg(left ? "L" : "R").arg(x).arg(y).arg(hit).arg(page).arg(xp).arg(yp)
                        .arg(PaintBox1->width()).arg(PaintBox1->height()));
  if (!hit) return;
  ZoomPointX = xp;
  ZoomPointY = yp;
  if (left) {
    DrawEnabled = false;
    if (TwoPages) {
      TwoPages = false;
      TwoPagesBtn->setText("2 sider");
      t->SetTwoPages(false);
      if (page == 1) Viewer.SetPage(Viewer.Page + 1);
    }
    if (!Zoomed) {
      SetScrollBars(true);
      TwoPagesBtn->setEnabled(false);
    }
    Viewer.SetZoom(Viewer.GetZoom() + 1);
    ZoomInBtn->setEnabled(Viewer.GetZoom() < cMaxZoom);
    ZoomOutBtn->setEnabled(true);
    Zoomed = CentrePending = SkipNextDraw = true;
    UpdateButtons();
    Repaint();
    DrawEnabled = true;
    Repaint();
  } else if (Viewer.GetZoom() > 1) {
    DrawEnabled = false;
    Viewer.SetZoom(Viewer.GetZoom() - 1);
    ZoomInBtn->setEnabled(Viewer.GetZoom() < cMaxZoom);
    if (Viewer.GetZoom() == 1) {
      Zoomed = false;
      SetScrollBars(false);
      TwoPagesBtn->setEnabled(Viewer.PageCount() > 1);
      ZoomOutBtn->setEnabled(false);
    }
    CentrePending = true;
    Repaint();
    DrawEnabled = true;
    Repaint();
  }
}

void TViewForm::FormKeyDown(int& key, Qt::KeyboardModifiers) {
  QScrollBar* bar = nullptr;
  bool forward = false;
  int tenths = 1;
  switch (key) {
    case Qt::Key_PageUp: bar = ScrollBox1->verticalScrollBar(), tenths = 9; break;
    case Qt::Key_PageDown: bar = ScrollBox1->verticalScrollBar(), forward = true, tenths = 9; break;
    case Qt::Key_Left: bar = ScrollBox1->horizontalScrollBar(); break;
    case Qt::Key_Right: bar = ScrollBox1->horizontalScrollBar(), forward = true; break;
    case Qt::Key_Up: bar = ScrollBox1->verticalScrollBar(); break;
    case Qt::Key_Down: bar = ScrollBox1->verticalScrollBar(), forward = true; break;
    default: return;
  }
  key = 0;
  const int extent = bar->orientation() == Qt::Vertical ? ScrollBox1->viewport()->height()
                                                        : ScrollBox1->viewport()->width();
  // Qt's maximum is the scroll box's range less the visible extent.
  if (bar->maximum() < 1) return;
  const int step = extent / 10 * tenths;
  bar->setValue(forward ? std::min(bar->value() + step, bar->maximum()) : std::max(bar->value() - step, 0));
  PaintBox1->update();
}

void TViewForm::ScrollBox1Resize() {
  // The whole-page view follows the scroll box at once, so no page is drawn at the old size.
  if (!Zoomed) PaintBox1->resize(ScrollBox1->viewport()->size());
}

namespace {

// The printer's orientation as its device settings give it: 0 portrait, 1 landscape.
int OrientationOf(const ITQPrinter& printer) {
  QPrinter q;
  printer.GetDeviceSettings(q);
  return q.pageLayout().orientation() == QPageLayout::Landscape ? 1 : 0;
}

void SetOrientationOf(ITQPrinter& printer, int orientation) {
  QPrinter q;
  printer.GetDeviceSettings(q);
  q.setPageOrientation(orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer.SetDeviceSettings(q);
}

}  // namespace

void TViewForm::PrintBtnClick() {
  if (ReturnPrintToCaller) {
    ResultCode = 2;
    Close();
    return;
  }
  TProgPrint* prog = Viewer.GetProgPrint();
  auto* printer = prog ? dynamic_cast<ITQPrinter*>(&prog->GetPrinter()) : nullptr;
  if (!printer || Viewer.PageCount() == 0) return;
  const int index = printer->PrinterIndex();
  const int orientation = OrientationOf(*printer);
  TPrinterDlg dlg(*printer);
  dlg.RunSystemDialog = RunPrintDialog;
  dlg.Options = {TPrintDialogOption::poPageNums, TPrintDialogOption::poWarning};
  dlg.MinPage = dlg.FromPage = 1;
  dlg.MaxPage = dlg.ToPage = Viewer.PageCount();
  dlg.PrintRange = TPrintRange::prAllPages;
  if (!dlg.Execute() || !CheckPrinterKept(index, orientation)) return;
  prog->SetPrintRange(dlg.PrintRange == TPrintRange::prPageNums ? 2 : 0);
  prog->SetFromPage(dlg.FromPage - 1);
  prog->SetToPage(dlg.ToPage - 1);
  prog->SetCollate(dlg.Collate);
  prog->SetCopies(dlg.Copies());
  // The document prints its copies itself: the job is one copy of each page.
  const int deviceCopies = printer->Copies();
  printer->SetCopies(1);
  TQClose1->setEnabled(false);
  Panel1->setText("Udskriver...");
  struct TDone {
    TViewForm& F;
    ITQPrinter& P;
    int Copies;
    ~TDone() {
      P.SetCopies(Copies);
      F.TQClose1->setEnabled(true);
      F.UpdatePageLabel();
    }
  } done{*this, *printer, deviceCopies};
  Viewer.PrintFromPreview();
}

bool TViewForm::CheckPrinterKept(int previewedIndex, int previewedOrientation) {
  auto& printer = dynamic_cast<ITQPrinter&>(Viewer.GetProgPrint()->GetPrinter());
  const int index = printer.PrinterIndex();
  const int orientation = OrientationOf(printer);
  if (index == previewedIndex && orientation == previewedOrientation) return true;
  // The pages were laid out for the previewed printer and orientation: those stay.
  std::string text;
  if (index != previewedIndex) {
    const std::vector<std::string> names = printer.Printers();
    const std::string name = previewedIndex >= 0 && previewedIndex < static_cast<int>(names.size())
                                 ? names[static_cast<size_t>(previewedIndex)]
                                 : std::string();
    text = "Den aktive printer kan ikke ændres medens udskriften ses.\nDen aktive printer er: \n      " + name +
           "\n\nUdskriv alligevel ?";
  } else {
    text = std::string("Side orientering kan ikke ændres medens udskriften ses.\nDen nuværende orientering er: ") +
           (previewedOrientation == 0 ? "STÅENDE" : "LIGGENDE") + "\nUdskriv alligevel ?";
  }
  if (index != previewedIndex) printer.SetPrinterIndex(previewedIndex);
  SetOrientationOf(printer, previewedOrientation);
  return Prompt().Ask(text, TMsgKind::Warning, TMsgButtons::OkCancel, TModalResult::mrOk) == TModalResult::mrOk;
}

void TViewForm::PVExitButtonClick() { Close(); }

void TViewForm::TxtButtonClick() {
  if (!Viewer.DebugOn || Viewer.DebugFile.empty() || !Viewer.ProgPrint) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  struct TRestore {
    ~TRestore() { QApplication::restoreOverrideCursor(); }
  } restore;
  // The dump holds names and CPR numbers: only its owner may read it.
  const int fd = ::open(Viewer.DebugFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return;
  ::fchmod(fd, 0600);
  ::close(fd);
  Viewer.ProgPrint->DumpToFile(Viewer.DebugFile);
}
