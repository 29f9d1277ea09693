// The property entry check: three entries that are often wrong, each asked whether the property
// is to be saved anyway.
#pragma once

#include <cstdint>

#include "data/ejendomrec.h"
#include "taxcalc/validation/bemaerkning.h"
#include "taxcalc/validation/kontroldata.h"

// False when the user answered No to one of the questions (Number then holds its remark). The
// record is a copy the check may fill.
bool CheckEjendomDage(const TKontrolData& d, uint8_t propertyNo, TEjendomRec property, TBemaerkning& bem);
