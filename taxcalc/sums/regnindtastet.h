// Which of the amounts the accounts module replaces were typed in, and which the recomputation
// of derived sums makes from them (a section total such as field 202 of field 201).
#pragma once

#include <cstdint>
#include <vector>

#include "data/regnfelter.h"

class TZediBeregning;

// The replaced amounts of the computation's customer (RegnErstattedeBeloeb) without those the
// recomputation derives: an amount is derived when, set to 0 alone, the recomputation gives it
// a value again. The customer's record and sums are as before when it returns, also on a throw.
std::vector<TErstattetBeloeb> RegnIndtastedeBeloeb(TZediBeregning& b, uint8_t personer);
