// The spouse steps of the tax computation pass: capital income between spouses, negative
// personal income, the earlier-years personal-income deficit and negative municipal taxes.
#include "taxcalc/kernel/aegtefaellemodregning.h"

#include "taxcalc/kernel/kapindkaegtefaeller.h"
#include "taxcalc/kernel/negativpersonligindkomst.h"
#include "taxcalc/kernel/negativzediaegtefaelle.h"
#include "taxcalc/kernel/piunderskudtidligereaar.h"
#include "trintestutil.h"

namespace {

class Aegtefaelle : public TrinTest {};

struct KapCase {
  const char* name;
  bool joint;
  double k1, k2;
  double exp1, exp2, overfoert1, overfoert2;
};

TEST_F(Aegtefaelle, CapitalIncomeBetweenSpouses) {
  const KapCase cases[] = {
      {"not taxed jointly", false, -30000, 50000, -30000, 50000, 0, 0},
      {"both positive", true, 10000, 20000, 10000, 20000, 0, 0},
      {"both negative", true, -1000, -2000, -1000, -2000, 0, 0},
      {"person 1 negative, sum positive", true, -30000, 50000, 0, 20000, -30000, 30000},
      {"person 1 negative, sum negative", true, -50000, 30000, -20000, 0, -30000, 30000},
      {"person 2 negative, sum negative", true, 10000, -25000, 0, -15000, 10000, -10000},
      {"person 2 negative, sum positive", true, 50000, -30000, 20000, 0, 30000, -30000},
      {"person 1 exactly 0", true, 0, -5000, 0, -5000, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    K().Sambeskattet = c.joint;
    W().KapIndkEgen[1] = c.k1;
    W().KapIndkEgen[2] = c.k2;
    W().KapIndkEgen[0] = c.k1 + c.k2;
    ModregnKapIndkAegtefaeller(*B);
    EXPECT_DOUBLE_EQ(W().KapIndkEgen[1], c.exp1);
    EXPECT_DOUBLE_EQ(W().KapIndkEgen[2], c.exp2);
    EXPECT_DOUBLE_EQ(W().KapIndkEgen[0], c.k1 + c.k2);
    EXPECT_DOUBLE_EQ(W().KapIndkOverfoert[0], c.overfoert1);
    EXPECT_DOUBLE_EQ(W().KapIndkOverfoert[1], c.overfoert2);
  }
}

struct OverfoerCase {
  const char* name;
  double pi1, felt2085_1, pi2;
  double fra1, fra2;
};

TEST_F(Aegtefaelle, NegativeAmountBeyondField2085CoveredBySpouse) {
  const OverfoerCase cases[] = {
      {"field 2085 above the personal income", 5000, 10000, 100000, 0, 5000},
      {"spouse's amount limits the cover", 5000, 10000, 3000, 0, 3000},
      {"no field 2085: nothing moves", -5000, 0, 100000, 0, 0},
      {"negative personal income is left to the next step", -5000, 10000, 100000, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Sambeskat();
    W().AntalPersoner = 2;
    W().TopskatGrundlagPIKopi[0] = c.pi1;
    W().TopskatGrundlagPIKopi[1] = c.pi2;
    B->Grundlag.Felt2085[0] = c.felt2085_1;
    TAegtefaelleModregning().OverfoerUnderskudAegtefaelle(*B, B->BResult);
    EXPECT_DOUBLE_EQ(W().UnderskudFraAegtefaelle[0], c.fra1);
    EXPECT_DOUBLE_EQ(W().UnderskudFraAegtefaelle[1], c.fra2);
    EXPECT_DOUBLE_EQ(W().UnderskudFraAegtefaelleGl[0] + W().UnderskudFraAegtefaelleGl[1], 0);
  }
}

struct NegPICase {
  const char* name;
  bool joint;
  uint8_t forsker1;
  double pulje228, pi1, pi2, k1, k2;
  // expected
  double overfoert1, pi1Efter, pi2Efter, k1Efter, k2Efter, tillaeg3_1, tillaeg4_1, fraAegte1_2, pulje228Efter;
};

TEST_F(Aegtefaelle, NegativePersonalIncome) {
  const NegPICase cases[] = {
      {"to the spouse's personal income", true, 0, 0, -50000, 200000, 0, 0,
       50000, 0, 150000, 0, 0, 0, 0, 0, 0},
      {"the spouse's income, then own capital income", true, 0, 0, -50000, 20000, 40000, 0,
       20000, 0, 0, 10000, 0, 30000, 0, 0, 0},
      {"the spouse's capital income", true, 0, 0, -30000, 0, 0, 50000,
       0, 0, 0, 0, 20000, 0, 30000, 30000, 0},
      {"own capital income limited by the spouses' together", true, 0, 0, -30000, 0, 10000, -4000,
       0, -24000, 0, 4000, -4000, 6000, 0, 0, 0},
      {"researcher: the transfer limited by block 228", true, 2, 5000, -50000, 200000, 0, 0,
       5000, -45000, 195000, 0, 0, 0, 0, 0, 0},
      {"single person against own capital income", false, 0, 0, -10000, 0, 4000, 0,
       0, -6000, 0, 0, 0, 4000, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    if (c.joint) Sambeskat();
    SaetSlots();
    W().AntalPersoner = c.joint ? 2 : 1;
    K().Forskerordning[0] = c.forsker1;
    SetBlok(228, 1, c.pulje228);
    W().TopskatGrundlagPI[0] = W().TopskatGrundlagPI2[0] = c.pi1;
    W().TopskatGrundlagPI[1] = W().TopskatGrundlagPI2[1] = c.pi2;
    W().KapIndkNetto[0] = W().KapIndkNetto2[0] = c.k1;
    W().KapIndkNetto[1] = W().KapIndkNetto2[1] = c.k2;
    TAegtefaelleModregning().ModregnNegativPersonligIndkomst(*B, B->BResult);
    EXPECT_DOUBLE_EQ(W().NegPIOverfoertAegtefaelle[0], c.overfoert1);
    EXPECT_DOUBLE_EQ(W().NegPIOverfoertAegtefaelle[1], -c.overfoert1);
    EXPECT_DOUBLE_EQ(W().TopskatGrundlagPI[0], c.pi1Efter);
    EXPECT_DOUBLE_EQ(W().TopskatGrundlagPI2[0], c.pi1Efter);
    EXPECT_DOUBLE_EQ(W().TopskatGrundlagPI[1], c.pi2Efter);
    EXPECT_DOUBLE_EQ(W().KapIndkNetto[0], c.k1Efter);
    EXPECT_DOUBLE_EQ(W().KapIndkNetto[1], c.k2Efter);
    EXPECT_DOUBLE_EQ(W().KapIndkNetto2[1], c.k2Efter);
    EXPECT_DOUBLE_EQ(R(1).PersIndkTillaeg3Kopi, c.tillaeg3_1);
    EXPECT_DOUBLE_EQ(R(1).PersIndkTillaeg3, c.tillaeg3_1);
    EXPECT_DOUBLE_EQ(R(1).PersIndkTillaeg4, c.tillaeg4_1);
    EXPECT_DOUBLE_EQ(R(2).NegPIFraAegteKI1, c.fraAegte1_2);
    EXPECT_DOUBLE_EQ(R(2).KapIndkFradrag2Kopi, c.k2 - c.k2Efter);
    // What the person's own capital income absorbed of the person's own negative income.
    EXPECT_DOUBLE_EQ(R(1).NegPIModregnetKI, c.k1 - c.k1Efter - c.tillaeg3_1);
    // Each person's change of capital income, split by whose negative income it covered.
    EXPECT_DOUBLE_EQ(R(1).KapIndkNegPIEgen + R(1).KapIndkNegPIAegte, c.k1Efter - c.k1);
    EXPECT_DOUBLE_EQ(R(2).KapIndkNegPIEgen + R(2).KapIndkNegPIAegte, c.k2Efter - c.k2);
    EXPECT_DOUBLE_EQ(R(2).KapIndkNegPIAegte, -c.fraAegte1_2);
    EXPECT_DOUBLE_EQ(Blok(228, 1), c.pulje228Efter);
  }
}

// Field 2085 (an earlier year's negative personal income) set against the spouse's capital
// income: the first sweep, which goes back into the personal income, covers only this year's
// negative personal income; the rest is the second sweep's and leaves the personal income alone.
TEST_F(Aegtefaelle, TheFirstSweepCoversOnlyThisYearsNegativeIncome) {
  struct Row {
    const char* Name;
    double Pi1, Felt2085, Pi2, K1, K2;
    double Pi1Efter, Pi2Efter, K1Efter, K2Efter, Sweep1, Sweep2;
  };
  const Row rows[] = {
      {"field 2085 alone", 0, 40000, 0, 0, 50000, 0, 0, 0, 10000, 0, 40000},
      {"this year's loss first, then field 2085", -30000, 40000, 0, 0, 100000, 0, 0, 0, 30000, 30000, 40000},
      {"moved to the spouse and own capital income before", -50000, 40000, 20000, 10000, 100000, 0, 0, 0, 40000,
       20000, 40000},
      {"spouse's capital income runs short", -30000, 40000, 0, 0, 35000, 0, 0, 0, 0, 30000, 5000},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    SetUp();
    Sambeskat();
    SaetSlots();
    W().AntalPersoner = 2;
    B->Grundlag.Felt2085[0] = r.Felt2085;
    W().TopskatGrundlagPI[0] = W().TopskatGrundlagPI2[0] = r.Pi1;
    W().TopskatGrundlagPI[1] = W().TopskatGrundlagPI2[1] = r.Pi2;
    W().KapIndkNetto[0] = W().KapIndkNetto2[0] = r.K1;
    W().KapIndkNetto[1] = W().KapIndkNetto2[1] = r.K2;
    TAegtefaelleModregning().ModregnNegativPersonligIndkomst(*B, B->BResult);
    EXPECT_DOUBLE_EQ(W().TopskatGrundlagPI[0], r.Pi1Efter);
    EXPECT_DOUBLE_EQ(W().TopskatGrundlagPI2[0], r.Pi1Efter);
    EXPECT_DOUBLE_EQ(W().TopskatGrundlagPI[1], r.Pi2Efter);
    EXPECT_DOUBLE_EQ(W().KapIndkNetto[0], r.K1Efter);
    EXPECT_DOUBLE_EQ(W().KapIndkNetto[1], r.K2Efter);
    EXPECT_DOUBLE_EQ(R(1).PersIndkTillaeg4, r.Sweep1);
    EXPECT_DOUBLE_EQ(R(2).NegPIFraAegteKI1, r.Sweep1);
    EXPECT_DOUBLE_EQ(R(2).NegPIFraAegteKI2, r.Sweep2);
  }
}

struct PICase {
  const char* name;
  bool joint, uskiftet;
  double deficit1, deficit2, k1, k2, pi1, pi2, pension1;
  int32_t dage1, dage2;
  // expected
  double kapIndk1, kapIndk2, anvendtKap1, pi1Efter, pi2Efter, piAnvendt1, piAnvendt2, pension1Efter;
};

TEST_F(Aegtefaelle, EarlierYearsPersonalIncomeDeficit) {
  const PICase cases[] = {
      {"single: capital income, then personal income", false, false, 100000, 0, 30000, 0, 200000, 0, 0, 365, 365,
       30000, 0, 30000, 130000, 0, 70000, 0, 0},
      {"negative capital income absorbs nothing", false, false, 20000, 0, -10000, 0, 50000, 0, 0, 365, 365,
       0, 0, 0, 30000, 0, 20000, 0, 0},
      {"pension contributions after personal income", false, false, 50000, 0, 0, 0, 10000, 0, 30000, 365, 365,
       0, 0, 0, 0, 0, 10000, 0, 0},
      {"part year: capacity of 73 days, taken from the whole member", false, false, 100000, 0, 36500, 0, 365000, 0, 0,
       73, 365, 7300, 0, 7300, 292000, 0, 73000, 0, 0},
      {"joint: own capital income limited by the spouses' together", true, false, 100000, 0, 50000, -20000, 0, 0, 0,
       365, 365, 30000, 0, 30000, 0, 0, 0, 0, 0},
      {"joint: the spouse's capital income", true, false, 40000, 0, 0, 25000, 0, 0, 0, 365, 365,
       0, 25000, 25000, 0, 0, 0, 0, 0},
      {"joint: person 1 first, person 2 uses what is left", true, false, 50000, 50000, 0, 0, 0, 60000, 0, 365, 365,
       0, 0, 0, 0, 0, 10000, 50000, 0},
      {"joint: the spouse's pension contributions", true, false, 30000, 0, 0, 0, 0, 0, 0, 365, 365,
       0, 0, 0, 0, 0, 0, 0, 0},
      {"joint, part-year spouse", true, false, 20000, 0, 10000, -8000, 0, 0, 0, 365, 73,
       8400, 0, 8400, 0, 0, 0, 0, 0},
      {"undivided estate: the two views offset first", true, true, 20000, 0, 10000, -8000, 0, 0, 0, 365, 73,
       2000, 0, 2000, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    if (c.joint) Sambeskat();
    K().UskiftetBo = c.uskiftet;
    B->Grundlag.PIUnderskudTidligereAar[0] = c.deficit1;
    B->Grundlag.PIUnderskudTidligereAar[1] = c.deficit2;
    B->Grundlag.SkattepligtDage[0] = c.dage1;
    B->Grundlag.SkattepligtDage[1] = c.dage2;
    W().KapIndkNetto[0] = c.k1;
    W().KapIndkNetto[1] = c.k2;
    W().TopskatGrundlagPI[0] = c.pi1;
    W().TopskatGrundlagPI[1] = c.pi2;
    W().PensionTillaeg[0] = c.pension1;
    W().PIUnderskudPI[1] = 999;  // cleared by the step
    TAegtefaelleModregning().ModregnPIUnderskudTidligereAar(*B);
    EXPECT_EQ(W().AntalPersoner, c.joint ? 2 : 1);
    EXPECT_DOUBLE_EQ(W().PIUnderskudKapIndk[0], c.kapIndk1);
    EXPECT_DOUBLE_EQ(W().PIUnderskudKapIndk[1], c.kapIndk2);
    EXPECT_DOUBLE_EQ(W().PIUnderskudAnvendtKapIndk[0], c.anvendtKap1);
    EXPECT_DOUBLE_EQ(W().TopskatGrundlagPI[0], c.pi1Efter);
    EXPECT_DOUBLE_EQ(W().TopskatGrundlagPI[1], c.pi2Efter);
    EXPECT_DOUBLE_EQ(W().PIUnderskudAnvendtPI[0], c.piAnvendt1);
    EXPECT_DOUBLE_EQ(W().PIUnderskudAnvendtPI[1], c.piAnvendt2);
    EXPECT_DOUBLE_EQ(W().PIUnderskudPI[0] + W().PIUnderskudPI[1], c.piAnvendt1 + c.piAnvendt2);
    EXPECT_DOUBLE_EQ(W().PensionTillaeg[0], c.pension1Efter);
    EXPECT_DOUBLE_EQ(W().TopskatGrundlagPers[0], c.pi1Efter + c.pension1Efter);
    // Person 1's deficit against capital income, split by whose capital income took it.
    EXPECT_DOUBLE_EQ(W().PIUnderskudEgenAnvendtKapIndk[0] + W().PIUnderskudAegteAnvendtKapIndk[0], c.anvendtKap1);
    EXPECT_DOUBLE_EQ(W().PIUnderskudAegteAnvendtKapIndk[0], c.kapIndk2 - W().PIUnderskudEgenAnvendtKapIndk[1]);
  }
}

TEST_F(Aegtefaelle, EarlierYearsDeficitAgainstTheSpousesPension) {
  Sambeskat();
  B->Grundlag.PIUnderskudTidligereAar[0] = 30000;
  B->Grundlag.SkattepligtDage[0] = B->Grundlag.SkattepligtDage[1] = 365;
  W().TopskatGrundlagPI[1] = 10000;
  W().PensionTillaeg[1] = 12000;
  TAegtefaelleModregning().ModregnPIUnderskudTidligereAar(*B);
  EXPECT_DOUBLE_EQ(W().PIUnderskudPI[1], 10000);
  EXPECT_DOUBLE_EQ(W().PIUnderskudPension[1], 12000);
  EXPECT_DOUBLE_EQ(W().PIUnderskudAnvendtPension[0], 12000);
  EXPECT_DOUBLE_EQ(W().PensionTillaeg[1], 0);
  EXPECT_DOUBLE_EQ(W().TopskatGrundlagPers[1], 0);
}

struct KommCase {
  const char* name;
  int aar;
  double komm1, stat1;                  // person 1's municipal and state group
  double bund2, bundGrl2, mell2, mellGrl2, blok20_2;
  double bund2Efter, mell2Efter;
};

TEST_F(Aegtefaelle, NegativeMunicipalTaxesAgainstTheSpousesStateTaxes) {
  const KommCase cases[] = {
      {"bottom tax down to its business part", 2009, -3000, 0, 10000, 200000, 0, 0, 20000, 7000, 0},
      {"what the bottom tax cannot take is dropped", 2009, -12000, 0, 10000, 200000, 0, 0, 20000, 1000, 0},
      {"whole bottom tax protected: the middle tax next", 2009, -3000, 0, 10000, 200000, 5000, 400000, 200000,
       10000, 2500},
      {"a total of 0: nothing moves", 2009, 2000, -2000, 10000, 200000, 0, 0, 0, 10000, 0},
      {"before 2000 the bottom tax is never used", 1999, -3000, 0, 10000, 200000, 5000, 100000, 0, 10000, 2000},
      // Regression: a negative base made the protected part negative, and more than the whole
      // tax was taken.
      {"negative base: the tax never goes below 0", 2009, -10000, 0, 4000, -100000, 0, 0, 20000, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Sambeskat();
    Session.Kunde().IndkomstAar = static_cast<int16_t>(c.aar);
    W().AntalPersoner = 2;
    W().KommZedi[0] = c.komm1;
    W().Bundskat[0] = c.stat1;
    W().KommunaleSkatter[0] = c.komm1;
    W().Statsskatter[0] = c.stat1;
    W().ResterendeZedi[1] = c.komm1 + c.stat1;
    W().Bundskat[1] = c.bund2;
    W().BundskatGrundlag[1] = c.bundGrl2;
    W().Mellemskat[1] = c.mell2;
    W().MellemskatGrundlag[1] = c.mellGrl2;
    W().ResterendeZedi[2] = c.bund2 + c.mell2;
    B->Grundlag.Sum1Blok20[1] = c.blok20_2;
    TAegtefaelleModregning().ModregnNegativZediAegtefaelle(*B, 1, 2);
    EXPECT_DOUBLE_EQ(W().Bundskat[1], c.bund2Efter);
    EXPECT_DOUBLE_EQ(W().Mellemskat[1], c.mell2Efter);
    EXPECT_DOUBLE_EQ(W().KommZedi[0] + W().Bundskat[0] + W().KommunaleSkatter[0] + W().Statsskatter[0] +
                         W().ResterendeZedi[1],
                     0);
    // The spouse's sums are the next step's to recompute.
    EXPECT_DOUBLE_EQ(W().ResterendeZedi[2], c.bund2 + c.mell2);
  }
}

TEST_F(Aegtefaelle, PositiveTotalsAreLeftAlone) {
  Sambeskat();
  W().Bundskat[0] = 3000;
  W().KommZedi[0] = -1000;
  W().KommunaleSkatter[0] = -1000;
  W().ResterendeZedi[1] = 2000;
  W().Bundskat[1] = 5000;
  W().ResterendeZedi[2] = 5000;
  ModregnNegativZediAegtefaelle(*B);
  EXPECT_DOUBLE_EQ(W().Bundskat[0], 3000);
  EXPECT_DOUBLE_EQ(W().KommZedi[0], -1000);
  EXPECT_DOUBLE_EQ(W().Bundskat[1], 5000);
}

}  // namespace
