// The business and reserve records of the accounts: business figures, reserves with their
// deferred tax, income-equalisation and correction records, partnership shares and assets, under
// every older layout, by the module defaults they take, emptiness, kinds, equality and copies.
#include <gtest/gtest.h>

#include <functional>

#include "accounts/core/prkonst.h"
#include "accounts/core/records/anpart.h"
#include "accounts/core/records/indkudl.h"
#include "accounts/core/records/tilafgang.h"
#include "accounts/core/records/virktal.h"
#include "blocklayout.h"
#include "recordtestutil.h"

namespace {

void VirkPrefix(TBasisObj& r) {
  r.Bilag = 4;
  r.HarNote = 1;
  r.Overfoert = 1;
  r.Markeret = 1;
}

std::unique_ptr<TTilAfgObj> VirkLinje(const char* tekst, double i, double ii) {
  auto l = std::make_unique<TTilAfgObj>();
  l->SetTekst(tekst);
  l->SetTilAfgang(1, i);
  l->SetTilAfgang(2, ii);
  return l;
}

std::unique_ptr<TVirkTalObj> VirkTal() {
  auto v = std::make_unique<TVirkTalObj>();
  VirkPrefix(*v);
  v->SetTekst("Tømrer ApS");
  v->AndelPerson1 = 70;
  v->InputPrincip = 2;
  v->SetValg(1, 2);
  v->SetValg(2, 2);
  v->Reservebyte = 0;
  v->SENr = 12345678;
  for (int k = 0; k <= 7; ++k) {
    v->SetTal(1, k, 1000.0 * (k + 1));
    v->SetTal(2, k, -10.0 * (k + 1));
  }
  v->Reserve[0] = 7;
  v->Reserve[687] = 9;
  v->VirkNr = 3;
  return v;
}

std::unique_ptr<THenlaeggelseObj> Henlaeggelse() {
  auto h = std::make_unique<THenlaeggelseObj>();
  VirkPrefix(*h);
  h->VirkNr = 3;
  h->SetTekst("Henlæggelse");
  h->AndelPerson1 = 40;
  h->InputPrincipHenl = 2;
  h->InputPrincipZedi = 2;
  h->VurdPrincipHenl = 1;
  h->VurdPrincipZedi = 2;
  for (int k = 0; k <= 4; ++k)
    for (int y : {1, 2, 3}) h->SetTal(y, k, 100.0 * k + y);
  return h;
}

std::unique_ptr<TIndkomstUdligningObj> Udligning() {
  auto u = std::make_unique<TIndkomstUdligningObj>();
  VirkPrefix(*u);
  u->UdlNr = 2;
  u->SetTekst("Udligning");
  u->AndelPerson1 = 0;
  u->UdlType = 2;
  u->ZediType = 1;
  u->VurdPrincipHenl = 1;
  u->VurdPrincipZedi = 2;
  u->SENr = 5;
  u->SetKontoNr("12-34");
  for (int k = 0; k <= 5; ++k)
    for (int y : {1, 2, 3}) u->SetTal(y, k, 10.0 * k + y);
  return u;
}

std::unique_ptr<TKorrektionObj> Korrektion() {
  auto k = std::make_unique<TKorrektionObj>();
  VirkPrefix(*k);
  k->Tekst.Set("Rettelse");
  k->KorrType = 3;
  k->KorrFlag = 1;
  k->KorrBeloeb1.Set(1, 5);
  k->KorrBeloeb2.Set(2, -5);
  return k;
}

std::unique_ptr<TAnpartObj> Anpart() {
  auto a = std::make_unique<TAnpartObj>();
  VirkPrefix(*a);
  a->SetTekst("Skib K/S");
  a->AndelPerson1 = 50;
  a->Type = 2;
  a->InputPrincip = 2;
  a->SENr = 777;
  a->SetAnpartNr("A-1");
  a->SetBeloeb1(1, 1);
  a->SetBeloeb4(2, 4);
  a->SetBeloeb6(1, 60);
  a->SetBeloeb7(2, -7);
  a->Bevaegelser->Add(std::make_unique<TTilAfgObj>());
  a->Bevaegelser->Add(VirkLinje("Indskud", 100, 0));
  a->Bevaegelser->Add(VirkLinje("Hævet", -40, 0));
  a->BevaegelserIBrug = 1;
  a->DelAar[1].InputPrincip = 2;
  return a;
}

std::unique_ptr<TAktivObj> Aktiv() {
  auto a = std::make_unique<TAktivObj>();
  VirkPrefix(*a);
  a->SetTekst("Bil");
  a->AndelPerson1 = 20;
  a->SetRegNr("AB 12 345");
  a->SetBeloeb1(1, 100000);
  a->SetBeloeb3(1, 5000);
  a->SetBeloeb5(2, 3000);
  a->SetBeloeb10(2, 1);
  a->SetBeloeb11(1, 11);
  a->KapitalIBrug = 1;
  a->TilAfgIBrug = 1;
  a->DriftIBrug = 1;
  for (TObjList* l : {a->TilAfgLinjer.get(), a->KapitalLinjer.get(), a->DriftLinjer.get()}) {
    l->Add(std::make_unique<TTilAfgObj>());
    l->Add(VirkLinje("Linje", 10, 20));
  }
  a->SetSolgt(1, 1);
  a->SetSolgt(2, 1);
  a->DelAar[2].AntalDage = 100;
  return a;
}

struct TVirkFilled {
  const char* Name;
  std::function<std::unique_ptr<TBasisObj>()> Make;
};

const TVirkFilled VirkFilled[] = {
    {"TVirkTalObj", [] { return VirkTal(); }},
    {"THenlaeggelseObj", [] { return Henlaeggelse(); }},
    {"TIndkomstUdligningObj", [] { return Udligning(); }},
    {"TKorrektionObj", [] { return Korrektion(); }},
    {"TAnpartObj", [] { return Anpart(); }},
    {"TAktivObj", [] { return Aktiv(); }},
};

struct Virksomhed : AccountsRecords {
  TPRStandarderScope Standarder;
};

}  // namespace

