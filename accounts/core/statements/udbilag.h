// The voucher list: every record of the customer's accounts that holds anything, with the
// sub-records that carry a voucher number of their own, one line each in voucher order, for
// checking the vouchers against the accounts; narrowed on request to the vouchers that occur on
// more than one line. Also the couple's private consumption of the five previous years.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/exception.h"
#include "base/objbase.h"

class TBasisObj;
class TPRKundeSession;
class TRKundeObj;

namespace UdBilag {

// A heading marker of the list; the list holds one of kind 0, the column heading.
class TOverskriftObj : public TObjBase {
public:
  const char* ClassName() const override { return "TOverskriftObj"; }
  uint8_t Kind = 1;
  std::string Text;
};

}  // namespace UdBilag

class TBilagException : public Exception {
public:
  using Exception::Exception;
};

// One line while the list is collected.
class TTempLineObj : public TObjBase {
public:
  const char* ClassName() const override { return "TTempLineObj"; }
  // The voucher, then the kind's title.
  std::string SortKey() const { return Voucher + KindTitle; }

  std::string KindTitle;
  std::string Voucher;  // padded on the left to five characters: the texts sort by value
  std::string Person;   // "1", "2" or empty
  std::string Text;
  std::array<double, 3> Amounts{};  // this year, last year, the year before; 0 where unused
  uint8_t Done = 0;
  std::string Note;
};

// One line of the finished list.
class TBilagLineObj : public TObjBase {
public:
  const char* ClassName() const override { return "TBilagLineObj"; }
  // I from 1 to 3.
  std::string GetBeloebText(int i) const;
  std::string GetFaerdigText() const { return Faerdig ? "X" : ""; }

  std::string Bilag;  // the voucher, trimmed
  std::string Person;
  std::string Tekst;  // the kind's title, " - ", the text
  std::array<double, 3> Beloeb{};
  bool Faerdig = false;
  std::string Note;
};

using TTempLineList = std::vector<std::unique_ptr<TTempLineObj>>;
// One column heading marker, then the voucher lines.
using TBilagLineList = std::vector<std::unique_ptr<TObjBase>>;
// The private consumption 1 to 5 years back, formatted.
using TPrivatforbrug = std::array<std::string, 5>;

// With thousands separators and no decimals; 0 is "0".
std::string FormatBilagBeloeb(double value);
// Empty without note lines; otherwise "Note: ", line 0, and a blank and each further line that
// holds more than blanks.
std::string GetNoteText(const TBasisObj& record);

// Every non-empty record of both persons and the customer's lists, in voucher order (equal
// keys in the order collected); with DuplicatesOnly the vouchers that occur once are left out.
TTempLineList BuildBilagLines(const TPRKundeSession& session, bool duplicatesOnly);
// Keeps the lines whose voucher occurs on a neighbouring line of the sorted list.
void RemoveSingleVouchers(TTempLineList& lines);
// The heading marker and the lines in their order; Lines is left empty.
TBilagLineList ConvertToBilagList(TTempLineList& lines);
// Whether the list holds any voucher line.
bool HasBilagLines(const TBilagLineList& list);
// Comparison items 41 to 45, person 1's figure plus person 2's.
void GetPrivatforbrug(const TRKundeObj& kunde, TPrivatforbrug& values);
