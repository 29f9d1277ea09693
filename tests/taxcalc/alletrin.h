// A step list whose every step is one test double, for the tests that watch the computation's
// order or the state each run starts from, and a double whose every step does nothing.
#pragma once

#include <memory>

#include "taxcalc/driver/beregningstrin.h"

template <class T>
TBeregningsTrin AlleTrin(const std::shared_ptr<T>& o) {
  TBeregningsTrin t;
  t.Summer = o;
  t.Validering = o;
  t.Kerne = o;
  t.Ejendomsvaerdiskat = o;
  t.Periode = o;
  t.VirkOrdning = o;
  t.FaellesVirk = o;
  t.SenTrin = o;
  t.Underskud = o;
  t.BidragsTal = o;
  t.Restskat = o;
  t.Skattekort = o;
  return t;
}

// Every step does nothing and validation passes; a double overrides the steps it plays.
struct TIntetTrin : IZediSummer, IValidering, IZediKerne, IEjendomsvaerdiskat, IPeriodeBeregning,
                    IVirkOrdning, IFaellesVirkTrin, ISenTrin, IUnderskud, IBidragsTal, IRestskat,
                    ISkattekort {
  void UpdateZediSummer(TZediBeregning&) override {}
  bool ValidateAlleData(TZediBeregning&, bool) override { return true; }
  void Beregn(TZediBeregning&, int, TResultatPar&) override {}
  void GemArbejdspost(TZediBeregning&) override {}
  void FlytPersonKolonne(TZediBeregning&, int, int) override {}
  void SetUnderskudRest(TZediBeregning&, int, double) override {}
  double TillaegFraTrin(TZediBeregning&, int) override { return 0; }
  void BeregnEjendomsvaerdiskat(TZediBeregning&, TResultatPar&) override {}
  void BeregnPeriode(TZediBeregning&, uint16_t, TResultatPar&, TResultatPar&) override {}
  void AfleverVirkOverfoersel(TZediBeregning&, int, const TResultatPar&) override {}
  void OverfoerVirkOrdning(TZediBeregning&, uint16_t, uint16_t, TVirkZediAndel&, TVirkOverfoerselsPar&) override {}
  void BeregnFaellesVirk(TZediBeregning&, TVirkZediAndel&) override {}
  void BeregnSenTrin(TZediBeregning&, TResultatPar&) override {}
  void ModregnUnderskud(TZediBeregning&, int) override {}
  void BeregnBidragsTal(TZediBeregning&) override {}
  void BeregnRestskat(TZediBeregning&, TResultatPar&) override {}
  void BeregnSkattekort(TZediBeregning&, TResultatPar&) override {}
};
