// The period computation of the results.
#include "taxcalc/results/periodeberegning.h"

#include <algorithm>

#include "base/numdate.h"
#include "base/tpstring.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxcalc/kernel/aktiezedi.h"
#include "taxcalc/kernel/negativpersonligindkomst.h"
#include "taxcalc/kernel/resultatoverfoersel.h"

namespace {

double R1(long double x) { return RoundByRule(1, static_cast<double>(x)); }

// The period amounts of one person; every one starts at 0.
struct TPeriodeTal {
  double HelBundGrundlag = 0, HelMellGrundlag = 0, HelTopGrundlag = 0;
  double PerPersIndk = 0, PerKapIndk = 0, PerPosKapIndk = 0, PerKapIndkEfterOverfoersel = 0;
  double PerFradrag = 0, PerZediIndk = 0;
  double PerBundGrundlag = 0, PerMellGrundlag = 0, PerTopGrundlag = 0, PerTopTillaeg = 0;
  double NegPerPersIndk = 0, PerStatPersIndk = 0;
};

// The part of the negative amount n (below 0) that a tax takes: at most the tax's income value
// at the rate sum r. n moves towards 0 by what is taken.
double Opsug(double& n, double skat, double r) {
  const double t = std::min(static_cast<double>(static_cast<long double>(skat) / r), -n);
  n += t;
  return t;
}

double Minus(double skat, double opsuget, double r) {
  return static_cast<double>(skat - static_cast<long double>(opsuget) * r);
}

}  // namespace

double ScaleZediByGrundlag(std::string& tekst, double beloeb, double periode, double helaar) {
  // A whole-year base of 0 or below gives no meaningful ratio (a negative one would turn a tax
  // into a refund), so it scales to nothing as a base of 0 does.
  if (!(beloeb > 0 && periode > 0 && helaar > 0)) {
    tekst.clear();
    return 0;
  }
  tekst = TrimBlanks(FormatAmount(10, 0, true, periode)) + " / " + TrimBlanks(FormatAmount(10, 0, true, helaar));
  if (tekst.size() > 40) tekst.resize(40);
  // The ratio first, then the tax: the order decides a value near a half krone.
  return R1(static_cast<long double>(periode) / helaar * beloeb);
}

double ScaleZediByGrundlag(uint8_t (&tekst)[41], double beloeb, double periode, double helaar) {
  std::string t;
  const double v = ScaleZediByGrundlag(t, beloeb, periode, helaar);
  SetResultatTekst(tekst, t);
  return v;
}

