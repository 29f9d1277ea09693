// The program-driven print component and the table component on the fixed-metric printer:
// properties, the build and print runs, their ends after a failure, and the column objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "base/prompt.h"
#include "common/probeprintout.h"
#include "common/tempenv.h"
#include "print/prtfixed.h"
#include "print/prtprog.h"
#include "print/prttable.h"
#include "print/prttableprint.h"

namespace {

int CodeCount(TProgPrint& p) { return p.GetDocument().CurLine->GetCodeCount(); }

// A print run on the fixed-metric printer with the body written by Body.
struct TRun {
  TFixedMetricPrinter Printer;
  TTablePrint Table;
  TProgPrint Prog{Printer};
  std::function<void(TProgPrint&)> Body;
  TRun() {
    Prog.SetTable(&Table);
    Prog.OnCreatePrint = [this](TObjBase*) {
      if (Body) Body(Prog);
    };
  }
};

TEST(ProgPrint, PreviewWithoutViewerReturns3AndRaisesNoEvent) {
  TRun r;
  bool raised = false;
  r.Body = [&](TProgPrint&) { raised = true; };
  EXPECT_EQ(r.Prog.Preview(), 3);
  EXPECT_FALSE(raised);
  EXPECT_TRUE(r.Printer.Log.empty());
}

TEST(ProgPrint, MarginsAreStoredUntilABuildAndTakenBackAfterIt) {
  TRun r;
  r.Prog.SetLeftMargin(2.5);
  r.Prog.SetTopMargin(1.25);
  EXPECT_DOUBLE_EQ(r.Prog.GetLeftMargin(), 2.5);
  double seenLeft = 0;
  r.Body = [&](TProgPrint& p) {
    seenLeft = p.GetLeftMargin();
    p.AddText("x");
    p.SetLeftMargin(3.0);
  };
  r.Prog.Print();
  EXPECT_DOUBLE_EQ(seenLeft, 2.5);
  EXPECT_DOUBLE_EQ(r.Prog.GetLeftMargin(), 3.0);
  EXPECT_DOUBLE_EQ(r.Prog.GetTopMargin(), 1.25);
}

TEST(ProgPrint, EqualLineSpaceAddsNoCodeAndEqualFontBoldAddsOneEachTime) {
  TRun r;
  int lineSpaceCodes = -1, boldCodes = -1;
  r.Body = [&](TProgPrint& p) {
    const int before = CodeCount(p);
    p.SetLineSpace(p.GetLineSpace());
    lineSpaceCodes = CodeCount(p) - before;
    p.SetFontBold(true);
    p.SetFontBold(true);
    boldCodes = CodeCount(p) - before - lineSpaceCodes;
  };
  r.Prog.Print();
  EXPECT_EQ(lineSpaceCodes, 0);
  EXPECT_EQ(boldCodes, 2);
}

TEST(ProgPrint, PageCountIsZeroBeforeAndAfterARun) {
  TRun r;
  r.Body = [](TProgPrint& p) { p.AddText("Side 1"); };
  EXPECT_EQ(r.Prog.GetPageCount(), 0);
  r.Prog.Print();
  EXPECT_EQ(r.Prog.GetPageCount(), 0);
  EXPECT_EQ(r.Prog.Preview(), 3);
  EXPECT_EQ(r.Prog.GetPageCount(), 0);
}

TEST(ProgPrint, DebugDumpGoesOnlyToTheNamedFileWhichIsKeptWhole) {
  TTempDir dir;
  TRun r;
  r.Body = [](TProgPrint& p) { p.AddText("Kunde"); };
  r.Prog.PrtDebugOn = true;
  r.Prog.Print();  // no file named: nothing is written anywhere
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path));

  std::string longPath = dir.File(std::string(100 - dir.Path.string().size() - 1, 'd'));
  ASSERT_EQ(longPath.size(), 100u);
  r.Prog.PrtDebugFile = longPath;
  EXPECT_EQ(r.Prog.PrtDebugFile, longPath);
  r.Prog.Print();
  EXPECT_TRUE(std::filesystem::exists(longPath));
}

