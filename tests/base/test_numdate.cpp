// Rounding, date numbers, CPR numbers, amount texts and location codes.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "base/clock.h"
#include "base/exception.h"
#include "base/numdate.h"
#include "base/satstekst.h"

namespace {

struct RoundCase {
  const char* name;
  int decimals;
  double x;
  double expected;
};

TEST(RuntimeRules, RoundIsHalfToEvenAndTruncCutsTowardZero) {
  const struct {
    long double x;
    int64_t round, trunc;
  } cases[] = {
      {2.5L, 2, 2},   {3.5L, 4, 3},     {-2.5L, -2, -2}, {-3.5L, -4, -3},
      {2.4999L, 2, 2}, {-1.7L, -2, -1}, {0.5L, 0, 0},    {1e15L + 0.5L, 1000000000000000, 1000000000000000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.x));
    EXPECT_EQ(Round(c.x), c.round);
    EXPECT_EQ(Trunc(c.x), c.trunc);
  }
  EXPECT_EQ(Int(-2.75L), -2.0L);
  EXPECT_EQ(Frac(-2.75L), -0.75L);
  EXPECT_THROW(Round(1e19L), ERangeError);
  EXPECT_THROW(Trunc(-1e19L), ERangeError);
  EXPECT_THROW(Round(static_cast<long double>(NAN)), ERangeError);
  EXPECT_EQ(Trunc(-9223372036854775808.0L), INT64_MIN);
}

TEST(RoundDecimals, HalfAwayFromZeroOnTheStoredProduct) {
  const RoundCase cases[] = {
      {"half up", 2, 2.345, 2.35},         // 234.5 once stored as a double
      {"just below half", 2, 1.005, 1.00},  // 100.49999999999999 once stored
      {"negative half", 0, -2.5, -3},
      {"positive half", 0, 2.5, 3},
      {"odd half", 0, 3.5, 4},  // not banker's rounding
      {"below half", 0, 2.4999, 2},
      {"negative below half", 0, -1.49, -1},
      {"negative two decimals", 2, -1234.565, -1234.57},
      {"eight decimals", 8, 0.123456785, 0.12345679},
      {"whole amount", 0, 2048, 2048},
      {"large amount", 2, 12345678.125, 12345678.13},
      {"a step below a half", 0, 0.49999999999999994, 0},
      {"a step below a negative half", 0, -2.4999999999999996, -2},
      {"a half below two to the 52nd", 0, 4503599627370495.5, 4503599627370496},
      {"negative half below two to the 52nd", 0, -4503599627370495.5, -4503599627370496},
      {"nothing after the point past two to the 52nd", 0, 4503599627370497.0, 4503599627370497},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(RoundDecimals(static_cast<uint8_t>(c.decimals), c.x), c.expected);
  }
}

TEST(RoundDecimals, ZeroIsNeverNegative) {
  for (double x : {-0.4, -0.004, -0.0}) {
    SCOPED_TRACE(x);
    const double r = RoundDecimals(x == -0.004 ? 2 : 0, x);
    EXPECT_EQ(r, 0.0);
    EXPECT_FALSE(std::signbit(r));
  }
}

TEST(RoundDecimals, RejectsTooManyDecimalsAndValuesThatCannotBeScaled) {
  try {
    RoundDecimals(9, 1.0);
    FAIL() << "no exception";
  } catch (const ERunError& e) {
    EXPECT_STREQ(e.what(), "RunError:255");
  }
  EXPECT_THROW(RoundDecimals(2, INFINITY), ERangeError);
  EXPECT_THROW(RoundDecimals(8, 1e305), ERangeError);
}

