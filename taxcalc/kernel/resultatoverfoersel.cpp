// Transfer of a computation pass into the result record.
#include "taxcalc/kernel/resultatoverfoersel.h"

#include <algorithm>
#include <cmath>

#include "base/numdate.h"
#include "base/prompt.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxcalc/kernel/personfradrag.h"

namespace {

double R1(long double x) { return RoundByRule(1, static_cast<double>(x)); }

// Rates of the business schemes, per cent: the savings of earlier periods (fixed historical
// rates), then the business scheme, the capital-return scheme and the foreign-income variants.
constexpr double cVirkSats[10] = {50, 38, 34, 32, 30, 28, 25, 25, 25, 25};
double VirkSats(int n) { return cVirkSats[n] / 100; }

}  // namespace

TVirkSkatter BeregnVirkSkatter(const BeregningsGrundlag& g, int i) {
  // Blocks 148-154 are taxed at the seven earlier rates, 155-159 at the last five of them, the
  // foreign variants 160-162 and 163-165 at the last three.
  const double opsp1[7] = {g.Sum1Blok148[i], g.Sum1Blok149[i], g.Sum1Blok150[i], g.Sum1Blok151[i],
                           g.Sum1Blok152[i], g.Sum1Blok153[i], g.Sum1Blok154[i]};
  const double opsp2[5] = {g.Sum1Blok155[i], g.Sum1Blok156[i], g.Sum1Blok157[i], g.Sum1Blok158[i], g.Sum1Blok159[i]};
  const double udlE[3] = {g.Sum1Blok160[i], g.Sum1Blok161[i], g.Sum1Blok162[i]};
  const double udlH[3] = {g.Sum1Blok163[i], g.Sum1Blok164[i], g.Sum1Blok165[i]};
  const double nu = VirkSats(7);
  TVirkSkatter v{};
  v.Vso = R1(static_cast<long double>(g.Sum1Blok100[i]) * nu);
  for (int n = 0; n < 7; ++n) v.Vso -= R1(static_cast<long double>(opsp1[n]) * VirkSats(n));
  v.Kao = R1(static_cast<long double>(g.Sum1Blok101[i]) * nu);
  for (int n = 0; n < 5; ++n) v.Kao -= R1(static_cast<long double>(opsp2[n]) * VirkSats(n + 2));
  v.UdlE = R1(static_cast<long double>(g.Sum1Blok146[i]) * nu);
  v.UdlH = R1(static_cast<long double>(g.Sum1Blok147[i]) * nu);
  for (int n = 0; n < 3; ++n) {
    v.UdlE -= R1(static_cast<long double>(udlE[n]) * VirkSats(n + 4));
    v.UdlH -= R1(static_cast<long double>(udlH[n]) * VirkSats(n + 4));
  }
  v.UdlVso = R1(static_cast<long double>(g.Sum1Blok32[i]) * nu);
  v.UdlKao = R1(static_cast<long double>(g.Sum1Blok102[i]) * nu);
  v.OpsparingNetto = R1(static_cast<long double>(g.Sum1Blok100[i]) * 0.75L) + R1(static_cast<long double>(g.Sum1Blok101[i]) * 0.75L);
  for (int n = 0; n < 7; ++n) v.OpsparingNetto -= R1(static_cast<long double>(opsp1[n]) * (1 - static_cast<long double>(VirkSats(n))));
  for (int n = 0; n < 5; ++n)
    v.OpsparingNetto -= R1(static_cast<long double>(opsp2[n]) * (1 - static_cast<long double>(VirkSats(n + 2))));
  return v;
}

TBeregningsForloeb::TBeregningsForloeb(TZediBeregning& b) : B(b) {
  if (B.ForloebDybde++ == 0) B.AfrundingsDiffVist = false;
}

TBeregningsForloeb::~TBeregningsForloeb() { --B.ForloebDybde; }

