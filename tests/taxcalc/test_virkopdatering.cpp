// The foreign-income record after an entry: which amounts of the tax record it takes over, and
// when the customer keeps or loses the record.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "base/numdate.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/virkberegning.h"
#include "taxcalc/foreign/virkopdatering.h"

namespace {

class VirkOpdatering : public ::testing::Test {
protected:
  VirkOpdatering() { NyKunde(); }
  void NyKunde() {
    S.FreeGlobalRecords();
    S.AllocGlobalRecords();
    S.Kunde().IndkomstAar = 2009;
    S.Satser().InitYearRates();
    TStamdataRec& r = S.StamData().Rec;
    r.RegnskPerFra = EncodeDateNum(1, 1, 2009);
    r.RegnskPerTil = EncodeDateNum(31, 12, 2009);
    for (int p = 0; p < 2; ++p) {
      r.SkplStart[p] = EncodeDateNum(1, 1, 2009);
      r.SkplSlut[p] = EncodeDateNum(31, 12, 2009);
    }
  }
  void Set(const char* nr, double v, int p = 1, int c = 1) { S.Kunde().RecInd.Belob(nr).SetBel(p, c, v); }
  double F(const char* nr, int p = 1, int c = 1) { return S.Kunde().RecInd.Belob(nr).GetBel(p, c); }
  bool HarRecord() { return S.ZediKunde().UdlandActive && S.ZediKunde().UdlandObj != nullptr; }
  // The record as stored with the customer.
  std::unique_ptr<TUdlandKompRec> Lagret() {
    auto r = std::make_unique<TUdlandKompRec>();
    std::memset(r.get(), 0, sizeof *r);
    LoadVirkBeregningRecord(*r, 1, S.ZediKunde(), S.Kunde());
    return r;
  }
  void Opdater() { UpdateVirkBeregning(S, TVirkBeregnet{}); }

