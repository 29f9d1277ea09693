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
#include "common/doculayout.h"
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
  // A whole cell at once, inside a cell begun before: that one is still the current cell.
  Docu.CurLine->ClearCodes(true);
  Docu.BeginCell(0);
  Docu.AddCellText(1, "x");
  Docu.AddCellText(5, "y");  // no column of the table: no marker
  EXPECT_EQ(Docu.CurrentCell, 0);
  Docu.EndCell();
  EXPECT_EQ(Codes(*Docu.CurLine),
            "<BEGINCELL:0> <BEGINCELL:1> <CELLNOWRAP> \"x\" <ENDCELL:1> <BEGINCELL:5> \"y\" <ENDCELL:5> <ENDCELL:0>");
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


// ---- pagination cases ----
TEST_F(DocuTest, TableHeadOnEveryNewPage) {
  Start();
  Docu.SetTableOn(true);
  Docu.BeginTableHeadDef();
  Docu.AddText("Kolonne");
  Docu.AddTableUserCode(true, "x");
  Docu.NewLine();
  Docu.EndTableHeadDef();
  Lines(150);  // rows have no extra leading
  Docu.FinishDocument();
  ASSERT_GE(Docu.GetPageCount(), 3);
  EXPECT_EQ(PartText(*Docu.GetPage(0)->Page).substr(0, 8), "Linje 1|") << "not on the page it was defined on";
  for (int32_t p = 1; p < Docu.GetPageCount(); ++p)
    EXPECT_EQ(PartText(*Docu.GetPage(p)->Page).substr(0, 14), "Kolonnehead1x|") << "page " << p;
}

TEST_F(DocuTest, ProtectedBlockMovesToTheNextPage) {
  Start();
  Lines(20);
  Docu.BeginBlock("blok", bt_PageProtect);
  Lines(20, "B");
  Docu.EndBlock(bac_PageProtect);
  Lines(1, "E");
  Docu.FinishDocument();
  ASSERT_EQ(Docu.GetPageCount(), 2);
  const std::string first = PartText(*Docu.GetPage(0)->Page);
  EXPECT_EQ(first.substr(first.size() - 9), "Linje 20|");
  EXPECT_EQ(PartText(*Docu.GetPage(1)->Page).substr(0, 3), "B1|");
  EXPECT_NE(PartText(*Docu.GetPage(1)->Page).find("B20|E1|"), std::string::npos);
}

// A printout that sets its top and bottom margins after the document began: the body ends
// above the bottom margin all the same (it kept the height of the margins at the start).
TEST_F(DocuTest, MarginsSetWhileBuildingMoveTheBodysEnd) {
  Docu.StartDocument(&Trans);
  Docu.SetTopMargin(2);
  Docu.SetBotMargin(3);
  Lines(150);
  Docu.FinishDocument();
  ASSERT_GE(Docu.GetPageCount(), 2);
  EXPECT_DOUBLE_EQ(Docu.PrintHeight, Docu.GetPaperHeight() - 5);
  ExpectLinesInsideBody(Docu, "margins 2 and 3");
}

TEST_F(DocuTest, ProtectedBlockStaysOnAPageOfOnlyTheTableHead) {
  Start();
  Docu.SetTableOn(true);
  Docu.BeginTableHeadDef();
  Docu.AddText("Kolonne");
  Docu.NewLine();
  Docu.EndTableHeadDef();
  Lines(2);
  Docu.AddPageBreak();
  Docu.BeginBlock("blok", bt_PageProtect);
  Lines(100, "B");
  Docu.EndBlock(bac_PageProtect);
  Docu.FinishDocument();
  ASSERT_EQ(Docu.GetPageCount(), 3);
  EXPECT_EQ(PartText(*Docu.GetPage(1)->Page).substr(0, 11), "Kolonne|B1|") << "broken where its lines overflow";
  EXPECT_EQ(PartText(*Docu.GetPage(2)->Page).substr(0, 8), "Kolonne|");
}

