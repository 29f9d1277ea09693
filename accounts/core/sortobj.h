// The sort keys of the entry lists: one class per record list, each turning a record and the
// column the user sorts by into a key text for TObjList::SortBy.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/objlist.h"

class TKontantObj;

// ---- The key rules every class builds its keys by ----
// Leading blanks and control characters dropped.
std::string SortKeyText(const std::string& text);
// The shortest decimal text (decimal comma, no thousands separators), blank-padded on the left
// to Width so that whole amounts sort by value; a longer text stays whole.
std::string SortKeyAmount(double amount, std::size_t width = 9);
// The integer, blank-padded on the left to Width.
std::string SortKeyNumber(int64_t number, std::size_t width);
// The byte in decimal, no fill.
std::string SortKeyFlag(uint8_t flag);

// The base of the classes below: the column to sort by, given by the form as it sorts.
class TPrSortBase : public TObjListSortBase {
public:
  explicit TPrSortBase(int column) : Column(column) {}
  const char* ClassName() const override { return "TPrSortBase"; }
  const int Column;
};

// Cash holdings: 0 text, 1 share of person 1, 2 amount 1 (closing), 3 amount 2 (opening),
// 4 voucher, 5 note flag.
class TKontantSortObj : public TPrSortBase {
public:
  using TPrSortBase::TPrSortBase;
  const char* ClassName() const override { return "TKontantSortObj"; }
  std::string GetSortKey(const TObjBase* item) const override;
};

// Larger items of private consumption: the same columns as the cash holdings.
class TForbrugSortObj : public TKontantSortObj {
public:
  using TKontantSortObj::TKontantSortObj;
  const char* ClassName() const override { return "TForbrugSortObj"; }
};

// Untaxed income: 0 text, 1 share, 2 principle, 3 amount year 1, 4 tax year 1, 5 amount year 2,
// 6 tax year 2, 7 voucher, 8 note flag.
class TUbeskattetSortObj : public TPrSortBase {
public:
  using TPrSortBase::TPrSortBase;
  const char* ClassName() const override { return "TUbeskattetSortObj"; }
  std::string GetSortKey(const TObjBase* item) const override;
};

// Other debt: 0 text, 1 share, 2 closing, 3 opening, 4 interest year 1, 5 year 2,
// 6 registration number, 7 account number, 8 voucher, 9 note flag.
class TDivGaeldSortObj : public TPrSortBase {
public:
  using TPrSortBase::TPrSortBase;
  const char* ClassName() const override { return "TDivGaeldSortObj"; }
  std::string GetSortKey(const TObjBase* item) const override;
};

// Other receivables: 0 text, 1 share, 2 principle, 3 closing, 4 opening, 5 capital income
// year 1, 6 year 2, 7 voucher, 8 note flag.
class TTilgodeSortObj : public TPrSortBase {
public:
  using TPrSortBase::TPrSortBase;
  const char* ClassName() const override { return "TTilgodeSortObj"; }
  std::string GetSortKey(const TObjBase* item) const override;
};

// Additions and disposals: 0 text, 1 amount year 1, 2 year 2, 3 voucher, 4 note flag.
class TTilAfgSortObj : public TPrSortBase {
public:
  using TPrSortBase::TPrSortBase;
  const char* ClassName() const override { return "TTilAfgSortObj"; }
  std::string GetSortKey(const TObjBase* item) const override;
};

// The trades of one security: the column's key followed by the trade's present position in
// Trades (the list without its placeholder), so trades of equal keys keep their order.
// 0 text, 1 date, 2 input principle, 3 count or nominal value, 4 price, 5 market value,
// 6 voucher, 7 note flag.
class TVPapirTilAfgSortObj : public TPrSortBase {
public:
  TVPapirTilAfgSortObj(int column, const TObjList& trades) : TPrSortBase(column), Trades(trades) {}
  const char* ClassName() const override { return "TVPapirTilAfgSortObj"; }
  std::string GetSortKey(const TObjBase* item) const override;

private:
  const TObjList& Trades;
};

// Moves the placeholder (item 0) out, sorts the rest by Sort in the direction and puts a new
// placeholder, made by NewPlaceholder, in front.
template <class F>
void SortEntryList(TObjList& list, const TObjListSortBase& sort, bool ascending, F newPlaceholder) {
  std::unique_ptr<TObjBase> old;
  if (list.GetCount() > 0) {
    old.reset(list.GetItem(0));
    list.Delete(0);
  }
  try {
    list.SortBy(sort, ascending);
  } catch (...) {
    if (old) list.Insert(0, old.release());
    throw;
  }
  list.Insert(0, newPlaceholder().release());
}
