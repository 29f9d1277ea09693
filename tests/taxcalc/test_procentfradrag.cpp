// The reduced allowance of field 0417 and the rate-and-ceiling allowance.
#include <gtest/gtest.h>

#include "data/aarsatser.h"
#include "taxcalc/driver/aarstabeller.h"
#include "taxcalc/sums/procentfradrag.h"

namespace {

TEST(Procentfradrag, ReducedAllowanceByThousandsAboveTheThreshold) {
  const struct {
    double indkomst, grundlag, forventet;
  } cases[] = {
      {248700, 20000, 5000},      // 25 % below the ceiling
      {100000, 30000, 6000},      // the ceiling
      {100000, 1000.04, 251},     // rounded up
      {100000, 1000.01, 250},     // a fraction below half an ore is dropped
      {249699.99, 30000, 6000},   // still no whole thousand above
      {249700, 30000, 5880},      // one thousand: 24.5 %, ceiling 5 880
      {249700, 20000, 4900},
      {298700, 30000, 0},         // fifty thousands: nothing left
      {400000, 30000, 0},
  };
  const TAarTabeller& t = StandardAarTabeller();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.indkomst);
    EXPECT_EQ(NedtrapFradrag(t, GetAarIndex(2009), c.indkomst, c.grundlag), c.forventet) << c.grundlag;
  }
}

TEST(Procentfradrag, RateAndCeiling) {
  const TAarTabeller& t = StandardAarTabeller();
  EXPECT_EQ(ProcentFradrag(t, 8, 400000), 13600);
  EXPECT_EQ(ProcentFradrag(t, 8, 100000), 4250);
  EXPECT_EQ(ProcentFradrag(t, 8, -5000), 0);
  EXPECT_EQ(ProcentFradrag(t, 7, 400000), 12300);
  EXPECT_THROW(ProcentFradrag(t, 0, 1), ERangeError);
}

}  // namespace
