// The per-person tax records: places of the field map, cell addressing and the session's lifetime.
#include <gtest/gtest.h>
#include <cstring>

#include <set>
#include <string>

#include "data/feltmap.h"
#include "data/kundesession.h"

namespace {

TEST(FeltMap, EveryPlaceHasTheSizeOfItsKindAndNoNumberTwice) {
  std::set<std::string> seen;
  for (const auto& p : kFeltMap) {
    SCOPED_TRACE(p.Nr);
    switch (p.Art) {
      case TFeltArt::Belob: case TFeltArt::Tekst: EXPECT_EQ(p.Bytes, 48u); break;
      case TFeltArt::Flag: case TFeltArt::Toggle: case TFeltArt::Byte: EXPECT_EQ(p.Bytes, 2u); break;
      case TFeltArt::Dato: EXPECT_EQ(p.Bytes, 4u); break;
      case TFeltArt::Reserve: EXPECT_STREQ(p.Nr, ""); break;
    }
    if (p.Art != TFeltArt::Reserve) {
      EXPECT_TRUE(seen.insert(p.Nr).second);
      // A mapped field is a standard field of the same kind.
      auto art = StandardFeltArt(p.Nr);
      ASSERT_TRUE(art.has_value());
      EXPECT_EQ(*art, p.Art);
    }
  }
  EXPECT_EQ(seen.size(), cKopiOrdenAntal);
}

TEST(FeltMap, CopyOrderVisitsEachMappedFieldOnce) {
  std::set<std::string> order;
  for (const char* nr : kKopiOrden) {
    SCOPED_TRACE(nr);
    EXPECT_TRUE(FindFeltSted(nr).has_value());
    EXPECT_TRUE(order.insert(nr).second);
  }
}

TEST(FeltMap, FieldsThatOnceSharedOrLackedAPlaceHaveTheirOwn) {
  // 1118 and 1119 kept apart, 0344 between 0342 and 0352.
  auto a = FindFeltSted("1118"), b = FindFeltSted("1119"), c = FindFeltSted("0344");
  ASSERT_TRUE(a && b && c);
  EXPECT_NE(a->Ofs, b->Ofs);
  EXPECT_EQ(c->Ofs, FeltOfs("0342") + 48);
  // Fields stored with the list only.
  for (const char* nr : {"0238", "2110", "0584", "1505"}) {
    SCOPED_TRACE(nr);
    EXPECT_FALSE(FindFeltSted(nr).has_value());
    EXPECT_TRUE(StandardFeltArt(nr).has_value());
  }
}

TEST(FeltMap, LookupByNumberFindsEachPlaceAndNothingElse) {
  for (const auto& p : kFeltMap) {
    if (p.Art == TFeltArt::Reserve) continue;
    SCOPED_TRACE(p.Nr);
    auto s = FindFeltSted(p.Nr);
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->Ofs, FindFeltStedConst(p.Nr)->Ofs);
    EXPECT_EQ(s->Art, p.Art);
  }
  for (const auto& f : kStandardFelter) EXPECT_EQ(StandardFeltArt(f.Nr), f.Art) << f.Nr;
  // Near misses of real numbers: shorter, longer, padded, another letter, lower case.
  for (const char* nr : {"", "120", "12010", " 201", "1201 ", "120a", "t201", "X201", "T20", "T2011", "-201"}) {
    SCOPED_TRACE(nr);
    EXPECT_FALSE(FindFeltSted(nr).has_value());
    EXPECT_FALSE(StandardFeltArt(nr).has_value());
  }
}

TEST(FeltCelle, CellsLieInPersonColumnOrderAndRangeIsChecked) {
  TFeltCelle c{};
  c.SetBel(1, 2, 12.5);
  c.SetBel(2, 1, -3);
  EXPECT_EQ(c.Celle[1].Bel, 12.5);
  EXPECT_EQ(c.Celle[2].Bel, -3);
  for (auto [p, k] : {std::pair{0, 1}, {3, 1}, {1, 0}, {1, 3}}) {
    SCOPED_TRACE(std::to_string(p) + "," + std::to_string(k));
    EXPECT_THROW(c.At(p, k), ERangeError);
  }
}

TEST(IndRec, ByNumberRejectsWrongKindAndUnknownNumbers) {
  TKundeSession s;
  s.AllocGlobalRecords();
  auto& r = s.Kunde().RecInd;
  EXPECT_NO_THROW(r.Belob("0200"));
  EXPECT_NO_THROW(r.Bytes("0184"));
  EXPECT_NO_THROW(r.Dato("2911"));
  EXPECT_NO_THROW(r.Tekst("9013"));
  EXPECT_THROW(r.Belob("0184"), ERangeError);
  EXPECT_THROW(r.Bytes("0200"), ERangeError);
  EXPECT_THROW(r.Belob("0238"), ERangeError);
  EXPECT_THROW(r.Belob("200"), ERangeError);
}

