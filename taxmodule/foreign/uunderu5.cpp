#include "taxmodule/foreign/uunderu5.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/numdate.h"
#include "base/progpaths.h"
#include "base/prompt.h"
#include "base/tpstring.h"
#include "data/helaar.h"
#include "data/udlandbeloeb.h"
#include "kit/controls/cjusted.h"

TfUdlandSpec::TfUdlandSpec(QWidget* owner, TKundeSession& kunde) : TfOIBaseDialog(owner), Kunde(kunde) {
  setWindowFlag(Qt::Dialog);
  SetBorderStyle(TBorderStyle::bsDialog);
  SetCaption("Specifikation");
  auto* layout = new QVBoxLayout(this);
  GroupBox = new QGroupBox(this);
  Body = new QWidget(GroupBox);
  auto* boxLayout = new QVBoxLayout(GroupBox);
  boxLayout->addWidget(Body);
  edDelAar = NumberEdit(0, "0");
  edHelAar = NumberEdit(0, "0");
  edDelAar->setReadOnly(true);
  P2Panel = new QWidget(GroupBox);
  auto* p2 = new QHBoxLayout(P2Panel);
  p2->setContentsMargins(0, 0, 0, 0);
  p2->addWidget(new QLabel(QString::fromUtf8("Helår"), P2Panel));
  p2->addStretch();
  edHelAar->setParent(P2Panel);
  p2->addWidget(edHelAar);
  boxLayout->addWidget(P2Panel);
  layout->addWidget(GroupBox);
  auto* buttons = new QHBoxLayout;
  DelBtn = new QPushButton(QString::fromUtf8("Nulstil &data"), this);
  OkBtn = new QPushButton(QString::fromUtf8("&OK"), this);
  CancelBtn = new QPushButton(QString::fromUtf8("&Fortryd"), this);
  buttons->addWidget(DelBtn);
  buttons->addStretch();
  buttons->addWidget(OkBtn);
  buttons->addWidget(CancelBtn);
  layout->addLayout(buttons);
  connect(OkBtn, &QPushButton::clicked, this, [this] { OkBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
  connect(DelBtn, &QPushButton::clicked, this, [this] { DelBtnClick(); });
}

TfUdlandSpec::~TfUdlandSpec() = default;

TJustEdit* TfUdlandSpec::NumberEdit(int decimals, const std::string& text) {
  auto* e = new TJustEdit(Body);
  e->SetDecimals(static_cast<uint8_t>(decimals));
  e->SetCommaChar(',');
  e->SetThousandChar('.');
  e->SetComma(decimals > 0);
  e->SetLegalInput(TLegalType::liDigits);
  e->SetAlignment(TJustAlignment::taRightJustify);
  e->setMaxLength(20);
  e->SetText(text);
  return e;
}

double TfUdlandSpec::Value(const TJustEdit* e) {
  // The edit takes digits only; a text it still cannot read counts as nothing entered.
  try {
    return VersionStrToFloat(e->Text());
  } catch (const EConvertError&) {
    return 0;
  }
}

void TfUdlandSpec::Show(TJustEdit* e, double v, int decimals) {
  e->SetText(FormatAmount(0, static_cast<uint8_t>(decimals), false, v));
}

double TfUdlandSpec::FullYear(double amount) {
  double hel = amount;
  if (Kunde.RecordsExist()) CalcHelaarsBeloeb(Kunde, FieldNo, hel, Kunde.StamData().Rec, Person, amount);
  return hel;
}

void TfUdlandSpec::SetupCommon(TSSpcFelt0Obj* list, const std::string& captionText, int halfRelief, int person,
                               const TFeltCelle& block, bool partYear, int fieldNo) {
  if (!list) throw ERangeError("Felt " + std::to_string(fieldNo) + " har ingen specifikation");
  CheckPersonKolonne(person, 1);
  List = list;
  WorkLines.reset(static_cast<TSSpcFelt0Obj*>(list->CreateCopy().release()));
  list->CopyTo(*WorkLines);
  Person = person;
  FieldNo = fieldNo;
  Block = block;
  Deleted = false;
  if (!captionText.empty())
    SetCaption("Specifikation - " + captionText);
  else
    SetCaption(halfRelief == 1 ? "Specifikation - pgf. 33 A - halv lempelse" : "Specifikation - pgf. 33 A");
  const bool exempt = Kunde.RecordsExist() && IsFeltExemptFromHelaar(Kunde.BerParam(), Kunde.StamData().Rec,
                                                                     Kunde.Kunde().RecInd, person, fieldNo);
  P2Panel->setVisible(partYear && !exempt);
}

void TfUdlandSpec::TakeSnapshots() {
  Snapshots.clear();
  for (const QLineEdit* e : SnapshotEdits()) Snapshots.push_back(e->text().toStdString());
}

bool TfUdlandSpec::RequireFilled(QLineEdit* e) {
  if (!TrimBlanks(e->text().toStdString()).empty()) return true;
  Prompt().Message("Feltet skal udfyldes!", TMsgKind::Information);
  e->setFocus();
  return false;
}

void TfUdlandSpec::OkBtnClick() {
  OkBtn->setFocus();
  if (!CheckRequired()) return;
  if (!Deleted && !IsEmptyInput()) Recalc();
  DeleteEmptySpcLines(*WorkLines);
  if (WorkLines->Count() > 0 || !Deleted) {
    Block.SetBel(Person, 1, Value(edDelAar));
    Block.SetBel(Person, 2, Value(edHelAar));
  } else {
    Block.At(Person, 1).Mark = 0;
  }
  // No save and no changed mark here: the list is the line form's private copy, which reaches
  // the customer with that form's OK (which marks it changed) and the file with the overview's
  // save; a save now would write nothing of it, and a mark would stay after the form's Annuller.
  WorkLines->CopyTo(*List);
  SetModalResult(TModalResult::mrOk);
  if (!IsModal()) Close();
}

void TfUdlandSpec::CancelBtnClick() {
  CancelBtn->setFocus();
  bool same = true;
  const std::vector<const QLineEdit*> edits = SnapshotEdits();
  for (size_t i = 0; i < edits.size(); ++i)
    if (i >= Snapshots.size() || edits[i]->text().toStdString() != Snapshots[i]) same = false;
  if (!same && Prompt().Ask("Data er ændret. Ønsker du at beholde ændringer?", TMsgKind::Confirmation,
                            TMsgButtons::YesNo, TModalResult::mrYes) == TModalResult::mrYes) {
    OkBtnClick();
    return;
  }
  SetModalResult(TModalResult::mrCancel);
  if (!IsModal()) Close();
}

void TfUdlandSpec::DelBtnClick() {
  if (Prompt().Ask("Vil du slette underspecifikationen?", TMsgKind::Confirmation, TMsgButtons::YesNo,
                   TModalResult::mrNo) != TModalResult::mrYes)
    return;
  ResetEdits();
  ClearSpcLinesOf(*WorkLines);
  Deleted = true;
  OkBtnClick();
}

bool TfUdlandSpec::GetSpecResult(TFeltCelle& block) const {
  block = Block;
  return WorkLines && WorkLines->Count() > 0;
}

// ---- Days times an amount per day ----

TfUdland5::TfUdland5(QWidget* owner, TKundeSession& kunde) : TfUdlandSpec(owner, kunde) {
  SetName("fUdland5");
  edDogn = NumberEdit(0, "0");
  edBelob = NumberEdit(2, "0,00");
  auto* g = new QGridLayout(Body);
  labSpec = new QLabel(Body);
  g->addWidget(labSpec, 0, 0, 1, 2);
  g->addWidget(new QLabel("Standardfradrag", Body), 1, 0, 1, 2);
  g->addWidget(new QLabel(QString::fromUtf8("Indtast antal døgn"), Body), 2, 0);
  g->addWidget(edDogn, 2, 1);
  g->addWidget(new QLabel(QString::fromUtf8("Indtast beløb pr. dag"), Body), 3, 0);
  g->addWidget(edBelob, 3, 1);
  g->addWidget(new QLabel(QString::fromUtf8("Beløb"), Body), 4, 0);
  g->addWidget(edDelAar, 4, 1);
  for (TJustEdit* e : {edDogn, edBelob}) connect(e, &QLineEdit::editingFinished, this, [this] { edDognExit(); });
}

void TfUdland5::SetupSpec(TSSpcFelt0Obj* list, int halfRelief, const std::string& captionText, int person,
                          const TFeltCelle& block, bool partYear, int fieldNo) {
  SetupCommon(list, captionText, halfRelief, person, block, partYear, fieldNo);
  GroupBox->setTitle(QString::fromStdString(" Person " + std::to_string(person) + " "));
  labSpec->setText(QString::fromStdString("Specifikation af felt " + std::to_string(fieldNo)));
  if (WorkLines->Count() == 0) WorkLines->AddLine(std::make_unique<TSSpcLineObj>());
  LoadLine();
  ShowSums();
  TakeSnapshots();
}

TSSpcLineObj* TfUdland5::Line1() const { return dynamic_cast<TSSpcLineObj*>(WorkLines->GetLine(0)); }

void TfUdland5::LoadLine() {
  const TSSpcLineObj* l = Line1();
  if (!l || (l->Bel[2] == 0 && l->Bel[3] == 0)) {
    edDelAar->SetText("0");
    edHelAar->SetText("0");
    return;
  }
  CalcLine();
}

void TfUdland5::CalcLine() {
  TSSpcLineObj* l = Line1();
  if (!l) return;
  Show(edDogn, l->Bel[0], 0);
  Show(edBelob, l->Bel[1], 2);
  BeregnDagsatsBeloeb(l->Bel[2], l->Bel[0], l->Bel[1]);
  Show(edDelAar, l->Bel[2], 0);
  Show(edHelAar, l->Bel[3], 0);
  ResultAmount = l->Bel[2];
  ResultFullYear = l->Bel[3];
}

void TfUdland5::StoreLine() {
  TSSpcLineObj* l = Line1();
  if (!l) return;
  l->Bel[0] = Value(edDogn);
  l->Bel[1] = Value(edBelob);
  l->Bel[2] = Value(edDelAar);
  l->Bel[3] = Value(edHelAar);
  CalcLine();
}

void TfUdland5::ShowSums() {
  double sums[9];
  SumSpcLines(*WorkLines, sums);
  ResultAmount = sums[2];
  ResultFullYear = sums[3];
  Show(edDelAar, ResultAmount, 0);
  Show(edHelAar, ResultFullYear, 0);
}

void TfUdland5::Recalc() {
  StoreLine();
  ResultFullYear = FullYear(ResultAmount);
  Show(edHelAar, ResultFullYear, 0);
  StoreLine();
  ShowSums();
}

void TfUdland5::edDognExit() {
  if (!IsEmptyInput()) Recalc();
}

bool TfUdland5::IsEmptyInput() const { return Value(edDogn) == 0 && Value(edBelob) == 0; }

bool TfUdland5::CheckRequired() { return RequireFilled(edDogn) && RequireFilled(edBelob); }

std::vector<const QLineEdit*> TfUdland5::SnapshotEdits() const { return {edDogn, edBelob}; }

void TfUdland5::ResetEdits() {
  for (TJustEdit* e : {edDogn, edBelob, edDelAar, edHelAar}) e->SetText("0");
}
