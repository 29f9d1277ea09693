// Personal allowances and their tax values.
#include "taxcalc/kernel/personfradrag.h"

#include <algorithm>

#include "taxcalc/driver/zediberegning.h"

void BeregnPersonfradrag(TZediBeregning& b) {
  ZediMellemregning& w = b.Mellemregning;
  TPersonSatser& s = b.Satser;
  const BeregningsKontekst& k = b.Kontekst();
  const BeregningsGrundlag& g = b.Grundlag;
  const TAarTabeller& t = b.Tabeller;
  const int a = w.AarIndeks;
  for (int i = 0; i < w.AntalPersoner; ++i) {
    if (g.HarPersonfradrag[i] == 0) {
      s.PFBund[i] = s.PFSund[i] = s.PFKomm[i] = s.PFGennemsnit[i] = 0;
      continue;
    }
    if (!k.Doedsfald || k.UskiftetBo || k.SkiftetBo) {
      s.PFKomm[i] = t.PersonfradragKomm[a];
      s.PFBund[i] = t.PersonfradragBund[a];
      s.PFSund[i] = t.PersonfradragBund[a];
      const long double bund = t.SatsBundskat[a];
      const long double naevner = bund + s.SundSats[i] + s.SatsAmt[i] + s.SatsKommune[i];
      s.PFGennemsnit[i] = naevner > 0 ? static_cast<double>((s.PFBund[i] * bund + s.PFSund[i] * static_cast<long double>(s.SundSats[i]) +
                                                             (static_cast<long double>(s.SatsAmt[i]) + s.SatsKommune[i]) * s.PFKomm[i]) /
                                                            naevner)
                                     : 0.0;
    }
    if (g.Alder[i] < 18 && !k.Gift) s.PFBund[i] = s.PFSund[i] = s.PFKomm[i] = s.PFGennemsnit[i] = t.PersonfradragUnder18[a];
  }
}

void ModregnSkatteVaerdi(double& vaerdi, double& akk1, double& akk2, double& skat, double faktor, double graense) {
  if (!(vaerdi > 0)) return;
  const double loft = std::max(std::min(vaerdi, vaerdi * faktor), 0.0);
  const double brugt = std::max(std::min(graense, loft), 0.0);
  skat -= brugt;
  akk1 += brugt;
  akk2 += brugt;
  if (faktor > 0) vaerdi = static_cast<double>(vaerdi - static_cast<long double>(brugt) / faktor);
}

namespace {

// What one of the owner's values paid of a tax is kept by the value and the tax.
void Noter(ZediMellemregning& w, int i, const TPFAkkumulatorer& akk, int vaerdi, int skat, double beloeb) {
  if (akk.Kilde >= 0 && beloeb != 0) w.PFPaaSkat[akk.Kilde + vaerdi][skat][i] += beloeb;
}

// A value against the municipal group; the reduction is spread over municipal and church tax by
// their shares before the use.
void ModregnKommunal(ZediMellemregning& w, int i, double* vaerdier[], double* akk1[], double* akk2[], int antal,
                     const TPFAkkumulatorer& akk, const int arter[]) {
  double d = w.KommZedi[i] + w.KirkeZedi[i];
  const double fK = d > 0 ? w.KommZedi[i] / d : 0.0;
  const double fC = d > 0 ? w.KirkeZedi[i] / d : 0.0;
  const double foer = d;
  for (int n = 0; n < antal; ++n) {
    const double f = *akk2[n];
    ModregnSkatteVaerdi(*vaerdier[n], *akk1[n], *akk2[n], d, 1, d);
    const double brugt = *akk2[n] - f;
    Noter(w, i, akk, arter[n], pfsKomm, brugt * fK);
    Noter(w, i, akk, arter[n], pfsKirke, brugt * fC);
  }
  const double e = foer - d;
  w.KommZedi[i] -= e * fK;
  w.KirkeZedi[i] -= e * fC;
}

}  // namespace

