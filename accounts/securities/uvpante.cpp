#include "accounts/securities/uvpante.h"

#include "accounts/core/summaries/sumvpapir.h"
#include "accounts/securities/uvpantil.h"
#include "kit/widgets/forms.h"

TPrPostParams TfVPante::PostParameters() {
  using P = TPanteBrevObj;
  TPrPostParams pp = TfVPapir::PostParameters({&TVPapirObj::PapirType, &TVPapirObj::InputPrincip},
                                              {PrBeloebRaekke(&P::GetPantBeloeb1, &P::SetPantBeloeb1, Positiv()),
                                               PrBeloebRaekke(&P::GetPantBeloeb2, &P::SetPantBeloeb2, Alle())},
                                              1);
  pp.Codes = {
      {ctType, "Vælg type", 8300, {1, 2}, {"Pantebreve i depot", "Pantebreve ej i depot"}, "Ugyldig type", false},
      PrincipKode(ctPrincip),
  };
  pp.DeleteNoun = "pantebrevet";
  return pp;
}

TfVPante::TfVPante(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms)
    : TfVPapir(owner, s, forms, Parameters(cKindPantebrev, 1, 6), PostParameters(),
               {TVPapirArt::Pantebrev, VPapirRenteSum(&TPRKundeSession::SumPantebreve, BeregnPantebreve), {}}) {
  SetName("fVPante");
}

void TfVPante::RunMovements(int item) { RunTrades<TfVPanTil>(item); }

void RegisterVPanteForm() {
  RegisterVPapirForm(cKindPantebrev, [](TPRKundeSession& s, TPrEntryForms& forms) -> TfVPapir* {
    return CreateForm<TfVPante>(nullptr, s, forms);
  });
}
