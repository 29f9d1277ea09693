// The accounts tool's view of the property, mortgage, asset and partnership-share summaries,
// their forms' tests and guards, and their updates.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

class TPRKundeSession;

// Help for --help.
extern const char* const cPrFormueHjaelp;

// Whether --sum sums kind Art here; a kind of a detail form needs its record (MedNr), the others
// take none. Throws EKvTool when Art is one of these kinds but MedNr does not fit it.
bool PrFormueSumArt(int art, bool medNr);
// Every cell of kind Art's summaries, as PrSum writes them; false for a kind not summed here.
bool PrFormueSum(TPRKundeSession& s, int art, std::optional<int> nr, bool both,
                 std::map<std::string, std::string>& lines);
// ROUTINE, ROUTINE:NR or ROUTINE:NR:AAR of --check; empty for a routine not here.
std::function<std::string(TPRKundeSession&)> PrFormueCheck(const std::string& spec);
// KIND or KIND:NR of --opdater; empty for a kind not here.
std::function<void(TPRKundeSession&)> PrFormueOpdater(const std::string& spec);
