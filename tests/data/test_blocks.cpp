// Loss blocks, the estate block and business accounts lines: round trips, versions and mapping.
#include <gtest/gtest.h>

#include "base/clock.h"
#include "data/doedsbo.h"
#include "data/sobjload.h"
#include "data/sindobj.h"
#include "data/underskud.h"
#include "data/virkregnskopl.h"
#include "modeltestutil.h"

namespace {

class BlokFil : public ::testing::Test {
protected:
  void SetUp() override { (new TSObjLoad())->Register(); }
  TPrvdLoaderScope Loaders;
  TClockOverride Clock{40178.5};
  TTempDir Dir;
};

double Rows[24];

TEST_F(BlokFil, LossesSavedTwiceKeepWhatAnotherProgramWrote) {
  const std::string file = Dir.File("k.dat");
  TPrvdUnderskudObjNext ny;
  for (int i = 0; i < 24; ++i) Rows[i] = i + 0.5;
  FillUnderskudBlok(ny, Rows);
  ASSERT_TRUE(SaveUnderskudToFile(file, ny));
  auto stored = LoadUnderskudFromFile(file);
  ASSERT_TRUE(stored);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&stored->Record), 9), std::string("\x08KVSKAT20", 9));
  EXPECT_EQ(stored->Record.ProgVersion, 203);
  EXPECT_EQ(stored->GetBeloeb(1, 1, 1), 0.5);
  EXPECT_EQ(stored->GetBeloeb(1, 1, 2), 1.5);
  EXPECT_EQ(stored->GetBeloeb(1, 2, 1), 2.5);
  EXPECT_EQ(stored->GetBeloeb(6, 2, 2), 23.5);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(stored->Record.Rest), 320), std::string(320, '\0'));
  // Another program fills rows 7 to 10 and the rest.
  stored->SetBeloeb(10, 2, 2, 99);
  stored->Record.Rest[319] = 7;
  ASSERT_TRUE(SaveUnderskudToFile(file, *stored));
  auto again = LoadUnderskudFromFile(file);
  Rows[0] = -1;
  FillUnderskudBlok(*again, Rows);
  ASSERT_TRUE(SaveUnderskudToFile(file, *again));
  auto last = LoadUnderskudFromFile(file);
  EXPECT_EQ(last->GetBeloeb(1, 1, 1), -1);
  EXPECT_EQ(last->GetBeloeb(10, 2, 2), 99);
  EXPECT_EQ(last->Record.Rest[319], 7);
  EXPECT_THROW(last->GetBeloeb(11, 1, 1), ERangeError);
}

TEST_F(BlokFil, PreviousYearLossBlockIsRejectedClearlyAndNeverWritten) {
  // A file whose loss block is of the previous-year kind, written by hand.
  TPrvdUnderskudObjNext n;
  n.SetBeloeb(2, 1, 1, 42);
  std::string rec = RecordOf(n);
  rec.replace(0, 2, Le16(cIdUnderskudPrev));
  auto prev = LoadRecord(rec);
  ASSERT_NE(dynamic_cast<TPrvdUnderskudObjPrev*>(prev.get()), nullptr);
  EXPECT_EQ(static_cast<TPrvdUnderskudObj&>(*prev).GetBeloeb(2, 1, 1), 42);
  EXPECT_THROW(RecordOf(*prev), Exception);
  auto copy = prev->CreateCopy();
  EXPECT_THROW(RecordOf(dynamic_cast<TObjStrmBase&>(*copy)), Exception);

  // Into a customer file through the library's block writer.
  const std::string file = Dir.File("p.dat");
  WriteNewContainerFile(file, "", {{cUnderskudBlokNavn, &n}});
  std::string bytes = ReadFileBytes(file);
  const auto at = bytes.find(rec.substr(2, 20));
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at - 2, 2, Le16(cIdUnderskudPrev));
  WriteFileBytes(file, bytes);
  try {
    LoadUnderskudFromFile(file);
    FAIL() << "no error";
  } catch (const EUnderskudTypeError& e) {
    EXPECT_NE(std::string(e.what()).find(file), std::string::npos);
  }
  auto any = LoadUnderskudBlokFromFile(file);
  ASSERT_TRUE(any);
  EXPECT_EQ(any->GetBeloeb(2, 1, 1), 42);
}

TEST_F(BlokFil, EstateSurvivesSaveLoadCompare) {
  const std::string file = Dir.File("d.dat");
  TPrvdDoedsboObj bo;
  for (int i = 0; i < cDoedsboAntal; ++i) {
    bo.Beloeb(i).GetValue(1).Amount = i;
    bo.Beloeb(i).GetValue(2).Amount = -i;
  }
  bo.Beloeb(cDbK).GetValue(2).AddLine(std::make_unique<TSSpcLineObj>());
  bo.PersonNy[0] = 0;
  ASSERT_TRUE(SaveDoedsboToFile(file, bo));
  auto back = LoadDoedsboFromFile(file);
  ASSERT_TRUE(back);
  EXPECT_EQ(RecordOf(*back), RecordOf(bo));
  EXPECT_TRUE(back->HasLines(2));
  EXPECT_FALSE(back->HasLines(1));
}

