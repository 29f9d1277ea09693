// Share income and its loss offsets: both persons' share income of one column gathered into
// two groups, negatives, losses carried forward and the fixed deduction set off within the person
// and against the spouse, and the remainder split at the year's lower and upper limits.
#pragma once

class TZediBeregning;

// Splits the amounts of both persons at a limit > 0 (index 0 person 1). Andel: the couple's
// joint share, then each person's share; Afrundet: each share rounded; Rest: the unrounded rest.
void FordelVedGraense(bool sammen, const double (&beloeb)[2], double graense, double (&andel)[3],
                      double (&afrundet)[2], double (&rest)[2]);

// Column 1 or 2, both persons.
void CalcAktieIndkomst(TZediBeregning& b, int kolonne);
