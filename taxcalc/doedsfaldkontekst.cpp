#include "taxcalc/doedsfaldkontekst.h"

#include <cstring>

#include "base/numdate.h"
#include "taxcalc/zediberegning.h"

TBerParamRec DoedsfaldKontekst(const TStamdataRec& s) {
  TBerParamRec k;
  std::memset(&k, 0, sizeof k);
  k.Gift = s.CivilSt == 1;
  InitDoedsfaldFraStamdata(s, k);
  return k;
}

