// The summaries of the account kinds: the person split, the row and list classes every kind's
// summary is made of, the standard summation over a record list, and the guard by which a
// builder borrows a summary slot.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/exception.h"
#include "base/objbase.h"
#include "base/objlist.h"
#include "accounts/core/prbeskeder.h"

// Person 0 the whole amount in whole kroner, 1 person 1's share of it (Share percent), 2 the
// whole less person 1's share, so that 1 and 2 add up to 0; any other person gives 0.
double FordelBeloeb(uint8_t person, double amount, double share);
// The same, rounded to Decimals places instead of whole kroner.
double FordelBeloebDecimaler(uint8_t person, uint8_t decimals, double amount, double share);

// The taxable part of a partnership share's gain on closing and of recaptured depreciation, by
// year index 1 or 2; another index raises ERangeError.
double SkattepligtigDel(int year);

// A summary row: its text and a fixed number of amount triples, one amount per person 0..2.
class TSumRaekkeObj : public TObjBase {
public:
  explicit TSumRaekkeObj(int kolonner) : Beloeb(static_cast<size_t>(kolonner)) {}
  const char* ClassName() const override { return "TSumRaekkeObj"; }
  // Into a row of the same class only.
  void CopyTo(TObjBase& dest) const override;

  std::string GetTekst() const { return Tekst; }
  void SetTekst(const std::string& t) { Tekst = t; }
  // A person outside 0..2 raises ERangeError.
  double Get(int kolonne, uint8_t person) const { return Beloeb.at(static_cast<size_t>(kolonne))[PersonIndeks(person)]; }
  void Set(int kolonne, uint8_t person, double v) { Beloeb.at(static_cast<size_t>(kolonne))[PersonIndeks(person)] = v; }
  int Kolonner() const { return static_cast<int>(Beloeb.size()); }
  // A person outside 0..2 raises ERangeError.
  static size_t PersonIndeks(uint8_t person) {
    if (person > 2) ThrowRangeError("summary person ", person);
    return person;
  }

private:
  std::string Tekst;
  std::vector<std::array<double, 3>> Beloeb;
};

// Row class Self with N triples in all, descending from Base (a row class taking its count).
template <class Self, class Base, int N>
class TSumRaekke : public Base {
public:
  explicit TSumRaekke(int kolonner = N) : Base(kolonner) {}
  std::unique_ptr<TObjBase> CreateCopy() const override {
    auto c = std::make_unique<Self>();
    this->CopyTo(*c);
    return c;
  }
};

// The base row of the wealth kinds whose own triples follow these three.
class TSumFormueBaseObj : public TSumRaekke<TSumFormueBaseObj, TSumRaekkeObj, 3> {
public:
  using TSumRaekke::TSumRaekke;
  const char* ClassName() const override { return "TSumFormueBaseObj"; }
  enum : int { FormuePrimo, FormueUltimo, FormueRegulering };
};

// The rows of a kind's summary: row 0 the total, row i record i. Getters give 0 for a row that
// does not exist and add none; setters add the rows up to theirs.
template <class R>
class TSumListe : public TObjBase {
public:
  using Raekke = R;
  void Clear() { Raekker.clear(); }
  void EnsureRow(int32_t row) {
    while (static_cast<int32_t>(Raekker.size()) - 1 < row) Raekker.push_back(std::make_unique<R>());
  }
  std::string GetTekst(int32_t row) const { return Findes(row) ? Raekker[static_cast<size_t>(row)]->GetTekst() : ""; }
  void SetTekst(int32_t row, const std::string& t) { Ny(row).SetTekst(t); }
  // Row 0 := the sum of rows 1..N, person by person and column by column.
  void Summer(int32_t n) {
    for (int k = 0; k < R().Kolonner(); ++k)
      for (uint8_t p = 0; p <= 2; ++p)
        for (int32_t j = 1; j <= n; ++j) Set(k, p, 0, Get(k, p, 0) + Get(k, p, j));
  }

protected:
  int32_t GetCount() const { return static_cast<int32_t>(Raekker.size()); }
  double Get(int kolonne, uint8_t person, int32_t row) const {
    TSumRaekkeObj::PersonIndeks(person);
    return Findes(row) ? Raekker[static_cast<size_t>(row)]->Get(kolonne, person) : 0;
  }
  // A wrong person raises before any row is added.
  void Set(int kolonne, uint8_t person, int32_t row, double v) {
    TSumRaekkeObj::PersonIndeks(person);
    Ny(row).Set(kolonne, person, v);
  }
  // Row Nr, null past the end; NyRaekke adds the rows up to it.
  const R* FindRaekke(int32_t row) const { return Findes(row) ? Raekker[static_cast<size_t>(row)].get() : nullptr; }
  R& NyRaekke(int32_t row) { return Ny(row); }

private:
  bool Findes(int32_t row) const {
    if (row < 0) ThrowRangeError("summary row ", row);
    return row < GetCount();
  }
  R& Ny(int32_t row) {
    if (row < 0) ThrowRangeError("summary row ", row);
    EnsureRow(row);
    return *Raekker[static_cast<size_t>(row)];
  }
  std::vector<std::unique_ptr<R>> Raekker;
};

