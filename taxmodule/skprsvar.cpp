#include "taxmodule/skprsvar.h"

#include "taxcalc/skprfyld.h"
#include "taxcalc/zediberegning.h"
#include "taxmodule/sdimain.h"
#include "taxmodule/vinduer.h"

bool SkrivSkPrBlok(TMainForm& form) {
  const std::unique_ptr<TZediBeregning> b = form.Beregning.SidsteBeregning();
  return SkrivSkPrBlokTilFil(*b, form.KundeSti());
}

void RegisterSkPrBlok() { VinduesFabrikker().SkrivBeregningsresultat = SkrivSkPrBlok; }
