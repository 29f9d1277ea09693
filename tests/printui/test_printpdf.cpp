// A tax printout printed to PDF in both languages: its amounts in the language's formats.
#include <gtest/gtest.h>

#include "common/pdftools.h"
#include "common/qtapp.h"
#include "print/prtprog.h"
#include "print/prttableprint.h"
#include "print/ui/tqprint.h"
#include "printouts/printtestutil.h"
#include "taxmodule/printouts/printkapitalforklaring.h"

namespace {

const bool NoPrintServer = setenv("CUPS_SERVER", "/nonexistent/kv-no-cups.sock", 1) == 0;

class PrintPdf : public ::testing::Test, public TPrintFixture {
protected:
  void SetUp() override {
    ASSERT_TRUE(NoPrintServer);
    EnsureQtApp();
  }
};

TEST_F(PrintPdf, CapitalExplanationInBothLanguages) {
  S.Kunde().RecInd.Belob("0101").SetBel(1, 1, 12345);
  S.Kunde().RecInd.Belob("0121").SetBel(1, 1, 12345);
  for (uint8_t sprog : {0, 1}) {
    SCOPED_TRACE(int(sprog));
    TTQPrinter printer;
    const std::string pdf = Env.Dir.File("kapitalforklaring" + std::to_string(sprog) + ".pdf");
    printer.SetOutputFileName(pdf);
    TTablePrint table;
    TProgPrint prog(printer);
    prog.SetTable(&table);
    auto p = std::make_unique<TPrintKapitalForklaring>(S, PrintFormatsOf(sprog), &prog);
    p->TekstMappe = KV_TEXTS;
    p->Person = 1;
    p->Print(sprog);
    prog.SetTopMargin(1.5);
    prog.SetLeftMargin(0.5);
    prog.SetRightMargin(0.5);
    prog.OnCreatePrint = [&](TObjBase*) { p->HiPrint->PrintBody(); };
    prog.Print();
    ASSERT_EQ(PdfPageCount(pdf), 1);
    const std::string tekst = PdfText(pdf);
    EXPECT_NE(tekst.find(sprog == 0 ? "12.345" : "12,345"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find(sprog == 0 ? "Kontanter og indestående" : "Cash and bank deposits"), std::string::npos);
    SavePdfScreenshots(pdf, "kapitalforklaring_" + std::string(sprog == 0 ? "dk" : "uk"));
  }
}

}  // namespace