TEST(RoundByRule, RuleCodes) {
  const RoundCase cases[] = {
      // rule 1: half away from zero
      {"1 half", 1, 2.5, 3},
      {"1 negative half", 1, -2.5, -3},
      {"1 below half", 1, 1.49, 1},
      // rule 2: up
      {"2 whole stays", 2, 1.0, 1},
      {"2 fraction goes up", 2, 1.01, 2},
      {"2 negative goes up", 2, -1.7, -1},
      {"2 large whole stays", 2, 2048.0, 2048},
      {"2 very large whole stays", 2, 123456789.0, 123456789},
      {"2 just above large whole", 2, 2048.25, 2049},
      // Float noise above 0 is no fraction to round up; the smallest fraction of a krone is.
      {"2 noise above zero", 2, 1e-17, 0},
      {"2 noise of 0.005 less 0.005", 2, static_cast<double>(0.005 - 0.005L), 0},
      {"2 smallest fraction above one", 2, 1.0000000000000002, 2},
      {"2 one øre", 2, 0.01, 1},
      {"2 negative whole", 2, -2048.0, -2048},
      // rule 3: down
      {"3 negative goes down", 3, -1.2, -2},
      {"3 positive goes down", 3, 1.99, 1},
      {"3 large negative whole stays", 3, -2048.0, -2048},
      {"3 large positive whole stays", 3, 4096.0, 4096},
      {"3 noise below zero", 3, -1e-17, 0},
      {"3 smallest fraction below minus one", 3, -1.0000000000000002, -2},
      // other codes: truncate toward zero
      {"0 negative", 0, -1.7, -1},
      {"0 positive", 0, 1.7, 1},
      {"4 negative", 4, -2048.9, -2048},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RoundByRule(static_cast<uint8_t>(c.decimals), c.x), c.expected);
  }
}

TEST(RoundByRule, ZeroResultsArePositive) {
  for (int rule : {0, 1, 2, 3}) {
    SCOPED_TRACE(rule);
    EXPECT_FALSE(std::signbit(RoundByRule(static_cast<uint8_t>(rule), rule == 3 ? -0.0 : -0.3)));
  }
}

TEST(Comparison, TinyAndMinMax) {
  EXPECT_EQ(ZeroIfTiny(0.0009), 0.0);
  EXPECT_EQ(ZeroIfTiny(-0.0009), 0.0);
  EXPECT_EQ(ZeroIfTiny(0.001), 0.001);
  EXPECT_EQ(ZeroIfTiny(-0.001), -0.001);
  EXPECT_EQ(MaxDouble(-1, 2), 2);
  EXPECT_EQ(MinDouble(-1, 2), -1);
  EXPECT_EQ(MaxInt(-5, -7), -5);
  EXPECT_EQ(MinInt(-5, -7), -7);
}

struct DateCase {
  int day, month, year;
  uint16_t num;
};

TEST(DateNum, EncodeAndDecodeAgree) {
  const DateCase cases[] = {
      {1, 1, 1900, 0},       {31, 1, 1900, 30},     {28, 2, 1900, 58},    {1, 3, 1900, 59},
      {1, 1, 1901, 365},     {29, 2, 1904, 1519},   {31, 12, 1999, 36523}, {1, 1, 2000, 36524},  {29, 2, 2000, 36583},
      {1, 3, 2000, 36584},   {30, 4, 2009, 39931},  {31, 12, 2009, 40176}, {31, 12, 2078, 65378},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.day) + "." + std::to_string(c.month) + "." + std::to_string(c.year));
    EXPECT_EQ(EncodeDateNum(c.day, c.month, c.year), c.num);
    uint16_t d, m, y;
    DecodeDateNum(c.num, d, m, y);
    EXPECT_EQ(d, c.day);
    EXPECT_EQ(m, c.month);
    EXPECT_EQ(y, c.year);
  }
}