  TKundeSession S;
};

TEST_F(VirkOpdatering, WhichEntriesKeepTheRecord) {
  struct Tilfaelde {
    const char* Navn;
    const char* Felt;
    double Beloeb;
    int Person, Kolonne;
    bool Par;
    bool Beholdes;
    int Sektion;  // whose flag is set when kept
  } tilfaelde[] = {
      {"nothing entered", "0274", 0, 1, 1, false, false, 0},
      {"0274 alone gives joint-section data", "0274", 1000, 1, 1, false, true, 3},
      {"0274 in the full-year column counts too", "0274", 1000, 1, 2, false, true, 3},
      {"0453 gives joint-section data", "0453", 10, 1, 1, false, true, 3},
      {"0595 gives joint-section data", "0595", 10, 1, 1, false, true, 3},
      {"0720 gives joint-section data", "0720", 12, 1, 1, false, true, 3},
      {"0519 alone is no data", "0519", 5000, 1, 1, false, false, 0},
      {"1025 gives reverse-credit data", "1025", 300, 1, 1, false, true, 20},
      {"1026 gives reverse-credit data", "1026", 300, 1, 1, false, true, 20},
      {"a negative amount is no data", "0274", -1000, 1, 1, false, false, 0},
      {"person 2 of a single customer does not count", "0274", 1000, 2, 1, false, false, 0},
      {"person 2 of a couple counts", "0274", 1000, 2, 1, true, true, 3},
  };
  for (const Tilfaelde& t : tilfaelde) {
    SCOPED_TRACE(t.Navn);
    NyKunde();
    S.BerParam().Gift = t.Par ? 1 : 0;
    Set(t.Felt, t.Beloeb, t.Person, t.Kolonne);
    Set("0271", 777);  // a transferred amount
    Opdater();
    ASSERT_EQ(HarRecord(), t.Beholdes);
    EXPECT_EQ(S.Kunde().GetKomponentMark(), t.Beholdes ? 1 : 0);
    if (!t.Beholdes) {
      EXPECT_EQ(F("0271"), 0) << "the transferred amounts are cleared";
      continue;
    }
    const auto r = Lagret();
    EXPECT_EQ(r->SektionFlag(t.Sektion, t.Person), 1);
    EXPECT_EQ(r->SektionFlag(t.Sektion == 3 ? 20 : 3, t.Person), 0);
  }
}

TEST_F(VirkOpdatering, AmountsCopiedIntoTheJointAndReverseCreditSections) {
  S.BerParam().Samboende = 1;
  for (int p = 1; p <= 2; ++p)
    for (int c = 1; c <= 2; ++c) {
      const double k = 10 * p + c;
      Set("0274", 1000 + k, p, c);
      Set("0453", 200 + k, p, c);
      Set("0595", 30, p, c);
      Set("0720", -40 - k, p, c);
      Set("0519", 500 + k, p, c);
      Set("1025", 60 + k, p, c);
      Set("1026", -70 - k, p, c);
    }
  Opdater();
  ASSERT_TRUE(HarRecord());
  const auto r = Lagret();
  for (int p = 1; p <= 2; ++p)
    for (int c = 1; c <= 2; ++c) {
      SCOPED_TRACE(testing::Message() << "person " << p << " column " << c);
      const double k = 10 * p + c;
      EXPECT_EQ(r->Hale3.Bel(sektion3::Dis, p, c), 1000 + k);
      EXPECT_EQ(r->Hale3.Bel(sektion3::DisFradrag, p, c), 230 + k);
      EXPECT_EQ(r->Hale3.Bel(sektion3::DisDage, p, c), -40 - k);
      EXPECT_EQ(r->Hale3.Bel(sektion3::Felt16121, p, c), 500 + k);
      EXPECT_EQ(r->Hale20.Bel(sektion20::Felt1025, p, c), 60 + k);
      EXPECT_EQ(r->Hale20.Bel(sektion20::Felt1026, p, c), -70 - k);
    }
}

TEST_F(VirkOpdatering, FlagsFollowTheEntriesAndOtherSectionsKeepTheRecord) {
  Set("0274", 1000);
  Set("1025", 50);
  Opdater();
  ASSERT_TRUE(HarRecord());
  // A country section in use keeps the record when the joint section loses its data.
  auto r = Lagret();
  r->SetSektionFlag(5, 1, 1);
  r->Land(5).SetBel(68, 1, 1, 4321);
  StoreVirkBeregningRecord(*r, S.ZediKunde(), S.Kunde());
  Set("0274", 0);
  Set("1025", 0);
  Opdater();
  ASSERT_TRUE(HarRecord());
  r = Lagret();
  EXPECT_EQ(r->SektionFlag(3, 1), 0);
  EXPECT_EQ(r->SektionFlag(20, 1), 0);
  EXPECT_EQ(r->SektionFlag(5, 1), 1);
  EXPECT_EQ(r->Land(5).Bel(68, 1, 1), 4321) << "the stored record is worked on, not a new one";
  // Once the country section is gone too, so is the record.
  r->SetSektionFlag(5, 1, 0);
  StoreVirkBeregningRecord(*r, S.ZediKunde(), S.Kunde());
  Opdater();
  EXPECT_FALSE(HarRecord());
  EXPECT_EQ(S.Kunde().GetKomponentMark(), 0);
}

TEST_F(VirkOpdatering, KeptRecordIsTransferredIntoTheSums) {
  Set("0274", 1000);
  Opdater();
  ASSERT_TRUE(HarRecord());
  // The DIS income is carried into the derived sums by the transfer of the results.
  EXPECT_EQ(S.Sum1().Sum(21).GetBel(1, 1), 1000);
  EXPECT_EQ(S.Sum1().Sum(21).GetBel(1, 2), 1000);
  Set("0274", 0);
  Opdater();
  EXPECT_FALSE(HarRecord());
  EXPECT_EQ(S.Sum1().Sum(21).GetBel(1, 1), 0);
}

}  // namespace
