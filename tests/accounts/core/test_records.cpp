// The accounts records of a person: the common prefix, the loader by class id, every older
// layout a block may hold, the round trip in the current layout, emptiness, equality and copies.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <typeinfo>

#include "accounts/core/records/basisobj.h"
#include "accounts/core/records/fradrag.h"
#include "accounts/core/records/indkomst.h"
#include "accounts/core/records/pensafskr.h"
#include "accounts/core/records/zedibetaling.h"
#include "recordtestutil.h"

namespace {

// Every class of this family with each of its fields off its default.
struct TFilled {
  const char* Name;
  std::function<std::unique_ptr<TBasisObj>()> Make;
};

void FillPrefix(TBasisObj& r) {
  r.Bilag = 12;
  r.Noter->AddObject("første note", new TObjString("vedhæftet"));
  r.Noter->Add("anden note");
  r.HarNote = 1;
  r.Overfoert = 1;
  r.Markeret = 1;
}

void FillDelAar(TDelAarPar& d) {
  d[1].InputPrincip = 2;
  d[2].OmregnMetode = 2;
  d[2].AntalDage = 120;
}

void FillLon(TLonIndkObj& r) {
  FillPrefix(r);
  r.SetTekst("Løn fra Ærø Værft");
  r.SkNr = 11;
  for (int y : {1, 2}) {
    r.SetIndkomst(y, 100000.5 * y);
    r.SetAMBidrag(y, 8000.25 * y);
    r.SetSPBidrag(y, 1000.0 * y);
    r.SetAZedi(y, 30000.0 * y);
  }
  r.SENr = 12345678;
  r.OplSeddelNr = 3;
  r.OplSeddelFelt = 13;
  FillDelAar(r.DelAar);
}

const TFilled Filled[] = {
    {"TBasisObj", [] { auto r = std::make_unique<TBasisObj>(); FillPrefix(*r); return r; }},
    {"TDelAarObj",
     [] {
       auto r = std::make_unique<TDelAarObj>();
       FillPrefix(*r);
       r->InputPrincip = 3;
       r->OmregnMetode = 3;
       r->AntalDage = 10;
       r->AntalMdr = 4;
       r->Reservepar1.Set(2, 1.5);
       r->Reservepar2.Set(1, -2.5);
       return r;
     }},
    {"TLonIndkObj", [] { auto r = std::make_unique<TLonIndkObj>(); FillLon(*r); return r; }},
    {"TSoIndkObj",
     [] {
       auto r = std::make_unique<TSoIndkObj>();
       FillLon(*r);
       r->AntalDage = 183;
       r->SetFradragsIndkomst(1, 5000);
       r->SetFradragsIndkomst(2, 6000);
       return r;
     }},
    {"TPersGoderObj",
     [] {
       auto r = std::make_unique<TPersGoderObj>();
       FillPrefix(*r);
       r->SetTekst("Fri telefon");
       r->SetIndkomst(1, 2500);
       r->SetIndkomst(2, 2400);
       r->SENr = 87654321;
       r->OplSeddelNr = 2;
       r->OplSeddelFelt = 19;
       return r;
     }},
    {"TJubiIndkObj",
     [] {
       auto r = std::make_unique<TJubiIndkObj>();
       FillPrefix(*r);
       r->SetTekst("Jubilæum");
       for (int y : {1, 2}) {
         r->SetIndkomst(y, 8000.0 * y);
         r->SetHerafPension(y, 1000.0 * y);
         r->SetHerafTingsgaver(y, 500.0 * y);
       }
       r->SENr = 1;
       r->OplSeddelNr = 4;
       r->OplSeddelFelt = 20;
       r->GamleRegler = 1;
       r->Type = 3;
       return r;
     }},
    {"TForskudtIndkObj",
     [] {
       auto r = std::make_unique<TForskudtIndkObj>();
       FillPrefix(*r);
       r->Loenindkomst = 1;
       r->AMBidrag = 2;
       r->SPBidrag = 3;
       r->JubiNyeRegler = 4;
       r->SENr = 5;
       r->JubiGamleRegler = 6;
       r->Forskerloen = 7;
       r->ForskerJubi = 8;
       return r;
     }},
    {"TFradrObj",
     [] {
       auto r = std::make_unique<TFradrObj>();
       FillPrefix(*r);
       r->SetTekst("Renteudgift");
       r->SkNr = 444;
       r->SetFradrag(1, 900);
       r->SetFradrag(2, 800);
       r->SENr = 9999;
       r->SetKontoNr("1234-5678");
       r->KapRegPriv = 1;
       FillDelAar(r->DelAar);
       return r;
     }},
    {"TAfskrivningObj",
     [] {
       auto r = std::make_unique<TAfskrivningObj>();
       FillPrefix(*r);
       r->SetTekst("Bil");
       r->SetIndkomst(1, 7000);
       r->SetIndkomst(2, 6000);
       r->SENr = 55;
       return r;
     }},
    {"TPensOpsparObj",
     [] {
       auto r = std::make_unique<TPensOpsparObj>();
       FillPrefix(*r);
       r->Tekst.Set("Rate");
       r->Beloeb1.Set(1, 1);
       r->Beloeb1.Set(2, 2);
       r->Beloeb2.Set(1, 3);
       r->Beloeb2.Set(2, 4);
       r->Nummer = 77;
       r->Tekst2.Set("Pensionskasse");
       return r;
     }},
    {"TZediAmbiObj",
     [] {
       auto r = std::make_unique<TZediAmbiObj>();
       FillPrefix(*r);
       r->SetBeloeb1(1, 1);
       r->SetBeloeb2(2, 2);
       r->SetBeloeb3(1, 3);
       r->SetBeloeb4(2, 4);
       r->SetBeloeb5(1, 5);
       r->SetBeloeb6(2, 6);
       r->SetBeloeb7(1, 7);
       r->SetBeloeb8(2, 8);
       return r;
     }},
    {"TZediObj",
     [] {
       auto r = std::make_unique<TZediObj>();
       FillPrefix(*r);
       r->SetBeloeb1(1, -1);
       r->SetBeloeb6(2, 6);
       r->SetBeloeb8(1, 8);
       r->SetBeloeb9(2, 9);
       return r;
     }},
    {"TBZediAmbiObj",
     [] {
       auto r = std::make_unique<TBZediAmbiObj>();
       FillPrefix(*r);
       for (int k = 0; k <= 4; ++k) r->SetBeloeb(1 + k % 2, k, 10.0 + k);
       return r;
     }},
    {"TBZediObj",
     [] {
       auto r = std::make_unique<TBZediObj>();
       FillPrefix(*r);
       for (int k = 0; k <= 4; ++k) r->SetBeloeb(2 - k % 2, k, 20.0 + k);
       r->SetBeloeb6(1, 6);
       r->SetBeloeb7(2, 7);
       return r;
     }},
};

}  // namespace

