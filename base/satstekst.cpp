#include "base/satstekst.h"

#include <cmath>

#include "base/numdate.h"

uint8_t SatsDecimaler(double procent) {
  const long double tusindedele = std::round(std::fabs(static_cast<long double>(procent)) * 1000);
  return std::fmod(tusindedele, 10.0L) == 0 ? 2 : 3;
}

std::string FormatSats(double procent, uint8_t width, char komma) {
  const uint8_t d = SatsDecimaler(procent);
  const double r = RoundDecimals(d, procent);
  std::string s = FormatAmount(width, d, false, r == 0 ? 0.0 : r);
  if (const auto p = s.find(','); p != std::string::npos) s[p] = komma;
  return s;
}
