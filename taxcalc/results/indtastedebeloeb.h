// Totals of everything entered for a person and column in chosen parts of the customer's data:
// fields of the tax record, the business accounts lines, the foreign-income record and the
// properties. A gross total of entries for the computation printout, not a tax base.
#pragma once

#include <cstdint>

#include "data/kundesession.h"

// A switch is on at 0; a selector of 0 takes all, n takes number n, any other value none.
inline constexpr int32_t cTotalTil = 0;
inline constexpr int32_t cTotalFra = -1;
// Part selector of the country sections: both parts, the first, the second.
inline constexpr int32_t cTotalBeggeDele = 0;
inline constexpr int32_t cTotalFoersteDel = 1;
inline constexpr int32_t cTotalAndenDel = 2;

// Person p (1..2) and column c (1..2); anything else is a range error. Reads only.
double SumIndtastedeBeloeb(TKundeSession& s, int32_t feltListe, int32_t ejendom, int32_t sektion, int32_t del,
                           int32_t andenListe, int32_t tredjeListe, int p, int c);
// The properties of the selector that person p owns a share of (kind above 1).
double SumEjendomsBeloeb(TKundeSession& s, int32_t ejendom, int p);
// The 26 amounts of every business accounts line, person p, column 1.
double SumRegnskabsblade(TKundeSession& s, int p);

// The printout's totals by print code 20090..20096 for the selector Valg of its current line
// (a property number for 20093, a section number otherwise); under an undivided estate the
// other person's total is added. Another code is a range error.
double IndtastetTotal(TKundeSession& s, int kode, int32_t valg, int p, int c);
