// The estate printouts and the surviving spouse's income specification printed to PDF with the
// shipped texts; the estate's totals in the PDF are the estate computation's figures.
#include <gtest/gtest.h>

#include "common/pdftools.h"
#include "pdfudskrift.h"
#include "common/qtapp.h"
#include "data/doedsbo.h"
#include "data/prvdstrm.h"
#include "data/sobjload.h"
#include "data/stamdata.h"
#include "print/prtprog.h"
#include "print/prttableprint.h"
#include "kit/printer/tqprint.h"
#include "tests/taxmodule/printouts/printtestutil.h"
#include "taxmodule/printouts/forms/printdoed.h"
#include "taxmodule/printouts/forms/printhlpskema.h"

namespace {

const bool NoPrintServer = setenv("CUPS_SERVER", "/nonexistent/kv-no-cups.sock", 1) == 0;

class DoedPdf : public ::testing::Test, public TPrintFixture {
protected:
  void SetUp() override {
    ASSERT_TRUE(NoPrintServer);
    EnsureQtApp();
    (new TSObjLoad())->Register();
    TStamdataRec& r = S.StamData().Rec;
    r.DodPerson = 2;
    r.DodSkifte = 1;
    r.SkiftetBoArt = 1;
    r.KommuneNr[0] = 751;
    r.DoedDato[0] = EncodeDateNum(15, 4, 2009);
    r.SkaeringsDato[0] = EncodeDateNum(15, 6, 2009);
    ASSERT_TRUE(SaveStamdataToFile(Fil, S.StamData()));
    TPrvdDoedsboObj blok;
    TDoedsboRec rec{};
    rec.SetFelt(25101, 100000);
    rec.SetFelt(25151, 5000);
    rec.SetFelt(25211, 8000);
    rec.SetFelt(25351, 30000);
    rec.SetFelt(25711, 20000);
    rec.PersonNy = 1;
    ASSERT_TRUE(SaveDoedsboRecord(Fil, blok, 1, rec));
  }
  std::string Doed(uint8_t art) {
    TPdfUdskrift pdf(Env.Dir.File("doed" + std::to_string(art) + ".pdf"));
    TDoed p(S, &pdf.Prog);
    p.TekstMappe = KV_TEXTS;
    p.KontoTekstSti = std::string(KV_TEXTS) + "/KVSKAT09.KTO";
    p.KundeFil = Fil;
    p.DoedPerson = 1;
    p.Art = art;
    const std::string tekst = pdf.Udskriv(p, [&] { p.Print(1); });
    Beregnet = p.Bo().Arbejde();
    SavePdfScreenshots(pdf.Pdf, "doed_" + std::to_string(art));
    return tekst;
  }
  std::string Kr(double v) { return TPrintGlobal(S, PrintFormatsOf(0)).FormatBelob(false, v, 15, 0); }

  TPrvdLoaderScope Loaders;
  TKommuneDataOverride Kommuner{ReadKommuneLinks(std::string(KV_RESOURCES) + "/", 2009)};
  std::string Fil = Env.Dir.File("10001.9D1");
  TDoedsboArbejde Beregnet{};
};

bool Har(const std::string& l, const std::string& s) { return l.find(s) != std::string::npos; }

TEST_F(DoedPdf, EstatePrintoutsShowTheComputedFigures) {
  // Kind 0 inside an English print run: still Danish texts and formats.
  const std::string retur = Doed(0);
  EXPECT_TRUE(Har(retur, "Indtægter i alt")) << retur;
  EXPECT_TRUE(Har(retur, "105.000"));
  EXPECT_FALSE(Har(retur, "105,000"));
  for (double v : {Beregnet.Indkomst.Felt25301, Beregnet.Indkomst.Felt25303, Beregnet.Resultat.Felt25593})
    EXPECT_TRUE(Har(retur, Kr(v))) << Kr(v);
  const std::string aarsopg = Doed(2);
  EXPECT_TRUE(Har(aarsopg, "RESULTAT AF ÅRSOPGØRELSEN")) << aarsopg;
  for (double v : {Beregnet.Resultat.Felt25580, Beregnet.Resultat.Felt25590, Beregnet.Resultat.Felt25591})
    EXPECT_TRUE(Har(aarsopg, Kr(v))) << Kr(v);
  const std::string opsparet = Doed(1);
  EXPECT_TRUE(Har(opsparet, "Opsparet overskud beskattet med 50 %")) << opsparet;
  EXPECT_TRUE(Har(opsparet, "20.000"));
}

TEST_F(DoedPdf, IncomeSpecificationOfASurvivor) {
  S.StamData().Rec.DodSkifte = 2;
  S.BerParam().UskiftetBo = 1;
  S.BerParam().EfterlevendePerson = 2;
  S.Kunde().RecInd.Belob("0202").SetBel(1, 1, 120000);
  S.Kunde().RecInd.Belob("0202").SetBel(2, 1, 300000);
  for (uint8_t sprog : {0, 1}) {
    TPdfUdskrift pdf(Env.Dir.File("hlp" + std::to_string(sprog) + ".pdf"));
    TPrintHlpSkema p(S, PrintFormatsOf(sprog), &pdf.Prog);
    p.TekstMappe = KV_TEXTS;
    p.Person = 2;
    const std::string tekst = pdf.Udskriv(p, [&] { p.Print(sprog); });
    EXPECT_TRUE(Har(tekst, sprog == 0 ? "420.000" : "420,000")) << tekst;
    SavePdfScreenshots(pdf.Pdf, sprog == 0 ? "hlpskema_dk" : "hlpskema_uk");
  }
}

}  // namespace
