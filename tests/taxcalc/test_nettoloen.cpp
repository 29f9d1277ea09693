// The net-salary search: the gross pay found for the wanted pay after tax, the trial fields it
// sets, the technician deduction, the spouses' alternation and its bound, each person's failure,
// and that the customer's records and results stay the customer's own.
#include <gtest/gtest.h>

#include <cmath>

#include "proevetestutil.h"
#include "taxcalc/trials/nettoloen.h"

namespace proeve {
namespace {

// The fields of one trial run, as the computation saw them.
struct TSpor {
  double F1201[2], F0250[2], F3490[2], F0449[2];
};

class Nettoloen : public ProeveTest {
protected:
  void SetUp() override {
    ProeveTest::SetUp();
    Spor.clear();
    Trin->EfterKoersel = [this](TZediBeregning& b) {
      TIndRec& f = b.Kunde.Kunde().RecInd;
      TSpor s;
      for (int k = 1; k <= 2; ++k) {
        s.F1201[k - 1] = f.Belob("1201").GetBel(1, k);
        s.F0250[k - 1] = f.Belob("0250").GetBel(1, k);
        s.F3490[k - 1] = f.Belob("3490").GetBel(1, k);
        s.F0449[k - 1] = f.Belob("0449").GetBel(1, k);
      }
      Spor.push_back(s);
    };
  }
  bool Soeg(const TNettoloenValg& v) { return BeregnNettoloen(*B, v, Res, Udfald); }
  void SetFelt(const char* nr, int p, int k, double v) { Session.Kunde().RecInd.Belob(nr).SetBel(p, k, v); }