TEST_F(AccountsRecords, PrefixByBlockVersion) {
  const struct {
    uint16_t Version;
    size_t Bytes;
    uint8_t Overfoert, Markeret;
  } cases[] = {{115, 9, 0, 0}, {140, 10, 1, 0}, {145, 11, 1, 1}, {210, 11, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Version);
    TLayout l;
    l.U16(cIdBasis).Prefix(c.Version, 7, 1, 1, 1);
    EXPECT_EQ(l.Size() - 2, c.Bytes);
    auto obj = Read(l.Bytes, c.Version);
    const auto& r = As<TBasisObj>(obj);
    EXPECT_EQ(r.Bilag, 7);
    EXPECT_EQ(r.HarNote, 1);
    EXPECT_EQ(r.Overfoert, c.Overfoert);
    EXPECT_EQ(r.Markeret, c.Markeret);
    EXPECT_EQ(r.Noter->GetCount(), 0);
  }
  TBasisObj r;
  EXPECT_TRUE(r.IsEmpty());
  r.Markeret = 1;
  r.Overfoert = 1;
  EXPECT_TRUE(r.IsEmpty());
  r.HarNote = 1;
  EXPECT_FALSE(r.IsEmpty());
}

TEST_F(AccountsRecords, LoaderKnowsItsClassIds) {
  for (const auto& f : Filled) {
    SCOPED_TRACE(f.Name);
    auto made = f.Make();
    auto back = Read(RecordOf(*made), 210);
    ASSERT_TRUE(back);
    const TObjStrmBase& laest = *back;
    const TObjStrmBase& lavet = *made;
    EXPECT_EQ(typeid(laest), typeid(lavet));
    EXPECT_EQ(back->GetClassId(), made->GetClassId());
  }
  TBaseUdlandObj udland;
  udland.Art = 2;
  udland.Kode = "DEU";
  udland.Beloeb1 = 1.5;
  udland.Beloeb2 = -3;
  const std::string bytes = RecordOf(udland);
  EXPECT_EQ(bytes.size(), 2u + 21u);
  auto back = Read(bytes, 100);
  EXPECT_TRUE(back->IsEqual(&udland));

  for (uint16_t id : {11011, 11021, 11064, 11098, 11101}) {
    SCOPED_TRACE(id);
    TLayout l;
    l.U16(id).Prefix(210);
    try {
      Read(l.Bytes, 210);
      ADD_FAILURE() << "read";
    } catch (const ESDIdNotFound& e) {
      EXPECT_EQ(e.StrmId, id);
      EXPECT_NE(std::string(e.what()).find(std::to_string(id)), std::string::npos) << e.what();
    }
  }
}

