// The accounts' RTF texts outside the program.
#include "accounts/core/texts/prtekstbehandling.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "accounts/core/prkundesession.h"
#include "accounts/core/settings/prsettings.h"
#include "accounts/core/texts/tekster.h"
#include "base/fileutil.h"
#include "base/osutil.h"
#include "base/objvalue.h"
#include "base/progpaths.h"
#include "base/prompt.h"
#include "base/tpstring.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "platform/officeprogram.h"
#include "print/rtffile.h"

namespace {

constexpr const char* cStandardtekstPrefix = "Standardtekst - ";
constexpr const char* cGammelStore = "Tekster.stm";

// Windows' %NAME% references; an unknown name stays as it stands.
std::string ExpandEnvironment(const std::string& text) {
  std::string out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = text.find('%', pos);
    const std::size_t end = start == std::string::npos ? start : text.find('%', start + 1);
    if (end == std::string::npos) break;
    const char* value = std::getenv(text.substr(start + 1, end - start - 1).c_str());
    if (value) {
      out += text.substr(pos, start - pos) + value;
      pos = end + 1;
    } else {
      out += text.substr(pos, end - pos);
      pos = end;
    }
  }
  return out + text.substr(pos);
}

bool FindOffice(TOfficeKind kind, std::string& path) {
  TOfficeProgram found;
  path.clear();
  if (!PlatformFindOfficeProgram(kind, found)) return false;
  path = found.Program;
  return true;
}

std::string WordProcessor(const TPRKundeSession& s) { return PRSettingString(s, "WordProcessor", "Microsoft Word"); }

// Brings the application back however the outside program ended.
class TRestoreScope {
public:
  explicit TRestoreScope(const TPRTekstVinduer& v) : V(v) {
    if (V.Minimise) V.Minimise();
  }
  ~TRestoreScope() {
    if (V.Restore) V.Restore();
  }
  TRestoreScope(const TRestoreScope&) = delete;
  TRestoreScope& operator=(const TRestoreScope&) = delete;

private:
  const TPRTekstVinduer& V;
};

bool Exists(const std::string& path) { return PlatformFileExists(FindFileNoCase(path)); }

}  // namespace

int RunAndWait(const std::string& program, const std::vector<std::string>& args) {
  std::vector<std::string> argv{ExpandEnvironment(program)};
  argv.insert(argv.end(), args.begin(), args.end());
  int code = 0;
  if (!PlatformStartProcess(argv, true, &code)) return 0;
  // Let the windows catch up with what happened while we waited.
  ReportProgress(0, 0);
  return code;
}

namespace {

std::string OfficeName(TOfficeKind kind) {
  TOfficeProgram found;
  return PlatformFindOfficeProgram(kind, found) && !found.Name.empty() ? found.Name : "tekstbehandlingen";
}

}  // namespace

std::string WordProcessorName() { return OfficeName(TOfficeKind::Tekstbehandling); }
std::string RtfProgramName() { return OfficeName(TOfficeKind::RtfTekst); }

bool FindWordpad(std::string& path) { return FindOffice(TOfficeKind::RtfTekst, path); }
bool FindWord(std::string& path) { return FindOffice(TOfficeKind::Tekstbehandling, path); }
bool FindExcel(std::string& path) { return FindOffice(TOfficeKind::Regneark, path); }

bool UseWordpad(const TPRKundeSession& s) {
  std::string path;
  return WordProcessor(s) == "Wordpad" && FindWordpad(path);
}

bool UseWord(const TPRKundeSession& s) {
  std::string path;
  return WordProcessor(s) == "Microsoft Word" && FindWord(path);
}

void OpenInWordProcessor(const TPRKundeSession& s, const std::string& rtfFile) {
  if (!PlatformFileExists(rtfFile)) return;
  if (UseWordpad(s)) {
    std::string wordpad;
    FindWordpad(wordpad);
    wordpad = ReplaceProgramFilesPath(wordpad);
    // Waited for, it would hold the module until a window nobody sees is closed.
    if (!OfficeProgramShowsWindows(wordpad)) {
      ShowError(OfficeNoWindowsReason() + ". Teksten \"" + rtfFile + "\" kan ikke redigeres her.");
      return;
    }
    TRestoreScope scope(s.TekstVinduer);
    RunAndWait(wordpad, {rtfFile});
  } else if (UseWord(s) && s.TekstVinduer.EditInWord) {
    s.TekstVinduer.EditInWord(rtfFile);
  }
}

TTekstRedigering EditTextInWordProcessor(const TPRKundeSession& s, const std::string& name, std::string& text) {
  std::string folder = GetTempDir();
  if (folder.empty()) return TTekstRedigering::IkkeAabnet;
  folder.pop_back();
  const std::string file = TextFileName(folder, name);
  try {
    CreateRTFFile(file, text);
  } catch (const Exception&) {
    return TTekstRedigering::IkkeAabnet;
  }
  OpenInWordProcessor(s, file);
  std::string edited;
  const bool read = ReadRTFFile(file, edited);
  DeleteRTFFile(file);
  if (!read) return TTekstRedigering::IkkeLaest;
  text = edited;
  return TTekstRedigering::Redigeret;
}

