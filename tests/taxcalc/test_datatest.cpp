// The data presence tests over the customer's records and the return form kinds.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "base/exception.h"
#include "base/numdate.h"
#include "data/ejendomrec.h"
#include "data/sbemobj.h"
#include "data/sspcobj.h"
#include "taxcalc/driver/datatest.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/virkberegning.h"

namespace {

class DataTest : public ::testing::Test {
protected:
  DataTest() {
    std::memset(StamData.get(), 0, sizeof *StamData);
    std::memset(&BerParam, 0, sizeof BerParam);
    StamData->RegnskPerFra = EncodeDateNum(1, 1, 2009);
  }
  TDataKilde Kilde() { return TDataKilde{*Kunde, *Sum1, BerParam, *StamData, &Zedi, BerData}; }
  void Saet(const char* nr, int p, int c, double v) { Kunde->RecInd.Belob(nr).SetBel(p, c, v); }
  void Ejendom(uint8_t art, bool iDanmark, double andel1, double andel2, bool registreret) {
    auto linje = new TSSpcEjdObj();
    TEjendomRec e = EjendomFraLinje(*linje);
    e.Art = art;
    e.IDanmark = iDanmark;
    e.Andel[0] = andel1;
    e.Andel[1] = andel2;
    e.StemmerMedRegister = registreret;
    EjendomTilLinje(e, *linje);
    Zedi.Ejendomme->Add(linje);
  }

