// The customer list's commands: lists, rebuild, archive, fetch, release, delete and searches.
#include "data/kundevalg.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

#include "base/clock.h"
#include "base/cp1252.h"
#include "base/exception.h"
#include "base/numdate.h"
#include "base/objlist.h"
#include "base/osutil.h"
#include "base/prompt.h"
#include "base/sysmulti.h"
#include "base/tpstring.h"
#include "data/prvdlbnr.h"
#include "data/stamdata.h"
#include "data/zedikunde.h"
#include "platform/findfile.h"
#include "platform/lockfile.h"
#include "platform/updatelock.h"

namespace {

std::string Slash(const std::string& s) {
  if (s.empty() || s.back() == '/') return s;
  return s + "/";
}

bool Exists(const std::string& path) {
  struct stat st{};
  return stat(path.c_str(), &st) == 0;
}

int64_t SizeOf(const std::string& path) {
  struct stat st{};
  return stat(path.c_str(), &st) == 0 ? static_cast<int64_t>(st.st_size) : -1;
}

std::string ReadAll(const std::string& path, bool& ok) {
  std::ifstream f(path, std::ios::binary);
  ok = static_cast<bool>(f);
  std::string s{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  if (f.bad()) ok = false;
  return s;
}

// Copies Source to Target and reads both back: the copy counts only when size and bytes agree.
bool CopyVerified(const std::string& source, const std::string& target) {
  uint8_t diskFull = 0;
  try {
    if (CopyFileChecked(source, target, diskFull, false) || diskFull != 0) return false;
  } catch (const std::exception&) {
    return false;
  }
  if (SizeOf(source) != SizeOf(target)) return false;
  bool okA = false, okB = false;
  const std::string a = ReadAll(source, okA), b = ReadAll(target, okB);
  return okA && okB && a == b;
}

// The folder name's year when it is a year folder (1980 to 2100), else 0.
int YearFolderOf(const std::string& filePath) {
  const std::string folder = RemoveTrailingBackslash(JustPathname(filePath));
  const std::string name = JustFilename(folder);
  if (name.empty() || name.size() > 4 || !IsAllDigits(name)) return 0;
  const int y = std::stoi(name);
  return y >= 1980 && y <= 2100 ? y : 0;
}

void DateTimeParts(TDateTime t, int& d, int& m, int& y, int& h, int& n) {
  const double day = std::floor(t);
  const auto ymd = std::chrono::year_month_day{std::chrono::sys_days{std::chrono::year{1899} / 12 / 30} +
                                               std::chrono::days{static_cast<int64_t>(day)}};
  const int mins = static_cast<int>(std::floor((t - day) * 1440.0 + 1e-6)) % 1440;
  d = static_cast<int>(unsigned(ymd.day()));
  m = static_cast<int>(unsigned(ymd.month()));
  y = int(ymd.year());
  h = mins / 60;
  n = mins % 60;
}

bool SaneDateTime(TDateTime t) { return std::isfinite(t) && t > -693593.0 && t < 2958466.0 && t != 0.0; }

std::string FillFormat(const std::string& format, const std::vector<std::string>& values) {
  std::string out;
  std::size_t v = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's') {
      out += v < values.size() ? values[v] : std::string();
      ++v;
      ++i;
    } else {
      out += format[i];
    }
  }
  return out;
}

std::vector<std::string> Found(const std::string& folder, const std::string& mask, bool subfolders) {
  std::vector<std::string> list;
  if (folder.empty()) return list;
  FindFiles(RemoveTrailingBackslash(folder), mask, false, list, subfolders, true);
  list.erase(std::remove_if(list.begin(), list.end(), [](const std::string& p) {
               struct stat st{};
               return stat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode);
             }),
             list.end());
  return list;
}

// Upper case of Windows-1252 letters, as the desktop's locale does for Danish text.
std::string UpperLocale(const std::string& utf8) {
  std::string b = Utf8ToCp1252(utf8);
  for (char& c : b) {
    auto u = static_cast<uint8_t>(c);
    if (u >= 'a' && u <= 'z') u = static_cast<uint8_t>(u - 0x20);
    else if (u >= 0xE0 && u <= 0xFE && u != 0xF7) u = static_cast<uint8_t>(u - 0x20);
    c = static_cast<char>(u);
  }
  return Cp1252ToUtf8(b);
}

// The list's update lock. A lock another program keeps is waited for a few seconds, with the
// windows served; then the failure names the list file that is held.
class TLockedList {
public:
  explicit TLockedList(const std::string& fileName) {
    Ok = Lock.Lock(fileName, true, TUpdateLock::WaitMs, [] { ReportProgress(0, 0); });
    if (!Ok)
      Text = errno == EWOULDBLOCK ? FileHeldText(fileName, TUpdateLock::WaitMs / 1000) : WriteFailedText(fileName, errno);
  }
  TUpdateLock Lock;
  bool Ok = false;
  std::string Text;
};

// A list file that holds no list yet (missing, or the empty file the lock leaves behind).
bool NoListYet(const std::string& fileName) { return SizeOf(fileName) <= 0; }

bool SaveEntryNow(TPrvdKundeListObj& list, const std::string& fileName, TPrvdKundeBlockObj& entry) {
  try {
    const bool create = NoListYet(fileName);
    return list.SaveEntry(fileName, create, entry, !create);
  } catch (const std::exception& e) {
    list.ErrorText = e.what();
    return false;
  }
}

}  // namespace

// ---- free helpers ----------------------------------------------------------------------------

