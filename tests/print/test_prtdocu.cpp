// The print document: building lines through setters and texts, table heads, pagination with
// headers, footers, table heads and blocks, page output on the recording canvas and the dump.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/prompt.h"
#include "print/prtdocu.h"
#include "print/prtfixed.h"
#include "printtestutil.h"

namespace {

// A document whose hooks the test scripts.
class TScriptDocu : public TDocuObj {
public:
  using TDocuObj::TDocuObj;
  void GetHeader(bool isForm) override {
    if (OnHeader) OnHeader(isForm);
  }
  void GetFooter(bool isForm) override {
    if (OnFooter) OnFooter(isForm);
  }
  void GetUserCode2(uint8_t mode, uint16_t page, uint16_t total, std::string& s) override {
    if (OnUserCode2) OnUserCode2(mode, page, total, s);
  }
  void GetTableCode1(uint8_t mode, std::string& s) override { s = "head" + std::to_string(mode) + s; }
  std::function<void(bool)> OnHeader, OnFooter;
  std::function<void(uint8_t, uint16_t, uint16_t, std::string&)> OnUserCode2;
};

class TStubProgPrint : public TProgPrint0 {
public:
  double GetLeftMargin() const override { return 1.0; }
  double GetRightMargin() const override { return 1.0; }
  uint8_t GetPrintOrient() const override { return poPortrait; }
  bool GetFormFooterFirst() const override { return FormFooterFirst; }
  bool FormFooterFirst = false;
};

std::string Codes(const TLineObj& l) {
  std::string s;
  for (int32_t i = 0; i < l.GetCodeCount(); ++i) s += (i ? " " : "") + l.CodeAt(i)->AsText();
  return s;
}

std::string PartText(const TPageObj& p) {
  std::string s;
  for (int32_t l = 0; l < p.GetLineCount(); ++l)
    for (int32_t i = 0; i < p.LineAt(l)->GetCodeCount(); ++i) {
      const TObjBase* c = p.LineAt(l)->CodeAt(i);
      if (typeid(*c) == typeid(TCodeStrObj)) s += static_cast<const TCodeStrObj*>(c)->GetText() + "|";
    }
  return s;
}

class DocuTest : public ::testing::Test {
protected:
  void SetUp() override {
    Prompt = std::make_shared<TScriptedPrompt>();
    OldPrompt = SetPrompt(Prompt);
  }
  void TearDown() override { SetPrompt(OldPrompt); }

  // A build on the printer: margins 1 cm, the hooks set before it starts.
  void Start() {
    Docu.StartDocument(&Trans);
    Docu.SetTopMargin(1);
    Docu.SetBotMargin(1);
    Docu.SetLeftMargin(1);
    Docu.SetRightMargin(1);
    Docu.PrintHeight = Docu.GetPaperHeight() - 2;
  }
  void Lines(int n, const std::string& prefix = "Linje ") {
    for (int i = 1; i <= n; ++i) {
      Docu.AddText(prefix + std::to_string(i));
      Docu.NewLine();
    }
  }
  // Line height of the 12-point font: (ascent + descent) x 1.8.
  double LineHeight() {
    TLineMetricsRec m;
    Docu.GetLineMetrics(false, m);
    return (m.Ascent + m.Descent) * 1.8;
  }

  TPrtEngineState State;
  TFixedMetricPrinter Printer;
  TTransObj Trans{Printer, nullptr, State};
  TScriptDocu Docu{State};
  std::shared_ptr<TScriptedPrompt> Prompt;
  std::shared_ptr<IPrompt> OldPrompt;
};

// ---- building ----
TEST_F(DocuTest, AddTextGivesCodeSequences) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "\"\""},
      {"#", "\"#\""},
      {"##", "\"\" \"#\" \"\""},
      {"#x", "\"\" \"#x\" \"\""},
      {"#(abc", "\"\" \"abc\""},
      {"a#Bb#bc", "\"a\" <BOLD:true> \"b\" <BOLD:false> \"c\""},
      {"x#Ty#I#i#U#u#O#o", "\"x\" <TAB> \"y\" <ITALIC:true> \"\" <ITALIC:false> \"\" <UNDERLINE:true> \"\" "
                           "<UNDERLINE:false> \"\" <STRIKEOUT:true> \"\" <STRIKEOUT:false> \"\""},
  };
  Docu.StartDocument(&Trans);
  for (const auto& [text, want] : cases) {
    Docu.CurLine->ClearCodes(true);
    Docu.AddText(text);
    EXPECT_EQ(Codes(*Docu.CurLine), want) << text;
    EXPECT_EQ(Docu.MetricsMode, 2);
  }
}

TEST_F(DocuTest, AddTextEscapeBeyondTheFirst255Characters) {
  Docu.StartDocument(&Trans);
  const std::string front(300, 'a');
  Docu.AddText(front + "#Bb");
  EXPECT_EQ(Docu.CurLine->GetCodeCount(), 3);
  EXPECT_EQ(Codes(*Docu.CurLine), "\"" + front + "\" <BOLD:true> \"b\"");
}

