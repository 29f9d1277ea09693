// Negative taxes and credits set against remaining taxes.
#include "taxcalc/kernel/negativzedimodregning.h"

#include <algorithm>

#include "base/numdate.h"
#include "taxcalc/driver/summerhjaelp.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxcalc/sums/bundfradrag.h"

namespace {

// The kinds of tax an amount is set against, in the order of a group of ModregningBrugt.
enum TArt { aIndkomstskat = 0, aFelt0364 = 1, aAktieHoej = 2, aAktieLav = 3 };
// The groups of ModregningBrugt, one per step.
enum TGruppe { gNegAktie = 0, gNegVirk = 1, gKredit42 = 2 };

double Round1(double x) { return RoundByRule(1, x); }

// One step's offsets over the rests of both persons.
class TModregner {
public:
  TModregner(TZediBeregning& b, TGruppe g, TResterendeSkatter& r, TResultatPar& res)
      : W(b.Mellemregning), G(g), Res(res) {
    Rest[aIndkomstskat] = r.Indkomstskat;
    Rest[aFelt0364] = r.Felt0364;
    Rest[aAktieHoej] = r.AktieHoej;
    Rest[aAktieLav] = r.AktieLav;
  }

  void Egen(int i, TArt art, double& n) {
    double& r = Rest[art][i];
    const double brugt = std::min(std::max(r, 0.0), n);
    n = std::max(n - std::max(r, 0.0), 0.0);
    r -= Round1(brugt);
    W.ModregningBrugt[8 * G + art][i] += brugt;
    if (art == aFelt0364) W.Felt0364Modregnet[i] += brugt;
  }

  // The spouse q's amount against the rest of person i.
  void Aegtefaelle(int i, TArt art, double (&n)[2]) {
    const int q = 1 - i;
    if (!(n[q] > 0)) return;
    double& r = Rest[art][i];
    const double brugt = std::min(std::max(r, 0.0), n[q]);
    n[q] = std::max(n[q] - std::max(r, 0.0), 0.0);
    Res[q + 1].SenTillaeg2 += Round1(brugt);
    Res[i + 1].SenTillaeg2 -= Round1(brugt);
    r -= Round1(brugt);
    W.ModregningBrugt[8 * G + 4 + art][q] += brugt;
    if (art == aFelt0364) W.Felt0364Modregnet[i] += brugt;
  }

private:
  ZediMellemregning& W;
  TGruppe G;
  TResultatPar& Res;
  double* Rest[4];
};

// U(kind) of the person: the person's own uses and the spouse's uses against the person's tax,
// over the three filled groups.
double Brugt(const ZediMellemregning& w, int art, int i) {
  double u = 0;
  for (int g = 0; g < 3; ++g) u += w.ModregningBrugt[8 * g + art][i] + w.ModregningBrugt[8 * g + 4 + art][1 - i];
  return u;
}

}  // namespace

void NulstilNegativZediModregning(TZediBeregning& b) {
  for (auto& par : b.Mellemregning.ModregningBrugt) par[0] = par[1] = 0;
}

TResterendeSkatter BeregnResterendeSkatter(TZediBeregning& b, int mode, const double (&felt0364)[2],
                                           const TResultatPar& bResult) {
  const ZediMellemregning& w = b.Mellemregning;
  const bool medEjendom = b.Kunde.Kunde().RecInd.Bytes(TByteFelt("2901").Ofs).Value[0] == 1;
  TResterendeSkatter r;
  for (int i = 0; i < 2; ++i) {
    const PersonResultat& p = bResult[i + 1];
    double ind = p.ZediIAlt + p.CFCZedi - Brugt(w, aIndkomstskat, i);
    if (medEjendom) ind += p.EjenZedi;
    const double ordning = p.VsoZedi + p.KAOZedi;
    r.Indkomstskat[i] = mode == 1 ? std::max(ind - std::min(ordning, 0.0), 0.0) : std::max(ind - ordning, 0.0);
    const double hoej = w.UdbZediHigh[i] + p.AktieZediHoejOvertaget - Brugt(w, aAktieHoej, i);
    r.NegAktieHoej[i] = std::min(hoej, 0.0);
    r.AktieHoej[i] = std::max(hoej, 0.0);
    const double uLav = Brugt(w, aAktieLav, i);
    r.NegAktieLav[i] = std::min(std::max(std::min(w.AktieZedi28Egen[i] + p.AktieZediLavOvertaget, 0.0),
                                         std::min(w.AktieZedi28[i] + p.AktieZediLavOvertaget, 0.0)) -
                                    uLav,
                                0.0);
    r.AktieLav[i] = std::max(w.AktieZedi28[i] + p.AktieZediLavOvertaget - uLav, 0.0);
    r.Felt0364[i] = std::max(felt0364[i] - Brugt(w, aFelt0364, i), 0.0);
  }
  return r;
}