// A getter and a setter of column Navn of the list's row class, person first, then the row.
#define KV_SUM_KOLONNE(Navn)                                                                     \
  double Get##Navn(uint8_t person, int32_t row) const { return this->Get(Raekke::Navn, person, row); } \
  void Set##Navn(uint8_t person, int32_t row, double v) { this->Set(Raekke::Navn, person, row, v); }

// A three-column line: its text and two amounts.
class T3KolonneObj : public TObjBase {
public:
  const char* ClassName() const override { return "T3KolonneObj"; }
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  std::string GetTekst() const { return Tekst; }
  void SetTekst(const std::string& t) { Tekst = t; }
  double Beloeb1 = 0;
  double Beloeb2 = 0;

private:
  std::string Tekst;
};

class T4KolonneObj : public T3KolonneObj {
public:
  const char* ClassName() const override { return "T4KolonneObj"; }
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  double Beloeb3 = 0;
};

// The part-year conversion of one amount; its entry form fills both.
class TSumDelAarObj : public TObjBase {
public:
  const char* ClassName() const override { return "TSumDelAarObj"; }
  double DelaarsBeloeb = 0;
  double HelaarsBeloeb = 0;
};

// Record Nr of a record list whose item 0 is not a record; the items must be of class Rec.
template <class Rec>
Rec& SumPost(const TObjList& liste, int32_t nr) {
  auto* r = dynamic_cast<Rec*>(liste.GetItem(nr));
  KV_REQUIRE(r != nullptr, "the record list holds an item of another class");
  return *r;
}

// The records of a list whose item 0 is not a record.
inline int32_t SumAntal(const TObjList& liste) { return liste.GetCount() - 1; }

// Record Nr when it is a position of the list from Fra on, else null.
template <class Rec>
Rec* FindSumPost(const TObjList& liste, int32_t nr, int32_t fra = 0) {
  if (nr < fra || nr >= liste.GetCount()) return nullptr;
  return &SumPost<Rec>(liste, nr);
}

// The same, where a caller's Nr must be a record.
template <class Rec>
Rec& KraevSumPost(const TObjList& liste, int32_t nr, int32_t fra = 0) {
  Rec* r = FindSumPost<Rec>(liste, nr, fra);
  KV_REQUIRE(r != nullptr, "no record of that number");
  return *r;
}

// A record list of the accounts block, which is always there.
inline const TObjList& SumListe(const std::unique_ptr<TObjList>& liste) {
  KV_REQUIRE(liste != nullptr, "a record list of the accounts is missing");
  return *liste;
}

// The standard summation: both summaries cleared, row i of Nu from record i with year 1 and,
// with Both, of Ex with year 2, then the totals. Raekke(summary, row, record, year) fills a row.
template <class Rec, class L, class F>
void BeregnStandard(const TObjList& liste, L* nu, L* ex, bool both, F raekke) {
  KV_REQUIRE(nu != nullptr && (!both || ex != nullptr), "the summary is not created");
  nu->Clear();
  if (both) ex->Clear();
  const int32_t n = SumAntal(liste);
  for (int32_t i = 1; i <= n; ++i) {
    const Rec& r = SumPost<Rec>(liste, i);
    raekke(*nu, i, r, 1);
    if (both) raekke(*ex, i, r, 2);
  }
  if (n <= 0) return;
  nu->Summer(n);
  if (both) ex->Summer(n);
}

