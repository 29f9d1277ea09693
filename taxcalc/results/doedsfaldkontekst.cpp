#include "taxcalc/results/doedsfaldkontekst.h"

#include <cstring>

#include "base/numdate.h"
#include "taxcalc/driver/zediberegning.h"

TBerParamRec DoedsfaldKontekst(const TStamdataRec& s) {
  TBerParamRec k;
  std::memset(&k, 0, sizeof k);
  k.Gift = s.CivilSt == 1;
  InitDoedsfaldFraStamdata(s, k);
  return k;
}

