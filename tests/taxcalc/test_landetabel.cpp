// The double-taxation country table: variants, lookups by code, position and name.
#include <gtest/gtest.h>

#include <set>

#include "base/exception.h"
#include "taxcalc/foreign/landetabel.h"

namespace {

struct TVariant {
  const char* Navn;
  bool Frankrig, Delt;
  int Antal;
};

class LandeVariant : public ::testing::TestWithParam<TVariant> {};

TEST_P(LandeVariant, CountsAndKeepsEveryCodeInRange) {
  const TVariant v = GetParam();
  TLandeTabel t;
  BuildLandeTabel(v.Frankrig, v.Delt, t);
  EXPECT_EQ(t.Antal, v.Antal);
  std::set<int> koder;
  for (int pos = 1; pos <= t.Antal; ++pos) {
    SCOPED_TRACE(pos);
    const TLandRec& r = t.At(pos);
    EXPECT_GE(r.Kode, 1);
    EXPECT_LE(r.Kode, 64);
    EXPECT_TRUE(r.Metode == 4 || r.Metode == 5 || r.Metode == 6);
    EXPECT_GT(r.Navn.Len, 0);
    koder.insert(r.Kode);
  }
  // Codes 28, 34 and 52 are never used.
  for (int k : {28, 34, 52}) EXPECT_EQ(koder.count(k), 0u);
  // Past the last entry the buffer is empty.
  for (int pos = t.Antal + 1; pos <= cLandeTabelMax; ++pos) EXPECT_EQ(t.At(pos).Kode, 0);
  EXPECT_EQ(t.At(1).Navn.Get(), "Ikke oplyst");
  EXPECT_EQ(t.At(t.Antal).Navn.Get(), "Østrig");
}

INSTANTIATE_TEST_SUITE_P(Alle, LandeVariant,
                         ::testing::Values(TVariant{"Udelt", false, false, 49},
                                           TVariant{"Frankrig", true, false, 50},
                                           TVariant{"Delt", false, true, 60}),
                         [](const auto& i) { return std::string(i.param.Navn); });

TEST(LandeTabel, BothSwitchesOverflowTheTable) {
  TLandeTabel t;
  EXPECT_THROW(BuildLandeTabel(true, true, t), ERangeError);
}

TEST(LandeTabel, NamesAreStoredAsGivenAndCutAt25) {
  TLandeTabel t;
  BuildLandeTabel(false, true, t);
  int pos = FindLandIndex(false, true, 12);
  EXPECT_EQ(t.At(pos).Navn.Get(), "Færøerne (Credit)    ");  // four blanks stay
  EXPECT_EQ(t.At(pos).Navn.Len, 21);
  // The France entry and the treaty rates that depend on it.
  EXPECT_EQ(FindLandIndex(false, true, 11), 0);
  EXPECT_EQ(GetLandKode(true, false, FindLandIndex(true, false, 11)), 11);
}

TEST(LandeTabel, FindLandIndexBySwitch) {
  int credit = FindLandIndex(false, true, 8);
  int exemption = FindLandIndex(false, true, 56);
  TLandeTabel t;
  BuildLandeTabel(false, true, t);
  EXPECT_EQ(t.At(credit).Navn.Get(), "Canada (Credit)");
  EXPECT_EQ(t.At(exemption).Navn.Get(), "Canada (Exemption)");
  EXPECT_EQ(FindLandIndex(false, false, 56), 0);
  EXPECT_EQ(FindLandIndex(false, false, 99), 0);
  EXPECT_EQ(FindLandIndex(false, false, 0), 0);
}

TEST(LandeTabel, GetLandKodeChecksThePosition) {
  EXPECT_EQ(GetLandKode(false, false, 1), 1);
  EXPECT_EQ(GetLandKode(false, false, 55), 0);  // past the 49 entries
  EXPECT_THROW(GetLandKode(false, false, 0), ERangeError);
  EXPECT_THROW(GetLandKode(false, true, 61), ERangeError);
}

TEST(LandeTabel, GreeceRatesFollowTheFranceSwitch) {
  TLandOplysninger med, uden;
  GetLandOplysninger(true, false, 38, true, med);
  GetLandOplysninger(false, true, 38, true, uden);
  EXPECT_EQ(med.SatsUdbytte, 18);
  EXPECT_EQ(uden.SatsUdbytte, 38);
  TLandOplysninger israel;
  GetLandOplysninger(true, false, 61, true, israel);
  EXPECT_EQ(israel.SatsUdbytte, 15);
  EXPECT_EQ(israel.SatsRenter, 25);
  EXPECT_EQ(israel.SatsRoyalty, 10);
}

// Which of the caller's rates stand when the user's rates are to be kept.
struct TBevarCase {
  int32_t Kode;
  int32_t Udbytte, Renter, Royalty;  // expected, callers start from -1
};

TEST(LandeTabel, UserRatesStandForTheirCountriesOnly) {
  const TBevarCase cases[] = {
      {8, -1, 10, 10},   // Canada (Credit): own dividends rate
      {14, -1, 0, 0},    // Irland
      {20, 28, -1, -1},  // Malaysia: own interest and royalty rates
      {47, 15, 12, -1},  // Argentina (Credit)
      {29, 15, 0, 0},    // Tyskland: all from the table
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Kode);
    TLandOplysninger ud;
    ud.SatsUdbytte = ud.SatsRenter = ud.SatsRoyalty = -1;
    GetLandOplysninger(false, true, c.Kode, false, ud);
    EXPECT_EQ(ud.SatsUdbytte, c.Udbytte);
    EXPECT_EQ(ud.SatsRenter, c.Renter);
    EXPECT_EQ(ud.SatsRoyalty, c.Royalty);
    TLandOplysninger alle;
    alle.SatsUdbytte = alle.SatsRenter = alle.SatsRoyalty = -1;
    GetLandOplysninger(false, true, c.Kode, true, alle);
    EXPECT_GE(alle.SatsUdbytte, 0);
    EXPECT_GE(alle.SatsRenter, 0);
    EXPECT_GE(alle.SatsRoyalty, 0);
  }
}