  std::unique_ptr<TKundeRec> Kunde = std::make_unique<TKundeRec>();
  std::unique_ptr<TSum1Rec> Sum1 = std::make_unique<TSum1Rec>();
  std::unique_ptr<TStamdataRec> StamData = std::make_unique<TStamdataRec>();
  TBerParamRec BerParam;
  TPrvdZediKundeObj Zedi;
  std::function<double(int)> BerData = [](int) { return 0.0; };
};

TEST_F(DataTest, HasVirkBeloebFindsEveryBusinessField) {
  const char* felter[] = {"0213", "0221", "0874", "0237", "0246", "0440", "0445", "0205", "0226", "0227", "0241",
                          "0230", "0236", "0257", "0269", "0270", "0276", "0277", "0278", "0280", "0431", "0432",
                          "0434", "0435", "0438", "0467", "0473", "0488", "0531", "0593", "0598", "0215", "0931",
                          "0825", "0895", "2001", "0296", "0297", "0415", "0418", "0291", "0289", "0292"};
  ASSERT_EQ(std::size(felter), 43u);
  EXPECT_FALSE(HasVirkBeloeb(*Kunde, 1, 1));
  for (const char* nr : felter) {
    SCOPED_TRACE(nr);
    Saet(nr, 2, 1, -0.01);  // negative amounts count
    EXPECT_TRUE(HasVirkBeloeb(*Kunde, 2, 1));
    EXPECT_FALSE(HasVirkBeloeb(*Kunde, 2, 2));
    EXPECT_FALSE(HasVirkBeloeb(*Kunde, 1, 1));
    Saet(nr, 2, 1, 0);
  }
  Saet("0200", 1, 1, 5);  // not a business field
  EXPECT_FALSE(HasVirkBeloeb(*Kunde, 1, 1));
  EXPECT_THROW(HasVirkBeloeb(*Kunde, 3, 1), ERangeError);
  EXPECT_THROW(HasVirkBeloeb(*Kunde, 1, 0), ERangeError);
}

TEST_F(DataTest, CheckPersonOgAegtefaelleLooksAtTheSpouseInAnUndividedEstate) {
  Saet("0213", 2, 1, 100);
  EXPECT_FALSE(CheckPersonOgAegtefaelle(BerParam, *Kunde, 1));
  EXPECT_TRUE(CheckPersonOgAegtefaelle(BerParam, *Kunde, 2));
  BerParam.UskiftetBo = 1;
  EXPECT_TRUE(CheckPersonOgAegtefaelle(BerParam, *Kunde, 1));
  Saet("0213", 2, 1, 0);
  Saet("0213", 2, 2, 100);  // column 2 never counts here
  EXPECT_FALSE(CheckPersonOgAegtefaelle(BerParam, *Kunde, 1));
}

struct TEjdSpec {
  uint8_t Art;
  bool IDanmark;
  double Andel1;
  bool Registreret;
};

struct TEjerandelCase {
  const char* Navn;
  std::vector<TEjdSpec> Ejendomme;
  int Lokation, Registrering;
  bool Ventet;
};

TEST_F(DataTest, HasEjerandelForPerson) {
  const TEjerandelCase cases[] = {
      {"no properties", {}, 0, 0, false},
      {"kind 1 never counts", {{1, true, 100, true}}, 0, 0, false},
      {"kind 0 never counts", {{0, true, 100, true}}, 0, 0, false},
      {"no share", {{2, true, 0, true}}, 0, 0, false},
      {"owned, any", {{2, true, 50, false}}, 0, 0, true},
      {"Denmark asked, abroad owned", {{2, false, 50, false}}, 1, 0, false},
      {"abroad asked, abroad owned", {{2, false, 50, false}}, 2, 0, true},
      {"registered asked", {{2, true, 50, true}, {3, true, 50, false}}, 1, 1, true},
      {"not registered asked", {{2, true, 50, true}, {3, true, 50, false}}, 1, 2, true},
      {"only registered, one is not", {{2, true, 50, true}, {3, true, 50, false}}, 1, 3, false},
      {"only registered, all are", {{2, true, 50, true}}, 1, 3, true},
      {"only registered, the other is abroad", {{2, true, 50, true}, {3, false, 50, false}}, 1, 3, true},
      {"only unregistered, one is registered", {{2, true, 50, true}, {3, true, 50, false}}, 0, 4, false},
      {"only unregistered, the registered is not owned", {{2, true, 0, true}, {3, true, 50, false}}, 0, 4, true},
      {"registration filter above 4", {{2, true, 50, true}}, 0, 5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Navn);
    Zedi.Ejendomme->Clear(true);
    for (const auto& e : c.Ejendomme) Ejendom(e.Art, e.IDanmark, e.Andel1, 100 - e.Andel1, e.Registreret);
    EXPECT_EQ(HasEjerandelForPerson(Zedi, 1, c.Lokation, c.Registrering), c.Ventet);
  }
  EXPECT_THROW(HasEjerandelForPerson(Zedi, 0, 0, 0), ERangeError);
}

TEST_F(DataTest, HasBeregningsBeloeb) {
  EXPECT_FALSE(HasBeregningsBeloeb(Kilde(), 1, 1));
  for (int sum : {131, 230, 132}) {
    SCOPED_TRACE(sum);
    Sum1->Sum(sum).SetBel(2, 2, -1);
    EXPECT_TRUE(HasBeregningsBeloeb(Kilde(), 2, 2));
    EXPECT_FALSE(HasBeregningsBeloeb(Kilde(), 2, 1));
    Sum1->Sum(sum).SetBel(2, 2, 0);
  }
  BerData = [](int p) { return p == 2 ? 7.0 : 0.0; };
  EXPECT_TRUE(HasBeregningsBeloeb(Kilde(), 2, 1));
  EXPECT_FALSE(HasBeregningsBeloeb(Kilde(), 1, 1));
  // Without the computation the answer is not known: say so rather than answer false.
  BerData = nullptr;
  EXPECT_THROW(HasBeregningsBeloeb(Kilde(), 1, 1), Exception);
  Sum1->Sum(131).SetBel(1, 1, 1);
  EXPECT_TRUE(HasBeregningsBeloeb(Kilde(), 1, 1));
}

TEST_F(DataTest, HasUdlandBeloeb) {
  EXPECT_FALSE(HasUdlandBeloeb(Kilde(), 1, 1));
  for (const char* nr : {"0261", "0266", "7266", "0917", "0918", "0919", "0923"}) {
    SCOPED_TRACE(nr);
    Saet(nr, 1, 2, 3);
    EXPECT_TRUE(HasUdlandBeloeb(Kilde(), 1, 2));
    EXPECT_FALSE(HasUdlandBeloeb(Kilde(), 1, 1));
    EXPECT_FALSE(HasUdlandBeloeb(Kilde(), 2, 2));
    Saet(nr, 1, 2, 0);
  }
  for (int sum : {61, 64, 67, 70}) {
    SCOPED_TRACE(sum);
    Sum1->Sum(sum).SetBel(2, 1, 1);
    EXPECT_TRUE(HasUdlandBeloeb(Kilde(), 2, 1));
    Sum1->Sum(sum).SetBel(2, 1, 0);
  }
  // A shifted income year that starts on 1 July: true whatever the amounts.
  StamData->RegnskPerFra = EncodeDateNum(1, 7, 2008);
  EXPECT_TRUE(HasUdlandBeloeb(Kilde(), 1, 1));
  // No date counts as January.
  StamData->RegnskPerFra = NoDateNum;
  EXPECT_FALSE(HasUdlandBeloeb(Kilde(), 1, 1));
  StamData->RegnskPerFra = 0x10000 + 200;
  EXPECT_FALSE(HasUdlandBeloeb(Kilde(), 1, 1));
}

TEST_F(DataTest, HasLagretVirkData) {
  auto rec = std::make_unique<TUdlandKompRec>();
  InitVirkBeregningRecord(*rec);
  rec->SetSektionFlag(3, 2, 1);
  StoreVirkBeregningRecord(*rec, Zedi, *Kunde);
  Kunde->SetKomponentMark(0);
  EXPECT_FALSE(HasLagretVirkData(Kilde(), 2, true, true));  // no marker: nothing is read
  Kunde->SetKomponentMark(1);
  EXPECT_TRUE(HasLagretVirkData(Kilde(), 2, true, false));
  EXPECT_FALSE(HasLagretVirkData(Kilde(), 2, false, true));
  EXPECT_FALSE(HasLagretVirkData(Kilde(), 1, true, true));
  EXPECT_EQ(Kunde->GetKomponentMark(), 1);
  Zedi.SetHarUdland(false);
  EXPECT_FALSE(HasLagretVirkData(Kilde(), 2, true, true));
}

TEST_F(DataTest, FieldGroupsByColumn) {
  struct {
    const char* Nr;
    bool Kolonne1, Kolonne2;
  } cases[] = {
      {"0001", false, true}, {"0013", false, true}, {"0021", true, false}, {"0033", true, true},
      {"0043", true, false}, {"0051", false, true}, {"0105", true, true}, {"0121", false, true},
  };
  EXPECT_FALSE(HasFelter0001Til0121(*Kunde, 1));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Nr);
    for (int col = 1; col <= 2; ++col) {
      Saet(c.Nr, 2, col, 1);
      EXPECT_EQ(HasFelter0001Til0121(*Kunde, 2), col == 1 ? c.Kolonne1 : c.Kolonne2) << col;
      EXPECT_FALSE(HasFelter0001Til0121(*Kunde, 1));
      Saet(c.Nr, 2, col, 0);
    }
  }
  Saet("0455", 1, 2, -4);
  EXPECT_TRUE(HasFelt0455(*Kunde, 1, 2));
  EXPECT_FALSE(HasFelt0455(*Kunde, 1, 1));
}

