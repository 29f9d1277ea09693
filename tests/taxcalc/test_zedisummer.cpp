// The recomputation of derived sums over a whole customer: contributions, personal income,
// allowances, the full-year columns and the guards of its divisions.
#include <gtest/gtest.h>

#include <cmath>

#include "taxcalc/sums/personfelter.h"
#include "taxcalc/sums/sum1blokke.h"
#include "taxcalc/sums/zedisummer.h"
#include "tests/taxcalc/summertestutil.h"

namespace {

class Summer : public ::testing::Test, public TSummerFixture {};

TEST_F(Summer, SalaryOfASinglePersonGivesContributionIncomeAndAllowance) {
  Indtast("1201", 400000);
  Recalc();
  for (int k = 1; k <= 2; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(F("4201", 1, k), 32000);
    EXPECT_EQ(F("2201", 1, k), 368000);
    EXPECT_EQ(F("0201", 1, k), 400000);
    EXPECT_EQ(F("0202", 1, k), 400000);
    EXPECT_EQ(Blok(cBlokPersonligIndkomst, 1, k), 368000);
    EXPECT_EQ(Blok(cBlokProcentFradrag, 1, k), 13600);
    EXPECT_EQ(Blok(cBlokProcentFradragUden3490, 1, k), 13600);
  }
  EXPECT_EQ(b().Arbm[0].FGrlSmIAlt, 400000);
  EXPECT_EQ(b().Arbm[0].AMAar, 32000);
  EXPECT_EQ(b().Grundlag.PersonligIndkomst[0], 368000);
  EXPECT_EQ(b().Grundlag.LigningsmaessigeFradrag[0], 13600);
  // Person 2 of a single person is not recomputed.
  EXPECT_EQ(F("4201", 2, 1), 0);
}

// Regression: rounding -0.005 up gave -0, which prints as "-0".
TEST_F(Summer, AllowancesThatRoundToZeroAreNotMinusZero) {
  Indtast("1201", 400000);  // the reduced allowance is cut away entirely
  Recalc();
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(Blok(cBlokNedtrapFradrag, 1, k), 0);
    EXPECT_FALSE(std::signbit(Blok(cBlokNedtrapFradrag, 1, k))) << k;
  }
  EXPECT_FALSE(std::signbit(Blok(cBlokProcentFradrag, 2, 1)));
  EXPECT_FALSE(std::signbit(Blok(cBlokProcentFradragUden3490, 2, 1)));
}

TEST_F(Summer, ContributionFieldsOfBothColumns) {
  struct Case {
    const char* name;
    const char* felt;
    double beloeb;
    const char* bidrag;
    const char* netto;
    double forventetBidrag, forventetNetto;
  };
  const Case cases[] = {
      {"negative salary gives no negative net", "1201", -100, "4201", "2201", 0, 0},
      {"negative 1311 keeps its sign", "1311", -100, "4311", "2311", 0, -100},
      {"1207 at kind 2", "1207", 10000, "4207", "2207", 800, 9200},
      {"0272", "0272", 12345, "4272", "5272", 987, 11358},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TSummerFixture f;
    f.Indtast(c.felt, c.beloeb);
    f.Recalc();
    for (int k = 1; k <= 2; ++k) {
      EXPECT_EQ(f.F(c.bidrag, 1, k), c.forventetBidrag) << k;
      EXPECT_EQ(f.F(c.netto, 1, k), c.forventetNetto) << k;
    }
  }
}

TEST_F(Summer, ShiftedIncomeYearChargesThePartBeforeAtLastYearsRate) {
  Tjenester->Forskudt[0] = true;
  Tjenester->Basis2008 = 0.07;
  UdlandUdenData();  // the part below came with the foreign-income record
  Indtast("0288", 10000);
  SetBlok(AarDelBlok(7), 4000);  // the part of 0288 in the income year's own calendar year
  Indtast("1201", 100000);
  SetF("0261", 40000);
  Recalc();
  EXPECT_EQ(F("4288"), 6000 * 0.07 + 4000 * 0.08);
  EXPECT_EQ(Blok(AarDelBlok(7) + 1), 320);
  EXPECT_EQ(F("4201"), 60000 * 0.07 + 40000 * 0.08);
  EXPECT_EQ(F("4288", 1, 2), F("4288"));
  EXPECT_EQ(b().Arbm[0].AMFoerAar, 6000 * 0.07 + 60000 * 0.07);
  EXPECT_EQ(b().Arbm[0].AMAar, 4000 * 0.08 + 40000 * 0.08);
}

TEST_F(Summer, SectionTotalsReadFieldsAsTheyStoodBefore) {
  Indtast("0210", 500);   // the old value, before 0210 is recomputed from 1210
  Indtast("1210", 1000);
  Indtast("0825", 1001);
  Recalc();
  EXPECT_EQ(F("7210"), 500);
  EXPECT_EQ(F("0210"), 1000);
  EXPECT_EQ(Blok(cBlokPct25Af0825), 250);
}

