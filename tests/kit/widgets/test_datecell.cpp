// The date cell of the entry table and the form's validation hook: the texts it reads, the
// range it keeps, and what the form's answer makes of a refused entry.
#include <gtest/gtest.h>

#include "base/numdate.h"
#include "kit/widgets/entrygrid.h"

namespace {

struct TDateCase {
  const char* Text;
  int Error;
  int Day, Month, Year;  // 0: no date
};

TEST(DateCell, ReadsDayMonthYearWithAnyOfTheThreeSeparators) {
  const TCellComponent cell = TCellComponent::Date();
  const TDateCase cases[] = {
      {"15.06.2009", 0, 15, 6, 2009}, {"15-6-2009", 0, 15, 6, 2009}, {"1/2/2009", 0, 1, 2, 2009},
      {"31.12.09", 0, 31, 12, 2009},  {"1.1.1900", 0, 1, 1, 1900},  {"31.12.3999", 0, 31, 12, 3999},
      {"32.13.2009", cCellErrNoDate, 0, 0, 0}, {"29.2.2009", cCellErrNoDate, 0, 0, 0},
      {"15062009", cCellErrNoDate, 0, 0, 0},   {"1.2.200", cCellErrNoDate, 0, 0, 0},
      {"", cCellErrNoDate, 0, 0, 0},           {"31.12.1899", cCellErrRange, 31, 12, 1899},
      {"1.1.4000", cCellErrRange, 1, 1, 4000},
  };
  for (const TDateCase& c : cases) {
    SCOPED_TRACE(c.Text);
    double day = 0;
    EXPECT_EQ(ReadStDateText(c.Text, cell, day), c.Error);
    EXPECT_EQ(day, c.Day ? DMYToStDate(c.Day, c.Month, c.Year) : -1);
  }
  EXPECT_EQ(StDateText(DMYToStDate(31, 12, 2008)), "31.12.2008");
  EXPECT_EQ(StDateText(DMYToStDate(29, 2, 2000)), "29.02.2000");
  EXPECT_EQ(StDateText(-1), "");
}

TEST(DateCell, ARefusedEntryStaysOpenUnlessTheFormAcceptsIt) {
  TEntryGrid g(2, 2, 1);
  g.Columns[0] = TCellComponent::Date();
  TCellComponent pct = TCellComponent::Numeric("999.99", 2);
  pct.Mask.HasRange = true;
  pct.Mask.RangeHi = 100;
  g.Columns[1] = pct;
  std::vector<int> errors;
  bool accept = false;
  int stored = 0;
  g.OnDoneEdit = [&](int, int) { ++stored; };
  auto type = [&](int col, const std::string& text) {
    g.SetActiveCell(1, col);
    for (char ch : text) g.KeyChar(std::string(1, ch));
    return g.StopEditing(true);
  };
  // Without the hook nothing but a date in range is taken.
  EXPECT_FALSE(type(0, "32.13.2009"));
  g.StopEditing(false);
  EXPECT_TRUE(type(0, "15.06.2009"));
  EXPECT_EQ(g.Number(1, 0), DMYToStDate(15, 6, 2009));
  EXPECT_EQ(g.View(1, 0).Text, "15.06.2009");
  EXPECT_FALSE(g.KeyChar("a"));  // only digits and separators are typed
  g.OnUserValidation = [&](int, int, int error) {
    errors.push_back(error);
    return accept;
  };
  EXPECT_FALSE(type(0, "1.1.1899"));
  g.StopEditing(false);
  EXPECT_EQ(g.Number(1, 0), DMYToStDate(15, 6, 2009));
  // Accepted: the date as typed, an unreadable one as -1; a percent above its range as typed.
  accept = true;
  EXPECT_TRUE(type(0, "1.1.1899"));
  EXPECT_EQ(g.Number(1, 0), DMYToStDate(1, 1, 1899));
  EXPECT_TRUE(type(0, "32.13.2009"));
  EXPECT_EQ(g.Number(1, 0), -1);
  EXPECT_EQ(g.View(1, 0).Text, "");
  EXPECT_TRUE(type(1, "150"));
  EXPECT_EQ(g.Number(1, 1), 150);
  EXPECT_EQ(errors, (std::vector<int>{cCellErrRange, cCellErrRange, cCellErrNoDate, cCellErrRange}));
  EXPECT_EQ(stored, 4);
}

}  // namespace
