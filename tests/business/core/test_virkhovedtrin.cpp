// The main body of the computation as the business module runs it: the tax module's body over a
// session with the business profile, from the passes of the persons to the contribution results,
// and the later steps it calls. Every case runs in both profiles and must give the same figures.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/numdate.h"
#include "taxcalc/results/bidragstal.h"
#include "taxcalc/sums/bundfradrag.h"
#include "taxcalc/results/fremfoertunderskud.h"
#include "taxcalc/kernel/negativzedimodregning.h"
#include "taxcalc/results/periodeberegning.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxcalc/kernel/zeditrin.h"
#include "tests/taxcalc/alletrin.h"
#include "tests/taxcalc/trintestutil.h"
#include "beggeprofiler.h"

namespace {

// Whole-year persons unless a case makes one part-year; the master-data services the set-up of
// the context asks.
struct TProfilTjenester : TTrinTjenester {
  bool Delaar[2] = {false, false};
  int32_t Dage[2] = {365, 365};
  int32_t GetLiableDays(int p) override { return Dage[p - 1]; }
  int32_t CalcLiableMonths(int p) override { return Dage[p - 1] == 365 ? 12 : 6; }
  bool IsPartYearToConvert(int p) override { return Delaar[p - 1]; }
  int GetAlderFromCpr(uint16_t, const std::string&) override { return 40; }
  int GetPensionsalder(const std::string&) override { return 65; }
  TKommuneSatser GetKommuneSatser(bool, int16_t) override { return {101, 0, 0.8, 25.0, "Testrup"}; }
  void SaetBidragsSatsPerson(int, int, int, int, int, int) override {}
  void KopierBidragsSatser() override {}
};

// A computation in the module of the profile, its steps the program's unless Trin names others.
class TProfilTrin {
public:
  explicit TProfilTrin(const TBeregningsProfil& profil, TBeregningsTrin trin = {}) : Session(profil) {
    Session.AllocGlobalRecords();
    Session.Kunde().IndkomstAar = 2009;
    std::memset(&Stam, 0, sizeof Stam);
    Stam.CivilSt = 2;
    Stam.DodPerson = 1;
    Stam.RegnskPerFra = EncodeDateNum(1, 1, 2009);
    Stam.RegnskPerTil = EncodeDateNum(31, 12, 2009);
    Stam.IndUdMeldtDato[0] = Stam.IndUdMeldtDato[1] = EncodeDateNum(1, 1, 2009);
    B = std::make_unique<TZediBeregning>(Session, Stam, StandardAarTabeller(), Tj, std::move(trin));
    B->BeregningAarIndeks = 8;
    B->ResultatFoerPeriode.Clear();
    B->ResultatFoerBo.Clear();
    B->BResult.Clear();
  }
  BeregningsKontekst& K() { return B->Kontekst(); }
  PersonResultat& R(int p) { return B->BResult[p]; }
  PersonResultat& FP(int p) { return B->ResultatFoerPeriode[p]; }
  BeregningsGrundlag& G() { return B->Grundlag; }
  ZediMellemregning& W() { return B->Mellemregning; }
  void SetFelt(const char* nr, int p, double v) { Session.Kunde().RecInd.Belob(nr).SetBel(p, 1, v); }
  void SetBlok(int blok, int p, double v) { Session.Sum1().Blok(blok).SetBel(p, 1, v); }
  double Blok(int blok, int p) { return Session.Sum1().Blok(blok).GetBel(p, 1); }
  void Sambeskat() { K().Gift = K().Sambeskattet = K().SamlevendeUltimo = 1; }
  // Person 1 died and person 2 keeps the estate undivided.
  void Uskiftet() {
    Sambeskat();
    K().Doedsfald = K().UskiftetBo = 1;
    K().AfdoedPerson = 1;
    K().EfterlevendePerson = 2;
  }

