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
// A key that orders as the amounts do, negative ones and øre included (to a ten-thousandth).
std::string SortKeyAmount(double amount);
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

// Wage income: 0 text, 1 SK number, 2 income, 3 A-tax, 4 AM-bidrag, 5 SP-bidrag of year 1,
// 6 to 9 the same of year 2, 10 SE number, 11 voucher, 12 note flag.
class TLonSortObj : public TPrSortBase {
public:
  using TPrSortBase::TPrSortBase;
  const char* ClassName() const override { return "TLonSortObj"; }
  std::string GetSortKey(const TObjBase* item) const override;
};

// Seafarers' income: 0 text, 1 SK number, 2 days, 3 income for the deduction, 4 income, 5 A-tax,
// 6 AM-bidrag, 7 SP-bidrag of year 1, 8 to 11 income, A-tax, AM-bidrag, SP-bidrag of year 2,
// 12 SE number, 13 voucher, 14 note flag.
class TSoSortObj : public TPrSortBase {
public:
  using TPrSortBase::TPrSortBase;
  const char* ClassName() const override { return "TSoSortObj"; }
  std::string GetSortKey(const TObjBase* item) const override;
};

// Benefits: 0 text, 1 amount year 1, 2 year 2, 3 SE number, 4 voucher, 5 note flag.
class TPersGoderSortObj : public TPrSortBase {
public:
  using TPrSortBase::TPrSortBase;
  const char* ClassName() const override { return "TPersGoderSortObj"; }
  std::string GetSortKey(const TObjBase* item) const override;
};

// Jubilee income: 0 text, 1 type, 2 income, 3 of which pension, 4 of which gifts in kind of year
// 1, 5 to 7 the same of year 2, 8 SE number, 9 voucher, 10 note flag.
class TJubiIndkSortObj : public TPrSortBase {
public:
  using TPrSortBase::TPrSortBase;
  const char* ClassName() const override { return "TJubiIndkSortObj"; }
  std::string GetSortKey(const TObjBase* item) const override;
};

// Recaptured depreciation: 0 text, 1 amount year 1, 2 year 2, 3 SE number, 4 voucher, 5 note flag.
class TAfskrivningSortObj : public TPrSortBase {
public:
  using TPrSortBase::TPrSortBase;
  const char* ClassName() const override { return "TAfskrivningSortObj"; }
  std::string GetSortKey(const TObjBase* item) const override;
};

// Deductions in personal income: 0 text, 1 SK number, 2 deduction year 1, 3 year 2,
// 4 CVR/SE/registration number, 5 account number, 6 voucher, 7 note flag.
class TFradrSortObj : public TPrSortBase {
public:
  using TPrSortBase::TPrSortBase;
  const char* ClassName() const override { return "TFradrSortObj"; }
  std::string GetSortKey(const TObjBase* item) const override;
};

// Other deductions: 0 text, 1 SK number, 2 deduction year 1, 3 year 2, 4 capital/private choice,
// 5 CVR/SE/registration number, 6 account number, 7 voucher, 8 note flag.
class TLignFradrSortObj : public TPrSortBase {
public:
  using TPrSortBase::TPrSortBase;
  const char* ClassName() const override { return "TLignFradrSortObj"; }
  std::string GetSortKey(const TObjBase* item) const override;
};

// Properties: 0 text, 1 share, 2 type, 3 valuation principle, 4 valuation end of year, 5 start of
// year, 6 deduction in capital income year 1, 7 year 2, 8 letting mark, 9 property number,
// 10 voucher, 11 note flag.
class TEjdSortObj : public TPrSortBase {
public:
  using TPrSortBase::TPrSortBase;
  const char* ClassName() const override { return "TEjdSortObj"; }
  std::string GetSortKey(const TObjBase* item) const override;
};

// Properties by their acquisition and sale: 0 the property's text, 1 acquisition sum at the start
// of the year, 2 additions year 1, 3 the specified flag, 4 additions year 2, 5 sale sum year 1,
// 6 year 2, 7 taxable gain year 1, 8 year 2, 9 the acquisition record's voucher, 10 its note flag.
class TAnskSalgSortObj : public TPrSortBase {
public:
  using TPrSortBase::TPrSortBase;
  const char* ClassName() const override { return "TAnskSalgSortObj"; }
  std::string GetSortKey(const TObjBase* item) const override;
};

