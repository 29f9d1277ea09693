// The divided estate's saved surplus, share income and income of the period.
#include "taxcalc/estates/boindkomst.h"

#include <algorithm>

#include "base/exception.h"
#include "base/numdate.h"
#include "data/aarsatser.h"
#include "data/feltcelle.h"
#include "taxcalc/driver/aarstabeller.h"
#include "taxcalc/estates/skiftetboperiode.h"

namespace {

// The business tax rates of the seven saved-surplus groups, per cent; the same every year.
constexpr double cOpsparetSats[7] = {50, 38, 34, 32, 30, 28, 25};

// The estate's own yearly constants; the Parts give those of 2009, the year the estate is
// always computed for.
struct TBoSatser {
  double OpsparetGraense, OpsparetSkatSats, Graense25102, Graense25105;
};

TBoSatser BoSatser(uint16_t aar) {
  if (GetAarIndex(aar) != 8) throw ERangeError("Skiftet bo beregnes kun for 2009, ikke " + std::to_string(aar));
  return {152200, 0.5, 8000, 14500};
}

double Pos(double v) { return std::max(v, 0.0); }

}  // namespace

void HentAfdoedesFelter(const TKundeRec& kunde, int p, TDoedsboRec& d) {
  CheckPerson(p);
  const auto F = [&](const char* nr) { return kunde.RecInd.Belob(TIndRec::Sted(nr, TFeltArt::Belob)).GetBel(p, 1); };
  d.SetFelt(25305, F("0454"));
  d.SetAfdoedFelt0464(F("0464"));
  d.SetAfdoedFelt0576(F("0576"));
  d.SetFelt(25096, F("0274"));
  d.SetFelt(25097, F("0453"));
  d.SetFelt(25098, F("0272") + F("0267"));
  d.SetFelt(25099, F("0450"));
}

void BeregnOpsparetOverskud(uint16_t aar, const TDoedsboRec& d, TBoOpsparetOverskud& o) {
  const TBoSatser s = BoSatser(aar);
  o = TBoOpsparetOverskud{};
  const uint8_t art = d.OpsparetOverskudArt();
  for (int g = 0; g < 7; ++g) {
    const double a = d.Felt(25711 + g), r = cOpsparetSats[g];
    if (art == 1) {
      // Entered after business tax: grossed up with the tax paid on it.
      o.Skat[g] = RoundByRule(1, static_cast<double>(a / ((100.0L - r) / 100) * r / 100));
      o.Brutto[g] = a + o.Skat[g];
    } else if (art == 2 && g >= 2) {
      o.Skat[g] = RoundByRule(1, static_cast<double>(static_cast<long double>(r) / 100 * a));
      o.Brutto[g] = a;
    }
  }
  for (double b : o.Brutto) o.Felt25740 += b;
  o.Felt25741 = std::min(o.Felt25740, s.OpsparetGraense);
  o.Felt25742 = o.Felt25740 - o.Felt25741;
  o.Felt25743 = RoundByRule(1, static_cast<double>(static_cast<long double>(o.Felt25742) * s.OpsparetSkatSats));
  // The part above the limit is laid on the groups from the lowest rate up.
  double rest = o.Felt25742;
  for (int g = 6; g >= 0; --g) {
    o.Andel[g] = Pos(std::min(rest, o.Brutto[g]));
    rest -= o.Andel[g];
  }
  for (int g = 0; g < 7; ++g) {
    o.Kredit[g] = RoundByRule(1, static_cast<double>(static_cast<long double>(cOpsparetSats[g]) / 100 * o.Andel[g]));
    o.Felt25770 += o.Kredit[g];
  }
  o.Felt25771 = o.Felt25743 - o.Felt25770;
}

