#include "accounts/securities/uvaktie.h"

#include "accounts/core/summaries/sumvpapir.h"
#include "accounts/securities/uvakttil.h"
#include "kit/widgets/forms.h"

TPrIndParams TfVAktie::Parameters() { return TfVPapir::Parameters(cKindAktie, 1, 6); }

TPrPostParams TfVAktie::PostParameters() {
  using A = TAktieObj;
  TPrPostParams pp = TfVPapir::PostParameters(
      {&TVPapirObj::PapirType, &TVPapirObj::InputPrincip, &TVPapirObj::VurdPrincip},
      {PrBeloebRaekke(&A::GetAktieBeloeb5, &A::SetAktieBeloeb5, Positiv()),
       PrBeloebRaekke(&A::GetAktieBeloeb6, &A::SetAktieBeloeb6, Positiv()),
       PrBeloebRaekke(&A::GetAktieBeloeb1, &A::SetAktieBeloeb1, Positiv()),
       PrBeloebRaekke(&A::GetAktieBeloeb2, &A::SetAktieBeloeb2, Positiv())},
      1);
  pp.Codes = {
      {ctType, "Vælg type", 8300, {1, 2, 3, 4},
       {"Aktier, børsnoterede i dansk depot", "Aktier, unoterede, ej indberettet til ZEDI",
        "Aktier, børsnoterede ej i dansk depot", "Aktier, unoterede, indberettet til ZEDI"},
       "Ugyldig type", false},
      PrincipKode(ctPrincip),
      {ctVurdPrincip, "Vælg vurderingsprincip", 3303, {1, 2},
       {"Kapitalregulering/kapitalforklaring", "Indkomst/kapitalforklaring"}, "Ugyldigt vurderingsprincip", true},
  };
  pp.DeleteNoun = "aktien";
  return pp;
}

namespace {

TVPapirParams AktieParams() {
  using L = TSumAktieObj;
  return {TVPapirArt::Aktie,
          VPapirSum(&TPRKundeSession::SumAktier, BeregnAktier,
                    {{&L::GetSelvangivelseDanskUdbytte},
                     {&L::GetSelvangivelseAktieindkomst}}),
          "&ABL § 45A", false};
}

}  // namespace

TfVAktie::TfVAktie(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms)
    : TfVPapir(owner, s, forms, Parameters(), PostParameters(), AktieParams()) {
  SetName("fVAktie");
}

void TfVAktie::RunMovements(int item) { RunTrades<TfVAktTil>(item); }

void RegisterVAktieForm() {
  RegisterVPapirForm(cKindAktie, [](TPRKundeSession& s, TPrEntryForms& forms) -> TfVPapir* {
    return CreateForm<TfVAktie>(nullptr, s, forms);
  });
}
