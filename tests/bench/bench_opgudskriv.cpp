// Timing of the statement printing: the default income statement with 500 lines in one group
// that gets a specification, printed with its specifications into a sectioned printout.
#include <benchmark/benchmark.h>

#include "accounts/core/prkundesession.h"
#include "accounts/core/settings/prsettings.h"
#include "accounts/core/statements/notetabel.h"
#include "accounts/core/statements/opgnoder.h"
#include "accounts/core/statements/prprndef.h"
#include "accounts/core/statements/rootnode.h"
#include "print/hiprntnt.h"
#include "tests/common/tempenv.h"

namespace {

void BM_StatementPrint(benchmark::State& state) {
  TSettingsSandbox box;
  TPRKundeSession session;
  CreatePRSettings(session);
  TPRPrintContext context;
  context.Session = &session;
  context.Settings = &session.Settings;
  TfPRPrnDf store(&context);
  store.BuildSectionDefs();
  TPRSpecTable factory(session, &context);
  context.SectionStore = &store;
  context.SpecFactory = &factory;
  for (auto _ : state) {
    state.PauseTiming();
    TRootNodeObj root;
    root.LinkRoot(&context);
    root.LinkParents();
    auto& kai = dynamic_cast<TIndKaINodeObj&>(*root.IndOpg->FindIndOpgNode(1));
    TBaseNodeObj& group = *kai.FindLeaf(6);
    group.SpecLimit = 2;
    for (int i = 0; i < 500; ++i) group.AddLine("Linje " + std::to_string(i), 1000 + i, 900 + i);
    group.CalcSum();
    kai.CalcSum();
    root.LinkRoot(&context);
    root.LinkParents();
    state.ResumeTiming();
    THiPrintNT hi;
    TNoteListObj notes;
    notes.Context = &context;
    root.IndOpg->Print(hi, &notes, true);
    notes.PrintSpecs(hi);
    benchmark::DoNotOptimize(hi.BodySections.GetCount());
  }
}
BENCHMARK(BM_StatementPrint)->Unit(benchmark::kMillisecond);

}  // namespace

