// Time of one personal-income simulation of the business module (21 trials, each reading the
// tax data again, the VSO computation and the tax computation) and of the search for the highest
// personal income without top tax over 500 000 kroner, on a customer file made by the tools.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/prompt.h"
#include "business/core/virkrec.h"
#include "business/core/virksim.h"
#include "business/core/virkskat.h"
#include "data/aabnkunde.h"
#include "data/kundeloaders.h"
#include "data/prvdstrm.h"
#include "data/virkkunde.h"
#include "tools/kvcalc/kvcalcrun.h"
#include "tools/kvvirk/kvvirkrun.h"

namespace {

struct TKunde {
  std::string Fil;
  TKunde() {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "kvbench_virksim";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Fil = (dir / "1234567.9D1").string();
    std::ostringstream out, err;
    RunKvcalc({"--new", Fil, "--stamdata", "CivilSt=2", "--stamdata", "KommuneNr/1=751", "--set", "1201/1/1=200000"},
              out, err);
    RunKvvirk({Fil, "--virk", "1:VirkNavnZedi=Butik", "--virk", "1:ResultatFoerRenter=800000", "--virk",
               "1:AntalMaaneder=12", "--person", "1:Ordning=1"},
              out, err);
    RunKvvirk({Fil, "vso", "handover"}, out, err);
  }
};

void Simuler(benchmark::State& state, bool soeg) {
  static TKunde kunde;
  TPromptOverride scope(std::make_shared<TUnattendedPrompt>());
  TPrvdLoaderScope loaders;
  RegisterKundeLoaders();
  (new TVObjLoad())->Register();
  TVirkSession v;
  v.AllocVirkData();
  if (auto st = LoadStamdataFromFile(kunde.Fil)) v.StamData().Rec = st->Rec;
  v.InitKontekstFraStamdata();
  InitCivilstandStatus(v);
  v.LoadFromBlock(*LoadVirkKundeFromFile(kunde.Fil));
  InitUdskudtZediSatser(v);
  TVirkSimulering sim(v, kunde.Fil, [] { return true; });
  for (auto _ : state) {
    if (soeg) {
      v.Person(1).MinimumPersonligIndkomst = 0;
      v.Person(1).MaksimumPersonligIndkomst = 500000;
      sim.MinimizePersonTax(1, 2);
      benchmark::DoNotOptimize(v.Person(1).OensketPersonligIndkomst);
    } else {
      SimulationTable t;
      benchmark::DoNotOptimize(sim.RunPersonalIncomeSimulation(1, false, 1, 0, 500000, t));
    }
  }
}

void BM_PersonligIndkomst(benchmark::State& state) { Simuler(state, false); }
void BM_MinimerTopskat(benchmark::State& state) { Simuler(state, true); }

}  // namespace

BENCHMARK(BM_PersonligIndkomst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MinimerTopskat)->Unit(benchmark::kMillisecond);