void ModregnNegativAktieZedi(TZediBeregning& b, const double (&felt0364)[2], TResultatPar& bResult) {
  const BeregningsKontekst& k = b.Kontekst();
  TResterendeSkatter rest = BeregnResterendeSkatter(b, 1, felt0364, bResult);
  TModregner m(b, gNegAktie, rest, bResult);
  double n[2];
  for (int i = 0; i < 2; ++i) n[i] = std::max(-(rest.NegAktieHoej[i] + rest.NegAktieLav[i]), 0.0);
  for (int i = 0; i < 2; ++i)
    for (TArt art : {aIndkomstskat, aFelt0364, aAktieHoej, aAktieLav}) m.Egen(i, art, n[i]);
  const double sats = cNegAktiePuljeSats[b.BeregningAarIndeks];
  for (int p = 1; p <= 2; ++p) {
    PersonResultat& r = bResult[p];
    TBelCelle& celle = b.Kunde.Sum1().Blok(cBlokRstGldSanSk).At(p, 1);
    double pulje = celle.Bel, puljeDel = 0, brugt = 0, total = 0;
    ApplyPuljeFradrag(pulje, puljeDel, brugt, n[p - 1], total, sats);
    celle.Bel = pulje;
    r.RstGldSanSkNegAktie = puljeDel;
    r.SenTillaeg4 = brugt;
    n[p - 1] -= brugt;
  }
  if (k.Sambeskattet)
    for (TArt art : {aIndkomstskat, aFelt0364, aAktieHoej, aAktieLav})
      for (int i = 0; i < 2; ++i) m.Aegtefaelle(i, art, n);
  // The survivor of an undivided estate carries both persons' amounts left; without a survivor
  // (both died) each keeps its own.
  if (k.UskiftetBo && (k.EfterlevendePerson == 1 || k.EfterlevendePerson == 2)) {
    const int s = k.EfterlevendePerson - 1, d = 1 - s;
    bResult[s + 1].SenTillaeg2 = bResult[d + 1].SenTillaeg2 = 0;
    n[s] += n[d];
    n[d] = 0;
  }
  for (int i = 0; i < 2; ++i) bResult[i + 1].SenTillaeg3 += Round1(n[i]);
}

void ModregnNegativVirksomhedsZedi(TZediBeregning& b, const double (&felt0364)[2], TResultatPar& bResult) {
  TResterendeSkatter rest = BeregnResterendeSkatter(b, 2, felt0364, bResult);
  TModregner m(b, gNegVirk, rest, bResult);
  for (int i = 0; i < 2; ++i) {
    const PersonResultat& r = bResult[i + 1];
    double n = std::max(-(r.VsoZedi + r.KAOZedi), 0.0);
    for (TArt art : {aIndkomstskat, aFelt0364, aAktieHoej, aAktieLav}) m.Egen(i, art, n);
    bResult[i + 1].NegVirkZediRest += Round1(n);
  }
}

void ModregnKreditBlok42(TZediBeregning& b, const double (&blok42)[2], const double (&felt0364)[2],
                         TResultatPar& bResult) {
  TResterendeSkatter rest = BeregnResterendeSkatter(b, 1, felt0364, bResult);
  TModregner m(b, gKredit42, rest, bResult);
  double c[2], n[2];
  for (int i = 0; i < 2; ++i) {
    // The business module's rule cuts the credit down to whole kroner (1234.99 gives 1234); it is
    // rounded to the nearest krone, as the tax module does, so both builds set off one figure.
    c[i] = Round1(blok42[i]);
    n[i] = std::max(c[i], 0.0);
  }
  // A credit is never set against the low share-income tax.
  for (int i = 0; i < 2; ++i)
    for (TArt art : {aIndkomstskat, aFelt0364, aAktieHoej}) m.Egen(i, art, n[i]);
  if (b.Kontekst().Sambeskattet)
    for (TArt art : {aIndkomstskat, aFelt0364, aAktieHoej})
      for (int i = 0; i < 2; ++i) m.Aegtefaelle(i, art, n);
  for (int i = 0; i < 2; ++i) {
    bResult[i + 1].SenTillaeg1 = Round1(-c[i]);
    bResult[i + 1].SenTillaeg3 += Round1(n[i]);
  }
}

void TNegativZediModregning::BeregnSenTrin(TZediBeregning& b, TResultatPar& bResult) {
  const BeregningsGrundlag& g = b.Grundlag;
  // By value: the set-up record is packed.
  const double felt0364[2] = {g.Felt0364[0], g.Felt0364[1]};
  const double blok42[2] = {g.Sum1Blok42[0], g.Sum1Blok42[1]};
  NulstilNegativZediModregning(b);
  ModregnNegativAktieZedi(b, felt0364, bResult);
  ModregnNegativVirksomhedsZedi(b, felt0364, bResult);
  ModregnKreditBlok42(b, blok42, felt0364, bResult);
}
