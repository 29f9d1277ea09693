// The number readers and writers give the same texts and values whatever the process locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <optional>
#include <string>

#include "base/floattekst.h"
#include "base/numdate.h"
#include "base/tpstring.h"
#include "common/locales.h"

namespace {

TEST(LocaleFreeNumbers, ReadAndWrittenAlikeUnderEachLocale) {
  const struct {
    const char* Text;
    std::optional<double> Value;
  } read[] = {
      {"5.04", 5.04}, {"-7", -7},     {"+1e3", 1000},  {"0.5", 0.5}, {"2205", 2205},  {"1E-2", 0.01},
      {"5,04", {}},   {"", {}},       {"+", {}},       {"-", {}},    {"+-1", {}},     {" 5", {}},
      {"5 ", {}},     {"inf", {}},    {"nan", {}},     {"1e999", {}}, {"0x10", {}},   {"5.04x", {}},
  };
  const struct {
    long double Value;
    int Decimals;
    const char* Text;
  } fixed[] = {
      {1234.5, 2, "1234.50"}, {-0.001, 2, "-0.00"}, {2.5, 0, "2"},  // the binary value's tie goes to even
      {100, 4, "100.0000"},   {1e15, 0, "1000000000000000"},          {123456789012.5L, 0, "123456789012"},
      {50, 2, "50.00"},
  };
  const struct {
    double Value;
    const char* Text;
  } general[] = {{2469, "2469"}, {0.1 + 0.2, "0.3"}, {1e-7, "1e-07"}, {-1234.5, "-1234.5"}, {1e16, "1e+16"}};
  UnderEachLocale([&] {
    for (const auto& c : read) {
      SCOPED_TRACE(c.Text);
      double v = 77;
      EXPECT_EQ(TryPointNumber(c.Text, v), c.Value.has_value());
      EXPECT_DOUBLE_EQ(v, c.Value.value_or(77));
    }
    for (const auto& c : fixed) EXPECT_EQ(PointFixedText(c.Value, c.Decimals), c.Text);
    for (const auto& c : general) EXPECT_EQ(PointGeneralText(c.Value, 15), c.Text);
    // The Danish texts of the program's own.
    EXPECT_EQ(FormatAmount(10, 2, true, 1234.5), "  1.234,50");
    EXPECT_EQ(FloatToStr(-0.5), "-0,5");
    EXPECT_EQ(StrToFloat("1,5"), 1.5);
    double v = 0;
    EXPECT_TRUE(TryStrToAmount("1.234,5", v));
    EXPECT_EQ(v, 1234.5);
    EXPECT_TRUE(TryStrToRate("5.04", v));
    EXPECT_EQ(v, 5.04);
  });
}

// The programs' start: the C library's numbers go back to C, the rest of the desktop's locale stays.
TEST(LocaleFreeNumbers, TheProgramsNumbersAreCTheRestStaysDanish) {
  UnderEachLocale([] {
    const std::string collate = std::setlocale(LC_COLLATE, nullptr);
    UseCNumbers();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.2f", 1.5);
    EXPECT_STREQ(buf, "1.50");
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_EQ(std::setlocale(LC_COLLATE, nullptr), collate);
  });
}

}  // namespace
