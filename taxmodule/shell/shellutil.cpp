// Shell services: program names, registration of earlier programs and two settings.
#include "taxmodule/shell/shellutil.h"

#include <cctype>
#include <memory>

#include "base/inifiles.h"
#include "base/progpaths.h"
#include "base/prompt.h"
#include "base/regini.h"
#include "base/sysregi.h"
#include "data/kommunedata.h"
#include "data/kommunenr.h"
#include "data/stamdata.h"
#include "kit/windows/upopup.h"
#include "platform/desktopfiles.h"
#include "platform/findfile.h"
#include "platform/folders.h"
#include "taxmodule/exchange/eksportdata.h"
#include "taxmodule/system/uverschk.h"
#include "taxmodule/system/uvisversfejl.h"
#include "taxmodule/system/zedivers.h"

namespace {

const char* const cTidligereSkat[] = {"TQSK95",   "TQSK96",   "TQSK97",   "TQSKAT98", "TQSKAT99",
                                      "TQSKAT00", "KVSKAT01", "KVSKAT02", "KVSKAT03", "KVSKAT04"};
const char* const cTidligereVirk[] = {"TQVIRK95", "TQVIRK96", "TQVIRK97", "TQVIRK98", "TQVIRK99",
                                      "TQVIRK00", "KVVIRK01", "KVVIRK02", "KVVIRK03", "KVVIRK04"};
const char* const cTidligerePr[] = {"TQPR95", "TQPR96", "TQPR97", "TQPR98", "TQPR99",
                                    "TQPR00", "KVPR01", "KVPR02", "KVPR03", "KVPR04"};
const char* const cAarTekst[] = {"1995", "1996", "1997", "1998", "1999",
                                 "2000", "2001", "2002", "2003", "2004"};
const char* const cNyereSkat[] = {"KVSKAT05", "KVSKAT06", "KVSKAT07", "KVSKAT08", "KVSKAT09"};
const char* const cSenereSkat[] = {"ZazereruZedi2010", "ZazereruZedi2011"};

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

void WriteProgramInfo(const std::string& program, const std::string& value, const std::string& text) {
  bool warned = false, ok = true;
  WriteStrSetting(true, 0, program, 2, "ProgramInfo", value, true, "", "", "", text, warned, ok);
}

}  // namespace

char TaxProgramYearDigit(const std::string& name) {
  const std::string upper = Upper(name);
  char digit = ' ';
  for (const char* p : cNyereSkat) {
    if (upper.find(p) != std::string::npos) {
      digit = std::string(p).back();
      break;
    }
  }
  for (const char* p : cSenereSkat)
    if (upper.find(Upper(p)) != std::string::npos) digit = std::string(p).back();
  return digit;
}

bool RegisterOldPrograms() {
  int found = 0;
  const std::string windows = GetWinDir();
  for (const char* pattern : {"TQSK*.INI", "KVSKAT*.INI"}) {
    for (const TFoundEntry& e : PlatformFindEntries(windows, pattern)) {
      if (!e.IsFile) continue;
      const std::string ini = Join(windows, e.Name);
      const std::string folder = TIniFile(ini).ReadString("ExePath", "InstalledIn", "");
      if (folder.empty()) continue;
      const std::string version = ReadIniVersion(ini);
      for (int i = 0; i < 10; ++i) {
        if (PlatformFileExists(FindFileNoCase(Join(folder, std::string(cTidligereSkat[i]) + ".exe"))) ||
            PlatformFolderExists(FindFileNoCase(Join(folder, std::string(cTidligereSkat[i]) + ".exe")))) {
          ++found;
          const std::string program = std::string("KV:Zazi ") + cAarTekst[i] + " Skattemodul";
          WriteProgramInfo(program, "InstalledIn", folder);
          if (!version.empty()) WriteProgramInfo(program, "Version", version);
        }
        struct TModul {
          const char* const* Names;
          const char* Kind;
        };
        for (const TModul& m : {TModul{cTidligereVirk, "Virksomhedsmodul"}, TModul{cTidligerePr, "Regnskabsmodul"}}) {
          const std::string exe = FindFileNoCase(Join(folder, std::string(m.Names[i]) + ".exe"));
          if (!PlatformFileExists(exe) && !PlatformFolderExists(exe)) continue;
          const std::string program = std::string("KV:Zazi ") + cAarTekst[i] + " " + m.Kind;
          WriteProgramInfo(program, "InstalledIn", folder);
          const std::string v = ReadIniVersion(FindFileNoCase(Join(windows, std::string(m.Names[i]) + ".ini")));
          if (!v.empty()) WriteProgramInfo(program, "Version", v);
        }
      }
    }
  }
  return found == 0;
}

