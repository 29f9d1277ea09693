// The first-start take-over from last year's accounts module.
#include "accounts/core/takeover/foerstestart.h"

#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>

#include "accounts/core/prkonst.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/settings/prsettings.h"
#include "accounts/core/statements/rootnode.h"
#include "accounts/core/texts/prtekstbehandling.h"
#include "base/progpaths.h"
#include "base/regini.h"
#include "base/sysregi.h"
#include "platform/atomicfile.h"
#include "platform/findfile.h"
#include "platform/folders.h"
#include "platform/sharefile.h"

namespace {

constexpr uint8_t cHKCU = 0;
constexpr const char* cFirstStart = "FirstStart";
constexpr const char* cZazizezoz = "Zazizezoz";

std::string MedAar(const char* format, const char* aar) {
  std::string t = format;
  t.replace(t.find("%s"), 2, aar);
  return t;
}

// A folder below Parent as it exists (in any case), else as spelt.
std::string Below(const std::string& parent, const std::string& name) {
  return FindFileNoCase(parent + "/" + name);
}

bool ExistsIn(const std::string& folder, const std::string& name) {
  return PlatformFileExists(FindFileNoCase(folder + "/" + name));
}

bool OneOf(const std::string& name, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (PlatformSameTextNoCase(name, n)) return true;
  return false;
}

// The files of Folder that Mask matches.
std::vector<std::string> Files(const std::string& folder, const char* mask) {
  std::vector<std::string> names;
  for (const TFoundEntry& e : PlatformFindEntries(folder, mask))
    if (e.IsFile) names.push_back(e.Name);
  return names;
}

// A copy only when the target is not there; a source that cannot be read is no copy.
void CopyIfMissing(const std::string& from, const std::string& to) {
  if (!PlatformFileExists(from) || PlatformFileExists(FindFileNoCase(to))) return;
  std::ifstream in(from, std::ios::binary);
  if (!in) return;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return;
  AtomicWriteFile(to, text.str());
}

void TakeOverPrintDefs(const std::string& gammel) {
  const std::string maal = Below(ProgramFolder(), "PrintDef");
  PlatformForceFolders(maal);
  const std::string kilde = Below(gammel, "PrintDef");
  for (const std::string& navn : Files(kilde, "*.PR")) {
    if (OneOf(navn, {"Standard.PR", "Standard2.PR"})) continue;
    std::unique_ptr<TRootNodeObj> root;
    try {
      if (!ReadPrintDef(kilde + "/" + navn, root) || !root) continue;
    } catch (const std::exception&) {
      continue;
    }
    if (ExistsIn(maal, navn)) continue;
    try {
      WritePrintDef(maal + "/" + navn, *root);
    } catch (const std::exception&) {
      // The writer has said what went wrong; the next definition is tried.
    }
  }
}

void TakeOverTexts(const std::string& gammel) {
  std::string maal = GetTextsFolder();
  if (!PlatformFolderExists(maal)) maal = Below(ProgramFolder(), "PrintDef") + "/Tekster";
  PlatformForceFolders(maal);
  const std::string kilde = Below(Below(gammel, "PrintDef"), "Tekster");
  for (const std::string& navn : Files(kilde, "*.RTF")) {
    if (OneOf(navn, {"PRForside.rtf", "PRErklæring.rtf", "PRUdskriftskoder.rtf"})) continue;
    if (!ExistsIn(maal, navn)) CopyIfMissing(kilde + "/" + navn, maal + "/" + navn);
  }
}

void TakeOverWorkPlans(const std::string& gammel) {
  std::string maal = GetWorkPlanFolder();
  if (!PlatformFolderExists(maal)) maal = ProgramFolder() + "/ArbPlan";
  PlatformForceFolders(maal);
  const std::string kilde = Below(gammel, "ArbPlan");
  // Last year's shipped plan is known by its exact name only.
  const std::string standard = MedAar("PRplan%s.rtf", SidsteAarKort);
  for (const std::string& navn : Files(kilde, "*.RTF")) {
    if (navn == standard) continue;
    if (!ExistsIn(maal, navn)) CopyIfMissing(kilde + "/" + navn, maal + "/" + navn);
  }
}

}  // namespace

void TakeOverFromLastYear(TPRKundeSession& s) {
  const std::string info = BuildRegKey(cAccountsModuleTitle, cPRProgramInfo);
  if (!ReadBoolFromRegDB(cHKCU, info, cFirstStart, true)) return;
  WriteBoolToRegDB(cHKCU, info, cFirstStart, false);

  const std::string gammel = LastYearInstallFolder();
  if (!RegKeyExistsUnderMaker(cHKCU, cPRSidsteAarTitel) || gammel.empty() || !PlatformFolderExists(gammel)) return;
  const std::string gammelIndstillinger = Below(gammel, "Indstillinger");

  TakeOverPrintDefs(gammel);
  const std::string indstillinger = GetUserSettingsFolder();
  PlatformForceFolders(indstillinger);
  for (const char* fil : {"HeadPR%s.dat", "FootPR%s.dat"})
    CopyIfMissing(FindFileNoCase(gammelIndstillinger + "/" + MedAar(fil, SidsteAarKort)),
                  indstillinger + MedAar(fil, AarKort));
  TakeOverTexts(gammel);
  TakeOverWorkPlans(gammel);

  s.Zazizezoz = ReadBoolFromRegDB(cHKCU, BuildRegKey(cPRSidsteAarTitel, cPRProgramInfo), cZazizezoz, false);
  if (s.Zazizezoz) WriteBoolToRegDB(cHKCU, info, cZazizezoz, true);
  s.Settings.TakeOverAll();
}
