// Timings of the print path, for comparing changes: the probe printout (150 rows in protected
// blocks) built and paginated on the printer object, and built again and written into a PDF file.
#include <benchmark/benchmark.h>

#include <QtGlobal>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "kit/printer/tqprint.h"
#include "tests/common/probeprintout.h"
#include "tests/common/qtapp.h"

namespace {

void Setup() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  EnsureQtApp();
}

void BM_ProbeBuildAndPaginate(benchmark::State& state) {
  Setup();
  TTQPrinter printer;
  TProbePrintout probe(printer);
  for (auto _ : state) {
    probe.Prog.BuildForPreview();
    benchmark::DoNotOptimize(probe.Prog.GetPageCount());
    probe.Prog.Preview();  // ends the run and clears the document
  }
}
BENCHMARK(BM_ProbeBuildAndPaginate)->Unit(benchmark::kMillisecond);

void BM_ProbeToPdf(benchmark::State& state) {
  Setup();
  const std::string pdf =
      (std::filesystem::temp_directory_path() / ("kvbench_probe_" + std::to_string(getpid()) + ".pdf")).string();
  TTQPrinter printer;
  printer.SetOutputFileName(pdf);
  TProbePrintout probe(printer);
  for (auto _ : state) probe.Prog.Print();
  std::filesystem::remove(pdf);
}
BENCHMARK(BM_ProbeToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