std::string KundeIdHindring(const std::string& kundeId) {
  if (kundeId.empty()) return "navnet har intet kundenummer før punktummet";
  if (kundeId.size() > 255) return "kundenummeret er længere end 255 tegn";
  for (const char c : kundeId)
    if (static_cast<uint8_t>(c) < 0x20) return "kundenummeret indeholder et linjeskift eller et andet styretegn";
  for (const char c : kundeId)
    if (c == '/' || c == '\\' || c == '.' || c == '*' || c == '?' || c == ':')
      return std::string("kundenummeret indeholder tegnet \"") + c + "\"";
  return {};
}

bool IsPlainKundeId(const std::string& kundeId) { return KundeIdHindring(kundeId).empty(); }

std::string VisteTegn(const std::string& text) {
  std::string s;
  for (const char c : text) {
    if (c == '\n' || c == '\r') s += "↵";
    else if (static_cast<uint8_t>(c) < 0x20) s += "·";
    else s += c;
  }
  return s;
}

std::string UpperAZ(const std::string& text) {
  std::string s = text;
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

std::string OptDatoDateText(TDateTime t) {
  if (!SaneDateTime(t)) return {};
  int d, m, y, h, n;
  DateTimeParts(t, d, m, y, h, n);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d, m, y);
  return buf;
}

std::string OptDatoTimeText(TDateTime t) {
  if (!SaneDateTime(t)) return {};
  int d, m, y, h, n;
  DateTimeParts(t, d, m, y, h, n);
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d:%02d", h, n);
  return buf;
}

std::string KundeValgFejlTekst(int number) {
  switch (number) {
    case 1: return "Kan ikke skrive til lokal kundeliste";
    case 2: return "Kan ikke læse fra lokal kundeliste";
    case 10: return "Kunde findes ikke";
    case 20: return "Fejl ved sletning af kunde fra kundeliste";
    case 21: return "Fejl ved sletning af kundefil";
    case 40: return "Kopiering mislykkedes";
    case 50: return "Kan ikke skrive til arkiv kundeliste";
    case 60: return "Denne funktion kan kun udføres fra lokalområdet";
    case 61: return "Denne funktion kan kun udføres fra arkivet";
    case 70:
      return "Der er uoverensstemmelse mellem kunderne i arkivet og arkivlisten.\r"
             "Arkivlisten skal genopbygges før funktionen kan udføres.";
    case 72: return "Kunne ikke oprette biblioteket: ";
    default: return "Ugyldigt fejlnummer";
  }
}

std::string KundeValgBeskedTekst(int number, const std::vector<std::string>& values) {
  const char* f = nullptr;
  switch (number) {
    case 100:
      f = "Kunde med ID %s er tidligere hentet i arkivet af dig selv,\rd. %s klokken %s. Ønsker du at "
          "overskrive den eksisterende kunde i arkivet?";
      break;
    case 110:
      f = "Kunden med ID %s findes i arkivet, men er tidligere hentet af %s og er derfor optaget.\r"
          "Kunden blev hentet d. %s  klokken %s .";
      break;
    case 111:
      f = "Kunden med ID %s findes i arkivet, men kan ikke overskrives.\rØnskes dette, skal den først "
          "slettes i arkivet.";
      break;
    case 120:
      f = "Kunde ID %s er tidligere hentet af dig selv, og kan derfor ikke hentes fra arkivet.\r"
          "Kunden blev hentet %s\rDu skal frigive kunden i arkivet før du kan hente.";
      break;
    case 130:
      f = "Kunde ID %s benyttes af %s og kan derfor ikke hentes fra arkivet.\rKunden har været optaget "
          "siden %s";
      break;
    case 140: f = "Kunde ID %s findes i forvejen i den lokale kundeliste - ønskes kunden overskrevet?"; break;
    case 150:
      f = "Ønsker du at slette kunde \"%s\"?\r(Dette vil slette kundefilen for alle år i KV:Zazi og "
          "KV:Zizidovevi)";
      break;
    case 151: f = "Dette vil slette kunden PERMANENT fra arkivet. Fortsæt?"; break;
    case 152:
      f = "Ønsker du at slette kunde \"%s\"?\r(Dette vil slette kundefilen i KV:Zazi %s og KV:Zizidovevi %s)";
      break;
    case 153:
      f = "Ønsker du at slette kunde \"%s\"?\r(Dette vil slette løbenummeret i KV:Zazi %s og "
          "KV:Zizidovevi %s)";
      break;
    case 160: f = "Kunden %s er hentet af %s og kan derfor ikke slettes"; break;
    case 170: f = "Kunden %s er hentet af %s og kan derfor ikke frigives"; break;
    case 180: f = "%s er nu slettet!"; break;
    case 181: f = "Datafil til %s er ikke fundet. Data er derfor ikke slettet!"; break;
    case 182: f = "Filen %s er låst af en anden bruger og kan ikke slettes!"; break;
    case 193: f = "%s er nu slettet i indeværende år!"; break;
    case 194: f = "Visse løbenumre for '%s' er nu slettet i indeværende år!"; break;
    case 500: f = "Der skete en ukendt fejl under udførelse af funktionen"; break;
    default: return "Ugyldigt message-nummer";
  }
  return FillFormat(f, values);
}

// ---- list-file writes under the lock ---------------------------------------------------------

