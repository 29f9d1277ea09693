// The accounts module's records for the whole run.
#include "accounts/core/prglobals.h"

#include <cstring>

#include "accounts/core/prkundesession.h"
#include "accounts/core/summaries/virkdata.h"

void InitGlobals(TPRKundeSession& s) {
  if (s.GlobalsInitialised) return;
  s.GlobalRec = std::make_unique<TGlobalRec>();
  s.FirmaOpl = std::make_unique<TFirmaOplRec>();
  std::memset(static_cast<void*>(s.FirmaOpl.get()), 0, sizeof(TFirmaOplRec));
  s.BerParam = std::make_unique<TBerParamRec>();
  std::memset(static_cast<void*>(s.BerParam.get()), 0, sizeof(TBerParamRec));
  if (!s.CurrentStamdata) s.CurrentStamdata = std::make_unique<TPrvdStamdataObj>();
  s.GlobalsInitialised = true;
}

void DoneGlobals(TPRKundeSession& s) {
  if (!s.GlobalsInitialised) return;
  s.CurrentStamdata.reset();
  s.BerParam.reset();
  s.FirmaOpl.reset();
  s.GlobalRec.reset();
  s.GlobalsInitialised = false;
  // The tax data are read through a scoped reader and keep no mark; the business data do.
  FreeVirkData(s);
}
