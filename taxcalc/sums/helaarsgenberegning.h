// The full-year recomputation of the open customer: column 2 of every amount field of the tax
// record and of the foreign-income record from column 1, the capital explanation fields from
// their specification lines, and then the derived amounts of each person. A safety copy of the
// customer file is held in the program's private temporary folder while it runs.
#pragma once

#include <cstdint>
#include <string>

#include "data/kundesession.h"
#include "data/stamdatarec.h"
#include "taxcalc/foreign/udlandkomprec.h"

class TZediBeregning;

// Conversion modes: none (only the capital explanation and the derived amounts), every field,
// or only the fields the tax data model copies unscaled (and every field of a person the master
// data mark for copying).
inline constexpr uint8_t cHelaarIngen = 0;
inline constexpr uint8_t cHelaarAlle = 1;
inline constexpr uint8_t cHelaarKopier = 2;

// The fixed number of steps the progress gauge counts to.
inline constexpr int cHelaarTrin = 470;

// The safety copy of FileName: the name with its third-last character made "T" (".9D1" gives
// ".TD1"), in the private temporary folder; empty when the name is too short or the folder
// cannot be made.
std::string HelaarSikkerhedskopi(const std::string& fileName);

// The recomputation itself, for a caller that writes the customer only at the end.
void GenberegnHelaar(TZediBeregning& b, uint8_t personValg, uint8_t mode, bool fremdrift = false);

// Recomputes for person selector 0 (both), 1 or 2 of b's customer, whose file is Folder +
// FileName. With Fremdrift every step advances the progress gauge (count / 470 in per cent while
// that is at most 100). When the safety copy cannot be made nothing is recomputed, the user is
// told and the result is false. The safety copy is removed on every way out, an exception too.
bool GenberegnHelaarstal(TZediBeregning& b, const std::string& folder, const std::string& fileName,
                         uint8_t personValg, uint8_t mode, bool fremdrift = false);

// Column 2 of the components record's wage totals and of the country sections' three totals,
// each person's from its own amounts: the contributions beside a total are copied, the rest of
// the total converted. A total the person entered as a full-year amount is left alone.
void RecalcVirkHelaar(TKundeSession& s, TUdlandKompRec& rec, const TStamdataRec& stam);
