// Timing of the demo couple's print-all: every chosen printout that exists built, paginated and
// written as one print job into a PDF file, after one computation of the couple.
#include <benchmark/benchmark.h>

#include <QtGlobal>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "base/regini.h"
#include "data/helaar.h"
#include "data/kommunedata.h"
#include "data/kundesession.h"
#include "data/zedikunde.h"
#include "kit/printer/tqprint.h"
#include "taxcalc/driver/datatest.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxmodule/printouts/printvalg.h"
#include "taxmodule/printouts/udskrivning.h"
#include "taxmodule/results/udskriftform.h"
#include "tests/common/demopar.h"
#include "tests/common/qtapp.h"
#include "tests/common/tempenv.h"

namespace {

void BM_DemoCouplePrintAllToPdf(benchmark::State& state) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  EnsureQtApp();
  // The one-job setting is written into settings of the run's own.
  TSettingsSandbox settings;
  TKommuneDataOverride kommuner(ReadKommuneLinks(std::string(KV_RESOURCES) + "/", 2009));
  TKundeSession s;
  SaetDemoPar(s);
  s.SetZediKunde(std::make_unique<TPrvdZediKundeObj>());
  TKundeBeregning beregning(s);
  if (!beregning.RunZediBeregning(false)) {
    state.SkipWithError("the computation stopped");
    return;
  }
  TPrintValg valg;
  valg.BlanketType[0] = valg.BlanketType[1] = cBlanketSelvangivelse;
  for (int p = 1; p <= 2; ++p)
    for (int i = 1; i <= 5; ++i) valg.P(p, i) = true;
  valg.Koncentreret = valg.Detaljeret = valg.Satser = valg.DetaljerEjendomme = true;
  const std::string pdf =
      (std::filesystem::temp_directory_path() / ("kvbench_alle_" + std::to_string(getpid()) + ".pdf")).string();
  TTQPrinter printer;
  printer.SetOutputFileName(pdf);
  TUdskriftMiljoe m(s, printer, SkatUdskriftForm);
  m.Beregning = &beregning;
  m.TekstMappe = KV_TEXTS;
  bool warned = false, ok = false;
  WriteBoolSetting(true, 0, "", 1, "DefaultSetting", "Printing", true, "", "", "", false, warned, ok);
  // The printouts still to come are named in a message, which an unattended run only logs.
  for (auto _ : state) UdskrivValgte(m, valg, true);
  std::filesystem::remove(pdf);
}
BENCHMARK(BM_DemoCouplePrintAllToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

