#include <gtest/gtest.h>

#include "base/exception.h"
#include "base/numdate.h"
#include "data/aarsatser.h"

namespace {

TEST(AarSatser, YearIndex) {
  struct Row {
    int Aar, Index;
  } rows[] = {{2001, 0}, {2009, 8}, {2010, 9}, {2015, 9}, {2256, 9}};
  for (const Row& r : rows) EXPECT_EQ(GetAarIndex(r.Aar), r.Index) << r.Aar;
  EXPECT_THROW(GetAarIndex(2000), ERangeError);
  EXPECT_THROW(GetAarIndex(2257), ERangeError);
}

TEST(AarSatser, PersonRatesByAge) {
  TBerParamRec bp{};
  TAarSatser s;
  s.InitYearRates();
  struct Row {
    const char* Name;
    int Aar, Alder, Art, Maaneder;
    double Tillaeg, Anden;
  } rows[] = {
      {"aged 16 pays nothing", 2009, 16, 1, 12, 0, 0.087},
      {"2009: no special contribution", 2009, 40, 1, 12, 0, 0.087},
      {"2003: kind 1", 2003, 40, 1, 12, 0.01, 0},
      {"2003: kind 2 by months", 2003, 40, 2, 6, 0.005, 0},
      {"2003: from the upper age on", 2003, 67, 1, 12, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    s.SetPersonSatser(bp, 1, r.Maaneder, r.Art, r.Aar, 67, r.Alder);
    EXPECT_DOUBLE_EQ(s.GetAarSats(1, r.Aar, false, r.Art, true), r.Tillaeg);
    EXPECT_DOUBLE_EQ(s.Anden[0][GetAarIndex(r.Aar)], r.Anden);
    EXPECT_DOUBLE_EQ(s.GetAarSats(1, r.Aar, true, r.Art, true), 0.08 + r.Tillaeg);
  }
  bp.AfdoedPerson = 2;
  s.SetPersonSatser(bp, 2, 12, 1, 2003, 67, 40);
  EXPECT_EQ(s.GetAarSats(2, 2003, false, 1, true), 0);
}

// A trial run's supplementary rate holds for its scope only, and a person past the upper age
// still pays none.
TEST(AarSatser, SupplementaryRateOverriddenForAScope) {
  TBerParamRec bp{};
  TAarSatser s;
  {
    TAarsTillaegOverride o(s, 8, 0.01);
    s.SetPersonSatser(bp, 1, 12, 1, 2009, 67, 40);
    EXPECT_DOUBLE_EQ(s.GetAarSats(1, 2009, false, 1, true), 0.01);
    EXPECT_DOUBLE_EQ(s.Anden[0][8], 0.099);
    s.SetPersonSatser(bp, 2, 12, 1, 2009, 67, 70);
    EXPECT_DOUBLE_EQ(s.GetAarSats(2, 2009, false, 1, true), 0);
  }
  EXPECT_DOUBLE_EQ(s.AarsTillaeg[8], 0);
  s.SetPersonSatser(bp, 1, 12, 1, 2009, 67, 40);
  EXPECT_DOUBLE_EQ(s.GetAarSats(1, 2009, false, 1, true), 0);
  EXPECT_THROW(TAarsTillaegOverride(s, 10, 0.01), ERangeError);
}

TEST(AarSatser, AmountsByRule) {
  TBerParamRec bp{};
  TAarSatser s;
  s.InitYearRates();
  EXPECT_EQ(s.CalcSatsBeloeb(bp, 1, 2009, true, rrHalfAwayFromZero, 1, false, 1000.4), 80);
  EXPECT_EQ(s.CalcSatsBeloeb(bp, 1, 2009, true, rrUp, 1, false, 1000.4), 81);
  EXPECT_EQ(s.CalcSatsBeloeb(bp, 1, 2009, true, rrHalfAwayFromZero, 1, false, -5000), 0);
  bp.Doedsfald = bp.UskiftetBo = 1;
  bp.AfdoedPerson = 1;
  EXPECT_EQ(s.CalcSatsBeloeb(bp, 1, 2009, true, rrHalfAwayFromZero, 1, false, 1000), 0);
  EXPECT_EQ(s.CalcSatsBeloeb(bp, 2, 2009, true, rrHalfAwayFromZero, 1, false, 1000), 80);
  EXPECT_EQ(GetFeltSats(411), 0);
  EXPECT_EQ(GetFeltSats(412), 0.08);
}

}  // namespace