TEST(ProgPrint, PrintRunsAJobAndMeasuringRunsNone) {
  TRun r;
  r.Body = [](TProgPrint& p) { p.AddText("Linje"); };
  r.Prog.Print();
  EXPECT_EQ(r.Printer.Log, (std::vector<std::string>{"BeginDoc", "EndDoc"}));
  r.Printer.Log.clear();
  r.Prog.BuildForPreview();
  EXPECT_EQ(r.Printer.Log, (std::vector<std::string>{"BeginMeasure", "EndMeasure"}));
  EXPECT_EQ(r.Prog.GetPageCount(), 1);
}

// A failing build leaves neither the printer nor the component in a job, and the next job
// builds afresh.
TEST(ProgPrint, AFailedBuildEndsThePrinterStateAndTheNextRunBuildsAgain) {
  struct TCase {
    const char* Name;
    std::function<void(TProgPrint&)> Run;
    const char* End;
  };
  const TCase cases[] = {
      {"Print", [](TProgPrint& p) { p.Print(); }, "AbortDoc"},
      {"BuildForPreview", [](TProgPrint& p) { p.BuildForPreview(); }, "EndMeasure"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TRun r;
    int builds = 0;
    r.Body = [&](TProgPrint& p) {
      ++builds;
      p.AddText("x");
      if (builds == 1) throw std::runtime_error("fejl");
    };
    EXPECT_THROW(c.Run(r.Prog), std::runtime_error);
    EXPECT_FALSE(r.Printer.Printing());
    EXPECT_EQ(r.Printer.Log.back(), c.End);
    EXPECT_FALSE(r.Prog.IsBuilt());
    EXPECT_FALSE(r.Prog.IsBuilding());
    EXPECT_EQ(r.Prog.GetEngineState().CurrentProgPrint, nullptr);
    r.Prog.Print();
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(r.Printer.Log.back(), "EndDoc");
  }
}

TEST(ProgPrint, PrintFromPreviewPrintsThePagesBuiltForThePreviewInAJobOfItsOwn) {
  TRun r;
  r.Body = [](TProgPrint& p) {
    p.AddText("Side 1");
    p.NewPage();
    p.AddText("Side 2");
  };
  r.Prog.BuildForPreview();
  ASSERT_EQ(r.Prog.GetPageCount(), 2);
  r.Printer.Log.clear();
  r.Prog.PrintFromPreview();
  EXPECT_EQ(r.Printer.Log, (std::vector<std::string>{"BeginDoc", "NewPage", "EndDoc"}));
}

TEST(ProgPrint, TheShellDocumentRaisesTheEventsOfTheBuildingComponent) {
  TRun r;
  std::vector<std::string> events;
  r.Prog.OnGetHeader = [&](TObjBase* s, bool form) {
    EXPECT_EQ(s, &r.Prog);
    events.push_back(form ? "formheader" : "header");
  };
  r.Prog.OnGetFooter = [&](TObjBase*, bool form) { events.push_back(form ? "formfooter" : "footer"); };
  r.Prog.OnIsStringANumber = [&](TObjBase*, const std::string&, bool& n) { n = false; };
  r.Body = [](TProgPrint& p) { p.AddText("x"); };
  r.Prog.Print();
  EXPECT_EQ(events, (std::vector<std::string>{"formheader", "header", "formfooter", "footer"}));
  EXPECT_FALSE(r.Prog.GetDocument().IsStringANumber("123"));
}

// ---- the table component ----
struct TBuilding : TRun {
  // Runs F while a document is built.
  void During(const std::function<void()>& f) {
    Body = [f](TProgPrint&) { f(); };
    Prog.Print();
  }
};

TEST(TablePrint, CellThreeOnAnEmptyListMakesFourColumnsAndMarksOnce) {
  TBuilding b;
  b.During([&] {
    b.Table.SetTable(nullptr);
    const int before = b.Prog.GetDocument().CurLine->GetCodeCount();
    b.Table.Cell(3);
    EXPECT_EQ(b.Table.ColumnObjectCount(), 4);
    b.Prog.FlushPending();
    EXPECT_EQ(b.Prog.GetDocument().CurLine->GetCodeCount(), before);  // no table bound: nothing to hand over
  });
}

TEST(TablePrint, ClearColumnsEmptiesTableAndList) {
  TBuilding b;
  b.During([&] {
    b.Table.Cell(2).SetWidth(3);
    EXPECT_EQ(b.Table.ColumnCount(), 3);
    b.Table.ClearColumns();
    EXPECT_EQ(b.Table.ColumnCount(), 0);
    EXPECT_EQ(b.Table.ColumnObjectCount(), 0);
  });
}

TEST(TablePrint, ColumnValuesReachTheBoundCellAndMarkTheTable) {
  struct TCase {
    const char* Name;
    std::function<void(TSingCell&)> Set;
    std::function<bool(const TCellRec&)> Check;
  };
  const TCase cases[] = {
      {"just 7 is decimal", [](TSingCell& c) { c.SetJust(7); }, [](const TCellRec& r) { return r.CellTyp == DecimCell; }},
      {"negative width is 0", [](TSingCell& c) { c.SetWidth(-2); }, [](const TCellRec& r) { return r.Width == 0; }},
      {"fill on", [](TSingCell& c) { c.SetFillOn(1); }, [](const TCellRec& r) { return r.FillOn; }},
      {"fill char", [](TSingCell& c) { c.SetFillChar('-'); }, [](const TCellRec& r) { return r.FillChar == '-'; }},
      {"fill spaces", [](TSingCell& c) { c.SetFillSpaces(2); }, [](const TCellRec& r) { return r.FillSpaces == 2; }},
      {"shade", [](TSingCell& c) { c.SetShade(0xC0C0C0); }, [](const TCellRec& r) { return r.ShadeColor == 0xC0C0C0; }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TBuilding b;
    b.During([&] {
      TSingCell& col = b.Table.Cell(0);
      b.Prog.FlushPending();
      const int before = b.Prog.GetDocument().CurLine->GetCodeCount();
      c.Set(col);
      EXPECT_TRUE(c.Check(b.Table.GetTable()->GetCell(0)->Rec));
      b.Prog.FlushPending();  // the change is handed to the document as a table code
      EXPECT_EQ(b.Prog.GetDocument().CurLine->GetCodeCount(), before + 1);
    });
  }
}

TEST(TablePrint, WithoutPrintComponentDeleteColumnFails) {
  TTablePrint t;
  TTableObj table;
  t.SetTable(&table);
  t.Cell(1);
  EXPECT_FALSE(t.DeleteColumn(0));
}

// ---- the probe printout on the fixed-metric printer ----
TEST(ProbePrintout, PaginatesWithTheForcedPageAndPrintsEveryPage) {
  TFixedMetricPrinter printer;
  TProbePrintout probe(printer);
  probe.Prog.BuildForPreview();
  const int32_t pages = probe.Prog.GetPageCount();
  EXPECT_GE(pages, 3);
  printer.Log.clear();
  probe.Prog.PrintFromPreview();
  EXPECT_EQ(std::count(printer.Log.begin(), printer.Log.end(), "NewPage"), pages - 1);
  // Row 51 opens the page after row 50's, after the forced break.
  int page = 1, pageOf50 = 0, pageOf51 = 0;
  std::string firstRowOfPage51;
  bool first = false;
  for (const std::string& call : printer.Canvas.Calls) {
    if (call == "NewPage") {
      ++page;
      first = true;
    }
    if (call.find("Række") == std::string::npos) continue;
    if (call.find(ProbeRowText(50)) != std::string::npos) pageOf50 = page;
    if (call.find(ProbeRowText(51)) != std::string::npos) pageOf51 = page, firstRowOfPage51 = first ? "yes" : "no";
    first = false;
  }
  EXPECT_EQ(pageOf51, pageOf50 + 1);
  EXPECT_EQ(firstRowOfPage51, "yes");
}

}  // namespace
