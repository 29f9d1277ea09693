// Money rounding, the program's 16-bit date numbers, packed CPR numbers, Danish number texts
// and the seven-character location codes of the validation.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

// ---- The runtime's whole-number rules (long double, as the expressions were evaluated) ----

// Half to even (2.5 gives 2, 3.5 gives 4). ERangeError when X is no number or beyond 64 bits.
int64_t Round(long double X);
// Toward zero. ERangeError as Round.
int64_t Trunc(long double X);
// The whole part and the fraction, both with the sign of X.
long double Int(long double X);
long double Frac(long double X);

// ---- Rounding and comparison ----

// Half away from zero to 0..8 decimals; more decimals raise "RunError:255". The scaled value is
// kept as a double, as the amounts were always rounded (2.345 gives 2.35, 1.005 gives 1.00).
// Never returns -0. A value that cannot be scaled (inf, NaN, overflow) raises ERangeError.
double RoundDecimals(uint8_t Decimals, double X);

// Rounding rule codes of the tax tables.
enum : uint8_t {
  rrHalfAwayFromZero = 1,
  rrUp = 2,    // next whole number up (ceiling)
  rrDown = 3,  // next whole number down (floor)
  // any other code truncates toward zero
};

namespace numdate_inline {
[[noreturn, gnu::cold]] void ThrowRundRange(const char* tekst);

// Half away from zero to whole units, s already scaled. The rule looks at the first digit
// after the point; s is a double, so its whole part and fraction are exact in double and
// "first digit >= 5" is "fraction >= 0.5". No long double rounding here: on x86 each one
// switches the FPU's rounding mode twice.
inline double RundHalvtVaek(double s) {
  if (!std::isfinite(s)) [[unlikely]] ThrowRundRange("RoundDecimals: value out of range");
  const double whole = std::trunc(s);
  const double frac = s - whole;
  if (frac >= 0.5) return whole + 1;
  if (frac <= -0.5) return whole - 1;
  return whole;
}
// 1 less the largest double below 1.
inline constexpr double cStoej = 0x1p-53;
}  // namespace numdate_inline

// To a whole number by rule code; whole amounts stay as they are under every rule. NaN raises
// ERangeError, and so does infinity under rule 1. Inline: a computation rounds some hundred
// amounts, nearly always by a rule its caller names as a constant.
inline double RoundByRule(uint8_t Rule, double X) {
  if (std::isnan(X)) [[unlikely]] numdate_inline::ThrowRundRange("RoundByRule: value out of range");
  double r;
  switch (Rule) {
    case rrHalfAwayFromZero: r = numdate_inline::RundHalvtVaek(X); break;
    // Up and down are the whole part of X plus (minus) the largest double below 1, computed
    // exactly: a whole number stays, and a positive (negative) X nearer 0 than that double's
    // distance to 1 (2^-53, about 1.1e-16) is float noise that goes to 0, not to 1 (-1).
    case rrUp: r = X > 0 && X < numdate_inline::cStoej ? 0.0 : std::ceil(X); break;
    case rrDown: r = X < 0 && X > -numdate_inline::cStoej ? 0.0 : std::floor(X); break;
    default: r = std::trunc(X); break;
  }
  return r == 0 ? 0.0 : r;
}

// 0 when -0.001 < X < 0.001, else X.
double ZeroIfTiny(double X);

double MaxDouble(double A, double B);
double MinDouble(double A, double B);
int32_t MaxInt(int32_t A, int32_t B);
int32_t MinInt(int32_t A, int32_t B);

// ---- Date numbers: days since 1 January 1900 (day 0); 65535 means no date ----

constexpr uint16_t NoDateNum = 65535;

// Two-digit years below Epoch - 1900 are read as 20yy, the others as 19yy.
constexpr int Epoch = 1920;

// Day count of a date; callers validate first. An invalid date from 2000 on leaves DateNum
// unchanged (the returning form gives NoDateNum); a result outside 0..65534 raises ERangeError.
void EncodeDateNum(int Day, int Month, int Year, uint16_t& DateNum);
uint16_t EncodeDateNum(int Day, int Month, int Year);

void DecodeDateNum(uint16_t DateNum, uint16_t& Day, uint16_t& Month, uint16_t& Year);

// Years 1900..2078; 1900 is not a leap year.
bool IsValidDate(int Day, int Month, int Year);

// Today by the installed clock; a date outside the range raises "RunError:255".
uint16_t TodayDateNum();

// Reads ddmmyy, ddmmyyyy, d.m.yy, dd.mm.yyyy (blanks may stand for dots). On failure
// Day, Month, Year are 0 and Ok is false.
void ParseDateStr(std::string_view Text, uint16_t& Day, uint16_t& Month, uint16_t& Year, bool& Ok);

// The date number of a date text, NoDateNum when it is not a valid date.
uint16_t StrToDateNum(std::string_view Text);

// dd<sep>mm<sep>yyyy or dd<sep>mm<sep>yy; an invalid date gives as many "*" as the valid text
// would have characters. Separator is empty or one character.
std::string FormatDMY(int Day, int Month, int Year, bool FullYear, std::string_view Separator);

// NoDateNum formats as an invalid date.
std::string DateNumToStr(uint16_t DateNum, std::string_view Separator, bool FullYear);

// ---- Day counts from 1 January 1600 (day 0), the dates of the securities trades ----

// By the Gregorian calendar; -1 for a date that does not exist or lies before 1600.
int32_t DMYToStDate(int Day, int Month, int Year);
// The date of a day count; false, with Day, Month and Year 0, for a negative count.
bool StDateToDMY(int32_t StDate, int& Day, int& Month, int& Year);

// ---- CPR numbers: birth date number (read as 19yy) in the high word, serial in the low ----

// Packs ddmmyynnnn; an unreadable date or serial gives 0 in that half.
int32_t StrToCpr(std::string_view Text);

// ddmmyynnnn (11 characters when the serial is above 9999).
std::string CprToStr(int32_t Cpr);

// Four-digit birth year by the century rule of the seventh digit; 0 when it cannot be told.
int CprBirthYear(std::string_view Text);


// Birth date as day, separator, month, separator, year. Result is "******-****" and false when
// the CPR text is not ten characters.
bool CprToBirthDateStr(int32_t Cpr, std::string& Result, bool FullYear, char Separator);

// ---- Number texts ----

// Rounded to Decimals (0..8) with "," as decimal separator, "." between thousands when asked,
// right-aligned in Width (0: no padding); a text wider than Width becomes Width "*".
std::string FormatAmount(uint8_t Width, uint8_t Decimals, bool Thousands, double X);

// Right-aligned in Width (0: no padding), Width "*" when it does not fit.
std::string FormatIntWidth(int32_t Value, uint8_t Width);

// ---- Location codes: seven base-32 digits, 32 bits of value and 3 bits of kind ----

// Reads the first seven characters; false (Kind and Value 0) unless they are digits 0-9, A-V.
bool DecodeBase32Code(std::string_view Code, uint8_t& Kind, int32_t& Value);

// The place as text: a number of Width digits, or a CPR text for width 10. On failure Width is
// 0 and Text empty.
// The computation was to show with it where a stopped check ended; no check here stops at a coded
// place: its remark names the section, person, column and field, so nothing in the program calls it.
void Base32CodeToText(std::string_view Code, uint8_t& Width, std::string& Text);

// ---- Faults ----

// Raises ERunError "RunError:<Code>".
[[noreturn]] void RaiseRunError(uint16_t Code);
