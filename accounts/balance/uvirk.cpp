#include "accounts/balance/uvirk.h"

using namespace prpost;

namespace {

enum : int { cFormue = 0, cSkatResultat, cPrivat, cHaevning, cIndskud, cBevaegelse, cDriftResultat };

}  // namespace

TPrIndParams TfVirk::Parameters() { return Parametre(cKindVirk, {383, 20, 70, 70}, 4, {ciNu, ciEx}); }

TPrPostParams TfVirk::PostParameters() {
  TPrPostParams pp;
  pp.FirstItem = 0;
  pp.Header = {TekstKolonne<TVirkTalObj>(), AndelKolonne<TVirkTalObj>(), KodeKolonne(&TVirkTalObj::InputPrincip),
               // The valuation principle shown and chosen is this year's.
               KodeKolonne<TVirkTalObj>([](const TVirkTalObj& r) { return r.GetValg(1); },
                                        [](TVirkTalObj& r, uint8_t v) { r.SetValg(1, v); }),
               SENrKolonne<TVirkTalObj>(), PrBilagKolonne(), PrNoteKolonne()};
  pp.HeaderIds = {ctSENr, ctBilag, ctNote};
  pp.NoteCol = ctNote;
  pp.ShareCol = ctAndel;
  pp.Codes = {
      {ctPrincip,
       "Vælg inputprincip",
       8600,
       {1, 2},
       {"Formue ultimo beregnes", "Formue ultimo indtastes"},
       "Ugyldigt princip",
       false},
      {ctVurdPrin,
       "Vælg vurderingsprincip",
       3301,
       {1, 2},
       {"Skattemæssigt resultat i Indkomst/kapitalforklaring", "Driftsøkonomisk resultat i Indkomst/kapitalforklaring"},
       "Ugyldigt princip",
       false},
  };
  for (int kind : {cFormue, cSkatResultat, cDriftResultat, cPrivat, cHaevning, cIndskud, cBevaegelse})
    pp.Rows.push_back(TalRaekke<TVirkTalObj>(kind, AlleBeloeb()));
  pp.YearCols = {ciNu, ciEx};
  pp.CarryLocksLastYear = true;
  pp.DeleteNoun = "virksomheden";
  return pp;
}

TfVirk::TfVirk(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms)
    : TfPrTalPost(owner, s, forms, Parameters(), PostParameters(),
                  {&TRKundeObj::VirksomhedsTal, &TPRKundeSession::SumVirkTal, OpdaterVirkTal, BeregnVirkTal}) {
  SetName("fVirk");
  std::bitset<128> hidden;
  hidden.set(ciCheck);
  ApplyHiddenColumns(InputGrid, hidden);
  InitData();
}

bool TfVirk::IsHeaderLocked(int item, int col) const {
  switch (col) {
    case ctTekst: return IsVirkTalFraVirk(S, item) || IsVirkTalRegnskabFraVirk(S, item);
    case ctAndel: return IsVirkTalFraVirk(S, item);
    case ctPrincip: return IsVirkTalRegnskabFraVirk(S, item);
    default: return false;
  }
}

bool TfVirk::IsDeleteLocked(int item) const { return IsVirkTalFraVirk(S, item); }

bool TfVirk::IsAmountDerived(int item, int row, int col) const {
  if (col != ciNu) return false;
  switch (row) {
    case 1: return IsVirkTalUltimoBeregnet(S, item);
    case 2: return IsVirkTalFraVirk(S, item);
    case 3: return IsVirkTalRegnskabFraVirk(S, item);
    case 4:
    case 5:
    case 6: return IsVirkTalPrivatFraVirk(S, item);
    case 7: return IsVirkTalBevaegelseBeregnet(S, item);
    default: return false;
  }
}

void TfVirk::LoadSumRow(int r) {
  SumGrid.SetText(r, 0, SumItemText(r));
  const int row = r - 1;
  if (!Sums() || row >= Sums()->GetCount()) return;
  const TSumVirkTalObj& sum = *Sums();
  const auto view = static_cast<uint8_t>(SumView);
  SumGrid.SetNumber(r, 1, sum.GetFormuePrimo(view, row));
  SumGrid.SetNumber(r, 2, sum.GetFormueRegulering(view, row));
  SumGrid.SetNumber(r, 3, sum.GetFormueUltimo(view, row));
}

void RegisterVirkForm() { RegistrerForm<TfVirk>(cKindVirk); }

bool TfVirk::ChooseHeaderCode(int col) {
  switch (col) {
    case ctPrincip: return ChoosePrincip();
    case ctVurdPrin: return ChooseVurdPrincip();
    default: return TfPrPost::ChooseHeaderCode(col);
  }
}
