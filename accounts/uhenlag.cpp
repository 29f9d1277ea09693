#include "accounts/uhenlag.h"

#include "accounts/core/prkundesession.h"
#include "accounts/core/sumhenlag.h"
#include "accounts/core/virktal.h"
#include "accounts/uprpostkol.h"

using namespace prpost;

namespace {

using R = THenlaeggelseObj;

TPrKodeKolonne InputKoder(int col, long help) {
  return {col, "Vælg inputprincip", help, {1, 2}, {"Ultimo beregnes", "Ultimo indtastes"}, "Ugyldigt inputprincip",
          false};
}

}  // namespace

TPrIndParams TfHenlag::Parameters() {
  return Parametre(cKindHenlag, {383, 70, 70}, 7, {ciNu, ciEx});
}

TPrPostParams TfHenlag::PostParameters() {
  TPrPostParams pp;
  pp.FirstItem = 0;
  pp.Header = {TekstKolonne<R>(),
               AndelKolonne<R>(),
               KodeKolonne(&R::InputPrincipHenl),
               KodeKolonne(&R::InputPrincipZedi),
               KodeKolonne(&R::VurdPrincipHenl),
               KodeKolonne(&R::VurdPrincipZedi),
               BilagKolonne(),
               NoteKolonne()};
  pp.HeaderIds = {ctBilag, ctNote};
  pp.NoteCol = ctNote;
  pp.ShareCol = ctAndel;
  pp.Codes = {InputKoder(ctInputHen, 9101), InputKoder(ctInputZedi, 9102), VurdHenlKoder(ctVurdHen, 3300),
              VurdZediKoder(ctVurdZedi)};
  for (int kind = 0; kind <= 4; ++kind) pp.Rows.push_back(TalRaekke<R>(kind, kind == 2 ? Procent() : AlleBeloeb()));
  pp.YearCols = {ciNu, ciEx};
  pp.CarryLocksLastYear = true;
  pp.DeleteNoun = "henlæggelsen";
  pp.PercentRow = 3;
  return pp;
}

TfHenlag::TfHenlag(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms)
    : TfPrPost(owner, s, forms, Parameters(), PostParameters()) {
  SetName("fHenlag");
  InitData();
}

std::unique_ptr<TObjList>& TfHenlag::ListSlot() const { return S.Kunde().Henlaeggelser; }

std::unique_ptr<TBasisObj> TfHenlag::NewRecord() const {
  auto r = std::make_unique<R>();
  if (SinglePerson()) r->AndelPerson1 = 100;
  return r;
}

bool TfHenlag::IsHeaderLocked(int item, int col) const {
  return (col == ctInputHen || col == ctVurdHen) && IsHenlaeggelseFraVirk(S, item);
}

bool TfHenlag::IsDeleteLocked(int item) const { return IsHenlaeggelseFraVirk(S, item); }

bool TfHenlag::CanDeleteItem(int item) { return CanDeleteHenlaeggelse(S, item); }

bool TfHenlag::IsAmountDerived(int item, int row, int col) const {
  const bool nu = col == ciNu;
  switch (row) {
    case 1: return nu ? IsHenlaeggelseUltimoBeregnet(S, item) : IsHenlaeggelseFraVirk(S, item);
    case 2: return nu && IsHenlaeggelseTilAfgangBeregnet(S, item);
    case 3: return !IsUdskudtZediUltimoBeregnet(S, item);
    case 4: return IsHenlaeggelseFraVirk(S, item);
    case 5: return IsUdskudtZediUltimoBeregnet(S, item);
    default: return false;
  }
}

void TfHenlag::Recompute() { OpdaterHenlaeggelser(S); }

void TfHenlag::RecomputeSums() {
  if (!S.SumHenlaeggelser) S.SumHenlaeggelser = std::make_unique<TSumHenlagObj>();
  BeregnHenlaeggelser(S, false);
}

int TfHenlag::SumRowCount() const {
  return S.SumHenlaeggelser ? std::max(S.SumHenlaeggelser->GetCount(), 1) : 1;
}

void TfHenlag::LoadSumRow(int r) { LoadTalSumRow(*this, S.SumHenlaeggelser.get(), r, 6); }

void TfHenlag::FreeSums() { S.SumHenlaeggelser.reset(); }

void RegisterHenlagForm() {
  RegistrerForm<TfHenlag>(cKindHenlag);
}
