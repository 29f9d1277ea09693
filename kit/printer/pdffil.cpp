#include "kit/printer/pdffil.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <filesystem>

#include "base/prompt.h"
#include "kit/printer/tqprint.h"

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

}  // namespace

std::string ProposedPdfFile(const std::string& lastFile, const std::string& kunde, const std::string& udskrift) {
  std::filesystem::path folder = std::filesystem::path(lastFile).parent_path();
  if (folder.empty()) {
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty() || !QDir(docs).exists()) docs = QDir::homePath();
    folder = docs.toStdString();
  }
  std::string name = kunde.empty() ? udskrift : udskrift.empty() ? kunde : kunde + " " + udskrift;
  if (name.empty()) name = "Udskrift";
  return (folder / (Fil(name) + ".pdf")).string();
}

bool PrintsToPdf(const TPrtPrinter& printer) {
  const auto* p = dynamic_cast<const TTQPrinter*>(&printer);
  return p && !p->GetOutputFileName().empty();
}

void ProposePdfFile(TPrtPrinter& printer, const std::string& kunde, const std::string& udskrift) {
  // With no printer queue the print dialog can only write a PDF: propose its name there too.
  auto* p = dynamic_cast<TTQPrinter*>(&printer);
  if (p && (!p->GetOutputFileName().empty() || p->GetPrinters().empty()))
    p->SetOutputFileName(ProposedPdfFile(p->GetOutputFileName(), kunde, udskrift));
}

bool ConfirmPdfReplace(TPrtPrinter& printer) {
  TTQPrinter* p = PdfPrinter(printer);
  if (!p) return true;
  std::error_code ec;
  const std::string fil = p->JobFileName();
  // A folder is no file to replace: the job itself says so.
  if (!std::filesystem::exists(fil, ec) || std::filesystem::is_directory(fil, ec)) return true;
  return Prompt().Ask("Filen " + fil + " findes allerede.\r\n\r\nØnsker du at erstatte den?", TMsgKind::Confirmation,
                      TMsgButtons::YesNo, TModalResult::mrNo) == TModalResult::mrYes;
}

bool ChoosePdfFile(TPrtPrinter& printer, const std::string& kunde, const std::string& udskrift) {
  TTQPrinter* p = PdfPrinter(printer);
  if (!p) return true;
  const std::string forslag = ProposedPdfFile(p->GetOutputFileName(), kunde, udskrift);
  for (;;) {
    std::string fil = PdfFilDialog()(forslag);
    if (fil.empty()) return false;
    if (std::filesystem::path(fil).extension().empty()) fil += ".pdf";
    const std::string foer = p->GetOutputFileName();
    p->SetOutputFileName(fil);
    if (ConfirmPdfReplace(*p)) return true;
    p->SetOutputFileName(foer);
  }
}

std::string PdfKunde(const std::string& kundeFil) {
  return std::filesystem::path(kundeFil).stem().string();
}

TPdfFilDialog& PdfFilDialog() {
  static TPdfFilDialog dialog = [](const std::string& forslag) {
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), "Udskriv til PDF-fil",
                                        QString::fromStdString(forslag), "PDF-filer (*.pdf)", nullptr,
                                        QFileDialog::DontConfirmOverwrite)
        .toStdString();
  };
  return dialog;
}
