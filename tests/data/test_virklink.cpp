// The business module's hold on the tax data: its locked fields, the line tests that skip them,
// the scheme fields' texts and recomputation, and the two tests that make the disposal due.
#include <gtest/gtest.h>

#include "common/helaarskunde.h"
#include "data/feltmap.h"
#include "data/helaar.h"
#include "data/sspcobj.h"
#include "data/virklink.h"
#include "data/zedikunde.h"

namespace {

class VirkLink : public ::testing::Test {
protected:
  VirkLink() { SaetHelaarsKunde2009(S); }
  TSKundeObj& K() { return *S.ZediKunde().KundeObj; }
  void Ordning(int p, uint8_t o) { S.Kunde().RecInd.Bytes("0184").Value[p - 1] = o; }
  void Linje(int felt) {
    auto l = std::make_unique<TSSpcLineObj>();
    l->Bel[2] = 100;
    GetFeltValueObj(S, felt, 1, 1)->AddLine(std::move(l));
  }
  TKundeSession S;
};

}  // namespace

TEST_F(VirkLink, LockedFieldsAndTheLineTestThatSkipsThem) {
  EXPECT_TRUE(IsVirkLockedFelt(895));
  EXPECT_FALSE(IsVirkLockedFelt(896));
  EXPECT_TRUE(IsVirkLockedFeltStr("2001"));
  EXPECT_FALSE(IsVirkLockedFeltStr("20x1"));
  EXPECT_FALSE(IsVirkLockedFeltStr(""));

  Linje(237);  // locked
  K().AfhVirksomhedsmodul = false;
  EXPECT_TRUE(HasFeltLinesExceptVirk(S, {237}, 1, 1));
  EXPECT_TRUE(HasFeltLinesExceptVirkPairs(S, {{237, 0}}, 1, 1));
  K().AfhVirksomhedsmodul = true;
  EXPECT_FALSE(HasFeltLinesExceptVirk(S, {237, 70000}, 1, 1));
  Linje(427);  // not locked
  EXPECT_TRUE(HasFeltLinesExceptVirk(S, {237, 427}, 1, 1));
  EXPECT_FALSE(HasFeltLinesExceptVirk(S, {237, 427}, 2, 1));
}

TEST_F(VirkLink, SchemeFieldsTextsAndAmounts) {
  const std::vector<int> seks(std::begin(cVirkOrdningFelter), std::end(cVirkOrdningFelter));
  EXPECT_EQ(FeltListText(seks), "237, 213, 488, 440, 431 og 432.");
  EXPECT_EQ(FeltListText({5}), "5.");
  EXPECT_FALSE(AnyFeltNotZero(S, seks, 1));
  S.Kunde().RecInd.Belob("0431").SetBel(2, 1, 10);
  EXPECT_FALSE(AnyFeltNotZero(S, seks, 1));
  EXPECT_TRUE(AnyFeltNotZero(S, seks, 2));
  EXPECT_EQ(VirkOrdningNavn(2), "Kapitalafkastordning (KAO)");
  EXPECT_EQ(VirkOrdningNavn(4), "ikke angivet");

  // A person liable half the year: the whole-year amount follows from column 1.
  S.StamData().Rec.SkplStart[0] = EncodeDateNum(1, 7, 2009);
  TFeltCelle& c = S.Kunde().RecInd.Belob("0213");
  c.SetBel(1, 1, 18400);
  c.SetBel(2, 1, 500);
  RecalcHelaarsFelter(S, {213}, 1);
  EXPECT_NE(c.GetBel(1, 2), 0.0);
  EXPECT_EQ(c.GetBel(1, 1), 18400);
  EXPECT_EQ(c.GetBel(2, 2), 0.0) << "the other person is not touched";
}

TEST_F(VirkLink, CompanyTaxRateAtLoad) {
  struct {
    const char* Name;
    double Sats;
    uint8_t O1, O2;
    uint8_t Civil;
    bool Gjort;
  } const cases[] = {
      {"24 with VSO and PSL", 24, 1, 3, 1, false},
      {"24 with PSL and PSL", 24, 3, 3, 1, true},
      {"25 with VSO", 25, 1, 1, 1, true},
      {"24, single under PSL: person 2 not counted", 24, 3, 1, 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    K().AfhVirksomhedsmodul = true;
    K().HeaderFlag1 = true;
    K().HeaderValue = c.Sats;
    Ordning(1, c.O1);
    Ordning(2, c.O2);
    S.StamData().Rec.CivilSt = c.Civil;
    CheckVirkSelskabsskat(S);
    EXPECT_EQ(K().HeaderFlag1, c.Gjort);
  }
  // Without the module the marker is left alone.
  K().AfhVirksomhedsmodul = false;
  K().HeaderFlag1 = true;
  K().HeaderValue = 1;
  CheckVirkSelskabsskat(S);
  EXPECT_TRUE(K().HeaderFlag1);
}

// The disposal rests on two amounts per person: field 0217 and the capital income after field
// 0121 that the business module's KAO figures are built on; a change of either outdates it.
TEST_F(VirkLink, DisposalOutdatedOnlyForAChangedKaoPerson) {
  struct {
    const char* Name;
    uint8_t O1, O2;
    bool Gift;
    double Ny1, Ny2;        // field 0217 after the snapshot
    double Efter1, Efter2;  // the slot after 0121 after the snapshot
    bool Foraeldet;
  } const cases[] = {
      {"KAO unchanged", 2, 1, false, 100, 0, 40, 0, false},
      {"KAO changed", 2, 1, false, 150, 0, 40, 0, true},
      {"KAO capital income outside the business changed", 2, 1, false, 100, 0, 90, 0, true},
      {"PSL changed: no comparison", 3, 3, false, 150, 0, 90, 0, false},
      {"PSL capital income changed: no comparison", 3, 3, false, 100, 0, 90, 0, false},
      {"person 2 KAO, couple, person 1 changed", 1, 2, true, 150, 0, 40, 0, true},
      {"person 2 KAO, couple, person 1's capital income changed", 1, 2, true, 100, 0, 90, 0, true},
      {"person 2 KAO, single: not compared", 1, 2, false, 150, 0, 90, 0, false},
      {"couple, person 2 changed", 2, 1, true, 100, 7, 40, 0, true},
      {"couple, person 2's capital income changed", 2, 1, true, 100, 0, 40, -7, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    K().AfhVirksomhedsmodul = true;
    K().HeaderFlag1 = true;
    Ordning(1, c.O1);
    Ordning(2, c.O2);
    S.BerParam().Gift = c.Gift;
    TFeltCelle& f = S.Kunde().RecInd.Belob("0217");
    TFeltCelle& efter = S.Kunde().RecInd.Belob(cOfsEfter0121);
    f.SetBel(1, 1, 100);
    f.SetBel(2, 1, 0);
    efter.SetBel(1, 1, 40);
    efter.SetBel(2, 1, 0);
    const TVirkSnapshot snap = TakeVirkSnapshot(S);
    f.SetBel(1, 1, c.Ny1);
    f.SetBel(2, 1, c.Ny2);
    efter.SetBel(1, 1, c.Efter1);
    efter.SetBel(2, 1, c.Efter2);
    EXPECT_EQ(IsOverskudsdisponeringForaeldet(S, snap), c.Foraeldet);
    K().HeaderFlag1 = false;
    EXPECT_FALSE(IsOverskudsdisponeringForaeldet(S, snap)) << "nothing to outdate without a disposal";
  }
}
