// Negative personal income between spouses and against capital income.
#include "taxcalc/kernel/negativpersonligindkomst.h"

#include <algorithm>

#include "base/exception.h"
#include "base/numdate.h"
#include "taxcalc/driver/zediberegning.h"

namespace {

int AntalPersoner(const ZediMellemregning& w) {
  if (w.AntalPersoner < 1 || w.AntalPersoner > 2)
    throw ERangeError("Antal personer uden for 1..2: " + std::to_string(w.AntalPersoner));
  return w.AntalPersoner;
}

// max(min(x, limit), 0)
double Begraens(double x, double limit) { return std::max(std::min(x, limit), 0.0); }

}  // namespace

void OverfoerUnderskudAegtefaelle(bool sambeskattet, const double (&personligIndkomst)[2],
                                  const double (&felt2085)[2], const double (&piUnderskud)[2],
                                  double (&fraAegtefaelle)[2]) {
  // The capital-income side of the rule only fed the pre-1999 offset, so it is not formed.
  double a[2], x[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    a[i] = personligIndkomst[i] - felt2085[i] - piUnderskud[i];
    if (a[i] < 0 && personligIndkomst[i] < 0) a[i] = 0;
  }
  if ((sambeskattet && felt2085[0] > 0) || felt2085[1] > 0) {
    for (int i = 0; i < 2; ++i) {
      const int s = 1 - i;
      if (a[i] < 0 && a[s] > 0) {
        x[i] = std::min(-a[i], a[s]);
        a[i] += x[i];
        a[s] -= x[i];
      }
    }
  }
  for (int i = 0; i < 2; ++i) fraAegtefaelle[i] = x[1 - i];
}

void OverfoerUnderskudAegtefaelle(TZediBeregning& b) {
  ZediMellemregning& w = b.Mellemregning;
  const BeregningsGrundlag& g = b.Grundlag;
  double pi[2], felt2085[2], piUnderskud[2], fra[2];
  for (int i = 0; i < 2; ++i) {
    pi[i] = w.TopskatGrundlagPIKopi[i];
    felt2085[i] = g.Felt2085[i];
    piUnderskud[i] = g.PIUnderskudTidligereAar[i];
  }
  OverfoerUnderskudAegtefaelle(b.Kontekst().Sambeskattet != 0, pi, felt2085, piUnderskud, fra);
  for (int i = 0; i < 2; ++i) {
    w.UnderskudFraAegtefaelle[i] = fra[i];
    w.UnderskudFraAegtefaelleGl[i] = 0;  // the older rule against capital income ended with 1998
  }
}

