// The foreign-income results the detailed computation prints, read from the relief figures the
// last computation kept (TKundeSession::VirkOverf) under the names the printout gives them.
//
// A row is a scheme code less 16260: row 0 is an income source's total, rows 1..7 are the relief
// positions 1..7 (codes 16261..16264 the income kinds of positions 1..4, 16265..16267 the share
// income of positions 5..7); a line 0..9 is a relief figure 1..10; a source is 1..20. A row,
// source, line, kind or person outside these reads as 0, false or an empty text.
#pragma once

#include <cstdint>
#include <string>

#include "data/virkoverfrec.h"

// The computation texts exist for rows 0..6 only: code 16267 has none.
inline constexpr int cOrdningTekstRaekker = 7;

// Whether scheme 1..7 (code 16260 + scheme) found a relief for the source and person.
bool OrdningValgt(const TVirkOverfRec& r, int ordning, int kilde, int person);
// The amount and the proportion text of a computation line.
double OrdningLinjeBeloeb(const TVirkOverfRec& r, int raekke, int kilde, int linje, int person);
std::string OrdningLinjeTekst(const TVirkOverfRec& r, int raekke, int kilde, int linje, int person);

// A: the relief of the row after the foreign-tax limit; B: the foreign tax that limits it;
// C: row 0, the source's relief of positions 1..4; D: row 0, the source's relief of the three
// rate-limited income kinds.
enum class TOrdningTabel : uint8_t { A, B, C, D };
double OrdningTabel(const TVirkOverfRec& r, TOrdningTabel tabel, int raekke, int kilde, int person);

// Kind 0..10 of a source: 0 the section's income, 1 its contribution, 2 its share, 3 the relief
// of the business-scheme tax, 4 the share-income relief, 5..7 the foreign tax and 8..10 the relief
// of dividends, interest and royalties (the rate-limited kinds, source 5 only).
inline constexpr int cKildeBeloebArter = 11;
double KildeBeloeb(const TVirkOverfRec& r, int art, int kilde, int person);

// The totals printed under text 16225, 16226, 16227, 16228, 16231, 16232 or 16233; any other
// number is a range error.
double VirkTotal(const TVirkOverfRec& r, int32_t tekstNr, int person);
// The pair (person 1, person 2) of a total.
void VirkTotalPar(const TVirkOverfRec& r, int32_t tekstNr, double (&par)[2]);
