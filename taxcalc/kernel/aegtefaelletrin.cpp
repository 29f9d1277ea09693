// The spouse steps the tax computation pass uses unless it is given others.
#include "taxcalc/kernel/aegtefaelletrin.h"

#include "taxcalc/kernel/aegtefaellemodregning.h"

std::shared_ptr<IAegtefaelleTrin> StandardAegtefaelleTrin() {
  return std::make_shared<TAegtefaelleModregning>();
}
