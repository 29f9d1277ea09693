// Spouses taxed jointly with business data: a deficit in taxable income still left after the
// passes, valued at the person's own rate, set against the other spouse's bottom, middle and top
// tax apart from their business-scheme shares; the taxes of the result are then rounded again.
#pragma once

#include "taxcalc/beregningstrin.h"

class TUnderskudSkatteVaerdi : public IFaellesVirkTrin {
public:
  void BeregnFaellesVirk(TZediBeregning& b, TVirkZediAndel& andel) override;
};

// The rate at which a person's deficit is valued: municipal plus health rate (county and
// municipal rate before 2007), plus the church rate for a church member.
double UnderskudVaerdiSats(TZediBeregning& b, int person);

void ModregnUnderskudSkatteVaerdi(TZediBeregning& b, TVirkZediAndel andel, TResultatPar& bResult,
                                  TResultatPar& foerBo, TResultatPar& foerPeriode);
