// Money rounding, date numbers, CPR numbers, Danish number texts and location codes.
#include "base/numdate.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "base/clock.h"
#include "base/exception.h"
#include "base/floattekst.h"

namespace {

// A whole decimal number with an optional sign, nothing else; false when it is none.
bool ReadDecimal(std::string_view s, int64_t& value) {
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  if (i == s.size()) return false;
  int64_t v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
    if (v > 0x7FFFFFFFLL + 1) return false;
  }
  value = negative ? -v : v;
  return value >= INT32_MIN && value <= INT32_MAX;
}

// Days from 1 March of year 0 by the Gregorian calendar (proleptic).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe;
}

void CivilFromDays(int64_t z, int64_t& y, int64_t& m, int64_t& d) {
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = yoe + era * 400 + (m <= 2);
}

const int64_t kDay2000 = 36524;
const int64_t kCivil2000 = DaysFromCivil(2000, 1, 1);

bool IsLeap1900To2078(int year) {
  if (year >= 2000) return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return year % 4 == 0 && year != 1900;
}

std::string Stars(std::size_t n) { return std::string(n, '*'); }

void ParseDate(std::string_view text, int epoch, uint16_t& day, uint16_t& month, uint16_t& year,
               bool& ok) {
  day = month = year = 0;
  ok = false;
  text = text.substr(0, 10);
  if (text.size() < 6) return;
  std::string s(text);
  while (!s.empty() && s.front() == ' ') s.erase(0, 1);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  for (char& c : s)
    if (c == ' ') c = '.';

  std::string_view dayPart, monthPart, yearPart;
  const std::string_view all(s);
  const auto dot1 = all.find('.');
  if (dot1 == std::string_view::npos) {
    dayPart = all.substr(0, 2);
    monthPart = all.size() > 2 ? all.substr(2, 2) : std::string_view();
    yearPart = all.size() > 4 ? all.substr(4, 4) : std::string_view();
  } else {
    if (dot1 + 1 > 3) return;  // the dot stands after position 3
    dayPart = all.substr(0, dot1);
    const std::string_view rest = all.substr(dot1 + 1);
    const auto dot2 = rest.find('.');
    if (dot2 == std::string_view::npos || dot2 + 1 > 3) return;
    monthPart = rest.substr(0, dot2);
    yearPart = rest.substr(dot2 + 1);
    if (yearPart.size() > 4) return;
  }
  int64_t d = 0, m = 0, y = 0;
  if (!ReadDecimal(dayPart, d) || !ReadDecimal(monthPart, m) || !ReadDecimal(yearPart, y)) return;
  if (y >= 0 && y < 100) y += y < epoch - 1900 ? 2000 : 1900;
  if (!IsValidDate(static_cast<int>(d), static_cast<int>(m), static_cast<int>(y))) return;
  day = static_cast<uint16_t>(d);
  month = static_cast<uint16_t>(m);
  year = static_cast<uint16_t>(y);
  ok = true;
}

uint16_t CprDatePart(int32_t cpr) { return static_cast<uint16_t>(static_cast<uint32_t>(cpr) >> 16); }
uint16_t CprSerial(int32_t cpr) { return static_cast<uint16_t>(static_cast<uint32_t>(cpr) & 0xFFFF); }

}  // namespace

// ---- The runtime's whole-number rules ----

namespace {
void RequireInt64(long double x, const char* who) {
  // 2^63 is exact in long double; the range is [-2^63, 2^63).
  if (!(x >= -9223372036854775808.0L && x < 9223372036854775808.0L))
    throw ERangeError(std::string(who) + ": value out of range");
}
}  // namespace

int64_t Round(long double X) {
  if (std::isnan(X)) throw ERangeError("Round: value out of range");
  const long double r = std::nearbyint(X);  // the default rounding mode: half to even
  RequireInt64(r, "Round");
  return static_cast<int64_t>(r);
}

int64_t Trunc(long double X) {
  if (std::isnan(X)) throw ERangeError("Trunc: value out of range");
  const long double r = std::trunc(X);
  RequireInt64(r, "Trunc");
  return static_cast<int64_t>(r);
}

long double Int(long double X) { return std::trunc(X); }

long double Frac(long double X) { return std::isinf(X) ? 0.0L : X - std::trunc(X); }

// ---- Rounding ----

namespace {

using numdate_inline::RundHalvtVaek;

}  // namespace

