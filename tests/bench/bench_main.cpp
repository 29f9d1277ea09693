// Benchmark main: the settings in a folder of the run's own, as the tests have them, so a figure
// depends on no settings another program wrote.
#include <benchmark/benchmark.h>

#include "common/ownsettings.h"

int main(int argc, char** argv) {
  const TOwnSettings settings;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
