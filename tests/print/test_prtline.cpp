// Lines, pages and positioned objects: code lists, copies, comparisons, records, drawing and
// dumps.
#include <gtest/gtest.h>

#include <memory>

#include "print/prtfixed.h"
#include "print/prtline.h"
#include "print/prtsettings.h"
#include "print/prttrans.h"
#include "printtestutil.h"

namespace {

std::unique_ptr<TLineObj> LineOf(std::initializer_list<const char*> texts) {
  auto l = std::make_unique<TLineObj>();
  for (const char* t : texts) l->AddCode(std::make_unique<TCodeStrObj>(0, t));
  return l;
}

std::string Texts(const TLineObj& l) {
  std::string s;
  for (int32_t i = 0; i < l.GetCodeCount(); ++i) s += GetCodeText(l.GetCode(static_cast<uint16_t>(i)));
  return s;
}

TEST(LineCodes, InsertCodeBeforeAfterAndBeyond) {
  struct Case {
    int32_t Index;
    bool Before;
    const char* Result;
  };
  for (const Case& c : {Case{2, false, "abcXde"}, Case{2, true, "abXcde"}, Case{9, false, "abcdeX"},
                        Case{5, true, "abcdeX"}, Case{-1, true, "abcdeX"}, Case{0, true, "Xabcde"}}) {
    SCOPED_TRACE(c.Index);
    auto l = LineOf({"a", "b", "c", "d", "e"});
    EXPECT_FALSE(l->InsertCode(c.Index, new TCodeStrObj(0, "X"), c.Before));
    EXPECT_EQ(Texts(*l), c.Result);
  }
}

TEST(LineCodes, InsertCodesOfLineKeepsTheirOrder) {
  auto src = LineOf({"A", "B", "C"});
  auto dst = LineOf({"X"});
  EXPECT_TRUE(dst->InsertCodesOfLine(*src, 0, true));
  EXPECT_EQ(Texts(*dst), "ABCX");
  auto after = LineOf({"X", "Y"});
  after->InsertCodesOfLine(*src, 0, false);
  EXPECT_EQ(Texts(*after), "XABCY");
  // Into an empty line the codes are appended in their order, not reversed.
  TLineObj empty;
  empty.InsertCodesOfLine(*src, 0, true);
  EXPECT_EQ(Texts(empty), "ABC");
  // Copies: the source keeps its codes.
  EXPECT_NE(empty.GetCode(0), src->GetCode(0));
  EXPECT_EQ(Texts(*src), "ABC");
}

TEST(LineCodes, AppendDeleteAndOutOfRange) {
  auto l = LineOf({"a", "b"});
  TLineObj none;
  EXPECT_EQ(l->AppendCodesOfLine(none), 0);
  EXPECT_EQ(l->AppendCodesOfLine(*LineOf({"c", "d"})), 3);
  EXPECT_TRUE(l->DeleteCode(4, true));
  EXPECT_FALSE(l->DeleteCode(0, true));
  EXPECT_EQ(Texts(*l), "bcd");
  EXPECT_EQ(l->GetCode(3), nullptr);
  EXPECT_EQ(l->CodeAt(-1), nullptr);
  l->SetCode(7, nullptr);  // out of range: nothing
  EXPECT_EQ(l->GetCodeCount(), 3);
  l->ClearCodes(true);
  EXPECT_EQ(l->GetCodeCount(), 0);
}

TEST(LineCodes, MoreThan65535CodesRaise) {
  TLineObj l;
  for (int i = 0; i < 65535; ++i) l.AddCode(new TCodeSingObj(csk_TAB));
  EXPECT_EQ(l.GetCodeCount(), 65535);
  EXPECT_THROW(l.AddCode(new TCodeSingObj(csk_TAB)), EPrtError);
  EXPECT_THROW(l.InsertCode(0, new TCodeSingObj(csk_TAB), true), EPrtError);
  EXPECT_EQ(l.GetCodeCount(), 65535);
}

TEST(LineSpecialObjects, FoundByTheirExactClass) {
  TLineObj l;
  EXPECT_EQ(l.IndexOfSettingsLead(), -1);
  l.GetSpecObjList().Add(std::make_unique<TSettingsObj>());
  l.GetSpecObjList().Add(std::make_unique<TSettingsLeadObj>());
  l.GetSpecObjList().Add(std::make_unique<TCodeWrap0Obj>());
  EXPECT_EQ(l.IndexOfSettingsLead(), 1);
  EXPECT_EQ(l.IndexOfLineMetrics(), 2);
  EXPECT_NE(l.GetPosCode(2), nullptr);
  EXPECT_EQ(l.GetPosCode(3), nullptr);
}

TEST(LineEquality, RecordsCodesAndAttachedObjects) {
  auto a = LineOf({"x"});
  auto b = LineOf({"x"});
  EXPECT_TRUE(a->IsEqual(b.get()));
  a->HasTheObj = b->HasTheObj = true;
  a->TheObj = std::make_unique<TCodeStrObj>(0, "1");
  b->TheObj = std::make_unique<TCodeStrObj>(0, "2");
  EXPECT_FALSE(a->IsEqual(b.get()));
  b->TheObj = std::make_unique<TCodeStrObj>(0, "1");
  EXPECT_TRUE(a->IsEqual(b.get()));
  b->Rec.LineTop = 0.1;
  EXPECT_FALSE(a->IsEqual(b.get()));
  auto copy = a->CreateCopy();
  EXPECT_TRUE(a->IsEqual(copy.get()));
  EXPECT_EQ(a->AsText(), "<LINE:\"x\">");
  EXPECT_TRUE(a->ContainsText("X", false));
}

TEST(LineRecord, MatchesFixture) {
  TLineObj l;
  l.Rec.PosFromTop = 1.5;
  l.Rec.Height_Line = 0.5;
  l.Rec.MaxDescent = 0.1;
  l.Rec.LineSpace = 1.0;
  l.Rec.LineTop = 0.4;
  l.AddCode(new TCodeIntegerObj(cik_FONTSIZE, 10));
  l.AddCode(new TCodeDoubleObj(cdk_LMARGIN, 2.5));
  l.AddCode(new TCodeStrObj(0, "Hej"));
  EXPECT_EQ(RecordOf(l), ReadFileBytes(PrintFixturePath("line.rec")));
}

TEST(Pages, NewPageHasOneLineAndCloneCopiesExactly) {
  TPageObj p;
  EXPECT_EQ(p.GetLineCount(), 1);
  EXPECT_TRUE(p.DeleteLine(1, true));
  EXPECT_EQ(p.GetLineCount(), 1);
  p.AddLine();
  p.AddLineObj(LineOf({"z"}).release());
  p.Height_Page = 25.0;
  auto c = p.Clone();
  EXPECT_EQ(c->GetLineCount(), 3);
  EXPECT_TRUE(p.IsEqual(c.get()));
  EXPECT_NE(c->GetLine(2), p.GetLine(2));
  c->GetLine(2)->AddCode(new TCodeSingObj(csk_CR));
  EXPECT_EQ(p.GetLine(2)->GetCodeCount(), 1);
  EXPECT_FALSE(p.IsEqual(c.get()));
  EXPECT_EQ(p.GetLastLine(), p.GetLine(2));
  EXPECT_EQ(p.GetLine(3), nullptr);
  TPageObj empty;
  empty.DeleteLine(0, true);
  EXPECT_EQ(empty.GetLastLine(), nullptr);
}

TEST(Pages, MoreThan65535LinesRaise) {
  TPageObj p;
  for (int i = 1; i < 65535; ++i) p.AddLine();
  EXPECT_EQ(p.GetLineCount(), 65535);
  EXPECT_THROW(p.AddLine(), EPrtError);
}

TEST(PositionedObjects, BoxesCompareByTheirFillBrush) {
  TBoxObj a, b;
  a.SetXLen(2);
  b.SetXLen(2);
  EXPECT_TRUE(a.IsEqual(&b));
  a.FillBrush = TPrtBrush{bs_Solid, 0xFF};
  EXPECT_FALSE(a.IsEqual(&b));
  EXPECT_FALSE(b.IsEqual(&a));
  b.FillBrush = TPrtBrush{bs_Solid, 0xFF};
  EXPECT_TRUE(a.IsEqual(&b));
  auto copy = a.CreateCopy();
  EXPECT_TRUE(a.IsEqual(copy.get()));
}

TEST(PositionedObjects, AngledTextsCompareFontsByValue) {
  TFontExtObj a("Skat"), b("Skat");
  EXPECT_TRUE(a.IsEqual(&b));
  b.Font->Font.Style = TFontDesc::fsBold;
  EXPECT_FALSE(a.IsEqual(&b));
  auto copy = b.CreateCopy();
  EXPECT_TRUE(b.IsEqual(copy.get()));
}

struct DrawFixture : ::testing::Test {
  TFixedMetricPrinter Printer;
  TPrtEngineState State;
  TTransObj Trans{Printer, nullptr, State};
  TRecordingCanvas& Canvas = Printer.Canvas;
};

TEST_F(DrawFixture, RulesDrawAndPutThePenBack) {
  TStregObj h;
  h.SetX(2.54);
  h.SetY(2.54);
  h.Len = 2.54;
  h.Width = 3;
  Canvas.Pen = {ps_Dot, 0x123456, 7};
  Canvas.MoveTo(1, 1);
  h.Draw(Trans);
  TStregObj zero;  // length 0 on the printer: from x to x - 1
  zero.Draw(Trans);
  TStregObj v;
  v.StregType = st_Vert;
  v.Len = 1.0;
  v.Draw(Trans);
  TStregObj other;
  other.StregType = 2;
  other.Draw(Trans);
  EXPECT_EQ(Canvas.Text(),
            "Line 600,600,1199,600 pen 0/3/000000\n"
            "Line 0,0,-1,0 pen 0/1/000000\n"
            "Line 0,0,0,235 pen 0/1/000000\n");
  EXPECT_EQ(Canvas.Pen, (TPrtPen{ps_Dot, 0x123456, 7}));
  EXPECT_EQ(Canvas.PenPos, (TPrtPoint{1, 1}));
}

TEST_F(DrawFixture, BoxesFillThenOutline) {
  TBoxObj b;
  b.SetXLen(1.0);
  b.SetYLen(1.0);
  b.FillBrush = TPrtBrush{bs_Solid, 0xC8C8C8};
  const TPrtBrush before = Canvas.Brush;
  b.Draw(Trans);
  EXPECT_EQ(Canvas.Text(),
            "Fill 0,0,235,235 brush C8C8C8\n"
            "Rect 0,0,235,235 pen 0/2/000000 brush C8C8C8\n");
  EXPECT_EQ(Canvas.Brush, before);
}

TEST_F(DrawFixture, MissingPictureDrawsNothing) {
  TPicObj p("/nonexistent/picture.bmp", &Printer.Info);
  EXPECT_EQ(p.OXFilePix, -1);
  EXPECT_FALSE(p.ReadPictureSize(Printer.Info));
  p.Draw(Trans);
  p.DrawInRect(Trans, {0, 0, 10, 10});
  EXPECT_TRUE(Canvas.Calls.empty());
  TPicObj here(std::string(KV_FIXTURES) + "/print/line.rec", &Printer.Info);
  EXPECT_EQ(here.OXFilePix, 100);
  here.OXLen = 1.0;
  here.OYLen = 0.5;
  here.Draw(Trans);
  EXPECT_NE(Canvas.Text().find(" in 0,0,235,117"), std::string::npos) << Canvas.Text();
}

TEST_F(DrawFixture, AngledTextDrawsInARotatedFontAndPutsTheFontBack) {
  TFontExtObj t("Kopi");
  t.Angle = 900;
  t.Font->Font.Name = "Arial";
  t.Font->Font.SetSize(10);
  t.Font->Font.Style = TFontDesc::fsBold;
  const TFontDesc before = t.Font->Font;
  t.Draw(Trans);
  EXPECT_EQ(Canvas.Text(), "Text 0,0 \"Kopi\" font Arial/-83/B/80000008 angle 900\n");
  EXPECT_EQ(Canvas.Font, TPrtFont{.PixelsPerInch = 600});
  EXPECT_TRUE(t.Font->Font == before);
}

TEST(LineDumps, LineAndPageMatchGoldenFiles) {
  TLineObj empty;
  const std::string e = DumpOf([&](std::ostream& os) { empty.DumpToText(os, 0); });
  EXPECT_EQ(e.substr(e.size() - 10), "CODELIST:\n");
  ExpectGolden("line_empty.txt", e);

  TPageObj page;
  page.Height_Page = 25.7;
  TLineObj& l = *page.GetLine(0);
  l.Rec.PosFromTop = 0.423;
  l.Rec.Height_Line = 0.5;
  l.Rec.IsTableOn = true;
  l.GetSpecObjList().Add(std::make_unique<TCodeWrap0Obj>());
  l.AddCode(new TCodeIntegerObj(cik_FONTSIZE, 10));
  l.AddCode(new TCodeStrObj(0, "Skattepligtig indkomst"));
  auto cl = std::make_unique<TCellLineObj>();
  cl->CellLineArr[2] = cl_Dobb;
  l.AddCode(std::move(cl));
  auto rule = std::make_unique<TStregObj>();
  rule->Len = 5;
  l.AddCode(std::move(rule));
  auto box = std::make_unique<TBoxObj>();
  l.AddCode(std::move(box));
  l.AddCode(new TPicObj("logo.png"));
  l.AddCode(new TFontExtObj("Kopi"));
  page.AddLine();
  ExpectGolden("page.txt", DumpOf([&](std::ostream& os) { page.DumpToText(os, 2); }));
}

}  // namespace
