// The property details: which properties print for whom, the valuation layouts, the dated
// lines, and the property value tax in its three layouts.
#include <gtest/gtest.h>

#include <memory>

#include "base/numdate.h"
#include "data/helaar.h"
#include "data/sspcobj.h"
#include "data/zedikunde.h"
#include "printtestutil.h"
#include "taxmodule/printouts/forms/printdetaljeretejendomme.h"

namespace {

class DetaljeretEjendomme : public ::testing::Test, public TPrintFixture {
protected:
  DetaljeretEjendomme() {
    S.SetZediKunde(std::make_unique<TPrvdZediKundeObj>());
    SkrivFixtureTekster(Tekster, "ejber", {100, 201});
    SkrivFixtureTekster(Tekster, "brgn", {17800, 17950});
  }
  TEjendomRec& Ny(const char* nr, double andel1, double andel2 = 0, bool dansk = true) {
    Rec.push_back(std::make_unique<TEjendomRec>());
    TEjendomRec& e = *Rec.back();
    e = {};
    e.Art = 2;
    e.IDanmark = dansk;
    e.EjendomsNr.Set(nr);
    e.Andel[0] = andel1;
    e.Andel[1] = andel2;
    e.Vaerdi2001 = 1000000;
    e.EjdGrundlagBrugt = 1000000;
    return e;
  }
  std::string Udskriv(uint8_t person = 1) {
    for (auto& e : Rec) PutEjendomRecord(S, AddEjendom(S, std::make_unique<TSSpcEjdObj>()), *e);
    Rec.clear();
    auto p = TPrintFixture::Ny<TPrintDetaljeretEjendomme>();
    p->Person = person;
    p->Print(0);
    EXPECT_EQ(p->HiPrint->BlockStarts, p->HiPrint->BlockStops);
    return HiPrintListing(*p->HiPrint);
  }
  // The tax section's body lines: from its heading to the section's end.
  static std::string Skat(const std::string& l) {
    const std::size_t a = l.find("T117:");
    if (a == std::string::npos) return "";
    return l.substr(a, l.find("LineAfsnitsBundstreg", a) - a);
  }
  std::vector<std::unique_ptr<TEjendomRec>> Rec;
};

bool Har(const std::string& l, const std::string& s) { return l.find(s) != std::string::npos; }
std::size_t Antal(const std::string& l, const std::string& s) {
  std::size_t n = 0;
  for (std::size_t a = l.find(s); a != std::string::npos; a = l.find(s, a + 1)) ++n;
  return n;
}

void SaetSkat(TEjendomRec& e, bool z1, bool z2) {
  e.Person1Ejer = z1;
  e.VisPerson2 = z2;
  double (TEjendomRec::*felter[])[2] = {
      &TEjendomRec::EjdZediFoerNedslag, &TEjendomRec::EjdNedslagFoer1998,  &TEjendomRec::EjdNedslagEkstra,
      &TEjendomRec::EjdNedslagPension,  &TEjendomRec::EjdPensionAftrapning, &TEjendomRec::EjdBegraensning,
      &TEjendomRec::EjdFastFrossetNedslag, &TEjendomRec::EjdUdlejetDel,    &TEjendomRec::EjdUdlejetHel,
      &TEjendomRec::EjdErhvUdlejning,   &TEjendomRec::EjdErhvervsDel,      &TEjendomRec::EjdUbeboelig,
      &TEjendomRec::EjdZediEjendom,     &TEjendomRec::EjdDage,             &TEjendomRec::EjdZediAndel,
      &TEjendomRec::EjdLempelseAndel,   &TEjendomRec::EjdZediAndelNetto,   &TEjendomRec::EjdDelAar,
      &TEjendomRec::EjdZediHelaar};
  double v = 100;
  for (auto f : felter) {
    (e.*f)[0] = v;
    (e.*f)[1] = v + 1;
    v += 100;
  }
}

TEST_F(DetaljeretEjendomme, TheThreeLayoutsAndNone) {
  S.StamData().Rec.CivilSt = 1;
  SaetSkat(Ny("1", 50, 50), false, true);   // A
  SaetSkat(Ny("2", 50, 50), true, false);   // B
  SaetSkat(Ny("3", 50, 50), true, true);    // C
  SaetSkat(Ny("4", 50, 50), false, false);  // none
  const std::string l = Udskriv();
  EXPECT_GOLDEN("detaljeret_ejendomme_layouts", l);
  std::vector<std::string> skat;
  for (std::size_t a = l.find("T117:"); a != std::string::npos; a = l.find("T117:", a + 1))
    skat.push_back(l.substr(a, l.find("LineAfsnitsBundstreg", a) - a));
  ASSERT_EQ(skat.size(), 3u);
  // A: person 2's values in one column; a reduction prints negated.
  EXPECT_TRUE(Har(skat[0], "LineBelobK1 T17880|101\n"));
  EXPECT_TRUE(Har(skat[0], "LineBelobK1 T17881|-201\n"));
  // B: the person's values; C: both columns.
  EXPECT_TRUE(Har(skat[1], "LineBelobK1 T17880|100\n"));
  EXPECT_TRUE(Har(skat[2], "LineBelobK1K2 T17880|100|101\n"));
  EXPECT_TRUE(Har(skat[2], "T117:#b|T72 1|T72 2"));
  // Full-year tax, part-year reduction and the final tax in their places.
  EXPECT_LT(skat[2].find("T17942|1.900|1.901"), skat[2].find("T17941|-1.800|-1.801"));
  EXPECT_LT(skat[2].find("T17938|-1.200|-1.201"), skat[2].find("T17889|1.300|1.301"));
  // The owner shares print for every property, the fourth's too.
  EXPECT_EQ(Antal(l, "T118:"), 4u);
  // A property in Denmark has no tax-share and relief lines.
  EXPECT_FALSE(Har(l, "T17932|"));
  EXPECT_TRUE(Har(l, "T17925|1.700|1.701"));
}

TEST_F(DetaljeretEjendomme, ASingleSkipsThePropertiesOfTheSpouseOnly) {
  S.StamData().Rec.CivilSt = 2;
  Ny("11111", 100);
  Ny("22222", 0, 100);
  const std::string l = Udskriv();
  EXPECT_TRUE(Har(l, "11111"));
  EXPECT_FALSE(Har(l, "22222"));
  S.StamData().Rec.CivilSt = 1;
  EXPECT_TRUE(Har(Udskriv(), "22222"));  // the couple shows both (four now: two of each)
}

TEST_F(DetaljeretEjendomme, AForeignPropertyWithItsValuationSumAndRelief) {
  S.StamData().Rec.CivilSt = 2;
  TEjendomRec& e = Ny("33333", 100, 0, false);
  e.Ombygning2001Til2004 = 20000;
  e.OmbygningIAar = 5000;
  e.LandKode = 1;
  e.LandNavn.Set("Atlantis");
  const std::string l = Udskriv();
  EXPECT_GOLDEN("detaljeret_ejendomme_udland", l);
  EXPECT_TRUE(Har(l, "LineBelobK1 T200|1.025.000\n"));
  EXPECT_TRUE(Har(l, "c3Koll T17826|Atlantis|\n"));
  EXPECT_FALSE(Har(l, "T17827"));  // a country typed in by name has no relief method
  EXPECT_TRUE(Har(l, "LineBelobK1K2 T17832||\n"));
  EXPECT_TRUE(Har(l, "T17932|") && Har(l, "T17888|"));
}

TEST_F(DetaljeretEjendomme, ATwoFamilyHouseAbroadHasNo2002Total) {
  S.StamData().Rec.CivilSt = 2;
  Ny("1", 100).Art = 3;
  TEjendomRec& u = Ny("2", 100, 0, false);
  u.Art = 3;
  const std::string l = Udskriv();
  EXPECT_EQ(Antal(l, "T17915|"), 1u);
  EXPECT_TRUE(Har(l, "T182|1.000.000"));
  EXPECT_EQ(Antal(l, "T17914|"), 2u);
}

TEST_F(DetaljeretEjendomme, TheMovingInLineOnlyWhenItDiffersFromTheTakeOver) {
  S.StamData().Rec.CivilSt = 2;
  const uint16_t d1 = EncodeDateNum(1, 3, 2009), d2 = EncodeDateNum(1, 4, 2009);
  for (uint16_t ind : {uint16_t(0), d1, d2}) {
    TEjendomRec& e = Ny("1", 100);
    e.KoebtIAar = 1;
    e.OvertagetDato = d1;
    e.IndflytDato = ind;
  }
  const std::string l = Udskriv();
  EXPECT_EQ(Antal(l, "T17933|"), 1u);
  EXPECT_TRUE(Har(l, "LineBelobK1 T17933|01-04-2009\n"));
  EXPECT_TRUE(Har(l, "LineBelobK1 T17815|01-03-2009\n"));
}

TEST_F(DetaljeretEjendomme, PersonTwoFirstInTwoColumns) {
  S.StamData().Rec.CivilSt = 1;
  TEjendomRec& e = Ny("1", 40, 60);
  SaetSkat(e, true, true);
  // Person 2's tax is a manual amount: the computed lines leave person 2's column empty.
  e.ManuelZedi[1] = 222;
  e.FastfrossetNedslag[0] = 333;
  e.FastfrossetNedslag[1] = 444;
  const std::string l = Udskriv(2);
  EXPECT_GOLDEN("detaljeret_ejendomme_person2", l);
  EXPECT_TRUE(Har(l, "T189|222|0\n"));
  EXPECT_TRUE(Har(l, "T17943|444|333\n"));
  EXPECT_TRUE(Har(l, "T198|60,00|40,00\n"));
  EXPECT_TRUE(Har(l, "T17880||100\n"));
  EXPECT_TRUE(Har(l, "T17889||1.300\n"));
  EXPECT_TRUE(Har(l, "|T72 2|T72 1"));
}

}  // namespace

