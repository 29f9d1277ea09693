// The stand-in for the spouse steps of the tax computation pass, and the pass's default steps.
#include "taxcalc/aegtefaelletrin.h"

#include "taxcalc/aegtefaellemodregning.h"
#include "taxcalc/ikkebygget.h"

std::shared_ptr<IAegtefaelleTrin> StandardAegtefaelleTrin() {
  return std::make_shared<TAegtefaelleModregning>();
}

void TIkkeByggetAegtefaelleTrin::ModregnKapIndkAegtefaeller(TZediBeregning&) {
  throw EIkkeBygget("modregning af kapitalindkomst mellem ægtefæller");
}
void TIkkeByggetAegtefaelleTrin::OverfoerUnderskudAegtefaelle(TZediBeregning&, TResultatPar&) {
  throw EIkkeBygget("overførsel af negativ personlig indkomst til ægtefælle");
}
void TIkkeByggetAegtefaelleTrin::ModregnNegativPersonligIndkomst(TZediBeregning&, TResultatPar&) {
  throw EIkkeBygget("modregning af negativ personlig indkomst");
}
void TIkkeByggetAegtefaelleTrin::ModregnPIUnderskudTidligereAar(TZediBeregning&) {
  throw EIkkeBygget("underskud i personlig indkomst fra tidligere år");
}
void TIkkeByggetAegtefaelleTrin::ModregnUnderskudAegtefaelleZedi(TZediBeregning&) {
  throw EIkkeBygget("underskud modregnet i ægtefællens skatter");
}
void TIkkeByggetAegtefaelleTrin::ModregnNegativZediAegtefaelle(TZediBeregning&, int, int) {
  throw EIkkeBygget("negative kommunale skatter mod ægtefællens statsskatter");
}
