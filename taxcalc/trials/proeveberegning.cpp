// Trial computations on a copy of the customer session.
#include "taxcalc/trials/proeveberegning.h"

#include "base/exception.h"
#include "taxcalc/driver/personresultat.h"

TProeveBeregning::TProeveBeregning(TZediBeregning& kunde) : Tabeller(kunde.Tabeller), Kunde(kunde) {
  Kopi.AllocGlobalRecords();
  AllocResultatRecords(Kopi);
  Tjenester = Kunde.Tjenester->ForSession(Kopi);
  if (!Tjenester) Tjenester = Kunde.Tjenester;
}

TZediBeregning& TProeveBeregning::NyKoersel() {
  if (Beregning) AfrundingsDiffVist = Beregning->AfrundingsDiffVist;
  Beregning.reset();
  Kopi.CopyRecordsFrom(Kunde.Kunde);
  // The customer's computation may run on master data of its own.
  Kopi.StamData().Rec = Kunde.Stamdata;
  TResultatRecords& r = *Kopi.ResultatRecords();
  r.FoerPeriode = Kunde.ResultatFoerPeriode;
  r.FoerBo = Kunde.ResultatFoerBo;
  r.BResult = Kunde.BResult;

  Beregning = std::make_unique<TZediBeregning>(Kopi, Kopi.StamData().Rec, Tabeller, Tjenester, Kunde.Trin);
  Beregning->IngenKommuneOpslag = Kunde.IngenKommuneOpslag;
  Beregning->Proeveberegning = true;
  // All runs count as one computation for the rounding warning.
  Beregning->ForloebDybde = 1;
  Beregning->AfrundingsDiffVist = AfrundingsDiffVist;
  return *Beregning;
}

TZediBeregning& TProeveBeregning::B() {
  KV_REQUIRE(Beregning != nullptr, "a trial run has been started");
  return *Beregning;
}