TEST_F(DocuTest, DroppedBlockLeavesNoLine) {
  Start();
  Lines(2);
  Docu.BeginBlock("ydre", bt_None);
  Lines(2, "D");
  Docu.BeginBlock("indre", bt_PageProtect);
  Lines(2, "N");
  Docu.EndBlock(bac_None);
  Docu.EndBlock(bac_DropBlock);
  Lines(1, "E");
  Docu.FinishDocument();
  EXPECT_EQ(PartText(*Docu.GetPage(0)->Page), "Linje 1|Linje 2|E1|");
}

TEST_F(DocuTest, NestedBlocksInDocumentOrder) {
  Start();
  Lines(1);
  Docu.BeginBlock("ydre", bt_PageProtect);
  Lines(1, "A");
  Docu.BeginBlock("indre", bt_PageProtect);
  Lines(2, "N");
  Docu.EndBlock(bac_PageProtect);
  Lines(1, "Z");
  Docu.EndBlock(bac_PageProtect);
  Lines(1, "E");
  Docu.FinishDocument();
  EXPECT_EQ(PartText(*Docu.GetPage(0)->Page), "Linje 1|A1|N1|N2|Z1|E1|");
  // The lines stand one below the other.
  const TPageObj& body = *Docu.GetPage(0)->Page;
  double last = 0;
  for (int32_t l = 0; l + 1 < body.GetLineCount(); ++l) {
    const TLineObj& a = *body.LineAt(l);
    if (a.GetCodeCount() == 0) continue;
    EXPECT_GT(a.Rec.PosFromTop, last) << "line " << l;
    last = a.Rec.PosFromTop;
  }
}

TEST_F(DocuTest, FormFooterFirstOnAndOff) {
  TStubProgPrint pp;
  for (const bool on : {false, true}) {
    pp.FormFooterFirst = on;
    TPrtEngineState state;
    state.CurrentProgPrint = &pp;
    TTransObj trans{Printer, nullptr, state};
    TScriptDocu docu{state};
    docu.OnFooter = [&](bool isForm) { docu.AddText(isForm ? "Form" : "Norm"); };
    docu.StartDocument(&trans);
    for (int p = 1; p <= 3; ++p) {
      docu.AddText("Side " + std::to_string(p));
      docu.NewLine();
      if (p < 3) docu.AddPageBreak();
    }
    docu.FinishDocument();
    ASSERT_EQ(docu.GetPageCount(), 3);
    std::string footers;
    for (int32_t p = 0; p < 3; ++p) footers += PartText(*docu.GetPage(p)->Footer->Page);
    EXPECT_EQ(footers, on ? "Form|Norm|Norm|" : "Norm|Norm|Form|") << on;
  }
}

TEST_F(DocuTest, UserCode2WithBoldEscape) {
  Docu.OnFooter = [&](bool) { Docu.AddUserCode(false, "side"); };
  Docu.OnUserCode2 = [&](uint8_t mode, uint16_t page, uint16_t total, std::string& s) {
    s = "Side #B" + std::to_string(page) + "#b af " + std::to_string(total) + " (" + std::to_string(mode) + ")";
  };
  Start();
  Lines(1);
  Docu.AddPageBreak();
  Lines(1);
  Docu.FinishDocument();
  ASSERT_EQ(Docu.GetPageCount(), 2);
  const std::string f1 = Codes(*Docu.GetPage(0)->Footer->Page->GetLine(0));
  EXPECT_NE(f1.find("\"Side \" <BOLD:true> \"1\" <BOLD:false> \" af 2 (2)\""), std::string::npos) << f1;
  const std::string f2 = Codes(*Docu.GetPage(1)->Footer->Page->GetLine(0));
  EXPECT_NE(f2.find("\"2\" <BOLD:false> \" af 2 (3)\""), std::string::npos) << f2;
  EXPECT_FALSE(Docu.GetFontBold()) << "the escapes leave the settings alone";
}

