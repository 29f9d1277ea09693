#include "accounts/balance/uindkudl.h"

using namespace prpost;

namespace {

using R = TIndkomstUdligningObj;

// The account number: digits only, at most 15.
TPrHovedKolonne KontoNrKolonne() {
  TPrHovedKolonne h;
  h.Width = 95;
  h.Cell = TCellComponent::Text(15);
  h.Cell.Mask.Picture = std::string(15, '9');
  h.Text = [](const TBasisObj& b) { return As<R>(b).GetKontoNr(); };
  h.SetText = [](TBasisObj& b, const std::string& s) { As<R>(b).SetKontoNr(s); };
  return h;
}

}  // namespace

TPrIndParams TfIndkUdl::Parameters() { return Parametre(cKindIndkUdl, {383, 70, 70}, 7, {ciNu, ciEx}); }

TPrPostParams TfIndkUdl::PostParameters() {
  TPrPostParams pp;
  pp.FirstItem = 0;
  pp.Header = {TekstKolonne<R>(),
               AndelKolonne<R>(),
               KodeKolonne(&R::UdlType),
               KodeKolonne(&R::ZediType),
               KodeKolonne(&R::VurdPrincipHenl),
               KodeKolonne(&R::VurdPrincipZedi),
               SENrKolonne<R>(),
               KontoNrKolonne(),
               PrBilagKolonne(),
               PrNoteKolonne()};
  pp.HeaderIds = {ctRegNr, ctKontoNr, ctBilag, ctNote};
  pp.NoteCol = ctNote;
  pp.ShareCol = ctAndel;
  pp.Codes = {
      {ctType, "Vælg type", 8300, {1, 2}, {"Honorarmodtagere", "Erhvervsdrivende"}, "Ugyldigt inputprincip", false},
      {ctTypeZedi,
       "Vælg beskatning",
       8300,
       {1, 2, 3},
       {"Aconto skat 30 %, henlagt 2003 - 2004", "Aconto skat 28 %, henlagt 2005 - 2006",
        "Aconto skat 25 %, henlagt 2007 -"},
       "Ugyldigt inputprincip",
       false},
      VurdHenlKoder(ctVurdHen, 3300),
      VurdZediKoder(ctVurdZedi),
  };
  for (int kind = 0; kind <= 5; ++kind) pp.Rows.push_back(TalRaekke<R>(kind, kind == 3 ? Procent() : PositivBeloeb()));
  pp.YearCols = {ciNu, ciEx};
  pp.CarryLocksLastYear = true;
  pp.DeleteNoun = "indkomstudligningen";
  pp.PercentRow = 4;
  return pp;
}

TfIndkUdl::TfIndkUdl(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms)
    : TfPrTalPost(owner, s, forms, Parameters(), PostParameters(),
                  {&TRKundeObj::Indkomstudligninger, &TPRKundeSession::SumIndkomstUdligning, OpdaterIndkomstUdligning,
                   BeregnIndkomstUdligning}) {
  SetName("fIndkUdl");
  InitData();
}

bool TfIndkUdl::IsHeaderLocked(int item, int col) const {
  return (col == ctType || col == ctTypeZedi) && IsUdligningTypeLaast(S, item);
}

bool TfIndkUdl::CanDeleteItem(int item) { return CanDeleteIndkomstUdligning(S, item); }

bool TfIndkUdl::IsAmountDerived(int item, int row, int col) const {
  switch (row) {
    case 1: return col == ciNu;
    case 2: return col == ciNu && IsUdligningLukketKlasse(S, item);
    case 5:
    case 6: return true;
    default: return false;
  }
}

void TfIndkUdl::LoadSumRow(int r) { LoadTalSumRow(*this, Sums(), r, 6); }

void RegisterIndkUdlForm() { RegistrerForm<TfIndkUdl>(cKindIndkUdl); }

bool TfIndkUdl::ChooseHeaderCode(int col) {
  switch (col) {
    case ctType: return ChooseType();
    case ctTypeZedi: return ChooseTypeZedi();
    case ctVurdHen: return ChooseVurdHen();
    case ctVurdZedi: return ChooseVurdZedi();
    default: return TfPrPost::ChooseHeaderCode(col);
  }
}
