// The key-figure printout: the result statement, the extraordinary income and the wealth
// statement, of one business or (business 0) of the person's totals.
#pragma once

#include "business/printouts/linprint.h"
#include "data/virkrecord.h"

// Key figure 12 or 13 passes the zero suppression.
bool HasExtraordinaryIncome(const TVirkPrintData& d, const THovedtalBlok& kf);

void AddHovedtalResultSection(const TVirkPrintData& d, int virk, int person, TLinPrintLinjer& lines);
void AddHovedtalExtraordinarySection(const TVirkPrintData& d, int virk, int person, TLinPrintLinjer& lines);
void AddHovedtalBalanceSection(const TVirkPrintData& d, int virk, int person, TLinPrintLinjer& lines);
