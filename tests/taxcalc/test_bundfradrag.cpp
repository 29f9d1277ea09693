// Threshold and pool rules, over the examples the rules are known by.
#include <gtest/gtest.h>

#include "base/exception.h"
#include "taxcalc/aarstabeller.h"
#include "taxcalc/bundfradrag.h"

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

}  // namespace
