// The shared estate services: resets in the customer file, the tax-exempt-estate fields, the
// choice of the deceased person, the field amount arrays and the foreign-income one-off cells.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/tempenv.h"
#include "data/sbemobj.h"
#include "data/sobjload.h"
#include "data/stamdata.h"
#include "data/zedikunde.h"
#include "data/aabnkunde.h"
#include "data/zedinulstil.h"
#include "taxcalc/foreign/udlandkomprec.h"
#include "taxcalc/estates/skiftetbo.h"
#include "taxmodule/printouts/forms/printdoed.h"
#include "taxmodule/shell/sdimain.h"
#include "taxmodule/shell/skiftetbotjenester.h"
#include "taxmodule/shell/udlandtjenester.h"

namespace {

// A customer file with an estate block in which both persons have amounts, and a line on one.
class EstateFile : public testing::Test {
protected:
  void SetUp() override {
    (new TSObjLoad())->Register();
    TPrvdStamdataObj stam;
    ASSERT_TRUE(SaveStamdataToFile(File, stam));
    Bo.LoadSkiftetBo(File);
    for (int person = 1; person <= 2; ++person) {
      TDoedsboRec rec{};
      rec.PersonNy = 2;
      rec.SetFelt(25101, 1000.0 * person);
      rec.SetFelt(25236, 10.0 * person);
      rec.SetFelt(25512, 7.0 * person);
      rec.SetFelt(25711, 3.0 * person);
      ASSERT_TRUE(SaveDoedsboRecord(File, Bo.Aktuelt(), person, rec));
    }
    Bo.Aktuelt().Beloeb(DoedsboBeloebIndeks(25236)).GetValue(2).AddLine(std::make_unique<TSSpcLineObj>());
    ASSERT_TRUE(SaveDoedsboToFile(File, Bo.Aktuelt()));
    TMainForm::GlobalDataChanged() = false;
  }
  void TearDown() override { TMainForm::GlobalDataChanged() = false; }

  // The person's record as a fresh estate object reads it from the file.
  TDoedsboRec FromFile(int person) {
    TSkiftetBo fresh(std::make_shared<TSkiftetBoBeregning>(Kunde));
    fresh.LoadSkiftetBo(File);
    TDoedsboRec rec;
    GetDoedsboRecord(fresh.Aktuelt(), person, rec);
    return rec;
  }
  int LinesInFile(int person, int32_t felt) {
    TSkiftetBo fresh(std::make_shared<TSkiftetBoBeregning>(Kunde));
    fresh.LoadSkiftetBo(File);
    return fresh.Aktuelt().Beloeb(DoedsboBeloebIndeks(felt)).GetValue(person).Count();
  }

