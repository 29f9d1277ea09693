// Spouse offset of net capital income.
#include "taxcalc/kernel/kapindkaegtefaeller.h"

#include "taxcalc/driver/zediberegning.h"

namespace {

// p is the spouse whose amount is not positive; the sum goes to whichever spouse its sign
// favours.
void FlytKapIndk(ZediMellemregning& w, int p) {
  const int q = 3 - p;
  double* egen = w.KapIndkEgen;
  const double sum = egen[0];
  if (sum > 0) {
    egen[q] = sum;
    ZPar(w.KapIndkOverfoert, p) = egen[p];
    ZPar(w.KapIndkOverfoert, q) = -egen[p];
    egen[p] = 0;
  } else {
    egen[p] = sum;
    ZPar(w.KapIndkOverfoert, q) = egen[q];
    ZPar(w.KapIndkOverfoert, p) = -egen[q];
    egen[q] = 0;
  }
}

}  // namespace

void ModregnKapIndkAegtefaeller(TZediBeregning& b) {
  if (!b.Kontekst().Sambeskattet) return;
  ZediMellemregning& w = b.Mellemregning;
  if (w.KapIndkEgen[1] <= 0 && w.KapIndkEgen[2] > 0) FlytKapIndk(w, 1);
  if (w.KapIndkEgen[1] > 0 && w.KapIndkEgen[2] < 0) FlytKapIndk(w, 2);
}