TEST_F(Virksomhed, TheCurrentLayoutIsTheTablesAndReadsBackEqual) {
  for (const auto& f : VirkFilled) {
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
  // The reserve area is read and written back.
  auto back = Read(RecordOf(*VirkTal()), 210);
  EXPECT_EQ(As<TVirkTalObj>(back).Reserve[687], 9);
}

TEST_F(Virksomhed, OlderLayouts) {
  struct Case {
    const char* Name;
    uint16_t Version;
    std::function<std::unique_ptr<TBasisObj>()> Make;
    std::function<void(const std::unique_ptr<TObjStrmBase>&)> Check;
  };
  auto henlZedi = [](uint8_t zedi) {
    return [zedi] {
      auto h = Henlaeggelse();
      h->VurdPrincipZedi = zedi;
      return std::unique_ptr<TBasisObj>(h.release());
    };
  };
  const Case cases[] = {
      {"TVirkTalObj 170", 170, [] { return VirkTal(); },
       [](const auto& o) {
         const auto& v = As<TVirkTalObj>(o);
         EXPECT_EQ(v.GetValg(1), 3);  // the module's principle when read
         EXPECT_EQ(v.GetValg(2), 3);
         EXPECT_EQ(v.Reservebyte, 1);
         EXPECT_EQ(v.GetTal(2, 7), -80);
         EXPECT_EQ(v.VirkNr, 3);
       }},
      {"TVirkTalObj 190", 190, [] { return VirkTal(); },
       [](const auto& o) {
         const auto& v = As<TVirkTalObj>(o);
         EXPECT_EQ(v.GetValg(1), 2);
         EXPECT_EQ(v.GetValg(2), 3);
         EXPECT_EQ(v.Reservebyte, 0);
       }},
      {"TVirkTalObj 210", 210, [] { return VirkTal(); },
       [](const auto& o) {
         EXPECT_EQ(As<TVirkTalObj>(o).GetValg(2), 2);
         EXPECT_TRUE(o->IsEqual(VirkTal().get()));
       }},
      {"THenlaeggelseObj 150", 150, [] { return Henlaeggelse(); },
       [](const auto& o) {
         const auto& h = As<THenlaeggelseObj>(o);
         for (int k = 0; k <= 4; ++k) {
           EXPECT_EQ(h.GetTal(2, k), 100.0 * k + 2);
           EXPECT_EQ(h.GetTal(3, k), 0);
         }
       }},
      {"THenlaeggelseObj 160", 160, [] { return Henlaeggelse(); },
       [](const auto& o) { EXPECT_EQ(As<THenlaeggelseObj>(o).GetTal(3, 4), 403); }},
      {"THenlaeggelseObj 200 placed among personal taxes", 200, henlZedi(2),
       [](const auto& o) { EXPECT_EQ(As<THenlaeggelseObj>(o).VurdPrincipZedi, 3); }},
      {"THenlaeggelseObj 200 another placing", 200, henlZedi(4),
       [](const auto& o) { EXPECT_EQ(As<THenlaeggelseObj>(o).VurdPrincipZedi, 4); }},
      {"THenlaeggelseObj 205", 205, henlZedi(2),
       [](const auto& o) { EXPECT_EQ(As<THenlaeggelseObj>(o).VurdPrincipZedi, 2); }},
      {"TIndkomstUdligningObj 195", 195, [] { return Udligning(); },
       [](const auto& o) {
         const auto& u = As<TIndkomstUdligningObj>(o);
         EXPECT_EQ(u.VurdPrincipZedi, 3);
         EXPECT_EQ(u.GetTal(3, 5), 53);
       }},
      {"TIndkomstUdligningObj 205", 205, [] { return Udligning(); },
       [](const auto& o) { EXPECT_EQ(As<TIndkomstUdligningObj>(o).VurdPrincipZedi, 2); }},
      {"TKorrektionObj 110", 110, [] { return Korrektion(); },
       [](const auto& o) {
         EXPECT_EQ(As<TKorrektionObj>(o).KorrBeloeb2.Get(2), -5);
         EXPECT_EQ(As<TKorrektionObj>(o).Overfoert, 0);
       }},
      {"TAktivObj 150", 150, [] { return Aktiv(); },
       [](const auto& o) {
         const auto& a = As<TAktivObj>(o);
         EXPECT_EQ(a.GetSolgt(1), 0);
         EXPECT_EQ(a.GetSolgt(2), 0);
         EXPECT_TRUE(a.DelAar.IsDefault());
         EXPECT_EQ(a.DriftLinjer->GetCount(), 2);
         EXPECT_EQ(a.GetBeloeb11(1), 11);
       }},
      {"TAktivObj 160", 160, [] { return Aktiv(); },
       [](const auto& o) {
         const auto& a = As<TAktivObj>(o);
         EXPECT_EQ(a.GetSolgt(1), 1);
         EXPECT_EQ(a.GetSolgt(2), 0);
         EXPECT_EQ(a.DelAar[2].AntalDage, 100);
       }},
      {"TAktivObj 170", 170, [] { return Aktiv(); },
       [](const auto& o) {
         EXPECT_EQ(As<TAktivObj>(o).GetSolgt(2), 1);
         EXPECT_TRUE(o->IsEqual(Aktiv().get()));
       }},
      {"TAnpartObj 155", 155, [] { return Anpart(); },
       [](const auto& o) {
         const auto& a = As<TAnpartObj>(o);
         EXPECT_TRUE(a.DelAar.IsDefault());
         EXPECT_EQ(a.Bevaegelser->GetCount(), 3);
         EXPECT_EQ(a.GetBeloeb7(2), -7);
       }},
      {"TAnpartObj 160", 160, [] { return Anpart(); },
       [](const auto& o) { EXPECT_EQ(As<TAnpartObj>(o).DelAar[1].InputPrincip, 2); }},
  };
  const size_t fullSize = RecordOf(*VirkTal()).size();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    PRStandarder().VirkKorrektionVurd = 3;
    PRStandarder().PlacUdsZedi = 2;
    auto obj = Read(RecordLayout(*c.Make(), c.Version), c.Version);
    // Later changes of the defaults leave a record read alone.
    PRStandarder().VirkKorrektionVurd = 1;
    PRStandarder().PlacUdsZedi = 1;
    c.Check(obj);
    const std::string saved = RecordOf(*obj);
    auto again = Read(saved, 210);
    EXPECT_TRUE(again->IsEqual(obj.get()));
    c.Check(again);
    if (dynamic_cast<TVirkTalObj*>(obj.get())) { EXPECT_EQ(saved.size(), fullSize); }
  }
  // The placing moves only with the module's placing among the personal taxes.
  auto h = Henlaeggelse();
  EXPECT_EQ(As<THenlaeggelseObj>(Read(RecordLayout(*h, 200), 200)).VurdPrincipZedi, 2);
  // The reserve's amounts: 80 bytes up to 155, 120 after.
  EXPECT_EQ(RecordLayout(*h, 160).size() - RecordLayout(*h, 150).size(), 40u);
}

