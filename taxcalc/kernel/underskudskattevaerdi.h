// Spouses taxed jointly with business data: a deficit in taxable income still left after the
// passes, valued at the person's own rate, set against the other spouse's bottom, middle and top
// tax apart from their business-scheme shares; the taxes of the result are then rounded again.
#pragma once

#include "taxcalc/driver/beregningstrin.h"

class TUnderskudSkatteVaerdi : public IFaellesVirkTrin {
public:
  void BeregnFaellesVirk(TZediBeregning& b, TVirkZediAndel& andel) override;
};


void ModregnUnderskudSkatteVaerdi(TZediBeregning& b, TVirkZediAndel andel, TResultatPar& bResult,
                                  TResultatPar& foerBo, TResultatPar& foerPeriode);
