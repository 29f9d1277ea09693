// Contribution figures in the results.
#include "taxcalc/results/bidragstal.h"

#include <string>

#include "base/exception.h"
#include "base/unaligned.h"
#include "taxcalc/driver/arbm.h"
#include "taxcalc/driver/zediberegning.h"

namespace {

using TMedlem = double PersonResultat::*;

// A row of contribution, withheld and rest.
struct TRaekke {
  TMedlem Bidrag, Indeholdt, Rest;
};

const TRaekke cRaekker[] = {
    {&PersonResultat::AMBidragFoerAar, &PersonResultat::AMIndeholdtFoerAar, &PersonResultat::AMRestFoerAar},
    {&PersonResultat::AMBidragAar, &PersonResultat::AMIndeholdtAar, &PersonResultat::AMRestAar},
    {&PersonResultat::AMBidrag1207, &PersonResultat::AMIndeholdt1207, &PersonResultat::AMRest1207},
    {&PersonResultat::AMBidragVirk, &PersonResultat::AMIndeholdtVirk, &PersonResultat::AMRestVirk},
    {&PersonResultat::AMBidragIAlt, &PersonResultat::AMIndeholdtIAlt, &PersonResultat::AMRestIAlt},
    {&PersonResultat::SaerBidragFoerAar, &PersonResultat::SaerIndeholdtFoerAar, &PersonResultat::SaerRestFoerAar},
    {&PersonResultat::SaerBidragAar, &PersonResultat::SaerIndeholdtAar, &PersonResultat::SaerRestAar},
    {&PersonResultat::SaerBidrag1207, &PersonResultat::SaerIndeholdt1207, &PersonResultat::SaerRest1207},
    {&PersonResultat::SaerBidragVirk, &PersonResultat::SaerIndeholdtVirk, &PersonResultat::SaerRestVirk},
    {&PersonResultat::SaerBidragIAlt, &PersonResultat::SaerIndeholdtIAlt, &PersonResultat::SaerRestIAlt},
};

// Every member this step sets: the rows, the business parts and the totals.
const TMedlem cMedlemmer[] = {
    &PersonResultat::AMBidragFoerAar,   &PersonResultat::AMIndeholdtFoerAar,  &PersonResultat::AMRestFoerAar,
    &PersonResultat::AMBidragAar,       &PersonResultat::AMIndeholdtAar,      &PersonResultat::AMRestAar,
    &PersonResultat::AMBidrag1207,      &PersonResultat::AMIndeholdt1207,     &PersonResultat::AMRest1207,
    &PersonResultat::AMBidragVirk,      &PersonResultat::AMIndeholdtVirk,     &PersonResultat::AMRestVirk,
    &PersonResultat::AMBidragIAlt,      &PersonResultat::AMIndeholdtIAlt,     &PersonResultat::AMRestIAlt,
    &PersonResultat::SaerBidragFoerAar, &PersonResultat::SaerIndeholdtFoerAar, &PersonResultat::SaerRestFoerAar,
    &PersonResultat::SaerBidragAar,     &PersonResultat::SaerIndeholdtAar,    &PersonResultat::SaerRestAar,
    &PersonResultat::SaerBidrag1207,    &PersonResultat::SaerIndeholdt1207,   &PersonResultat::SaerRest1207,
    &PersonResultat::SaerBidragVirk,    &PersonResultat::SaerIndeholdtVirk,   &PersonResultat::SaerRestVirk,
    &PersonResultat::SaerBidragIAlt,    &PersonResultat::SaerIndeholdtIAlt,   &PersonResultat::SaerRestIAlt,
    &PersonResultat::AMVirkDel,         &PersonResultat::AMVirkDel129,        &PersonResultat::AMVirkDel46,
    &PersonResultat::AMVirkDel236,      &PersonResultat::SaerVirkDel,         &PersonResultat::SaerVirkDel129,
    &PersonResultat::SaerVirkDel46,     &PersonResultat::SaerVirkDel236,      &PersonResultat::BruttoZediSm,
    &PersonResultat::BruttoZediSmBet,   &PersonResultat::BruttoZediSmRest,    &PersonResultat::AMBidragLoen,
    &PersonResultat::AMBidragHonorar,   &PersonResultat::AMBidragForsker,     &PersonResultat::AMBidragUdland,
    &PersonResultat::SaerBidragLoen,    &PersonResultat::SaerBidragHonorar,   &PersonResultat::SaerBidragForsker,
    &PersonResultat::SaerBidragUdland,
};

// The record is packed: its members are moved by value, never through a double lvalue.
TUnalignedRef<double> At(PersonResultat& r, TMedlem m) { return TUnalignedRef<double>(&(r.*m)); }
double Val(const PersonResultat& r, TMedlem m) { return At(const_cast<PersonResultat&>(r), m); }

void Totaler(PersonResultat& r) {
  r.BruttoZediSm = r.AMBidragIAlt + r.SaerBidragIAlt;
  r.BruttoZediSmBet = r.AMIndeholdtIAlt + r.SaerIndeholdtIAlt;
  r.BruttoZediSmRest = r.AMRestIAlt + r.SaerRestIAlt;
}

void FraArbm(const TArbmRec& a, const TArbmArter& arter, PersonResultat& r) {
  r.AMBidragFoerAar = a.AMFoerAar;
  r.AMIndeholdtFoerAar = a.IndeholdtAM0917;
  r.AMBidragAar = a.AMAar;
  r.AMIndeholdtAar = a.IndeholdtAMAndet;
  r.AMBidrag1207 = a.AM1207;
  r.AMIndeholdt1207 = a.IndeholdtAM2358;
  r.AMBidragVirk = a.AMVirkSm;
  r.AMIndeholdtVirk = a.IndeholdtAM4358;
  r.AMBidragIAlt = a.FAMSm - r.AMBidragLempelse;
  r.AMIndeholdtIAlt = a.IndeholdtAM9358;
  r.SaerBidragFoerAar = a.PensFoerAar;
  r.SaerIndeholdtFoerAar = a.Indeholdt0919;
  r.SaerBidragAar = a.PensAar;
  r.SaerIndeholdtAar = a.Indeholdt357Andet;
  r.SaerBidrag1207 = a.Pens1207;
  r.SaerIndeholdt1207 = a.Indeholdt2357;
  r.SaerBidragVirk = a.PensVirkSm;
  r.SaerIndeholdtVirk = a.Indeholdt4357;
  r.SaerBidragIAlt = a.FSPSm;
  r.SaerIndeholdtIAlt = a.Indeholdt9357;
  r.AMVirkDel = a.AMVirk;
  r.AMVirkDel129 = a.AMVirk129;
  r.AMVirkDel46 = a.AMVirk46;
  r.AMVirkDel236 = a.AMVirk236;
  r.SaerVirkDel = a.PensVirk;
  r.SaerVirkDel129 = a.PensVirk129;
  r.SaerVirkDel46 = a.PensVirk46;
  r.SaerVirkDel236 = a.PensVirk236;
  r.AMBidragHonorar = arter.Honorar[0];
  r.AMBidragForsker = arter.Forsker[0];
  r.AMBidragUdland = arter.Udland[0];
  r.AMBidragLoen = a.AMAar - arter.Honorar[0] - arter.Forsker[0] - arter.Udland[0];
  r.SaerBidragHonorar = arter.Honorar[1];
  r.SaerBidragForsker = arter.Forsker[1];
  r.SaerBidragUdland = arter.Udland[1];
  r.SaerBidragLoen = a.PensAar - arter.Honorar[1] - arter.Forsker[1] - arter.Udland[1];
  for (const TRaekke& row : cRaekker) At(r, row.Rest) = Val(r, row.Bidrag) - Val(r, row.Indeholdt);
  Totaler(r);
}

}  // namespace

