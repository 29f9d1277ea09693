// Tables and cells: growth, widths, fitting, line merging, row metrics, cell rectangles, row
// drawing on the recording canvas, records and dumps.
#include <gtest/gtest.h>

#include <memory>

#include "print/prtfixed.h"
#include "print/prttable.h"
#include "print/prttrans.h"
#include "printtestutil.h"

namespace {

std::vector<float> Widths(const TTableObj& t) {
  std::vector<float> w;
  for (int32_t i = 0; i < t.GetCellCount(); ++i) w.push_back(const_cast<TTableObj&>(t).GetCell(i)->GetWidth());
  return w;
}

TEST(TableCells, GetCellGrowsTheList) {
  TTableObj t;
  EXPECT_EQ(t.GetCellCount(), 0);
  t.GetCell(3);
  ASSERT_EQ(t.GetCellCount(), 4);
  TCellObj fresh;
  for (int32_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(t.GetCell(i)->IsEqual(&fresh)) << i;
    EXPECT_EQ(t.GetCell(i)->Rec.XPos, 0.0f);
  }

  TTableObj u;
  u.GetCell(0)->SetWidth(2.0f);
  u.GetCell(0)->SetRMargin(0.1f);
  u.GetCell(2);  // two beyond the end: two copies of the last cell
  ASSERT_EQ(u.GetCellCount(), 3);
  EXPECT_EQ(u.GetCell(1)->GetRMargin(), 0.1f);
  EXPECT_EQ(u.GetCell(1)->Rec.XPos, 2.0f);
  EXPECT_EQ(u.GetCell(2)->Rec.XPos, 4.0f);
}

TEST(TableCells, NegativeWidthIsStoredAsZero) {
  TCellObj c;
  c.SetWidth(-1);
  EXPECT_EQ(c.GetWidth(), 0.0f);
}

TEST(TableCells, DeleteCellAndMarks) {
  TTableObj t;
  t.GetCell(0)->SetWidth(1.0f);
  t.GetCell(2);
  EXPECT_FALSE(t.DeleteCell(3));
  EXPECT_FALSE(t.DeleteCell(-1));
  EXPECT_TRUE(t.DeleteCell(0));
  EXPECT_EQ(t.GetCellCount(), 2);
  EXPECT_EQ(t.GetCell(1)->Rec.XPos, 1.0f);
  TCellObj c;
  c.SetMarks(0x020001);
  EXPECT_EQ(c.Rec.TopMark, 1);
  EXPECT_EQ(c.Rec.MidMark, 0);
  EXPECT_EQ(c.Rec.BotMark, 2);
  c.SetMarks(0x000200);
  EXPECT_EQ(c.Rec.TopMark, 1);  // a zero byte keeps its mark
  EXPECT_EQ(c.Rec.MidMark, 2);
}

TEST(TableCells, FixedHeightSetsEveryCell) {
  TTableObj t;
  t.GetCell(1);
  t.SetTableHeight(0.8f);
  EXPECT_EQ(t.GetTableHeight(), 0.8f);
  EXPECT_EQ(t.GetCell(1)->GetHeight(), 0.8f);
  t.SetTableHeight(0.0009f);
  EXPECT_EQ(t.GetTableHeight(), 0.0f);
  EXPECT_FALSE(t.Rec.TableHeight.Called);
}

TEST(TableFit, FitToWidthCases) {
  struct Case {
    const char* Name;
    std::vector<float> Widths;
    std::vector<bool> Auto;
    float Avail;
    std::vector<float> Result;
  };
  const Case cases[] = {
      {"NoAutoCellScalesTheLast", {2, 3, 5}, {false, false, false}, 8, {2, 3, 3}},
      {"ExcessAtLeastTheAutoSum", {2, 3, 5}, {false, true, false}, 7, {2, 3, 5}},
      {"NegativeExcessGrows", {2, 2, 4}, {true, false, true}, 11, {3, 2, 6}},
      {"FitsExactly", {2, 3}, {true, true}, 5, {2, 3}},
      {"ThreeAmountColumnsAndTheTextOnAPage", {3.2f, 3.2f, 3.2f, 15}, {false, false, false, true}, 19,
       {3.2f, 3.2f, 3.2f, 9.4f}},
      {"FixedColumnsWiderThanThePageChangeNothing", {8, 8, 8, 15}, {false, false, false, true}, 19, {8, 8, 8, 15}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TTableObj t;
    for (size_t i = 0; i < c.Widths.size(); ++i) {
      t.GetCell(static_cast<int32_t>(i))->SetWidth(c.Widths[i]);
      t.GetCell(static_cast<int32_t>(i))->Rec.Autowidth = c.Auto[i];
    }
    t.FitToWidth(c.Avail);
    const std::vector<float> w = Widths(t);
    ASSERT_EQ(w.size(), c.Result.size());
    for (size_t i = 0; i < w.size(); ++i) EXPECT_NEAR(w[i], c.Result[i], 1e-5) << i;
  }
  TTableObj empty;
  empty.FitToWidth(10);
  EXPECT_EQ(empty.GetCellCount(), 0);
}

TEST(TableLines, MergeVerticalLinesKeepsTheWiderOnTheLeft) {
  TTableObj t;
  t.GetCell(0)->SetRightLinW(1);
  t.GetCell(1)->SetLeftLinW(3);
  t.GetCell(1)->SetRightLinW(0);
  t.GetCell(2)->SetLeftLinW(2);
  EXPECT_EQ(t.MergeVerticalLines(), 1);
  EXPECT_EQ(t.GetCell(0)->GetRightLinW(), 3);
  EXPECT_EQ(t.GetCell(1)->GetLeftLinW(), 0);
  EXPECT_EQ(t.GetCell(2)->GetLeftLinW(), 2);
}

TEST(TableMetrics, PlainAndFixedRows) {
  TTableObj t;
  double h = 0, base = 0;
  RowMetrics(t, true, h, base, 0.1, 0.4);
  EXPECT_NEAR(h, 0.5 * 1.2, 1e-7);
  EXPECT_NEAR(base, 0.4 + 0.05, 1e-7);
  t.SetTableHeight(1.0f);
  RowMetrics(t, false, h, base, 0.1, 0.4);
  EXPECT_NEAR(h, 0.6, 1e-7);
  RowMetrics(t, true, h, base, 0.1, 0.4);
  EXPECT_NEAR(h, 1.0, 1e-7);
  EXPECT_NEAR(base, 0.4 + 0.25, 1e-7);
}

TEST(TableMetrics, WrappedRows) {
  TTableObj t;
  TLineObj line;
  auto w = std::make_unique<TCodeWrapObj>("a_b_c");
  w->Ascent = 0.4f;
  w->Descent = 0.1f;
  const TCodeWrapObj& wrap = *w;
  line.AddCode(std::move(w));
  double base = 0, h = 0;
  WrappedRowMetrics(t, false, line, base, h, 0.1, 0.4);
  // Three lines, two gaps of 0.05 line heights, 0.1 above and below.
  EXPECT_NEAR(h, 0.5 * (3 + 2 * 0.05 + 0.2), 1e-6);
  EXPECT_NEAR(base, h - 0.05 - 0.1, 1e-6);
  double b1 = 0;
  ASSERT_TRUE(WrappedLineBase(t, wrap, 1, b1, base));
  EXPECT_NEAR(b1, base - 2 * 0.5 * 1.05, 1e-6);
  EXPECT_FALSE(WrappedLineBase(t, wrap, 4, b1, base));

  // A fixed height below the wrapped lines leaves them whole; above them it centres them.
  t.SetTableHeight(0.6f);
  double hf = 0, bf = 0;
  WrappedRowMetrics(t, true, line, bf, hf, 0.1, 0.4);
  EXPECT_NEAR(hf, h, 1e-6);
  t.SetTableHeight(3.0f);
  WrappedRowMetrics(t, true, line, bf, hf, 0.1, 0.4);
  EXPECT_NEAR(hf, 3.0, 1e-6);
  EXPECT_NEAR(bf, base + (3.0 - h) / 2, 1e-6);

  // A line without a text of more than one part is a plain row.
  TLineObj plain;
  plain.AddCode(new TCodeWrapObj("one"));
  WrappedRowMetrics(t, false, plain, base, h, 0.1, 0.4);
  EXPECT_NEAR(h, 0.6, 1e-7);
}

// A 3-cell table of 2 cm columns on the fixed A4 printer (236 pixels per cm).
struct RowFixture : ::testing::Test {
  TFixedMetricPrinter Printer;
  TPrtEngineState State;
  TTransObj Trans{Printer, nullptr, State};
  TRecordingCanvas& Canvas = Printer.Canvas;
  TTableObj Table;
  RowFixture() {
    Table.SetTrans(&Trans);
    Table.GetCell(0)->SetWidth(2.0f);
    Table.GetCell(2);
    Table.CalcPositions();
    Canvas.Clear();
  }
  std::string Draw(double y, double lineHeight = 0.5) {
    Canvas.Clear();
    Table.DrawRowFrame(State, lineHeight, y, 1.0);
    return Canvas.Text();
  }
};

TEST_F(RowFixture, PositionsInDeviceUnits) {
  EXPECT_EQ(Table.GetCell(1)->Rec.XPosPix, 472);
  EXPECT_EQ(Table.GetCell(2)->Rec.WidthPix, 472);
  TPrtRect r;
  ASSERT_TRUE(Table.GetCellRect(1, 0, r, 0.5, 1.0, 1.0));
  EXPECT_EQ(r, (TPrtRect{707, 236, 1180, 353}));  // 709 snaps onto the first cell's right edge
  // A top within 4 units of the previous bottom starts at it.
  ASSERT_TRUE(Table.GetCellRect(0, 232, r, 0.5, 1.0, 1.0));
  EXPECT_EQ(r.Top, 232);
  ASSERT_TRUE(Table.GetCellRect(0, 231, r, 0.5, 1.0, 1.0));
  EXPECT_EQ(r.Top, 236);
  EXPECT_FALSE(Table.GetCellRect(3, 0, r, 0.5, 1.0, 1.0));
}

TEST_F(RowFixture, RowsOnTheRecordingCanvas) {
  // Every cell has a top line 1 and a bottom line 1: the row draws them once across.
  for (int32_t i = 0; i < 3; ++i) Table.GetCell(i)->SetBotLinW(1);
  std::string log = "# two rows, the second's top line is the first's bottom line\n" + Draw(1.0);
  const int32_t bottom = State.LastRowBottom;
  log += Draw(Trans.YFromDevice(bottom + 3));  // snaps onto the last row's bottom
  log += "# a wider top line is drawn again\n";
  for (int32_t i = 0; i < 3; ++i) Table.GetCell(i)->SetTopLinW(3);
  log += Draw(Trans.YFromDevice(State.LastRowBottom));
  log += "# a shaded cell draws its own lines\n";
  Table.GetCell(1)->Rec.ShadeColor = 0xC8C8C8;
  log += Draw(5.0);
  Table.GetCell(1)->Rec.ShadeColor = clWhite;
  log += "# marks with table lines off, only in their row\n";
  State.TableLinesOn = false;
  Table.GetCell(0)->SetMarks(0x020102);
  log += Draw(7.0);
  log += Draw(8.0);
  State.TableLinesOn = true;
  log += "# a second bottom line and a fixed row height\n";
  Table.GetCell(2)->SetBotLine2(0.1);
  Table.GetCell(2)->SetBotLinW(2);
  Table.SetTableHeight(1.0f);
  log += Draw(10.0);
  ExpectGolden("rowframe.txt", log);
  EXPECT_EQ(Canvas.Pen, TPrtPen{});
}

TEST_F(RowFixture, CountsItsSegmentsAndRemembersTheLastLine) {
  EXPECT_EQ(Table.DrawRowFrame(State, 0.5, 1.0, 1.0), 1 + 3);  // common top, three left lines
  EXPECT_FALSE(State.LastFrameLine.Valid);
  for (int32_t i = 0; i < 3; ++i) Table.GetCell(i)->SetBotLinW(2);
  Table.DrawRowFrame(State, 0.5, 3.0, 1.0);
  EXPECT_TRUE(State.LastFrameLine.Valid);
  EXPECT_EQ(State.LastFrameLine.PenWidth, 2);
  EXPECT_EQ(State.LastFrameLine.Length, 1652 - 236);
  TTableObj none;
  none.SetTrans(&Trans);
  EXPECT_EQ(none.DrawRowFrame(State, 0.5, 1.0, 1.0), 0);
}

TEST(TableCopies, DeepAndCheckedCell) {
  TTableObj t;
  t.GetCell(1)->SetWidth(2.0f);
  auto copy = std::unique_ptr<TTableObj>(static_cast<TTableObj*>(t.CreateCopy().release()));
  EXPECT_TRUE(t.IsEqual(copy.get()));
  copy->GetCell(1)->SetWidth(3.0f);
  EXPECT_EQ(t.GetCell(1)->GetWidth(), 2.0f);
  EXPECT_FALSE(t.IsEqual(copy.get()));
  EXPECT_FALSE(t.IsEqual(nullptr));
  t.Cells->Add(std::make_unique<TCodeSingObj>(csk_TAB));
  try {
    t.CreateCopy();
    FAIL() << "no error";
  } catch (const EPrtTableWidth& e) {
    EXPECT_STREQ(e.what(), "CellError: i=2");
  }
}

TEST(TableRecords, CellAndTableMatchFixtures) {
  TCellObj c;
  c.Rec.CellTyp = RightCell;
  c.SetWidth(2.5f);
  c.SetLMargin(0.1f);
  c.SetRMargin(0.2f);
  c.SetBotLinW(2);
  c.Rec.ShadeColor = 0xC8C8C8;
  c.Rec.Autowidth = true;
  c.Rec.FixFlags = 5;
  c.Rec.FillOn = true;
  EXPECT_EQ(RecordOf(c), ReadFileBytes(PrintFixturePath("cell.rec")));
  EXPECT_TRUE(c.GetLeftFixOn());
  EXPECT_FALSE(c.GetRightFixOn());
  EXPECT_TRUE(c.GetRightFixLastOn());

  TTableObj t;
  t.SetX(1.0);
  t.SetY(2.0);
  t.GetCell(2);
  t.GetCell(0)->SetWidth(3.0f);
  t.SetTableHeight(0.8f);
  EXPECT_EQ(RecordOf(t), ReadFileBytes(PrintFixturePath("table3.rec")));
}

TEST(TableDumps, CellAndTableMatchGoldenFiles) {
  TCellObj odd;
  odd.Rec.CellTyp = 7;
  const std::string d = DumpOf([&](std::ostream& os) { odd.WriteToText(os, 0); });
  EXPECT_NE(d.find("\n   Ukendt CellTyp=7\n"), std::string::npos) << d;
  TCellObj c;
  c.Rec.CellTyp = CenterCell;
  c.SetWidth(3.25f);
  c.SetLMargin(0.1f);
  c.SetRightLinW(2);
  c.Rec.FixFlags = 2;
  c.Rec.CellWrapOn = false;
  ExpectGolden("cell.txt", DumpOf([&](std::ostream& os) { c.WriteToText(os, 2); }));
  TTableObj t;
  t.GetCell(0)->SetWidth(2.5f);
  t.GetCell(0)->Rec.CellTyp = DecimCell;
  t.GetCell(1)->Rec.Autowidth = true;
  t.SetTableHeight(0.6f);
  ExpectGolden("table.txt", DumpOf([&](std::ostream& os) { t.WriteToText(os, 1); }));
}

}  // namespace
