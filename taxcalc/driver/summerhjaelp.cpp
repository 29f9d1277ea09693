// The labour-market contribution of an amount.
#include "taxcalc/driver/summerhjaelp.h"

#include <algorithm>

#include "base/numdate.h"

double TBidragsBeregner::DelAfBeloeb(double sats, double beloeb, uint8_t regel) {
  const long double x = static_cast<long double>(sats) * beloeb;
  return RoundByRule(regel, static_cast<double>(std::max<long double>(0.0L, x)));
}

double TBidragsBeregner::CalcSatsBeloeb(int person, int aar, bool medBasis, double beloeb, bool medTillaeg,
                                        int art, uint8_t regel) const {
  CheckPersonKolonne(person, 1);
  auto del = [&](double sats) { return Del(sats, beloeb, regel); };
  double b = 0, s = 0;
  if (medBasis && medTillaeg) {
    double basis, tillaeg;
    T.GetAarSatser(person, aar, art, basis, tillaeg);
    b = del(basis);
    s = del(tillaeg);
  } else if (medBasis) {
    b = del(T.GetAarSats(person, aar, true, false, art));
  } else if (medTillaeg) {
    s = del(T.GetAarSats(person, aar, false, true, art));
  }
  return b + s;
}
