#include "accounts/securities/uvobli.h"

#include "accounts/core/summaries/sumvpapir.h"
#include "accounts/securities/uvobltil.h"
#include "kit/widgets/forms.h"

TPrPostParams TfVObli::PostParameters() {
  using O = TObligationObj;
  TPrPostParams pp = TfVPapir::PostParameters({&TVPapirObj::PapirType, &TVPapirObj::InputPrincip},
                                              {PrBeloebRaekke(&O::GetObliBeloeb1, &O::SetObliBeloeb1, Positiv()),
                                               PrBeloebRaekke(&O::GetObliBeloeb2, &O::SetObliBeloeb2, Alle()),
                                               PrBeloebRaekke(&O::GetObliBeloeb3, &O::SetObliBeloeb3, Alle())},
                                              3);
  pp.Codes = {
      {ctType, "Vælg type", 8300, {1, 2}, {"Obligationer, skattefrie", "Obligationer, skattepligtige"}, "Ugyldig type",
       false},
      PrincipKode(ctPrincip),
  };
  pp.DeleteNoun = "obligationen";
  return pp;
}

TfVObli::TfVObli(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms)
    : TfVPapir(owner, s, forms, Parameters(cKindObligation, 3, 6), PostParameters(),
               {TVPapirArt::Obligation, VPapirRenteSum(&TPRKundeSession::SumObligationer, BeregnObligationer), {}}) {
  SetName("fVObli");
}

bool TfVObli::IsAmountDerived(int item, int row, int col) const {
  if (row == cRowKursavance && (col == ciNu || col == ciEx) && IsSkattefriObligation(S, item)) return true;
  return TfVPapir::IsAmountDerived(item, row, col);
}

void TfVObli::RunMovements(int item) { RunTrades<TfVOblTil>(item); }

void RegisterVObliForm() {
  RegisterVPapirForm(cKindObligation, [](TPRKundeSession& s, TPrEntryForms& forms) -> TfVPapir* {
    return CreateForm<TfVObli>(nullptr, s, forms);
  });
}