TEST_F(Virksomhed, DefaultsAndEmptiness) {
  struct Case {
    const char* Name;
    std::function<bool()> Got;
    bool Expected;
  };
  auto sat = [](double nu, double ex) {
    PRStandarder().UdsZediPctNuAar = nu;
    PRStandarder().UdsZediPctExAar = ex;
  };
  const Case cases[] = {
      {"a new reserve with the percentages at 0", [] { return THenlaeggelseObj().IsEmpty(); }, true},
      {"a new reserve made at 22 and 25", [&] {
         sat(22, 25);
         THenlaeggelseObj h;
         return h.IsEmpty() && h.GetTal(1, 2) == 22 && h.GetTal(2, 2) == 25 && h.GetTal(3, 2) == 0;
       },
       true},
      {"the same reserve after the defaults changed", [&] {
         sat(22, 25);
         THenlaeggelseObj h;
         sat(22, 0);
         return h.IsEmpty();
       },
       false},
      {"a new income-equalisation record made at 22 and 25", [&] {
         sat(22, 25);
         TIndkomstUdligningObj u;
         return u.IsEmpty() && u.GetTal(1, 3) == 22 && u.GetTal(2, 3) == 25 && u.GetTal(3, 3) == 0;
       },
       true},
      {"the same record after the defaults changed to 20 and 25", [&] {
         sat(22, 25);
         TIndkomstUdligningObj u;
         sat(20, 25);
         return u.IsEmpty();
       },
       false},
      {"an income-equalisation record differing in its codes only",
       [] {
         TIndkomstUdligningObj u;
         u.UdlType = 2;
         u.ZediType = 1;
         u.VurdPrincipZedi = 5;
         u.AndelPerson1 = 3;
         return u.IsEmpty();
       },
       true},
      {"an income-equalisation record with a number", [] {
         TIndkomstUdligningObj u;
         u.UdlNr = 1;
         return u.IsEmpty();
       },
       false},
      {"a business whose only data is a 50 % share",
       [] {
         TVirkTalObj v;
         v.AndelPerson1 = 50;
         v.SetValg(2, 2);
         v.Reserve[3] = 1;
         v.Reservebyte = 0;
         return v.IsEmpty();
       },
       true},
      {"a business tied to the business block", [] {
         TVirkTalObj v;
         v.VirkNr = 1;
         return v.IsEmpty();
       },
       false},
      {"0.0 and -0.0: not equal, both empty",
       [] {
         TVirkTalObj a, b;
         b.SetTal(2, 7, -0.0);
         TAktivObj c, d;
         d.SetBeloeb9(1, -0.0);
         return !a.IsEqual(&b) && b.IsEmpty() && !c.IsEqual(&d) && d.IsEmpty();
       },
       true},
      {"a share whose movement list holds two empty items",
       [] {
         TAnpartObj a;
         a.Bevaegelser->Add(std::make_unique<TTilAfgObj>());
         a.Bevaegelser->Add(std::make_unique<TTilAfgObj>());
         return a.IsEmpty();
       },
       true},
      {"a share whose movement list holds one empty item",
       [] {
         TAnpartObj a;
         a.Bevaegelser->Add(std::make_unique<TTilAfgObj>());
         return a.IsEmpty();
       },
       false},
      {"a share whose movement list holds three empty items",
       [] {
         TAnpartObj a;
         for (int i = 0; i < 3; ++i) a.Bevaegelser->Add(std::make_unique<TTilAfgObj>());
         return a.IsEmpty();
       },
       false},
      {"a share of 50 % and type 2 and nothing else",
       [] {
         TAnpartObj a;
         a.AndelPerson1 = 50;
         a.Type = 2;
         a.InputPrincip = 2;
         return a.IsEmpty();
       },
       true},
      {"an asset with only last year's taxable gain",
       [] {
         TAktivObj a;
         a.SetBeloeb10(2, 1);
         return a.IsEmpty();
       },
       false},
      {"an asset sold last year", [] {
         TAktivObj a;
         a.SetSolgt(2, 1);
         return a.IsEmpty();
       },
       false},
      {"an asset whose operating-cost lines hold a line",
       [] {
         TAktivObj a;
         a.DriftLinjer->Add(std::make_unique<TTilAfgObj>());
         a.DriftLinjer->Add(VirkLinje("Benzin", 0, 0));
         return a.IsEmpty();
       },
       false},
      {"a correction record with a text: empty, not default",
       [] {
         TKorrektionObj k;
         k.Tekst.Set("x");
         return k.IsEmpty() && !k.IsDefault();
       },
       true},
      {"correction records differing only in their type: not equal, both default",
       [] {
         TKorrektionObj a, b;
         b.KorrType = 2;
         return !a.IsEqual(&b) && a.IsDefault() && b.IsDefault();
       },
       true},
      {"business records differing only in the reserve area",
       [] {
         auto a = VirkTal();
         auto b = VirkTal();
         b->Reserve[100] = 0x5a;
         return a->IsEqual(b.get());
       },
       true},
      {"income-equalisation records differing only in the number",
       [] {
         auto a = Udligning();
         auto b = Udligning();
         b->UdlNr = 9;
         return a->IsEqual(b.get());
       },
       false},
  };
  for (const auto& c : cases) {
    TPRStandarderScope scope;
    EXPECT_EQ(c.Got(), c.Expected) << c.Name;
  }
}

