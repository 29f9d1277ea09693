// Time of one computation of a single person, of a couple taxed one at a time, of a married
// couple taxed jointly, and of a married couple with a foreign-income components record through the derived sums and the
// relief. The other steps stand in as steps that do nothing. Beside the last, the same couple
// through the same two steps without the record: the difference is what the foreign income costs.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "base/numdate.h"
#include "data/kundesession.h"
#include "data/stamdatarec.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/virkberegning.h"
#include "taxcalc/foreign/virkoverfoersel.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxcalc/sums/zedisummer.h"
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

// Both spouses with a § 33 A wage, person 1 also with a credit country.
void Udland(TKundeSession& session) {
  auto rec = std::make_unique<TUdlandKompRec>();
  InitVirkBeregningRecord(*rec);
  for (int p = 1; p <= 2; ++p) {
    rec->SetSektionFlag(1, p, 1);
    for (int c = 1; c <= 2; ++c) rec->Blok33AFor(1).SetBel(51, p, c, 200000);
  }
  rec->SetSektionFlag(5, 1, 1);
  rec->Land(5).SetLempelsesArt(cLempelseCredit);
  for (int c = 1; c <= 2; ++c) {
    rec->Land(5).SetBel(68, 1, c, 300000);
    rec->Land(5).SetBel(830, 1, c, 10000);
  }
  StoreVirkBeregningRecord(*rec, session.ZediKunde(), session.Kunde());
}

void Beregn(benchmark::State& state, uint8_t civilstand, bool summer = false, bool udland = false) {
  TKundeSession session;
  session.AllocGlobalRecords();
  session.Kunde().IndkomstAar = 2009;
  session.Satser().InitYearRates();
  if (udland) Udland(session);
  TStamdataRec stam;
  std::memset(&stam, 0, sizeof stam);
  stam.CivilSt = civilstand;
  stam.FSamlevAegte = 1;
  stam.DodPerson = 1;
  stam.RegnskPerTil = EncodeDateNum(31, 12, 2009);
  TBeregningsTrin trin = AlleTrin(std::make_shared<TIntetTrin>());
  if (summer) {
    trin.Summer = std::make_shared<TZediSummer>();
    trin.VirkOrdning = std::make_shared<TVirkOverfoerselTrin>();
  }
  TZediBeregning b(session, stam, StandardAarTabeller(), std::make_shared<TTjenester>(), trin);
  for (auto _ : state) benchmark::DoNotOptimize(b.RunZediBeregning(true));
}

void BM_EnPerson(benchmark::State& state) { Beregn(state, 2); }
void BM_SamboendePar(benchmark::State& state) { Beregn(state, 3); }
void BM_GiftPar(benchmark::State& state) { Beregn(state, 1); }
void BM_GiftParMedSummer(benchmark::State& state) { Beregn(state, 1, true); }
void BM_GiftParMedUdland(benchmark::State& state) { Beregn(state, 1, true, true); }

BENCHMARK(BM_EnPerson);
BENCHMARK(BM_SamboendePar);
BENCHMARK(BM_GiftPar);
BENCHMARK(BM_GiftParMedSummer);
BENCHMARK(BM_GiftParMedUdland);

}  // namespace

