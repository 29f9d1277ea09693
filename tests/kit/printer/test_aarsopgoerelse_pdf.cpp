// The annual tax statement of a computed wage earner printed to PDF in both languages.
#include <gtest/gtest.h>

#include "common/pdftools.h"
#include "common/qtapp.h"
#include "data/kunderec.h"
#include "kit/printer/tqprint.h"
#include "print/prtprog.h"
#include "print/prttableprint.h"
#include "tests/taxmodule/printouts/printtestutil.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxmodule/printouts/forms/printaarsopgoerelse.h"

namespace {

const bool NoPrintServer = setenv("CUPS_SERVER", "/nonexistent/kv-no-cups.sock", 1) == 0;

class AarsopgoerelsePdf : public ::testing::Test, public TPrintFixture {
protected:
  void SetUp() override {
    ASSERT_TRUE(NoPrintServer);
    EnsureQtApp();
  }
  TKommuneDataOverride Kommuner{ReadKommuneLinks(std::string(KV_RESOURCES) + "/", 2009)};
};

// Prints the statement built from the session's records to a PDF.
std::string PrintPdf(TPrintFixture& f, TKundeBeregning& kb, uint8_t sprog, const std::string& navn,
                     const std::function<void(TPrintAarsopgoerelse&)>& tjek = {}) {
  TTQPrinter printer;
  const std::string pdf = f.Env.Dir.File(navn + ".pdf");
  printer.SetOutputFileName(pdf);
  TTablePrint table;
  TProgPrint prog(printer);
  prog.SetTable(&table);
  auto p = std::make_unique<TPrintAarsopgoerelse>(f.S, PrintFormatsOf(sprog), &prog);
  p->TekstMappe = KV_TEXTS;
  p->Person = 1;
  p->Beregning = &kb;
  p->MakePrintout(sprog);
  prog.SetTopMargin(1.5);
  prog.SetLeftMargin(0.5);
  prog.SetRightMargin(0.5);
  prog.OnCreatePrint = [&](TObjBase*) { p->HiPrint->PrintBody(); };
  prog.Print();
  if (tjek) tjek(*p);
  return pdf;
}

TEST_F(AarsopgoerelsePdf, ALongIncomeGroupMovesWholeToTheNextPage) {
  S.StamData().Rec.KommuneNr[0] = 751;
  for (const char* felt : {"8201", "5311", "5272", "6204", "7204", "1025", "0267", "0274", "0229", "5207", "5210",
                           "0212", "7243", "7260", "7256", "0250", "0253", "0355", "0356", "0530", "0215", "0235",
                           "0533", "5473", "5281", "0283", "5287", "0290", "5294", "0293", "5299", "0295", "5271",
                           "5282", "5286", "5288", "0416", "0433", "0477", "0426", "0425", "0475", "0835", "0422",
                           "1208"})
    S.Kunde().RecInd.Belob(felt).SetBel(1, 1, 1000);
  TKundeBeregning kb(S);
  const std::string pdf = PrintPdf(*this, kb, 0, "langgruppe");
  ASSERT_GE(PdfPageCount(pdf), 2);
  const std::string side1 = PdfText(pdf, 1), side2 = PdfText(pdf, 2);
  // The group with the heading before it goes to the next page whole, and below it the next group.
  EXPECT_EQ(side1.find("Lønindkomst"), std::string::npos) << side1;
  EXPECT_NE(side2.find("Opgørelse af indkomst og fradrag"), std::string::npos) << side2;
  EXPECT_NE(side2.find("Lønindkomst"), std::string::npos) << side2;
  EXPECT_NE(side2.find("Kapitalindkomst"), std::string::npos) << side2;
  EXPECT_NE(side2.find("Personlig indkomst"), std::string::npos) << side2;
  SavePdfScreenshots(pdf, "aarsopgoerelse_langgruppe");
}

TEST_F(AarsopgoerelsePdf, ComputedWageEarnerInBothLanguages) {
  TStamdataRec& st = S.StamData().Rec;
  st.CivilSt = 2;
  st.KommuneNr[0] = 751;
  st.Satser[0].KommunePct = 24.4;
  st.Satser[0].KirkePct = 0.7;
  S.Kunde().RecInd.Belob("1201").SetBel(1, 1, 350000);
  S.Kunde().RecInd.Belob("0361").SetBel(1, 1, 90000);
  TKundeBeregning kb(S);
  ASSERT_TRUE(kb.RunZediBeregning(false));
  const PersonResultat& r = S.ResultatRecords()->BResult[1];
  for (uint8_t sprog : {0, 1}) {
    SCOPED_TRACE(int(sprog));
    std::vector<std::string> belob;
    const std::string pdf = PrintPdf(*this, kb, sprog, "aarsopgoerelse" + std::to_string(sprog), [&](TPrintAarsopgoerelse& p) {
      for (double b : {r.BundZediFoerPF, r.SundZediFoerPF, r.KomZediFoerPF, r.KirkeZediFoerPF})
        belob.push_back(p.FormatBelob(false, b, 12, 0));
    });
    ASSERT_GE(PdfPageCount(pdf), 1);
    const std::string tekst = PdfText(pdf);
    EXPECT_NE(tekst.find(sprog == 0 ? "Årsopgørelse" : "Annual tax statement"), std::string::npos) << tekst;
    for (const std::string& b : belob) EXPECT_NE(tekst.find(b), std::string::npos) << b << tekst;
    EXPECT_NE(tekst.find(sprog == 0 ? "24,40" : "24.40"), std::string::npos);
    SavePdfScreenshots(pdf, "aarsopgoerelse_" + std::string(sprog == 0 ? "dk" : "uk"));
  }
}

}  // namespace
