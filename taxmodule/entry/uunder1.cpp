#include "taxmodule/entry/uunder1.h"

#include <cmath>

#include "data/dageperiode.h"
#include "data/helaar.h"
#include "kit/widgets/entrygrid.h"
#include "kit/windows/utqsdi.h"
#include "taxmodule/shell/sdimain.h"

namespace {

std::string TaxTitle(int taxKind) { return taxKind == 1 ? "A-skat" : "B-skat"; }

// The field's value object of the person, column 1; nullptr when the customer lacks the field.
TSSpcFelt0Obj* FieldLines(TKundeSession& s, const std::string& fieldNoText, int person) {
  return s.RecordsExist() ? GetFeltValueObj(s, std::stoi(fieldNoText), person, 1) : nullptr;
}

int IncomeYear(TKundeSession& s) {
  const int aar = s.RecordsExist() ? s.Kunde().IndkomstAar : 0;
  return aar >= 2001 && aar <= 2256 ? aar : cHelaarIndkomstAar;
}

template <size_t N>
void CopyToRecord(const std::array<TFeltCelle, N>& blocks, const std::array<TFeltCelle*, N>& targets) {
  for (size_t i = 0; i < N; ++i)
    if (targets[i]) *targets[i] = blocks[i];
}

}  // namespace

TfUnderSpec1::TfUnderSpec1(QWidget* owner, TKundeSession& kunde) : TfUnderSpec3(owner, kunde) {
  SetName("fUnderSpec1");
  SetCaption("Arbejdsmarkedsbidragspligtige beløb - Person 1");
  FirstUsedAmount = 0;
  LastUsedAmount = 6;
  ClearedAmounts = 7;
}

void TfUnderSpec1::Setup(int gridColumn, const std::string& fieldNoText, int taxKind, bool partYear, int person,
                         const TBlocks& blocks) {
  Blocks = blocks;
  std::vector<TSpecKolonne> columns{{"Indtægt", 0}, {"Nettobeløb", 2}};
  if (partYear) columns.push_back({"Helårsbeløb", 3});
  columns.insert(columns.end(), {{TaxTitle(taxKind), 4}, {"AM-bidrag", 5}, {"SP-bidrag", 6}});
  SumGridModel.SetRowCount(5);
  const char* const labels[] = {"Bidragspligtige beløb", "Beregnet AM-bidrag heraf", "Beregnet SP-bidrag heraf",
                                "Sum herefter"};
  for (int r = 0; r < 4; ++r) SumGridModel.Cell(r, cSpecTekstKol).Text = labels[r];
  SetupLines(FieldLines(Kunde, fieldNoText, person), fieldNoText, person, partYear, columns, partYear ? 3 : -1, 255,
             85);
  if (gridColumn == 2 || gridColumn == 5)
    SetCaption("AM-bidragspligtige beløb - Person " + std::to_string(gridColumn == 2 ? 1 : 2));
}

double TfUnderSpec1::AmRate() const { return Kunde.Satser().GetAarSats(Person, IncomeYear(Kunde), true, 1, false); }
double TfUnderSpec1::SpRate() const { return Kunde.Satser().GetAarSats(Person, IncomeYear(Kunde), false, 1, true); }

bool TfUnderSpec1::Deceased() const {
  return Kunde.RecordsExist() && IsPersonMarkedInStamdata(Kunde.StamData().Rec, Person);
}

void TfUnderSpec1::CommitAmount(int row, int col, double value, TSSpcLineObj& line) {
  const int amount = Columns[col - 1].Amount;
  const double rate = AmRate() + SpRate();
  if (amount == 0) {
    line.Bel[0] = value;
    line.Bel[1] = Deceased() ? 0 : rate * value;
    line.Bel[2] = line.Bel[0] - line.Bel[1];
  } else if (amount == 2) {
    line.Bel[2] = value;
    line.Bel[0] = Deceased() ? value : value / (1 - rate);
    line.Bel[1] = Deceased() ? 0 : rate * line.Bel[0];
  } else {
    line.Bel[amount] = value;
    return;
  }
  line.Bel[3] = line.Bel[2];
  if (Kunde.RecordsExist()) CalcHelaarsBeloeb(Kunde, FieldNo, line.Bel[3], Kunde.StamData().Rec, Person, line.Bel[2]);
  for (int a : {0, 2, 3}) ShowAmount(row, a);
}

