// Threshold and pool rules.
#include "taxcalc/sums/bundfradrag.h"

#include <algorithm>

#include "base/exception.h"
#include "base/numdate.h"
#include "taxcalc/driver/summerhjaelp.h"

void ApplyPuljeFradrag(double& pulje, double& puljeDel, double& brugt, double beloeb, double& total,
                       double sats) {
  if (sats == 0) throw ERangeError("Puljefradrag med sats 0");
  brugt = std::max(std::min(beloeb, pulje * sats), 0.0);
  puljeDel = brugt / sats;
  pulje = pulje - puljeDel;
  total = total + puljeDel;
}

namespace {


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

void CalcPuljeFelter(const TAarTabeller& t, int aarIndeks, TKundeRec& kunde, TSum1Rec& sum1, int person,
                     int kolonne) {
  CheckPersonKolonne(person, kolonne);
  TIndRec& f = kunde.RecInd;
  auto F = [&](TBelobFelt nr) { return f.Belob(nr.Ofs).GetBel(person, kolonne); };
  const double pct = t.Pulje0576Pct[aarIndeks];
  double del, brugt;
  double p0454 = 0, p0576 = 0, p0455 = 0;
  double pulje = F("0464");
  ApplyPuljeFradrag(pulje, del, brugt, F("0454"), p0454, 1);
  ApplyPuljeFradrag(pulje, del, brugt, F("0576"), p0576, pct);
  pulje = F("0464");
  ApplyPuljeFradrag(pulje, del, brugt, F("0455"), p0455, 1);
  sum1.Blok(cBlokPulje0454).SetBel(person, kolonne, p0454);
  sum1.Blok(cBlokPulje0576).SetBel(person, kolonne, p0576);
  sum1.Blok(cBlokPulje0576Beloeb).SetBel(person, kolonne, p0576 * pct);
  sum1.Blok(cBlokPulje0455).SetBel(person, kolonne, p0455);
}

void CalcDagsatsBeloeb(const TAarTabeller& t, int aarIndeks, TKundeRec& kunde, IStamTjenester& tjenester,
                       int person, int kolonne) {
  CheckPersonKolonne(person, kolonne);
  TIndRec& f = kunde.RecInd;
  const double dagsats = t.DagsatsAarsbeloeb[aarIndeks] / 365;
  f.Belob(TBelobFelt("0450").Ofs).SetBel(person, kolonne, dagsats * f.Belob(TBelobFelt("0717").Ofs).GetBel(person, kolonne));
  f.Belob(TBelobFelt("0453").Ofs).SetBel(person, kolonne, dagsats * f.Belob(TBelobFelt("0741").Ofs).GetBel(person, kolonne));
  tjenester.CalcHelaarsBeloebPair("0450", f.Belob(TBelobFelt("0450").Ofs), person);
  tjenester.CalcHelaarsBeloebPair("0453", f.Belob(TBelobFelt("0453").Ofs), person);
}

void SumKapitalForklaring(TKundeRec& kunde, int person) {
  CheckPersonKolonne(person, 1);
  TIndRec& f = kunde.RecInd;
  // The places found when the program is compiled: the recomputation runs this on every entry.
  auto get = [&](TBelobFelt nr, int k) { return f.Belob(nr.Ofs).GetBel(person, k); };
  auto set = [&](TBelobFelt nr, int k, double v) { f.Belob(nr.Ofs).SetBel(person, k, v); };
  for (int k = 1; k <= 2; ++k) {
    double s = 0;
    for (const TBelobFelt nr : {TBelobFelt("0101"), TBelobFelt("0102"), TBelobFelt("0103"), TBelobFelt("0104"),
                                TBelobFelt("0105"), TBelobFelt("0106"), TBelobFelt("0107"), TBelobFelt("0108")})
      s += get(nr, k);
    set("0121", k, s);
  }
  set("0001", 1, std::max(0.0, -get("0121", 1)));
  set("0001", 2, std::max(0.0, get("0121", 1)));
  set("0051", 2, std::max(0.0, -get("0121", 2)));
  set("0051", 1, std::max(0.0, get("0121", 2)));
  for (int k = 1; k <= 2; ++k) {
    double s = 0;
    for (const TBelobFelt nr : {TBelobFelt("0001"), TBelobFelt("0011"), TBelobFelt("0012"), TBelobFelt("0013"),
                                TBelobFelt("0021"), TBelobFelt("0022"), TBelobFelt("0023"), TBelobFelt("0024"),
                                TBelobFelt("0031"), TBelobFelt("0032"), TBelobFelt("0033"), TBelobFelt("0041"),
                                TBelobFelt("0042"), TBelobFelt("0051")})
      s += get(nr, k);
    set("0071", k, s);
  }
  set("0043", 1, get("0071", 2) - get("0071", 1));
  set("0071", 1, get("0071", 1) + get("0043", 1));
}
