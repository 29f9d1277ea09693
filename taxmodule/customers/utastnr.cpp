// The dialog in which the user types a customer number to open.
#include "taxmodule/customers/utastnr.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "base/prompt.h"
#include "base/tpstring.h"
#include "base/sysregi.h"
#include "kit/controls/chistcbx.h"
#include "kit/widgets/application.h"
#include "kit/windows/ctqbtn.h"
#include "taxmodule/customers/kundenr.h"
#include "taxmodule/dlgknapper.h"

TfTastNr::TfTastNr(QWidget* owner) : TfOIBaseDialog(owner) {
  SetName("fTastNr");
  SetCaption("Indtast kundenummer...");
  SetBorderStyle(TBorderStyle::bsDialog);
  HelpContext = 54700;
  Label1 = new QLabel("Indtast et kundenummer (blank for kundeliste)", this);
  Label1->setGeometry(24, 12, 300, 17);
  edKundeNr = new THistoryCombo(this);
  edKundeNr->setGeometry(24, 32, 300, 21);
  const TDlgKnapper k = MakeDlgKnapper(this, 24 + 300 - 3 * 75 - 2 * 5, 68);
  btnOK = k.OK;
  btnCancel = k.Cancel;
  btnHelp = k.Help;
  connect(btnOK, &QPushButton::clicked, this, [this] { OKClick(); });
  SetBounds(0, 0, FormWidth(TTQBtn::ScreenDpi()), 110);
}

int TfTastNr::FormWidth(int dpi) { return dpi > 96 ? static_cast<int>(std::lround(350 * 1.25)) : 350; }

void TfTastNr::Setup(char yearDigit) {
  YearDigit = yearDigit;
  edKundeNr->SetIniSectionName("TastHistory");
  edKundeNr->SetIniFileName(GetDefaultIniName());
  edKundeNr->lineEdit()->setMaxLength(76);
  edKundeNr->SetText("");
}

std::string TfTastNr::FileName() const {
  const std::string entry = edKundeNr->Text();
  return TrimBlanks(entry).empty() ? std::string() : KundeFilNavn(entry, YearDigit);
}

void TfTastNr::OKClick() {
  const std::string fault = CheckTastKundeNr(edKundeNr->Text());
  if (!fault.empty()) {
    QApplication::beep();
    ShowError(fault);
    edKundeNr->setFocus();
    return;
  }
  btnOK->setFocus();
  edKundeNr->AddCurrentText();
  SetModalResult(TModalResult::mrOk);
}