TEST(KundeSession, AllocTwiceKeepsAddressesFreeTwiceIsHarmless) {
  TKundeSession s;
  s.FreeGlobalRecords();
  EXPECT_FALSE(s.RecordsExist());
  EXPECT_THROW(s.Kunde(), Exception);
  s.AllocGlobalRecords();
  TFeltCelle* slot = &s.Kunde().RecInd.Belob("0200");
  slot->SetBel(1, 1, 100);
  TPrvdZediKundeObj* blok = &s.ZediKunde();
  TPrvdStamdataObj* stam = &s.StamData();
  TVirkOverfRec* lempelse = &s.VirkOverf();
  lempelse->LempelseIAlt[0] = 7;
  s.AllocGlobalRecords();
  EXPECT_EQ(&s.Kunde().RecInd.Belob("0200"), slot);
  EXPECT_EQ(&s.VirkOverf(), lempelse);
  EXPECT_EQ(s.VirkOverf().LempelseIAlt[0], 7);
  EXPECT_EQ(&s.ZediKunde(), blok);
  EXPECT_EQ(&s.StamData(), stam);
  EXPECT_EQ(s.ZediKunde().KundeObj->IndObj->Count(), 511);
  EXPECT_EQ(slot->GetBel(1, 1), 100);
  s.FreeGlobalRecords();
  s.FreeGlobalRecords();
  EXPECT_FALSE(s.RecordsExist());
  EXPECT_THROW(s.ZediKunde(), Exception);
  EXPECT_THROW(s.VirkOverf(), Exception);
}

TEST(KundeSession, NewRecordsAreZero) {
  // A former session's figures in the memory the new one is likely to get.
  {
    TKundeSession gammel;
    gammel.AllocGlobalRecords();
    std::memset(static_cast<void*>(&gammel.Kunde()), 0x5A, sizeof(TKundeRec));
    std::memset(static_cast<void*>(&gammel.Sum1()), 0x5A, sizeof(TSum1Rec));
    std::memset(static_cast<void*>(static_cast<TVirkOverfTal*>(&gammel.VirkOverf())), 0x5A, sizeof(TVirkOverfTal));
    gammel.VirkOverf().FigurTekst[19][7][1][9] = std::string(40, 'x');
  }
  TKundeSession s;
  s.AllocGlobalRecords();
  auto zero = [](const void* p, std::size_t n) {
    auto b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i)
      if (b[i]) return false;
    return true;
  };
  EXPECT_TRUE(zero(&s.Kunde(), sizeof(TKundeRec)));
  EXPECT_TRUE(zero(&s.Sum1(), sizeof(TSum1Rec)));
  EXPECT_TRUE(zero(&s.BerParam(), sizeof(TBerParamRec)));
  EXPECT_TRUE(zero(&s.VirkOpl(), sizeof(TVirkRegnskOplRec)));
  EXPECT_TRUE(zero(&s.FirmaOpl(), sizeof(TFirmaOplRec)));
  EXPECT_TRUE(zero(s.BerMellem().data(), sizeof(double) * 24));
  EXPECT_TRUE(s.GlobalData().DataSti.empty());
  const TVirkOverfRec& lempelse = s.VirkOverf();
  EXPECT_TRUE(zero(static_cast<const TVirkOverfTal*>(&lempelse), sizeof(TVirkOverfTal)));
  EXPECT_TRUE(lempelse.FigurTekst[19][7][1][9].empty());
  EXPECT_EQ(lempelse.Skrevne, ~0u) << "a new record counts as written everywhere";
}

TEST(Sum1, SumsFromOneBlocksFromZero) {
  TSum1Rec r{};
  r.Sum(112).SetBel(1, 1, 7);
  EXPECT_EQ(r.Blok(cBlokRstGldSanSk).GetBel(1, 1), 7);
  EXPECT_THROW(r.Sum(0), ERangeError);
  EXPECT_THROW(r.Sum(242), ERangeError);
  EXPECT_THROW(r.Blok(241), ERangeError);
  EXPECT_NO_THROW(r.Blok(240));
}

TEST(ShortStr, CountsWindows1252BytesAndSaysWhenItCut) {
  TShortStr<5> s{};
  EXPECT_TRUE(s.Set("æøåÆØ"));  // five characters, ten UTF-8 bytes, five in the record
  EXPECT_EQ(s.Len, 5);
  EXPECT_EQ(s.Get(), "æøåÆØ");
  EXPECT_FALSE(s.Set("abcdef"));
  EXPECT_EQ(s.Get(), "abcde");
  s.Len = 200;  // damaged length byte
  EXPECT_EQ(s.Bytes().size(), 5u);
}

}  // namespace
