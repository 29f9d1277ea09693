// Residual tax, percentage surcharge and offsets.
#include "taxcalc/results/restskat.h"

#include <algorithm>

#include "base/numdate.h"
#include "taxcalc/driver/summerhjaelp.h"
#include "taxcalc/driver/zediberegning.h"

namespace {

double Round1(long double x) { return RoundByRule(1, static_cast<double>(x)); }

}  // namespace

void TRestskat::BeregnRestskat(TZediBeregning& b, TResultatPar& bResult) {
  const BeregningsKontekst& k = b.Kontekst();
  TIndRec& f = b.Kunde.Kunde().RecInd;
  const TSum1Rec& sum1 = b.Kunde.Sum1();
  const double tillaegSats = cProcenttillaegSats[b.BeregningAarIndeks];
  const double godtSats = cGodtgoerelseSats[b.BeregningAarIndeks];
  const bool uden2901 = f.Bytes(TByteFelt("2901").Ofs).Value[0] == 2;

  double zediGrundlag[2]{}, aktieLavBegr[2]{}, negOrdningZedi[2]{}, felt0364[2]{}, zediTotal[2]{},
      betaltIAlt[2]{}, negAktieZedi[2]{}, afregnes[2]{}, overskud[2]{}, renteGrundlag[2]{},
      procenttillaeg[2]{}, godtgoerelse[2]{}, felt0364Rest[2]{}, tilAegte[2]{}, fraAegte[2]{};
  auto bel = [&](TBelobFelt nr, int p) { return f.Belob(nr.Ofs).GetBel(p, 1); };
  auto flag = [&](TByteFelt nr, int p) { return f.Bytes(nr.Ofs).Value[p - 1] != 0; };

  for (int p = 1; p <= 2; ++p) {  // 1
    const PersonResultat& r = bResult[p];
    const int i = p - 1;
    zediGrundlag[i] = r.ZediIAlt + r.EjenZedi + r.CFCZedi + r.AktieZediIAltA;
    aktieLavBegr[i] = std::max(std::min(double{r.UdbZediLowIAlt}, bel("1004", p)), 0.0);
    negOrdningZedi[i] = -std::min(r.VsoZedi + r.KAOZedi, 0.0);
    zediGrundlag[i] += negOrdningZedi[i];
    felt0364[i] = bel("0364", p);
    zediTotal[i] = zediGrundlag[i] + felt0364[i] - r.TillaegFraTrin;
    if (uden2901) {
      betaltIAlt[i] = r.BetaltZedi + negOrdningZedi[i];
      felt0364Rest[i] = felt0364[i];
    } else {
      negAktieZedi[i] = sum1.Blok(217).GetBel(p, 1) + bel("0945", p);
      betaltIAlt[i] = r.BetaltZedi + felt0364[i] + negOrdningZedi[i] - negAktieZedi[i];
      renteGrundlag[i] = bel("1019", p) + bel("1016", p) - bel("1014", p);
    }
  }
  for (int i = 0; i < 2; ++i) {  // 2
    afregnes[i] = -std::max(zediTotal[i], 0.0);
    overskud[i] = betaltIAlt[i] - std::min(zediTotal[i], 0.0);
  }
  for (int i = 0; i < 2; ++i) {  // 3
    if (aktieLavBegr[i] > 0) {
      const double t = std::min(aktieLavBegr[i], -afregnes[i]);
      afregnes[i] += t;
      overskud[i] -= t;
    }
  }
  for (int i = 0; i < 2; ++i) {  // 4
    if (negAktieZedi[i] > 0) {
      const double t = std::min(negAktieZedi[i], -afregnes[i]);
      afregnes[i] += t;
      negAktieZedi[i] -= t;
    }
  }
  if (k.Sambeskattet && k.SamlevendeUltimo) {  // 5: person 2 sees what person 1 left
    for (int i = 0; i < 2; ++i) {
      const int q = 1 - i;
      if (negAktieZedi[i] <= 0) continue;
      const double t = std::min(negAktieZedi[i], -afregnes[q]);
      afregnes[q] += t;
      negAktieZedi[i] -= t;
      tilAegte[i] = t;
      fraAegte[q] = t;
    }
  }
  for (int i = 0; i < 2; ++i) {  // 6
    if (overskud[i] > 0) {
      const double t = std::min(overskud[i], -afregnes[i]);
      afregnes[i] += t;
      overskud[i] -= t;
    }
  }
  for (int p = 1; p <= 2; ++p) {  // 7
    PersonResultat& r = bResult[p];
    const int i = p - 1;
    r.ModrRestIAlt = r.ModrRestFoerTillaeg = r.ModrRestMedTillaeg = r.ModrOverskud = 0;
    if (flag("2113", p) && flag("2114", p))
      r.ModrRestFoerTillaeg = std::max(std::min(-r.BruttoZediSmRest, -afregnes[i]), 0.0);
    r.BruttoZediSmEfterModr = r.BruttoZediSmRest + r.ModrRestFoerTillaeg;
    afregnes[i] += r.ModrRestFoerTillaeg;
  }
  for (int i = 0; i < 2; ++i) {  // 8
    if (overskud[i] > 0)
      godtgoerelse[i] = std::max(static_cast<double>((static_cast<long double>(overskud[i]) - renteGrundlag[i]) * godtSats), 0.0);
    if (afregnes[i] < 0) procenttillaeg[i] = Round1(-static_cast<long double>(afregnes[i]) * tillaegSats);
  }
  for (int p = 1; p <= 2; ++p) {  // 9
    PersonResultat& r = bResult[p];
    const int i = p - 1;
    r.NegAktieZediRest = negAktieZedi[i];
    r.NegAktieZediTilAegtefaelle = tilAegte[i];
    r.NegAktieZediFraAegtefaelle = fraAegte[i];
    r.Zazi = r.ZediIAltFoerTillaeg + r.CFCZedi + r.EjenZedi + r.AktieZediIAltA;
    r.Rest = r.Zazi + felt0364Rest[i] - r.BetaltZedi - r.ModrRestFoerTillaeg + r.NegAktieZediRest +
             r.NegAktieZediTilAegtefaelle - r.NegAktieZediFraAegtefaelle;
    r.RestEfterIndbetaling = r.Zazi - r.IndbetaltZedi2 + r.NegAktieZediRest + r.NegAktieZediTilAegtefaelle -
                             r.NegAktieZediFraAegtefaelle;
    r.PctTill = procenttillaeg[i] - godtgoerelse[i];
    r.Netto = r.Rest + r.PctTill;
  }
  for (int p = 1; p <= 2; ++p) {  // 10
    PersonResultat& r = bResult[p];
    const int i = p - 1;
    if (flag("2113", p)) {
      r.ModrOverskud = std::max(std::min(overskud[i] + godtgoerelse[i], double{r.BruttoZediSmRest}), 0.0);
      if (!flag("2114", p))
        r.ModrRestMedTillaeg = std::max(std::min(-r.BruttoZediSmRest, -afregnes[i] + procenttillaeg[i]), 0.0);
    }
    r.ModrRestIAlt = r.ModrRestFoerTillaeg + r.ModrRestMedTillaeg;
    r.BruttoZediSmEfterModr = r.BruttoZediSmRest + r.ModrRestIAlt - r.ModrOverskud;
    r.NettoEfterModr = r.Netto - r.ModrRestMedTillaeg + r.ModrOverskud;
  }
  for (int p = 1; p <= 2; ++p) f.Belob(TBelobFelt("1007").Ofs).SetBel(p, 1, bResult[p].NegAktieZediRest);  // 11
}
