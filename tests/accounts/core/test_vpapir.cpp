// The securities of the accounts: trades of the four kinds, and bonds, shares, mortgage deeds and
// investment certificates under every older layout, by the module defaults they take,
// emptiness, equality and copies.
#include <gtest/gtest.h>

#include <functional>

#include "accounts/core/prkonst.h"
#include "accounts/core/records/vpapir.h"
#include "accounts/core/records/vpapirtilafg.h"
#include "base/numdate.h"
#include "blocklayout.h"
#include "recordtestutil.h"

namespace {

template <class H>
std::unique_ptr<H> Handel(const char* tekst, double antal, double kurs) {
  auto h = std::make_unique<H>();
  h->SetTekst(tekst);
  h->Dato = DMYToStDate(15, 6, 2009);
  h->Antal = antal;
  h->Kurs = kurs;
  h->Kursvaerdi = antal * kurs;
  h->Reserve2 = 2;
  h->Bilag = 9;
  return h;
}

// The common part with recognisable values; pair N holds N and -N.
template <class H>
void Fyld(TVPapirObj& v) {
  v.Bilag = 4;
  v.HarNote = 1;
  v.Overfoert = 1;
  v.Markeret = 1;
  v.SetTekst("Danske Bank");
  v.AndelPerson1 = 60;
  v.PapirType = 2;
  v.TypeAktObl = 3;
  v.InputPrincip = 2;
  v.VurdPrincip = 2;
  v.SENr = 61126228;
  v.SetTekst2("Depot 12");
  v.SetTekst3("DK0010274414");
  v.SetBeloeb1(1, 100);
  v.SetBeloeb1(2, 80);
  v.SetKurs(1, 150.5);
  v.SetKurs(2, 1.02);
  v.SetKurs(3, 153.51);
  double n = 0;
  for (auto set : {&TVPapirObj::SetBeloeb3, &TVPapirObj::SetBeloeb4, &TVPapirObj::SetBeloeb5, &TVPapirObj::SetBeloeb6,
                   &TVPapirObj::SetBeloeb7, &TVPapirObj::SetBeloeb8, &TVPapirObj::SetBeloeb9,
                   &TVPapirObj::SetBeloeb10, &TVPapirObj::SetBeloeb11}) {
    n += 1;
    (v.*set)(1, 1000 + n);
    (v.*set)(2, -n);
  }
  v.Handler->Add(std::make_unique<H>());
  v.Handler->Add(Handel<H>("Køb", 20, 140));
  v.Handler->Add(Handel<H>("Salg", -5, 151));
  v.HarHandler = 1;
  v.FraVaerdipapirmodul = 1;
}

std::unique_ptr<TObligationObj> Obligation() {
  auto o = std::make_unique<TObligationObj>();
  Fyld<TVObligationTilAfgObj>(*o);
  o->SetObliBeloeb1(1, 11);
  o->SetObliBeloeb2(2, -12);
  o->SetObliBeloeb3(1, 13);
  o->DelAarA[1].InputPrincip = 2;
  o->DelAarC[2].AntalDage = 30;
  return o;
}

std::unique_ptr<TAktieObj> Aktie() {
  auto a = std::make_unique<TAktieObj>();
  Fyld<TVAktieTilAfgObj>(*a);
  for (auto set : {&TAktieObj::SetAktieBeloeb1, &TAktieObj::SetAktieBeloeb2, &TAktieObj::SetAktieBeloeb3,
                   &TAktieObj::SetAktieBeloeb4, &TAktieObj::SetAktieBeloeb5, &TAktieObj::SetAktieBeloeb6,
                   &TAktieObj::SetAktieBeloeb7})
    (a.get()->*set)(2, 7);
  a->SetAktieBeloeb7(1, 77);
  a->DelAarB[2].OmregnMetode = 3;
  return a;
}

std::unique_ptr<TPanteBrevObj> Pantebrev() {
  auto p = std::make_unique<TPanteBrevObj>();
  Fyld<TVPantebrevTilAfgObj>(*p);
  p->SetPantBeloeb1(1, 5000);
  p->SetPantBeloeb2(2, -300);
  p->DelAarA[2].AntalMdr = 6;
  return p;
}

std::unique_ptr<TInvesteringObj> Investering() {
  auto i = std::make_unique<TInvesteringObj>();
  Fyld<TVInvesteringTilAfgObj>(*i);
  using I = TInvesteringObj;
  int n = 0;
  for (auto set : {&I::SetInvBeloeb1, &I::SetInvBeloeb2, &I::SetInvBeloeb3, &I::SetInvBeloeb4, &I::SetInvBeloeb5,
                   &I::SetInvBeloeb6, &I::SetInvBeloeb7, &I::SetInvBeloeb8, &I::SetInvBeloeb9, &I::SetInvBeloeb10,
                   &I::SetInvBeloeb11, &I::SetInvBeloeb12, &I::SetInvBeloeb13}) {
    ++n;
    (i.get()->*set)(1, 100.0 * n);
    (i.get()->*set)(2, n);
  }
  i->DelAarC[1].AntalDage = 12;
  return i;
}

std::unique_ptr<TVPapirObj> Papir() {
  auto v = std::make_unique<TVPapirObj>();
  Fyld<TVPapirTilAfgObj>(*v);
  return v;
}

struct TPapirFilled {
  const char* Name;
  std::function<std::unique_ptr<TVPapirObj>()> Make;
};

const TPapirFilled PapirFilled[] = {
    {"TVPapirObj", Papir},
    {"TObligationObj", [] { return std::unique_ptr<TVPapirObj>(Obligation()); }},
    {"TAktieObj", [] { return std::unique_ptr<TVPapirObj>(Aktie()); }},
    {"TPanteBrevObj", [] { return std::unique_ptr<TVPapirObj>(Pantebrev()); }},
    {"TInvesteringObj", [] { return std::unique_ptr<TVPapirObj>(Investering()); }},
};

struct TNyHandel {
  const char* Name;
  std::function<std::unique_ptr<TVPapirTilAfgObj>()> Make;
  uint16_t Id;
  uint8_t Art;
};

const TNyHandel NyHandel[] = {
    {"TVPapirTilAfgObj", [] { return std::make_unique<TVPapirTilAfgObj>(); }, 11080, 0},
    {"TVAktieTilAfgObj", [] { return std::make_unique<TVAktieTilAfgObj>(); }, 11105, 1},
    {"TVObligationTilAfgObj", [] { return std::make_unique<TVObligationTilAfgObj>(); }, 11106, 2},
    {"TVPantebrevTilAfgObj", [] { return std::make_unique<TVPantebrevTilAfgObj>(); }, 11107, 3},
    {"TVInvesteringTilAfgObj", [] { return std::make_unique<TVInvesteringTilAfgObj>(); }, 11108, 4},
};

struct Vaerdipapirer : AccountsRecords {
  TPRStandarderScope Standarder;
};

}  // namespace

