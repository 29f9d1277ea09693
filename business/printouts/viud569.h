// The business schedule printout: a schedule business's result statement and balance sheet,
// each followed by the tax corrections that lead to the tax result and the tax equity. Every
// line carries its sign and schedule field number, for layout 6.
#pragma once

#include "business/printouts/linprint.h"
#include "data/virkrecord.h"

class TVirkBlockWriter;

// The stored schedule amount of an account (field number), the derived totals 2499, 3499,
// 2799 and 3799 included; an account the schedule does not hold is a range error.
double SkemaKonto(const double (&skema)[cSkemaAntal], int konto);
// The schedule's rows without an account that the printouts read.
inline constexpr int cSkemaAfskrivningerTilbagefoert = 12;  // accounting depreciation added back
inline constexpr int cSkemaAnlaegTilbagefoert = 38;          // fixed assets taken back
inline constexpr int cSkemaMellemregningTilbagefoert = 45;   // current account taken back

// Business Virk (1-based); Person is not read.
void AddScheduleResultSection(const TVirkPrintData& d, int virk, int person, TLinPrintLinjer& lines);
void AddScheduleResultCorrectionSection(const TVirkPrintData& d, int virk, int person, TLinPrintLinjer& lines);
void AddScheduleBalanceSection(const TVirkPrintData& d, int virk, int person, TLinPrintLinjer& lines);
void AddScheduleBalanceCorrectionSection(const TVirkPrintData& d, int virk, int person, TLinPrintLinjer& lines);

// The four sections of business Virk under "VIRKSOMHEDSSKEMA".
void PrintBusinessSchedule(TVirkBlockWriter& w, int virk, int person);