TEST_F(Virksomhed, NewRecordsTakeTheModuleDefaultsOfTheirTime) {
  TPRStandarder& d = PRStandarder();
  d.StdAndel = 0;
  d.VirkInput = 2;
  d.VirkKorrektionVurd = 2;
  d.HenlagInput = 2;
  d.UdsZediInput = 2;
  d.HenlagVurd = 1;
  d.UdsZediVurd = 5;
  d.IndkUdlStd1 = 2;
  d.IndkUdlStd2 = 1;
  d.IndkUdlStd3 = 1;
  d.NulBeloeb = 4;
  d.AnpInput = 2;
  const TVirkTalObj v;
  const THenlaeggelseObj h;
  const TIndkomstUdligningObj u;
  const TAnpartObj a;
  const TAktivObj b;
  EXPECT_EQ(v.AndelPerson1, 0);
  EXPECT_EQ(v.InputPrincip, 2);
  EXPECT_EQ(v.GetValg(1), 2);
  EXPECT_EQ(v.GetValg(2), 2);
  EXPECT_EQ(v.Reservebyte, 1);
  EXPECT_EQ(h.InputPrincipHenl, 2);
  EXPECT_EQ(h.InputPrincipZedi, 2);
  EXPECT_EQ(h.VurdPrincipHenl, 1);
  EXPECT_EQ(h.VurdPrincipZedi, 5);
  EXPECT_EQ(u.UdlType, 2);
  EXPECT_EQ(u.ZediType, 1);
  EXPECT_EQ(u.VurdPrincipHenl, 1);
  EXPECT_EQ(u.VurdPrincipZedi, 5);
  EXPECT_EQ(u.GetTal(3, 3), 4);
  EXPECT_TRUE(u.IsEmpty());
  EXPECT_EQ(a.InputPrincip, 2);
  EXPECT_EQ(a.AndelPerson1, 0);
  EXPECT_EQ(a.Type, 1);
  EXPECT_EQ(b.AndelPerson1, 0);
}

