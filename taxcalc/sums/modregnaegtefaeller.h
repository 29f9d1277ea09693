// Offset of a negative personal income from work and business: first against positive capital
// income, then against personal income; under joint taxation the spouses' capital incomes are
// pooled. The offsets go into the spouse-offset record.
#pragma once

class TZediBeregning;

void ModregnAegtefaeller(TZediBeregning& b);

inline int AndenPerson(int person) { return person == 1 ? 2 : 1; }