  TTempDir Dir;
  TPrvdLoaderScope Loaders;
  std::string File = Dir.File("1.9D1");
  TKundeSession Kunde;
  TSkiftetBo Bo{std::make_shared<TSkiftetBoBeregning>(Kunde)};
};

TEST_F(EstateFile, ResetOfOnePersonLeavesTheOtherByteForByte) {
  const TDoedsboRec before = FromFile(2);
  ResetSkiftetBoPerson(Bo, File, 1);
  const TDoedsboRec after = FromFile(2);
  EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
  TDoedsboRec cleared{};
  cleared.PersonNy = 1;
  const TDoedsboRec p1 = FromFile(1);
  EXPECT_EQ(std::memcmp(&p1, &cleared, sizeof p1), 0);
}

TEST_F(EstateFile, ClearingTheMemoryLeavesTheFileAlone) {
  SkiftetBoRecord(Bo).SetFelt(25101, 5);
  ClearSkiftetBoMemory(Bo);
  EXPECT_EQ(SkiftetBoRecord(Bo).Felt(25101), 0);
  EXPECT_EQ(SkiftetBoRecord(Bo).PersonNy, 1);
  for (int person = 1; person <= 2; ++person) {
    EXPECT_EQ(Bo.Aktuelt().Beloeb(DoedsboBeloebIndeks(25101)).GetValue(person).Amount, 0);
    EXPECT_EQ(Bo.Aktuelt().PersonNy[person - 1], 1);
  }
  EXPECT_EQ(FromFile(2).Felt(25101), 2000);
}

TEST_F(EstateFile, TaxExemptEstateFieldsAreFoundAndCleared) {
  EXPECT_FALSE(CheckSkattefriBo(Bo, 2, File));
  ResetSkattefriBo(Bo, 1, File);  // the first kind: nothing happens
  EXPECT_FALSE(TMainForm::GlobalDataChanged());
  EXPECT_EQ(FromFile(1).Felt(25236), 10);

  ResetSkattefriBo(Bo, 2, File);
  EXPECT_TRUE(TMainForm::GlobalDataChanged());
  EXPECT_TRUE(CheckSkattefriBo(Bo, 2, File));
  for (int person = 1; person <= 2; ++person) {
    const TDoedsboRec rec = FromFile(person);
    EXPECT_EQ(rec.Felt(25236), 0);
    EXPECT_EQ(rec.Felt(25101), 1000.0 * person);  // other fields stay
    EXPECT_EQ(rec.Felt(25512), 7.0 * person);
  }
  EXPECT_EQ(LinesInFile(2, 25236), 0);
}

TEST_F(EstateFile, OneOffFieldsAreCleared) {
  ResetEngangsFields(Bo, File);
  EXPECT_TRUE(TMainForm::GlobalDataChanged());
  for (int person = 1; person <= 2; ++person) {
    EXPECT_EQ(FromFile(person).Felt(25512), 0);
    EXPECT_EQ(FromFile(person).Felt(25236), 10.0 * person);
  }
}

TEST(SkiftetBoTjenester, FirstEstateKindIsNeverTaxExemptWithoutReadingTheFile) {
  TKundeSession kunde;
  TSkiftetBo bo(std::make_shared<TSkiftetBoBeregning>(kunde));
  EXPECT_FALSE(CheckSkattefriBo(bo, 1, "/no/such/folder/1.9D1"));
  EXPECT_FALSE(bo.Loaded());
}

TEST(SkiftetBoTjenester, TestsOnTheEstateRecord) {
  TDoedsboRec rec{};
  EXPECT_TRUE(IsSkattefriBoFieldsZero(rec));
  rec.SetFelt(25237, -0.0);
  EXPECT_TRUE(IsSkattefriBoFieldsZero(rec));
  rec.SetFelt(25237, 0.01);
  EXPECT_FALSE(IsSkattefriBoFieldsZero(rec));
  EXPECT_FALSE(HasOpsparetOverskud(rec));
  rec.SetFelt(25717, -1);
  EXPECT_TRUE(HasOpsparetOverskud(rec));
}

TEST(SkiftetBoTjenester, ChoiceOfTheDeceasedPersonAndCoupleTest) {
  struct {
    uint8_t Civil, Doed;
    int Person;
  } const cases[] = {{1, 1, 0}, {1, 2, 1}, {1, 3, 2}, {1, 4, 0}, {2, 4, 0}, {2, 2, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.Civil) << "/" << int(c.Doed));
    TStamdataRec stam{};
    stam.CivilSt = c.Civil;
    stam.DodPerson = c.Doed;
    EXPECT_EQ(ChooseSkiftetBoPerson(true, stam), c.Person);
  }
  EXPECT_TRUE(IsUskiftetBoCouple(1, 2, 2));
  EXPECT_FALSE(IsUskiftetBoCouple(2, 2, 2));
  EXPECT_FALSE(IsUskiftetBoCouple(1, 1, 2));
  EXPECT_FALSE(IsUskiftetBoCouple(3, 4, 1));
}