namespace numdate_inline {
void ThrowRundRange(const char* tekst) { throw ERangeError(tekst); }
}  // namespace numdate_inline

double RoundDecimals(uint8_t Decimals, double X) {
  if (Decimals > 8) RaiseRunError(255);
  // Whole kroner, the common case, need no scaling and no division (a whole number over 1 is
  // itself).
  if (Decimals == 0) {
    const double r = RundHalvtVaek(X);
    return r == 0 ? 0.0 : r;
  }
  static const double kFactor[9] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
  const double f = kFactor[Decimals];
  // Stored as a double on purpose: the amounts have always been rounded from this product.
  const double result = RundHalvtVaek(f * X);
  // The division stays in long double: in double it would round some quotients differently.
  const double r = static_cast<double>(static_cast<long double>(result) / f);
  return r == 0 ? 0.0 : r;
}

double ZeroIfTiny(double X) { return X > -0.001 && X < 0.001 ? 0.0 : X; }

double MaxDouble(double A, double B) { return A > B ? A : B; }
double MinDouble(double A, double B) { return A < B ? A : B; }
int32_t MaxInt(int32_t A, int32_t B) { return A > B ? A : B; }
int32_t MinInt(int32_t A, int32_t B) { return A < B ? A : B; }

// ---- Date numbers ----

void EncodeDateNum(int Day, int Month, int Year, uint16_t& DateNum) {
  int64_t n;
  if (Year == 1900 && Month == 1) {
    n = Day - 1;
  } else if (Year == 1900 && Month == 2) {
    n = Day + 30;
  } else if (Year < 2000) {
    const int64_t m = Month >= 3 ? Month - 3 : Month + 9;
    const int64_t y = Month >= 3 ? Year : Year - 1;
    n = (153 * m + 2) / 5 + ((y - 1900) * 1461) / 4 + Day + 58;
  } else {
    if (!IsValidDate(Day, Month, Year)) return;  // left unchanged, as callers have always relied on
    n = kDay2000 + DaysFromCivil(Year, Month, Day) - kCivil2000;
  }
  if (n < 0 || n >= NoDateNum)
    throw ERangeError("EncodeDateNum: date out of range: " + std::to_string(Day) + "." +
                      std::to_string(Month) + "." + std::to_string(Year));
  DateNum = static_cast<uint16_t>(n);
}

uint16_t EncodeDateNum(int Day, int Month, int Year) {
  uint16_t n = NoDateNum;
  EncodeDateNum(Day, Month, Year, n);
  return n;
}

void DecodeDateNum(uint16_t DateNum, uint16_t& Day, uint16_t& Month, uint16_t& Year) {
  // From 1 March 1900 the numbers run in four-year cycles of 1461 days, each ending on a leap day:
  // 1900 was no leap year, and every fourth year from 1904 to the numbers' end (2079) is one.
  // Counted from March, a month's first day follows from its index (the computation and the
  // printouts decode some hundred dates a run).
  const int32_t dn = DateNum;
  if (dn < 59) {  // January and February 1900
    Year = 1900;
    Month = dn < 31 ? 1 : 2;
    Day = static_cast<uint16_t>(dn < 31 ? dn + 1 : dn - 30);
    return;
  }
  const int32_t t = dn - 59, cyklus = t / 1461, r = t % 1461;
  const int32_t i = std::min(r / 365, 3);  // the cycle's leap day is day 365 of its fourth year
  const int32_t dag = r - 365 * i;          // 0 is 1 March
  const int32_t m = (5 * dag + 2) / 153;    // 0 is March, 11 February
  Day = static_cast<uint16_t>(dag - (153 * m + 2) / 5 + 1);
  Month = static_cast<uint16_t>(m < 10 ? m + 3 : m - 9);
  Year = static_cast<uint16_t>(1900 + 4 * cyklus + i + (m >= 10 ? 1 : 0));
}

bool IsValidDate(int Day, int Month, int Year) {
  if (Day <= 0 || Year < 1900 || Year > 2078 || Month < 1 || Month > 12) return false;
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int days = Month == 2 && IsLeap1900To2078(Year) ? 29 : kDays[Month - 1];
  return Day <= days;
}

uint16_t TodayDateNum() {
  // TDateTime 2 is 1 January 1900; both counts skip 29 February 1900.
  const double day = std::floor(Now()) - 2;
  if (!(day >= 0 && day < NoDateNum)) RaiseRunError(255);
  return static_cast<uint16_t>(day);
}

