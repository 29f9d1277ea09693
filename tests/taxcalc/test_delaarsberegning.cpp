// A person liable part of the year and the deceased of an undivided estate, computed through
// the derived sums and the whole computation with the program's own data services: the
// whole-year personal income is the period's personal income after the labour-market
// contribution converted to a whole year, and the year's taxes on it are cut back to the period.
#include <gtest/gtest.h>

#include <memory>

#include "base/numdate.h"
#include "taxcalc/driver/beregningstrin.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxcalc/sums/sum1blokke.h"
#include "taxcalc/sums/zedisummer.h"
#include "tests/taxcalc/enligkundetestutil.h"

namespace {

uint16_t D(int d, int m, int y) { return EncodeDateNum(d, m, y); }

struct TIngenKontrol : IValidering {
  bool ValidateAlleData(TZediBeregning&, bool) override { return true; }
};

// A single person, not a church member, at the average municipality's rates (24.58 %).
struct TDelaarKunde {
  TDelaarKunde() {
    SaetEnligKunde2009(S);
    Beregning = std::make_unique<TKundeBeregning>(S);
  }
  TStamdataRec& Stam() { return S.StamData().Rec; }
  TFeltCelle& Felt(const char* nr) { return S.Kunde().RecInd.Belob(nr); }
  double F(const char* nr, int p, int k) { return Felt(nr).GetBel(p, k); }
  double PI(int p, int k) { return S.Sum1().Blok(cBlokPersonligIndkomst).GetBel(p, k); }
  // As kvcalc and the comma import store an amount: column 2 converted as it stands, under the
  // estate flags of the master data.
  void Indtast(const char* nr, double v, int p = 1) {
    Felt(nr).SetBel(p, 1, v);
    B = Beregning->NyBeregning();
    B->IngenKommuneOpslag = true;
    B->InitBeregningFraStamdata();
    B->Tjenester->CalcHelaarsBeloebPair(nr, Felt(nr), p);
  }
  void Recalc() {
    B = Beregning->NyBeregning();
    B->IngenKommuneOpslag = true;
    B->Trin.Summer->UpdateZediSummer(*B);
  }
  // The computation without the validation's say, for data that an entry form would refuse.
  void Beregn(bool udenKontrol = false) {
    B = Beregning->NyBeregning();
    B->IngenKommuneOpslag = true;
    if (udenKontrol) B->Trin.Validering = std::make_shared<TIngenKontrol>();
    ASSERT_TRUE(B->RunZediBeregning(false));
  }
  const PersonResultat& R(int p) const { return B->BResult[p]; }

  TKundeSession S;
  std::unique_ptr<TKundeBeregning> Beregning;
  std::unique_ptr<TZediBeregning> B;
};

// Regression: column 2 of the personal income was built before the whole-year groups, on the
// whole-year wage less the period's contribution (285 554 in place of 273 750).
TEST(Delaar, WholeYearPersonalIncomeIsThePeriodsAfterContributionConverted) {
  const struct {
    const char* Name;
    uint16_t Fra, Til;
    uint8_t IkkeOmregnet;
    const char* Felt;
    double Beloeb;
    double Bidrag, PeriodePI, HelaarPI;
  } rows[] = {
      // 150 000 × 8 % = 12 000; 138 000 × 365 / 184.
      {"arrival 1 July, wage", D(1, 7, 2009), D(31, 12, 2009), 0, "1201", 150000, 12000, 138000, 273750},
      // 1 January to 30 April: 120 days; 100 000 × 8 % = 8 000; 92 000 × 365 / 120.
      {"departure 30 April, wage", D(1, 1, 2009), D(30, 4, 2009), 0, "1201", 100000, 8000, 92000,
       92000.0 * 365 / 120},
      // A pension carries no contribution: 100 000 × 365 / 184, as before.
      {"arrival 1 July, pension only", D(1, 7, 2009), D(31, 12, 2009), 0, "0304", 100000, 0, 100000,
       100000.0 * 365 / 184},
      // Entered as whole-year amounts: nothing is converted.
      {"arrival 1 July, not converted", D(1, 7, 2009), D(31, 12, 2009), 1, "1201", 150000, 12000, 138000, 138000},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Name);
    TDelaarKunde k;
    k.Stam().SkplStart[0] = r.Fra;
    k.Stam().SkplSlut[0] = r.Til;
    k.Stam().DelAarPsl14[0] = r.IkkeOmregnet;
    k.Indtast(r.Felt, r.Beloeb);
    k.Recalc();
    EXPECT_EQ(k.F("4201", 1, 1), r.Bidrag);
    EXPECT_EQ(k.F("4201", 1, 2), r.Bidrag);
    EXPECT_NEAR(k.PI(1, 1), r.PeriodePI, 1e-6);
    EXPECT_NEAR(k.PI(1, 2), r.HelaarPI, 1e-6);
    EXPECT_NEAR(k.B->Grundlag.PersonligIndkomst[0], r.HelaarPI, 1e-6);
    EXPECT_NEAR(k.B->Grundlag.PersonligIndkomstTop[0], r.PeriodePI, 1e-6);
  }
}

