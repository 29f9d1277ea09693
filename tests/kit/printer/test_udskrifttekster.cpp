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
#include "common/pdftools.h"
#include "common/qtapp.h"
#include "common/topbundtekster.h"
#include "data/aabnkunde.h"
#include "data/gemkunde.h"
#include "data/sobjload.h"
#include "kit/printer/tqprint.h"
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

// Every field of the return's sections that a single wage earner can fill at once, 1.000 each.
std::vector<std::string> Felter1000() {
  std::vector<std::string> a;
  for (const char* f : {
        "0200", "0203", "0205", "0206", "0208", "0209", "0211", "0212", "0213", "0214", "0215", "0216", "0217",
        "0218", "0220", "0226", "0227", "0229", "0233", "0235", "0236", "0237", "0239", "0241", "0243", "0246",
        "0247", "0249", "0250", "0253", "0254", "0256", "0257", "0260", "0269", "0270", "0276", "0277", "0278",
        "0280", "0302", "0303", "0304", "0305", "0306", "0309", "0310", "0312", "0315", "0316", "0317", "0331",
        "0334", "0335", "0336", "0337", "0338", "0339", "0341", "0353", "0355", "0356", "0360", "0364", "0365",
        "0411", "0412", "0416", "0417", "0419", "0425", "0426", "0432", "0433", "0434", "0438", "0440", "0445",
        "0449", "0450", "0453", "0454", "0455", "0464", "0467", "0472", "0477", "0481", "0483", "0485", "0488",
        "0489", "0501", "0502", "0505", "0530", "0531", "0533", "0546", "0547", "0568", "0570", "0576", "0593",
        "0595", "0598", "0605", "0624", "0698", "0754", "0818", "0819", "0820", "0821", "0835", "0849", "0874",
        "0890", "0895", "0945", "1006", "1009", "1016", "1017", "1131", "1134", "1136", "1201", "1207", "1210",
        "1304", "1311", "1358", "1892", "1893", "2003", "2021", "2022", "2358", "2892", "2893", "3439", "3490",
        "4358", "7358"})
    a.insert(a.end(), {"--set", std::string(f) + "/1=1.000"});
  return a;
}

