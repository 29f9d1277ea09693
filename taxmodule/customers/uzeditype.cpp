// The questions about the computation type.
#include "taxmodule/customers/uzeditype.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "data/gemkunde.h"
#include "kit/widgets/application.h"

TfZediType::TfZediType(int text, QWidget* owner) : TfOIBaseDialog(owner) {
  SetName("fZediType");
  SetCaption("Beregningstype");
  SetBorderStyle(TBorderStyle::bsDialog);
  labText = new QLabel(QString::fromStdString(Text(text)), this);
  labText->setGeometry(16, 12, 380, 40);
  labText->setWordWrap(true);
  cbIkkeIgen = new QCheckBox("Kontrollér ikke dette igen", this);
  cbIkkeIgen->setGeometry(16, 60, 250, 19);
  btnJa = new QPushButton("&Ja", this);
  btnJa->setDefault(true);
  btnNej = new QPushButton("&Nej", this);
  btnHjaelp = new QPushButton("&Hjælp", this);
  int x = 148;
  for (QPushButton* b : {btnJa, btnNej, btnHjaelp}) {
    b->setGeometry(x, 92, 75, 25);
    x += 82;
  }
  connect(btnJa, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrYes); });
  connect(btnNej, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrNo); });
  connect(btnHjaelp, &QPushButton::clicked, this,
          [this] { Application().HelpCommand(THelpCommand::Context, HelpContext); });
  SetBounds(0, 0, 412, 130);
}

std::string TfZediType::Text(int text) {
  return text == 0 ? "Ønskes indstillingen Vælg beregningstype (ved nyoprettelse)\r\nændret fra "
                     "Forskudsskat til Slutskat?"
                   : "Ønskes forskudsskat ændret til slutskat for denne kunde?";
}

TZediTypeSvar ShowZediType(int text) {
  TfZediType dlg(text);
  TZediTypeSvar svar;
  svar.Ja = dlg.ShowModal() == TModalResult::mrYes;
  svar.IkkeIgen = dlg.cbIkkeIgen->isChecked();
  return svar;
}

void AskDefaultBeregningstype(const TAskZediType& ask, const std::string& programIniFile) {
  const bool kontroller = GetKontroller(programIniFile);
  if (GetBeregningstype(programIniFile) != 2 || !kontroller) return;
  const TZediTypeSvar svar = ask(0);
  if (svar.Ja) SetBeregningstype(1);
  // A setting is written only when its value changes.
  if (kontroller != !svar.IkkeIgen) SetKontroller(!svar.IkkeIgen);
}

bool AskKundeBeregningstype(TKundeRec& kunde, const TAskZediType& ask) {
  if (GetKundeBeregningstype(kunde) != 2 || !GetKundeKontroller(kunde)) return false;
  const TZediTypeSvar svar = ask(1);
  if (svar.Ja) {
    SetKundeBeregningstype(kunde, 1);
    SetKundeKontroller(kunde, !svar.IkkeIgen);
    return true;
  }
  if (svar.IkkeIgen) {
    SetKundeKontroller(kunde, false);
    return true;
  }
  return false;
}
