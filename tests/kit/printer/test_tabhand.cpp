// The table handler as one table: line layouts spread over the columns, the refusals of
// AddLine, the column widths, the folding of the outline, the row heights of wrapped texts on
// the entry table, and the sections it generates for the printout.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "common/qtapp.h"
#include "kit/printer/tabhand.h"
#include "kit/widgets/entrytable.h"
#include "print/hiprntnt.h"

namespace {

TFontDesc Font(int size, uint8_t style = 0) {
  TFontDesc f;
  f.SetSize(size);
  f.Style = style;
  return f;
}

class TableHandler : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureQtApp();
    H.SetColCount(4);
    H.AddLineDef("Tekst", 18, {0, 1, 2}, {Font(8)}, {0x00FF00});
  }
  std::string Error(const std::function<void()>& f) {
    try {
      f();
    } catch (const ETableHandler& e) {
      return e.what();
    }
    return "";
  }
  TTableHandler H;
};

TEST_F(TableHandler, OneFontAndOneColourSpreadOverFourColumns) {
  const TTableHandler::TLineDef* d = H.FindLineDef("Tekst");
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->Fonts.size(), 4u);
  for (size_t c = 0; c < 4; ++c) {
    EXPECT_EQ(d->Fonts[c].GetSize(), 8) << c;
    EXPECT_EQ(d->BackColors[c], 0x00FF00) << c;
  }
  EXPECT_EQ(d->CellJusts, (std::vector<uint8_t>{0, 1, 2, 2}));
  EXPECT_EQ(H.FindLineDef("tekst"), nullptr) << "names are case-sensitive";
  H.AddLineDef("Standard", -1, {0}, {Font(8)}, {0});
  EXPECT_EQ(H.FindLineDef("Standard")->LineHeight, 19);
}

TEST_F(TableHandler, ListsLongerThanTheColumnsAreRefusedByName) {
  EXPECT_EQ(Error([&] { H.AddLineDef("X", 18, {0, 0, 0, 0, 0}, {Font(8)}, {0}); }),
            "Der er angivet for mange CellJusts i liniedefinitionen \"X\"");
  EXPECT_EQ(Error([&] { H.AddLineDef("X", 18, {0}, std::vector<TFontDesc>(5, Font(8)), {0}); }),
            "Der er angivet for mange Fonts i liniedefinitionen \"X\"");
  EXPECT_EQ(Error([&] { H.AddLineDef("X", 18, {0}, {Font(8)}, {0, 0, 0, 0, 0}); }),
            "Der er angivet for mange BackColors i liniedefinitionen \"X\"");
  EXPECT_EQ(H.LineDefs.size(), 1u);
  EXPECT_EQ(Error([&] { H.SetColWidths({1, 2, 3, 4, 5}); }),
            "Der er angivet for mange cellevidder i kald til \"TTableHandler.SetColWidths\"");
}

TEST_F(TableHandler, FiveTextsOnFourColumnsFailWithTheTextsAndATrailingBlank) {
  EXPECT_EQ(Error([&] { H.AddLine("Tekst", {"a", "b", "c", "d", "e"}, 0); }),
            "Der er angivet for mange celletekster (a b c d e )");
  EXPECT_EQ(Error([&] { H.AddLine("Ukendt", {"a"}, 0); }), "Ugyldigt liniedefinitionsnavn: Ukendt");
  EXPECT_TRUE(H.Lines.empty());
}

TEST_F(TableHandler, ALevelMayRiseByOneAndFallByAny) {
  struct TCase {
    std::vector<int32_t> Before;
    int32_t Level;
    bool Accepted;
  };
  const TCase cases[] = {{{0}, 2, false}, {{0, 1}, 3, false}, {{0, 1, 2, 3}, 0, true}, {{0}, 1, true},
                         {{}, 0, true}};
  for (const TCase& c : cases) {
    TTableHandler h;
    h.SetColCount(4);
    h.AddLineDef("T", 18, {0}, {Font(8)}, {0});
    for (int32_t l : c.Before) h.AddLine("T", {"x"}, l);
    SCOPED_TRACE(testing::PrintToString(c.Before) + " then " + std::to_string(c.Level));
    const std::string e = Error([&] { h.AddLine("T", {"ny", "linie"}, c.Level); });
    if (c.Accepted) {
      EXPECT_EQ(e, "");
      EXPECT_EQ(h.Lines.size(), c.Before.size() + 1);
    } else {
      EXPECT_EQ(e, "Ugyldig niveauangivelse i linien med teksten:\r\"ny linie \"");
      EXPECT_EQ(h.Lines.size(), c.Before.size());
    }
  }
}

