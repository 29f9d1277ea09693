// The spouse steps the tax computation pass uses unless it is given others.
#include "taxcalc/aegtefaelletrin.h"

#include "taxcalc/aegtefaellemodregning.h"

std::shared_ptr<IAegtefaelleTrin> StandardAegtefaelleTrin() {
  return std::make_shared<TAegtefaelleModregning>();
}