TEST(LandeTabel, GetLandOplysningerGivesCodesAndLeavesUnknownCodes) {
  TLandOplysninger ud;
  GetLandOplysninger(false, true, 9, true, ud);  // Cypern
  EXPECT_EQ(ud.Metode, 6);
  EXPECT_EQ(ud.Kode2, 6);
  EXPECT_EQ(ud.A[0], 3);
  EXPECT_EQ(ud.B[0], 2);
  EXPECT_EQ(ud.B[1], 2);
  EXPECT_EQ(ud.B[2], 0);
  TLandOplysninger uroert;
  uroert.Metode = 77;
  uroert.SatsRenter = 77;
  uroert.A[2] = 77;
  GetLandOplysninger(false, true, 28, true, uroert);
  EXPECT_EQ(uroert.Metode, 77);
  EXPECT_EQ(uroert.SatsRenter, 77);
  EXPECT_EQ(uroert.A[2], 77);
  // Code 56 exists only in the split variant.
  GetLandOplysninger(false, false, 56, true, uroert);
  EXPECT_EQ(uroert.Metode, 77);
}

TEST(LandeTabel, RatesOfTheSplitVariant) {
  int32_t u = -1, r = -1, y = -1;
  GetLandSatsUdbytte(57, u);
  GetLandSatsRenter(57, r);
  GetLandSatsRoyalty(57, y);
  EXPECT_EQ(u, 20);
  EXPECT_EQ(r, 15);
  EXPECT_EQ(y, 10);
  int32_t x = -1;
  GetLandSatsRenter(11, x);  // France is not in the split variant
  GetLandSatsUdbytte(0, x);
  EXPECT_EQ(x, -1);
}

TEST(LandeTabel, NameByPositionInEachVariant) {
  struct {
    void (*Fn)(uint16_t, uint8_t&, std::string&);
    uint16_t Sidste;
  } cases[] = {{GetLandNavn, 60}, {GetLandNavnUdelt, 49}, {GetLandNavnFrankrig, 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sidste);
    uint8_t kode = 0;
    std::string navn;
    c.Fn(c.Sidste, kode, navn);
    EXPECT_EQ(kode, 32);
    EXPECT_EQ(navn, "Østrig");
    kode = 99;
    navn = "x";
    c.Fn(0, kode, navn);
    c.Fn(61, kode, navn);
    EXPECT_EQ(kode, 99);
    EXPECT_EQ(navn, "x");
    if (c.Sidste < 60) {
      c.Fn(c.Sidste + 1, kode, navn);
      EXPECT_EQ(kode, 0);
      EXPECT_EQ(navn, "");
    }
  }
  uint8_t kode = 0;
  std::string navn;
  GetLandNavnFrankrig(FindLandIndex(true, false, 11), kode, navn);
  EXPECT_EQ(navn, "Frankrig");
}

struct TNavnCase {
  const char* Soeg;
  bool Fundet;
  uint8_t Kode;
  const char* Navn;
};

TEST(LandeTabel, FindLandByName) {
  const TNavnCase cases[] = {
      {"Tysk", true, 29, "Tyskland (Credit)"},
      {"tyskland (exemption)", true, 51, "Tyskland (Exemption)"},
      {"Ikke", true, 1, "Ikke oplyst"},
      {"", true, 1, "Ikke oplyst"},
      {"ØSTRIG", true, 32, "Østrig"},
      {"færø", true, 12, "Færøerne (Credit)   "},
      {"Frankrig", false, 0, ""},
      {"Atlantis", false, 0, ""},
      {"USAxyz", false, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Soeg);
    TLandFund f;
    f.Metode = 9;
    std::string navn = c.Soeg;
    EXPECT_EQ(FindLandByName(f, navn), c.Fundet);
    EXPECT_EQ(f.Kode, c.Kode);
    EXPECT_EQ(navn, c.Navn);
    if (!c.Fundet) { EXPECT_EQ(f.Metode, 0); }
  }
  TLandFund f;
  std::string navn = "Tyrkiet (E";
  ASSERT_TRUE(FindLandByName(f, navn));
  EXPECT_EQ(f.Kode, 58);
  EXPECT_EQ(f.Metode, 4);
  EXPECT_EQ(f.SatsUdbytte, 20);
  EXPECT_EQ(f.SatsRenter, 15);
  EXPECT_EQ(f.SatsRoyalty, 10);
}

}  // namespace
