#include <gtest/gtest.h>

#include <cstring>

#include "base/numdate.h"
#include "data/prvdhead.h"
#include "data/stamdata.h"
#include "datatestutil.h"

namespace {

// A master-data record as the form leaves it, with every exchanged range telling apart.
std::unique_ptr<TPrvdStamdataObj> MakeStamdata() {
  auto b = std::make_unique<TPrvdStamdataObj>();
  TStamdataRec& r = b->Rec;
  r.CprNr1 = 0x12345678;
  r.Navn1.Set("Jens Ørsted");
  r.OprOpr.Set("ABC");
  r.OprDato = EncodeDateNum(2, 1, 2009);
  r.CivilSt = 1;
  r.KommuneIndex[0] = 125;
  r.Adresse[1][3].Set("Åboulevarden 1");
  r.PostNr[0] = 8000;
  r.Satser[1].KirkePct = 0.7;
  r.SkplStart[0] = EncodeDateNum(1, 1, 2009);
  r.SkplSlut[0] = EncodeDateNum(31, 12, 2009);
  r.RegnskPerFra = EncodeDateNum(1, 1, 2009);
  r.RegnskPerTil = EncodeDateNum(31, 12, 2009);
  r.AutoKommune[0] = 1;
  r.AutoKommune[1] = 2;
  r.PersonFlag1640[0] = 3;
  r.PersonFlag1640[1] = 4;
  r.KommuneNr[0] = 101;
  r.KommuneNr[1] = 751;
  r.KommuneNrFindes = 1;
  r.GlKommuneNr[0] = 147;
  r.GlKommuneNr[1] = 999;
  r.Ukendt0[5] = 0x77;
  r.Ukendt1686[1] = 0x66;  // byte 1687, kept
  r.TastSelv[1].Set("kode");
  return b;
}

}  // namespace

TEST(Stamdata, SavedAndReloadedGiveTheSameRecord) {
  TTempDir dir;
  const std::string file = dir.File("1234.9D1");
  auto made = MakeStamdata();
  TPrvdStamdataObj& block = *made;
  const TStamdataRec before = block.Rec;
  ASSERT_TRUE(SaveStamdataToFile(file, block));
  EXPECT_EQ(std::memcmp(&block.Rec, &before, sizeof before), 0) << "the caller's block changed";
  auto back = LoadStamdataFromFile(file);
  ASSERT_TRUE(back);
  EXPECT_EQ(std::memcmp(&back->Rec, &before, sizeof before), 0);
  EXPECT_EQ(back->GetBookMarkStr(), "STAMDATA");
  // Saving into the existing file replaces the block and reads back the same again.
  block.Rec.PostNr[1] = 9000;
  ASSERT_TRUE(SaveStamdataToFile(file, block));
  back = LoadStamdataFromFile(file);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Rec.PostNr[1], 9000);
  EXPECT_EQ(back->Rec.KommuneNr[0], 101);
  EXPECT_EQ(back->Rec.GlKommuneNr[0], 147);
}

// The file a new customer gets, built by hand from the layout tables.
TEST(Stamdata, NewFileHasTheContainerLayout) {
  TTempDir dir;
  const std::string file = dir.File("1234.9D1");
  auto made = MakeStamdata();
  TPrvdStamdataObj& block = *made;
  ASSERT_TRUE(SaveStamdataToFile(file, block));

  const std::string sep(1, '\x02');
  const std::string user = "PRVD STREAM" + sep + "100" + sep + "NORM" + sep + "100" + sep + "100" +
                           sep + "102" + sep + "102" + sep + "100" + sep + "210" + sep + "102" +
                           sep + "100" + sep + "100" + sep;
  TStamdataRec stored = block.Rec;
  std::swap(stored.KommuneNr, stored.GlKommuneNr);
  std::swap(stored.AutoKommune, stored.PersonFlag1640);
  const std::string record(reinterpret_cast<const char*>(&stored), sizeof stored);
  const std::string blockBytes = LE<uint16_t>(8030) + PStr("") + PStr("STAMDATA") + LE<int32_t>(0) + record;
  const int32_t tailPos = 268 + static_cast<int32_t>(blockBytes.size());
  const std::string expected = HeadBytes(user) + blockBytes + TailBytes({{268, "STAMDATA"}}, tailPos);
  const std::string actual = ReadFileBytes(file);
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    ASSERT_EQ(static_cast<uint8_t>(actual[i]), static_cast<uint8_t>(expected[i])) << "offset " << i;
  // The municipality numbers really are exchanged in the file.
  int16_t first = 0;
  std::memcpy(&first, actual.data() + 268 + 16 + 1629, 2);
  EXPECT_EQ(first, 147);
}

TEST(Stamdata, FileWithoutTheBlockGivesNothing) {
  TTempDir dir;
  const std::string file = dir.File("1234.9D1");
  TPrvdDataBlockObj other;
  other.SetBookMarkStr("LBNRKOMMENTAR");
  TPrivDataObj access;
  ASSERT_TRUE(access.SaveBlock(file, true, other, false));
  EXPECT_EQ(LoadStamdataFromFile(file), nullptr);
}

TEST(Stamdata, OlderRecordIsRepairedOnReading) {
  TTempDir dir;
  const std::string file = dir.File("1234.9D1");
  auto made = MakeStamdata();
  TPrvdStamdataObj& block = *made;
  block.Rec.RegnskPerFra = NoDateNum;
  block.Rec.SkplStart[0] = EncodeDateNum(1, 7, 2008);
  block.Rec.KommuneNrFindes = 0;  // before the municipality numbers
  block.Rec.Ukendt1686[5] = 0x55;
  ASSERT_TRUE(SaveStamdataToFile(file, block));
  auto back = LoadStamdataFromFile(file);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Rec.RegnskPerFra, EncodeDateNum(1, 1, 2008));
  EXPECT_EQ(back->Rec.GlKommuneNr[0], 101);  // from position 125
  EXPECT_EQ(back->Rec.KommuneNrFindes, 1);
  EXPECT_EQ(back->Rec.Ukendt1686[1], 0x66);
  EXPECT_EQ(back->Rec.Ukendt1686[5], 0);  // bytes from 1688 on are cleared
  EXPECT_EQ(back->Rec.TastSelv[1].Get(), "kode");
}
