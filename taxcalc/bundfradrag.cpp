// Threshold and pool rules.
#include "taxcalc/bundfradrag.h"

#include <algorithm>

#include "base/exception.h"
#include "base/numdate.h"

void ApplyPuljeFradrag(double& pulje, double& puljeDel, double& brugt, double beloeb, double& total,
                       double sats) {
  if (sats == 0) throw ERangeError("Puljefradrag med sats 0");
  brugt = std::max(std::min(beloeb, pulje * sats), 0.0);
  puljeDel = brugt / sats;
  pulje = pulje - puljeDel;
  total = total + puljeDel;
}

namespace {

void CheckPersonKolonne(int person, int kolonne) {
  if (person < 1 || person > 2) throw ERangeError("Person uden for 1..2: " + std::to_string(person));
  if (kolonne < 1 || kolonne > 2) throw ERangeError("Kolonne uden for 1..2: " + std::to_string(kolonne));
}

// The contribution of an amount inside the threshold rules: each rate rounded down separately,
// at last year's rates when the part before the income year is positive in a shifted year.
double Bidrag(const IBundfradragSatser& satser, int aarIndeks, int person, int kolonne,
              const TBundfradragInd& ind, double grundlag) {
  const double tidligere =
      std::min(ind.AarsDel - ind.Heraf1 - ind.Heraf2, 0.0) + (ind.Beloeb - ind.AarsDel);
  int aar = 2001 + aarIndeks;
  if (satser.HasUdlandBeloeb(person, kolonne) && tidligere > 0) aar -= 1;
  const long double b = grundlag;
  return std::max(RoundByRule(3, static_cast<double>(b * satser.BasisSats(person, aar))), 0.0) +
         std::max(RoundByRule(3, static_cast<double>(b * satser.TillaegsSats(person, aar))), 0.0);
}

}  // namespace

double CalcBundfradragProcent(const TAarTabeller& t, const IBundfradragSatser& satser, int aarIndeks,
                              int person, int kolonne, const TBundfradragInd& ind) {
  CheckPersonKolonne(person, kolonne);
  const double T = t.BundfradragProcentGraense[aarIndeks];
  const double P = t.BundfradragProcentSats[aarIndeks];
  if (ind.Heraf1 > 0) {
    const double A = std::max((ind.Beloeb + ind.AndetBeloeb - T) * P, 0.0) - ind.Heraf1 - ind.Heraf2 * P;
    const double S = std::max(std::min(T, ind.AndetBeloeb), 0.0);
    const double B = std::max((ind.Beloeb - (T - S)) * P, 0.0) - ind.Heraf1 - ind.Heraf2 * P;
    const double C = std::max(ind.Heraf2 * P, 0.0);
    const double K = Bidrag(satser, aarIndeks, person, kolonne, ind, B);
    return std::max(A + C - K, 0.0);
  }
  const double netto = std::max(ind.Beloeb - ind.Bidrag, 0.0);
  if (netto > 0) return std::max((netto + ind.AndetBeloeb - T) * P, 0.0);
  return 0;
}

double CalcBundfradrag(const TAarTabeller& t, const IBundfradragSatser& satser, int aarIndeks,
                       int person, int kolonne, const TBundfradragInd& ind) {
  CheckPersonKolonne(person, kolonne);
  const double T = t.BundfradragGraense[aarIndeks];
  if (ind.Heraf1 > 0) {
    const double A = std::max(ind.Beloeb - T, 0.0) - ind.Heraf1 - ind.Heraf2;
    const double C = std::max(ind.Heraf2, 0.0);
    const double K = Bidrag(satser, aarIndeks, person, kolonne, ind, A);
    return std::max(A + C - K, 0.0);
  }
  return std::max(std::max(ind.Beloeb - ind.Bidrag, 0.0) - T, 0.0);
}
