// The amounts the accounts module replaces, as typed: the totals the recomputation makes of them
// are left out, and the customer's record is as before.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "taxcalc/sums/regnindtastet.h"
#include "tests/taxcalc/summertestutil.h"

namespace {

class RegnIndtastet : public ::testing::Test, public TSummerFixture {};

std::set<std::pair<std::string, int>> Navne(const std::vector<TErstattetBeloeb>& l) {
  std::set<std::pair<std::string, int>> r;
  for (const TErstattetBeloeb& e : l) r.insert({e.Nr, e.Person});
  return r;
}

TEST_F(RegnIndtastet, TotalsOfTheTypedAmountsAreNoneAndTheRecordStays) {
  Indtast("1201", 445000);
  Indtast("0302", 2000);
  Recalc();
  // The recomputation fills the totals: field 202 of the wage, 5304 of field 302.
  ASSERT_NE(F("0202"), 0);
  ASSERT_NE(F("5304"), 0);
  const std::set<std::pair<std::string, int>> alle = Navne(RegnErstattedeBeloeb(Felter(), 1));
  ASSERT_TRUE(alle.count({"0202", 1}) && alle.count({"5304", 1})) << alle.size();
  const auto foer = std::make_unique<TKundeRec>(Session.Kunde());
  const auto sumFoer = std::make_unique<TSum1Rec>(Session.Sum1());
  const std::set<std::pair<std::string, int>> typed = Navne(RegnIndtastedeBeloeb(b(), 1));
  EXPECT_EQ(typed, (std::set<std::pair<std::string, int>>{{"1201", 1}, {"0302", 1}}));
  EXPECT_EQ(std::memcmp(foer.get(), &Session.Kunde(), sizeof(TKundeRec)), 0);
  EXPECT_EQ(std::memcmp(sumFoer.get(), &Session.Sum1(), sizeof(TSum1Rec)), 0);
  // The question then has one line for the wage, none for field 202.
  const std::string q = RegnStartSpoergsmaal(RegnIndtastedeBeloeb(b(), 1), "Jens", "");
  EXPECT_NE(q.find("Felt 201, Jens: 445.000\r\n"), std::string::npos) << q;
  EXPECT_EQ(q.find("Felt 202"), std::string::npos) << q;
  EXPECT_EQ(q.find("Felt 304"), std::string::npos) << q;
}

}  // namespace