TEST_F(Virksomhed, KindsAreChecked) {
  auto v = VirkTal();
  auto h = Henlaeggelse();
  auto u = Udligning();
  const struct {
    TBasisObj* Record;
    std::function<void()> Call;
    const char* Message;
  } cases[] = {
      {v.get(), [&] { v->GetTal(1, 8); }, "TVirkTalObj: Index out of Bounds"},
      {v.get(), [&] { v->SetTal(1, 8, 1); }, "TVirkTalObj: Index out of Bounds"},
      {h.get(), [&] { h->GetTal(1, 5); }, "THenlaeggelseObj: Index out of Bounds"},
      {h.get(), [&] { h->SetTal(3, 5, 1); }, "THenlaeggelseObj: Index out of Bounds"},
      {u.get(), [&] { u->GetTal(1, 6); }, "TIndkomstUdligningObj: Index out of Bounds"},
      {u.get(), [&] { u->SetTal(1, -1, 5); }, "TIndkomstUdligningObj: Index out of Bounds"},
      {u.get(), [&] { u->SetTal(1, 6, 5); }, "TIndkomstUdligningObj: Index out of Bounds"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Message);
    const std::string before = RecordOf(*c.Record);
    try {
      c.Call();
      ADD_FAILURE() << "no exception";
    } catch (const ERangeError&) {
      ADD_FAILURE() << "a range error";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
    EXPECT_EQ(RecordOf(*c.Record), before);
  }
  EXPECT_THROW(v->GetTal(3, 0), ERangeError);
  EXPECT_THROW(v->GetValg(0), ERangeError);
  EXPECT_THROW(h->GetTal(4, 0), ERangeError);
  TAktivObj a;
  EXPECT_THROW(a.SetSolgt(3, 1), ERangeError);
}

TEST_F(Virksomhed, CopiesAreDeep) {
  for (const auto& f : VirkFilled) {
    SCOPED_TRACE(f.Name);
    auto source = f.Make();
    auto target = f.Make();
    target->Bilag = 0;
    source->CopyTo(*target);
    EXPECT_TRUE(target->IsEqual(source.get()));
    auto copy = source->CreateCopy();
    EXPECT_TRUE(copy->IsEqual(source.get()));
    source->CopyTo(*source);
    EXPECT_TRUE(copy->IsEqual(source.get()));
  }
  // A business record's reserve area stays the target's own; a copy starts it at zero.
  auto v = VirkTal();
  TVirkTalObj target;
  target.Reserve[1] = 0x11;
  v->CopyTo(target);
  EXPECT_EQ(target.Reserve[0], 0);
  EXPECT_EQ(target.Reserve[1], 0x11);
  auto c = v->CreateCopy();
  EXPECT_EQ(static_cast<TVirkTalObj&>(*c).Reserve[687], 0);
  // An asset's copy has its own three line lists.
  auto a = Aktiv();
  auto ac = a->CreateCopy();
  auto& ca = static_cast<TAktivObj&>(*ac);
  for (TObjList* l : {ca.TilAfgLinjer.get(), ca.KapitalLinjer.get(), ca.DriftLinjer.get()}) {
    static_cast<TTilAfgObj*>(l->GetItem(1))->SetTilAfgang(1, 999);
    l->Add(VirkLinje("ny", 1, 1));
  }
  EXPECT_TRUE(a->IsEqual(Aktiv().get()));
  EXPECT_FALSE(ca.IsEqual(a.get()));
  auto s = Anpart();
  auto sc = s->CreateCopy();
  TObjList& linjer = *static_cast<TAnpartObj&>(*sc).Bevaegelser;
  std::unique_ptr<TObjBase> fjernet(linjer.GetItem(2));
  linjer.Delete(2);  // hands the line back
  EXPECT_EQ(s->Bevaegelser->GetCount(), 3);
  // Records of two classes.
  TAnpartObj anpart;
  TAktivObj aktiv;
  EXPECT_THROW(anpart.CopyTo(aktiv), EInvalidCast);
  EXPECT_FALSE(anpart.IsEqual(&aktiv));
  THenlaeggelseObj henl;
  TIndkomstUdligningObj udl;
  EXPECT_THROW(henl.CopyTo(udl), EInvalidCast);
}
