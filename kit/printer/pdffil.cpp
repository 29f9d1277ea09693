#include "kit/printer/pdffil.h"

#include <QDir>
#include <QStandardPaths>
#include <algorithm>
#include <filesystem>

#include "base/progpaths.h"
#include "base/prompt.h"
#include "base/regini.h"
#include "base/sysregi.h"
#include "kit/dialogs/tqdlgs.h"
#include "kit/printer/printdialoger.h"
#include "kit/printer/tqprint.h"
#include "kit/widgets/modaldialog.h"
#include "platform/folders.h"

namespace {

TTQPrinter* PdfPrinter(TPrtPrinter& printer) {
  auto* p = dynamic_cast<TTQPrinter*>(&printer);
  return p && !p->GetOutputFileName().empty() ? p : nullptr;
}

std::string Fil(std::string text) {
  for (char& c : text)
    if (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|')
      c = '-';
  return text;
}

// The user's own setting, common to the modules.
const char* const cPdfKey = "Udskrift";
const char* const cPdfMappe = "PdfMappe";

bool InProgramFolder(const std::string& folder) {
  const std::string program = ProgramFolder();
  return folder == program || folder.rfind(program + "/", 0) == 0;
}

std::string Spoerg(const std::vector<std::string>& filer) {
  std::error_code ec;
  std::vector<std::string> findes;
  // A folder is no file to replace: the job itself says so.
  for (const std::string& f : filer)
    if (std::filesystem::exists(f, ec) && !std::filesystem::is_directory(f, ec)) findes.push_back(f);
  if (findes.empty()) return "";
  if (findes.size() == 1) return "Filen " + findes[0] + " findes allerede.\r\n\r\nØnsker du at erstatte den?";
  const std::size_t andre = findes.size() - 1;
  return "Filen " + findes[0] + " og " + std::to_string(andre) + (andre == 1 ? " anden" : " andre") +
         " af udskriftens filer findes allerede.\r\n\r\nØnsker du at erstatte dem?";
}

// Asked unless the print dialog that chose the printer's file has asked about it already.
bool MaaErstatte(TTQPrinter& printer, std::vector<std::string> filer) {
  const std::string spurgt = printer.TakeReplaceAsked();
  if (!spurgt.empty()) filer.erase(std::remove(filer.begin(), filer.end(), spurgt), filer.end());
  const std::string spoergsmaal = Spoerg(filer);
  return spoergsmaal.empty() || Prompt().Ask(spoergsmaal, TMsgKind::Confirmation, TMsgButtons::YesNo,
                                             TModalResult::mrNo) == TModalResult::mrYes;
}

}  // namespace

std::string ProposedFolder(const std::string& lastUsed) {
  // The program folder is not the user's to write in.
  if (!lastUsed.empty() && !InProgramFolder(lastUsed) && PlatformFolderExists(lastUsed)) return lastUsed;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return (!documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath()).toStdString();
}

std::string LastPdfFolder() {
  std::string folder;
  try {
    folder = ReadStrFromRegDB(0, BuildCommonRegKey(cPdfKey), cPdfMappe, "");
  } catch (const std::exception&) {
  }
  return ProposedFolder(folder);
}

void RememberPdfFolder(const std::string& file) noexcept {
  try {
    const std::string folder = std::filesystem::absolute(std::filesystem::path(file).parent_path()).string();
    if (folder.empty() || InProgramFolder(folder)) return;
    const std::string key = BuildCommonRegKey(cPdfKey);
    if (ReadStrFromRegDB(0, key, cPdfMappe, "") != folder) WriteStrToRegDB(0, key, cPdfMappe, folder);
  } catch (const std::exception&) {
  }
}

std::string ProposedPdfFile(const std::string& lastFile, const std::string& kunde, const std::string& udskrift) {
  std::filesystem::path folder = std::filesystem::path(lastFile).parent_path();
  if (folder.empty() || !PlatformFolderExists(folder.string())) folder = LastPdfFolder();
  std::string name = kunde.empty() ? udskrift : udskrift.empty() ? kunde : kunde + " " + udskrift;
  if (name.empty()) name = "Udskrift";
  return (folder / (Fil(name) + ".pdf")).string();
}

bool PrintsToPdf(const TPrtPrinter& printer) {
  const auto* p = dynamic_cast<const TTQPrinter*>(&printer);
  return p && !p->GetOutputFileName().empty();
}

void ProposePdfFile(TPrtPrinter& printer, const std::string& kunde, const std::string& udskrift, bool keepUsersName) {
  // With no printer queue the print dialog can only write a PDF: propose its name there too.
  auto* p = dynamic_cast<TTQPrinter*>(&printer);
  if (!p || (p->GetOutputFileName().empty() && !p->GetPrinters().empty())) return;
  const std::string& fil = p->GetOutputFileName();
  const TTQPrinter::TPdfProposal& sidst = p->PdfProposal;
  if (keepUsersName && !fil.empty() && fil != sidst.File && sidst.Kunde == kunde && sidst.Udskrift == udskrift) return;
  NotePdfProposal(*p, ProposedPdfFile(fil, kunde, udskrift), kunde, udskrift);
}

void NotePdfProposal(TTQPrinter& printer, const std::string& fil, const std::string& kunde, const std::string& udskrift) {
  printer.PdfProposal = {fil, kunde, udskrift};
  printer.SetOutputFileName(fil);
}

bool ConfirmPdfReplace(TPrtPrinter& printer) {
  TTQPrinter* p = PdfPrinter(printer);
  return !p || MaaErstatte(*p, {p->JobFileName()});
}

bool ConfirmPdfReplace(TPrtPrinter& printer, const std::vector<TPrtJob>& jobs) {
  TTQPrinter* p = PdfPrinter(printer);
  if (!p) return true;
  std::vector<std::string> filer;
  for (const TPrtJob& job : jobs) filer.push_back(JobFileName(p->GetOutputFileName(), job.FileNumber, job.Title));
  return MaaErstatte(*p, filer);
}

bool ChoosePdfFile(TPrtPrinter& printer, const std::string& kunde, const std::string& udskrift) {
  // With no printer queue a window's own print button proposes the PDF file as the print dialog
  // does; a cancel leaves no file chosen.
  auto* tq = dynamic_cast<TTQPrinter*>(&printer);
  const bool kunPdf = tq && tq->GetOutputFileName().empty() && tq->GetPrinters().empty();
  if (kunPdf) ProposePdfFile(printer, kunde, udskrift);
  TTQPrinter* p = PdfPrinter(printer);
  if (!p) return true;
  p->TakeReplaceAsked();  // the file dialog asks nothing: the print does
  const std::string forslag = ProposedPdfFile(p->GetOutputFileName(), kunde, udskrift);
  for (;;) {
    std::string fil = PdfFilDialog()(forslag);
    if (fil.empty()) {
      if (kunPdf) p->SetOutputFileName("");
      return false;
    }
    if (std::filesystem::path(fil).extension().empty()) fil += ".pdf";
    const std::string foer = p->GetOutputFileName();
    p->SetOutputFileName(fil);
    if (ConfirmPdfReplace(*p)) return true;
    p->SetOutputFileName(foer);
  }
}

bool ShowPrinterSetupFor(TCommonDialog& dlg, const std::string& kunde, const std::string& udskrift) {
  TTQPrinter& printer = TQPrinter();
  if (!printer.GetOutputFileName().empty()) ProposePdfFile(printer, kunde, udskrift, true);
  return ShowPrinterSetup(dlg, printer, kunde, udskrift);
}

bool ShowPrinterSetupFor(const std::string& kunde, const std::string& udskrift) {
  TPrinterSetupDlg dlg(TQPrinter());
  return ShowPrinterSetupFor(dlg, kunde, udskrift);
}

std::function<bool(TPrtPrinter&)> PdfFileCheck(const std::string& kunde, const std::string& udskrift) {
  return [kunde, udskrift](TPrtPrinter& printer) { return ChoosePdfFile(printer, kunde, udskrift); };
}

std::string PdfKunde(const std::string& kundeFil) {
  return std::filesystem::path(kundeFil).stem().string();
}

TPdfFilDialog& PdfFilDialog() {
  static TPdfFilDialog dialog = [](const std::string& forslag) {
    return AskFileName(DialogOwner(), "Udskriv til PDF-fil", forslag, "PDF-filer (*.pdf)", true);
  };
  return dialog;
}
