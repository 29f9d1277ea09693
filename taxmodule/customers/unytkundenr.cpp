// The dialog in which a new customer gets its number.
#include "taxmodule/customers/unytkundenr.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "base/prompt.h"
#include "kit/widgets/application.h"
#include "kit/windows/ctqbtn.h"
#include "taxmodule/customers/kundenr.h"
#include "taxmodule/dlgknapper.h"

TfNytKundeNr::TfNytKundeNr(QWidget* owner, double widthFactor, char yearDigit, std::string dataFolder)
    : TfOIBaseDialog(owner), YearDigit(yearDigit), DataFolder(std::move(dataFolder)) {
  SetName("fNytKundeNr");
  SetCaption("Gem kunde");
  SetBorderStyle(TBorderStyle::bsDialog);
  HelpContext = 54200;
  Label1 = new QLabel("Indtast kundenummer:", this);
  Label1->setGeometry(24, 12, 300, 17);
  edKundeNr = new QLineEdit(this);
  edKundeNr->setGeometry(24, 32, 300, 21);
  edKundeNr->setMaxLength(76);
  const TDlgKnapper k = MakeDlgKnapper(this, 24 + 300 - 3 * 75 - 2 * 5, 68);
  btnOK = k.OK;
  btnCancel = k.Cancel;
  btnHelp = k.Help;
  connect(btnOK, &QPushButton::clicked, this, [this] { OKClick(); });
  SetBounds(0, 0, FormWidth(TTQBtn::ScreenDpi(), widthFactor), 110);
}

int TfNytKundeNr::FormWidth(int dpi, double widthFactor) {
  return dpi > 96 ? static_cast<int>(std::lround(350 * widthFactor)) : 350;
}

std::string TfNytKundeNr::FileName() const {
  return KundeNrAf(edKundeNr->text().toStdString()) + "." + std::string(1, YearDigit) + "D1";
}

void TfNytKundeNr::SetKundeNr(const std::string& number) {
  edKundeNr->setText(QString::fromStdString(number));
  edKundeNr->selectAll();
}

void TfNytKundeNr::OKClick() {
  std::string number;
  const std::string fault = CheckNytKundeNr(edKundeNr->text().toStdString(), DataFolder, YearDigit, number);
  if (!number.empty()) edKundeNr->setText(QString::fromStdString(number));
  if (!fault.empty()) {
    QApplication::beep();
    ShowError(fault);
    edKundeNr->setFocus();
    return;
  }
  SetModalResult(TModalResult::mrOk);
}