void ParseDateStr(std::string_view Text, uint16_t& Day, uint16_t& Month, uint16_t& Year, bool& Ok) {
  ParseDate(Text, Epoch, Day, Month, Year, Ok);
}

uint16_t StrToDateNum(std::string_view Text) {
  uint16_t d, m, y;
  bool ok;
  ParseDateStr(Text, d, m, y, ok);
  return ok ? EncodeDateNum(d, m, y) : NoDateNum;
}

std::string FormatDMY(int Day, int Month, int Year, bool FullYear, std::string_view Separator) {
  const std::string_view sep = Separator.substr(0, 1);
  if (!IsValidDate(Day, Month, Year)) return Stars((FullYear ? 8 : 6) + 2 * sep.size());
  // A valid date's day and month are two digits and its year four: one buffer, one string.
  char b[12];
  char* p = b;
  auto two = [&p](int v) {
    *p++ = static_cast<char>('0' + v / 10);
    *p++ = static_cast<char>('0' + v % 10);
  };
  two(Day);
  if (!sep.empty()) *p++ = sep[0];
  two(Month);
  if (!sep.empty()) *p++ = sep[0];
  if (FullYear) two(Year / 100);
  two(Year % 100);
  return std::string(b, p);
}

std::string DateNumToStr(uint16_t DateNum, std::string_view Separator, bool FullYear) {
  if (DateNum == NoDateNum) return FormatDMY(0, 0, 0, FullYear, Separator);
  uint16_t d, m, y;
  DecodeDateNum(DateNum, d, m, y);
  return FormatDMY(d, m, y, FullYear, Separator);
}

// ---- Day counts from 1600 ----