TEST_F(AccountsRecords, OlderLayouts) {
  struct Case {
    const char* Name;
    uint16_t Version;
    std::function<void(TLayout&)> Fields;  // after the class id and the prefix
    size_t FieldBytes;                     // 0: not checked on its own
    std::function<void(const std::unique_ptr<TObjStrmBase>&)> Check;
  };
  auto pairs = [](TLayout& l, int n, double base) {
    for (int i = 1; i <= n; ++i) l.Pair(base + i, -(base + i));
  };
  auto lon = [](TLayout& l, uint16_t version) {
    l.Text("Løn").U16(11).Pair(100, 101).Pair(8, 9);
    if (version != 100) l.Pair(1, 2);
    l.Pair(30, 31).I32(123).U16(4).U8(13);
    if (version > 155) l.DelAar(2, 1, 0).DelAar(1, 2, 45);
  };
  const Case cases[] = {
      {"TZediObj 110", 110,
       [&](TLayout& l) { l.U16(cIdZedi); pairs(l, 5, 0); pairs(l, 1, 90); }, 96,
       [](const auto& o) {
         const auto& r = As<TZediObj>(o);
         EXPECT_EQ(r.GetBeloeb5(1), 5);
         EXPECT_EQ(r.GetBeloeb6(1), 0);
         EXPECT_EQ(r.GetBeloeb7(2), 0);
         EXPECT_EQ(r.GetBeloeb8(1), 0);
         EXPECT_EQ(r.GetBeloeb9(1), 91);
         EXPECT_EQ(r.GetBeloeb9(2), -91);
       }},
      {"TZediObj 170", 170,
       [&](TLayout& l) { l.U16(cIdZedi); pairs(l, 6, 0); pairs(l, 1, 90); }, 112,
       [](const auto& o) {
         const auto& r = As<TZediObj>(o);
         EXPECT_EQ(r.GetBeloeb6(1), 6);
         EXPECT_EQ(r.GetBeloeb7(1), 0);
         EXPECT_EQ(r.GetBeloeb9(1), 91);
       }},
      {"TZediObj 175", 175,
       [&](TLayout& l) { l.U16(cIdZedi); pairs(l, 9, 0); }, 144,
       [](const auto& o) {
         const auto& r = As<TZediObj>(o);
         EXPECT_EQ(r.GetBeloeb8(2), -8);
         EXPECT_EQ(r.GetBeloeb9(1), 9);
       }},
      {"TBZediObj 115", 115,
       [&](TLayout& l) { l.U16(cIdBZedi); pairs(l, 5, 0); }, 80,
       [](const auto& o) {
         const auto& r = As<TBZediObj>(o);
         EXPECT_EQ(r.GetBeloeb(1, 1), 2);
         EXPECT_EQ(r.GetBeloeb(1, 2), 0);
         EXPECT_EQ(r.GetBeloeb(1, 3), 0);
         EXPECT_EQ(r.GetBeloeb(1, 4), 3);
         EXPECT_EQ(r.GetBeloeb7(2), -5);
       }},
      {"TBZediObj 120", 120,
       [&](TLayout& l) { l.U16(cIdBZedi); pairs(l, 7, 0); }, 112,
       [](const auto& o) {
         const auto& r = As<TBZediObj>(o);
         EXPECT_EQ(r.GetBeloeb(1, 3), 4);
         EXPECT_EQ(r.GetBeloeb(2, 4), -5);
         EXPECT_EQ(r.GetBeloeb7(1), 7);
       }},
      {"TDelAarObj 100", 100,
       [](TLayout& l) { l.U16(cIdDelAar).U8(2).U8(3).D(0).D(5).Pair(0, 0).Pair(0, 7); }, 50,
       [](const auto& o) {
         const auto& r = As<TDelAarObj>(o);
         EXPECT_EQ(r.OmregnMetode, 3);
         EXPECT_EQ(r.AntalMdr, 5);
         EXPECT_EQ(r.Reservepar2.Get(2), 7);
       }},
      {"TLonIndkObj 100", 100, [&](TLayout& l) { l.U16(cIdLonIndk); lon(l, 100); }, 0,
       [](const auto& o) {
         const auto& r = As<TLonIndkObj>(o);
         EXPECT_EQ(r.GetSPBidrag(1), 0);
         EXPECT_EQ(r.GetSPBidrag(2), 0);
         EXPECT_EQ(r.GetAMBidrag(2), 9);
         EXPECT_EQ(r.GetAZedi(1), 30);
         EXPECT_EQ(r.SENr, 123);
         EXPECT_TRUE(r.DelAar.IsDefault());
       }},
      {"TLonIndkObj 155", 155, [&](TLayout& l) { l.U16(cIdLonIndk); lon(l, 155); }, 0,
       [](const auto& o) {
         const auto& r = As<TLonIndkObj>(o);
         EXPECT_EQ(r.GetSPBidrag(2), 2);
         EXPECT_TRUE(r.DelAar.IsDefault());
       }},
      {"TLonIndkObj 160", 160, [&](TLayout& l) { l.U16(cIdLonIndk); lon(l, 160); }, 0,
       [](const auto& o) {
         const auto& r = As<TLonIndkObj>(o);
         EXPECT_EQ(r.DelAar[1].InputPrincip, 2);
         EXPECT_EQ(r.DelAar[2].AntalDage, 45);
       }},
      {"TSoIndkObj 145", 145,
       [&](TLayout& l) { l.U16(cIdSoIndk); lon(l, 145); l.D(183); }, 0,
       [](const auto& o) {
         const auto& r = As<TSoIndkObj>(o);
         EXPECT_EQ(r.AntalDage, 183);
         EXPECT_EQ(r.GetFradragsIndkomst(1), 0);
       }},
      {"TSoIndkObj 150", 150,
       [&](TLayout& l) { l.U16(cIdSoIndk); lon(l, 150); l.D(183).Pair(7, 8); }, 0,
       [](const auto& o) { EXPECT_EQ(As<TSoIndkObj>(o).GetFradragsIndkomst(2), 8); }},
      {"TJubiIndkObj 125", 125,
       [](TLayout& l) { l.U16(cIdJubiIndk).Text("J").Pair(1, 2).Pair(3, 4).Pair(5, 6).I32(9).U16(1).U8(2); }, 0,
       [](const auto& o) {
         const auto& r = As<TJubiIndkObj>(o);
         EXPECT_EQ(r.GetHerafTingsgaver(2), 6);
         EXPECT_EQ(r.GamleRegler, 0);
         EXPECT_EQ(r.Type, 2);
       }},
      {"TJubiIndkObj 130", 130,
       [](TLayout& l) { l.U16(cIdJubiIndk).Text("J").Pair(1, 2).Pair(3, 4).Pair(5, 6).I32(9).U16(1).U8(2).U8(1); }, 0,
       [](const auto& o) {
         const auto& r = As<TJubiIndkObj>(o);
         EXPECT_EQ(r.GamleRegler, 1);
         EXPECT_EQ(r.Type, 2);
       }},
      {"TJubiIndkObj 205", 205,
       [](TLayout& l) { l.U16(cIdJubiIndk).Text("J").Pair(1, 2).Pair(3, 4).Pair(5, 6).I32(9).U16(1).U8(2).U8(1); }, 0,
       [](const auto& o) { EXPECT_EQ(As<TJubiIndkObj>(o).Type, 2); }},
      {"TJubiIndkObj 210", 210,
       [](TLayout& l) { l.U16(cIdJubiIndk).Text("J").Pair(1, 2).Pair(3, 4).Pair(5, 6).I32(9).U16(1).U8(2).U8(1).U8(3); }, 0,
       [](const auto& o) { EXPECT_EQ(As<TJubiIndkObj>(o).Type, 3); }},
      {"TForskudtIndkObj 110", 110,
       [](TLayout& l) { l.U16(cIdForskudtIndk).D(1).D(2).Pair(99, 3).D(4).I32(5); }, 0,
       [](const auto& o) {
         const auto& r = As<TForskudtIndkObj>(o);
         EXPECT_EQ(r.SPBidrag, 3);
         EXPECT_EQ(r.JubiNyeRegler, 4);
         EXPECT_EQ(r.SENr, 5);
         EXPECT_EQ(r.JubiGamleRegler, 0);
       }},
      {"TForskudtIndkObj 125", 125,
       [](TLayout& l) { l.U16(cIdForskudtIndk).D(1).D(2).D(3).D(4).I32(5); }, 0,
       [](const auto& o) { EXPECT_EQ(As<TForskudtIndkObj>(o).JubiGamleRegler, 0); }},
      {"TForskudtIndkObj 130", 130,
       [](TLayout& l) { l.U16(cIdForskudtIndk).D(1).D(2).D(3).D(4).I32(5).D(6); }, 0,
       [](const auto& o) { EXPECT_EQ(As<TForskudtIndkObj>(o).JubiGamleRegler, 6); }},
      {"TForskudtIndkObj 205", 205,
       [](TLayout& l) { l.U16(cIdForskudtIndk).D(1).D(2).D(3).D(4).I32(5).D(6); }, 0,
       [](const auto& o) {
         const auto& r = As<TForskudtIndkObj>(o);
         EXPECT_EQ(r.Forskerloen, 0);
         EXPECT_EQ(r.ForskerJubi, 0);
       }},
      {"TFradrObj 145", 145,
       [](TLayout& l) { l.U16(cIdFradr).Text("F").U16(7).Pair(1, 2).I32(3).Text("K"); }, 0,
       [](const auto& o) {
         const auto& r = As<TFradrObj>(o);
         EXPECT_EQ(r.GetKontoNr(), "K");
         EXPECT_EQ(r.KapRegPriv, 0);
         EXPECT_TRUE(r.DelAar.IsDefault());
       }},
      {"TFradrObj 150", 150,
       [](TLayout& l) { l.U16(cIdFradr).Text("F").U16(7).Pair(1, 2).I32(3).Text("K").U8(1); }, 0,
       [](const auto& o) {
         const auto& r = As<TFradrObj>(o);
         EXPECT_EQ(r.KapRegPriv, 1);
         EXPECT_TRUE(r.DelAar.IsDefault());
       }},
      {"TFradrObj 160", 160,
       [](TLayout& l) {
         l.U16(cIdFradr).Text("F").U16(7).Pair(1, 2).I32(3).Text("K").U8(1).DelAar(3, 1, 0).DelAar(1, 1, 0);
       },
       0, [](const auto& o) { EXPECT_EQ(As<TFradrObj>(o).DelAar[1].InputPrincip, 3); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TLayout id;
    c.Fields(id);
    TLayout l;
    l.Bytes = id.Bytes.substr(0, 2);
    l.Prefix(c.Version);
    l.Bytes += id.Bytes.substr(2);
    if (c.FieldBytes) { EXPECT_EQ(id.Size() - 2, c.FieldBytes); }
    auto obj = Read(l.Bytes, c.Version);
    c.Check(obj);
    // Saved again, the record is in the current layout and reads back equal there.
    auto again = Read(RecordOf(*obj), 210);
    EXPECT_TRUE(again->IsEqual(obj.get()));
  }
}

TEST_F(AccountsRecords, RoundTripInTheCurrentLayout) {
  for (const auto& f : Filled) {
    SCOPED_TRACE(f.Name);
    auto made = f.Make();
    EXPECT_FALSE(made->IsEmpty());
    const std::string bytes = RecordOf(*made);
    auto back = Read(bytes, cBlokVersionSkrevet);
    EXPECT_TRUE(back->IsEqual(made.get()));
    EXPECT_EQ(RecordOf(*back), bytes);
    EXPECT_EQ(As<TBasisObj>(back).Noter->GetString(0), "første note");
  }
  // The payment records always write every pair.
  TZediObj zedi;
  EXPECT_EQ(RecordOf(zedi).size(), 2u + 11u + 144u);
  TBZediObj bzedi;
  EXPECT_EQ(RecordOf(bzedi).size(), 2u + 11u + 112u);
}

TEST_F(AccountsRecords, EmptinessAndEquality) {
  struct Case {
    const char* Name;
    std::function<bool()> Got;
    bool Expected;
  };
  const Case cases[] = {
      {"0.0 and -0.0 in a pair differ",
       [] {
         TLonIndkObj a, b;
         b.SetIndkomst(2, -0.0);
         return a.IsEqual(&b);
       },
       false},
      {"-0.0 counts as empty",
       [] {
         TLonIndkObj b;
         b.SetIndkomst(2, -0.0);
         TAfskrivningObj c;
         c.SetIndkomst(1, -0.0);
         return b.IsEmpty() && c.IsEmpty();
       },
       true},
      {"a wage line with only an SK number is empty",
       [] {
         TLonIndkObj r;
         r.SkNr = 11;
         r.OplSeddelNr = 2;
         return r.IsEmpty();
       },
       true},
      {"a wage line with a part-year setting is not empty",
       [] {
         TLonIndkObj r;
         r.DelAar[2].InputPrincip = 2;
         return r.IsEmpty();
       },
       false},
      {"method 2 with 0 days is not default",
       [] {
         TDelAarObj r;
         r.OmregnMetode = 2;
         return r.IsDefault();
       },
       false},
      {"a record a new part-year record was copied into is default",
       [] {
         TDelAarObj r, fresh;
         r.OmregnMetode = 2;
         r.AntalDage = 30;
         r.Bilag = 3;
         fresh.CopyTo(r);
         return r.IsDefault();
       },
       true},
      {"a depreciation line with only an SE number is not empty",
       [] {
         TAfskrivningObj r;
         r.SENr = 12345678;
         return r.IsEmpty();
       },
       false},
      {"a depreciation line with note lines only is not empty",
       [] {
         TAfskrivningObj r;
         r.Noter->Add("note");
         return r.IsEmpty();
       },
       false},
      {"a deduction line with only an SK number and the flag is empty",
       [] {
         TFradrObj r;
         r.SkNr = 5;
         r.KapRegPriv = 1;
         return r.IsEmpty();
       },
       true},
      {"a deduction line with an account number is not empty",
       [] {
         TFradrObj r;
         r.SetKontoNr("12");
         return r.IsEmpty();
       },
       false},
      {"a payment record with only last year's value of a pair is not empty",
       [] {
         TZediObj r;
         r.SetBeloeb9(2, 1);
         return r.IsEmpty();
       },
       false},
      {"a jubilee line with only its type bytes is empty",
       [] {
         TJubiIndkObj r;
         r.Type = 1;
         r.GamleRegler = 1;
         return r.IsEmpty();
       },
       true},
      {"records of two classes are not equal",
       [] {
         TLonIndkObj a;
         TSoIndkObj b;
         return a.IsEqual(&b) || b.IsEqual(&a);
       },
       false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.Got(), c.Expected) << c.Name;
}

TEST_F(AccountsRecords, KindAndYearIndexesAreChecked) {
  TBZediAmbiObj ambi;
  TBZediObj b;
  const struct {
    TBZediAmbiObj* Record;
    const char* Message;
  } cases[] = {{&ambi, "TBZediAmbiObj: Index out of Bounds"}, {&b, "TBZediObj: Index out of Bounds"}};
  for (const auto& c : cases) {
    for (int kind : {5, -1}) {
      try {
        c.Record->SetBeloeb(1, kind, 1);
        ADD_FAILURE() << c.Message;
      } catch (const ERangeError&) {
        ADD_FAILURE() << "a range error";
      } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), c.Message);
      }
      EXPECT_THROW(c.Record->GetBeloeb(1, kind), Exception);
    }
    EXPECT_TRUE(c.Record->IsEmpty());
  }
  EXPECT_THROW(b.GetBeloeb(3, 0), ERangeError);
  TLonIndkObj lon;
  EXPECT_THROW(lon.SetIndkomst(0, 1), ERangeError);
  EXPECT_THROW(lon.DelAar[3], ERangeError);
  TZediObj zedi;
  EXPECT_THROW(zedi.GetBeloeb9(3), ERangeError);
}