std::string GetTextsFolder() { return FindFileNoCase(FindFileNoCase(ProgramFolder() + "/printdef") + "/tekster"); }

std::string GetUserTextsFolder() { return GetUserSettingsFolder() + "Tekster"; }

std::string GetUserWorkPlanFolder() { return GetUserSettingsFolder() + "ArbPlan"; }

std::string GetWorkPlanFolder() { return FindFileNoCase(ProgramFolder() + "/arbplan"); }

std::string TextFileName(const std::string& folder, const std::string& name) {
  const std::size_t sep = name.find_last_of("/\\");
  return folder + "/" + (sep == std::string::npos ? name : name.substr(sep + 1)) + ".rtf";
}

void ConvertStandardTexts(TPRKundeSession& s, int noticeMs) {
  if (!s.GlobalRec) return;
  const std::string store = FindFileNoCase(s.GlobalRec->DataAarSti + "/" + cGammelStore);
  if (!PlatformFileExists(store)) return;
  {
    TBusyScope busy;
    const std::string notice = "Programmet konverterer standardtekster. Vent venligst...";
    if (s.TekstVinduer.Notice) s.TekstVinduer.Notice(notice);
    ReportProgress(0, 0, notice);
    std::this_thread::sleep_for(std::chrono::milliseconds(noticeMs));
    if (s.TekstVinduer.Notice) s.TekstVinduer.Notice("");
    ReportProgress(0, 0);
  }
  std::unique_ptr<TTeksterObj> tekster;
  bool laest = false;
  try {
    laest = LoadTeksterFromFile(store, tekster) && tekster && tekster->Tekster;
  } catch (const Exception&) {
    laest = false;
  }
  // The old texts go only once every one of them is in its file: a text not written is kept.
  bool alle = laest, tabt = !laest;
  if (laest) {
    const std::string folder = GetUserTextsFolder();
    PlatformForceFolders(folder);
    const TObjStringList& liste = *tekster->Tekster;
    for (int32_t i = 0; i < liste.GetCount(); ++i) {
      const std::string item = liste.GetString(i);
      const std::size_t at = item.find(cStandardtekstPrefix);
      const std::string name = at == std::string::npos ? "" : item.substr(at + std::string(cStandardtekstPrefix).size());
      const std::string target = TextFileName(folder, name);
      const auto* text = dynamic_cast<const TObjString*>(liste.GetObject(static_cast<int16_t>(i)));
      const std::string bytes = text ? text->GetBytes() : std::string();
      if (Exists(target)) {
        // Converted by an earlier start whose deletion of the old store failed: nothing to say.
        std::string der;
        if (ReadRTFFile(FindFileNoCase(target), der) && der == (bytes.empty() ? "{\\rtf1}" : bytes)) continue;
        ShowInfo("Standardteksten " + name + " er tidligere blevet konverteret.");
        alle = false;
        continue;
      }
      try {
        CreateRTFFile(target, bytes);
      } catch (const Exception&) {
        alle = false;
        tabt = true;
      }
    }
  }
  std::error_code ec;
  if (alle) {
    std::filesystem::remove(store, ec);  // a read-only folder keeps it; the next start finds it converted
    return;
  }
  if (tabt) {
    ShowWarning("Programmet kunne ikke konvertere alle standardtekster. De gamle standardtekster i " + store +
                " er ikke slettet.");
    return;
  }
  if (CanWriteToFolder(JustPathname(store)) &&
      AskYesNo("Programmet kunne ikke konvertere alle standardtekster. Ønskes gamle standardtekster alligevel slettet?"))
    std::filesystem::remove(store, ec);
}

std::string ChooseWorkPlan(TPRKundeSession& s) {
  TRKundeObj& k = s.Kunde();
  std::vector<std::string> names;
  if (k.Arbejdsplaner)
    for (int32_t i = 0; i < k.Arbejdsplaner->GetCount(); ++i) names.push_back(k.Arbejdsplaner->GetString(i));
  std::string valgt;
  if (names.empty()) {
    ShowInfo("Der er ingen arbejdsplan på kunden");
  } else if (names.size() == 1) {
    valgt = names[0];
  } else {
    int index = 0;
    for (std::size_t i = 0; i < names.size(); ++i)
      if (CompareTextDa(names[i], k.GetValgtArbejdsplan()) == 0) {
        index = static_cast<int>(i);
        break;
      }
    if (s.TekstVinduer.ChooseWorkPlan && s.TekstVinduer.ChooseWorkPlan(names, index) && index >= 0 &&
        index < static_cast<int>(names.size()))
      valgt = names[index];
  }
  k.SetValgtArbejdsplan(valgt);
  return valgt;
}
