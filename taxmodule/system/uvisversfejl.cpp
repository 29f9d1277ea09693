// The version check's error window.
#include "taxmodule/system/uvisversfejl.h"

#include <QLabel>
#include <QPushButton>

#include "base/tpstring.h"

TVisFejlInfo::TVisFejlInfo(QWidget* owner) : TfOIBaseDialog(owner) {
  SetName("VisFejlInfo");
  SetCaption("Opdateringskontrol");
  SetBorderStyle(TBorderStyle::bsDialog);
  labOverordnetFejl = new QLabel(
      QString::fromUtf8("Der kunne ikke etableres forbindelse til Zazereru Dudidazedu's web-server. "
                        "Programpakken's version kan derfor ikke kontrolleres."),
      this);
  labOverordnetFejl->setWordWrap(true);
  labOverordnetFejl->setGeometry(12, 12, 400, 34);
  labFejlaarsag = new QLabel(QString::fromUtf8("Fejlårsag:"), this);
  labFejlaarsag->setGeometry(12, 56, 400, 17);
  lFejlAarsag = new QLabel(this);
  lFejlAarsag->setWordWrap(true);
  lFejlAarsag->setGeometry(12, 76, 400, 48);
  btnLuk = new QPushButton("Luk", this);
  btnLuk->setDefault(true);
  btnLuk->setGeometry(175, 134, 75, 25);
  connect(btnLuk, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrOk); });
  SetBounds(0, 0, 424, 170);
}

void SetErrorText(TVisFejlInfo& window, const std::string& message) {
  window.lFejlAarsag->setText(QString::fromStdString(CutAtNul(message)));
}