// Regression: zero liable days divided the full-year amounts by zero.
TEST_F(Summer, ZeroLiableDaysLeaveColumnTwoWithoutDividing) {
  Tjenester->Dage[0] = 0;
  Indtast("1201", 400000);
  SetF("0280", 10000);  // business and capital shares that column 2 converts
  SetF("0232", 0);
  Felter().Bytes(cOfsFelt0184).Value[0] = 1;
  SetF("0432", 50000);
  Recalc();
  EXPECT_EQ(Blok(cBlokProcentFradrag, 1, 2), 0);
  EXPECT_EQ(Blok(cBlokNedtrapFradrag, 1, 2), 0);
  EXPECT_EQ(Blok(cBlokProcentFradrag3490, 1, 2), 0);
  EXPECT_TRUE(std::isfinite(Blok(cBlokPersonligIndkomst, 1, 2)));
  EXPECT_TRUE(std::isfinite(b().Modregning.ModrKapIndkHelaar[0]));
}

TEST_F(Summer, DeceasedOfAnUndividedEstateWithoutMonthsIsNotScaled) {
  BeregningsKontekst& k = b().Kontekst();
  k.Doedsfald = k.UskiftetBo = 1;
  k.Gift = 1;
  k.AfdoedPerson = 1;
  k.EfterlevendePerson = 2;
  Tjenester->Maaneder[0] = 0;
  Indtast("0917", 1000);
  Indtast("1201", 20000);
  Recalc();
  // The deceased pays the contribution on the wage like anyone else; the withheld 1 000 is paid
  // contribution, not a second deduction.
  EXPECT_EQ(F("4201"), 1600);
  EXPECT_EQ(Blok(cBlokIndeholdtAMIAlt, 1, 1), 0);
  EXPECT_EQ(Blok(cBlokIndeholdtAMIAlt, 1, 2), 0);
  EXPECT_EQ(Blok(cBlokPersonligIndkomst, 1, 1), 20000 - 1600);
  EXPECT_EQ(Blok(cBlokPersonligIndkomst, 1, 2), 20000 - 1600);
  EXPECT_TRUE(std::isfinite(Blok(cBlokProcentFradrag, 1, 2)));
  EXPECT_EQ(Blok(cBlokIndeholdtAMIAlt, 2, 1), 0);
}

TEST_F(Summer, OffsetOfAnUnknownBusinessSchemeIsZero) {
  const struct {
    uint8_t ordning;
    double b17;
  } cases[] = {{2, -1000}, {3, -1000}, {1, 0}, {4, 0}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ordning));
    TSummerFixture f;
    f.Felter().Bytes(cOfsFelt0184).Value[0] = c.ordning;
    f.b().Modregning.ModrPersIndk[0] = 1000;
    RecalcPersonFelter(f.b(), 1, 1);
    EXPECT_EQ(f.Blok(cBlokVirkGrundlag), c.b17);
  }
}

TEST_F(Summer, BusinessDeficitUnderTheFirstSchemeIsSharedByTheContributionBases) {
  Felter().Bytes(cOfsFelt0184).Value[0] = 1;
  Session.Satser().Anden[0][8] = 0.087;
  Indtast("2001", -10000);
  Indtast("0280", 40000);
  Indtast("0331", 100000);  // field 0232 = 8 700
  Recalc();
  EXPECT_EQ(F("0232"), 8700);
  // The parts' contributions rounded down one by one leave 1 krone on the whole, which the
  // second pass takes out of the deficit.
  EXPECT_EQ(F("2020"), 1);
  EXPECT_EQ(Blok(cBlokVirkOverskud), -10001);
  EXPECT_EQ(Blok(0), 0);
  EXPECT_EQ(Blok(1), 0);
  EXPECT_EQ(Blok(46), 31786);   // 40 000 less 10 000 x 40 000 / 48 700
  EXPECT_EQ(Blok(236), 6914);   // 8 700 less 10 000 x 8 700 / 48 700
  EXPECT_EQ(Blok(47), 2542);    // its contribution, kept out of personal income
  EXPECT_EQ(b().Arbm[0].GrlVirkSm, 31786 + 6914);
}

TEST_F(Summer, ResearcherShareOfNegativeIncomeOnlyUnderTheLaterScheme) {
  b().Kontekst().Forskerordning[0] = 1;
  SetBlok(219, 5);
  Recalc();
  EXPECT_EQ(Blok(219), 0);
  b().Kontekst().Forskerordning[0] = 2;
  Indtast("0416", 1000);
  Recalc();
  // No negative income: shares 0 without dividing by a zero sum.
  EXPECT_EQ(Blok(219), 0);
  EXPECT_EQ(Blok(222), 0);
  EXPECT_EQ(Blok(225), 1000);
}

TEST_F(Summer, UndividedEstateShowsBothAmountsOnTheSurvivor) {
  BeregningsKontekst k{};
  k.Doedsfald = k.UskiftetBo = 1;
  k.EfterlevendePerson = 2;
  TFeltCelle blok{};
  blok.SetBel(1, 1, 12.40);
  blok.SetBel(2, 1, 7.40);
  EXPECT_EQ(VisBlokBeloeb(k, blok, 2, 1), 19);
  EXPECT_EQ(VisBlokBeloeb(k, blok, 1, 1), 0);
  const double par[2] = {12.40, 7.40};
  EXPECT_EQ(VisParBeloeb(k, par, 2), 19);
  k.Doedsfald = 0;
  EXPECT_EQ(VisBlokBeloeb(k, blok, 1, 1), 12);
  EXPECT_THROW(VisBlokBeloeb(k, blok, 3, 1), ERangeError);
}

}  // namespace
