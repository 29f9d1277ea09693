// Time of the business comma import of one file of N lines: read, split and applied. The time
// per line is the same at both sizes: the import grows with the file, not with its square.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/prompt.h"
#include "data/dataind.h"
#include "tests/common/tempenv.h"

namespace {

void BM_KommaImport(benchmark::State& state) {
  namespace fs = std::filesystem;
  TTempDir dir;
  TSettingsSandbox sandbox;
  TPromptOverride prompt{std::make_shared<TScriptedPrompt>()};
  TClockOverride clock{40162.5};
  fs::create_directories(dir.File("2009"));
  fs::create_directories(dir.File("log"));
  fs::create_directories(dir.File("Indstillinger"));
  std::string bytes;
  for (int64_t i = 0; i < state.range(0); ++i) bytes += "2100,1001\r\n";
  WriteFileBytes(dir.File("2009/12345678.frr"), bytes);
  TVirkImportPoster poster;
  TVirkRecord r{};
  r.CvrSeNr.Set("12345678");
  r.VirkNavnZedi.Set("Tømrer");
  r.DriftPerson = 1;
  poster.Virk.push_back(r);
  TDataindMiljoe miljoe{dir.File("Indstillinger"), dir.File("2009"), dir.File("log"), dir.File("2009/10001.9D1")};
  TDataind import{poster, miljoe};
  for (auto _ : state) {
    std::vector<TLoadVirk> liste;
    import.BuildLoadVirkList(liste, "frr");
    if (!import.ImportCommaFiles(liste, true)) state.SkipWithError("the file was not imported");
    fs::remove(dir.File("log/VirkLoad.Log"));
  }
  state.SetComplexityN(state.range(0));
}

}  // namespace

// Both sizes stay below the largest file the import reads (1 MB).
BENCHMARK(BM_KommaImport)->Arg(20000)->Arg(80000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
