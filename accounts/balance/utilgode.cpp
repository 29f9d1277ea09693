#include "accounts/balance/utilgode.h"

#include <QPushButton>

#include "accounts/balance/uforbrug.h"
#include "accounts/core/records/bank.h"
#include "accounts/core/records/sortobj.h"
#include "accounts/core/summaries/virkdata.h"
#include "accounts/forms/uprstate.h"

const TLinieArt& TfTilgode::LinieArt() {
  static const TLinieArt art = [] {
    TLinieArt a;
    a.Kind = cKindTilgode;
    a.Navn = "fTilgode";
    a.Liste = &TRKundeObj::Tilgodehavender;
    a.NyLinie = []() -> std::unique_ptr<TBasisObj> { return std::make_unique<TDivKapObj>(); };
    a.Kolonner = {{TLinieFelt::Tekst, 200, [] { return TCellComponent::Text(100); }},
                  {TLinieFelt::Andel, 35, PrAndelCelle},
                  {TLinieFelt::Princip, 35, PrKodeCelle},
                  {TLinieFelt::Beloeb1, 70, PrBeloebCelle},
                  {TLinieFelt::Beloeb2, 70, PrBeloebCelle},
                  {TLinieFelt::KapitalIndk1, 70, PrFortegnBeloebCelle},
                  {TLinieFelt::KapitalIndk2, 70, PrFortegnBeloebCelle},
                  {TLinieFelt::Bilag, 30, PrBilagCelle},
                  {TLinieFelt::Note, 25, TCellComponent::CheckBox}};
    a.SidsteAar = {ctKapitalIndkEx};
    a.Id = {ctBilag, ctNote};
    a.BeloebKolonner = {ctUltimo, ctPrimo, ctKapitalIndkNu, ctKapitalIndkEx};
    a.OverfoertLaast = {ctPrimo, ctKapitalIndkEx};
    a.SumBredder = {70, 70, 70, 70, 100};
    a.Sum = LinieSum(&TPRKundeSession::SumTilgodehavender, BeregnTilgodehavender,
                     {&TSumFremmedKapObj::GetFormuePrimo, &TSumFremmedKapObj::GetFormueRegulering,
                      &TSumFremmedKapObj::GetFormueUltimo, &TSumFremmedKapObj::GetSelvangivelseRente},
                     true);
    a.Princip = TPrKodeValg{"Vælg vurderingsprincip", 3300, {1, 2}, {"Medtages ikke", "Medtages"}};
    a.SortObj = [](int col) -> std::unique_ptr<TObjListSortBase> { return std::make_unique<TTilgodeSortObj>(col); };
    a.Nabo = {cKindForbrug, "ForbrugBtn", "&Privatforbrug...",
              "Større privatforbrugsposter (f.eks. arveforskud til børn)"};
    return a;
  }();
  return art;
}

TfTilgode::TfTilgode(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms)
    : TfLinieListe(owner, s, forms, LinieArt()) {
  InputGrid.OnActiveCellChanged = [this](int row, int) { InputTable1EnteringRow(row); };
  Start();
}

bool TfTilgode::IsCellComputed(int r, int col) const {
  // The business module keeps a current account's amounts; the rest of its line stays open.
  switch (col) {
    case ctAndel: case ctUltimo: case ctPrimo: case ctKapitalIndkNu: case ctKapitalIndkEx:
      return IsMellemregningFraVirk(S, r);
    default:
      return false;
  }
}

bool TfTilgode::CanDeleteItem(int r) {
  // The button is off on such a row; the next load would bring the line back anyway.
  if (IsMellemregningFraVirk(S, r)) return false;
  return CanDeleteTilgodehavende(S, r);
}

void TfTilgode::InputTable1EnteringRow(int r) {
  if (DelBtn) DelBtn->setEnabled(!IsMellemregningFraVirk(S, r));
}

void TfTilgode::FormActivate() {
  TfLinieListe::FormActivate();
  InputTable1EnteringRow(InputGrid.ActiveRow());
}

void RegisterTilgodeForm() {
  RegisterEntryForm(cKindTilgode, [](TPRKundeSession& s, TPrEntryForms& forms) -> TfPrListe* {
    return CreateForm<TfTilgode>(nullptr, s, forms);
  });
}
