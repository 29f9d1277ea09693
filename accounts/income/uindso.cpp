#include "accounts/income/uindso.h"

#include <algorithm>
#include <cmath>

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/indkomst.h"
#include "accounts/core/records/person.h"
#include "accounts/core/records/sortobj.h"
#include "accounts/core/summaries/sumperson.h"
#include "accounts/forms/uprstate.h"
#include "accounts/shell/sdimain.h"
#include "accounts/vinduer.h"
#include "base/prompt.h"
#include "kit/widgets/entrytable.h"

namespace {

TSoIndkObj& So(const TObjList& l, int r) { return *static_cast<TSoIndkObj*>(l.GetItem(r)); }

uint8_t Person(int p) { return static_cast<uint8_t>(p); }

}  // namespace

std::string SoDageFejl() { return "Antal dage skal være mellem 0 og " + std::to_string(cMaxSoDage); }

TPrIndParams TfIndSo::Parameters() {
  TPrIndParams p;
  p.Kind = cKindIndSo;
  p.InputCols = 15;
  p.SumCols = 6;
  p.InputWidths = {100, 50, 30, 69, 69, 69, 69, 69, 69, 69, 69, 69, 55, 30, 25};
  p.SumWidths = {40, 100, 70, 70, 70, 70};
  p.MinRows = 2;
  p.SumRowLimit = 2;
  p.SumHeaderHeight = 17;
  p.SumCaption = " Sum SK-numre ";
  p.InputStretch = ctTekst;
  p.SumStretch = 1;
  p.PickListColumn = ctSkNr;
  p.NoteColumn = ctNote;
  for (int c = ctFradragsIndkomst; c <= ctSPBidrag2; ++c) p.AmountColumns.push_back(c);
  p.CarryLockColumns = {ctIndkomst2, ctAZedi2, ctAMBidrag2, ctSPBidrag2};
  p.SortRunsAfterChange = false;
  p.PerPerson = true;
  return p;
}

TfIndSo::TfIndSo(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int person)
    : TfPrSkListe(owner, s, forms, Parameters(), {ctIndkomst2, ctAZedi2, ctAMBidrag2, ctSPBidrag2},
                  {ctSENr, ctBilag, ctNote}, person) {
  SetName("fIndSo");
  InputGrid.Columns[ctTekst] = TCellComponent::Text(100);
  // No range on the days: the form tells of a number above a year itself, and keeps it.
  InputGrid.Columns[ctDage] = TCellComponent::Numeric("999", 0, TPictureDataType::pdDouble);
  for (int c = ctFradragsIndkomst; c <= ctSPBidrag2; ++c) InputGrid.Columns[c] = PrBeloebCelle();
  InputGrid.Columns[ctSENr] = PrSENrCelle();
  InputGrid.Columns[ctBilag] = PrBilagCelle();
  InputGrid.Columns[ctNote] = TCellComponent::CheckBox();
  SumGrid.Columns[0] = TCellComponent::Numeric("9999", 0, TPictureDataType::pdWord);
  SumGrid.Columns[1] = TCellComponent::Text();
  for (int c = 2; c <= 5; ++c) SumGrid.Columns[c] = TCellComponent::Numeric("iii,iii,iii", 0);
  for (auto& c : SumGrid.Columns) c.ReadOnly = true;
  ApplyHiddenColumns(InputGrid, HiddenColumns);
  InputGrid.SetColHidden(ctFradragsIndkomst, true);
  InputGrid.OnActiveCellChanged = [this](int, int col) {
    if (col == ctDage) FDageFejlVist = false;
  };
  if (!S.SumSoIndk) S.SumSoIndk = std::make_unique<TSumLonIndkObj>();
  Start();
}

std::unique_ptr<TObjList>& TfIndSo::PersonList(TPersonObj& person) const { return person.SoIndkomster; }

std::unique_ptr<TBasisObj> TfIndSo::NewRecord() const { return std::make_unique<TSoIndkObj>(); }

uint16_t TfIndSo::GetSkNr(int r) const { return So(List(), r).SkNr; }

void TfIndSo::SetSkNr(int r, uint16_t skNr) { So(List(), r).SkNr = skNr; }

void TfIndSo::LoadRow(int r) {
  const TSoIndkObj& k = So(List(), r);
  InputGrid.SetText(r, ctTekst, k.GetTekst());
  InputGrid.SetNumber(r, ctSkNr, k.SkNr);
  InputGrid.SetNumber(r, ctDage, k.AntalDage);
  InputGrid.SetNumber(r, ctFradragsIndkomst, k.GetFradragsIndkomst(1));
  for (int year = 1; year <= 2; ++year) {
    const int c = year == 1 ? ctIndkomst1 : ctIndkomst2;
    InputGrid.SetNumber(r, c, k.GetIndkomst(year));
    InputGrid.SetNumber(r, c + 1, k.GetAZedi(year));
    InputGrid.SetNumber(r, c + 2, k.GetAMBidrag(year));
    InputGrid.SetNumber(r, c + 3, k.GetSPBidrag(year));
  }
  InputGrid.SetNumber(r, ctSENr, k.SENr);
  InputGrid.SetNumber(r, ctBilag, k.Bilag);
  InputGrid.Cell(r, ctNote).Checked = k.HarNote == 1;
}

