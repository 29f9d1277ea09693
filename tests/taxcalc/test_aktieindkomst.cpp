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

// Field 1017 moves share income out of the high band: first the person's own above the upper
// limit, then, for spouses living together, the other's; 1018 keeps what neither used.
TEST(AktieFelt1017, MovesShareIncomeOutOfTheHighBand) {
  struct Row {
    const char* Name;
    bool Par;
    double Aktie1, Aktie2, F1017_1, F1017_2;
    double OverHoej1, Egen1, AegteOver1, BrugtAfAegte2, F1018_1, F1018_2;
  };
  const Row rows[] = {
      // 150 000 is 43 900 above 106 100: 43 900 of the 50 000 moves it, all 50 000 count as met.
      {"single, more than the high band", false, 150000, 0, 50000, 0, 0, 43900, 0, 0, 0, 0},
      {"single, less than the high band", false, 150000, 0, 20000, 0, 23900, 20000, 0, 0, 0, 0},
      {"single without share income keeps it all", false, 0, 0, 20000, 0, 0, 0, 0, 0, 20000, 0},
      // The couple's high band is 212 200; person 2's 50 000 takes person 1's 37 800 above it.
      {"couple, the spouse's 1017", true, 250000, 0, 0, 50000, 0, 0, 37800, 37800, 0, 12200},
      {"married, not living together", false, 250000, 0, 0, 50000, 143900, 0, 0, 0, 0, 50000},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    TSummerFixture f;
    if (r.Par) f.Gift();
    if (std::string(r.Name).rfind("married", 0) == 0) f.b().Kontekst().Gift = 1;
    f.Indtast("0501", r.Aktie1, 1);
    f.Indtast("0501", r.Aktie2, 2);
    f.Indtast("1017", r.F1017_1, 1);
    f.Indtast("1017", r.F1017_2, 2);
    f.Recalc();
    for (int k = 1; k <= 2; ++k) {
      SCOPED_TRACE(k);
      EXPECT_DOUBLE_EQ(f.Blok(cBlokAktieOverHoejGraense, 1, k), r.OverHoej1);
      EXPECT_DOUBLE_EQ(f.Blok(cBlokFelt1017OverGraense, 1, k), r.Egen1);
      EXPECT_DOUBLE_EQ(f.Blok(cBlokFelt1017AegteOverGraense, 1, k), r.AegteOver1);
      EXPECT_DOUBLE_EQ(f.Blok(cBlokFelt1017BrugtAfAegte, 2, k), r.BrugtAfAegte2);
      EXPECT_DOUBLE_EQ(f.F("1018", 1, k), r.F1018_1);
      EXPECT_DOUBLE_EQ(f.F("1018", 2, k), r.F1018_2);
    }
  }
}

// The share-income deduction of the computation's basis (item 956): against the own share income,
// for spouses living together against the other's, and what is left makes the income negative.
TEST(AktieFradrag956, SetOffOwnThenSpouseThenBelowZero) {
  struct Row {
    const char* Name;
    bool Par;
    double Aktie1, Aktie2, G1;
    double Efter1, Efter2;
  };
  const Row rows[] = {
      {"single", false, 60000, 0, 10000, 50000, 0},
      {"single, more than the share income", false, 5000, 0, 8000, -3000, 0},
      {"couple, the spouse takes the rest", true, 5000, 40000, 8000, 0, 37000},
      {"couple, more than both", true, 5000, 2000, 8000, -1000, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    TSummerFixture f;
    if (r.Par) f.Gift();
    f.Indtast("0501", r.Aktie1, 1);
    f.Indtast("0501", r.Aktie2, 2);
    f.b().Grundlag.AktieIndkFradrag[0] = r.G1;
    f.Recalc();
    EXPECT_DOUBLE_EQ(f.Blok(cBlokAktieEfterFradrag, 1), r.Efter1);
    EXPECT_DOUBLE_EQ(f.Blok(cBlokAktieEfterFradrag, 2), r.Efter2);
    EXPECT_DOUBLE_EQ(f.Blok(cBlokAktieIndkIAlt, 1), r.Aktie1 - r.G1);
  }
}

// A negative second group is covered by the spouse's second group, then by the spouse's
// deduction and first group, without the consent the first group needs; not for spouses who
// did not live together at the end of the year.
TEST(AktieGruppe2, NegativeSecondGroupCoveredByTheSpouse) {
  struct Row {
    const char* Name;
    bool Samlevende;
    double Gruppe2_1, Gruppe2_2, Aktie2;
    double ModAegteGruppe2_1, TilAegte1, Rest1, Rest2, Positiv2;
  };
  const Row rows[] = {
      {"the spouse's second group", true, -4000, 10000, 0, 4000, 0, 0, 6000, 0},
      {"the spouse's second group, then first group", true, -4000, 1000, 20000, 1000, 3000, 0, 0, 17000},
      {"not living together", false, -4000, 10000, 20000, 0, 0, -4000, 10000, 20000},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    TSummerFixture f;
    f.Gift();
    f.b().Kontekst().SamlevendeUltimo = r.Samlevende;
    f.Indtast("0312", r.Gruppe2_1, 1);
    f.Indtast("0310", r.Gruppe2_2, 2);
    f.Indtast("0501", r.Aktie2, 2);
    f.Recalc();
    EXPECT_DOUBLE_EQ(f.Blok(cBlokGruppe2NegModAegteGruppe2, 1), r.ModAegteGruppe2_1);
    EXPECT_DOUBLE_EQ(f.Blok(cBlokGruppe2NegModAegteGruppe2, 2), -r.ModAegteGruppe2_1);
    EXPECT_DOUBLE_EQ(f.Blok(cBlokGruppe2NegTilAegte, 1), r.TilAegte1);
    EXPECT_DOUBLE_EQ(f.Blok(cBlokGruppe2Rest, 1), r.Rest1);
    EXPECT_DOUBLE_EQ(f.Blok(cBlokGruppe2Rest, 2), r.Rest2);
    EXPECT_DOUBLE_EQ(f.Blok(cBlokAktieRestPositiv, 2), r.Positiv2);
  }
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