TCasResult SwapKundeEntry(TPrvdKundeListObj& list, const std::string& fileName,
                          const std::optional<std::string>& expectedOptOpr, TPrvdKundeBlockObj* entry) {
  const std::string id = entry ? entry->GetKundeId() : std::string();
  TLockedList lock(fileName);
  if (!lock.Ok) {
    list.ErrorText = lock.Text;
    return TCasResult::Failed;
  }
  std::unique_ptr<TPrvdKundeBlockObj> current;
  if (!NoListYet(fileName)) {
    try {
      current = list.LoadEntry(fileName, id);
    } catch (const std::exception&) {
      list.ErrorText = "Der er opstået en læse/skrive fejl.";
      return TCasResult::Failed;
    }
  }
  if (expectedOptOpr.has_value() != (current != nullptr)) return TCasResult::Changed;
  if (current && current->GetOptOpr() != *expectedOptOpr) return TCasResult::Changed;
  return SaveEntryNow(list, fileName, *entry) ? TCasResult::Done : TCasResult::Failed;
}

bool WriteKundeEntry(TPrvdKundeListObj& list, const std::string& fileName, TPrvdKundeBlockObj& entry) {
  TLockedList lock(fileName);
  if (!lock.Ok) {
    list.ErrorText = lock.Text;
    return false;
  }
  return SaveEntryNow(list, fileName, entry);
}

bool RemoveKundeEntry(TPrvdKundeListObj& list, const std::string& fileName, const std::string& id) {
  if (!Exists(fileName)) return false;
  TLockedList lock(fileName);
  if (!lock.Ok || NoListYet(fileName)) return false;
  return list.DeleteEntry(fileName, id);
}

namespace {

// Puts an entry back as it was before a transfer marked it: Previous, or no entry at all.
bool RestoreEntry(TPrvdKundeListObj& list, const std::string& fileName, const TPrvdKundeBlockObj* previous,
                  const std::string& id) {
  TLockedList lock(fileName);
  if (!lock.Ok) return false;
  if (previous) {
    auto copy = std::unique_ptr<TPrvdKundeBlockObj>(static_cast<TPrvdKundeBlockObj*>(previous->CreateCopy().release()));
    return SaveEntryNow(list, fileName, *copy);
  }
  return list.DeleteEntry(fileName, id);
}

std::unique_ptr<TPrvdKundeBlockObj> CopyEntry(const TPrvdKundeBlockObj& e) {
  return std::unique_ptr<TPrvdKundeBlockObj>(static_cast<TPrvdKundeBlockObj*>(e.CreateCopy().release()));
}

}  // namespace

// ---- TKundeValg ------------------------------------------------------------------------------

TKundeValg::TKundeValg(const std::string& initials, const std::string& programTitle, uint8_t fullYear,
                       char yearDigit, const std::string& yearLimit, const std::string& dataRoot,
                       const std::string& dataYearFolder, const std::string& archiveRoot,
                       const std::string& archiveYearFolder, bool yearLimitSwitch)
    : List(std::make_unique<TPrvdKundeListObj>()),
      Initials(initials),
      ProgramTitle(programTitle),
      YearLimit(yearLimit),
      FullYear(fullYear),
      YearDigit(yearDigit),
      YearLimitSwitch(yearLimitSwitch),
      DataRoot(Slash(dataRoot)),
      DataYearFolder(Slash(dataYearFolder)),
      ArkivRoot(Slash(archiveRoot)),
      ArkivYearFolder(Slash(archiveYearFolder)) {
  if (!YearLimit.empty() && IsAllDigits(YearLimit)) DefaultYear = static_cast<int16_t>(std::stoi(YearLimit));
  LokalListFile = DataRoot + cLokalListeNavn;
  if (!ArkivRoot.empty() && (IsFolder(RemoveTrailingBackslash(ArkivRoot)) ||
                             (!ArkivYearFolder.empty() && ForceFolder(RemoveTrailingBackslash(ArkivRoot)) &&
                              ForceFolder(RemoveTrailingBackslash(ArkivYearFolder)))))
    ArkivListFile = ArkivRoot + cArkivListeNavn;
}

std::string TKundeValg::ListFile() const { return Mode == TKundeValgMode::Lokal ? LokalListFile : ArkivListFile; }
std::string TKundeValg::Root() const { return Mode == TKundeValgMode::Lokal ? DataRoot : ArkivRoot; }
std::string TKundeValg::YearFolder() const {
  return Mode == TKundeValgMode::Lokal ? DataYearFolder : ArkivYearFolder;
}
std::string TKundeValg::YearText() const {
  if (FullYear == 1 || YearLimit.size() < 2) return YearLimit;
  return YearLimit.substr(YearLimit.size() - 2);
}

void TKundeValg::Fejl(int number, const std::string& detail) const {
  std::string text = KundeValgFejlTekst(number);
  if (!detail.empty()) text += number == 72 ? detail : "\r" + detail;
  ShowError(text);
}

void TKundeValg::Besked(int number, const std::vector<std::string>& values) const {
  const std::string text = KundeValgBeskedTekst(number, values);
  const bool error = number == 160 || number == 170 || number == 500;
  Prompt().Message(text, error ? TMsgKind::Error : TMsgKind::Information);
}

bool TKundeValg::AskBesked(int number, const std::vector<std::string>& values) const {
  return Prompt().Ask(KundeValgBeskedTekst(number, values), TMsgKind::Information, TMsgButtons::YesNo,
                      TModalResult::mrYes) == TModalResult::mrYes;
}

void TKundeValg::Prepare(TKundeValgMode mode, int16_t year, const std::string& yearDigit,
                         const std::string& programTitle) {
  Mode = mode;
  DefaultYear = year;
  if (!yearDigit.empty()) YearDigit = yearDigit[0];
  ProgramTitle = programTitle;
  TBusyScope busy;
  LoadList();
  Sort();
}