TEST_F(Vaerdipapirer, NewTradesAndTheirEmptiness) {
  for (const auto& k : NyHandel) {
    SCOPED_TRACE(k.Name);
    auto h = k.Make();
    EXPECT_EQ(h->ClassName(), std::string(k.Name));
    EXPECT_EQ(h->GetClassId(), k.Id);
    EXPECT_EQ(h->PapirArt, k.Art);
    EXPECT_EQ(h->Dato, 149749);
    EXPECT_EQ(h->Kurs, 100);
    EXPECT_TRUE(h->IsEmpty());
    h->Dato = 149000;
    h->InputPrincip = 2;
    EXPECT_TRUE(h->IsEmpty());
    h->Kurs = 100.01;
    EXPECT_FALSE(h->IsEmpty());
    for (auto field : {&TVPapirTilAfgObj::Antal, &TVPapirTilAfgObj::Kursvaerdi, &TVPapirTilAfgObj::Reserve1,
                       &TVPapirTilAfgObj::Reserve2, &TVPapirTilAfgObj::Reserve3}) {
      auto g = k.Make();
      (*g).*field = 1;
      EXPECT_FALSE(g->IsEmpty());
    }
    auto t = k.Make();
    t->SetTekst("x");
    EXPECT_FALSE(t->IsEmpty());
  }
}

TEST_F(Vaerdipapirer, NewTradesTakeTheirKindsInputDefault) {
  TPRStandarder& d = PRStandarder();
  d.PrioKursInput = 2;
  d.AktTilAfgInput = 3;
  d.OblTilAfgInput = 4;
  d.PanTilAfgInput = 5;
  d.InvTilAfgInput = 6;
  const uint8_t expected[] = {2, 3, 4, 5, 6};
  for (size_t i = 0; i < std::size(NyHandel); ++i) EXPECT_EQ(NyHandel[i].Make()->InputPrincip, expected[i]) << NyHandel[i].Name;
}

