// The accounts tool's view of the summaries by account kind: every cell of a kind's summaries,
// the forms' checks and the kinds' update routines.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

class TPRKundeSession;

// Summary help for --help.
extern const char* const cPrSummerHjaelp;

// KIND[:N] of --sum, checked: N only for the summary of a detail form or a trade form, for
// record N. Throws EKvTool.
void PrSumValg(const std::string& spec, int& art, std::optional<int>& n);
// Every cell of kind Art's summary (of record N's detail or trade form) as Column/person/row,
// and with Both last year's as Ex.Column/person/row; the slots are borrowed for the run.
void PrSum(TPRKundeSession& s, int art, std::optional<int> n, bool both, std::map<std::string, std::string>& lines);
// ROUTINE:ROW of --check: the check, its answer "true" or "false" when run.
std::function<std::string(TPRKundeSession&)> PrCheck(const std::string& spec);
// KIND of --opdater: the kind's update routines.
std::function<void(TPRKundeSession&)> PrOpdater(const std::string& spec);