bool TKundeValg::ReadList() {
  auto fresh = std::make_unique<TPrvdKundeListObj>();
  const std::string file = ListFile();
  ListError.clear();
  if (!file.empty() && !NoListYet(file)) {
    bool ok = false;
    std::string cause = "filen er beskadiget, eller den er ikke en kundeliste fra dette program";
    std::error_code ec;
    // A folder at the list's name is no damaged list: it is told as what it is.
    if (std::filesystem::is_directory(file, ec)) cause = NotRegularFileText(file);
    else try {
      ok = fresh->LoadAllFromFile(file, [](const TPrvdKundeBlockObj& e) { return IsPlainKundeId(e.GetKundeId()); });
    } catch (const std::exception& e) {
      // The Danish refusal of what stands at the name ("Filen <name> kan ikke bruges: ...") says
      // it all; the reader's own words for a damaged list are no text for the user.
      if (std::string(e.what()).rfind("Filen " + file, 0) == 0) cause = e.what();
    }
    if (!ok) {
      ListError = cause.rfind("Filen " + file, 0) == 0 ? cause : "Kundelisten " + file + " kan ikke læses: " + cause + ".";
      List = std::make_unique<TPrvdKundeListObj>();
      return false;
    }
  }
  List = std::move(fresh);
  return true;
}

bool TKundeValg::LoadList() {
  HasKunder = false;
  if (!ReadList()) {
    // The callers build the list again after this; one word of it is enough.
    if (ToldUnreadable != ListFile())
      Fejl(2, ListError + " Kundelisten bygges op igen ud fra kundefilerne i " + RemoveTrailingBackslash(Root()) + ".");
    ToldUnreadable = ListFile();
    return false;
  }
  ToldUnreadable.clear();
  HasKunder = List->GetCount() > 0;
  return HasKunder;
}

std::unique_ptr<TPrvdKundeBlockObj> TKundeValg::ReadEntry(const std::string& listFile, const std::string& id) {
  if (!IsPlainKundeId(id) || listFile.empty() || NoListYet(listFile)) return nullptr;
  try {
    auto e = List->LoadEntry(listFile, id);
    if (e && !IsPlainKundeId(e->GetKundeId())) return nullptr;
    return e;
  } catch (const std::exception&) {
    return nullptr;
  }
}

void TKundeValg::Sort() { List->Sort(SortField, SortDesc); }

uint8_t TKundeValg::SortFieldOfTag(int tag) {
  switch (tag) {
    case 103: return 2;
    case 104: return 3;
    case 105: return 4;
    case 106: return 5;
    case 107: return 6;
    default: return 0;
  }
}

int TKundeValg::TagOfSortField(uint8_t field) {
  switch (field) {
    case 2: return 103;
    case 3: return 104;
    case 4: return 105;
    case 5: return 106;
    case 6: return 107;
    default: return 102;
  }
}

int TKundeValg::FirstLetter(const std::string& letter, int current) {
  if ((SortField != 0 && SortField != 2) || letter.empty()) return current;
  const std::string wanted = UpperLocale(letter);
  const int start = letter == LastLetter ? current + 1 : 0;
  LastLetter = letter;
  for (int i = std::max(start, 0); i < List->GetCount(); ++i) {
    const std::string key = UpperLocale(List->GetEntry(i)->GetSortKey(SortField));
    if (key.compare(0, wanted.size(), wanted) == 0) return i;
  }
  return current;
}

int TKundeValg::SearchText(const std::string& text, bool byNumber, int start) const {
  const std::string needle = UpperAZ(TrimBlanks(text));
  if (needle.empty()) return -1;
  for (int i = std::max(start, 0); i < List->GetCount(); ++i) {
    const TPrvdKundeBlockObj* e = List->GetEntry(i);
    if (UpperAZ(byNumber ? e->GetKundeId() : e->GetNavn()).find(needle) != std::string::npos) return i;
  }
  return -1;
}

bool TKundeValg::UpdateEntry(TPrvdKundeBlockObj& entry) {
  const int32_t i = List->IndexOfKundeId(entry.GetKundeId());
  if (i >= 0 && List->GetEntry(i)->Year > entry.Year) {
    entry.SetNavn(List->GetEntry(i)->GetNavn());
    entry.Year = List->GetEntry(i)->Year;
  }
  entry.WorkText.clear();
  if (!IsPlainKundeId(entry.GetKundeId())) return false;
  if (WriteKundeEntry(*List, LokalListFile, entry)) return true;
  entry.WorkText = List->ErrorText;
  return false;
}

// ---- serial numbers and opening --------------------------------------------------------------

std::vector<std::string> TKundeValg::LoebeNumre(const std::string& kundeId) {
  std::vector<std::string> items;
  if (!IsPlainKundeId(kundeId) || YearFolder().empty()) return items;
  std::vector<std::string> files = Found(YearFolder(), kundeId + "." + YearDigit + "D?", false);
  std::sort(files.begin(), files.end());
  for (const std::string& f : files) {
    const char last = f.back();
    if (last < '1' || last > '9') continue;
    std::string text;
    try {
      if (auto k = LoadLbnrKommentarFromFile(f)) text = k->Kommentar->GetValue();
    } catch (const std::exception&) {
    }
    if (text.empty()) {
      try {
        uint16_t version = 0;
        if (auto z = LoadZediKundeFromFile(f, version)) {
          text = z->KundeObj->Kommentar->GetValue();
          if (!text.empty()) {
            TPrvdLbnrKommentarObj k;
            k.Kommentar->SetValue(text);
            SaveLbnrKommentarToFile(f, k);
          }
        }
      } catch (const std::exception&) {
      }
    }
    if (text.empty()) text = "Ingen kommentar";
    items.push_back(std::string(1, last) + "#" + text);
  }
  return items;
}

