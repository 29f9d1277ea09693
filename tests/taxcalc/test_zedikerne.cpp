// The tax computation pass of both persons: whole passes from the set-up record to the rounded
// result record, and the rules of its steps with their own worked figures.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/exception.h"
#include "base/prompt.h"
#include "kernetestutil.h"
#include "taxcalc/kernel/aktiezedi.h"
#include "taxcalc/driver/beregningstrin.h"
#include "ikkegivet.h"
#include "taxcalc/kernel/mellemskat.h"
#include "taxcalc/kernel/negativindkomstskat.h"
#include "taxcalc/kernel/personfradrag.h"
#include "taxcalc/kernel/resultatoverfoersel.h"
#include "taxcalc/kernel/topskat.h"
#include "taxcalc/kernel/topskatjustering.h"
#include "taxcalc/kernel/underskudsi.h"
#include "taxcalc/kernel/zediinit.h"

namespace {

class Kerne : public ::testing::Test, public TKerneFixture {};

// Salary after the labour-market contribution, and the employment allowance (4.25 %, at most
// 13 600), as the derived sums give them for a wage earner.
TKernePerson Loenmodtager(double loen, double kommune = 24.58, double kirke = 0) {
  TKernePerson p;
  p.PersonligIndkomst = loen - RoundByRule(1, loen * 0.08);
  p.LigningsmaessigeFradrag = std::min(RoundByRule(1, loen * 0.0425), 13600.0);
  p.KommuneProcent = kommune;
  p.KirkeProcent = kirke;
  return p;
}

}  // namespace

TEST_F(Kerne, SinglePersonOnASalaryOf400000) {
  SaetOp(Loenmodtager(400000));
  Beregn();
  const PersonResultat& r = Res[1];
  EXPECT_EQ(r.Bundskat, 16385);
  EXPECT_EQ(r.Sundskat, 24920);
  EXPECT_EQ(r.Mellemskat, 1248);
  EXPECT_EQ(r.Topskat, 3120);
  EXPECT_EQ(r.KommZedi, 76567);
  EXPECT_EQ(r.KirkeZedi, 0);
  EXPECT_EQ(r.ZediIAlt, 122240);
  EXPECT_EQ(r.StatsskatIAlt, 16385 + 24920 + 1248 + 3120);
  EXPECT_EQ(r.ZediVrdStatBundEgetR, 2162);
  EXPECT_EQ(r.ZediVrdSundEgetR, 3432);
  EXPECT_EQ(r.ZediVrdKommEgetR, 10545);
  // The before-allowance taxes add up to the taxes plus the allowance values.
  EXPECT_EQ(r.BundZediFoerPF + r.SundZediFoerPF + r.MellZediFoerPF + r.TopZediFoerPF + r.KomZediFoerPF +
                r.KirkeZediFoerPF + r.SkraaNedslagFoerPF,
            122240 + 2162 + 3432 + 10545);
  EXPECT_EQ(r.ForstePerson, 1);
  EXPECT_EQ(r.ZediIndkHelaar, 368000 - 13600);
  // Person 2 is not computed.
  EXPECT_EQ(Res[2].Bundskat, 0);
  EXPECT_EQ(Res[2].ZediIAlt, 0);
  EXPECT_EQ(B->Mellemregning.Bundskat[1], 0);
}

TEST_F(Kerne, ThroughTheComputationStepsInterface) {
  SaetOp(Loenmodtager(400000));
  TZediKerne kerne(std::make_shared<TIkkeGivetAegtefaelleTrin>());
  kerne.Beregn(*B, 1, Res);
  EXPECT_EQ(Res[1].ZediIAlt, 122240);
  // A separate pass of person 2 moves the kept half into person 2's place.
  kerne.GemArbejdspost(*B);
  B->Mellemregning.Bundskat[0] = 1;
  kerne.FlytPersonKolonne(*B, 1, 2);
  EXPECT_DOUBLE_EQ(B->Mellemregning.Bundskat[1], 368000 * 0.0504 - 42900 * 0.0504);
  EXPECT_EQ(B->Mellemregning.Bundskat[0], 1);
  kerne.SetUnderskudRest(*B, 2, 77);
  EXPECT_EQ(B->Mellemregning.UnderskudRest[1], 77);
  EXPECT_EQ(kerne.TillaegFraTrin(*B, 1), 0);
  EXPECT_THROW(kerne.SetUnderskudRest(*B, 3, 1), ERangeError);
  // The default steps of a computation include this pass.
  TBeregningsTrin trin;
  EXPECT_NE(dynamic_cast<TZediKerne*>(trin.Kerne.get()), nullptr);
}

