// The per-person tax pass as the business module runs it: the tax module's pass over a session
// with the business profile, from the set-up of the work record to the result record, and the
// late deficit transfer after the foreign-income relief. Every case runs in both profiles and
// must give the same figures.
#include <gtest/gtest.h>

#include <string>

#include "base/numdate.h"
#include "base/prompt.h"
#include "data/beregningsprofil.h"
#include "taxcalc/kernel/aegtefaellemodregning.h"
#include "taxcalc/kernel/aktiezedi.h"
#include "taxcalc/kernel/kapindkaegtefaeller.h"
#include "taxcalc/kernel/mellemskat.h"
#include "taxcalc/kernel/negativindkomstskat.h"
#include "taxcalc/kernel/negativzediaegtefaelle.h"
#include "taxcalc/kernel/personfradrag.h"
#include "taxcalc/kernel/resultatoverfoersel.h"
#include "taxcalc/kernel/topskat.h"
#include "taxcalc/kernel/topskatjustering.h"
#include "taxcalc/kernel/underskudsi.h"
#include "taxcalc/kernel/underskudskattevaerdi.h"
#include "taxcalc/kernel/zediinit.h"
#include "taxcalc/kernel/zeditrin.h"
#include "tests/taxcalc/kernetestutil.h"
#include "beggeprofiler.h"