// Texts drawn on the printer's canvas: their device Y and text.
std::vector<std::pair<int32_t, std::string>> DrawnTexts(const TRecordingCanvas& c) {
  std::vector<std::pair<int32_t, std::string>> out;
  for (const std::string& call : c.Calls) {
    if (call.rfind("Text ", 0) != 0) continue;
    const size_t comma = call.find(','), q1 = call.find('"'), q2 = call.find('"', q1 + 1);
    out.emplace_back(std::stoi(call.substr(comma + 1)), call.substr(q1 + 1, q2 - q1 - 1));
  }
  return out;
}

TEST_F(DocuTest, TallProtectedBlockInsideAnotherDrawsNothingBelowTheBody) {
  Start();
  Lines(5);
  Docu.BeginBlock("ydre", bt_PageProtect);
  Lines(2, "A");
  Docu.BeginBlock("indre", bt_PageProtect);
  Lines(100, "I");
  Docu.EndBlock(bac_PageProtect);
  Lines(2, "Z");
  Docu.EndBlock(bac_PageProtect);
  Docu.FinishDocument();
  const double bodyBottom = Docu.GetPaperHeight() - 1 - Docu.GetPage(0)->Footer->Page->Height_Page;
  int drawn = 0;
  for (uint16_t p = 0; p < Docu.GetPageCount(); ++p) {
    Printer.Canvas.Clear();
    Docu.PaintPage(p);
    for (const auto& [y, text] : DrawnTexts(Printer.Canvas)) {
      EXPECT_LE(y, Trans.YToDevice(bodyBottom)) << text << " on page " << p;
      ++drawn;
    }
  }
  EXPECT_EQ(drawn, 5 + 2 + 100 + 2);
}

// ---- page output ----
// The X at which a text was drawn, and its width on the device.
std::pair<int32_t, int32_t> DrawnAt(TFixedMetricPrinter& printer, const std::string& text) {
  for (const std::string& call : printer.Canvas.Calls)
    if (call.rfind("Text ", 0) == 0 && call.find("\"" + text + "\"") != std::string::npos)
      return {std::stoi(call.substr(5)), printer.Canvas.TextExtent(text).Cx};
  ADD_FAILURE() << text << " not drawn";
  return {0, 0};
}

TEST_F(DocuTest, CellAlignment) {
  Start();
  TTableObj table;
  TCellObj& right = *table.GetCell(0);
  right.Rec.CellTyp = RightCell;
  right.SetWidth(3);
  right.SetRMargin(0.1f);
  TCellObj& dec = *table.GetCell(1);
  dec.Rec.CellTyp = DecimCell;
  dec.SetWidth(4);
  dec.Rec.DecimPos = 1;
  table.CalcPositions();
  const std::string twoCm = "abcdefghi";  // 9 characters of about 0,21 cm
  // The third is wider than the room left of the decimal offset, its integer part is not.
  const char* numbers[] = {"1,50", "123,75", "1,00000000000000"};
  for (const char* n : numbers) {
    Docu.SetTable(&table);
    Docu.BeginCell(0);
    Docu.AddText(n == numbers[0] ? twoCm : "x");
    Docu.EndCell();
    Docu.BeginCell(1);
    Docu.AddText(n);
    Docu.EndCell();
    Docu.NewLine();
  }
  Docu.FinishDocument();
  Printer.Canvas.Clear();
  Docu.PaintPage(0);
  const auto [x, w] = DrawnAt(Printer, twoCm);
  const int32_t cellLeft = Trans.XToDevice(1 + right.Rec.XPos);
  EXPECT_NEAR(x - cellLeft, Trans.SizeXToDevice(3 - 0.1) - w, 1);
  const double textCm = Trans.XFromPrinter(w);
  EXPECT_NEAR(textCm, 1.905, 0.01);
  const auto [x1, w1] = DrawnAt(Printer, "1,50");
  const auto [x2, w2] = DrawnAt(Printer, "123,75");
  const int32_t sep1 = x1 + Printer.Canvas.TextExtent("1").Cx, sep2 = x2 + Printer.Canvas.TextExtent("123").Cx;
  EXPECT_NEAR(sep1, sep2, 1) << "the separators line up";
  EXPECT_NEAR(sep1, Trans.XToDevice(1 + dec.Rec.XPos + 4 - 1), 1);
  EXPECT_GT(w1 + w2, 0);
  const auto [x3, w3] = DrawnAt(Printer, "1,00000000000000");
  EXPECT_GT(Trans.XFromPrinter(w3), 4 - 1);
  EXPECT_NEAR(x3 + Printer.Canvas.TextExtent("1").Cx, sep1, 1) << "its separator at the offset too";
}