// The summation of a list whose items are all records (no heading item): both summaries cleared,
// row r of Nu from item r - 1 with year 1 and, with Both, of Ex with year 2, then the totals.
// Raekke(summary, row, year) fills a row; Summer(summary, n) makes the total row.
template <class L, class F>
void BeregnFraFoerste(L* nu, L* ex, bool both, int32_t n, F raekke, void (*summer)(L&, int32_t)) {
  KV_REQUIRE(nu != nullptr && (!both || ex != nullptr), "the summary is not created");
  nu->Clear();
  if (both) ex->Clear();
  for (int32_t row = 1; row <= n; ++row) {
    raekke(*nu, row, 1);
    if (both) raekke(*ex, row, 2);
  }
  summer(*nu, n);
  if (both) summer(*ex, n);
}

// The first record of the list whose link number (VirkNr) is Link, or null.
template <class Rec>
Rec* FindVirkLink(const TObjList& liste, uint16_t link) {
  for (int32_t i = 0; i < liste.GetCount(); ++i) {
    Rec& r = SumPost<Rec>(liste, i);
    if (r.VirkNr == link) return &r;
  }
  return nullptr;
}

// The reserve and deferred-tax columns that the reserves and the income-equalisation accounts
// share, for one person of one row: 0..2 the balance primo, regulation and ultimo (valuation
// principle 2), 3..5 the same of the deferred tax (principles 2..5), whose regulation goes to
// column Kapital (principles 2 and 4) or Personlig (3 and 5). Split(year, kind) gives the
// person's part of the record's amount; the deferred tax is kind ZediArt.
template <class L, class F>
void FordelHenlaeggelse(L& sum, uint8_t p, int32_t row, int year, uint8_t vurdHenl, uint8_t vurdZedi, int zediArt,
                        int kapital, int personlig, F split) {
  auto set = [&](int kolonne, double v) { sum.SetTal(p, row, v, kolonne); };
  if (vurdHenl == 2) {
    const double primo = split(year + 1, 0), ultimo = split(year, 0);
    set(0, primo);
    set(2, ultimo);
    set(1, ultimo - primo);
  }
  if (vurdZedi >= 2 && vurdZedi <= 5) {
    const double primo = split(year + 1, zediArt), ultimo = split(year, zediArt);
    set(3, primo);
    set(5, ultimo);
    set(4, ultimo - primo);
    set(vurdZedi == 2 || vurdZedi == 4 ? kapital : personlig, ultimo - primo);
  }
}

// A line may be changed unless HarAeldste finds amounts of the year before last in it, which
// last year's capital account needs: then Besked tells so with the line's text. Past the end it
// may not, without a message.
template <class Rec, class F>
bool KanAendreSumPost(const TObjList& liste, int32_t nr, F harAeldste, void (*besked)(const std::string&)) {
  if (nr < 0 || nr >= liste.GetCount()) return false;
  const Rec& r = SumPost<Rec>(liste, nr);
  if (!harAeldste(r)) return true;
  besked(r.GetTekst());
  return false;
}

// A line may be deleted unless its amount of the year before last (Aeldste) is set.
template <class Rec>
bool KanSletteSumPost(const TObjList& liste, int32_t nr, double (Rec::*aeldste)(int) const) {
  return KanAendreSumPost<Rec>(liste, nr, [aeldste](const Rec& r) { return (r.*aeldste)(3) != 0; },
                               ShowCannotDeleteLineMsg);
}

// Borrows a summary slot: creates the object when the slot is empty and frees, on every path,
// only what it created.
template <class T>
class TSumSlotGuard {
public:
  explicit TSumSlotGuard(std::unique_ptr<T>& slot) : Slot(slot), Oprettet(!slot) {
    if (Oprettet) Slot = std::make_unique<T>();
  }
  ~TSumSlotGuard() {
    if (Oprettet) Slot.reset();
  }
  TSumSlotGuard(const TSumSlotGuard&) = delete;
  TSumSlotGuard& operator=(const TSumSlotGuard&) = delete;
  T& operator*() const { return *Slot; }
  T* operator->() const { return Slot.get(); }

private:
  std::unique_ptr<T>& Slot;
  bool Oprettet;
};
