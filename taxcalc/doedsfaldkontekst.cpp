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

double UskiftetBoBeloeb(const TBerParamRec& k, double v1, double v2, int person) {
  const int baerer = k.Doedsfald && k.UskiftetBo ? k.EfterlevendePerson : 0;
  if (baerer != 1 && baerer != 2) return RoundDecimals(0, person == 1 ? v1 : v2);
  return person == baerer ? RoundDecimals(0, v1) + RoundDecimals(0, v2) : 0.0;
}
