// The numbered-remark check before another module starts.
#include "taxcalc/validation/modulkontrol.h"

#include "data/zedikunde.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxcalc/validation/bemaerkninger.h"
#include "taxcalc/validation/kontroldata.h"

bool KontrolBemaerkningerFoerStart(TKundeBeregning& beregning, int kind) {
  std::unique_ptr<TZediBeregning> b = beregning.NyBeregning();
  const TSKundeObj* k = b->Kunde.ZediKunde().KundeObj.get();
  return CheckFoerRegnskabsmodul(KontrolData(*b), static_cast<uint8_t>(kind), k && k->AfhVirksomhedsmodul,
                                 k && k->HeaderFlag1);
}
