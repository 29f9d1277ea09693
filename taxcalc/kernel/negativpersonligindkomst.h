// Negative personal income of the state-tax bases: covered by the spouse's positive amount
// (beyond field 2085 and the earlier-years deficit), then set against the spouse's personal
// income and against the person's own and the spouse's net capital income.
#pragma once

#include "taxcalc/driver/personresultat.h"

class TZediBeregning;

// Reads the scratch copies TopskatGrundlagPIKopi and KapIndkNettoKopi of the work record and
// fills UnderskudFraAegtefaelle (the spouse's negative amount the person absorbs) and
// UnderskudFraAegtefaelleGl.
void OverfoerUnderskudAegtefaelle(TZediBeregning& b);

// The rule itself on plain pairs (index 0 person 1): the personal income, field 2085 and the
// earlier-years deficit of each spouse give fraAegtefaelle, the spouse's negative amount each
// person absorbs. The period computation runs it on its own period amounts.
void OverfoerUnderskudAegtefaelle(bool sambeskattet, const double (&personligIndkomst)[2],
                                  const double (&felt2085)[2], const double (&piUnderskud)[2],
                                  double (&fraAegtefaelle)[2]);

// Updates the personal-income and capital-income members of the work record and reports the
// amounts set off in the result records of res.
void ModregnNegativPersonligIndkomst(TZediBeregning& b, TResultatPar& res);
