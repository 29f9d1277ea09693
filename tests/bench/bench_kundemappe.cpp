// Time of one customer's open and save in a data folder shared by many customers, as in an
// accountant's office: the folder holds Range 0 customer files in all, the couple's among them.
// What the open and save look for beside the file (a save's temporary file left by a program that
// ended midway) should not grow with the number of customers in the folder. Each save changes the
// folder, so every open finds it changed, as a folder others save in all day does.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/common/tempenv.h"
#include "tools/kvcalc/kvcalcrun.h"

namespace {

// The tool's routine on Args; false, with the benchmark stopped and told why, when it fails.
bool KoerKvcalc(benchmark::State& state, const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int rc = RunKvcalc(args, out, err);
  if (rc != 0) state.SkipWithError(("kvcalc " + args.front() + ": " + err.str()).c_str());
  return rc == 0;
}

// Range 0: the customer files in the folder (the others hold a byte: only their names count here,
// with a lock of every tenth, as customers others have open). The couple locked, opened, an amount
// changed and the file saved, through the routine the tool kvcalc runs.
void BM_KundeMappeLaasAabnGem(benchmark::State& state) {
  const TTempDir mappe("kvbench_kundemappe");
  const std::string file = mappe.File("100000.9D1");
  if (!KoerKvcalc(state, {"--new", file, "--stamdata", "CivilSt=1", "--set", "1201/1/1=500000", "--set",
                          "1201/2/1=150000"}))
    return;
  for (int64_t i = 1; i < state.range(0); ++i) {
    const std::string navn = mappe.File(std::to_string(100000 + i));
    std::ofstream(navn + ".9D1") << 'x';
    if (i % 10 == 0) std::ofstream(navn + ".LCK") << 'x';
  }
  int64_t beloeb = 500000;
  for (auto _ : state)
    if (!KoerKvcalc(state, {file, "--set", "1201/1/1=" + std::to_string(++beloeb)})) break;
}

}  // namespace

BENCHMARK(BM_KundeMappeLaasAabnGem)->Arg(3)->Arg(5000)->Unit(benchmark::kMillisecond);
