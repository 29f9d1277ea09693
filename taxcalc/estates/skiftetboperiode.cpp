// The divided estate's period and the shared sums.
#include "taxcalc/estates/skiftetboperiode.h"

#include <algorithm>

#include "base/exception.h"
#include "base/numdate.h"
#include "data/aarsatser.h"
#include "data/dageperiode.h"

namespace {

// The day after a date; a date at the end of the 16-bit range has no day after it.
uint16_t DagenEfter(uint16_t dato) {
  if (dato >= NoDateNum - 1) throw ERangeError("Ingen dag efter dato " + std::to_string(dato));
  return static_cast<uint16_t>(dato + 1);
}

uint16_t DagePlus(uint16_t dato, int dage) {
  const int32_t n = int32_t{dato} + dage;
  if (n < 0 || n >= NoDateNum) throw ERangeError("Dato uden for 16 bit: " + std::to_string(n));
  return static_cast<uint16_t>(n);
}

}  // namespace

void InitSkiftetBoPeriode(uint16_t aar, TSkiftetBoPeriode& p) {
  GetAarIndex(aar);
  uint16_t d, m, y;
  DecodeDateNum(p.DoedDato, d, m, y);
  p.AarStart = EncodeDateNum(1, 1, y);
  p.ForsteEfterDoed = m == 12 ? EncodeDateNum(1, 1, y + 1) : EncodeDateNum(1, m + 1, y);
  // The day counts never fall below 0, also for a period of 29 February alone.
  p.DageTilDoed = DageOverAar(p.IndkomstAarStart, p.DoedDato);
  p.DageEfterDoed = p.SkaeringsDagValgt == 1 ? DageOverAar(DagenEfter(p.DoedDato), p.SkaeringsDato) : 0;
  p.DageIAlt = p.DageTilDoed + p.DageEfterDoed;
  p.DageFraAarStart = DageOverAar(p.AarStart, p.SkaeringsDagValgt == 1 ? p.SkaeringsDato : p.DoedDato);
  p.MaanederTilDoed = CompareDateToYear(1, aar, p.IndkomstAarStart) ? MaanederOverAar(p.AarStart, p.DoedDato)
                                                                   : MaanederOverAar(p.IndkomstAarStart, p.DoedDato);
  p.MaanederEfterDoed = std::min<int32_t>(12, MaanederOverAar(p.ForsteEfterDoed, p.SkaeringsDato));
  p.Dage360TilDoed =
      Days360OverAar(p.IndkomstAarStart, DagePlus(p.IndkomstAarStart, 365), p.IndkomstAarStart, p.DoedDato);
}

double FordelPaaDage(int32_t dageDel, int32_t dageIAlt, double fastDel, double total) {
  if (dageIAlt == 0) return 0;
  return static_cast<double>(fastDel + (static_cast<long double>(total) - fastDel) * dageDel / dageIAlt);
}

double ForholdsmaessigZedi(double zedi, double del, double hele) {
  if (zedi > 0 && del > 0 && hele > 0)
    return std::min(static_cast<double>(static_cast<long double>(zedi) * del / hele), zedi);
  return 0;
}

double BegraensTilGraense(double graense, double vaerdi) {
  return vaerdi > 0 ? std::min(vaerdi, graense) : std::max(vaerdi, -graense);
}

bool OmregnesTilBoPeriode(uint16_t aar, const TSkiftetBoPeriode& p) {
  return CompareDateToYear(1, aar, p.IndkomstAarStart);
}

double BoPeriodeBeloeb(uint16_t aar, const TSkiftetBoPeriode& p, double engangsDel, double beloeb) {
  if (!OmregnesTilBoPeriode(aar, p)) return beloeb;
  return RoundByRule(1, FordelPaaDage(p.DageFraAarStart, p.DageIAlt, engangsDel, beloeb));
}
