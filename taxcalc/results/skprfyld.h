// The result block's record filled from the last computation.
#pragma once

#include <string>

#include "data/skprobj.h"
#include "taxcalc/driver/personresultat.h"

class TZediBeregning;

// Both person blocks of R (whose head the caller has set) from the final result, the income
// overview of column 1, the sums record and the tax record. Under the joint carry of an undivided
// estate the survivor carries both persons' rounded amounts and the deceased's are 0.
void FillSkPrRecord(TSkPrRecord& r, TZediBeregning& b, const TResultatPar& bResult);

// The result block of the last computation B (its head set, both persons filled) written into
// the existing customer file FileName; false when it was not (an older block then stays).
bool SkrivSkPrBlokTilFil(TZediBeregning& b, const std::string& fileName);
