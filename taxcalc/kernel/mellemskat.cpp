// Middle tax.
#include "taxcalc/kernel/mellemskat.h"

#include <algorithm>

#include "taxcalc/driver/zediberegning.h"

void BeregnMellemskat(TZediBeregning& b, int /*passPerson*/) {
  ZediMellemregning& w = b.Mellemregning;
  const BeregningsKontekst& k = b.Kontekst();
  const long double sats = b.Tabeller.SatsMellemskat[w.AarIndeks];
  const double graense = b.Tabeller.MellemskatGraense[w.AarIndeks];
  for (int i = 0; i < 2; ++i)
    w.MellemskatGrundlag[i] = w.TopskatGrundlagPI[i] + w.KapIndkPositiv[i] - w.UnderskudFraAegtefaelleGl[i];
  for (int i = 0; i < 2; ++i)
    w.MellemskatGrundlag[i] += std::max(std::min(-w.MellemskatGrundlag[i], w.UnderskudFraAegtefaelleGl[1 - i]), 0.0);
  double fri[2];
  for (int i = 0; i < 2; ++i) {
    w.MellemskatGrundlag[i] = std::max(w.MellemskatGrundlag[i], 0.0);
    w.Mellemskat[i] = static_cast<double>((w.MellemskatGrundlag[i] - static_cast<long double>(graense)) * sats);
    w.MellemskatUnderGraense[i] = std::min(w.MellemskatGrundlag[i], graense);
    fri[i] = graense - w.MellemskatUnderGraense[i];
  }
  // Spouses taxed jointly: the threshold a spouse leaves unused raises the other's, person 1
  // taking first, but a researcher's is not passed on (his scheme income stands outside the base,
  // so his threshold only looks unused; the researcher rules pass on none of his allowances).
  // The tax module's rule lets only a researcher of code 2 pass his on and no one else, and the
  // business module's lets anyone but a researcher pass it on: the latter is the rule of the law
  // and both builds follow it, the printed base above the thresholds carrying what the tax is on.
  // An undivided estate's deceased passes on the threshold for his months only, as his own
  // taxes count only those (the rule of the period computation's transfer of middle-tax room).
  if (k.Sambeskattet) {
    for (int i = 0; i < 2; ++i) {
      const int q = 1 - i;
      if (k.Forskerordning[q] != 0) continue;
      const double fraAegtefaelle = fri[q] * b.AarsandelTilAegtefaelle(q + 1);
      w.MellemskatGraenseFraAegtefaelle[i] = std::min(w.MellemskatGrundlag[i] - w.MellemskatUnderGraense[i], fraAegtefaelle);
      fri[q] -= w.MellemskatGraenseFraAegtefaelle[i];
    }
  }
  for (int i = 0; i < 2; ++i)
    w.MellemskatOverGraense[i] = w.MellemskatGrundlag[i] - w.MellemskatUnderGraense[i] - w.MellemskatGraenseFraAegtefaelle[i];
  if (k.Sambeskattet) {
    for (int i = 0; i < 2; ++i)
      w.Mellemskat[i] = std::max(
          static_cast<double>(
              (static_cast<long double>(w.MellemskatGrundlag[i]) - graense - w.MellemskatGraenseFraAegtefaelle[i]) * sats),
          0.0);
  } else {
    w.Mellemskat[0] = std::max(w.Mellemskat[0], 0.0);
    w.Mellemskat[1] = 0;
  }
}
