// Losses carried forward.
#include "taxcalc/results/fremfoertunderskud.h"
#include "base/unaligned.h"

#include <algorithm>
#include <string>

#include "base/numdate.h"
#include "taxcalc/driver/summerhjaelp.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxcalc/results/resultatbeloeb.h"
#include "taxcalc/sums/bundfradrag.h"

namespace {

// The person died and the estate is divided.
bool AfdoedISkiftetBo(const BeregningsKontekst& k, int p) {
  return k.Doedsfald && k.SkiftetBo && (k.AfdoedPerson == p || k.AfdoedPerson == 3);
}

}  // namespace

double SummerMedlem62(TZediBeregning& b, const TResultatPar& par, int person) {
  // Member 62 is member 42 of the person's column 1: only the members it adds up are taken.
  if (person < 1 || person > 2) throw ERangeError("Person uden for 1..2: " + std::to_string(person));
  double m[cSummerAntal] = {};
  ResultatVirkMedlemmer(b, par, person, 1, m);
  return m[42] + 0.0;
}

TFremfoertUnderskudTrin::TFremfoertUnderskudTrin(TSummerMedlem62 medlem62)
    : Medlem62(medlem62 ? std::move(medlem62) : SummerMedlem62) {}

void TFremfoertUnderskudTrin::ModregnUnderskud(TZediBeregning& b, int art) {
  BeregnFremfoertUnderskud(b, art, b.ResultatFoerBo, b.BResult);
}