TEST_F(Vaerdipapirer, TradesCompareWithoutTheirKindCode) {
  TVAktieTilAfgObj a, b;
  b.PapirArt = 4;
  EXPECT_TRUE(a.IsEqual(&b));
  b.Dato = 1;
  EXPECT_FALSE(a.IsEqual(&b));
  TVAktieTilAfgObj c;
  c.Kursvaerdi = -0.0;
  EXPECT_FALSE(a.IsEqual(&c));
  EXPECT_TRUE(c.IsEmpty());
  TVObligationTilAfgObj o;
  EXPECT_FALSE(a.IsEqual(&o));
}

TEST_F(Vaerdipapirer, TradesReadBackAsTheirKind) {
  for (const auto& k : NyHandel) {
    SCOPED_TRACE(k.Name);
    auto h = k.Make();
    h->SetTekst("Køb");
    h->Antal = 10;
    h->Reserve3 = 3;
    h->HarNote = 1;
    const std::string bytes = RecordOf(*h);
    EXPECT_EQ(RecordLayout(*h, 210), bytes);
    // The layout is the same in every block version.
    for (uint16_t v : {100, 150, 210}) {
      auto back = Read(RecordLayout(*h, v), v);
      EXPECT_EQ(back->ClassName(), std::string(k.Name));
      EXPECT_EQ(As<TVPapirTilAfgObj>(back).PapirArt, k.Art);
      EXPECT_TRUE(back->IsEqual(h.get()));
    }
  }
  // The kind code comes from the file, not from the class.
  TVAktieTilAfgObj a;
  a.PapirArt = 3;
  EXPECT_EQ(As<TVAktieTilAfgObj>(Read(RecordOf(a), 210)).PapirArt, 3);
}

TEST_F(Vaerdipapirer, TheCurrentLayoutIsTheTablesAndReadsBackEqual) {
  for (const auto& f : PapirFilled) {
    SCOPED_TRACE(f.Name);
    auto made = f.Make();
    EXPECT_EQ(made->ClassName(), std::string(f.Name));
    const std::string bytes = RecordOf(*made);
    EXPECT_EQ(RecordLayout(*made, 210), bytes);
    auto back = Read(bytes, 210);
    EXPECT_EQ(back->GetClassId(), made->GetClassId());
    EXPECT_TRUE(back->IsEqual(made.get()));
    EXPECT_EQ(RecordOf(*back), bytes);
  }
  auto back = Read(RecordOf(*Aktie()), 210);
  EXPECT_EQ(As<TAktieObj>(back).Handler->GetItem(1)->ClassName(), std::string("TVAktieTilAfgObj"));
}

