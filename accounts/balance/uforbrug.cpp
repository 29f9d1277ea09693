#include "accounts/balance/uforbrug.h"

#include "accounts/core/records/bank.h"
#include "accounts/core/records/sortobj.h"

const TLinieArt& TfForbrug::LinieArt() {
  static const TLinieArt art = [] {
    TLinieArt a;
    a.Kind = cKindForbrug;
    a.Navn = "fForbrug";
    a.Liste = &TRKundeObj::Privatforbrug;
    a.NyLinie = []() -> std::unique_ptr<TBasisObj> { return std::make_unique<TKontantObj>(); };
    a.Kolonner = {{TLinieFelt::Tekst, 200, [] { return TCellComponent::Text(100); }},
                  {TLinieFelt::Andel, 35, PrAndelCelle},
                  {TLinieFelt::Beloeb1, 69, PrFortegnBeloebCelle},
                  {TLinieFelt::Beloeb2, 69, PrFortegnBeloebCelle},
                  {TLinieFelt::Bilag, 30, PrBilagCelle},
                  {TLinieFelt::Note, 25, TCellComponent::CheckBox}};
    a.SidsteAar = {ctForbrugEx};
    a.Id = {ctBilag, ctNote};
    a.BeloebKolonner = {ctForbrugNu, ctForbrugEx};
    a.OverfoertLaast = {ctForbrugEx};
    a.SumBredder = {70, 70};
    a.Sum = LinieSum(&TPRKundeSession::SumForbrug, BeregnForbrug, {&TSumForbrugObj::GetForbrug}, false);
    a.SortObj = [](int col) -> std::unique_ptr<TObjListSortBase> { return std::make_unique<TForbrugSortObj>(col); };
    // The new order is written with the next change.
    a.SorteringGemmes = false;
    return a;
  }();
  return art;
}

TfForbrug::TfForbrug(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms)
    : TfLinieListe(owner, s, forms, LinieArt()) {
  Start();
}

void RegisterForbrugForm() {
  RegisterEntryForm(cKindForbrug, [](TPRKundeSession& s, TPrEntryForms& forms) -> TfPrListe* {
    return CreateForm<TfForbrug>(nullptr, s, forms);
  });
}