TEST(SkiftetBoTjenester, LineNumbersOfThePrintout) {
  struct {
    int Ind, Ud;
    const char* Tekst;
  } const cases[] = {{0, 1, "1"}, {9, 10, "10"}, {99, 100, "10"}};
  for (const auto& c : cases) {
    int n = c.Ind;
    std::string t;
    NextLineNo(n, t);
    EXPECT_EQ(n, c.Ud);
    EXPECT_EQ(t, c.Tekst);
  }
}

TEST(SkiftetBoTjenester, FieldAmountsToAndFromTheArray) {
  TKundeSession s;
  s.AllocGlobalRecords();
  InitZediData(s, 0, 0, false, cZediKundeBeskrivelse);
  TIndRec& r = s.Kunde().RecInd;
  for (int p = 1; p <= 2; ++p)
    for (int k = 1; k <= 2; ++k) r.Belob("1201").SetBel(p, k, 10 * p + k);
  const int32_t felter[] = {1201, 310};
  std::vector<TFeltBeloeb> a(2, TFeltBeloeb{-1, -1, -1, -1});
  LoadFieldAmounts(s, 2, felter, a);
  EXPECT_EQ(a[0], (TFeltBeloeb{-1, -1, 21, 22}));  // person 1's places untouched
  EXPECT_EQ(a[1], (TFeltBeloeb{-1, -1, 0, 0}));
  a[1] = {5, 6, 7, 8};
  StoreFieldAmounts(s, 1, felter, a);
  EXPECT_EQ(r.Belob("0310").GetBel(1, 1), 5);
  EXPECT_EQ(r.Belob("0310").GetBel(1, 2), 6);
  EXPECT_EQ(r.Belob("0310").GetBel(2, 1), 0);
  EXPECT_EQ(r.Belob("1201").GetBel(2, 1), 21);
  std::vector<TFeltBeloeb> kort(1);
  EXPECT_THROW(LoadFieldAmounts(s, 1, felter, kort), ERangeError);
}

// Only the person's one-off cells of every § 33 A and country block become 0.
TEST(UdlandTjenester, ClearUdlandPersonClearsOnlyThatPersonsCells) {
  TKundeSession s;
  s.AllocGlobalRecords();
  TMainForm::GlobalDataChanged() = false;
  ClearUdlandPerson(s, 1);  // no foreign-income record
  EXPECT_FALSE(TMainForm::GlobalDataChanged());

  s.ZediKunde().SetHarUdland(true);
  std::vector<uint8_t>& bytes = s.ZediKunde().UdlandObj->Record;
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 1);
  const std::vector<uint8_t> before = bytes;
  ClearUdlandPerson(s, 2);
  EXPECT_TRUE(TMainForm::GlobalDataChanged());
  TMainForm::GlobalDataChanged() = false;

  std::vector<bool> expectZero(bytes.size(), false);
  auto mark = [&](std::size_t blokStart, std::size_t ofs) {
    for (int k = 0; k < 2; ++k)
      for (int b = 0; b < 8; ++b) expectZero[blokStart + ofs + 16 + 8 * k + b] = true;  // person 2
  };
  for (int i = 0; i < 2; ++i) {
    const std::size_t start = offsetof(TUdlandKompRec, Blok33A) + i * sizeof(T33ABlok);
    mark(start, T33ABlok::OfsEngangsIndtaegt);
    mark(start, T33ABlok::OfsEngangsUdgift);
  }
  for (int i = 0; i < 16; ++i) {
    const std::size_t start = offsetof(TUdlandKompRec, LandBlok) + i * sizeof(TLandBlok);
    mark(start, TLandBlok::OfsEngangsIndtaegt);
    mark(start, TLandBlok::OfsEngangsUdgift);
  }
  int zeroed = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (expectZero[i]) {
      ++zeroed;
      ASSERT_EQ(bytes[i], 0) << i;
    } else {
      ASSERT_EQ(bytes[i], before[i]) << i;
    }
  }
  EXPECT_EQ(zeroed, 18 * 2 * 2 * 8);
}

}  // namespace