namespace {

TEST(VirkPersonSkat, RatesAndTheTaxCeiling) {
  struct TRow {
    const char* Navn;
    double Kommune, Kirke;
    uint8_t Medlem;
    int32_t Dage;
    double Nedslag, Topsats, KirkeEffektiv;
  };
  const TRow rows[] = {
      {"municipal 27.8 %, health 8 %", 27.8, 0, 0, 0, 0.0284, 0.1216, 0},
      {"municipal 20 %", 20, 0, 0, 0, 0, 0.15, 0},
      {"church member, 0 days: the full rate", 24.58, 0.9, 1, 0, 0, 0.15, 0.009},
      {"church member, 200 days", 24.58, 0.9, 1, 200, 0, 0.15, 0.009 * 200 / 365},
      {"not a member, with a church percentage", 24.58, 0.9, 0, 365, 0, 0.15, 0},
  };
  for (const TRow& r : rows) {
    SCOPED_TRACE(r.Navn);
    IBeggeProfiler([&](TKerneFixture& f) {
      TKernePerson p;
      p.KommuneProcent = r.Kommune;
      f.SaetOp(p);
      BeregningsGrundlag& g = f.B->Grundlag;
      g.KirkeProcent[0] = r.Kirke;
      g.Kirkemedlem[0] = r.Medlem;
      g.KirkeDage[0] = r.Dage;
      InitZediMellemregning(*f.B, f.Res);
      const TPersonSatser& s = f.B->Satser;
      EXPECT_NEAR(s.SkatteloftReduktion[0], r.Nedslag, 1e-12);
      EXPECT_NEAR(s.TopskatSats[0], r.Topsats, 1e-12);
      EXPECT_NEAR(s.SatsKirke[0], r.Kirke / 100, 1e-15);
      EXPECT_NEAR(s.KirkeSatsEffektiv[0], r.KirkeEffektiv, 1e-15);
      EXPECT_EQ(s.SatsAmt[0], 0);
      // A single person: one person computed, the rates of both slots derived.
      EXPECT_EQ(f.B->Mellemregning.AntalPersoner, 1);
      EXPECT_EQ(f.B->Mellemregning.AarIndeks, 8);
      EXPECT_EQ(s.TopskatSats[1], 0.15);
    });
  }
}

TEST(VirkPersonSkat, PersonalAllowances) {
  struct TRow {
    const char* Navn;
    double Alder;
    bool Gift;
    double Fradrag, Vaegtet;
  };
  // With municipal 25 %, health 8 % and the bottom rate 5.04 % the three equal allowances
  // weigh to the same amount.
  const TRow rows[] = {
      {"40 years", 40, false, 42900, 42900},
      {"17.9 and married: the full allowance", 17.9, true, 42900, 42900},
      {"17.9 and unmarried: the under-18 allowance", 17.9, false, 32200, 32200},
  };
  for (const TRow& r : rows) {
    SCOPED_TRACE(r.Navn);
    IBeggeProfiler([&](TKerneFixture& f) {
      TKernePerson p;
      p.KommuneProcent = 25;
      p.Alder = r.Alder;
      f.SaetOp(p);
      f.B->Kontekst().Gift = r.Gift;
      InitZediMellemregning(*f.B, f.Res);
      TPersonSatser& s = f.B->Satser;
      s.PFBund[1] = 123;  // a single computation leaves person 2's as they were
      BeregnPersonfradrag(*f.B);
      EXPECT_EQ(s.PFBund[0], r.Fradrag);
      EXPECT_EQ(s.PFSund[0], r.Fradrag);
      EXPECT_EQ(s.PFKomm[0], r.Fradrag);
      EXPECT_NEAR(s.PFGennemsnit[0], r.Vaegtet, 1e-9);
      EXPECT_EQ(s.PFBund[1], 123);
    });
  }
  {
    SCOPED_TRACE("no entitlement");
    IBeggeProfiler([](TKerneFixture& f) {
      f.SaetOp(TKernePerson{});
      f.B->Grundlag.HarPersonfradrag[0] = 0;
      InitZediMellemregning(*f.B, f.Res);
      BeregnPersonfradrag(*f.B);
      EXPECT_EQ(f.B->Satser.PFBund[0] + f.B->Satser.PFSund[0] + f.B->Satser.PFKomm[0] + f.B->Satser.PFGennemsnit[0], 0);
    });
  }
}

TEST(VirkPersonSkat, ShareIncomeTaxAndClearing) {
  IBeggeProfiler([](TKerneFixture& f) {
    f.SaetOp(TKernePerson{});
    InitZediMellemregning(*f.B, f.Res);
    f.B->Grundlag.AktieIndk28A[0] = 10000;
    f.B->Grundlag.AktieIndk28B[0] = 5000;
    BeregnAktieZedi(*f.B);
    const ZediMellemregning& w = f.B->Mellemregning;
    EXPECT_NEAR(w.AktieZedi28Egen[0], 2800, 1e-9);
    EXPECT_NEAR(w.AktieZedi28Rest[0], 1400, 1e-9);
    EXPECT_NEAR(w.AktieZedi28[0], 4200, 1e-9);
  });
  // Clearing person 2 keeps person 1's taxes and the couple's total. The health contribution
  // goes with person 2's other taxes: the person's total it is part of is cleared with them.
  IBeggeProfiler([](TKerneFixture& f) {
    ZediMellemregning& w = f.B->Mellemregning;
    for (int i = 0; i < 2; ++i) {
      w.Bundskat[i] = w.Sundskat[i] = w.Mellemskat[i] = w.Topskat[i] = w.TopskatPersonlig[i] = 100 + i;
      w.KommZedi[i] = w.KirkeZedi[i] = w.KommunaleSkatter[i] = 100 + i;
    }
    w.ResterendeZedi[0] = 1407;
    w.ResterendeZedi[1] = 700;
    w.ResterendeZedi[2] = 707;
    NulstilSkatter(2, w);
    for (const double* par : {w.Bundskat, w.Sundskat, w.Mellemskat, w.Topskat, w.TopskatPersonlig, w.KommZedi,
                              w.KirkeZedi, w.KommunaleSkatter}) {
      EXPECT_EQ(par[0], 100);
      EXPECT_EQ(par[1], 0);
    }
    EXPECT_EQ(w.ResterendeZedi[0], 1407);
    EXPECT_EQ(w.ResterendeZedi[1], 700);
    EXPECT_EQ(w.ResterendeZedi[2], 0);
  });
}

// A spouse's unused threshold passes to the other unless the spouse giving it is a researcher
// (of either scheme), in both builds; the base above the thresholds carries what the tax is on.
TEST(VirkPersonSkat, MiddleTax) {
  struct TRow {
    const char* Navn;
    bool Par;
    double Grundlag1, Grundlag2;
    uint8_t Forsker1, Forsker2;
    double Skat1, Skat2, Over1, Over2;
  };
  const TRow rows[] = {
      {"single, 400 000", false, 400000, 0, 0, 0, 3168, 0, 52800, 0},
      {"single, 300 000: the negative amount floored", false, 300000, 0, 0, 0, 0, 0, 0, 0},
      {"couple, neither a researcher: person 2's unused threshold", true, 400000, 300000, 0, 0, 336, 0, 5600, 0},
      {"couple, person 1 a researcher: still takes person 2's", true, 400000, 300000, 2, 0, 336, 0, 5600, 0},
      {"couple, person 2 a researcher from 1 July 2004: keeps it", true, 400000, 300000, 0, 2, 3168, 0, 52800, 0},
      {"couple, person 2 under the earlier scheme: keeps it", true, 400000, 300000, 0, 1, 3168, 0, 52800, 0},
      {"couple, both researchers", true, 400000, 300000, 2, 2, 3168, 0, 52800, 0},
      {"couple, person 1 below: takes none, gives to person 2", true, 300000, 400000, 0, 0, 0, 336, 0, 5600},
      {"couple, person 1 below and a researcher: gives none", true, 300000, 400000, 2, 0, 0, 3168, 0, 52800},
  };
  for (const TRow& r : rows) {
    SCOPED_TRACE(r.Navn);
    IBeggeProfiler([&](TKerneFixture& f) {
      TKernePerson p;
      if (r.Par) f.SaetOp(p, &p);
      else f.SaetOp(p);
      f.B->Kontekst().Forskerordning[0] = r.Forsker1;
      f.B->Kontekst().Forskerordning[1] = r.Forsker2;
      InitZediMellemregning(*f.B, f.Res);
      ZediMellemregning& w = f.B->Mellemregning;
      w.TopskatGrundlagPI[0] = r.Grundlag1;
      w.TopskatGrundlagPI[1] = r.Grundlag2;
      BeregnMellemskat(*f.B, 1);
      EXPECT_NEAR(w.Mellemskat[0], r.Skat1, 1e-6);
      EXPECT_NEAR(w.Mellemskat[1], r.Skat2, 1e-6);
      EXPECT_NEAR(w.MellemskatOverGraense[0], r.Over1, 1e-6);
      EXPECT_NEAR(w.MellemskatOverGraense[1], r.Over2, 1e-6);
    });
  }
}

TEST(VirkPersonSkat, TopTaxWithCapitalIncome) {
  {
    SCOPED_TRACE("400 000 at 15 % with 20 000 of capital income");
    IBeggeProfiler([](TKerneFixture& f) {
      TKernePerson p;
      p.KommuneProcent = 24;
      f.SaetOp(p);
      InitZediMellemregning(*f.B, f.Res);
      ZediMellemregning& w = f.B->Mellemregning;
      ASSERT_EQ(f.B->Satser.TopskatSats[0], 0.15);
      w.TopskatGrundlagPers[0] = 400000;
      w.KapIndkNetto[0] = 20000;
      FordelKapIndkTopskat(*f.B);
      BeregnTopskat(*f.B);
      EXPECT_EQ(w.KapIndkTopskat[0], 20000);
      EXPECT_EQ(w.TopskatPersonlig[0], 7920);
      EXPECT_EQ(w.TopskatKapIndk[0], 3000);
      EXPECT_EQ(w.Topskat[0], 10920);
    });
  }
  struct TRow {
    const char* Navn;
    double Pers1, Pers2;
    int Med;  // the person who carries the pooled capital income
  };
  for (const TRow& r : {TRow{"person 1 has the higher personal income", 400000, 200000, 0},
                        TRow{"person 2 has the higher personal income", 200000, 400000, 1}}) {
    SCOPED_TRACE(r.Navn);
    IBeggeProfiler([&](TKerneFixture& f) {
      TKernePerson p;
      f.SaetOp(p, &p);
      InitZediMellemregning(*f.B, f.Res);
      ZediMellemregning& w = f.B->Mellemregning;
      w.TopskatGrundlagPers[0] = r.Pers1;
      w.TopskatGrundlagPers[1] = r.Pers2;
      w.KapIndkNetto[0] = 30000;
      w.KapIndkNetto[1] = -10000;
      FordelKapIndkTopskat(*f.B);
      EXPECT_EQ(w.KapIndkTopskat[r.Med], 20000);
      EXPECT_EQ(w.KapIndkTopskat[1 - r.Med], 0);
      EXPECT_EQ(w.KapIndkTopskatEgen[0], 20000);
      EXPECT_EQ(w.KapIndkTopskatEgen[1], 0);
      EXPECT_EQ(w.KapIndkModregnet[0], -10000);
      EXPECT_EQ(w.KapIndkModregnet[1], 10000);
      EXPECT_EQ(w.KapIndkModregnetNetto[0], 20000);
      EXPECT_EQ(w.KapIndkModregnetNetto[1], 0);
    });
  }
  {
    // No rate can give this in 2009; the capital-income part is then 0, never a division by 0.
    SCOPED_TRACE("the carrier of the pooled capital income with an effective top rate of 0");
    IBeggeProfiler([](TKerneFixture& f) {
      TKernePerson p;
      f.SaetOp(p, &p);
      InitZediMellemregning(*f.B, f.Res);
      f.B->Satser.TopskatSats[0] = 0;
      ZediMellemregning& w = f.B->Mellemregning;
      w.TopskatGrundlagPers[0] = 400000;
      w.TopskatGrundlagPers[1] = 380000;
      w.KapIndkNetto[0] = w.KapIndkNetto[1] = 20000;
      FordelKapIndkTopskat(*f.B);
      BeregnTopskat(*f.B);
      EXPECT_EQ(w.KapIndkTopskat[0], 40000);
      for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(w.TopskatKapIndk[i], 0);
        EXPECT_EQ(w.TopskatKapIndkFordelt[i], 0);
      }
      EXPECT_EQ(w.Topskat[0], 0);
      EXPECT_EQ(w.Topskat[1], RoundByRule(1, (380000 - 347200) * 0.15));
    });
  }
}

