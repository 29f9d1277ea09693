// The percentage allowances.
#include "taxcalc/sums/procentfradrag.h"

#include <algorithm>

#include "base/numdate.h"
#include "taxcalc/driver/summerhjaelp.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxcalc/sums/sum1blokke.h"

namespace {

// Rounded up after 0.005 is taken off; never "-0".
double RundOp(long double v) { return UdenMinusNul(RoundByRule(2, static_cast<double>(v - 0.005L))); }

double Grundlag(const TArbmRec& a) {
  return a.FGrlSmIAlt - a.GrlForsker - a.GrlForsker2 - a.GrlForskerFoerAar - a.GrlForsker2FoerAar;
}

// The full-year factor of column 2, 0 when the period has no days (or months).
double Faktor(TZediBeregning& b, int p) {
  const BeregningsKontekst& k = b.Kontekst();
  if (k.Doedsfald && k.UskiftetBo && k.AfdoedPerson == p) {
    const int32_t m = b.Tjenester->CalcLiableMonths(p);
    return m > 0 ? 12.0 / m : 0.0;
  }
  const int32_t d = b.Tjenester->GetLiableDays(p);
  return d > 0 ? 365.0 / d : 0.0;
}

}  // namespace

double NedtrapFradrag(const TAarTabeller& t, int aarIndeks, double indkomst, double grundlag) {
  const double k = RoundByRule(3, std::max(0.0, indkomst - t.NedtrapGraense[aarIndeks]) / 1000);
  const long double pct = std::max(0.0L, 0.25L - 0.005L * k);
  const double C = t.NedtrapLoft[aarIndeks];
  const long double loft = std::max(0.0L, C - 0.02L * k * C);
  return RundOp(std::max(0.0L, std::min(static_cast<long double>(grundlag) * pct, loft)));
}

double ProcentFradrag(const TAarTabeller& t, int aarIndeks, double grundlag) {
  const long double v = static_cast<long double>(t.ProcentFradragSats[aarIndeks]) * grundlag;
  return static_cast<double>(std::max(0.0L, std::min(v, static_cast<long double>(t.ProcentFradragLoft[aarIndeks]))));
}

void BeregnNedtrapFradrag(TZediBeregning& b) {
  const int aar = b.IndkomstAar();
  const uint8_t aarIndeks = GetAarIndex(aar);
  TSum1Rec& s = b.Kunde.Sum1();
  TIndRec& f = b.Kunde.Kunde().RecInd;
  for (int p = 1; p <= 2; ++p) {
    TSlot x1(f, s, p, 1);
    if (aar < 2002) {
      for (int kol = 1; kol <= 2; ++kol) {
        x1.SetB(cBlokNedtrapIndkomst, kol, 0);
        x1.SetB(cBlokNedtrapFradrag, kol, 0);
      }
      continue;
    }
    x1.SetB(cBlokNedtrapIndkomst, Grundlag(b.Arbm[p - 1]) + x1.F("0304"));
    x1.SetB(cBlokNedtrapFradrag, NedtrapFradrag(b.Tabeller, aarIndeks, x1.B(cBlokNedtrapIndkomst), x1.F("0417")));
    const long double helaar = static_cast<long double>(x1.B(cBlokNedtrapFradrag)) * Faktor(b, p);
    x1.SetB(cBlokNedtrapFradrag, 2,
            static_cast<double>(std::max(0.0L, std::min(helaar, static_cast<long double>(b.Tabeller.NedtrapLoft[aarIndeks])))));
  }
}

void BeregnProcentFradrag(TZediBeregning& b) {
  const int aar = b.IndkomstAar();
  const uint8_t aarIndeks = GetAarIndex(aar);
  TSum1Rec& s = b.Kunde.Sum1();
  TIndRec& f = b.Kunde.Kunde().RecInd;
  for (int p = 1; p <= 2; ++p) {
    TSlot x(f, s, p, 1);
    if (aar < 2004) {
      for (int kol = 1; kol <= 2; ++kol)
        for (int blok : {cBlokProcentFradrag, cBlokProcentFradragUden3490, cBlokProcentFradrag3490}) x.SetB(blok, kol, 0);
      continue;
    }
    const double b0 = Grundlag(b.Arbm[p - 1]) - std::min(b.Tabeller.Graense0433[aarIndeks], x.F("0433")) - x.F("0416");
    const double b1 = b0 + x.F("3490");
    x.SetB(cBlokProcentFradrag, RundOp(ProcentFradrag(b.Tabeller, aarIndeks, b1)));
    x.SetB(cBlokProcentFradragUden3490, RundOp(ProcentFradrag(b.Tabeller, aarIndeks, b0)));
    x.SetB(cBlokProcentFradrag3490, x.B(cBlokProcentFradrag) - x.B(cBlokProcentFradragUden3490));
    const double faktor = Faktor(b, p);
    const long double loft = b.Tabeller.ProcentFradragLoft[aarIndeks];
    for (int blok : {cBlokProcentFradrag, cBlokProcentFradragUden3490})
      x.SetB(blok, 2, static_cast<double>(std::max(0.0L, std::min(static_cast<long double>(x.B(blok)) * faktor, loft))));
    x.SetB(cBlokProcentFradrag3490, 2, x.B(cBlokProcentFradrag, 2) - x.B(cBlokProcentFradragUden3490, 2));
  }
}