std::string TKundeValg::ChooseFile(const std::string& kundeId) {
  auto e = ReadEntry(LokalListFile, kundeId);
  if (!e) return {};
  std::string digit = std::to_string(e->LoebeNr);
  if (LbNrList) {
    const std::vector<std::string> items = LoebeNumre(kundeId);
    if (items.size() >= 2) {
      const std::string chosen =
          ChooseLoebeNumre ? ChooseLoebeNumre("Vælg specifikt løbenummer", false, items) : std::string();
      if (chosen.empty()) return {};
      digit = chosen.substr(0, 1);
    }
  }
  return e->GetKundeId() + "." + YearDigit + "D" + digit;
}

// ---- rebuild ---------------------------------------------------------------------------------

bool TKundeValg::Rebuild() {
  const std::string file = ListFile();
  if (file.empty()) return false;
  TBusyScope busy;
  if (Mode == TKundeValgMode::Lokal) {
    List = std::make_unique<TPrvdKundeListObj>();
  } else {
    const bool existed = !NoListYet(file);
    if (existed) {
      LoadList();
      // Which customers still have a first serial number in some year folder of the archive.
      std::set<std::string> present;
      for (const auto& sub : PlatformFindEntries(RemoveTrailingBackslash(ArkivRoot), "*")) {
        if (!sub.IsFolder) continue;
        for (const auto& f : PlatformFindEntries(ArkivRoot + sub.Name, "*.?D1")) {
          const std::string stem = UpperStr(CopyBefore(f.Name, "."));
          if (f.Name.size() == stem.size() + 4) present.insert(stem);
        }
      }
      const int n = List->GetCount();
      struct TFremdrift {
        const std::function<void(const std::string&)>& F;
        explicit TFremdrift(const std::function<void(const std::string&)>& f) : F(f) {
          if (F) F("Undersøger kundeliste...");
        }
        ~TFremdrift() {
          if (F) F("");
        }
      } fremdrift(Fremdrift);
      for (int i = n - 1, step = 0; i >= 0; --i, ++step) {
        ReportProgress(step, n, "Undersøger kundeliste...");
        const std::string id = List->GetEntry(i)->GetKundeId();
        if (present.count(UpperStr(id))) continue;
        if (!RemoveKundeEntry(*List, file, id)) Fejl(20);
        List->ExtractEntry(i);
      }
      ReportProgress(n, n, "");
    } else {
      List = std::make_unique<TPrvdKundeListObj>();
    }
  }
  if (Notice) Notice("Opbygger kundeliste...");
  int count = 0;
  Index.clear();
  for (int32_t i = 0; i < List->GetCount(); ++i) Index[List->GetEntry(i)->GetKundeId()] = List->GetEntry(i);
  ScanFolder(Root(), 0, count, 0);
  Index.clear();
  bool written = false;
  std::string cause;
  {
    TLockedList lock(file);
    if (!lock.Ok) {
      cause = lock.Text;
    } else if (List->GetCount() > cMaxObjListCount) {
      // The list file's directory counts its entries in a signed 16-bit field.
      cause = "Kundelisten " + file + " kan ikke gemmes: en kundeliste kan rumme højst " +
              std::to_string(cMaxObjListCount) + " kunder, og der er " + std::to_string(List->GetCount()) +
              " i " + RemoveTrailingBackslash(Root()) + ". Flyt kunder til arkivet, eller del kunderne på flere datamapper.";
    } else {
      try {
        written = List->SaveAllToFile(file, true);
      } catch (const ERunError& e) {
        cause = WriteFailedText(file, e.Code);  // the stream's unexpected I/O code
      } catch (const EInOutError& e) {
        cause = std::string(e.what()).find(file) == std::string::npos ? WriteFailedText(file, e.ErrorCode) : e.what();
      } catch (const std::exception& e) {
        cause = e.what();
      }
      if (!written && cause.find(file) == std::string::npos)
        cause = "Kundelisten " + file + " kunne ikke skrives" + (cause.empty() ? std::string(".") : ": " + cause);
    }
  }
  if (Notice) Notice("");
  HasKunder = List->GetCount() > 0;
  Sort();
  if (!written)
    Fejl(1, cause + "\r\rListen, der blev bygget (" + std::to_string(List->GetCount()) +
                " kunder), vises, men den er ikke gemt.");
  return written;
}