TEST(VirkPersonSkat, NegativePersonalIncomeAgainstOtherIncome) {
  struct TRow {
    const char* Navn;
    bool Par;
    uint8_t Forsker2;
    double Pulje, Pi1, Pi2, K1, Felt2085;
    double Overfoert, Pi1Efter, Pi2Efter, K1Efter, EgenKapital, PuljeEfter;
  };
  const TRow rows[] = {
      {"single: -50 000 against 30 000 of capital income", false, 0, 0, -50000, 0, 30000, 0,
       0, -20000, 0, 0, 30000, 0},
      {"single: 10 000 with an unused loss of 40 000: nothing set off", false, 0, 0, 10000, 0, 30000, 40000,
       0, 10000, 0, 30000, 0, 0},
      {"joint: -20 000 onto the spouse's 50 000, nothing left for capital income", true, 0, 0, -20000, 50000,
       10000, 0, 20000, 0, 30000, 10000, 0, 0},
      {"joint, person 2 a researcher from July 2004: the pool of 5 000 limits the move", true, 2, 5000, -20000,
       50000, 0, 0, 5000, -15000, 45000, 0, 0, 0},
  };
  for (const TRow& r : rows) {
    SCOPED_TRACE(r.Navn);
    IBeggeProfiler([&](TKerneFixture& f) {
      TKernePerson p;
      if (r.Par) f.SaetOp(p, &p);
      else f.SaetOp(p);
      f.B->Kontekst().Forskerordning[1] = r.Forsker2;
      f.B->Grundlag.Felt2085[0] = r.Felt2085;
      InitZediMellemregning(*f.B, f.Res);
      f.B->SlotPulje(228, 1).Bel = r.Pulje;
      ZediMellemregning& w = f.B->Mellemregning;
      w.TopskatGrundlagPI[0] = w.TopskatGrundlagPI2[0] = r.Pi1;
      w.TopskatGrundlagPI[1] = w.TopskatGrundlagPI2[1] = r.Pi2;
      w.KapIndkNetto[0] = w.KapIndkNetto2[0] = r.K1;
      TAegtefaelleModregning().ModregnNegativPersonligIndkomst(*f.B, f.Res);
      EXPECT_EQ(w.NegPIOverfoertAegtefaelle[0], r.Overfoert);
      EXPECT_EQ(w.NegPIOverfoertAegtefaelle[1], -r.Overfoert);
      EXPECT_EQ(w.TopskatGrundlagPI[0], r.Pi1Efter);
      EXPECT_EQ(w.TopskatGrundlagPI2[0], r.Pi1Efter);
      EXPECT_EQ(w.TopskatGrundlagPI[1], r.Pi2Efter);
      EXPECT_EQ(w.KapIndkNetto[0], r.K1Efter);
      EXPECT_EQ(w.KapIndkNetto2[0], r.K1Efter);
      // The own capital income used, and the part of it that covered negative personal income.
      EXPECT_EQ(f.Res[1].KapIndkFradrag2Kopi, r.K1 - r.K1Efter);
      EXPECT_EQ(f.Res[1].PersIndkTillaeg3Kopi, r.EgenKapital);
      EXPECT_EQ(f.B->SlotPulje(228, 1).Bel, r.PuljeEfter);
    });
  }
}

TEST(VirkPersonSkat, CarriedForwardDeduction) {
  struct TRow {
    const char* Navn;
    int32_t Dage;
    double ModKapital, ModPersonlig, Ubrugt;
  };
  // A deduction of 30 000 against capital income 10 000 and personal income 100 000, each
  // limited to its share of the liable days.
  for (const TRow& r : {TRow{"liable the whole year", 365, 10000, 20000, 0},
                        TRow{"liable 73 days", 73, 2000, 20000, 8000}}) {
    SCOPED_TRACE(r.Navn);
    IBeggeProfiler([&](TKerneFixture& f) {
      f.SaetOp(TKernePerson{});
      BeregningsGrundlag& g = f.B->Grundlag;
      g.PIUnderskudTidligereAar[0] = 30000;
      g.SkattepligtDage[0] = r.Dage;
      InitZediMellemregning(*f.B, f.Res);
      ZediMellemregning& w = f.B->Mellemregning;
      w.KapIndkNetto[0] = 10000;
      w.TopskatGrundlagPI[0] = 100000;
      TAegtefaelleModregning().ModregnPIUnderskudTidligereAar(*f.B);
      EXPECT_NEAR(w.PIUnderskudKapIndk[0], r.ModKapital, 1e-9);
      EXPECT_NEAR(w.PIUnderskudPI[0], r.ModPersonlig, 1e-9);
      EXPECT_NEAR(w.TopskatGrundlagPI[0], 100000 - r.ModPersonlig, 1e-9);
      const double brugt = w.PIUnderskudAnvendtKapIndk[0] + w.PIUnderskudAnvendtPI[0] + w.PIUnderskudAnvendtPension[0];
      EXPECT_NEAR(30000 - brugt, r.Ubrugt, 1e-9);
    });
  }
}

TEST(VirkPersonSkat, SpousesNettingOfCapitalIncome) {
  struct TRow {
    double K1, K2, Efter1, Efter2, Flyttet1;
  };
  for (const TRow& r : {TRow{-30000, 50000, 0, 20000, -30000}, TRow{-50000, 30000, -20000, 0, -30000}}) {
    SCOPED_TRACE(std::to_string(r.K1) + " and " + std::to_string(r.K2));
    IBeggeProfiler([&](TKerneFixture& f) {
      TKernePerson p;
      f.SaetOp(p, &p);
      InitZediMellemregning(*f.B, f.Res);
      ZediMellemregning& w = f.B->Mellemregning;
      w.KapIndkEgen[1] = r.K1;
      w.KapIndkEgen[2] = r.K2;
      w.KapIndkEgen[0] = r.K1 + r.K2;
      TAegtefaelleModregning().ModregnKapIndkAegtefaeller(*f.B);
      EXPECT_EQ(w.KapIndkEgen[1], r.Efter1);
      EXPECT_EQ(w.KapIndkEgen[2], r.Efter2);
      EXPECT_EQ(w.KapIndkEgen[0], r.K1 + r.K2);
      EXPECT_EQ(w.KapIndkOverfoert[0], r.Flyttet1);
      EXPECT_EQ(w.KapIndkOverfoert[1], -r.Flyttet1);
    });
  }
}

// ---- Whole passes ----

TEST(VirkPersonSkat, PassDrawsTheFirstPoolForNegativePersonalIncome) {
  IBeggeProfiler([](TKerneFixture& f) {
    TKernePerson p;
    p.PersonligIndkomst = -20000;
    f.SaetOp(p);
    f.B->SlotPulje(cBlokRstGldSanPi, 1).Bel = 50000;
    TAegtefaelleModregning trin;
    f.Beregn(trin);
    const ZediMellemregning& w = f.B->Mellemregning;
    EXPECT_EQ(f.Res[1].RstGldSanPiBrugt, 20000);
    EXPECT_EQ(f.B->SlotPulje(cBlokRstGldSanPi, 1).Bel, 30000);
    EXPECT_EQ(w.TopskatGrundlagPIStart[0], -20000);
    EXPECT_EQ(w.TopskatGrundlagPI[0], 0);
  });
}

