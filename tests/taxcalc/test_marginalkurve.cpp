// The marginal tax curve: its points and measuring width, the rates it reads from trial runs, and
// that the runs leave the customer alone and each start from the customer's own state.
#include <gtest/gtest.h>

#include "base/exception.h"
#include "proevetestutil.h"
#include "taxcalc/trials/marginalkurve.h"

namespace proeve {
namespace {

class Marginal : public ProeveTest {};

TEST_F(Marginal, PointsAndMeasuringWidthFollowTheRange) {
  struct Case {
    double fra, til, step, delta;
  } cases[] = {
      {0, 500000, 25000, 10000},   // step of 10 000 or more
      {0, 200000, 10000, 10000},
      {0, 199980, 9999, 2000},     // from 1 000 to below 10 000
      {10000, 30000, 1000, 2000},
      {0, 19980, 999, 1000},       // below 1 000
      {50000, 50000, 0, 1000},     // one amount: all 21 points on it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.fra << " to " << c.til);
    Trin->PersonligeIndkomster.clear();
    TMarginalTabel t;
    ASSERT_TRUE(BeregnMarginalKurve(*B, 1, 1, 1, c.fra, c.til, t));
    ASSERT_EQ(Trin->PersonligeIndkomster.size(), 42u) << "two runs per point";
    for (int i = 0; i <= 20; ++i) {
      const double x = c.fra + i * c.step;
      EXPECT_NEAR(t[i].Beloeb, x, 1e-6) << i;
      EXPECT_NEAR(Trin->PersonligeIndkomster[2 * i], x - c.delta / 2, 1e-6) << i;
      EXPECT_NEAR(Trin->PersonligeIndkomster[2 * i + 1], x + c.delta / 2, 1e-6) << i;
    }
  }
}

TEST_F(Marginal, RatesOfTheKindsAndModes) {
  struct Case {
    const char* name;
    bool sambeskattet;
    uint8_t person, mode, kind;
    double rate;  // at every point of 100 000 to 300 000
  } cases[] = {
      {"personal income, own tax", false, 1, 1, 1, 40},
      {"capital income", false, 1, 1, 2, 30},
      {"deductions lower the tax: the rate is positive", false, 1, 1, 3, 33},
      {"fourth kind: the set-up replaces nothing", false, 1, 1, 4, 0},
      {"person 2 of spouses taxed jointly, own tax", true, 2, 1, 1, 40},
      {"person 2 of spouses taxed jointly, the couple's tax", true, 2, 2, 1, 50},
      {"a mode without a tax reads none", false, 1, 3, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    if (c.sambeskattet) Sambeskat();
    Ny();
    TMarginalTabel t;
    ASSERT_TRUE(BeregnMarginalKurve(*B, c.person, c.mode, c.kind, 100000, 300000, t));
    for (int i = 0; i <= 20; ++i) EXPECT_NEAR(t[i].Sats, c.rate, 1e-9) << i;
  }
}

// Guards against the runs sharing one state: the first run would use the pool up and every later
// one would measure without it (rate 120 at the pool's edge instead of 40), and the traces of
// earlier runs would add to the tax.
TEST_F(Marginal, EveryRunStartsFromTheCustomersOwnPools) {
  TMarginalTabel t;
  ASSERT_TRUE(BeregnMarginalKurve(*B, 1, 1, 1, 0, 500000, t));
  EXPECT_NEAR(t[0].Sats, 0, 1e-9);  // -5 000 to 5 000: inside the pool of 20 000
  for (int i = 1; i <= 20; ++i) EXPECT_NEAR(t[i].Sats, 40, 1e-9) << i;
}

TEST_F(Marginal, CustomerRecordsAndResultsAreUntouched) {
  ASSERT_TRUE(B->RunZediBeregning(false));
  const double egen = B->BResult[1].ZediIAlt;
  const std::string foer = Tilstand();
  TMarginalTabel t;
  ASSERT_TRUE(BeregnMarginalKurve(*B, 1, 1, 1, 0, 500000, t));
  EXPECT_EQ(Tilstand(), foer);
  EXPECT_EQ(B->BResult[1].ZediIAlt, egen) << "the customer's own result, not the last trial's";
}

TEST_F(Marginal, FailedValidationLeavesTheTableAndRunsNothing) {
  Trin->Gyldig = false;
  TMarginalTabel t;
  t[3] = {1, 2};
  EXPECT_FALSE(BeregnMarginalKurve(*B, 1, 1, 1, 0, 500000, t));
  EXPECT_EQ(t[3].Beloeb, 1);
  EXPECT_EQ(t[3].Sats, 2);
  EXPECT_EQ(Trin->Koersler, 0);
}

TEST_F(Marginal, FailingRunLeavesTheCustomerAndTheTable) {
  const std::string foer = Tilstand();
  Trin->KastIKoersel = 17;
  TMarginalTabel t{};
  EXPECT_THROW(BeregnMarginalKurve(*B, 1, 1, 1, 0, 500000, t), ERangeError);
  EXPECT_EQ(Tilstand(), foer);
  for (const TMarginalPunkt& p : t) EXPECT_EQ(p.Beloeb, 0);
  EXPECT_THROW(BeregnMarginalKurve(*B, 3, 1, 1, 0, 500000, t), ERangeError);
}

}  // namespace
}  // namespace proeve