TEST_F(DocuTest, RightAndLeftTabStops) {
  for (const uint8_t align : {tab_Right, tab_Left}) {
    TPrtEngineState state;
    TFixedMetricPrinter printer;
    TTransObj trans{printer, nullptr, state};
    TDocuObj docu{state};
    docu.DocSettings.LeftMargin = 2;
    docu.StartDocument(&trans);
    TCodeTabObj tabs;
    tabs.AddTab(align, 10);
    tabs.AddTab(tab_Left, 15);
    docu.SetTabulator(&tabs);
    docu.AddText("venstre#Tanden");
    docu.NewLine();
    docu.FinishDocument();
    printer.Canvas.Clear();
    docu.PaintPage(0);
    const auto [x, w] = DrawnAt(printer, "anden");
    if (align == tab_Right)
      EXPECT_NEAR(x + w, trans.XToDevice(2 + 10), 1);
    else
      EXPECT_NEAR(x, trans.XToDevice(2 + 10), 1);
  }
}

TEST_F(DocuTest, FillCharacters) {
  for (const float width : {5.0f, 0.9f}) {
    TPrtEngineState state;
    TFixedMetricPrinter printer;
    TTransObj trans{printer, nullptr, state};
    TDocuObj docu{state};
    docu.StartDocument(&trans);
    TTableObj table;
    TCellObj& c = *table.GetCell(0);
    c.SetWidth(width);
    c.Rec.FillOn = true;
    c.Rec.FillChar = '.';
    c.Rec.FillSpaces = 0;
    c.SetLMargin(0.2f);
    c.SetRMargin(0.1f);
    table.CalcPositions();
    docu.SetTable(&table);
    docu.BeginCell(0);
    docu.AddText("ab");
    docu.EndCell();
    docu.NewLine();
    docu.FinishDocument();
    printer.Canvas.Clear();
    docu.PaintPage(0);
    std::string dots;
    for (const auto& [y, text] : DrawnTexts(printer.Canvas))
      if (!text.empty() && text.find_first_not_of('.') == std::string::npos) dots = text;
    const double pw = trans.XFromPrinter(printer.Canvas.TextExtent(std::string(50, '.')).Cx) / 50;
    const double textW = trans.XFromPrinter(printer.Canvas.TextExtent("ab").Cx);
    const int fit = static_cast<int>(std::nearbyint((width - textW) / pw));
    if (fit >= 4) {
      EXPECT_EQ(static_cast<int>(dots.size()), fit - 3) << "three patterns stay free";
      const auto [x, w] = DrawnAt(printer, dots);
      EXPECT_NEAR(x + w, trans.XToDevice(c.Rec.XPos + c.Rec.LMargin + width - c.Rec.RMargin), 1);
    } else {
      EXPECT_EQ(dots, "") << "fewer than four fit";
    }
  }
}

// ---- printing ----
class PrintPagesTest : public DocuTest {
protected:
  void Build(int pages) {
    Docu.StartDocument(&Trans);
    for (int p = 1; p <= pages; ++p) {
      Docu.AddText("Side " + std::to_string(p));
      Docu.NewLine();
      if (p < pages) Docu.AddPageBreak();
    }
    Docu.FinishDocument();
    Printer.Canvas.Clear();
  }
  // The pages printed and the printer's new pages, in order.
  std::string Printed() {
    std::string s;
    for (const std::string& call : Printer.Canvas.Calls) {
      if (call == "NewPage" || call == "BeginDoc" || call == "EndDoc") s += call.substr(0, 1) + " ";
      const size_t at = call.find("\"Side ");
      if (at != std::string::npos) s += call.substr(at + 6, 1) + " ";
    }
    return s;
  }
};

