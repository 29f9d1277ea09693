// The printer object on Qt PrintSupport without an installed printer: its refusals, measuring
// without a job, jobs into a PDF file, and the probe printout printed to PDF.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QPrinter>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "common/pdftools.h"
#include "common/probeprintout.h"
#include "common/qtapp.h"
#include "common/tempenv.h"
#include "base/sysmulti.h"
#include "kit/printer/tqprint.h"
#include "print/prtsettings.h"

namespace {

// No print server answers in these tests, whatever the machine has installed.
const bool NoPrintServer = setenv("CUPS_SERVER", "/nonexistent/kv-no-cups.sock", 1) == 0;

class TQPrintTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(NoPrintServer);
    EnsureQtApp();
  }
  TTempDir Dir;
};

std::string MessageOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const EPrinter& e) {
    return e.Message();
  }
  return "";
}

TEST_F(TQPrintTest, WithoutPrinterTheListIsEmptyAndTheIndexHasNoDefault) {
  TTQPrinter p;
  EXPECT_TRUE(p.GetPrinters().empty());
  EXPECT_EQ(MessageOf([&] { p.GetPrinterIndex(); }), "Der er ikke valgt en standardprinter");
  // A job needs a printer; the message says where to choose one or a file.
  EXPECT_EQ(MessageOf([&] { p.BeginDoc(); }),
            "Der er ikke valgt en standardprinter. Vælg en printer eller udskrift til fil (PDF) under \"Printervalg\".");
  EXPECT_FALSE(p.Printing());
  // Measuring works on the virtual A4 device at 600 dpi.
  const TDevCapsRec caps = p.GetCanvas().GetDeviceCaps();
  EXPECT_EQ(caps[dc_HORZSIZE], 210);
  EXPECT_EQ(caps[dc_VERTSIZE], 297);
  EXPECT_EQ(caps[dc_LOGPIXELSY], 600);
  EXPECT_NEAR(p.GetPageWidth(), 4960, 3);
  EXPECT_NEAR(p.GetPageHeight(), 7016, 3);
  EXPECT_EQ(p.GetOrientation(), poPortrait);
}