TEST_F(Vaerdipapirer, OlderLayouts) {
  struct Case {
    const char* Name;
    uint16_t Version;
    std::function<std::unique_ptr<TVPapirObj>()> Make;
    std::function<void(const std::unique_ptr<TObjStrmBase>&)> Check;
  };
  const Case cases[] = {
      {"bond 150", 150, [] { return std::unique_ptr<TVPapirObj>(Obligation()); },
       [](const auto& o) {
         const auto& b = As<TObligationObj>(o);
         EXPECT_TRUE(b.DelAarA.IsDefault() && b.DelAarB.IsDefault() && b.DelAarC.IsDefault());
         EXPECT_EQ(b.FraVaerdipapirmodul, 1);
         EXPECT_EQ(b.TypeAktObl, 1);
         EXPECT_EQ(b.VurdPrincip, 1);
         EXPECT_EQ(b.GetObliBeloeb2(2), -12);
         EXPECT_EQ(b.GetKurs(3), 153.51);
       }},
      {"bond 160", 160, [] { return std::unique_ptr<TVPapirObj>(Obligation()); },
       [](const auto& o) {
         EXPECT_EQ(As<TObligationObj>(o).DelAarC[2].AntalDage, 30);
         EXPECT_EQ(As<TObligationObj>(o).TypeAktObl, 1);
       }},
      {"bond 180", 180, [] { return std::unique_ptr<TVPapirObj>(Obligation()); },
       [](const auto& o) { EXPECT_TRUE(o->IsEqual(Obligation().get())); }},
      {"share 120", 120, [] { return std::unique_ptr<TVPapirObj>(Aktie()); },
       [](const auto& o) {
         const auto& a = As<TAktieObj>(o);
         EXPECT_EQ(a.FraVaerdipapirmodul, 0);
         EXPECT_EQ(a.GetAktieBeloeb7(1), 0);
         EXPECT_EQ(a.GetAktieBeloeb7(2), 0);
         EXPECT_EQ(a.GetAktieBeloeb6(2), 7);
         EXPECT_EQ(a.VurdPrincip, 3);  // the module's placing when read
         EXPECT_TRUE(a.DelAarA.IsDefault() && a.DelAarB.IsDefault());
         EXPECT_EQ(a.Handler->GetCount(), 3);
       }},
      {"share 125", 125, [] { return std::unique_ptr<TVPapirObj>(Aktie()); },
       [](const auto& o) {
         EXPECT_EQ(As<TAktieObj>(o).FraVaerdipapirmodul, 1);
         EXPECT_EQ(As<TAktieObj>(o).GetAktieBeloeb7(1), 0);
       }},
      {"share 140", 140, [] { return std::unique_ptr<TVPapirObj>(Aktie()); },
       [](const auto& o) { EXPECT_EQ(As<TAktieObj>(o).GetAktieBeloeb7(1), 77); }},
      {"share 180", 180, [] { return std::unique_ptr<TVPapirObj>(Aktie()); },
       [](const auto& o) {
         EXPECT_EQ(As<TAktieObj>(o).VurdPrincip, 2);
         EXPECT_TRUE(o->IsEqual(Aktie().get()));
       }},
      {"mortgage deed 110", 110, [] { return std::unique_ptr<TVPapirObj>(Pantebrev()); },
       [](const auto& o) {
         const auto& p = As<TPanteBrevObj>(o);
         EXPECT_EQ(p.Overfoert, 0);
         EXPECT_EQ(p.FraVaerdipapirmodul, 0);
         EXPECT_EQ(p.GetPantBeloeb2(2), -300);
         EXPECT_EQ(p.DelAarA[2].AntalMdr, 0);
       }},
      {"certificate 130", 130, [] { return std::unique_ptr<TVPapirObj>(Investering()); },
       [](const auto& o) {
         const auto& i = As<TInvesteringObj>(o);
         EXPECT_EQ(i.GetInvBeloeb7(1), 700);
         for (auto get : {&TInvesteringObj::GetInvBeloeb8, &TInvesteringObj::GetInvBeloeb9,
                          &TInvesteringObj::GetInvBeloeb10, &TInvesteringObj::GetInvBeloeb11,
                          &TInvesteringObj::GetInvBeloeb12, &TInvesteringObj::GetInvBeloeb13})
           EXPECT_EQ((i.*get)(1), 0);
       }},
      {"certificate 135", 135, [] { return std::unique_ptr<TVPapirObj>(Investering()); },
       [](const auto& o) {
         const auto& i = As<TInvesteringObj>(o);
         EXPECT_EQ(i.GetInvBeloeb9(1), 900);
         EXPECT_EQ(i.GetInvBeloeb10(2), 10);
         EXPECT_EQ(i.GetInvBeloeb8(1), 0);
         EXPECT_EQ(i.GetInvBeloeb11(1), 0);
         EXPECT_EQ(i.GetInvBeloeb13(2), 0);
       }},
      {"certificate 185", 185, [] { return std::unique_ptr<TVPapirObj>(Investering()); },
       [](const auto& o) {
         const auto& i = As<TInvesteringObj>(o);
         EXPECT_EQ(i.GetInvBeloeb8(1), 0);
         EXPECT_EQ(i.GetInvBeloeb8(2), 0);
         EXPECT_EQ(i.GetInvBeloeb9(1), 900);
         EXPECT_EQ(i.GetInvBeloeb11(1), 1100);
         EXPECT_EQ(i.GetInvBeloeb13(2), 13);
         EXPECT_EQ(i.DelAarC[1].AntalDage, 12);
       }},
      {"certificate 190", 190, [] { return std::unique_ptr<TVPapirObj>(Investering()); },
       [](const auto& o) { EXPECT_TRUE(o->IsEqual(Investering().get())); }},
  };
  const size_t fullBond = RecordOf(*Obligation()).size();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    PRStandarder().PlacAktier = 3;
    auto obj = Read(RecordLayout(*c.Make(), c.Version), c.Version);
    PRStandarder().PlacAktier = 1;  // a record read keeps what it got
    c.Check(obj);
    const std::string saved = RecordOf(*obj);
    auto again = Read(saved, 210);
    EXPECT_TRUE(again->IsEqual(obj.get()));
    c.Check(again);
    if (dynamic_cast<TObligationObj*>(obj.get())) {
      EXPECT_EQ(saved.size(), fullBond);
      EXPECT_EQ(saved, RecordLayout(As<TObligationObj>(obj), 210));
    }
  }
}

