// The sub-specifications printout of a saved customer printed to PDF with the shipped texts: the
// sum row of field 1201 is the amount the tool reads from the file.
#include <gtest/gtest.h>

#include <sstream>

#include "common/pdftools.h"
#include "pdfudskrift.h"
#include "common/qtapp.h"
#include "data/gemkunde.h"
#include "data/prvdstrm.h"
#include "data/sobjload.h"
#include "data/sspcobj.h"
#include "data/zedikunde.h"
#include "tests/taxmodule/printouts/printtestutil.h"
#include "taxmodule/printouts/forms/printuspec.h"
#include "tools/kvcalc/kvcalcrun.h"

namespace {

const bool NoPrintServer = setenv("CUPS_SERVER", "/nonexistent/kv-no-cups.sock", 1) == 0;

class USpecPdf : public ::testing::Test, public TPrintFixture {
protected:
  void SetUp() override {
    ASSERT_TRUE(NoPrintServer);
    EnsureQtApp();
    ASSERT_EQ(Kvcalc({Fil, "--new"}), "");
    // Three lines behind field 1201, entered as the entry window stores them.
    uint16_t version = 0;
    auto zedi = LoadZediKundeFromFile(Fil, version);
    ASSERT_TRUE(zedi);
    auto& felt = dynamic_cast<TSDoubFeltObj&>(*zedi->KundeObj->FindFeltObj("1201"));
    TSSpcFeltObj& v = felt.GetValue(1, 1);
    double sum = 0;
    for (double b : {312345.0, 45000.5, 1200.25}) {
      auto l = std::make_unique<TSSpcLineObj>();
      l->SetText("Løn " + std::to_string(v.Count() + 1));
      l->Bel[0] = l->Bel[2] = b;
      sum += b;
      v.AddLine(std::move(l));
    }
    v.Amount = sum;
    ASSERT_TRUE(SaveZediKundeToFile(Fil, *zedi));
    LoadZediKunde(S, Fil, S.Kunde());
  }
  static std::string Kvcalc(std::vector<std::string> args) {
    std::ostringstream out, err;
    EXPECT_EQ(RunKvcalc(args, out, err), 0) << err.str();
    // The tool ends with the loader list freed.
    CreateLoaderList();
    (new TSObjLoad())->Register();
    return out.str();
  }
  std::string Pdf(uint8_t sprog, std::string& listing) {
    TPdfUdskrift pdf(Env.Dir.File("uspec" + std::to_string(sprog) + ".pdf"));
    TUSpec p(S, PrintFormatsOf(sprog), &pdf.Prog);
    p.TekstMappe = KV_TEXTS;
    p.KontoTekstSti = std::string(KV_TEXTS) + "/KVSKAT09.KTO";
    p.KundeFil = Fil;
    p.Person = 1;
    const std::string tekst = pdf.Udskriv(p, [&] {
      p.Print(sprog);
      listing = HiPrintListing(*p.HiPrint);
    });
    SavePdfScreenshots(pdf.Pdf, "uspec_" + std::to_string(sprog));
    return tekst;
  }

  TPrvdLoaderScope Loaders;
  std::string Fil = Env.Dir.File("10001.9D1");
};

bool Har(const std::string& l, const std::string& s) { return l.find(s) != std::string::npos; }

TEST_F(USpecPdf, SumRowIsTheEnteredAmount) {
  const std::string tal = Kvcalc({Fil, "--print", "1201/1"});
  ASSERT_EQ(tal, "1201/1=358545.75\n");
  for (uint8_t sprog : {0, 1}) {
    std::string listing;
    const std::string tekst = Pdf(sprog, listing);
    // The sum row's third cell holds the sum of the entered amounts, whole kroner.
    const std::string sum = sprog == 0 ? "358.546" : "358,546";
    EXPECT_TRUE(Har(listing, "body Tabel1SumLinieTop ")) << listing;
    const auto at = listing.find("body Tabel1SumLinieTop ");
    const std::string raekke = listing.substr(at, listing.find('\n', at) - at);
    EXPECT_TRUE(Har(raekke, "|" + sum + "|")) << raekke;
    EXPECT_TRUE(Har(tekst, sum)) << tekst;
    EXPECT_TRUE(Har(tekst, sprog == 0 ? "Underspecifikationer" : "Sub-specifications")) << tekst;
    EXPECT_TRUE(Har(tekst, sprog == 0 ? "Personlig indkomst" : "Personal income")) << tekst;
    EXPECT_FALSE(Har(tekst, "FEJL TEKST"));
  }
}

}  // namespace
