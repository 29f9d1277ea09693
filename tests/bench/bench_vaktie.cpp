// Time of one finished edit in the shares form with 300 holdings of 20 trades each: every
// holding re-derived from its trades, the accounts block saved, the sums made, and the shown
// share's rows and header painted again.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/prkunde.h"
#include "accounts/core/records/vpapir.h"
#include "accounts/core/records/vpapirtilafg.h"
#include "accounts/forms/uprstate.h"
#include "accounts/securities/uvaktie.h"
#include "base/numdate.h"
#include "data/prvdstrm.h"
#include "tests/common/qtapp.h"

namespace {

void BM_VAktieStoredEdit(benchmark::State& state) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  EnsureQtApp();
  TPrvdLoaderScope loaders;
  RegisterAlleKundeLoaders();
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "kv_bench_vaktie";
  std::filesystem::create_directories(dir);
  TPRKundeSession s;
  s.KundeFil = (dir / "1234567.9D1").string();
  s.CurrentPRKunde = std::make_unique<TPrvdPRKundeObj>();
  s.StamData.CivilSt = 1;
  s.StamData.RegnskPerFra = EncodeDateNum(1, 1, 2009);
  s.StamData.RegnskPerTil = EncodeDateNum(31, 12, 2009);
  TObjList& aktier = *s.Kunde().Aktier;
  aktier.Add(std::make_unique<TAktieObj>());
  for (int i = 0; i < 300; ++i) {
    auto a = std::make_unique<TAktieObj>();
    a->SetTekst("Aktie " + std::to_string(i));
    a->HarHandler = 1;
    for (int j = 0; j < 20; ++j) {
      auto h = std::make_unique<TVAktieTilAfgObj>();
      h->Dato = DMYToStDate(1 + j, 3, 2009);
      h->Antal = j % 3 == 2 ? -1 : 2;
      h->Kurs = 100 + j;
      a->Handler->Add(std::move(h));
    }
    aktier.Add(std::move(a));
  }
  TPrEntryForms forms;
  {
    auto* f = CreateForm<TfVAktie>(nullptr, s, forms);
    forms.OpenFormOf = [f](int) -> QWidget* { return f; };
    f->Registered = true;
    f->show();
    f->Activate();
    long amount = 1000;
    for (auto _ : state) {
      f->InputGrid.SetActiveCell(4, TfVAktie::ciNu);
      for (char c : std::to_string(++amount)) f->InputGrid.KeyChar(std::string(1, c));
      f->InputGrid.StopEditing(true);
    }
    if (static_cast<TAktieObj*>(aktier.GetItem(1))->GetAktieBeloeb5(1) != amount)
      state.SkipWithError("the edit was not stored");
    f->Registered = false;
    delete f;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_VAktieStoredEdit)->Unit(benchmark::kMillisecond);
