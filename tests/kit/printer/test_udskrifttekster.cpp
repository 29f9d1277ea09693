// Every printout of the dispatch table, built with the shipped report texts for customers made
// as the tool makes them (the demo's customers and a couple with foreign income): no text is
// missing, and the couple's relief prints as relief.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "common/hiprintlisting.h"
#include "common/qtapp.h"
#include "common/topbundtekster.h"
#include "data/aabnkunde.h"
#include "data/gemkunde.h"
#include "data/sobjload.h"
#include "print/prtfixed.h"
#include "tests/taxmodule/printouts/printtestutil.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxmodule/printouts/printglobal.h"
#include "taxmodule/printouts/udskrivning.h"
#include "taxmodule/results/udskriftform.h"
#include "tools/kvcalc/kvcalcrun.h"

namespace {

// A customer as the tool makes it.
struct TKundeCase {
  const char* Navn;
  std::vector<std::string> Args;
};

const std::vector<std::string> cHus = {
    "--ejendom", "1:Art=2", "--ejendom", "1:CivilSt=1", "--ejendom", "1:IDanmark=1", "--ejendom", "1:Andel/1=50",
    "--ejendom", "1:Andel/2=50", "--ejendom", "1:OvertagetDato=01.06.2005", "--ejendom", "1:Vaerdi2001=2450000",
    "--ejendom", "1:Vaerdi2002=2450000", "--ejendom", "1:VaerdiOktober=2450000", "--ejendom", "1:HeleVaerdi/1=2450000",
    "--ejendom", "1:HeleVaerdi/2=2450000", "--ejendom", "1:HeleVaerdi/3=2450000"};

std::vector<std::string> Med(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The demo's single, its couple with a house, and the couple of wages 450 000 and 250 000 with
// interest expenses, dividends, a house half each and a wage of 100 000 from a credit country.
const TKundeCase cKunder[] = {
    {"demo_enlig",
     {"--stamdata", "CivilSt=2", "--stamdata", "Navn1=Mette Sørensen", "--stamdata", "KommuneNr/1=751", "--set",
      "1201/1/1=385000"}},
    {"demo_par_hus", Med({"--stamdata", "CivilSt=1", "--stamdata", "Navn1=Jens Kristensen", "--stamdata",
                          "Navn2=Hanne Kristensen", "--stamdata", "KommuneNr/1=630", "--stamdata", "KommuneNr/2=630",
                          "--set", "1201/1/1=445000", "--set", "1201/2/1=376000"},
                         cHus)},
    {"udlandspar",
     Med({"--stamdata", "CivilSt=1", "--stamdata", "Navn1=Ole Udland", "--stamdata", "Navn2=Eva Udland", "--stamdata",
          "KommuneNr/1=630", "--stamdata", "KommuneNr/2=630", "--stamdata", "Medlem/1=1", "--stamdata", "Medlem/2=1",
          "--set", "1201/1/1=450000", "--set", "1201/2/1=250000", "--set", "0481/1/1=40000", "--set",
          "0501/1/1=30000", "--udland", "4:Land=5", "--udland", "4:Metode=3", "--udland", "4:164/1=100000", "--udland",
          "4:830/1=30000"},
         cHus)},
};

class UdskriftTekster : public ::testing::Test, public TPrintFixture {
protected:
  void SetUp() override {
    EnsureQtApp();
    SkrivStandardTopBundTekster(Env.Dir);
  }
  void Lav(const TKundeCase& k) {
    std::vector<std::string> args = Med({Fil, "--new"}, k.Args);
    args.push_back("--compute");
    std::ostringstream out, err;
    ASSERT_EQ(RunKvcalc(args, out, err), 0) << err.str();
    // The tool ends with the loader list freed.
    CreateLoaderList();
    (new TSObjLoad())->Register();
    Beregning = std::make_unique<TKundeBeregning>(S);
    LoadKundeFil(S, Fil, [this] { Beregning->InitBeregningFraStamdata(); });
    ASSERT_TRUE(Beregning->RunZediBeregning(false));
  }
  // The listing of every printout the dispatch builds for the customer, by printout, person and
  // language; a printout that cannot be built for the customer is left out.
  std::map<std::string, std::string> Alle() {
    std::map<std::string, std::string> ud;
    TFixedMetricPrinter printer;
    TUdskriftMiljoe m(S, printer, SkatUdskriftForm);
    m.SettingsFolder = Env.Dir.Path.string() + "/";
    m.TekstMappe = KV_TEXTS;
    m.KundeFil = Fil;
    m.Beregning = Beregning.get();
    m.Vis = [](TUdskriftForm&) {};
    std::string navn;
    m.Bygget = [&](TUdskrift, uint8_t, uint8_t, const TPrintGlobal& p) { ud[navn] = HiPrintListing(*p.HiPrint); };
    const int personer = S.StamData().Rec.CivilSt == 2 ? 1 : 2;
    for (int a = 0; a < static_cast<int>(TUdskrift::Antal); ++a)
      for (uint8_t person = 1; person <= personer; ++person)
        for (uint8_t sprog : {0, 1}) {
          const TUdskrift art = static_cast<TUdskrift>(a);
          navn = std::string(UdskriftDef(art).Navn) + " p" + std::to_string(person) + (sprog ? " UK" : " DK");
          try {
            Udskriv(m, art, person, sprog, false);
          } catch (const std::exception& e) {
            Fravalgt[navn] = e.what();
          }
        }
    return ud;
  }

  TPrvdLoaderScope Loaders;
  std::string Fil = Env.Dir.File("10009.9D1");
  std::unique_ptr<TKundeBeregning> Beregning;
  std::map<std::string, std::string> Fravalgt;
};

TEST_F(UdskriftTekster, EveryPrintoutFindsEveryTextItAsksFor) {
  for (const TKundeCase& k : cKunder) {
    SCOPED_TRACE(k.Navn);
    std::filesystem::remove(Fil);
    Lav(k);
    const std::map<std::string, std::string> alle = Alle();
    EXPECT_GE(alle.size(), 10u);
    const std::regex mangler(R"(\*\*\*\*\* FEJL TEKST: (\d+) \*\*\*\*\*)");
    for (const auto& [navn, l] : alle) {
      std::set<std::string> numre;
      for (auto it = std::sregex_iterator(l.begin(), l.end(), mangler); it != std::sregex_iterator(); ++it)
        numre.insert((*it)[1]);
      std::string liste;
      for (const std::string& n : numre) liste += " " + n;
      EXPECT_TRUE(numre.empty()) << navn << ":" << liste;
      if (const char* d = std::getenv("KV_DUMP_DIR"))
        std::ofstream(std::string(d) + "/" + k.Navn + " " + navn + ".txt", std::ios::binary) << l;
    }
  }
}

// The couple's relief is relief, not the business scheme; its foreign wage keeps the entry
// form's words; its church rate prints as it is used.
TEST_F(UdskriftTekster, TheCouplesReliefWageAndRatesPrintAsEntered) {
  Lav(cKunder[2]);
  const std::map<std::string, std::string> alle = Alle();
  const std::string& det = alle.at("Detaljeret skatteberegning p1 DK");
  EXPECT_EQ(det.find("virksomhedsordning"), std::string::npos) << det;
  for (const char* linje : {"Bundskat før lempelse for udenlandsk indkomst|", "Kirkeskatteprocent|0,876|0,876\n",
                            "Lønindkomst fra udenlandsk arbejdsgiver, hvoraf arbejdsgiver indeholder AM-bidrag|100.000|"})
    EXPECT_NE(det.find(linje), std::string::npos) << linje << "\n" << det;
  const std::string& udl = alle.at("Selvangivelse for udenlandsk indkomst p1 DK");
  EXPECT_NE(udl.find("Lønindkomst fra udenlandsk arbejdsgiver|412|100.000|"), std::string::npos) << udl;
  EXPECT_EQ(udl.find("Anden personlig indkomst fra udlandet"), std::string::npos) << udl;
}

}  // namespace
