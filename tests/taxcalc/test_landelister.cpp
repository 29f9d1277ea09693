// The country and relief-method lists and their positions.
#include <gtest/gtest.h>

#include "taxcalc/foreign/landelister.h"
#include "taxcalc/foreign/landetabel.h"

namespace {

TEST(LandeLister, HelpTopics) {
  struct {
    int Indeks;
    int32_t Hjaelp;
  } const cases[] = {{0, 40000}, {1, 40500}, {33, 44600}, {34, 40000}, {52, 40000},
                     {63, 44600}, {64, 46500}, {65, 40000}, {-1, 40000}};
  for (const auto& c : cases) EXPECT_EQ(GetLandHelpContext(c.Indeks), c.Hjaelp) << c.Indeks;
}

TEST(LandeLister, ListsAndPositions) {
  std::vector<std::string> kort, lang, metoder;
  AddLandNames(kort, false);
  AddLandNames(lang, true);
  EXPECT_EQ(kort.size(), 49u);
  EXPECT_EQ(lang.size(), 60u);
  uint8_t kode = 0;
  std::string navn;
  GetLandNavnUdelt(5, kode, navn);
  EXPECT_EQ(kort[4], navn);
  EXPECT_FALSE(navn.empty());
  // A listed country comes back at its list position; an unknown code chooses nothing.
  EXPECT_EQ(LandCodeToListIndex(false, kode), FindLandIndex(false, false, kode) - 1);
  EXPECT_EQ(LandCodeToListIndex(false, 250), cIngenLandIndeks);
  const uint8_t m = GetLandLempelse(kode, false);
  EXPECT_TRUE(m == 4 || m == 5 || m == 6);
  EXPECT_EQ(GetLandLempelse(250, false), 0);
  AddLempelseMethods(metoder);
  EXPECT_EQ(metoder, (std::vector<std::string>{"Ingen", "Exemption (ny)", "Exemption (gl)", "Credit"}));
  EXPECT_EQ(ToListIndex(0), 0);
  EXPECT_EQ(ToListIndex(7), 6);
}

}  // namespace