TEST_F(TableHandler, AllEmptyTextsGiveABlankInCellOne) {
  H.AddLine("Tekst", {"", "", ""}, 0);
  H.AddLine("Tekst", {}, 0);
  EXPECT_EQ(H.GetCellText(0, 0), " ");
  EXPECT_EQ(H.GetCellText(0, 1), "");
  EXPECT_EQ(H.GetCellText(1, 0), " ");
  EXPECT_EQ(H.GetCellText(5, 0), "");
  EXPECT_EQ(H.GetRowCellJust(0, 1), 1);
  EXPECT_EQ(H.GetRowCellJust(9, 1), 0);
}

TEST_F(TableHandler, TheProportionalColumnTakesWhatTheFixedOnesLeave) {
  H.SetColWidths({350, 50, 75, 75});
  for (int c = 2; c <= 4; ++c) H.SetColFixed(c);
  H.SetColFixed(9);
  EXPECT_EQ(H.ColumnPixels(641), (std::vector<int32_t>{440, 50, 75, 75}));
  // Two weighted columns share by their weights; none ever narrower than 1.
  TTableHandler two;
  two.SetColCount(3);
  two.SetColWidths({1, 3, 100});
  two.SetColFixed(3);
  EXPECT_EQ(two.ColumnPixels(501), (std::vector<int32_t>{100, 300, 100}));
  EXPECT_EQ(two.ColumnPixels(50), (std::vector<int32_t>{1, 1, 100}));
}

TEST_F(TableHandler, CollapsingHidesEveryDeeperRowAndExpandingShowsOnlyTheNextLevel) {
  for (int32_t l : {0, 1, 2, 1, 0, 1}) H.AddLine("Tekst", {"niveau " + std::to_string(l)}, l);
  const auto hidden = [&] {
    std::vector<bool> v;
    for (int32_t r = 0; r < 6; ++r) v.push_back(H.RowHidden(r));
    return v;
  };
  EXPECT_EQ(hidden(), (std::vector<bool>{false, true, true, true, false, true})) << "deeper lines start folded";
  EXPECT_TRUE(H.HasChildren(0));
  EXPECT_FALSE(H.HasChildren(3));
  H.ExpandRow(0, false);
  EXPECT_EQ(hidden(), (std::vector<bool>{false, false, true, false, false, true}));
  H.ExpandRow(1, false);
  EXPECT_EQ(hidden(), (std::vector<bool>{false, false, false, false, false, true}));
  H.CollapseRow(0);
  EXPECT_EQ(hidden(), (std::vector<bool>{false, true, true, true, false, true}));
  H.ToggleRow(0);
  EXPECT_EQ(hidden(), (std::vector<bool>{false, false, true, false, false, true}));
  H.ToggleRow(0);
  EXPECT_EQ(hidden(), (std::vector<bool>{false, true, true, true, false, true}));
  H.ExpandRow(0, true);
  EXPECT_EQ(hidden(), (std::vector<bool>{false, false, false, false, false, true}));
}

TEST_F(TableHandler, GenerateHiPrintGivesCentimetreRowsAfterABlank) {
  H.SetColWidths({300, 60});
  H.SetColFixed(2);
  H.AddLine("Tekst", {"a", "b"}, 0);
  H.AddLine("Tekst", {"c"}, 1);
  THiPrintNT hi;
  hi.AddSectionDef("GAMMEL", 1, 1.0, {1}, {0}, {Font(8)}, {false}, {0}, {0}, {0}, {0});
  H.GenerateHiPrint(hi, true);
  ASSERT_EQ(hi.SectionDefs.GetCount(), 1);
  const TSectionDef& d = *hi.FindSectionDef("Tekst");
  EXPECT_DOUBLE_EQ(d.Height, 0.6);
  EXPECT_EQ(d.CellCount, 4);
  EXPECT_DOUBLE_EQ(d.Widths[0], 10.0);
  EXPECT_DOUBLE_EQ(d.Widths[1], 2.0);
  EXPECT_EQ(d.AutoWidth, (std::vector<bool>{true, false, true, true})) << "only column 2 is fixed";
  EXPECT_EQ(d.Shades[3], 0x00FF00);
  EXPECT_EQ(d.CellWraps, (std::vector<bool>{true, true, true, true}));
  ASSERT_EQ(hi.BodySections.GetCount(), 3) << "the blank, then both lines (the folded one too)";
  const auto* blank = dynamic_cast<const TBlankSection*>(hi.BodySections.GetItem(0));
  ASSERT_NE(blank, nullptr);
  EXPECT_DOUBLE_EQ(blank->Height, 0.1);
  const auto* second = dynamic_cast<const TSection*>(hi.BodySections.GetItem(2));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->CellTexts.GetString(0), "c");
  // A second run without clearing fails on the names it holds, with the reason.
  try {
    H.GenerateHiPrint(hi, false);
    ADD_FAILURE() << "no error";
  } catch (const ETableHandler& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Der opstod en fejl i TTableHandler.GenerateHiPrint (Der findes allerede", 0), 0u)
        << e.what();
  }
}