void TfUnderSpec1::ShowSums() {
  TfUnderSpec3::ShowSums();
  const double am = Sums[0] * AmRate(), sp = Sums[0] * SpRate();
  SumGridModel.SetNumber(1, 1, std::round(am));
  SumGridModel.SetNumber(2, 1, std::round(sp));
  SumGridModel.SetNumber(3, 1, std::round(Sums[0] - am - sp));
}

void TfUnderSpec1::PutSums(bool deletedEmpty) {
  const int p = Person;
  if (deletedEmpty) {
    Blocks[1].At(p, 1).Mark = 0;
    Blocks[3].SetBel(p, 1, 0);
    Blocks[3].SetBel(p, 2, 0);
    Blocks[4].SetBel(p, 1, 0);
    Blocks[5].SetBel(p, 1, 0);
    return;
  }
  const double* S = Sums;
  Blocks[0].SetBel(p, 1, S[0]);
  Blocks[0].SetBel(p, 2, S[3] + S[1]);
  Blocks[1].SetBel(p, 1, S[2]);
  Blocks[1].SetBel(p, 2, S[3]);
  Blocks[2].SetBel(p, 1, S[1]);
  Blocks[2].SetBel(p, 2, S[1]);
  Blocks[3].SetBel(p, 1, S[4]);
  Blocks[4].SetBel(p, 1, S[5]);
  Blocks[5].SetBel(p, 1, S[6]);
}

void TfUnderSpec1::PutBlocksInRecord() { CopyToRecord(Blocks, FieldBlocks); }

bool TfUnderSpec1::GetResult(TBlocks& blocks) const {
  blocks = Blocks;
  return ValueObject && ValueObject->Count() > 0;
}

TfUnderSpec2::TfUnderSpec2(QWidget* owner, TKundeSession& kunde) : TfUnderSpec3(owner, kunde) {
  SetName("fUnderSpec2");
  FirstUsedAmount = 0;
  LastUsedAmount = 4;
}

void TfUnderSpec2::Setup(const std::string& fieldNoText, int taxKind, bool partYear, int person,
                         const TBlocks& blocks) {
  Blocks = blocks;
  std::vector<TSpecKolonne> columns{{"Indtægt", 2}};
  if (partYear) columns.push_back({"Helårsbeløb", 3});
  columns.push_back({TaxTitle(taxKind), 4});
  SumGridModel.SetRowCount(1);
  SumGridModel.Cell(0, cSpecTekstKol).Text = "Sum";
  SetupLines(FieldLines(Kunde, fieldNoText, person), fieldNoText, person, partYear, columns,
             partYear ? static_cast<int>(columns.size()) : -1, 226, 80);
  SetCaption("Specifikation - Person " + std::to_string(Person));
}

void TfUnderSpec2::PutSums(bool deletedEmpty) {
  const int p = Person;
  if (deletedEmpty) {
    Blocks[0].At(p, 1).Mark = 0;
    Blocks[1].SetBel(p, 1, 0);
    Blocks[1].SetBel(p, 2, 0);
    return;
  }
  Blocks[0].SetBel(p, 1, Sums[2]);
  Blocks[0].SetBel(p, 2, Sums[3]);
  Blocks[1].SetBel(p, 1, Sums[4]);
}

void TfUnderSpec2::PutBlocksInRecord() { CopyToRecord(Blocks, FieldBlocks); }

bool TfUnderSpec2::GetResult(TBlocks& blocks) const {
  blocks = Blocks;
  return ValueObject && ValueObject->Count() > 0;
}

std::unique_ptr<TfUnderSpec1> NewUnderSpec1(TMainForm& main, QWidget* owner) {
  std::unique_ptr<TfUnderSpec1> w(CreateForm<TfUnderSpec1>(owner, main.Session));
  TieUnderSpecToMain(*w, main);
  return w;
}

std::unique_ptr<TfUnderSpec2> NewUnderSpec2(TMainForm& main, QWidget* owner) {
  std::unique_ptr<TfUnderSpec2> w(CreateForm<TfUnderSpec2>(owner, main.Session));
  TieUnderSpecToMain(*w, main);
  return w;
}
