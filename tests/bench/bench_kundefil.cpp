// Time of the shell's path for one customer: a saved married couple's file opened, computed and
// saved again, through the routine the developer tool kvcalc runs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>

#include "tools/kvcalc/kvcalcrun.h"

namespace {

void BM_GiftParAabnBeregnGem(benchmark::State& state) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("kvbench_kundefil_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string file = (dir / "100000.9D1").string();
  std::ostringstream out, err;
  if (RunKvcalc({"--new", file, "--stamdata", "CivilSt=1", "--set", "1201/1/1=500000", "--set",
                 "1201/2/1=150000", "--compute"},
                out, err) != 0) {
    state.SkipWithError(("the couple could not be made: " + err.str()).c_str());
    return;
  }
  for (auto _ : state) {
    std::ostringstream o, e;
    if (RunKvcalc({file, "--compute", "--print", "Zazi/1"}, o, e) != 0) {
      state.SkipWithError(("the couple could not be computed: " + e.str()).c_str());
      break;
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace

BENCHMARK(BM_GiftParAabnBeregnGem)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
