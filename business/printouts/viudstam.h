// The master-data printout of a business: its master data and its names and addresses.
#pragma once

#include "business/printouts/linprint.h"

// "STAMDATA FOR VIRKSOMHED" of business Virk (1-based), for layout 4; Person is not read.
void AddMasterDataSection(const TVirkPrintData& d, int virk, int person, TLinPrintLinjer& lines);
// The operator's, the business's and the auditor's names and addresses, for layout 3.
void AddNamesAndAddressesSection(const TVirkPrintData& d, int virk, int person, TLinPrintLinjer& lines);

// "12 34 56 78": a blank before the 3rd, 5th and 7th digit.
std::string FormatCvrSeNr(const std::string& nr);
