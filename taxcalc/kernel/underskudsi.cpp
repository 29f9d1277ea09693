// Deficit in taxable income.
#include "taxcalc/kernel/underskudsi.h"

#include <algorithm>
#include <cmath>

#include "base/exception.h"
#include "base/numdate.h"
#include "taxcalc/driver/zediberegning.h"

double UnderskudSats(TZediBeregning& b, int person) {
  const int i = person - 1;
  if (i < 0 || i > 1) throw ERangeError("Person uden for 1..2: " + std::to_string(person));
  const TPersonSatser& s = b.Satser;
  const int aar = b.IndkomstAar();
  double r;
  if (aar >= 2007) r = s.SatsKommune[i] + s.SundSats[i];
  else if (aar >= 2000) r = s.SatsAmt[i] + s.SatsKommune[i];
  else r = s.SatsAmt[i] + s.SatsKommune[i] + b.Tabeller.SatsBundskat[GetAarIndex(aar)];
  if (b.Grundlag.Kirkemedlem[i]) r += s.SatsKirke[i];
  return r;
}

namespace {

// Sum1 block of the deficit allowance of a person under the researcher scheme.
constexpr int cBlokForskerUnderskud = 223;

struct TArbejde {
  TZediBeregning& B;
  ZediMellemregning& W;
  int N;        // persons computed
  bool Faelles;  // spouses taxed jointly
  int Foerste, Anden;
  double R[2]{}, S[2]{}, C[2]{}, U[2]{};
  double V1[2]{}, V2[2]{}, V3[2]{}, V4[2]{};
  double K[2]{}, L[2]{};

  bool Delaar(int i) const { return B.Grundlag.DelaarSkattepligtig[i] != 0; }
  double P(int i) const { return B.Grundlag.UnderskudTidligereAar[i]; }
  double Q(int i) const { return B.Grundlag.Felt2085[i]; }
  double& Forskerpulje(int i) { return B.SlotPulje(cBlokForskerUnderskud, i + 1).Bel; }
  bool ForskerGraense(int i, int q) const {
    const BeregningsKontekst& k = B.Kontekst();
    return k.Forskerordning[i] == 2 || k.Forskerordning[q] == 2;
  }

  void StatsskatKapacitet() {
    const BeregningsKontekst& k = B.Kontekst();
    double t[2];
    for (int i = 0; i < 2; ++i) t[i] = W.Bundskat[i] + W.Topskat[i] + W.Mellemskat[i];
    if (B.IndkomstAar() < 2000)
      for (int i = 0; i < 2; ++i) t[i] -= W.Bundskat[i];
    if (Faelles && !k.GiftIAar) {
      S[Foerste - 1] = t[Foerste - 1];
      S[Anden - 1] = std::max(t[Anden - 1], 0.0);
    } else if (Faelles) {
      S[0] = t[0];
      S[1] = t[1];
    } else {
      S[0] = t[0];
      S[1] = 0;
    }
    for (int i = 0; i < 2; ++i) {
      if (Delaar(i) || k.UskiftetBo) S[i] = 0;
      C[i] = W.UdbZediHigh[i] + S[i];
    }
  }

  void OverfoerUnderskud2085() {
    double a[2], d[2], e[2];
    for (int i = 0; i < 2; ++i) {
      W.SkattepligtigIndkomstKopi[i] = W.SkattepligtigIndkomst[i] - Q(i);
      W.SkattepligtigIndkomst2Kopi[i] = W.SkattepligtigIndkomst2[i] - Q(i);
      L[i] = R[i] == 0 ? 0.0 : std::max(C[i], 0.0) / R[i];
      L[i] = std::min(L[i], std::max(0.0, -W.SkattepligtigIndkomst[i]));
      L[i] = std::min(L[i], std::max(0.0, -W.SkattepligtigIndkomst2[i]));
      W.UnderskudsvaerdiAktie[i] += std::max(0.0, L[i] * R[i] - S[i]);
      W.UnderskudTilAegtefaelleSI[i] = 0;
    }
    for (int i = 0; i < 2; ++i) {
      a[i] = std::max(0.0, -W.SkattepligtigIndkomst[i]);
      d[i] = std::max(0.0, -W.SkattepligtigIndkomstKopi[i]);
      L[i] = std::max(0.0, L[i]);
      e[i] = std::max(0.0, d[i] - a[i]);
      W.UnderskudTilAegtefaelleZedi[i] = d[i];
    }
    for (int i = 0; i < 2; ++i) {
      const int q = 1 - i;
      if (!(W.SkattepligtigIndkomstKopi[i] < -0.5)) continue;
      double t = std::min(d[i], std::max(0.0, W.SkattepligtigIndkomstKopi[q]));
      t = std::max(0.0, t - std::max(0.0, a[i] - L[i]));
      t = std::min(t, e[i]);
      if (Delaar(i)) {
        const double g = std::max(0.0, -W.SkattepligtigIndkomst2Kopi[i]);
        const double andel = !(W.UnderskudOverfoert[i] < 0) ? 0.0 : std::min(1.0, g / -W.UnderskudOverfoert[i]);
        W.UnderskudTilAegtefaelleZedi[i] = (1 - andel) * W.UnderskudTilAegtefaelleZedi[i];
      }
      W.UnderskudTilAegtefaelleSI[q] = std::min({t, std::max(0.0, W.SkattepligtigIndkomstKopi[q]),
                                                 std::max(0.0, W.SkattepligtigIndkomst2Kopi[q])});
      W.UnderskudTilAegtefaelleZedi[i] -= W.UnderskudTilAegtefaelleSI[q];
    }
  }

