#include "accounts/core/statements/udbilag.h"

#include <algorithm>
#include <functional>

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/anpart.h"
#include "accounts/core/records/bank.h"
#include "accounts/core/records/ejendom.h"
#include "accounts/core/records/fradrag.h"
#include "accounts/core/records/indkomst.h"
#include "accounts/core/records/indkudl.h"
#include "accounts/core/records/kontoarter.h"
#include "accounts/core/records/pensafskr.h"
#include "accounts/core/records/prioritet.h"
#include "accounts/core/records/prkunde.h"
#include "accounts/core/records/tilafgang.h"
#include "accounts/core/records/virktal.h"
#include "accounts/core/records/vpapir.h"
#include "accounts/core/records/vpapirtilafg.h"
#include "accounts/core/summaries/sumzedi.h"
#include "base/numdate.h"
#include "base/objlist.h"
#include "base/tpstring.h"

std::string FormatBilagBeloeb(double value) { return FormatAmount(0, 0, true, value); }

std::string TBilagLineObj::GetBeloebText(int i) const {
  if (i < 1 || i > 3) throw ERangeError("Beløbsindeks uden for området: " + std::to_string(i));
  return FormatBilagBeloeb(Beloeb[static_cast<size_t>(i - 1)]);
}

std::string GetNoteText(const TBasisObj& record) {
  if (!record.Noter || record.Noter->GetCount() == 0) return "";
  std::string note = "Note: " + record.Noter->GetString(0);
  for (int32_t i = 1; i < record.Noter->GetCount(); ++i) {
    const std::string line = record.Noter->GetString(i);
    if (!TrimBlanks(line).empty()) note += " " + line;
  }
  return note;
}

namespace {

// An amount of a record by year index.
using TAar = std::function<double(int year)>;

class TBilagSamler {
public:
  explicit TBilagSamler(const TPRKundeSession& s) : S(s) {}

  // A line for the record unless it is empty; Years of Amount go to amounts 1 onwards.
  void Add(const TBasisObj* record, uint8_t kind, const std::string& titleExtra, const std::string& person,
           const std::string& text, const TAar& amount, int years) {
    if (!record || record->IsEmpty()) return;
    std::array<double, 3> amounts{};
    for (int y = 1; y <= years; ++y) amounts[static_cast<size_t>(y - 1)] = amount(y);
    AddLine(*record, GetInputTypeTitle(kind) + titleExtra, person, text, amounts);
  }

  void AddLine(const TBasisObj& record, const std::string& title, const std::string& person,
               const std::string& text, const std::array<double, 3>& amounts) {
    auto l = std::make_unique<TTempLineObj>();
    l->KindTitle = title;
    l->Voucher = FormatIntWidth(record.Bilag, 5);
    l->Person = person;
    l->Text = text;
    l->Amounts = amounts;
    l->Done = record.Markeret;
    l->Note = GetNoteText(record);
    Lines.push_back(std::move(l));
  }

  // Each item of List from From on that is a record of class R.
  template <class R>
  static void Each(const std::unique_ptr<TObjList>& list, int32_t from, const std::function<void(const R&)>& f) {
    if (!list) return;
    for (int32_t i = from; i < list->GetCount(); ++i)
      if (const auto* r = dynamic_cast<const R*>(list->GetItem(i))) f(*r);
  }

  void Person(int p);
  void Ejendomme();
  void Kapital();
  void Prioriteter();
  void VPapirer(const std::unique_ptr<TObjList>& list, uint8_t kind, uint8_t tradeKind);
  void Aktiver();
  void Virksomhed();