void TfIndSo::StoreRow(int r) {
  TSoIndkObj& k = So(List(), r);
  k.SetTekst(InputGrid.Text(r, ctTekst));
  k.SkNr = static_cast<uint16_t>(std::trunc(std::clamp(InputGrid.Number(r, ctSkNr), 0.0, 9999.0)));
  k.AntalDage = InputGrid.Number(r, ctDage);
  k.SetFradragsIndkomst(1, InputGrid.Number(r, ctFradragsIndkomst));
  for (int year = 1; year <= 2; ++year) {
    const int c = year == 1 ? ctIndkomst1 : ctIndkomst2;
    k.SetIndkomst(year, InputGrid.Number(r, c));
    k.SetAZedi(year, InputGrid.Number(r, c + 1));
    k.SetAMBidrag(year, InputGrid.Number(r, c + 2));
    k.SetSPBidrag(year, InputGrid.Number(r, c + 3));
  }
  k.SENr = static_cast<int32_t>(std::trunc(std::clamp(InputGrid.Number(r, ctSENr), 0.0, 99999999.0)));
  k.Bilag = BilagNr(InputGrid.Number(r, ctBilag));
}

std::string TfIndSo::ItemText(int r) const { return So(List(), r).GetTekst(); }

void TfIndSo::ClearForbidden(int r) {
  const uint8_t p = Person(CurrentPerson);
  IsSoSkNrGruppe209(S, p, r);
  IsSoSkNrGruppe203(S, p, r);
  IsSoSkNrGruppe202(S, p, r);
  ClearSoSPBidrag(S, p, r);
}

bool TfIndSo::IsCellComputed(int r, int col) const {
  const uint8_t p = Person(CurrentPerson);
  switch (col) {
    case ctFradragsIndkomst: return true;
    case ctDage: return IsSoSkNrGruppe209(S, p, r);
    case ctAZedi1:
    case ctAZedi2: return IsSoSkNrGruppe203(S, p, r);
    case ctAMBidrag1:
    case ctAMBidrag2: return IsSoSkNrGruppe202(S, p, r);
    // Never filled in: this year's is cleared, last year's is kept as it came.
    case ctSPBidrag1:
    case ctSPBidrag2: IsSoSkNrGruppe202(S, p, r); return ClearSoSPBidrag(S, p, r);
    default: return false;
  }
}

void TfIndSo::DoneEditChecks(int r, int col) {
  TfPrSkListe::DoneEditChecks(r, col);
  if (col == ctDage && So(List(), r).AntalDage > cMaxSoDage && !FDageFejlVist) {
    FDageFejlVist = true;
    ShowError(SoDageFejl());
  }
}

bool TfIndSo::ValidateRow(int r) {
  if (So(List(), r).AntalDage <= cMaxSoDage) return true;
  ShowInfo(SoDageFejl());
  FocusCell(r, ctDage);
  return false;
}

void TfIndSo::TrimEmptyRows() {
  const int shown = CurrentPerson;
  for (int p = 1; p <= 2; ++p) {
    if (p == shown) continue;
    CurrentPerson = p;
    TfPrSkListe::TrimEmptyRows();
  }
  CurrentPerson = shown;
  TfPrSkListe::TrimEmptyRows();
}

void TfIndSo::RecomputeSums() {
  if (!S.SumSoIndk) S.SumSoIndk = std::make_unique<TSumLonIndkObj>();
  BeregnSoIndk(S, Person(CurrentPerson));
}

int TfIndSo::SumRowCount() const { return S.SumSoIndk ? std::max(S.SumSoIndk->GetCount() - 1, 1) : 1; }

void TfIndSo::LoadSumRow(int r) {
  const TSumLonIndkObj& sum = *S.SumSoIndk;
  SumGrid.SetNumber(r, 0, sum.GetSkNr(r));
  SumGrid.SetText(r, 1, sum.GetTekst(r));
  SumGrid.SetNumber(r, 2, sum.GetIndkomst(r));
  SumGrid.SetNumber(r, 3, sum.GetAZedi(r));
  SumGrid.SetNumber(r, 4, sum.GetAMBidrag(r));
  SumGrid.SetNumber(r, 5, sum.GetSPBidrag(r));
}

void TfIndSo::FreeSums() { S.SumSoIndk.reset(); }

void TfIndSo::SortItems(bool ascending) {
  SortEntryList(List(), TSoSortObj(State.LastSortColumn), ascending, [this] { return NewRecord(); });
}

void RegisterIndSoForm() {
  PRVinduesFabrikker().Indtastning[cKindIndSo] = [](TMainForm& main, int person) -> TfTQSDICh* {
    auto* form = CreateForm<TfIndSo>(nullptr, main.PR, EntryFormsOf(main), person);
    AttachEntryForm(*form, main);
    return form;
  };
}
