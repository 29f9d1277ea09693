#include "accounts/balance/uubeskat.h"

#include "accounts/core/records/bank.h"
#include "accounts/core/records/sortobj.h"
#include "accounts/core/summaries/oplseddel.h"
#include "base/prompt.h"

const TLinieArt& TfUbeskat::LinieArt() {
  static const TLinieArt art = [] {
    TLinieArt a;
    a.Kind = cKindUbeskattet;
    a.Navn = "fUbeskat";
    a.Liste = &TRKundeObj::UbeskattetIndkomst;
    a.NyLinie = []() -> std::unique_ptr<TBasisObj> { return std::make_unique<TUbeskattetObj>(); };
    a.Kolonner = {{TLinieFelt::Tekst, 200, [] { return TCellComponent::Text(100); }},
                  {TLinieFelt::Andel, 35, PrAndelCelle},
                  {TLinieFelt::Princip, 35, PrKodeCelle},
                  {TLinieFelt::Beloeb1, 69, PrFortegnBeloebCelle},
                  {TLinieFelt::Afgift1, 69, PrBeloebCelle},
                  {TLinieFelt::Beloeb2, 69, PrFortegnBeloebCelle},
                  {TLinieFelt::Afgift2, 69, PrBeloebCelle},
                  {TLinieFelt::Bilag, 30, PrBilagCelle},
                  {TLinieFelt::Note, 25, TCellComponent::CheckBox}};
    a.SidsteAar = {ctIndkomstEx, ctAfgiftEx};
    a.Id = {ctBilag, ctNote};
    a.BeloebKolonner = {ctIndkomstNu, ctAfgiftNu, ctIndkomstEx, ctAfgiftEx};
    a.OverfoertLaast = {ctIndkomstEx, ctAfgiftEx};
    a.SumBredder = {70, 70, 70};
    a.Sum = LinieSum(&TPRKundeSession::SumUbeskattet, BeregnUbeskattet,
                     {&TSumUbeskattetObj::GetIndkomst, &TSumUbeskattetObj::GetAfgift}, false);
    a.Princip = TPrKodeValg{"Vælg vurderingsprincip", 3302, {1, 2},
                          {"Kapitalregulering/kapitalforklaring", "Indkomst/kapitalforklaring"}};
    a.SortObj = [](int col) -> std::unique_ptr<TObjListSortBase> {
      return std::make_unique<TUbeskattetSortObj>(col);
    };
    a.BeskyttedeLinier = true;
    return a;
  }();
  return art;
}

TfUbeskat::TfUbeskat(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms)
    : TfLinieListe(owner, s, forms, LinieArt()) {
  Start();
}

bool TfUbeskat::IsCellComputed(int r, int col) const {
  return col != ctPrincip && ErUbeskattetPaaOplysningsseddel(S, r);
}

bool TfUbeskat::CanDeleteItem(int r) {
  return KanSletteSeddelLinie(ItemText(r), static_cast<const TUbeskattetObj&>(Rec(r)).OplSeddelNr);
}

bool TfUbeskat::IsItemProtected(int r) const { return ErUbeskattetPaaOplysningsseddel(S, r); }

bool TfUbeskat::ValidateRows() {
  for (int r = 1; r < ListCount(); ++r) {
    if (IsItemEmpty(r) || GyldigtPrincip(*Princip(Rec(r)))) continue;
    ShowInfo("Ugyldigt vurderingsprincip");
    FocusCell(r, ctPrincip);
    return false;
  }
  return true;
}

void RegisterUbeskatForm() {
  RegisterEntryForm(cKindUbeskattet, [](TPRKundeSession& s, TPrEntryForms& forms) -> TfPrListe* {
    return CreateForm<TfUbeskat>(nullptr, s, forms);
  });
}