  const TPRKundeSession& S;
  TTempLineList Lines;
};

// A person 1 share of 100 is person 1's, 0 person 2's, any other the couple's.
std::string AndelPerson(uint8_t andelPerson1) {
  if (andelPerson1 == 100) return "1";
  if (andelPerson1 == 0) return "2";
  return "";
}

std::string HandelsDato(int32_t dato) {
  int d, m, y;
  if (!StDateToDMY(dato, d, m, y)) return "";
  return FormatDMY(d, m, y, true, "/");
}

void TBilagSamler::Person(int p) {
  const TPersonObj& person = S.Kunde().GetPerson(p);
  const std::string nr = std::to_string(p);
  auto twoYears = [&](const std::unique_ptr<TObjList>& list, uint8_t kind, auto tag) {
    using R = typename decltype(tag)::type;
    Each<R>(list, 1, [&](const R& r) {
      Add(&r, kind, "", nr, r.GetTekst(), [&](int y) { return r.GetIndkomst(y); }, 2);
    });
  };
  twoYears(person.LonIndkomster, 1, std::type_identity<TLonIndkObj>{});
  twoYears(person.PersGoder, 3, std::type_identity<TPersGoderObj>{});
  twoYears(person.JubiIndkomster, 4, std::type_identity<TJubiIndkObj>{});
  if (const TForskudtIndkObj* f = person.ForskudtIndk.get())
    Add(f, 7, "", nr, "", [&](int y) { return y == 2 ? f->Loenindkomst : 0.0; }, 2);
  for (const auto& [list, kind] : {std::pair{&person.LignFradrag, uint8_t{12}}, {&person.PersFradrag, uint8_t{11}}})
    Each<TFradrObj>(*list, 1, [&, kind = kind](const TFradrObj& r) {
      Add(&r, kind, "", nr, r.GetTekst(), [&](int y) { return r.GetFradrag(y); }, 2);
    });
  twoYears(person.Afskrivninger, 6, std::type_identity<TAfskrivningObj>{});
  twoYears(person.SoIndkomster, 10, std::type_identity<TLonIndkObj>{});
  // The tax accounts: this year's closing balance and its opening.
  const auto saldo = [&](const TBasisObj* r, uint8_t kind, TZediSaldo (*beregn)(const TPRKundeSession&, uint8_t, int)) {
    if (!r || r->IsEmpty()) return;
    const TZediSaldo z = beregn(S, static_cast<uint8_t>(p), 1);
    AddLine(*r, GetInputTypeTitle(kind), nr, "", {z.Ultimo, z.Primo, 0});
  };
  saldo(person.BZedi.get(), 34, BeregnBZediSaldo);
  saldo(person.AmbiBIndk.get(), 35, BeregnBZediAmbiSaldo);
  saldo(person.ZediTidligereAar.get(), 32, BeregnZediSaldo);
  saldo(person.AmbiTidligereAar.get(), 33, BeregnZediAmbiSaldo);
}

void TBilagSamler::Ejendomme() {
  Each<TEjendomObj>(S.Kunde().Ejendomme, 1, [&](const TEjendomObj& e) {
    const std::string tekst = e.GetTekst();
    Add(&e, 13, "", "", tekst, [&](int y) { return e.GetEjendomsvaerdi(y); }, 3);
    if (const TAnskSalgObj* a = e.AnskSalg.get()) {
      Add(a, 15, "", "", tekst, [&](int y) { return a->GetAnskaffelsessum(y); }, 3);
      Each<TTilAfgObj>(a->TilAfgLinjer, 1, [&](const TTilAfgObj& t) {
        Add(&t, 16, " " + tekst, "", t.GetTekst(), [&](int y) { return t.GetTilAfgang(y); }, 2);
      });
    }
    if (const TUdlejObj* u = e.Udlejning.get())
      for (const auto& [list, extra] : {std::pair{&u->Indtaegter, " Indtægt"}, {&u->Udgifter, " Udgift"}})
        Each<TUdlejIndtaegtObj>(*list, 1, [&, extra = extra](const TUdlejIndtaegtObj& r) {
          Add(&r, 17, " " + tekst + extra, "", r.GetTekst(), [&](int y) { return r.GetBeloeb(y); }, 2);
        });
  });
}

void TBilagSamler::Kapital() {
  const TRKundeObj& k = S.Kunde();
  Each<TBankMlmObj>(k.BankKonti, 1, [&](const TBankMlmObj& b) {
    Add(&b, 23, "", "", b.GetTekst(), [&](int y) { return b.GetSaldo(y); }, 3);
    if (const TBankRntObj* r = b.Renter.get()) {
      const std::string extra = " " + b.GetTekst();
      Add(r, 24, extra + " Renteindtægt", "", r->GetTekst(), [&](int y) { return r->GetRenteindtaegt(y); }, 2);
      Add(r, 24, extra + " Renteudgift", "", r->GetTekst(), [&](int y) { return r->GetRenteudgift(y); }, 2);
    }
  });
  const std::pair<const std::unique_ptr<TObjList>*, std::pair<uint8_t, int>> kontanter[] = {
      {&k.Kontanter, {29, 3}},          {&k.AndenGaeld, {28, 3}},   {&k.Tilgodehavender, {27, 3}},
      {&k.UbeskattetIndkomst, {30, 2}}, {&k.Privatforbrug, {31, 3}}};
  for (const auto& [list, kindYears] : kontanter) {
    const auto [kind, years] = kindYears;
    Each<TKontantObj>(*list, 1, [&, kind = kind, years = years](const TKontantObj& r) {
      Add(&r, kind, "", "", r.GetTekst(), [&](int y) { return r.GetBeloeb(y); }, years);
    });
  }
  Each<TAnpartObj>(k.Anparter, 1, [&](const TAnpartObj& a) {
    Add(&a, 25, "", "", a.GetTekst(), [&](int y) { return a.GetBeloeb1(y); }, 2);
    Each<TTilAfgObj>(a.Bevaegelser, 1, [&](const TTilAfgObj& t) {
      Add(&t, 26, "", "", t.GetTekst(), [&](int y) { return t.GetTilAfgang(y); }, 2);
    });
  });
}

// The interest expense keeps two years; the third column stays 0.
void TBilagSamler::Prioriteter() {
  Each<TPrioritetObj>(S.Kunde().Prioriteter, 1, [&](const TPrioritetObj& p) {
    const std::string tekst = p.GetTekst();
    Add(&p, 18, "", "", tekst, [&](int y) { return p.GetRenteudgift(y); }, 2);
    if (const TPriOptagObj* o = p.Optag.get())
      Add(o, 19, "", "", tekst, [&](int y) { return o->GetBeloeb(y, 0); }, 2);
    if (const TPriIndfriObj* i = p.Indfri.get())
      Add(i, 20, "", "", tekst, [&](int y) { return i->GetBeloeb(y, 0); }, 2);
    if (const TKursObj* kurs = p.KursData.get())
      Add(kurs, 21, "", "", tekst, [&](int y) { return kurs->GetKursvaerdi(y); }, 3);
    if (const TPriKreditObj* kr = p.Kredit.get())
      Add(kr, 22, "", "", tekst, [&](int y) { return kr->GetKurstabsfradrag(y); }, 2);
  });
}

void TBilagSamler::VPapirer(const std::unique_ptr<TObjList>& list, uint8_t kind, uint8_t tradeKind) {
  Each<TVPapirObj>(list, 1, [&](const TVPapirObj& v) {
    Add(&v, kind, "", "", v.GetTekst(), [&](int y) { return v.GetBeloeb3(y); }, 2);
    Each<TVPapirTilAfgObj>(v.Handler, 1, [&](const TVPapirTilAfgObj& h) {
      const std::string tekst = v.GetTekst() + ", " + h.GetTekst() + ", " + HandelsDato(h.Dato);
      Add(&h, tradeKind, "", "", tekst, [&](int y) { return y == 1 ? h.Kursvaerdi : 0.0; }, 1);
    });
  });
}

void TBilagSamler::Aktiver() {
  Each<TAktivObj>(S.Kunde().Aktiver, 1, [&](const TAktivObj& a) {
    Add(&a, 44, "", "", a.GetTekst(), [&](int y) { return a.GetBeloeb1(y); }, 2);
    const std::string extra = " " + a.GetTekst();
    for (const auto& [lines, kind] :
         {std::pair{&a.TilAfgLinjer, uint8_t{45}}, {&a.KapitalLinjer, uint8_t{46}}, {&a.DriftLinjer, uint8_t{47}}})
      Each<TTilAfgObj>(*lines, 1, [&, kind = kind](const TTilAfgObj& t) {
        Add(&t, kind, extra, "", t.GetTekst(), [&](int y) { return t.GetTilAfgang(y); }, 2);
      });
  });
}

// These lists have no placeholder.
void TBilagSamler::Virksomhed() {
  const TRKundeObj& k = S.Kunde();
  Each<TVirkTalObj>(k.VirksomhedsTal, 0, [&](const TVirkTalObj& v) {
    Add(&v, 49, "", "", v.GetTekst(), [&](int y) { return v.GetTal(y, 0); }, 2);
  });
  Each<THenlaeggelseObj>(k.Henlaeggelser, 0, [&](const THenlaeggelseObj& h) {
    Add(&h, 52, "", AndelPerson(h.AndelPerson1), h.GetTekst(), [&](int y) { return h.GetTal(y, 0); }, 3);
  });
  Each<TIndkomstUdligningObj>(k.Indkomstudligninger, 0, [&](const TIndkomstUdligningObj& u) {
    Add(&u, 53, "", AndelPerson(u.AndelPerson1), u.GetTekst(), [&](int y) { return u.GetTal(y, 0); }, 3);
  });
}

}  // namespace

