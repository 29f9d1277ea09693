#include "accounts/balance/uandgael.h"

#include "accounts/core/records/bank.h"
#include "accounts/core/records/sortobj.h"
#include "accounts/income/uindlon.h"

const TLinieArt& TfAndGael::LinieArt() {
  static const TLinieArt art = [] {
    TLinieArt a;
    a.Kind = cKindAndenGaeld;
    a.Navn = "fAndGael";
    a.Liste = &TRKundeObj::AndenGaeld;
    a.NyLinie = []() -> std::unique_ptr<TBasisObj> { return std::make_unique<TDivKapObj>(); };
    a.Kolonner = {{TLinieFelt::Tekst, 150, [] { return TCellComponent::Text(100); }},
                  {TLinieFelt::Andel, 35, PrAndelCelle},
                  {TLinieFelt::Beloeb1, 70, PrBeloebCelle},
                  {TLinieFelt::Beloeb2, 70, PrBeloebCelle},
                  {TLinieFelt::KapitalIndk1, 70, PrBeloebCelle},
                  {TLinieFelt::KapitalIndk2, 70, PrBeloebCelle},
                  {TLinieFelt::SENr, 55, PrSENrCelle},
                  {TLinieFelt::KontoNr, 95, [] { return TCellComponent::Text(15); }},
                  {TLinieFelt::Bilag, 30, PrBilagCelle},
                  {TLinieFelt::Note, 25, TCellComponent::CheckBox}};
    a.SidsteAar = {ctRenteEx};
    a.Id = {ctRegNr, ctKontoNr, ctBilag, ctNote};
    // The interest is no balance: it takes no drop.
    a.BeloebKolonner = {ctUltimo, ctPrimo};
    a.OverfoertLaast = {ctPrimo, ctRenteEx};
    a.SumBredder = {70, 70, 70, 70, 100};
    a.Sum = LinieSum(&TPRKundeSession::SumAndenGaeld, BeregnAndenGaeld,
                     {&TSumFremmedKapObj::GetFormuePrimo, &TSumFremmedKapObj::GetFormueRegulering,
                      &TSumFremmedKapObj::GetFormueUltimo, &TSumFremmedKapObj::GetSelvangivelseRente},
                     true);
    a.SortObj = [](int col) -> std::unique_ptr<TObjListSortBase> { return std::make_unique<TDivGaeldSortObj>(col); };
    a.Nabo = {cKindUbeskattet, "EjZediBtn", "&Ubeskattet indkomst", "Ubeskattet indkomst (f.eks. arv, arveforskud, gaver)"};
    return a;
  }();
  return art;
}

TfAndGael::TfAndGael(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms)
    : TfLinieListe(owner, s, forms, LinieArt()) {
  Start();
}

bool TfAndGael::CanDeleteItem(int r) { return CanDeleteAndenGaeld(S, r); }

void RegisterAndGaelForm() {
  RegisterEntryForm(cKindAndenGaeld, [](TPRKundeSession& s, TPrEntryForms& forms) -> TfPrListe* {
    return CreateForm<TfAndGael>(nullptr, s, forms);
  });
}
