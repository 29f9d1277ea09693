// The tax module's figures that the statements show: the labour-market contribution by kind,
// the contribution withheld, and the residual tax and contribution as pairs of this year and
// last year. Places are read from the person's part of the result record (person 1 or 2, else
// ERangeError); fields through GetZediFeltBeloeb, column 1.
#pragma once

#include <cstdint>

#include "accounts/core/opgoerelsesstoette.h"
#include "data/kunderec.h"
#include "data/skprobj.h"

class TPRKundeSession;

double GetAMBidragUdland(const TPRKundeSession& s, const TKundeRec& k, uint8_t person);
double GetAMBidragVirksomhed(const TSkPrRecord& r, uint8_t person);
double GetAMBidragJubilaeum(const TPRKundeSession& s, const TKundeRec& k, uint8_t person);
double GetAMBidragIndkomst(const TPRKundeSession& s, const TKundeRec& k, const TSkPrRecord& r, uint8_t person);
// Indkomst + Virksomhed + Jubilaeum - Udland, in which the fields cancel: minus the eight
// computed contribution places.
double GetBeregnetAMBidrag(const TSkPrRecord& r, uint8_t person);
// Minus last year's comparison figures 2, 3, 4 and 7.
double GetAMBidragSidsteAar(const TPRKundeSession& s, uint8_t person);
// The contribution withheld this year and last year. Stores place 408, the relief on the
// contribution, as this year's figure 40 of the person, for next year's comparison.
TOpgPar GetIndeholdtAMBidrag(TPRKundeSession& s, const TSkPrRecord& r, uint8_t person);
// The residual tax with its surcharge (or less the credit on overpaid tax), as the annual
// statement charges it: what is owed, positive to pay.
double GetBeregnetRestskat(const TSkPrRecord& r, uint8_t person);
double GetBeregnetRestAMBidrag(const TSkPrRecord& r, uint8_t person);
// (minus the residual tax, last year's computed balance of the A-tax account); kind 1 keeps the
// receivable part of each (max(x, 0)), kind 2 the payable part as a positive amount (-min(x, 0)),
// another kind the pair as it is.
TOpgPar GetBeregnetZediPar(const TPRKundeSession& s, uint8_t kind, uint8_t person, const TSkPrRecord& r);
// The same of the residual contribution and the A-contribution account.
TOpgPar GetBeregnetAMBidragPar(const TPRKundeSession& s, uint8_t kind, uint8_t person, const TSkPrRecord& r);