TTempLineList BuildBilagLines(const TPRKundeSession& session, bool duplicatesOnly) {
  TBilagSamler s(session);
  s.Person(1);
  s.Person(2);
  s.Ejendomme();
  s.Kapital();
  s.Prioriteter();
  const TRKundeObj& k = session.Kunde();
  s.VPapirer(k.Obligationer, 36, 41);
  s.VPapirer(k.Pantebreve, 38, 42);
  s.VPapirer(k.Aktier, 37, 40);
  s.VPapirer(k.Investeringsbeviser, 39, 43);
  s.Aktiver();
  s.Virksomhed();
  std::stable_sort(s.Lines.begin(), s.Lines.end(), [](const auto& a, const auto& b) {
    return CompareTextDa(a->SortKey(), b->SortKey()) < 0;
  });
  if (duplicatesOnly) RemoveSingleVouchers(s.Lines);
  return std::move(s.Lines);
}

void RemoveSingleVouchers(TTempLineList& lines) {
  std::vector<bool> keep(lines.size(), false);
  for (size_t i = 1; i < lines.size(); ++i)
    if (lines[i - 1]->Voucher == lines[i]->Voucher) keep[i - 1] = keep[i] = true;
  TTempLineList kept;
  for (size_t i = 0; i < lines.size(); ++i)
    if (keep[i]) kept.push_back(std::move(lines[i]));
  lines = std::move(kept);
}

