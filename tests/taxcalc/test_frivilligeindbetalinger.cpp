// Voluntary payments of residual tax: interest by date, the two ways of entering a payment,
// the store's rules and the totals the recomputation carries into fields 1019, 1014 and 1015.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/clock.h"
#include "base/numdate.h"
#include "data/sfeltobj.h"
#include "data/sspcobj.h"
#include "data/zedikunde.h"
#include "taxcalc/sums/frivilligeindbetalinger.h"
#include "tests/taxcalc/summertestutil.h"

namespace {

FrivilligeIndbetalingerType Liste() {
  FrivilligeIndbetalingerType l;
  l.InitPeriode(2009);
  return l;
}

uint16_t D(const char* t) { return StrToDateNum(t); }

TEST(Frivillige, InterestByDateAndKindOfEntry) {
  struct Case {
    const char* name;
    const char* dato;
    bool afdrag;  // entered as instalment, else as payment
    double beloeb;
    int32_t dage;
    double rente, indbetaling, afdragUd;
  };
  const Case cases[] = {
      {"instalment on the first day", "01.01.2010", true, 10000, 1, 1, 10001, 10000},
      {"payment on the first day", "01.01.2010", false, 10001, 1, 1, 10001, 10000},
      {"instalment on the last day", "01.07.2010", true, 50000, 182, 1146, 51146, 50000},
      {"negative instalment truncates toward zero", "01.07.2010", true, -10000, 182, -229, -10229, -10000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FrivilligeIndbetalingerType l = Liste();
    if (c.afdrag) l.AddAfdrag(D(c.dato), c.beloeb);
    else l.AddIndbetaling(D(c.dato), c.beloeb);
    const FrivilligIndbetaling& e = l.Indbetalinger.at(0);
    EXPECT_EQ(e.Dage, c.dage);
    EXPECT_EQ(e.Rente, c.rente);
    EXPECT_EQ(e.Indbetaling, c.indbetaling);
    EXPECT_EQ(e.Afdrag, c.afdragUd);
    EXPECT_EQ(e.Indbetaling, e.Afdrag + e.Rente);
  }
}

// The interest of a voluntary payment is the same whichever build computes: only the rest of the
// payment pays off residual tax (01.03.2010 is day 60: 20000 - 20000 / (1 + 60 x 0,046 / 365)).
TEST(Frivillige, TheInterestIsTheYearsRate) {
  FrivilligeIndbetalingerType l;
  l.InitPeriode(2009);
  EXPECT_EQ(l.RenteSats, 0.046);
  EXPECT_TRUE(l.DatoIPeriode(D("01.01.2010")) && l.DatoIPeriode(D("01.07.2010")));
  l.AddIndbetaling(D("01.03.2010"), 20000);
  l.RecalcIndbetalingSummer();
  EXPECT_EQ(l.SumIndbetaling, 20000);
  EXPECT_EQ(l.SumRente, 150);
  EXPECT_EQ(l.SumAfdrag, 19850);
}

// Regression: payment dates were counted from another day base than the period's bounds.
TEST(Frivillige, ADateFromTheClockCountsLikeADateFromText) {
  FrivilligeIndbetalingerType l = Liste();
  TClockOverride klokke(40360.5);  // 1 July 2010, midday, as the platform's date and time
  const uint16_t idag = TodayDateNum();
  EXPECT_EQ(DateNumToStr(idag, ".", true), "01.07.2010");
  EXPECT_EQ(idag, D("01.07.2010"));
  EXPECT_EQ(l.CalcRenteDage(idag), 182);
  EXPECT_TRUE(l.DatoIPeriode(idag));
  EXPECT_FALSE(l.DatoIPeriode(idag + 1));
}

TEST(Frivillige, ANewDateKeepsTheInstalment) {
  FrivilligeIndbetalingerType l = Liste();
  l.AddAfdrag(D("01.01.2010"), 50000);
  l.SetIndbetalingDato(l.Indbetalinger[0], D("01.07.2010"));
  EXPECT_EQ(l.Indbetalinger[0].Afdrag, 50000);
  EXPECT_EQ(l.Indbetalinger[0].Rente, 1146);
  EXPECT_EQ(l.Indbetalinger[0].Indbetaling, 51146);
}

TEST(Frivillige, StoreDropsEmptyEntriesSortsAndReloadsFromThePayments) {
  FrivilligeIndbetalingerType l = Liste();
  l.AddAfdrag(D("01.07.2010"), 50000);
  l.AddIndbetaling(D("15.03.2010"), 0);
  l.AddAfdrag(D("01.01.2010"), 10000);
  TSSpcFelt0Obj v;
  std::string grund;
  ASSERT_TRUE(l.StoreFrivilligeIndbetalinger(v, grund));
  EXPECT_TRUE(grund.empty());
  ASSERT_EQ(v.Count(), 2);
  const auto* a = dynamic_cast<const TSSpcFrivilligIndbetalingAfRestskatObj*>(v.GetLine(0));
  const auto* b = dynamic_cast<const TSSpcFrivilligIndbetalingAfRestskatObj*>(v.GetLine(1));
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->Dato, D("01.01.2010"));
  EXPECT_EQ(a->Indbetaling, 10001);
  EXPECT_EQ(b->Indbetaling, 51146);

  FrivilligeIndbetalingerType m = Liste();
  m.Restskat = 70000;
  m.LoadFrivilligeIndbetalinger(v);
  EXPECT_EQ(m.SumIndbetaling, 61147);
  EXPECT_EQ(m.SumRente, 1147);
  EXPECT_EQ(m.SumAfdrag, 60000);
  EXPECT_EQ(m.RestEfterAfdrag, 10000);
  m.DeleteIndbetaling(0);
  EXPECT_EQ(m.SumAfdrag, 50000);
  EXPECT_THROW(m.DeleteIndbetaling(1), ERangeError);
}

TEST(Frivillige, ADateOutsideThePeriodStoresNothingAndSaysWhy) {
  FrivilligeIndbetalingerType gammel = Liste();
  gammel.AddAfdrag(D("01.02.2010"), 100);
  TSSpcFelt0Obj v;
  std::string grund;
  EXPECT_TRUE(Liste().AllIndbetalingDatoerOk());  // an empty list passes
  ASSERT_TRUE(gammel.StoreFrivilligeIndbetalinger(v, grund));
  for (const char* dato : {"02.07.2010", "31.12.2009"}) {
    SCOPED_TRACE(dato);
    FrivilligeIndbetalingerType l = Liste();
    l.AddAfdrag(D("01.03.2010"), 0);
    l.AddAfdrag(D(dato), 5000);
    EXPECT_FALSE(l.AllIndbetalingDatoerOk());
    EXPECT_FALSE(l.StoreFrivilligeIndbetalinger(v, grund));
    EXPECT_NE(grund.find(dato), std::string::npos) << grund;
    EXPECT_EQ(l.GetFrivilligeIndbetalingerCount(), 2);  // nothing dropped either
    ASSERT_EQ(v.Count(), 1);
    EXPECT_EQ(dynamic_cast<const TSSpcFrivilligIndbetalingAfRestskatObj*>(v.GetLine(0))->Indbetaling, 100);
  }
}

TEST(Frivillige, RecomputationCarriesThePersonsPaymentsIntoTheFields) {
  TSummerFixture f;
  TSFrivilligeIndbetalingerAfRestskatObj& felt = *f.Session.ZediKunde().KundeObj->IndObj->Frivillige;
  auto linje = std::make_unique<TSSpcFrivilligIndbetalingAfRestskatObj>();
  linje->Dato = D("01.07.2010");
  linje->Indbetaling = 51146;
  felt.GetIndbetalinger(1).AddLine(std::move(linje));
  f.Recalc();
  EXPECT_EQ(f.F("1019"), 51146);
  EXPECT_EQ(f.F("1014"), 1146);
  EXPECT_EQ(f.F("1015"), 50000);
  EXPECT_EQ(f.F("1020"), 50000);
  EXPECT_EQ(f.F("1019", 2), 0);
}

}  // namespace
