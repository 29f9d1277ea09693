// Threshold and pool rules, over the examples the rules are known by.
#include <gtest/gtest.h>

#include <memory>
#include <vector>
#include <string>

#include "base/exception.h"
#include "data/kundesession.h"
#include "taxcalc/driver/aarstabeller.h"
#include "taxcalc/sums/bundfradrag.h"

namespace {

struct TFakeSatser : IBundfradragSatser {
  double Basis[2] = {0.08, 0.08};     // the year
  double BasisFoer[2] = {0.08, 0.08}; // the year before
  double Tillaeg = 0;
  bool Udland = false;
  int Aar = 2009;
  double BasisSats(int person, int aar) const override {
    return aar == Aar ? Basis[person - 1] : BasisFoer[person - 1];
  }
  double TillaegsSats(int, int) const override { return Tillaeg; }
  bool HasUdlandBeloeb(int, int) const override { return Udland; }
};

TEST(ApplyPuljeFradrag, PoolAbsorbsAtTheRate) {
  struct Row {
    const char* name;
    double pulje, beloeb, sats;
    double puljeEfter, del, brugt;
  } rows[] = {
      {"amount below the pool", 10000, 4000, 1, 6000, 4000, 4000},
      {"amount above the pool", 6000, 10000, 1, 0, 6000, 6000},
      {"rate 0.4 uses 40 % of the pool", 6000, 4000, 0.4, 0, 6000, 2400},
      {"negative amount uses nothing", 6000, -100, 1, 6000, 0, 0},
      {"negative pool uses nothing", -500, 100, 1, -500, 0, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    double pulje = r.pulje, del = -1, brugt = -1, total = 100;
    ApplyPuljeFradrag(pulje, del, brugt, r.beloeb, total, r.sats);
    EXPECT_DOUBLE_EQ(pulje, r.puljeEfter);
    EXPECT_DOUBLE_EQ(del, r.del);
    EXPECT_DOUBLE_EQ(brugt, r.brugt);
    EXPECT_DOUBLE_EQ(total, 100 + r.del);
  }
}

TEST(ApplyPuljeFradrag, RateZeroStopsInsteadOfDividing) {
  double pulje = 1, del = 0, brugt = 0, total = 0;
  EXPECT_THROW(ApplyPuljeFradrag(pulje, del, brugt, 1, total, 0), ERangeError);
}

struct BundRow {
  const char* name;
  bool procent;
  TBundfradragInd ind;
  double expected;
};

TEST(Bundfradrag, ExamplesAndEdges) {
  const TAarTabeller& t = StandardAarTabeller();
  TFakeSatser satser;
  const BundRow rows[] = {
      {"percentage rule without heraf", true, {20000, 1600, 0, 0, 0, 0}, 3315},
      {"percentage rule adds the second amount", true, {20000, 1600, 0, 1000, 0, 0}, (19400 - 14500) * 0.85},
      {"percentage rule below the threshold is 0", true, {10000, 800, 0, 0, 0, 0}, 0},
      {"percentage rule with nothing after contribution is 0", true, {1000, 1000, 0, 5000, 0, 0}, 0},
      {"plain rule without heraf", false, {9000, 720, 0, 0, 0, 0}, 280},
      {"plain rule below the threshold is 0", false, {8500, 720, 0, 0, 0, 0}, 0},
      // Heraf: A = 30000 - 8000 - 1000 - 500 = 20500, C = 500, K = 8 % of A rounded down = 1640.
      {"plain rule with heraf", false, {30000, 0, 30000, 0, 1000, 500}, 20500 + 500 - 1640},
      // A = (40000 - 14500) x .85 - 1000 = 20675; S = 0; B = A; C = 0; K = 1654.
      {"percentage rule with heraf", true, {40000, 0, 40000, 0, 1000, 0}, 20675 - 1654},
      {"heraf above the income gives 0", false, {9000, 0, 9000, 0, 5000, 0}, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const double v = r.procent ? CalcBundfradragProcent(t, satser, 8, 1, 1, r.ind)
                               : CalcBundfradrag(t, satser, 8, 1, 1, r.ind);
    EXPECT_NEAR(v, r.expected, 1e-9);
  }
}

TEST(Bundfradrag, LastYearsRatesOnlyForAShiftedYearWithAnEarlierPart) {
  const TAarTabeller& t = StandardAarTabeller();
  TFakeSatser satser;
  satser.BasisFoer[0] = 0.10;
  // Income-year part 20000 of 30000: the part before the year is 10000 - heraf.
  const TBundfradragInd ind{30000, 0, 20000, 0, 1000, 0};
  const double A = 30000 - 8000 - 1000;
  EXPECT_DOUBLE_EQ(CalcBundfradrag(t, satser, 8, 1, 1, ind), A - 0.08 * A);
  satser.Udland = true;
  EXPECT_DOUBLE_EQ(CalcBundfradrag(t, satser, 8, 1, 1, ind), A - 0.10 * A);
  // No earlier part: the year's rates even in a shifted year.
  const TBundfradragInd helAar{30000, 0, 30000, 0, 1000, 0};
  EXPECT_DOUBLE_EQ(CalcBundfradrag(t, satser, 8, 1, 1, helAar), A - 0.08 * A);
}

TEST(Bundfradrag, ContributionRoundsEachRateDown) {
  const TAarTabeller& t = StandardAarTabeller();
  TFakeSatser satser;
  satser.Tillaeg = 0.01;
  // A = 10123 - 8000 - 1 = 2122: 8 % = 169.76 -> 169, 1 % = 21.22 -> 21.
  const TBundfradragInd ind{10123, 0, 10123, 0, 1, 0};
  EXPECT_DOUBLE_EQ(CalcBundfradrag(t, satser, 8, 2, 1, ind), 2122 - 169 - 21);
}

TEST(Bundfradrag, TablesAndRangesOfTheYear) {
  const TAarTabeller& t = StandardAarTabeller();
  TFakeSatser satser;
  const TBundfradragInd ind{20000, 1600, 0, 0, 0, 0};
  // The percentage table has no entry for 2001.
  EXPECT_THROW(CalcBundfradragProcent(t, satser, 0, 1, 1, ind), ERangeError);
  EXPECT_DOUBLE_EQ(CalcBundfradrag(t, satser, 0, 1, 1, ind), 18400 - 8000);
  EXPECT_THROW(CalcBundfradrag(t, satser, 8, 3, 1, ind), ERangeError);
  EXPECT_THROW(CalcBundfradrag(t, satser, 8, 1, 0, ind), ERangeError);
  EXPECT_THROW(CalcBundfradrag(t, satser, 10, 1, 1, ind), ERangeError);
  // 2002 uses its own threshold of 11 900.
  EXPECT_DOUBLE_EQ(CalcBundfradragProcent(t, satser, 1, 1, 1, ind), (18400 - 11900) * 0.85);
}

TEST(AarIndeks, YearsMapToTheirIndex) {
  EXPECT_EQ(GetAarIndex(2001), 0);
  EXPECT_EQ(GetAarIndex(2009), 8);
  EXPECT_EQ(GetAarIndex(2010), 9);
  EXPECT_EQ(GetAarIndex(2256), 9);
  EXPECT_THROW(GetAarIndex(2000), ERangeError);
  EXPECT_THROW(GetAarIndex(2257), ERangeError);
}

class Poster : public ::testing::Test {
protected:
  void SetUp() override { Session.AllocGlobalRecords(); }
  void Set(const char* nr, int p, int k, double v) { Session.Kunde().RecInd.Belob(nr).SetBel(p, k, v); }
  double Get(const char* nr, int p, int k) { return Session.Kunde().RecInd.Belob(nr).GetBel(p, k); }
  double Blok(int n, int p, int k) { return Session.Sum1().Blok(n).GetBel(p, k); }
  TKundeSession Session;
};

TEST_F(Poster, PoolOfField0464) {
  struct Row {
    const char* name;
    double f0464, f0454, f0576, f0455;
    double p0454, p0576, p0576Beloeb, p0455;
  } rows[] = {
      {"pool shared by 0454 and 0576", 10000, 4000, 4000, 0, 4000, 6000, 2400, 0},
      {"0455 draws on the whole pool", 10000, 4000, 4000, 12000, 4000, 6000, 2400, 10000},
      {"small 0576 leaves pool over", 10000, 1000, 400, 0, 1000, 1000, 400, 0},
      {"negative pool gives nothing", -10000, 4000, 4000, 12000, 0, 0, 0, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Set("0464", 2, 1, r.f0464);
    Set("0454", 2, 1, r.f0454);
    Set("0576", 2, 1, r.f0576);
    Set("0455", 2, 1, r.f0455);
    CalcPuljeFelter(StandardAarTabeller(), 8, Session.Kunde(), Session.Sum1(), 2, 1);
    EXPECT_DOUBLE_EQ(Blok(cBlokPulje0454, 2, 1), r.p0454);
    EXPECT_DOUBLE_EQ(Blok(cBlokPulje0576, 2, 1), r.p0576);
    EXPECT_DOUBLE_EQ(Blok(cBlokPulje0576Beloeb, 2, 1), r.p0576Beloeb);
    EXPECT_DOUBLE_EQ(Blok(cBlokPulje0455, 2, 1), r.p0455);
    EXPECT_EQ(Blok(cBlokPulje0454, 1, 1), 0);  // the other person is untouched
  }
}

TEST_F(Poster, CapitalExplanationBalancesBothColumns) {
  Set("0101", 1, 1, -6000);
  Set("0108", 1, 1, 1000);
  Set("0102", 1, 2, 3000);
  Set("0011", 1, 1, 200);
  Set("0042", 1, 2, 50);
  Set("0043", 1, 2, 999);  // not part of the total
  SumKapitalForklaring(Session.Kunde(), 1);
  EXPECT_EQ(Get("0121", 1, 1), -5000);
  EXPECT_EQ(Get("0121", 1, 2), 3000);
  EXPECT_EQ(Get("0001", 1, 1), 5000);
  EXPECT_EQ(Get("0001", 1, 2), 0);
  EXPECT_EQ(Get("0051", 1, 1), 3000);
  EXPECT_EQ(Get("0051", 1, 2), 0);
  // Column 1: 5000 + 200 + 3000; column 2: 50; 0043 balances.
  EXPECT_EQ(Get("0043", 1, 1), 50 - 8200);
  EXPECT_EQ(Get("0071", 1, 1), 50);
  EXPECT_EQ(Get("0071", 1, 2), 50);
}

TEST_F(Poster, DayRateAmountsFromDayCounts) {
  struct TT : IStamTjenester {
    std::vector<std::string> Helaar;
    int32_t GetLiableDays(int) override { return 365; }
    int32_t CalcLiableMonths(int) override { return 12; }
    bool HarDelaarsDage(int) override { return false; }
    bool IsPartYearToConvert(int) override { return false; }
    bool IsPartYearEnteredAsHelaar(int) override { return false; }
    int32_t TaelKirkeDage(int) override { return 0; }
    int GetAlderFromCpr(uint16_t, const std::string&) override { return 0; }
    int GetPensionsalder(const std::string&) override { return 65; }
    TKommuneSatser GetKommuneSatser(bool, int16_t) override { return {}; }
    void SaetBidragsSatsPerson(int, int, int, int, int, int) override {}
    void KopierBidragsSatser() override {}
    double GetFeltSats(int16_t) override { return 0.08; }
    double GetAarSats(int, int, bool, bool, int) override { return 0.08; }
    bool HasUdlandBeloeb(int, int) override { return false; }
    void CalcHelaarsBeloebPair(const char* nr, TFeltCelle& b, int p) override {
      Helaar.push_back(nr);
      b.SetBel(p, 2, b.GetBel(p, 1));
    }
  } t;
  Set("0717", 1, 1, 73);
  Set("0741", 1, 1, 365);
  CalcDagsatsBeloeb(StandardAarTabeller(), 8, Session.Kunde(), t, 1, 1);
  EXPECT_DOUBLE_EQ(Get("0450", 1, 1), 56900.0 / 365 * 73);
  EXPECT_DOUBLE_EQ(Get("0453", 1, 1), 56900.0 / 365 * 365);
  EXPECT_DOUBLE_EQ(Get("0450", 1, 2), Get("0450", 1, 1));
  EXPECT_EQ(t.Helaar, (std::vector<std::string>{"0450", "0453"}));
}

}  // namespace
