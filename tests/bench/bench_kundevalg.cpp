// Timings of the customer list over a data folder of 10 000 customers: rebuilding the list from
// the customer files, and opening it (loading the list file and sorting it by name).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "base/prompt.h"
#include "data/kundevalg.h"
#include "data/prvdstrm.h"
#include "data/stamdata.h"

namespace {

constexpr int kKunder = 10000;

class TBenchFolder {
public:
  TBenchFolder() {
    Root = (std::filesystem::temp_directory_path() / ("kvbench_kundeliste_" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(Root + "/2009");
    TPrvdStamdataObj b;
    b.Rec.Navn1.Set("Kunde med et langt navn");
    b.Rec.OprOpr.Set("AB");
    b.Rec.CivilSt = 2;
    const std::string first = Root + "/2009/100000.9D1";
    SaveStamdataToFile(first, b);
    std::ifstream in(first, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Copies without a flush each: the timings are of the list, not of making the folder.
    for (int i = 1; i < kKunder; ++i) {
      std::ofstream out(Root + "/2009/" + std::to_string(100000 + i) + ".9D1", std::ios::binary);
      out << bytes;
    }
  }
  ~TBenchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(Root, ec);
  }
  std::unique_ptr<TKundeValg> Liste() const {
    auto l = std::make_unique<TKundeValg>("AB", "KV:Zazi 2009", 1, '9', "2009", Root, Root + "/2009", "", "", false);
    l->Mode = TKundeValgMode::Lokal;
    return l;
  }
  std::string Root;
};

TBenchFolder& Folder() {
  static TBenchFolder f;
  return f;
}

void BM_KundelisteGenopbyg(benchmark::State& state) {
  TPrvdLoaderScope loaders;
  TPromptOverride quiet(std::make_shared<TUnattendedPrompt>());
  for (auto _ : state) {
    auto l = Folder().Liste();
    l->Rebuild();
    if (l->List->GetCount() != kKunder) state.SkipWithError("not every customer listed");
  }
}

void BM_KundelisteAabn(benchmark::State& state) {
  TPrvdLoaderScope loaders;
  TPromptOverride quiet(std::make_shared<TUnattendedPrompt>());
  Folder().Liste()->Rebuild();
  for (auto _ : state) {
    auto l = Folder().Liste();
    l->SortField = 2;
    l->Prepare(TKundeValgMode::Lokal, 2009, "9", "KV:Zazi 2009");
    if (l->List->GetCount() != kKunder) state.SkipWithError("not every customer listed");
  }
}

}  // namespace

BENCHMARK(BM_KundelisteGenopbyg)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_KundelisteAabn)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
