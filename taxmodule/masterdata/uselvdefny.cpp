#include "taxmodule/masterdata/uselvdefny.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "base/prompt.h"
#include "base/tpstring.h"
#include "kit/controls/cjusted.h"
#include "taxmodule/dlgknapper.h"

namespace {

TJustEdit* SatsFelt(QWidget* parent, int y) {
  auto* e = new TJustEdit(parent);
  e->setGeometry(110, y, 70, 21);
  e->SetDecimals(2);
  e->SetCommaChar(',');
  e->SetThousandChar('.');
  e->SetComma(true);
  e->SetAllowNegativ(false);
  e->SetLegalInput(TLegalType::liDigits);
  e->SetAlignment(TJustAlignment::taRightJustify);
  e->setMaxLength(5);
  e->SetText("0,00");
  return e;
}

}  // namespace

TfSelvDefNy::TfSelvDefNy(QWidget* owner) : TForm(owner) {
  SetName("fSelvDefNy");
  SetCaption("Definér satser");
  SetBorderStyle(TBorderStyle::bsDialog);
  HelpContext = 50100;
  lblOverskrift = new QLabel("Skatteprocenter:", this);
  lblOverskrift->setGeometry(16, 12, 260, 17);
  const char* navne[] = {"Kommune", "Kirke", "Begr. skpl."};
  TJustEdit** felter[] = {&KommPct, &KirkePct, &BegrPct};
  for (int i = 0; i < 3; ++i) {
    auto* l = new QLabel(navne[i], this);
    l->setGeometry(16, 42 + i * 28, 90, 17);
    *felter[i] = SatsFelt(this, 40 + i * 28);
    auto* pct = new QLabel("%", this);
    pct->setGeometry(186, 42 + i * 28, 16, 17);
  }
  const TDlgKnapper k = MakeDlgKnapper(this, 16, 130);
  TQOk1 = k.OK;
  TQCancel1 = k.Cancel;
  TQHelp1 = k.Help;
  connect(TQOk1, &QPushButton::clicked, this, [this] { TQOk1Click(); });
  SetBounds(0, 0, 268, 170);
}

void TfSelvDefNy::VisSatser(const std::string& kommune, const std::string& kirke, bool begrAktiv,
                            const std::string& begr) {
  const std::string tekster[] = {kommune, kirke, begr};
  TJustEdit* felter[] = {KommPct, KirkePct, BegrPct};
  for (int i = 0; i < 3; ++i) {
    // The edit drops the blank that pads a rate label.
    try {
      felter[i]->SetText(TrimBlanks(tekster[i]));
    } catch (const std::exception&) {
      felter[i]->setText(QString::fromStdString(TrimBlanks(tekster[i])));
    }
    FVist[i] = felter[i]->Text();
  }
  lblOverskrift->setText("Selvdefinerede satser for personen");
  QPalette pal = lblOverskrift->palette();
  pal.setColor(QPalette::WindowText, Qt::black);
  lblOverskrift->setPalette(pal);
  BegrPct->setEnabled(begrAktiv);
  QPalette bp = BegrPct->palette();
  bp.setColor(QPalette::Base, begrAktiv ? QApplication::palette().color(QPalette::Base) : QColor(192, 192, 192));
  BegrPct->setPalette(bp);
}

void TfSelvDefNy::HentSatser(double& kommune, double& kirke, double& begr) const {
  kommune = FSatser[0];
  kirke = FSatser[1];
  begr = FSatser[2];
}

bool TfSelvDefNy::SatsAendret(int i) const {
  const TJustEdit* felter[] = {KommPct, KirkePct, BegrPct};
  return felter[i]->Text() != FVist[i];
}

void TfSelvDefNy::TQOk1Click() {
  TJustEdit* felter[] = {KommPct, KirkePct, BegrPct};
  if (!SatsAendret(0) && !SatsAendret(1) && !SatsAendret(2)) {
    SetModalResult(TModalResult::mrCancel);
    return;
  }
  static const char* tom[] = {"Kommune-skatteprocent skal altid udfyldes.", "Kirke-skatteprocent skal altid udfyldes.",
                              "Procentsats for begrænset skattepligt skal altid udfyldes."};
  static const char* ulovlig[] = {"Den angivne kommunesats er ikke lovlig.",
                                  "Den angivne Kirke-procentsats er ikke lovlig.",
                                  "Den angivne procentsats for begrænset skattepligt er ikke lovlig."};
  std::array<double, 3> v{};
  for (int i = 0; i < 3; ++i) {
    const std::string t = TrimTrail(felter[i]->Text());
    const char* fejl = t.empty() ? tom[i] : !TryStrToRate(t, v[i]) ? ulovlig[i] : nullptr;
    if (fejl) {
      QApplication::beep();
      ShowError(fejl);
      felter[i]->setFocus();
      return;
    }
  }
  FSatser = v;
  SetModalResult(TModalResult::mrOk);
}
