#include "taxmodule/skprsvar.h"

#include "data/skprobj.h"
#include "taxcalc/skprfyld.h"
#include "taxcalc/zediberegning.h"
#include "taxmodule/sdimain.h"
#include "taxmodule/vinduer.h"

bool SkrivSkPrBlok(TMainForm& form) {
  TPrvdSkPrObj block;
  TSkPrRecord rec;
  InitSkPrRecord(rec);
  const std::unique_ptr<TZediBeregning> b = form.Beregning.SidsteBeregning();
  FillSkPrRecord(rec, *b, b->BResult);
  block.SkPr().SetRecord(rec);
  return WriteSkPrBlock(form.KundeSti(), block);
}

void RegisterSkPrBlok() { VinduesFabrikker().SkrivBeregningsresultat = SkrivSkPrBlok; }
