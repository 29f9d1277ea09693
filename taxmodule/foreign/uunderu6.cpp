#include "taxmodule/foreign/uunderu6.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <tuple>

#include "base/tpstring.h"
#include "data/helaar.h"
#include "data/udlandbeloeb.h"
#include "kit/controls/cjusted.h"

namespace {
// Line 3 holds the currency, the allowance and the results; lines 1 and 2 the rates of board
// and of lodging.
constexpr int cFaellesLinje = 3;
}  // namespace

TfUdland6::TfUdland6(QWidget* owner, TKundeSession& kunde) : TfUdlandSpec(owner, kunde) {
  SetName("fUdland6");
  edDogn1 = NumberEdit(0, "0");
  edDogn2 = NumberEdit(0, "0");
  edSats1 = NumberEdit(4, "0,0000");
  edSats2 = NumberEdit(4, "0,0000");
  edBel1 = NumberEdit(0, "0");
  edBel2 = NumberEdit(0, "0");
  edIAlt = NumberEdit(0, "0");
  edKurs = NumberEdit(4, "0,0000");
  edDKSum = NumberEdit(0, "0");
  edGodt = NumberEdit(0, "0");
  edValuta = new QLineEdit(Body);
  edValuta->setMaxLength(20);
  for (TJustEdit* e : {edBel1, edBel2, edIAlt, edDKSum}) e->setReadOnly(true);
  labSubType = new QLabel(Body);
  auto* g = new QGridLayout(Body);
  g->addWidget(labSubType, 0, 0, 1, 2);
  g->addWidget(new QLabel("Satser", Body), 0, 2);
  int row = 1;
  for (auto [dogn, sats, bel] : {std::tuple{edDogn1, edSats1, edBel1}, std::tuple{edDogn2, edSats2, edBel2}}) {
    g->addWidget(dogn, row, 0);
    g->addWidget(new QLabel(QString::fromUtf8("døgn á"), Body), row, 1);
    g->addWidget(sats, row, 2);
    g->addWidget(bel, row, 3);
    ++row;
  }
  g->addWidget(edIAlt, row++, 3);
  g->addWidget(new QLabel("Valuta", Body), row, 0);
  g->addWidget(new QLabel("Kurs", Body), row++, 2);
  g->addWidget(edValuta, row, 0);
  g->addWidget(edKurs, row, 2);
  g->addWidget(edDKSum, row++, 3);
  g->addWidget(new QLabel(QString::fromUtf8("Godtgørelse fra arbejdsgiver"), Body), row, 0, 1, 3);
  g->addWidget(edGodt, row++, 3);
  g->addWidget(new QLabel(QString::fromUtf8("Fradrag i DKK efter godtgørelse"), Body), row, 0, 1, 3);
  g->addWidget(edDelAar, row++, 3);
  for (TJustEdit* e : {edDogn1, edDogn2, edSats1, edSats2, edKurs, edGodt})
    connect(e, &QLineEdit::editingFinished, this, [this] { edDogn1Exit(); });
}

void TfUdland6::SetupSpec(TSSpcFelt0Obj* list, int person, int subType, const std::string& captionText,
                          int halfRelief, const TFeltCelle& block, bool partYear, int fieldNo) {
  SetupCommon(list, captionText, halfRelief, person, block, partYear, fieldNo);
  SubType = subType == 2 ? 2 : 1;
  labSubType->setText(SubType == 1 ? "Kostudgifter" : "Boligudgifter");
  GroupBox->setTitle(QString::fromStdString(" Specifikation af felt " + std::to_string(fieldNo) + " for Person " +
                                            std::to_string(person == 1 ? 1 : 2) + " "));
  if (WorkLines->Count() == 0)
    for (int i = 0; i < 3; ++i) WorkLines->AddLine(std::make_unique<TSSpcLineObj>());
  LoadLines();
  ShowSums();
  TakeSnapshots();
}

TSSpcLineObj* TfUdland6::Line(int n) const { return dynamic_cast<TSSpcLineObj*>(WorkLines->GetLine(n - 1)); }

