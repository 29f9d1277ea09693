// A tax printout printed to PDF in both languages: its amounts in the language's formats.
#include <gtest/gtest.h>

#include <functional>

#include "common/pdftools.h"
#include "data/helaar.h"
#include "common/qtapp.h"
#include "print/prtprog.h"
#include "print/prttableprint.h"
#include "kit/printer/tqprint.h"
#include "tests/taxmodule/printouts/printtestutil.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxmodule/printouts/forms/printkapitalforklaring.h"
#include "taxmodule/printouts/forms/printselvangivelse.h"

namespace {

const bool NoPrintServer = setenv("CUPS_SERVER", "/nonexistent/kv-no-cups.sock", 1) == 0;

class PrintPdf : public ::testing::Test, public TPrintFixture {
protected:
  void SetUp() override {
    ASSERT_TRUE(NoPrintServer);
    EnsureQtApp();
  }
};

// Builds a printout on the PDF printer's print component and prints it to the file.
void TilPdf(const std::string& pdf, const std::function<std::unique_ptr<TPrintGlobal>(TProgPrint&)>& byg) {
  TTQPrinter printer;
  printer.SetOutputFileName(pdf);
  TTablePrint table;
  TProgPrint prog(printer);
  prog.SetTable(&table);
  std::unique_ptr<TPrintGlobal> p = byg(prog);
  prog.SetTopMargin(1.5);
  prog.SetLeftMargin(0.5);
  prog.SetRightMargin(0.5);
  prog.OnCreatePrint = [&](TObjBase*) { p->HiPrint->PrintBody(); };
  prog.Print();
}

TEST_F(PrintPdf, CapitalExplanationInBothLanguages) {
  S.Kunde().RecInd.Belob("0101").SetBel(1, 1, 12345);
  S.Kunde().RecInd.Belob("0121").SetBel(1, 1, 12345);
  for (uint8_t sprog : {0, 1}) {
    SCOPED_TRACE(int(sprog));
    const std::string pdf = Env.Dir.File("kapitalforklaring" + std::to_string(sprog) + ".pdf");
    TilPdf(pdf, [&](TProgPrint& prog) {
      auto p = std::make_unique<TPrintKapitalForklaring>(S, PrintFormatsOf(sprog), &prog);
      p->TekstMappe = KV_TEXTS;
      p->Person = 1;
      p->Print(sprog);
      return p;
    });
    ASSERT_EQ(PdfPageCount(pdf), 1);
    const std::string tekst = PdfText(pdf);
    EXPECT_NE(tekst.find(sprog == 0 ? "12.345" : "12,345"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find(sprog == 0 ? "Kontanter og indestående" : "Cash and bank deposits"), std::string::npos);
    SavePdfScreenshots(pdf, "kapitalforklaring_" + std::string(sprog == 0 ? "dk" : "uk"));
  }
}

// The demo customers as the demo program makes them: wages only, computed.
struct TDemo {
  const char* Navn;
  uint8_t Civilstand;
  int16_t Kommune;
  double Loen[2];
};

TEST_F(PrintPdf, ExtendedReturnsOfTheDemoCustomersShowTheComputedFields) {
  for (const TDemo& d : {TDemo{"enlig", 2, 751, {385000, 0}}, TDemo{"par", 1, 461, {462000, 398500}}}) {
    SCOPED_TRACE(d.Navn);
    TStamdataRec& st = S.StamData().Rec;
    st.CivilSt = d.Civilstand;
    st.KommuneNr[0] = st.KommuneNr[1] = d.Kommune;
    for (int p = 1; p <= 2; ++p) {
      TFeltCelle& c = S.Kunde().RecInd.Belob("1201");
      c.SetBel(p, 1, d.Loen[p - 1]);
      RecalcFeltCelle(S, c, 1201, 1, p);
    }
    TKundeBeregning beregning(S);
    ASSERT_TRUE(beregning.RunZediBeregning(false));
    for (uint8_t person = 1; person <= (d.Civilstand == 2 ? 1 : 2); ++person)
      for (uint8_t sprog : {0, 1}) {
        const double f0202 = S.Kunde().RecInd.Belob("0202").GetBel(person, 1);
        ASSERT_GT(f0202, 0);
        // In whole kroner as the printout base formats them in the language.
        const std::string vaerdi = TPrintGlobal(S, PrintFormatsOf(sprog)).FormatBelob(false, f0202, 12, 0);
        const std::string pdf = Env.Dir.File(std::string("udvidet_") + d.Navn + std::to_string(person) + ".pdf");
        std::string listing;
        TilPdf(pdf, [&](TProgPrint& prog) {
          auto p = std::make_unique<TPrintUdvidetSelvangivelse>(S, PrintFormatsOf(sprog), beregning, &prog);
          p->TekstMappe = KV_TEXTS;
          p->Person = person;
          p->MakePrintout(sprog);
          listing = HiPrintListing(*p->HiPrint);
          return p;
        });
        EXPECT_NE(listing.find("|11|" + vaerdi + "|202\n"), std::string::npos) << vaerdi << listing;
        const std::string tekst = PdfText(pdf);
        EXPECT_NE(tekst.find(vaerdi), std::string::npos) << tekst;
        EXPECT_NE(tekst.find(sprog == 0 ? "Udvidet selvangivelse" : "Extended tax return"), std::string::npos);
        SavePdfScreenshots(pdf, std::string("udvidet_") + d.Navn + std::to_string(person) + (sprog == 0 ? "_dk" : "_uk"));
      }
  }
}

}  // namespace
