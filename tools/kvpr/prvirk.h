// The accounts tool's view of the business module's data in the accounts: the opening with the
// business data mirrored, the identity table, the business figures' and reserves' summaries,
// their updates and the forms' cell locks.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

class TPRKundeSession;

// Help for --help.
extern const char* const cPrVirkHjaelp;

// --virk: the opening with the business data; the identity table into Lines.
void PrVirkAabn(TPRKundeSession& s, std::map<std::string, std::string>& lines);
// Whether --sum sums kind Art here (49 business figures, 52 reserves); neither takes :N.
bool PrVirkSumArt(int art, bool medNr);
bool PrVirkSum(TPRKundeSession& s, int art, bool both, std::map<std::string, std::string>& lines);
// ROUTINE:NR of --check; empty for a routine not here.
std::function<std::string(TPRKundeSession&)> PrVirkCheck(const std::string& spec);
// 49 or 52 of --opdater; empty for another kind.
std::function<void(TPRKundeSession&)> PrVirkOpdater(const std::string& spec);
