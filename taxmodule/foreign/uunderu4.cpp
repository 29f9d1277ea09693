#include "taxmodule/foreign/uunderu4.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/numdate.h"
#include "base/prompt.h"
#include "data/helaar.h"
#include "data/kundesession.h"
#include "kit/widgets/application.h"
#include "kit/widgets/entrytable.h"
#include "taxcalc/foreign/virkopdatering.h"

namespace {

struct TVisning {
  bool Kol[5];
  int Bredde, BreddeStor;
};
// Visible columns and text width by person mode.
constexpr TVisning kVisning[8] = {
    {{true, true, false, false, false}, 459, 574}, {{true, true, true, false, false}, 389, 486},
    {{true, true, false, true, false}, 389, 486},  {{true, true, true, true, true}, 249, 311},
    {{true, false, false, true, true}, 389, 486},  {{true, false, false, true, false}, 459, 574},
    {{true, true, true, true, false}, 319, 399},   {{true, true, false, true, true}, 319, 399}};

}  // namespace

int TfUnderUdland4::TextWidth(int mode, bool largeFonts) {
  if (mode < 0 || mode > 7) return 249;
  return largeFonts ? kVisning[mode].BreddeStor : kVisning[mode].Bredde;
}

TfUnderUdland4::TfUnderUdland4(QWidget* owner, TKundeSession& s, const TUdlandKompRec& rec, int mode, int kind)
    : TfOIBaseDialog(owner), Rec(std::make_unique<TUdlandKompRec>(rec)) {
  setWindowFlag(Qt::Dialog);
  SetCaption("Sømandsindkomst pgf. 33 C (D.I.S.)");
  HelpContext = kind == 4 ? 40200 : 0;
  PopupMenu1 = AddCalculatorMenu(*this);
  auto* layout = new QVBoxLayout(this);
  TEntryGrid& g = Model;
  TCellComponent amount = TCellComponent::Numeric("iii,iii,iii");
  amount.Alignment = TCellAlign::caRight;
  g.Columns = {TCellComponent::Text(100), amount, amount, amount, amount};
  g.ColWidths = {TextWidth(mode, StoreSkrifter()), 70, 70, 70, 70};
  const char* titles[5] = {"", " Person 1", " P1: Helår", " Person 2", " P2: Helår"};
  for (int c = 0; c < 5; ++c) g.Cell(0, c).Text = titles[c];
  if (mode >= 0 && mode <= 7)
    for (int c = 1; c < 5; ++c) g.SetColHidden(c, !kVisning[mode].Kol[c]);
  const char* rows[3] = {"DIS-indkomst", "Fradrag i DIS-indkomst", "Antal dage med DIS-indkomst"};
  const std::size_t ofs[3] = {sektion3::Dis, sektion3::DisFradrag, sektion3::DisDage};
  for (int r = 1; r <= 3; ++r) {
    g.Cell(r, 0).Text = rows[r - 1];
    for (int c = 1; c < 5; ++c) {
      TCell& cell = g.Cell(r, c);
      cell.Number = RoundDecimals(0, Rec->Hale3.Bel(ofs[r - 1], (c - 1) / 2 + 1, (c - 1) % 2 + 1));
      cell.Locked = true;
      cell.Color = clSilver;
    }
  }
  InputTable = new TOvcTable(g, this);
  InputTable->setObjectName("InputTable");
  InputTable->setFont(QApplication::font());
  InputTable->OnCalculatorDrop = [this](int row, int col, const std::string& text) { DropOnCell(row, col, text); };
  layout->addWidget(InputTable, 1);
  auto* bottom = new QHBoxLayout;
  const TStamdataRec& stam = s.StamData().Rec;
  labP1Dage = new QLabel(QString("Person 1: %1 dage.").arg(CalcLiableDays(stam, 1)), this);
  labP2Dage = new QLabel(QString("Person 2: %1 dage.").arg(CalcLiableDays(stam, 2)), this);
  labP1Dage->setObjectName("labP1Dage");
  labP2Dage->setObjectName("labP2Dage");
  labP2Dage->setVisible(stam.CivilSt != 2);
  bottom->addWidget(labP1Dage);
  bottom->addWidget(labP2Dage);
  bottom->addStretch(1);
  TQOk1 = new QPushButton("&OK", this);
  TQCancel1 = new QPushButton("&Fortryd", this);
  TQHelp1 = new QPushButton(QString::fromUtf8("&Hjælp"), this);
  for (QPushButton* b : {TQOk1, TQCancel1, TQHelp1}) bottom->addWidget(b);
  layout->addLayout(bottom);
  connect(TQOk1, &QPushButton::clicked, this, [this] { TQOk1Click(); });
  connect(TQCancel1, &QPushButton::clicked, this, [this] { TQCancel1Click(); });
  connect(TQHelp1, &QPushButton::clicked, this,
          [this] { Application().HelpCommand(THelpCommand::Context, GetActiveHelpContext()); });
  int width = 40;
  for (int c = 0; c < 5; ++c)
    if (!g.IsColHidden(c)) width += g.ColWidths[c];
  SetBounds(Left(), Top(), width, 180);
}

void TfUnderUdland4::TQOk1Click() {
  // Nothing here is stored, but the next computation request computes anew.
  if (ClearComputed) ClearComputed();
  SetModalResult(TModalResult::mrOk);
}

long TfUnderUdland4::GetActiveHelpContext() const {
  if (const long calc = ActiveCalculatorHelpContext()) return calc;
  return HelpContext;
}

bool TfUnderUdland4::ShowHelp(int command, long& topic) const {
  (void)command;
  topic = GetActiveHelpContext();
  return false;
}

void TfUnderUdland4::FormClose(TCloseAction& action) {
  TfOIBaseDialog::FormClose(action);
  CloseMainCalculator();
}

void TfUnderUdland4::TQCancel1Click() { SetModalResult(TModalResult::mrCancel); }

void TfUnderUdland4::DropOnCell(int, int, const std::string&) { ShowInfo("Beløb kan kun overføres til åbne felter"); }