void AdjustDelaarsBeregning(TZediBeregning& b, uint16_t personer, TResultatPar& fp, TResultatPar& br) {
  const BeregningsKontekst& k = b.Kontekst();
  const BeregningsGrundlag& g = b.Grundlag;
  const TPersonSatser& s = b.Satser;
  IStamTjenester& tj = *b.Tjenester;
  const bool samlet = k.Sambeskattet != 0;
  const bool uskiftet = k.UskiftetBo != 0;
  const bool beregn[2] = {(personer & 0xFF) != 0, (personer >> 8) != 0};
  bool delaar[2];
  for (int i = 0; i < 2; ++i)
    delaar[i] = beregn[i] && (tj.IsPartYearToConvert(i + 1) || tj.IsPartYearEnteredAsHelaar(i + 1));
  TPeriodeTal v[2];

  // 1: start from the whole-year result.
  br = fp;
  for (int p = 1; p <= 2; ++p) {
    PersonResultat& r = br[p];
    const PersonResultat& f = fp[p];
    r.PersIndkTillaeg1 = f.PersIndkTillaeg1Periode;
    r.PersIndkTillaeg2 = f.PersIndkTillaeg2Periode;
    r.KapIndkOverfoert = 0;
    r.KapIndkFradrag2Kopi = f.KapIndkFradrag2;
    r.PersIndkTillaeg3Kopi = f.PersIndkTillaeg3;
  }

  // 2: the whole-year bases and the period amounts.
  for (int i = 0; i < 2; ++i) {
    if (!beregn[i]) continue;
    const PersonResultat& f = fp[i + 1];
    TPeriodeTal& x = v[i];
    x.HelBundGrundlag = f.BundZediGrundlag;
    x.HelMellGrundlag = f.MellZediGrundlag;
    x.HelTopGrundlag = f.TopZediGrundlag;
    x.PerStatPersIndk = g.PersonligIndkomstTop[i] - g.Felt0530[i] - g.Felt0533[i] - g.Felt0355[i] -
                        g.Felt0356[i] + g.PensionIndbetalingTop[i];
    x.PerPersIndk = x.PerStatPersIndk;
    x.PerKapIndk = g.KapitalindkomstTop[i];
    x.PerFradrag = g.LigningsmaessigeFradragTop[i];
    x.PerZediIndk = g.PersonligIndkomstTop[i] + g.KapitalindkomstTop[i] - g.LigningsmaessigeFradragTop[i] -
                    g.UnderskudTidligereAar[i] - br[i + 1].ZediIndkFradrag;
  }

  // 3: a spouse's negative capital income against the other's positive one.
  for (int i = 0; i < 2; ++i) {
    const int j = 1 - i;
    if (!beregn[i] || !samlet || !(v[i].PerKapIndk <= 0 && v[j].PerKapIndk > 0)) continue;
    const double egen = -std::min(-v[i].PerKapIndk, v[j].PerKapIndk);
    const double anden = -egen;
    br[i + 1].KapIndkOverfoert = egen;
    br[j + 1].KapIndkOverfoert = anden;
    v[i].PerKapIndk -= egen;
    v[j].PerKapIndk -= anden;
  }

  // 4: the spouses' deficit transfer on the period amounts.
  if (samlet && (g.Felt2085[0] > 0.5 || g.Felt2085[1] > 0.5) && v[0].PerZediIndk >= 0 && v[1].PerZediIndk >= 0) {
    const double pi[2] = {v[0].PerPersIndk, v[1].PerPersIndk};
    const double felt2085[2] = {g.Felt2085[0], g.Felt2085[1]};
    const double piUnderskud[2] = {g.PIUnderskudTidligereAar[0], g.PIUnderskudTidligereAar[1]};
    double fra[2];
    OverfoerUnderskudAegtefaelle(samlet, pi, felt2085, piUnderskud, fra);
    for (int i = 0; i < 2; ++i) v[i].PerPersIndk -= fra[i];
  }

  // 5: pension contributions move into the top-tax base as far as personal income covers them.
  for (int i = 0; i < 2; ++i) {
    v[i].PerTopTillaeg = std::max(std::min(double{g.PensionIndbetalingTop[i]}, v[i].PerPersIndk), 0.0);
    v[i].PerPersIndk -= v[i].PerTopTillaeg;
  }

  // 6: the offsets of the whole-year pass for a part-year person; a whole-year person keeps
  // its whole-year result.
  for (int i = 0; i < 2; ++i) {
    if (!beregn[i]) continue;
    PersonResultat& r = br[i + 1];
    if (delaar[i]) {
      v[i].PerKapIndk -= r.KapIndkFradrag1 + r.KapIndkFradrag2;
      v[i].PerPersIndk = v[i].PerPersIndk - r.PersIndkFradragResultat + r.PersIndkTillaeg1 + r.PersIndkTillaeg2 +
                         r.PersIndkTillaeg3 + r.PersIndkTillaeg4;
    } else {
      r = fp[i + 1];
    }
  }
  for (int i = 0; i < 2; ++i) {
    v[i].NegPerPersIndk = -std::min(v[i].PerPersIndk, 0.0);
    v[i].PerPersIndk = std::max(v[i].PerPersIndk, 0.0);
  }

  // 7: the period bases; top tax before the ceiling and gross middle tax for every computed person.
  for (int i = 0; i < 2; ++i) {
    if (!beregn[i]) continue;
    TPeriodeTal& x = v[i];
    PersonResultat& r = br[i + 1];
    x.PerPosKapIndk = std::max(x.PerKapIndk, 0.0);
    x.PerBundGrundlag = x.PerPersIndk + x.PerPosKapIndk + g.Felt0530[i] + g.Felt0355[i];
    x.PerMellGrundlag = x.PerPersIndk + x.PerPosKapIndk;
    x.PerKapIndkEfterOverfoersel = uskiftet ? x.PerPosKapIndk : std::max(x.PerKapIndk + r.KapIndkOverfoert, 0.0);
    x.PerTopGrundlag = x.PerPersIndk + x.PerKapIndkEfterOverfoersel + x.PerTopTillaeg;
    std::string ubrugt;
    r.TopZediFoerLoft = ScaleZediByGrundlag(ubrugt, fp[i + 1].TopZediFoerLoft, x.PerTopGrundlag, x.HelTopGrundlag);
    r.MellZediBrutto = ScaleZediByGrundlag(ubrugt, fp[i + 1].MellZediBrutto, x.PerMellGrundlag, x.HelMellGrundlag);
  }

  // 8: undivided estate of spouses living together at the death: the middle-tax room one spouse
  // did not use goes to the other, the survivor's share by days and the deceased's by months.
  if (uskiftet && k.SamlivVedDoedsfald == 1) {
    const double overfoerbar[2] = {fp[1].MellZediOverfoerbar, fp[2].MellZediOverfoerbar};
    const double mellemskat[2] = {fp[1].Mellemskat, fp[2].Mellemskat};
    for (int p = 1; p <= 2; ++p) {
      const int i = p - 1, o = 3 - p, j = o - 1;
      double a = 0;
      if (p == k.EfterlevendePerson) {
        const long double del = static_cast<long double>(tj.GetLiableDays(p)) * overfoerbar[i] / 365;
        a = std::max(std::min(static_cast<double>(del), mellemskat[j]), 0.0);
      } else if (p == k.AfdoedPerson) {
        const long double del = static_cast<long double>(tj.CalcLiableMonths(p)) * overfoerbar[i] / 12;
        a = std::max(std::min(static_cast<double>(del), mellemskat[j]), 0.0);
      }
      fp[p].MellZediOverfoerbar -= a;
      fp[o].Mellemskat -= a;
      fp[o].MellZediOverfoertBo = a;
      if (!delaar[j]) {
        br[o].Mellemskat -= a;
        br[o].MellZediFoerPF -= a;
        br[o].MellZediOverfoertBo = a;
      }
    }
  }

  // 9: the state taxes scaled by their bases.
  for (int i = 0; i < 2; ++i) {
    if (!delaar[i]) continue;
    PersonResultat& r = br[i + 1];
    const PersonResultat& f = fp[i + 1];
    r.Bundskat = ScaleZediByGrundlag(r.BrokBundskat, f.Bundskat, v[i].PerBundGrundlag, v[i].HelBundGrundlag);
    r.Mellemskat = ScaleZediByGrundlag(r.BrokMellemskat, f.Mellemskat, v[i].PerMellGrundlag, v[i].HelMellGrundlag);
    r.Topskat = ScaleZediByGrundlag(r.BrokTopskat, f.Topskat, v[i].PerTopGrundlag, v[i].HelTopGrundlag);
  }

  // 10: negative taxable income against the person's own taxes, at its tax value.
  double satsSum[2];
  for (int i = 0; i < 2; ++i) satsSum[i] = s.SundSats[i] + s.SatsKommune[i] + s.KirkeSatsEffektiv[i];
  for (int p = 1; p <= 2; ++p) {
    const int i = p - 1;
    if (!beregn[i] || !(delaar[i] || uskiftet)) continue;
    PersonResultat& r = br[p];
    PersonResultat& f = fp[p];
    r.NegZediIndkRest = -std::min(v[i].PerZediIndk, 0.0) - r.NegZediIndkAnvendt1 - r.NegZediIndkAnvendt2;
    const double R = satsSum[i];
    // Without a rate there is no tax value to offset: the whole negative amount stays.
    if (!(r.NegZediIndkRest > 0) || !(R > 0)) continue;
    double n = -r.NegZediIndkRest;
    double udbReduktion = 0;
    auto udbytte = [&] {
      if (!(r.UdbZediHighIAlt > 0)) return;
      const double u = std::min(-n, static_cast<double>(static_cast<long double>(r.UdbZediHighIAlt) / R));
      n += u;
      const double foer = r.UdbZediHighIAlt;
      double udb = foer;
      ReduceNotBelowZero(udb, static_cast<double>(static_cast<long double>(u) * R));
      r.UdbZediHighIAlt = udb;
      udbReduktion = foer - udb;
    };
    if (samlet) udbytte();
    const double bOps = Opsug(n, r.Bundskat, R);
    const double mOps = Opsug(n, r.Mellemskat, R);
    const double tOps = Opsug(n, r.Topskat, R);
    if (!samlet) udbytte();
    r.NegZediIndkRest = -n;
    const double bRed = static_cast<double>(static_cast<long double>(bOps) * R);
    const double mRed = static_cast<double>(static_cast<long double>(mOps) * R);
    const double tRed = static_cast<double>(static_cast<long double>(tOps) * R);
    r.Bundskat = Minus(r.Bundskat, bOps, R);
    r.Mellemskat = Minus(r.Mellemskat, mOps, R);
    r.Topskat = Minus(r.Topskat, tOps, R);
    for (PersonResultat* x : {&r, &f}) {
      x->ZediTrin1[0] -= bRed;
      x->ZediTrin1[1] -= mRed;
      x->ZediTrin1[2] -= tRed;
    }
    f.BundZediKopi -= bRed;
    f.BundZediFoerPF -= bRed;
    f.MellZediKopi -= mRed;
    f.MellZediFoerPF -= mRed;
    f.TopZediKopi -= tRed;
    f.TopZediKopi2 -= tRed;
    f.TopZediFoerPF -= tRed;
    f.UdbZediHighKopi -= udbReduktion;
    f.UdbZediHighFoerPF -= udbReduktion;
  }

  // 11: what is left of a spouse's negative taxable income against the person's state taxes.
  if (samlet) {
    for (int p = 1; p <= 2; ++p) {
      const int i = p - 1, o = 3 - p, j = o - 1;
      if (!beregn[i] || !((delaar[i] && delaar[j]) || uskiftet)) continue;
      PersonResultat& r = br[p];
      PersonResultat& ro = br[o];
      const double R = satsSum[i];
      if (!(ro.NegZediIndkRest > 0) || !(R > 0)) continue;
      double n = -ro.NegZediIndkRest;
      const double bOps = Opsug(n, r.Bundskat, R);
      const double mOps = Opsug(n, r.Mellemskat, R);
      const double tOps = Opsug(n, r.Topskat, R);
      ro.NegZediIndkRest = -n;
      r.Bundskat = Minus(r.Bundskat, bOps, R);
      r.Mellemskat = Minus(r.Mellemskat, mOps, R);
      r.Topskat = Minus(r.Topskat, tOps, R);
    }
  }

  for (int p = 1; p <= 2; ++p) {
    const int i = p - 1;
    if (!delaar[i]) continue;
    PersonResultat& r = br[p];
    const PersonResultat& f = fp[p];
    const TPeriodeTal& x = v[i];

    // 12: municipal, health and church tax by the taxable incomes; church tax by member days.
    if (uskiftet) r.Mellemskat = std::max(double{r.Mellemskat}, 0.0);
    r.KommZedi = ScaleZediByGrundlag(r.BrokKommZedi, f.KommZedi, f.ZediIndkPeriode, f.ZediIndkHelaar);
    r.Sundskat = ScaleZediByGrundlag(r.BrokSundskat, f.Sundskat, f.ZediIndkPeriode, f.ZediIndkHelaar);
    const double kirke = ScaleZediByGrundlag(r.BrokKirkeZedi, f.KirkeZediHelaar, f.ZediIndkPeriode, f.ZediIndkHelaar);
    // The church tax of the part of the liable period spent in the church: K is already the tax
    // of the liable period, so the membership days are set against the period's own days, also
    // for a person whose amounts are entered as whole-year amounts.
    const int32_t dage = tj.CalcLiableDays(p);
    // No liable day, or no day of membership, leaves no church tax (and nothing below it).
    const int32_t kirkeDage = std::max(std::min(dage, int32_t{r.KirkeDage}), 0);
    r.KirkeZedi = dage > 0 ? static_cast<double>(static_cast<long double>(kirke) / dage * kirkeDage) : 0.0;

    // 13: the business schemes at their group rates.
    const TVirkSkatter virk = BeregnVirkSkatter(g, i);
    r.VsoZedi = virk.Vso;
    r.KAOZedi = virk.Kao;
    r.IndkUdlZediE = virk.UdlE;
    r.IndkUdlZediH = virk.UdlH;
    r.UdlVSOZedi = virk.UdlVso;
    r.UdlKAOZedi = virk.UdlKao;
    r.VirkOpsparingNetto = virk.OpsparingNetto;

    // 14: totals and the copies the printouts read.
    r.EndeligZediUdbytte = f.EndeligZediUdbytte;
    r.EndeligZediRente = f.EndeligZediRente;
    r.StatsskatIAlt = r.Bundskat + r.Sundskat + r.Topskat + r.Mellemskat;
    r.ZediIAltKopi = r.StatsskatIAlt + r.KommZedi + r.KirkeZedi + r.VsoZedi + r.KAOZedi + r.IndkUdlZediE +
                     r.IndkUdlZediH + r.Forskerskat1 + r.Forskerskat2 - r.UdlLempInd + r.EndeligZediUdbytte +
                     r.EndeligZediRente;
    r.ZediIAltFoerTillaeg = r.ZediIAltKopi + r.SenTillaeg4 + r.SenTillaeg1 + r.SenTillaeg2 + r.SenTillaeg3;
    r.ZediIAlt = r.ZediIAltFoerTillaeg;
    r.BundZediFoerPF = r.Bundskat;
    r.MellZediFoerPF = r.Mellemskat;
    r.TopZediFoerPF = r.Topskat;
    r.SundZediFoerPF = r.Sundskat;
    r.KomZediFoerPF = r.KommZedi;
    r.KirkeZediFoerPF = r.KirkeZedi;
    r.UdbZediHighFoerPF = r.UdbZediHighIAlt;
    r.SkraaNedslagFoerPF = 0;
    r.ZediVrdStatBundEgetR = r.ZediVrdSundEgetR = r.ZediVrdKommEgetR = 0;
    r.ZediVrdStatBundAegteR = r.ZediVrdSundAegteR = r.ZediVrdKommAegteR = 0;
    r.BetaltZedi = f.BetaltZedi;
    r.IndbetaltZedi2 = f.IndbetaltZedi2;
    r.NegZediIndkAnvendt1 = f.NegZediIndkAnvendt1;
    r.PersonligIndkomst = g.PersonligIndkomstTop[i];
    r.Kapitalindkomst = g.KapitalindkomstTop[i];
    r.LigningsFradrag = g.LigningsmaessigeFradragTop[i];
    r.PersIndkStatGrundlag = x.PerPersIndk;
    r.PosKapIndkEfterOverfoersel = r.PosKapIndkEfterOverfoersel2 = x.PerKapIndkEfterOverfoersel;
    r.PersIndkMedTopTillaeg = x.PerPersIndk + g.PensionIndbetalingTop[i];
    r.NettoKapIndk = x.PerKapIndk + r.KapIndkOverfoert + r.KapIndkFradrag1;
    r.BundZediGrundlag = x.PerBundGrundlag;
    r.MellZediGrundlag = x.PerMellGrundlag;
    r.TopZediGrundlag = x.PerTopGrundlag;
    r.PersIndkStatPeriode = x.PerStatPersIndk;
    r.TopTillaegUdaekket = R1(static_cast<long double>(g.PensionIndbetalingTop[i]) - x.PerTopTillaeg);
    r.NegPersIndkPeriode = R1(x.NegPerPersIndk);
  }

  // 15: the negative taxable income used up.
  for (int p = 1; p <= 2; ++p) {
    const int i = p - 1;
    if (!beregn[i] || !(delaar[i] || uskiftet)) continue;
    PersonResultat& r = br[p];
    r.NegZediIndkForbrugt = std::max(-(v[i].PerZediIndk + r.NegZediIndkRest), 0.0);
    r.SkattepligtigIndkomst = v[i].PerZediIndk;
  }

  // 16
  for (int p = 1; p <= 2; ++p)
    if (beregn[p - 1]) br[p].ZediIndkPeriode += br[p].NegZediIndkForbrugt;
}

void TPeriodeBeregning::BeregnPeriode(TZediBeregning& b, uint16_t personer, TResultatPar& foerPeriode,
                                      TResultatPar& bResult) {
  AdjustDelaarsBeregning(b, personer, foerPeriode, bResult);
}