TEST_F(AccountsRecords, CopiesAreDeepAndOfTheSameClass) {
  for (const auto& f : Filled) {
    SCOPED_TRACE(f.Name);
    auto source = f.Make();
    auto target = f.Make();
    target->Noter->Clear(true);
    target->Bilag = 0;
    source->CopyTo(*target);
    EXPECT_TRUE(target->IsEqual(source.get()));
    auto copy = source->CreateCopy();
    EXPECT_TRUE(copy->IsEqual(source.get()));
    // A copy's note lines are its own.
    auto& c = static_cast<TBasisObj&>(*copy);
    c.Noter->SetString(0, "ændret");
    static_cast<TObjString*>(c.Noter->GetObject(0))->SetValue("ændret");
    EXPECT_EQ(source->Noter->GetString(0), "første note");
    EXPECT_EQ(static_cast<TObjString*>(source->Noter->GetObject(0))->GetValue(), "vedhæftet");
    EXPECT_FALSE(copy->IsEqual(source.get()));
  }
  // A copy's part-year records are its own.
  TFradrObj fradr;
  auto copy = fradr.CreateCopy();
  static_cast<TFradrObj&>(*copy).DelAar[1].AntalDage = 3;
  EXPECT_TRUE(fradr.DelAar.IsDefault());

  TLonIndkObj lon;
  TFradrObj other;
  EXPECT_THROW(lon.CopyTo(other), EInvalidCast);
  TZediObj zedi;
  TBZediObj bzedi;
  EXPECT_THROW(zedi.CopyTo(bzedi), EInvalidCast);
  // A descendant takes a base's fields.
  TSoIndkObj so;
  lon.SetTekst("Løn");
  lon.CopyTo(so);
  EXPECT_EQ(so.GetTekst(), "Løn");
}