TEST_F(TableHandler, TheVersionReadsTheSameWhateverIsWritten) {
  H.SetVersion("2.0");
  EXPECT_EQ(H.GetVersion(), "0.91E");
  EXPECT_EQ(Error([&] { H.SetActive(true); }), "OvcTable er ikke defineret");
}

// On the entry table: rows, heights and hidden flags follow the lines, a hidden column prints
// as a hidden cell, and a double click folds.
class TableHandlerOnTable : public TableHandler {
protected:
  void SetUp() override {
    TableHandler::SetUp();
    Table = std::make_unique<TOvcTable>(Grid);
    Table->resize(400, 300);
    H.SetOvcTable(Table.get());
    H.SetColWidths({200, 50, 60, 60});
    for (int c = 2; c <= 4; ++c) H.SetColFixed(c);
  }
  TEntryGrid Grid{1, 4, 1};
  std::unique_ptr<TOvcTable> Table;
};

TEST_F(TableHandlerOnTable, RowsFollowTheLinesAndAHiddenColumnPrintsHidden) {
  H.AddLine("Tekst", {"top", "1"}, 0);
  H.AddLine("Tekst", {"under", "2"}, 1);
  H.AddLine("Tekst", {"næste top", "3"}, 0);
  H.SetActive(true);
  Table->show();
  H.RecalcLayout();
  ASSERT_EQ(Grid.RowCount(), 3);
  EXPECT_EQ(Grid.Text(2, 0), "næste top");
  EXPECT_TRUE(Grid.IsRowHidden(1));
  EXPECT_TRUE(Table->isRowHidden(1));
  EXPECT_GE(Table->rowHeight(0), 18);
  EXPECT_EQ(Table->rowHeight(0), H.RowHeight(0));
  const int client = Table->viewport()->width();
  EXPECT_EQ(Table->columnWidth(0), client - 170 - 1);
  EXPECT_EQ(Grid.View(0, 2).Back, 0x00FF00) << "the layout's colour, as 0xRRGGBB";
  EXPECT_EQ(Grid.View(0, 2).Alignment, TCellAlign::caRight);

  const QRect cell = Table->visualRect(Table->model()->index(0, 0));
  QTest::mouseDClick(Table->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_FALSE(Table->isRowHidden(1)) << "the double click unfolded";
  QTest::mouseDClick(Table->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_TRUE(Table->isRowHidden(1));
  SaveScreenshot(Table.get(), "tabhand");

  Grid.SetColHidden(3, true);
  THiPrintNT hi;
  H.GenerateHiPrint(hi, true);
  const TSectionDef& d = *hi.FindSectionDef("Tekst");
  EXPECT_TRUE(d.IsHidden(3));
  EXPECT_FALSE(d.IsHidden(2));
  // The hidden column leaves its room to the proportional one.
  H.RecalcLayout();
  EXPECT_EQ(Table->columnWidth(0), client - 110 - 1);
}

TEST_F(TableHandlerOnTable, AWrappedTextMakesItsRowTaller) {
  H.AddLine("Tekst", {std::string(40, 'x') + " " + std::string(40, 'y') + " " + std::string(40, 'z')}, 0);
  H.AddLine("Tekst", {"kort"}, 0);
  H.AddLineDef("Hoej", 40, {0}, {Font(8)}, {0});
  H.AddLine("Hoej", {"kort"}, 0);
  H.SetActive(true);
  H.RecalcLayout();
  EXPECT_GE(H.RowHeight(1), 18);
  EXPECT_GT(H.RowHeight(0), 2 * H.RowHeight(1) - 6) << "three lines of text against one";
  EXPECT_EQ(H.RowHeight(2), 40) << "never below the layout's height";
  EXPECT_EQ(Table->rowHeight(0), H.RowHeight(0));
  H.AutoCalcRowHeight = false;
  H.AddLine("Tekst", {std::string(40, 'w') + " " + std::string(40, 'v')}, 0);
  H.RecalcLayout();
  EXPECT_EQ(H.RowHeight(3), 18);
}

}  // namespace
