// The spouse steps of the tax computation pass.
#include "taxcalc/kernel/aegtefaellemodregning.h"

#include "taxcalc/kernel/kapindkaegtefaeller.h"
#include "taxcalc/kernel/negativpersonligindkomst.h"
#include "taxcalc/kernel/negativzediaegtefaelle.h"
#include "taxcalc/kernel/piunderskudtidligereaar.h"
#include "taxcalc/kernel/underskudaegtefaellezedi.h"

void TAegtefaelleModregning::ModregnKapIndkAegtefaeller(TZediBeregning& b) { ::ModregnKapIndkAegtefaeller(b); }

void TAegtefaelleModregning::OverfoerUnderskudAegtefaelle(TZediBeregning& b, TResultatPar&) {
  ::OverfoerUnderskudAegtefaelle(b);
}

void TAegtefaelleModregning::ModregnNegativPersonligIndkomst(TZediBeregning& b, TResultatPar& res) {
  ::ModregnNegativPersonligIndkomst(b, res);
}

void TAegtefaelleModregning::ModregnPIUnderskudTidligereAar(TZediBeregning& b) {
  ::ModregnPIUnderskudTidligereAar(b);
}

void TAegtefaelleModregning::ModregnUnderskudAegtefaelleZedi(TZediBeregning& b) {
  ::ModregnUnderskudAegtefaelleZedi(b);
}

void TAegtefaelleModregning::ModregnNegativZediAegtefaelle(TZediBeregning& b, int, int) {
  ::ModregnNegativZediAegtefaelle(b);
}