void BeregnBoAktieindkomst(int p, uint16_t aar, const TDoedsboRec& d, TBoAktieindkomst& a, const TUdlandLinjer& linjer) {
  CheckPerson(p);
  const double sats = StandardAarTabeller().UdbytteSats[GetAarIndex(aar)];
  a = TBoAktieindkomst{};
  const auto skat = [&](int32_t felt) {
    return RoundByRule(1, static_cast<double>(static_cast<long double>(sats) * Pos(d.Felt(felt))));
  };
  a.Udbytteskat25661 = skat(25661);
  a.Udbytteskat25671 = skat(25671);
  a.Udbytteskat25623 = skat(25623);
  a.Udbytteskat25624 = skat(25624);
  a.Felt25660 = a.Udbytteskat25661 + a.Udbytteskat25671 + a.Udbytteskat25623 + a.Udbytteskat25624;
  a.UdbytteskatPositiv = Pos(a.Felt25660);
  const TUdlandLinje& l0 = linjer[0];
  a.Felt25662 = l0.UdbytteNoteret;
  a.Felt25689 = l0.GevinstNoterede;
  a.Felt25672 = l0.UdbytteUnoteret;
  a.Felt25693 = l0.GevinstUnoterede;
  a.Felt25691 = d.Felt(25663) + a.Felt25689;
  a.Felt25665 = Pos(d.Felt(25661) + a.Felt25662 + a.Felt25691);
  a.Felt25668 = Pos(a.Felt25665 - d.Felt(25667));
  a.Felt25695 = d.Felt(25673) + a.Felt25693;
  a.Felt25675 = d.Felt(25671) + a.Felt25672 + a.Felt25695;
  a.Felt25678 = a.Felt25675 - d.Felt(25677);
  a.Felt25685 = a.Felt25668 + a.Felt25678;
}

void BeregnBoIndkomst(int p, uint16_t aar, const TDoedsboRec& d, TBoIndkomst& i, const TBoAktieindkomst&,
                      const TBoOpsparetOverskud& o, const TSkiftetBoPeriode& periode) {
  CheckPerson(p);
  const TBoSatser s = BoSatser(aar);
  const auto F = [&](int32_t felt) { return d.Felt(felt); };
  i = TBoIndkomst{};
  i.Felt25102OverGraense = Pos(F(25102) - s.Graense25102);
  i.Felt25103 = F(25102) - i.Felt25102OverGraense;
  i.Felt25105OverGraense = Pos(F(25105) - s.Graense25105);
  i.Felt25106 = F(25105) - i.Felt25105OverGraense;
  i.Felt25109 = F(25101) + i.Felt25102OverGraense + i.Felt25105OverGraense - F(25108);
  if (d.OpsparetOverskudArt() == 1) i.Felt25124 = o.Felt25742;
  if (d.OpsparetOverskudArt() == 2) i.Felt25125 = o.Felt25742;
  i.Felt25127 = F(25120) + F(25122) + i.Felt25124 + i.Felt25125 - F(25126);
  i.Felt25154 = F(25151) + F(25152);
  i.Felt25687 = F(25623);
  i.Felt25688 = F(25625);
  const bool tilSkaeringsdag = periode.SkaeringsDagValgt == 1;
  i.Felt25301 = i.Felt25109 + i.Felt25127 + F(25142) + F(25141) + i.Felt25154 + F(25160) + F(25163) + F(25167) +
                F(25096) + F(25098) + i.Felt25687 + i.Felt25688 + F(25168);
  if (tilSkaeringsdag) i.Felt25301 += F(25165) + F(25166);
  i.Felt25214 = F(25211) + F(25212);
  i.Felt25228 = F(25226) + F(25227);
  i.Felt25303 = F(25201) + F(25202) + i.Felt25214 + F(25221) + F(25222) + F(25224) + F(25225) + i.Felt25228 +
                F(25233) + F(25234) + F(25235) + F(25248) + F(25097) + F(25099);
  if (tilSkaeringsdag) i.Felt25303 += F(25236) + F(25237);
  i.IndkomstIPeriode = BoPeriodeBeloeb(aar, periode, F(25512), i.Felt25301);
  i.FradragIPeriode = BoPeriodeBeloeb(aar, periode, F(25513), i.Felt25303);
  i.BoNetto = i.Felt25301 - i.Felt25303;
  i.BoNettoPeriode = i.IndkomstIPeriode - i.FradragIPeriode;
  i.Felt25307 = Pos(std::min(F(25305), d.AfdoedFelt0464()));
  i.Felt25308 = F(25305) - i.Felt25307;
}