  TKundeSession Session;
  TStamdataRec Stam;
  std::shared_ptr<TProfilTjenester> Tj = std::make_shared<TProfilTjenester>();
  std::unique_ptr<TZediBeregning> B;
};

// ---- The main body, with recording steps in place of the passes ----

// The pass writes figures that tell which person it computed; every step it plays notes the
// slots as it finds them.
struct TOptagTrin : TIntetTrin {
  std::vector<std::string> Log;
  double Lav = 0, Hoej = 0, Overtaget = 0;
  void Beregn(TZediBeregning& b, int m, TResultatPar& res) override {
    Log.push_back("kerne " + std::to_string(m) + " slot1=" + std::to_string(b.PersonISlot(1)) +
                  " slot2=" + std::to_string(b.PersonISlot(2)));
    for (int p = 1; p <= (b.Kontekst().Sambeskattet ? 2 : 1); ++p) {
      const int person = b.Kontekst().Sambeskattet ? p : m;
      res[p].Bundskat = 1000 * person + 0.4;
      res[p].ZediVrdPFIAlt = 10 * person;
      res[p].KirkeDage = 100 * person;
      res[p].AMBidragIAlt = 100 * person;
      res[p].UdbZediLowIAlt = Lav;
      res[p].UdbZediHighIAlt = Hoej;
    }
  }
  void BeregnEjendomsvaerdiskat(TZediBeregning& b, TResultatPar&) override {
    Log.push_back("ejendom slot1=" + std::to_string(b.PersonISlot(1)) + " slot2=" + std::to_string(b.PersonISlot(2)));
  }
  void OverfoerVirkOrdning(TZediBeregning&, uint16_t, uint16_t, TVirkZediAndel&, TVirkOverfoerselsPar& par) override {
    Log.push_back("ordning");
    par.AktieOvertaget[0] = Overtaget;
  }
};

// A computation of the profile whose steps all record into Trin.
struct TOptagBeregning : TProfilTrin {
  explicit TOptagBeregning(const TBeregningsProfil& profil, std::shared_ptr<TOptagTrin> trin = std::make_shared<TOptagTrin>())
      : TProfilTrin(profil, AlleTrin(trin)), Trin(trin) {}
  std::vector<std::string> Med(const std::string& prefix) const {
    std::vector<std::string> r;
    for (const std::string& s : Trin->Log)
      if (s.rfind(prefix, 0) == 0) r.push_back(s);
    return r;
  }
  std::shared_ptr<TOptagTrin> Trin;
};

TEST(VirkHovedTrin, HowThePersonsAreComputed) {
  struct TRow {
    const char* Navn;
    uint8_t Civil, DodPerson, DodSkifte;
    std::vector<std::string> Kerne;
    double Bund2;  // person 2's bottom tax in the result
  };
  const TRow rows[] = {
      // Slot 2 is cleared for the pass, and set up from person 2 again for the later steps.
      {"a single person", 2, 1, 0, {"kerne 1 slot1=1 slot2=0"}, 0},
      {"a jointly taxed couple", 1, 1, 0, {"kerne 1 slot1=1 slot2=2"}, 2000.4},
      {"a cohabiting couple: person 2 first", 3, 1, 0, {"kerne 2 slot1=2 slot2=0", "kerne 1 slot1=1 slot2=0"}, 2000.4},
      {"a married couple after a death with a divided estate: one at a time", 1, 2, 1,
       {"kerne 2 slot1=2 slot2=0", "kerne 1 slot1=1 slot2=0"}, 2000.4},
  };
  for (const TRow& r : rows) {
    SCOPED_TRACE(r.Navn);
    IBeggeProfiler<TOptagBeregning>([&](TOptagBeregning& f) {
      f.Stam.CivilSt = r.Civil;
      f.Stam.FSamlevAegte = 1;
      f.Stam.DodPerson = r.DodPerson;
      f.Stam.DodSkifte = r.DodSkifte;
      ASSERT_TRUE(f.B->RunZediBeregning(false));
      EXPECT_EQ(f.Med("kerne"), r.Kerne);
      EXPECT_EQ(f.Med("ejendom"), std::vector<std::string>{"ejendom slot1=1 slot2=2"});
      EXPECT_EQ(f.R(1).Bundskat, 1000.4);
      EXPECT_EQ(f.R(2).Bundskat, r.Bund2);
      EXPECT_EQ(f.R(1).ZediTrin1[0], 1000);
    });
  }
}

TEST(VirkHovedTrin, ForeignIncomeReliefAndTheShareTaxOffset) {
  {
    SCOPED_TRACE("no foreign-income data: every relief and share-tax offset 0");
    IBeggeProfiler<TOptagBeregning>([](TOptagBeregning& f) {
      f.Trin->Overtaget = 500;
      f.Trin->Lav = 300;
      ASSERT_TRUE(f.B->RunZediBeregning(false));
      EXPECT_TRUE(f.Med("ordning").empty());
      const PersonResultat& r = f.R(1);
      for (double v : {r.UdlLempInd, r.AMBidragLempelse, r.UdlLempVSOZedi, r.UdlLempKAOZedi, r.UdbZediModrUdl,
                       r.AktieZediHoejOvertaget, r.AktieZediLavOvertaget})
        EXPECT_EQ(v, 0);
      EXPECT_EQ(r.UdbZediLowIAlt, 300);
    });
  }
  {
    // 500 x 300 / 300 is limited to the low-band tax of 300, the high band gets 0.
    SCOPED_TRACE("share tax all in the low band, an offset of 500 against 300");
    IBeggeProfiler<TOptagBeregning>([](TOptagBeregning& f) {
      f.Session.Kunde().SetKomponentMark(1);
      f.Trin->Overtaget = 500;
      f.Trin->Lav = 300;
      ASSERT_TRUE(f.B->RunZediBeregning(false));
      EXPECT_EQ(f.Med("ordning").size(), 1u);
      const PersonResultat& r = f.R(1);
      EXPECT_EQ(r.AktieZediLavOvertaget, -300);
      EXPECT_EQ(r.AktieZediHoejOvertaget, 0);
      EXPECT_EQ(r.UdbZediModrUdl, -300);
      EXPECT_EQ(r.UdbZediLowIAlt, 0);
    });
  }
}

TEST(VirkHovedTrin, UndividedEstateMerge) {
  // Person 1 died; a jointly taxed pass of both persons, merged onto the survivor.
  IBeggeProfiler<TOptagBeregning>([](TOptagBeregning& f) {
    f.Stam.CivilSt = 1;
    f.Stam.FSamlevAegte = 1;
    f.Stam.DodPerson = 2;
    f.Stam.DodSkifte = 2;
    ASSERT_TRUE(f.B->RunZediBeregning(false));
    ASSERT_EQ(f.K().EfterlevendePerson, 2);
    // The survivor holds both persons' amounts and its own allowance figures; the deceased only
    // its allowance figures.
    EXPECT_DOUBLE_EQ(f.R(2).Bundskat, 3000.8);
    EXPECT_EQ(f.R(2).ZediVrdPFIAlt, 20);
    EXPECT_EQ(f.R(2).KirkeDage, 200);
    EXPECT_EQ(f.R(2).StatsskatIAlt, 3001);
    EXPECT_EQ(f.R(1).Bundskat, 0);
    EXPECT_EQ(f.R(1).ZediVrdPFIAlt, 10);
    EXPECT_EQ(f.R(1).KirkeDage, 0);
    // The contribution figures are no part of the merge: each stays in its own part before it,
    // and the contribution step gives the survivor both.
    EXPECT_EQ(f.R(1).AMBidragIAlt + f.R(2).AMBidragIAlt, 0);
    EXPECT_EQ(f.B->ResultatFoerBo[1].AMBidragIAlt, 100);
    EXPECT_EQ(f.B->ResultatFoerBo[2].AMBidragIAlt, 200);
    EXPECT_DOUBLE_EQ(f.R(2).ZediBoForskel[0], 1000.4);
    EXPECT_DOUBLE_EQ(f.B->ResultatFoerBo[1].Bundskat, 1000.4);
    EXPECT_EQ(f.B->ResultatFoerBo[1].ZediTrin3[0], 1000);
    EXPECT_EQ(f.R(2).ZediTrin3[0], 3001);
  });
}

TEST(VirkHovedTrin, CFCTax) {
  struct TRow {
    const char* Navn;
    uint8_t DodPerson, DodSkifte;
    double Indkomst, Betalt;
    double Brutto, Lempelse, Skat;
  };
  const TRow rows[] = {
      {"30 000 paid abroad", 1, 0, 100000, 30000, 25000, 25000, 0},
      {"10 000 paid abroad", 1, 0, 100000, 10000, 25000, 10000, 15000},
      {"a negative CFC income", 1, 0, -100000, 10000, 0, 0, 0},
      {"the deceased of a divided estate", 2, 1, 100000, 10000, 0, 0, 0},
  };
  for (const TRow& r : rows) {
    SCOPED_TRACE(r.Navn);
    IBeggeProfiler<TOptagBeregning>([&](TOptagBeregning& f) {
      f.Stam.CivilSt = 1;
      f.Stam.FSamlevAegte = 1;
      f.Stam.DodPerson = r.DodPerson;
      f.Stam.DodSkifte = r.DodSkifte;
      f.SetBlok(84, 1, r.Indkomst);
      f.SetBlok(85, 1, r.Betalt);
      ASSERT_TRUE(f.B->RunZediBeregning(false));
      for (const TResultatPar* par : {&f.B->BResult, &f.B->ResultatFoerBo}) {
        EXPECT_EQ((*par)[1].CFCZediBeregnet, r.Brutto);
        EXPECT_EQ((*par)[1].CFCLempelse, r.Lempelse);
        EXPECT_EQ((*par)[1].CFCZedi, r.Skat);
      }
    });
  }
}

// ---- Losses carried forward ----

struct TUnderskudFixture : TProfilTrin {
  using TProfilTrin::TProfilTrin;
  void Kind(int art) { Trin.BeregnFremfoertUnderskud(*B, art, B->ResultatFoerBo, B->BResult); }
  TFremfoertUnderskud& U() { return B->FremfoertUnderskud; }
  double Medlem62[2] = {0, 0};
  TFremfoertUnderskudTrin Trin{[this](TZediBeregning&, const TResultatPar&, int p) { return Medlem62[p - 1]; }};
};

TEST(VirkHovedTrin, LossesCarriedForward) {
  struct TRow {
    const char* Navn;
    int Art;
    void (*Input)(TUnderskudFixture&);
    double Brugt, Rest, Ny, OverGraense;
  };
  const TRow rows[] = {
      {"kind 1: 50 000 less 10 000 of the pool, 30 000 used, 5 000 unused", 1,
       [](TUnderskudFixture& f) {
         f.SetFelt("0454", 1, 50000);
         f.SetBlok(cBlokPulje0454, 1, 10000);
         f.G().UnderskudTidligereAar[0] = 30000;
         f.R(1).NegZediIndkRest = 5000;
       },
       25000, 15000, 0, 0},
      {"kind 1: nothing used, 12 000 unused", 1, [](TUnderskudFixture& f) { f.R(1).NegZediIndkRest = 12000; }, 0, 0,
       12000, 0},
      {"kind 1: a researcher from July 2004 with block 223 of 8 000", 1,
       [](TUnderskudFixture& f) {
         f.K().Forskerordning[0] = 2;
         f.SetBlok(223, 1, 8000);
         f.R(1).NegZediIndkRest = 12000;
       },
       0, 0, 8000, 0},
      {"kind 3: 20 000 left against kind 2's 15 000", 3,
       [](TUnderskudFixture& f) {
         f.SetFelt("0467", 1, 20000);
         f.U().Fremfoert[1].FremfoertFraTidligere[0] = 15000;
       },
       0, 15000, 0, 5000},
      // Both rows' excess counts (the earlier mend of the tax module's rule).
      {"kind 3: and this year's 8 000 against 6 000", 3,
       [](TUnderskudFixture& f) {
         f.SetFelt("0467", 1, 20000);
         f.Medlem62[0] = -8000;
         f.U().Fremfoert[1].FremfoertFraTidligere[0] = 15000;
         f.U().Fremfoert[1].FremfoertFraAar[0] = 6000;
       },
       0, 15000, 6000, 7000},
      {"kind 5: 1 000.9 less pool 1 at 0.4, cut to whole kroner", 5,
       [](TUnderskudFixture& f) {
         f.SetFelt("0576", 1, 1000.9);
         f.SetBlok(cBlokPulje0576, 1, 1);
       },
       0, 1000, 0, 0},
  };
  for (const TRow& r : rows) {
    SCOPED_TRACE(r.Navn);
    IBeggeProfiler<TUnderskudFixture>([&](TUnderskudFixture& f) {
      r.Input(f);
      f.Kind(r.Art);
      const int a = r.Art - 1;
      EXPECT_DOUBLE_EQ(f.U().AnvendtIAar[a][0], r.Brugt);
      EXPECT_DOUBLE_EQ(f.U().Fremfoert[a].FremfoertFraTidligere[0], r.Rest);
      EXPECT_DOUBLE_EQ(f.U().Fremfoert[a].FremfoertFraAar[0], r.Ny);
      EXPECT_DOUBLE_EQ(f.U().KanIkkeAnvendes[a][0], r.OverGraense);
    });
  }
  {
    SCOPED_TRACE("an undivided estate: the deceased's 3 000 new and 7 000 left go to the survivor");
    IBeggeProfiler<TUnderskudFixture>([](TUnderskudFixture& f) {
      f.Uskiftet();
      f.R(1).NegZediIndkRest = 3000;
      f.SetFelt("0454", 1, 7000);
      f.Kind(1);
      const TFremfoertUnderskud::TFremfoert& k1 = f.U().Fremfoert[0];
      EXPECT_DOUBLE_EQ(k1.FremfoertFraAar[1], 3000);
      EXPECT_DOUBLE_EQ(k1.FremfoertFraTidligere[1], 7000);
      EXPECT_DOUBLE_EQ(k1.FremfoertFraAar[0] + k1.FremfoertFraTidligere[0], 0);
      for (const TResultatPar* par : {&f.B->BResult, &f.B->ResultatFoerBo}) {
        EXPECT_DOUBLE_EQ((*par)[2].UnderskudOverfoertBo, -10000);
        EXPECT_DOUBLE_EQ((*par)[1].UnderskudOverfoertBo, 10000);
      }
    });
  }
}

// ---- The late set-offs ----

struct TSenFixture : TProfilTrin {
  using TProfilTrin::TProfilTrin;
  void Koer() { TNegativZediModregning().BeregnSenTrin(*B, B->BResult); }
};

TEST(VirkHovedTrin, LateSetOffs) {
  {
    SCOPED_TRACE("a negative share tax of 3 000 against income tax 2 000 and special tax 500");
    IBeggeProfiler<TSenFixture>([](TSenFixture& f) {
      f.W().UdbZediHigh[0] = -3000;
      f.R(1).ZediIAlt = 2000;
      f.G().Felt0364[0] = 500;
      f.Koer();
      EXPECT_EQ(f.W().ModregningBrugt[0][0], 2000);
      EXPECT_EQ(f.W().ModregningBrugt[1][0], 500);
      EXPECT_EQ(f.W().Felt0364Modregnet[0], 500);
      EXPECT_EQ(f.R(1).SenTillaeg3, 500);
    });
  }
  {
    SCOPED_TRACE("500 left with a pool of 1 000 at 0.4");
    IBeggeProfiler<TSenFixture>([](TSenFixture& f) {
      f.W().UdbZediHigh[0] = -500;
      f.SetBlok(cBlokRstGldSanSk, 1, 1000);
      f.Koer();
      EXPECT_EQ(f.R(1).SenTillaeg4, 400);
      EXPECT_EQ(f.R(1).RstGldSanSkNegAktie, 1000);
      EXPECT_EQ(f.Blok(cBlokRstGldSanSk, 1), 0);
      EXPECT_EQ(f.R(1).SenTillaeg3, 100);
    });
  }
  {
    SCOPED_TRACE("a spouse offset of 100: the couple's tax unchanged");
    IBeggeProfiler<TSenFixture>([](TSenFixture& f) {
      f.Sambeskat();
      f.W().UdbZediHigh[0] = -100;
      f.R(2).ZediIAlt = 1000;
      f.Koer();
      EXPECT_EQ(f.R(1).SenTillaeg2, 100);
      EXPECT_EQ(f.R(2).SenTillaeg2, -100);
      EXPECT_EQ(f.R(1).SenTillaeg3 + f.R(2).SenTillaeg3, 0);
    });
  }
  {
    // Both builds round the credit to the nearest krone, as the tax module's rule has it.
    SCOPED_TRACE("a tax credit of 1 234.99");
    IBeggeProfiler<TSenFixture>([](TSenFixture& f) {
      f.G().Sum1Blok42[0] = 1234.99;
      f.R(1).ZediIAlt = 5000;
      f.Koer();
      EXPECT_EQ(f.R(1).SenTillaeg1, -1235);
      EXPECT_EQ(f.W().ModregningBrugt[16][0], 1235);
    });
  }
  struct TEjendomRow {
    uint8_t Felt2901;
    double Rest;
  };
  // A negative share tax of 3 000 against a property value tax of 1 000 and nothing else.
  for (const TEjendomRow& r : {TEjendomRow{1, 2000}, TEjendomRow{2, 3000}}) {
    SCOPED_TRACE("field 2901 of " + std::to_string(r.Felt2901));
    IBeggeProfiler<TSenFixture>([&](TSenFixture& f) {
      f.Session.Kunde().RecInd.Bytes("2901").Value[0] = r.Felt2901;
      f.W().UdbZediHigh[0] = -3000;
      f.R(1).EjenZedi = 1000;
      f.Koer();
      EXPECT_EQ(f.R(1).SenTillaeg3, r.Rest);
    });
  }
}

// ---- The labour-market contribution results ----

TEST(VirkHovedTrin, ContributionResults) {
  {
    SCOPED_TRACE("a relief of 500 on 20 000 computed, 18 000 withheld");
    IBeggeProfiler<TProfilTrin>([](TProfilTrin& f) {
      f.G().BeregnPerson[0] = 1;
      f.SetFelt("1201", 1, 250000);
      f.SetFelt("9358", 1, 18000);
      f.R(1).AMBidragLempelse = 500;
      TBidragsTal().BeregnBidragsTal(*f.B);
      EXPECT_EQ(f.R(1).AMBidragIAlt, 19500);
      EXPECT_EQ(f.R(1).AMRestIAlt, 1500);
    });
  }
  {
    SCOPED_TRACE("an undivided estate's survivor shows both persons' figures");
    IBeggeProfiler<TProfilTrin>([](TProfilTrin& f) {
      f.Uskiftet();
      f.G().BeregnPerson[0] = f.G().BeregnPerson[1] = 1;
      f.SetFelt("1201", 1, 100000);
      f.SetFelt("1201", 2, 200000);
      TBidragsTal().BeregnBidragsTal(*f.B);
      EXPECT_EQ(f.R(2).AMBidragAar, 24000);
      EXPECT_EQ(f.R(1).AMBidragAar, 0);
      EXPECT_EQ(f.B->ResultatFoerBo[1].AMBidragAar, 8000);
      EXPECT_EQ(f.B->ResultatFoerPeriode[2].AMBidragAar, 16000);
    });
  }
}

// ---- The part-year adjustment ----

struct TPeriodeFixture : TProfilTrin {
  explicit TPeriodeFixture(const TBeregningsProfil& profil) : TProfilTrin(profil) {
    std::memset(&B->Grundlag, 0, sizeof B->Grundlag);
    std::memset(&B->Satser, 0, sizeof B->Satser);
    for (int i = 0; i < 2; ++i) {
      B->Satser.SundSats[i] = 0.08;
      B->Satser.SatsKommune[i] = 0.17;  // a deficit rate of 0.25
    }
  }
  void Delaar(int p, int32_t dage) {
    Tj->Delaar[p - 1] = true;
    Tj->Dage[p - 1] = dage;
  }
  void Koer(uint16_t personer) {
    B->BResult = B->ResultatFoerPeriode;
    AdjustDelaarsBeregning(*B, personer, B->ResultatFoerPeriode, B->BResult);
  }
};

TEST(VirkHovedTrin, PartYearAdjustment) {
  struct TBundRow {
    double Periode, Skat;
    const char* Tekst;
  };
  for (const TBundRow& r : {TBundRow{150000, 7560, "150.000 / 300.000"}, TBundRow{0, 0, ""}}) {
    SCOPED_TRACE("a period bottom-tax base of " + std::to_string(r.Periode));
    IBeggeProfiler<TPeriodeFixture>([&](TPeriodeFixture& f) {
      f.Delaar(1, 182);
      f.G().PersonligIndkomstTop[0] = r.Periode;
      f.FP(1).BundZediGrundlag = 300000;
      f.FP(1).Bundskat = 15120;
      f.Koer(1);
      EXPECT_EQ(f.R(1).Bundskat, r.Skat);
      EXPECT_EQ(GetResultatTekst(f.R(1).BrokBundskat), r.Tekst);
    });
  }
  {
    SCOPED_TRACE("municipal 24 000, church 2 000, taxable incomes 100 000 and 50 000, 120 church days of 182");
    IBeggeProfiler<TPeriodeFixture>([](TPeriodeFixture& f) {
      f.Delaar(1, 182);
      PersonResultat& fp = f.FP(1);
      fp.KommZedi = 24000;
      fp.KirkeZediHelaar = 2000;
      fp.KirkeDage = 120;
      fp.ZediIndkHelaar = 100000;
      fp.ZediIndkPeriode = 50000;
      f.Koer(1);
      EXPECT_EQ(f.R(1).KommZedi, 12000);
      EXPECT_DOUBLE_EQ(f.R(1).KirkeZedi, 120 * 1000.0 / 182);
    });
  }
  {
    // A taxable income of 20 000 - 30 000 for the period; 4 000 of the deficit pays the bottom tax.
    SCOPED_TRACE("a period deficit of 10 000 at 0.25 against a bottom tax of 1 000");
    IBeggeProfiler<TPeriodeFixture>([](TPeriodeFixture& f) {
      f.Delaar(1, 182);
      f.G().PersonligIndkomstTop[0] = 20000;
      f.G().KapitalindkomstTop[0] = -30000;
      f.FP(1).BundZediGrundlag = 20000;
      f.FP(1).Bundskat = 1000;
      f.Koer(1);
      EXPECT_EQ(f.R(1).Bundskat, 0);
      EXPECT_DOUBLE_EQ(f.R(1).NegZediIndkRest, 6000);
    });
  }
  {
    SCOPED_TRACE("a couple where only person 2 is part-year");
    IBeggeProfiler<TPeriodeFixture>([](TPeriodeFixture& f) {
      f.Sambeskat();
      f.Delaar(2, 184);
      f.G().PersonligIndkomstTop[0] = 100000;
      f.G().PersonligIndkomstTop[1] = 50000;
      for (int p = 1; p <= 2; ++p) {
        PersonResultat& fp = f.FP(p);
        fp.BundZediGrundlag = fp.MellZediGrundlag = fp.TopZediGrundlag = 200000;
        fp.TopZediFoerLoft = 1000;
        fp.MellZediBrutto = 500;
        fp.Bundskat = 10000;
        fp.ZediIndkPeriode = 90000;
        fp.NegZediIndkForbrugt = 50;
      }
      f.Koer(257);
      // Person 1 is the whole-year copy but for the two unrounded taxes and the addition.
      const std::vector<std::string> ventet = {"TopZediFoerLoft", "MellZediBrutto", "ZediIndkPeriode"};
      EXPECT_EQ(UligeMedlemmer(f.R(1), f.FP(1)), ventet);
      EXPECT_EQ(f.R(1).TopZediFoerLoft, 500);
      EXPECT_EQ(f.R(1).Bundskat, 10000);
      EXPECT_EQ(f.R(2).Bundskat, 2500);
    });
  }
}

}  // namespace
