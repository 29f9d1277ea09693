#include "business/results/usimulering.h"

#include "business/core/virksim.h"
#include "business/results/usimdlg.h"
#include "business/results/usimvalg.h"
#include "business/results/usimvis.h"
#include "business/results/uskatber.h"
#include "business/results/uultber.h"
#include "business/shell/sdimain.h"

namespace {

// The last run's results, which the window made after it copies.
struct TSidsteSimulering {
  SchemeComparison Valg;
  SimulationTable Tabel{};
};
TSidsteSimulering& Sidste() {
  static TSidsteSimulering s;
  return s;
}

TVirkSimulering Simulering(TMainForm& m) {
  return TVirkSimulering(m.Virk, m.CustomerPath, [&m] { return m.SaveVirkKunde(); });
}

template <class W>
W* ResultatVindue(TMainForm& m, W* w) {
  m.ResultForms.push_back(w);
  return w;
}

}  // namespace

void RegisterSimulering() {
  TVirkVinduesFabrikker& f = VirkVinduer();
  f.DefinerUdskudteSatser = [](TMainForm& m) { return DefineDeferredTaxRates(&m, m.Virk); };
  f.DefinerOrdningSimulering = [](TMainForm& m) { return DefineSchemeSimulation(&m, m.Virk); };
  // A dialog closed other than by OK leaves the bounds as they were; the simulation still runs.
  f.SimuleringsGraenser = [](TMainForm& m, int kind, int familie, double& nedre, double& oevre) {
    EditSimulationBounds(&m, kind, oevre, nedre, familie);
    return true;
  };
  f.KontrolGraenser = [](TMainForm& m, int kind, int person, double nedre, double oevre) {
    return kind == cSimAegtefaelle || kind == cSimAegtefaelleTop ? CheckSpouseInterval(m.Virk, person, nedre, oevre)
                                                                 : CheckSimInterval(nedre, oevre);
  };
  f.SimulerOrdning = [](TMainForm& m) { return Simulering(m).RunSchemeChoiceSimulation(Sidste().Valg); };
  f.Simuler = [](TMainForm& m, int kind, int person, double nedre, double oevre) {
    return Simulering(m).RunSimulation(kind, person, nedre, oevre, Sidste().Tabel);
  };
  f.SimValg = [](TMainForm& m, int antal) -> QWidget* {
    return ResultatVindue(m, CreateForm<TfSimValg>(m, antal, Sidste().Valg));
  };
  f.SimVis = [](TMainForm& m, int variant, int person, int kind) -> QWidget* {
    return ResultatVindue(m, CreateForm<TfSimVis>(m, variant, person, Sidste().Tabel, kind));
  };
  f.BeregnZedi = [](TMainForm& m, int antal) -> TForm* { return ResultatVindue(m, CreateForm<TfBeregnZedi>(m, antal)); };
  f.PlacerBeregnZedi = [](QWidget& w, bool widen) {
    if (auto* beregning = qobject_cast<TfBeregnZedi*>(&w)) beregning->FitBelowMainForm(widen);
  };
  f.BeregnUlt = [](TMainForm& m, const TVSOKontoOversigt& oversigt, uint8_t first, uint8_t last) -> QWidget* {
    return ResultatVindue(m, CreateForm<TfBeregnUlt>(m, first, last, oversigt));
  };
}