// The standard spouse steps, which note the taxable incomes as the carried-forward deduction's
// step finds them (after the loss carried forward and the pools).
struct TSeSkattepligtigTrin : TAegtefaelleModregning {
  double Helaar = 0, Periode = 0;
  void ModregnPIUnderskudTidligereAar(TZediBeregning& b) override {
    Helaar = b.Mellemregning.SkattepligtigIndkomst[0];
    Periode = b.Mellemregning.SkattepligtigIndkomst2[0];
    TAegtefaelleModregning::ModregnPIUnderskudTidligereAar(b);
  }
};

TEST(VirkPersonSkat, PassOfAPartYearLoss) {
  // A loss carried forward of 80 000 and a period taxable income of 50 000 (full year 200 000):
  // 50 000 is absorbed, and only that lowers the full-year income; the period's falls by all.
  IBeggeProfiler([](TKerneFixture& f) {
    TKernePerson p;
    p.PersonligIndkomst = 200000;
    f.SaetOp(p);
    f.Tjenester->Dage[0] = 91;
    BeregningsGrundlag& g = f.B->Grundlag;
    g.PersonligIndkomstTop[0] = 50000;
    g.DelaarSkattepligtig[0] = 1;
    g.SkattepligtDage[0] = 91;
    g.UnderskudTidligereAar[0] = 80000;
    g.PIUnderskudTidligereAar[0] = 1;  // reaches the step that looks
    TSeSkattepligtigTrin trin;
    f.Beregn(trin);
    const ZediMellemregning& w = f.B->Mellemregning;
    EXPECT_EQ(w.UnderskudTidligereBrugt[0], 50000);
    EXPECT_EQ(w.UnderskudTidligereRest[0], 30000);
    EXPECT_EQ(w.UnderskudIkkeBrugbart[0], 30000);
    EXPECT_EQ(trin.Helaar, 150000);
    EXPECT_EQ(trin.Periode, -30000);
  });
}

TEST(VirkPersonSkat, PassAddsOnlyWhatPersonalIncomeCovers) {
  // An addition of 40 000 to a personal income that comes to 25 000 with it.
  IBeggeProfiler([](TKerneFixture& f) {
    TKernePerson p;
    p.PersonligIndkomst = -15000;
    f.SaetOp(p);
    BeregningsGrundlag& g = f.B->Grundlag;
    g.PensionIndbetaling[0] = g.PensionIndbetalingTop[0] = 40000;
    TAegtefaelleModregning trin;
    f.Beregn(trin);
    const ZediMellemregning& w = f.B->Mellemregning;
    EXPECT_EQ(w.PensionTillaeg[0], 25000);
    EXPECT_EQ(w.PensionTillaegRest[0], 15000);
    EXPECT_EQ(w.TopskatGrundlagPI[0], 0);
    EXPECT_EQ(w.TopskatGrundlagPers[0], 25000);
    EXPECT_EQ(w.MellemskatGrundlag[0], 0);
    EXPECT_EQ(w.BundskatGrundlag[0], 0);
  });
}

// The standard spouse steps, after which the taxes stand at person 1's -500 (municipal) and
// person 2's 3 000 (bottom tax).
struct TSaetSkatterTrin : TAegtefaelleModregning {
  void ModregnNegativZediAegtefaelle(TZediBeregning& b, int foerste, int anden) override {
    TAegtefaelleModregning::ModregnNegativZediAegtefaelle(b, foerste, anden);
    ZediMellemregning& w = b.Mellemregning;
    for (int i = 0; i < 2; ++i) {
      w.Bundskat[i] = w.Sundskat[i] = w.Mellemskat[i] = w.Topskat[i] = w.KommZedi[i] = w.KirkeZedi[i] = 0;
      w.UdbZediHigh[i] = w.UnderskudsvaerdiAktie[i] = 0;
    }
    w.KommZedi[0] = -500;
    w.Bundskat[1] = 3000;
  }
};

TEST(VirkPersonSkat, PassClearsANegativeTotal) {
  struct TRow {
    const char* Navn;
    bool Uskiftet;
    double Komm1, Bund2, Total;
  };
  for (const TRow& r : {TRow{"undivided estate: person 1's negative total cleared", true, 0, 3000, 3000},
                        TRow{"joint couple: the positive sum leaves both", false, -500, 3000, 2500}}) {
    SCOPED_TRACE(r.Navn);
    IBeggeProfiler([&](TKerneFixture& f) {
      TKernePerson p;
      f.SaetOp(p, &p);
      f.B->Kontekst().UskiftetBo = f.B->Kontekst().Doedsfald = r.Uskiftet;
      f.B->Grundlag.HarPersonfradrag[0] = f.B->Grundlag.HarPersonfradrag[1] = 0;
      TSaetSkatterTrin trin;
      f.Beregn(trin);
      const ZediMellemregning& w = f.B->Mellemregning;
      EXPECT_EQ(w.KommZedi[0], r.Komm1);
      EXPECT_EQ(w.Bundskat[1], r.Bund2);
      EXPECT_EQ(w.ResterendeZedi[0], r.Total);
      EXPECT_EQ(f.Res[1].KommZedi, r.Komm1);
      EXPECT_EQ(f.Res[2].Bundskat, r.Bund2);
    });
  }
}


// ---- Second half: allowance values, negative taxes, deficits, the result record ----