namespace {

// Each tax before the allowance is its own figure rounded, after it the tax as computed rounded,
// and what the allowance values took of it is the difference of the two; each of the six values
// is its share of those differences by what it paid of each tax. So the taxes before, the values
// and the taxes after add up wherever they are shown, a value that paid another group's tax
// included.
void FordelPersonfradrag(TZediBeregning& b, const ZediMellemregning& w, int i, PersonResultat& r) {
  const double foer[7] = {r.BundZediFoerPF,     r.SundZediFoerPF, r.MellZediFoerPF, r.TopZediKopi2,
                          r.UdbZediHighFoerPF, r.KomZediFoerPF,  r.KirkeZediFoerPF};
  const double efter[7] = {r.Bundskat, r.Sundskat, r.Mellemskat, r.Topskat, r.UdbZediHighIAlt, r.KommZedi, r.KirkeZedi};
  // The value a tax's difference goes to when no value paid any of it.
  constexpr int kEgen[7] = {pfkBund, pfkSund, pfkBund, pfkBund, pfkBund, pfkKomm, pfkKomm};
  double vaerdi[6] = {}, brugt[7] = {};
  long double raa = 0;
  for (int t = 0; t < 7; ++t) {
    const double d = foer[t] - efter[t];
    brugt[t] = d;
    long double sum = 0;
    for (int k = 0; k < 6; ++k) sum += w.PFPaaSkat[k][t][i];
    raa += sum;
    if (d == 0) continue;
    if (!(sum > 0)) {
      vaerdi[kEgen[t]] += d;
      continue;
    }
    // Largest remainders: the whole kroner of the difference by the values' shares.
    const double tal = std::fabs(d), fortegn = d < 0 ? -1 : 1;
    double hel[6], rest[6], fordelt = 0;
    for (int k = 0; k < 6; ++k) {
      const double andel = static_cast<double>(tal * (w.PFPaaSkat[k][t][i] / sum));
      hel[k] = std::floor(andel);
      rest[k] = andel - hel[k];
      fordelt += hel[k];
    }
    for (double tilbage = std::round(tal - fordelt); tilbage > 0; --tilbage) {
      int stoerst = 0;
      for (int k = 1; k < 6; ++k)
        if (rest[k] > rest[stoerst]) stoerst = k;
      hel[stoerst] += 1;
      rest[stoerst] = -1;
    }
    for (int k = 0; k < 6; ++k) vaerdi[k] += fortegn * hel[k];
  }
  // Their total is held against the rounded sum of what the values paid, with the warning of every
  // reconciliation; the values stay as split, so that each column still adds up.
  double kontrol[10] = {vaerdi[0], vaerdi[1], vaerdi[2], vaerdi[3], vaerdi[4], vaerdi[5]};
  FordelAfrundingsDiff(b, kontrol, R1(raa));
  r.ZediVrdStatBundEgetR = vaerdi[pfkBund];
  r.ZediVrdSundEgetR = vaerdi[pfkSund];
  r.ZediVrdKommEgetR = vaerdi[pfkKomm];
  r.ZediVrdStatBundAegteR = vaerdi[pfkAegteBund];
  r.ZediVrdSundAegteR = vaerdi[pfkAegteSund];
  r.ZediVrdKommAegteR = vaerdi[pfkAegteKomm];
  r.ZediVrdModregnet[0] = brugt[pfsBund];
  r.SundZediVrdModregnet = brugt[pfsSund];
  r.ZediVrdModregnet[1] = brugt[pfsMellem];
  r.ZediVrdModregnet[2] = brugt[pfsTop];
  r.UdbZediHighVrdModregnet = brugt[pfsUdbHoej];
  r.ZediVrdModregnet[3] = brugt[pfsKomm];
  r.ZediVrdModregnet[4] = brugt[pfsKirke];
}

}  // namespace

void FordelAfrundingsDiff(TZediBeregning& b, double (&dele)[10], double maal) {
  const double diff = FordelDiff(dele, maal);
  if ((diff > 5 || diff < -5) && !b.AfrundingsDiffVist) {
    b.AfrundingsDiffVist = true;
    ShowWarning("Diff. er for stor " + FormatAmount(0, 0, false, diff) + " ");
  }
}

double FordelDiff(double (&dele)[10], double maal) {
  long double sum = 0;
  int stoerst = 0;
  double max = 0;
  for (int n = 0; n < 10; ++n) {
    sum += dele[n];
    if (dele[n] > max) {
      max = dele[n];
      stoerst = n;
    }
  }
  const double diff = static_cast<double>(maal - sum);
  if (sum != 0) dele[stoerst] += diff;
  return diff;
}

