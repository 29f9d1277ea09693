// The rates and limits printout: one or two person columns, the limited-liability rate, the
// health contribution of municipality 411, the year's values and the shipped texts.
#include <gtest/gtest.h>

#include "printtestutil.h"
#include "taxcalc/estates/bozediresultat.h"
#include "taxmodule/printouts/computation/printsatser.h"

namespace {

class Satser : public ::testing::Test, public TPrintFixture {
protected:
  Satser() {
    SkrivFixtureTekster(Tekster, "sats", {100, 109, 20400, 21315});
    TStamdataRec& st = S.StamData().Rec;
    st.KommuneNr[0] = st.KommuneNr[1] = 101;
    st.Satser[0].KommunePct = 23.8;
    st.Satser[0].KirkePct = 0.8;
    st.Satser[1].KommunePct = 24.2;
    st.Satser[1].KirkePct = 0.5;
  }
  std::string Listing(uint8_t sprog = 0, const char* tekster = nullptr) {
    auto p = Ny<TPrintSatser>(sprog);
    if (tekster) p->TekstMappe = tekster;
    p->Print(sprog);
    return HiPrintListing(*p->HiPrint);
  }
  // The cells of the row of a text, "" when it is not printed.
  static std::string Raekke(const std::string& l, int tekst) {
    const std::string key = " T" + std::to_string(tekst) + "|";
    const size_t at = l.find(key);
    if (at == std::string::npos) return {};
    const size_t slut = l.find('\n', at);
    return l.substr(at + key.size(), slut - at - key.size());
  }
  int64_t Samlet(uint8_t person) {
    auto p = Ny<TPrintSatser>();
    return p->SamletSatsTusindedele(person);
  }
};

TEST_F(Satser, SinglePersonGetsOneColumnAndNoSpouse) {
  S.StamData().Rec.CivilSt = 2;
  const std::string l = Listing();
  EXPECT_GOLDEN("satser_enlig", l);
  EXPECT_EQ(l.find("Grethe Hansen"), std::string::npos);
  EXPECT_NE(l.find("body LineBelobK1 |T72 1\n"), std::string::npos);
  EXPECT_EQ(Raekke(l, 20400), "|23,80 %");
  EXPECT_EQ(Raekke(l, 20402), "|0,80 %");
}

TEST_F(Satser, CoupleGetsBothColumnsHeadedOneAndTwo) {
  const std::string l = Listing();
  EXPECT_GOLDEN("satser_par", l);
  EXPECT_NE(l.find("Grethe Hansen"), std::string::npos);
  EXPECT_NE(l.find("body LineBelobK1K2 |T72 1|T72 2\n"), std::string::npos);
  EXPECT_EQ(Raekke(l, 20400), "23,80 %|24,20 %");
  EXPECT_EQ(Raekke(l, 20403), "5,04 %|5,04 %");
  // 23,80 + 0,80 + 5,04 + 6,00 + 15,00 + 8,00 (no reduction without a computation)
  EXPECT_EQ(Raekke(l, 20408), "58,64 %|58,74 %");
}

TEST_F(Satser, PrintoutForPersonTwoKeepsTheColumnNumbers) {
  auto p = Ny<TPrintSatser>();
  p->Person = 2;
  p->Print(0);
  const std::string l = HiPrintListing(*p->HiPrint);
  EXPECT_NE(l.find("body LineBelobK1K2 |T72 1|T72 2\n"), std::string::npos);
  EXPECT_EQ(Raekke(l, 20400), "24,20 %|23,80 %");
  EXPECT_LT(l.find("Grethe Hansen"), l.find("Jens Ærø Hansen"));
}

TEST_F(Satser, LimitedLiabilityShowsItsRateAloneAndTotalsFromIt) {
  TStamdataRec& st = S.StamData().Rec;
  st.CivilSt = 2;
  st.FBegrSkpl = 1;
  st.BegrPct[0] = 24;
  const std::string l = Listing();
  EXPECT_EQ(Raekke(l, 20406), "|24,00 %");
  EXPECT_EQ(Raekke(l, 20400), "");
  EXPECT_EQ(Raekke(l, 20402), "");
  EXPECT_EQ(Raekke(l, 20408), "|58,04 %");
}

TEST_F(Satser, Municipality411HasNoHealthContributionAndATotalEightPointsLower) {
  TStamdataRec& st = S.StamData().Rec;
  st.Satser[1] = st.Satser[0];
  st.KommuneNr[1] = 411;
  const std::string l = Listing();
  EXPECT_EQ(Raekke(l, 20411), "8,00 %|0,00 %");
  EXPECT_EQ(Samlet(1) - Samlet(2), 8000);
}

TEST_F(Satser, TheEightSectionsShowTheYearsValues) {
  const std::string l = Listing();
  const struct {
    int Tekst;
    const char* Vaerdi;
  } rows[] = {
      {20600, "50,00 %"}, {20601, "90,00 %"}, {20602, "56,00 %"}, {20603, "90,00 %"}, {20604, "2.595.100"},
      {20605, "2.595.100"}, {20607, "152.200"}, {20608, "32.700"}, {20609, "2.800"}, {20610, "1.900"},
      {20611, "5.200"}, {20612, "62.300"}, {20700, "1,00 %"}, {20701, "3,00 %"}, {20702, "0,40 %"},
      {20703, "5,00 %"}, {20704, "0,40 %"}, {20705, "0,20 %"}, {20706, "3.040.000"}, {20707, "6.000"},
      {20708, "2.000"}, {20709, "5.000"}, {20710, "10.000"}, {20711, "174.600"}, {20712, "268.600"},
      {20713, "1.200"}, {20800, "215.500"}, {20801, "17.300"}, {20802, "18.300"}, {20803, "40.000"},
      {20804, "40.000"}, {20805, "6,60 %"}, {20806, "0,60 %"}, {20900, "14.500"}, {20901, "8.000"},
      {20902, "5.500"}, {20903, "248.700"}, {20904, "4,25 %"}, {20905, "13.600"}, {20911, "42.900"},
      {21000, "46.000"}, {21100, "28,00 %"}, {21101, "43,00 %"}, {21109, "45,00 %"}, {21102, "347.200"},
      {21103, "347.200"}, {21104, "48.300"}, {21110, "106.100"}, {21105, "42.900"}, {21106, "42.900"},
      {21107, "32.200"}, {21200, "56.900"}, {21301, "38,00 %"}, {21302, "34,00 %"}, {21303, "32,00 %"},
      {21304, "30,00 %"}, {21312, "28,00 %"}, {21314, "25,00 %"}, {21305, "34,00 %"}, {21306, "32,00 %"},
      {21307, "30,00 %"}, {21313, "28,00 %"}, {21315, "25,00 %"}, {21308, "627.000"}, {21309, "176.400"},
      {21310, "5.000"}, {21311, "587.800"}, {20409, "8,00 %"}, {20410, "0,00 %"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Tekst);
    EXPECT_EQ(Raekke(l, r.Tekst), std::string("|") + r.Vaerdi);
  }
  // In the order of the table, one protected block per section.
  EXPECT_LT(l.find(" T21312|"), l.find(" T21314|"));
  EXPECT_LT(l.find(" T21314|"), l.find(" T21305|"));
  for (int h = 101; h <= 109; ++h) EXPECT_NE(l.find("#BT" + std::to_string(h) + ":#b"), std::string::npos) << h;
}

// The estate's monthly deductions the printout shows are those the estate computation deducts.
TEST_F(Satser, TheEstatesMonthlyDeductionsAreTheComputations) {
  TDoedsboRec d{};
  TSkiftetBoPeriode periode{};
  periode.SkaeringsDagValgt = 1;
  periode.MaanederTilDoed = 5;
  periode.MaanederEfterDoed = 7;
  TBoZediResultat r;
  TBoAktieindkomst aktie{};
  BeregnBoZedi(1, 2009, d, periode, r, aktie, TBoIndkomst{}, TUdlandLinjer{});
  ASSERT_EQ(r.FradragFoerDoed, 5 * r.FradragPrMaanedFoer);
  ASSERT_EQ(r.FradragEfterDoed, 7 * r.FradragPrMaanedEfter);
  // Whole kroner with a point between the thousands.
  auto kr = [](double v) {
    std::string s = std::to_string(static_cast<long long>(v));
    for (int i = static_cast<int>(s.size()) - 3; i > 0; i -= 3) s.insert(static_cast<std::size_t>(i), ".");
    return "|" + s;
  };
  const std::string l = Listing();
  EXPECT_EQ(Raekke(l, 20610), kr(r.FradragPrMaanedFoer));
  EXPECT_EQ(Raekke(l, 20611), kr(r.FradragPrMaanedEfter));
}

TEST_F(Satser, ShippedTextsInBothLanguages) {
  for (uint8_t sprog : {0, 1}) {
    const std::string l = Listing(sprog, KV_TEXTS);
    EXPECT_EQ(l.find("FEJL TEKST"), std::string::npos) << l;
    EXPECT_NE(l.find(sprog == 0 ? " Kommuneskat|" : " Municipal tax|"), std::string::npos);
    EXPECT_NE(l.find(sprog == 0 ? "|5,04 %" : "|5.04 %"), std::string::npos);
  }
}

}  // namespace