TEST(Doedsbo, NewBlockMarksBothPersonsNew) {
  TPrvdDoedsboObj bo;
  EXPECT_EQ(bo.PersonNy[0], 1);
  EXPECT_EQ(bo.PersonNy[1], 1);
  EXPECT_FALSE(bo.HasLines(1));
  EXPECT_FALSE(bo.HasLines(2));
}

TEST(Doedsbo, OlderVersionsCreateTheLaterAmountsEmpty) {
  TPrvdDoedsboObj bo;
  for (int i = 0; i < cDoedsboAntal; ++i) bo.Beloeb(i).GetValue(1).Amount = 1000 + i;
  const std::string full = RecordOf(bo);
  const std::size_t one = RecordOf(bo.Beloeb(0)).size();  // every amount object has the same size here
  struct TCase {
    uint16_t Version;
    int Stored;  // amounts in the record
  } cases[] = {{100, 60}, {101, 70}, {102, 71}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Version);
    const std::size_t head = full.size() - cDoedsboAntal * one - 2;
    const std::string rec = full.substr(0, head + c.Stored * one + 2);
    TBlockVersionScope v(c.Version);
    auto back = LoadAs<TPrvdDoedsboObj>(rec);
    ASSERT_TRUE(back);
    for (int i = 0; i < cDoedsboAntal; ++i)
      ASSERT_EQ(back->Beloeb(i).GetValue(1).Amount, i < c.Stored ? 1000 + i : 0) << i;
    TBlockVersionScope cur(102);
    EXPECT_EQ(LoadAs<TPrvdDoedsboObj>(RecordOf(*back))->Beloeb(70).GetValue(1).Amount, c.Stored == 71 ? 1070 : 0);
  }
}

TEST(Doedsbo, RecordPlacesAndTheAmountsWithoutAPlace) {
  TPrvdDoedsboObj bo;
  for (int i = 0; i < cDoedsboAntal; ++i) bo.Beloeb(i).GetValue(2).Amount = 1 + i;
  bo.PersonNy[1] = 0;
  TDoedsboRec r;
  std::memset(&r, 0xAB, sizeof r);
  GetDoedsboRecord(bo, 2, r);
  auto at = [&](std::size_t ofs) {
    double d;
    std::memcpy(&d, reinterpret_cast<const char*>(&r) + ofs, 8);
    return d;
  };
  for (std::size_t ofs : {304u, 537u, 545u, 561u, 569u, 577u, 585u, 593u}) EXPECT_EQ(at(ofs), 0) << ofs;
  EXPECT_EQ(at(0), 1 + cDbA);
  EXPECT_EQ(at(17 * 8), 1 + cDbJ);
  EXPECT_EQ(at(18 * 8), 1 + cDbB);
  EXPECT_EQ(at(312), 1 + cDbC + 4);  // C5 after the empty place
  EXPECT_EQ(at(352), 1 + cDbK);
  EXPECT_EQ(r.PersonNy, 0);
  EXPECT_EQ(at(457), 1 + cDbE);
  EXPECT_EQ(at(529), 1 + cDbG);
  EXPECT_EQ(at(553), 1 + cDbC + 7);  // C8
  // Put back changed values: the four amounts without a place keep theirs.
  for (double& d : r.Foer) d = d * 2;
  for (double& d : r.Efter) d = d * 2;
  r.PersonNy = 1;
  PutDoedsboRecord(bo, 2, r);
  EXPECT_EQ(bo.Beloeb(cDbC + 3).GetValue(2).Amount, 1 + cDbC + 3);
  for (int f = 1; f < 4; ++f) EXPECT_EQ(bo.Beloeb(cDbF + f).GetValue(2).Amount, 1 + cDbF + f);
  EXPECT_EQ(bo.Beloeb(cDbF).GetValue(2).Amount, 2 * (1 + cDbF));
  EXPECT_EQ(bo.PersonNy[1], 1);
  TDoedsboRec r2;
  GetDoedsboRecord(bo, 2, r2);
  EXPECT_EQ(std::memcmp(&r, &r2, sizeof r), 0);
  EXPECT_THROW(GetDoedsboRecord(bo, 3, r2), ERangeError);
}

