// The accounts tool's view of a person's income and deduction summaries, the income-equalisation
// accounts and the four tax payment accounts: their sums, the forms' checks and cell locks, and
// their updates.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

class TPRKundeSession;

// Help for --help.
extern const char* const cPrPersonHjaelp;

// Whether --sum sums kind Art here; a person kind needs its person (MedNr), income equalisation
// none. Throws EKvTool when Art is one of these kinds but MedNr does not fit it.
bool PrPersonSumArt(int art, bool medNr);
// The kind's summary for person N, as NAME/ROW (the SK-number and jubilee summaries), NAME (the
// shared line) or NAME/PERSON/ROW (income equalisation); false for a kind not summed here.
bool PrPersonSum(TPRKundeSession& s, int art, std::optional<int> nr, bool both,
                 std::map<std::string, std::string>& lines);
// ROUTINE:P, ROUTINE:P:NR, ROUTINE:P:ÅR or ROUTINE:NR of --check; empty for a routine not here.
std::function<std::string(TPRKundeSession&)> PrPersonCheck(const std::string& spec);
// 53, or 32:P to 35:P, of --opdater; empty for a kind not here.
std::function<void(TPRKundeSession&)> PrPersonOpdater(const std::string& spec);
