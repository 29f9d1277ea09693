// The print form every business printout runs in: the shared print form on the business
// module's header and footer files ("HeadVI09.dat", "FootVI09.dat") with the first page's own
// header and footer, whose create-print event runs the printout's sections.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "business/printouts/linprint.h"
#include "kit/printer/printkomp.h"

class TPrtPrinter;
class TVirkSession;

// The print form's parameters of this module.
TFormPrintParams VirkFormPrintParams();
// The customer's codes for the headers and footers: names, CPR numbers, the file and the firm
// data; the serial number's text is empty.
TZediKodeKilde VirkZediKodeKilde(TVirkSession& s, const std::string& kundeFil);

class TfPrnForm {
public:
  // Kind 1: the printouts of the print choice; 2 and 3 (the simulations) run Printout.
  TfPrnForm(TPrtPrinter& printer, TVirkSession& s, const std::string& kundeFil, int32_t kind = 1);
  TfPrnForm(const TfPrnForm&) = delete;
  TfPrnForm& operator=(const TfPrnForm&) = delete;

  // The preview; printing chosen there prints.
  void ViewPrintClick();
  void PrintPrintBtnClick();

  // The print component's print options: collated runs of the copies.
  void SetCopies(int32_t copies, bool collate);

  int32_t Kind;
  // The body of kinds 2 and 3.
  std::function<void(TVirkBlockWriter&)> Printout;
  TVirkSession& Session;
  TVirkPrintData Data;
  TFormPrint Form;

private:
  // The header and footer sections from the files as they stand when the printout starts.
  void BuildHeaderFooter();
  void CreatePrintX();
  std::unique_ptr<THiPrintNT> HeaderFooter;
};