  std::vector<TSpor> Spor;
  NettoloenResultat Res[2];
  TNettoloenUdfald Udfald[2];
};

TEST_F(Nettoloen, SinglePersonFindsTheGrossPayOfTheWantedNetPay) {
  struct Case {
    const char* name;
    bool am;
    double wanted;
    double gross;  // N = G - 40 % above the pool of 20 000 (- 8 % contribution with the flag)
  } cases[] = {
      {"with the contribution", true, 200000, (200000 - 8000) / 0.52},
      {"without the contribution", false, 200000, (200000 - 8000) / 0.6},
      {"inside the pool: no tax", false, 15000, 15000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    TNettoloenValg v;
    v.AMBidrag[0] = c.am;
    v.OensketLoen[0] = c.wanted;
    ASSERT_TRUE(Soeg(v));
    EXPECT_EQ(Udfald[0], TNettoloenUdfald::Fundet);
    EXPECT_EQ(Udfald[1], TNettoloenUdfald::IkkeOensket);
    const double brutto = c.am ? Res[0].BruttoloenAM : Res[0].BruttoloenUdenAM;
    EXPECT_EQ(c.am ? Res[0].BruttoloenUdenAM : Res[0].BruttoloenAM, 0);
    EXPECT_NEAR(brutto, c.gross, 1.0);
    EXPECT_EQ(brutto, std::round(brutto));
    EXPECT_NEAR(brutto - Res[0].ZediMedBidrag, c.wanted, 1.0);
    EXPECT_EQ(Res[0].BidragIAlt, Res[0].ZediMedBidrag - Res[0].ZediUdenBidrag);
    EXPECT_NEAR(Res[0].BidragIAlt, c.am ? 0.08 * brutto : 0, 1.0);
    EXPECT_EQ(Res[1].BruttoloenAM + Res[1].ZediMedBidrag, 0);
  }
}

TEST_F(Nettoloen, FirstTrialIsTheWantedPayAndTheSecondAddsItsTax) {
  SetFelt("1201", 1, 1, 50000);
  SetFelt("1201", 1, 2, 60000);
  TNettoloenValg v;
  v.OensketLoen[0] = 100000;
  ASSERT_TRUE(Soeg(v));
  ASSERT_GE(Spor.size(), 3u);
  EXPECT_EQ(Spor[0].F1201[0], 50000) << "the baseline has the salary as entered";
  EXPECT_EQ(Spor[0].F1201[1], 60000);
  EXPECT_EQ(Spor[1].F1201[0], 150000) << "entered salary + W";
  // Full year: the contribution C = 8 000 + 1 000 and C + (G - C) * 365 / 365 = G.
  EXPECT_EQ(Spor[1].F1201[1], 160000);
  // Tax with contributions of the first trial's 100 000: 40 % of (150 000 - 20 000) + 8 % of
  // 150 000 = 64 000, so the pay after tax misses W by 64 000 and the slope is 1.
  EXPECT_EQ(Spor[2].F1201[0], 50000 + 100000 + 64000);
}

TEST_F(Nettoloen, PartYearSalaryGetsItsFullYearValueInColumnTwo) {
  Tjenester->Dage[0] = 180;
  struct Case {
    bool am;
    double col2;  // of the first trial, G = 100 000
  } cases[] = {
      {true, std::round(9000 + 91000.0 * 365 / 180)},  // contribution rounded down, then scaled
      {false, std::round(100000.0 / 180 * 365)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.am);
    Spor.clear();
    SetFelt("3490", 1, 1, 1234);
    SetFelt("3490", 1, 2, 9999);
    TNettoloenValg v;
    v.AMBidrag[0] = c.am;
    v.OensketLoen[0] = 100000;
    Soeg(v);
    ASSERT_GE(Spor.size(), 2u);
    EXPECT_EQ(c.am ? Spor[1].F1201[0] : Spor[1].F0250[0], 100000);
    EXPECT_EQ(c.am ? Spor[1].F1201[1] : Spor[1].F0250[1], c.col2);
    if (!c.am) {
      EXPECT_EQ(Spor[1].F3490[0], 1234);
      EXPECT_EQ(Spor[1].F3490[1], 1234) << "field 3490 gets its own column 1 in both columns";
    }
  }
}

TEST_F(Nettoloen, TechnicianDeductionOfTheFirstTrial) {
  struct Case {
    const char* name;
    double entered;  // field 0449, column 1 and 2
    double wanted;
    double col1;
  } cases[] = {
      {"full year, G 100 000, nothing entered: 13 000 less the largest bottom deduction", 0, 100000, 7500},
      {"an entered deduction keeps the whole 13 000", 1000, 100000, 14000},
      {"capped at a quarter of G", 0, 20000, 0},  // 8 000 + 1 000 > 5 000, less 5 500: 0
      {"capped at a quarter of G, entered", 500, 20000, 5500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    SetFelt("0449", 1, 1, c.entered);
    SetFelt("0449", 1, 2, c.entered);
    TNettoloenValg v;
    v.Tekniker[0] = true;
    v.OensketLoen[0] = c.wanted;
    Soeg(v);
    ASSERT_GE(Spor.size(), 2u);
    EXPECT_EQ(Spor[0].F0449[0], c.entered) << "not touched in the baseline";
    EXPECT_EQ(Spor[1].F0449[0], c.col1);
    EXPECT_EQ(Spor[1].F0449[1], c.col1) << "a full year";
  }
  SetUp();
  TNettoloenValg v;
  v.OensketLoen[0] = 100000;
  SetFelt("0449", 1, 1, 77);
  Soeg(v);
  for (const TSpor& s : Spor) EXPECT_EQ(s.F0449[0], 77) << "without the flag the field stays";
}

TEST_F(Nettoloen, SpousesAreSolvedInTurnUntilNeitherChanges) {
  Sambeskat();
  Ny();
  Trin->Kobling = 0.05;
  TNettoloenValg v;
  v.OensketLoen[0] = 200000;
  v.OensketLoen[1] = 150000;
  ASSERT_TRUE(Soeg(v));
  EXPECT_EQ(Udfald[0], TNettoloenUdfald::Fundet);
  EXPECT_EQ(Udfald[1], TNettoloenUdfald::Fundet);
  // Each pay holds against the other's final gross pay.
  const double g1 = Res[0].BruttoloenAM, g2 = Res[1].BruttoloenAM;
  EXPECT_NEAR(g1 - (0.4 * (g1 - 20000) + 0.1 * g2 + 0.05 * g2 + 0.08 * g1), 200000, 1.0);
  EXPECT_NEAR(g2 - (0.4 * (g2 - 20000) + 0.1 * g1 + 0.05 * g1 + 0.08 * g2), 150000, 1.0);
}

TEST_F(Nettoloen, EachPersonsFailureIsReported) {
  struct Case {
    const char* name;
    int dage2;
    bool konfiskatorisk;
    double wanted2;
    TNettoloenUdfald u1, u2;
    bool ok;
  } cases[] = {
      {"person 2 without liable days; person 1 is still solved", 0, false, 100000, TNettoloenUdfald::Fundet,
       TNettoloenUdfald::IngenSkattepligt, false},
      {"no pay is ever left: neither search converges", 365, true, 100000, TNettoloenUdfald::IkkeKonvergeret,
       TNettoloenUdfald::IkkeKonvergeret, false},
      {"wanted pay 0 for person 2: only person 1 is solved", 365, false, 0, TNettoloenUdfald::Fundet,
       TNettoloenUdfald::IkkeOensket, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Sambeskat();
    Ny();
    Tjenester->Dage[1] = c.dage2;
    Trin->Konfiskatorisk = c.konfiskatorisk;
    Trin->Koersler = 0;
    TNettoloenValg v;
    v.OensketLoen[0] = 100000;
    v.OensketLoen[1] = c.wanted2;
    EXPECT_EQ(Soeg(v), c.ok);
    EXPECT_EQ(Udfald[0], c.u1);
    EXPECT_EQ(Udfald[1], c.u2);
    if (c.u2 != TNettoloenUdfald::Fundet) { EXPECT_EQ(Res[1].BruttoloenAM + Res[1].ZediMedBidrag, 0); }
    // A failed search leaves the other's basis alone, so the alternation stands still at once:
    // at most two rounds of a baseline and 50 trials per person.
    EXPECT_LE(Trin->Koersler, 2 * 2 * (1 + cNettoloenForsoegMax));
  }
}

// Guards against an endless alternation: each person's tax grows with the other's pay so much
// that the solutions drift apart for ever.
TEST_F(Nettoloen, AlternationThatNeverSettlesStopsAfterItsRounds) {
  Sambeskat();
  Ny();
  Trin->Kobling = 0.7;
  TNettoloenValg v;
  v.OensketLoen[0] = 100000;
  v.OensketLoen[1] = 100000;
  EXPECT_FALSE(Soeg(v));
  EXPECT_EQ(Udfald[0], TNettoloenUdfald::UroligVeksling);
  EXPECT_EQ(Udfald[1], TNettoloenUdfald::UroligVeksling);
  EXPECT_LE(Trin->Koersler, cNettoloenRunderMax * 2 * (1 + cNettoloenForsoegMax));
}

TEST_F(Nettoloen, ValidationFailureInATrialStopsTheSearch) {
  Sambeskat();
  Ny();
  Trin->UgyldigFra = 3;  // the second trial of person 1
  TNettoloenValg v;
  v.OensketLoen[0] = 100000;
  v.OensketLoen[1] = 100000;
  EXPECT_FALSE(Soeg(v));
  EXPECT_EQ(Udfald[0], TNettoloenUdfald::KontrolFejl);
  EXPECT_EQ(Udfald[1], TNettoloenUdfald::IkkeOensket) << "person 2 is not searched";
  EXPECT_EQ(Trin->Kontroller, 3);
}

TEST_F(Nettoloen, CustomerRecordsAndResultsStayTheCustomersOwn) {
  SetFelt("1201", 1, 1, 50000);
  SetFelt("0449", 1, 1, 300);
  ASSERT_TRUE(B->RunZediBeregning(false));
  const std::string foer = Tilstand();
  TNettoloenValg v;
  v.Tekniker[0] = true;
  v.OensketLoen[0] = 200000;
  ASSERT_TRUE(Soeg(v));
  EXPECT_EQ(Tilstand(), foer);
  EXPECT_EQ(Session.Kunde().RecInd.Belob("1201").GetBel(1, 1), 50000);
}

}  // namespace
}  // namespace proeve