TEST_F(Vaerdipapirer, NewRecordsTakeTheModuleDefaultsOfTheirTime) {
  TPRStandarder& d = PRStandarder();
  d.StdAndel = 0;
  d.StdKurs = 90;
  d.VPapirStdInput = 2;
  d.OblInput = 3;
  d.AktInput = 4;
  d.PanInput = 5;
  d.InvInput = 6;
  d.PlacAktier = 2;
  const TVPapirObj v;
  const TObligationObj o;
  const TAktieObj a;
  const TPanteBrevObj p;
  const TInvesteringObj i;
  const TVPapirObj* all[] = {&v, &o, &a, &p, &i};
  const uint8_t input[] = {2, 3, 4, 5, 6};
  for (size_t k = 0; k < std::size(all); ++k) {
    SCOPED_TRACE(all[k]->ClassName());
    EXPECT_EQ(all[k]->InputPrincip, input[k]);
    EXPECT_EQ(all[k]->AndelPerson1, 0);
    EXPECT_EQ(all[k]->GetKurs(2), 90);
    EXPECT_EQ(all[k]->VurdPrincip, all[k] == &a ? 2 : 1);
    EXPECT_EQ(all[k]->PapirType, 1);
    EXPECT_EQ(all[k]->TypeAktObl, 1);
    EXPECT_EQ(all[k]->Handler->GetCount(), 0);
    // A price other than 100 is data.
    EXPECT_FALSE(all[k]->IsEmpty());
  }
}

TEST_F(Vaerdipapirer, Emptiness) {
  struct Case {
    const char* Name;
    std::function<bool()> Got;
    bool Expected;
  };
  const Case cases[] = {
      {"a new record of every kind",
       [] {
         return TVPapirObj().IsEmpty() && TObligationObj().IsEmpty() && TAktieObj().IsEmpty() &&
                TPanteBrevObj().IsEmpty() && TInvesteringObj().IsEmpty();
       },
       true},
      {"Kurs[2] 100.5", [] {
         TObligationObj o;
         o.SetKurs(2, 100.5);
         return o.IsEmpty();
       },
       false},
      {"one empty trade", [] {
         TAktieObj a;
         a.Handler->Add(std::make_unique<TVAktieTilAfgObj>());
         return a.IsEmpty();
       },
       false},
      {"two empty trades",
       [] {
         TAktieObj a;
         a.Handler->Add(std::make_unique<TVAktieTilAfgObj>());
         a.Handler->Add(std::make_unique<TVAktieTilAfgObj>());
         return a.IsEmpty();
       },
       true},
      {"two trades, the second bought",
       [] {
         TAktieObj a;
         a.Handler->Add(std::make_unique<TVAktieTilAfgObj>());
         a.Handler->Add(Handel<TVAktieTilAfgObj>("", 1, 100));
         return a.IsEmpty();
       },
       false},
      {"only the codes and the share",
       [] {
         TInvesteringObj i;
         i.AndelPerson1 = 3;
         i.PapirType = 2;
         i.TypeAktObl = 3;
         i.InputPrincip = 2;
         i.VurdPrincip = 2;
         return i.IsEmpty();
       },
       true},
      {"placed from the hand-over", [] {
         TAktieObj a;
         a.FraVaerdipapirmodul = 1;
         return a.IsEmpty();
       },
       false},
      {"trades in use", [] {
         TPanteBrevObj p;
         p.HarHandler = 1;
         return p.IsEmpty();
       },
       false},
      {"a code", [] {
         TVPapirObj v;
         v.SetTekst3("DK1");
         return v.IsEmpty();
       },
       false},
      {"last year's holding", [] {
         TVPapirObj v;
         v.SetBeloeb1(2, 1);
         return v.IsEmpty();
       },
       false},
      {"a bond's part-year setting", [] {
         TObligationObj o;
         o.DelAarC[2].OmregnMetode = 2;
         return o.IsEmpty();
       },
       false},
      {"a share's seventh pair", [] {
         TAktieObj a;
         a.SetAktieBeloeb7(2, 1);
         return a.IsEmpty();
       },
       false},
      {"a mortgage deed's interest", [] {
         TPanteBrevObj p;
         p.SetPantBeloeb1(1, 1);
         return p.IsEmpty();
       },
       false},
      {"a certificate's pair 13", [] {
         TInvesteringObj i;
         i.SetInvBeloeb13(2, 1);
         return i.IsEmpty();
       },
       false},
      {"-0.0 is empty but not equal",
       [] {
         TObligationObj a, b;
         b.SetObliBeloeb3(1, -0.0);
         b.SetBeloeb11(2, -0.0);
         return b.IsEmpty() && !a.IsEqual(&b);
       },
       true},
  };
  for (const auto& c : cases) EXPECT_EQ(c.Got(), c.Expected) << c.Name;
}

