// The print form of one printout in every module: the preview, table, print component and
// sectioned builder it carries, the answers to the print component's events, and the page
// header and footer sections that every printout takes from the user's definition files. The
// modules differ in the files, the code source, the first-page footer and the page rules.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "print/hiprntnt.h"
#include "print/prtprog.h"
#include "print/prttableprint.h"
#include "kit/printer/prtview.h"
#include "print/stdzedikodeparser.h"

class QPrinter;
class TPrtPrinter;
class TPrintDlg;

// What a module's print form differs in.
struct TFormPrintParams {
  // The definition files in the settings folder, Danish and English; a module that prints in
  // one language names its file twice.
  std::string HeaderFiles[2] = {"HeadDK09.dat", "HeadUK09.dat"};
  std::string FooterFiles[2] = {"FootDK09.dat", "FootUK09.dat"};
  // The first page takes the first-page footer.
  bool FormFooterFirst = true;
  // The accounts module's page rules (TPrtEngineState); off for the tax module.
  bool HorzSplitOn = false;
  bool NestedBlockBreakOn = false;
  bool BlankTextOn = false;
  // The blank 0.1 cm sections before the lines: their output target and the kinds of the
  // header's pair; the accounts put a pair before the footer lines too (first-page and other
  // footers) and place the header's upper-left cell in the margin as the definition says.
  uint8_t BlankTarget = ot_Printer;
  uint8_t HeaderBlankKinds[2] = {sk_Heading, sk_PageHeader};
  bool FooterBlanks = false;
  bool MarginFromDefinition = false;
  // The accounts print without an installed printer: the print dialog offers the PDF file.
  bool PdfWithoutPrinter = false;
};

// The tax module's form: the files by language, the first-page footer, no page rules.
inline TFormPrintParams TaxFormPrintParams() { return {}; }
// The accounts module's form on its two files (the year's "HeadPR"/"FootPR" names), with the
// horizontal split and the blank-text rule; the statement output adds the nested-block break.
TFormPrintParams AccountsFormPrintParams(const std::string& headerFile, const std::string& footerFile,
                                         bool nestedBlockBreak);

class TFormPrint {
public:
  // Printer: the program's printer object in the program, a recording one in tests. Kilde: what
  // the header and footer codes are filled from, once for the printout.
  TFormPrint(TPrtPrinter& printer, TZediKodeKilde kilde, TFormPrintParams params = TaxFormPrintParams());
  ~TFormPrint();
  TFormPrint(const TFormPrint&) = delete;
  TFormPrint& operator=(const TFormPrint&) = delete;

  // The header or footer sections of the definition of the language into HiPrint; the codes of
  // their cells are expanded in the same language.
  void AddHeaderSections(THiPrintNT& hiPrint, bool english);
  void AddFooterSections(THiPrintNT& hiPrint, bool english);

  // The printout's orientation from the program's printer as it is now set (its settings or the
  // print dialog chose it); a recording printer leaves the form's portrait.
  void TakePrinterOrientation();
  // Preview; when the preview closes with "print", prints.
  void PreviewAndPrint();
  void PrintDirect();
  // The job's name (and a PDF file's title) when it is printed; empty leaves the printer's.
  std::string Title;
  // Tests answer the print dialog that offers the PDF file (PdfWithoutPrinter), as the print
  // dialog's runner does (kit/printer/printdialoger.h).
  std::function<bool(QPrinter& request, std::string& printerName)> RunPrintDialog;
  // A print that shows no print dialog of its own sets this: when the printer prints into a PDF
  // file, the print gets a file of its own ("<customer> <Title>.pdf" in the last one's folder),
  // and an existing file is replaced only when the user says so.
  bool AskPdfFile = false;
  std::string PdfFilKunde;

  void ProgPrintCreatePrint(TObjBase* sender);
  void ProgPrintGetHeader(TObjBase* sender, bool isFormHeader);
  void ProgPrintGetFooter(TObjBase* sender, bool isFormFooter);
  void ProgPrintGetUserCode2(TObjBase* sender, uint8_t mode, uint16_t page, uint16_t totPages, std::string& codeStr);

  // The settings folder with its trailing "/": the program folder's "Indstillinger".
  std::string SettingsFolder;
  TZediKodeKilde Kilde;
  const TFormPrintParams Params;
  // The language the header and footer sections were built in.
  bool English = false;

  TViewPrint ViewPrint1;
  TTablePrint TablePrint1;
  TProgPrint ProgPrint;
  // The printout's builder replaces the form's own before printing.
  THiPrintNT* HiPrintNT;
  // A printout that writes its body through the print and table components itself (the
  // business printouts) sets this; the builder then gives only the headers and footers.
  std::function<void()> OnCreateBody;

private:
  // Whether the job may start: see PdfWithoutPrinter.
  bool PrintTargetReady();
  std::string DefinitionFile(bool header) const;
  void AddSectionsOf(TPrintDlg& dlg, THiPrintNT& hiPrint, bool english, bool header);
  THiPrintNT OwnHiPrintNT;
};

// The header and then the footer sections of a printout, on its print form.
void AddHeaderFooterSections(TFormPrint& formPrint, THiPrintNT& hiPrint, bool english);
