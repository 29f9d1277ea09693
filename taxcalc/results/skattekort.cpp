// Tax card figures of each person after a completed computation.
#include "taxcalc/results/skattekort.h"

#include <algorithm>
#include <cmath>

#include "base/exception.h"
#include "base/numdate.h"
#include "taxcalc/driver/summerhjaelp.h"
#include "taxcalc/driver/zediberegning.h"

namespace {

int Idx(int person) {
  if (person < 1 || person > 2) throw ERangeError("Person uden for 1..2: " + std::to_string(person));
  return person - 1;
}

double Trunc(double x) { return static_cast<double>(Int(x)); }
bool NaerNul(long double x) { return x > -0.001L && x < 0.001L; }

// Day, month and year of a "ddmmyy" text; the year from the whole text, the slut year when the
// text is no date.
void LaesDatoTekst(const std::string& tekst, int& dag, int& maaned, int& aar, int slutAar) {
  auto tal = [&](std::size_t fra) {
    if (tekst.size() < fra + 2) return 0;
    const char a = tekst[fra], b = tekst[fra + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return 0;
    return (a - '0') * 10 + (b - '0');
  };
  dag = tal(0);
  maaned = tal(2);
  const uint16_t dato = StrToDateNum(tekst);
  if (dato == NoDateNum) {
    aar = slutAar;
    return;
  }
  uint16_t d, m, y;
  DecodeDateNum(dato, d, m, y);
  aar = y;
}

// The work figures of one person's card.
struct TKort {
  PersonResultat& r;
  double D = 0, M = 0;       // days and months to the end of liability
  long double Rb = 0;        // bottom rate with the municipal, health and church rates
  long double C = 0;         // ceiling percentage
  long double P = 0;         // marginal percentage
  long double R = 0;         // tax still to collect
  long double I = 0;         // income the card withholds on
  long double B = 0;         // tax already paid
  long double SUdenEjd = 0;  // the tax before the property value tax counts as a floor
  int n = 0;                 // number of instalments

  int Rater() const {
    const int m = static_cast<int>(M);
    if (m > 6) return m - 2;
    if (m > 1) return m - 1;
    return n;
  }

  void FordelBZediRater(long double a) {
    n = Rater();
    if (a < 100) a = 0;
    if (a > 0) {
      n = std::max(n, 1);
      long double rate = a / n;
      while (rate < 100 && n > 1) {
        --n;
        rate = a / n;
      }
      r.BZediRate = static_cast<double>(rate);
      r.BZediRater = n;
    } else {
      r.BZediRater = 0;
      r.BZediRate = 0;
    }
  }

  void FordelVirkRater(long double v) {
    n = Rater();
    r.VirkBZediRater = n;
    if (v < 100) v = 0;
    if (v > 0) {
      r.VirkBZediRater = std::max(n, 1);
      r.VirkBZediRate = static_cast<double>(v / r.VirkBZediRater);
    } else {
      r.VirkBZediRater = 0;
      r.VirkBZediRate = 0;
    }
  }

  // The deduction that makes withholding at P on the rest of I collect R.
  long double Fradrag() const { return NaerNul(P) ? 0.0L : I - R * 100 / P; }

  void BeregnTraekOgFradrag(bool bruttoPct) {
    const long double f = Fradrag();
    if (f < 0) {
      FordelBZediRater(R - I * static_cast<long double>(r.TraekPct) / 100);
    } else if (bruttoPct && I > 0) {
      r.TraekPct = Rund2(static_cast<double>(R * 100 / I));
    } else {
      r.RestFradr = RoundByRule(3, static_cast<double>(f));
      const long double dag = D > 0 ? f / D : 0.0L;
      r.DagFradr = static_cast<double>(dag);
      r.MdlFradr = static_cast<double>(dag * 365 / 12);
      r.UgeFradr = static_cast<double>(dag * 365 / 52);
      r.FjortenDagFradr = static_cast<double>(dag * 365 / 26);
      r.BZediRater = 0;
    }
  }
};

}  // namespace

int32_t MaanederTilSkplSlut(int person, const std::string& datoTekst, const TStamdataRec& stamdata) {
  uint16_t sd, sm, sy;
  DecodeDateNum(stamdata.SkplSlut[Idx(person)], sd, sm, sy);
  int dag, maaned, aar;
  LaesDatoTekst(datoTekst, dag, maaned, aar, sy);
  return (sy * 12 + sm) - (aar * 12 + maaned) + (dag == 1 ? 1 : 0);
}

int32_t DageTilSkplSlut(int person, const std::string& datoTekst, const TStamdataRec& stamdata) {
  const int32_t slut = stamdata.SkplSlut[Idx(person)];
  const uint16_t dato = StrToDateNum(datoTekst);
  if (dato == NoDateNum) throw ERangeError("Skattekortets dato er ikke en dato: " + datoTekst);
  return std::min<int32_t>(365, slut - dato + 1);
}

double Rund2(double x) { return static_cast<double>(Int(static_cast<long double>(x) * 100 + 0.5L) / 100); }
double Rund4(double x) { return static_cast<double>(Int(static_cast<long double>(x) * 10000 + 0.5L) / 10000); }
double Afkort2(double x) { return static_cast<double>(Int((static_cast<long double>(x) + 0.00005L) * 100) / 100); }
double RundOpHel(double x) { return static_cast<double>(Int(static_cast<long double>(Rund4(x)) + 0.9999L)); }

void TSkattekort::BeregnSkattekort(TZediBeregning& b, TResultatPar& bResult) {
  const BeregningsKontekst& k = b.Kontekst();
  const TStamdataRec& s = b.Stamdata;
  const TAarTabeller& tab = b.Tabeller;
  TIndRec& f = b.Kunde.Kunde().RecInd;
  const int aar = b.IndkomstAar();
  const int y = GetAarIndex(aar);
  const int antal = (s.CivilSt == 1 || s.CivilSt == 3) ? 2 : 1;

  for (int q = 1; q <= antal; ++q) {
    const int i = Idx(q);
    PersonResultat& r = bResult[q];
    auto bel = [&](TBelobFelt nr) { return static_cast<long double>(f.Belob(nr.Ofs).GetBel(q, 1)); };
    auto flag = [&](TByteFelt nr) { return f.Bytes(nr.Ofs).Value[i]; };
    r.TraekPct = r.TraekPctForhoejelse = r.DagFradr = r.UgeFradr = r.FjortenDagFradr = r.MdlFradr = 0;
    r.RestFradr = r.FriKort = r.BZediRate = r.BZediRater = r.VirkBZediRate = r.VirkBZediRater = 0;
    r.OverskydendeZedi = 0;
    TKort kort{r};

    r.SkattekortBeregnet = (k.SkiftetBo || k.UskiftetBo) ? 0 : 1;  // 2

    TPersonSatser& sats = b.Satser;  // 3
    if (k.BegrSkattepligt) {
      sats.SatsAmt[i] = 0;
      sats.SatsKommune[i] = s.BegrPct[i] / 100;
      sats.SatsKirke[i] = 0;
    } else {
      sats.SatsAmt[i] = s.Satser[i].AmtPct / 100;
      sats.SatsKommune[i] = s.Satser[i].KommunePct / 100;
      sats.SatsKirke[i] = s.Satser[i].KirkePct / 100;
    }

    const std::string dato = DateNumToStr(f.Dato(TDatoFelt("0366").Ofs).Value[i], "", false);  // 4
    kort.D = DageTilSkplSlut(q, dato, s);
    kort.M = MaanederTilSkplSlut(q, dato, s);

    const bool kirke = s.Medlem[i] != 0;  // 5
    long double kSats = aar >= 2007
                            ? static_cast<long double>(sats.SatsKommune[i]) + b.Tjenester->GetFeltSats(s.KommuneNr[i])
                            : static_cast<long double>(sats.SatsAmt[i]) + sats.SatsKommune[i];
    if (kirke) kSats += sats.SatsKirke[i];
    kort.Rb = kSats + tab.SatsBundskat[y];
    kort.C = 100 * static_cast<long double>(tab.Skatteloft[y]) + (kirke ? 100 * static_cast<long double>(sats.SatsKirke[i]) : 0);

    const long double mDivisor =  // 6
        std::max<long double>(static_cast<long double>(r.NettoKapIndk) - r.KapIndkOverfoert - r.KapIndkFradrag1, 0) +
        r.PersIndkStatGrundlag;
    long double m = NaerNul(mDivisor) ? 0.0L : r.MellZediBrutto / mDivisor;
    long double tDivisor = static_cast<long double>(r.PersIndkMedTopTillaeg) + r.PosKapIndkEfterOverfoersel2;
    if (NaerNul(tDivisor)) tDivisor = 0;
    long double t = tDivisor > 0 ? r.TopZediFoerLoft / tDivisor : 0.0L;
    m = std::max<long double>(m, 0);
    t = std::max<long double>(t, 0);

    if (!NaerNul(100 * t) || !NaerNul(100 * m))  // 7
      kort.P = static_cast<long double>(Afkort2(static_cast<double>(100 * kort.Rb))) +
               Afkort2(static_cast<double>(100 * t)) + Afkort2(static_cast<double>(100 * m));
    else
      kort.P = 100 * kort.Rb;
    r.TraekPct = static_cast<double>(kort.P);

    // 8
    kort.SUdenEjd = static_cast<long double>(r.Zazi) - r.EndeligZediUdbytte - r.EndeligZediRente + bel("0364");
    long double sZedi = kort.SUdenEjd;
    if (r.EjenZedi > 0) sZedi = std::max<long double>(sZedi, r.EjenZedi);
    kort.B = bel("0361") + bel("0342") + bel("0365") + bel("2003") + bel("1003") + bel("1004");
    kort.R = sZedi - kort.B;
    // The income left of the year after what was earned before the card's date (the entered
    // earnings count after their labour-market contribution).
    const long double bidrag = b.Tjenester->GetAarSats(q, aar, true, true, 1);
    kort.I = static_cast<long double>(b.Grundlag.IndkSumB[i]) + b.Grundlag.IndkSumC[i] -
             ((1 - bidrag) * bel("0360") + bel("0353"));
    const long double v = static_cast<long double>(r.AMBidragVirk) + r.SaerBidragVirk + bel("4207") + bel("4210") +
                          bel("4271") + bel("4282") + bel("4286") + bel("4288") - bel("0341");
    const long double zedi = static_cast<long double>(r.StatsskatIAlt) + r.KommZedi + r.KirkeZedi + r.VsoZedi +
                             r.KAOZedi + r.IndkUdlZediE + r.IndkUdlZediH;

    auto frikort = [&](long double a) {
      long double u = std::max<long double>(static_cast<long double>(r.ZediVrdBund) + r.ZediVrdSund + r.ZediVrdKomm -
                                                r.ZediVrdBundBrugt - r.ZediVrdSundBrugt - r.ZediVrdKommBrugt,
                                            0);
      if (RoundByRule(1, r.PFOverfoertBund) != 0 || RoundByRule(1, r.PFOverfoertSund) != 0 ||
          RoundByRule(1, r.PFOverfoertKomm) != 0)
        u = 0;
      const long double e = kort.Rb > 0 ? u / kort.Rb : 0.0L;
      if (kort.R < 0) {
        const long double rm = kort.Rb + tab.SatsMellemskat[y];
        const long double loft = static_cast<long double>(tab.Skatteloft[y]) + (kirke ? sats.SatsKirke[i] : 0.0);
        const long double rt = std::min<long double>(rm + tab.SatsTopskat[y], loft);
        const long double g1 = std::max<long double>(tab.MellemskatGraense[y] - static_cast<long double>(r.MellZediGrundlag), 0);
        const long double g2 = std::max<long double>(
            tab.TopskatGraense[y] - std::max<long double>(r.MellZediGrundlag, r.TopZediGrundlag) - g1, 0);
        long double o = -kort.R;
        const long double f1 = kort.Rb > 0 ? std::min(g1 * kort.Rb, o) / kort.Rb : 0.0L;
        o = std::max<long double>(o - g1 * kort.Rb, 0);
        const long double f2 = rm > 0 ? std::min(g2 * rm, o) / rm : 0.0L;
        o = std::max<long double>(o - g2 * rm, 0);
        const long double f3 = rt > 0 ? o / rt : 0.0L;
        r.FriKort = static_cast<double>(kort.I + f1 + f2 + f3 + e);
      } else {
        r.FriKort = static_cast<double>(std::max<long double>(kort.Fradrag(), 0) + e);
      }
      const long double x = std::max<long double>(kort.SUdenEjd - kort.B, 0);
      if (a > x && kort.Rb != 0) r.FriKort = static_cast<double>(r.FriKort + (a - x) / kort.Rb);
    };

    if (kort.R <= 0) {  // 9
      if (flag("0343")) {
        r.OverskydendeZedi = static_cast<double>(-kort.R);
        kort.R = 0;
      }
      if (kort.I > 0) frikort(0);
    } else if (kort.I > 0 && zedi > 0) {
      kort.BeregnTraekOgFradrag(flag("2106") != 0);
    } else if (kort.I > 0) {
      const long double a = kort.R;
      kort.FordelBZediRater(a);
      kort.R = 0;
      frikort(a);
    } else {
      // No income left for the card to withhold on: the whole rest goes into instalments.
      kort.FordelBZediRater(kort.R);
    }

    if (v > 0) kort.FordelVirkRater(v);  // 10

    r.BZediRate = Trunc(r.BZediRate);  // 11
    r.MdlFradr = Trunc(r.MdlFradr);
    r.UgeFradr = Trunc(r.UgeFradr);
    r.FjortenDagFradr = Trunc(r.FjortenDagFradr);
    r.DagFradr = Trunc(r.DagFradr);
    r.TraekPct = static_cast<double>(std::min<long double>(r.TraekPct, kort.C));
    const double p0 = RundOpHel(r.TraekPct);
    r.FriKort = Trunc(r.FriKort);
    r.OverskydendeZedi = Trunc(r.OverskydendeZedi);
    if (r.BZediRate == 0) r.BZediRater = 0;
    r.VirkBZediRate = Trunc(r.VirkBZediRate);
    if (r.VirkBZediRate == 0) r.VirkBZediRater = 0;

    const uint8_t metode = flag("0340");  // 12
    const long double q100 = static_cast<long double>(r.BZediRater) * r.BZediRate;
    const long double d = kort.I / 100 > 0 ? q100 / (kort.I / 100) : 0.0L;
    const bool virkRater = r.VirkBZediRater > 0 && r.VirkBZediRate > 0;
    const bool hoejGraense = metode == 2;
    if (r.FriKort <= 0 && !virkRater && (q100 <= 15000 || hoejGraense) && kort.I > 0 &&
        (hoejGraense ? r.TraekPct + d <= 100 : d <= 5) && r.TraekPct + d <= kort.C && metode != 1) {
      r.TraekPct = static_cast<double>(r.TraekPct + d);
      r.BZediRater = 0;
      r.BZediRate = 0;
    }
    r.TraekPct = RundOpHel(static_cast<double>(std::min<long double>(r.TraekPct, kort.C)));
    r.TraekPctForhoejelse = std::max(r.TraekPct - p0, 0.0);
  }
}
