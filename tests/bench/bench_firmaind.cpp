// Time of one stored edit in the business amounts window: the rows of all four pages copied to
// the records, the derived sums recomputed, and the rows copied back and shown.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/folders.h"
#include "data/kundesession.h"
#include "data/zedinulstil.h"
#include "taxmodule/entry/ufirmain.h"
#include "tests/common/qtapp.h"

namespace {

void BM_FirmaIndStoredEdit(benchmark::State& state) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  EnsureQtApp();
  // The account texts of the built program folder.
  const std::string old = SetProgramFileOverride(std::string(KV_PROGRAM_DIR) + "/Kvskat09");
  TKundeSession s;
  s.AllocGlobalRecords();
  InitZediData(s, 0, 0, false, "");
  {
    TfFirmaInd f(nullptr, s, 0, false, 0, false, false);
    f.EnsureCreated();
    TEntryGrid& g = f.Grid();
    const int row = f.FindRowByField(473);
    long amount = 1000;
    for (auto _ : state) {
      g.SetActiveCell(row, 3);
      for (char c : std::to_string(++amount)) g.KeyChar(std::string(1, c));
      g.StopEditing(true);
    }
    if (s.Kunde().RecInd.Belob("0473").GetBel(1, 1) != amount) state.SkipWithError("the edit was not stored");
  }
  SetProgramFileOverride(old);
}

}  // namespace

BENCHMARK(BM_FirmaIndStoredEdit)->Unit(benchmark::kMillisecond);