struct TBlanketCase {
  const char* Navn;
  uint8_t Type2901, Gift, Samboende, Begr, Skiftet, Uskiftet, Afdoed;
  uint8_t Med1, Art1, Med2, Art2;
};

TEST_F(DataTest, GetBlanketType) {
  const TBlanketCase cases[] = {
      {"single", 1, 0, 0, 0, 0, 0, 0, 1, 3, 0, 0},
      {"married", 1, 1, 0, 0, 0, 0, 0, 1, 3, 1, 3},
      {"cohabiting", 1, 0, 1, 0, 0, 0, 0, 1, 3, 1, 3},
      {"preliminary, whatever the estate", 2, 1, 0, 1, 1, 1, 3, 1, 2, 1, 2},
      {"limited liability", 1, 1, 0, 1, 1, 0, 1, 1, 5, 1, 5},
      {"divided estate, person 1 died", 1, 1, 0, 0, 1, 0, 1, 1, 6, 1, 3},
      {"divided estate, both died", 1, 1, 0, 0, 1, 0, 3, 1, 6, 1, 6},
      {"undivided estate, person 2 died", 1, 1, 0, 0, 0, 1, 2, 1, 3, 0, 0},
      {"undivided estate, person 1 died", 1, 1, 0, 0, 0, 1, 1, 0, 0, 1, 3},
      {"unknown computation type", 0, 1, 0, 1, 1, 0, 1, 1, 3, 1, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Navn);
    Kunde->RecInd.Bytes("2901").Value[0] = c.Type2901;
    BerParam.Gift = c.Gift;
    BerParam.Samboende = c.Samboende;
    BerParam.BegrSkattepligt = c.Begr;
    BerParam.SkiftetBo = c.Skiftet;
    BerParam.UskiftetBo = c.Uskiftet;
    BerParam.AfdoedPerson = c.Afdoed;
    TBlanketTypeRec ud;
    std::memset(&ud, 0xEE, sizeof ud);
    GetBlanketType(BerParam, ud, *Kunde);
    EXPECT_EQ(ud.Person1Med, c.Med1);
    EXPECT_EQ(ud.Person1Art, c.Art1);
    EXPECT_EQ(ud.Person2Med, c.Med2);
    EXPECT_EQ(ud.Person2Art, c.Art2);
    EXPECT_EQ(ud.Urort, 0xEE);
  }
}

}  // namespace
