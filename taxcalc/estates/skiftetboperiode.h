// The divided estate's period between the income-year start, the death and the cut-off date, and
// the small sums the estate computation shares.
#pragma once

#include <cstdint>

#include "data/doedsbo.h"

// Fills the counted members of the period from its dates. The income year must lie within the
// year index's range.
void InitSkiftetBoPeriode(uint16_t aar, TSkiftetBoPeriode& periode);

// 0 for a days total of 0; else kept + (total - kept) * part / days total.
double FordelPaaDage(int32_t dageDel, int32_t dageIAlt, double fastDel, double total);
// min(tax * part / whole, tax) when all three are above 0; else 0.
double ForholdsmaessigZedi(double zedi, double del, double hele);
// A value above 0 at most the limit; any other value at least -limit.
double BegraensTilGraense(double graense, double vaerdi);

// The income year began in a calendar year before the income year: amounts of the year are then
// converted to the estate period.
bool OmregnesTilBoPeriode(uint16_t aar, const TSkiftetBoPeriode& periode);
// An amount of the whole income year with its one-off part kept, converted to the period and
// rounded to whole kroner; unchanged when the income year began in the income year.
double BoPeriodeBeloeb(uint16_t aar, const TSkiftetBoPeriode& periode, double engangsDel, double beloeb);