  // The spouse's share-income tax for this person's negative value.
  double AktieTilAegtefaelle(int i, double vEgen, double vAegte) const {
    return std::min(std::max(0.0, W.UdbZediHigh[i] - U[i]), std::max(0.0, -(std::max(0.0, vEgen) + vAegte)));
  }

  void ModregnUnderskudsvaerdi() {
    for (int i = 0; i < 2; ++i) {
      W.UnderskudAktieEgen[i] = W.UnderskudAktieEgenVaerdi[i] = 0;
      W.UnderskudAktieAegtefaelle[i] = W.UnderskudAktieAegtefaelleVaerdi[i] = 0;
      W.UnderskudOverfoert[i] = W.UnderskudOverfoertHel[i] = 0;
      U[i] = 0;
    }
    for (int i = 0; i < 2; ++i) {
      const double r = W.UnderskudTilAegtefaelleSI[i], g = W.UnderskudTilAegtefaelleSI[1 - i];
      W.SkattepligtigIndkomst[i] += P(i);
      W.SkattepligtigIndkomst2[i] += P(i);
      W.SkattepligtigIndkomstKopi[i] = W.SkattepligtigIndkomst[i] - Q(i) + g - r;
      W.SkattepligtigIndkomst2Kopi[i] = W.SkattepligtigIndkomst2[i] - Q(i) + g - r;
      W.SkattepligtigIndkomst[i] -= r;
      W.SkattepligtigIndkomst2[i] -= r;
    }
    double n3[2]{};
    for (int i = 0; i < N; ++i) {
      K[i] = Delaar(i) ? W.SkattepligtigIndkomst2Kopi[i] : W.SkattepligtigIndkomstKopi[i];
      const double ind = Delaar(i) ? W.SkattepligtigIndkomst2[i] : W.SkattepligtigIndkomst[i];
      V1[i] = (K[i] - P(i)) * R[i];
      V2[i] = K[i] * R[i];
      V3[i] = (ind - P(i)) * R[i];
      V4[i] = ind * R[i];
      n3[i] = std::min(0.0, V3[i]);
      V1[i] += S[i];
      V2[i] += S[i];
      V3[i] += S[i];
      V4[i] += S[i];
    }
    // Own share-income tax against V4.
    for (int i = 0; i < N; ++i) {
      if (!(V4[i] < 0)) continue;
      const double t = std::min(std::max(0.0, W.UdbZediHigh[i] - U[i]), -V4[i]);
      V1[i] += t;
      V2[i] += t;
      V3[i] += t;
      V4[i] += t;
      U[i] += t;
      W.UnderskudAktieEgen[i] = R[i] == 0 ? 0.0 : W.UnderskudAktieEgen[i] + t / R[i];
    }
    if (Faelles) {
      // Transfer to the spouse on V2.
      for (int i = 0; i < 2; ++i) {
        const int q = 1 - i;
        if (!(V2[i] < 0 && V2[q] > 0)) continue;
        double x = (R[i] == 0 || R[q] == 0) ? 0.0 : std::max(0.0, std::min(V2[q] / R[q], std::fabs(V2[i] / R[i])));
        x = std::min(x, std::max(0.0, K[q]));
        if (ForskerGraense(i, q)) {
          x = std::min(x, Forskerpulje(i));
          Forskerpulje(i) -= x;
        }
        const double k = x * R[i];
        V1[i] += k;
        V2[i] += k;
        V3[i] += k;
        V4[i] += k;
        V1[q] -= k;
        V2[q] -= k;
        V3[q] -= k;
        V4[q] -= k;
        W.UnderskudOverfoert[i] -= x;
        W.UnderskudOverfoert[q] += x;
        if (Delaar(0) && Delaar(1)) {
          const int32_t dage = B.Grundlag.SkattepligtDage[i];
          if (dage <= 0) throw ERangeError("Skattepligtsdage uden for 1..366 ved omregning af underskud til helår: " + std::to_string(dage));
          const double hel = static_cast<double>(static_cast<long double>(x) * 365 / dage);
          W.UnderskudOverfoertHel[i] -= hel;
          W.UnderskudOverfoertHel[q] += hel;
        } else {
          W.UnderskudOverfoertHel[i] -= x;
          W.UnderskudOverfoertHel[q] += x;
        }
      }
      // Own share-income tax for the spouse's V4.
      for (int i = 0; i < 2; ++i) {
        const int q = 1 - i;
        if (!(V4[q] < 0)) continue;
        const double t = AktieTilAegtefaelle(i, V4[i], V4[q]);
        V1[q] += t;
        V2[q] += t;
        V3[q] += t;
        V4[q] += t;
        U[i] += t;
        if (R[i] != 0) W.UnderskudAktieAegtefaelle[i] += t / R[i];
      }
    }
    // Own share-income tax against V3.
    for (int i = 0; i < N; ++i) {
      if (!(V3[i] < 0)) continue;
      const double t = std::min(std::max(0.0, W.UdbZediHigh[i] - U[i]), -V3[i]);
      V1[i] += t;
      V3[i] += t;
      U[i] += t;
      W.UnderskudAktieEgen[i] = R[i] == 0 ? 0.0 : W.UnderskudAktieEgen[i] + t / R[i];
    }
    if (Faelles) {
      // Transfer to the spouse on V1.
      for (int i = 0; i < 2; ++i) {
        const int q = 1 - i;
        if (!(V1[i] < 0 && V1[q] > 0)) continue;
        double x = (R[i] == 0 || R[q] == 0) ? 0.0 : std::max(0.0, std::min(V1[q] / R[q], std::fabs(V1[i] / R[i])));
        x = std::min(x, std::max(0.0, K[q] - W.UnderskudOverfoert[q]));
        if (ForskerGraense(i, q)) {
          x = std::min(x, Forskerpulje(i));
          Forskerpulje(i) -= x;
        }
        const double k = x * R[i];
        V1[i] += k;
        V3[i] += k;
        V1[q] -= k;
        V3[q] -= k;
        W.UnderskudOverfoert[i] -= x;
        W.UnderskudOverfoert[q] += x;
        W.UnderskudOverfoertHel[i] -= x;
        W.UnderskudOverfoertHel[q] += x;
      }
      // Own share-income tax for the spouse's V1.
      for (int i = 0; i < 2; ++i) {
        const int q = 1 - i;
        if (!(V1[q] < 0)) continue;
        const double t = AktieTilAegtefaelle(i, V1[i], V1[q]);
        V1[q] += t;
        V3[q] += t;
        U[i] += t;
        if (R[i] != 0) {
          W.UnderskudTilAegtefaelleZedi[q] = std::max(0.0, W.UnderskudTilAegtefaelleZedi[q] - t / R[i]);
          W.UnderskudAktieAegtefaelle[i] += t / R[i];
        }
      }
    }
    for (int i = 0; i < N; ++i) {
      W.UnderskudAktieEgenVaerdi[i] = W.UnderskudAktieEgen[i] * R[i];
      if (Faelles) W.UnderskudAktieAegtefaelleVaerdi[i] = W.UnderskudAktieAegtefaelle[i] * R[i];
    }
    for (int i = 0; i < N; ++i) {
      if (R[i] == 0) {
        W.UnderskudRest[i] = W.UnderskudRestAar[i] = W.UnderskudTilAegtefaelleZedi[i] = 0;
      } else {
        W.UnderskudRest[i] = -V3[i] / R[i];
        W.UnderskudRestAar[i] = -V2[i] / R[i];
        W.UnderskudTilAegtefaelleZedi[i] -= std::max(0.0, (std::min(0.0, V3[i]) - n3[i]) / R[i]);
      }
    }
    for (int i = 0; i < 2; ++i) {
      W.SkattepligtigIndkomst[i] -= P(i);
      W.SkattepligtigIndkomst2[i] -= P(i);
    }
  }
};

}  // namespace

