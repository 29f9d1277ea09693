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
  if (k.Sambeskattet && k.Forskerordning[0] == 0 && k.Forskerordning[1] == 0) {
    for (int i = 0; i < 2; ++i) {
      w.MellemskatGraenseFraAegtefaelle[i] = std::min(w.MellemskatGrundlag[i] - w.MellemskatUnderGraense[i], fri[1 - i]);
      fri[1 - i] -= w.MellemskatGraenseFraAegtefaelle[i];
    }
  }
  for (int i = 0; i < 2; ++i)
    w.MellemskatOverGraense[i] = w.MellemskatGrundlag[i] - w.MellemskatUnderGraense[i] - w.MellemskatGraenseFraAegtefaelle[i];
  if (k.Sambeskattet) {
    // Spouses taxed jointly pay on the base above the own threshold and the part of the spouse's
    // threshold left unused; below the threshold the amount stays negative for the researcher
    // rule.
    for (int i = 0; i < 2; ++i)
      w.Mellemskat[i] = static_cast<double>(
          (static_cast<long double>(w.MellemskatGrundlag[i]) - graense - w.MellemskatGraenseFraAegtefaelle[i]) * sats);
    // The business module's rule passes the negative amount on for a spouse outside the researcher
    // scheme; both builds run this one kernel, and it keeps the tax module's rule (a researcher of
    // code 2 passes it on), as the main body of both builds' figures must agree.
    for (int i = 0; i < 2; ++i) {
      const int q = 1 - i;
      if (w.Mellemskat[i] < 0 && w.Mellemskat[q] > 0 && k.Forskerordning[i] >= 2) {
        w.Mellemskat[q] = std::max(w.Mellemskat[i] + w.Mellemskat[q], 0.0);
        w.Mellemskat[i] = 0;
      }
    }
    for (int i = 0; i < 2; ++i) w.Mellemskat[i] = std::max(w.Mellemskat[i], 0.0);
  } else {
    w.Mellemskat[0] = std::max(w.Mellemskat[0], 0.0);
    w.Mellemskat[1] = 0;
  }
}
