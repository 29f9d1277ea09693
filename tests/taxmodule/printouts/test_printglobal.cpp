// The printout base: report-text lookup, amounts in both languages, print rules, amount rules of
// the pseudo fields, the merge of texts, the pickers, the standard blocks and the styles.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "base/regini.h"
#include "base/tpstring.h"
#include "base/sysregi.h"
#include "common/locales.h"
#include "printtestutil.h"

namespace {

class PrintGlobal : public ::testing::Test, public TPrintFixture {};

TEST_F(PrintGlobal, TextsByNumberLanguageAndFile) {
  SkrivTekstFil(Tekster + "/basis_09.DK", {{7, "Dato"}, {3, ""}, {9, "Ni"}});
  SkrivTekstFil(Tekster + "/basis_09.UK", {{7, "Date"}});
  SkrivTekstFil(Tekster + "/tom_09.DK", {});
  auto p = Ny();
  const struct {
    uint8_t Sprog;
    int32_t Nr;
    const char* Tekst;
  } cases[] = {
      {0, 7, "Dato"}, {1, 7, "Date"}, {0, 0, "***** FEJL TEKST: 0 *****"}, {0, 10, "***** FEJL TEKST: 10 *****"},
      {0, 3, "***** FEJL TEKST: 3 *****"}, {0, -1, "***** FEJL TEKST: -1 *****"}, {0, 9, "Ni"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Nr);
    EXPECT_EQ(p->GetBasisTekst(c.Sprog, c.Nr), c.Tekst);
  }
  EXPECT_EQ(p->GetKontoTekst("tom", 0, 1), "***** FEJL TEKST: 1 *****");
  // Two stems in a row through the one form file; the first is closed for the second.
  EXPECT_EQ(p->GetKontoTekst("04037", 0, 100), "T100");
  EXPECT_EQ(p->GetKontoTekst("lande", 1, 5), "T5");
  EXPECT_EQ(p->GetKontoTekst("04037", 1, 21101), "T21101");
  try {
    p->GetKontoTekst("skBer", 0, 1);
    ADD_FAILURE();
  } catch (const EReportException& e) {
    EXPECT_EQ(e.Message(), "Filen med rapporttekster " + UpperStr(Tekster) + "/SKBER_09.DK kan ikke åbnes.");
  }
  // Found without regard to case.
  SkrivTekstFil(Tekster + "/skber_09.dk", {{1, "En"}});
  EXPECT_EQ(p->GetKontoTekst("SkBer", 0, 1), "En");
  // A country number outside a byte names no country.
  EXPECT_EQ(p->GetLandeTekst(5), "T5");
  EXPECT_EQ(p->GetLandeTekst(261), "***** FEJL TEKST: 261 *****");
}

TEST_F(PrintGlobal, AmountsInBothLanguages) {
  const struct {
    bool Negate;
    double V;
    uint8_t Digits;
    const char *Dk, *Uk;
  } cases[] = {
      {true, 0.0, 0, "0", "0"},
      {false, 1234567, 0, "1.234.567", "1,234,567"},
      {false, -1234.5, 2, "-1.234,50", "-1,234.50"},
      {false, 0.5, 0, "1", "1"},
      {false, 2.5, 0, "3", "3"},
      {false, -2.5, 0, "-3", "-3"},
      {false, -0.4, 0, "0", "0"},
      {true, 0.4, 0, "0", "0"},
      {false, 1e12, 0, "1.000.000.000.000", "1,000,000,000,000"},
      {false, 123456789012.4, 2, "123.456.789.012,00", "123,456,789,012.00"},
      {true, 1234, 0, "-1.234", "-1,234"},
  };
  auto dk = Ny(0), uk = Ny(1);
  // Written and read alike whatever the process locale, as on a Danish desktop.
  UnderEachLocale([&] {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.V);
      const std::string d = dk->FormatBelob(c.Negate, c.V, 12, c.Digits), u = uk->FormatBelob(c.Negate, c.V, 12, c.Digits);
      EXPECT_EQ(d, c.Dk);
      EXPECT_EQ(u, c.Uk);
      // The print rules read every amount back.
      EXPECT_NEAR(dk->LaesBelob(d), uk->LaesBelob(u), 1e-9);
    }
    EXPECT_EQ(dk->LaesBelob("5,04"), 5.04);
    EXPECT_EQ(dk->LaesBelob(" 50,00 "), 50);
    EXPECT_EQ(uk->LaesBelob("-1,234.5"), -1234.5);
    for (const char* bad : {"5,0,4", "1e5", "+-1", "", "-"}) EXPECT_THROW(dk->LaesBelob(bad), EConvertError) << bad;
  });
  double sum = 5;
  EXPECT_EQ(dk->FormatOgSummer(true, 2, 12, 0, 1, sum), "-2");
  EXPECT_EQ(sum, 3);
  dk->FormatOgSummer(false, 4, 12, 0, 2, sum);
  EXPECT_EQ(sum, -1);
}

