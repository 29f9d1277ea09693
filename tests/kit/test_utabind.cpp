// The entry grids' shared rules: column layouts and widths, row texts, cell states and their
// drawing, account texts and amount drops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "base/prompt.h"
#include "common/qtapp.h"
#include "common/tempenv.h"
#include "kit/entry/utabind.h"
#include "kit/widgets/entrytable.h"

namespace {

const std::string cKto = std::string(KV_TEXTS) + "/KVSKAT09.KTO";

std::vector<int> Shown(const TEntryGrid& g) {
  std::vector<int> v;
  for (int c = 2; c < g.ColCount(); ++c)
    if (!g.IsColHidden(c)) v.push_back(c);
  return v;
}

TEST(UTabInd, ColumnLayouts) {
  struct {
    int Kind;
    bool Hide1, Hide2, Hide1Hel, Hide2Hel;
    std::vector<int> Shown;
    int Width;
  } const cases[] = {
      {10, false, false, false, false, {2, 3, 5, 6, 8}, 327},
      {0, true, false, false, false, {}, 554},
      {0, false, false, false, false, {2, 3}, 464},
      {3, false, false, false, false, {2, 3, 4, 5, 6, 7}, 179},
      {3, false, false, true, true, {2, 3, 5, 6}, 359},
      {4, false, true, false, false, {2, 3}, 449},
      {13, false, false, false, false, {2, 3, 4, 5, 6, 8}, 237},
      {6, false, false, false, false, {2, 3, 4, 5, 6, 7}, 269},  // changes no column
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Kind);
    TEntryGrid g(3, 9);
    int w = 0;
    SetupColumnLayout(g, TLayoutKind{c.Kind}, c.Hide1, c.Hide2, c.Hide1Hel, c.Hide2Hel, w);
    std::vector<int> want = c.Shown;
    if (c.Kind < 8) want.erase(std::remove(want.begin(), want.end(), 8), want.end());
    EXPECT_EQ(Shown(g), want);
    EXPECT_EQ(w, c.Width);
  }
}

TEST(UTabInd, ForeignIncomeLayouts) {
  struct {
    int Mode;
    bool E1, E2, Large;
    std::vector<int> Shown;
    int Width, Col0;
  } const cases[] = {
      {3, false, true, false, {2, 3, 4, 5, 6}, 269, 269},
      {4, false, false, false, {5, 6, 7}, 359, 359},  // person 1 hidden
      {5, false, false, true, {5, 6}, 449, 561},
      {9, true, false, false, {2, 3, 8}, 432, 464},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Mode);
    TEntryGrid g(3, 9);
    int w = 0;
    SetupUdlandColumnLayout(g, TUdlandPersonMode{c.Mode}, c.E1, c.E2, c.Large, w);
    EXPECT_EQ(Shown(g), c.Shown);
    EXPECT_EQ(w, c.Width);
    EXPECT_EQ(g.ColWidths[0], c.Col0);
  }
}

TEST(UTabInd, TextColumnWidthAndRowHeight) {
  EXPECT_EQ(CalcTextColumnWidth(false, 800, 640, 1.25, 179), 339);
  EXPECT_EQ(CalcTextColumnWidth(true, 800, 640, 1.25, 179), 224);
  EXPECT_EQ(CalcTextColumnWidth(true, 800, 640, 0, 179), 339);
  EXPECT_EQ(CalcTextColumnWidth(true, 640, 640, 1.5, 639), 638);  // 1.5 rounds to the even 2
  EXPECT_EQ(CalcTextBaseWidth(2, false), 359);
  EnsureQtApp();
  const uint8_t one = CalcTextRowHeight("Løn", 1, 300, 40, false);
  EXPECT_EQ(one, 41);  // the default height wins over one short line
  std::string lang;
  for (int i = 0; i < 40; ++i) lang += "Indtægter fra udlandet ";
  EXPECT_GT(CalcTextRowHeight(lang, 1, 300, 17, false), one);
  EXPECT_EQ(CalcTextRowHeight(lang + lang + lang, 1, 40, 17, true), 255);
}