TEST_F(Kerne, SpouseStepsNotGivenStopAJointComputationClearly) {
  TKernePerson p = Loenmodtager(300000);
  SaetOp(p, &p);
  try {
    Beregn();
    FAIL() << "a joint pass must reach the spouse steps";
  } catch (const EIkkeGivet& e) {
    EXPECT_NE(std::string(e.what()).find("ikke givet"), std::string::npos);
  }
}

TEST_F(Kerne, NegativePersonalIncomeReachesItsStepAndDrawsOnTheDebtReliefPool) {
  TKernePerson p;
  p.PersonligIndkomst = -4000;
  // The pool covers the whole negative amount: the step is not needed.
  SaetOp(p);
  B->SlotPulje(cBlokRstGldSanPi, 1).Bel = 10000;
  Beregn();
  EXPECT_EQ(Res[1].RstGldSanPiBrugt, 4000);
  EXPECT_EQ(B->SlotPulje(cBlokRstGldSanPi, 1).Bel, 6000);
  EXPECT_EQ(B->Mellemregning.TopskatGrundlagPI[0], 0);
  EXPECT_EQ(B->Mellemregning.TopskatGrundlagPIStart[0], -4000);
  // A pool of 1 000 leaves -3 000 for the step.
  SaetOp(p);
  B->SlotPulje(cBlokRstGldSanPi, 1).Bel = 1000;
  EXPECT_THROW(Beregn(), EIkkeGivet);
  TTaelleAegtefaelleTrin trin;
  SaetOp(p);
  B->SlotPulje(cBlokRstGldSanPi, 1).Bel = 1000;
  Beregn(trin);
  EXPECT_EQ(Res[1].RstGldSanPiBrugt, 1000);
  EXPECT_EQ(trin.Kald, 1);
}

TEST_F(Kerne, JointSpousesWithStubbedSpouseSteps) {
  TTaelleAegtefaelleTrin trin;
  TKernePerson a, b;
  a.PersonligIndkomst = 500000;
  b.PersonligIndkomst = 100000;
  SaetOp(a, &b);
  Beregn(trin);
  // The middle tax of spouses taxed jointly uses the threshold the other leaves unused.
  EXPECT_EQ(Res[1].Mellemskat, 0);
  EXPECT_EQ(Res[2].Mellemskat, 0);
  EXPECT_EQ(Res[1].MellemskatGraenseFraAegtefaelle, 152800);
  EXPECT_EQ(Res[1].ForstePerson, 1);
  EXPECT_GE(trin.Kald, 3);
  // Person 2's pass figures are written too.
  EXPECT_EQ(Res[2].Bundskat, RoundByRule(1, 100000 * 0.0504 - 42900 * 0.0504));
}

// Regression: the warning of the rounding difference came up once per pass and per trial run.
TEST_F(Kerne, RoundingWarningAtMostOncePerComputation) {
  auto prompt = std::make_shared<TScriptedPrompt>();
  TPromptOverride scope(prompt);
  TBeregningsForloeb forloeb(*B);
  for (int n = 0; n < 3; ++n) {
    double dele[10] = {100};
    FordelAfrundingsDiff(*B, dele, 120);
    EXPECT_EQ(dele[0], 120);
  }
  EXPECT_EQ(prompt->Messages.size(), 1u);
  {
    TBeregningsForloeb indre(*B);  // an inner scope is still the same computation
    double dele[10] = {100};
    FordelAfrundingsDiff(*B, dele, 120);
  }
  EXPECT_EQ(prompt->Messages.size(), 1u);
}

