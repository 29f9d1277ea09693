// The choice of the open customer's computation type.
#include "taxmodule/customers/uskattevalg.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "taxmodule/dlgknapper.h"

TfSkatteValg::TfSkatteValg(QWidget* owner) : TfOIBaseDialog(owner) {
  SetName("fSkatteValg");
  SetCaption("Beregningstype");
  SetBorderStyle(TBorderStyle::bsDialog);
  HelpContext = 800;
  gbType = new QGroupBox(" Vælg beregningstype ", this);
  gbType->setGeometry(12, 8, 250, 80);
  rbForskud = new QRadioButton("Forskudsskat", gbType);
  rbSlut = new QRadioButton("Slutskat", gbType);
  auto* l = new QVBoxLayout(gbType);
  l->addWidget(rbForskud);
  l->addWidget(rbSlut);
  const TDlgKnapper k = MakeDlgKnapper(this, 12, 100, 88);
  btnOK = k.OK;
  btnCancel = k.Cancel;
  btnHelp = k.Help;
  connect(btnOK, &QPushButton::clicked, this, [this] {
    Confirmed = true;
    SetModalResult(TModalResult::mrOk);
  });
  SetBounds(0, 0, 276, 140);
}

void TfSkatteValg::Setup(uint8_t kundeType) {
  Confirmed = false;
  (kundeType == 1 ? rbSlut : rbForskud)->setChecked(true);
}

uint8_t TfSkatteValg::Result(bool& computed) const {
  computed = false;
  return rbSlut->isChecked() ? 1 : 2;
}
