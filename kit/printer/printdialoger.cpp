#include "kit/printer/printdialoger.h"

#include <algorithm>

#include "kit/printer/pdffil.h"
#include "kit/printer/tqprint.h"

bool ShowPrinterSetup(ITQPrinter& printer, const TSystemDialogRunner& run) {
  TPrinterSetupDlg dlg(printer);
  dlg.RunSystemDialog = run;
  auto* p = dynamic_cast<TTQPrinter*>(&printer);
  return p ? ShowPrinterSetup(dlg, *p, "", "") : dlg.Execute();
}

bool ShowPrinterSetup(TCommonDialog& dlg, TTQPrinter& printer, const std::string& kunde, const std::string& udskrift) {
  // The system dialog's own proposal is a "print.pdf" in the current folder.
  const bool foreslaa = printer.GetOutputFileName().empty() && printer.GetPrinters().empty();
  if (foreslaa) NotePdfProposal(printer, ProposedPdfFile("", kunde, udskrift), kunde, udskrift);
  if (dlg.Execute()) return true;
  if (foreslaa) printer.SetOutputFileName("");
  return false;
}

bool ShowPrinterSetup() { return ShowPrinterSetup(TQPrinter()); }

bool ShowPrintDialog(TPrinterSettings& settings, ITQPrinter& printer, const TSystemDialogRunner& run) {
  TPrinterDlg dlg(printer);
  dlg.RunSystemDialog = run;
  dlg.Collate = true;
  if (!dlg.Execute()) return false;
  const std::vector<std::string> printers = printer.Printers();
  const int i = printer.PrinterIndex();
  settings.PrinterName = i >= 0 && i < static_cast<int>(printers.size()) ? printers[static_cast<size_t>(i)] : "";
  settings.Copies = dlg.Copies();
  settings.Collate = dlg.Collate;
  settings.FromPage = dlg.FromPage;
  settings.ToPage = dlg.ToPage;
  settings.PrintToFile = dlg.PrintToFile;
  settings.PrintRange = dlg.PrintRange;
  return true;
}

bool ShowPrintDialog(TPrinterSettings& settings) { return ShowPrintDialog(settings, TQPrinter()); }

bool OfferPdfWithoutPrinter(TTQPrinter& printer, const TSystemDialogRunner& run) {
  if (!printer.GetOutputFileName().empty() || !printer.GetPrinters().empty()) return true;
  std::string name = printer.Title.empty() ? std::string("Udskrift") : printer.Title;
  std::replace(name.begin(), name.end(), '/', '-');
  printer.SetOutputFileName(LastPdfFolder() + "/" + name + ".pdf");
  TPrinterSettings settings;
  if (ShowPrintDialog(settings, printer, run)) return true;
  printer.SetOutputFileName("");
  return false;
}

bool ShowJobPrintDialog(TTQPrinter& printer, const std::string& udskrift, const TSystemDialogRunner& run) {
  if (printer.Printing()) printer.EndDoc();
  const std::string foer = printer.GetOutputFileName();
  ProposePdfFile(printer, "", udskrift);
  TPrinterDlg dlg(printer);
  if (run) dlg.RunSystemDialog = run;
  if (dlg.Execute() && ConfirmPdfReplace(printer)) return true;
  // Cancelled: the file chosen before stays chosen, and none when none was.
  printer.SetOutputFileName(foer);
  return false;
}
