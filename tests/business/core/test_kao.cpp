// The KAO computation: the capital return and its limit, the order of taking the reserve to
// income, the allocation's lower limit, the forced taking to income and a joint couple's limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "base/prompt.h"
#include "business/core/kaoberegning.h"
#include "virktestutil.h"

namespace {

struct TKaoFixture : TOrdningFixture {
  explicit TKaoFixture(uint8_t civilSt = 2) : TOrdningFixture(civilSt, cOrdningKAO) {}
  void Opdater() {
    TOrdningFixture::Opdater();
    for (int p = 1; p <= 2; ++p)
      if (S.Person(p).HarVirksomhed && S.Person(p).KAOMaaneder == 0) S.Person(p).KAOMaaneder = 12;
  }
  void Beregn(uint8_t first, uint8_t last) {
    PrepareKAOBeregning(S, first, last);
    CalcKAOMedTotaler(S, first, last, true);
  }
};

TEST(KaoBeregning, CapitalReturnIsLimitedByTheProfitButNotBelowTheNegativeNetCapitalIncome) {
  TKaoFixture f;
  f.Drift(1, 12000).Hovedtal.V[htRenteudgifter] = 15000;
  f.P(1).KAOAfkastgrundlagPrimo = 1000000;
  f.P(1).KAOMaaneder = 6;
  f.Opdater();
  f.P(1).KapitalafkastOverfoertPI = 60000;
  f.Beregn(1, 1);
  EXPECT_EQ(f.P(1).ForeloebigtKapitalafkast, 20000);
  EXPECT_EQ(f.P(1).AaretsNegativeNettokapitalindkomst, 15000);
  EXPECT_EQ(f.P(1).FaktiskOensketHaevetKapitalafkast, 15000);
  EXPECT_EQ(f.P(1).KapitalafkastOverfoertPI, 15000);
  EXPECT_EQ(f.P(1).KapitalafkastPeriode.Get(), " 6/12");
  // Without the interest the profit limits it; the move to personal income stays below 46 000.
  f.S.Virk(1).Hovedtal.V[htRenteudgifter] = 0;
  f.S.Virk(1).Hovedtal.V[htResultatFoerRenter] = 500000;
  f.P(1).KAOMaaneder = 12;
  f.Opdater();
  f.P(1).KapitalafkastOverfoertPI = 60000;
  f.Beregn(1, 1);
  EXPECT_EQ(f.P(1).FaktiskOensketHaevetKapitalafkast, 40000);
  EXPECT_EQ(f.P(1).KapitalafkastOverfoertPI, 40000);
  f.P(1).KAOAfkastgrundlagPrimo = 2000000;
  f.P(1).KapitalafkastOverfoertPI = 60000;
  f.Beregn(1, 1);
  EXPECT_EQ(f.P(1).KapitalafkastOverfoertPI, 46000);
  f.P(1).KAOAfkastgrundlagPrimo = 0;
  f.Beregn(1, 1);
  EXPECT_EQ(f.P(1).KapitalafkastOverfoertPI, 0);
}

TEST(KaoBeregning, ReserveTakenToIncomeOldestRateFirstAndTheAllocationLimit) {
  struct {
    const char* Navn;
    double Primo[5], Taget[5], Henl;
    double Forventet[5], HenlEfter;
  } cases[] = {
      {"12 000 from 10 000 at 34 % and 5 000 at 32 %", {10000, 5000, 0, 0, 0}, {12000, 0, 0, 0, 0}, 0,
       {10000, 2000, 0, 0, 0}, 0},
      {"20 000: the rest dropped", {10000, 5000, 0, 0, 0}, {20000, 0, 0, 0, 0}, 0, {10000, 5000, 0, 0, 0}, 0},
      {"32 % before 34 % is taken in full", {10000, 5000, 0, 0, 0}, {4000, 3000, 0, 0, 0}, 0, {4000, 0, 0, 0, 0}, 0},
      {"an allocation of 4 999 is cleared", {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 4999, {0, 0, 0, 0, 0}, 0},
      {"5 000 is kept", {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 5000, {0, 0, 0, 0, 0}, 5000},
      {"any taking to income clears it", {0, 0, 0, 0, 1000}, {0, 0, 0, 0, 1}, 5000, {0, 0, 0, 0, 1}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Navn);
    TKaoFixture f;
    f.Drift(1, 100000);
    f.Opdater();
    for (int k = 0; k < 5; ++k) {
      f.P(1).KonjHenlPrimo.V[k] = c.Primo[k];
      f.P(1).IndtaegtsfoertKonj.V[k] = c.Taget[k];
    }
    f.P(1).HenlaeggelseKonjunktur = c.Henl;
    f.Beregn(1, 1);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(f.P(1).IndtaegtsfoertKonj.V[k], c.Forventet[k]) << k;
    EXPECT_EQ(f.P(1).HenlaeggelseKonjunktur, c.HenlEfter);
    EXPECT_EQ(f.P(1).KonjHenlUltimo[4], c.Primo[4] - c.Forventet[4] + c.HenlEfter);
    EXPECT_EQ(f.P(1).KonjZediHenlaeggelse, c.HenlEfter / 4);
  }
}

TEST(KaoBeregning, ALossForcesTheReserveToIncome) {
  TKaoFixture f;
  f.Drift(1, -8000);
  f.Opdater();
  f.P(1).KonjHenlPrimo.V[0] = 5000;
  f.P(1).KonjHenlPrimo.V[2] = 10000;
  f.P(1).HenlaeggelseKonjunktur = 6000;
  f.Beregn(1, 1);
  EXPECT_TRUE(TvungenIndtaegtsfoersel(f.S, 1, 1, true));
  const double forventet[5] = {5000, 0, 3000, 0, 0};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(f.P(1).IndtaegtsfoertKonj.V[k], forventet[k]) << k;
  EXPECT_EQ(f.P(1).HenlaeggelseKonjunktur, 0);
  // The reserve taken to income covers the loss.
  EXPECT_EQ(f.P(1).ResterendeOverskud + f.P(1).IndtaegtsfoertKonjIAlt(), 0);
  EXPECT_EQ(f.Antal("jf. § 22b, stk. 7"), 1);
  EXPECT_EQ(f.Antal("medarbejdende ægtefælle"), 0);  // a single person has no co-working spouse
  // Accepted again, nothing more is needed.
  EXPECT_FALSE(TvungenIndtaegtsfoersel(f.S, 1, 1, true));
  EXPECT_EQ(f.Antal("jf. § 22b, stk. 7"), 1);
}

TEST(KaoBeregning, AJointCoupleSharesTheLimitAndPerson2AbsorbsTheRounding) {
  TKaoFixture f(1);
  f.Drift(1, 10000);
  f.Drift(2, 10001);
  f.P(1).KAOAfkastgrundlagPrimo = 500000;
  f.P(2).KAOAfkastgrundlagPrimo = 500000;
  f.Opdater();
  f.Beregn(1, 2);
  EXPECT_EQ(f.P(1).ForeloebigtKapitalafkast, 20000);
  // 20 001 shared half and half is 10 000.5 each: person 1 gets 10 001, person 2 the rest.
  EXPECT_EQ(f.P(1).FaktiskOensketHaevetKapitalafkast, 10001);
  EXPECT_EQ(f.P(2).FaktiskOensketHaevetKapitalafkast, 10000);
}

TEST(KaoBeregning, MessagesOfTheScheme) {
  TKaoFixture f;
  f.Drift(1, 100000);
  f.Opdater();
  f.P(1).KonjHenlPrimo.V[0] = 1;
  f.P(1).KonjHenlPrimo.V[1] = 1;
  KAOOrienteringer(f.S, 1, 1);
  EXPECT_EQ(f.Antal("skulle således hæves senest 2008"), 1);
  EXPECT_EQ(f.Antal("skal således hæves 2009-2010"), 1);
  f.P(1).HenlaeggelseKonjunktur = 25001;
  CheckKonjHenlaeggelse25(f.S, 1);
  EXPECT_EQ(f.Antal("overstiger 25 % af overskud"), 1);
  f.P(1).HenlaeggelseKonjunktur = 25000;
  CheckKonjHenlaeggelse25(f.S, 1);
  EXPECT_EQ(f.Antal("overstiger 25 % af overskud"), 1);
  // A total disposal takes the whole reserve to income and says so instead of the reminders.
  f.S.Virk(1).Afstaaet = 1;
  f.S.Virk(1).AfstaaetAndel = 100;
  f.Prompt->Messages.clear();
  PrepareKAOMedOrientering(f.S, 1, 1);
  EXPECT_EQ(f.Antal("kan ikke henlægge til konjunkturudligning"), 1);
  EXPECT_EQ(f.Antal("hæves senest"), 0);
  EXPECT_EQ(f.P(1).IndtaegtsfoertKonj.V[0], 1);
  EXPECT_EQ(f.P(1).IndtaegtsfoertKonj.V[1], 1);
}

}  // namespace
