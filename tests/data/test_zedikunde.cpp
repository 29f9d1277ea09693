// The tax customer block in a customer file: round trips, older layouts, resets and damage.
#include <gtest/gtest.h>

#include <cstdio>

#include "base/clock.h"
#include "data/kundesession.h"
#include "data/sobjload.h"
#include "data/doedsbo.h"
#include "data/zedikunde.h"
#include "modeltestutil.h"

namespace {

class ZediKundeFil : public ::testing::Test {
protected:
  void SetUp() override { (new TSObjLoad())->Register(); }
  TPrvdLoaderScope Loaders;
  TClockOverride Clock{40178.5};
  TTempDir Dir;
};

TEST_F(ZediKundeFil, NewBlockSavedReloadedAndSavedAgainIsByteIdentical) {
  TPrvdZediKundeObj blok;
  ASSERT_TRUE(SaveZediKundeToFile(Dir.File("a.dat"), blok));
  uint16_t version = 0;
  auto back = LoadZediKundeFromFile(Dir.File("a.dat"), version);
  ASSERT_TRUE(back);
  EXPECT_EQ(version, 102);
  EXPECT_EQ(back->KundeObj->IndObj->Count(), 511);
  ASSERT_TRUE(SaveZediKundeToFile(Dir.File("b.dat"), *back));
  EXPECT_EQ(ReadFileBytes(Dir.File("a.dat")), ReadFileBytes(Dir.File("b.dat")));
}

TEST_F(ZediKundeFil, FilledBlockSurvivesAndReplacesInPlace) {
  TKundeSession s;
  s.AllocGlobalRecords();
  TPrvdZediKundeObj blok;
  blok.SetHarUdland(true);
  blok.UdlandObj->Record[100] = 9;
  blok.UdlandObj->GetLines(18, 2, 5).AddLine(std::make_unique<TSSpcLineObj>());
  blok.Ejendomme->Add(new TSSpcEjdObj());
  blok.AfhRegnskabsmodul = true;
  blok.KundeObj->Kommentar->SetValue("Hansen");
  s.Kunde().RecInd.Belob("1119").SetBel(2, 2, 1119);
  CopyRecordToFelter(blok, s.Kunde());
  const std::string file = Dir.File("k.dat");
  ASSERT_TRUE(SaveZediKundeToFile(file, blok));
  ASSERT_TRUE(SaveZediKundeToFile(file, blok));  // replaces the block
  uint16_t v = 0;
  auto back = LoadZediKundeFromFile(file, v);
  ASSERT_TRUE(back);
  EXPECT_EQ(RecordOf(*back), RecordOf(blok));
  std::memset(&s.Kunde(), 0, sizeof(TKundeRec));
  CopyFelterToRecord(*back, s.Kunde());
  EXPECT_EQ(s.Kunde().RecInd.Belob("1119").GetBel(2, 2), 1119);
  EXPECT_EQ(s.Kunde().GetKomponentMark(), 1);
  EXPECT_EQ(s.Kunde().KundeId.Get(), "Hansen");
}

TEST_F(ZediKundeFil, FileWithoutTheBlockGivesNothing) {
  TPrvdDoedsboObj bo;
  ASSERT_TRUE(SaveDoedsboToFile(Dir.File("a.dat"), bo));
  uint16_t v = 0;
  EXPECT_EQ(LoadZediKundeFromFile(Dir.File("a.dat"), v), nullptr);
}

// A block record as written by an older program, built from today's pieces.
std::string BlockRecord(const TPrvdZediKundeObj& b, bool withVirkList) {
  std::string r = RecordOf(b);
  if (withVirkList) return r;
  return r.substr(0, r.size() - RecordOf(*b.VirkRegnskOplListe).size());
}

TEST(ZediKundeBlok, WithoutUdlandThereIsNoComponentsRecord) {
  TBlockVersionScope v(102);
  TPrvdZediKundeObj b;
  const std::string r = RecordOf(b);
  EXPECT_EQ(r.find(Le16(cIdUdland) + std::string(64842, '\0')), std::string::npos);
  auto back = LoadAs<TPrvdZediKundeObj>(r);
  ASSERT_TRUE(back);
  EXPECT_FALSE(back->UdlandActive);
  EXPECT_EQ(back->UdlandObj, nullptr);
}

TEST(ZediKundeBlok, OlderBlockWithoutBusinessListGetsOneLine) {
  TBlockVersionScope v(102);
  TPrvdZediKundeObj b;
  auto back = LoadAs<TPrvdZediKundeObj>(BlockRecord(b, false) + Le16(9999));
  ASSERT_TRUE(back);
  ASSERT_EQ(back->VirkRegnskOplListe->GetCount(), 1);
  EXPECT_NE(dynamic_cast<TSSpcVirkRegnskOplObj*>(back->VirkRegnskOplListe->GetItem(0)), nullptr);
  EXPECT_NE(RecordOf(*back), RecordOf(b));  // now writes the list with its line
}

TEST(ZediKundeBlok, Version100BlockLoadsWithTheUpgradeFieldsAndSavesCurrent) {
  // Field list of version 100: the standard list less the 48 later fields and no payments record.
  TPrvdZediKundeObj b;
  auto& felter = *b.KundeObj->IndObj->Felter;
  for (int i = felter.GetCount() - 1; i >= 0; --i) {
    const std::string nr = static_cast<TSFeltObj*>(felter.GetItem(i))->GetFeltNr();
    const bool later = nr == "0727" || nr == "9003" || nr == "9013" || nr == "9023" ||
                       (StandardFeltArt(nr) == TFeltArt::Belob &&
                        std::string("0334 4334 5334 0335 0336 4336 5336 0337 0338 4338 5338 0339 4339 5339 1334 "
                                    "1335 1336 9334 9336 8334 8336 7336 6357 7357 8357 6358 7358 8358 1135 1136 "
                                    "1137 1019 0235 0426 0605 9000 9001 9002 9010 9011 9012 9020 9021 9022")
                                .find(nr) != std::string::npos);
    if (later) FreeAt(felter, i);
  }
  ASSERT_EQ(felter.GetCount(), 511 - 48);
  std::string rec = RecordOf(b);
  const std::string payments = RecordOf(*b.KundeObj->IndObj->Frivillige);
  const auto at = rec.find(payments);
  ASSERT_NE(at, std::string::npos);
  rec.erase(at, payments.size());

  TBlockVersionScope v(100);
  auto back = LoadAs<TPrvdZediKundeObj>(rec);
  ASSERT_TRUE(back);
  const auto& l = *back->KundeObj->IndObj;
  ASSERT_EQ(l.Count(), 511);
  const char* expected[] = {"0334", "4334", "5334", "0335", "0336", "4336", "5336", "0337", "0338", "4338", "5338",
                            "0339", "4339", "5339", "0727", "1334", "1335", "1336", "9334", "9336", "8334", "8336",
                            "7336", "6357", "7357", "8357", "6358", "7358", "8358", "1135", "1136", "1137", "1019",
                            "0235", "0426", "0605", "9000", "9001", "9002", "9003", "9010", "9011", "9012", "9013",
                            "9020", "9021", "9022", "9023"};
  for (int i = 0; i < 48; ++i) EXPECT_EQ(l.GetFelt(463 + i)->GetFeltNr(), expected[i]) << i;
  TBlockVersionScope cur(102);
  auto again = LoadAs<TPrvdZediKundeObj>(RecordOf(*back));  // written with the payments record
  ASSERT_TRUE(again);
  EXPECT_EQ(again->KundeObj->IndObj->Count(), 511);
}

TEST(ZediKundeBlok, DamagedPropertyIsNamedInTheError) {
  TBlockVersionScope v(102);
  TPrvdZediKundeObj b;
  auto e1 = std::make_unique<TSSpcEjdObj>();
  auto e2 = std::make_unique<TSSpcEjdObj>();
  const char nr[] = "\x06" "123456";
  const char adr[] = "\x0B" "Strandvej 7";
  std::memcpy(&e2->Record[2], nr, 7);
  std::memcpy(&e2->Record[11], adr, 12);
  b.Ejendomme->Add(e1.release());
  b.Ejendomme->Add(e2.release());
  const std::string full = RecordOf(b);
  const std::string tail = RecordOf(*b.Ejendomme).substr(4 + 2 + 1647);  // the second property
  const auto at = full.find(tail);
  ASSERT_NE(at, std::string::npos);
  const std::string cut = full.substr(0, at + 2 + 300);  // second property cut short
  try {
    LoadRecord(cut);
    FAIL() << "no error";
  } catch (const EEjendomLoadError& e) {
    const std::string m = e.what();
    EXPECT_EQ(m.rfind("Ejendomme kunne ikke indlæses", 0), 0u) << m;
    EXPECT_NE(m.find("ejendom 2"), std::string::npos) << m;
    EXPECT_NE(m.find("123456"), std::string::npos) << m;
    EXPECT_NE(m.find("Strandvej 7"), std::string::npos) << m;
  }
  std::string wrongId = full;
  wrongId.replace(at, 2, Le16(9030));
  EXPECT_THROW(LoadRecord(wrongId), EEjendomLoadError);
}

TEST(ZediKundeBlok, ResetsOfTheWholeCustomer) {
  TPrvdZediKundeObj b;
  EXPECT_EQ(b.VirkRegnskOplListe->GetCount(), 0);
  b.Ejendomme->Add(new TSSpcEjdObj());
  b.SetHarUdland(true);
  b.NulstilEjendomme = false;
  b.InitKundeFelter(0, 0, true);
  EXPECT_EQ(b.Ejendomme->GetCount(), 1);
  EXPECT_TRUE(b.NulstilEjendomme);
  EXPECT_FALSE(b.UdlandActive);
  EXPECT_EQ(b.UdlandObj, nullptr);
  EXPECT_EQ(b.VirkRegnskOplListe->GetCount(), 1);
  b.InitKundeFelter(0, 0, true);
  EXPECT_EQ(b.Ejendomme->GetCount(), 0);
  EXPECT_EQ(b.VirkRegnskOplListe->GetCount(), 1);
}

// A copied customer depends on the same modules as its original: the links of the block and the
// business module's flags and the version of its customer object go with the copy.
TEST(ZediKundeBlok, CopyCarriesTheModuleLinksTheFlagsAndTheVersion) {
  TPrvdZediKundeObj a, t;
  a.AfhRegnskabsmodul = true;
  a.SetHarUdland(true);
  a.UdlandObj->Record[5] = 1;
  TSKundeObj& k = *a.KundeObj;
  k.Version = 99;
  k.HeaderFlag1 = false;
  k.AfhVirksomhedsmodul = true;
  k.HeaderFlag3 = true;
  k.HeaderValue = 25;
  t.AfhVaerdipapirmodul = true;
  t.NulstilEjendomme = false;
  a.CopyTo(t);
  EXPECT_TRUE(t.AfhRegnskabsmodul);
  EXPECT_FALSE(t.AfhVaerdipapirmodul);
  EXPECT_FALSE(t.NulstilEjendomme) << "not stored: the target's own";
  ASSERT_TRUE(t.UdlandActive && t.UdlandObj);
  EXPECT_EQ(t.UdlandObj->Record[5], 1);
  EXPECT_NE(t.UdlandObj.get(), a.UdlandObj.get());
  const TSKundeObj& c = *t.KundeObj;
  EXPECT_EQ(c.Version, 99);
  EXPECT_FALSE(c.HeaderFlag1);
  EXPECT_TRUE(c.AfhVirksomhedsmodul);
  EXPECT_TRUE(c.HeaderFlag3);
  EXPECT_EQ(c.HeaderValue, 25);
  // The copy is saved as the original is.
  const std::unique_ptr<TObjBase> kopi = a.CreateCopy();
  EXPECT_EQ(RecordOf(dynamic_cast<const TPrvdZediKundeObj&>(*kopi)), RecordOf(a));
}

TEST(ZediKundeBlok, FormatFeltNr) {
  EXPECT_EQ(TPrvdZediKundeObj::FormatFeltNr(7), "0007");
  EXPECT_EQ(TPrvdZediKundeObj::FormatFeltNr(201), "0201");
  EXPECT_EQ(TPrvdZediKundeObj::FormatFeltNr(12345), "12345");
}

TEST(RemarkObjects, OnlyTheFourteenthTextIsSet) {
  TSBemObj b;
  b.GetArbg(2, 3).SetValue("Arbejdsgiver");
  const std::string r = RecordOf(b);
  std::string expect = Le16(cIdBem);
  for (int i = 1; i <= 16; ++i) expect += ShortRec(i == 14 ? "Arbejdsgiver" : "");
  EXPECT_EQ(r, expect);
  EXPECT_THROW(b.GetBem(1, 5), ERangeError);
  EXPECT_THROW(b.GetArbg(0, 1), ERangeError);
  EXPECT_THROW(b.ClearPerson(3), ERangeError);
}

TEST(RemarkObjects, NewComponentsRecordIsZeroAndItsListsEmpty) {
  TSUdlandObj u;
  const std::string r = RecordOf(u);
  EXPECT_EQ(r.substr(2, 64842), std::string(64842, '\0'));
  auto back = SaveLoad(u);
  ASSERT_TRUE(back);
  for (int g = 1; g <= 18; ++g)
    for (int i = 1; i <= 2; ++i)
      for (int l = 1; l <= 5; ++l) ASSERT_EQ(back->GetLines(g, i, l).Count(), 0);
  EXPECT_THROW(u.GetLines(19, 1, 1), ERangeError);
  EXPECT_THROW(LoadRecord(r.substr(0, 1000)), EStrmDskError);
}

// A window's hold on the foreign-income object: a drop by another part of the program leaves
// the object alive and gives it back, with what it holds, when the customer has foreign data
// again; without a hold a drop frees it and the next one is new. A copy into the customer keeps
// the held object in place.
TEST(ZediKundeUdland, AHeldObjectOutlivesADropAndComesBack) {
  TPrvdZediKundeObj z;
  EXPECT_EQ(z.HoldUdland(), nullptr);
  z.SetHarUdland(true);
  std::shared_ptr<TSUdlandObj> held = z.HoldUdland();
  ASSERT_EQ(held, z.UdlandObj);
  held->Record.assign(10, 7);
  z.SetHarUdland(false);
  EXPECT_EQ(z.UdlandObj, nullptr);
  EXPECT_EQ(held->Record, std::vector<uint8_t>(10, 7));
  z.SetHarUdland(true);
  EXPECT_EQ(z.UdlandObj, held) << "the held object is given back";
  held.reset();
  z.SetHarUdland(false);
  z.SetHarUdland(true);
  EXPECT_NE(z.UdlandObj->Record, std::vector<uint8_t>(10, 7)) << "nothing held: a new object";

  TPrvdZediKundeObj a, t;
  a.SetHarUdland(true);
  a.UdlandObj->Record.assign(5, 1);
  t.SetHarUdland(true);
  std::shared_ptr<TSUdlandObj> h = t.HoldUdland();
  t.SetHarUdland(false);
  a.CopyTo(t);
  EXPECT_EQ(t.UdlandObj, h);
  EXPECT_EQ(h->Record, a.UdlandObj->Record);
}

}  // namespace
