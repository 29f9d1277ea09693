// Share-income tax of the brackets the set-up has split, and the rule by which a credit lowers a
// tax without making it negative.
#pragma once

class TZediBeregning;

// The 28 %, 43 % and 45 % taxes of both persons into the work record.
void BeregnAktieZedi(TZediBeregning& b);

// amount := amount - max(min(amount, max(credit, 0)), 0): a negative amount stays, a negative
// credit counts as 0.
void ReduceNotBelowZero(double& beloeb, double kredit);