TEST(VirkPersonSkat, AllowanceValuesAgainstTheTaxes) {
  // Municipal 25 % and health 8 %: the values are 2 162.16, 3 432 and 10 725.
  {
    SCOPED_TRACE("values larger than all of person 1's taxes: the rest pays person 2's");
    IBeggeProfiler([](TKerneFixture& f) {
      TKernePerson p;
      p.KommuneProcent = 25;
      f.SaetOp(p, &p);
      InitZediMellemregning(*f.B, f.Res);
      BeregnPersonfradrag(*f.B);
      ZediMellemregning& w = f.B->Mellemregning;
      w.Bundskat[0] = 500;
      w.Sundskat[0] = 1000;
      w.KommZedi[0] = 2000;
      w.Bundskat[1] = 20000;
      w.Sundskat[1] = 30000;
      w.KommZedi[1] = 90000;
      ModregnPersonfradrag(*f.B, f.Res);
      for (const double* skat : {w.Bundskat, w.Sundskat, w.Mellemskat, w.Topskat, w.KommZedi, w.KirkeZedi})
        EXPECT_EQ(skat[0], 0);
      EXPECT_NEAR(w.PFUdlaantBund[0] + w.PFUdlaantSund[0] + w.PFUdlaantKomm[0], 12819.16, 1e-9);
      EXPECT_NEAR(w.ZediVrdPFIAlt[0], 16319.16, 1e-9);
      EXPECT_NEAR(w.Bundskat[1], 20000 - 2162.16 - 1662.16, 1e-9);
      EXPECT_NEAR(w.Sundskat[1], 30000 - 3432 - 2432, 1e-9);
      EXPECT_NEAR(w.KommZedi[1], 90000 - 10725 - 8725, 1e-9);
      EXPECT_NEAR(f.Res[1].PFOverfoertBund, -1662.16, 1e-9);
      EXPECT_NEAR(f.Res[2].PFOverfoertBund, 1662.16, 1e-9);
    });
  }
  {
    SCOPED_TRACE("municipal 20 % lent to municipal 25 %: the value rescaled");
    IBeggeProfiler([](TKerneFixture& f) {
      TKernePerson giver, modtager;
      giver.KommuneProcent = 20;
      modtager.KommuneProcent = 25;
      f.SaetOp(giver, &modtager);
      InitZediMellemregning(*f.B, f.Res);
      BeregnPersonfradrag(*f.B);
      ZediMellemregning& w = f.B->Mellemregning;
      w.KommZedi[1] = 100000;
      ModregnPersonfradrag(*f.B, f.Res);
      // 42 900 x 20 % = 8 580 at person 2's 25 %.
      EXPECT_NEAR(w.PFModtagetKomm[1], 10725, 1e-9);
      EXPECT_NEAR(w.PFUdlaantKomm[0], 10725, 1e-9);
      EXPECT_NEAR(w.KommZedi[1], 100000 - 2 * (10725 + 2162.16 + 3432), 1e-9);
    });
  }
  struct TAktieRow {
    const char* Navn;
    double Aktieskat, AktieskatEfter, VaerdiBundEfter, Modtaget;
  };
  // Person 2's own values take 16 319.16 of the share-income tax; of person 1's values at most
  // 183/365 reaches it, and a use u takes u x 365/183 from the value.
  const double egne = 2162.16 + 3432 + 10725;
  const TAktieRow aktie[] = {
      {"the cap of 183/365 reached", 100000, 100000 - egne - egne * 183 / 365, 0, 2162.16 * 183 / 365},
      {"500 left for the spouse's values", egne + 500, 0, 2162.16 - 500.0 * 365 / 183, 500},
  };
  for (const TAktieRow& r : aktie) {
    SCOPED_TRACE(r.Navn);
    IBeggeProfiler([&](TKerneFixture& f) {
      TKernePerson p;
      p.KommuneProcent = 25;
      f.SaetOp(p, &p);
      f.B->Grundlag.SkattepligtDage[1] = 183;
      InitZediMellemregning(*f.B, f.Res);
      BeregnPersonfradrag(*f.B);
      ZediMellemregning& w = f.B->Mellemregning;
      w.UdbZediHigh[1] = r.Aktieskat;
      ModregnPersonfradrag(*f.B, f.Res);
      EXPECT_NEAR(w.UdbZediHigh[1], r.AktieskatEfter, 1e-9);
      EXPECT_NEAR(w.PFVaerdiBund[0], r.VaerdiBundEfter, 1e-9);
      EXPECT_NEAR(w.PFModtagetBund[1], r.Modtaget, 1e-9);
    });
  }
  {
    SCOPED_TRACE("a municipal value of 400 against municipal 600 and church 200");
    IBeggeProfiler([](TKerneFixture& f) {
      f.SaetOp(TKernePerson{});
      ZediMellemregning& w = f.B->Mellemregning;
      w.KommZedi[0] = 600;
      w.KirkeZedi[0] = 200;
      double vB = 0, vS = 0, vK = 400, a[6] = {};
      ModregnSkatteVaerdier(w, 1, vB, vS, vK, {&a[0], &a[1], &a[2], &a[3], &a[4], &a[5]}, 1);
      EXPECT_NEAR(w.KommZedi[0], 300, 1e-9);
      EXPECT_NEAR(w.KirkeZedi[0], 100, 1e-9);
      EXPECT_EQ(vK, 0);
      EXPECT_EQ(a[4], 400);
      EXPECT_EQ(a[5], 400);
    });
  }
  {
    // No health contribution, so none of the health allowance reaches a tax.
    SCOPED_TRACE("municipality 411: no health value, the health allowance 0");
    IBeggeProfiler([](TKerneFixture& f) {
      TKernePerson p;
      p.KommuneNr = 411;
      p.KommuneProcent = 25;
      f.SaetOp(p);
      InitZediMellemregning(*f.B, f.Res);
      BeregnPersonfradrag(*f.B);
      ZediMellemregning& w = f.B->Mellemregning;
      ASSERT_EQ(f.B->Satser.SundSats[0], 0);
      w.Bundskat[0] = 5000;
      w.KommZedi[0] = 50000;
      ModregnPersonfradrag(*f.B, f.Res);
      EXPECT_EQ(w.ZediVrdSund[0], 0);
      EXPECT_EQ(f.B->Satser.PFSund[0], 0);
      EXPECT_NEAR(f.B->Satser.PFBund[0], 42900, 1e-6);
      EXPECT_NEAR(f.B->Satser.PFKomm[0], 42900, 1e-6);
      OverfoerZediResultat(*f.B, f.Res);
      EXPECT_EQ(f.Res[1].PFUbrugtSund, 0);
    });
  }
}

TEST(VirkPersonSkat, NegativeTaxesWithinAPerson) {
  struct TRow {
    const char* Navn;
    double Ind[7];  // bottom, middle, top, health, municipal, church, high-band share tax
    double Ud[7];
  };
  const TRow rows[] = {
      {"bottom -300 into the middle tax, then into the top tax", {-300, 0, 500, 100, 100, 0, 0},
       {0, 0, 200, 100, 100, 0, 0}},
      {"all six negative, -1 000 in all, share tax 400: each keeps 60 %", {-100, -100, -100, -200, -400, -100, 400},
       {-60, -60, -60, -120, -240, -60, 0}},
      {"a total of -0.40 is settled", {-100.4, 0, 0, 20, 70, 10, 0}, {0, 0, 0, 0, 0, 0, 0}},
      {"a total of -0.60 is not", {-100.6, 0, 0, 20, 70, 10, 0}, {-100.6, 0, 0, 20, 70, 10, 0}},
      {"local -800 against state 500, no share tax", {500, 0, 0, -200, -600, 0, 0}, {0, 0, 0, -75, -225, 0, 0}},
  };
  for (const TRow& r : rows) {
    SCOPED_TRACE(r.Navn);
    IBeggeProfiler([&](TKerneFixture& f) {
      TKernePerson p;
      p.KommuneProcent = 22;
      f.SaetOp(p);
      InitZediMellemregning(*f.B, f.Res);
      ZediMellemregning& w = f.B->Mellemregning;
      double* skat[7] = {w.Bundskat, w.Mellemskat, w.Topskat, w.Sundskat, w.KommZedi, w.KirkeZedi, w.UdbZediHigh};
      for (int n = 0; n < 7; ++n) skat[n][0] = r.Ind[n];
      ModregnNegativIndkomstskat(*f.B, true);
      for (int n = 0; n < 7; ++n) EXPECT_NEAR(skat[n][0], r.Ud[n], 1e-9) << n;
    });
  }
}

