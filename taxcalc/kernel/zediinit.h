// The set-up of a tax computation pass: a cleared work record, the year index and number of
// persons, the per-person rates and the cut of the top-tax rate under the tax ceiling.
#pragma once

#include "taxcalc/driver/personresultat.h"
#include "taxcalc/kernel/zedimellemregning.h"

class TZediBeregning;

// Clears the work record and the allowance globals, sets the rates of both person slots from the
// set-up record and clears the tax-card members of both result records.
void InitZediMellemregning(TZediBeregning& b, TResultatPar& res);

// Clears the taxes of both persons (vaelger 0) or of person 1 or 2; any other selector clears
// no person.
void NulstilSkatter(int vaelger, ZediMellemregning& w);
// Clears the share-income taxes of both persons.
void NulstilAktieZedi(ZediMellemregning& w);
