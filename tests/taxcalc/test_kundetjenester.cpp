// The computation's data services answered from the customer session.
#include <gtest/gtest.h>

#include "common/helaarskunde.h"

#include "base/exception.h"
#include "base/numdate.h"
#include "data/kommunedata.h"
#include "taxcalc/driver/kundetjenester.h"

namespace {

uint16_t D(int d, int m, int y) { return EncodeDateNum(d, m, y); }

class KundeTjenester : public ::testing::Test {
protected:
  KundeTjenester() {
    SaetHelaarsKunde2009(S);
  }
  TKundeSession S;
  TKundeStamTjenester T{S};
};

TEST_F(KundeTjenester, PartYearAnswersComeFromTheMasterData) {
  TStamdataRec& r = S.StamData().Rec;
  r.SkplStart[0] = D(1, 7, 2009);
  r.Medlem[1] = 0;
  r.IndUdMeldtDato[1] = D(30, 6, 2009);
  EXPECT_EQ(T.GetLiableDays(1), 184);
  EXPECT_EQ(T.GetLiableDays(2), 365);
  EXPECT_EQ(T.CalcLiableMonths(1), 6);
  EXPECT_TRUE(T.HarDelaarsDage(1));
  EXPECT_FALSE(T.HarDelaarsDage(2));
  EXPECT_TRUE(T.IsPartYearToConvert(1));
  EXPECT_FALSE(T.IsPartYearEnteredAsHelaar(1));
  EXPECT_EQ(T.TaelKirkeDage(2), 181);
  TFeltCelle c{};
  c.SetBel(1, 1, 18400);
  T.CalcHelaarsBeloebPair("2207", c, 1);
  EXPECT_NEAR(c.GetBel(1, 2), 36500, 1e-9);
  EXPECT_THROW(T.CalcHelaarsBeloebPair("22x7", c, 1), ERangeError);
}

TEST_F(KundeTjenester, ContributionRatesLiveInTheSession) {
  T.KopierBidragsSatser();
  EXPECT_EQ(T.GetAarSats(2, 2009, true, false, 1), 0.08);
  EXPECT_EQ(T.GetFeltSats(411), 0);
  EXPECT_EQ(T.GetFeltSats(751), 0.08);
  EXPECT_EQ(T.GetAlderFromCpr(D(31, 12, 2009), "0101601234"), 49);
  EXPECT_EQ(T.GetPensionsalder("0106391234"), 67);
}

TEST_F(KundeTjenester, MunicipalityRatesWithAndWithoutTheRegister) {
  const TKommuneSatser gns = T.GetKommuneSatser(true, 751);
  EXPECT_EQ(gns.KommuneNr, 751);
  EXPECT_EQ(gns.KommuneNavn, "Gennemsnitskommune");
  EXPECT_EQ(gns.KommunePct, 24.58);
  EXPECT_EQ(gns.KirkePct, 0.74);
  EXPECT_EQ(gns.AmtPct, 0);
  TKommuneDataOverride reg(ReadKommuneLinks(std::string(KV_RESOURCES) + "/", 2009));
  const TKommuneSatser aarhus = T.GetKommuneSatser(false, 751);
  EXPECT_EQ(aarhus.KommuneNr, 751);
  EXPECT_EQ(aarhus.KommuneNavn, "Aarhus");
  EXPECT_EQ(aarhus.KommunePct, 24.4);
  EXPECT_EQ(aarhus.KirkePct, 0.876);
  const TKommuneSatser ukendt = T.GetKommuneSatser(false, 999);
  EXPECT_EQ(ukendt.KommuneNr, 999);
  EXPECT_EQ(ukendt.KommunePct, 24.58);
}

TEST_F(KundeTjenester, ShiftedYearTest) {
  EXPECT_FALSE(T.HasUdlandBeloeb(1, 1));
  struct Row {
    const char* Felt;  // nullptr: a block of the derived sums
    int Blok;
  } rows[] = {{"0261", 0}, {"0266", 0}, {"7266", 0}, {"0917", 0}, {"0918", 0}, {"0919", 0}, {"0923", 0},
              {nullptr, 60}, {nullptr, 63}, {nullptr, 66}, {nullptr, 69}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Felt ? r.Felt : std::to_string(r.Blok));
    TFeltCelle& c = r.Felt ? S.Kunde().RecInd.Belob(r.Felt) : S.Sum1().Blok(r.Blok);
    c.SetBel(2, 1, 5);
    EXPECT_TRUE(T.HasUdlandBeloeb(2, 1));
    EXPECT_FALSE(T.HasUdlandBeloeb(2, 2)) << "another column";
    EXPECT_FALSE(T.HasUdlandBeloeb(1, 1)) << "another person";
    c.SetBel(2, 1, 0);
  }
  S.Sum1().Blok(61).SetBel(1, 1, 5);
  EXPECT_FALSE(T.HasUdlandBeloeb(1, 1));
  S.StamData().Rec.RegnskPerFra = D(1, 2, 2008);
  EXPECT_TRUE(T.HasUdlandBeloeb(1, 2)) << "an income year starting after January";
  S.StamData().Rec.RegnskPerFra = NoDateNum;
  EXPECT_FALSE(T.HasUdlandBeloeb(1, 2));
  EXPECT_THROW(T.HasUdlandBeloeb(3, 1), ERangeError);
}

}  // namespace