TEST_F(PrintGlobal, PrintRules) {
  // Columns: "", " ", "0", "-5", "1.234" read in Danish / "1,234" in English; '1' prints.
  const struct {
    uint8_t Regel;
    const char* UdeladNul;  // with zero amounts left out
    const char* MedNul;     // with zero amounts printed
  } cases[] = {
      {0, "11011", "11111"}, {1, "11111", "11111"}, {2, "11011", "11011"}, {3, "00011", "00011"},
      {4, "11001", "11001"}, {5, "11110", "11110"}, {6, "11101", "11101"}, {7, "00000", "00000"},
      {8, "11111", "11111"}, {9, "00111", "00111"}, {10, "00000", "00000"}, {11, "11000", "11000"},
  };
  for (uint8_t sprog : {0, 1}) {
    auto p = Ny(sprog);
    const char* tekster[] = {"", " ", "0", "-5", sprog == 0 ? "1.234" : "1,234"};
    for (const auto& c : cases)
      for (bool udelad : {true, false}) {
        p->UdeladNul = udelad;
        std::string fik;
        for (const char* t : tekster) {
          bool print = false;
          p->CheckPrintRule(t, print, c.Regel);
          fik += print ? '1' : '0';
        }
        EXPECT_EQ(fik, udelad ? c.UdeladNul : c.MedNul) << "rule " << int(c.Regel) << " language " << int(sprog);
      }
    // A set flag stays set; a text that is no number stops the printout under a rule that reads it.
    bool print = true;
    p->CheckPrintRule("0", print, 3);
    EXPECT_TRUE(print);
    print = false;
    EXPECT_THROW(p->CheckPrintRule("abc", print, 0), EConvertError);
    EXPECT_NO_THROW(p->CheckPrintRule("abc", print, 9));
    print = false;
    p->CheckPrintRule(" Ja ", print, 10);
    EXPECT_TRUE(print);
    print = false;
    p->CheckPrintRule("Yes", print, 10);
    EXPECT_TRUE(print);
  }
  // The reading of 1.234 in English is not 1234.
  EXPECT_EQ(Ny(1)->LaesBelob("1.234"), 1.234);
  EXPECT_EQ(Ny(0)->LaesBelob("1.234"), 1234);
}

TEST_F(PrintGlobal, PseudoFieldsChooseAmountsAndColumns) {
  TFeltCelle f{};
  f.SetBel(1, 1, 100);
  f.SetBel(1, 2, 10);
  f.SetBel(2, 1, 200);
  f.SetBel(2, 2, 20);
  auto p = Ny();
  const struct {
    bool Faelles, Summer;
    int32_t Felt;
    uint8_t Person, Kolonne;
    const char* Ud;
  } cases[] = {
      {false, false, 0, 1, 1, "100"},     {false, false, 0, 2, 2, "20"},     {true, false, 20001, 2, 1, "300"},
      {true, false, 20001, 1, 1, "0"},    {false, false, 20001, 1, 1, "100"}, {false, true, 20010, 1, 2, "30"},
      {false, false, 20010, 1, 2, "10"},  {false, false, 20075, 1, 2, "100"}, {false, false, 20076, 2, 2, "200"},
      {false, false, 20077, 1, 1, "10"},  {false, false, 20078, 2, 1, "20"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Felt);
    p->BeregningOpsaetning = {c.Faelles, 2, c.Summer};
    EXPECT_EQ(p->FormatMatrixBelob(c.Felt, f, c.Person, c.Kolonne, 12, 0, false), c.Ud);
  }
  p->BeregningOpsaetning = {true, 2, false};
  const double par[2] = {5, 7};
  EXPECT_EQ(p->FormatParBelob(20001, par, 2, 1, 12, 0, true), "-12");
  EXPECT_EQ(p->FormatFeltBelob(20001, 1, 5, 7, 12, 0, false), "0");
  EXPECT_EQ(p->FormatFeltBelob(0, 2, 5, 7, 12, 0, false), "7");
}

