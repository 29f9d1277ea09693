// The VSO computation: the goldens of a whole computation, the rate buckets, the iteration for
// one person of a couple, the change report, the stop of an iteration that does not converge and
// the half-krone roundings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/prompt.h"
#include "business/core/vsoberegning.h"
#include "virktestutil.h"

namespace {

struct TVsoFixture : TOrdningFixture {
  explicit TVsoFixture(uint8_t civilSt = 2) : TOrdningFixture(civilSt, cOrdningVSO) {}
};

TEST(VsoBeregning, Goldens) {
  {
    SCOPED_TRACE("400 000 before interest, no capital base, no withdrawals, no wish");
    TVsoFixture f;
    f.Drift(1, 400000);
    f.Opdater();
    EXPECT_TRUE(CalcVSOFull(f.S, 1, 1));
    EXPECT_EQ(f.P(1).MinimumPersonligIndkomst, 0);
    EXPECT_EQ(f.P(1).IndkomstVirksomhedsbeskatning, 400000);
    EXPECT_EQ(f.P(1).BeregnetVirksomhedsskat, 100000);
    EXPECT_EQ(f.P(1).VSOOplysninger.V[vsoHensatSenereHaevningUltimo], 100000);
    EXPECT_EQ(f.S.Virk(1).VirkVSOOplysninger.V[vsoHensatSenereHaevningUltimo], 100000);
    EXPECT_EQ(f.P(1).RelevantHaevningRest, 0);
    EXPECT_EQ(f.S.Data().VSOIkkeKonvergeret[0], 0);
  }
  {
    SCOPED_TRACE("the same with a wish of 100 000");
    TVsoFixture f;
    f.Drift(1, 400000);
    f.Opdater();
    f.P(1).OensketPersonligIndkomst = 100000;
    EXPECT_TRUE(CalcVSOFull(f.S, 1, 1));
    EXPECT_NEAR(f.P(1).PersonligIndkomstFoerRentekorrektion, 100000, 0.5);
    EXPECT_NEAR(f.P(1).IndkomstVirksomhedsbeskatning, 300000, 1);
    EXPECT_EQ(f.P(1).OensketPersonligIndkomst, 100000);
    EXPECT_EQ(f.P(1).MaksimumPersonligIndkomst, 400000);
  }
  {
    SCOPED_TRACE("VSO last year, a loss of 50 000, 75 000 saved at 25 %");
    TVsoFixture f;
    f.Drift(1, -50000);
    f.P(1).OrdningSidsteAar = cOrdningVSO;
    f.P(1).OpsparetOverskudPrimo.V[6] = 75000;
    f.Opdater();
    EXPECT_TRUE(CalcVSOFull(f.S, 1, 1));
    EXPECT_EQ(f.P(1).UnderskudModregnet.V[6], 50000);
    EXPECT_EQ(f.P(1).UnderskudModregnet.V[cBeloeb7Sum], 50000);
    EXPECT_EQ(f.P(1).AaretsSkattepligtigeOverskud, 0);
    EXPECT_EQ(f.P(1).OpsparetOverskudFortsaettende.V[6], 37500);
    EXPECT_EQ(f.P(1).VirksomhedsskatIAlt, -12500);
  }
}

TEST(VsoBeregning, ACopyOfTheBusinessDataUndoesAComputation) {
  TVsoFixture f;
  f.Drift(1, 400000);
  f.Opdater();
  const TVirkData foer = f.S.Data();
  const TVirkKundeRecord kundeFoer = f.S.VirkKunde();
  CalcVSOFull(f.S, 1, 1);
  EXPECT_FALSE(f.S.Data() == foer);
  // The computation wrote the business record too: the customer part alone does not undo it.
  f.S.VirkKunde() = kundeFoer;
  EXPECT_FALSE(f.S.Data() == foer);
  f.S.Data() = foer;
  EXPECT_TRUE(f.S.Data() == foer);
  EXPECT_EQ(f.S.Virk(1).VirkVSOOplysninger.V[vsoHensatSenereHaevningUltimo], 0);
}

TEST(VsoBeregning, TakeFromBeloeb7) {
  struct {
    double Beloeb;
    double Taget[7], Tilbage[7];
  } cases[] = {
      {12000.4, {10000, 2000, 0, 0, 0, 0, 0}, {0, 3000, 0, 0, 0, 0, 500.3}},
      {15500.3, {10000, 5000, 0, 0, 0, 0, 500}, {0, 0, 0, 0, 0, 0, 0}},
      {20000, {10000, 5000, 0, 0, 0, 0, 500}, {0, 0, 0, 0, 0, 0, 0}},
      {0, {0, 0, 0, 0, 0, 0, 0}, {10000, 5000, 0, 0, 0, 0, 500.3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Beloeb);
    TBeloeb7 b{}, ud{};
    b.V[0] = 10000;
    b.V[1] = 5000;
    b.V[6] = 500.3;
    ud.V[3] = 99;  // cleared first
    TakeFromBeloeb7(ud, b, c.Beloeb);
    double taget = 0, tilbage = 0;
    for (int k = 0; k < 7; ++k) {
      EXPECT_EQ(ud.V[k], c.Taget[k]) << k;
      EXPECT_EQ(b.V[k], c.Tilbage[k]) << k;
      EXPECT_FALSE(std::signbit(b.V[k]) && b.V[k] == 0) << "an emptied bucket is exactly 0: " << k;
      taget += c.Taget[k];
      tilbage += c.Tilbage[k];
    }
    EXPECT_EQ(ud.V[cBeloeb7Sum], taget);
    EXPECT_EQ(b.V[cBeloeb7Sum], tilbage);
  }
}

TEST(VsoBeregning, OnePersonOfACouple) {
  TVsoFixture f(1);
  f.Drift(1, 400000);
  f.Drift(2, 200000);
  f.Opdater();
  f.P(2).OverfoertMedarbejdendeAegtefaelle = 20000;
  f.P(1).OensketPersonligIndkomst = 150000;
  const TVirkPersonRec foer = f.P(2);
  EXPECT_TRUE(CalcVSOFull(f.S, 1, 1));
  EXPECT_NEAR(f.P(1).PersonligIndkomstFoerRentekorrektion, 150000, 0.5);
  // Only the transfer the spouse entered reaches person 1, as the shared disposal step gives it;
  // person 2's own results stay as they were.
  EXPECT_EQ(f.P(1).IndkomstMedarbejdendeAegtefaelle, 20000);
  EXPECT_EQ(f.P(2).PersonligIndkomstFoerRentekorrektion, foer.PersonligIndkomstFoerRentekorrektion);
  EXPECT_EQ(f.P(2).BeregnetHensaettelseUltimo, foer.BeregnetHensaettelseUltimo);

  // Both persons at once: each meets its own wish.
  f.P(2).OensketPersonligIndkomst = 50000;
  f.P(1).OensketPersonligIndkomst = 150000;
  EXPECT_TRUE(CalcVSOFull(f.S, 1, 2));
  EXPECT_NEAR(f.P(1).PersonligIndkomstFoerRentekorrektion, 150000, 0.5);
  EXPECT_NEAR(f.P(2).PersonligIndkomstFoerRentekorrektion, 50000, 0.5);
  EXPECT_EQ(f.P(1).IndkomstMedarbejdendeAegtefaelle, 20000);
}

TEST(VsoBeregning, CappedTransferIsReportedOnceAndComputedAgain) {
  TVsoFixture f(1);
  f.Drift(1, 400000);
  f.Opdater();
  TVSOOphoerData d;
  PrepareVSOBeregning(f.S, 1, 1, d);
  f.P(1).OverfoertMedarbejdendeAegtefaelle = 250000;  // half the profit is 200 000
  EXPECT_TRUE(RecalcVSOMedRapport(f.S, 1, 1, d));
  EXPECT_EQ(f.Antal("er ændret"), 1);
  EXPECT_EQ(f.Antal("Overført til medarbejdende ægtefælle"), 1);
  EXPECT_EQ(f.P(1).OverfoertMedarbejdendeAegtefaelle, 200000);
  ASSERT_FALSE(f.Prompt->Messages.empty());
  EXPECT_EQ(f.Prompt->Messages[0].find("Person 1"), 0u) << f.Prompt->Messages[0];
  // The second computation starts from the capped transfer, so nothing more is reported.
  f.Prompt->Messages.clear();
  EXPECT_FALSE(RecalcVSOMedRapport(f.S, 1, 1, d));
  EXPECT_TRUE(f.Prompt->Messages.empty());
  // An input that was 0 is never reported.
  f.P(1).OverfoertMedarbejdendeAegtefaelle = 0;
  f.P(1).OensketHaevningGenindskud = 0;
  EXPECT_FALSE(RecalcVSOMedRapport(f.S, 1, 1, d));
}

TEST(VsoBeregning, AGapThatNeverClosesStopsAfterRound201AndIsMarked) {
  // Amounts beyond the øre precision of a double: the computed income moves in steps of 4 kroner
  // and never comes within half a krone of the wish.
  TVsoFixture f;
  f.Drift(1, 4e16);
  f.Opdater();
  f.P(1).OensketPersonligIndkomst = 1e16 + 2;
  TVSOOphoerData d;
  PrepareVSOBeregning(f.S, 1, 1, d);
  int runder = 0;
  EXPECT_FALSE(VSOIterationsBeregning(f.S, 1, 1, d, &runder));
  EXPECT_EQ(runder, 201);
  EXPECT_EQ(f.Antal("ADVARSEL BEREGNINGSSTOP"), 1);
  EXPECT_EQ(f.Antal("Hensat til senere hævning for person 1"), 1);
  EXPECT_EQ(f.S.Data().VSOIkkeKonvergeret[0], 1);
  // A computation that converges clears the mark; the fewest rounds are five.
  f.P(1).OensketPersonligIndkomst = 0;
  f.S.Virk(1).Hovedtal.V[htResultatFoerRenter] = 400000;
  f.Opdater();
  PrepareVSOBeregning(f.S, 1, 1, d);
  EXPECT_TRUE(VSOIterationsBeregning(f.S, 1, 1, d, &runder));
  EXPECT_EQ(runder, 5);
  EXPECT_EQ(f.S.Data().VSOIkkeKonvergeret[0], 0);
}

TEST(VsoBeregning, HalfKroneRoundings) {
  // Amounts whose exact product is a half krone: a double product lands just below it.
  struct {
    double Sats, Beloeb, Forventet;
  } konj[] = {{34, 25, 17}, {32, 12.5, 9}, {30, 5, 4}, {28, 6.25, 5}};
  for (const auto& c : konj) {
    SCOPED_TRACE(c.Sats);
    TVsoFixture f;
    const int k = static_cast<int>(std::find(kSatser5, kSatser5 + 5, c.Sats) - kSatser5);
    f.P(1).KonjHenlPrimo.V[k] = c.Beloeb;
    GetOpsparetOverskudPrimo(f.S, 1);
    EXPECT_EQ(f.P(1).OpsparetOverskudPrimoEkskl.V[k + 2], c.Forventet);
  }
  struct {
    double Sats, Beloeb, Forventet;
  } zedi[] = {{38, 25, -10}, {34, 25, -9}, {32, 1.5625, -1}, {28, 12.5, -4}};
  for (const auto& c : zedi) {
    SCOPED_TRACE(c.Sats);
    const int k = static_cast<int>(std::find(kSatser7, kSatser7 + 7, c.Sats) - kSatser7);
    TBeloeb7 b{}, z{};
    b.V[k] = c.Beloeb;
    BeregnVirkZedi7(b, z);
    RoundBeloeb7(z);
    EXPECT_EQ(z.V[k], c.Forventet);
  }
}

}  // namespace
