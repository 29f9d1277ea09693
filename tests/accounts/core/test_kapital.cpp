// The capital records of the accounts: properties with their sale and letting records, bank,
// cash and other capital lines, and mortgages with their side records, under every older layout a
// block may hold, in the current layout, and by emptiness, kinds and copies.
#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

#include "accounts/core/prkonst.h"
#include "accounts/core/records/bank.h"
#include "accounts/core/records/ejendom.h"
#include "accounts/core/records/prioritet.h"
#include "accounts/core/records/tilafgang.h"
#include "blocklayout.h"
#include "recordtestutil.h"

namespace {

template <class T>
T& AddTo(TObjList& list, std::unique_ptr<T> r) {
  T& ref = *r;
  list.Add(std::move(r));
  return ref;
}

void KapPrefix(TBasisObj& r) {
  r.Bilag = 9;
  r.HarNote = 1;
  r.Overfoert = 1;
  r.Markeret = 1;
}

void KapDelAar(TDelAarPar& d) {
  d[1].InputPrincip = 3;
  d[2].OmregnMetode = 3;
  d[2].AntalMdr = 5;
}

std::unique_ptr<TTilAfgObj> KapLinje(const char* tekst, double i, double ii) {
  auto l = std::make_unique<TTilAfgObj>();
  l->SetTekst(tekst);
  l->SetTilAfgang(1, i);
  l->SetTilAfgang(2, ii);
  return l;
}

std::unique_ptr<TEjendomObj> KapEjendom() {
  auto e = std::make_unique<TEjendomObj>();
  KapPrefix(*e);
  e->SetTekst("Villa på Ærø");
  e->AndelPerson1 = 60;
  e->Type = 3;
  e->VurdPrincip = 2;
  for (int y : {1, 2, 3}) e->SetEjendomsvaerdi(y, 1000000.0 + y);
  e->SetFradragKapitalIndk(1, 500);
  e->SetFradragKapitalIndk(2, 400);
  e->Udlejes = 1;
  e->SetEjdNr("123-456");
  TAnskSalgObj& a = *e->AnskSalg;
  KapPrefix(a);
  for (int y : {1, 2, 3}) a.SetAnskaffelsessum(y, 700000.0 + y);
  a.SetTilAfgang(1, 60);
  a.SetTilAfgang(2, 10);
  a.TilAfgSpecificeret = 1;
  a.SetSalgssum(1, 500000);
  a.SetSalgssum(2, 1);
  a.SetAvance(1, 150000);
  a.SetAvance(2, 2);
  a.IBrug = 1;
  a.TilAfgLinjer->Add(std::make_unique<TTilAfgObj>());
  a.TilAfgLinjer->Add(KapLinje("Tilbygning", 100, 10));
  a.TilAfgLinjer->Add(KapLinje("Garage solgt", -40, 0));
  a.BeregnetAvance = 150000;
  KapDelAar(a.DelAar);
  TUdlejObj& u = *e->Udlejning;
  KapPrefix(u);
  u.Indtaegter->Add(std::make_unique<TUdlejIndtaegtObj>());
  auto& ind = AddTo(*u.Indtaegter, std::make_unique<TUdlejIndtaegtObj>());
  ind.SetTekst("Leje");
  ind.SetBeloeb(1, 24000);
  ind.SetBeloeb(2, 20000);
  KapDelAar(ind.DelAar);
  u.Udgifter->Add(std::make_unique<TUdlejUdgiftObj>());
  auto& udg = AddTo(*u.Udgifter, std::make_unique<TUdlejUdgiftObj>());
  udg.SetTekst("Vedligehold");
  udg.SetBeloeb(1, 3000);
  udg.EjFradrag = 1;
  u.SetBeloeb1(1, 11000);
  u.SetBeloeb2(2, 500);
  u.SetValg(1, 0);
  u.SetValg(2, 0);
  u.SetSumIndtaegter(1, 24000);
  u.SetSumUdgifter(2, 1);
  u.SetSumEjFradrag(1, 3000);
  KapDelAar(e->DelAar);
  return e;
}

std::unique_ptr<TBankMlmObj> KapBank() {
  auto b = std::make_unique<TBankMlmObj>();
  KapPrefix(*b);
  b->SetTekst("Lønkonto");
  b->AndelPerson1 = 50;
  b->Type = 2;
  for (int y : {1, 2, 3}) b->SetSaldo(y, 20000.5 * y);
  b->SetNettorente(1, 120);
  b->SetNettorente(2, -0.0);
  b->RenterSpecificeret = 1;
  b->SENr = 12345678;
  b->SetKontoNr("1234-567890");
  KapPrefix(*b->Renter);
  b->Renter->SetTekst("Renter");
  b->Renter->SetRenteindtaegt(1, 150);
  b->Renter->SetRenteudgift(2, 30);
  KapDelAar(b->Renter->DelAarA);
  b->Renter->DelAarB[2].AntalDage = 7;
  return b;
}

void KapKontant(TKontantObj& k) {
  KapPrefix(k);
  k.SetTekst("Kasse");
  k.AndelPerson1 = 30;
  for (int y : {1, 2, 3}) k.SetBeloeb(y, 100.0 * y);
}

std::unique_ptr<TUbeskattetObj> KapUbeskattet() {
  auto u = std::make_unique<TUbeskattetObj>();
  KapKontant(*u);
  u->SetAfgift(1, 300);
  u->SetAfgift(2, 150);
  u->SENr = 999;
  u->OplSeddelNr = 4;
  u->OplSeddelFelt = 20;
  u->VurdPrincip = 2;
  return u;
}

std::unique_ptr<TDivKapObj> KapDivKap() {
  auto d = std::make_unique<TDivKapObj>();
  KapKontant(*d);
  d->SetKapitalIndk(1, 300);
  d->SetKapitalIndk(2, 200);
  d->SENr = 55;
  d->SetKontoNr("77");
  d->VurdPrincip = 1;
  d->Mellemregning = 2;
  KapDelAar(d->DelAar);
  return d;
}

std::unique_ptr<TPrioritetObj> KapPrioritet() {
  auto p = std::make_unique<TPrioritetObj>();
  KapPrefix(*p);
  p->SetTekst("Realkreditlån");
  p->AndelPerson1 = 50;
  p->Type = 1;
  for (int y : {1, 2, 3}) p->SetRestgaeld(y, 900000.0 + y);
  p->SetRenteudgift(1, -45000);
  p->SetRenteudgift(2, -47000);
  p->SetAndenKapitalIndk(1, 100);
  p->SetAndenKapitalIndk(2, 50);
  p->SENr = 11223344;
  p->SetKontoNr("99-1");
  p->OptagIBrug = 1;
  for (int k = 0; k <= 2; ++k) {
    p->Optag->SetBeloeb(1, k, 1000.0 + k);
    p->Optag->SetBeloeb(2, k, 2000.0 + k);
    p->Indfri->SetBeloeb(1, k, 3000.0 + k);
    p->Indfri->SetBeloeb(2, k, 4000.0 + k);
  }
  KapPrefix(*p->Optag);
  p->IndfriIBrug = 1;
  p->KursIBrug = 1;
  TKursObj& kurs = *p->KursData;
  kurs.InputPrincip = 2;
  kurs.VurdPrincip = 2;
  for (int y : {1, 2, 3}) {
    kurs.SetRestgaeld(y, 800000.0 + y);
    kurs.SetKursvaerdi(y, 790000.0 + y);
  }
  kurs.SetKurs(1, 98.5);
  kurs.SetKurs(2, 99);
  p->KreditIBrug = 1;
  p->Kredit->SetKurstabsfradrag(1, 1000);
  p->Kredit->SetReservefondSkattepligtig(2, 200);
  p->Kredit->SetReservefondEjSkattepligtig(1, 50);
  KapDelAar(p->Kredit->DelAar);
  KapDelAar(p->DelAar);
  return p;
}

struct TKapFilled {
  const char* Name;
  std::function<std::unique_ptr<TBasisObj>()> Make;
};

const TKapFilled KapFilled[] = {
    {"TEjendomObj", [] { return KapEjendom(); }},
    {"TAnskSalgObj", [] { return std::unique_ptr<TBasisObj>(static_cast<TBasisObj*>(KapEjendom()->AnskSalg->CreateCopy().release())); }},
    {"TUdlejObj", [] { return std::unique_ptr<TBasisObj>(static_cast<TBasisObj*>(KapEjendom()->Udlejning->CreateCopy().release())); }},
    {"TTilAfgObj", [] { return KapLinje("Linje", 1, -1); }},
    {"TEgenlejObj",
     [] {
       auto e = std::make_unique<TEgenlejObj>();
       e->ParB.Set(2, 5);
       e->Kode = 2;
       return e;
     }},
    {"TBankMlmObj", [] { return KapBank(); }},
    {"TBankRntObj", [] { return std::unique_ptr<TBasisObj>(static_cast<TBasisObj*>(KapBank()->Renter->CreateCopy().release())); }},
    {"TKontantObj",
     [] {
       auto k = std::make_unique<TKontantObj>();
       KapKontant(*k);
       return k;
     }},
    {"TUbeskattetObj", [] { return KapUbeskattet(); }},
    {"TDivKapObj", [] { return KapDivKap(); }},
    {"TPrioritetObj", [] { return KapPrioritet(); }},
    {"TPriOptagObj", [] { return std::unique_ptr<TBasisObj>(static_cast<TBasisObj*>(KapPrioritet()->Optag->CreateCopy().release())); }},
    {"TPriIndfriObj", [] { return std::unique_ptr<TBasisObj>(static_cast<TBasisObj*>(KapPrioritet()->Indfri->CreateCopy().release())); }},
    {"TUdlejUdgiftObj",
     [] {
       return std::unique_ptr<TBasisObj>(
           static_cast<TBasisObj*>(KapEjendom()->Udlejning->Udgifter->GetItem(1)->CreateCopy().release()));
     }},
    {"TKursObj", [] { return std::unique_ptr<TBasisObj>(static_cast<TBasisObj*>(KapPrioritet()->KursData->CreateCopy().release())); }},
    {"TPriKreditObj", [] { return std::unique_ptr<TBasisObj>(static_cast<TBasisObj*>(KapPrioritet()->Kredit->CreateCopy().release())); }},
};

struct Kapital : AccountsRecords {
  TPRStandarderScope Standarder;
  // The record written by the layout writer under Version, read back there.
  std::unique_ptr<TObjStrmBase> Old(const TObjBase& r, uint16_t version) { return Read(RecordLayout(r, version), version); }
};

}  // namespace