void OverfoerArbmTilResultat(TZediBeregning& b, TResultatPar& foerPeriode, TResultatPar& foerBo,
                             TResultatPar& bResult) {
  ComputeUdlandOgHelaar(b);
  for (int p = 1; p <= 2; ++p) {
    if (!b.Grundlag.BeregnPerson[p - 1]) continue;
    PersonResultat& r = bResult[p];
    FraArbm(b.Arbm[p - 1], b.ArbmArter[p - 1], r);
    for (TResultatPar* kopi : {&foerPeriode, &foerBo}) {
      PersonResultat& k = (*kopi)[p];
      for (TMedlem m : cMedlemmer) At(k, m) = Val(r, m);
      Totaler(k);
    }
    if (b.Kontekst().UskiftetBo)
      for (TMedlem m : cMedlemmer) At(r, m) = 0;
  }
  if (b.Kontekst().UskiftetBo) SummerArbmTilEfterlevende(b, foerBo, bResult);
}

void SummerArbmTilEfterlevende(TZediBeregning& b, const TResultatPar& foerBo, TResultatPar& bResult) {
  const int s = b.Kontekst().EfterlevendePerson;
  if (s < 1 || s > 2) throw ERangeError("Efterlevende person uden for 1..2: " + std::to_string(s));
  PersonResultat& e = bResult[s];
  for (int p = 1; p <= 2; ++p) {
    const PersonResultat& f = foerBo[p];
    e.VirkBZediRate += f.VirkBZediRate;
    e.VirkBZediRater += f.VirkBZediRater;
    for (TMedlem m : cMedlemmer) At(e, m) += Val(f, m);
  }
}

void TBidragsTal::BeregnBidragsTal(TZediBeregning& b) {
  OverfoerArbmTilResultat(b, b.ResultatFoerPeriode, b.ResultatFoerBo, b.BResult);
}