void TKundeValg::ScanFolder(const std::string& folder, int year, int& count, int depth) {
  const std::string dir = RemoveTrailingBackslash(folder);
  if (depth < 4) {
    for (const auto& sub : PlatformFindEntries(dir, "*")) {
      if (!sub.IsFolder || !IsAllDigits(sub.Name)) continue;
      int y = DefaultYear;
      if (sub.Name.size() <= 9) y = std::stoi(sub.Name);
      if (YearLimitSwitch && IsAllDigits(YearLimit) && !YearLimit.empty() && y > std::stoi(YearLimit)) continue;
      ScanFolder(Slash(folder) + sub.Name, y, count, depth + 1);
    }
  }
  for (const auto& f : PlatformFindEntries(dir, "*.?D1")) {
    if (!f.IsFile || f.Name.empty() || f.Name.back() < '0' || f.Name.back() > '9') continue;
    const std::string path = Slash(folder) + f.Name;
    ++count;
    if (Notice && (count == 1 || count % 50 == 0))
      Notice("Opbygger kundeliste fra " + RemoveTrailingBackslash(folder) + ". Antal: " + std::to_string(count));
    std::unique_ptr<TPrvdStamdataObj> stam;
    std::string aarsag = "Filen er ingen kundefil, som dette program kan læse, eller den har ingen stamdata.";
    try {
      stam = LoadStamdataFromFile(path);
    } catch (const std::exception& e) {
      stam = nullptr;
      aarsag = e.what();
    }
    if (!stam) {
      ShowError("Stamdata til kunde: " + path + " kunne ikke læses." + "\r\n\r\n" + aarsag + "\r\n\r\n" +
                "Kunden er kun med i kundelisten, hvis stamdata findes i et " + "\r\n" +
                "andet indkomst år end det hvor fejlen er sket.");
      continue;
    }
    const std::string id = UpperStr(CopyBefore(f.Name, "."));
    if (!IsPlainKundeId(id)) continue;
    auto e = std::make_unique<TPrvdKundeBlockObj>();
    e->SetKundeId(id);
    e->LoebeNr = static_cast<int16_t>(f.Name.back() - '0');
    const TStamdataRec& r = stam->Rec;
    e->SetNavn(r.Navn1.Get());
    e->SetOprOpr(r.OprOpr.Get());
    e->OprDato = r.OprDato;
    e->SetRetOpr(r.RetOpr.Get());
    e->RetDato = r.RetDato;
    e->OptDato = 0;
    e->Year = static_cast<int16_t>(year);
    Merge(std::move(e));
  }
}

void TKundeValg::Merge(std::unique_ptr<TPrvdKundeBlockObj> n) {
  auto it = Index.find(n->GetKundeId());
  if (it == Index.end()) {
    TPrvdKundeBlockObj* raw = n.get();
    List->AddEntry(std::move(n));
    Index[raw->GetKundeId()] = raw;
    return;
  }
  TPrvdKundeBlockObj& e = *it->second;
  if (e.Year < n->Year || (e.Year == n->Year && e.RetDato < n->RetDato)) {
    e.SetNavn(n->GetNavn());
    e.Year = n->Year;
  }
  if (e.RetDato < n->RetDato && e.GetOptOpr().empty()) n->CopyTo(e);
  if (n->LoebeNr < e.LoebeNr) e.LoebeNr = 1;
}

// ---- archive, fetch, release -----------------------------------------------------------------

void TKundeValg::Archive(const std::vector<std::string>& kundeIds) {
  if (Mode != TKundeValgMode::Lokal) {
    Fejl(60);
    return;
  }
  for (const std::string& id : kundeIds) {
    ArchiveOne(id);
    if (WindowGone) return;
  }
  LoadList();
  Sort();
}

void TKundeValg::Fetch(const std::vector<std::string>& kundeIds) {
  if (Mode != TKundeValgMode::Arkiv) {
    Fejl(61);
    return;
  }
  for (const std::string& id : kundeIds) {
    FetchOne(id);
    if (WindowGone) return;
  }
  LoadList();
  Sort();
}

void TKundeValg::Release(const std::vector<std::string>& kundeIds) {
  if (Mode != TKundeValgMode::Arkiv) {
    Fejl(61);
    return;
  }
  for (const std::string& id : kundeIds) {
    ReleaseOne(id);
    if (WindowGone) return;
  }
  LoadList();
  Sort();
}

namespace {

// The files a transfer made that were not there before go again when it fails.
void RemoveNewTargets(const std::vector<std::string>& made) {
  for (const std::string& f : made) ::unlink(f.c_str());
}

}  // namespace

void TKundeValg::ReportTaken(int ownNumber, int otherNumber, const TPrvdKundeBlockObj& e) const {
  const std::string opt = e.GetOptOpr();
  const std::string id = e.GetKundeId();
  const std::string date = OptDatoDateText(e.OptDato), time = OptDatoTimeText(e.OptDato);
  const bool mine = !opt.empty() && UpperAZ(opt) == UpperAZ(Initials);
  if (ownNumber == 120) {
    const std::string when = "d. " + date + " kl. " + time;
    if (mine) Besked(120, {id, when});
    else Besked(130, {id, opt, when});
    return;
  }
  (void)otherNumber;
  if (!opt.empty() && !mine) Besked(110, {id, opt, date, time});
  else Besked(111, {id});
}

