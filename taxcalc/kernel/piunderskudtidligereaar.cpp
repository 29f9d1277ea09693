// Set-off of the earlier-years personal-income deficit.
#include "taxcalc/kernel/piunderskudtidligereaar.h"

#include <algorithm>

#include "taxcalc/driver/zediberegning.h"

namespace {

// The part of an amount that falls in the liable period, in the original's extended precision
// (a whole year then gives back the amount itself).
double Periode(double beloeb, int32_t dage) {
  return static_cast<double>(static_cast<long double>(beloeb) / 365 * dage);
}

// Offset between the spouses of one view of the capital income: the positive amount absorbs
// the negative one.
void ModregnSpouses(double (&v)[2], int n) {
  for (int i = 0; i < n; ++i) {
    const int j = 1 - i;
    if (v[i] > 0 && v[j] < 0) {
      const double sum = v[i] + v[j];
      if (sum > 0) {
        v[i] = sum;
        v[j] = 0;
      } else {
        v[j] = sum;
        v[i] = 0;
      }
    }
  }
}

}  // namespace

void ModregnPIUnderskudTidligereAar(TZediBeregning& b) {
  ZediMellemregning& w = b.Mellemregning;
  const BeregningsKontekst& k = b.Kontekst();
  const BeregningsGrundlag& g = b.Grundlag;
  const bool samlet = k.Sambeskattet;
  const int n = samlet ? 2 : 1;
  w.AntalPersoner = static_cast<uint8_t>(n);
  for (double* par : {w.PIUnderskudKapIndk, w.PIUnderskudAnvendtKapIndk, w.PIUnderskudPI, w.PIUnderskudAnvendtPI,
                      w.PIUnderskudPension, w.PIUnderskudAnvendtPension, w.PIUnderskudEgenAnvendtKapIndk,
                      w.PIUnderskudAegteAnvendtKapIndk})
    par[0] = par[1] = 0;

  // A person not computed counts with 0 everywhere.
  double rest[2] = {0, 0}, ka[2] = {0, 0}, kb[2] = {0, 0}, kc[2] = {0, 0}, e[2] = {0, 0};
  int32_t dage[2] = {0, 0};
  for (int i = 0; i < n; ++i) {
    dage[i] = g.SkattepligtDage[i];
    rest[i] = g.PIUnderskudTidligereAar[i];
    ka[i] = Periode(w.KapIndkNetto[i], dage[i]);
    kb[i] = w.KapIndkNetto[i];
    kc[i] = ka[i];
    e[i] = w.PensionTillaeg[i];
  }

  if (k.UskiftetBo) {
    ModregnSpouses(ka, n);
    ModregnSpouses(kb, n);
    for (int i = 0; i < n; ++i) kc[i] = std::max(0.0, std::min(ka[i], kb[i]));
  }
  const bool faellesGraense = k.UskiftetBo || samlet;
  const bool fraAegtefaelle = k.UskiftetBo || samlet;
  for (int i = 0; i < n; ++i) {  // own capital income
    double t = std::max(0.0, std::min(rest[i], kc[i]));
    if (faellesGraense) t = std::min(t, std::max(0.0, kc[i] + kc[1 - i]));
    rest[i] -= t;
    w.PIUnderskudKapIndk[i] += t;
    w.PIUnderskudAnvendtKapIndk[i] += t;
    w.PIUnderskudEgenAnvendtKapIndk[i] += t;
  }
  if (fraAegtefaelle) {
    for (int i = 0; i < n; ++i) {  // the spouse's capital income
      const int j = 1 - i;
      double t = std::max(0.0, std::min(rest[i], kc[j] - w.PIUnderskudKapIndk[j]));
      t = std::min(t, std::max(0.0, kc[i] + kc[j]));
      rest[i] -= t;
      w.PIUnderskudKapIndk[j] += t;
      w.PIUnderskudAnvendtKapIndk[i] += t;
      w.PIUnderskudAegteAnvendtKapIndk[i] += t;
    }
  }
  for (int i = 0; i < n; ++i) {  // own personal income
    const double t = std::max(0.0, std::min(rest[i], Periode(w.TopskatGrundlagPI[i], dage[i])));
    w.TopskatGrundlagPI[i] -= t;
    w.PIUnderskudPI[i] += t;
    w.PIUnderskudAnvendtPI[i] += t;
    rest[i] -= t;
  }
  for (int i = 0; i < n; ++i) {  // own pension contributions
    const double t = std::max(0.0, std::min(rest[i], Periode(e[i], dage[i])));
    e[i] -= t;
    w.PIUnderskudPension[i] += t;
    w.PIUnderskudAnvendtPension[i] += t;
    rest[i] -= t;
  }
  if (samlet) {
    for (int i = 0; i < 2; ++i) {  // the spouse's personal income
      const int j = 1 - i;
      const double t = std::max(0.0, std::min(rest[i], Periode(w.TopskatGrundlagPI[j], dage[j])));
      w.TopskatGrundlagPI[j] -= t;
      w.PIUnderskudPI[j] += t;
      w.PIUnderskudAnvendtPI[i] += t;
      rest[i] -= t;
    }
    for (int i = 0; i < 2; ++i) {  // the spouse's pension contributions
      const int j = 1 - i;
      const double t = std::max(0.0, std::min(rest[i], Periode(e[j], dage[j])));
      e[j] -= t;
      w.PIUnderskudPension[j] += t;
      w.PIUnderskudAnvendtPension[i] += t;
      rest[i] -= t;
    }
  }
  for (int i = 0; i < n; ++i) {
    w.PensionTillaeg[i] = e[i];
    w.TopskatGrundlagPers[i] = w.TopskatGrundlagPI[i] + w.PensionTillaeg[i];
  }
}
