// The per-person tax pass as the business module runs it: the tax module's pass over a session
// with the business profile, from the set-up of the work record to the middle and top tax. Every
// case runs in both profiles and must give the same figures.
#include <gtest/gtest.h>

#include <string>

#include "data/beregningsprofil.h"
#include "taxcalc/aegtefaellemodregning.h"
#include "taxcalc/aktiezedi.h"
#include "taxcalc/kapindkaegtefaeller.h"
#include "taxcalc/mellemskat.h"
#include "taxcalc/personfradrag.h"
#include "taxcalc/topskat.h"
#include "taxcalc/zediinit.h"
#include "tests/taxcalc/kernetestutil.h"

namespace {

struct TProfilNavn {
  const TBeregningsProfil* Profil;
  const char* Navn;
};
const TProfilNavn kProfiler[] = {{&cSkatteProfil, "tax module"}, {&cVirkProfil, "business module"}};

// Fn runs once a profile, on a fresh computation of that profile.
template <typename F>
void IBeggeProfiler(F fn) {
  for (const TProfilNavn& p : kProfiler) {
    SCOPED_TRACE(p.Navn);
    TKerneFixture f(*p.Profil);
    ASSERT_EQ(&f.Session.Profil(), &f.B->Kunde.Profil());
    fn(f);
  }
}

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

TEST(VirkPersonSkat, MiddleTax) {
  struct TRow {
    const char* Navn;
    bool Par;
    double Grundlag1, Grundlag2;
    uint8_t Forsker2;
    double Skat1, Skat2;
  };
  const TRow rows[] = {
      {"single, 400 000", false, 400000, 0, 0, 3168, 0},
      {"single, 300 000: the negative amount floored", false, 300000, 0, 0, 0, 0},
      {"couple: person 2's unused threshold", true, 400000, 300000, 0, 336, 0},
      // The scheme chosen from 1 July 2004 moves person 2's negative amount on; the earlier
      // scheme neither moves it nor lends the threshold.
      {"couple, person 2 a researcher from 1 July 2004", true, 400000, 300000, 2, 336, 0},
      {"couple, person 2 under the earlier researcher scheme", true, 400000, 300000, 1, 3168, 0},
  };
  for (const TRow& r : rows) {
    SCOPED_TRACE(r.Navn);
    IBeggeProfiler([&](TKerneFixture& f) {
      TKernePerson p;
      if (r.Par) f.SaetOp(p, &p);
      else f.SaetOp(p);
      f.B->Kontekst().Forskerordning[1] = r.Forsker2;
      InitZediMellemregning(*f.B, f.Res);
      ZediMellemregning& w = f.B->Mellemregning;
      w.TopskatGrundlagPI[0] = r.Grundlag1;
      w.TopskatGrundlagPI[1] = r.Grundlag2;
      BeregnMellemskat(*f.B, 1);
      EXPECT_NEAR(w.Mellemskat[0], r.Skat1, 1e-6);
      EXPECT_NEAR(w.Mellemskat[1], r.Skat2, 1e-6);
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

}  // namespace
