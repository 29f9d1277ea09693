// Share income: the split at the year's limits between spouses and single persons, the offsets
// of negatives and losses within the person and against the spouse, and the fields it fills.
#include <gtest/gtest.h>

#include "taxcalc/sums/aktieindkomst.h"
#include "taxcalc/sums/sum1blokke.h"
#include "tests/taxcalc/summertestutil.h"

namespace {

TEST(Aktieindkomst, SplitAtALimit) {
  struct Case {
    const char* name;
    bool sammen;
    double s1, s2;
    double andel1, andel2, afr1, afr2, rest1, rest2;
  };
  const Case cases[] = {
      {"spouses 30 000 and 70 000", true, 30000, 70000, 30000, 66600, 30000, 48300, 0, 18300},
      {"spouses, person 1 larger", true, 70000, 30000, 66600, 30000, 48300, 30000, 18300, 0},
      {"spouses both above", true, 60000, 50000, 48300, 48300, 48300, 48300, 0, 0},
      {"spouses negative in sum", true, -100000, 20000, -80000 * -100000.0 / -80000, 0, 0, 0, 0, 0},
      {"not together, one negative", false, -60000, 10000, -48300, 10000, -48300, 10000, 0, 0},
      {"not together, above the limit", false, 50000.4, 0, 48300, 0, 48300, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double andel[3], afr[2], rest[2];
    FordelVedGraense(c.sammen, {c.s1, c.s2}, 48300, andel, afr, rest);
    if (std::string(c.name) == "spouses negative in sum") {
      // The joint share is bounded by twice the limit and spread in proportion.
      EXPECT_DOUBLE_EQ(andel[0], -80000);
      EXPECT_DOUBLE_EQ(andel[1], -80000 * -100000.0 / -80000);
      EXPECT_DOUBLE_EQ(andel[2], -80000 * 20000.0 / -80000);
      EXPECT_EQ(afr[0], -48300);
      EXPECT_EQ(afr[1], 20000);
      EXPECT_DOUBLE_EQ(rest[0], andel[1] + 48300);
      continue;
    }
    EXPECT_DOUBLE_EQ(andel[1], c.andel1);
    EXPECT_DOUBLE_EQ(andel[2], c.andel2);
    EXPECT_EQ(afr[0], c.afr1);
    EXPECT_EQ(afr[1], c.afr2);
    EXPECT_DOUBLE_EQ(rest[0], c.rest1);
    EXPECT_DOUBLE_EQ(rest[1], c.rest2);
  }
  double andel[3], afr[2], rest[2];
  EXPECT_THROW(FordelVedGraense(true, {1, 1}, 0, andel, afr, rest), ERangeError);
}

class Aktie : public ::testing::Test, public TSummerFixture {};

TEST_F(Aktie, SpousesShareTheLowerLimit) {
  Gift();
  Indtast("0501", 30000, 1);
  Indtast("0501", 70000, 2);
  Recalc();
  for (int k = 1; k <= 2; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Blok(cBlokAktieUnderLavGraense, 1, k), 30000);
    EXPECT_EQ(Blok(cBlokAktieLavGraenseFraAegte, 1, k), 0);
    EXPECT_EQ(Blok(cBlokAktieUnderLavGraense, 2, k), 48300);
    EXPECT_EQ(Blok(cBlokAktieLavGraenseFraAegte, 2, k), 18300);
    EXPECT_EQ(Blok(cBlokAktieMellemTrin, 2, k), 70000 - 66600);
    EXPECT_EQ(F("0537", 2, k), 70000);
    EXPECT_EQ(F("1004", 2, k), 19600);
    EXPECT_EQ(F("0551", 2, k), 3400);
    EXPECT_EQ(F("1005", 2, k), 952);
  }
}

TEST_F(Aktie, NegativeFirstGroupMovesToTheSpouseOnlyWithConsent) {
  for (int samtykke = 0; samtykke <= 1; ++samtykke) {
    SCOPED_TRACE(samtykke);
    TSummerFixture f;
    f.Gift();
    f.Indtast("0502", -20000, 1);
    f.Indtast("0501", 5000, 1);
    f.Indtast("0501", 50000, 2);
    f.Felter().Bytes("2101").Value[0] = static_cast<uint8_t>(samtykke);
    f.Recalc();
    EXPECT_EQ(f.Blok(cBlokNegAktieModregnet, 1), 5000);
    EXPECT_EQ(f.Blok(cBlokNegAktieTilAegte, 1), samtykke ? 15000 : 0);
    EXPECT_EQ(f.Blok(cBlokNegAktieTilAegte, 2), samtykke ? -15000 : 0);
    EXPECT_EQ(f.F("3849", 1), samtykke ? 0 : 15000);
    EXPECT_EQ(f.Blok(cBlokTabOverfoertTil0849, 1), samtykke ? 0 : 15000);
    EXPECT_EQ(f.Blok(cBlokAktieRestPositiv, 2), samtykke ? 35000 : 50000);
    // A negative amount of either spouse puts the dividend tax of field 1004 in 0553.
    EXPECT_EQ(f.F("0553", 2), f.F("1004", 2));
  }
}

TEST_F(Aktie, TheDeductionOnlyMeetsANegativeSecondGroup) {
  Indtast("0501", 10000);
  Indtast("0352", 3000);
  Indtast("0312", -4000);
  Indtast("0849", 20000);
  Recalc();
  EXPECT_EQ(Blok(cBlokGruppe2NegModregnet), 4000);  // 3 000 from the deduction, 1 000 above it
  EXPECT_EQ(Blok(cBlokTab0849Anvendt), 10000 - 3000 - 1000);
  EXPECT_EQ(F("3849"), 20000 - 6000);
  EXPECT_EQ(Blok(cBlokAktieRestPositiv), 0);
  EXPECT_EQ(Blok(cBlokAktieGruppe1Netto), 7000);
}

TEST_F(Aktie, AddedAmountsAboveHalfAKroneClearTheTaxBases) {
  UdlandUdenData();  // the added amounts came with the foreign-income record
  SetBlok(cBlokAktieTillaeg1, 0.51);
  SetBlok(cBlokAktieTillaeg1, 0.51, 1, 2);
  Indtast("0501", 60000);
  Recalc();
  EXPECT_EQ(F("0538"), 0.51);
  EXPECT_EQ(F("0551"), 0);
  EXPECT_EQ(F("0552"), 0);
  EXPECT_EQ(F("1005"), 0);
}

// The 2009 bands of share income: up to the lower limit (48 300, twice that for spouses taxed
// together), between the limits (the middle step) and above the upper limit (106 100); fields
// 0551 and 1005 carry what is above the lower limit. Person 2 of the couple has none.
TEST(AktieGraenser, TheBandsOfSingleAndCouple) {
  struct Row {
    const char* Name;
    bool Par;
    double Aktie, Negativ;
    double UnderLav, LavFraAegte, UnderHoej, MellemTrin, OverHoej, F0551, F1004, F1005;
  };
  const Row rows[] = {
      {"single 0", false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"single 48 300", false, 48300, 0, 48300, 0, 48300, 0, 0, 0, 13524, 0},
      {"single 70 000", false, 70000, 0, 48300, 0, 70000, 21700, 0, 21700, 19600, 6076},
      {"single 106 100", false, 106100, 0, 48300, 0, 106100, 57800, 0, 57800, 29708, 16184},
      {"single 150 000", false, 150000, 0, 48300, 0, 106100, 57800, 43900, 101700, 42000, 28476},
      {"single 100 000 less a loss of 30 000", false, 100000, -30000, 48300, 0, 70000, 21700, 0, 21700, 28000,
       6076},
      {"couple 0", true, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"couple 48 300", true, 48300, 0, 48300, 0, 48300, 0, 0, 0, 13524, 0},
      {"couple 70 000", true, 70000, 0, 48300, 21700, 70000, 0, 0, 0, 19600, 0},
      {"couple 106 100", true, 106100, 0, 48300, 48300, 106100, 9500, 0, 9500, 29708, 2660},
      {"couple 150 000", true, 150000, 0, 48300, 48300, 150000, 53400, 0, 53400, 42000, 14952},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    TSummerFixture f;
    if (r.Par) f.Gift();
    f.Indtast("0501", r.Aktie);
    f.Indtast("0502", r.Negativ);
    f.Recalc();
    for (int k = 1; k <= 2; ++k) {
      SCOPED_TRACE(k);
      EXPECT_DOUBLE_EQ(f.Blok(cBlokAktieUnderLavGraense, 1, k), r.UnderLav);
      EXPECT_DOUBLE_EQ(f.Blok(cBlokAktieLavGraenseFraAegte, 1, k), r.LavFraAegte);
      EXPECT_DOUBLE_EQ(f.Blok(cBlokAktieUnderHoejGraense, 1, k) + f.Blok(cBlokAktieHoejGraenseFraAegte, 1, k),
                       r.UnderHoej);
      EXPECT_DOUBLE_EQ(f.Blok(cBlokAktieMellemTrin, 1, k), r.MellemTrin);
      EXPECT_DOUBLE_EQ(f.Blok(cBlokAktieOverHoejGraense, 1, k), r.OverHoej);
      EXPECT_DOUBLE_EQ(f.F("0551", 1, k), r.F0551);
      EXPECT_DOUBLE_EQ(f.F("1004", 1, k), r.F1004);
      EXPECT_DOUBLE_EQ(f.F("1005", 1, k), r.F1005);
      EXPECT_DOUBLE_EQ(f.F("0551", 2, k), 0);
    }
  }
}

}  // namespace
