// The income specification of a surviving spouse: total, own and the deceased spouse's amount.
#include <gtest/gtest.h>

#include <sstream>

#include "printtestutil.h"
#include "taxmodule/printouts/forms/printhlpskema.h"

namespace {

class HlpSkema : public ::testing::Test, public TPrintFixture {
protected:
  HlpSkema() {
    SkrivFixtureTekster(Tekster, "04018", {100, 160, 200, 999, 9202, 9202});
    S.BerParam().UskiftetBo = 1;
    S.BerParam().EfterlevendePerson = 1;
    S.StamData().Rec.KommuneNr[0] = S.StamData().Rec.KommuneNr[1] = 751;
  }
  void Saet(const char* felt, double p1, double p2) {
    S.Kunde().RecInd.Belob(felt).SetBel(1, 1, p1);
    S.Kunde().RecInd.Belob(felt).SetBel(2, 1, p2);
  }
  std::string Udskriv(uint8_t person, uint8_t sprog = 0) {
    auto p = Ny<TPrintHlpSkema>(sprog);
    p->Person = person;
    p->UdeladNul = false;
    p->Print(sprog);
    std::string ud;
    std::istringstream in(HiPrintListing(*p->HiPrint));
    for (std::string l; std::getline(in, l);)
      if (l.rfind("def ", 0) != 0) ud += l + "\n";
    return ud;
  }
  // The cells of the amount lines.
  static std::vector<std::vector<std::string>> Linjer(const std::string& listing) {
    std::vector<std::vector<std::string>> v;
    std::istringstream in(listing);
    for (std::string l; std::getline(in, l);) {
      const std::string start = "body Line3BelobFelt ";
      if (l.rfind(start, 0) != 0) continue;
      std::vector<std::string> celler;
      std::istringstream c(l.substr(start.size()));
      for (std::string t; std::getline(c, t, '|');) celler.push_back(t);
      v.push_back(celler);
    }
    return v;
  }
  TKommuneDataOverride Kommuner{ReadKommuneLinks(std::string(KV_RESOURCES) + "/", 2009)};
};

bool Har(const std::string& l, const std::string& s) { return l.find(s) != std::string::npos; }

double Tal(const std::string& t) {
  std::string s;
  for (char c : t)
    if (c != '.') s += c;
  return s.empty() ? 0 : std::stod(s);
}

TEST_F(HlpSkema, SurvivorGetsTheSumOfBothOnEveryLine) {
  Saet("0202", 300000, 120000);
  Saet("1202", 0, 5000);
  Saet("5304", 1000, 2000);
  Saet("0253", 0, 700);
  Saet("1230", 40, 0);
  const std::string l = Udskriv(1);
  EXPECT_GOLDEN("hlpskema_efterlevende", l);
  const auto linjer = Linjer(l);
  ASSERT_FALSE(linjer.empty());
  for (const auto& c : linjer) {
    ASSERT_EQ(c.size() >= 5, true);
    EXPECT_EQ(Tal(c[4]), Tal(c[2]) + Tal(c[3])) << c[0];
  }
  EXPECT_TRUE(Har(l, "body Line3BelobFelt T202|11|120.000|300.000|420.000|202\n"));
  // The number cell shows the line's field, not the block's, and none for the text line.
  EXPECT_TRUE(Har(l, "body Line3BelobFelt T204|16|2.000|1.000|3.000|204\n"));
  EXPECT_TRUE(Har(l, "body Line3BelobFelt T230|144|0|40|40|230\n"));
  EXPECT_TRUE(Har(l, "body Line3BelobFelt T9202|  |5.000|0|5.000|\n"));
  // Sections without any amount are left out with their heading.
  EXPECT_TRUE(Har(l, "body AfsnitOverskriftTekst T101|T3|T24|T25|T26|T5\n"));
  EXPECT_FALSE(Har(l, "T103|"));
  EXPECT_FALSE(Har(l, "T122|"));
  // Married: the spouse's CPR number.
  EXPECT_TRUE(Har(l, "body LineBoxK2 |T2:|010170-1234\nbody LineBoxK2 |T20:|020272\n"));
  EXPECT_TRUE(Har(l, "body LineKommune T1:|Aarhus\n"));
}

TEST_F(HlpSkema, OtherPersonHasNoTotalAndLosesTheRule2Lines) {
  Saet("0202", 300000, 120000);
  Saet("0253", 700, 700);
  Saet("0717", 10, 10);
  const std::string l = Udskriv(2);
  for (const auto& c : Linjer(l)) EXPECT_EQ(c[4], "0") << c[0];
  EXPECT_TRUE(Har(l, "body Line3BelobFelt T202|11|300.000|120.000|0|202\n"));
  EXPECT_FALSE(Har(l, "T253|"));
  // The section of rule-2 lines only prints its heading.
  EXPECT_TRUE(Har(l, "body AfsnitOverskriftTekst T122|"));
  EXPECT_FALSE(Har(l, "T717|"));
}

TEST_F(HlpSkema, CohabitingCoupleHasNoSpouseCprLine) {
  S.StamData().Rec.CivilSt = 3;
  Saet("0202", 1, 0);
  const std::string l = Udskriv(1);
  EXPECT_TRUE(Har(l, "body LineBoxK2 |T2:|010170-1234\nbody LineBoxBundstreg  |"));
  EXPECT_FALSE(Har(l, "T20:"));
}

// Boxes 111 and 112 read items 83 and 84 of the kept result summary.
TEST_F(HlpSkema, ResultItemsOfTheLastComputation) {
  struct TMedResultat : TPrintHlpSkema {
    using TPrintHlpSkema::TPrintHlpSkema;
    using TPrintGlobal::SetResultat;
  };
  auto p = Ny<TMedResultat>();
  Summer r{};
  r[83][1] = 5000;
  r[83][2] = 7000;
  r[84][2] = -300;
  p->SetResultat(1, 1, r);
  p->Print(0);
  const std::string l = HiPrintListing(*p->HiPrint);
  EXPECT_TRUE(Har(l, "body Line3BelobFelt T221|111|7.000|5.000|12.000|221\n")) << l;
  EXPECT_TRUE(Har(l, "body Line3BelobFelt T435|112|-300|0|-300|435\n"));
}

TEST_F(HlpSkema, ShippedTextsInBothLanguages) {
  for (const auto& a : TPrintHlpSkema::Afsnit())
    for (const auto& linje : a.Linjer)
      if (linje.Kilde == TPrintHlpSkema::TKilde::Felt) Saet(linje.Felt, 1, 2);
  Saet("0202", 300000, 120000);
  for (uint8_t sprog : {0, 1}) {
    auto p = std::make_unique<TPrintHlpSkema>(S, PrintFormatsOf(sprog));
    p->TekstMappe = KV_TEXTS;
    p->Person = 1;
    p->UdeladNul = false;
    p->Print(sprog);
    const std::string l = HiPrintListing(*p->HiPrint);
    EXPECT_FALSE(Har(l, "FEJL TEKST")) << l;
    EXPECT_FALSE(Har(l, "Line3BelobFelt |")) << l;
    EXPECT_TRUE(Har(l, sprog == 0 ? "|420.000|" : "|420,000|"));
  }
}

}  // namespace
