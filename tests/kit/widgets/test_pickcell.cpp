// The pick-number cell: its format from length and decimals, the button at its right edge that
// raises the pick only on the active cell, and the pressed look while the handler runs.
#include <gtest/gtest.h>

#include <QMimeData>
#include <QTest>

#include "common/qtapp.h"
#include "kit/widgets/entrytable.h"

namespace {

TEST(PickCell, UpdateFormatGivesDigitsDecimalsAndRange) {
  struct TCase {
    int MaxLen, Decimals;
    const char* Upper;
    double Hi;
    int Digits;
  };
  const TCase cases[] = {
      {12, 2, "999999999.99", 999999999.99, 12},
      {4, 0, "9999", 9999, 4},
      {1, 0, "9", 9, 1},
      {1, 2, "9.99", 9.99, 4},  // never shorter than the decimals and two more
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Upper);
    EXPECT_EQ(PickUpperRange(c.MaxLen, c.Decimals), c.Upper);
    TCellComponent cell = TCellComponent::PickNumber(c.MaxLen, c.Decimals, false);
    EXPECT_EQ(cell.Kind, TCellKind::ckNumeric);
    EXPECT_EQ(cell.Mask.MaxLength, c.Digits);
    EXPECT_EQ(cell.Mask.DecimalPlaces, c.Decimals);
    EXPECT_DOUBLE_EQ(cell.Mask.RangeLo, 0);
    EXPECT_DOUBLE_EQ(cell.Mask.RangeHi, c.Hi);
  }
  // The range decides: a minus may be typed, a negative code is no code.
  const TCellComponent sk = TCellComponent::PickNumber(4, 0, false);
  EXPECT_TRUE(sk.Mask.AcceptsPartial("-"));
  EXPECT_FALSE(sk.Mask.Value("-1").has_value());
  EXPECT_FALSE(sk.Mask.Value("10000").has_value());
  EXPECT_EQ(*sk.Mask.Value("9999"), 9999);
}

// A heading over three rows of text and an SK number.
TEntryGrid SkGrid() {
  TEntryGrid g(4, 2, 1);
  g.Columns[0] = TCellComponent::Text(20);
  g.Columns[1] = TCellComponent::PickNumber(4, 0, false);
  g.ColWidths = {120, 60};
  return g;
}

TEST(PickCell, ClicksOnTheButtonTheValueAndAnInactiveCell) {
  TEntryGrid g = SkGrid();
  int picks = 0;
  bool pressedInHandler = false;
  g.OnPickButton = [&](int r, int c) {
    ++picks;
    pressedInHandler = g.View(r, c).Pressed;
  };
  ASSERT_TRUE(g.SetActiveCell(1, 0));
  // An inactive cell only becomes active, button or not.
  EXPECT_TRUE(g.ClickCell(2, 1, true));
  EXPECT_EQ(picks, 0);
  EXPECT_FALSE(g.Editing());
  EXPECT_EQ(g.ActiveRow(), 2);
  // The value of the active cell starts the edit.
  EXPECT_TRUE(g.ClickCell(2, 1, false));
  EXPECT_TRUE(g.Editing());
  g.KeyChar("3");
  g.KeyChar("0");
  g.KeyChar("5");
  // The button ends the edit with its value, then raises the pick once, drawn pressed meanwhile.
  EXPECT_TRUE(g.ClickCell(2, 1, true));
  EXPECT_FALSE(g.Editing());
  EXPECT_EQ(g.Number(2, 1), 305);
  EXPECT_EQ(picks, 1);
  EXPECT_TRUE(pressedInHandler);
  EXPECT_FALSE(g.View(2, 1).Pressed);
  // A code 0 shows as "0".
  EXPECT_EQ(g.View(3, 1).Text, "0");
  EXPECT_TRUE(g.View(3, 1).PickButton);
  EXPECT_FALSE(g.View(3, 0).PickButton);
}

TEST(PickCell, TheTableHitsTheButtonAtTheRightEdgeAndSpacePressesIt) {
  EnsureQtApp();
  TEntryGrid g = SkGrid();
  TOvcTable table(g);
  table.resize(220, 100);
  table.show();
  int picks = 0, keysSeen = 0;
  bool pressedInKeyHandler = false;
  g.OnPickButton = [&](int, int) { ++picks; };
  table.OnKeyDown = [&](int key, Qt::KeyboardModifiers) {
    if (key != Qt::Key_Space) return false;
    ++keysSeen;
    pressedInKeyHandler = g.IsPressed(g.ActiveRow(), g.ActiveCol());
    return true;
  };
  const QRect cell = table.visualRect(table.model()->index(1, 1));
  const QPoint button(cell.right() - 4, cell.center().y()), value(cell.left() + 4, cell.center().y());
  QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, button);  // makes it active only
  EXPECT_EQ(picks, 0);
  EXPECT_EQ(g.ActiveRow(), 1);
  EXPECT_EQ(g.ActiveCol(), 1);
  QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, button);
  EXPECT_EQ(picks, 1);
  EXPECT_FALSE(g.Editing());
  QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, value);
  EXPECT_EQ(picks, 1);
  EXPECT_TRUE(g.Editing());
  g.StopEditing(true);
  // Space never raises the pick itself: the form's handler runs with the button pressed.
  QTest::keyClick(&table, Qt::Key_Space);
  EXPECT_EQ(keysSeen, 1);
  EXPECT_TRUE(pressedInKeyHandler);
  EXPECT_FALSE(g.IsPressed(1, 1));
  EXPECT_EQ(picks, 1);
  SaveScreenshot(&table, "pickcell");
}

TEST(PickCell, ADropBesideTheCellsGoesToItsOwnHandler) {
  EnsureQtApp();
  TEntryGrid g = SkGrid();
  TOvcTable table(g);
  table.resize(400, 200);
  table.show();
  std::vector<std::string> outside;
  QMimeData calc;
  calc.setData(kCalculatorMime, "12");
  const QPoint below(10, 190);
  EXPECT_FALSE(table.DropAt(below, &calc));  // no handler: refused as before
  table.OnCalculatorDropOutside = [&](const std::string& text) { outside.push_back(text); };
  EXPECT_TRUE(table.AcceptsDrop(&calc));
  EXPECT_TRUE(table.DropAt(below, &calc));
  EXPECT_EQ(outside, std::vector<std::string>{"12"});
}

}  // namespace
