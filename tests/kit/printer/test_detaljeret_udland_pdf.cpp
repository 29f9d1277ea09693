// The detailed computation of a computed customer with foreign income printed to PDF in both
// languages, and a foreign-income block taller than a page.
#include <gtest/gtest.h>

#include "common/pdftools.h"
#include "common/qtapp.h"
#include "data/kunderec.h"
#include "kit/printer/tqprint.h"
#include "print/prtprog.h"
#include "print/prttableprint.h"
#include "tests/taxmodule/printouts/printtestutil.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/virkberegning.h"
#include "taxmodule/printouts/computation/printdetaljeret.h"

namespace {

const bool NoPrintServer = setenv("CUPS_SERVER", "/nonexistent/kv-no-cups.sock", 1) == 0;

class DetaljeretUdlandPdf : public ::testing::Test, public TPrintFixture {
protected:
  void SetUp() override {
    ASSERT_TRUE(NoPrintServer);
    EnsureQtApp();
    TStamdataRec& st = S.StamData().Rec;
    st.CivilSt = 2;
    st.Satser[0].KommunePct = 24.4;
    st.Satser[0].KirkePct = 0.7;
    S.Kunde().RecInd.Belob("1201").SetBel(1, 1, 300000);
  }
  // Country block S with its own name, relief kind and a few amounts.
  void Land(TUdlandKompRec& rec, int s, uint8_t art, const char* navn, double loen, double skat) {
    TLandBlok& b = rec.Land(s);
    b.SetLandKode(1);
    b.LandNavn().Set(navn);
    b.SetLempelsesArt(art);
    rec.SetSektionFlag(s, 1, 1);
    b.SetBel(414, 1, 1, loen);
    b.SetBel(830, 1, 1, skat);
  }
  std::string TilPdf(TKundeBeregning& kb, uint8_t sprog, const std::string& navn, std::string* listing = nullptr) {
    TTQPrinter printer;
    const std::string pdf = Env.Dir.File(navn + ".pdf");
    printer.SetOutputFileName(pdf);
    TTablePrint table;
    TProgPrint prog(printer);
    prog.SetTable(&table);
    TPrintDetaljeretSkatteberegning p(S, PrintFormatsOf(sprog), &prog);
    p.TekstMappe = KV_TEXTS;
    p.Person = 1;
    p.Beregning = &kb;
    p.PrintDetaljeret(sprog);
    if (listing) *listing = HiPrintListing(*p.HiPrint);
    prog.SetTopMargin(1.5);
    prog.SetLeftMargin(0.5);
    prog.SetRightMargin(0.5);
    prog.OnCreatePrint = [&](TObjBase*) { p.HiPrint->PrintBody(); };
    prog.Print();
    return pdf;
  }
};

TEST_F(DetaljeretUdlandPdf, ComputedCustomerInBothLanguages) {
  auto rec = std::make_unique<TUdlandKompRec>();
  InitVirkBeregningRecord(*rec);
  Land(*rec, 5, cLempelseCredit, "Kreditland", 200000, 30000);
  Land(*rec, 6, cLempelseExemptionNy, "Eksemptionland", 100000, 0);
  StoreVirkBeregningRecord(*rec, S.ZediKunde(), S.Kunde());
  TKundeBeregning kb(S);
  ASSERT_TRUE(kb.RunZediBeregning(false));
  for (uint8_t sprog : {0, 1}) {
    SCOPED_TRACE(int(sprog));
    const std::string pdf = TilPdf(kb, sprog, "detaljeret_udland" + std::to_string(sprog));
    ASSERT_GE(PdfPageCount(pdf), 1);
    const std::string tekst = PdfText(pdf);
    EXPECT_NE(tekst.find("Kreditland"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("Eksemptionland"), std::string::npos);
    EXPECT_NE(tekst.find(sprog == 0 ? "200.000" : "200,000"), std::string::npos);
    EXPECT_EQ(tekst.find("FEJL TEKST"), std::string::npos) << tekst;
    SavePdfScreenshots(pdf, std::string("detaljeret_udland_") + (sprog == 0 ? "dk" : "uk"));
  }
}

// The facts line of a foreign business names its relief kind as the form offers it, in both
// languages: kind 4 is the Danish right of taxation, no relief under section 33 A.
TEST_F(DetaljeretUdlandPdf, TheFactsLineNamesTheReliefKindOfEachBusiness) {
  auto rec = std::make_unique<TUdlandKompRec>();
  InitVirkBeregningRecord(*rec);
  Land(*rec, 5, cLempelseCredit, "Kreditland", 200000, 30000);
  Land(*rec, 6, cLempelseDanskRet, "Dansk ret-land", 100000, 0);
  StoreVirkBeregningRecord(*rec, S.ZediKunde(), S.Kunde());
  TKundeBeregning kb(S);
  ASSERT_TRUE(kb.RunZediBeregning(false));
  const struct {
    uint8_t Sprog;
    const char *Metode, *Kredit, *DanskRet, *Ikke;
  } rows[] = {{0, "Lempelsesmetode", "Credit", "Dansk beskatningsret", "§ 33 A"},
              {1, nullptr, "Credit", "Danish right of taxation", "33 A"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(int(r.Sprog));
    std::string listing;
    TilPdf(kb, r.Sprog, "lempelsesart" + std::to_string(r.Sprog), &listing);
    EXPECT_NE(listing.find(r.DanskRet), std::string::npos) << listing;
    EXPECT_NE(listing.find(r.Kredit), std::string::npos);
    if (r.Metode) EXPECT_NE(listing.find(r.Metode), std::string::npos);
    EXPECT_EQ(listing.find(r.Ikke), std::string::npos) << listing;
  }
}

TEST_F(DetaljeretUdlandPdf, ABlockTallerThanAPageBreaksAcrossPages) {
  auto rec = std::make_unique<TUdlandKompRec>();
  InitVirkBeregningRecord(*rec);
  Land(*rec, 5, cLempelseCredit, "Stort land", 200000, 30000);
  TLandBlok& b = rec->Land(5);
  // Every amount field of the block's nine sections.
  for (std::size_t ofs : {68, 100, 164, 318, 350, 382, 414, 446, 478, 510, 542, 574, 606, 638, 670, 702, 734, 766,
                          798, 830, 862, 894, 926, 958, 990, 1022, 1054, 1086, 1118, 1150, 1248, 1536, 1568, 1672,
                          1704, 1736, 1768, 1960, 1992, 2024, 2056, 2088, 2120, 2216, 2280, 2312, 2376, 2408, 2440,
                          2472, 2504, 2536, 2568, 2696})
    b.SetBel(ofs, 1, 1, 1000 + ofs);
  StoreVirkBeregningRecord(*rec, S.ZediKunde(), S.Kunde());
  // Not computed: amounts in every field, the relief figures set here.
  TKundeBeregning kb(S);
  // Seven schemes found for the source.
  for (int pos = 0; pos < 7; ++pos) S.VirkOverf().Fundet[4][pos][0] = true;
  std::string listing;
  const std::string pdf = TilPdf(kb, 0, "detaljeret_hoej_blok", &listing);
  const int sider = PdfPageCount(pdf);
  ASSERT_GE(sider, 2);
  const std::string tekst = PdfText(pdf);
  // Every heading of the block is printed, none lost past a page's end.
  for (const char* h : {"Stort land", "Lempelse i alt"}) EXPECT_NE(tekst.find(h), std::string::npos) << h;
  size_t n = 0;
  for (size_t at = tekst.find("1.068"); at != std::string::npos; at = tekst.find("1.068", at + 1)) ++n;
  EXPECT_GE(n, 1u);
  SavePdfScreenshots(pdf, "detaljeret_hoej_blok");
}

}  // namespace
