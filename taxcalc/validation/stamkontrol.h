// Master data validation: civil status, birth dates, deaths and estates, the income-year period,
// church and tax-liability dates and the early-retirement flag.
#pragma once

#include <cstdint>

#include "data/stamdatarec.h"
#include "taxcalc/validation/bemaerkning.h"

// The year is the income year (the validation run passes 2009, the master data form its own).
bool CheckStamdata(const TStamdataRec& s, uint16_t year, TBemaerkning& bem);
