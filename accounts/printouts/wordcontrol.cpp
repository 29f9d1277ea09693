#include "accounts/printouts/wordcontrol.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "accounts/core/texts/prtekstbehandling.h"
#include "accounts/core/prdokumenter.h"
#include "accounts/printouts/kontorvagt.h"
#include "base/prompt.h"
#include "base/regini.h"
#include "platform/atomicfile.h"
#include "platform/folders.h"
#include "platform/officeprogram.h"
#include "platform/process.h"
#include "print/rtfplace.h"

std::string WordWaitText() {
  return "Denne dialog lukker automatisk når " + WordProcessorName() +
         " lukker.\rLukker dialogen ikke skal du trykke på 'OK' knappen";
}

namespace {

// More rounds than any document of the output has bookmarks: a part text that brings bookmarks
// of its own never keeps the rounds going.
constexpr int cMaxRounds = 10000;

bool ReadWhole(const std::string& file, std::string& bytes) {
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return false;
  bytes.clear();
  char buf[65536];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.append(buf, n);
  const bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

// A bookmark's part file, never outside the temporary folder.
std::string PartFile(const std::string& folder, const std::string& name) {
  if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") return {};
  return folder + "/" + name + ".rtf";
}

}  // namespace

// ---- The word processor ----

std::string TWordApplication::ProfileFolder() const {
  if (!Profile.empty()) return Profile;
  const std::string own = PROfficeProfileFolder();
  return own.empty() ? PlatformTempFolder() + "/kontorprofil" : own + "/tekst";
}

bool TWordApplication::Connect() {
  if (Program.empty()) FindWord(Program);
  IsConnected = !Program.empty();
  return IsConnected;
}

void TWordApplication::Disconnect() { IsConnected = false; }

bool TWordApplication::Open(const std::string& file, bool view, const std::string& kept) {
  Pid = PlatformOfficeOpen(Program, file, ProfileFolder(), view);
  Viewing = view;
  WatchOfficeProgram(Pid, file, OfficeEndedNotice("Tekstbehandlingen", "dokumentet", file) + kept);
  return Pid > 0;
}

std::string TWordApplication::OpenFailure(const std::string& file) const {
  if (!OfficeProgramShowsWindows(Program)) return OfficeNoWindowsReason() + ". Dokumentet er gemt i \"" + file + "\".";
  return "Tekstbehandlingen kunne ikke startes med \"" + file + "\"";
}

bool TWordApplication::Running() {
  if (Pid <= 0) return false;
  if (OfficeProgramRunning(Pid)) return true;
  Pid = -1;
  if (OnQuit) OnQuit();
  return false;
}

void TWordApplication::EndView() {
  if (Pid <= 0 || !Viewing) return;
  if (OfficeProgramRunning(Pid)) PlatformEndProcess(Pid);
  Pid = -1;
  if (OnQuit) OnQuit();
}

std::string TWordApplication::Convert(const std::string& file, const std::string& filter, const std::string& folder) {
  // A profile apart from the windows', so the conversion is never handed to an open window.
  return PlatformOfficeConvert(Program, file, filter, folder, ProfileFolder() + "-konvertering");
}

// ---- The control ----

TWordControl& WordControl() {
  static TWordControl control;
  return control;
}

void TWordControl::SetWordApplication(TWordApplication* word) {
  Word = word;
  if (Word) Word->OnQuit = [this] { WordQuit(); };
}

void TWordControl::Require() const {
  if (!Word) throw EMSWordException("MSWord not assigned");
}

bool TWordControl::Connect() {
  Require();
  Preview = false;
  if (!Word->Connect()) {
    Word->Disconnect();
    throw EMSWordException("Der er ingen tekstbehandling at åbne dokumentet i");
  }
  Waiting = true;
  return true;
}

bool TWordControl::OpenDocument() {
  Require();
  if (DocumentName.empty()) throw EMSWordException("No Documentname given");
  std::string bytes;
  if (!ReadWhole(DocumentName, bytes)) {
    ShowError("Dokumentet \"" + DocumentName + "\" kunne ikke åbnes");
    return false;
  }
  return true;
}

int TWordControl::InsertBookmarkFiles(bool deleteFiles) {
  Require();
  int rounds = 0;
  std::string doc;
  if (!ReadWhole(DocumentName, doc)) {
    ShowError("Dokumentet \"" + DocumentName + "\" kunne ikke læses");
    return 0;
  }
  const std::string original = doc;
  const std::string folder = PlatformTempFolder();
  try {
    TRtfBookmark b;
    while (FirstRtfBookmark(doc, b)) {
      if (++rounds > cMaxRounds) throw Exception("Dokumentet har for mange bogmærker");
      const std::string part = PartFile(folder, b.Name);
      std::string text;
      if (!part.empty() && PlatformFileExists(part)) {
        if (!ReadWhole(part, text)) throw Exception("Filen \"" + part + "\" kunne ikke læses");
        TRtfTables tables;
        if (!ReadRtfTables(doc, tables))
          throw Exception("Dokumentets skrifttabel kan ikke udvides: teksten \"" + b.Name + "\" kan ikke indsættes");
        const std::string placed = PlaceRtfText(text, tables);
        doc = doc.substr(0, b.StartBegin) + placed + doc.substr(b.EndEnd);
        doc = ReplaceRtfTables(doc, tables);
      } else {
        // The bookmark goes; what stood between its ends stays.
        if (b.EndBegin != b.StartBegin) doc.erase(b.EndBegin, b.EndEnd - b.EndBegin);
        doc.erase(b.StartBegin, b.StartEnd - b.StartBegin);
      }
      if (deleteFiles && !part.empty()) std::remove(part.c_str());
    }
  } catch (const std::exception& e) {
    ShowError(e.what());
  }
  int err = 0;
  if (doc != original && !AtomicWriteFile(DocumentName, doc, &err))
    ShowError("Dokumentet \"" + DocumentName + "\" kunne ikke skrives (fejl " + std::to_string(err) + ")");
  return rounds;
}

void TWordControl::UpdateFields() { Require(); }

bool TWordControl::ShowPreview() {
  Require();
  UpdateFields();
  Preview = true;
  return true;
}

std::vector<std::string> WordPrintArgs(const TWordPrintSettings& s, bool useDefaultPrinter) {
  std::vector<std::string> args;
  if (!useDefaultPrinter && !s.PrinterName.empty()) {
    args.push_back("-d");
    args.push_back(s.PrinterName);
  }
  args.push_back("-n");
  args.push_back(std::to_string(s.Copies < 1 ? 1 : s.Copies));
  args.push_back("-o");
  args.push_back(s.Collate ? "collate=true" : "collate=false");
  if (s.Range == 2) {
    args.push_back("-P");
    args.push_back(std::to_string(s.FromPage) + "-" + std::to_string(s.ToPage));
  }
  return args;
}

bool TWordControl::PrintDocument(const TWordPrintSettings& settings) {
  Require();
  if (settings.Range == 2 && (settings.FromPage < 1 || settings.ToPage < settings.FromPage)) {
    ShowError("Sideintervallet " + std::to_string(settings.FromPage) + "-" + std::to_string(settings.ToPage) +
              " er ugyldigt");
    return false;
  }
  if (settings.PrintToFile && settings.FileName.empty()) {
    ShowError("Der er ikke angivet en fil at udskrive til");
    return false;
  }
  const std::string folder = PlatformTempFolder();
  const std::string pdf = folder.empty() ? std::string() : Word->Convert(DocumentName, "pdf", folder);
  if (pdf.empty()) {
    ShowError("Dokumentet \"" + DocumentName + "\" kunne ikke gøres klar til udskrift");
    return false;
  }
  struct TRemove {
    const std::string& F;
    ~TRemove() { std::remove(F.c_str()); }
  } remove{pdf};
  if (settings.PrintToFile) {
    std::string bytes;
    int err = 0;
    if (!ReadWhole(pdf, bytes) || !AtomicWriteFile(settings.FileName, bytes, &err)) {
      ShowError("Filen \"" + settings.FileName + "\" kunne ikke skrives");
      return false;
    }
    return true;
  }
  const bool useDefault = ReadBoolSetting(0, ApplicationTitle(), 1, "stdprinter", "Print", {}, {}, {}, false, false);
  std::vector<std::string> args{PrintProgram};
  for (std::string& a : WordPrintArgs(settings, useDefault)) args.push_back(std::move(a));
  args.push_back(pdf);
  const std::string printer = settings.PrinterName.empty() ? std::string() : " \"" + settings.PrinterName + "\"";
  const pid_t pid = PlatformSpawnProcess(args, {});
  int code = -1;
  // A spooler that hangs freezes nothing: the windows are served while it runs, and it is given
  // up after the limit (its file is removed on return, so it is ended).
  if (pid > 0 && !PlatformWaitForProcess(pid, PrintLimitMs, [] { ReportProgress(0, 0); }, &code)) {
    PlatformEndProcess(pid);
    ShowError("Dokumentet kunne ikke sendes til printeren" + printer + ": udskriftssystemet (" + PrintProgram +
              ") svarede ikke inden for " + std::to_string(PrintLimitMs / 1000) + " sekunder.");
    return false;
  }
  if (pid <= 0 || code != 0) {
    ShowError("Dokumentet kunne ikke sendes til printeren" + printer);
    return false;
  }
  return true;
}

void TWordControl::Show(bool visible, bool) {
  Require();
  if (!visible) return;
  if (!Word->Open(DocumentName, Preview)) ShowError(Word->OpenFailure(DocumentName));
}

bool TWordControl::ShowsWindows() {
  if (!Word || (!Word->Connected() && !Word->Connect())) return false;
  return OfficeProgramShowsWindows(Word->Program);
}

void TWordControl::WaitForWord() {
  Require();
  // The module's end takes its word processor away while the notice waits: that ends the wait.
  const auto ended = [this] { return !Word || !Word->Running(); };
  if (WaitDialog) {
    WaitDialog(WordWaitText(), ended);
    return;
  }
  while (!ended()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

bool TWordControl::Quit(bool saveChanges) {
  Require();
  Word->Disconnect();
  Waiting = false;
  if (!saveChanges && DeleteAfterUse && !DocumentName.empty()) std::remove(DocumentName.c_str());
  DocumentName.clear();
  return true;
}

void TWordControl::WordQuit() {
  if (Waiting) Waiting = false;
  if (Word) Word->Disconnect();
  if (DeleteAfterUse && !DocumentName.empty()) std::remove(DocumentName.c_str());
  DocumentName.clear();
}

void EditInWordControl(TWordControl& control, const std::string& file) {
  try {
    control.Connect();
    control.DocumentName = file;
    if (!control.OpenDocument()) return;
    control.DeleteAfterUse = false;
    control.Show(true, false);
    control.WaitForWord();
  } catch (const EMSWordException& e) {
    ShowError(e.what());
  }
}