void ModregnSkatteVaerdier(ZediMellemregning& w, int a, double& vB, double& vS, double& vK,
                           const TPFAkkumulatorer& akk, double x) {
  const int i = a - 1;
  auto brug = [&](int vaerdi, int art, double& v, double& akk1, double& akk2, double& skat, double f) {
    const double foer = akk2;
    ModregnSkatteVaerdi(v, akk1, akk2, skat, f, skat);
    Noter(w, i, akk, vaerdi, art, akk2 - foer);
  };
  auto B = [&](int art, double& skat, double f) { brug(0, art, vB, *akk.Bund1, *akk.Bund2, skat, f); };
  auto S = [&](int art, double& skat, double f) { brug(1, art, vS, *akk.Sund1, *akk.Sund2, skat, f); };
  auto K = [&](int art, double& skat, double f) { brug(2, art, vK, *akk.Komm1, *akk.Komm2, skat, f); };
  B(pfsBund, w.Bundskat[i], 1);
  S(pfsSund, w.Sundskat[i], 1);
  B(pfsSund, w.Sundskat[i], 1);
  B(pfsMellem, w.Mellemskat[i], 1);
  B(pfsTop, w.Topskat[i], 1);
  B(pfsUdbHoej, w.UdbZediHigh[i], x);
  S(pfsBund, w.Bundskat[i], 1);
  S(pfsMellem, w.Mellemskat[i], 1);
  S(pfsTop, w.Topskat[i], 1);
  S(pfsUdbHoej, w.UdbZediHigh[i], x);
  {
    double* v[] = {&vK};
    double* a1[] = {akk.Komm1};
    double* a2[] = {akk.Komm2};
    const int arter[] = {2};
    ModregnKommunal(w, i, v, a1, a2, 1, akk, arter);
  }
  K(pfsBund, w.Bundskat[i], 1);
  K(pfsSund, w.Sundskat[i], 1);
  K(pfsMellem, w.Mellemskat[i], 1);
  K(pfsTop, w.Topskat[i], 1);
  K(pfsUdbHoej, w.UdbZediHigh[i], x);
  {
    double* v[] = {&vB, &vS};
    double* a1[] = {akk.Bund1, akk.Sund1};
    double* a2[] = {akk.Bund2, akk.Sund2};
    const int arter[] = {0, 1};
    ModregnKommunal(w, i, v, a1, a2, 2, akk, arter);
  }
}