TEST_F(PrintGlobal, MergesValuesIntoMarkers) {
  const struct {
    const char* Tekst;
    std::vector<std::string> V;
    const char* Ud;
  } cases[] = {
      {"a<<x>>b<<y>>c", {"1"}, "a1b<<y>>c"}, {"a<<x>>b<<y>>c", {"1", "2", "3"}, "a1b2c"},
      {"a<<x>>b", {}, "a<<x>>b"},           {"a>>b<<", {"1"}, "a>>b<<"},
      {"<<>>", {"æ"}, "æ"},
  };
  for (const auto& c : cases) EXPECT_EQ(TPrintGlobal::FletTekst(c.Tekst, c.V), c.Ud) << c.Tekst;
}

TEST_F(PrintGlobal, PickersTakeTheirBasisTexts) {
  SkrivTekstFil(Tekster + "/basis_09.DK", {{27, "Jaæøå"}, {28, "Nej tak"}, {55, "Begr"}, {56, "Egne"}, {73, "S1"}});
  auto p = Ny();
  EXPECT_EQ(p->GetJaNej(true), "Jaæ");  // three characters, a Danish letter counts one
  EXPECT_EQ(p->GetJaNej(false), "Nej");
  EXPECT_EQ(p->GetJaNejByte(2), "Jaæ");
  EXPECT_EQ(p->GetJaNejByte(0), "");
  std::string s = "uændret";
  p->GetSamlivTekst(4, s);
  EXPECT_EQ(s, "uændret");
  p->GetSamlivTekst(1, s);
  EXPECT_EQ(s, "S1");
  S.StamData().Rec.SelvDef[0] = 1;
  EXPECT_EQ(p->GetKommuneNavn(1), "Egne");
  S.StamData().Rec.SelvDef[0] = 0;
  S.StamData().Rec.FBegrSkpl = 1;
  EXPECT_EQ(p->GetKommuneNavn(1), "Begr");
  SkrivFixtureTekster(Tekster, "basis", {1, 100});
  auto q = Ny();
  EXPECT_EQ(q->GetBeskatningTekst(3), "T68");
  EXPECT_EQ(q->GetBeskatningTekst(9), "T80");
  EXPECT_EQ(q->GetEjendomTypeTekst(7), "T86");
  EXPECT_EQ(q->GetEjendomTypeTekst(8), "");
  EXPECT_EQ(q->GetForskerTekst(true, 1), "T91");
  EXPECT_EQ(q->GetValgTekst69(2), "T71");
  EXPECT_EQ(q->GetBoTekst(3), "");
}

TEST_F(PrintGlobal, ReliefMethodOfAPropertyComesFromItsCountry) {
  auto p = Ny();
  TEjendomRec e{};
  e.LempelseValg = 3;
  struct Row {
    int32_t land;
    const char* tekst;
  } rows[] = {{0, "T68"}, {1, "T68"}, {5, "T65"}, {7, "T67"}, {250, "T80"}};
  for (const Row& r : rows) {
    e.LandKode = r.land;
    EXPECT_EQ(p->GetLempelsesMetodeTekst(e), r.tekst) << r.land;
  }
}

TEST_F(PrintGlobal, IncomeSourcesAreNamedByKindAndCountry) {
  auto p = Ny();
  auto rec = std::make_unique<TUdlandKompRec>();
  std::memset(rec.get(), 0, sizeof *rec);
  rec->Blok33AFor(2).Tekst().Set("Løn Sverige");
  rec->Land(4).LandNavn().Set("Første");
  rec->Land(5).LandNavn().Set("Egen virksomhed");
  rec->Land(5).SetLandKode(1);
  rec->Land(5).SetLempelsesArt(cLempelseCredit);
  rec->Land(6).SetLandKode(3);
  rec->Land(6).SetLempelsesArt(cLempelseDanskRet);
  rec->Land(7).SetLandKode(3);
  rec->Land(7).SetLempelsesArt(9);
  struct Row {
    uint8_t kilde;
    const char* label;
    const char* name;
  } rows[] = {{2, "T62", "Løn Sverige"}, {3, "", "T63"},   {4, "T64", "Første"},  {5, "T65", "Egen virksomhed"},
              {6, "T87", "T3"},          {7, "", "T3"},    {20, "Omvendt credit", ""},
              {0, "før", ""},            {21, "før", ""}};
  for (const Row& r : rows) {
    std::string label = "før", name = "før";
    p->GetIndkomstKilde(*rec, r.kilde, label, name);
    EXPECT_EQ(label, r.label) << int(r.kilde);
    EXPECT_EQ(name, r.name) << int(r.kilde);
  }
}