TEST_F(DocuTest, SetterRule) {
  Docu.StartDocument(&Trans);
  TLineObj& l = *Docu.CurLine;
  Docu.SetTopMargin(0);
  EXPECT_EQ(l.GetCodeCount(), 0) << "the value in force gives no code";
  Docu.ForceSet = true;
  Docu.SetTopMargin(0);
  EXPECT_EQ(Codes(l), "<TMARGIN:     0,000>");
  Docu.ForceSet = false;
  Docu.SetTopMargin(2.5);
  EXPECT_EQ(Docu.GetTopMargin(), 2.5);
  EXPECT_EQ(Docu.CodeIndex, 1);
  l.ClearCodes(true);
  Docu.SetFontBold(false);
  EXPECT_EQ(Codes(l), "<BOLD:false>") << "font setters always record";
  l.ClearCodes(true);
  Docu.SetPrintOrient(poPortrait);
  Docu.SetPrintOrient(poLandscape);
  EXPECT_EQ(Codes(l), "<PORTRAIT:true> <PORTRAIT:false>");
  EXPECT_EQ(Printer.Orientation, poLandscape);
  l.ClearCodes(true);
  Docu.SetFontSize(20);
  Docu.SetFontName("Arial");
  Docu.SetFontColor(0xFF);
  EXPECT_EQ(Codes(l), "<FONTSIZE:20> <FONTNAME:Arial> <FONTCOLOR:255>");
  EXPECT_EQ(Trans.Printer.GetCanvas().Font.Name, "Arial");
  EXPECT_EQ(Trans.Printer.GetCanvas().Font.Height, -166);
}

TEST_F(DocuTest, LineSpaceAsFirstCodeMovesTheLine) {
  Docu.StartDocument(&Trans);
  TLineObj& first = *Docu.CurLine;
  const double pos = first.Rec.PosFromTop;
  EXPECT_NEAR(pos, 0.42333333, 1e-9);
  Docu.SetLineSpace(2);
  EXPECT_NEAR(first.Rec.PosFromTop, 2 * pos, 1e-9);
  EXPECT_EQ(first.Rec.LineSpace, 2.0);
  EXPECT_TRUE(first.Rec.HasLineSpaceCode);

  Docu.NewLine();
  TLineObj& second = *Docu.CurLine;
  Docu.AddText("x");
  const double pos2 = second.Rec.PosFromTop;
  Docu.SetLineSpace(3);
  EXPECT_EQ(second.Rec.PosFromTop, pos2) << "a later code leaves the line alone";
  EXPECT_FALSE(second.Rec.HasLineSpaceCode);
}

TEST_F(DocuTest, BeginCellWithAndWithoutWrapping) {
  Docu.StartDocument(&Trans);
  TTableObj table;
  table.GetCell(1)->Rec.CellWrapOn = false;
  Docu.SetTable(&table);
  Docu.CurLine->ClearCodes(true);
  Docu.BeginCell(0);
  Docu.EndCell();
  Docu.BeginCell(1);
  EXPECT_EQ(Docu.CurrentCell, 1);
  Docu.EndCell();
  EXPECT_EQ(Docu.CurrentCell, -1);
  EXPECT_EQ(Codes(*Docu.CurLine), "<BEGINCELL:0> <ENDCELL:0> <BEGINCELL:1> <CELLNOWRAP> <ENDCELL:1>");
}

TEST_F(DocuTest, UnbalancedTableHeadsWarnAndGoOn) {
  Docu.StartDocument(&Trans);
  Docu.EndTableHeadDef();
  Docu.BeginTableHeadDef();
  Docu.AddText("h1");
  Docu.NewLine();
  Docu.BeginTableHeadDef();
  Docu.AddText("h2");
  Docu.NewLine();
  Docu.EndTableHeadDef();
  Docu.AddText("body");
  EXPECT_EQ(PartText(*Docu.TblHead->Page), "h1|h2|") << "the second begin goes on with the open definition";
  Docu.BeginTableHeadDef();
  Docu.ClearDocument();
  const std::vector<std::string> want = {"EndTableHeadDef: OTblHeadCount=0", "BeginTableHeadDef: OTblHeadCount=1",
                                         "DestroyProc: OTblHeadCount=1"};
  EXPECT_EQ(Prompt->Messages, want);
}

TEST_F(DocuTest, IsStringANumber) {
  const std::pair<const char*, bool> cases[] = {
      {"", true}, {"12.345,00", true}, {"-5%", true}, {"1 000", false}, {"12a", false}};
  for (const auto& [s, want] : cases) EXPECT_EQ(static_cast<TTextMeasure&>(Docu).IsStringANumber(s), want) << s;
}

TEST_F(DocuTest, GetPageOutOfRange) {
  EXPECT_NE(Docu.GetPage(0), nullptr);
  EXPECT_EQ(Docu.GetPage(Docu.GetPageCount()), nullptr);
  EXPECT_EQ(Docu.GetPage(-1), nullptr);
}

