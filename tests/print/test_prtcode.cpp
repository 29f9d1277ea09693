// Print codes: their texts, wrap parts, copies, comparisons and records; the tab stop list;
// the engine's small routines.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "base/prompt.h"
#include "print/prtcode.h"
#include "print/prtglo.h"
#include "print/prttab.h"
#include "printtestutil.h"

namespace {

struct AsTextCase {
  const char* Name;
  std::function<std::unique_ptr<TObjBase>()> Make;
  std::string Text;
};

class CodeAsText : public ::testing::TestWithParam<AsTextCase> {};

TEST_P(CodeAsText, RendersAsTheDumpShowsIt) { EXPECT_EQ(GetParam().Make()->AsText(), GetParam().Text); }

const std::string Long40(40, 'x');
const std::string Long70(70, 'y');

INSTANTIATE_TEST_SUITE_P(
    Codes, CodeAsText,
    ::testing::Values(
        AsTextCase{"Tab", [] { return std::make_unique<TCodeSingObj>(csk_TAB); }, "<TAB>"},
        AsTextCase{"CellNoWrap", [] { return std::make_unique<TCodeSingObj>(csk_CELLNOWRAP); }, "<CELLNOWRAP>"},
        AsTextCase{"SingKind13", [] { return std::make_unique<TCodeSingObj>(13); }, "<Unknown>"},
        AsTextCase{"FontSize", [] { return std::make_unique<TCodeIntegerObj>(cik_FONTSIZE, 10); }, "<FONTSIZE:10>"},
        AsTextCase{"IntegerKind9", [] { return std::make_unique<TCodeIntegerObj>(9, -4); }, "<IntegerObj:-4>"},
        AsTextCase{"FontColor", [] { return std::make_unique<TCodeLongIntObj>(clk_FONTCOLOR, 255); }, "<FONTCOLOR:255>"},
        AsTextCase{"LongKind5", [] { return std::make_unique<TCodeLongIntObj>(5, 1); }, "<TCodeLongIntObj:1>"},
        AsTextCase{"LineSpace", [] { return std::make_unique<TCodeDoubleObj>(cdk_LINESPACE, 1.0); }, "<LINESPACE:     1,000>"},
        AsTextCase{"LMargin", [] { return std::make_unique<TCodeDoubleObj>(cdk_LMARGIN, 2.5); }, "<LMARGIN:     2,500>"},
        AsTextCase{"HorzPosRelCut32", [] { return std::make_unique<TCodeDoubleObj>(cdk_HORZPOSREL, 123456.789); },
                   "<HORZPOSREL:123456,789>"},
        AsTextCase{"DoubleKind13", [] { return std::make_unique<TCodeDoubleObj>(13, -0.5); }, "<DoubleObj:    -0,500>"},
        AsTextCase{"Bold", [] { return std::make_unique<TCodeBooleanObj>(cbk_BOLD, true); }, "<BOLD:true>"},
        AsTextCase{"BooleanKind9", [] { return std::make_unique<TCodeBooleanObj>(9, false); }, "<BooleanObj:false>"},
        AsTextCase{"Text", [] { return std::make_unique<TCodeStrObj>(0, "Løn"); }, "\"Løn\""},
        AsTextCase{"FontName", [] { return std::make_unique<TCodeTxtObj>(ctk_FONTNAME, "Arial"); }, "<FONTNAME:Arial>"},
        AsTextCase{"UserCodeCut64", [] { return std::make_unique<TCodeTxtObj>(ctk_USERCODE2, Long70); },
                   "<USERCODE2:" + std::string(54, 'y') + ">"},
        AsTextCase{"TxtKind6", [] { return std::make_unique<TCodeTxtObj>(6, "a"); }, "<TCodeTxtObj:a>"},
        AsTextCase{"Wrap", [] { return std::make_unique<TCodeWrapObj>("A_B"); }, "<WRAP:\"A_B\">"},
        AsTextCase{"WrapCut64", [] { return std::make_unique<TCodeWrapObj>(Long70); },
                   "<WRAP:\"" + std::string(63, 'y') + ">"},
        AsTextCase{"Wrap0", [] { return std::make_unique<TCodeWrap0Obj>(); },
                   "<WRAP0:<TCodeWrap0Obj:2081>:    0,000,   0,000,   0,000,   0,000>"},
        AsTextCase{"Base", [] { return std::make_unique<TCodeBaseObj>(); }, "<TCodeBaseObj:2000>"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(CodeAsTextCut, IntegerTextIsCutTo32Characters) {
  TCodeIntegerObj c(cik_SUMCOLINT, 0);
  // "SUMCOLINT:" and a number cannot pass 32; a long prefix of an unknown double kind can.
  EXPECT_LE(c.AsText().size(), 34u);
  TCodeTxtObj t(ctk_FONTNAME, Long40 + Long40);
  EXPECT_EQ(t.AsText(), "<FONTNAME:" + std::string(55, 'x') + ">");
}

TEST(WrapCode, SplitsItsTextIntoParts) {
  TCodeWrapObj w("A_B_C");
  EXPECT_EQ(w.GetPartCount(), 3);
  EXPECT_EQ(w.GetPart(0), "A");
  EXPECT_EQ(w.GetPart(1), "B");
  EXPECT_EQ(w.GetPart(2), "C");
  EXPECT_EQ(w.GetPart(3), "");
  EXPECT_EQ(w.GetPart(-1), "");
  w.SetPartWidth(5, 9.0f);
  EXPECT_EQ(w.GetPartWidth(5), 0.0f);

  TCodeWrapObj lead("_B");
  EXPECT_EQ(lead.GetPartCount(), 2);
  EXPECT_EQ(lead.GetPart(0), "");
  EXPECT_EQ(lead.GetPart(1), "B");

  TCodeWrapObj twice("A__C");
  EXPECT_EQ(twice.GetPart(1), "");
  EXPECT_EQ(twice.GetPart(2), "C");
  EXPECT_EQ(TCodeWrapObj("plain").GetPartCount(), 1);
}

TEST(WrapCode, MoreThan255PartsRaise) {
  EXPECT_THROW(TCodeWrapObj(std::string(255, '_')), EPrtError);
  EXPECT_NO_THROW(TCodeWrapObj(std::string(254, '_')));
}

TEST(WrapCode, CopyHasItsOwnWidths) {
  TCodeWrapObj w("A_B_C");
  w.SetPartWidth(1, 2.0f);
  auto copy = std::unique_ptr<TCodeWrapObj>(static_cast<TCodeWrapObj*>(w.CreateCopy().release()));
  EXPECT_TRUE(w.IsEqual(copy.get()));
  copy->SetPartWidth(1, 3.0f);
  EXPECT_EQ(w.GetPartWidth(1), 2.0f);
  EXPECT_FALSE(w.IsEqual(copy.get()));
}

TEST(TextCode, ComparesAndSearchesByCase) {
  TCodeStrObj a(0, "Total"), b(0, "total");
  EXPECT_FALSE(a.IsEqual(&b));
  EXPECT_TRUE(a.ContainsText("TOT", false));
  EXPECT_TRUE(b.ContainsText("TOT", false));
  EXPECT_FALSE(a.ContainsText("TOT", true));
  EXPECT_FALSE(b.ContainsText("TOT", true));
  EXPECT_FALSE(a.ContainsText("", false));
  EXPECT_TRUE(TCodeStrObj(0, "Ægtefælle").ContainsText("ÆGTE", false));
}

TEST(CodeEquality, KindValueAndClassDecide) {
  const int before = TObjBase::NotEqualHookCalls();
  EXPECT_TRUE(TCodeDoubleObj(1, 2.5).IsEqual(std::make_unique<TCodeDoubleObj>(1, 2.5).get()));
  EXPECT_FALSE(TCodeDoubleObj(1, 2.5).IsEqual(std::make_unique<TCodeDoubleObj>(2, 2.5).get()));
  EXPECT_FALSE(TCodeIntegerObj(1, 2).IsEqual(std::make_unique<TCodeLongIntObj>(1, 2).get()));
  EXPECT_FALSE(TCodeTxtObj(1, "a").IsEqual(std::make_unique<TCodeTxtObj>(2, "a").get()));
  EXPECT_FALSE(TCodeTxtObj(1, "a").IsEqual(std::make_unique<TCodeStrObj>(1, "a").get()));
  EXPECT_GE(TObjBase::NotEqualHookCalls() - before, 2);
}

TEST(CodeRecords, TextCodesCarryNoText) {
  EXPECT_EQ(RecordOf(TCodeStrObj(0, "Hej")), std::string("\x0C\x08", 2));
  EXPECT_EQ(RecordOf(TCodeTxtObj(ctk_FONTNAME, "Arial")), std::string("\x16\x08\x01", 3));
  EXPECT_EQ(RecordOf(TCodeBooleanObj(cbk_BOLD, true)), std::string("\x02\x08\x01\x01", 4));
}

TEST(CodeRecords, WrapCodeMatchesFixture) {
  TCodeWrapObj w("A_B_C");
  w.SetPartWidth(0, 1.0f);
  w.SetPartWidth(1, 2.0f);
  w.SetPartWidth(2, 0.5f);
  w.Descent = 0.1f;
  w.Ascent = 0.3f;
  EXPECT_EQ(RecordOf(w), ReadFileBytes(PrintFixturePath("wrap.rec")));
}

TEST(CodeCopies, CopyIsEqualAndOfTheSameClass) {
  std::vector<std::unique_ptr<TObjBase>> codes;
  codes.push_back(std::make_unique<TCodeSingObj>(csk_CR));
  codes.push_back(std::make_unique<TCodeIntegerObj>(cik_BEGINCELL, 3));
  codes.push_back(std::make_unique<TCodeLongIntObj>(clk_FONTCOLOR, 0x123456));
  codes.push_back(std::make_unique<TCodeDoubleObj>(cdk_EXTLEAD, 0.25));
  codes.push_back(std::make_unique<TCodeBooleanObj>(cbk_TABLEON, true));
  codes.push_back(std::make_unique<TCodeStrObj>(0, "x"));
  codes.push_back(std::make_unique<TCodeTxtObj>(ctk_TBLUSERCODE1, "#P"));
  auto w0 = std::make_unique<TCodeWrap0Obj>();
  w0->MaxAscent = 0.3f;
  codes.push_back(std::move(w0));
  for (const auto& c : codes) {
    SCOPED_TRACE(c->AsText());
    auto copy = c->CreateCopy();
    EXPECT_EQ(typeid(*copy), typeid(*c));
    EXPECT_TRUE(c->IsEqual(copy.get()));
  }
}

TEST(Wrap0Dump, FourLabelledLines) {
  TCodeWrap0Obj w;
  w.LineHeihgt = 0.5f;
  w.MaxAscent = 0.25f;
  EXPECT_EQ(DumpOf([&](std::ostream& os) { w.WriteToText(os, 2); }),
            "  LineHeihgt =          0,500\n"
            "  BaseLinePos=          0,000\n"
            "  MaxDescent =          0,000\n"
            "  MaxAscent  =          0,250\n");
}

// ---- tab stops ----

TEST(TabStops, KeptInPositionOrderWithTheirIds) {
  TCodeTabObj t;
  EXPECT_EQ(t.AddTab(tab_Left, 8.0), 1);
  EXPECT_EQ(t.AddTab(tab_Right, 2.0), 2);
  EXPECT_EQ(t.AddTab(tab_Center, 5.0), 3);
  const std::vector<std::pair<double, uint8_t>> want = {{2.0, tab_Right}, {5.0, tab_Center}, {8.0, tab_Left}};
  ASSERT_EQ(t.GetTabCount(), 3);
  for (uint16_t i = 0; i < 3; ++i) {
    double pos = 0;
    uint8_t align = 0;
    ASSERT_TRUE(t.GetTab(i, pos, align));
    EXPECT_EQ(pos, want[i].first);
    EXPECT_EQ(align, want[i].second);
  }
  double pos = 0;
  uint8_t align = 0;
  EXPECT_FALSE(t.GetTab(3, pos, align));
  EXPECT_FALSE(TCodeTabObj().GetTab(0, pos, align));
}

TEST(TabStops, SamePositionStandsInReverseOrderOfAdding) {
  TCodeTabObj t;
  t.AddTab(tab_Left, 3.0);
  t.AddTab(tab_Right, 3.0);
  EXPECT_EQ(t.GetTabs()[0].Id, 2);
  EXPECT_EQ(t.GetTabs()[1].Id, 1);
}

TEST(TabStops, FindTabTakesTheFirstStopAtOrRight) {
  TCodeTabObj t;
  t.AddTab(tab_Left, 8.0);
  t.AddTab(tab_Right, 2.0);
  t.AddTab(tab_Center, 5.0);
  struct Case {
    double From;
    bool Found;
    int32_t Index;
    double Pos;
    uint8_t Align;
  };
  for (const Case& c : {Case{5.0, true, 1, 5.0, tab_Center}, Case{0.0, true, 0, 2.0, tab_Right},
                        Case{5.1, true, 2, 8.0, tab_Left}, Case{8.5, false, -1, 8.5, 0}}) {
    SCOPED_TRACE(c.From);
    int32_t index = -1;
    double pos = c.From;
    uint8_t align = 0;
    EXPECT_EQ(t.FindTab(index, pos, align), c.Found);
    EXPECT_EQ(index, c.Index);
    EXPECT_EQ(pos, c.Pos);
    EXPECT_EQ(align, c.Align);
  }
}

TEST(TabStops, CopyGivesNewIdsAfterTheLastOne) {
  TCodeTabObj t;
  t.AddTab(tab_Left, 8.0);
  t.AddTab(tab_Right, 2.0);
  t.AddTab(tab_Center, 5.0);
  auto copy = std::unique_ptr<TCodeTabObj>(static_cast<TCodeTabObj*>(t.CreateCopy().release()));
  ASSERT_EQ(copy->GetTabCount(), 3);
  std::vector<int32_t> ids;
  for (const TTabStop& s : copy->GetTabs()) ids.push_back(s.Id);
  EXPECT_EQ(ids, (std::vector<int32_t>{4, 5, 6}));
  EXPECT_EQ(copy->GetLastTabId(), 6);
  EXPECT_EQ(copy->GetTabs()[0].Position, 2.0);
}

TEST(TabStops, DumpPlacesNumberPositionAndLetter) {
  TCodeTabObj t;
  t.AddTab(tab_Left, 2.5);
  t.AddTab(tab_Decimal, 10.0);
  ExpectGolden("tabs.txt", DumpOf([&](std::ostream& os) { t.WriteToText(os, 2); }));
  const std::string line = DumpOf([&](std::ostream& os) { t.WriteToText(os, 0); });
  EXPECT_NE(line.find("\n    0         2,500  L\n"), std::string::npos) << line;
}

TEST(TabStops, RecordHoldsEveryStop) {
  TCodeTabObj t;
  t.AddTab(tab_Right, 1.5);
  const std::string r = RecordOf(t);
  ASSERT_EQ(r.size(), 2u + 4 + 2 + 13);
  EXPECT_EQ(r.substr(0, 8), std::string("\xD4\x08\x01\x00\x00\x00\x01\x00", 8));
  EXPECT_EQ(static_cast<uint8_t>(r[16]), tab_Right);
}

// ---- small routines ----

TEST(NumberText, DigitsAndAmountSignsOnly) {
  struct Case {
    const char* Text;
    bool Number;
  };
  for (const Case& c : {Case{"12.345,00", true}, Case{"-5", true}, Case{"12%", true}, Case{"", true},
                        Case{"+1", true}, Case{"100 kr", false}, Case{"abc", false}, Case{"1 000", false}}) {
    SCOPED_TRACE(c.Text);
    bool r = !c.Number;
    IsNumberText(c.Text, r);
    EXPECT_EQ(r, c.Number);
  }
}

TEST(NearZero, BelowOneThousandth) {
  EXPECT_TRUE(IsNearZero(0.0009));
  EXPECT_TRUE(IsNearZero(-0.0009));
  EXPECT_FALSE(IsNearZero(0.001));
}

TEST(EngineState, PrintoutScopeRestoresOnEveryExit) {
  TPrtEngineState s;
  s.GraphicsOn = true;
  try {
    TFormPrintoutScope scope(s, false);
    EXPECT_TRUE(s.FormPrintoutOn);
    EXPECT_FALSE(s.GraphicsOn);
    throw EPrtError("x");
  } catch (const EPrtError&) {
  }
  EXPECT_FALSE(s.FormPrintoutOn);
  EXPECT_TRUE(s.GraphicsOn);
}

TEST(EngineState, WarningGoesThroughThePrompt) {
  auto p = std::make_shared<TScriptedPrompt>();
  TPromptOverride o(p);
  PrtWarning("Tabelhoved mangler");
  ASSERT_EQ(p->Messages.size(), 1u);
  EXPECT_EQ(p->Messages[0], "Tabelhoved mangler");
}

TEST(WordCounts, BeyondTheLimitRaise) {
  EXPECT_EQ(CheckWordCount(65535, "x"), 65535);
  EXPECT_THROW(CheckWordCount(65536, "x"), EPrtError);
}

}  // namespace