TEST_F(PrintPagesTest, CopiesCollatedAndNot) {
  Build(3);
  Docu.Copies = 2;
  Docu.Collate = true;
  Docu.PrintPages(true);
  EXPECT_EQ(Printed(), "B 1 N 2 N 3 N 1 N 2 N 3 E ") << "collated: runs of the whole range";
  Printer.Canvas.Clear();
  Docu.Collate = false;
  Docu.PrintPages(false);
  EXPECT_EQ(Printed(), "1 N 1 N 2 N 2 N 3 N 3 ") << "uncollated: each page repeated";
  Printer.Canvas.Clear();
  Docu.Copies = 0;
  Docu.PrintPages(true);
  EXPECT_EQ(Printed(), "B E ") << "no copies, no pages";
}

TEST_F(PrintPagesTest, PageRanges) {
  Build(5);
  struct Case {
    int32_t From, To;
    const char* Want;
  };
  const Case cases[] = {{2, 3, "3 N 4 "}, {7, 1, "1 N 2 "}, {3, 9, "4 N 5 "}, {0, 0, "1 "}};
  Docu.PrintRange = prPageNums;
  for (const Case& c : cases) {
    Printer.Canvas.Clear();
    Docu.FromPage = c.From;
    Docu.ToPage = c.To;
    Docu.PrintPages(false);
    EXPECT_EQ(Printed(), c.Want) << c.From << "-" << c.To;
  }
  Printer.Canvas.Clear();
  Docu.PrintRange = prAllPages;
  Docu.PrintPages(false);
  EXPECT_EQ(Printed(), "1 N 2 N 3 N 4 N 5 ");
}

TEST_F(DocuTest, TwoPageViewClearsAnAreaWithoutPage) {
  TPrtEngineState state;
  TRecordingCanvas screen{FixedScreenCaps(800, 600)};
  TTransObj trans{Printer, &screen, state};
  TDocuObj docu{state};
  docu.StartDocument(&trans);
  docu.AddText("eneste");
  docu.NewLine();
  docu.FinishDocument();
  trans.SetTwoPages(true);
  screen.Clear();
  docu.PaintPage(0);
  int fills = 0;
  for (const std::string& call : screen.Calls) fills += call.rfind("Fill ", 0) == 0;
  EXPECT_EQ(fills, 2) << screen.Text();
  screen.Clear();
  docu.PaintPage(1);
  EXPECT_EQ(screen.Text().find("Fill "), std::string::npos) << "nothing beyond the last page";
}

// ---- wrapping table rows ----
TEST_F(DocuTest, WrapRowCases) {
  Docu.StartDocument(&Trans);
  TTableObj table;
  TCellObj& left = *table.GetCell(0);
  left.SetWidth(2);  // about nine characters
  TCellObj& right = *table.GetCell(1);
  right.Rec.CellTyp = RightCell;
  right.SetWidth(1);
  table.CalcPositions();
  struct Case {
    int Col;
    const char* Text;
    bool NoWrap;
    const char* Want;  // the cell's code in the row, "" for no new row
    bool Changed;
  };
  const Case cases[] = {
      {0, "kort", false, "", false},
      {0, "abcdefg hijklmn", false, "<WRAP:\"abcdefg_hijklmn\">", false},
      {0, "a_b", false, "<WRAP:\"a_b\">", false},
      {0, "abcdefghijklmnopqrstu", false, "<WRAP:\"abcdefghi_jklmnopqr_stu\">", false},
      {0, "abcdefg hijklmn", true, "", false},
      {1, "12.345.678", false, "\"****\"", true},  // as many asterisks as fit between the margins
      {1, "12", false, "", false},
  };
  for (const Case& c : cases) {
    TLineObj row;
    row.AddCode(new TCodeIntegerObj(cik_BEGINCELL, c.Col));
    if (c.NoWrap) row.AddCode(new TCodeSingObj(csk_CELLNOWRAP));
    row.AddCode(new TCodeStrObj(0, c.Text));
    row.AddCode(new TCodeIntegerObj(cik_ENDCELL, c.Col));
    bool changed = !c.Changed;
    std::unique_ptr<TLineObj> out = TDivCalcObj().WrapRow(Docu, row, changed, &table);
    EXPECT_EQ(changed, c.Changed) << c.Text;
    if (!*c.Want) {
      EXPECT_EQ(out, nullptr) << c.Text;
      continue;
    }
    ASSERT_NE(out, nullptr) << c.Text;
    const TObjBase* code = out->CodeAt(c.NoWrap ? 2 : 1);
    EXPECT_EQ(code->AsText(), c.Want) << c.Text;
    if (const auto* w = dynamic_cast<const TCodeWrapObj*>(code)) {
      for (int32_t k = 0; k < w->GetPartCount(); ++k)
        EXPECT_NEAR(w->GetPartWidth(k), Docu.TextWidth(w->GetPart(k)), 1e-6) << c.Text;
    }
  }
  EXPECT_EQ(Docu.CurTable, Docu.DivTable) << "the current table is restored";
}

