// The result views in the window registry: made once, wired to the main window's computation
// and to the last computation's records, and refilled after every computation.
#include <QPointer>

#include "base/prompt.h"
#include "taxmodule/kundeservice.h"
#include "taxmodule/resvisninger.h"
#include "taxmodule/sdimain.h"
#include "taxmodule/vinduer.h"

namespace {

template <class T>
QWidget* LavVisning(TMainForm& m) {
  try {
    auto* v = new T(&m, m.Session);
    std::unique_ptr<T> guard(v);
    TMainForm* mp = &m;
    v->Beregn = [mp](bool forced) { return mp->Beregn(forced); };
    v->PersonSkjult = [mp](int person) { return IsPersonUdenEgenBeregning(person, mp->Session.StamData().Rec); };
    v->SidsteBeregning = [mp] { return mp->Beregning.SidsteBeregning(); };
    v->setWindowFlag(Qt::Window);
    // A fill that stops (the texts file missing) makes no view; nothing is shown half filled.
    v->EnsureCreated();
    return guard.release();
  } catch (const std::exception& e) {
    ShowError(e.what());
    return nullptr;
  }
}

}  // namespace

void RegisterResultatVinduer() {
  TVinduesFabrikker& f = VinduesFabrikker();
  f.Vindue(TVindueArt::IndkBeregnRes) = [](TMainForm& m, int, int) { return LavVisning<TfIndkBeregnRes>(m); };
  f.Vindue(TVindueArt::SpecRes) = [](TMainForm& m, int, int) { return LavVisning<TfSpecRes>(m); };
  f.Vindue(TVindueArt::VirkRes) = [](TMainForm& m, int, int) { return LavVisning<TfVirkRes>(m); };
  f.Vindue(TVindueArt::UnderRes) = [](TMainForm& m, int, int) { return LavVisning<TfUnderRes>(m); };
}

void RefreshResultatVinduer(TMainForm& form) {
  for (TVindueArt art : {TVindueArt::IndkBeregnRes, TVindueArt::SpecRes, TVindueArt::VirkRes, TVindueArt::UnderRes})
    if (auto* v = dynamic_cast<TfResultatVisning*>(form.AabentVindue(art))) v->RefreshResult();
}