TEST_F(DocuTest, StartDocumentAgainAfterAnAbortedBuild) {
  Docu.StartDocument(&Trans);
  Docu.BeginBlock("b", bt_PageProtect);
  Lines(3);
  try {
    throw EPrtError("afbrudt");
  } catch (const EPrtError&) {
  }
  Docu.StartDocument(&Trans);
  Lines(2);
  Docu.FinishDocument();
  EXPECT_EQ(Docu.GetPageCount(), 1);
  EXPECT_EQ(PartText(*Docu.GetPage(0)->Page), "Linje 1|Linje 2|");
}

// ---- pagination ----
TEST_F(DocuTest, EightyLinesWithHeaderAndFooter) {
  Docu.OnHeader = [&](bool) {
    for (int i = 1; i <= 3; ++i) {
      Docu.AddText("Hoved " + std::to_string(i));
      Docu.NewLine();
    }
  };
  Docu.OnFooter = [&](bool) { Docu.AddText("Fod"); };
  Docu.DocSettings.TopMargin = Docu.DocSettings.BotMargin = 1;
  Docu.DocSettings.LeftMargin = Docu.DocSettings.RightMargin = 1;
  Docu.StartDocument(&Trans);
  Lines(80);
  Docu.FinishDocument();
  const double h = LineHeight();
  // 29.7 cm paper, 1 cm margins, 3 header lines and 1 footer line.
  const int perPage = static_cast<int>(std::floor((29.7 - 2 - 4 * h) / h + 1e-9));
  EXPECT_EQ(perPage, 32);
  EXPECT_EQ(Docu.GetPageCount(), 3);
  EXPECT_EQ(Docu.GetPage(0)->Page->GetLineCount(), perPage);
  EXPECT_EQ(PartText(*Docu.GetPage(1)->Page).substr(0, 9), "Linje 33|");
  EXPECT_EQ(PartText(*Docu.GetPage(2)->Header->Page), "Hoved 1|Hoved 2|Hoved 3|");
  Docu.DocFileName = "tachtig.txt";
  ExpectGolden("docu_eighty.txt", DumpOf([&](std::ostream& os) { Docu.WriteDebug(os); }));
}

TEST_F(DocuTest, ExactlyFullPageHasNoTrailingPage) {
  Start();
  const double h = LineHeight();
  // An empty footer definition still measures one line.
  const double room = Docu.PrintHeight - Docu.CurFooter->Page->Height_Page;
  EXPECT_NEAR(Docu.CurFooter->Page->Height_Page, h, 1e-9);
  const int perPage = static_cast<int>(std::floor(room / h + 1e-9));
  Lines(perPage);
  EXPECT_EQ(Docu.GetPageCount(), 1);
  Docu.NewLine();
  EXPECT_EQ(Docu.GetPageCount(), 2) << "the empty line did not fit";
  Docu.FinishDocument();
  EXPECT_EQ(Docu.GetPageCount(), 1);
  EXPECT_EQ(Docu.CurDocuPage, Docu.GetPage(0));
  EXPECT_EQ(Docu.CurPart, Docu.GetPage(0)->Page.get());
}

TEST_F(DocuTest, EmptyDocumentKeepsOnePageAndDumpsAllHeadings) {
  Docu.StartDocument(&Trans);
  Docu.AddPageBreak();
  Docu.AddPageBreak();
  Docu.FinishDocument();
  EXPECT_EQ(Docu.GetPageCount(), 1);
  std::ostringstream os;
  Docu.WriteDebug(os);
  const std::string dump = os.str();
  for (const char* heading : {"DOCUMENT", "ANALYSE-section", "GENEREL INFO-section", "CODE - section",
                              "<*** FORMHEADER ***>", "<*** NORMHEADER ***>", "<*** FORMFOOTER ***>",
                              "<*** NORMFOOTER ***>", "PAGE 0 - section", "BLOCKSTRUCT - section"})
    EXPECT_NE(dump.find(heading), std::string::npos) << heading;
  EXPECT_EQ(dump.find("PAGE 1 - section"), std::string::npos);
}

TEST_F(DocuTest, LineWithoutFontNeverReachesTheFooter) {
  Docu.OnFooter = [&](bool) { Docu.AddText("Fod"); };
  Start();
  const double h = LineHeight();
  // No font is set in these lines: the test uses the height they are placed with.
  for (int i = 0; i < 100; ++i) {
    Docu.CurLine->AddCode(new TCodeStrObj(0, "x"));
    Docu.NewLine();
  }
  Docu.FinishDocument();
  for (int32_t p = 0; p < Docu.GetPageCount(); ++p) {
    const TDocuPageObj& page = *Docu.GetPage(p);
    const double room = Docu.PrintHeight - page.Header->Page->Height_Page - page.Footer->Page->Height_Page;
    const TPageObj& body = *page.Page;
    for (int32_t l = 0; l < body.GetLineCount(); ++l) {
      const TLineObj& line = *body.LineAt(l);
      EXPECT_LE(line.Rec.PosFromTop - line.Rec.LineTop + line.Rec.Height_Line, room + 1e-9)
          << "page " << p << " line " << l;
    }
  }
  EXPECT_GT(h, 0);
}

}  // namespace
