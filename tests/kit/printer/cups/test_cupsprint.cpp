// The printer object against a print server of its own: a private cupsd with one cups-pdf queue,
// reached through CUPS_SERVER. The probe printout sent through the printer object arrives as a
// PDF of the expected page count (its text is not compared: the queue's PostScript and
// Ghostscript steps drop the text's character mapping). An RTF document printed through the word
// processor arrives with the pages of the range asked for.
#include <gtest/gtest.h>

#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <thread>

#include "common/pdftools.h"
#include "common/privatecupsd.h"
#include "common/probeprintout.h"
#include "common/qtapp.h"
#include "common/tempenv.h"
#include "accounts/printouts/wordcontrol.h"
#include "kit/printer/tqprint.h"

namespace fs = std::filesystem;

namespace {

using namespace privatecupsd;

TEST(CupsPrint, TheProbePrintoutReachesACupsPdfQueueWithItsPages) {
  if (getuid() != 0 || !fs::exists("/usr/sbin/cupsd") || !fs::exists("/usr/lib/cups/backend/cups-pdf"))
    FAIL() << "a private cupsd with the cups-pdf backend needs root and the packages cups, printer-driver-cups-pdf (packages.txt)";
  TTempDir dir;
  TPrivateCupsd cupsd(dir.Path);
  ASSERT_TRUE(cupsd.Running()) << "cupsd did not start:\n" << cupsd.Log();
  setenv("CUPS_SERVER", cupsd.Socket().c_str(), 1);
  EnsureQtApp();

  TTQPrinter printer;
  const std::vector<std::string> printers = printer.GetPrinters();
  ASSERT_EQ(printers, std::vector<std::string>{Queue});
  EXPECT_EQ(printer.GetPrinterIndex(), 0);

  const fs::path out = CupsPdfOut();
  const std::set<fs::path> before = PdfsIn(out);
  printer.Title = "kvprobe" + std::to_string(getpid());
  TProbePrintout probe(printer);
  probe.Prog.BuildForPreview();
  const int32_t pages = probe.Prog.GetPageCount();
  ASSERT_GE(pages, 3);
  probe.Prog.PrintFromPreview();

  fs::path arrived;
  for (int i = 0; i < 300 && arrived.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    for (const fs::path& p : PdfsIn(out))
      if (!before.count(p) && PdfPageCount(p.string()) > 0) arrived = p;
  }
  ASSERT_FALSE(arrived.empty()) << "no PDF in " << out << "\n" << cupsd.Log();
  EXPECT_EQ(PdfPageCount(arrived.string()), pages);
  std::error_code ec;
  fs::remove(arrived, ec);
}

TEST(CupsPrint, AThreePageRtfPrintedThroughTheWordProcessorArrivesWithPagesTwoToThree) {
  if (const char* missing = CupsdMissing()) FAIL() << missing;
  TTempDir server, dir;
  TPrivateCupsd cupsd(server.Path);
  ASSERT_TRUE(cupsd.Running()) << "cupsd did not start:\n" << cupsd.Log();
  setenv("CUPS_SERVER", cupsd.Socket().c_str(), 1);
  const fs::path out = CupsPdfOut();
  const std::set<fs::path> before = PdfsIn(out);

  TWordApplication word;
  word.Program = "soffice";
  word.Profile = dir.File("profil");
  TWordControl c;
  c.SetWordApplication(&word);
  const std::string doc = dir.File("tre.rtf");
  std::ofstream(doc) << "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 Side 1\\page Side 2\\page Side 3\\par}";
  ASSERT_TRUE(c.Connect());
  c.DocumentName = doc;
  ASSERT_TRUE(c.OpenDocument());
  TWordPrintSettings s;
  s.PrinterName = Queue;
  s.FromPage = 2;
  s.ToPage = 3;
  s.Range = 2;
  ASSERT_TRUE(c.PrintDocument(s));
  c.Quit(false);
  const fs::path arrived = AwaitPdf(out, before);
  ASSERT_FALSE(arrived.empty()) << "no PDF in " << out << "\n" << cupsd.Log();
  EXPECT_EQ(PdfPageCount(arrived.string()), 2);
  std::error_code ec;
  fs::remove(arrived, ec);
  unsetenv("CUPS_SERVER");
}

}  // namespace
