// The ready-made sections about the taxable income from the business that several scheme
// printouts share: the spouse transfer lines, personal income, capital income, deductions,
// taxable income and business tax, with their rate-split line groups. Each fills Lines anew
// from the person's business block; a section with nothing to show leaves Lines empty.
#pragma once

#include "business/printouts/linprint.h"

struct TVirkPersonRec;

// The rate of business tax bucket K (0..6) as printed: "50%" .. "25%".
const char* RateText7(int k);

// "ÅRETS SKATTEPLIGTIGE OVERSKUD": the tax result, less the transfer to the assisting spouse and
// plus saved profit withdrawn by setting off a deficit, each when not 0 kroner, to the total.
void AddTaxableProfitLines(TLinPrintLinjer& lines, double resultat, double overfoert, double underskudsmodregning,
                           double total);
// "Foreløbigt kapitalafkast 4% heraf (forholdstal " + the period + ")".
std::string ProvisionalCapitalReturnText(const TVirkPersonRec& p);
// The capital return's end when the part taken to personal income passes zero suppression: that
// part, and with it not 0 kroner the capital return as the total.
void AddCapitalReturnTransferLines(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);

void AddSpouseTransferLines(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
bool HasPersonalIncomeSection(const TVirkPrintData& d, int person);
void AddPersonalIncomeSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
bool HasCapitalIncomeSection(const TVirkPrintData& d, int person);
void AddCapitalIncomeSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
void AddDeductionSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
void AddTaxableIncomeSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
bool HasBusinessTaxSection(const TVirkPrintData& d, int person);
void AddBusinessTaxSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);

// The rate-split groups: nothing when their total is 0 kroner; otherwise each rate's non-zero
// amount flushes the pending line as type 3 and becomes the pending line.
void AddWithdrawnSavedProfitLines(const TVirkPrintData& d, int person, TLinPrintLinjer& lines, LinSkrivType& buf);
void AddWithdrawnDisposed2008Lines(const TVirkPrintData& d, int person, TLinPrintLinjer& lines, LinSkrivType& buf);
void AddWithdrawnDisposed2009Lines(const TVirkPrintData& d, int person, TLinPrintLinjer& lines, LinSkrivType& buf);
void AddLossOffsetTaxLines(const TVirkPrintData& d, int person, TLinPrintLinjer& lines, LinSkrivType& buf);
void AddWithdrawnTaxLines(const TVirkPrintData& d, int person, TLinPrintLinjer& lines, LinSkrivType& buf);
void AddDisposed2008TaxLines(const TVirkPrintData& d, int person, TLinPrintLinjer& lines, LinSkrivType& buf);
