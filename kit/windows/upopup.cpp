#include "kit/windows/upopup.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>

#include "kit/widgets/application.h"
#include "kit/widgets/textwidth.h"

TfPopup::TfPopup(QWidget* owner) : TfOIBaseDialog(owner) {
  SetName("fPopup");
  SetBorderStyle(TBorderStyle::bsDialog);
  SetCaption(Application().Title());
  DialogPos->SavePosition = false;
  Bevel1 = new QFrame(this);
  Bevel1->setFrameShape(QFrame::Panel);
  Bevel1->setFrameShadow(QFrame::Raised);
  Label1 = new QLabel(this);
  QFont f = Label1->font();
  f.setPointSize(10);
  Label1->setFont(f);
  SetBounds(0, 0, 200, 60);
}

TfPopup::~TfPopup() {
  if (CursorSaved) QApplication::restoreOverrideCursor();
}

void TfPopup::ShowMsg(const std::string& msg) {
  if (!CursorSaved) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CursorSaved = true;
  }
  const QString text = QString::fromStdString(msg);
  Label1->setText(text);
  Label1->adjustSize();
  const QFontMetrics fm(Label1->font());
  int width = Label1->width() + 36;
  // Wider until the text (a path, as a rule) is shown whole in the width less 60.
  while (fm.horizontalAdvance(text) > width - 60) width += 10;
  width = std::max(width, GetTextPixelWidth(Caption()) + 8);
  // The desktop draws the title bold, with its buttons beside it: the title is shown whole.
  width = std::max(width, WindowWidthForTitle(Caption()));
  const int height = Label1->height() + 32;
  Bevel1->setGeometry(8, 8, width - 16, height - 16);
  Label1->move(18, (height - Label1->height()) / 2);
  const QRect work = WorkArea();
  SetBounds(work.x() + (work.width() - width) / 2, work.y() + (work.height() - height) / 2, width,
            height);
  show();
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfPopup::HideMsg() {
  hide();
  if (CursorSaved) {
    QApplication::restoreOverrideCursor();
    CursorSaved = false;
  }
}

namespace {
TfPopup*& ProgramPopupPointer() {
  static TfPopup* p = nullptr;
  return p;
}
}  // namespace

TfPopup& CreateProgramPopup() {
  if (!ProgramPopupPointer()) ProgramPopupPointer() = CreateForm<TfPopup>();
  return *ProgramPopupPointer();
}

TfPopup* ProgramPopup() { return ProgramPopupPointer(); }

void FreeProgramPopup() {
  delete ProgramPopupPointer();
  ProgramPopupPointer() = nullptr;
}