TEST(Doedsbo, EstateFieldsByNumber) {
  TPrvdDoedsboObj bo;
  for (int i = 0; i < cDoedsboAntal; ++i) bo.Beloeb(i).GetValue(1).Amount = 1 + i;
  TDoedsboRec r;
  GetDoedsboRecord(bo, 1, r);
  struct {
    int32_t Felt;
    double Vaerdi;
  } const cases[] = {
      {25101, 1 + cDbA},      {25168, 1 + cDbJ},      {25201, 1 + cDbB},     {25226, 1 + cDbH},
      {25356, 1 + cDbC + 4},  {25364, 1 + cDbF},      {25365, 1 + cDbK},     {25686, 1 + cDbI + 6},
      {25711, 1 + cDbE},      {25717, 1 + cDbE + 6},  {25512, 1 + cDbC + 9}, {25513, 1 + cDbC + 10},
      {25362, 1 + cDbC + 7},  {25305, 0},             {25099, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Felt);
    EXPECT_EQ(r.Felt(c.Felt), c.Vaerdi);
  }
  // The amounts the computation puts in, the deceased person's fields among them, never go back
  // into the block.
  r.SetFelt(25305, 7);
  r.SetAfdoedFelt0464(8);
  r.SetAfdoedFelt0576(9);
  PutDoedsboRecord(bo, 1, r);
  TDoedsboRec r2;
  GetDoedsboRecord(bo, 1, r2);
  EXPECT_EQ(r2.Felt(25305), 0);
  EXPECT_EQ(r2.AfdoedFelt0464(), 0);
  EXPECT_EQ(r2.AfdoedFelt0576(), 0);
  EXPECT_EQ(r.AfdoedFelt0576(), 9);
  for (int32_t ukendt : {0, 25100, 25103, 99999}) EXPECT_THROW(r.Felt(ukendt), ERangeError) << ukendt;
  EXPECT_THROW(r.Plads(75), ERangeError);
}

TEST(Doedsbo, ParamsFromTheMasterData) {
  TStamdataRec st{};
  st.SkiftetBoArt = 2;
  st.RegnskPerFra = 39813;
  st.DoedDato[1] = 40000;
  st.SkaeringsDato[1] = 40010;
  TSkiftetBoPeriode p = InitDoedsboParams(st, 2);
  EXPECT_EQ(p.SkaeringsDagValgt, 2);
  EXPECT_EQ(p.IndkomstAarStart, 39813);
  EXPECT_EQ(p.DoedDato, 40000);
  EXPECT_EQ(p.SkaeringsDato, 40010);
  st.RegnskPerFra = 70000;
  EXPECT_THROW(InitDoedsboParams(st, 1), ERangeError);
}

TEST(VirkLinje, NewLineAndOlderLines) {
  TSSpcVirkRegnskOplObj l;
  EXPECT_EQ(l.Felter->GetCount(), 47);
  EXPECT_EQ(l.GetNummer(1).GetValue(), "00000000");
  EXPECT_EQ(l.GetNummer(2).GetValue(), "00000000");
  EXPECT_THROW(l.GetNummer(3), ERangeError);
  for (int i = 0; i < 5; ++i) FreeAt(*l.Felter, 42);
  TBlockVersionScope v(101);
  auto back = SaveLoad(l);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->Felter->GetCount(), 47);
  auto* last = dynamic_cast<TSBoolFeltObj*>(back->Felter->GetItem(46));
  ASSERT_TRUE(last);
  EXPECT_EQ(last->GetFeltNr(), "3612");
  EXPECT_FALSE(last->GetValue(1));
}

TEST(VirkLinje, RecordCopyBothWays) {
  TSSpcVirkRegnskOplObj l;
  l.CVR->SetValue("12345678901234");
  static_cast<TSBoolFeltObj*>(l.FindFelt("2604"))->SetValue(2, true);
  static_cast<TSBoolFeltObj*>(l.FindFelt("3612"))->SetValue(1, true);
  static_cast<TSDoubFeltObj*>(l.FindFelt("0686"))->GetValue(2, 2).Amount = 86;
  TVirkRegnskOplRec r{};
  l.ObjToRecord(r);
  EXPECT_EQ(r.CVR.Get(), "12345678901");
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(&r)[29], 1);  // 2604 person 2
  EXPECT_EQ(r.ByteFelter[20].Value[0], 1);
  EXPECT_EQ(r.BelobFelter[25].GetBel(2, 2), 86);
  r.BelobFelter[0].SetBel(1, 1, 41);
  TSSpcVirkRegnskOplObj m;
  m.RecordToObj(r);
  EXPECT_EQ(static_cast<TSDoubFeltObj*>(m.FindFelt("0641"))->GetValue(1, 1).Amount, 41);
  EXPECT_EQ(m.CVR->GetValue(), "12345678901");
  // A line that lacks a field gets it appended.
  FreeAt(*m.Felter, 0);
  m.RecordToObj(r);
  EXPECT_EQ(static_cast<TSFeltObj*>(m.Felter->GetItem(46))->GetFeltNr(), "0603");
  // A field of another kind stops the copy.
  delete m.Felter->GetItem(0);  // 1604, first after the removal
  m.Felter->SetItem(0, NewFeltObj(TFeltArt::Belob, "1604").release());
  EXPECT_THROW(m.ObjToRecord(r), EFeltTypeError);
}

TEST(VirkLinje, CopySurvivesTheSource) {
  auto a = std::make_unique<TSSpcVirkRegnskOplObj>();
  a->SE->SetValue("87654321");
  auto c = a->CreateCopy();
  a.reset();
  auto& l = static_cast<TSSpcVirkRegnskOplObj&>(*c);
  EXPECT_EQ(l.SE->GetValue(), "87654321");
  EXPECT_EQ(l.CVR->GetValue(), "00000000");
}

}  // namespace
