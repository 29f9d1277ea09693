// Picture masks and Danish number text.
#include <gtest/gtest.h>

#include "common/locales.h"
#include "kit/widgets/picture.h"

namespace {

struct TPartialCase {
  const char* Picture;
  TPictureDataType Type;
  int Decimals;
  const char* Text;
  bool Accepted;
};

TEST(PictureMask, AcceptsWhatTheMaskAllows) {
  const TPartialCase cases[] = {
      {"iii,iii,iii,iii", TPictureDataType::pdDouble, 0, "123456789012", true},
      {"iii,iii,iii,iii", TPictureDataType::pdDouble, 0, "1234567890123", false},  // 13 digits
      {"iii,iii,iii,iii", TPictureDataType::pdDouble, 0, "-12", true},
      {"iii,iii,iii,iii", TPictureDataType::pdDouble, 0, "1-2", false},
      {"iii,iii,iii,iii", TPictureDataType::pdDouble, 0, "12a", false},
      {"iii,iii,iii,iii", TPictureDataType::pdDouble, 0, "1.234", true},   // grouping as typed
      {"iii,iii,iii,iii", TPictureDataType::pdDouble, 0, "1.234,50", true},  // øre in whole kroner
      {"iii,iii,iii,iii", TPictureDataType::pdDouble, 0, "12,505", false},  // no more than øre
      {"999999", TPictureDataType::pdDouble, 0, "12,5", false},            // a code: no decimals
      {"9999", TPictureDataType::pdInteger, 0, "12,5", false},
      {"iiiiii.ff", TPictureDataType::pdDouble, 0, "12,5", true},
      {"iiiiii.ff", TPictureDataType::pdDouble, 0, "12,555", false},
      {"iiiiii.ff", TPictureDataType::pdDouble, 0, "1,2,3", false},
      {"999", TPictureDataType::pdWord, 0, "-1", false},                   // a word has no sign
      {"999", TPictureDataType::pdWord, 0, "999", true},
      {"!!!", TPictureDataType::pdString, 0, "abc", true},
      {"!!!", TPictureDataType::pdString, 0, "abcd", false},
      {"999999-9999", TPictureDataType::pdString, 0, "0101701234", true},   // literal put in
      {"999999-9999", TPictureDataType::pdString, 0, "01017x", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Picture) + " / " + c.Text);
    TPictureMask mask(c.Picture, c.Type, c.Decimals);
    EXPECT_EQ(mask.AcceptsPartial(c.Text), c.Accepted);
  }
}

TEST(PictureMask, FiltersTextPlaces) {
  TPictureMask upper("!!!", TPictureDataType::pdString);
  EXPECT_EQ(upper.Filter("kvå").value_or("?"), "KVå");
  TPictureMask cpr("999999-9999", TPictureDataType::pdString);
  EXPECT_EQ(cpr.Filter("0101701234").value_or("?"), "010170-1234");
}

TEST(PictureMask, WholeKronerRoundOereHalfAwayFromZero) {
  TPictureMask m("iii,iii,iii,iii", TPictureDataType::pdDouble);
  EXPECT_EQ(m.Value("1.234,50").value_or(-1), 1235);
  EXPECT_EQ(m.Value("1.234,49").value_or(-1), 1234);
  EXPECT_EQ(m.Value("-0,5").value_or(-1), -1);
  EXPECT_FALSE(m.Value("10.").has_value());
  EXPECT_FALSE(m.Value("-1.0000").has_value());
  TPictureMask twoPlaces("iiiiii.ff", TPictureDataType::pdDouble);
  EXPECT_DOUBLE_EQ(twoPlaces.Value("12,5").value_or(-1), 12.5);  // decimals stay
}

TEST(PictureMask, ValueHonoursTheRange) {
  TPictureMask m("999", TPictureDataType::pdWord);
  m.HasRange = true;
  m.RangeLo = 0;
  m.RangeHi = 500;
  EXPECT_EQ(m.Value("500").value_or(-1), 500);
  EXPECT_FALSE(m.Value("501").has_value());
  EXPECT_EQ(m.Value("  ").value_or(-1), 0);  // an empty field holds 0
}

TEST(NumberText, FormatsDanish) {
  struct {
    double Value;
    int Decimals;
    bool Group;
    const char* Text;
  } cases[] = {
      {1234.5, 2, true, "1.234,50"}, {1234.5, 2, false, "1234,50"},
      {1000000, 2, true, "1.000.000,00"}, {-1234567, 0, true, "-1.234.567"},
      {2.5, 0, false, "2"},  // the binary value rounds to even
      {-0.001, 2, true, "0,00"}, {999, 0, true, "999"}, {0, 0, true, "0"},
      {1, 2, true, "1,00"}, {100, 4, true, "100,0000"}, {-0.001, 2, false, "0,00"},
      {50, 2, false, "50,00"},
  };
  // A Danish desktop's decimal comma in the process locale changes none of them.
  UnderEachLocale([&] {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.Text);
      EXPECT_EQ(FormatNumberDK(c.Value, c.Decimals, c.Group), c.Text);
    }
  });
}

TEST(NumberText, ParsesDanish) {
  EXPECT_DOUBLE_EQ(ParseNumberDK("1.234,50").value(), 1234.5);
  EXPECT_DOUBLE_EQ(ParseNumberDK(" -12 ").value(), -12);
  EXPECT_DOUBLE_EQ(ParseNumberDK("12,5").value(), 12.5);
  EXPECT_DOUBLE_EQ(ParseNumberDK("12.345").value(), 12345);
  for (const char* bad : {"", "-", "abc", "1,2,3", "1e5", "--1", "1.5", "12.34"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ParseNumberDK(bad).has_value());
  }
}

}  // namespace
