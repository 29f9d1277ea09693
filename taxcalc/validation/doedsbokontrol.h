// The check of a divided estate's entered amounts before it is computed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/doedsbo.h"
#include "taxcalc/validation/bemaerkning.h"

// False with the remark of the first estate field, in the check's order, whose amount is
// negative: number the field's, heading "Skiftet bo", the text its name and " må ikke være negativ".
bool CheckSkiftetBoBeloeb(const TDoedsboRec& rec, uint16_t aar, TBemaerkning& bem);

// True for 0 or more; otherwise the number and the text (the name cut to 40 characters, then
// " må ikke være negativ") of a sign remark, and false.
bool CheckNotNegative(int32_t feltNr, std::string_view navn, uint16_t& bemNr, double v, std::string& tekst);
