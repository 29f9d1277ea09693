// The tax rules over a customer file of the library's own.
#include "konv/konvregler.h"

#include "base/tpstring.h"
#include "data/aabnkunde.h"
#include "data/kommunedata.h"
#include "data/kundeloaders.h"
#include "data/prvdstrm.h"
#include "taxcalc/zediberegning.h"

TKonvRegler::TKonvRegler(std::string systemFolder) : SystemFolder(std::move(systemFolder)) {
  PrepareKundeSession(S);
}

void TKonvRegler::Indlaes(const std::string& path) {
  B.reset();
  const auto init = [this] { InitBeregningFraStamdata(); };
  if (PrvdLoaders()) {
    LoadKundeFil(S, path, init);
    return;
  }
  // The library keeps no loaders between its calls: the 2009 customer's for this read.
  TPrvdLoaderScope loaders;
  RegisterKundeLoaders();
  LoadKundeFil(S, path, init);
}

TZediBeregning& TKonvRegler::Beregning() {
  KV_REQUIRE(B != nullptr, "no customer is read");
  return *B;
}

void TKonvRegler::InitBeregningFraStamdata() {
  if (!KommuneDataLoaded()) LoadKommuneData(AddBackSlash(SystemFolder), cBeregningsAar);
  B = Kunde.NyBeregning();
  B->InitBeregningFraStamdata();
}
