// The result views in the window registry: made once, wired to the main window's computation
// and to the last computation's records, and refilled after every computation.
#include <QPointer>

#include "base/prompt.h"
#include "taxmodule/results/resvisninger.h"
#include "taxmodule/shell/lavvisning.h"
#include "taxmodule/shell/sdimain.h"
#include "taxmodule/vinduer.h"

namespace {

template <class T>
QWidget* LavResultatVisning(TMainForm& m) {
  return LavVisning<T>(m, [&m] { return new T(&m, m.Session); });
}

}  // namespace

void RegisterResultatVinduer() {
  TVinduesFabrikker& f = VinduesFabrikker();
  f.Vindue(TVindueArt::IndkBeregnRes) = [](TMainForm& m, int, int) { return LavResultatVisning<TfIndkBeregnRes>(m); };
  f.Vindue(TVindueArt::SpecRes) = [](TMainForm& m, int, int) { return LavResultatVisning<TfSpecRes>(m); };
  f.Vindue(TVindueArt::VirkRes) = [](TMainForm& m, int, int) { return LavResultatVisning<TfVirkRes>(m); };
  f.Vindue(TVindueArt::UnderRes) = [](TMainForm& m, int, int) { return LavResultatVisning<TfUnderRes>(m); };
  f.ResultatRefresh = RefreshResultatVinduer;
}

void RefreshResultatVinduer(TMainForm& form) {
  for (TVindueArt art : {TVindueArt::IndkBeregnRes, TVindueArt::SpecRes, TVindueArt::VirkRes, TVindueArt::UnderRes})
    if (auto* v = dynamic_cast<TfResultatVisning*>(form.AabentVindue(art))) v->RefreshResult();
}
