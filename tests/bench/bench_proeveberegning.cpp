// Time of the trial computations of the simulation and the net-salary calculator for the demo
// couple (wages 462 000 and 398 500, Odense): one marginal curve of 42 runs, one net-salary
// search for both spouses. The customer is set up in memory as the program sets up a new one.
#include <benchmark/benchmark.h>

#include "data/aabnkunde.h"
#include "data/feltcelle.h"
#include "data/helaar.h"
#include "data/kommunedata.h"
#include "data/nystamdata.h"
#include "data/stamdata.h"
#include "data/zedinulstil.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxcalc/trials/marginalkurve.h"
#include "taxcalc/trials/nettoloen.h"

namespace {

struct TDemoPar {
  TKundeSession Session;
  std::unique_ptr<TKundeBeregning> Beregning;

  TDemoPar() {
    if (!KommuneDataLoaded()) LoadKommuneData(std::string(KV_RESOURCES) + "/", cBeregningsAar);
    PrepareKundeSession(Session);
    InitZediData(Session, 0, 0, true, cZediKundeBeskrivelse);
    Session.SetStamData(std::make_unique<TPrvdStamdataObj>());
    TStamdataRec& st = Session.StamData().Rec;
    InitStamdataDefaults(st, 0, 0, "2009", 0, "BEN", "");
    st.CivilSt = 1;
    st.KommuneNr[0] = st.KommuneNr[1] = 461;
    const double loen[2] = {462000, 398500};
    for (int p = 1; p <= 2; ++p) {
      TFeltCelle& c = Session.Kunde().RecInd.Belob("1201");
      c.SetBel(p, 1, loen[p - 1]);
      RecalcFeltCelle(Session, c, 1201, 1, p);
    }
    Beregning = std::make_unique<TKundeBeregning>(Session);
    Beregning->InitBeregningFraStamdata();
  }
};

void BM_MarginalKurveDemoPar(benchmark::State& state) {
  TDemoPar k;
  for (auto _ : state) {
    TMarginalTabel t;
    if (!BeregnMarginalKurve(*k.Beregning->NyBeregning(), 1, 2, 1, 0, 400000, t)) {
      state.SkipWithError("the couple's data failed the check");
      break;
    }
    benchmark::DoNotOptimize(t);
  }
}

void BM_NettoloenDemoPar(benchmark::State& state) {
  TDemoPar k;
  TNettoloenValg v;
  v.OensketLoen[0] = 250000;
  v.OensketLoen[1] = 200000;
  for (auto _ : state) {
    NettoloenResultat r[2];
    TNettoloenUdfald u[2];
    if (!BeregnNettoloen(*k.Beregning->NyBeregning(), v, r, u)) {
      state.SkipWithError("the search failed");
      break;
    }
    benchmark::DoNotOptimize(r);
  }
}

}  // namespace

BENCHMARK(BM_MarginalKurveDemoPar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NettoloenDemoPar)->Unit(benchmark::kMillisecond);