// A country of two entries in the table names its method in its own text: with the method's
// label beside it the name is the country's alone, as for a country of one entry.
TEST_F(PrintGlobal, ACountryOfTwoEntriesIsNamedOnceWithItsMethod) {
  Tekster = KV_TEXTS;
  auto p = Ny();
  auto rec = std::make_unique<TUdlandKompRec>();
  std::memset(rec.get(), 0, sizeof *rec);
  rec->Land(5).SetLandKode(45);  // Sverige (eksemption)
  rec->Land(5).SetLempelsesArt(cLempelseExemptionNy);
  rec->Land(6).SetLandKode(5);  // Australien
  rec->Land(6).SetLempelsesArt(cLempelseCredit);
  rec->Land(7).SetLandKode(45);
  rec->Land(7).SetLempelsesArt(9);  // no label: the text keeps its method
  const struct {
    uint8_t kilde;
    const char* label;
    const char* name;
  } rows[] = {{5, "Eksemption", "Sverige"}, {6, "Credit", "Australien"}, {7, "", "Sverige (eksemption)"}};
  for (const auto& r : rows) {
    std::string label, name;
    p->GetIndkomstKilde(*rec, r.kilde, label, name);
    EXPECT_EQ(label, r.label) << int(r.kilde);
    EXPECT_EQ(name, r.name) << int(r.kilde);
  }
}

TEST_F(PrintGlobal, ZeroSettingIsReadWithItsDefault) {
  EXPECT_TRUE(Ny()->UdeladNul);
  bool warned = false, ok = true;
  WriteBoolSetting(true, 0, "", 1, "Print", "Nulbelob", true, "", "", "", false, warned, ok);
  EXPECT_FALSE(Ny()->UdeladNul);
}

// The control sums reach the entered totals once per field, with the form's selector, person
// and column: the totals count the other person of an undivided estate themselves.
TEST_F(PrintGlobal, ControlSumBlockAsksEachTotalOnce) {
  auto p = Ny();
  p->Person = 2;
  p->DefineSektioner();
  std::vector<std::string> kald;
  p->Kontrolsum = [&](int kode, int32_t v, int person, int kolonne) {
    kald.push_back(std::to_string(kode) + "/" + std::to_string(v) + "/" + std::to_string(person) + "/" +
                   std::to_string(kolonne));
    return kode == 20092 ? 1234567.0 : -5.0;
  };
  S.BerParam().UskiftetBo = 1;
  p->AddSumkontrol("04037", 0, 9 + 100, 20092, 20091, "009", 1, -1, 12, 0);
  EXPECT_EQ(kald, (std::vector<std::string>{"20092/-1/2/1", "20091/-1/2/1"}));
  EXPECT_NE(HiPrintListing(*p->HiPrint).find("body Sumkontrol T109|1.234.567|-5|009"), std::string::npos);
}

TEST_F(PrintGlobal, StyleCatalogueWithAndWithoutGraphics) {
  std::string med, uden;
  for (bool grafik : {true, false}) {
    bool warned = false, ok = true;
    WriteBoolSetting(true, 0, "", 1, "Print", "Grafik", true, "", "", "", grafik, warned, ok);
    auto p = Ny();
    p->DefineSideOverskrift();
    p->DefineSektioner();
    p->DefineKorteKolonner();
    EXPECT_EQ(p->HiPrint->SectionDefs.GetCount(), 70);
    (grafik ? med : uden) = HiPrintDefListing(*p->HiPrint);
  }
  EXPECT_GOLDEN("stile_grafik", med);
  EXPECT_GOLDEN("stile_uden_grafik", uden);
  // Only the grey heading differs.
  const auto blok = [](const std::string& l, const std::string& navn) {
    const auto a = l.find(navn + " cells=");
    return l.substr(a, l.find("\n", l.find("\n  2 ", a) + 1) - a);
  };
  std::string m = med, u = uden;
  const std::string bm = blok(med, "OverskriftCenterGraa"), bu = blok(uden, "OverskriftCenterGraa");
  EXPECT_NE(bm, bu);
  m.replace(m.find(bm), bm.size(), "");
  u.replace(u.find(bu), bu.size(), "");
  EXPECT_EQ(m, u);
}

