// The spouse steps of the tax computation pass.
#include "taxcalc/aegtefaellemodregning.h"

#include "taxcalc/ikkebygget.h"
#include "taxcalc/kapindkaegtefaeller.h"
#include "taxcalc/negativpersonligindkomst.h"
#include "taxcalc/negativzediaegtefaelle.h"
#include "taxcalc/piunderskudtidligereaar.h"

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

void TAegtefaelleModregning::ModregnUnderskudAegtefaelleZedi(TZediBeregning&) {
  throw EIkkeBygget("underskud modregnet i ægtefællens skatter");
}

void TAegtefaelleModregning::ModregnNegativZediAegtefaelle(TZediBeregning& b, int, int) {
  ::ModregnNegativZediAegtefaelle(b);
}