TBilagLineList ConvertToBilagList(TTempLineList& lines) {
  TBilagLineList list;
  auto heading = std::make_unique<UdBilag::TOverskriftObj>();
  heading->Kind = 0;
  list.push_back(std::move(heading));
  for (auto& t : lines) {
    auto b = std::make_unique<TBilagLineObj>();
    b->Bilag = TrimBlanks(t->Voucher);
    b->Person = t->Person;
    b->Tekst = t->KindTitle + " - " + t->Text;
    b->Beloeb = t->Amounts;
    b->Faerdig = t->Done != 0;
    b->Note = t->Note;
    list.push_back(std::move(b));
  }
  lines.clear();
  return list;
}

bool HasBilagLines(const TBilagLineList& list) {
  return std::any_of(list.begin(), list.end(),
                     [](const auto& o) { return dynamic_cast<const TBilagLineObj*>(o.get()) != nullptr; });
}

void GetPrivatforbrug(const TRKundeObj& kunde, TPrivatforbrug& values) {
  const TExAarTalObj& ex = kunde.GetExAarTal();
  for (int n = 1; n <= 5; ++n)
    values[static_cast<size_t>(n - 1)] = FormatBilagBeloeb(ex.GetTal(1, 40 + n) + ex.GetTal(2, 40 + n));
}
