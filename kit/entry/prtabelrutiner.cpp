// The entry tables' shared look and rules.
#include "kit/entry/prtabelrutiner.h"

#include <algorithm>

#include "kit/widgets/application.h"
#include "kit/widgets/entrygrid.h"
#include "kit/widgets/entrytable.h"

namespace {

constexpr int cStretchMargin = 27;
constexpr int cStretchMin = 70;

}  // namespace

void SetStdTableColors(TEntryGrid& grid) {
  TTableColors& c = grid.Colors;
  c.ActiveBack = clTeal;
  c.ActiveText = clWhite;
  c.EditBack = clWhite;
  c.EditText = clBlack;
  c.LockedBack = clAqua;
  c.LockedText = clBlack;
  c.Unused = clSilver;
}

int GetLastVisibleColumn(const TEntryGrid& grid) {
  for (int col = grid.ColCount() - 1; col >= 0; --col)
    if (!grid.IsColHidden(col)) return col;
  return 0;
}

int GetStretchColumnWidth(const TEntryGrid& grid, int tableWidth, int col) {
  int width = tableWidth - cStretchMargin;
  for (int c = 0; c < grid.ColCount(); ++c)
    if (c != col && !grid.IsColHidden(c) && c < static_cast<int>(grid.ColWidths.size())) width -= grid.ColWidths[c];
  return std::max(width, cStretchMin);
}

int GetStretchColumnWidth(TOvcTable& table, int col) {
  // The other columns as wide as the screen shows them: a title may need more than the width.
  const TEntryGrid& grid = table.Grid();
  int width = table.width() - cStretchMargin;
  for (int c = 0; c < grid.ColCount(); ++c)
    if (c != col && !grid.IsColHidden(c)) width -= table.ShownWidth(c);
  return std::max(width, cStretchMin);
}

bool IsValueInCellRange(const TEntryGrid& grid, double value) {
  const int row = grid.ActiveRow(), col = grid.ActiveCol();
  if (row < 0 || col < 0) return false;
  const TCellComponent& comp = grid.ComponentOf(row, col);
  if (comp.ReadOnly || grid.IsLocked(row, col) || grid.View(row, col).Locked) return false;
  if (!comp.Mask.HasRange) return true;
  return value <= comp.Mask.RangeHi && value >= comp.Mask.RangeLo;
}

bool ShowHelpPopup(long context) {
  TApplication& app = Application();
  if (!app.OnHelp) return false;
  app.HelpCommand(THelpCommand::ContextPopup, context);
  return true;
}
