// Timing of the demo couple's extended tax returns: both persons' printouts built, paginated
// and written into a PDF file, after one computation of the couple.
#include <benchmark/benchmark.h>

#include <QtGlobal>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "data/kommunedata.h"
#include "data/kundesession.h"
#include "kit/printer/tqprint.h"
#include "print/prtprog.h"
#include "print/prttableprint.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxmodule/printouts/forms/printselvangivelse.h"
#include "tests/common/demopar.h"
#include "tests/common/qtapp.h"

namespace {

void BM_DemoCoupleExtendedReturnsToPdf(benchmark::State& state) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  EnsureQtApp();
  TKommuneDataOverride kommuner(ReadKommuneLinks(std::string(KV_RESOURCES) + "/", 2009));
  TKundeSession s;
  SaetDemoPar(s);
  TKundeBeregning beregning(s);
  if (!beregning.RunZediBeregning(false)) {
    state.SkipWithError("the computation stopped");
    return;
  }
  const std::string pdf =
      (std::filesystem::temp_directory_path() / ("kvbench_udvidet_" + std::to_string(getpid()) + ".pdf")).string();
  for (auto _ : state)
    for (uint8_t person = 1; person <= 2; ++person) {
      TTQPrinter printer;
      printer.SetOutputFileName(pdf);
      TTablePrint table;
      TProgPrint prog(printer);
      prog.SetTable(&table);
      TPrintUdvidetSelvangivelse p(s, PrintFormatsOf(0), beregning, &prog);
      p.TekstMappe = KV_TEXTS;
      p.Person = person;
      p.MakePrintout(0);
      prog.OnCreatePrint = [&](TObjBase*) { p.HiPrint->PrintBody(); };
      prog.Print();
    }
  std::filesystem::remove(pdf);
}
BENCHMARK(BM_DemoCoupleExtendedReturnsToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

