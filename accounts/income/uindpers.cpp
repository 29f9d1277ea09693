#include "accounts/income/uindpers.h"

#include <cmath>

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/indkomst.h"
#include "accounts/core/records/person.h"
#include "accounts/core/records/sortobj.h"
#include "accounts/core/summaries/oplseddel.h"
#include "accounts/core/summaries/sumperson.h"
#include "accounts/income/uindlon.h"
#include "accounts/income/uindrow.h"

TPrIndParams TfIndPers::Parameters() {
  TPrIndParams p;
  p.Kind = cKindPersGoder;
  p.Variant = TPrIndVariant::SubInsDel;
  p.InputCols = 6;
  p.SumCols = 3;
  p.InputWidths = {70, 70, 70, 55, 30, 25};
  p.SumWidths = {70, 70, 70};
  p.MinRows = 2;
  p.SumRowLimit = 2;
  p.SumCaption = " Sum ";
  p.NoteColumn = ctNote;
  p.AmountColumns = {ctDetteAar, ctSidsteAar};
  p.CarryLockColumns = {ctSidsteAar};
  p.SortRunsAfterChange = false;
  p.ProtectedRows = true;
  p.CaptionWithPerson = true;
  return p;
}

TfIndPers::TfIndPers(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int person)
    : TfIndPers(owner, s, forms, person, Parameters()) {
  // Without last year's columns the sum's last-year column goes too.
  ApplyHiddenColumns(SumGrid, ColumnSettings({2}, {}));
  InitBuffers();
  SetHints();
  HelpId = -1;
}

TfIndPers::TfIndPers(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int person, TPrIndParams params)
    : TfPrListe(owner, s, forms, std::move(params), {ctSidsteAar}, {ctSENr, ctBilag, ctNote}) {
  SetName(P.Kind == cKindPersGoder ? "fIndPers" : "fIndAfsk");
  CurrentPerson = person;
  InputGrid.Columns[ctTekst] = TCellComponent::Text(100);
  InputGrid.Columns[ctDetteAar] = PrBeloebCelle();
  InputGrid.Columns[ctSidsteAar] = PrBeloebCelle();
  InputGrid.Columns[ctSENr] = PrSENrCelle();
  InputGrid.Columns[ctBilag] = PrBilagCelle();
  InputGrid.Columns[ctNote] = TCellComponent::CheckBox();
  SumGrid.Columns[0] = TCellComponent::Text(100);
  for (int c = 1; c <= 2; ++c) {
    SumGrid.Columns[c] = TCellComponent::Numeric("iii,iii,iii", 0);
    SumGrid.Columns[c].Alignment = TCellAlign::caRight;
  }
  for (auto& c : SumGrid.Columns) c.ReadOnly = true;
  if (!S.Sum3Kolonne) S.Sum3Kolonne = std::make_unique<T3KolonneObj>();
  ApplyHiddenColumns(InputGrid, HiddenColumns);
}

std::unique_ptr<TObjList>& TfIndPers::ListSlot() const { return SumPerson(S, static_cast<uint8_t>(CurrentPerson)).PersGoder; }

std::unique_ptr<TBasisObj> TfIndPers::NewRecord() const { return std::make_unique<TPersGoderObj>(); }

void TfIndPers::LoadRow(int r) { LoadToAarRow(InputGrid, r, static_cast<const TPersGoderObj&>(Rec(r))); }

void TfIndPers::StoreRow(int r) { StoreToAarRow(InputGrid, r, static_cast<TPersGoderObj&>(Rec(r))); }

std::string TfIndPers::ItemText(int r) const { return static_cast<const TPersGoderObj&>(Rec(r)).GetTekst(); }

bool TfIndPers::PaaOplysningsseddel(int r) const {
  return ErPersGodePaaOplysningsseddel(S, static_cast<uint8_t>(CurrentPerson), r);
}

bool TfIndPers::CanDeleteItem(int r) {
  return KanSletteSeddelLinie(ItemText(r),
                              PaaOplysningsseddel(r) ? static_cast<const TPersGoderObj&>(Rec(r)).OplSeddelNr : 0);
}

bool TfIndPers::IsItemProtected(int r) const { return PaaOplysningsseddel(r); }

bool TfIndPers::IsCellComputed(int r, int col) const {
  (void)col;
  return r >= 1 && PaaOplysningsseddel(r);
}

void TfIndPers::RecomputeSums() {
  if (!S.Sum3Kolonne) S.Sum3Kolonne = std::make_unique<T3KolonneObj>();
  BeregnPersGoder(S, static_cast<uint8_t>(CurrentPerson));
}

int TfIndPers::SumRowCount() const { return 1; }

void TfIndPers::LoadSumRow(int r) {
  const T3KolonneObj& sum = *S.Sum3Kolonne;
  SumGrid.SetText(r, 0, sum.GetTekst());
  SumGrid.SetNumber(r, 1, sum.Beloeb1);
  SumGrid.SetNumber(r, 2, sum.Beloeb2);
}

void TfIndPers::FreeSums() { S.Sum3Kolonne.reset(); }

void TfIndPers::SortItems(bool ascending) {
  SortEntryList(List(), TPersGoderSortObj(State.LastSortColumn), ascending, [this] { return NewRecord(); });
}
