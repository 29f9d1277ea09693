// The print dialog operations of the accounts printouts: the printer set-up of the main window's
// printer item, and the print dialog whose choices fill the printer settings record of the
// print dialog window. Both run on the kit's dialogs and the program's printer object.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "kit/dialogs/tqdlgs.h"

struct TPrinterSettings {
  std::string PrinterName;
  int32_t FromPage = 0;
  int32_t ToPage = 0;
  int32_t Copies = 1;
  bool Collate = false;
  bool PrintToFile = false;
  TPrintRange PrintRange = TPrintRange::prAllPages;
};

// Tests answer the system dialog through RunSystemDialog (see TCommonDialog); none: the dialog
// is shown.
using TSystemDialogRunner = std::function<bool(QPrinter& request, std::string& printerName)>;

class TTQPrinter;
// Whether the user confirmed the printer set-up.
bool ShowPrinterSetup(ITQPrinter& printer, const TSystemDialogRunner& run = {});
bool ShowPrinterSetup();
// The printer set-up Dlg of Printer: with no printer queue and no file chosen the PDF file it
// offers is Kunde's and Udskrift's in the last PDF folder (ProposedPdfFile); cancelled, no file
// is chosen.
bool ShowPrinterSetup(TCommonDialog& dlg, TTQPrinter& printer, const std::string& kunde, const std::string& udskrift);
// Collate preset on. Confirmed: the record gets the printer now chosen and the dialog's copies,
// collation, pages, file output and range; cancelled: the record stays as it was.
bool ShowPrintDialog(TPrinterSettings& settings, ITQPrinter& printer, const TSystemDialogRunner& run = {});
bool ShowPrintDialog(TPrinterSettings& settings);

// Whether a job can start on Printer: an installed printer or a chosen file is there, or the
// print dialog, which then offers the PDF file (in the last PDF folder, named after the
// job), was confirmed. Cancelled: nothing is chosen and the job is not to start.
bool OfferPdfWithoutPrinter(TTQPrinter& printer, const TSystemDialogRunner& run = {});

// The print dialog of a job that names its own PDF file (Udskrift, e.g. "Kundeliste"): a job
// still open is ended; when the print goes to a file, or no printer queue is there, the file
// offered is the job's own in the last PDF folder, not the last print's. Whether the user
// confirmed the dialog and, for a file that exists, its replacement; cancelled, the file chosen
// before stays chosen.
bool ShowJobPrintDialog(TTQPrinter& printer, const std::string& udskrift, const TSystemDialogRunner& run = {});