void TfUdland6::ShowLine(int n) {
  const TSSpcLineObj* l = Line(n);
  if (!l) return;
  if (n == SubType) {
    Show(edSats1, l->Bel[0], 4);
    Show(edSats2, l->Bel[1], 4);
    Show(edDogn1, l->Bel[4], 0);
    Show(edDogn2, l->Bel[5], 0);
  } else if (n == cFaellesLinje) {
    edValuta->setText(QString::fromStdString(l->GetText()));
    Show(edGodt, l->Bel[0], 0);
    Show(edDKSum, l->Bel[1], 0);
    Show(edDelAar, l->Bel[2], 0);
    Show(edHelAar, l->Bel[3], 0);
    Show(edKurs, l->Bel[4], 4);
  }
}

void TfUdland6::StoreLine(int n) {
  TSSpcLineObj* l = Line(n);
  if (!l) return;
  if (n == cFaellesLinje) {
    l->SetText(TrimBlanks(edValuta->text().toStdString()));
    l->Bel[0] = Value(edGodt);
    l->Bel[1] = Value(edDKSum);
    l->Bel[2] = Value(edDelAar);
    l->Bel[3] = Value(edHelAar);
    l->Bel[4] = Value(edKurs);
    l->Bel[5] = 0;
    return;
  }
  l->SetText("Bruges");
  const bool own = n == SubType;
  l->Bel[0] = own ? Value(edSats1) : 0;
  l->Bel[1] = own ? Value(edSats2) : 0;
  l->Bel[2] = l->Bel[3] = 0;
  l->Bel[4] = own ? Value(edDogn1) : 0;
  l->Bel[5] = own ? Value(edDogn2) : 0;
}

void TfUdland6::ReadEdits() {
  V.Dogn1 = Value(edDogn1);
  V.Dogn2 = Value(edDogn2);
  V.Sats1 = Value(edSats1);
  V.Sats2 = Value(edSats2);
  V.Godt = Value(edGodt);
  V.Kurs = Value(edKurs);
  V.HelAar = Value(edHelAar);
}

void TfUdland6::Compute() {
  BeregnKostLogiBeloeb(V.Bel1, V.Bel2, V.IAlt, V.DelAar, V.DKSum, V.Godt, V.Kurs, V.Sats2, V.Sats1, V.Dogn2,
                       V.Dogn1);
}

void TfUdland6::ShowValues() {
  Show(edDogn1, V.Dogn1, 0);
  Show(edDogn2, V.Dogn2, 0);
  Show(edSats1, V.Sats1, 4);
  Show(edSats2, V.Sats2, 4);
  Show(edBel1, V.Bel1, 0);
  Show(edBel2, V.Bel2, 0);
  Show(edIAlt, V.IAlt, 0);
  Show(edKurs, V.Kurs, 4);
  Show(edDKSum, V.DKSum, 0);
  Show(edGodt, V.Godt, 0);
  Show(edDelAar, V.DelAar, 0);
  Show(edHelAar, V.HelAar, 0);
}

void TfUdland6::LoadLines() {
  for (int n = 1; n <= WorkLines->Count(); ++n) ShowLine(n);
  ReadEdits();
  Compute();
  ShowValues();
}

void TfUdland6::ShowSums() {
  double sums[9];
  SumSpcLines(*WorkLines, sums);
  V.DelAar = sums[2];
  V.HelAar = sums[3];
  Show(edDelAar, V.DelAar, 0);
  Show(edHelAar, V.HelAar, 0);
}

void TfUdland6::Recalc() {
  for (int n = 1; n <= 3; ++n) StoreLine(n);
  ReadEdits();
  Compute();
  V.HelAar = FullYear(V.DelAar);
  ShowValues();
  for (int n = 1; n <= 3; ++n) StoreLine(n);
  ShowSums();
}

void TfUdland6::edDogn1Exit() {
  if (!IsEmptyInput()) Recalc();
}

bool TfUdland6::IsEmptyInput() const {
  return Value(edSats1) == 0 && Value(edSats2) == 0 && Value(edKurs) == 0 && Value(edGodt) == 0;
}

// After "Nulstil &data" no line is left, and an empty specification needs no currency or rate.
bool TfUdland6::CheckRequired() {
  if (WorkLines->Count() == 0) return true;
  if (!RequireFilled(edValuta) || !RequireFilled(edKurs)) return false;
  for (TJustEdit* e : {edSats1, edSats2})
    if (TrimBlanks(e->Text()).empty()) e->SetText("0,0000");
  return true;
}

std::vector<const QLineEdit*> TfUdland6::SnapshotEdits() const { return {edDelAar, edHelAar}; }
