// The per-person set-up of the computation slots.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "base/exception.h"
#include "base/numdate.h"
#include "base/unaligned.h"
#include "data/kundesession.h"
#include "data/stamdatarec.h"
#include "taxcalc/driver/zediberegning.h"

namespace {

struct TTjenester : IStamTjenester {
  int32_t Dage = 365;
  bool Helaar = false;
  int32_t GetLiableDays(int) override { return Dage; }
  int32_t CalcLiableMonths(int) override { return Dage == 365 ? 12 : 6; }
  bool HarDelaarsDage(int) override { return Dage != 365; }
  bool IsPartYearToConvert(int) override { return false; }
  bool IsPartYearEnteredAsHelaar(int) override { return Helaar; }
  int32_t TaelKirkeDage(int p) override { return 300 + p; }
  int GetAlderFromCpr(uint16_t, const std::string&) override { return 50; }
  int GetPensionsalder(const std::string&) override { return 65; }
  TKommuneSatser GetKommuneSatser(bool, int16_t) override { return {}; }
  void SaetBidragsSatsPerson(int, int, int, int, int, int) override {}
  void KopierBidragsSatser() override {}
  double GetFeltSats(int16_t nr) override { return nr == 411 ? 0 : 0.08; }
  double GetAarSats(int, int, bool, bool, int) override { return 0.08; }
  bool HasUdlandBeloeb(int, int) override { return false; }
  void CalcHelaarsBeloebPair(const char*, TFeltCelle&, int) override {}
};

class Opsaetning : public ::testing::Test {
protected:
  void SetUp() override {
    Session.AllocGlobalRecords();
    Session.Kunde().IndkomstAar = 2009;
    std::memset(&Stam, 0, sizeof Stam);
    Stam.CivilSt = 1;
    Stam.DodPerson = 1;
    for (int i = 0; i < 2; ++i) {
      Stam.Medlem[i] = 1;
      Stam.IndUdMeldtDato[i] = EncodeDateNum(1, 1, 2009);
      Stam.Satser[i] = {24.5 + i, 0.7, 1.0};
      Stam.BegrPct[i] = 24.0;
      Stam.KommuneNr[i] = 101;
    }
    B = std::make_unique<TZediBeregning>(Session, Stam, StandardAarTabeller(), T);
    TSum1Rec& s = Session.Sum1();
    for (int p = 1; p <= 2; ++p) {
      s.Blok(2).SetBel(p, 1, 100000 * p);
      s.Blok(2).SetBel(p, 2, 200000 * p);
      s.Blok(5).SetBel(p, 1, 5000 * p);
      s.Blok(5).SetBel(p, 2, 6000 * p);
      s.Blok(7).SetBel(p, 2, 700 * p);
      s.Blok(128).SetBel(p, 2, 10);
      s.Blok(143).SetBel(p, 2, 1);
    }
  }
  TKundeSession Session;
  TStamdataRec Stam;
  std::shared_ptr<TTjenester> T = std::make_shared<TTjenester>();
  std::unique_ptr<TZediBeregning> B;
};

TEST_F(Opsaetning, SlotTakesItsPersonsBasesLessTheOffsets) {
  B->Modregning.ModrPersIndkHelaar[1] = 1000;
  B->Modregning.ModrKapIndk[1] = 500;
  B->Modregning.RestUnderskudHelaar[1] = 77;
  B->SetupPersonBeregning(1, 2, 2009, 0, 0, 0);
  const BeregningsGrundlag& g = B->Grundlag;
  EXPECT_EQ(B->PersonISlot(1), 2);
  EXPECT_EQ(g.BeregnPerson[0], 1);
  EXPECT_EQ(g.PersonligIndkomst[0], 400000 - 1000);
  EXPECT_EQ(g.PersonligIndkomstTop[0], 200000);
  EXPECT_EQ(g.Kapitalindkomst[0], 12000);
  EXPECT_EQ(g.KapitalindkomstTop[0], 10000 - 500);
  EXPECT_EQ(g.LigningsmaessigeFradrag[0], 1411);
  EXPECT_EQ(g.PIModregning[0], 77);
  EXPECT_EQ(g.KommuneProcent[0], 25.5);
  EXPECT_EQ(g.AndenKommuneProcent[0], 0);  // no county rate from 2007
  EXPECT_EQ(g.SkattepligtDage[0], 365);
  EXPECT_EQ(g.Maaneder[0], 12);
  EXPECT_EQ(g.Alder[0], 0);  // the context is not set up in this test
  EXPECT_EQ(B->Satser.SundSats[0], 0.08);
  // Slot 2 is untouched.
  EXPECT_EQ(g.PersonligIndkomst[1], 0);
  EXPECT_EQ(B->PersonISlot(2), 0);
}

TEST_F(Opsaetning, TrialAmountReplacesOnlyTheTrialPersonsBase) {
  struct Row {
    const char* name;
    uint8_t kind, trialPerson;
    double pi, piTop, ki, kiTop, lf;
  } rows[] = {
      {"personal income", 1, 1, 42, 42, 6000, 5000, 711},
      {"capital income", 2, 1, 200000, 100000, 42, 42, 711},
      {"deductions", 3, 1, 200000, 100000, 6000, 5000, 42},
      {"another person's trial changes nothing", 2, 2, 200000, 100000, 6000, 5000, 711},
      {"kind 0 changes nothing", 0, 1, 200000, 100000, 6000, 5000, 711},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    B->SetupPersonBeregning(1, 1, 2009, 42, r.kind, r.trialPerson);
    const BeregningsGrundlag& g = B->Grundlag;
    EXPECT_EQ(g.PersonligIndkomst[0], r.pi);
    EXPECT_EQ(g.PersonligIndkomstTop[0], r.piTop);
    EXPECT_EQ(g.Kapitalindkomst[0], r.ki);
    EXPECT_EQ(g.KapitalindkomstTop[0], r.kiTop);
    EXPECT_EQ(g.LigningsmaessigeFradrag[0], r.lf);
  }
}

TEST_F(Opsaetning, DeceasedWithDividedEstateIsSetUpWithoutAmounts) {
  Stam.DodPerson = 2;
  Stam.DodSkifte = 1;
  B->SetupPersonBeregning(1, 1, 2009, 0, 0, 0);
  const BeregningsGrundlag& g = B->Grundlag;
  EXPECT_EQ(g.BeregnPerson[0], 0);
  EXPECT_EQ(g.PersonligIndkomst[0], 0);
  EXPECT_EQ(g.KapitalindkomstTop[0], 0);
  EXPECT_EQ(g.KirkeDage[0], 0);
  EXPECT_EQ(g.KommuneProcent[0], 24.5);
  EXPECT_EQ(g.Kirkemedlem[0], 1);
  EXPECT_EQ(g.KirkeStartTekst[0].Get(), "010109");
  // The survivor is computed.
  B->SetupPersonBeregning(2, 2, 2009, 0, 0, 0);
  EXPECT_EQ(g.BeregnPerson[1], 1);
}

TEST_F(Opsaetning, ChurchMembershipFromTheChurchDate) {
  struct Row {
    const char* name;
    uint8_t medlem;
    uint16_t dato;
    const char *start, *slut;
    uint8_t kirkemedlem;
    int32_t dage;
  } rows[] = {
      {"joined on 1 March", 1, EncodeDateNum(1, 3, 2009), "010309", "311209", 1, 301},
      {"left on 1 January", 0, EncodeDateNum(1, 1, 2009), "010109", "010109", 0, 0},
      {"left on 31 December", 0, EncodeDateNum(31, 12, 2009), "010109", "311209", 1, 301},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Stam.Medlem[0] = r.medlem;
    Stam.IndUdMeldtDato[0] = r.dato;
    B->SetupPersonBeregning(1, 1, 2009, 0, 0, 0);
    const BeregningsGrundlag& g = B->Grundlag;
    EXPECT_EQ(g.KirkeStartTekst[0].Get(), r.start);
    EXPECT_EQ(g.KirkeSlutTekst[0].Get(), r.slut);
    EXPECT_EQ(g.Kirkemedlem[0], r.kirkemedlem);
    EXPECT_EQ(g.KirkeDage[0], r.dage);
  }
}

TEST_F(Opsaetning, LimitedLiabilityRatesAndAllowance) {
  Stam.FBegrSkpl = 1;
  Stam.BegrPct[0] = 32.0;
  T->Dage = 200;
  B->SetupPersonBeregning(1, 1, 2009, 0, 0, 0);
  const BeregningsGrundlag& g = B->Grundlag;
  EXPECT_EQ(g.KommuneProcent[0], 32.0);
  EXPECT_EQ(g.KirkeProcent[0], 0);
  EXPECT_EQ(g.HarPersonfradrag[0], 0);  // part year without the conversion
  Stam.BegrDelAarOmregning[0] = 1;
  Session.Kunde().RecInd.Belob("0202").SetBel(1, 1, 10);
  B->SetupPersonBeregning(1, 1, 2009, 0, 0, 0);
  EXPECT_EQ(g.HarPersonfradrag[0], 1);
  // Health rate 0 in municipality 411.
  Stam.KommuneNr[0] = 411;
  B->SetupPersonBeregning(1, 1, 2009, 0, 0, 0);
  EXPECT_EQ(B->Satser.SundSats[0], 0);
}

TEST_F(Opsaetning, ResearcherIncomeByShare) {
  TIndRec& f = Session.Kunde().RecInd;
  f.Belob("5334").SetBel(1, 1, 100);
  f.Belob("0335").SetBel(1, 1, 20);
  f.Belob("7336").SetBel(1, 1, 3);
  struct Row {
    const char* name;
    uint8_t flag, andel;
    double pct, i25, i33;
  } rows[] = {
      {"no share: 25 %", 1, 0, 25, 123, 0},
      {"share 50: 33 %", 1, 50, 33, 0, 123},
      {"share 150: nothing", 1, 150, 0, 0, 0},
      {"scheme not chosen", 0, 0, 0, 0, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Stam.Pgf48E[0] = r.flag;
    f.Bytes("0727").Value[0] = r.andel;
    B->SetupPersonBeregning(1, 1, 2009, 0, 0, 0);
    EXPECT_DOUBLE_EQ(B->Grundlag.ForskerProcent[0], r.pct);
    EXPECT_EQ(B->Grundlag.ForskerIndk25[0], r.i25);
    EXPECT_EQ(B->Grundlag.ForskerIndk33[0], r.i33);
  }
}

TEST_F(Opsaetning, ClearingKeepsTheShareIncomeSplitAndResetsCounts) {
  BeregningsGrundlag& g = B->Grundlag;
  g.AktieIndkFradrag[0] = 5;
  g.AktieIndkEfterFradrag[0] = 6;
  B->SetupPersonBeregning(1, 1, 2009, 0, 0, 0);
  B->SetupPersonBeregning(2, 2, 2009, 0, 0, 0);
  B->ClearPersonBeregning(1, false);
  EXPECT_EQ(g.PersonligIndkomst[0], 0);
  EXPECT_EQ(g.ForskerIndk33[0], 0);
  EXPECT_EQ(g.KirkeDage[0], 0);
  EXPECT_EQ(g.KommuneProcent[0], 24.5);  // kept without All
  EXPECT_EQ(g.AktieIndkFradrag[0], 5);
  EXPECT_EQ(g.AktieIndkEfterFradrag[0], 6);
  EXPECT_EQ(g.PersonligIndkomst[1], 400000);  // the other slot is untouched
  T->Dage = 100;
  B->SetupPersonBeregning(1, 1, 2009, 0, 0, 0);
  B->ClearPersonBeregning(1, true);
  EXPECT_EQ(g.SkattepligtDage[0], 365);
  EXPECT_EQ(g.Maaneder[0], 12);
  EXPECT_EQ(g.KommuneProcent[0], 0);
  EXPECT_EQ(g.KirkeStartTekst[0].Get(), "");
  EXPECT_EQ(B->PersonISlot(1), 0);
}

// The clearing of one slot's amounts: its half of each pair on both sides of the places of other
// kinds among them, never the other slot's half, nor those places.
TEST_F(Opsaetning, ClearingTakesTheSlotsHalfOfEveryPairAroundTheOtherKinds) {
  BeregningsGrundlag& g = B->Grundlag;
  std::memset(&g, 0x11, sizeof g);
  B->ClearPersonBeregning(2, false);
  const double fyld = g.Nulbeloeb[0];
  for (const TUnalignedPtr<double> par :
       {KV_UNALIGNED(g, PersonligIndkomst), KV_UNALIGNED(g, Sum1Blok102), KV_UNALIGNED(g, Felt0533),
        KV_UNALIGNED(g, Blok1022), KV_UNALIGNED(g, Sum1Blok153), KV_UNALIGNED(g, Sum1Blok164),
        KV_UNALIGNED(g, AktieIndk45), KV_UNALIGNED(g, ForskerIndk33)}) {
    EXPECT_EQ(static_cast<double>(par[0]), fyld);
    EXPECT_EQ(static_cast<double>(par[1]), 0);
  }
  EXPECT_EQ(g.Maaneder[0], g.Maaneder[1]);
  EXPECT_NE(g.Maaneder[1], 0);
  EXPECT_EQ(g.DelaarSkattepligtig[0], 0x11);
  EXPECT_EQ(g.DelaarSkattepligtig[1], 0x11);
  EXPECT_NE(g.KirkeDage[0], 0);
  EXPECT_EQ(g.KirkeDage[1], 0);
  EXPECT_EQ(g.AktieIndkFradrag[1], fyld);  // one of the five kept
}

// Regression: person 2 computed alone in slot 1 drew on person 1's debt-relief pools.
TEST_F(Opsaetning, SlotDrawsOnThePoolsOfItsOwnPerson) {
  TSum1Rec& s = Session.Sum1();
  s.Blok(cBlokRstGldSanSk).SetBel(1, 1, 111);
  s.Blok(cBlokRstGldSanSk).SetBel(2, 1, 222);
  B->SetupPersonBeregning(1, 2, 2009, 0, 0, 0);
  B->ClearPersonBeregning(2, true);
  EXPECT_EQ(B->SlotPulje(cBlokRstGldSanSk, 1).Bel, 222);
  B->SlotPulje(cBlokRstGldSanSk, 1).Bel -= 22;  // consumed in place
  EXPECT_EQ(s.Blok(cBlokRstGldSanSk).GetBel(2, 1), 200);
  EXPECT_EQ(s.Blok(cBlokRstGldSanSk).GetBel(1, 1), 111);
  EXPECT_THROW(B->SlotPulje(cBlokRstGldSanSk, 2), ERangeError);
}

TEST_F(Opsaetning, SlotAndPersonOutsideOneAndTwoAreRangeErrors) {
  EXPECT_THROW(B->SetupPersonBeregning(0, 1, 2009, 0, 0, 0), ERangeError);
  EXPECT_THROW(B->SetupPersonBeregning(3, 1, 2009, 0, 0, 0), ERangeError);
  EXPECT_THROW(B->SetupPersonBeregning(1, 3, 2009, 0, 0, 0), ERangeError);
  EXPECT_THROW(B->ClearPersonBeregning(3, true), ERangeError);
  EXPECT_THROW(B->PersonISlot(0), ERangeError);
}

}  // namespace