TEST_F(Kapital, TheCurrentLayoutIsTheTablesAndReadsBackEqual) {
  for (const auto& f : KapFilled) {
    SCOPED_TRACE(f.Name);
    auto made = f.Make();
    EXPECT_EQ(made->ClassName(), std::string(f.Name));
    EXPECT_FALSE(made->IsEmpty());
    const std::string bytes = RecordOf(*made);
    EXPECT_EQ(RecordLayout(*made, 210), bytes);
    auto back = Read(bytes, 210);
    const TObjStrmBase& laest = *back;
    const TObjStrmBase& lavet = *made;
    EXPECT_EQ(typeid(laest), typeid(lavet));
    EXPECT_TRUE(back->IsEqual(made.get()));
    EXPECT_EQ(RecordOf(*back), bytes);
  }
}

TEST_F(Kapital, OlderLayouts) {
  struct Case {
    const char* Name;
    uint16_t Version;
    std::function<std::unique_ptr<TBasisObj>()> Make;
    std::function<void(const std::unique_ptr<TObjStrmBase>&)> Check;
  };
  const Case cases[] = {
      {"TEjendomObj 135", 135, [] { return KapEjendom(); },
       [](const auto& o) {
         const auto& e = As<TEjendomObj>(o);
         EXPECT_EQ(e.GetEjendomsvaerdi(2), 1000002);
         EXPECT_EQ(e.GetEjendomsvaerdi(3), 0);
         EXPECT_EQ(e.GetFradragKapitalIndk(1), 0);
         EXPECT_EQ(e.GetFradragKapitalIndk(2), 0);
         EXPECT_EQ(e.Udlejes, 1);
         EXPECT_EQ(e.GetEjdNr(), "123-456");
         EXPECT_EQ(e.AnskSalg->GetTilAfgang(1), 60);
         EXPECT_EQ(e.Markeret, 0);
       }},
      {"TEjendomObj 140", 140, [] { return KapEjendom(); },
       [](const auto& o) {
         const auto& e = As<TEjendomObj>(o);
         EXPECT_EQ(e.GetFradragKapitalIndk(1), 0);
         EXPECT_EQ(e.GetEjdNr(), "123-456");
         EXPECT_EQ(e.Udlejning->GetSumEjFradrag(1), 3000);
       }},
      {"TEjendomObj 145", 145, [] { return KapEjendom(); },
       [](const auto& o) {
         const auto& e = As<TEjendomObj>(o);
         EXPECT_EQ(e.GetFradragKapitalIndk(1), 500);
         EXPECT_EQ(e.GetFradragKapitalIndk(2), 400);
         EXPECT_EQ(e.Markeret, 1);
       }},
      {"TEjendomObj 150", 150, [] { return KapEjendom(); },
       [](const auto& o) {
         const auto& e = As<TEjendomObj>(o);
         EXPECT_EQ(e.GetEjendomsvaerdi(3), 0);
         EXPECT_EQ(e.GetFradragKapitalIndk(2), 400);
         EXPECT_TRUE(e.DelAar.IsDefault());
         EXPECT_TRUE(e.AnskSalg->DelAar.IsDefault());
         EXPECT_EQ(e.AnskSalg->GetAnskaffelsessum(3), 0);
       }},
      {"TEjendomObj 160", 160, [] { return KapEjendom(); },
       [](const auto& o) {
         const auto& e = As<TEjendomObj>(o);
         EXPECT_EQ(e.GetEjendomsvaerdi(3), 1000003);
         EXPECT_EQ(e.DelAar[1].InputPrincip, 3);
         EXPECT_EQ(e.DelAar[2].AntalMdr, 5);
         EXPECT_TRUE(e.IsEqual(KapEjendom().get()));
       }},
      {"TUdlejObj 110", 110,
       [] {
         auto u = std::make_unique<TUdlejObj>();
         u->SetValg(1, 0);
         u->SetValg(2, 0);
         u->SetBeloeb2(2, 5);
         return u;
       },
       [](const auto& o) {
         const auto& u = As<TUdlejObj>(o);
         EXPECT_EQ(u.GetValg(1), 0);
         EXPECT_EQ(u.GetValg(2), 1);
         EXPECT_EQ(u.GetBeloeb2(2), 5);
       }},
      {"TAnskSalgObj 110", 110, [] { return std::unique_ptr<TBasisObj>(KapEjendom()->AnskSalg.release()); },
       [](const auto& o) {
         const auto& a = As<TAnskSalgObj>(o);
         EXPECT_EQ(a.GetSalgssum(1), 500000);
         EXPECT_EQ(a.GetSalgssum(2), 0);
         EXPECT_EQ(a.GetAvance(1), 150000);
         EXPECT_EQ(a.GetAvance(2), 0);
         EXPECT_EQ(a.IBrug, 1);
         EXPECT_EQ(a.TilAfgLinjer->GetCount(), 3);
         EXPECT_EQ(a.BeregnetAvance, 150000);
         EXPECT_EQ(a.Overfoert, 0);
       }},
      {"TAnskSalgObj 155", 155, [] { return std::unique_ptr<TBasisObj>(KapEjendom()->AnskSalg.release()); },
       [](const auto& o) {
         const auto& a = As<TAnskSalgObj>(o);
         EXPECT_EQ(a.GetAnskaffelsessum(2), 700002);
         EXPECT_EQ(a.GetAnskaffelsessum(3), 0);
         EXPECT_EQ(a.GetSalgssum(2), 1);
         EXPECT_TRUE(a.DelAar.IsDefault());
       }},
      {"TBankMlmObj 150", 150, [] { return KapBank(); },
       [](const auto& o) {
         const auto& b = As<TBankMlmObj>(o);
         EXPECT_EQ(b.GetSaldo(2), 40001);
         EXPECT_EQ(b.GetSaldo(3), 0);
         EXPECT_EQ(b.Renter->GetRenteindtaegt(1), 150);
         EXPECT_TRUE(b.Renter->DelAarA.IsDefault());
         EXPECT_TRUE(b.Renter->DelAarB.IsDefault());
       }},
      {"TBankRntObj 160", 160, [] { return std::unique_ptr<TBasisObj>(KapBank()->Renter.release()); },
       [](const auto& o) {
         const auto& r = As<TBankRntObj>(o);
         EXPECT_EQ(r.DelAarA[1].InputPrincip, 3);
         EXPECT_EQ(r.DelAarB[2].AntalDage, 7);
       }},
      {"TKontantObj 155", 155,
       [] {
         auto k = std::make_unique<TKontantObj>();
         KapKontant(*k);
         return k;
       },
       [](const auto& o) {
         EXPECT_EQ(As<TKontantObj>(o).GetBeloeb(2), 200);
         EXPECT_EQ(As<TKontantObj>(o).GetBeloeb(3), 0);
       }},
      {"TUbeskattetObj 170", 170, [] { return KapUbeskattet(); },
       [](const auto& o) {
         const auto& u = As<TUbeskattetObj>(o);
         EXPECT_EQ(u.VurdPrincip, 1);  // the module's placing when it was read
         EXPECT_EQ(u.OplSeddelFelt, 20);
         EXPECT_EQ(u.GetAfgift(2), 150);
       }},
      {"TUbeskattetObj 175", 175, [] { return KapUbeskattet(); },
       [](const auto& o) { EXPECT_EQ(As<TUbeskattetObj>(o).VurdPrincip, 2); }},
      {"TDivKapObj 145", 145, [] { return KapDivKap(); },
       [](const auto& o) {
         const auto& d = As<TDivKapObj>(o);
         EXPECT_EQ(d.VurdPrincip, 2);
         EXPECT_EQ(d.Mellemregning, 0);
         EXPECT_EQ(d.GetKontoNr(), "77");
         EXPECT_TRUE(d.DelAar.IsDefault());
       }},
      {"TDivKapObj 150", 150, [] { return KapDivKap(); },
       [](const auto& o) {
         const auto& d = As<TDivKapObj>(o);
         EXPECT_EQ(d.VurdPrincip, 1);
         EXPECT_EQ(d.Mellemregning, 2);
         EXPECT_TRUE(d.DelAar.IsDefault());
       }},
      {"TPrioritetObj 150", 150, [] { return KapPrioritet(); },
       [](const auto& o) {
         const auto& p = As<TPrioritetObj>(o);
         EXPECT_EQ(p.GetRestgaeld(2), 900002);
         EXPECT_EQ(p.GetRestgaeld(3), 0);
         EXPECT_EQ(p.GetAndenKapitalIndk(1), 0);
         EXPECT_EQ(p.GetAndenKapitalIndk(2), 0);
         EXPECT_TRUE(p.DelAar.IsDefault());
         EXPECT_EQ(p.Optag->GetBeloeb(2, 1), 2001);
         EXPECT_EQ(p.KursData->GetKursvaerdi(2), 790002);
         EXPECT_EQ(p.KursData->GetKursvaerdi(3), 0);
         EXPECT_EQ(p.KursData->GetKurs(1), 98.5);
         EXPECT_TRUE(p.Kredit->DelAar.IsDefault());
         EXPECT_EQ(p.Kredit->GetReservefondSkattepligtig(2), 200);
         EXPECT_EQ(p.KreditIBrug, 1);
       }},
      {"TPriOptagObj 110", 110, [] { return std::unique_ptr<TBasisObj>(KapPrioritet()->Optag.release()); },
       [](const auto& o) {
         const auto& r = As<TPriOptagObj>(o);
         for (int k = 0; k <= 2; ++k) {
           EXPECT_EQ(r.GetBeloeb(1, k), 1000 + k);
           EXPECT_EQ(r.GetBeloeb(2, k), 0);
         }
       }},
      {"TPriIndfriObj 120", 120, [] { return std::unique_ptr<TBasisObj>(KapPrioritet()->Indfri.release()); },
       [](const auto& o) { EXPECT_EQ(As<TPriIndfriObj>(o).GetBeloeb(2, 2), 4002); }},
      {"TPrioritetObj 205", 205, [] { return KapPrioritet(); },
       [](const auto& o) {
         const auto& p = As<TPrioritetObj>(o);
         EXPECT_EQ(p.GetAndenKapitalIndk(1), 0);
         EXPECT_EQ(p.GetAndenKapitalIndk(2), 0);
         EXPECT_EQ(p.GetRestgaeld(3), 900003);
         EXPECT_EQ(p.DelAar[2].AntalMdr, 5);
       }},
      {"TPrioritetObj 210", 210, [] { return KapPrioritet(); },
       [](const auto& o) {
         EXPECT_EQ(As<TPrioritetObj>(o).GetAndenKapitalIndk(1), 100);
         EXPECT_EQ(As<TPrioritetObj>(o).GetAndenKapitalIndk(2), 50);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    auto made = c.Make();
    PRStandarder().PlacUbeskatIndk = 1;
    auto obj = Old(*made, c.Version);
    // The module defaults of later changes leave a record read alone.
    PRStandarder().PlacUbeskatIndk = 2;
    c.Check(obj);
    // Saved again, it is in the current layout and reads back equal there.
    auto again = Read(RecordOf(*obj), 210);
    EXPECT_TRUE(again->IsEqual(obj.get()));
    c.Check(again);
  }
  // The older layouts' sizes: the former pair and own-letting record before 140, the deduction
  // pair from 145, the third years and part-year records from 160.
  // A new property is three records (the property, its sale and its letting record), a new
  // mortgage five, each with a marked byte from 145 and a carry-forward byte from 120.
  const TEjendomObj e;
  const TEgenlejObj former;
  EXPECT_EQ(RecordLayout(e, 135).size() - RecordLayout(e, 140).size(), 16u + RecordLayout(former, 135).size());
  EXPECT_EQ(RecordLayout(e, 145).size() - RecordLayout(e, 140).size(), 3u + 16u);
  const TPrioritetObj p;
  EXPECT_EQ(RecordLayout(p, 150).size() - RecordLayout(p, 110).size(), 2u * 24 + 5 * 2);
  EXPECT_EQ(RecordLayout(p, 210).size() - RecordLayout(p, 205).size(), 16u);
}

TEST_F(Kapital, AnOldPropertyWithoutItsOwnLettingRecordIsRefused) {
  const TEjendomObj e;
  TLayout l;
  l.U16(cIdEjendom).Prefix(135);
  l.Text("Hus").U8(100).U8(1).U8(1).Pair(0, 0).Pair(0, 0).U8(0).Text("");
  l.Bytes += RecordLayout(TTilAfgObj(), 135);  // where the own-letting record belongs
  l.Bytes += RecordLayout(*e.AnskSalg, 135) + RecordLayout(*e.Udlejning, 135);
  EXPECT_THROW(Read(l.Bytes, 135), ESDIdWrong);
  // The same bytes with the own-letting record read.
  TLayout ok;
  ok.U16(cIdEjendom).Prefix(135);
  ok.Text("Hus").U8(100).U8(1).U8(1).Pair(0, 0).Pair(0, 0).U8(0).Text("");
  ok.Bytes += RecordLayout(TEgenlejObj(), 135);
  ok.Bytes += RecordLayout(*e.AnskSalg, 135) + RecordLayout(*e.Udlejning, 135);
  EXPECT_EQ(As<TEjendomObj>(Read(ok.Bytes, 135)).GetTekst(), "Hus");
  // A mortgage's side records in another order.
  const TPrioritetObj p;
  std::string bytes = RecordOf(p);
  const std::string optag = RecordOf(*p.Optag), indfri = RecordOf(*p.Indfri);
  const size_t at = bytes.find(optag);
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at, optag.size() + 1 + indfri.size(), indfri + std::string(1, '\0') + optag);
  EXPECT_THROW(Read(bytes, 210), ESDIdWrong);
}

TEST_F(Kapital, Emptiness) {
  struct Case {
    const char* Name;
    std::function<bool()> Got;
    bool Expected;
  };
  auto blank = [](TUdlejObj& u, int indtaegter, int udgifter) {
    for (int i = 0; i < indtaegter; ++i) u.Indtaegter->Add(std::make_unique<TUdlejIndtaegtObj>());
    for (int i = 0; i < udgifter; ++i) u.Udgifter->Add(std::make_unique<TUdlejUdgiftObj>());
    return u.IsEmpty();
  };
  const Case cases[] = {
      {"a new price record, both prices 100", [] { return TKursObj().IsEmpty(); }, true},
      {"a price record with a price 0",
       [] {
         TKursObj k;
         k.SetKurs(2, 0);
         return k.IsEmpty();
       },
       false},
      {"a price record differing in its principles only",
       [] {
         TKursObj k;
         k.InputPrincip = 2;
         k.VurdPrincip = 2;
         return k.IsEmpty();
       },
       true},
      {"a redemption record with last year's amounts only",
       [] {
         TPriIndfriObj r;
         for (int k = 0; k <= 2; ++k) r.SetBeloeb(2, k, 100);
         return r.IsEmpty();
       },
       true},
      {"a new-loan record with this year's third amount",
       [] {
         TPriOptagObj r;
         r.SetBeloeb(1, 2, 1);
         return r.IsEmpty();
       },
       false},
      {"a mortgage with an empty side record flagged in use",
       [] {
         TPrioritetObj p;
         p.KursIBrug = 1;
         return p.IsEmpty();
       },
       false},
      {"a mortgage of another share and type",
       [] {
         TPrioritetObj p;
         p.AndelPerson1 = 10;
         p.Type = 3;
         return p.IsEmpty();
       },
       true},
      {"a mortgage-credit record cleared keeps its part-year records",
       [] {
         TPriKreditObj k;
         k.SetKurstabsfradrag(1, 5);
         k.SetReservefondEjSkattepligtig(2, 6);
         k.DelAar[1].AntalDage = 3;
         k.ClearBeloeb();
         const bool cleared = k.GetKurstabsfradrag(1) == 0 && k.GetReservefondEjSkattepligtig(2) == 0;
         const bool stays = !k.IsEmpty() && k.DelAar[1].AntalDage == 3;
         return cleared && stays;
       },
       true},
      {"letting lists of the heading entry and one blank line", [&] {
         TUdlejObj u;
         return blank(u, 2, 2);
       },
       true},
      {"one blank income line more", [&] {
         TUdlejObj u;
         return blank(u, 3, 2);
       },
       false},
      {"one blank expense line more", [&] {
         TUdlejObj u;
         return blank(u, 2, 3);
       },
       false},
      {"a letting list of one blank item", [&] {
         TUdlejObj u;
         return blank(u, 1, 0);
       },
       false},
      {"a letting record's choice does not count",
       [] {
         TUdlejObj u;
         u.SetValg(1, 0);
         return u.IsEmpty();
       },
       true},
      {"an expense line not deductible",
       [] {
         TUdlejUdgiftObj u;
         u.EjFradrag = 1;
         return u.IsEmpty();
       },
       false},
      {"a sale record with the heading entry and one blank line",
       [] {
         TAnskSalgObj a;
         a.TilAfgLinjer->Add(std::make_unique<TTilAfgObj>());
         a.TilAfgLinjer->Add(std::make_unique<TTilAfgObj>());
         a.IBrug = 1;
         return a.IsEmpty();
       },
       true},
      {"a sale record with a second blank line",
       [] {
         TAnskSalgObj a;
         for (int i = 0; i < 3; ++i) a.TilAfgLinjer->Add(std::make_unique<TTilAfgObj>());
         return a.IsEmpty();
       },
       false},
      {"a sale record whose one line has a text",
       [] {
         TAnskSalgObj a;
         a.TilAfgLinjer->Add(std::make_unique<TTilAfgObj>());
         a.TilAfgLinjer->Add(KapLinje("x", 0, 0));
         return a.IsEmpty();
       },
       false},
      {"a new property", [] { return TEjendomObj().IsEmpty(); }, true},
      {"a new property after the valuation default changed",
       [] {
         TEjendomObj e;
         PRStandarder().EjdVurd = 2;
         return e.IsEmpty();
       },
       false},
      {"a property made under the changed default",
       [] {
         PRStandarder().EjdVurd = 2;
         return TEjendomObj().IsEmpty();
       },
       true},
      {"a property with a blank letting line more",
       [] {
         TEjendomObj e;
         e.Udlejning->Udgifter->Add(std::make_unique<TUdlejUdgiftObj>());
         return e.IsEmpty();
       },
       false},
      {"a receivable differing in its valuation principle only",
       [] {
         TDivKapObj d;
         d.VurdPrincip = 1;
         d.AndelPerson1 = 0;
         return d.IsEmpty();
       },
       true},
      {"a settlement line", [] {
         TDivKapObj d;
         d.Mellemregning = 1;
         return d.IsEmpty();
       },
       false},
      {"an untaxed-income line with a placing and a sheet number",
       [] {
         TUbeskattetObj u;
         u.VurdPrincip = 2;
         const bool placing = u.IsEmpty();
         u.OplSeddelNr = 1;
         return placing && !u.IsEmpty();
       },
       true},
      {"a bank line whose part-year record changed",
       [] {
         TBankMlmObj b;
         b.GetDelAar(1).InputPrincip = 2;
         b.Type = 3;
         return b.IsEmpty();
       },
       true},
      {"a bank line with interest specified",
       [] {
         TBankMlmObj b;
         b.Renter->DelAarB[1].OmregnMetode = 2;
         return b.IsEmpty();
       },
       false},
      {"0.0 and -0.0 in a pair: not equal, both empty",
       [] {
         TKontantObj a, b;
         b.SetBeloeb(3, -0.0);
         TPrioritetObj p, q;
         q.SetAndenKapitalIndk(2, -0.0);
         return !a.IsEqual(&b) && a.IsEmpty() && b.IsEmpty() && !p.IsEqual(&q) && q.IsEmpty();
       },
       true},
      {"records of two classes alike in their fields",
       [] {
         TPriOptagObj a;
         TPriIndfriObj b;
         TKontantObj k;
         TDivKapObj d;
         return a.IsEqual(&b) || k.IsEqual(&d) || d.IsEqual(&k);
       },
       false},
  };
  for (const auto& c : cases) {
    TPRStandarderScope scope;
    EXPECT_EQ(c.Got(), c.Expected) << c.Name;
  }
}

TEST_F(Kapital, NewRecordsTakeTheModuleDefaultsOfTheirTime) {
  PRStandarder().StdAndel = 40;
  PRStandarder().EjdVurd = 2;
  PRStandarder().DivKapStd = 1;
  PRStandarder().PlacUbeskatIndk = 2;
  PRStandarder().PrioKursInput = 2;
  PRStandarder().PrioVurd = 2;
  const TEjendomObj e;
  const TBankMlmObj b;
  const TKontantObj k;
  const TDivKapObj d;
  const TUbeskattetObj u;
  const TPrioritetObj p;
  EXPECT_EQ(e.AndelPerson1, 40);
  EXPECT_EQ(e.VurdPrincip, 2);
  EXPECT_EQ(b.AndelPerson1, 40);
  EXPECT_EQ(k.AndelPerson1, 40);
  EXPECT_EQ(d.AndelPerson1, 40);
  EXPECT_EQ(d.VurdPrincip, 1);
  EXPECT_EQ(u.VurdPrincip, 2);
  EXPECT_EQ(p.AndelPerson1, 40);
  EXPECT_EQ(p.KursData->InputPrincip, 2);
  EXPECT_EQ(p.KursData->VurdPrincip, 2);
  EXPECT_EQ(p.KursData->GetKurs(1), 100);
  EXPECT_EQ(e.Udlejning->GetValg(1), 1);
  EXPECT_EQ(e.Udlejning->GetValg(2), 1);
  // A receivable of a block before 150 takes the principle in force when it is read.
  PRStandarder().DivKapStd = 2;
  auto old = Old(d, 145);
  EXPECT_EQ(As<TDivKapObj>(old).VurdPrincip, 2);
}

TEST_F(Kapital, KindsAreChecked) {
  TPriIndfriObj indfri;
  TPriOptagObj optag;
  indfri.SetBeloeb(1, 2, 7);
  const struct {
    std::function<void()> Call;
    const char* Message;
  } cases[] = {
      {[&] { indfri.GetBeloeb(1, 3); }, "TPriIndfriObj: Index out of Bounds"},
      {[&] { indfri.SetBeloeb(1, 3, 1); }, "TPriIndfriObj: Index out of Bounds"},
      {[&] { indfri.SetBeloeb(2, -1, 1); }, "TPriIndfriObj: Index out of Bounds"},
      {[&] { optag.GetBeloeb(1, 3); }, "TPriOptagObj: Index out of Bounds"},
      {[&] { optag.SetBeloeb(1, -1, 1); }, "TPriOptagObj: Index out of Bounds"},
  };
  const std::string before = RecordOf(indfri);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Message);
    try {
      c.Call();
      ADD_FAILURE() << "no exception";
    } catch (const ERangeError&) {
      ADD_FAILURE() << "a range error";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
  }
  EXPECT_EQ(RecordOf(indfri), before);
  EXPECT_TRUE(optag.IsEmpty());
  EXPECT_THROW(indfri.GetBeloeb(3, 0), ERangeError);
  TUdlejObj u;
  EXPECT_THROW(u.GetValg(3), ERangeError);
  EXPECT_THROW(u.SetValg(0, 1), ERangeError);
  TBankMlmObj b;
  EXPECT_THROW(b.GetDelAar(3), ERangeError);
  EXPECT_THROW(b.GetSaldo(4), ERangeError);
}

