// A built sectioned printout laid out on the fixed-metric printer as the preview lays it out:
// its page headers and footers on every page, its body in between.
#pragma once

#include "print/hiprntnt.h"
#include "print/prtfixed.h"
#include "print/prtprog.h"
#include "print/prttableprint.h"

struct THiPrintLayout {
  TFixedMetricPrinter Printer;
  TTablePrint Table;
  TProgPrint Prog{Printer};

  const TDocuObj& LayOut(THiPrintNT& hi) {
    Prog.SetTable(&Table);
    hi.ProgPrint = &Prog;
    Prog.OnCreatePrint = [&hi](TObjBase*) { hi.PrintBody(); };
    Prog.OnGetHeader = [&hi](TObjBase*, bool form) { form ? hi.PrintFormHeader() : hi.PrintHeader(); };
    Prog.OnGetFooter = [&hi](TObjBase*, bool form) { form ? hi.PrintFormFooter() : hi.PrintFooter(); };
    Prog.BuildForPreview();
    return Prog.GetDocument();
  }
};