TEST(VirkPersonSkat, NegativeTaxesBetweenSpouses) {
  {
    SCOPED_TRACE("the giver's top tax -200 with middle 500 and bottom 300");
    IBeggeProfiler([](TKerneFixture& f) {
      ZediMellemregning& w = f.B->Mellemregning;
      w.Topskat[0] = -200;
      w.Mellemskat[0] = 500;
      w.Bundskat[0] = 300;
      w.Topskat[1] = w.Mellemskat[1] = w.Bundskat[1] = 1000;
      ModregnNegativTopskat(w, 2, 1);
      EXPECT_EQ(w.Topskat[0], 0);
      EXPECT_EQ(w.Mellemskat[0], 300);
      EXPECT_EQ(w.Bundskat[0], 300);
      EXPECT_EQ(w.Topskat[1] + w.Mellemskat[1] + w.Bundskat[1], 3000);
    });
  }
  {
    // A person whose taxes total 0 or less keeps none of them: a negative municipal group of
    // -90 beside state taxes of 100 each goes against the spouse's bottom tax first, and the
    // person's own taxes all become 0, however they were spread before.
    SCOPED_TRACE("-90 of local tax beside state taxes of 100 each, the total not above 0");
    IBeggeProfiler([](TKerneFixture& f) {
      TKernePerson p;
      f.SaetOp(p, &p);
      InitZediMellemregning(*f.B, f.Res);
      ZediMellemregning& w = f.B->Mellemregning;
      w.Bundskat[0] = w.Mellemskat[0] = w.Topskat[0] = 100;
      w.KommZedi[0] = -90;
      w.KommunaleSkatter[0] = -90;
      w.ResterendeZedi[1] = 0;
      w.Bundskat[1] = w.Mellemskat[1] = w.Topskat[1] = 1000;
      w.BundskatGrundlag[1] = w.MellemskatGrundlag[1] = w.TopskatGrundlagVist[1] = 100000;
      w.ResterendeZedi[2] = 3000;
      ModregnNegativZediAegtefaelle(*f.B);
      for (const double* skat : {w.Bundskat, w.Mellemskat, w.Topskat, w.Sundskat, w.KommZedi, w.KirkeZedi})
        EXPECT_EQ(skat[0], 0);
      EXPECT_EQ(w.Bundskat[1], 910);
      EXPECT_EQ(w.Mellemskat[1], 1000);
      EXPECT_EQ(w.Topskat[1], 1000);
    });
  }
}

TEST(VirkPersonSkat, DeficitsInTaxableIncome) {
  {
    SCOPED_TRACE("single, -50 000 at 0.33 with a share tax of 6 000");
    IBeggeProfiler([](TKerneFixture& f) {
      TKernePerson p;
      p.KommuneProcent = 25;
      f.SaetOp(p);
      InitZediMellemregning(*f.B, f.Res);
      ASSERT_NEAR(UnderskudSats(*f.B, 1), 0.33, 1e-12);
      ZediMellemregning& w = f.B->Mellemregning;
      w.SkattepligtigIndkomst[0] = w.SkattepligtigIndkomst2[0] = -50000;
      w.UdbZediHigh[0] = 6000;
      BeregnUnderskudSI(*f.B, 1, 2);
      EXPECT_NEAR(w.UnderskudAktieEgen[0], 18181.818181, 1e-5);
      EXPECT_NEAR(w.UnderskudRest[0], 31818.181818, 1e-5);
      EXPECT_NEAR(w.SkattepligtigIndkomst[0], -18181.818181, 1e-5);
    });
  }
  {
    SCOPED_TRACE("a rate of 0: nothing used, nothing left");
    IBeggeProfiler([](TKerneFixture& f) {
      TKernePerson p;
      p.KommuneProcent = 0;
      p.KommuneNr = 411;
      f.SaetOp(p);
      InitZediMellemregning(*f.B, f.Res);
      ASSERT_EQ(UnderskudSats(*f.B, 1), 0);
      ZediMellemregning& w = f.B->Mellemregning;
      w.SkattepligtigIndkomst[0] = w.SkattepligtigIndkomst2[0] = -50000;
      w.UdbZediHigh[0] = 6000;
      BeregnUnderskudSI(*f.B, 1, 2);
      EXPECT_EQ(w.UnderskudAktieEgen[0], 0);
      EXPECT_EQ(w.UnderskudRest[0], 0);
      EXPECT_EQ(w.UnderskudRestAar[0], 0);
      EXPECT_EQ(w.UdbZediHigh[0], 6000);
    });
  }
  struct TParRow {
    const char* Navn;
    bool Delaar;
    double Si1, Si2;
    double Overfoert, OverfoertHel, Efter1, Efter2;
  };
  const TParRow par[] = {
      {"-40 000 and +100 000 at the same rate", false, -40000, 100000, 40000, 40000, 0, 60000},
      // 10 000 x 365 / 146.
      {"both part-year, the giver liable 146 days", true, -10000, 50000, 10000, 25000, 0, 50000 - 25000},
  };
  for (const TParRow& r : par) {
    SCOPED_TRACE(r.Navn);
    IBeggeProfiler([&](TKerneFixture& f) {
      TKernePerson p;
      f.SaetOp(p, &p);
      BeregningsGrundlag& g = f.B->Grundlag;
      if (r.Delaar) {
        g.DelaarSkattepligtig[0] = g.DelaarSkattepligtig[1] = 1;
        g.SkattepligtDage[0] = 146;
        g.SkattepligtDage[1] = 200;
      }
      InitZediMellemregning(*f.B, f.Res);
      ZediMellemregning& w = f.B->Mellemregning;
      w.SkattepligtigIndkomst[0] = w.SkattepligtigIndkomst2[0] = r.Si1;
      w.SkattepligtigIndkomst[1] = w.SkattepligtigIndkomst2[1] = r.Si2;
      BeregnUnderskudSI(*f.B, 2, 1);
      EXPECT_NEAR(w.UnderskudOverfoert[0], -r.Overfoert, 1e-6);
      EXPECT_NEAR(w.UnderskudOverfoert[1], r.Overfoert, 1e-6);
      EXPECT_NEAR(w.UnderskudOverfoertHel[0], -r.OverfoertHel, 1e-6);
      EXPECT_NEAR(w.UnderskudOverfoertHel[1], r.OverfoertHel, 1e-6);
      EXPECT_NEAR(w.UnderskudRest[0], 0, 1e-6);
      EXPECT_NEAR(w.UnderskudRest[1], 0, 1e-6);
      EXPECT_NEAR(w.SkattepligtigIndkomst[0], r.Efter1, 1e-6);
      EXPECT_NEAR(w.SkattepligtigIndkomst[1], r.Efter2, 1e-6);
    });
  }
  struct TTabRow {
    double Felt2085, TilAegtefaelle;
  };
  // Person 1 at -10 000 beside person 2's +50 000: the part of the deficit that stems from the
  // unused loss of personal income moves only for a loss above 0.50.
  for (const TTabRow& r : {TTabRow{0.50, 0}, TTabRow{0.51, 0.51}}) {
    SCOPED_TRACE("an unused loss of personal income of " + std::to_string(r.Felt2085) + " each");
    IBeggeProfiler([&](TKerneFixture& f) {
      TKernePerson p;
      f.SaetOp(p, &p);
      f.B->Grundlag.Felt2085[0] = f.B->Grundlag.Felt2085[1] = r.Felt2085;
      InitZediMellemregning(*f.B, f.Res);
      ZediMellemregning& w = f.B->Mellemregning;
      w.SkattepligtigIndkomst[0] = w.SkattepligtigIndkomst2[0] = -10000;
      w.SkattepligtigIndkomst[1] = w.SkattepligtigIndkomst2[1] = 50000;
      BeregnUnderskudSI(*f.B, 2, 1);
      EXPECT_NEAR(w.UnderskudTilAegtefaelleSI[1], r.TilAegtefaelle, 1e-9);
      EXPECT_EQ(w.UnderskudTilAegtefaelleSI[0], 0);
    });
  }
}

