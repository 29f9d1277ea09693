// The accounts entry tables' shared rules: the standard colours, the last shown column, the
// stretching column's width with its floor of 70, the range test of a dropped value against the
// active cell, and the help popup.
#include <gtest/gtest.h>

#include <vector>

#include "common/qtapp.h"
#include "kit/entry/prtabelrutiner.h"
#include "kit/widgets/application.h"
#include "kit/widgets/entrygrid.h"
#include "kit/widgets/entrytable.h"

namespace prtabeltest {

TEST(PRTabel, StandardColours) {
  TEntryGrid g(3, 2);
  g.Colors = TTableColors{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  SetStdTableColors(g);
  g.Cell(2, 1).Locked = true;
  ASSERT_TRUE(g.SetActiveCell(1, 1));
  const TCellView active = g.View(1, 1), locked = g.View(2, 1);
  EXPECT_EQ(active.Back, 0x008080);
  EXPECT_EQ(active.Fore, 0xFFFFFF);
  EXPECT_EQ(locked.Back, 0x00FFFF);
  EXPECT_EQ(locked.Fore, 0x000000);
  EXPECT_EQ(g.Colors.Unused, 0xC0C0C0);
  ASSERT_TRUE(g.StartEditing());
  EXPECT_EQ(g.View(1, 1).Back, 0xFFFFFF);
  EXPECT_EQ(g.View(1, 1).Fore, 0x000000);
}

TEST(PRTabel, LastVisibleColumnAndStretchWidth) {
  struct TCase {
    const char* Navn;
    std::vector<int> Widths;
    std::vector<int> Hidden;
    int TableWidth, Col;
    int Stretch, LastVisible;
  };
  const TCase cases[] = {
      {"room left over", {0, 100, 50}, {}, 400, 0, 223, 2},
      {"others 150 and 200 leave 23: the floor of 70", {0, 150, 200}, {}, 400, 0, 70, 2},
      {"a hidden column takes no room", {0, 150, 200}, {2}, 400, 0, 223, 1},
      {"the stretching column's own width does not count", {999, 100, 50}, {}, 400, 0, 223, 2},
      {"all hidden", {10, 10, 10}, {0, 1, 2}, 100, 1, 73, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Navn);
    TEntryGrid g(2, static_cast<int>(c.Widths.size()));
    g.ColWidths = c.Widths;
    for (int col : c.Hidden) g.SetColHidden(col, true);
    EXPECT_EQ(GetStretchColumnWidth(g, c.TableWidth, c.Col), c.Stretch);
    EXPECT_EQ(GetLastVisibleColumn(g), c.LastVisible);
  }
}

TEST(PRTabel, StretchWidthOfATableOnScreen) {
  EnsureQtApp();
  TEntryGrid g(2, 3);
  g.ColWidths = {0, 150, 200};
  TOvcTable t(g);
  t.resize(400, 200);
  EXPECT_EQ(GetStretchColumnWidth(t, 0), 70);
  t.resize(600, 200);
  EXPECT_EQ(GetStretchColumnWidth(t, 0), 223);
}

TEST(PRTabel, IsValueInCellRange) {
  // Column 0 has a range of 0..100, column 1 none; cell (1, 2) has its own component of -5..5.
  auto make = [] {
    TEntryGrid g(3, 3);
    g.Columns[0] = TCellComponent::Numeric("999");
    g.Columns[0].Mask.HasRange = true;
    g.Columns[0].Mask.RangeLo = 0;
    g.Columns[0].Mask.RangeHi = 100;
    g.Columns[1] = TCellComponent::Numeric("999");
    g.Columns[2] = g.Columns[0];
    TCellComponent own = TCellComponent::Numeric("999");
    own.Mask.HasRange = true;
    own.Mask.RangeLo = -5;
    own.Mask.RangeHi = 5;
    g.Extra.push_back(own);
    g.Cell(1, 2).Component = 0;
    return g;
  };
  struct TCase {
    const char* Navn;
    int Row, Col;
    double Value;
    bool Locked, FormLocks;
    bool Expected;
  };
  const TCase cases[] = {
      {"inside the column's range", 1, 0, 50, false, false, true},
      {"the bounds count", 1, 0, 100, false, false, true},
      {"above", 1, 0, 100.01, false, false, false},
      {"below", 1, 0, -1, false, false, false},
      {"no range", 1, 1, -1e9, false, false, true},
      {"the cell's own component wins", 1, 2, 50, false, false, false},
      {"inside the cell's own range", 1, 2, -5, false, false, true},
      {"the column's component for another row", 2, 2, 50, false, false, true},
      {"a locked cell takes nothing", 1, 0, 50, true, false, false},
      {"the form's attributes lock it", 1, 0, 50, false, true, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Navn);
    TEntryGrid g = make();
    ASSERT_TRUE(g.SetActiveCell(c.Row, c.Col));
    g.Cell(c.Row, c.Col).Locked = c.Locked;
    if (c.FormLocks) g.OnGetCellAttributes = [](int, int, TCellView& v) { v.Locked = true; };
    EXPECT_EQ(IsValueInCellRange(g, c.Value), c.Expected);
  }
  TEntryGrid none = make();
  EXPECT_FALSE(IsValueInCellRange(none, 1));  // no active cell
}

TEST(PRTabel, HelpPopupAsksForTheContextsPopup) {
  TApplication& app = Application();
  const auto old = app.OnHelp;
  app.OnHelp = nullptr;
  EXPECT_FALSE(ShowHelpPopup(4800));
  std::vector<std::pair<THelpCommand, long>> asked;
  app.OnHelp = [&](THelpCommand cmd, long context, const std::string&) { asked.emplace_back(cmd, context); };
  EXPECT_TRUE(ShowHelpPopup(4800));
  app.OnHelp = old;
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].first, THelpCommand::ContextPopup);
  EXPECT_EQ(asked[0].second, 4800);
}

}  // namespace prtabeltest
