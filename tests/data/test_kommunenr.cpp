#include <gtest/gtest.h>

#include <set>

#include "data/kommunenr.h"

TEST(KommuneNr, KnownPairsBothWays) {
  struct Row { int16_t index, number; };
  const Row rows[] = {{1, 165}, {57, 0}, {125, 101}, {191, 407}, {230, 181},
                      {273, 751}, {278, 756}, {279, 861}, {282, 685}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.index);
    EXPECT_EQ(IndexToKommuneNr(r.index), r.number);
    EXPECT_EQ(KommuneNrToIndex(r.number), r.index);
  }
}

TEST(KommuneNr, ExtraNumbersAndUnknowns) {
  EXPECT_EQ(KommuneNrToIndex(400), 191);
  EXPECT_EQ(KommuneNrToIndex(411), 57);
  EXPECT_EQ(IndexToKommuneNr(301), 400);
  EXPECT_EQ(IndexToKommuneNr(302), 411);
  for (int16_t n : {102, -1, 9999, 860})
    EXPECT_EQ(KommuneNrToIndex(n), KommuneUkendt) << n;
  for (int16_t i : {0, -1, 283, 300, 303})
    EXPECT_EQ(IndexToKommuneNr(i), KommuneUkendt) << i;
}

TEST(KommuneNr, SequenceIsOneToOne) {
  std::set<int16_t> seen;
  for (int16_t i = 1; i <= 282; ++i) {
    const int16_t n = IndexToKommuneNr(i);
    ASSERT_NE(n, KommuneUkendt) << i;
    EXPECT_TRUE(seen.insert(n).second) << "number " << n << " twice";
    EXPECT_EQ(KommuneNrToIndex(n), i);
  }
}