TEST_F(Kapital, ABankLinesPartYearRecordsAreNotStored) {
  auto b = KapBank();
  b->GetDelAar(1).InputPrincip = 2;
  b->GetDelAar(2).AntalDage = 10;
  const std::string bytes = RecordOf(*b);
  EXPECT_EQ(bytes, RecordOf(*KapBank()));
  auto back = Read(bytes, 210);
  auto& r = As<TBankMlmObj>(back);
  EXPECT_TRUE(r.IsEqual(b.get()));
  EXPECT_EQ(r.GetSaldo(3), 60001.5);
  EXPECT_EQ(r.GetNettorente(1), 120);
  EXPECT_EQ(r.RenterSpecificeret, 1);
  EXPECT_EQ(r.GetKontoNr(), "1234-567890");
  EXPECT_EQ(r.Renter->DelAarA[1].InputPrincip, 3);
  EXPECT_TRUE(r.GetDelAar(1).IsDefault());
  EXPECT_TRUE(r.GetDelAar(2).IsDefault());
  // Nor copied.
  auto copy = b->CreateCopy();
  EXPECT_TRUE(static_cast<TBankMlmObj&>(*copy).GetDelAar(1).IsDefault());
  EXPECT_TRUE(copy->IsEqual(b.get()));
}

TEST_F(Kapital, CopiesAreDeep) {
  for (const auto& f : KapFilled) {
    SCOPED_TRACE(f.Name);
    auto source = f.Make();
    auto target = f.Make();
    target->Bilag = 0;
    source->CopyTo(*target);
    EXPECT_TRUE(target->IsEqual(source.get()));
    auto copy = source->CreateCopy();
    EXPECT_TRUE(copy->IsEqual(source.get()));
    EXPECT_EQ(RecordOf(static_cast<const TBasisObj&>(*copy)), RecordOf(*source));
    source->CopyTo(*source);
    EXPECT_TRUE(copy->IsEqual(source.get()));
  }
  // A property's copy has its own sale lines, letting lines and side records.
  auto e = KapEjendom();
  auto c = e->CreateCopy();
  auto& ce = static_cast<TEjendomObj&>(*c);
  EXPECT_NE(ce.AnskSalg.get(), e->AnskSalg.get());
  EXPECT_NE(ce.AnskSalg->TilAfgLinjer->GetItem(1), e->AnskSalg->TilAfgLinjer->GetItem(1));
  static_cast<TTilAfgObj*>(ce.AnskSalg->TilAfgLinjer->GetItem(1))->SetTilAfgang(1, 999);
  ce.AnskSalg->TilAfgLinjer->Add(KapLinje("ny", 1, 1));
  static_cast<TUdlejIndtaegtObj*>(ce.Udlejning->Indtaegter->GetItem(1))->SetBeloeb(1, 1);
  std::unique_ptr<TObjBase> fjernet(ce.Udlejning->Udgifter->GetItem(1));
  ce.Udlejning->Udgifter->Delete(1);  // hands the line back
  ce.DelAar[1].InputPrincip = 1;
  EXPECT_TRUE(e->IsEqual(KapEjendom().get()));
  EXPECT_FALSE(ce.IsEqual(e.get()));
  // A mortgage's copy has four new side records.
  auto p = KapPrioritet();
  auto q = p->CreateCopy();
  auto& cq = static_cast<TPrioritetObj&>(*q);
  EXPECT_NE(cq.Optag.get(), p->Optag.get());
  EXPECT_NE(cq.Indfri.get(), p->Indfri.get());
  EXPECT_NE(cq.KursData.get(), p->KursData.get());
  EXPECT_NE(cq.Kredit.get(), p->Kredit.get());
  cq.Kredit->ClearBeloeb();
  cq.KursData->SetKurs(1, 50);
  EXPECT_TRUE(p->IsEqual(KapPrioritet().get()));
  // Copying into a record of another class, also one alike in its fields, fails.
  TPriOptagObj optag;
  TPriIndfriObj indfri;
  EXPECT_THROW(optag.CopyTo(indfri), EInvalidCast);
  TDivKapObj divkap;
  TUbeskattetObj ubeskattet;
  EXPECT_THROW(divkap.CopyTo(ubeskattet), EInvalidCast);
  TUdlejUdgiftObj udgift;
  TUdlejIndtaegtObj indtaegt;
  EXPECT_THROW(udgift.CopyTo(indtaegt), EInvalidCast);
  // A descendant takes its base's fields.
  TKontantObj kontant;
  KapKontant(kontant);
  kontant.CopyTo(divkap);
  EXPECT_EQ(divkap.GetBeloeb(3), 300);
}
