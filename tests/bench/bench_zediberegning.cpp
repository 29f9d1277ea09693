// Time of one computation of a single person and of a couple taxed one at a time. Steps that are
// not built yet stand in as steps that do nothing, so this times the computation as far as it is
// built.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "base/numdate.h"
#include "data/kundesession.h"
#include "data/stamdatarec.h"
#include "taxcalc/zediberegning.h"
#include "../taxcalc/alletrin.h"

namespace {

struct TTjenester : IStamTjenester {
  int32_t GetLiableDays(int) override { return 365; }
  int32_t CalcLiableMonths(int) override { return 12; }
  bool HarDelaarsDage(int) override { return false; }
  bool IsPartYearToConvert(int) override { return false; }
  bool IsPartYearEnteredAsHelaar(int) override { return false; }
  int32_t TaelKirkeDage(int) override { return 365; }
  int GetAlderFromCpr(uint16_t, const std::string&) override { return 40; }
  int GetPensionsalder(const std::string&) override { return 65; }
  TKommuneSatser GetKommuneSatser(bool, int16_t) override { return {101, 0, 0.74, 24.58, "Kommune"}; }
  void SaetBidragsSatsPerson(int, int, int, int, int, int) override {}
  void KopierBidragsSatser() override {}
  double GetFeltSats(int16_t nr) override { return nr == 411 ? 0 : 0.08; }
  double GetAarSats(int, int, bool, bool, int) override { return 0.08; }
  bool HasUdlandBeloeb(int, int) override { return false; }
  void CalcHelaarsBeloebPair(const char*, TFeltCelle&, int) override {}
};

void Beregn(benchmark::State& state, uint8_t civilstand) {
  TKundeSession session;
  session.AllocGlobalRecords();
  session.Kunde().IndkomstAar = 2009;
  TStamdataRec stam;
  std::memset(&stam, 0, sizeof stam);
  stam.CivilSt = civilstand;
  stam.FSamlevAegte = 1;
  stam.DodPerson = 1;
  stam.RegnskPerTil = EncodeDateNum(31, 12, 2009);
  const TBeregningsTrin trin = AlleTrin(std::make_shared<TIntetTrin>());
  TZediBeregning b(session, stam, StandardAarTabeller(), std::make_shared<TTjenester>(), trin);
  for (auto _ : state) benchmark::DoNotOptimize(b.RunZediBeregning(true));
}

void BM_EnPerson(benchmark::State& state) { Beregn(state, 2); }
void BM_SamboendePar(benchmark::State& state) { Beregn(state, 3); }

BENCHMARK(BM_EnPerson);
BENCHMARK(BM_SamboendePar);

}  // namespace

BENCHMARK_MAIN();
