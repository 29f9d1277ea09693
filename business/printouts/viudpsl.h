// The PSL profit disposal printout: the year's taxable profit, the shared income and
// business-tax sections, and the reserve from KAO years taxed in the previous year.
#pragma once

#include "business/printouts/linprint.h"

class TVirkBlockWriter;

void AddPSLTaxableProfitSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
// Nothing unless the opening reserve is not 0 kroner.
void AddPSLRecognisedLastYearSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);

// Under "OVERSKUDSDISPONERING"; Virk is not read.
void PrintPSLProfitDisposal(TVirkBlockWriter& w, int virk, int person);
