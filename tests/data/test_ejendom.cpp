// The property business object: defaults, shares, copy and compare of the whole record,
// validation through the property checks, and the record kept byte for byte.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "base/exception.h"
#include "data/ejendom.h"
#include "data/sbemobj.h"
#include "data/sspcobj.h"

namespace {

// Records what the validation hands over and answers as told.
class TKontrolDouble : public IEjendomKontrol {
public:
  int CheckEjendomRecord(uint8_t mode, TEjendomRec& rec, uint16_t& bemNr, std::array<std::string, 3>& linjer,
                         const uint8_t* udlandHoved) override {
    ++Kald;
    Mode = mode;
    std::memcpy(Hoved.data(), udlandHoved, Hoved.size());
    SetArt = rec.Art;
    rec.Art = 99;  // works on a copy
    if (Fejl) {
      bemNr = 4711;
      linjer = {"Ejerandelenes sum ", "må ikke overstige ", "100 %"};
      return 0;
    }
    return 1;
  }
  int CheckEjendomAdvarsel(uint8_t, TEjendomRec&, uint16_t& bemNr, std::array<std::string, 3>& linjer) override {
    ++AdvarselKald;
    if (Fejl) {
      bemNr = 815;
      linjer = {"Antal dage", "", ""};
      return 0;
    }
    return 1;
  }
  bool Fejl = false;
  int Kald = 0, AdvarselKald = 0;
  uint8_t Mode = 0, SetArt = 0;
  std::array<uint8_t, 560> Hoved{};
};

class Ejendom : public ::testing::Test {
protected:
  Ejendom() {
    std::memset(&BerParam, 0, sizeof BerParam);
    Kontrol = std::make_shared<TKontrolDouble>();
  }
  TEjendomKontekst Kontekst() { return TEjendomKontekst{&BerParam, &Zedi, Kontrol}; }

