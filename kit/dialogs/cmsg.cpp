// The message list window.
#include "kit/dialogs/cmsg.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

#include "base/prompt.h"
#include "print/prttextfile.h"
#include "print/prtcanvas.h"
#include "kit/widgets/application.h"

TfMsgDlg::TfMsgDlg(TMsgDlg& owner, QWidget* parent) : TfOIBaseDialog(parent), Owner(owner) {
  SetName("fMsgDlg");
  Scaled = false;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Memo = new QPlainTextEdit(this);
  Memo->setObjectName("Memo");
  Memo->setFont(QFont("Courier", 8));
  Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo->setReadOnly(true);
  Memo->installEventFilter(this);
  layout->addWidget(Memo, 1);
  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  auto* row = new QHBoxLayout(Panel1);
  row->addStretch(1);
  Button1 = new QPushButton("OK", Panel1);
  Button1->setObjectName("Button1");
  Button1->setDefault(true);
  Button1->setFixedSize(75, 25);
  PrintButton = new QPushButton("&Print...", Panel1);
  PrintButton->setObjectName("PrintButton");
  PrintButton->setFixedSize(75, 25);
  row->addWidget(Button1);
  row->addWidget(PrintButton);
  row->addStretch(1);
  layout->addWidget(Panel1);
  connect(Button1, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrOk); });
  connect(PrintButton, &QPushButton::clicked, this, [this] {
    PrintButtonClick();
    SetModalResult(TModalResult::mrYes);
  });
  SetBounds(0, 0, 435, 300);
}

bool TfMsgDlg::MemoKeyAllowed(int key) {
  return key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Up || key == Qt::Key_Down;
}

bool TfMsgDlg::eventFilter(QObject* watched, QEvent* e) {
  if (watched == Memo && e->type() == QEvent::KeyPress && !MemoKeyAllowed(static_cast<QKeyEvent*>(e)->key()))
    return true;
  return TfOIBaseDialog::eventFilter(watched, e);
}

void TfMsgDlg::PrintButtonClick() {
  if (!Owner.UseDefaultPrintFunction || !Owner.Printer) return;
  const TBusyScope busy;
  std::vector<std::string> lines;
  for (const QString& l : Memo->toPlainText().split('\n')) lines.push_back(l.toStdString());
  PrintTextLines(*Owner.Printer, lines);
}

TMsgDlg::TMsgDlg(QObject* owner) : TOIBaseComponent(owner) {}

bool TMsgDlg::Execute() {
  std::unique_ptr<TfMsgDlg> dlg(CreateForm<TfMsgDlg>(*this));
  Dialog = dlg.get();
  // A memo that is not enabled takes no focus and no selection, but stays legible and scrolls:
  // a disabled one greys the text and locks its scroll bars, hiding the lines below the window.
  dlg->Memo->setFocusPolicy(Enabled ? Qt::StrongFocus : Qt::NoFocus);
  dlg->Memo->setTextInteractionFlags(Enabled ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                             : Qt::NoTextInteraction);
  dlg->PrintButton->setVisible(PrintBtn);
  dlg->SetCaption(Titel);
  QStringList lines;
  for (const std::string& l : Txt) lines << QString::fromStdString(l);
  dlg->Memo->setPlainText(lines.join('\n'));
  // Centred on the screen.
  const QRect work = WorkArea();
  dlg->SetBounds(work.x() + (work.width() - Width) / 2, work.y() + (work.height() - Height) / 2, Width, Height);
  if (OnDialogShown) {
    TfMsgDlg* d = dlg.get();
    QTimer::singleShot(0, d, [this, d] { OnDialogShown(*d); });
  }
  const TModalResult result = dlg->ShowModal();
  Dialog = nullptr;
  if (result == TModalResult::mrOk) {
    PrintChosen = false;
    return true;
  }
  if (result == TModalResult::mrYes) {
    PrintChosen = true;
    return true;
  }
  return false;
}

void PrintTextLines(TPrtPrinter& printer, const std::vector<std::string>& lines) {
  if (printer.Printing()) printer.EndDoc();
  const std::unique_ptr<TPrnTextFile> fil = AssignTQPrn(printer);
  fil->Rewrite();
  for (const std::string& l : lines) fil->WriteLn(l);
  fil->Close();
}