TEST(DateNum, EveryDayRoundTripsWithoutGap) {
  uint16_t prevD = 31, prevM = 12, prevY = 1899;
  // Past 31.12.2078 (65378) the numbers, "no date" too, still decode as the days of 2079 in turn.
  for (uint32_t n = 0; n <= 65535; ++n) {
    uint16_t d, m, y;
    DecodeDateNum(static_cast<uint16_t>(n), d, m, y);
    if (n <= 65378) {
      ASSERT_TRUE(IsValidDate(d, m, y)) << n;
      ASSERT_EQ(EncodeDateNum(d, m, y), n);
    } else {
      ASSERT_EQ(y, 2079) << n;
    }
    const bool nextDay = (d == prevD + 1 && m == prevM && y == prevY) ||
                         (d == 1 && ((m == prevM + 1 && y == prevY) || (m == 1 && y == prevY + 1)));
    ASSERT_TRUE(nextDay) << n;
    prevD = d, prevM = m, prevY = y;
  }
}

TEST(DateNum, OutOfRangeIsARangeErrorAndInvalidLaterDatesChangeNothing) {
  EXPECT_THROW(EncodeDateNum(31, 12, 1899), ERangeError);
  uint16_t n = 123;
  EncodeDateNum(31, 4, 2009, n);
  EXPECT_EQ(n, 123);
  EncodeDateNum(1, 1, 2080, n);
  EXPECT_EQ(n, 123);
  EXPECT_EQ(EncodeDateNum(31, 4, 1950), EncodeDateNum(1, 5, 1950));  // the closed formula runs on
}

TEST(DateNum, Validity) {
  const struct {
    int day, month, year;
    bool valid;
  } cases[] = {
      {31, 4, 2009, false}, {30, 4, 2009, true},  {29, 2, 1900, false}, {29, 2, 1904, true},
      {29, 2, 2000, true},  {29, 2, 2009, false}, {0, 1, 2009, false},  {1, 0, 2009, false},
      {1, 13, 2009, false}, {31, 12, 1899, false}, {1, 1, 1900, true},  {31, 12, 2078, true},
      {1, 1, 2079, false},  {31, 1, 1950, true},  {32, 1, 1950, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.day) + "." + std::to_string(c.month) + "." + std::to_string(c.year));
    EXPECT_EQ(IsValidDate(c.day, c.month, c.year), c.valid);
  }
}

TEST(DateNum, TodayFollowsTheClock) {
  {
    TClockOverride fixed(40009.75);  // 15 July 2009, evening (1.1.2009 is 39814)
    EXPECT_EQ(TodayDateNum(), EncodeDateNum(15, 7, 2009));
  }
  TClockOverride tooEarly(1.5);
  EXPECT_THROW(TodayDateNum(), ERunError);
}

