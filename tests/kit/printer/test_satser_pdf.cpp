// The rates and limits printout of the demo couple printed to PDF in both languages.
#include <gtest/gtest.h>

#include "common/pdftools.h"
#include "common/qtapp.h"
#include "data/helaar.h"
#include "kit/printer/tqprint.h"
#include "print/prtprog.h"
#include "print/prttableprint.h"
#include "tests/taxmodule/printouts/printtestutil.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxmodule/printouts/computation/printsatser.h"

namespace {

const bool NoPrintServer = setenv("CUPS_SERVER", "/nonexistent/kv-no-cups.sock", 1) == 0;

class SatserPdf : public ::testing::Test, public TPrintFixture {
protected:
  void SetUp() override {
    ASSERT_TRUE(NoPrintServer);
    EnsureQtApp();
  }
};

TEST_F(SatserPdf, DemoCoupleInBothLanguages) {
  // The demo couple: married, municipality 461, wages only.
  TStamdataRec& st = S.StamData().Rec;
  st.CivilSt = 1;
  st.KommuneNr[0] = st.KommuneNr[1] = 461;
  st.Satser[0].KommunePct = st.Satser[1].KommunePct = 24.6;
  st.Satser[0].KirkePct = st.Satser[1].KirkePct = 0.71;
  const double loen[2] = {462000, 398500};
  for (int p = 1; p <= 2; ++p) {
    TFeltCelle& c = S.Kunde().RecInd.Belob("1201");
    c.SetBel(p, 1, loen[p - 1]);
    RecalcFeltCelle(S, c, 1201, 1, p);
  }
  TKundeBeregning kb(S);
  ASSERT_TRUE(kb.RunZediBeregning(false));
  for (uint8_t sprog : {0, 1}) {
    SCOPED_TRACE(int(sprog));
    TTQPrinter printer;
    const std::string pdf = Env.Dir.File("satser" + std::to_string(sprog) + ".pdf");
    printer.SetOutputFileName(pdf);
    TTablePrint table;
    TProgPrint prog(printer);
    prog.SetTable(&table);
    TPrintSatser p(S, PrintFormatsOf(sprog), &prog);
    p.TekstMappe = KV_TEXTS;
    p.Person = 1;
    p.Beregning = &kb;
    p.Print(sprog);
    prog.SetTopMargin(1.5);
    prog.SetLeftMargin(0.5);
    prog.SetRightMargin(0.5);
    prog.OnCreatePrint = [&](TObjBase*) { p.HiPrint->PrintBody(); };
    prog.Print();
    ASSERT_GE(PdfPageCount(pdf), 1);
    const std::string tekst = PdfText(pdf);
    // Rows 20400 and 20402 are the couple's master-data rates.
    const std::string kommune = p.FormatBelob(false, st.Satser[0].KommunePct, 12, 2) + " %";
    // The church rate with the three decimals it is used with (0,876 %).
    const std::string kirke = p.FormatBelob(false, st.Satser[0].KirkePct, 12, 3) + " %";
    EXPECT_NE(tekst.find(sprog == 0 ? "Kommuneskat" : "Municipal tax"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find(kommune), std::string::npos) << kommune << tekst;
    EXPECT_NE(tekst.find(kirke), std::string::npos) << kirke;
    EXPECT_NE(tekst.find(sprog == 0 ? "2.595.100" : "2,595,100"), std::string::npos);
    EXPECT_EQ(tekst.find("FEJL TEKST"), std::string::npos);
    SavePdfScreenshots(pdf, std::string("satser_par_") + (sprog == 0 ? "dk" : "uk"));
  }
}

}  // namespace