// Each field with an amount of its own: 10.000 + its number (field 0416 gets 10.416).
std::vector<std::string> EgneBeloeb(std::initializer_list<const char*> felter) {
  std::vector<std::string> a;
  for (const char* f : felter) {
    const int n = 10000 + std::stoi(f);
    char b[16];
    std::snprintf(b, sizeof b, "%d.%03d", n / 1000, n % 1000);
    a.insert(a.end(), {"--set", std::string(f) + "/1=" + b});
  }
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
    // Final tax, full year: every field of the return's sections that a wage earner can fill
    // together, each 1.000.
    {"alle_felter", Med({"--stamdata", "CivilSt=2", "--set", "2901/1=1"}, Felter1000())},
    // The fields of the table below, each with its own amount.
    {"fuld", Med({"--stamdata", "CivilSt=2", "--set", "2901/1=1", "--set", "1201/1=300.000", "--set", "0260/1=30.260",
                  "--set", "0243/1=30.243"},
                 EgneBeloeb({"1207", "1210", "0258", "0259", "0568", "0569", "0229", "0256", "0212", "0250", "0253",
                             "0416", "0433", "0477", "0426", "0425", "0249", "0247", "0239", "0214", "0449", "0419",
                             "0411", "0412", "0472", "0501", "0505", "0310", "0316", "0502", "0312", "0546", "0547"}))},
    {"soemand",
     {"--stamdata", "CivilSt=2", "--set", "2901/1=1", "--set", "1201/1=300.000", "--set", "0717/1=100", "--set",
      "0272/1=11.272", "--set", "0267/1=11.267", "--set", "0741/1=150", "--set", "0743/1=40", "--set", "0506/1=11.506",
      "--set", "0508/1=11.508", "--set", "0546/1=20.000", "--set", "0519/1=1.519"}},
    {"begraenset",
     {"--stamdata", "CivilSt=2", "--stamdata", "FBegrSkpl=1", "--set", "2901/1=1", "--set", "1201/1=300.000", "--set",
      "0427/1=10.427", "--set", "0475/1=10.475", "--set", "6204/1=16.204", "--set", "7204/1=17.204", "--set",
      "0220/1=10.220", "--set", "0208/1=10.208", "--set", "0559/1=10.559", "--set", "0754/1=15"}},
    {"forskudt",
     {"--stamdata", "CivilSt=2", "--set", "2901/1=1", "--stamdata", "RegnskPerFra=01.07.2008", "--stamdata",
      "RegnskPerTil=30.06.2009", "--set", "1201/1=300.000", "--set", "0260/1=20.000", "--set", "0261/1=150.261",
      "--set", "0266/1=10.266", "--set", "0917/1=10.917", "--set", "0918/1=10.918"}},
    {"delaar", {"--stamdata", "CivilSt=2", "--set", "2901/1=1", "--stamdata", "SkplStart/1=17.03.2009", "--set",
                "1201/1=300.000", "--set", "0233/1=2.002", "--set", "0417/1=4.321", "--set", "0433/1=20.000"}},
    {"udland33",
     {"--stamdata", "CivilSt=2", "--set", "1201/1=300.000", "--udland", "4:446=1.000", "--udland", "4:478=2.000",
      "--udland", "4:510=3.000", "--udland", "4:1248=4.000", "--udland", "4:574=5.000", "--udland", "4:1960=600",
      "--udland", "4:830=700"}},
    // Wage under § 33 A and a credit country's board fee, pension, dividends, interest and taxes.
    {"udland_33a_land",
     {"--stamdata", "CivilSt=2", "--set", "1201/1=300.000", "--udland", "1:51/1=100.000", "--udland", "1:243/1=2.243",
      "--udland", "1:403/1=3.403", "--udland", "5:Land=5", "--udland", "5:Metode=3", "--udland", "5:446/1=5.446",
      "--udland", "5:478/1=5.478", "--udland", "5:1704/1=1.704", "--udland", "5:1736/1=1.736", "--udland",
      "5:2440/1=12.440", "--udland", "5:2472/1=12.472", "--udland", "5:2376/1=2.376"}},
};

