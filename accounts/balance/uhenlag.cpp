#include "accounts/balance/uhenlag.h"

using namespace prpost;

namespace {

using R = THenlaeggelseObj;

TPrKodeKolonne InputKoder(int col, long help) {
  return {col,  "Vælg inputprincip", help, {1, 2}, {"Ultimo beregnes", "Ultimo indtastes"}, "Ugyldigt inputprincip",
          false};
}

}  // namespace

TPrIndParams TfHenlag::Parameters() { return Parametre(cKindHenlag, {383, 70, 70}, 7, {ciNu, ciEx}); }

TPrPostParams TfHenlag::PostParameters() {
  TPrPostParams pp;
  pp.FirstItem = 0;
  pp.Header = {TekstKolonne<R>(),
               AndelKolonne<R>(),
               KodeKolonne(&R::InputPrincipHenl),
               KodeKolonne(&R::InputPrincipZedi),
               KodeKolonne(&R::VurdPrincipHenl),
               KodeKolonne(&R::VurdPrincipZedi),
               PrBilagKolonne(),
               PrNoteKolonne()};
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
    : TfPrTalPost(
          owner, s, forms, Parameters(), PostParameters(),
          {&TRKundeObj::Henlaeggelser, &TPRKundeSession::SumHenlaeggelser, OpdaterHenlaeggelser, BeregnHenlaeggelser}) {
  SetName("fHenlag");
  InitData();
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

void TfHenlag::LoadSumRow(int r) { LoadTalSumRow(*this, Sums(), r, 6); }

void RegisterHenlagForm() { RegistrerForm<TfHenlag>(cKindHenlag); }

bool TfHenlag::ChooseHeaderCode(int col) {
  switch (col) {
    case ctInputHen: return ChooseInputHen();
    case ctInputZedi: return ChooseInputZedi();
    case ctVurdHen: return ChooseVurdHen();
    case ctVurdZedi: return ChooseVurdZedi();
    default: return TfPrPost::ChooseHeaderCode(col);
  }
}
