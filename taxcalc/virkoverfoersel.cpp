// The hand-over of the computed figures to the business tax schemes.
#include "taxcalc/virkoverfoersel.h"

#include <string>

#include "base/exception.h"
#include "taxcalc/ikkebygget.h"

void TVirkOverfoerselTrin::AfleverVirkOverfoersel(TZediBeregning&, int person, const TResultatPar& par) {
  if (person < 1 || person > 2) throw ERangeError("Person uden for 1..2: " + std::to_string(person));
  Data.Person[person - 1] = par[person];
  Data.Afleveret[person - 1] = true;
}

void TVirkOverfoerselTrin::OverfoerVirkOrdning(TZediBeregning&, uint16_t, uint16_t, TVirkZediAndel&,
                                               TVirkOverfoerselsPar&) {
  throw EIkkeBygget("virksomhedsordningerne");
}
