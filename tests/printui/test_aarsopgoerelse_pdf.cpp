// The annual tax statement of a computed wage earner printed to PDF in both languages.
#include <gtest/gtest.h>

#include "common/pdftools.h"
#include "common/qtapp.h"
#include "data/kunderec.h"
#include "print/prtprog.h"
#include "print/prttableprint.h"
#include "print/ui/tqprint.h"
#include "printouts/printtestutil.h"
#include "taxcalc/kundeberegning.h"
#include "taxmodule/printouts/printaarsopgoerelse.h"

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
    TTQPrinter printer;
    const std::string pdf = Env.Dir.File("aarsopgoerelse" + std::to_string(sprog) + ".pdf");
    printer.SetOutputFileName(pdf);
    TTablePrint table;
    TProgPrint prog(printer);
    prog.SetTable(&table);
    auto p = std::make_unique<TPrintAarsopgoerelse>(S, PrintFormatsOf(sprog), &prog);
    p->TekstMappe = KV_TEXTS;
    p->Person = 1;
    p->Beregning = &kb;
    p->MakePrintout(sprog);
    prog.SetTopMargin(1.5);
    prog.SetLeftMargin(0.5);
    prog.SetRightMargin(0.5);
    prog.OnCreatePrint = [&](TObjBase*) { p->HiPrint->PrintBody(); };
    prog.Print();
    ASSERT_GE(PdfPageCount(pdf), 1);
    const std::string tekst = PdfText(pdf);
    EXPECT_NE(tekst.find(sprog == 0 ? "Årsopgørelse" : "Annual tax statement"), std::string::npos) << tekst;
    for (double belob : {r.BundZediFoerPF, r.SundZediFoerPF, r.KomZediFoerPF, r.KirkeZediFoerPF})
      EXPECT_NE(tekst.find(p->FormatBelob(false, belob, 12, 0)), std::string::npos) << belob << tekst;
    EXPECT_NE(tekst.find(sprog == 0 ? "24,40" : "24.40"), std::string::npos);
    SavePdfScreenshots(pdf, "aarsopgoerelse_" + std::string(sprog == 0 ? "dk" : "uk"));
  }
}

}  // namespace
