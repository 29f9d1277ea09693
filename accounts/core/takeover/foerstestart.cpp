// The first-start take-over from last year's accounts module.
#include "accounts/core/takeover/foerstestart.h"

#include <initializer_list>
#include <memory>

#include "accounts/core/prkonst.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/settings/prsettings.h"
#include "accounts/core/statements/rootnode.h"
#include "accounts/core/texts/prtekstbehandling.h"
#include "base/progpaths.h"
#include "base/regini.h"
#include "base/sysregi.h"
#include "platform/filetext.h"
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
  return !folder.empty() && PlatformFileExists(FindFileNoCase(folder + "/" + name));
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

// Last year's files go into the user's folder Maal, each unless the user or the program folder
// already has one of its name: the program folder is only read.
bool Known(const std::string& maal, const std::string& leveret, const std::string& navn) {
  return ExistsIn(maal, navn) || ExistsIn(leveret, navn);
}

void TakeOverPrintDefs(const std::string& gammel) {
  const std::string maal = GetUserPrintDefFolder();
  const std::string leveret = Below(ProgramFolder(), "PrintDef");
  const std::string kilde = Below(gammel, "PrintDef");
  for (const std::string& navn : Files(kilde, "*.PR")) {
    if (OneOf(navn, {"Standard.PR", "Standard2.PR"})) continue;
    std::unique_ptr<TRootNodeObj> root;
    try {
      if (!ReadPrintDef(kilde + "/" + navn, root) || !root) continue;
    } catch (const std::exception&) {
      continue;
    }
    if (Known(maal, leveret, navn) || !PlatformForceFolders(maal)) continue;
    try {
      WritePrintDef(maal + "/" + navn, *root);
    } catch (const std::exception&) {
      // The writer has said what went wrong; the next definition is tried.
    }
  }
}

void TakeOverTexts(const std::string& gammel) {
  const std::string kilde = Below(Below(gammel, "PrintDef"), "Tekster");
  for (const std::string& navn : Files(kilde, "*.RTF")) {
    if (OneOf(navn, {"PRForside.rtf", "PRErklæring.rtf", "PRUdskriftskoder.rtf"})) continue;
    if (!Known(GetUserTextsFolder(), GetTextsFolder(), navn))
      PlatformCopyIfMissing(kilde + "/" + navn, GetUserTextsFolder() + "/" + navn);
  }
}

void TakeOverWorkPlans(const std::string& gammel) {
  const std::string kilde = Below(gammel, "ArbPlan");
  // Last year's shipped plan is known by its exact name only.
  const std::string standard = MedAar("PRplan%s.rtf", SidsteAarKort);
  for (const std::string& navn : Files(kilde, "*.RTF")) {
    if (navn == standard) continue;
    if (!Known(GetUserWorkPlanFolder(), GetWorkPlanFolder(), navn))
      PlatformCopyIfMissing(kilde + "/" + navn, GetUserWorkPlanFolder() + "/" + navn);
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
  for (const char* fil : {"HeadPR%s.dat", "FootPR%s.dat"})
    PlatformCopyIfMissing(FindFileNoCase(gammelIndstillinger + "/" + MedAar(fil, SidsteAarKort)),
                          indstillinger + MedAar(fil, AarKort));
  TakeOverTexts(gammel);
  TakeOverWorkPlans(gammel);

  s.Zazizezoz = ReadBoolFromRegDB(cHKCU, BuildRegKey(cPRSidsteAarTitel, cPRProgramInfo), cZazizezoz, false);
  if (s.Zazizezoz) WriteBoolToRegDB(cHKCU, info, cZazizezoz, true);
  s.Settings.TakeOverAll();
}