  TBerParamRec BerParam;
  TPrvdZediKundeObj Zedi;
  std::shared_ptr<TKontrolDouble> Kontrol;
};

TEST_F(Ejendom, NewPropertyDefaults) {
  TEjendom enlig(nullptr, Kontekst());
  EXPECT_EQ(enlig.Record.Art, 1);
  EXPECT_EQ(enlig.Record.IDanmark, 1);
  EXPECT_EQ(enlig.GetAndel(1), 100);
  EXPECT_EQ(enlig.GetAndel(2), 0);
  EXPECT_EQ(enlig.Record.BrugFastfrosset, 1);
  EXPECT_EQ(enlig.Record.BrugBegraensning, 1);
  EXPECT_EQ(enlig.Record.AntalVaerdier, 1);
  EXPECT_EQ(enlig.Record.StemmerMedRegister, 1);
  EXPECT_FALSE(enlig.WarningsMode);
  for (uint8_t* flag : {&BerParam.Gift, &BerParam.Samboende}) {
    *flag = 1;
    TEjendom par(nullptr, Kontekst());
    EXPECT_FALSE(par.IsEnlig());
    EXPECT_EQ(par.GetAndel(1), 50);
    EXPECT_EQ(par.GetAndel(2), 50);
    *flag = 0;
  }
  // Everything else is zero.
  TEjendomRec forventet{};
  std::memset(&forventet, 0, sizeof forventet);
  forventet.Art = 1;
  forventet.IDanmark = 1;
  forventet.Andel[0] = 100;
  forventet.BrugFastfrosset = forventet.BrugBegraensning = forventet.AntalVaerdier = forventet.StemmerMedRegister = 1;
  EXPECT_EQ(std::memcmp(&enlig.Record, &forventet, sizeof forventet), 0);
}

TEST_F(Ejendom, KindList) {
  std::vector<std::string> l{"før"};
  TEjendom::FillKindList(l);
  ASSERT_EQ(l.size(), 8u);
  EXPECT_EQ(l[1], "Ingen");
  EXPECT_EQ(l[2], "Helårshus");
  EXPECT_EQ(l[7], "Landbrug");
}

TEST_F(Ejendom, ShareAccessAndAdjustment) {
  TEjendom e(nullptr, Kontekst());
  EXPECT_EQ(e.GetAndel(3), 0);
  e.SetAndel(0, 77);
  EXPECT_EQ(e.GetAndel(1), 100);
  struct {
    double A1, A2;
    int P;
    double Ny1, Ny2;
  } cases[] = {
      {80, 50, 1, 80, 20}, {150, 50, 1, 150, 50}, {80, 0, 1, 80, 0},
      {30, 90, 2, 10, 90}, {100, 100, 1, 100, 0}, {40, 50, 1, 40, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.A1);
    e.SetAndel(1, c.A1);
    e.SetAndel(2, c.A2);
    e.AdjustAndel(c.P);
    EXPECT_EQ(e.GetAndel(1), c.Ny1);
    EXPECT_EQ(e.GetAndel(2), c.Ny2);
  }
  EXPECT_THROW(e.AdjustAndel(3), ERangeError);
  EXPECT_THROW(e.GetUdlZedi(0), ERangeError);
  EXPECT_THROW(e.SetFormueGaeld(3, 1), ERangeError);
  e.SetFormueGaeld(2, 12.5);
  EXPECT_EQ(e.Record.FormueGaeld[1], 12.5);
  e.SetKapIndk(2, 2, 9);
  EXPECT_EQ(e.Record.KapIndk.GetBel(2, 2), 9);
}

TEST_F(Ejendom, PensionAge) {
  BerParam.Pensionsalder[0] = 65;
  BerParam.Alder3112[0] = 65;
  BerParam.Pensionsalder[1] = 67;
  BerParam.Alder3112[1] = 66;
  TEjendom e(nullptr, Kontekst());
  EXPECT_TRUE(e.HasPensionsalder(1));
  EXPECT_FALSE(e.HasPensionsalder(2));
  // What a stored property keeps of it.
  TEjendomRec rec{};
  TStamdataRec st{};
  TakeEjendomStamdata(rec, st, BerParam);
  EXPECT_EQ(rec.Pensionsalder[0], 1);
  EXPECT_EQ(rec.Pensionsalder[1], 0);
}

// Every byte offset of the record: a change there must show in IsSame and travel with Assign.
TEST_F(Ejendom, AssignAndIsSameCoverTheWholeRecord) {
  TEjendom a(nullptr, Kontekst()), b(nullptr, Kontekst());
  ASSERT_TRUE(a.IsSame(b, 0, nullptr, 0));
  const std::size_t proever[] = {0, 9, 215, 236, 323, 335, 336, 337, 338, 347, 659, 680, 776, 785, 793,
                                 797 + 8 * 3, 845, 901, 909, 1200, 1646};
  for (std::size_t ofs : proever) {
    SCOPED_TRACE(ofs);
    TEjendom c(nullptr, Kontekst());
    reinterpret_cast<uint8_t*>(&c.Record)[ofs] ^= 0x5A;
    EXPECT_FALSE(c.IsSame(a, 0, nullptr, 0));
    TEjendom d(nullptr, Kontekst());
    d.Assign(c, 0, nullptr, 0);
    EXPECT_EQ(std::memcmp(&d.Record, &c.Record, sizeof c.Record), 0);
    EXPECT_TRUE(d.IsSame(c, 0, nullptr, 0));
  }
}

TEST_F(Ejendom, FieldsFromTheForeignDwellingAreCompared) {
  TEjendom a(nullptr, Kontekst()), b(nullptr, Kontekst());
  b.SetKapIndk(1, 1, 5000);
  EXPECT_FALSE(a.IsSame(b, 0, nullptr, 0));
  a.Assign(b, 0, nullptr, 0);
  EXPECT_EQ(a.GetKapIndk(1, 1), 5000);
}

TEST_F(Ejendom, TextsCompareByTheirCharactersAndAmountsAsNumbers) {
  TEjendom a(nullptr, Kontekst()), b(nullptr, Kontekst());
  a.Record.Adresse[2].Set("Vej 1");
  b.Record.Adresse[2].Set("Vej 1");
  b.Record.Adresse[2].Chr[20] = 'x';  // behind the text's length
  EXPECT_TRUE(a.IsSame(b, 0, nullptr, 0));
  b.Record.Adresse[2].Set("Vej 2");
  EXPECT_FALSE(a.IsSame(b, 0, nullptr, 0));
  b.Record.Adresse[2].Set("Vej 1");
  a.SetUdlZedi(1, 0.0);
  b.SetUdlZedi(1, -0.0);
  EXPECT_TRUE(a.IsSame(b, 0, nullptr, 0));
}

TEST_F(Ejendom, AssignRefusesAnotherClass) {
  TEjendom a(nullptr, Kontekst());
  TBusinessObj anden;
  EXPECT_THROW(a.Assign(anden, 0, nullptr, 0), EBusinessObjError);
  EXPECT_FALSE(a.IsSame(anden, 0, nullptr, 0));
}

TEST_F(Ejendom, CreateNewKeepsTheCustomerAndStartsWithoutWarnings) {
  TEjendom a(nullptr, Kontekst());
  a.WarningsMode = true;
  std::unique_ptr<TBusinessObj> n(a.CreateNew(nullptr));
  auto* e = dynamic_cast<TEjendom*>(n.get());
  ASSERT_NE(e, nullptr);
  EXPECT_FALSE(e->WarningsMode);
  EXPECT_EQ(e->Kontekst.Kontrol, a.Kontekst.Kontrol);
  EXPECT_EQ(e->Record.Art, 1);
}

TEST_F(Ejendom, ValidateRunsTheCheckOnACopyWithTheComponentsHead) {
  TEjendom e(nullptr, Kontekst());
  e.Record.Art = 4;
  int32_t felt = 0;
  std::string msg = "gammel";
  // Mode 0: only the base validation.
  EXPECT_TRUE(e.Validate(nullptr, 0, felt, msg, 0, 0));
  EXPECT_EQ(Kontrol->Kald, 0);
  EXPECT_TRUE(msg.empty());
  // No components record: 560 zero bytes.
  Kontrol->Hoved.fill(7);
  EXPECT_TRUE(e.Validate(nullptr, 0, felt, msg, 0, 1));
  EXPECT_EQ(Kontrol->Kald, 1);
  EXPECT_EQ(Kontrol->SetArt, 4);
  EXPECT_EQ(e.Record.Art, 4);
  for (uint8_t b : Kontrol->Hoved) ASSERT_EQ(b, 0);
  // With one: its head.
  Zedi.SetHarUdland(true);
  for (std::size_t i = 0; i < 560; ++i) Zedi.UdlandObj->Record[i] = static_cast<uint8_t>(i);
  Zedi.UdlandObj->Record[560] = 0xFF;
  Kontrol->Fejl = true;
  EXPECT_FALSE(e.Validate(nullptr, 0, felt, msg, 0, 1));
  EXPECT_EQ(Kontrol->Hoved[559], static_cast<uint8_t>(559));
  EXPECT_EQ(msg, "Fejl: 4711\r\n\r\nEjerandelenes sum må ikke overstige 100 %");
  EXPECT_EQ(felt, 4711);
}

TEST_F(Ejendom, WarningsModeSetsTheRemarkOnly) {
  TEjendom e(nullptr, Kontekst());
  e.WarningsMode = true;
  Kontrol->Fejl = true;
  int32_t felt = 0;
  std::string msg;
  EXPECT_TRUE(e.Validate(nullptr, 0, felt, msg, 0, 1));
  EXPECT_EQ(felt, 815);
  EXPECT_TRUE(msg.empty());
  EXPECT_EQ(Kontrol->AdvarselKald, 1);
  EXPECT_EQ(Kontrol->Kald, 0);
}

TEST_F(Ejendom, WithoutTheChecksOnlyTheFullValidationRefuses) {
  TEjendom e(nullptr, TEjendomKontekst{&BerParam, &Zedi, nullptr});
  int32_t felt = 0;
  std::string msg;
  EXPECT_TRUE(e.Validate(nullptr, 0, felt, msg, 0, 0));
  EXPECT_THROW(e.Validate(nullptr, 0, felt, msg, 0, 1), Exception);
}

TEST_F(Ejendom, RecordTravelsUnchangedThroughAPropertyLine) {
  TSSpcEjdObj linje;
  for (std::size_t i = 0; i < linje.Record.size(); ++i) linje.Record[i] = static_cast<uint8_t>(i * 7 + 3);
  const auto foer = linje.Record;
  TEjendom e(nullptr, Kontekst());
  e.Record = EjendomFraLinje(linje);
  TEjendom kopi(nullptr, Kontekst());
  kopi.Assign(e, 0, nullptr, 0);
  TSSpcEjdObj ud;
  EjendomTilLinje(kopi.Record, ud);
  EXPECT_EQ(ud.Record, foer);
}

}  // namespace
