// Offset of a personal deficit against capital income and personal income, alone and between
// spouses taxed jointly.
#include <gtest/gtest.h>

#include "taxcalc/sums/modregnaegtefaeller.h"
#include "taxcalc/sums/sum1blokke.h"
#include "tests/taxcalc/summertestutil.h"

namespace {

struct Case {
  const char* name;
  bool gift;
  double b16[2], kapital[2];
  double kapIndk[2], persIndk[2], iAlt[2];
};

TEST(Modregning, DeficitAgainstCapitalThenPersonalIncome) {
  const Case cases[] = {
      {"single, capital covers part", false, {-50000, 0}, {30000, 0}, {30000, 0}, {20000, 0}, {50000, 0}},
      {"single, no deficit", false, {10000, 0}, {30000, 0}, {0, 0}, {0, 0}, {0, 0}},
      {"joint, spouse's capital income", true, {-40000, 0}, {0, 100000}, {40000, 0}, {0, 0}, {40000, 0}},
      {"joint, one capital income negative", true, {-40000, 0}, {-20000, 50000}, {30000, 0}, {10000, 0}, {40000, 0}},
      {"joint, no deficit", true, {5000, 5000}, {1000, 1000}, {0, 0}, {0, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TSummerFixture f;
    if (c.gift) f.Gift();
    for (int p = 1; p <= 2; ++p) {
      f.SetBlok(cBlokVirkOverskud, c.b16[p - 1], p, 1);
      f.SetBlok(cBlokKapitalIndkomst, c.kapital[p - 1], p, 1);
    }
    ModregnAegtefaeller(f.b());
    const TModregning& m = f.b().Modregning;
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(m.ModrKapIndk[i], c.kapIndk[i]) << i;
      EXPECT_EQ(m.ModrPersIndk[i], c.persIndk[i]) << i;
      EXPECT_EQ(m.ModrIAlt[i], c.iAlt[i]) << i;
      EXPECT_EQ(m.ModrRunde2[i], 0) << i;
      EXPECT_EQ(m.ModrKapIndkHelaar[i], c.kapIndk[i]) << i;
    }
  }
}

TEST(Modregning, FullYearMembersScaleByLiableDaysAndSurviveZeroDays) {
  TSummerFixture f;
  f.Tjenester->Dage[0] = 73;
  f.SetBlok(cBlokVirkOverskud, -10000);
  f.SetBlok(cBlokVirkOverskud, -50000, 1, 2);
  ModregnAegtefaeller(f.b());
  EXPECT_EQ(f.b().Modregning.ModrPersIndkHelaar[0], 50000);
  EXPECT_EQ(f.b().Modregning.RestUnderskudHelaar[0], 0);
  f.Tjenester->Dage[0] = 0;
  ModregnAegtefaeller(f.b());
  EXPECT_EQ(f.b().Modregning.ModrPersIndkHelaar[0], 10000);
}

TEST(Modregning, SpousesTaxedApartKeepEachOthersOffsets) {
  TSummerFixture f;
  f.b().Kontekst().Gift = 1;  // married, not taxed jointly
  f.SetBlok(cBlokVirkOverskud, -10000, 1);
  f.SetBlok(cBlokVirkOverskud, -20000, 2);
  f.SetBlok(cBlokKapitalIndkomst, 5000, 2);
  f.SetBlok(cBlokPersonligIndkomst, 30000, 2);
  ModregnAegtefaeller(f.b());
  const TModregning& m = f.b().Modregning;
  EXPECT_EQ(m.ModrPersIndk[0], 10000);
  EXPECT_EQ(m.ModrKapIndk[1], 5000);
  EXPECT_EQ(m.ModrPersIndk[1], 15000);
  EXPECT_EQ(m.ModrIAlt[1], 20000);
  EXPECT_EQ(m.PersIndkEfterModr[1], 15000);
}

}  // namespace