TEST_F(Vaerdipapirer, Equality) {
  struct Case {
    const char* Name;
    std::function<void(TVPapirObj&)> Change;
  };
  const Case cases[] = {
      {"DelAarC[2]", [](TVPapirObj& v) { static_cast<TObligationObj&>(v).DelAarC[2].AntalMdr = 1; }},
      {"the trade's price", [](TVPapirObj& v) { static_cast<TVPapirTilAfgObj*>(v.Handler->GetItem(2))->Kurs = 1; }},
      {"FondsKode", [](TVPapirObj& v) { v.SetTekst3("dk0010274414"); }},
      {"TypeAktObl", [](TVPapirObj& v) { v.TypeAktObl = 1; }},
      {"FraVaerdipapirmodul", [](TVPapirObj& v) { v.FraVaerdipapirmodul = 0; }},
      {"Kurs[3]", [](TVPapirObj& v) { v.SetKurs(3, 1); }},
      {"Renteindtaegt", [](TVPapirObj& v) { static_cast<TObligationObj&>(v).SetObliBeloeb1(2, 1); }},
  };
  for (const auto& c : cases) {
    auto a = Obligation();
    auto b = Obligation();
    EXPECT_TRUE(a->IsEqual(b.get()));
    c.Change(*b);
    EXPECT_FALSE(a->IsEqual(b.get())) << c.Name;
  }
  TAktieObj aktie;
  TPanteBrevObj pant;
  EXPECT_FALSE(aktie.IsEqual(&pant));
  EXPECT_THROW(aktie.CopyTo(pant), EInvalidCast);
}

TEST_F(Vaerdipapirer, CopiesAreDeep) {
  for (const auto& f : PapirFilled) {
    SCOPED_TRACE(f.Name);
    auto source = f.Make();
    auto copy = source->CreateCopy();
    auto& c = static_cast<TVPapirObj&>(*copy);
    EXPECT_TRUE(c.IsEqual(source.get()));
    EXPECT_EQ(RecordOf(c), RecordOf(*source));
    c.SetTekst("ny");
    c.SetTekst3("ny");
    static_cast<TVPapirTilAfgObj*>(c.Handler->GetItem(1))->Antal = 999;
    c.Handler->Add(Handel<TVPapirTilAfgObj>("ny", 1, 1));
    if (auto* o = dynamic_cast<TObligationObj*>(&c)) o->DelAarC[2].AntalDage = 1;
    if (auto* i = dynamic_cast<TInvesteringObj*>(&c)) i->DelAarC[1].AntalDage = 1;
    if (auto* a = dynamic_cast<TAktieObj*>(&c)) a->DelAarB[1].AntalDage = 1;
    if (auto* p = dynamic_cast<TPanteBrevObj*>(&c)) p->GetDelAar(2, 1)->AntalDage = 1;
    EXPECT_TRUE(source->IsEqual(f.Make().get()));
    auto target = f.Make();
    target->SetTekst2("gammel");
    source->CopyTo(*target);
    EXPECT_TRUE(target->IsEqual(source.get()));
    source->CopyTo(*source);
    EXPECT_TRUE(source->IsEqual(f.Make().get()));
  }
  TPanteBrevObj p;
  EXPECT_EQ(p.GetDelAar(1, 0), &p.DelAarA[1]);
  EXPECT_EQ(p.GetDelAar(2, 1), &p.DelAarB[2]);
  EXPECT_EQ(p.GetDelAar(1, 2), nullptr);
}