TEST(AfrundingsDiff, PartsReconcileAndLargeDifferencesWarn) {
  struct Case {
    const char* name;
    std::vector<double> dele;
    double maal;
    std::vector<double> efter;
    const char* advarsel;  // nullptr: none
  };
  const Case cases[] = {
      {"2 below the target: the largest part grows", {100, 300, 50}, 452, {100, 302, 50}, nullptr},
      {"exactly +5: no warning", {10, 10}, 25, {15, 10}, nullptr},
      {"exactly -5: no warning", {10, 10}, 15, {5, 10}, nullptr},
      {"5.01: a warning", {10, 10}, 25.01, {15.01, 10}, "Diff. er for stor 5 "},
      {"-7: a warning", {10, 20}, 23, {10, 13}, "Diff. er for stor -7 "},
      {"all zero and 7: warning, no part changes", {}, 7, {}, "Diff. er for stor 7 "},
      {"no positive part: the first takes it", {-10, -3}, -11, {-8, -3}, nullptr},
      {"tie: the earlier part", {0, 40, 40}, 81, {0, 41, 40}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKerneFixture f;
    auto prompt = std::make_shared<TScriptedPrompt>();
    TPromptOverride scope(prompt);
    TBeregningsForloeb forloeb(*f.B);
    double dele[10] = {};
    for (std::size_t i = 0; i < c.dele.size(); ++i) dele[i] = c.dele[i];
    FordelAfrundingsDiff(*f.B, dele, c.maal);
    for (std::size_t i = 0; i < 10; ++i) EXPECT_NEAR(dele[i], i < c.efter.size() ? c.efter[i] : 0.0, 1e-9) << i;
    if (c.advarsel) {
      ASSERT_EQ(prompt->Messages.size(), 1u);
      EXPECT_EQ(prompt->Messages[0], c.advarsel);
    } else {
      EXPECT_TRUE(prompt->Messages.empty());
    }
  }
}

TEST_F(Kerne, TaxCeilingCutsTheTopRate) {
  struct Case {
    double kommune;
    double reduktion;
    int16_t kommuneNr;
  };
  const Case cases[] = {
      {24.96, 0, 101},
      {25.0, 0.0004, 101},
      {25.5, 0.0054, 101},
      {24.58, 0, 101},
      {30.0, 0, 411},  // no health contribution: 8 points less under the ceiling
      {33.0, 0.0004, 411},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kommune);
    TKernePerson p;
    p.KommuneProcent = c.kommune;
    p.KommuneNr = c.kommuneNr;
    SaetOp(p);
    InitZediMellemregning(*B, Res);
    EXPECT_NEAR(B->Satser.SkatteloftReduktion[0], c.reduktion, 1e-12);
    EXPECT_NEAR(B->Satser.TopskatSats[0], 0.15 - c.reduktion, 1e-12);
    if (c.reduktion == 0) {
      EXPECT_EQ(B->Satser.SkatteloftReduktion[0], 0);
    }
    // The rates are set for both slots even for a single person.
    EXPECT_EQ(B->Mellemregning.AntalPersoner, 1);
  }
}

TEST_F(Kerne, ChurchRateByChurchDays) {
  const std::pair<int32_t, double> cases[] = {{0, 0.01}, {365, 0.01}, {73, 0.002}};
  for (const auto& [dage, sats] : cases) {
    SCOPED_TRACE(dage);
    TKernePerson p = Loenmodtager(200000, 25, 1.0);
    SaetOp(p);
    B->Grundlag.KirkeDage[0] = dage;
    InitZediMellemregning(*B, Res);
    EXPECT_NEAR(B->Satser.KirkeSatsEffektiv[0], sats, 1e-15);
  }
  // A member liable for church tax 100 days pays that share, and the full-year figure shows it.
  SaetOp(Loenmodtager(200000, 25, 1.0));
  B->Grundlag.KirkeDage[0] = 100;
  Beregn();
  const double helt = (184000 - 8500) * 0.01;
  EXPECT_NEAR(B->Mellemregning.ZediFoerOverfoersel.KirkeZedi[0], helt * 100 / 365, 1e-6);
  EXPECT_NEAR(Res[1].KirkeZediHelaar, Res[1].KirkeZedi / 100 * 365, 1e-9);
}

