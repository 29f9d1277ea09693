#include "taxmodule/skprsvar.h"

#include "base/prompt.h"
#include "data/gemkunde.h"
#include "data/skprobj.h"
#include "taxcalc/skprfyld.h"
#include "taxcalc/zediberegning.h"
#include "taxmodule/sdimain.h"

int BeregnForRegnskabsmodul(TMainForm& form) {
  try {
    // The accounts module has written amounts into the file.
    form.LoadKunde(form.ChosenKundeFil());
    if (!form.KundeOk || !form.Beregn(true)) return cSkPrSvarFejl;
    if (!SaveCurrentKunde(form.Session, form.KundeFolder(), form.KundeFilIBrug(), form.Shell, false))
      return cSkPrSvarFejl;
    TPrvdSkPrObj block;
    TSkPrRecord rec;
    InitSkPrRecord(rec);
    const std::unique_ptr<TZediBeregning> b = form.Beregning.SidsteBeregning();
    FillSkPrRecord(rec, *b, b->BResult);
    block.SkPr().SetRecord(rec);
    if (WriteSkPrBlock(form.KundeSti(), block)) return cSkPrSvarOk;
    ShowError(std::string("Der er opstået en fejl i ") + cProduktNavn + " vedr. skrivning " +
              "af beregningsresultater. Prøv igen.");
  } catch (const std::exception& e) {
    ShowError(e.what());
  }
  return cSkPrSvarFejl;
}