TEST(UTabInd, RowTexts) {
  struct {
    const char* Number;
    const char* Shown;
  } const cases[] = {{"   ", "   "}, {"0", ""}, {"-5", ""}, {"439", "439"}, {"12345678", "1234567"}};
  for (const auto& c : cases) {
    TRowHeaderDef d;
    SetRowHeaderDefStr(1, c.Number, "Løn", "11", d);
    EXPECT_EQ(d.NumberText, c.Shown) << c.Number;
    EXPECT_EQ(d.Text, "Løn");
  }
  TRowHeaderDef d;
  SetRowHeaderDef(5, 439, "x", "123456789", d);
  EXPECT_EQ(d.NumberText, "439");
  EXPECT_EQ(d.LineCode, "1234567");
  SetRowHeaderDefStr(0, "439", "x", "11", d);
  EXPECT_EQ(d.Text, "");
  EXPECT_EQ(d.NumberText, "");
  EXPECT_EQ(d.LineCode, "");
  EXPECT_NO_THROW(SetRowHeaderDef(1, 1, std::string(253, 'a') + "æ", "", d));
  try {
    SetRowHeaderDef(1, 1, std::string(254, 'a') + "æ", "", d);
    FAIL() << "255 characters passed";
  } catch (const EAssertionFailed& e) {
    EXPECT_EQ(e.Message(),
              "Kontotekster på skærmbillederne kan max indeholde 254 karakterer.\r\nUdvid TRowHeaderDef i utabInd");
  }
  SetRowHeaderDef(0, 1, std::string(300, 'a'), "", d);  // no text: no check
}

TEST(UTabInd, AmountBlocksAndLocks) {
  TFeltCelle src{{{2.5, 7}, {-2.5, 8}, {1.49, 9}, {0, 10}}};
  TFeltCelle dst{};
  CopyRoundAmountBlock(src, dst);
  EXPECT_EQ(dst.Celle[0].Bel, 3);
  EXPECT_EQ(dst.Celle[1].Bel, -3);
  EXPECT_EQ(dst.Celle[2].Bel, 1);
  EXPECT_EQ(dst.Celle[3].Mark, 10);
  for (uint8_t kind = 1; kind <= 4; ++kind) {
    uint8_t k = kind, sub = 1;
    ApplyOverfoertLock(true, k, sub);
    EXPECT_EQ(k, kind == 1 ? 2 : kind);
    EXPECT_EQ(sub, kind == 1 ? 0 : 1);
    k = kind;
    ApplyOverfoertLock(false, k, sub);
    EXPECT_EQ(k, kind);
  }
  EXPECT_EQ(GetAmountColumn(0, true, 2), 4);
  EXPECT_EQ(GetAmountColumn(2, true, 1), 6);
  EXPECT_EQ(GetAmountColumn(2, false, 2), 6);
  EXPECT_EQ(GetAmountColumnKind(7), 2);
  EXPECT_EQ(GetColumnPerson(6), 2);
  EXPECT_EQ(GetColumnPerson(4), 1);
}

TEST(UTabInd, DropOnlyOnOpenCells) {
  auto prompt = std::make_shared<TScriptedPrompt>();
  TPromptOverride po(prompt);
  TRowCellState st;
  OpenAllCells(st);
  LockP2DelCell(st);
  TFeltCelle b{};
  EXPECT_TRUE(DropAmountOnCell(4, st, b, 120));
  EXPECT_EQ(b.Celle[1].Bel, 120);
  const TFeltCelle before = b;
  EXPECT_FALSE(DropAmountOnCell(6, st, b, 99));
  EXPECT_EQ(std::memcmp(&before, &b, sizeof b), 0);
  ASSERT_EQ(prompt->Messages.size(), 1u);
  EXPECT_EQ(prompt->Messages[0], "Beløb kan kun overføres til åbne felter");
  EXPECT_TRUE(DropAmountOnCell(1, st, b, 99));
  EXPECT_EQ(std::memcmp(&before, &b, sizeof b), 0);
}

