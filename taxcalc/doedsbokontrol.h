// The check of a divided estate's entered amounts before it is computed.
#pragma once

#include <cstdint>

#include "data/doedsbo.h"
#include "taxcalc/bemaerkning.h"

// False with the remark of the first estate field, in the check's order, whose amount is
// negative: number the field's, heading "Skiftet bo", the text its name and " må ikke være negativ".
bool CheckDoedsbo(const TDoedsboRec& rec, uint16_t aar, TBemaerkning& bem);