TEST_F(DocuTest, WrappedRowIsTallerAndKeepsItsMetrics) {
  Start();
  TTableObj table;
  table.GetCell(0)->SetWidth(2);
  table.CalcPositions();
  Docu.SetTableOn(true);
  Docu.SetTable(&table);
  Docu.BeginCell(0);
  Docu.AddText("kort");
  Docu.EndCell();
  Docu.NewLine();
  Docu.BeginCell(0);
  Docu.AddText("abcdefg hijklmn opqrstu");
  Docu.EndCell();
  Docu.NewLine();
  Docu.FinishDocument();
  const TPageObj& body = *Docu.GetPage(0)->Page;
  const TLineObj& one = *body.LineAt(0);
  const TLineObj& three = *body.LineAt(1);
  EXPECT_LT(one.IndexOfLineMetrics(), 0);
  ASSERT_GE(three.IndexOfLineMetrics(), 0);
  EXPECT_GT(three.Rec.Height_Line, 2.5 * one.Rec.Height_Line);
  EXPECT_NEAR(three.Rec.PosFromTop - three.Rec.LineTop, one.Rec.PosFromTop - one.Rec.LineTop + one.Rec.Height_Line,
              1e-9);
}

TEST_F(DocuTest, HeadDefinitionAndBlocksCrossed) {
  Start();
  Docu.BeginBlock("blok", bt_None);
  Docu.BeginTableHeadDef();
  Docu.AddText("Hoved");
  Docu.NewLine();
  Docu.SetTableOn(true);
  EXPECT_EQ(Docu.TableState, ts_HeadDef) << "table mode follows after the definition";
  Docu.EndBlock(bac_None);  // ends the definition begun in it
  EXPECT_EQ(Docu.TableState, ts_TableOn);
  Docu.EndTableHeadDef();
  Docu.BeginTableHeadDef();
  Docu.BeginBlock("indre", bt_None);
  Docu.AddText("i");
  Docu.NewLine();
  Docu.EndTableHeadDef();  // closes the block opened in it
  EXPECT_EQ(Docu.Blocks->Current, Docu.Blocks->Root.get());
  Lines(2);
  Docu.BeginBlock("aaben", bt_PageProtect);
  Lines(1, "A");
  Docu.FinishDocument();  // closes the open block
  EXPECT_EQ(PartText(*Docu.TblHead->Page), "i|");
  EXPECT_NE(PartText(*Docu.GetPage(0)->Page).find("Linje 2|A1|"), std::string::npos);
  EXPECT_EQ(Prompt->Messages, std::vector<std::string>{"EndTableHeadDef: OTblHeadCount=0"});
}


// ---- the accounts module's page rules ----
struct TSplitCell {
  float Width;
  uint8_t Fix;  // bit 0 left, 1 right, 2 right of the last part
  bool Auto;
};

std::unique_ptr<TTableObj> SplitTableOf(const std::vector<TSplitCell>& cells) {
  auto t = std::make_unique<TTableObj>();
  for (size_t i = 0; i < cells.size(); ++i) {
    TCellObj& c = *t->GetCell(static_cast<int32_t>(i));
    c.SetWidth(cells[i].Width);
    c.Rec.FixFlags = cells[i].Fix;
    c.Rec.Autowidth = cells[i].Auto;
  }
  t->CalcPositions();
  return t;
}

