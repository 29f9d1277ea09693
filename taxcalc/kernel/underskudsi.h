// Deficit in taxable income: how much of its tax value the person's own state and share-income
// taxes bear, how much moves to the spouse, and what is left; the taxable incomes keep only the
// usable part.
#pragma once

class TZediBeregning;

// foerste and anden are the persons of the spouse rules (the first is the one ForstePerson marks).
void BeregnUnderskudSI(TZediBeregning& b, int foerste, int anden);

// The deficit rate of the person: municipal plus health rate (county and municipal before 2007),
// plus the church rate for a church member.
double UnderskudSats(TZediBeregning& b, int person);
