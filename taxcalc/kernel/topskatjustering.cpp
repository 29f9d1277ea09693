// Top-tax adjustments.
#include "taxcalc/kernel/topskatjustering.h"

#include <algorithm>
#include <string>

#include "base/exception.h"
#include "taxcalc/driver/zediberegning.h"

void ModregnNegativTopskat(ZediMellemregning& w, int modtager, int person) {
  if (modtager < 1 || modtager > 2 || person < 1 || person > 2 || modtager == person)
    throw ERangeError("Negativ topskat: personerne skal være 1 og 2");
  const int s = person - 1, o = modtager - 1;
  if (!(w.Topskat[s] < 0)) return;
  if (w.Topskat[s] + w.Mellemskat[s] + w.Bundskat[s] >= 0) {
    w.Mellemskat[s] += w.Topskat[s];
    w.Topskat[s] = 0;
    if (w.Mellemskat[s] < 0) {
      w.Bundskat[s] += w.Mellemskat[s];
      w.Mellemskat[s] = 0;
    }
    return;
  }
  w.Topskat[o] += w.Mellemskat[s] + w.Topskat[s] + w.Bundskat[s];
  w.Mellemskat[s] = w.Topskat[s] = w.Bundskat[s] = 0;
  if (w.Topskat[o] < 0) {
    w.Mellemskat[o] += w.Topskat[o];
    w.Topskat[o] = 0;
  }
  if (w.Mellemskat[o] < 0) {
    w.Bundskat[o] += w.Mellemskat[o];
    w.Mellemskat[o] = 0;
  }
}

void DelTopskatSkatteloft(TZediBeregning& b, double& brutto, double& nedslag, int person, double x) {
  if (person < 1 || person > 2) throw ERangeError("Person uden for 1..2: " + std::to_string(person));
  const long double reduktion = b.Satser.SkatteloftReduktion[person - 1];
  const long double sats = b.Tabeller.SatsTopskat[b.Mellemregning.AarIndeks];
  const long double effektiv = sats - reduktion;
  x = std::max(x, 0.0);
  if (!(effektiv > 0)) {
    brutto = nedslag = 0;
    return;
  }
  const long double grundlag = std::max(x / effektiv, 0.0L);
  nedslag = static_cast<double>(grundlag * reduktion);
  brutto = static_cast<double>(grundlag * sats);
}