TEST(UTabInd, CellAttributesByRowKind) {
  TRowCellState heading;
  heading.Kind = cRowHeading;
  LockAllCells(heading);
  TRowCellState computed;
  computed.Kind = cRowComputed;
  SetComputedCells(computed, true, true);
  TRowCellState open;
  open.Kind = cRowEditable;
  OpenPerson1Cells(open);
  LockPerson2Cells(open);
  open.SubSpec2 = cSubSpecImpossible;
  struct {
    const char* Name;
    const TRowCellState& St;
    int Col;
    int32_t Back, Fore;
    bool Locked, Bold, Invisible;
  } const cases[] = {
      {"heading text", heading, 0, clSilver, clNavy, true, true, false},
      {"heading line code", heading, 8, clSilver, clNavy, true, true, false},
      {"heading amount", heading, 3, clSilver, clBtnText, true, true, false},
      {"computed amount", computed, 6, clGray, clWhite, true, false, false},
      {"computed text", computed, 0, clSilver, clBlack, true, false, false},
      {"open amount", open, 4, kNoColor, kNoColor, false, false, false},
      {"locked amount", open, 7, clSilver, clBlack, true, false, false},
      {"box", open, 2, clSilver, clBlack, false, false, false},
      {"no box possible", open, 5, clSilver, clBlack, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TCell cell;
    GetRowCellAttributes(c.Col, c.St, cell);
    HideNoSpecCheckBox(c.Col, c.St, cell);
    EXPECT_EQ(cell.Color, c.Back);
    EXPECT_EQ(cell.FontColor, c.Fore);
    EXPECT_EQ(cell.Locked, c.Locked);
    EXPECT_EQ(cell.Bold, c.Bold);
    EXPECT_EQ(cell.Invisible, c.Invisible);
  }
}

TEST(UTabInd, AccountTexts) {
  std::string t = "keep";
  GetKontoTekstOrBlank(cKto, -2, t);
  EXPECT_EQ(t, "keep");
  GetKontoTekstOrBlank(cKto, -1, t);
  EXPECT_EQ(t, "");
  EXPECT_EQ(AddOverfoertMarker("Kapitalindkomst", true), "Kapitalindkomst (Data overført fra Regnskabsmodulet)");
  EXPECT_EQ(AddOverfoertMarker("Kapitalindkomst", false), "Kapitalindkomst");
}

// A probe grid drawn with the rules: a heading, a computed, a locked and an open row, the
// full-year columns hidden and a box that cannot be used.
TEST(UTabInd, ProbeGridScreenshot) {
  EnsureQtApp();
  TEntryGrid g(5, 9);
  TColumnTitles titles;
  SetStdColumnTitles(titles);
  for (int c = 0; c < 9; ++c) g.SetText(0, c, titles[c]);
  g.Columns[2] = g.Columns[5] = TCellComponent::CheckBox();
  for (int c : {3, 4, 6, 7}) SetAmountCellFormat(g.Columns[c]);
  g.Columns[3].Hint = "Person 1";
  int base = 0;
  SetupColumnLayout(g, TLayoutKind{10}, false, false, false, false, base);
  g.ColWidths = {CalcTextColumnWidth(false, 700, 640, 1.25, base), 32, 15, 90, 90, 15, 90, 90, 32};
  struct {
    const char* Text;
    uint8_t Kind;
  } const rows[] = {{"Personlig indkomst", cRowHeading}, {"Lønindkomst i alt", cRowComputed},
                    {"Overført fra regnskab", cRowLocked}, {"Løn og honorarer", cRowEditable}};
  for (int r = 1; r <= 4; ++r) {
    TRowCellState st;
    st.Kind = rows[r - 1].Kind;
    if (st.Kind == cRowComputed) SetComputedCells(st, true, true);
    else if (st.Kind == cRowEditable) OpenAllCells(st);
    else LockAllCells(st);
    st.SubSpec2 = r == 4 ? cSubSpecImpossible : cSubSpecNone;
    g.SetText(r, 0, rows[r - 1].Text);
    g.SetText(r, 1, r == 1 ? "" : std::to_string(100 + r));
    g.SetNumber(r, 3, 1000.0 * r);
    g.SetNumber(r, 6, 2000.0 * r);
    for (int c = 0; c < 9; ++c) {
      GetRowCellAttributes(c, st, g.Cell(r, c));
      HideNoSpecCheckBox(c, st, g.Cell(r, c));
    }
    g.RowHeights[r] = CalcTextRowHeight(rows[r - 1].Text, 1, g.ColWidths[0], 17, st.Kind == cRowHeading);
  }
  EXPECT_TRUE(g.View(1, 0).Bold);
  EXPECT_TRUE(g.View(4, 5).Invisible);
  EXPECT_FALSE(g.CanActivate(4, 5));
  EXPECT_FALSE(g.CanActivate(4, 4));  // hidden column
  EXPECT_TRUE(g.CanActivate(4, 6));
  EXPECT_FALSE(g.CanActivate(3, 6));
  TOvcTable t(g);
  t.resize(700, 120);
  EXPECT_TRUE(t.isColumnHidden(4));
  EXPECT_FALSE(t.isColumnHidden(8));
  SaveScreenshot(&t, "entrygrid-probe");
}

}  // namespace