// Letting income: 0 text, 1 amount year 1, 2 year 2, 3 voucher, 4 note flag.
class TUdlejIndtaegtSortObj : public TPrSortBase {
public:
  using TPrSortBase::TPrSortBase;
  const char* ClassName() const override { return "TUdlejIndtaegtSortObj"; }
  std::string GetSortKey(const TObjBase* item) const override;
};

// Letting expenses: 0 text, 1 amount year 1, 2 year 2, 3 not deductible, 4 voucher, 5 note flag.
class TUdlejUdgiftSortObj : public TPrSortBase {
public:
  using TPrSortBase::TPrSortBase;
  const char* ClassName() const override { return "TUdlejUdgiftSortObj"; }
  std::string GetSortKey(const TObjBase* item) const override;
};

// Mortgages: 0 text, 1 share, 2 type, 3 debt end of year, 4 start of year, 5 interest year 1,
// 6 year 2, 7 other capital income year 1, 8 year 2, 9 CVR/SE/registration number, 10 account
// number, 11 voucher, 12 note flag.
class TPrioritetSortObj : public TPrSortBase {
public:
  using TPrSortBase::TPrSortBase;
  const char* ClassName() const override { return "TPrioritetSortObj"; }
  std::string GetSortKey(const TObjBase* item) const override;
};

// A mortgage's new loans: 0 the mortgage's text, 1 nominal amount year 1, 2 year 2, 3 proceeds
// year 1, 4 year 2, 5 the detail's voucher, 6 its note flag.
class TPriOptagSortObj : public TPrSortBase {
public:
  using TPrSortBase::TPrSortBase;
  const char* ClassName() const override { return "TPriOptagSortObj"; }
  std::string GetSortKey(const TObjBase* item) const override;
};

// A mortgage's redemption: 0 the mortgage's text, 1 remaining debt at redemption year 1, 2 year
// 2, 3 redeemed at year 1, 4 year 2, 5 the detail's voucher, 6 its note flag.
class TPriIndfriSortObj : public TPrSortBase {
public:
  using TPrSortBase::TPrSortBase;
  const char* ClassName() const override { return "TPriIndfriSortObj"; }
  std::string GetSortKey(const TObjBase* item) const override;
};

// A mortgage's market value: 0 the mortgage's text, 1 input principle, 2 valuation principle,
// 3 remaining debt, 4 price, 5 market value at the end of the year, 6 to 8 the same at the start,
// 9 the detail's voucher, 10 its note flag.
class TPriKursSortObj : public TPrSortBase {
public:
  using TPrSortBase::TPrSortBase;
  const char* ClassName() const override { return "TPriKursSortObj"; }
  std::string GetSortKey(const TObjBase* item) const override;
};

// A mortgage's mortgage-credit amounts: 0 the mortgage's text, 1 capital-loss deduction, 2 taxable
// and 3 non-taxable reserve fund of year 1, 4 to 6 the same of year 2, 7 the detail's voucher,
// 8 its note flag.
class TPriKreditSortObj : public TPrSortBase {
public:
  using TPrSortBase::TPrSortBase;
  const char* ClassName() const override { return "TPriKreditSortObj"; }
  std::string GetSortKey(const TObjBase* item) const override;
};

// Bank accounts: 0 text, 1 share, 2 type, 3 balance end of year, 4 start of year, 5 net interest
// year 1, 7 net interest year 2, 8 registration number, 9 account number, 10 voucher, 11 note flag
// (column 6 is never shown).
class TBankMlmSortObj : public TPrSortBase {
public:
  using TPrSortBase::TPrSortBase;
  const char* ClassName() const override { return "TBankMlmSortObj"; }
  std::string GetSortKey(const TObjBase* item) const override;
};

// Bank accounts by their interest: 0 text, 1 account number, 2 interest income year 1,
// 3 expense year 1, 4 income year 2, 5 expense year 2, 6 the interest record's voucher, 7 its
// note flag.
class TBankRntSortObj : public TPrSortBase {
public:
  using TPrSortBase::TPrSortBase;
  const char* ClassName() const override { return "TBankRntSortObj"; }
  std::string GetSortKey(const TObjBase* item) const override;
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