bool TKundeValg::ArchiveOne(const std::string& id) {
  if (ArkivListFile.empty() || !IsPlainKundeId(id)) {
    Fejl(10);
    return false;
  }
  TPrvdKundeListObj arkiv;
  std::unique_ptr<TPrvdKundeBlockObj> arkivEntry;
  if (!NoListYet(ArkivListFile)) {
    try {
      arkivEntry = arkiv.LoadEntry(ArkivListFile, id);
    } catch (const std::exception&) {
      Fejl(50);
      return false;
    }
  }
  LoadList();
  auto local = ReadEntry(LokalListFile, id);
  if (!local) {
    Fejl(10);
    return false;
  }
  const std::vector<std::string> localFiles = Found(DataRoot, id + ".*", true);
  const std::vector<std::string> arkivFiles = Found(ArkivRoot, id + ".?D" + std::to_string(local->LoebeNr), true);
  if (!arkivFiles.empty()) {
    if (!arkivEntry) {
      Fejl(70);
      return false;
    }
    const std::string opt = arkivEntry->GetOptOpr();
    if (opt.empty() || UpperAZ(opt) != UpperAZ(Initials)) {
      ReportTaken(100, 110, *arkivEntry);
      return false;
    }
    if (!AskBesked(100, {id, OptDatoDateText(arkivEntry->OptDato), OptDatoTimeText(arkivEntry->OptDato)}))
      return false;
  }
  // Mark the customer as moving, unless somebody changed its archive entry meanwhile.
  auto marked = arkivEntry ? CopyEntry(*arkivEntry) : CopyEntry(*local);
  marked->SetOptOpr(cFlytteMaerke);
  marked->OptDato = 0;
  const std::optional<std::string> seen =
      arkivEntry ? std::optional<std::string>(arkivEntry->GetOptOpr()) : std::nullopt;
  switch (SwapKundeEntry(arkiv, ArkivListFile, seen, marked.get())) {
    case TCasResult::Done: break;
    case TCasResult::Changed: {
      auto now = arkiv.LoadEntry(ArkivListFile, id);
      if (now) ReportTaken(100, 110, *now);
      else Fejl(70);
      return false;
    }
    case TCasResult::Failed: Fejl(50, arkiv.ErrorText); return false;
  }
  auto undo = [&] { RestoreEntry(arkiv, ArkivListFile, arkivEntry.get(), id); };
  // Copy every file of the customer's year folders and check each copy before anything goes.
  std::vector<std::string> copied, made;
  bool failed = false;
  for (const std::string& f : localFiles) {
    const int year = YearFolderOf(f);
    if (year == 0) continue;
    const std::string folder = ArkivRoot + std::to_string(year);
    if (!ForceFolder(folder)) {
      Fejl(72, folder);
      failed = true;
      break;
    }
    const std::string target = folder + "/" + JustFilename(f);
    const bool existed = Exists(target);
    if (!CopyVerified(f, target)) {
      if (!existed) made.push_back(target);
      failed = true;
      Fejl(40);
      break;
    }
    if (!existed) made.push_back(target);
    copied.push_back(f);
  }
  if (!failed && copied.empty()) {
    Fejl(40);
    failed = true;
  }
  if (failed) {
    RemoveNewTargets(made);
    undo();
    return false;
  }
  for (const std::string& f : copied) {
    if (::unlink(f.c_str()) != 0) {
      Fejl(21, f);
      continue;
    }
    if (FileRemoved) FileRemoved(f);
  }
  local->SetOptOpr("");
  local->OptDato = 0;
  if (SwapKundeEntry(arkiv, ArkivListFile, std::string(cFlytteMaerke), local.get()) != TCasResult::Done)
    Fejl(50, arkiv.ErrorText);
  if (!RemoveKundeEntry(*List, LokalListFile, id)) Fejl(1);
  return true;
}

bool TKundeValg::FetchOne(const std::string& id) {
  LoadList();
  auto e = ReadEntry(ArkivListFile, id);
  if (!e) {
    Fejl(10);
    return false;
  }
  if (!e->GetOptOpr().empty()) {
    ReportTaken(120, 130, *e);
    return false;
  }
  TPrvdKundeListObj arkiv;
  auto marked = CopyEntry(*e);
  marked->SetOptOpr(cFlytteMaerke);
  switch (SwapKundeEntry(arkiv, ArkivListFile, std::string(), marked.get())) {
    case TCasResult::Done: break;
    case TCasResult::Changed: {
      auto now = arkiv.LoadEntry(ArkivListFile, id);
      if (now) ReportTaken(120, 130, *now);
      else Fejl(10);
      return false;
    }
    case TCasResult::Failed: Fejl(50, arkiv.ErrorText); return false;
  }
  // From here on a stop puts the free entry back.
  auto undo = [&] {
    auto back = CopyEntry(*e);
    if (SwapKundeEntry(arkiv, ArkivListFile, std::string(cFlytteMaerke), back.get()) == TCasResult::Failed)
      Fejl(50, arkiv.ErrorText);
  };
  std::vector<std::pair<std::string, std::string>> moves;
  for (const std::string& f : Found(ArkivRoot, id + ".?D?", true)) {
    const int year = YearFolderOf(f);
    if (year == 0) continue;
    const std::string folder = DataRoot + std::to_string(year);
    if (!ForceFolder(folder)) {
      Fejl(72, folder);
      undo();
      return false;
    }
    moves.emplace_back(f, folder + "/" + JustFilename(f));
  }
  const bool anyExists = std::any_of(moves.begin(), moves.end(), [](const auto& m) { return Exists(m.second); });
  if (anyExists && !AskBesked(140, {id})) {
    undo();
    return false;
  }
  std::vector<std::string> made;
  bool failed = moves.empty();
  for (const auto& [from, to] : moves) {
    const bool existed = Exists(to);
    const bool ok = CopyVerified(from, to);
    if (!existed && Exists(to)) made.push_back(to);
    if (!ok) {
      failed = true;
      break;
    }
  }
  if (failed) {
    Fejl(40);
    RemoveNewTargets(made);
    undo();
    return false;
  }
  auto taken = CopyEntry(*e);
  taken->SetOptOpr(UpperAZ(Initials));
  taken->OptDato = Now();
  if (SwapKundeEntry(arkiv, ArkivListFile, std::string(cFlytteMaerke), taken.get()) != TCasResult::Done) {
    Fejl(50, arkiv.ErrorText);
    return false;
  }
  if (!WriteKundeEntry(*List, LokalListFile, *taken)) Fejl(1, List->ErrorText);
  return true;
}

