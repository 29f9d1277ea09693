#include "accounts/balance/ukontant.h"

#include "accounts/core/records/bank.h"
#include "accounts/core/records/sortobj.h"
#include "accounts/core/summaries/sumlikvidmidl.h"

const TLinieArt& TfKontant::LinieArt() {
  static const TLinieArt art = [] {
    TLinieArt a;
    a.Kind = cKindKontant;
    a.Navn = "fKontant";
    a.Liste = &TRKundeObj::Kontanter;
    a.NyLinie = []() -> std::unique_ptr<TBasisObj> { return std::make_unique<TKontantObj>(); };
    a.Kolonner = {{TLinieFelt::Tekst, 373, [] { return TCellComponent::Text(100); }},
                  {TLinieFelt::Andel, 35, PrAndelCelle},
                  {TLinieFelt::Beloeb1, 70, PrBeloebCelle},
                  {TLinieFelt::Beloeb2, 70, PrBeloebCelle},
                  {TLinieFelt::Bilag, 30, PrBilagCelle},
                  {TLinieFelt::Note, 25, TCellComponent::CheckBox}};
    a.Id = {ctBilag, ctNote};
    a.BeloebKolonner = {ctUltimo, ctPrimo};
    a.OverfoertLaast = {ctPrimo};
    a.SumBredder = {70, 70, 70, 70};
    a.Sum = LinieSum(&TPRKundeSession::SumKontanter, BeregnKontanter,
                     {&TSumLikvidMidlObj::GetFormuePrimo, &TSumLikvidMidlObj::GetFormueRegulering,
                      &TSumLikvidMidlObj::GetFormueUltimo},
                     true);
    a.SortObj = [](int col) -> std::unique_ptr<TObjListSortBase> { return std::make_unique<TKontantSortObj>(col); };
    a.OverskriftErUdenfor = false;
    return a;
  }();
  return art;
}

TPrIndParams TfKontant::Parameters() { return TfLinieListe::Parameters(LinieArt()); }

TfKontant::TfKontant(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms)
    : TfKontant(owner, s, forms, Parameters()) {}

TfKontant::TfKontant(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, TPrIndParams params)
    : TfLinieListe(owner, s, forms, LinieArt(), std::move(params)) {
  Start();
}

bool TfKontant::CanDeleteItem(int r) { return CanDeleteKontant(S, r); }

void RegisterKontantForm() {
  RegisterEntryForm(cKindKontant, [](TPRKundeSession& s, TPrEntryForms& forms) -> TfPrListe* {
    return CreateForm<TfKontant>(nullptr, s, forms);
  });
}