namespace {

// A manual amount replaces the computation: its lines, which would hold only the manual amount
// spread over the whole property, print for nobody whose tax is manual, and the section goes when
// nobody's is computed.
struct TManuelCase {
  const char* Navn;
  uint8_t CivilSt;
  double Manuel1, Manuel2;
  const char* Linje;  // line 17880 of the section, or none
  const char* Uden;   // a line left out, or none
};
void PrintTo(const TManuelCase& c, std::ostream* os) { *os << c.Navn; }

class DetaljeretEjendommeManuel : public DetaljeretEjendomme, public ::testing::WithParamInterface<TManuelCase> {};

TEST_P(DetaljeretEjendommeManuel, AManualAmountLeavesTheComputedLinesOut) {
  const TManuelCase& c = GetParam();
  S.StamData().Rec.CivilSt = c.CivilSt;
  TEjendomRec& e = Ny("1", 50, c.CivilSt == 1 ? 50 : 0);
  SaetSkat(e, true, c.CivilSt == 1);
  e.ManuelZedi[0] = c.Manuel1;
  e.ManuelZedi[1] = c.Manuel2;
  // A line printed only when not zero is zero for person 2.
  e.EjdNedslagFoer1998[1] = 0;
  const std::string skat = Skat(Udskriv());
  if (c.Linje) {
    EXPECT_TRUE(Har(skat, c.Linje)) << skat;
  } else {
    EXPECT_EQ(skat, "");
  }
  if (c.Uden) {
    EXPECT_FALSE(Har(skat, c.Uden)) << skat;
  }
}

const TManuelCase kManuel[] = {
    {"SingleManual", 2, 10000, 0, nullptr, nullptr},
    {"CoupleBothManual", 1, 10000, 5000, nullptr, nullptr},
    // Person 1's empty cell does not print the line person 2 has nothing on.
    {"CouplePerson1Manual", 1, 10000, 0, "T17880||101\n", "T17881"},
    {"CoupleNobodyManual", 1, 0, 0, "T17880|100|101\n", nullptr},
};
INSTANTIATE_TEST_SUITE_P(Manuel, DetaljeretEjendommeManuel, ::testing::ValuesIn(kManuel),
                         [](const auto& i) { return std::string(i.param.Navn); });

}  // namespace
