// The components record between the tax customer block and a work buffer, and the merge of
// both persons onto the survivor of an undivided estate.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "base/exception.h"
#include "data/sbemobj.h"
#include "data/zedikunde.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/virkberegning.h"

namespace {

std::unique_ptr<TUdlandKompRec> Moenster(uint8_t start) {
  auto r = std::make_unique<TUdlandKompRec>();
  uint8_t* b = reinterpret_cast<uint8_t*>(r.get());
  for (std::size_t i = 0; i < sizeof *r; ++i) b[i] = static_cast<uint8_t>(start + i * 31);
  return r;
}

TEST(VirkBeregning, LoadWithMarkerZeroTouchesNothing) {
  TPrvdZediKundeObj zedi;
  auto kunde = std::make_unique<TKundeRec>();
  auto stored = Moenster(1);
  StoreVirkBeregningRecord(*stored, zedi, *kunde);
  kunde->SetKomponentMark(0);
  auto buf = Moenster(7);
  auto foer = std::make_unique<TUdlandKompRec>(*buf);
  LoadVirkBeregningRecord(*buf, 0, zedi, *kunde);
  EXPECT_EQ(std::memcmp(buf.get(), foer.get(), sizeof *buf), 0);
  EXPECT_EQ(kunde->GetKomponentMark(), 0);
}

TEST(VirkBeregning, LoadWithoutStoredRecordTouchesNothing) {
  TPrvdZediKundeObj zedi;
  auto kunde = std::make_unique<TKundeRec>();
  auto buf = Moenster(7);
  auto foer = std::make_unique<TUdlandKompRec>(*buf);
  LoadVirkBeregningRecord(*buf, 1, zedi, *kunde);
  EXPECT_EQ(std::memcmp(buf.get(), foer.get(), sizeof *buf), 0);
  EXPECT_EQ(kunde->GetKomponentMark(), 0);
}

TEST(VirkBeregning, StoreCreatesTheRecordAndLoadGivesItBack) {
  TPrvdZediKundeObj zedi;
  auto kunde = std::make_unique<TKundeRec>();
  ASSERT_FALSE(zedi.UdlandActive && zedi.UdlandObj);
  auto rec = Moenster(3);
  StoreVirkBeregningRecord(*rec, zedi, *kunde);
  ASSERT_TRUE(zedi.UdlandActive);
  ASSERT_TRUE(zedi.UdlandObj);
  EXPECT_EQ(zedi.UdlandObj->Record.size(), cUdlandKompRecSize);
  EXPECT_EQ(kunde->GetKomponentMark(), 1);
  kunde->SetKomponentMark(5);
  auto buf = std::make_unique<TUdlandKompRec>();
  LoadVirkBeregningRecord(*buf, kunde->GetKomponentMark(), zedi, *kunde);
  EXPECT_EQ(std::memcmp(buf.get(), rec.get(), cUdlandKompRecSize), 0);  // the last two bytes too
  EXPECT_EQ(kunde->GetKomponentMark(), 1);
  // A second store replaces the stored bytes.
  auto andet = Moenster(9);
  StoreVirkBeregningRecord(*andet, zedi, *kunde);
  LoadVirkBeregningRecord(*buf, 1, zedi, *kunde);
  EXPECT_EQ(std::memcmp(buf.get(), andet.get(), cUdlandKompRecSize), 0);
}

// The stored record changed where it is, on the terms of a load.
struct TLagret {
  TPrvdZediKundeObj Zedi;
  std::unique_ptr<TKundeRec> Kunde = std::make_unique<TKundeRec>();
  std::unique_ptr<TUdlandKompRec> Rec = Moenster(3);
  TLagret() { StoreVirkBeregningRecord(*Rec, Zedi, *Kunde); }
};

TEST(VirkBeregning, StoredRecordOnlyWhereALoadWouldTakeIt) {
  TPrvdZediKundeObj uden;
  auto kunde = std::make_unique<TKundeRec>();
  EXPECT_EQ(StoredVirkBeregningRecord(1, uden, *kunde), nullptr);  // no block
  EXPECT_EQ(kunde->GetKomponentMark(), 0);
  TLagret l;
  l.Kunde->SetKomponentMark(0);
  EXPECT_EQ(StoredVirkBeregningRecord(0, l.Zedi, *l.Kunde), nullptr);  // marker 0
  EXPECT_EQ(l.Kunde->GetKomponentMark(), 0);
  l.Zedi.UdlandActive = false;
  EXPECT_EQ(StoredVirkBeregningRecord(1, l.Zedi, *l.Kunde), nullptr);  // block switched off
  EXPECT_EQ(l.Kunde->GetKomponentMark(), 0);
}

TEST(VirkBeregning, StoredRecordIsTheBlocksOwnBytes) {
  TLagret l;
  l.Kunde->SetKomponentMark(5);
  TUdlandKompRec* r = StoredVirkBeregningRecord(5, l.Zedi, *l.Kunde);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(l.Kunde->GetKomponentMark(), 1);
  EXPECT_EQ(std::memcmp(r, l.Rec.get(), cUdlandKompRecSize), 0);
  // A change through it is what the next load gives, with no store between.
  r->Land(7).SetBel(68, 2, 2, 1234.5);
  r->SetSektionFlag(7, 2, 1);
  auto buf = std::make_unique<TUdlandKompRec>();
  ASSERT_TRUE(LoadVirkBeregningRecord(*buf, 1, l.Zedi, *l.Kunde));
  EXPECT_EQ(buf->Land(7).Bel(68, 2, 2), 1234.5);
  EXPECT_EQ(buf->SektionFlag(7, 2), 1);
  EXPECT_EQ(l.Zedi.UdlandObj->Record.size(), cUdlandKompRecSize);
}

TEST(VirkBeregning, StoredRecordOfTheWrongSizeIsRefused) {
  TLagret l;
  l.Zedi.UdlandObj->Record.resize(cUdlandKompRecSize - 1);
  EXPECT_ANY_THROW(StoredVirkBeregningRecord(1, l.Zedi, *l.Kunde));
}

// ---- Merge ----

class Flet : public ::testing::TestWithParam<int> {};

TEST_P(Flet, SumsBothPersonsOntoTheSurvivor) {
  const int s = GetParam(), a = 3 - s;
  auto r = Moenster(5);
  for (int k = 1; k <= 20; ++k) {
    r->SetSektionFlag(k, 1, 0);
    r->SetSektionFlag(k, 2, 0);
  }
  r->SetSektionFlag(7, 2, 1);   // only person 2
  r->SetSektionFlag(1, 1, 1);   // only person 1
  r->SetSektionFlag(20, 1, 1);
  r->SetSektionFlag(20, 2, 1);
  for (int c = 1; c <= 2; ++c) {
    r->Land(7).SetBel(318, 1, c, 100.25 * c);
    r->Land(7).SetBel(318, 2, c, 50.5 * c);
    r->Blok33AFor(2).SetBel(923, 1, c, -10);
    r->Blok33AFor(2).SetBel(923, 2, c, 3);
    r->Hale3.SetBel(96, 1, c, 1);
    r->Hale3.SetBel(96, 2, c, 2);
    r->Hale20.SetBel(32, 1, c, 4);
    r->Hale20.SetBel(32, 2, c, 8);
  }
  auto f = std::make_unique<TUdlandKompRec>(*r);
  MergeVirkBeregningPersoner(s, *f);

  EXPECT_EQ(f->SektionFlag(7, s), 1);
  EXPECT_EQ(f->SektionFlag(7, a), 0);
  EXPECT_EQ(f->SektionFlag(1, s), 1);
  EXPECT_EQ(f->SektionFlag(1, a), 0);
  // The reverse-credit section goes with its amounts.
  EXPECT_EQ(f->SektionFlag(20, s), 1);
  EXPECT_EQ(f->SektionFlag(20, a), 0);
  EXPECT_EQ(f->SektionFlag(4, s), 0);
  for (int c = 1; c <= 2; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(f->Land(7).Bel(318, s, c), 150.75 * c);
    EXPECT_EQ(f->Land(7).Bel(318, a, c), 0);
    EXPECT_EQ(f->Blok33AFor(2).Bel(923, s, c), -7);
    EXPECT_EQ(f->Blok33AFor(2).Bel(923, a, c), 0);
    EXPECT_EQ(f->Hale3.Bel(96, s, c), 3);
    EXPECT_EQ(f->Hale20.Bel(32, s, c), 12);
    EXPECT_EQ(f->Hale20.Bel(32, a, c), 0);
  }
  // Head bytes 38..457 stay, 460 on are 0.
  EXPECT_EQ(std::memcmp(f->Hoved + 38, r->Hoved + 38, 420), 0);
  for (std::size_t i = 460; i < cUdlandHovedSize; ++i) ASSERT_EQ(f->Hoved[i], 0) << i;

  for (int b = 1; b <= 2; ++b) {
    const T33ABlok &n = f->Blok33AFor(b), &o = r->Blok33AFor(b);
    EXPECT_EQ(std::memcmp(n.Data, o.Data, 49), 0);
    for (std::size_t ofs : {49u, 481u, 485u, 487u}) EXPECT_EQ(std::memcmp(n.Data + ofs, o.Data + ofs, 2), 0) << ofs;
    EXPECT_EQ(n.Byte(483, 1) | n.Byte(483, 2) | n.Byte(475, 1), 0);
    EXPECT_EQ(n.Int(435, 1) | n.Int(467, 2), 0);
  }
  for (int sek = 4; sek <= 19; ++sek) {
    SCOPED_TRACE(sek);
    const TLandBlok &n = f->Land(sek), &o = r->Land(sek);
    EXPECT_EQ(std::memcmp(n.Data, o.Data, 66), 0);
    for (std::size_t ofs : {66u, 1648u, 1652u, 1654u}) EXPECT_EQ(std::memcmp(n.Data + ofs, o.Data + ofs, 2), 0);
    EXPECT_EQ(n.Byte(228, s), o.Byte(228, s));
    EXPECT_EQ(n.Byte(228, a), 0);
    EXPECT_EQ(std::memcmp(n.Data + 218 + 12 * s, o.Data + 218 + 12 * s, 12), 0);
    for (std::size_t i = 0; i < 12; ++i) ASSERT_EQ(n.Data[218 + 12 * a + i], 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(n.KodeA(i), 0);
    // The survivor keeps the dividend-credit method entered for them.
    EXPECT_EQ(n.Byte(1246, s), o.Byte(1246, s));
    EXPECT_EQ(n.Byte(1246, a), 0);
    EXPECT_EQ(n.Byte(1640, 1) | n.Int(1600, 2), 0);
  }
  EXPECT_EQ(f->Hale3.Data[200] | f->Reserve[0], 0);
}

// The wage entries' 571, 603, 635, 667 and the country entries' 1832, 1864, 1896, 1928 (the
// one-off income and expense among them, which the relief reads) are summed like every other
// amount: left out, even the survivor's own would be lost.
TEST_P(Flet, TheOneOffAmountsAreSummedToo) {
  const int s = GetParam(), a = 3 - s;
  auto r = std::make_unique<TUdlandKompRec>();
  std::memset(r.get(), 0, sizeof *r);
  r->SetSektionFlag(1, a, 1);
  r->SetSektionFlag(6, s, 1);
  for (std::size_t ofs : {571u, 603u, 635u, 667u})
    for (int c = 1; c <= 2; ++c) {
      r->Blok33AFor(1).SetBel(ofs, a, c, 1000.0 + ofs);
      r->Blok33AFor(1).SetBel(ofs, s, c, 10.0 * c);
    }
  for (std::size_t ofs : {1832u, 1864u, 1896u, 1928u})
    for (int c = 1; c <= 2; ++c) {
      r->Land(6).SetBel(ofs, a, c, 2000.0 + ofs);
      r->Land(6).SetBel(ofs, s, c, 20.0 * c);
    }
  MergeVirkBeregningPersoner(s, *r);
  for (int c = 1; c <= 2; ++c) {
    SCOPED_TRACE(c);
    for (std::size_t ofs : {571u, 603u, 635u, 667u}) {
      EXPECT_EQ(r->Blok33AFor(1).Bel(ofs, s, c), 1000.0 + ofs + 10.0 * c) << ofs;
      EXPECT_EQ(r->Blok33AFor(1).Bel(ofs, a, c), 0) << ofs;
    }
    for (std::size_t ofs : {1832u, 1864u, 1896u, 1928u}) {
      EXPECT_EQ(r->Land(6).Bel(ofs, s, c), 2000.0 + ofs + 20.0 * c) << ofs;
      EXPECT_EQ(r->Land(6).Bel(ofs, a, c), 0) << ofs;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Person, Flet, ::testing::Values(1, 2));

TEST(VirkBeregning, MergeOntoAnotherPersonFailsAndLeavesTheRecord) {
  auto r = Moenster(2);
  auto foer = std::make_unique<TUdlandKompRec>(*r);
  for (int s : {0, 3, -1}) {
    SCOPED_TRACE(s);
    EXPECT_THROW(MergeVirkBeregningPersoner(s, *r), ERangeError);
    EXPECT_EQ(std::memcmp(r.get(), foer.get(), sizeof *r), 0);
  }
}

}  // namespace
