#include "accounts/balance/uaktiver.h"

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/anpart.h"
#include "accounts/core/records/prkunde.h"
#include "accounts/core/summaries/sumaktiv.h"
#include "accounts/forms/uaktvtil.h"

namespace {

TAktivObj& A(TBasisObj& b) { return static_cast<TAktivObj&>(b); }

// A row whose lines dialog F gives it while the asset's flag is set.
template <class F>
TPrLinjeRaekke LinjeRaekke(int row, uint8_t TAktivObj::*flag, std::unique_ptr<TObjList> TAktivObj::*lines) {
  TPrLinjeRaekke l;
  l.Row = row;
  l.Flag = [flag](TBasisObj& b) -> uint8_t& { return A(b).*flag; };
  l.Lines = [lines](TBasisObj& b) { return (A(b).*lines).get(); };
  l.Run = [](TfPrPost& form, int item) { RunTilAfgDialog<F>(form, item); };
  return l;
}

// The check box of a row that shows a flag of the asset.
void Flag(TPrBeloebRaekke& r, uint8_t TAktivObj::*flag) {
  r.Check = [flag](const TBasisObj& b) { return static_cast<const TAktivObj&>(b).*flag != 0; };
}

}  // namespace

TPrIndParams TfAktiver::Parameters() {
  TPrIndParams p;
  p.Kind = cKindAktiver;
  p.Variant = TPrIndVariant::Main;
  p.InputCols = 4;
  p.SumCols = 5;
  p.InputWidths = {383, 20, 70, 70};
  p.SumWidths = {200, 70, 70, 70, 70};
  p.AmountColumns = {ciNu, ciEx};
  p.HasSumView = true;
  p.GridCommands = true;
  return p;
}

TPrPostParams TfAktiver::PostParameters() {
  TPrPostParams pp;
  pp.FirstItem = 1;
  pp.Header = {
      PrTekstKolonne<TAktivObj>(434, 100, &TAktivObj::GetTekst, &TAktivObj::SetTekst),
      PrTalKolonne(35, PrAndelCelle(), &TAktivObj::AndelPerson1, 100),
      PrTekstKolonne<TAktivObj>(95, 15, &TAktivObj::GetRegNr, &TAktivObj::SetRegNr),
      PrBilagKolonne(),
      PrNoteKolonne(),
  };
  pp.HeaderIds = {ctRegNr, ctBilag, ctNote};
  pp.NoteCol = ctNote;
  pp.ShareCol = ctAndel;
  const TCellComponent pos = PrBeloebCelle();
  const TCellComponent all = PrFortegnBeloebCelle();
  using R = TAktivObj;
  pp.Rows = {
      PrBeloebRaekke(&R::GetBeloeb1, &R::SetBeloeb1, pos),  PrBeloebRaekke(&R::GetBeloeb2, &R::SetBeloeb2, pos),
      PrBeloebRaekke(&R::GetBeloeb3, &R::SetBeloeb3, all),  PrBeloebRaekke(&R::GetBeloeb4, &R::SetBeloeb4, all),
      PrBeloebRaekke(&R::GetBeloeb5, &R::SetBeloeb5, pos),  PrBeloebRaekke(&R::GetBeloeb6, &R::SetBeloeb6, pos),
      PrBeloebRaekke(&R::GetBeloeb7, &R::SetBeloeb7, pos),  PrBeloebRaekke(&R::GetBeloeb8, &R::SetBeloeb8, pos),
      PrBeloebRaekke(&R::GetBeloeb9, &R::SetBeloeb9, pos),  PrBeloebRaekke(&R::GetBeloeb10, &R::SetBeloeb10, all),
      PrBeloebRaekke(&R::GetBeloeb11, &R::SetBeloeb11, all),
  };
  Flag(pp.Rows[rTilAfgang - 1], &R::TilAfgIBrug);
  Flag(pp.Rows[rKapital - 1], &R::KapitalIBrug);
  Flag(pp.Rows[rDrift - 1], &R::DriftIBrug);
  // This year's sold mark; last year's is not set here.
  TPrBeloebRaekke& salg = pp.Rows[rTotalSalg - 1];
  salg.Check = [](const TBasisObj& b) { return static_cast<const TAktivObj&>(b).GetSolgt(1) != 0; };
  salg.SetCheck = [](TBasisObj& b, bool on) { A(b).SetSolgt(1, on ? 1 : 0); };
  pp.CheckCol = ciSpec;
  pp.LineRows = {
      LinjeRaekke<TfAktvTil>(rTilAfgang, &R::TilAfgIBrug, &R::TilAfgLinjer),
      LinjeRaekke<TfAktvKap>(rKapital, &R::KapitalIBrug, &R::KapitalLinjer),
      LinjeRaekke<TfAktvDri>(rDrift, &R::DriftIBrug, &R::DriftLinjer),
  };
  pp.YearCols = {ciNu, ciEx};
  pp.CarryLocksLastYear = true;
  pp.DeleteNoun = "aktivet";
  return pp;
}

TfAktiver::TfAktiver(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms)
    : TfPrPost(owner, s, forms, Parameters(), PostParameters()) {
  SetName("fAktiver");
  if (!S.SumAktiver) S.SumAktiver = std::make_unique<TSumAktivObj>();
  InitData();
}

std::unique_ptr<TObjList>& TfAktiver::ListSlot() const { return S.Kunde().Aktiver; }

std::unique_ptr<TBasisObj> TfAktiver::NewRecord() const {
  auto a = std::make_unique<TAktivObj>();
  if (SinglePerson()) a->AndelPerson1 = 100;
  return a;
}

bool TfAktiver::IsAmountDerived(int item, int row, int col) const {
  const int year = col == ciNu ? 1 : 2;
  const bool solgt = IsAktivSolgt(S, item, year);
  switch (row) {
    case 1:
    case 11: return col == ciNu;
    case 2: return solgt;
    case rTilAfgang: return IsAktivTilAfgangSpecificeret(S, item);
    case rKapital: return IsAktivKapitalbevaegelserSpecificeret(S, item) || solgt;
    case rDrift: return IsAktivDriftsudgifterSpecificeret(S, item);
    case 8: return true;
    case 10: return !solgt;
    default: return false;
  }
}

void TfAktiver::Recompute() { OpdaterAktiver(S); }

void TfAktiver::RecomputeSums() {
  if (!S.SumAktiver) S.SumAktiver = std::make_unique<TSumAktivObj>();
  BeregnAktiver(S, false);
}

int TfAktiver::SumRowCount() const { return S.SumAktiver ? std::max(S.SumAktiver->GetCount(), 1) : 1; }

void TfAktiver::LoadSumRow(int r) {
  LoadSumColumns(r, S.SumAktiver.get(),
                 {&TSumAktivObj::GetFormuePrimo, &TSumAktivObj::GetFormueRegulering, &TSumAktivObj::GetFormueUltimo,
                  &TSumAktivObj::GetSelvangivelseAvanceTab});
}

void TfAktiver::FreeSums() { S.SumAktiver.reset(); }

void RegisterAktiverForm() {
  RegisterEntryForm(cKindAktiver, [](TPRKundeSession& s, TPrEntryForms& forms) -> TfPrListe* {
    return CreateForm<TfAktiver>(nullptr, s, forms);
  });
}