std::pair<char, std::string> SplitKundeFilNavn(const std::string& fileName) {
  const char last = fileName.empty() ? ' ' : fileName.back();
  return {last, fileName.substr(0, fileName.find('.'))};
}

bool IsOverfoerEjendomOn() {
  return ReadBoolSetting(0, "", 1, "OverførselEjendom", "Overfør", KvIniFile(), "OverførselEjendom",
                         "Overfør", false, true);
}

void AutoEksportData(TKundeSession& session, const std::string& folder, const std::string& kundeFilNavn,
                     bool afhVirksomhedsmodul, bool afhRegnskabsmodul) {
  eksportDataClass(session, folder, kundeFilNavn, afhVirksomhedsmodul, afhRegnskabsmodul).Eksporter();
}

std::string GetDefaultKunde() {
  return ReadStrSetting(0, "KV:Zazi 2009 Skattemodul", 2, "DefaultSetting", "Kunde",
                        "KVSKAT09.INI", "DefaultSetting", "Kunde", false, "");
}

bool ResolveKommuneFraPostnr(const std::string& fileName, TPrvdStamdataObj& stamdata) {
  TStamdataRec& r = stamdata.Rec;
  for (int p = 0; p < 2; ++p) {
    if (r.KommuneNr[p] != 999) continue;
    const uint16_t postNr = r.PostNr[p] == 999 ? 0 : static_cast<uint16_t>(r.PostNr[p]);
    int16_t fundet = -1;
    const TSortedObjList& poster = KomLinkAar().PostList();
    for (int32_t i = 0; i < poster.GetCount(); ++i) {
      const auto* post = dynamic_cast<const TPostNrByNavnObj*>(poster.GetItem(i));
      if (!post || post->PostNr != postNr) continue;
      if (post->KomNumre && post->KomNumre->GetCount() == 1)
        if (const auto* k = dynamic_cast<const TKomNrObj*>(post->KomNumre->GetItem(0)))
          fundet = static_cast<int16_t>(k->KomNr);
      break;
    }
    if (fundet >= 0) {
      r.KommuneNr[p] = fundet;
      r.KommuneIndex[p] = KommuneNrToIndex(fundet);
      r.KommuneNavn[p].Set(KomLinkAar().GetKommuneNavn(static_cast<uint16_t>(fundet)));
    } else {
      r.KommuneNavn[p].Set("");
      r.KommuneIndex[p] = 0;
      r.KommuneNr[p] = 0;
      r.SelvDef[p] = 0;
    }
  }
  return SaveStamdataToFile(fileName, stamdata);
}

std::string OpdateringsVaert() { return TIniFile(KvIniFile()).ReadString("Opdateringskontrol", "Vaert", ""); }

std::string OpdateringsHjemmeside() {
  return TIniFile(KvIniFile()).ReadString("Opdateringskontrol", "Hjemmeside", "");
}

namespace {

constexpr const char* cProdukt = "KV:Zazi 2009";

void VisOpdateringsFejl(const std::string& message) {
  TVisFejlInfo window;
  SetErrorText(window, message);
  window.ShowModal();
}

}  // namespace

bool RunOpdateringskontrol(bool manual, const THentUrl& hent) {
  const std::string vaert = OpdateringsVaert();
  if (vaert.empty()) {
    if (manual) VisOpdateringsFejl(cIngenOpdateringsVaert);
    return !manual;
  }
  TZediVers vers;
  TVersionKontrol kontrol(&vers);
  kontrol.StorageKind = 0;
  kontrol.Vaert = vaert;
  if (hent) kontrol.HentUrl = hent;
  bool upToDate = true;
  try {
    TNoticeScope notice("Opdateringskontrol...");
    upToDate = kontrol.CheckVersion(manual);
  } catch (const std::exception& e) {
    VisOpdateringsFejl(e.what());
    return false;
  }
  const std::string own = GetFileVersionStr("");
  if (!upToDate && kontrol.VersionInfo()) {
    TVisVersionsInfo window;
    SetVersionTexts(window, kontrol.VersionInfo()->Version, cProdukt, own, OpdateringsHjemmeside());
    window.ShowModal();
  } else if (upToDate && manual) {
    ShowInfo("Programpakken " + std::string(cProdukt) + " version " + own +
             " er seneste version. Opdatering er derfor ikke påkrævet.");
  }
  return true;
}

void StoreVersionSchedule() {
  TZediVers vers;
  TVersionKontrol kontrol(&vers);
  kontrol.StorageKind = 0;
  try {
    kontrol.StoreSchedule();
  } catch (const std::exception& e) {
    ShowError(e.what());
  }
}

std::string GetStartMenuProgramsDir(bool allUsers) { return PlatformApplicationsFolder(allUsers); }