TEST(VirkPersonSkat, RoundingDifferences) {
  struct TRow {
    const char* Navn;
    double Dele[3], Maal, Efter[3];
    const char* Advarsel;  // nullptr: none
  };
  const TRow rows[] = {
      {"parts all 0 and a total of 3", {0, 0, 0}, 3, {0, 0, 0}, nullptr},
      {"1 000 against 1 007", {600, 400, 0}, 1007, {607, 400, 0}, "Diff. er for stor 7 "},
  };
  for (const TRow& r : rows) {
    SCOPED_TRACE(r.Navn);
    IBeggeProfiler([&](TKerneFixture& f) {
      auto prompt = std::make_shared<TScriptedPrompt>();
      TPromptOverride scope(prompt);
      TBeregningsForloeb forloeb(*f.B);
      double dele[10] = {r.Dele[0], r.Dele[1], r.Dele[2]};
      FordelAfrundingsDiff(*f.B, dele, r.Maal);
      for (int n = 0; n < 3; ++n) EXPECT_EQ(dele[n], r.Efter[n]) << n;
      if (r.Advarsel) {
        ASSERT_EQ(prompt->Messages.size(), 1u);
        EXPECT_EQ(prompt->Messages[0], r.Advarsel);
      } else {
        EXPECT_TRUE(prompt->Messages.empty());
      }
    });
  }
  {
    // The bottom-tax value pays 100.4 of the bottom tax and 50.4 of the top tax, the health value
    // 200.4 of the health contribution: each value is the sum of the differences of the taxes it
    // paid, each tax rounded before and after, 150 and 200, not its own rounded 151; the raw
    // total 351.2 against 350 is no warning.
    SCOPED_TRACE("the allowance values as the differences of the rounded taxes they paid");
    IBeggeProfiler([](TKerneFixture& f) {
      auto prompt = std::make_shared<TScriptedPrompt>();
      TPromptOverride scope(prompt);
      f.SaetOp(TKernePerson{});
      InitZediMellemregning(*f.B, f.Res);
      ZediMellemregning& w = f.B->Mellemregning;
      w.PFEgetPaaEgetBund[0] = 150.8;
      w.PFEgetPaaEgetSund[0] = 200.4;
      w.ZediFoerPF.Bundskat[0] = w.PFPaaSkat[pfkBund][pfsBund][0] = 100.4;
      w.TopskatBrutto[0] = w.PFPaaSkat[pfkBund][pfsTop][0] = 50.4;
      w.ZediFoerPF.Sundskat[0] = w.PFPaaSkat[pfkSund][pfsSund][0] = 200.4;
      OverfoerZediResultat(*f.B, f.Res);
      EXPECT_EQ(f.Res[1].ZediVrdStatBundEgetR, 150);
      EXPECT_EQ(f.Res[1].ZediVrdSundEgetR, 200);
      EXPECT_EQ(f.Res[1].ZediVrdKommEgetR, 0);
      EXPECT_EQ(f.Res[1].ZediVrdModregnet[0], 100);
      EXPECT_EQ(f.Res[1].ZediVrdModregnet[2], 50);
      EXPECT_EQ(f.Res[1].SundZediVrdModregnet, 200);
      EXPECT_TRUE(prompt->Messages.empty());
    });
  }
}

