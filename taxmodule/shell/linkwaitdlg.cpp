// Wait notice for the municipality data.
#include "taxmodule/shell/linkwaitdlg.h"

#include <QLabel>
#include <QVBoxLayout>

TfLinkWaitDlg::TfLinkWaitDlg(QWidget* owner) : TForm(owner) {
  SetName("fLinkWaitDlg");
  SetBorderStyle(TBorderStyle::bsDialog);
  SetCaption("KV:Zazi 2009");
  Label1 = new QLabel(QString::fromUtf8("Indlæser kommuneoplysninger. Vent venligst."), this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  setCursor(Qt::WaitCursor);
  SetBounds(Left(), Top(), 320, 80);
}

void TfLinkWaitDlg::CloseWait() { SetModalResult(TModalResult::mrOk); }

void TfLinkWaitDlg::AbortWait() { SetModalResult(TModalResult::mrAbort); }