TEST(DMYToStDate, CountsDaysFrom1600) {
  const struct {
    int D, M, Y;
    int32_t Expected;
  } cases[] = {
      {1, 1, 1600, 0},       {2, 1, 1600, 1},       {1, 3, 1600, 60},     {31, 12, 2009, 149749},
      {1, 1, 2010, 149750},  {1, 1, 2000, 146097}, {29, 2, 2008, 149078}, {29, 2, 2000, 146156}, {29, 2, 2009, -1},
      {29, 2, 1900, -1},     {31, 4, 2009, -1},     {0, 1, 2009, -1},     {1, 13, 2009, -1},
      {1, 0, 2009, -1},      {31, 12, 1599, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(DMYToStDate(c.D, c.M, c.Y), c.Expected) << c.D << "." << c.M << "." << c.Y;
}

// The way back gives every valid date of the table again; a negative count is no date.
TEST(DMYToStDate, StDateToDMYIsItsInverse) {
  const int dates[][3] = {{1, 1, 1600}, {29, 2, 1600}, {1, 3, 1600}, {28, 2, 1900}, {1, 3, 1900},
                          {29, 2, 2000}, {31, 12, 2009}, {1, 1, 2010}, {31, 12, 3999}};
  for (const auto& dt : dates) {
    int d, m, y;
    EXPECT_TRUE(StDateToDMY(DMYToStDate(dt[0], dt[1], dt[2]), d, m, y));
    EXPECT_EQ((std::array<int, 3>{d, m, y}), (std::array<int, 3>{dt[0], dt[1], dt[2]}));
  }
  int d = 5, m = 5, y = 5;
  EXPECT_FALSE(StDateToDMY(-1, d, m, y));
  EXPECT_EQ(d + m + y, 0);
}

struct ParseCase {
  const char* text;
  bool ok;
  int day, month, year;
};

TEST(ParseDateStr, Forms) {
  const ParseCase cases[] = {
      {"010109", true, 1, 1, 2009},
      {"01012009", true, 1, 1, 2009},
      {"1.1.09", true, 1, 1, 2009},
      {"01.01.2009", true, 1, 1, 2009},
      {" 1 1 2009 ", true, 1, 1, 2009},  // inner blanks separate like dots
      {" 1 2 09 ", true, 1, 2, 2009},
      {"1.1.20", true, 1, 1, 1920},
      {"31.02.2009", false, 0, 0, 0},
      {"1.1", false, 0, 0, 0},
      {"29.2.00", true, 29, 2, 2000},
      {"01.01.19", true, 1, 1, 2019},  // below the window
      {"01.01.20", true, 1, 1, 1920},
      {"010199", true, 1, 1, 1999},
      {"1.1.9", false, 0, 0, 0},  // fewer than six characters
      {"1-1-2009", false, 0, 0, 0},
      {"31.04.2009", false, 0, 0, 0},
      {"0104.2009", false, 0, 0, 0},  // first dot after position 3
      {"01.0409", false, 0, 0, 0},    // no second dot
      {"01.01.20091", true, 1, 1, 2009},  // only ten characters are looked at
      {"01.1.20091", false, 0, 0, 0},
      {"ab.01.2009", false, 0, 0, 0},
      {"01..2009", false, 0, 0, 0},
      {"", false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    uint16_t d = 99, m = 99, y = 99;
    bool ok = !c.ok;
    ParseDateStr(c.text, d, m, y, ok);
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(d, c.day);
    EXPECT_EQ(m, c.month);
    EXPECT_EQ(y, c.year);
  }
}

TEST(DateText, StrToDateNumAndBack) {
  EXPECT_EQ(StrToDateNum("31.04.2009"), NoDateNum);
  EXPECT_EQ(StrToDateNum("31.12.2009"), 40176);
  EXPECT_EQ(DateNumToStr(40176, ".", true), "31.12.2009");
  EXPECT_EQ(DateNumToStr(40176, "", false), "311209");
  EXPECT_EQ(DateNumToStr(NoDateNum, ".", true), "**********");
  EXPECT_EQ(DateNumToStr(NoDateNum, "", false), "******");
  EXPECT_EQ(DateNumToStr(65400, "-", false), "********");  // beyond 2078
}

TEST(DateText, FormatDMY) {
  EXPECT_EQ(FormatDMY(5, 3, 2009, true, "."), "05.03.2009");
  EXPECT_EQ(FormatDMY(5, 3, 2009, false, ""), "050309");
  EXPECT_EQ(FormatDMY(5, 3, 1905, false, "/"), "05/03/05");
  EXPECT_EQ(FormatDMY(31, 4, 2009, true, "."), "**********");
  EXPECT_EQ(FormatDMY(31, 4, 2009, true, ""), "********");
  EXPECT_EQ(FormatDMY(31, 4, 2009, false, "."), "********");
  EXPECT_EQ(FormatDMY(31, 4, 2009, false, ""), "******");
}

TEST(Cpr, PackAndText) {
  const int32_t cpr = StrToCpr("0101901234");
  EXPECT_EQ(static_cast<uint32_t>(cpr) >> 16, EncodeDateNum(1, 1, 1990));
  EXPECT_EQ(cpr & 0xFFFF, 1234);
  EXPECT_EQ(CprToStr(cpr), "0101901234");
  // Born in the 1990s the packed value is negative as a signed 32-bit number; the halves hold.
  EXPECT_LT(StrToCpr("3112994321"), 0);
  EXPECT_EQ(CprToStr(StrToCpr("3112994321")), "3112994321");
  EXPECT_EQ(CprToStr(StrToCpr("0101000000")), "0101000000");
}

TEST(Cpr, UnreadablePartsPackAsZero) {
  // The birth date is read as 19yy, and 1900 has no 29 February.
  EXPECT_EQ(static_cast<uint32_t>(StrToCpr("2902001234")) >> 16, 0u);
  EXPECT_EQ(StrToCpr("2902001234") & 0xFFFF, 1234);
  EXPECT_EQ(StrToCpr("010190abcd") & 0xFFFF, 0);
  EXPECT_EQ(StrToCpr("010190-123") & 0xFFFF, 0);
  EXPECT_EQ(StrToCpr(""), 0);
  EXPECT_EQ(StrToCpr("3104901234") >> 16, 0);
  // 0101 1920..1999 are read as such, never as 20yy.
  EXPECT_EQ(static_cast<uint32_t>(StrToCpr("0101150000")) >> 16, EncodeDateNum(1, 1, 1915));
}

TEST(Cpr, SerialAboveFourDigits) {
  const int32_t cpr = static_cast<int32_t>((uint32_t{EncodeDateNum(1, 1, 1990)} << 16) | 12345);
  EXPECT_EQ(CprToStr(cpr), "01019012345");
  std::string text;
  EXPECT_FALSE(CprToBirthDateStr(cpr, text, true, '.'));
  EXPECT_EQ(text, "******-****");
}

TEST(Cpr, BirthCentury) {
  const struct {
    const char* text;
    int year;
  } cases[] = {
      {"0101374000", 1937}, {"0101364000", 2036}, {"0101369000", 2036}, {"0101379999", 1937},
      {"0101585000", 1858}, {"0101575000", 2057}, {"0101578999", 2057}, {"0101570000", 1957},
      {"0101190000", 2019}, {"0101200000", 1920}, {"0101993999", 1999}, {"0101000001", 1900},
      {"010157", 1957},     {"", 0},              {"0101ab1234", 0},    {"010157-123", 0},
      // A serial above four digits: its first four decide.
      {"01015712345", 1957}, {"01013640000", 2036}, {"01015800000", 1958}, {"0101571234x", 1957},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CprBirthYear(c.text), c.year);
  }
}

TEST(Cpr, BirthDateText) {
  std::string text;
  EXPECT_TRUE(CprToBirthDateStr(StrToCpr("0503585123"), text, true, '.'));
  EXPECT_EQ(text, "05.03.1858");
  EXPECT_TRUE(CprToBirthDateStr(StrToCpr("0503585123"), text, false, '-'));
  EXPECT_EQ(text, "05-03-58");
  EXPECT_TRUE(CprToBirthDateStr(StrToCpr("0503050123"), text, true, '/'));
  EXPECT_EQ(text, "05/03/1905");
}

struct AmountCase {
  int width, decimals;
  bool thousands;
  double x;
  const char* expected;
};

// A rate shows with the decimals it is computed with: a church rate of 0,876 % is no 0,88 %.
TEST(FormatSats, TheDecimalsTheRateHas) {
  const struct {
    double Procent;
    uint8_t Bredde;
    const char* Tekst;
  } cases[] = {
      {0.876, 0, "0,876"}, {24.9, 0, "24,90"}, {52.036, 7, " 52,036"}, {52.04, 6, " 52,04"},
      {5.04, 0, "5,04"},   {0, 0, "0,00"},     {-0.0001, 0, "0,00"},    {0.8755, 0, "0,876"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Tekst);
    EXPECT_EQ(FormatSats(c.Procent, c.Bredde), c.Tekst);
  }
  EXPECT_EQ(SatsDecimaler(0.876), 3);
  EXPECT_EQ(SatsDecimaler(0.88), 2);
  // A printout in English writes its own decimal mark; the width and decimals stay.
  EXPECT_EQ(FormatSats(59.416, 8, '.'), "  59.416");
  EXPECT_EQ(FormatSats(-1.5, 0, '.'), "-1.50");
}

TEST(FormatAmount, DanishTexts) {
  const AmountCase cases[] = {
      {10, 2, true, 1234.5, "  1.234,50"},
      {3, 0, false, 12345, "***"},
      {0, 2, true, 1234.5, "1.234,50"},
      {0, 0, true, 1234, "1.234"},
      {0, 0, true, -1234567, "-1.234.567"},
      {0, 2, true, -123.5, "-123,50"},
      {0, 0, true, 123, "123"},
      {0, 0, true, -123456, "-123.456"},
      {0, 2, false, 1234.5, "1234,50"},
      {0, 2, false, -0.001, "0,00"},
      {6, 2, false, -0.004, "  0,00"},
      {12, 2, true, 1234567.5, "1.234.567,50"},
      {10, 2, true, 1234567.5, "***"},
      {0, 2, true, 2.345, "2,35"},
      {8, 2, true, 999999.994, "***"},  // 999.999,99 needs 10 characters
      {0, 0, false, 2.5, "3"},
      {6, 0, true, 1000, " 1.000"},
      {0, 3, true, 1234567.8915, "1.234.567,892"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    const std::string s = FormatAmount(static_cast<uint8_t>(c.width), static_cast<uint8_t>(c.decimals),
                                       c.thousands, c.x);
    if (std::string(c.expected) == "***")
      EXPECT_EQ(s, std::string(static_cast<std::size_t>(c.width), '*'));
    else
      EXPECT_EQ(s, c.expected);
  }
}

TEST(FormatIntWidth, PadsOrStars) {
  EXPECT_EQ(FormatIntWidth(42, 0), "42");
  EXPECT_EQ(FormatIntWidth(-42, 5), "  -42");
  EXPECT_EQ(FormatIntWidth(123456, 5), "*****");
}

// Seven base-32 digits from a 32-bit value and a 3-bit kind.
std::string Code(uint32_t value, unsigned kind) {
  static const char* digits = "0123456789ABCDEFGHIJKLMNOPQRSTUV";
  std::string s(7, '0');
  s[6] = digits[(value & 3) * 8 + kind];
  uint32_t rest = value >> 2;
  for (int i = 5; i >= 0; --i, rest >>= 5) s[static_cast<std::size_t>(i)] = digits[rest & 31];
  return s;
}

TEST(Base32Code, DecodesValueAndKind) {
  for (uint32_t value : {0u, 1u, 1234u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
    for (unsigned kind : {0u, 3u, 7u}) {
      SCOPED_TRACE(Code(value, kind));
      uint8_t k = 99;
      int32_t v = -1;
      ASSERT_TRUE(DecodeBase32Code(Code(value, kind), k, v));
      EXPECT_EQ(k, kind);
      EXPECT_EQ(static_cast<uint32_t>(v), value);
    }
  }
  uint8_t k;
  int32_t v;
  EXPECT_FALSE(DecodeBase32Code("000000", k, v));
  EXPECT_FALSE(DecodeBase32Code("00000W0", k, v));
  EXPECT_FALSE(DecodeBase32Code("00000a0", k, v));
  ASSERT_TRUE(DecodeBase32Code(Code(1234, 3) + "ZZ", k, v));  // only seven characters count
  EXPECT_EQ(v, 1234);
}

TEST(Base32Code, ToText) {
  const int32_t cpr = StrToCpr("0101901234");
  const struct {
    std::string code;
    int width;
    const char* text;
  } cases[] = {
      {Code(42, 1), 5, "00042"},
      {Code(1234567, 5), 9, "001234567"},
      {Code(0, 2), 0, ""},  // a number must be at least 1
      {Code(42, 0), 0, ""},  // width 4
      {Code(42, 7), 0, ""},  // width 11
      {Code(static_cast<uint32_t>(cpr), 6), 10, "0101901234"},
      {Code(0xFFFF0000u, 6), 0, ""},  // the date part is no valid date
      {"12", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    uint8_t width = 99;
    std::string text = "x";
    Base32CodeToText(c.code, width, text);
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(text, c.text);
  }
}

}  // namespace
