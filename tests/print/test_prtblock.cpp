// The block tree (nesting, dropping, heights, the order of lines), the code statistics, and the
// layout's emptiness tests and text joining.
#include <gtest/gtest.h>

#include <memory>

#include "base/cp1252.h"
#include "print/prtblock.h"
#include "printtestutil.h"

namespace {

TSettingsRec Defaults() {
  TSettingsRec r;
  InitSettings(r);
  return r;
}

// Gives a block its own page with lines named by their texts and heights.
void GiveLines(TBlockObj& b, std::initializer_list<std::pair<const char*, double>> lines) {
  b.BlockPage = std::make_unique<TPageObj>();
  b.BlockPage->DeleteLine(0, true);
  for (const auto& [text, h] : lines) {
    auto l = std::make_unique<TLineObj>();
    l->AddCode(new TCodeStrObj(0, text));
    l->Rec.Height_Line = h;
    b.BlockPage->AddLineObj(l.release());
  }
}

std::string TextOf(const TLineObj* l) { return l ? GetCodeText(l->GetCode(0)) : "none"; }

TEST(BlockTree, NestingAndClosing) {
  TBlockStruct t(nullptr);
  const TSettingsRec s = Defaults();
  TBlockObj* outer = t.StartBlock("A", bt_PageProtect, 0.8, s);
  TBlockObj* inner = t.StartBlock("B", bt_None, 0.8, s);
  EXPECT_EQ(t.Current, inner);
  EXPECT_EQ(inner->ParentBlock, outer);
  EXPECT_EQ(inner->ParentListNr, 0);
  EXPECT_FALSE(outer->HasProtectedAncestor());
  EXPECT_TRUE(inner->HasProtectedAncestor());
  EXPECT_FALSE(t.EndBlock(bac_None, s, 0.8));
  EXPECT_EQ(t.Current, outer);
  EXPECT_TRUE(t.EndBlock(bac_PageProtect, s, 0.8));
  EXPECT_EQ(t.Current, t.Root.get());
  EXPECT_TRUE(t.EndBlock(bac_None, s, 0.8));  // nothing open: nothing changes
  EXPECT_EQ(t.Root->GetChild(0), outer);
  EXPECT_EQ(t.Root->GetChild(1), nullptr);
}

TEST(BlockTree, DroppedBlocksDropTheirNestedBlocks) {
  TBlockStruct t(nullptr);
  const TSettingsRec s = Defaults();
  TBlockObj* a = t.StartBlock("A", bt_None, 0, s);
  GiveLines(*a, {{"a1", 1}});
  TBlockObj* b = t.StartBlock("B", bt_None, 0, s);
  GiveLines(*b, {{"b1", 1}});
  t.EndBlock(bac_None, s, 0);
  t.EndBlock(bac_DropBlock, s, 0);
  EXPECT_EQ(b->BlockAction, bac_DropBlock);
  int32_t ci = -1, li = -1;
  EXPECT_EQ(a->LastLine(ci, li), nullptr);
  TLineObj* found = nullptr;
  EXPECT_EQ(t.Root->FindLastLine(5, found), -1);
  EXPECT_EQ(found, nullptr);
}

TEST(BlockTree, HeightsBottomUp) {
  TBlockStruct t(nullptr);
  const TSettingsRec s = Defaults();
  TBlockObj* p = t.StartBlock("P", bt_PageProtect, 0, s);
  GiveLines(*p, {{"p", 0.5}});
  GiveLines(*t.StartBlock("C1", bt_None, 0, s), {{"c", 1.0}});
  t.EndBlock(bac_None, s, 0);
  GiveLines(*t.StartBlock("C2", bt_None, 0, s), {{"d", 1.5}, {"e", 0.5}});
  t.EndBlock(bac_None, s, 0);
  t.EndBlock(bac_PageProtect, s, 0);
  t.Measure(s);
  EXPECT_DOUBLE_EQ(p->HeightPage, 0.5);
  EXPECT_DOUBLE_EQ(p->HeightTree, 3.0);
  EXPECT_DOUBLE_EQ(t.Root->HeightTree, 3.5);
}

// P has own lines p0, p1, p2; X stands before p0, Y after p1, Z after p2.
struct OrderFixture : ::testing::Test {
  TBlockStruct Tree{nullptr};
  TBlockObj* P;
  TBlockObj* X;
  TBlockObj* Y;
  TBlockObj* Z;
  OrderFixture() {
    const TSettingsRec s = Defaults();
    P = Tree.StartBlock("P", bt_None, 0, s);
    GiveLines(*P, {{"p0", 1}, {"p1", 1}, {"p2", 1}});
    X = Tree.StartBlock("X", bt_None, 0, s);
    GiveLines(*X, {{"x0", 1}});
    Tree.EndBlock(bac_None, s, 0);
    Y = Tree.StartBlock("Y", bt_None, 0, s);
    Y->AfterParLinNr = 1;
    GiveLines(*Y, {{"y0", 1}, {"y1", 1}});
    Tree.EndBlock(bac_None, s, 0);
    Z = Tree.StartBlock("Z", bt_None, 0, s);
    Z->AfterParLinNr = 2;
    GiveLines(*Z, {{"z0", 1}});
    Tree.EndBlock(bac_None, s, 0);
    Tree.EndBlock(bac_None, s, 0);
  }
  std::string Prev(TBlockObj* b, const char* own, bool* outside = nullptr) {
    const TLineObj* line = nullptr;
    for (int32_t i = 0; own && i < b->BlockPage->GetLineCount(); ++i)
      if (TextOf(b->BlockPage->LineAt(i)) == own) line = b->BlockPage->LineAt(i);
    bool out = false;
    int32_t li = -1, ci = -1;
    const std::string r = TextOf(b->PrevLine(line, out, li, ci));
    if (outside) *outside = out;
    return r;
  }
};

TEST_F(OrderFixture, LastLineInDocumentOrder) {
  int32_t ci = -1, li = -1;
  EXPECT_EQ(TextOf(P->LastLine(ci, li)), "z0");
  EXPECT_EQ(ci, 2);
  Z->AfterParLinNr = 1;  // now Z stands before p2
  ci = li = -1;
  EXPECT_EQ(TextOf(P->LastLine(ci, li)), "p2");
  EXPECT_EQ(li, 2);
  TBlockObj empty("E", nullptr);
  EXPECT_EQ(empty.LastLine(ci, li), nullptr);
}

TEST_F(OrderFixture, PrevLineWalksTheDocumentOrder) {
  // Order: x0 p0 p1 y0 y1 p2 z0
  struct Case {
    TBlockObj* Block;
    const char* Line;
    const char* Prev;
    bool Outside;
  };
  OrderFixture& f = *this;
  for (const Case& c : {Case{f.P, "p0", "x0", false}, Case{f.P, "p1", "p0", false}, Case{f.P, "p2", "y1", false},
                        Case{f.Y, "y1", "y0", false}, Case{f.Y, "y0", "p1", true}, Case{f.Z, "z0", "p2", true},
                        Case{f.X, "x0", "none", false}, Case{f.P, "zz", "none", false}}) {
    SCOPED_TRACE(std::string(c.Line) + " in " + c.Block->GetName());
    bool outside = false;
    EXPECT_EQ(Prev(c.Block, c.Line, &outside), c.Prev);
    EXPECT_EQ(outside, c.Outside);
  }
}

TEST_F(OrderFixture, EarlierSiblingAtTheSamePlaceComesFirst) {
  TBlockObj* w = Tree.StartBlock("W", bt_None, 0, Defaults());
  w->AfterParLinNr = 2;
  GiveLines(*w, {{"w0", 1}});
  Tree.EndBlock(bac_None, Defaults(), 0);
  // W was opened under the root after P; inside P, a block after Z at the same place:
  auto v = std::make_unique<TBlockObj>("V", nullptr);
  v->ParentBlock = P;
  v->ParentListNr = P->ChildCount();
  v->AfterParLinNr = 2;
  GiveLines(*v, {{"v0", 1}});
  TBlockObj* vp = v.get();
  P->Children.push_back(std::move(v));
  EXPECT_EQ(Prev(vp, "v0"), "z0");
  Z->SetAction(bac_DropBlock);
  EXPECT_EQ(Prev(vp, "v0"), "p2");
}

TEST(BlockDump, MatchesGoldenFile) {
  TBlockStruct t(nullptr);
  const TSettingsRec s = Defaults();
  TBlockObj* b = t.StartBlock("HiPrintNTBlock1", bt_PageProtect, 0.8, s);
  GiveLines(*b, {{"Navn", 0.5}});
  t.EndBlock(bac_PageProtect, s, 0.8);
  t.Measure(s);
  ExpectGolden("blocks.txt", DumpOf([&](std::ostream& os) { t.WriteToText(os, 0); }));
}

TEST(CodeStatistics, CountsByClassKindAndValue) {
  TObjList pages;
  auto page = std::make_unique<TDocuPageObj>();
  TLineObj& l = *page->Page->GetLine(0);
  l.AddCode(new TCodeSingObj(csk_TAB));
  l.AddCode(new TCodeSingObj(csk_TAB));
  l.AddCode(new TCodeBooleanObj(cbk_BOLD, true));
  l.AddCode(new TCodeBooleanObj(cbk_BOLD, false));
  l.AddCode(new TCodeBooleanObj(cbk_BOLD, false));
  l.AddCode(new TCodeStrObj(0, "x"));
  l.AddCode(new TCodeWrapObj("a_b"));
  page->Header->Page->GetLine(0)->AddCode(new TCodeIntegerObj(cik_FONTSIZE, 8));
  page->Footer->Page->GetLine(0)->AddCode(new TTableObj);
  page->Footer->Page->GetLine(0)->AddCode(new TSettingsObj);  // not counted
  pages.Add(std::move(page));
  TAnalyseObj a;
  a.CountDocument(pages);
  const std::string d = DumpOf([&](std::ostream& os) { a.WriteToText(os, 0); });
  for (const char* want : {"      2 : <TAB>", "      1 : <BOLD on>", "      2 : <BOLD off>", "      1 : <StrObj>",
                           "      1 : <WrapObj>", "      1 : <FONTSIZE>", "      1 : <TableObj>"})
    EXPECT_NE(d.find(std::string("   ") + want + "\n"), std::string::npos) << want << "\n" << d;
  int32_t total = 0;
  for (int32_t c : a.Counters) total += c;
  EXPECT_EQ(total, 9);
}

TEST(LayoutTests, EmptyLinesAndPages) {
  TDivCalcObj calc;
  struct Case {
    const char* Name;
    std::function<void(TLineObj&)> Fill;
    bool Empty;
    bool NoText;
  };
  const Case cases[] = {
      {"NoCodes", [](TLineObj&) {}, true, true},
      {"Settings", [](TLineObj& l) { l.AddCode(new TCodeIntegerObj(cik_FONTSIZE, 9)); }, true, true},
      {"Text", [](TLineObj& l) { l.AddCode(new TCodeStrObj(0, "")); }, false, false},
      {"Named", [](TLineObj& l) { l.AddCode(new TCodeTxtObj(ctk_USERCODE2, "#S")); }, true, false},
      {"Wrapped", [](TLineObj& l) { l.AddCode(new TCodeWrapObj("a_b")); }, false, true},
      {"Picture", [](TLineObj& l) { l.AddCode(new TPicObj("x.png")); }, false, true},
      {"TableHeadFirst",
       [](TLineObj& l) {
         l.AddCode(new TCodeSingObj(csk_TBLHEAD));
         l.AddCode(new TCodeStrObj(0, "Kolonne"));
       },
       true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TLineObj l;
    c.Fill(l);
    EXPECT_EQ(calc.LineIsEmpty(l), c.Empty);
    EXPECT_EQ(calc.NoTextCodes(l, 1), c.NoText);
    EXPECT_FALSE(calc.NoTextCodes(l, 0));
  }
}

TEST(LayoutTests, TrailingEmptyPagesAndJoinedTexts) {
  TDivCalcObj calc;
  TObjList pages;
  pages.Add(std::make_unique<TDocuPageObj>());
  EXPECT_EQ(calc.TrailingEmptyPages(pages), 0);  // one page is never trimmed
  pages.GetItem(0);
  static_cast<TDocuPageObj*>(pages.GetItem(0))->GetLine(0)->AddCode(new TCodeStrObj(0, "Side 1"));
  for (int i = 0; i < 2; ++i) {
    auto p = std::make_unique<TDocuPageObj>();
    p->GetLine(0)->AddCode(new TCodeSingObj(csk_TBLHEAD));
    p->GetLine(0)->AddCode(new TCodeStrObj(0, "Hoved"));
    pages.Add(std::move(p));
  }
  EXPECT_EQ(calc.TrailingEmptyPages(pages), 2);

  TLineObj& l = *static_cast<TDocuPageObj*>(pages.GetItem(0))->GetLine(0);
  l.AddCode(new TCodeStrObj(0, " og "));
  l.AddCode(new TCodeStrObj(0, "2"));
  l.AddCode(new TCodeSingObj(csk_TAB));
  l.AddCode(new TCodeStrObj(0, "x"));
  l.AddCode(new TCodeWrapObj("y"));
  calc.JoinTexts(pages);
  EXPECT_EQ(l.AsText(), "<LINE:\"Side 1 og 2\"<TAB>\"x\"<WRAP:\"y\">>");
}

}  // namespace

namespace {

// Every character a quarter of a centimetre wide.
class TQuarterMeasure : public TTextMeasure {
public:
  double TextWidth(const std::string& text) override { return 0.25 * static_cast<double>(Cp1252Length(text)); }
  bool IsStringANumber(const std::string& s) override {
    bool r = false;
    IsNumberText(s, r);
    return r;
  }
};

// Asterisks that measure nothing.
class TNoWidthMeasure : public TQuarterMeasure {
public:
  double TextWidth(const std::string& text) override { return text.find('*') != std::string::npos ? 0 : 9; }
};

TEST(WrapText, Cases) {
  struct Case {
    const char* Name;
    std::string Text;
    bool NoWrap;
    double Avail;
    bool RightIn;
    std::vector<std::string> Lines;
    bool RightOut;
  };
  const Case cases[] = {
      {"Fits", "Løn og pension", false, 5.0, false, {"Løn og pension"}, false},
      {"TwoWords", "Renter udbytte", false, 2.0, false, {"Renter", "udbytte"}, false},
      {"ManyWordsKeepTogether", "a b c d e f", false, 1.25, false, {"a b c", "d e f"}, false},
      {"BlanksTrimmed", "  ab  ", false, 1.0, false, {"ab"}, false},
      {"NoWrapStaysOneLine", "Renter udbytte", true, 2.0, false, {"Renter udbytte"}, false},
      {"WordLongerThanTheCell", "Ejendomsværdiskat", false, 1.0, false, {"Ejen", "doms", "værd", "iska", "t"}, false},
      {"NarrowerThanOneCharacter", "abc", false, 0.1, false, {"a", "b", "c"}, false},
      {"NumberFits", "1.234", false, 2.0, true, {"1.234"}, false},
      {"NumberTooWide", "123.456.789", false, 1.1, true, {"****"}, true},
      {"NumberNegativeRoom", "12", false, -1.0, true, {""}, true},
      {"TextInRightCellWraps", "ab cd", false, 0.5, true, {"ab", "cd"}, false},
      {"Empty", "", false, 1.0, false, {""}, false},
      {"Hyphenated", "Ejendoms//værdi//skat", false, 2.5, false, {"Ejendoms-", "værdiskat"}, false},
      {"HyphenatedFits", "Skat//te", false, 5.0, false, {"Skatte"}, false},
  };
  TQuarterMeasure m;
  TDivCalcObj calc;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    bool right = c.RightIn;
    const std::vector<TWrapLine> lines = calc.WrapText(m, c.Text, c.NoWrap, c.Avail, right);
    std::vector<std::string> texts;
    for (const TWrapLine& l : lines) {
      texts.push_back(l.Text);
      EXPECT_FLOAT_EQ(l.Width, static_cast<float>(m.TextWidth(l.Text)));
    }
    EXPECT_EQ(texts, c.Lines);
    EXPECT_EQ(right, c.RightOut);
  }
}

// Asterisks for a number too wide: as many whole ones as the room between the margins holds (an
// asterisk a quarter wide here), never more, so none runs into a margin.
TEST(WrapText, AsterisksFillTheRoomBetweenTheMargins) {
  const struct {
    double Avail;
    size_t Stars;
  } cases[] = {{1.1, 4}, {1.24, 4}, {1.25, 5}, {0.2, 0}};
  TQuarterMeasure m;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Avail);
    bool right = true;
    const auto lines = TDivCalcObj().WrapText(m, "123.456.789", false, c.Avail, right);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Text, std::string(c.Stars, '*'));
    EXPECT_LE(lines[0].Width, c.Avail);
  }
}

TEST(WrapText, AsterisksThatMeasureNothingLeaveTheNumber) {
  TNoWidthMeasure m;
  bool right = true;
  const auto lines = TDivCalcObj().WrapText(m, "1.000", false, 1.0, right);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].Text, "1.000");
}

}  // namespace
