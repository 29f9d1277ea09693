// The PDF file of a print when the printer is a PDF file: each print is proposed a file of its
// own, in the folder of the last one and named after the customer and the printout, and an
// existing file is replaced only when the user says so. One rule for every module's prints.
#pragma once

#include <functional>
#include <string>

class TPrtPrinter;

// The proposed file: LastFile's folder, "<Kunde> <Udskrift>.pdf" with the characters a file
// name cannot hold replaced by "-".
std::string ProposedPdfFile(const std::string& lastFile, const std::string& kunde, const std::string& udskrift);

// Whether Printer prints into a PDF file.
bool PrintsToPdf(const TPrtPrinter& printer);

// For a dialog that lets the user choose the file itself: the proposal becomes the printer's
// file, also where no printer queue leaves a PDF file the only choice. Nothing happens when the
// printer prints to a printer.
void ProposePdfFile(TPrtPrinter& printer, const std::string& kunde, const std::string& udskrift);

// True when the printer's file does not exist yet or the user agreed to replace it; true when
// the printer is no PDF file.
bool ConfirmPdfReplace(TPrtPrinter& printer);

// The print's file asked for in the file dialog, the proposal shown, and an existing one
// replaced only on Yes; the chosen file becomes the printer's. False: the print is cancelled.
// True without a question when the printer is no PDF file.
bool ChoosePdfFile(TPrtPrinter& printer, const std::string& kunde, const std::string& udskrift);

// The customer as the file names name it: the customer file's name without its extension.
std::string PdfKunde(const std::string& kundeFil);

// The file dialog: the proposal in, the chosen file out, empty when cancelled. Tests put
// another in its place.
using TPdfFilDialog = std::function<std::string(const std::string& proposal)>;
TPdfFilDialog& PdfFilDialog();