TEST(HorzLineTest, SplitTableCases) {
  struct Case {
    const char* Name;
    std::vector<TSplitCell> Cells;
    bool Split, Warned;
    std::vector<std::vector<int32_t>> Parts;
  };
  const Case cases[] = {
      {"three 8 cm cells", {{8, 0, false}, {8, 0, false}, {8, 0, false}}, true, false, {{0, 1}, {2}}},
      {"left-fixed on both parts; exactly full starts the next",
       {{3, 1, false}, {8, 0, false}, {8, 0, false}, {2, 0, false}}, true, false, {{0, 1}, {0, 2, 3}}},
      {"right-fixed ends every part", {{8, 0, false}, {8, 0, false}, {2, 2, false}, {8, 0, false}}, true, false,
       {{0, 1, 2}, {3, 2}}},
      {"right-fixed-last only on the last part", {{8, 0, false}, {8, 0, false}, {8, 0, false}, {1, 4, false}}, true,
       false, {{0, 1}, {2, 3}}},
      {"excess of at most 0,001", {{10, 0, false}, {9.0005f, 0, false}}, false, false, {}},
      {"excess only in Autowidth cells", {{8, 0, false}, {8, 0, false}, {30, 0, true}}, false, false, {}},
      {"first free cell cannot fit", {{10, 1, false}, {5, 2, false}, {8, 0, false}}, true, true, {{0, 1}}},
  };
  for (const Case& c : cases) {
    const auto table = SplitTableOf(c.Cells);
    THorzLineObj h;
    bool warned = false;
    EXPECT_EQ(h.SplitTable(*table, 19, warned), c.Split) << c.Name;
    EXPECT_EQ(warned, c.Warned) << c.Name;
    ASSERT_EQ(h.GetPartCount(), static_cast<int32_t>(c.Parts.size())) << c.Name;
    for (int32_t p = 0; p < h.GetPartCount(); ++p) {
      EXPECT_EQ(*h.GetPartCells(p), c.Parts[static_cast<size_t>(p)]) << c.Name << " part " << p;
      const TTableObj& part = *h.GetPartTable(p);
      ASSERT_EQ(part.GetCellCount(), static_cast<int32_t>(c.Parts[static_cast<size_t>(p)].size()));
      float x = 0;
      for (int32_t i = 0; i < part.GetCellCount(); ++i) {
        const auto& cell = *static_cast<const TCellObj*>(part.Cells->GetItem(i));
        EXPECT_FLOAT_EQ(cell.Rec.XPos, x) << c.Name << " part " << p << " cell " << i;
        x += cell.GetWidth();
      }
    }
  }
}

class PageRulesTest : public DocuTest {
protected:
  // Rows of a table of the given cells, each cell holding its letter and the row number.
  void TableRows(TTableObj& table, int rows) {
    Docu.SetTableOn(true);
    Docu.SetTable(&table);
    for (int r = 1; r <= rows; ++r) {
      for (int32_t c = 0; c < table.GetCellCount(); ++c) {
        Docu.BeginCell(static_cast<int16_t>(c));
        Docu.AddText(std::string(1, static_cast<char>('a' + c)) + std::to_string(r));
        Docu.EndCell();
      }
      Docu.NewLine();
    }
  }
  // Rows until four fifths of the first page are used.
  void FillPage() {
    int n = 0;
    while (Docu.PosY < 0.8 * Docu.PrintHeight) Lines(1, "R" + std::to_string(++n) + "-");
    ASSERT_EQ(Docu.GetPageCount(), 1);
  }
};

