// The personal-income deficit of earlier years set off against net capital income, personal
// income and pension contributions, the person's own before the spouse's.
#pragma once

class TZediBeregning;

// Works on the work record with the deficits and liable days of the set-up record; every amount
// used is recorded under the person whose income took it and under the person whose deficit it
// was.
void ModregnPIUnderskudTidligereAar(TZediBeregning& b);
