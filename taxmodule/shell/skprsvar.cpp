#include "taxmodule/shell/skprsvar.h"

#include "taxcalc/driver/zediberegning.h"
#include "taxcalc/results/skprfyld.h"
#include "taxmodule/shell/sdimain.h"
#include "taxmodule/vinduer.h"

bool SkrivSkPrBlok(TMainForm& form) {
  const std::unique_ptr<TZediBeregning> b = form.Beregning.SidsteBeregning();
  return SkrivSkPrBlokTilFil(*b, form.KundeSti());
}

void RegisterSkPrBlok() { VinduesFabrikker().SkrivBeregningsresultat = SkrivSkPrBlok; }