TEST_F(PageRulesTest, HorizontalSplitOnAndOff) {
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on ? "split on" : "split off");
    State.HorzSplitOn = on;
    Start();
    const auto table = SplitTableOf({{8, 0, false}, {8, 0, false}, {8, 0, false}});
    TableRows(*table, 2);
    Docu.FinishDocument();
    ASSERT_EQ(Docu.GetPageCount(), on ? 2 : 1);
    if (!on) {
      EXPECT_EQ(PartText(*Docu.GetPage(0)->Page), "a1|b1|c1|a2|b2|c2|");
      EXPECT_EQ(Docu.GetPage(0)->HorzPage->Count, 0);
      continue;
    }
    EXPECT_EQ(PartText(*Docu.GetPage(0)->Page), "a1|b1|a2|b2|");
    EXPECT_EQ(PartText(*Docu.GetPage(1)->Page), "c1|c2|");
    for (uint16_t p = 0; p < 2; ++p) {
      EXPECT_EQ(Docu.GetPage(p)->HorzPage->Count, 2);
      EXPECT_EQ(Docu.GetPage(p)->HorzPage->HorzPageNr, p);
    }
    // The second part is drawn from the left margin.
    Printer.Canvas.Clear();
    Docu.PaintPage(1);
    EXPECT_NEAR(DrawnAt(Printer, "c1").first, Trans.XToDevice(1), Trans.SizeXToDevice(0.5));
  }
}

TEST_F(PageRulesTest, TableThatCannotFitWarnsOncePerPrintout) {
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on ? "split on" : "split off");
    Prompt->Messages.clear();
    State.HorzSplitOn = on;
    Start();
    const auto table = SplitTableOf({{10, 1, false}, {5, 2, false}, {8, 0, false}});
    TableRows(*table, 150);
    Docu.FinishDocument();
    EXPECT_GE(Docu.GetPageCount(), 2) << "the printout goes on";
    EXPECT_EQ(Prompt->Messages, on ? std::vector<std::string>{"Error:Table does not fit page"}
                                   : std::vector<std::string>{});
  }
}

TEST_F(PageRulesTest, NestedProtectedBlockBreaksWithoutTheTableHead) {
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on ? "nested rule on" : "nested rule off");
    State.NestedBlockBreakOn = on;
    Start();
    Docu.SetTableOn(true);
    Docu.BeginTableHeadDef();
    Docu.AddText("Kolonne");
    Docu.NewLine();
    Docu.EndTableHeadDef();
    FillPage();
    Docu.BeginBlock("ydre", bt_None);
    Docu.BeginBlock("indre", bt_PageProtect);
    Lines(20, "B");
    Docu.EndBlock(bac_PageProtect);
    Docu.EndBlock(bac_None);
    Docu.FinishDocument();
    ASSERT_EQ(Docu.GetPageCount(), 2);
    EXPECT_EQ(PartText(*Docu.GetPage(1)->Page).substr(0, on ? 3 : 11), on ? "B1|" : "Kolonne|B1|");
  }
}

TEST_F(PageRulesTest, TopLevelProtectedBlockKeepsTheTableHead) {
  State.NestedBlockBreakOn = true;
  Start();
  Docu.SetTableOn(true);
  Docu.BeginTableHeadDef();
  Docu.AddText("Kolonne");
  Docu.NewLine();
  Docu.EndTableHeadDef();
  FillPage();
  Docu.BeginBlock("blok", bt_PageProtect);
  Lines(20, "B");
  Docu.EndBlock(bac_PageProtect);
  Docu.FinishDocument();
  ASSERT_EQ(Docu.GetPageCount(), 2);
  EXPECT_EQ(PartText(*Docu.GetPage(1)->Page).substr(0, 11), "Kolonne|B1|");
}

TEST_F(PageRulesTest, BlankTextsLetATallProtectedBlockStart) {
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on ? "blank rule on" : "blank rule off");
    State.BlankTextOn = on;
    Start();
    for (int i = 0; i < 2; ++i) {
      Docu.AddText("   ");
      Docu.NewLine();
    }
    Docu.BeginBlock("blok", bt_PageProtect);
    Lines(100, "B");
    Docu.EndBlock(bac_PageProtect);
    Docu.FinishDocument();
    const std::string first = PartText(*Docu.GetPage(0)->Page);
    EXPECT_EQ(first.find("B1|") != std::string::npos, on) << first.substr(0, 40);
  }
}

}  // namespace