int32_t DMYToStDate(int Day, int Month, int Year) {
  if (Year < 1600 || Month < 1 || Month > 12 || Day < 1) return -1;
  const bool leap = (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0;
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (Day > kDays[Month - 1] + (Month == 2 && leap ? 1 : 0)) return -1;
  return static_cast<int32_t>(DaysFromCivil(Year, Month, Day) - DaysFromCivil(1600, 1, 1));
}

bool StDateToDMY(int32_t StDate, int& Day, int& Month, int& Year) {
  Day = Month = Year = 0;
  if (StDate < 0) return false;
  int64_t y, m, d;
  CivilFromDays(DaysFromCivil(1600, 1, 1) + StDate, y, m, d);
  Day = static_cast<int>(d);
  Month = static_cast<int>(m);
  Year = static_cast<int>(y);
  return true;
}

// ---- CPR numbers ----

int32_t StrToCpr(std::string_view Text) {
  uint16_t d, m, y;
  bool ok;
  ParseDate(Text.substr(0, 6), 0, d, m, y, ok);  // the birth year is always read as 19yy
  const uint32_t datePart = ok ? EncodeDateNum(d, m, y) : 0;
  int64_t serial = 0;
  if (Text.size() <= 6 || !ReadDecimal(Text.substr(6, 4), serial) || serial < 0 || serial > 0xFFFF)
    serial = 0;
  return static_cast<int32_t>((datePart << 16) | static_cast<uint32_t>(serial));
}

std::string CprToStr(int32_t Cpr) {
  uint16_t d, m, y;
  DecodeDateNum(CprDatePart(Cpr), d, m, y);
  std::string s = FormatDMY(d, m, y, false, "");
  // The serial as "%04u" gives it, without the formatter (the computation's set-up and checks
  // write the persons' CPR texts several times a run).
  char serial[8];
  int n = 0;
  for (unsigned v = CprSerial(Cpr); v != 0 || n < 4; v /= 10) serial[n++] = static_cast<char>('0' + v % 10);
  while (n > 0) s += serial[--n];
  return s;
}

namespace {

// The birth year by the two year digits, the serial's first digit and whether the serial is 0000.
int CprCentury(int yy, int c, bool nulLoebenr) {
  if (nulLoebenr) return yy <= 19 ? 2000 + yy : 1900 + yy;
  if (c >= 0 && c <= 3) return 1900 + yy;
  if (c == 4 || c == 9) return yy <= 36 ? 2000 + yy : 1900 + yy;
  if (c >= 5 && c <= 8) return yy <= 57 ? 2000 + yy : 1800 + yy;
  return 0;
}

}  // namespace

int CprBirthYear(std::string_view Text) {
  // A CPR text of digits, as every packed number gives (the ages of a computation read it some
  // seventy times): the digits taken as they stand, without the general reading below.
  if (Text.size() >= 10) {
    auto ciffer = [&Text](std::size_t i) { return static_cast<unsigned char>(Text[i] - '0') <= 9; };
    if (ciffer(4) & ciffer(5) & ciffer(6) & ciffer(7) & ciffer(8) & ciffer(9))
      return CprCentury((Text[4] - '0') * 10 + (Text[5] - '0'), Text[6] - '0',
                        Text.substr(6, 4) == "0000");
  }
  auto part = [&](std::size_t from, std::size_t len) {
    return from < Text.size() ? Text.substr(from, len) : std::string_view();
  };
  int64_t yy = 0, c = 0, serial = 0;
  const bool yyOk = ReadDecimal(part(4, 2), yy);
  if (!ReadDecimal(part(6, 4), serial)) serial = 0;
  if (!yyOk || yy < 0 || yy > 99) return 0;
  if (serial == 0) return CprCentury(static_cast<int>(yy), 0, true);
  if (!ReadDecimal(part(6, 1), c)) return 0;
  return CprCentury(static_cast<int>(yy), static_cast<int>(c), false);
}

bool CprToBirthDateStr(int32_t Cpr, std::string& Result, bool FullYear, char Separator) {
  Result = "******-****";
  const std::string text = CprToStr(Cpr);
  if (text.size() != 10) return false;
  const std::string sep = Separator ? std::string(1, Separator) : std::string();
  Result = text.substr(0, 2) + sep + text.substr(2, 2) + sep +
           (FullYear ? std::to_string(CprBirthYear(text)) : text.substr(4, 2));
  return true;
}

// ---- Number texts ----

std::string FormatAmount(uint8_t Width, uint8_t Decimals, bool Thousands, double X) {
  const double r = RoundDecimals(Decimals, X);
  std::string s = PointFixedText(r, Decimals);
  std::size_t p = s.size() + 1;  // 1-based position of the decimal comma, or one past the end
  if (Decimals > 0) {
    const auto dot = s.find('.');
    s[dot] = ',';
    p = dot + 1;
  }
  if (Thousands) {
    while (p > 4) {
      p -= 3;
      if (s[p - 2] != '-') s.insert(p - 1, 1, '.');
    }
  }
  if (Width == 0) return s;
  if (s.size() > Width) return Stars(Width);
  return std::string(Width - s.size(), ' ') + s;
}

std::string FormatIntWidth(int32_t Value, uint8_t Width) {
  const std::string s = std::to_string(Value);
  if (Width == 0) return s;
  if (s.size() > Width) return Stars(Width);
  return std::string(Width - s.size(), ' ') + s;
}

// ---- Location codes ----

bool DecodeBase32Code(std::string_view Code, uint8_t& Kind, int32_t& Value) {
  Kind = 0;
  Value = 0;
  if (Code.size() < 7) return false;
  uint32_t v = 0;
  for (std::size_t i = 0; i < 7; ++i) {
    const unsigned char ch = static_cast<unsigned char>(Code[i]);
    const int digit = ch < 'A' ? ch - 48 : ch - 55;
    if (digit < 0 || digit > 31) return false;
    if (i < 6) {
      v = v * 32 + static_cast<uint32_t>(digit);
    } else {
      Kind = static_cast<uint8_t>(digit % 8);
      v = v * 4 + static_cast<uint32_t>(digit / 8);
    }
  }
  Value = static_cast<int32_t>(v);
  return true;
}

void Base32CodeToText(std::string_view Code, uint8_t& Width, std::string& Text) {
  uint8_t kind;
  int32_t value;
  Width = 0;
  Text.clear();
  if (!DecodeBase32Code(Code, kind, value)) return;
  const uint8_t width = static_cast<uint8_t>(kind + 4);
  if (width >= 5 && width <= 9) {
    if (value < 1) return;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", static_cast<int>(width), value);
    Text = buf;
  } else if (width == 10) {
    const std::string cpr = CprToStr(value);
    if (cpr.empty() || cpr[0] == '*') return;
    Text = cpr;
  } else {
    return;
  }
  Width = width;
}

void RaiseRunError(uint16_t Code) { throw ERunError(Code); }
