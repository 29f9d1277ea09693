#include <gtest/gtest.h>

#include <cstring>

#include "base/exception.h"
#include "base/numdate.h"
#include "data/stamdatarec.h"

namespace {

TStamdataRec ZeroRec() {
  TStamdataRec rec;
  std::memset(&rec, 0, sizeof rec);
  return rec;
}

uint8_t* Bytes(TStamdataRec& r) { return reinterpret_cast<uint8_t*>(&r); }

}  // namespace

TEST(StamdataRec, TextsLieAtTheirOffsetsInWindows1252) {
  TStamdataRec rec = ZeroRec();
  rec.Navn1.Set("Søren Ærø");
  rec.OprOpr.Set("ABCDE");
  rec.Adresse[1][3].Set("x");
  rec.TastSelv[1].Set("kode");
  const uint8_t* b = Bytes(rec);
  EXPECT_EQ(b[25], 9);  // ø and Æ are one byte each in the file
  EXPECT_EQ(b[27], 0xF8);
  EXPECT_EQ(b[191], 3);
  EXPECT_EQ(b[197], 0);  // the neighbour is untouched
  EXPECT_EQ(b[535 + 3 * 81], 1);
  EXPECT_EQ(b[1665], 4);
  EXPECT_EQ(rec.OprOpr.Get(), "ABC");
}

TEST(StamdataRec, StoredOrderExchangesTwoPairsOfRanges) {
  TStamdataRec rec = ZeroRec();
  for (std::size_t i = 0; i < sizeof rec; ++i) Bytes(rec)[i] = static_cast<uint8_t>(i * 7);
  const TStamdataRec before = rec;
  ExchangeStamdataStoredOrder(rec);
  for (std::size_t i = 0; i < sizeof rec; ++i) {
    std::size_t from = i;
    if (i >= 1629 && i <= 1632) from = i + 7;
    else if (i >= 1636 && i <= 1639) from = i - 7;
    else if (i >= 1272 && i <= 1273) from = i + 368;
    else if (i >= 1640 && i <= 1641) from = i - 368;
    ASSERT_EQ(Bytes(rec)[i], reinterpret_cast<const uint8_t*>(&before)[from]) << "byte " << i;
  }
  ExchangeStamdataStoredOrder(rec);
  EXPECT_EQ(std::memcmp(&rec, &before, sizeof rec), 0);
}

TEST(StamdataRec, IncomeYearRepairs) {
  const uint16_t mid = EncodeDateNum(15, 3, 2009);
  const uint16_t in2079 = 65438;  // 1 March 2079, a day number beyond the valid years
  struct Row {
    const char* what;
    int year;
    uint32_t fra, til;
    uint16_t skplStart, skplSlut;
    uint16_t wantFra, wantTil;
  };
  const Row rows[] = {
      {"valid dates kept", 2009, mid, mid, NoDateNum, NoDateNum, mid, mid},
      {"valid dates kept whatever the period holds", 2008, mid, mid, in2079, in2079, mid, mid},
      {"none, from the liability period", 2009, NoDateNum, NoDateNum, EncodeDateNum(3, 5, 2008),
       EncodeDateNum(1, 9, 2008), EncodeDateNum(1, 1, 2008), EncodeDateNum(31, 12, 2008)},
      {"2008 file, from its liability period", 2008, NoDateNum, NoDateNum, EncodeDateNum(3, 5, 2008),
       EncodeDateNum(1, 9, 2008), EncodeDateNum(1, 1, 2008), EncodeDateNum(31, 12, 2008)},
      {"2008 file, period in 2079", 2008, NoDateNum, NoDateNum, in2079, in2079,
       EncodeDateNum(1, 1, 2008), EncodeDateNum(31, 12, 2008)},
      {"none and no period", 2009, NoDateNum, NoDateNum, NoDateNum, NoDateNum,
       EncodeDateNum(1, 1, 2009), EncodeDateNum(31, 12, 2009)},
      {"2008 file, no dates", 2008, NoDateNum, NoDateNum, NoDateNum, NoDateNum,
       EncodeDateNum(1, 1, 2008), EncodeDateNum(31, 12, 2008)},
      {"2007 file, no dates", 2007, NoDateNum, NoDateNum, NoDateNum, NoDateNum,
       EncodeDateNum(1, 1, 2007), EncodeDateNum(31, 12, 2007)},
      {"2007 file, its own year", 2007, 0xFFFF, 0xFFFF, EncodeDateNum(2, 2, 2007),
       EncodeDateNum(2, 2, 2007), EncodeDateNum(1, 1, 2007), EncodeDateNum(31, 12, 2007)},
      {"1900 is a valid year", 2009, 5, 5, 3, 3, 5, 5},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    TStamdataRec rec = ZeroRec();
    rec.KommuneNrFindes = 1;
    rec.RegnskPerFra = r.fra;
    rec.RegnskPerTil = r.til;
    rec.SkplStart[0] = r.skplStart;
    rec.SkplSlut[0] = r.skplSlut;
    ASSERT_NO_THROW(ConvertStoredStamdata(rec, r.year));
    EXPECT_EQ(rec.RegnskPerFra, r.wantFra);
    EXPECT_EQ(rec.RegnskPerTil, r.wantTil);
  }
  TStamdataRec wide = ZeroRec();
  wide.KommuneNrFindes = 1;
  wide.RegnskPerFra = 0x10000;
  EXPECT_THROW(ConvertStoredStamdata(wide, 2009), ERangeError);
}

TEST(StamdataRec, OldRecordGetsMunicipalityNumbers) {
  TStamdataRec rec = ZeroRec();
  rec.RegnskPerFra = rec.RegnskPerTil = EncodeDateNum(1, 1, 2009);
  rec.KommuneIndex[0] = 125;  // 101
  rec.KommuneIndex[1] = 400;  // not a position
  std::memset(Bytes(rec) + 1642, 0xAB, 1715 - 1642);
  ConvertStoredStamdata(rec, 2009);
  EXPECT_EQ(rec.KommuneNrFindes, 1);
  ExchangeStamdataStoredOrder(rec);  // to memory order
  EXPECT_EQ(rec.GlKommuneNr[0], 101);
  EXPECT_EQ(rec.GlKommuneNr[1], 9999);
  for (int i = 1642; i < 1688; ++i) ASSERT_EQ(Bytes(rec)[i], 0xAB) << i;
  for (int i = 1688; i < 1715; ++i) ASSERT_EQ(Bytes(rec)[i], 0) << i;

  // A record that has the numbers keeps them and its tail bytes.
  TStamdataRec cur = ZeroRec();
  cur.RegnskPerFra = cur.RegnskPerTil = EncodeDateNum(1, 1, 2009);
  cur.KommuneNrFindes = 1;
  cur.KommuneNr[0] = 461;
  cur.Ukendt1686[20] = 0x5A;
  ConvertStoredStamdata(cur, 2009);
  EXPECT_EQ(cur.KommuneNr[0], 461);
  EXPECT_EQ(cur.Ukendt1686[20], 0x5A);
}
