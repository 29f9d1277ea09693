// Two adjustments of the top tax: a negative top tax of one spouse moved into the spouse's own
// middle and bottom tax or to the other spouse, and the split of the top tax under the tax
// ceiling into the tax before the ceiling and the cut the ceiling gave.
#pragma once

struct ZediMellemregning;
class TZediBeregning;

// Person s's negative top tax; o receives what s's own taxes cannot absorb.
void ModregnNegativTopskat(ZediMellemregning& w, int modtager, int person);

// The net top tax x of person p at the year's top rate less the person's ceiling cut, back into
// the gross tax and the cut; a negative x, and an effective rate of 0 or below, give 0 and 0.
void DelTopskatSkatteloft(TZediBeregning& b, double& brutto, double& nedslag, int person, double x);
