// The business printouts on the fixed A4 printer: a couple's business data, the print and
// table components bound as the print form binds them, and the texts each page drew.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "business/core/virkrec.h"
#include "business/printouts/linprint.h"
#include "business/printouts/virkudskrift.h"
#include "tests/business/core/virktestutil.h"
#include "common/tempenv.h"
#include "print/prtfixed.h"
#include "print/prtprog.h"
#include "print/prttableprint.h"

// The texts of the drawn Text calls, per page, without positions and fonts.
inline std::vector<std::vector<std::string>> PageWords(const TRecordingCanvas& canvas) {
  std::vector<std::vector<std::string>> pages(1);
  for (const std::string& call : canvas.Calls) {
    if (call == "NewPage") pages.emplace_back();
    if (call.rfind("Text ", 0) != 0) continue;
    const auto a = call.find('"'), b = call.rfind('"');
    pages.back().push_back(call.substr(a + 1, b - a - 1));
  }
  return pages;
}

struct TVirkPrintFixture : TVirkFixture {
  TVirkPrintFixture() { Prog.SetTable(&Table); }
  // Runs Build as the print form's body and prints on the recording printer.
  template <class F>
  void Print(F build, TVirkPrintSettings settings = {}) {
    UpdateVirkPersoner(S);
    Printer.Canvas.Calls.clear();
    TVirkPrintData data{S, settings};
    TVirkBlockWriter w(data, Prog, Table);
    Prog.OnCreatePrint = [&](TObjBase*) { build(w); };
    Prog.Print();
    Prog.OnCreatePrint = nullptr;
  }
  // Lays the chosen printouts out as the preview does, and leaves the document for the test.
  const TDocuObj& LayOutChosen(TVirkPrintSettings settings = {}) {
    UpdateVirkPersoner(S);
    Data = std::make_unique<TVirkPrintData>(TVirkPrintData{S, settings});
    Writer = std::make_unique<TVirkBlockWriter>(*Data, Prog, Table);
    Prog.OnCreatePrint = [this](TObjBase*) { PrintChosenPrintouts(*Writer); };
    Prog.BuildForPreview();
    Prog.OnCreatePrint = nullptr;
    return Prog.GetDocument();
  }
  void PrintChosen(TVirkPrintSettings settings = {}) {
    Print([](TVirkBlockWriter& w) { PrintChosenPrintouts(w); }, settings);
  }
  std::vector<std::vector<std::string>> Pages() const { return PageWords(Printer.Canvas); }

  TFixedMetricPrinter Printer;
  TTablePrint Table;
  TProgPrint Prog{Printer};
  std::unique_ptr<TVirkPrintData> Data;
  std::unique_ptr<TVirkBlockWriter> Writer;
};

// Against tests/fixtures/virkprint/<name>; KV_UPDATE_GOLDEN=1 writes it anew.
inline void ExpectVirkGolden(const std::string& name, const std::string& actual) {
  const std::string path = std::string(KV_FIXTURES) + "/virkprint/" + name;
  if (std::getenv("KV_UPDATE_GOLDEN")) std::ofstream(path, std::ios::binary) << actual;
  EXPECT_EQ(ReadFileBytes(path), actual) << path;
}

// "type|text" and, for lines with amounts, "|amount" (layout 1), "|sign|field|amount"
// (layout 6) or "|amount 1|amount 2" (layout 5); amounts as printed.
enum class TDump { Layout1, Layout5, Layout6 };
inline std::string Dump(const TLinPrintLinjer& lines, TDump kind = TDump::Layout1) {
  std::ostringstream os;
  for (const LinPrintType& l : lines) {
    os << int(l.Type) << "|" << l.Tekst;
    const int base = l.Type >= 10 ? l.Type / 10 : l.Type;
    if (base != 1 && base != 2 && base != 7) {
      if (kind == TDump::Layout6)
        os << "|" << l.Tekst2 << "|" << l.Beloeb[0] << "|" << FormatLinAmount(l.Beloeb[1]);
      else if (kind == TDump::Layout5)
        os << "|" << FormatLinAmount(l.Beloeb[0]) << "|" << FormatLinAmount(l.Beloeb[1]);
      else
        os << "|" << FormatLinAmount(l.Beloeb[0]);
    }
    os << "\n";
  }
  return os.str();
}
