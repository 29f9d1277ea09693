// Negative personal income of the state-tax bases: covered by the spouse's positive amount
// (beyond field 2085 and the earlier-years deficit), then set against the spouse's personal
// income and against the person's own and the spouse's net capital income.
#pragma once

#include "taxcalc/personresultat.h"

class TZediBeregning;

// Reads the scratch copies TopskatGrundlagPIKopi and KapIndkNettoKopi of the work record and
// fills UnderskudFraAegtefaelle (the spouse's negative amount the person absorbs) and
// UnderskudFraAegtefaelleGl.
void OverfoerUnderskudAegtefaelle(TZediBeregning& b);

// Updates the personal-income and capital-income members of the work record and reports the
// amounts set off in the result records of res.
void ModregnNegativPersonligIndkomst(TZediBeregning& b, TResultatPar& res);