void ModregnNegativPersonligIndkomst(TZediBeregning& b, TResultatPar& res) {
  ZediMellemregning& w = b.Mellemregning;
  const BeregningsKontekst& k = b.Kontekst();
  const BeregningsGrundlag& g = b.Grundlag;
  const bool samlet = k.Sambeskattet;
  const int n = samlet ? 2 : AntalPersoner(w);

  double K[2], K2[2], P[2], P2[2], N[2], N2[2];
  double u[2] = {0, 0}, v[2] = {0, 0}, wf[2] = {0, 0}, z[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    const double fra = samlet ? w.UnderskudFraAegtefaelle[1 - i] : 0;
    K[i] = w.KapIndkNetto[i];
    K2[i] = w.KapIndkNetto2[i];
    P[i] = w.TopskatGrundlagPI[i] - g.Felt2085[i] + fra;
    P2[i] = w.TopskatGrundlagPI2[i] - g.Felt2085[i] + fra;
    N[i] = -std::min(P[i], 0.0);
    N2[i] = -std::min(P2[i], 0.0);
  }
  // One offset of the person's negative amount against a capital income: every base moves by t.
  auto flyt = [&](int i, int kilde, double t) {
    K[kilde] -= t;
    K2[kilde] -= t;
    P[i] += t;
    P2[i] += t;
    N[i] -= t;
    N2[i] -= t;
  };
  // Both spouses' capital income limits what one spouse's capital income can take.
  auto spouseKapital = [&](int i, double t) {
    const int s = 1 - i;
    t = Begraens(t, K[s]);
    t = Begraens(t, K[i] + K[s]);
    t = Begraens(t, K2[s]);
    return Begraens(t, K2[i] + K2[s]);
  };

  if (samlet) {
    for (int i = 0; i < 2; ++i) {  // the spouse's personal income
      const int s = 1 - i;
      if (!(N2[i] > 0 && P[s] > 0)) continue;
      double t = std::min(std::min(N2[i], P[s]), P2[s]);
      if (k.Forskerordning[i] == 2 || k.Forskerordning[s] == 2) {
        TBelCelle& pulje = b.SlotPulje(228, i + 1);
        const double rest = pulje.Bel;
        t = std::min(t, rest);
        pulje.Bel = rest - t;
      }
      w.NegPIOverfoertAegtefaelle[i] = w.NegPIOverfoertKopi[i] = t;
      w.NegPIOverfoertAegtefaelle[s] = w.NegPIOverfoertKopi[s] = -t;
      P[i] += t;
      P[s] -= t;
      P2[i] += t;
      P2[s] -= t;
      N[i] -= t;
      N2[i] -= t;
    }
    for (int i = 0; i < 2; ++i) {  // own capital income
      const int s = 1 - i;
      double t = -std::min(P[i], 0.0);
      t = std::min(t, -std::min(w.TopskatGrundlagPI[i] + w.NegPIOverfoertAegtefaelle[i], 0.0));
      t = Begraens(t, K[i]);
      t = Begraens(t, K[i] + K[s]);
      t = Begraens(t, K2[i]);
      t = Begraens(t, K2[i] + K2[s]);
      u[i] = t;
      v[i] = std::min(t, N2[i]);
      flyt(i, i, t);
    }
    for (int i = 0; i < 2; ++i) {  // the spouse's capital income, first sweep
      // This sweep goes back into the personal income, so it covers no more than what is left
      // of the negative personal income; the earlier years' amount is the second sweep's.
      const double negativRest =
          std::max(-std::min(w.TopskatGrundlagPI[i] + w.NegPIOverfoertAegtefaelle[i], 0.0) - u[i], 0.0);
      wf[i] = spouseKapital(i, std::min(std::min(std::max(N[i], 0.0), N2[i]), negativRest));
      flyt(i, 1 - i, wf[i]);
    }
    for (int i = 0; i < 2; ++i) {  // second sweep
      z[i] = spouseKapital(i, std::min(-std::min(P[i], 0.0), N2[i]));
      flyt(i, 1 - i, z[i]);
    }
  } else {
    for (int i = 0; i < n; ++i) {
      double t = -std::min(P[i], 0.0);
      t = Begraens(t, K[i]);
      t = std::min(t, -std::min(w.TopskatGrundlagPI[i], 0.0));
      u[i] = t;
      v[i] = std::min(t, N2[i]);
      flyt(i, i, t);
    }
  }

  for (int i = 0; i < n; ++i) {
    const int s = 1 - i;
    PersonResultat& r = res[i + 1];
    r.PersIndkTillaeg3Kopi = std::min(-std::min(w.TopskatGrundlagPI[i], 0.0), u[i]);
    r.KapIndkFradrag2Kopi = u[i] + wf[s] + z[s];
    r.PersIndkTillaeg3 = std::min(-std::min(w.TopskatGrundlagPI2[i], 0.0), v[i]);
    r.KapIndkFradrag2 = v[i] + wf[s] + z[s];
    r.NegPIFraAegteKI1 = wf[s];
    r.NegPIFraAegteKI2 = z[s];
    r.PersIndkTillaeg4 = wf[i];
    r.NegPIAegteKIIAlt = wf[i] + z[i];
    r.NegPIModregnetKI = r.KapIndkFradrag2Kopi - r.NegPIFraAegteKI1 - r.PersIndkTillaeg3Kopi;
    r.KapIndkNegPIEgen = -RoundByRule(1, u[i]);
    r.KapIndkNegPIAegte = -RoundByRule(1, wf[s] + z[s]);
    w.NegPIModregnetKI[i] = r.NegPIModregnetKI;
  }
  for (int i = 0; i < n; ++i) {
    const PersonResultat& r = res[i + 1];
    w.TopskatGrundlagPI[i] += w.NegPIOverfoertAegtefaelle[i] + r.PersIndkTillaeg3Kopi + r.PersIndkTillaeg4;
    w.KapIndkNetto[i] -= r.KapIndkFradrag2Kopi;
    w.TopskatGrundlagPI2[i] += w.NegPIOverfoertAegtefaelle[i] + r.PersIndkTillaeg3 + r.PersIndkTillaeg4;
    w.KapIndkNetto2[i] -= r.KapIndkFradrag2;
  }
}
