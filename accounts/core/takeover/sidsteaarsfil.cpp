// Last year's customer file of the accounts, and the same-source checks of the carry-overs.
#include "accounts/core/takeover/sidsteaarsfil.h"

#include <memory>

#include "base/prompt.h"
#include "base/regini.h"
#include "base/tpstring.h"
#include "data/prvdlbnr.h"
#include "platform/folders.h"

namespace {

constexpr const char* cVirksomhedsmodulet = "Virksomhedsmodulet";
constexpr const char* cVaerdipapirmodulet = "Værdipapirmodulet";
constexpr const char* cRegnskabsmodulet = "Regnskabsmodulet";

// The name after the last folder separator; stored names may carry Windows folders.
std::string BareName(const std::string& path) {
  const std::size_t sep = path.find_last_of("/\\");
  return sep == std::string::npos ? path : path.substr(sep + 1);
}

std::unique_ptr<TPrvdOverfoerselObj> LoadCarryOver(const std::string& kundeFil) {
  if (!PlatformFileExists(kundeFil)) return nullptr;
  return LoadOverfoerselFromFile(kundeFil);
}

std::string Value(const std::unique_ptr<TObjShortString>& entry) { return entry ? entry->GetValue() : ""; }

// Whether a module's recorded source Stored is the file Fil (no entry, or no name, counts as
// the same).
bool SameSource(const std::unique_ptr<TObjShortString>& stored, const std::string& fil) {
  if (!stored) return true;
  const std::string n = stored->GetValue();
  return n.empty() || UpperStr(BareName(n)) == UpperStr(BareName(fil));
}

std::string EarlierTransferLine(const char* modul, const std::unique_ptr<TObjShortString>& stored,
                                const std::string& fil) {
  if (SameSource(stored, fil)) return "";
  return std::string("I ") + modul + " er tidligere blevet overført fra filen:\r\n" + stored->GetValue() + "\r\n\r\n";
}

std::string TransferSourceLine(const char* modul, const std::unique_ptr<TObjShortString>& stored,
                               const std::string& fil) {
  if (SameSource(stored, fil)) return "";
  return std::string("Overførsel fra sidste år i ") + modul + " er sket fra fil:" + stored->GetValue() + "\r\n";
}

}  // namespace

std::string GetLastYearFileName(const std::string& thisYear, bool brugKundeliste) {
  if (!brugKundeliste) {
    const auto block = LoadCarryOver(thisYear);
    return block ? Value(block->SidsteAar) : "";
  }
  if (thisYear.empty()) return "";
  const std::size_t sep = thisYear.find_last_of('/');
  std::string folder = sep == std::string::npos ? "" : thisYear.substr(0, sep + 1);
  const std::string name = sep == std::string::npos ? thisYear : thisYear.substr(sep + 1);
  // The parent of the year folder, with its separator; a root folder stays itself.
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  if (folder != "/") {
    const std::size_t up = folder.find_last_of('/');
    folder = up == std::string::npos ? "" : folder.substr(0, up + 1);
  }
  const std::size_t dot = name.find_last_of('.');
  const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
  const std::string ext = dot == std::string::npos ? "" : name.substr(dot + 1);
  // The whole serial after "9D", so that serials above 9 find their own file.
  std::string serial;
  if (ext.size() > 2 && ext[0] == '9' && (ext[1] == 'D' || ext[1] == 'd')) serial = ext.substr(2);
  else if (!thisYear.empty()) serial = thisYear.substr(thisYear.size() - 1);
  return FindFileNoCase(folder + "2008/" + stem + ".8D" + serial);
}

std::string GetLastYearFileName(const std::string& thisYear) {
  return GetLastYearFileName(thisYear, UseKundeliste(0));
}

void CheckTransferSources(const std::string& kundeFil) {
  const auto block = LoadCarryOver(kundeFil);
  if (!block) return;
  const std::string p = Value(block->SidstePR);
  if (p.empty()) return;
  const std::string v = TransferSourceLine(cVirksomhedsmodulet, block->SidsteVirk, p);
  const std::string w = TransferSourceLine(cVaerdipapirmodulet, block->SidsteVP, p);
  const std::string r = TransferSourceLine(cRegnskabsmodulet, block->SidstePR, "");
  if (v.empty() && w.empty()) return;
  ShowWarning(v + w + r + "\r\n" +
              "Overførsel fra sidste år skal ske fra samme fil i alle moduler for at få et korrekt personligt regnskab!");
}

bool ConfirmTransferSource(const std::string& kundeFil) {
  const auto block = LoadCarryOver(kundeFil);
  if (!block) return true;
  const std::string a = Value(block->SidsteAar);
  const std::string v = EarlierTransferLine(cVirksomhedsmodulet, block->SidsteVirk, a);
  const std::string w = EarlierTransferLine(cVaerdipapirmodulet, block->SidsteVP, a);
  const std::string r = EarlierTransferLine(cRegnskabsmodulet, block->SidstePR, a);
  const std::string linjer = "Overførsel fra sidste år:\r\n\r\n" + v + w + r;
  if (!v.empty() || !w.empty())
    return AskYesNo(linjer + "I Regnskabsmodulet ønskes nu overført fra filen:\r\n" + a + "\r\n\r\n" +
                    "Dette kan medføre differencer, fortsæt ?");
  if (!r.empty()) return AskYesNo(linjer + "Nu ønskes overført fra filen:\r\n" + a + "\r\n\r\n" + "Er dette i orden ?");
  return true;
}