void TFremfoertUnderskudTrin::BeregnFremfoertUnderskud(TZediBeregning& b, int art, TResultatPar& foerBo,
                                                       TResultatPar& bResult) {
  if (art < 1 || art > 5) throw ERangeError("Underskudsart uden for 1..5: " + std::to_string(art));
  const BeregningsKontekst& k = b.Kontekst();
  TIndRec& f = b.Kunde.Kunde().RecInd;
  const TSum1Rec& sum1 = b.Kunde.Sum1();
  TFremfoertUnderskud& u = b.FremfoertUnderskud;
  const int a = art - 1;
  auto felt = [&](TBelobFelt nr, int p) { return f.Belob(nr.Ofs).GetBel(p, 1); };
  auto blok = [&](int n, int p) { return sum1.Blok(n).GetBel(p, 1); };

  for (int p = 1; p <= 2; ++p) {
    const int i = p - 1;
    const PersonResultat& r = bResult[p];
    const bool forsker = k.Forskerordning[i] == 2 || (k.Sambeskattet && k.Forskerordning[1 - i] == 2);
    double tidligere = 0, reduktion = 0, l = 0, ny = 0, brugt = 0;
    switch (art) {
      case 1: {
        tidligere = felt("0454", p);
        reduktion = blok(cBlokPulje0454, p);
        l = tidligere - reduktion;
        const double n = std::max(double{r.NegZediIndkRest}, 0.0);
        const double brugbar = std::max(double{b.Grundlag.UnderskudTidligereAar[i]}, 0.0);
        ny = std::max(n - brugbar, 0.0);
        brugt = std::max(brugbar - std::max(n - std::max(ny, 0.0), 0.0), 0.0);
        if (forsker && ny > blok(223, p)) ny = blok(223, p);
        break;
      }
      case 2:
        tidligere = felt("0455", p);
        reduktion = blok(cBlokPulje0455, p);
        l = tidligere - reduktion;
        ny = std::max(double{r.NegPersIndkPeriode}, 0.0);
        brugt = r.PIAnvendtDel2 + r.PIAnvendtDel1;
        if (forsker && ny > blok(228, p)) ny = blok(228, p);
        break;
      case 3:
        tidligere = felt("0467", p);
        l = tidligere;
        ny = std::max(-Medlem62(b, bResult, p), 0.0);
        brugt = blok(166, p);
        break;
      case 4:
        break;
      case 5: {
        const double faktor = cGaeldssaneringAktieFaktor[b.BeregningAarIndeks];
        tidligere = felt("0576", p);
        reduktion = blok(cBlokPulje0576, p) * faktor;
        l = RoundByRule(0, static_cast<double>(static_cast<long double>(tidligere) -
                                               static_cast<long double>(blok(cBlokPulje0576, p)) * faktor));
        const double s = std::min(double{r.UdbZediHighIAlt}, 0.0) + std::min(double{r.UdbZediLowIAlt}, 0.0) + r.SenTillaeg4;
        const double negativ = -std::min(s, 0.0);
        const double kredit = -std::min(double{r.SenTillaeg1}, 0.0);
        const double e = std::max(negativ + kredit - std::max(double{r.SenTillaeg3}, 0.0), 0.0);
        brugt = std::min(std::max(e, 0.0), kredit);
        ny = std::max(negativ - (e - brugt), 0.0);
        break;
      }
    }
    if (art == 4) {
      for (int kind : {3, 5}) {  // kinds 4 and 6
        u.Fremfoert[kind].FremfoertFraAar[i] = u.Fremfoert[kind].FremfoertFraTidligere[i] = 0;
        u.TidligereIAlt[kind][i] = u.Gaeldssanering[kind][i] = u.TilRaadighed[kind][i] = 0;
        u.AnvendtIAar[kind][i] = u.KanIkkeAnvendes[kind][i] = 0;
      }
      continue;
    }
    // Unlike the plain rule: a divided estate takes the deceased's unused taxable-income loss and
    // negative share tax (its return deducts the one, its tax the other), so the deceased uses
    // them up with the estate and carries nothing forward.
    if ((art == 1 || art == 5) && AfdoedISkiftetBo(k, p)) {
      brugt = l;
      ny = 0;
    }
    const double anvendt = std::max(std::min(brugt, l), 0.0);
    u.Fremfoert[a].FremfoertFraAar[i] = ny;
    u.Fremfoert[a].FremfoertFraTidligere[i] = l - anvendt;
    u.TidligereIAlt[a][i] = tidligere;
    u.Gaeldssanering[a][i] = reduktion;
    u.TilRaadighed[a][i] = l;
    u.AnvendtIAar[a][i] = anvendt;
    u.KanIkkeAnvendes[a][i] = 0;
    if (art == 3) {
      // Kind 3 is carried only as far as kind 2 (stored by the call before) carries; what is
      // above it cannot be used, from either row.
      TFremfoertUnderskud::TFremfoert& r3 = u.Fremfoert[2];
      const TFremfoertUnderskud::TFremfoert& r2 = u.Fremfoert[1];
      const double dAar = std::max(r3.FremfoertFraAar[i] - r2.FremfoertFraAar[i], 0.0);
      const double dTidligere = std::max(r3.FremfoertFraTidligere[i] - r2.FremfoertFraTidligere[i], 0.0);
      r3.FremfoertFraAar[i] -= dAar;
      r3.FremfoertFraTidligere[i] -= dTidligere;
      u.KanIkkeAnvendes[2][i] = dAar + dTidligere;
    }
  }

  // An undivided estate: the survivor carries the deceased's losses on. Without a survivor
  // (both died) there is nobody to move them to.
  if (art == 4 || !k.UskiftetBo || k.EfterlevendePerson < 1 || k.EfterlevendePerson > 2) return;
  const int p = k.EfterlevendePerson, q = 3 - p;
  TFremfoertUnderskud::TFremfoert& row = u.Fremfoert[a];
  if (art == 1) bResult[p].UnderskudOverfoertBo = -row.FremfoertFraAar[q - 1] - row.FremfoertFraTidligere[q - 1];
  for (TUnalignedPtr<double> v : {KV_UNALIGNED(row, FremfoertFraAar), KV_UNALIGNED(row, FremfoertFraTidligere)}) {
    v[p - 1] += v[q - 1];
    v[q - 1] = 0;
  }
  if (art == 1) {
    bResult[q].UnderskudOverfoertBo = -bResult[p].UnderskudOverfoertBo;
    foerBo[p].UnderskudOverfoertBo = bResult[p].UnderskudOverfoertBo;
    foerBo[q].UnderskudOverfoertBo = -foerBo[p].UnderskudOverfoertBo;
  }
}