void BeregnUnderskudSI(TZediBeregning& b, int foerste, int anden) {
  if (foerste < 1 || foerste > 2 || anden < 1 || anden > 2 || foerste == anden)
    throw ERangeError("Første og anden person skal være 1 og 2");
  ZediMellemregning& w = b.Mellemregning;
  const bool faelles = b.Kontekst().Sambeskattet != 0;
  TArbejde a{b, w, faelles ? 2 : 1, faelles, foerste, anden};
  w.AntalPersoner = static_cast<uint8_t>(a.N);
  a.StatsskatKapacitet();
  for (int i = 0; i < 2; ++i) a.R[i] = UnderskudSats(b, i + 1);

  struct TKopi {
    double SI, SI2, SIKopi, SI2Kopi, Aktie, TilSI, TilZedi, Rest, RestAar, Pulje;
  } kopi[2]{};
  for (int i = 0; i < a.N; ++i)
    kopi[i] = {w.SkattepligtigIndkomst[i], w.SkattepligtigIndkomst2[i], w.SkattepligtigIndkomstKopi[i],
               w.SkattepligtigIndkomst2Kopi[i], w.UnderskudsvaerdiAktie[i], w.UnderskudTilAegtefaelleSI[i],
               w.UnderskudTilAegtefaelleZedi[i], w.UnderskudRest[i], w.UnderskudRestAar[i], a.Forskerpulje(i)};
  for (int gang = 0; gang < 2; ++gang) {
    for (int i = 0; i < a.N; ++i) {
      const TKopi& c = kopi[i];
      w.SkattepligtigIndkomst[i] = c.SI;
      w.SkattepligtigIndkomst2[i] = c.SI2;
      w.SkattepligtigIndkomstKopi[i] = c.SIKopi;
      w.SkattepligtigIndkomst2Kopi[i] = c.SI2Kopi;
      w.UnderskudsvaerdiAktie[i] = c.Aktie;
      w.UnderskudTilAegtefaelleSI[i] = c.TilSI;
      w.UnderskudTilAegtefaelleZedi[i] = c.TilZedi;
      w.UnderskudRest[i] = c.Rest;
      w.UnderskudRestAar[i] = c.RestAar;
      a.Forskerpulje(i) = c.Pulje;
    }
    if (faelles && (a.Q(0) > 0.5 || a.Q(1) > 0.5)) a.OverfoerUnderskud2085();
    a.StatsskatKapacitet();
    a.ModregnUnderskudsvaerdi();
  }
  for (int i = 0; i < a.N; ++i)
    if (w.UnderskudOverfoertHel[i] < 0 && w.UnderskudIkkeBrugbart[i] > 0)
      w.UnderskudOverfoertHel[i] += std::min(w.UnderskudIkkeBrugbart[i], -w.UnderskudOverfoertHel[i]);
  for (int i = 0; i < a.N; ++i) {
    w.UnderskudRest[i] = std::max(w.UnderskudRest[i], 0.0);
    w.UnderskudRestAar[i] = std::max(w.UnderskudRestAar[i], 0.0);
    const bool delaar = a.Delaar(i);
    if (delaar) {
      if (w.SkattepligtigIndkomst[i] < 0 && w.SkattepligtigIndkomst[i] - w.UnderskudOverfoertHel[i] > 0)
        w.SkattepligtigIndkomst[i] = 0;
      else
        w.SkattepligtigIndkomst[i] = ZeroIfTiny(w.SkattepligtigIndkomst[i] - w.UnderskudOverfoertHel[i]);
    } else {
      w.SkattepligtigIndkomst[i] = ZeroIfTiny(w.SkattepligtigIndkomst[i] - w.UnderskudOverfoertHel[i] + w.UnderskudRest[i]);
    }
    w.SkattepligtigIndkomst2[i] = ZeroIfTiny(w.SkattepligtigIndkomst2[i] - w.UnderskudOverfoert[i] + w.UnderskudRest[i]);
    if (delaar && w.SkattepligtigIndkomst[i] < 0 && !(w.SkattepligtigIndkomst2[i] > 0)) w.SkattepligtigIndkomst[i] = 0;
  }
}
