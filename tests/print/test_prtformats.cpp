// The print formats of the two printout languages and the dates and times written in them.
#include <gtest/gtest.h>

#include "print/prtformats.h"

namespace {

TEST(PrintFormats, EachLanguageHasItsSeparatorsDatesAndTimes) {
  const struct {
    uint8_t Sprog;
    const char *Tusind, *Dato, *Kort, *Lang, *Midnat;
  } cases[] = {
      {0, ".,", "05-03-2010", "16:07", "16:07:09", "00:00"},
      {1, ",.", "05/03/2010", "4:07 PM", "4:07:09 PM", "12:00 AM"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.Sprog));
    const TPrintFormats f = PrintFormatsOf(c.Sprog);
    EXPECT_EQ(std::string() + f.ThousandSeparator + f.DecimalSeparator, c.Tusind);
    EXPECT_EQ(FormatPrintDate(f, 5, 3, 2010), c.Dato);
    EXPECT_EQ(FormatPrintTime(f, 16, 7, 9, false), c.Kort);
    EXPECT_EQ(FormatPrintTime(f, 16, 7, 9, true), c.Lang);
    EXPECT_EQ(FormatPrintTime(f, 0, 0, 0, false), c.Midnat);
  }
  // Any other language changes nothing.
  TPrintFormats f = PrintFormatsOf(1);
  SetPrintFormats(2, f);
  EXPECT_EQ(f.ShortDateFormat, "dd/MM/yyyy");
  SetPrintFormats(0, f);
  EXPECT_TRUE(f.TimeAMString.empty());
}

}  // namespace