// Bottom tax: (273 750 x 5.04 % - 42 900 x 5.04 %) x 138 000 / 273 750 = 11 634.84 x 184 / 365.
// Taxable income: 138 000 - 6 375 (4.25 % of 150 000) for the period, 273 750 - 6 375 x 365 / 184
// = 261 104.01 for the year; health contribution 8 % x (261 104.01 - 42 900) = 17 456.32 and
// municipal tax 24.58 % x 218 204.01 = 53 634.55, each rounded and then cut back by 184 / 365.
TEST(Delaar, TheYearsTaxesOnTheWholeYearIncomeAreCutBackToThePeriod) {
  TDelaarKunde k;
  k.Stam().SkplStart[0] = D(1, 7, 2009);
  k.Indtast("1201", 150000);
  k.Beregn();
  EXPECT_EQ(k.B->ResultatFoerPeriode[1].PersonligIndkomst, 273750);
  EXPECT_EQ(k.R(1).Bundskat, 5865);
  EXPECT_EQ(k.R(1).Sundskat, 8800);
  EXPECT_EQ(k.R(1).KommZedi, 27038);
  EXPECT_EQ(k.R(1).Mellemskat, 0);
  EXPECT_EQ(k.R(1).Topskat, 0);
}

// Regression: the deceased of an undivided estate paid no labour-market contribution and none was
// deducted in personal income. Person 1 dies 30 June 2009: 6 months, converted by 12 / 6.
TEST(Delaar, DeceasedOfAnUndividedEstatePaysTheContributionOnTheWageUpToTheDeath) {
  const struct {
    const char* Name;
    const char* Felt;
    double Beloeb, Bidrag, PI;
  } rows[] = {
      {"wage: 120 000 x 8 % = 9 600", "1201", 120000, 9600, 110400},
      {"pension only: no contribution, as before", "0304", 60000, 0, 60000},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Name);
    TDelaarKunde k;
    k.Stam().CivilSt = 1;
    k.Stam().DodPerson = 2;
    k.Stam().DodSkifte = 2;
    k.Stam().SkplSlut[0] = D(30, 6, 2009);
    k.Indtast(r.Felt, r.Beloeb);
    k.Indtast("1201", 200000, 2);
    k.Beregn();
    EXPECT_EQ(k.F("4201", 1, 1), r.Bidrag);
    EXPECT_EQ(k.F("4201", 1, 2), r.Bidrag);
    EXPECT_NEAR(k.PI(1, 1), r.PI, 1e-6);
    EXPECT_NEAR(k.PI(1, 2), r.PI * 12 / 6, 1e-6);
    EXPECT_EQ(k.B->ResultatFoerBo[1].PersonligIndkomst, r.PI);
    EXPECT_EQ(k.B->ResultatFoerBo[1].AMBidragAar, r.Bidrag);
    // The survivor's column holds both spouses' contributions: 200 000 x 8 % = 16 000 of its own.
    EXPECT_EQ(k.R(2).AMBidragAar, r.Bidrag + 16000);
    EXPECT_EQ(k.R(1).AMBidragAar, 0);
  }
}

// Regression: a membership that ended before the income year paid church tax for 365 days.
TEST(Delaar, ChurchMembershipOutsideTheYearPaysNoChurchTax) {
  const struct {
    const char* Name;
    uint8_t Medlem;
    uint16_t Dato;
    int32_t Dage;
    double KirkeZedi;
  } rows[] = {
      {"left 31.12.2008", 0, D(31, 12, 2008), 0, 0},
      {"joins 1.1.2010", 1, D(1, 1, 2010), 0, 0},
      // 0.74 % x (300 000 - 24 000 - 12 750 - 42 900) = 1 630.59, then x 181 / 365.
      {"left 30.6.2009", 0, D(30, 6, 2009), 181, 809},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Name);
    TDelaarKunde k;
    k.Stam().Medlem[0] = r.Medlem;
    k.Stam().IndUdMeldtDato[0] = r.Dato;
    k.Indtast("1201", 300000);
    k.Beregn(true);
    EXPECT_EQ(k.B->Grundlag.KirkeDage[0], r.Dage);
    EXPECT_EQ(k.B->Grundlag.Kirkemedlem[0], r.Dage > 0 ? 1 : 0);
    EXPECT_EQ(k.R(1).KirkeZedi, r.KirkeZedi);
  }
}

// The church tax of a part-year person is that of the part of the liable period spent in the
// church: the tax of the period (the year's tax cut back by the taxable incomes) times the days of
// membership over the period's days. Regression: a person whose amounts are entered as whole-year
// amounts had the period's tax cut again by the days over 365 (655 x 92 / 365 in place of 92 / 184).
TEST(Delaar, ChurchTaxOfAPartYearPersonIsThePeriodsTaxForTheDaysInTheChurch) {
  const struct {
    const char* Name;
    uint8_t HelaarsBeloeb;  // DelAarPsl14
    uint8_t Medlem;
    uint16_t Dato;
    double Andel;  // membership days / liable days
  } rows[] = {
      {"converted, joins 1.10", 0, 1, D(1, 10, 2009), 92.0 / 184},
      {"whole-year amounts, joins 1.10", 1, 1, D(1, 10, 2009), 92.0 / 184},
      {"whole-year amounts, member all year", 1, 1, D(1, 1, 2008), 1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Name);
    TDelaarKunde k;
    k.Stam().SkplStart[0] = D(1, 7, 2009);
    k.Stam().DelAarPsl14[0] = r.HelaarsBeloeb;
    k.Stam().Medlem[0] = r.Medlem;
    k.Stam().IndUdMeldtDato[0] = r.Dato;
    k.Indtast("1201", 150000);
    k.Beregn(true);
    const PersonResultat& f = k.B->ResultatFoerPeriode[1];
    ASSERT_GT(f.KirkeZediHelaar, 0);
    const double periode = RoundByRule(1, f.ZediIndkPeriode / f.ZediIndkHelaar * f.KirkeZediHelaar);
    EXPECT_NEAR(k.R(1).KirkeZedi, RoundByRule(1, periode * r.Andel), 0.5);
    EXPECT_GT(k.R(1).KirkeZedi, 0);
  }
}

}  // namespace