TEST_F(TQPrintTest, RefusalsLeaveTheStateAsItWas) {
  struct TCase {
    const char* Name;
    bool Printing;  // in a job into a PDF file when the call is made
    std::function<void(TTQPrinter&)> Call;
    const char* Message;
  };
  const TCase cases[] = {
      {"index while printing", true, [](TTQPrinter& p) { p.SetPrinterIndex(-1); }, "Udskrivning i gang"},
      {"orientation while printing", true, [](TTQPrinter& p) { p.SetOrientation(poLandscape); }, "Udskrivning i gang"},
      {"copies while printing", true, [](TTQPrinter& p) { p.SetNumCopies(2); }, "Udskrivning i gang"},
      {"second job", true, [](TTQPrinter& p) { p.BeginDoc(); }, "Udskrivning i gang"},
      {"measuring in a job", true, [](TTQPrinter& p) { p.BeginMeasure(); }, "Udskrivning i gang"},
      {"new page outside a job", false, [](TTQPrinter& p) { p.NewPage(); }, "Printer udskriver ikke for øjeblikket"},
      {"end outside a job", false, [](TTQPrinter& p) { p.EndDoc(); }, "Printer udskriver ikke for øjeblikket"},
      {"end measure outside", false, [](TTQPrinter& p) { p.EndMeasure(); }, "Printer udskriver ikke for øjeblikket"},
      {"drawing outside a job", false, [](TTQPrinter& p) { p.GetCanvas().TextOut(0, 0, "x"); },
       "Printer udskriver ikke for øjeblikket"},
      {"index out of range", false, [](TTQPrinter& p) { p.SetPrinterIndex(3); }, "Printer-indeks overskrider værdimængde"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTQPrinter p;
    p.SetOutputFileName(Dir.File("job.pdf"));
    if (c.Printing) p.BeginDoc();
    const uint8_t orientation = c.Printing ? uint8_t{poPortrait} : p.GetOrientation();
    EXPECT_EQ(MessageOf([&] { c.Call(p); }), c.Message);
    EXPECT_EQ(p.Printing(), c.Printing);
    if (c.Printing) {
      EXPECT_EQ(p.GetPageNumber(), 1);
      p.EndDoc();
    }
    EXPECT_EQ(p.GetOrientation(), orientation);
  }
}

TEST_F(TQPrintTest, MeasuringDrawsNowhereAndWritesNoFile) {
  TTQPrinter p;
  p.SetOutputFileName(Dir.File("measure.pdf"));
  p.BeginMeasure();
  EXPECT_TRUE(p.Printing());
  EXPECT_EQ(p.GetPageNumber(), 1);
  TPrtCanvas& c = p.GetCanvas();
  c.Font.Name = "Times New Roman";
  c.Font.SetSize(10);
  EXPECT_EQ(c.Font.Height, -83);  // 10 points at 600 dpi
  const TPrtSize s = c.TextExtent("Skat 2009");
  EXPECT_GT(s.Cx, 300);
  EXPECT_LT(s.Cx, 500);
  c.TextOut(100, 100, "ingen steder");
  p.EndMeasure();
  EXPECT_FALSE(p.Printing());
  EXPECT_EQ(p.GetPageNumber(), 0);
  EXPECT_TRUE(std::filesystem::is_empty(Dir.Path));
}

TEST_F(TQPrintTest, TimesNewRomanIsSetInLiberationSerif) {
  TQtPrtCanvas c;
  c.Font.Name = "Times New Roman";
  EXPECT_EQ(QFontInfo(c.CurrentQFont()).family(), "Liberation Serif");
}

TEST_F(TQPrintTest, AFailedJobToAFileLeavesNoFile) {
  TTQPrinter p;
  p.SetOutputFileName(Dir.File("udskrift.pdf"));
  TProbePrintout probe(p, 20);
  probe.Prog.OnCreatePrint = [&](TObjBase*) {
    probe.Hi.PrintBody();
    throw std::runtime_error("afbrudt");
  };
  EXPECT_THROW(probe.Prog.Print(), std::runtime_error);
  EXPECT_FALSE(p.Printing());
  EXPECT_TRUE(std::filesystem::is_empty(Dir.Path));
  // The next job starts and completes.
  probe.Prog.OnCreatePrint = [&](TObjBase*) { probe.Hi.PrintBody(); };
  probe.Prog.Print();
  EXPECT_EQ(PdfPageCount(Dir.File("udskrift.pdf")), 1);
}

// A PDF goes into a folder others may write: a link at its name, to another's file or to nowhere,
// is refused with the customer file's link text and its target left as it was; a link planted
// while the job runs is replaced by the finished file, never written through.
TEST_F(TQPrintTest, APdfIsNeverWrittenThroughALinkAtItsName) {
  const std::string pdf = Dir.File("udskrift.pdf"), privat = Dir.File("privat.txt");
  for (const bool findes : {true, false}) {
    SCOPED_TRACE(findes ? "a link to another's file" : "a link to nowhere");
    std::filesystem::remove(privat);
    if (findes) WriteFileBytes(privat, "privat\n");
    std::filesystem::create_symlink(privat, pdf);
    TTQPrinter p;
    p.SetOutputFileName(pdf);
    EXPECT_EQ(MessageOf([&] { p.BeginDoc(); }), LinkRefusedText(pdf));
    EXPECT_FALSE(p.Printing());
    EXPECT_TRUE(std::filesystem::is_symlink(pdf));
    EXPECT_EQ(std::filesystem::exists(privat), findes);
    if (findes) { EXPECT_EQ(ReadFileBytes(privat), "privat\n"); }
    std::filesystem::remove(pdf);
  }
  WriteFileBytes(privat, "privat\n");
  TTQPrinter p;
  p.SetOutputFileName(pdf);
  p.BeginDoc();
  std::filesystem::create_symlink(privat, pdf);
  p.EndDoc();
  EXPECT_FALSE(std::filesystem::is_symlink(pdf));
  EXPECT_EQ(PdfPageCount(pdf), 1);
  EXPECT_EQ(ReadFileBytes(privat), "privat\n");
}

TEST_F(TQPrintTest, TheProbePrintoutPrintsToPdfWithItsPagesFontAndTexts) {
  TTQPrinter p;
  const std::string pdf = Dir.File("probe.pdf");
  p.SetOutputFileName(pdf);
  p.Title = "Prøveudskrift";
  TProbePrintout probe(p);
  probe.Prog.BuildForPreview();
  const int32_t pages = probe.Prog.GetPageCount();
  ASSERT_GE(pages, 3);
  EXPECT_TRUE(std::filesystem::is_empty(Dir.Path));
  probe.Prog.PrintFromPreview();
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_EQ(PdfPageCount(pdf), pages);
  const std::string fonts = PdfFonts(pdf);
  EXPECT_NE(fonts.find("LiberationSerif"), std::string::npos) << fonts;
  // The emb column of every font reads yes.
  const std::regex notEmbedded(R"(\s(no)\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+\s*$)");
  std::istringstream lines(fonts);
  for (std::string l; std::getline(lines, l);) EXPECT_FALSE(std::regex_search(l, notEmbedded)) << l;
  const std::string all = PdfText(pdf);
  EXPECT_NE(all.find("Prøveudskrift æøå ÆØÅ"), std::string::npos);
  EXPECT_NE(all.find(ProbeRowText(150)), std::string::npos);
  EXPECT_NE(all.find("1.132.500,00"), std::string::npos);
  // The forced page: row 51 stands first on its page.
  int pageOf51 = 0;
  for (int i = 1; i <= pages && !pageOf51; ++i)
    if (PdfText(pdf, i).find(ProbeRowText(51)) != std::string::npos) pageOf51 = i;
  ASSERT_GT(pageOf51, 1);
  EXPECT_NE(PdfText(pdf, pageOf51 - 1).find(ProbeRowText(50)), std::string::npos);
  SavePdfScreenshots(pdf, "probe");
}

}  // namespace