TEST(VirkPersonSkat, TransferIntoTheResultRecord) {
  struct TVirkRow {
    const char* Navn;
    uint8_t Delaar;
    double Vso, Kao, Opsparing;
  };
  // Saved profit of 40 000 at 25 % less 10 000 withdrawn from the 50 % period, and 5 000
  // withdrawn from the capital return scheme's 34 % period.
  const TVirkRow virk[] = {
      {"liable the whole year", 0, 10000 - 5000, -1700, 30000 - 5000 - 3300},
      {"part-year: no business-scheme taxes, the saving after tax still computed", 1, 0, 0, 30000 - 5000 - 3300},
  };
  for (const TVirkRow& r : virk) {
    SCOPED_TRACE(r.Navn);
    IBeggeProfiler([&](TKerneFixture& f) {
      auto prompt = std::make_shared<TScriptedPrompt>();
      TPromptOverride scope(prompt);
      f.SaetOp(TKernePerson{});
      BeregningsGrundlag& g = f.B->Grundlag;
      g.DelaarSkattepligtig[0] = r.Delaar;
      g.Sum1Blok100[0] = 40000;
      g.Sum1Blok148[0] = 10000;
      g.Sum1Blok155[0] = 5000;
      InitZediMellemregning(*f.B, f.Res);
      OverfoerZediResultat(*f.B, f.Res);
      const PersonResultat& res = f.Res[1];
      EXPECT_EQ(res.VsoZedi, r.Vso);
      EXPECT_EQ(res.KAOZedi, r.Kao);
      EXPECT_EQ(res.IndkUdlZediE + res.IndkUdlZediH + res.UdlVSOZedi + res.UdlKAOZedi, 0);
      EXPECT_EQ(res.VirkOpsparingNetto, r.Opsparing);
      EXPECT_EQ(res.ZediIAlt, r.Vso + r.Kao);
    });
  }
  {
    SCOPED_TRACE("church 146 days and a church tax of 400");
    IBeggeProfiler([](TKerneFixture& f) {
      auto prompt = std::make_shared<TScriptedPrompt>();
      TPromptOverride scope(prompt);
      f.SaetOp(TKernePerson{});
      InitZediMellemregning(*f.B, f.Res);
      ZediMellemregning& w = f.B->Mellemregning;
      w.KirkeDage[0] = 146;
      w.KirkeZedi[0] = w.ZediFoerPF.KirkeZedi[0] = 400;
      OverfoerZediResultat(*f.B, f.Res);
      EXPECT_EQ(f.Res[1].KirkeZedi, 400);
      EXPECT_EQ(f.Res[1].KirkeZediHelaar, 1000);
    });
  }
  {
    // Values 2 000 / 3 000 / 10 000, used 500 / 1 000 / 4 000, passed on net 100 / 200 / 300:
    // the unused allowance in all is the rate-weighted sum of the three kinds, every transfer
    // subtracted (8 900 over the three rates).
    SCOPED_TRACE("unused allowance with the health and municipal transfers");
    IBeggeProfiler([](TKerneFixture& f) {
      auto prompt = std::make_shared<TScriptedPrompt>();
      TPromptOverride scope(prompt);
      f.SaetOp(TKernePerson{});
      InitZediMellemregning(*f.B, f.Res);
      ZediMellemregning& w = f.B->Mellemregning;
      w.ZediVrdBund[0] = 2000;
      w.ZediVrdBundBrugt[0] = 500;
      w.ZediVrdSund[0] = 3000;
      w.ZediVrdSundBrugt[0] = 1000;
      w.ZediVrdKomm[0] = 10000;
      w.ZediVrdKommBrugt[0] = 4000;
      PersonResultat& r = f.Res[1];
      r.PFOverfoertBund = 100;
      r.PFOverfoertSund = 200;
      r.PFOverfoertKomm = 300;
      OverfoerZediResultat(*f.B, f.Res);
      const auto& s = f.B->Satser;
      const double sb = f.B->Tabeller.SatsBundskat[f.B->Mellemregning.AarIndeks], ss = s.SundSats[0],
                   sk = s.SatsAmt[0] + s.SatsKommune[0] + s.KirkeSatsEffektiv[0];
      ASSERT_GT(ss, 0);
      ASSERT_GT(sk, 0);
      EXPECT_NEAR(r.PFUbrugtBund, 1400 / sb, 1e-6);
      EXPECT_NEAR(r.PFUbrugtSund, 1800 / ss, 1e-6);
      EXPECT_NEAR(r.PFUbrugtKomm, 5700 / sk, 1e-6);
      EXPECT_NEAR(r.PFUbrugtIAlt, 8900 / (sb + ss + sk), 1e-6);
      EXPECT_NEAR(r.PFUbrugtIAlt * (sb + ss + sk), r.PFUbrugtBund * sb + r.PFUbrugtSund * ss + r.PFUbrugtKomm * sk,
                  1e-6);
    });
  }
  struct TUnderskudRow {
    double Uudnyttet, Tillaeg;
  };
  // Personal income 100 000 and capital income -120 000: the income before the deficit is
  // -20 000, and only a deficit not carried forward is added back to the taxable income.
  for (const TUnderskudRow& r : {TUnderskudRow{20000, 0}, TUnderskudRow{0, 20000}}) {
    SCOPED_TRACE("an unused deficit of " + std::to_string(r.Uudnyttet));
    IBeggeProfiler([&](TKerneFixture& f) {
      auto prompt = std::make_shared<TScriptedPrompt>();
      TPromptOverride scope(prompt);
      TKernePerson p;
      p.PersonligIndkomst = 100000;
      p.Kapitalindkomst = -120000;
      f.SaetOp(p);
      InitZediMellemregning(*f.B, f.Res);
      f.B->Mellemregning.UnderskudRest[0] = r.Uudnyttet;
      OverfoerZediResultat(*f.B, f.Res);
      const PersonResultat& res = f.Res[1];
      EXPECT_EQ(res.SkattepligtigIndkomst, -20000);
      EXPECT_EQ(res.NegZediIndkRest, r.Uudnyttet);
      EXPECT_EQ(res.NegZediIndkForbrugt, r.Tillaeg);
      EXPECT_EQ(res.ZediIndkHelaar, r.Tillaeg);
    });
  }
}

TEST(VirkPersonSkat, LateDeficitTransferAfterTheRelief) {
  struct TRow {
    const char* Navn;
    double KommuneGiver;  // municipal per cent of person 1, the giver
    double Underskud;
    double Bund2, BundLempet2, Top2, TopLempet2;
    double Bund2Efter, Top2Efter, UnderskudEfter;
  };
  // The giver's rate is 0.25 + 0.08; 5 000 / 0.33 = 15 151.52.
  const TRow rows[] = {
      {"the spouse's top tax of 10 000 all relieved: no room", 25, 50000, 0, 0, 10000, 10000, 0, 10000, 50000},
      {"a deficit of 30 000 with a bottom-tax room of 5 000", 25, 30000, 5000, 0, 0, 0, 0, 0, 30000 - 5000 / 0.33},
      {"a room of 0.40: nothing", 25, 30000, 5000, 4999.6, 0, 0, 5000, 0, 30000},
      {"a giver's rate of 0: nothing", 0, 30000, 5000, 0, 0, 0, 5000, 0, 30000},
  };
  for (const TRow& r : rows) {
    SCOPED_TRACE(r.Navn);
    IBeggeProfiler([&](TKerneFixture& f) {
      TKernePerson giver, modtager;
      giver.KommuneProcent = r.KommuneGiver;
      if (r.KommuneGiver == 0) giver.KommuneNr = 411;
      modtager.KommuneProcent = 25;
      f.SaetOp(giver, &modtager);
      InitZediMellemregning(*f.B, f.Res);
      ZediMellemregning& w = f.B->Mellemregning;
      w.UnderskudRest[0] = w.UnderskudRestAar[0] = w.UnderskudTilAegtefaelleZedi[0] = r.Underskud;
      w.Bundskat[1] = r.Bund2;
      w.Topskat[1] = r.Top2;
      TVirkZediAndel andel;
      andel.Andel[0][1] = r.BundLempet2;
      andel.Andel[2][1] = r.TopLempet2;
      ModregnUnderskudSkatteVaerdi(*f.B, andel, f.Res, f.B->ResultatFoerBo, f.B->ResultatFoerPeriode);
      EXPECT_NEAR(w.Bundskat[1], r.Bund2Efter, 1e-9);
      EXPECT_NEAR(w.Topskat[1], r.Top2Efter, 1e-9);
      EXPECT_NEAR(w.UnderskudRest[0], r.UnderskudEfter, 1e-6);
      EXPECT_NEAR(w.UnderskudTilAegtefaelleZedi[0], r.UnderskudEfter, 1e-6);
      const double brugt = RoundByRule(1, r.Underskud - r.UnderskudEfter);
      EXPECT_EQ(f.Res[1].NegZediIndkForbrugt, brugt);
      EXPECT_EQ(f.Res[1].NegZediIndkRest, RoundByRule(1, r.UnderskudEfter));
      EXPECT_EQ(f.Res[2].UnderskudVaerdiFraAegtefaelle, r.Bund2 - r.Bund2Efter + r.Top2 - r.Top2Efter);
      EXPECT_EQ(f.Res[2].Bundskat, r.Bund2Efter);
      EXPECT_EQ(f.B->ResultatFoerBo[1].NegZediIndkForbrugt, brugt);
      EXPECT_EQ(f.B->ResultatFoerPeriode[2].UnderskudVaerdiFraAegtefaelle, f.Res[2].UnderskudVaerdiFraAegtefaelle);
    });
  }
}

}  // namespace
