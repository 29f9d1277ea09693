// The accounts tool's view of the computation request: its amounts by SK number, the write-back
// into the tax data and the tax module's result block read back.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/skprobj.h"

class TPRKundeSession;
class TPrvdDataBlockObj;

// Help for --help.
extern const char* const cPrOverfoerHjaelp;

struct TPrOverfoerValg {
  bool SkRec = false, Overfoer = false;
  std::optional<int> Aar;
  std::vector<std::string> SkPr;  // NAME/P of the result block
  // A statement of a person on the default tree, from the result block.
  std::optional<int> Opgoerelse;
  std::string OpgoerelseArt;  // "indkomst", "formue" or "kapital" (after the balance sheet)
  bool UdenNavn = false, Groentark = false;
};

// Takes option X (with Next for its value) when it is one of these; false for another option.
bool PrOverfoerTilvalg(const std::string& x, const std::function<const std::string&()>& next, TPrOverfoerValg& v);
// Throws EKvTool when the options do not fit together.
void PrOverfoerTjek(const TPrOverfoerValg& v);
// The tax module's result block of the customer file; EKvTool when the file has none.
TSkPrRecord LaesSkPr(const TPRKundeSession& s);
// Runs them after the accounts are saved, into Lines; MedPr, when given, is the accounts block
// that the transfer writes with the tax data in one replacement.
void PrOverfoer(TPRKundeSession& s, const TPrOverfoerValg& v, std::map<std::string, std::string>& lines,
                TPrvdDataBlockObj* medPr = nullptr);
