// The field-level derived amounts of a person: the labour-market contribution base and the
// contribution, business income under the person's scheme, personal income, capital income,
// deductions and their combinations, written into the sums record for one person and column.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TZediBeregning;
struct TIndRec;

// Runs right after RecalcPersonBeloeb for the same person and column.
void RecalcPersonFelter(TZediBeregning& b, int person, int kolonne);

// The capital return and the amounts moved into a scheme (fields 0432, 0434, 0440, 0445) are
// taken out of the business income, and the moved amounts taxed, only under the business tax
// scheme and the capital return scheme (field 0184 1 or 2).
inline constexpr const char* kOrdningsbeloebFelter[] = {"0432", "0434", "0440", "0445"};
bool OrdningTagerOrdningsbeloeb(uint8_t ordning);
// Those of the four fields that hold an amount for the person (1 or 2) in either column while
// the person's scheme leaves them out, in the order above; empty under scheme 1 or 2.
std::vector<std::string> UbrugteOrdningsbeloeb(const TIndRec& rec, int person);