void OverfoerZediResultat(TZediBeregning& b, TResultatPar& res) {
  const ZediMellemregning& w = b.Mellemregning;
  const BeregningsGrundlag& g = b.Grundlag;
  const TPersonSatser& s = b.Satser;
  const double bundSats = b.Tabeller.SatsBundskat[w.AarIndeks];
  for (int p = 1; p <= w.AntalPersoner; ++p) {
    const int i = p - 1;
    PersonResultat& r = res[p];
    // Taxes and totals.
    r.Bundskat = R1(w.Bundskat[i]);
    r.Sundskat = R1(w.Sundskat[i]);
    r.Mellemskat = R1(w.Mellemskat[i]);
    r.Topskat = R1(w.Topskat[i]);
    r.StatsskatIAlt = r.Bundskat + r.Sundskat + r.Topskat + r.Mellemskat;
    r.KommZedi = R1(w.KommZedi[i]);
    r.KirkeZedi = R1(w.KirkeZedi[i]);
    r.Forskerskat1 = R1(w.Forskerskat25[i]);
    r.Forskerskat2 = R1(w.Forskerskat33[i]);
    // Business-scheme taxes.
    const TVirkSkatter alle = BeregnVirkSkatter(g, i);
    TVirkSkatter v{};
    if (!g.DelaarSkattepligtig[i]) v = alle;
    r.VsoZedi = v.Vso;
    r.KAOZedi = v.Kao;
    r.IndkUdlZediE = v.UdlE;
    r.IndkUdlZediH = v.UdlH;
    r.UdlVSOZedi = v.UdlVso;
    r.UdlKAOZedi = v.UdlKao;
    r.ZediIAlt = r.KommZedi + r.StatsskatIAlt + r.KirkeZedi + r.VsoZedi + r.KAOZedi + r.IndkUdlZediE + r.IndkUdlZediH +
                 r.Forskerskat1 + r.Forskerskat2;
    r.ZediIAltKopi = r.ZediIAlt;
    r.AktieZedi43 = R1(w.AktieZedi43[i]);
    r.AktieZedi45 = R1(w.AktieZedi45[i]);
    r.UdbZediHighIAlt = R1(w.UdbZediHigh[i]);
    r.UdbZediLowIAlt = R1(static_cast<long double>(w.AktieZedi28Egen[i]) + w.AktieZedi28Rest[i]);
    r.AktieZedi28Egen = R1(w.AktieZedi28Egen[i]);
    r.AktieZedi28Rest = R1(w.AktieZedi28Rest[i]);

    // Allowance figures; a rate of 0 leaves no unused allowance to show.
    r.ZediVrdPFBeregnet = w.ZediVrdPFBeregnet[i];
    r.ZediVrdBund = w.ZediVrdBund[i];
    r.ZediVrdSund = w.ZediVrdSund[i];
    r.ZediVrdKomm = w.ZediVrdKomm[i];
    r.ZediVrdBundBrugt = w.ZediVrdBundBrugt[i];
    r.ZediVrdSundBrugt = w.ZediVrdSundBrugt[i];
    r.ZediVrdKommBrugt = w.ZediVrdKommBrugt[i];
    r.ZediVrdPFIAlt = w.ZediVrdPFIAlt[i];
    {
      const double sb = bundSats, ss = s.SundSats[i], sk = s.SatsAmt[i] + s.SatsKommune[i] + s.KirkeSatsEffektiv[i];
      const double tB = r.PFOverfoertBund, tS = r.PFOverfoertSund, tK = r.PFOverfoertKomm;
      auto ubrugt = [](double vaerdi, double brugt, double t, double sats) {
        return sats == 0 ? 0.0 : std::max((vaerdi - brugt - t) / sats, 0.0);
      };
      r.PFUbrugtBund = ubrugt(r.ZediVrdBund, r.ZediVrdBundBrugt, tB, sb);
      r.PFUbrugtSund = ubrugt(r.ZediVrdSund, r.ZediVrdSundBrugt, tS, ss);
      r.PFUbrugtKomm = ubrugt(r.ZediVrdKomm, r.ZediVrdKommBrugt, tK, sk);
      const double satsIAlt = sb + ss + sk;
      // All three net transfers are subtracted, in the business module too, whose rule adds the
      // health and municipal ones: its own per-kind figures subtract them, and the total is the
      // rate-weighted sum of the per-kind figures, one allowance shown the same in both modules.
      r.PFUbrugtIAlt = satsIAlt == 0 ? 0.0
                                 : std::max((r.ZediVrdBund + r.ZediVrdSund + r.ZediVrdKomm - r.ZediVrdBundBrugt -
                                             r.ZediVrdSundBrugt - r.ZediVrdKommBrugt - tB - tS - tK) /
                                                satsIAlt,
                                            0.0);
      r.PFVaegtetGns = satsIAlt == 0 ? 0.0 : (s.PFBund[i] * sb + s.PFSund[i] * ss + s.PFKomm[i] * sk) / satsIAlt;
    }

    // Bases and intermediate figures.
    r.ZediIndkHelaar = R1(w.SkattepligtigIndkomst[i]);
    r.ZediIndkPeriode = R1(w.SkattepligtigIndkomst2[i]);
    r.BundZediGrundlag = R1(w.BundskatGrundlag[i]);
    r.MellZediGrundlag = R1(w.MellemskatGrundlag[i]);
    r.TopZediGrundlag = R1(w.TopskatGrundlagVist[i]);
    r.TopskatGrundlagPersVist = R1(w.TopskatGrundlagPersVist[i]);
    r.PersIndkMedTopTillaeg = R1(w.TopskatGrundlagPers[i]);
    r.KapIndkPositiv = R1(w.KapIndkPositivKopi[i]);
    r.NettoKapIndk = r.NettoKapIndkKopi = R1(w.KapIndkNetto[i]);
    r.PersIndkStatGrundlag = R1(w.TopskatGrundlagPI[i]);
    r.PersIndkStatPeriode = R1(w.TopskatGrundlagPIStart[i]);
    r.TopTillaegUdaekket = R1(w.PensionTillaegRest[i]);
    r.NegPersIndkPeriode = R1(w.NegativTopskatGrundlag[i]);
    r.PersonligIndkomst = R1(static_cast<long double>(g.PersonligIndkomst[i]) - g.PIModregning[i]);
    r.Kapitalindkomst = R1(g.Kapitalindkomst[i]);
    r.LigningsmaessigeFradrag1 = r.LigningsmaessigeFradrag2 = r.LigningsFradrag = R1(g.LigningsmaessigeFradrag[i]);
    r.VirkOpsparingNetto = alle.OpsparingNetto;
    r.PersIndkTillaeg1 = R1(w.NegPIOverfoertAegtefaelle[i]);
    r.PersIndkTillaeg1Periode = R1(w.NegPIOverfoertKopi[i]);
    r.UnderskudFraAegtefaelle = R1(w.UnderskudFraAegtefaelle[i]);
    r.UnderskudFraAegtefaelleGl = R1(w.UnderskudFraAegtefaelleGl[i]);
    r.NegPIModregnetKI = R1(w.NegPIModregnetKI[i]);

    // Church days.
    r.KirkeDage = w.KirkeDage[i];
    r.KirkeZediHelaar = (w.KirkeDage[i] > 0 && w.KirkeDage[i] < 365)
                            ? static_cast<double>(static_cast<long double>(r.KirkeZedi) / w.KirkeDage[i] * 365)
                            : r.KirkeZedi;
    if (p == 1) r.ForstePerson = w.ForstePerson;

    // Snapshots and before-allowance figures.
    r.ZediFoerOverfoersel[0] = R1(w.ZediFoerOverfoersel.Bundskat[i]);
    r.ZediFoerOverfoersel[1] = R1(w.ZediFoerOverfoersel.Mellemskat[i]);
    r.ZediFoerOverfoersel[2] = R1(w.ZediFoerOverfoersel.Topskat[i]);
    r.ZediFoerOverfoersel[3] = R1(w.ZediFoerOverfoersel.KommZedi[i]);
    r.ZediFoerOverfoersel[4] = R1(w.ZediFoerOverfoersel.KirkeZedi[i]);
    r.ZediFoerOverfoerselSundskat = R1(w.ZediFoerOverfoersel.Sundskat[i]);
    r.ZediFoerOverfoerselUdbZediHigh = R1(w.ZediFoerOverfoersel.UdbZediHigh[i]);
    r.BundZediKopi = R1(w.ZediEfterOverfoersel1.Bundskat[i]);
    r.MellZediKopi = R1(w.ZediEfterOverfoersel1.Mellemskat[i]);
    r.TopZediKopi = R1(w.ZediEfterOverfoersel1.Topskat[i]);
    r.UdbZediHighKopi = R1(w.ZediEfterOverfoersel1.UdbZediHigh[i]);
    r.ZediEfterOverfoersel2[0] = R1(w.ZediEfterOverfoersel2.Bundskat[i]);
    r.ZediEfterOverfoersel2[1] = R1(w.ZediEfterOverfoersel2.Mellemskat[i]);
    r.ZediEfterOverfoersel2[2] = R1(w.ZediEfterOverfoersel2.Topskat[i]);
    r.ZediEfterOverfoersel2[3] = R1(w.ZediEfterOverfoersel2.UdbZediHigh[i]);
    {
      // A flat-rate tax before the allowance is its rate times its base as printed, the base in
      // whole kroner: a base with øre (a seafarer's deduction, a part-year person's whole year) no
      // longer prints a tax a krone off the rate times the base above it. A tax an offset changed
      // first (a spouse's deficit, a negative tax, a relief) is its own figure rounded.
      auto vist = [](double skat, long double grundlag, long double sats) {
        if (grundlag > 0 && std::fabs(static_cast<double>(grundlag * sats - skat)) < 1e-6)
          return R1(sats * R1(grundlag));
        return R1(skat);
      };
      const long double si = w.SkattepligtigIndkomst[i], bund = w.BundskatGrundlag[i];
      const long double dage = w.KirkeDage[i] > 0 && w.KirkeDage[i] < 365 ? w.KirkeDage[i] / 365.0L : 1.0L;
      r.SundZediFoerPF = vist(w.ZediFoerPF.Sundskat[i], si, s.SundSats[i]);
      r.KomZediFoerPF = vist(w.ZediFoerPF.KommZedi[i], si, s.SatsKommune[i]);
      r.KirkeZediFoerPF = vist(w.ZediFoerPF.KirkeZedi[i], si, static_cast<long double>(s.SatsKirke[i]) * dage);
      // The bottom tax's stages before the allowance print one under the other from the base.
      r.ZediFoerOverfoersel[0] = vist(w.ZediFoerOverfoersel.Bundskat[i], bund, bundSats);
      r.ZediEfterOverfoersel2[0] = vist(w.ZediEfterOverfoersel2.Bundskat[i], bund, bundSats);
      r.BundZediFoerPF = vist(w.ZediFoerPF.Bundskat[i], bund, bundSats);
    }
    r.MellZediFoerPF = R1(w.ZediFoerPF.Mellemskat[i]);
    r.UdbZediHighFoerPF = R1(w.ZediFoerPF.UdbZediHigh[i]);
    r.TopZediFoerPF = R1(w.TopskatBrutto[i]);
    r.SkraaNedslagFoerPF = -R1(w.SkatteloftNedslag[i]);
    // The top tax before the allowance is the top tax less the ceiling's reduction as both print.
    r.TopZediKopi2 = r.TopZediFoerPF + r.SkraaNedslagFoerPF;
    FordelPersonfradrag(b, w, i, r);

    // Remaining unrounded copies.
    r.KapIndkPositivRaa = w.KapIndkPositiv[i];
    r.MellemskatOverGraense = w.MellemskatOverGraense[i];
    r.MellemskatUnderGraense = w.MellemskatUnderGraense[i];
    r.MellemskatGraenseFraAegtefaelle = w.MellemskatGraenseFraAegtefaelle[i];
    r.TopskatGrundlagDelt[0] = w.TopskatGrundlagDelt[0][i];
    r.TopskatGrundlagDelt[1] = w.TopskatGrundlagDelt[1][i];
    for (int n = 0; n < 7; ++n) r.TopskatVisning[n] = w.TopskatVisning[n][i];
    r.GiftMarkering = w.GiftMarkering;
    {
      const auto& t = w.TopGrundlag;
      r.TopGrundlag2 = t[0][i];
      r.TopGrundlag3 = t[1][i];
      r.TopGrundlag4 = t[2][i];
      r.TopGrundlag5 = t[3][i];
      r.TopGrundlag6 = t[4][i];
      r.TopGrundlag7 = t[5][i];
      r.TopGrundlag8 = t[6][i];
      r.TopGrundlag9 = t[7][i];
      r.TopGrundlag10 = t[8][i];
      r.TopGrundlagFlyt = w.TopGrundlagFlyt[i];
      r.TopGrundlagUdvidet = w.TopGrundlagUdvidet[i] != 0;
    }
    r.TopskatPersonlig = w.TopskatPersonlig[i];
    r.PensionTillaeg = w.PensionTillaeg[i];

    // Deficit members.
    r.KapIndkOverfoert = R1(w.KapIndkOverfoert[i]);
    r.KapIndkFradrag1 = R1(w.PIUnderskudKapIndk[i]);
    r.PIAnvendtDel2 = R1(w.PIUnderskudAnvendtKapIndk[i]);
    r.PersIndkFradragResultat = R1(w.PIUnderskudPI[i]);
    r.PIAnvendtDel1 = R1(w.PIUnderskudAnvendtPI[i]);
    r.PIModregningBrugt = R1(w.PIModregningBrugt[i]);
    r.PIUnderskudPIBrugt = R1(static_cast<long double>(w.PIUnderskudAnvendtPI[i]) + w.PIUnderskudAnvendtPension[i]);
    r.PIUnderskudEgenKapIndk = R1(w.PIUnderskudEgenAnvendtKapIndk[i]);
    r.PIUnderskudAegteKapIndk = R1(w.PIUnderskudAegteAnvendtKapIndk[i]);
    r.ZediIndkFradrag = R1(w.UnderskudOverfoert[i]);
    r.UnderskudOverfoertHel = R1(w.UnderskudOverfoertHel[i]);
    r.NegZediIndkRest = R1(w.UnderskudRest[i]);
    r.UnderskudTilAegtefaelleZedi = R1(w.UnderskudTilAegtefaelleZedi[i]);
    r.UnderskudTilAegtefaelleSI = R1(w.UnderskudTilAegtefaelleSI[i]);
    r.UnderskudAegtefaelleStat2 = R1(w.UnderskudAegtefaelleStat2[i]);
    r.NegZediIndkAnvendt1 = w.UnderskudAktieEgen[i];
    r.NegZediIndkAnvendt2 = w.UnderskudAktieAegtefaelle[i];
    r.AktieZediModregnet = w.AktieZediModregnet[i];
    r.PosKapIndkEfterOverfoersel = w.KapIndkTopskat[i];
    r.PosKapIndkEfterOverfoersel2 = w.KapIndkTopskatEgen[i];
    r.KapIndkModregnet = w.KapIndkModregnet[i];
    r.KapIndkModregnetNetto = w.KapIndkModregnetNetto[i];
    r.BetaltZedi = R1(g.BetaltZediFelt[i]);
    r.IndbetaltZedi2 = R1(g.Blok1022[i]);
  }
  // Late figures of the taxable income.
  for (int p = 1; p <= w.AntalPersoner; ++p) {
    const int i = p - 1;
    PersonResultat& r = res[p];
    r.NegZediIndkRest = std::max(r.NegZediIndkRest - w.UnderskudAegtefaelleStat2[1 - i], 0.0);
    const double grund = r.PersonligIndkomst + r.Kapitalindkomst - r.LigningsFradrag - g.UnderskudTidligereAar2[i] -
                         r.UnderskudOverfoertHel;
    r.SkattepligtigIndkomst = grund + r.RstGldSanSkBrugt + r.NegZediIndkRest;
    r.NegZediIndkForbrugt = std::max(-r.SkattepligtigIndkomst, 0.0);
    r.SkattepligtigIndkomst = grund;
    r.ZediIndkHelaar = r.ZediIndkHelaar + r.NegZediIndkForbrugt;
  }
}
