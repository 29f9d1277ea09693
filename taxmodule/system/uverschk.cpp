// The newer-version window.
#include "taxmodule/system/uverschk.h"

#include <QLabel>
#include <QPushButton>

TVisVersionsInfo::TVisVersionsInfo(QWidget* owner) : TfOIBaseDialog(owner) {
  SetName("VisVersionsInfo");
  SetCaption("Programopdatering");
  SetBorderStyle(TBorderStyle::bsDialog);
  labVersion = new QLabel(this);
  lblVersionPaaNet = new QLabel(this);
  lKontakt = new QLabel(this);
  int y = 12;
  for (QLabel* l : {labVersion, lblVersionPaaNet, lKontakt}) {
    l->setWordWrap(true);
    l->setGeometry(12, y, 400, l == lblVersionPaaNet ? 48 : 32);
    y += l->height() + 8;
  }
  btnLuk = new QPushButton("Luk", this);
  btnLuk->setDefault(true);
  btnLuk->setGeometry(175, y + 4, 75, 25);
  connect(btnLuk, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrOk); });
  SetBounds(0, 0, 424, y + 40);
}

void SetVersionTexts(TVisVersionsInfo& window, const std::string& published, const std::string& product,
                     const std::string& own, const std::string& hjemmeside) {
  window.labVersion->setText(
      QString::fromStdString("Denne benyttede version af " + product + " er version " + own + "."));
  std::string net = "Der findes en nyere version (" + published + ") som kan hentes på Zazereru Dudidazedu's hjemmeside";
  net += hjemmeside.empty() ? "." : ": " + hjemmeside + ".";
  window.lblVersionPaaNet->setText(QString::fromStdString(net));
  window.lKontakt->setText(QString::fromStdString("Kontakt evt. din IT-ansvarlige for at få " + product + " opdateret."));
}