void ModregnPersonfradrag(TZediBeregning& b, TResultatPar& res) {
  ZediMellemregning& w = b.Mellemregning;
  TPersonSatser& s = b.Satser;
  const BeregningsKontekst& k = b.Kontekst();
  const BeregningsGrundlag& g = b.Grundlag;
  const double bundSats = b.Tabeller.SatsBundskat[w.AarIndeks];
  const bool foer2007 = b.IndkomstAar() < 2007;
  for (int i = 0; i < 2; ++i) {
    w.PFSatsBund[i] = bundSats;
    w.PFSatsSund[i] = foer2007 ? 0.0 : s.SundSats[i];
    w.PFSatsKomm[i] = (foer2007 ? s.SatsAmt[i] : 0.0) + s.SatsKommune[i] + s.KirkeSatsEffektiv[i];
    w.PFVaerdiBund[i] = w.ZediVrdBund[i] = s.PFBund[i] * w.PFSatsBund[i];
    w.PFVaerdiSund[i] = w.ZediVrdSund[i] = s.PFSund[i] * w.PFSatsSund[i];
    w.PFVaerdiKomm[i] = w.ZediVrdKomm[i] = s.PFKomm[i] * w.PFSatsKomm[i];
    w.ZediVrdPFBeregnet[i] = w.PFVaerdiBund[i] + w.PFVaerdiSund[i] + w.PFVaerdiKomm[i];
  }
  for (int i = 0; i < 2; ++i) {
    const TPFAkkumulatorer egen{&w.PFEgenBrugtBund[i], &w.PFEgetPaaEgetBund[i], &w.PFEgenBrugtSund[i],
                                &w.PFEgetPaaEgetSund[i], &w.PFEgenBrugtKomm[i], &w.PFEgetPaaEgetKomm[i], pfkBund};
    ModregnSkatteVaerdier(w, i + 1, w.PFVaerdiBund[i], w.PFVaerdiSund[i], w.PFVaerdiKomm[i], egen, 1);
  }
  if (k.Sambeskattet) {
    for (int i = 0; i < 2; ++i) {
      const int q = 1 - i;
      if (k.Forskerordning[q] != 0) continue;
      // The spouse's values left over, at this person's rates.
      auto omregn = [&](double& v, const double (&sats)[2]) {
        if (sats[q] > 0) v = static_cast<double>(static_cast<long double>(sats[i]) / sats[q] * v);
      };
      omregn(w.PFVaerdiBund[q], w.PFSatsBund);
      omregn(w.PFVaerdiSund[q], w.PFSatsSund);
      omregn(w.PFVaerdiKomm[q], w.PFSatsKomm);
      // Unlike the plain lending: an undivided estate's deceased lends his values for his months
      // only, the part of the year they count for against his own taxes.
      const double andel = b.AarsandelTilAegtefaelle(q + 1);
      for (double* v : {&w.PFVaerdiBund[q], &w.PFVaerdiSund[q], &w.PFVaerdiKomm[q]}) *v *= andel;
      const TPFAkkumulatorer laan{&w.PFUdlaantBund[q], &w.PFModtagetBund[i], &w.PFUdlaantSund[q],
                                  &w.PFModtagetSund[i], &w.PFUdlaantKomm[q], &w.PFModtagetKomm[i], pfkAegteBund};
      ModregnSkatteVaerdier(w, i + 1, w.PFVaerdiBund[q], w.PFVaerdiSund[q], w.PFVaerdiKomm[q], laan,
                            static_cast<double>(g.SkattepligtDage[i] / 365.0L));
    }
  }
  for (int i = 0; i < 2; ++i) {
    w.ZediVrdBundBrugt[i] = w.PFEgenBrugtBund[i] + w.PFUdlaantBund[i];
    w.ZediVrdSundBrugt[i] = w.PFEgenBrugtSund[i] + w.PFUdlaantSund[i];
    w.ZediVrdKommBrugt[i] = w.PFEgenBrugtKomm[i] + w.PFUdlaantKomm[i];
    w.ZediVrdPFIAlt[i] = w.ZediVrdBundBrugt[i] + w.ZediVrdSundBrugt[i] + w.ZediVrdKommBrugt[i];
    // The allowance actually used against the person's taxes; at a rate of 0 none of it was.
    auto brugt = [](double egen, double modtaget, double sats) { return sats > 0 ? (egen + modtaget) / sats : 0.0; };
    s.PFBund[i] = brugt(w.PFEgetPaaEgetBund[i], w.PFModtagetBund[i], w.PFSatsBund[i]);
    s.PFSund[i] = brugt(w.PFEgetPaaEgetSund[i], w.PFModtagetSund[i], w.PFSatsSund[i]);
    s.PFKomm[i] = brugt(w.PFEgetPaaEgetKomm[i], w.PFModtagetKomm[i], w.PFSatsKomm[i]);
    PersonResultat& r = res[i + 1];
    r.PFOverfoertKomm = (w.PFEgetPaaEgetKomm[i] + w.PFModtagetKomm[i]) - (w.PFEgenBrugtKomm[i] + w.PFUdlaantKomm[i]);
    r.PFOverfoertBund = (w.PFEgetPaaEgetBund[i] + w.PFModtagetBund[i]) - (w.PFEgenBrugtBund[i] + w.PFUdlaantBund[i]);
    r.PFOverfoertSund = (w.PFEgetPaaEgetSund[i] + w.PFModtagetSund[i]) - (w.PFEgenBrugtSund[i] + w.PFUdlaantSund[i]);
  }
}