// One probe of the standard blocks and one line of each writer for the demo couple.
TEST_F(PrintGlobal, StandardBlocksAndLineWriters) {
  auto p = Ny();
  p->DefineSideOverskrift();
  p->DefineSektioner();
  p->DefineKorteKolonner();
  p->Kontrolsum = [](int kode, int32_t, int, int) { return kode == 20093 ? 12345.0 : 0.0; };
  p->AddSideOverskrift("04037", 100);
  p->AddAdresse();
  p->AddUnderskrift("", 0, "Overskrift", 13);
  p->AddUnderskriftMed4Kol("", 0, "", 0);
  p->AddSumkontrol("04037", 0, 109, 20093, 20091, "009", 1, 3, 12, 0);
  p->AddBelobLinieK1("04037", 0, 101, "0", 0, false);  // left out
  p->AddBelobLinieK1("04037", 0, 101, "0", 0, true);
  p->AddTekstBelobLinieK1("Tekst", "5", 0, false);
  p->AddBelobLinieK1K2("04037", 0, 102, "7", 2, 2);
  p->AddBelobLinie2("04037", 0, 103, "0", "8", 2, false);
  p->AddTekstBelobLinie2("To", "1", "", 3, false);
  p->AddBelobLinie2Altid("04037", 0, 104, "", "");
  p->Add3KolLinie("04037", 0, 105, "0", "0", 2, false);  // left out
  p->Add2TalLinie("04037", 0, 106, "", "0", 1, true);
  p->Add2TalLinie("04037", 0, 107, "", "", 1, true);  // blank amounts never print
  p->AddKorte2KolLinie("04037", 0, 108, "0", true, 2);  // left out
  p->AddKorte2KolLinie("04037", 0, 108, "0", false, 2);
  p->AddBelobFeltLinie("04037", 0, 110, "9", "101", 0);
  p->AddBelobFeltLinieAltid("04037", 0, 111, "0", "102");
  p->AddRubrikLinie("04037", 0, 112, "11", "3", "103", 0);
  p->AddRubrikLinieFlet("04037", 0, 113, "12", "4", "104", 0, {"x"});
  p->AddRubrikTekstLinie("04037", 0, 114, "13", "", "105");
  p->AddRubrikTekstLinieFlet("04037", 0, 115, "14", "", "106", {});
  p->AddRubrikLinie2("04037", 0, "15", 116, "6", "107", 0);
  p->AddRubrikTextFelt("04037", 0, 117, "16", "tekst", "108");
  p->AddBeregningLinie("04037", 0, 118, {"a", "b", "1", "0"}, 2);  // left out: only the last amount counts
  p->AddBeregningLinieOg("04037", 0, 119, {"a", "b", "", "2"}, 2);
  p->AddBeregningLinie2("04037", 0, 120, {"a", "b", "1", "0"}, 2);
  p->AddBeregningLinieOg2("04037", 0, 121, {"a", "b", "0", "0"}, 2);  // left out
  p->EndPrintout();
  EXPECT_GOLDEN("probe", HiPrintListing(*p->HiPrint));
  EXPECT_FALSE(p->KontoTekstFil.Aaben || p->BasisTekstFil.Aaben);
}

TEST_F(PrintGlobal, AddressWithoutLinesHasNameAndPostcodeOnly) {
  S.StamData().Rec.Adresse[1][0].Set("");
  auto p = Ny();
  p->Person = 2;
  p->DefineSektioner();
  p->AddAdresse();
  const std::string l = HiPrintListing(*p->HiPrint);
  EXPECT_EQ(l.substr(l.find("body LineAdresse")), "body LineAdresse Grethe Hansen marks=1\nbody LineAdresse   \n");
}

}  // namespace

#include "taxmodule/printouts/resultatadapter.h"

namespace {

TEST(ResultatAdapter, TablesAnswerTheirOwnNumbersAndThoseTheyExtend) {
  const TResultatFelter grund{{13019, [](const PersonResultat& r) { return r.Bundskat; }}};
  const TResultatFelter egen({{13024, [](const PersonResultat& r) { return r.Topskat + 1; }}}, &grund);
  TResultatPar par{};
  par[2].Bundskat = 7;
  par[2].Topskat = 10;
  EXPECT_EQ(egen(par, 2, 13019), 7);
  EXPECT_EQ(egen(par, 2, 13024), 11);
  EXPECT_TRUE(egen.Har(13019));
  EXPECT_FALSE(grund.Har(13024));
  EXPECT_THROW(grund(par, 2, 13024), ERangeError);
  EXPECT_THROW(egen(par, 3, 13019), ERangeError);
  auto dobbelt = [] {
    TResultatFelter t{{1, [](const PersonResultat&) { return 0.0; }}, {1, [](const PersonResultat&) { return 1.0; }}};
  };
  EXPECT_THROW(dobbelt(), std::logic_error);
}

}  // namespace