const TKundeCase& Kunde(const std::string& navn) {
  for (const TKundeCase& k : cKunder)
    if (navn == k.Navn) return k;
  throw std::out_of_range(navn);
}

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

  // One printout of person 1 printed to a PDF, and the PDF's text; with KV_SCREENSHOTS set the
  // PDF is kept under Navn.
  std::string PdfTekst(TUdskrift art, uint8_t sprog, const std::string& navn) {
    TTQPrinter printer;
    const std::string pdf = Env.Dir.File("felter.pdf");
    std::filesystem::remove(pdf);
    printer.SetOutputFileName(pdf);
    TUdskriftMiljoe m(S, printer, SkatUdskriftForm);
    m.SettingsFolder = Env.Dir.Path.string() + "/";
    m.TekstMappe = KV_TEXTS;
    m.KundeFil = Fil;
    m.Beregning = Beregning.get();
    m.Vis = [](TUdskriftForm& f) { f.PrintDirect(); };
    Udskriv(m, art, 1, sprog, false);
    SavePdfScreenshots(pdf, navn);
    return PdfText(pdf);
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

// The survivor of an undivided estate: the statement's income groups are the estate's, lines and
// totals alike, so the wage of both adds up to the personal income printed under it.
TEST_F(UdskriftTekster, TheEstatesStatementAddsUpToTheEstatesTotals) {
  Lav({"bo",
       {"--stamdata", "CivilSt=1", "--set", "1201/1=400.000", "--set", "1201/2=300.000", "--stamdata", "DodPerson=2",
        "--stamdata", "DodSkifte=2", "--stamdata", "DoedDato/1=15.05.2009"}});
  const std::string aa = Alle().at("Årsopgørelse p2 DK");
  // Both wages after the contribution, the deceased's up to the death: 368.000 + 276.000.
  for (const char* linje : {"Lønindkomst efter AM-bidrag|644.000| ", "#BPersonlig indkomst#b||644.000\n",
                            "Skattepligtig indkomst før underskud||617.650 "})
    EXPECT_NE(aa.find(linje), std::string::npos) << linje << "\n" << aa;
}

// What every line that prints a field says, read back from the PDF: the line with the field's
// amount carries the field's meaning (its entry row, its rules, its return box).
struct TFeltLinje {
  const char* Kunde;
  TUdskrift Udskrift;
  uint8_t Sprog;
  const char* Felt;  // the field, or the sum, the line prints
  const char* Beloeb;
  const char* Tekst;
};

using U = TUdskrift;
const TFeltLinje cFeltLinjer[] = {
    // The employment allowance is a line of the deductions, so they add up to their total.
    {"demo_enlig", U::Aarsopgoerelse, 0, "2490", "-13.600", "Beskæftigelsesfradrag af arbejdsindkomst"},
    {"alle_felter", U::Aarsopgoerelse, 0, "0464", "1.000", "Gældssaneringsbeløb"},
    {"alle_felter", U::Aarsopgoerelse, 0, "0455", "1.000",
     "Uudnyttet underskud i personlig indkomst fra 2002 eller senere"},
    {"alle_felter", U::Detaljeret, 0, "0530", "1.000", "Ophævet etableringskonto, indskud foretaget senest 31.12.2001"},
    {"alle_felter", U::Detaljeret, 0, "0355", "1.000", "Efterbeskatning af fleksydelses- og efterlønsbidrag før 2002"},
    {"alle_felter", U::UdvidetSelvangivelse, 0, "1230", "4.000", "Indtægtsført konjunkturudligning i alt"},
    {"alle_felter", U::UdvidetSelvangivelse, 0, "0874", "1.000",
     "Overskud af udlejningsvirksomhed, ikke AM-bidragspligtigt"},
    {"alle_felter", U::Aarsopgoerelse, 0, "0211", "1.000",
     "Erhvervsdrivende, overførsel fra indkomstudligningskonto 28 %"},
    {"alle_felter", U::Aarsopgoerelse, 0, "0209", "1.000",
     "Erhvervsdrivende, overførsel fra indkomstudligningskonto 25 %"},
    {"fuld", U::UdvidetSelvangivelse, 0, "1207", "11.207",
     "Anden personlig indkomst, fx fri telefon, privat dagpleje og hushjælp, AM-bidragspligtig"},
    {"fuld", U::UdvidetSelvangivelse, 0, "1210", "11.210",
     "Honorarer og vederlag i form af visse goder mv., AM-bidragspligtige"},
    {"fuld", U::UdvidetSelvangivelse, 0, "0260", "30.260",
     "Fratrædelsesgodtgørelse aftalt før 1. januar 2000, før AM-bidrag"},
    {"fuld", U::UdvidetSelvangivelse, 0, "0258", "10.258", "Heraf indsat på pensionsordning"},
    {"fuld", U::UdvidetSelvangivelse, 0, "0259", "10.259", "Heraf tingsgaver"},
    {"fuld", U::UdvidetSelvangivelse, 0, "0243", "30.243",
     "Jubilæumsgratiale og fratrædelsesgodtgørelse mv., før AM-bidrag"},
    {"fuld", U::UdvidetSelvangivelse, 0, "0568", "10.568", "Heraf indsat på pensionsordning"},
    {"fuld", U::UdvidetSelvangivelse, 0, "0569", "10.569", "Heraf tingsgaver"},
    {"fuld", U::UdvidetSelvangivelse, 0, "0229", "10.229",
     "Uddelinger fra foreninger og fonde mv., gruppelivsforsikring og visse personalegoder"},
    {"fuld", U::UdvidetSelvangivelse, 0, "0256", "10.256", "Hædersgaver"},
    {"fuld", U::UdvidetSelvangivelse, 0, "0212", "10.212", "Modtaget underholdsbidrag"},
    {"fuld", U::UdvidetSelvangivelse, 0, "0250", "10.250", "Anden personlig indkomst"},
    {"fuld", U::UdvidetSelvangivelse, 0, "0253", "10.253", "Personlig engangsindkomst"},
    {"fuld", U::UdvidetSelvangivelse, 0, "0416", "10.416",
     "Bidrag og præmie til privattegnet pension med løbende udbetalinger og ratepension"},
    {"fuld", U::UdvidetSelvangivelse, 0, "0433", "10.433", "Bidrag og præmie til privattegnet kapitalpension"},
    {"fuld", U::UdvidetSelvangivelse, 0, "0477", "10.477", "Tilbagebetalt kontanthjælp, introduktionsydelse mv."},
    {"fuld", U::UdvidetSelvangivelse, 0, "0426", "10.426", "Fradragsberettiget indskud på iværksætterkonto"},
    {"fuld", U::UdvidetSelvangivelse, 0, "0425", "10.425", "Øvrige fradrag i personlig indkomst"},
    {"fuld", U::UdvidetSelvangivelse, 0, "0249", "10.249",
     "Reservefondsudlodninger og kapitalværdistigninger af pensionsordninger"},
    {"fuld", U::UdvidetSelvangivelse, 0, "0247", "10.247",
     "Udlodning fra investeringsselskab eller -forening, hvor der er indeholdt udbytteskat"},
    {"fuld", U::UdvidetSelvangivelse, 0, "0214", "10.214",
     "Anden kapitalindkomst, fx finansielle kontrakter og aftaler mv."},
    {"fuld", U::UdvidetSelvangivelse, 0, "0449", "10.449", "Øvrige lønmodtagerudgifter over bundfradrag"},
    {"fuld", U::UdvidetSelvangivelse, 0, "0411", "10.411",
     "Underholdsbidrag til tidligere ægtefælle og børnebidrag, aftægtsforpligtelser mv."},
    {"fuld", U::UdvidetSelvangivelse, 0, "0472", "10.472", "Fradragsberettiget indskud på etableringskonto"},
    {"fuld", U::UdvidetSelvangivelse, 0, "0501", "10.501",
     "Udbytte af danske børsnoterede aktier i dansk depot, der er indberettet"},
    {"fuld", U::UdvidetSelvangivelse, 0, "0505", "10.505",
     "Udbytte af danske børsnoterede aktier, der ikke er medtaget i felt 501"},
    {"fuld", U::UdvidetSelvangivelse, 0, "0310", "10.310", "Udbytte af danske unoterede aktier, der er indberettet"},
    {"fuld", U::UdvidetSelvangivelse, 0, "0316", "10.316",
     "Udbytte af danske unoterede aktier, der ikke er medtaget i felt 310"},
    {"fuld", U::UdvidetSelvangivelse, 0, "0312", "10.312",
     "Gevinst og tab på unoterede aktier og udbytte uden indeholdt udbytteskat"},
    {"fuld", U::UdvidetSelvangivelse, 1, "0433", "10,433",
     "Contributions and premiums to private capital pension schemes"},
    {"fuld", U::UdvidetSelvangivelse, 1, "0416", "10,416",
     "Contributions and premiums to private annuity and instalment pension schemes"},
    {"fuld", U::Detaljeret, 0, "0433", "10.433", "Bidrag og præmie til privattegnet kapitalpension"},
    {"fuld", U::Detaljeret, 0, "0546", "10.546",
     "Bidrag og præmie til arbejdsgiveradministreret kapitalpension efter AM-bidrag"},
    {"fuld", U::Detaljeret, 0, "0547", "10.547",
     "Supplerende engangsydelse til arbejdsgiveradministreret kapitalpension efter AM-bidrag"},
    {"fuld", U::Detaljeret, 0, "0433+0546+0547", "31.526", "Indskud på kapitalpension i alt"},
    {"fuld", U::Detaljeret, 0, "0433+0546+0547", "31.526", "Indskud på kapitalpension, der tillægges"},
    {"fuld", U::Satser, 0, "loft 433, 546, 547", "46.000", "Højeste fradrag for indbetaling til kapitalpension"},
    {"soemand", U::UdvidetSelvangivelse, 0, "5304", "34.281",
     "Dagpenge, pensioner, kontanthjælp, SU, søindkomst og DIS-indkomst mv. uden AM-bidrag"},
    {"soemand", U::UdvidetSelvangivelse, 0, "0717", "100", "Antal dage med søindkomst"},
    {"soemand", U::UdvidetSelvangivelse, 0, "0741", "150", "Antal DIS-dage uden for begrænset fart"},
    {"soemand", U::UdvidetSelvangivelse, 0, "0743", "40", "Antal DIS-dage i begrænset fart"},
    {"soemand", U::UdvidetSelvangivelse, 0, "0720", "190", "Antal DIS-dage i alt"},
    {"soemand", U::UdvidetSelvangivelse, 0, "0272", "11.272", "Søindkomst, AM-bidragspligtig"},
    {"soemand", U::UdvidetSelvangivelse, 0, "0267", "11.267",
     "Søindkomst fra Færøerne og Grønland, ikke AM-bidragspligtig"},
    {"soemand", U::UdvidetSelvangivelse, 0, "0506", "11.506", "DIS-indkomst uden for begrænset fart"},
    {"soemand", U::UdvidetSelvangivelse, 0, "0508", "11.508", "DIS-indkomst i begrænset fart"},
    {"soemand", U::UdvidetSelvangivelse, 0, "0274", "23.014", "DIS-indkomst i alt"},
    {"soemand", U::UdvidetSelvangivelse, 0, "0519", "1.519",
     "Arbejdsgiveradministreret kapitalpension, DIS-del"},
    {"begraenset", U::BegraensetSelvangivelse, 0, "0427", "10.427",
     "Fradrag for gifte med lønarbejde ved begrænset skattepligt"},
    {"begraenset", U::BegraensetSelvangivelse, 0, "0475", "10.475",
     "Skattefri del af pension mv. ved begrænset skattepligt"},
    {"begraenset", U::BegraensetSelvangivelse, 0, "1220", "10.220",
     "Erhvervsdrivende, overførsel fra indkomstudligningskonto i alt"},
    {"begraenset", U::BegraensetSelvangivelse, 0, "1208", "10.208",
     "Honorar, overførsel fra indkomstudligningskonto i alt"},
    {"begraenset", U::BegraensetSelvangivelse, 0, "0559", "10.559", "Udbytte af danske aktier"},
    {"begraenset", U::BegraensetSelvangivelse, 0, "0754", "15", "Overgrænse for beskatning af udbytter i procent"},
    {"begraenset", U::BegraensetSelvangivelse, 0, "0142", "Nej",
     "Drives der virksomhed gennem et fast driftssted i Danmark?"},
    {"begraenset", U::ForskudsSkema, 0, "6204", "16.204", "Anden personlig indkomst, der berettiger til personfradrag"},
    {"begraenset", U::ForskudsSkema, 0, "7204", "17.204",
     "Anden personlig indkomst, der ikke berettiger til personfradrag"},
    {"soemand", U::ForskudsSkema, 0, "0344", "20.000",
     "Arbejdsgiveradministreret kapitalpension i alt (felt 546 og 547)"},
    {"soemand", U::HlpSkema, 0, "0519", "1.519", "Arbejdsgiveradministreret kapitalpension, DIS-del"},
    {"fuld", U::ForskudsSkema, 0, "0433", "10.433", "Bidrag og præmie til privattegnet kapitalpension"},
    {"fuld", U::ForskudsOpgoerelse, 0, "1210 efter AM-bidrag", "10.314",
     "Honorarer og vederlag i form af visse goder mv., efter AM-bidrag"},
    {"forskudt", U::UdvidetSelvangivelse, 0, "0261", "150.261",
     "Den del af indkomstårets lønindkomst mv., der vedrører 2009"},
    {"forskudt", U::UdvidetSelvangivelse, 0, "0266", "10.266",
     "Den del af indkomstårets godtgørelser mv. aftalt før 1.1.2000, der vedrører 2009"},
    {"forskudt", U::UdvidetSelvangivelse, 0, "0917", "10.917",
     "Den del af indkomstårets indeholdte AM-bidrag, der er indeholdt for 2008"},
    {"forskudt", U::UdvidetSelvangivelse, 0, "0918", "10.918",
     "Den del af indkomstårets indeholdte AM-bidrag, der er indeholdt for 2009"},
    {"delaar", U::Detaljeret, 0, "0433 helår", "20.000", "Indskud på kapitalpension i alt, helårsbeløb"},
    {"delaar", U::Detaljeret, 0, "0433 helår", "20.000", "Indskud på kapitalpension, der tillægges"},
    {"delaar", U::Detaljeret, 0, "0433", "-20.000", "Indskud på kapitalpension, der fradrages igen"},
    {"udland33", U::UdenlandskIndk, 0, "§ 33: 446", "1.000", "Udbytte (brutto)"},
    {"udland33", U::UdenlandskIndk, 0, "§ 33: 478", "2.000", "Renteindtægter"},
    {"udland33", U::UdenlandskIndk, 0, "§ 33: 510", "3.000", "Renteudgifter vedrørende gæld i udlandet"},
    {"udland33", U::UdenlandskIndk, 0, "§ 33: 1248", "4.000", "Kapitalværdistigning af pensionsordninger"},
    {"udland33", U::UdenlandskIndk, 0, "§ 33: 574 - 606", "5.000",
     "Anden kapitalindkomst efter andre fradrag i kapitalindkomst"},
    {"udland33", U::UdenlandskIndk, 0, "§ 33: 1960", "600", "Betalt indkomstskat vedrørende kapitalindkomst"},
    {"udland33", U::UdenlandskIndk, 0, "§ 33: 830", "700", "Betalt indkomstskat i øvrigt"},
    // The net capital income of the section: dividend, interest, pension and other income less the expense.
    {"udland33", U::Aarsopgoerelse, 0, "0298", "9.000", "Kapitalindkomst fra udlandet"},
    {"udland33", U::Aarsopgoerelse, 1, "0298", "9,000", "Capital income from abroad"},
    {"udland_33a_land", U::UdenlandskIndk, 0, "§ 33 A: 51", "100.000",
     "Lønindkomst fra dansk arbejdsgiver før AM- og SP-bidrag"},
    {"udland_33a_land", U::UdenlandskIndk, 0, "§ 33 A: 243", "2.243", "Fagligt kontingent betalt i udlandet"},
    {"udland_33a_land", U::UdenlandskIndk, 0, "§ 33 A: 403", "3.403", "Befordring"},
    {"udland_33a_land", U::UdenlandskIndk, 0, "land: 446", "5.446", "Udbytte (brutto)"},
    {"udland_33a_land", U::UdenlandskIndk, 0, "land: 478", "5.478", "Renteindtægter"},
    {"udland_33a_land", U::UdenlandskIndk, 0, "land: 1704", "1.704", "Betalt indkomstskat vedrørende udbytter"},
    {"udland_33a_land", U::UdenlandskIndk, 0, "land: 1736", "1.736", "Betalt indkomstskat vedrørende renter"},
    {"udland_33a_land", U::UdenlandskIndk, 0, "land: 2440", "12.440", "Bestyrelseshonorar"},
    {"udland_33a_land", U::UdenlandskIndk, 0, "land: 2472", "12.472", "Social pension"},
    {"udland_33a_land", U::UdenlandskIndk, 0, "land: 2376", "2.376",
     "Udbytte af unoterede aktier, der ikke er i dansk depot"},
    // A credit country's pension is personal income from abroad, not a business's profit.
    {"udland_33a_land", U::Aarsopgoerelse, 0, "land: 2472", "12.472", "Pension fra udlandet med creditlempelse"},
    {"udland_33a_land", U::Aarsopgoerelse, 1, "land: 2472", "12,472", "Foreign pension with credit relief"},
    {"udland_33a_land", U::Detaljeret, 0, "land: 446", "5.446", "Udbytte (brutto)"},
    {"udland_33a_land", U::Detaljeret, 0, "land: 1736", "1.736", "Betalt indkomstskat vedrørende renter"},
    {"udland33", U::Detaljeret, 0, "§ 33: 446", "1.000", "Udbytte (brutto)"},
    {"udland33", U::Detaljeret, 0, "§ 33: 478", "2.000", "Renteindtægter"},
    {"udland33", U::Detaljeret, 0, "§ 33: 510", "3.000", "Renteudgifter vedrørende gæld i udlandet"},
    {"udland33", U::Detaljeret, 0, "§ 33: 1248", "4.000", "Kapitalværdistigning af pensionsordninger"},
    {"udland33", U::Detaljeret, 0, "§ 33: 574", "5.000", "Anden kapitalindkomst"},
    {"udland33", U::Detaljeret, 0, "§ 33: 1960", "600", "Betalt indkomstskat vedrørende kapitalindkomst"},
    {"udland33", U::Detaljeret, 0, "§ 33: 830", "700", "Betalt indkomstskat i øvrigt"},
};

// A line of the PDF's text that holds the text and, after it, the amount as a word of its own.
bool HarLinje(const std::string& pdf, const std::string& tekst, const std::string& beloeb) {
  std::istringstream in(pdf);
  for (std::string l; std::getline(in, l);) {
    const size_t at = l.find(tekst);
    if (at == std::string::npos) continue;
    std::istringstream ord(l.substr(at + tekst.size()));
    for (std::string o; ord >> o;)
      if (o == beloeb) return true;
  }
  return false;
}

TEST_F(UdskriftTekster, EveryLineThatPrintsAFieldSaysWhatTheFieldIs) {
  std::string lavet;
  std::map<std::pair<TUdskrift, uint8_t>, std::string> tekster;
  for (const TFeltLinje& f : cFeltLinjer) {
    SCOPED_TRACE(std::string(f.Kunde) + " " + UdskriftDef(f.Udskrift).Navn + " " + f.Felt);
    if (lavet != f.Kunde) {
      std::filesystem::remove(Fil);
      Lav(Kunde(f.Kunde));
      lavet = f.Kunde;
      tekster.clear();
    }
    auto [it, ny] = tekster.try_emplace({f.Udskrift, f.Sprog});
    if (ny)
      it->second = PdfTekst(f.Udskrift, f.Sprog,
                            std::string("felter_") + f.Kunde + "_" + std::to_string(static_cast<int>(f.Udskrift)) +
                                (f.Sprog ? "_uk" : "_dk"));
    EXPECT_TRUE(HarLinje(it->second, f.Tekst, f.Beloeb)) << f.Tekst << " " << f.Beloeb << "\n" << it->second;
  }
}

// A section under § 33 is income under § 33, not a business; one under § 33 A says so.
TEST_F(UdskriftTekster, AForeignSectionIsNamedByItsKind) {
  Lav(Kunde("udland33"));
  const std::string udl = PdfTekst(TUdskrift::UdenlandskIndk, 0, "udland33_04012");
  EXPECT_NE(udl.find("(Indkomst efter § 33)"), std::string::npos) << udl;
  EXPECT_EQ(udl.find("virksomhed)"), std::string::npos) << udl;
  // A § 33 A section by its relief, not by the person.
  std::filesystem::remove(Fil);
  Lav(Kunde("udland_33a_land"));
  const std::string a = PdfTekst(TUdskrift::UdenlandskIndk, 0, "udland33a_04012");
  EXPECT_NE(a.find("(Indkomst efter § 33 A)"), std::string::npos) << a;
  EXPECT_EQ(a.find("(Person 1)"), std::string::npos) << a;
}

}  // namespace