TEST_F(Kerne, TopTaxWithCapitalIncome) {
  struct Case {
    const char* name;
    double kommune;
    double pers, kap;
    double personlig, kapIndk, topskat;
  };
  const Case cases[] = {
      {"15 %", 24, 400000, 30000, 7920, 4500, 12420},
      {"cut by the ceiling to 14.46 %", 25.5, 400000, 0, 7635, 0, 7635},
      {"negative capital income adds nothing", 24, 400000, -5000, 7920, 0, 7920},
      {"below the threshold", 24, 300000, 80000, 0, 4920, 4920},
      {"capital income that stays below the threshold", 24, 300000, 40000, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKernePerson p;
    p.KommuneProcent = c.kommune;
    SaetOp(p);
    InitZediMellemregning(*B, Res);
    ZediMellemregning& w = B->Mellemregning;
    w.TopskatGrundlagPers[0] = c.pers;
    w.KapIndkNetto[0] = c.kap;
    FordelKapIndkTopskat(*B);
    BeregnTopskat(*B);
    EXPECT_EQ(w.TopskatPersonlig[0], c.personlig);
    EXPECT_EQ(w.TopskatKapIndk[0], c.kapIndk);
    EXPECT_EQ(w.Topskat[0], c.topskat);
    EXPECT_EQ(w.Topskat[1], 0);
    EXPECT_EQ(w.TopskatGrundlagVist[0], RoundByRule(1, c.pers + std::max(c.kap, 0.0)));
  }
}

TEST_F(Kerne, TopTaxOfAMarriedCouple) {
  TKernePerson p;
  p.KommuneProcent = 24;
  SaetOp(p, &p);
  InitZediMellemregning(*B, Res);
  ZediMellemregning& w = B->Mellemregning;
  w.TopskatGrundlagPers[0] = 500000;
  w.TopskatGrundlagPers[1] = 200000;
  w.KapIndkNetto[0] = 40000;
  w.KapIndkNetto[1] = 10000;
  FordelKapIndkTopskat(*B);
  EXPECT_EQ(w.KapIndkTopskat[0], 50000);
  EXPECT_EQ(w.KapIndkTopskat[1], 0);
  BeregnTopskat(*B);
  // The capital-income part, 7 500, is shared 80 % / 20 %.
  EXPECT_NEAR(w.TopskatKapIndkFordelt[0], 6000, 1e-9);
  EXPECT_NEAR(w.TopskatKapIndkFordelt[1], 1500, 1e-9);
  EXPECT_NEAR(w.Topskat[0], RoundByRule(1, 152800 * 0.15) + 6000, 1e-9);
  EXPECT_EQ(w.GiftMarkering, 1);
  EXPECT_EQ(w.TopskatVisning[5][0], 7500);
  EXPECT_EQ(w.TopskatVisning[0][1], 0);

  // Equal personal parts: person 1 takes the joint capital income.
  w.TopskatGrundlagPers[1] = 500000;
  FordelKapIndkTopskat(*B);
  EXPECT_EQ(w.KapIndkTopskat[0], 50000);
  EXPECT_EQ(w.KapIndkTopskat[1], 0);
  // Joint capital income not positive: none enters the base.
  w.KapIndkNetto[1] = -60000;
  FordelKapIndkTopskat(*B);
  EXPECT_EQ(w.KapIndkTopskat[0], 0);
  EXPECT_EQ(w.KapIndkTopskat[1], 0);
}

TEST(DelTopskatSkatteloft, GrossTaxAndCeilingCut) {
  struct Case {
    double x, reduktion, brutto, nedslag;
  };
  const Case cases[] = {
      {10000, 0.02, 10000 / 0.13 * 0.15, 10000 / 0.13 * 0.02},
      {-500, 0.02, 0, 0},
      {10000, 0, 10000, 0},
      {10000, 0.15, 0, 0},  // no effective rate left
      {10000, 0.2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reduktion);
    TKerneFixture f;
    f.B->Mellemregning.AarIndeks = 8;
    f.B->Satser.SkatteloftReduktion[1] = c.reduktion;
    double brutto = -1, nedslag = -1;
    DelTopskatSkatteloft(*f.B, brutto, nedslag, 2, c.x);
    EXPECT_NEAR(brutto, c.brutto, 1e-9);
    EXPECT_NEAR(nedslag, c.nedslag, 1e-9);
    if (c.nedslag > 0) {
      EXPECT_NEAR(brutto - nedslag, c.x, 1e-9);
    }
  }
}

TEST_F(Kerne, MiddleTax) {
  struct Case {
    const char* name;
    bool faelles;
    double grundlag1, grundlag2;
    uint8_t forsker2;
    double skat1, skat2, fraAegtefaelle1, over1;
  };
  const Case cases[] = {
      {"exactly the threshold", false, 347200, 0, 0, 0, 0, 0, 0},
      {"10 000 above", false, 357200, 0, 0, 600, 0, 0, 10000},
      {"single: person 2 never pays", false, 400000, 500000, 0, 3168, 0, 0, 52800},
      {"joint: the spouse's unused threshold", true, 500000, 100000, 0, 0, 0, 152800, 0},
      {"joint: threshold left over", true, 500000, 300000, 0, 6336, 0, 47200, 105600},
      {"joint: a researcher's unused threshold is not passed on", true, 500000, 100000, 2, 9168, 0, 0, 152800},
      {"joint: nor under the earlier researcher scheme", true, 500000, 100000, 1, 9168, 0, 0, 152800},
      {"joint: both above", true, 400000, 357200, 0, 3168, 600, 0, 52800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKernePerson p;
    if (c.faelles) {
      SaetOp(p, &p);
    } else {
      SaetOp(p);
    }
    InitZediMellemregning(*B, Res);
    B->Kontekst().Forskerordning[1] = c.forsker2;
    ZediMellemregning& w = B->Mellemregning;
    w.TopskatGrundlagPI[0] = c.grundlag1;
    w.TopskatGrundlagPI[1] = c.grundlag2;
    BeregnMellemskat(*B, 1);
    EXPECT_NEAR(w.Mellemskat[0], c.skat1, 1e-6);
    EXPECT_NEAR(w.Mellemskat[1], c.skat2, 1e-6);
    EXPECT_NEAR(w.MellemskatGraenseFraAegtefaelle[0], c.fraAegtefaelle1, 1e-6);
    EXPECT_NEAR(w.MellemskatOverGraense[0], c.over1, 1e-6);
  }
}

TEST(ReduceNotBelowZero, CreditNeverMakesATaxNegative) {
  const double cases[][3] = {{1000, 1500, 0}, {1000, -200, 1000}, {-300, 500, -300}, {-300, -5, -300}, {1000, 400, 600}};
  for (const auto& c : cases) {
    double x = c[0];
    ReduceNotBelowZero(x, c[1]);
    EXPECT_EQ(x, c[2]) << c[0] << " " << c[1];
  }
}

TEST_F(Kerne, ShareIncomeTaxBrackets) {
  SaetOp(TKernePerson{});
  BeregningsGrundlag& g = B->Grundlag;
  g.AktieIndk28A[0] = 48300;
  Beregn();
  const ZediMellemregning& w = B->Mellemregning;
  EXPECT_NEAR(w.AktieZedi28Egen[0], 13524, 1e-9);
  EXPECT_EQ(w.AktieZedi28Rest[0], 0);
  EXPECT_EQ(w.UdbZediHigh[0], 0);
  SaetOp(TKernePerson{});
  g.AktieIndk28A[0] = 48300;
  g.AktieIndk28B[0] = 1000;
  g.AktieIndk43[0] = 10000;
  g.AktieIndk45[0] = 2000;
  Beregn();
  EXPECT_NEAR(w.AktieZedi28Rest[0], 280, 1e-9);
  EXPECT_EQ(Res[1].UdbZediLowIAlt, 13804);
  EXPECT_EQ(Res[1].AktieZedi43, 4300);
  EXPECT_EQ(Res[1].AktieZedi45, 900);
}

TEST_F(Kerne, PersonalAllowanceValuesAgainstOwnTaxes) {
  TKernePerson p;
  p.KommuneProcent = 25;
  p.KirkeProcent = 0.7;
  SaetOp(p);
  InitZediMellemregning(*B, Res);
  BeregnPersonfradrag(*B);
  ZediMellemregning& w = B->Mellemregning;
  w.Bundskat[0] = 1000;
  w.Sundskat[0] = 20000;
  w.Mellemskat[0] = 500;
  w.KommZedi[0] = 50000;
  w.KirkeZedi[0] = 1400;
  ModregnPersonfradrag(*B, Res);
  EXPECT_NEAR(w.ZediVrdBund[0], 2162.16, 1e-9);
  EXPECT_NEAR(w.ZediVrdSund[0], 3432, 1e-9);
  EXPECT_NEAR(w.ZediVrdKomm[0], 11025.30, 1e-9);
  // The bottom value pays the bottom tax and goes on against the health contribution.
  EXPECT_NEAR(w.Bundskat[0], 0, 1e-9);
  EXPECT_NEAR(w.Sundskat[0], 20000 - 3432 - 1162.16, 1e-9);
  EXPECT_NEAR(w.Mellemskat[0], 500, 1e-9);
  // The municipal value against municipal and church tax in proportion.
  EXPECT_NEAR(w.KommZedi[0], 50000 - 11025.30 * 50000 / 51400, 1e-6);
  EXPECT_NEAR(w.KirkeZedi[0], 1400 - 11025.30 * 1400 / 51400, 1e-6);
  EXPECT_NEAR(w.ZediVrdPFIAlt[0], 2162.16 + 3432 + 11025.30, 1e-9);
  EXPECT_NEAR(B->Satser.PFBund[0], 42900, 1e-6);
  EXPECT_NEAR(Res[1].PFOverfoertBund, 0, 1e-9);
}

TEST_F(Kerne, PersonalAllowanceAmounts) {
  struct Case {
    const char* name;
    double alder;
    bool gift;
    uint8_t har;
    double pf;
  };
  const Case cases[] = {
      {"adult", 40, false, 1, 42900},
      {"17, unmarried", 17, false, 1, 32200},
      {"17, married", 17, true, 1, 42900},
      {"no allowance", 40, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKernePerson p;
    p.Alder = c.alder;
    SaetOp(p);
    B->Grundlag.HarPersonfradrag[0] = c.har;
    B->Kontekst().Gift = c.gift;
    InitZediMellemregning(*B, Res);
    BeregnPersonfradrag(*B);
    EXPECT_EQ(B->Satser.PFKomm[0], c.pf);
    EXPECT_EQ(B->Satser.PFBund[0], c.pf);
    EXPECT_EQ(B->Satser.PFSund[0], c.pf);
  }
}

TEST_F(Kerne, AllowanceOfASpouseWithoutIncomeGoesToTheOther) {
  TTaelleAegtefaelleTrin trin;
  TKernePerson a, b;
  a.PersonligIndkomst = 300000;
  a.KommuneProcent = b.KommuneProcent = 25;
  SaetOp(a, &b);
  Beregn(trin);
  const ZediMellemregning& w = B->Mellemregning;
  // Person 2's values pay person 1's taxes.
  EXPECT_NEAR(w.PFUdlaantBund[1] + w.PFUdlaantSund[1] + w.PFUdlaantKomm[1], w.ZediVrdPFBeregnet[1], 1e-6);
  EXPECT_NEAR(Res[1].PFOverfoertBund, w.PFModtagetBund[0], 1e-9);
  EXPECT_NEAR(Res[2].PFOverfoertBund, -w.ZediVrdBund[1], 1e-6);
  const double egne = 42900 * (0.0504 + 0.08 + 0.25);
  EXPECT_NEAR(Res[1].ZediIAlt, RoundByRule(1, 300000 * 0.0504) + RoundByRule(1, 300000 * 0.08) +
                                   RoundByRule(1, 300000 * 0.25) - 2 * egne, 2);
  EXPECT_EQ(Res[2].ZediIAlt, 0);

  // A researcher lends nothing.
  SaetOp(a, &b);
  B->Kontekst().Forskerordning[1] = 1;
  Beregn(trin);
  EXPECT_EQ(w.PFUdlaantBund[1] + w.PFUdlaantSund[1] + w.PFUdlaantKomm[1], 0);
}

TEST_F(Kerne, DeficitInTaxableIncomeAgainstOwnShareIncomeTax) {
  TKernePerson p;
  p.KommuneProcent = 22;
  SaetOp(p);
  InitZediMellemregning(*B, Res);
  ZediMellemregning& w = B->Mellemregning;
  w.SkattepligtigIndkomst[0] = w.SkattepligtigIndkomst2[0] = -100000;
  w.Bundskat[0] = 5000;
  w.UdbZediHigh[0] = 9000;
  BeregnUnderskudSI(*B, 1, 2);
  EXPECT_NEAR(w.UnderskudAktieEgen[0], 30000, 1e-6);
  EXPECT_NEAR(w.UnderskudAktieEgenVaerdi[0], 9000, 1e-6);
  EXPECT_NEAR(w.UnderskudRest[0], 16000 / 0.3, 1e-6);
  EXPECT_NEAR(w.SkattepligtigIndkomst[0], -100000 + 16000 / 0.3, 1e-6);

  // No negative taxable income: nothing changes.
  InitZediMellemregning(*B, Res);
  w.SkattepligtigIndkomst[0] = w.SkattepligtigIndkomst2[0] = 50000;
  w.UdbZediHigh[0] = 9000;
  BeregnUnderskudSI(*B, 1, 2);
  EXPECT_EQ(w.UnderskudAktieEgen[0], 0);
  EXPECT_EQ(w.UnderskudRest[0], 0);
  EXPECT_EQ(w.SkattepligtigIndkomst[0], 50000);

  // A loss carried forward P leaves the taxable incomes as they were.
  InitZediMellemregning(*B, Res);
  B->Grundlag.UnderskudTidligereAar[0] = 20000;
  w.SkattepligtigIndkomst[0] = w.SkattepligtigIndkomst2[0] = -30000;
  BeregnUnderskudSI(*B, 1, 2);
  EXPECT_NEAR(w.UnderskudRest[0], 30000, 1e-6);
  EXPECT_NEAR(w.UnderskudRestAar[0], 10000, 1e-6);
  EXPECT_NEAR(w.SkattepligtigIndkomst[0], 0, 1e-6);
}

TEST_F(Kerne, DeficitMovesToTheSpouseAndIsScaledForPartYears) {
  TKernePerson p;
  p.KommuneProcent = 22;
  SaetOp(p, &p);
  InitZediMellemregning(*B, Res);
  ZediMellemregning& w = B->Mellemregning;
  w.SkattepligtigIndkomst[0] = w.SkattepligtigIndkomst2[0] = -100000;
  w.SkattepligtigIndkomst[1] = w.SkattepligtigIndkomst2[1] = 40000;
  BeregnUnderskudSI(*B, 2, 1);
  EXPECT_NEAR(w.UnderskudOverfoert[0], -40000, 1e-6);
  EXPECT_NEAR(w.UnderskudOverfoert[1], 40000, 1e-6);

  InitZediMellemregning(*B, Res);
  B->Grundlag.DelaarSkattepligtig[0] = B->Grundlag.DelaarSkattepligtig[1] = 1;
  B->Grundlag.SkattepligtDage[0] = 182;
  w.SkattepligtigIndkomst[0] = w.SkattepligtigIndkomst2[0] = -100000;
  w.SkattepligtigIndkomst[1] = w.SkattepligtigIndkomst2[1] = 40000;
  BeregnUnderskudSI(*B, 2, 1);
  EXPECT_NEAR(w.UnderskudOverfoertHel[1], 40000.0 * 365 / 182, 1e-6);
  // A part-year person without liable days cannot be scaled to a full year: a clear stop.
  InitZediMellemregning(*B, Res);
  B->Grundlag.SkattepligtDage[0] = 0;
  w.SkattepligtigIndkomst[0] = w.SkattepligtigIndkomst2[0] = -100000;
  w.SkattepligtigIndkomst[1] = w.SkattepligtigIndkomst2[1] = 40000;
  EXPECT_THROW(BeregnUnderskudSI(*B, 2, 1), ERangeError);
}

TEST(ModregnNegativTopskat, NegativeTopTaxIntoMiddleAndBottomTax) {
  struct Case {
    const char* name;
    double top, mell, bund, oTop, oMell, oBund;
    double eTop, eMell, eBund, eoTop, eoMell, eoBund;
  };
  const Case cases[] = {
      {"absorbed by own taxes", -2000, 1500, 3000, 100, 100, 100, 0, 0, 2500, 100, 100, 100},
      {"the rest moves to the other", -2000, 1500, 300, 100, 50, 1000, 0, 0, 0, 0, 0, 950},
      {"not negative: nothing", 10, 1500, 300, 100, 50, 1000, 10, 1500, 300, 100, 50, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZediMellemregning w{};
    w.Topskat[1] = c.top;
    w.Mellemskat[1] = c.mell;
    w.Bundskat[1] = c.bund;
    w.Topskat[0] = c.oTop;
    w.Mellemskat[0] = c.oMell;
    w.Bundskat[0] = c.oBund;
    ModregnNegativTopskat(w, 1, 2);
    EXPECT_EQ(w.Topskat[1], c.eTop);
    EXPECT_EQ(w.Mellemskat[1], c.eMell);
    EXPECT_EQ(w.Bundskat[1], c.eBund);
    EXPECT_EQ(w.Topskat[0], c.eoTop);
    EXPECT_EQ(w.Mellemskat[0], c.eoMell);
    EXPECT_EQ(w.Bundskat[0], c.eoBund);
  }
  ZediMellemregning w{};
  EXPECT_THROW(ModregnNegativTopskat(w, 2, 2), ERangeError);
}

TEST_F(Kerne, NegativeIncomeTaxes) {
  struct Case {
    const char* name;
    double bund, sund, komm, udbHigh, vaerdiAktie;
    double eBund, eSund, eKomm, eUdbHigh, eModregnet, eRest;
  };
  const Case cases[] = {
      {"all positive", 100, 200, 300, 50, 0, 100, 200, 300, 50, 0, 600},
      {"share part of the deficit value", -2000, -3000, -5000, 3000, 3000, -1400, -2100, -3500, 0, 0, -7000},
      {"share tax left over covers more", -2000, -3000, -5000, 5000, 3000, -1000, -1500, -2500, 0, -2000, -5000},
      {"municipal group against share tax and state taxes", 2000, -1000, -5000, 1000, 0, 0, -500, -2500, 0, -1000, -3000},
      {"state taxes take a small municipal deficit", 100.2, 0, -100, 0, 0, 0.2, 0, 0, 0, 0, 0.2},
      // Regression: the health rest against municipal tax could make it negative.
      {"health rest larger than municipal tax", -1000, 100, 899.7, 0, 0, 0, 0, 0, 0, 0, -0.3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKernePerson p;
    p.KommuneProcent = 22;
    SaetOp(p);
    InitZediMellemregning(*B, Res);
    ZediMellemregning& w = B->Mellemregning;
    w.Bundskat[0] = c.bund;
    w.Sundskat[0] = c.sund;
    w.KommZedi[0] = c.komm;
    w.UdbZediHigh[0] = c.udbHigh;
    w.UnderskudsvaerdiAktie[0] = c.vaerdiAktie;
    ModregnNegativIndkomstskat(*B, true);
    EXPECT_NEAR(w.Bundskat[0], c.eBund, 1e-9);
    EXPECT_NEAR(w.Sundskat[0], c.eSund, 1e-9);
    EXPECT_NEAR(w.KommZedi[0], c.eKomm, 1e-9);
    EXPECT_NEAR(w.UdbZediHigh[0], c.eUdbHigh, 1e-9);
    EXPECT_NEAR(w.AktieZediModregnet[0], c.eModregnet, 1e-9);
    EXPECT_EQ(w.UnderskudsvaerdiAktie[0], 0);
    EXPECT_NEAR(w.ResterendeZedi[1], c.eRest, 1e-9);
    EXPECT_GE(w.KommZedi[0], std::min(c.komm, 0.0));
  }
}

// The state taxes among themselves and the second person: a municipal deficit taken by the state
// taxes cascades bottom -> middle -> top; a state group alone below zero is what the share tax
// covers; person 2 is settled by the same steps as person 1.
TEST_F(Kerne, NegativeIncomeTaxesAcrossTheStateTaxesAndForPersonTwo) {
  struct Case {
    const char* name;
    int person;
    double bund, mell, top, sund, komm, udbHigh;
    double eBund, eMell, eTop, eSund, eKomm, eUdbHigh, eModregnet, eRest, eKommTilStat;
  };
  // The deficit rate is 30 % (municipal 22 + health 8), so 100 of municipal deficit is 333,33.
  const Case cases[] = {
      {"municipal deficit cascades through bottom and middle into top", 1, 50, 30, 20.2, 0, -100, 0,
       0, 0, 0.2, 0, 0, 0, 0, 0.2, 100 / 0.30},
      {"cascade stops at the middle tax", 1, 50, 60, 0, 0, -100, 0, 0, 10, 0, 0, 0, 0, 0, 10, 100 / 0.30},
      {"only the state group negative: the share tax covers it", 1, -2000, -1000, 0, 500, 1000, 1000,
       -2000 * 2.0 / 3, -1000 * 2.0 / 3, 0, 500, 1000, 0, -1000, -500, 0},
      {"person 2, municipal group against share tax and state taxes", 2, 2000, 0, 0, -1000, -5000, 1000,
       0, 0, 0, -500, -2500, 0, -1000, -3000, 2000 / 0.30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKernePerson p;
    p.KommuneProcent = 22;
    SaetOp(p, &p);
    InitZediMellemregning(*B, Res);
    ZediMellemregning& w = B->Mellemregning;
    ASSERT_EQ(w.AntalPersoner, 2);
    const int i = c.person - 1, anden = 1 - i;
    w.Bundskat[i] = c.bund;
    w.Mellemskat[i] = c.mell;
    w.Topskat[i] = c.top;
    w.Sundskat[i] = c.sund;
    w.KommZedi[i] = c.komm;
    w.UdbZediHigh[i] = c.udbHigh;
    // The other person's plain positive taxes are left as they are.
    w.Bundskat[anden] = 700;
    w.KommZedi[anden] = 300;
    w.UdbZediHigh[anden] = 50;
    ModregnNegativIndkomstskat(*B, true);
    EXPECT_NEAR(w.Bundskat[i], c.eBund, 1e-6);
    EXPECT_NEAR(w.Mellemskat[i], c.eMell, 1e-6);
    EXPECT_NEAR(w.Topskat[i], c.eTop, 1e-6);
    EXPECT_NEAR(w.Sundskat[i], c.eSund, 1e-6);
    EXPECT_NEAR(w.KommZedi[i], c.eKomm, 1e-6);
    EXPECT_NEAR(w.UdbZediHigh[i], c.eUdbHigh, 1e-6);
    EXPECT_NEAR(w.AktieZediModregnet[i], c.eModregnet, 1e-6);
    EXPECT_NEAR(w.ResterendeZedi[c.person], c.eRest, 1e-6);
    EXPECT_NEAR(w.UnderskudKommTilStat[i], c.eKommTilStat, 1e-6);
    EXPECT_EQ(w.Bundskat[anden], 700);
    EXPECT_EQ(w.KommZedi[anden], 300);
    EXPECT_EQ(w.UdbZediHigh[anden], 50);
    EXPECT_NEAR(w.ResterendeZedi[anden + 1], 1000, 1e-9);
  }
}

// For a single person each tax grows with the salary, over every threshold of the year.
TEST_F(Kerne, EveryTaxIsNonDecreasingInSalary) {
  PersonResultat forrige{};
  bool foerste = true;
  for (double loen = 0; loen <= 1200000; loen += 1733) {
    SCOPED_TRACE(loen);
    SaetOp(Loenmodtager(loen, 25.5, 0.9));
    Beregn();
    const PersonResultat& r = Res[1];
    if (!foerste) {
      EXPECT_GE(r.Bundskat, forrige.Bundskat);
      EXPECT_GE(r.Sundskat, forrige.Sundskat);
      EXPECT_GE(r.Mellemskat, forrige.Mellemskat);
      EXPECT_GE(r.Topskat, forrige.Topskat);
      EXPECT_GE(r.KommZedi, forrige.KommZedi);
      EXPECT_GE(r.KirkeZedi, forrige.KirkeZedi);
      EXPECT_GE(r.ZediIAlt, forrige.ZediIAlt);
    }
    EXPECT_GE(r.Bundskat, 0);
    EXPECT_GE(r.KommZedi, 0);
    forrige = r;
    foerste = false;
  }
  EXPECT_GT(forrige.Topskat, 0);
  EXPECT_GT(forrige.Mellemskat, 0);
}
