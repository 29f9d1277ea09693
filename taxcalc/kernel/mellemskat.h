// Middle tax: 6 % of the middle-tax base above the year's threshold, with the part of a spouse's
// threshold that the spouse leaves unused.
#pragma once

class TZediBeregning;

// Fills the middle-tax members of both persons in the work record.
void BeregnMellemskat(TZediBeregning& b, int passPerson);
