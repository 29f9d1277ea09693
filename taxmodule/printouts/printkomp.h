// The print form of one tax printout: the preview, table, print component and sectioned
// builder it carries, the answers to the print component's events, and the page header and
// footer sections that every tax printout takes from the user's definition files.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "print/hiprntnt.h"
#include "print/prtprog.h"
#include "print/prttableprint.h"
#include "print/ui/prtview.h"
#include "taxmodule/printouts/stdzedikodeparser.h"

class TPrtPrinter;
class TPrintDlg;

class TFormPrint {
public:
  // Printer: the program's printer object in the program, a recording one in tests. Kilde: what
  // the header and footer codes are filled from.
  TFormPrint(TPrtPrinter& printer, TZediKodeKilde kilde);
  ~TFormPrint();
  TFormPrint(const TFormPrint&) = delete;
  TFormPrint& operator=(const TFormPrint&) = delete;

  // The header or footer sections of the definition of the language into HiPrint; the codes of
  // their cells are expanded in the same language.
  void AddHeaderSections(THiPrintNT& hiPrint, bool english);
  void AddFooterSections(THiPrintNT& hiPrint, bool english);

  // Preview; when the preview closes with "print", prints.
  void PreviewAndPrint();
  void PrintDirect();

  void ProgPrintCreatePrint(TObjBase* sender);
  void ProgPrintGetHeader(TObjBase* sender, bool isFormHeader);
  void ProgPrintGetFooter(TObjBase* sender, bool isFormFooter);
  void ProgPrintGetUserCode2(TObjBase* sender, uint8_t mode, uint16_t page, uint16_t totPages, std::string& codeStr);

  // The settings folder with its trailing "/": the program folder's "Indstillinger".
  std::string SettingsFolder;
  TZediKodeKilde Kilde;
  // The language the header and footer sections were built in.
  bool English = false;

  TViewPrint ViewPrint1;
  TTablePrint TablePrint1;
  TProgPrint ProgPrint;
  // The printout's builder replaces the form's own before printing.
  THiPrintNT* HiPrintNT;

private:
  void AddSectionsOf(TPrintDlg& dlg, THiPrintNT& hiPrint, bool english, bool header);
  THiPrintNT OwnHiPrintNT;
};

// The header and then the footer sections of a tax printout, on its print form.
void AddHeaderFooterSections(TFormPrint& formPrint, THiPrintNT& hiPrint, bool english);
