// The dialog for one user's initials and name.
#include "taxmodule/system/ubruger.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/prompt.h"
#include "base/tpstring.h"
#include "taxmodule/dlgknapper.h"

TfBruger::TfBruger(QWidget* owner) : TfOIBaseDialog(owner) {
  SetName("fBruger");
  SetCaption("Brugeroprettelse");
  SetBorderStyle(TBorderStyle::bsDialog);
  auto* l1 = new QLabel("Initialer", this);
  l1->setGeometry(12, 16, 60, 17);
  edId = new QLineEdit(this);
  edId->setGeometry(80, 12, 50, 21);
  edId->setMaxLength(3);
  auto* l2 = new QLabel("Navn", this);
  l2->setGeometry(12, 44, 60, 17);
  edNavn = new QLineEdit(this);
  edNavn->setGeometry(80, 40, 240, 21);
  const TDlgKnapper k = MakeDlgKnapper(this, 84, 76);
  btnOK = k.OK;
  btnCancel = k.Cancel;
  btnHelp = k.Help;
  connect(btnOK, &QPushButton::clicked, this, [this] {
    if (CheckOK()) SetModalResult(TModalResult::mrOk);
  });
  SetBounds(0, 0, 336, 140);
}

void TfBruger::Setdata(const std::string& caption) { SetCaption(caption); }

bool TfBruger::CheckOK() {
  if (!TrimBlanks(edNavn->text().toStdString()).empty()) return true;
  ShowError("Brugers navn skal udfyldes. Prøv igen.");
  edNavn->setFocus();
  return false;
}

void TfBruger::FormShow() {
  TfOIBaseDialog::FormShow();
  edNavn->setFocus();
}
