// The hand-over of each person's computed figures to the business tax schemes. The schemes
// themselves run only for a customer with business or foreign-income components data; until they
// are built such a computation stops with a clear message.
#pragma once

#include "taxcalc/beregningstrin.h"
#include "taxcalc/personresultat.h"

// What the schemes receive of a person: the person's result as it stood at the hand-over.
struct TVirkOverfoersel {
  PersonResultat Person[2]{};
  bool Afleveret[2] = {false, false};
};

class TVirkOverfoerselTrin : public IVirkOrdning {
public:
  void AfleverVirkOverfoersel(TZediBeregning& b, int person, const TResultatPar& par) override;
  void OverfoerVirkOrdning(TZediBeregning& b, uint16_t beregnPersoner, uint16_t ordninger, TVirkZediAndel& andel,
                           TVirkOverfoerselsPar& par) override;

  const TVirkOverfoersel& Overfoersel() const { return Data; }

private:
  TVirkOverfoersel Data;
};
