// Top tax: capital income in the top-tax base, the top tax of the personal part and of capital
// income, the married couple's split of the capital-income part, and the display figures.
#pragma once

#include "taxcalc/kernel/zedimellemregning.h"

class TZediBeregning;

// Gift, not limited liability, not married this year, living together at year end, nobody
// part-year liable and no death.
bool ErGiftPar(TZediBeregning& b);

// Fills KapIndkTopskat and KapIndkTopskatEgen (and the offset members of a married couple).
void FordelKapIndkTopskat(TZediBeregning& b);
// Fills the top tax and its display figures of both persons.
void BeregnTopskat(TZediBeregning& b);
// The married couple's split of the capital-income part in proportion to each spouse's own
// positive net capital income, re-rated to each spouse's own top-tax rate.
void FordelTopskatKapIndk(TZediBeregning& b);
// The married couple's top-tax base in its extended form (after the display figures): the
// personal part against the threshold, the carrier's base with the couple's capital income, and
// the part of it moved to the spouse with the capital income's share of the tax.
void UdvidetTopGrundlag(TZediBeregning& b);
