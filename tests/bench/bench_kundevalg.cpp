// Timings of the customer list over data folders of 1 000, 10 000 and 30 000 customers:
// rebuilding the list from the customer files, and opening it (loading the list file and sorting
// it by name). Both should grow with the size of the list, not with its square. A list file holds
// at most 32 767 customers (its bookmark list counts in 16 bits): the rebuild of 50 000 scans
// them all and is refused at the save.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

#include "base/prompt.h"
#include "data/kundevalg.h"
#include "data/prvdstrm.h"
#include "data/stamdata.h"

namespace {

// A data folder of N customers, each with its own name so that the sort has work to do.
class TBenchFolder {
public:
  explicit TBenchFolder(int n) : Antal(n) {
    Root = (std::filesystem::temp_directory_path() /
            ("kvbench_kundeliste_" + std::to_string(getpid()) + "_" + std::to_string(n))).string();
    std::filesystem::create_directories(Root + "/2009");
    TPrvdStamdataObj b;
    b.Rec.Navn1.Set("Kunde med et langt navn");
    b.Rec.OprOpr.Set("AB");
    b.Rec.CivilSt = 2;
    const std::string first = Root + "/2009/100000.9D1";
    SaveStamdataToFile(first, b);
    std::ifstream in(first, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string navn = "Kunde med et langt navn";
    const std::size_t at = bytes.find(navn);
    // Copies without a flush each, the name's first letters varied in place: the timings are of
    // the list, not of making the folder.
    const char* bogstaver = "ABCDEFGHIJKLMNOPQRSTUVWXYZ\xC6\xD8\xC5";
    for (int i = 1; i < n; ++i) {
      std::string copy = bytes;
      if (at != std::string::npos)
        for (int k = 0, v = i * 7919; k < 5; ++k, v /= 29) copy[at + k] = bogstaver[v % 29];
      std::ofstream out(Root + "/2009/" + std::to_string(100000 + i) + ".9D1", std::ios::binary);
      out << copy;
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
  int Antal;
  std::string Root;
};

TBenchFolder& Folder(int n) {
  static std::map<int, std::unique_ptr<TBenchFolder>> folders;
  auto& f = folders[n];
  if (!f) f = std::make_unique<TBenchFolder>(n);
  return *f;
}

void BM_KundelisteGenopbyg(benchmark::State& state) {
  TPrvdLoaderScope loaders;
  auto prompt = std::make_shared<TUnattendedPrompt>();
  TPromptOverride quiet(prompt);
  const TBenchFolder& folder = Folder(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto l = folder.Liste();
    l->Rebuild();
    if (l->List->GetCount() != folder.Antal) state.SkipWithError("not every customer listed");
  }
  if (!prompt->Log.empty()) state.SetLabel("message: " + prompt->Log.front().substr(0, 60));
}

void BM_KundelisteAabn(benchmark::State& state) {
  TPrvdLoaderScope loaders;
  TPromptOverride quiet(std::make_shared<TUnattendedPrompt>());
  const TBenchFolder& folder = Folder(static_cast<int>(state.range(0)));
  folder.Liste()->Rebuild();
  for (auto _ : state) {
    auto l = folder.Liste();
    l->SortField = 2;
    l->Prepare(TKundeValgMode::Lokal, 2009, "9", "KV:Zazi 2009");
    if (l->List->GetCount() != folder.Antal) state.SkipWithError("not every customer listed");
  }
}

}  // namespace

BENCHMARK(BM_KundelisteAabn)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(1000)->Arg(10000)->Arg(30000);
BENCHMARK(BM_KundelisteGenopbyg)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(1000)->Arg(10000)->Arg(30000)->Arg(50000);