void TKundeValg::ReleaseOne(const std::string& id) {
  LoadList();
  auto e = ReadEntry(ArkivListFile, id);
  if (!e) {
    Fejl(10);
    return;
  }
  const std::string opt = e->GetOptOpr();
  if (opt.empty()) return;
  if (UpperAZ(opt) != UpperAZ(Initials)) {
    Besked(170, {id, opt});
    return;
  }
  auto freed = CopyEntry(*e);
  freed->SetOptOpr("");
  freed->OptDato = 0;
  TPrvdKundeListObj arkiv;
  const TCasResult r = SwapKundeEntry(arkiv, ArkivListFile, opt, freed.get());
  if (r == TCasResult::Failed) Fejl(50, arkiv.ErrorText);
}

// ---- delete ----------------------------------------------------------------------------------

void TKundeValg::Delete(const std::vector<std::string>& kundeIds) {
  if (kundeIds.empty()) return;
  std::optional<TSletValg> given;
  const bool many = kundeIds.size() > 1;
  if (many) {
    TSletValg choice = TSletValg::AlleAar;
    if (Mode == TKundeValgMode::Lokal) {
      if (!AskSletValg || !AskSletValg("Valgte kunder", true, true, choice)) return;
    }
    given = choice;
  }
  bool yesToAll = false;
  for (const std::string& id : kundeIds) {
    const bool goOn = DeleteOne(id, given, many, yesToAll);
    if (WindowGone) return;
    if (!goOn) break;
  }
  LoadList();
  Sort();
}

bool TKundeValg::DeleteOne(const std::string& id, std::optional<TSletValg> given, bool many, bool& yesToAll) {
  LoadList();
  auto e = ReadEntry(ListFile(), id);
  if (!e) {
    Fejl(10);
    return true;
  }
  const std::string name = e->GetNavn();
  const std::string opt = e->GetOptOpr();
  if (Mode == TKundeValgMode::Arkiv && !opt.empty() && UpperAZ(opt) != UpperAZ(Initials)) {
    Besked(160, {id, opt});
    return true;
  }
  TSletValg scope = TSletValg::AlleAar;
  std::vector<std::string> items;
  if (given) {
    scope = *given;
  } else if (Mode == TKundeValgMode::Lokal) {
    items = LoebeNumre(id);
    if (!AskSletValg || !AskSletValg(name, !items.empty(), items.size() >= 2, scope)) return false;
  }
  std::string chosen;
  if (scope == TSletValg::Loebenumre) {
    if (items.empty()) items = LoebeNumre(id);
    chosen = ChooseLoebeNumre ? ChooseLoebeNumre("Slet specifikke løbenumre", true, items) : std::string();
    if (chosen.empty()) return false;
  }
  const std::vector<std::string> all = Found(Root(), id + ".?D?", true);
  std::vector<std::string> found = scope == TSletValg::AlleAar ? all : Found(YearFolder(), id + ".?D?", false);
  const bool otherYears = all.size() > found.size();
  if (found.empty()) {
    Besked(181, {name});
    return true;
  }
  if (!yesToAll) {
    const int number = scope == TSletValg::AlleAar ? 150 : scope == TSletValg::IndevaerendeAar ? 152 : 153;
    const std::vector<std::string> values =
        scope == TSletValg::AlleAar ? std::vector<std::string>{name} : std::vector<std::string>{name, YearText(), YearText()};
    if (many) {
      const std::string text = KundeValgBeskedTekst(number, values);
      const TJaNejAlle a = AskJaNejAlle ? AskJaNejAlle(text) : (AskYesNo(text) ? TJaNejAlle::Ja : TJaNejAlle::Nej);
      if (a == TJaNejAlle::Nej) return true;
      if (a == TJaNejAlle::Alle) yesToAll = true;
    } else if (!AskBesked(number, values)) {
      return true;
    }
    if (Mode == TKundeValgMode::Arkiv && !AskBesked(151, {})) return true;
  }
  if (WindowGone) return false;
  std::vector<std::string> targets;
  if (scope == TSletValg::Loebenumre) {
    for (const char d : chosen) targets.push_back(YearFolder() + id + "." + YearDigit + "D" + d);
  } else {
    targets = found;
  }
  bool lockedByOther = false, serialOneGone = false;
  for (const std::string& f : targets) {
    const std::string lockPath = JustPathname(f) + "/" + StripAfterLastDot(JustFilename(f)) + ".LCK";
    TLockFile lock;
    if (lock.Acquire(lockPath) != TLockResult::Locked) {
      Besked(182, {f});
      lockedByOther = true;
      if (scope != TSletValg::Loebenumre) break;
      continue;
    }
    if (::unlink(f.c_str()) != 0) {
      if (errno != ENOENT) Fejl(21, f);
    } else {
      if (f.back() == '1') serialOneGone = true;
      if (FileRemoved) FileRemoved(f);
    }
    lock.Release();
  }
  if (!lockedByOther) {
    bool removeEntry = false;
    switch (scope) {
      case TSletValg::AlleAar: removeEntry = true; break;
      case TSletValg::IndevaerendeAar: removeEntry = !otherYears || e->LoebeNr != 1; break;
      case TSletValg::Loebenumre: removeEntry = !otherYears && serialOneGone; break;
    }
    if (removeEntry && !RemoveKundeEntry(*List, ListFile(), id)) Fejl(20);
  }
  LoadList();
  if (!yesToAll && !lockedByOther) {
    const int number = scope == TSletValg::AlleAar ? 180 : scope == TSletValg::IndevaerendeAar ? 193 : 194;
    Besked(number, {name});
  }
  return true;
}
