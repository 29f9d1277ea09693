// A tax printout's document printed through the Qt printer to a PDF file.
#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "common/pdftools.h"
#include "kit/printer/tqprint.h"
#include "print/prtprog.h"
#include "print/prttableprint.h"
#include "taxmodule/printouts/printglobal.h"

class TPdfUdskrift {
public:
  explicit TPdfUdskrift(std::string pdf) : Pdf(std::move(pdf)), Prog(Printer) {
    Printer.SetOutputFileName(Pdf);
    Prog.SetTable(&Table);
  }
  // Builds the document with Byg, prints its body and gives the PDF's text.
  std::string Udskriv(TPrintGlobal& p, const std::function<void()>& byg) {
    byg();
    Prog.SetTopMargin(1.5);
    Prog.SetLeftMargin(0.5);
    Prog.SetRightMargin(0.5);
    Prog.OnCreatePrint = [&](TObjBase*) { p.HiPrint->PrintBody(); };
    Prog.Print();
    EXPECT_GE(PdfPageCount(Pdf), 1);
    return PdfText(Pdf);
  }

  std::string Pdf;
  TTQPrinter Printer;
  TTablePrint Table;
  TProgPrint Prog;
};
