#include "accounts/securities/uvinvest.h"

#include "accounts/core/summaries/sumvpapir.h"
#include "accounts/securities/uvinvtil.h"
#include "kit/widgets/forms.h"

namespace {

TVPapirParams InvesteringParams() {
  using L = TSumInvesteringObj;
  // The tax-free distributions enter no column.
  return {TVPapirArt::Investering,
          VPapirSum(&TPRKundeSession::SumInvesteringer, BeregnInvesteringer,
                    {{&L::GetUdlodningAktieMedZedi, &L::GetSelvangivelseAktieindkomst, &L::GetUdlodningAktieUdenZedi},
                     {&L::GetUdlodningKapitalMedZedi, &L::GetSelvangivelseKapitalIndk, &L::GetUdlodningKapitalUdenZedi}}),
          "&Aktieindk.", true, 5};
}

}  // namespace

TPrPostParams TfVInvest::PostParameters() {
  using I = TInvesteringObj;
  const TCellComponent pos = Positiv();
  TPrPostParams pp = TfVPapir::PostParameters(
      {&TVPapirObj::PapirType, &TVPapirObj::TypeAktObl, &TVPapirObj::InputPrincip},
      {PrBeloebRaekke(&I::GetInvBeloeb5, &I::SetInvBeloeb5, pos), PrBeloebRaekke(&I::GetInvBeloeb8, &I::SetInvBeloeb8, pos),
       PrBeloebRaekke(&I::GetInvBeloeb6, &I::SetInvBeloeb6, pos), PrBeloebRaekke(&I::GetInvBeloeb7, &I::SetInvBeloeb7, pos),
       PrBeloebRaekke(&I::GetInvBeloeb9, &I::SetInvBeloeb9, pos), PrBeloebRaekke(&I::GetInvBeloeb10, &I::SetInvBeloeb10, pos),
       PrBeloebRaekke(&I::GetInvBeloeb1, &I::SetInvBeloeb1, pos), PrBeloebRaekke(&I::GetInvBeloeb2, &I::SetInvBeloeb2, pos),
       PrBeloebRaekke(&I::GetInvBeloeb3, &I::SetInvBeloeb3, pos), PrBeloebRaekke(&I::GetInvBeloeb4, &I::SetInvBeloeb4, pos)},
      1);
  pp.Codes = {
      {ctType, "Vælg type", 8300, {1, 2},
       {"Investeringsforeningsbeviser indberettet til ZEDI", "Investeringsforeningsbeviser ej indberettet til ZEDI"},
       "Ugyldig type", false},
      {ctInvType, "Vælg papirtype", 8300, {1, 2, 3}, {"Aktiebaseret", "Obligationsbaseret", "Andet"},
       "Ugyldig type akt/obl", false},
      PrincipKode(ctPrincip),
  };
  pp.DeleteNoun = "investeringsbeviset";
  pp.HeadingHelpLine = 50;
  return pp;
}

TfVInvest::TfVInvest(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms)
    : TfVPapir(owner, s, forms, Parameters(cKindInvestering, 1, 7), PostParameters(), InvesteringParams()) {
  SetName("fVInvest");
  // The seventh sum column is kept but not shown.
  std::bitset<128> hidden;
  hidden.set(6);
  ApplyHiddenColumns(SumGrid, hidden);
}

void TfVInvest::RunMovements(int item) { RunTrades<TfVInvTil>(item); }

void RegisterVInvestForm() {
  RegisterVPapirForm(cKindInvestering, [](TPRKundeSession& s, TPrEntryForms& forms) -> TfVPapir* {
    return CreateForm<TfVInvest>(nullptr, s, forms);
  });
}
