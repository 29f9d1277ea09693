// A probe printout: three section definitions, a page header, 150 body rows in protected blocks
// of five with a new page after row 50, and a sum row; built through the print component on
// whatever printer the test gives.
#pragma once

#include <string>
#include <vector>

#include "print/hiprntnt.h"
#include "print/prtfixed.h"
#include "print/prtprog.h"
#include "print/prttableprint.h"

inline TFontDesc ProbeFont(int32_t size, bool bold = false) {
  TFontDesc f;
  f.Name = "Times New Roman";
  f.SetSize(size);
  f.Style = bold ? TFontDesc::fsBold : 0;
  return f;
}

inline std::string ProbeRowText(int row) { return "Række " + std::to_string(row) + " æøå"; }

inline void BuildProbeSections(THiPrintNT& hi, int rows = 150) {
  hi.AddSectionDef("Overskrift", 1, 0.8, {17.0}, {0}, {ProbeFont(12, true)}, {true}, {0}, {1}, {0}, {0});
  hi.AddSectionDef("Linje", 3, 0.5, {8.0, 3.0, 4.0}, {0, 2, 0}, {ProbeFont(10)}, {true, false, false}, {0}, {0},
                   {0}, {0});
  hi.AddSectionDef("Sum", 2, 0.6, {12.0, 3.0}, {0, 2}, {ProbeFont(10, true)}, {true, false}, {1}, {2}, {0}, {0});
  hi.ChangeSectionDef("Sum", {false}, {true}, {0xE0E0E0}, {0.1}, {0.1});
  hi.AddSection(sk_PageHeader, "Overskrift", {"Prøveudskrift æøå ÆØÅ"});
  hi.AddSection(sk_FormHeader, "Overskrift", {"Prøveudskrift æøå ÆØÅ"});
  hi.AddSection(sk_Body, "Overskrift", {"Posteringer"});
  for (int row = 1; row <= rows; ++row) {
    if (row % 5 == 1) hi.StartBlockProtect();
    hi.AddSection(sk_Body, "Linje", {ProbeRowText(row), std::to_string(row * 100) + ",00", "note"});
    if (row % 5 == 0 || row == rows) hi.StopBlockProtect();
    if (row == 50) {
      // The block's end travels with the next section: a gap takes it, so that the page
      // break falls after the block and not inside it.
      hi.AddBlankSection(sk_Body, 0.01);
      hi.NewPage();
    }
  }
  hi.AddSection(sk_Body, "Sum", {"I alt", "1.132.500,00"});
}

// The print component, its table component and the builder bound as the print form binds them.
struct TProbePrintout {
  explicit TProbePrintout(TPrtPrinter& printer, int rows = 150) : Prog(printer) {
    Prog.SetTable(&Table);
    Hi.ProgPrint = &Prog;
    Prog.SetTopMargin(1.5);
    Prog.SetBotMargin(1.5);
    Prog.SetLeftMargin(2.0);
    Prog.SetRightMargin(1.5);
    Prog.OnCreatePrint = [this](TObjBase*) { Hi.PrintBody(); };
    Prog.OnGetHeader = [this](TObjBase*, bool form) { form ? Hi.PrintFormHeader() : Hi.PrintHeader(); };
    Prog.OnGetFooter = [this](TObjBase*, bool form) { form ? Hi.PrintFormFooter() : Hi.PrintFooter(); };
    BuildProbeSections(Hi, rows);
  }
  THiPrintNT Hi;
  TTablePrint Table;
  TProgPrint Prog;
};

// The texts each page printed, by page.
inline std::vector<std::string> PageTexts(const TRecordingCanvas& canvas) {
  std::vector<std::string> pages(1);
  for (const std::string& call : canvas.Calls) {
    if (call == "NewPage") pages.emplace_back();
    else if (call.rfind("Text ", 0) == 0) pages.back() += call + "\n";
  }
  return pages;
}
