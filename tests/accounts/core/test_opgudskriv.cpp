// How a filled statement tree prints: the golden listings of the default tree under the print
// options, the rules of a group's lines, sums and specification numbers, a missing line type,
// and the written income statement as a word processor reads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "accounts/core/records/prkunde.h"
#include "accounts/core/statements/notetabel.h"
#include "accounts/core/statements/opgnoder.h"
#include "accounts/core/statements/prprndef.h"
#include "accounts/core/settings/prsettings.h"
#include "accounts/core/statements/rootnode.h"
#include "accounts/core/settings/settings.h"
#include "accounts/core/statements/standardnote.h"
#include "base/prompt.h"
#include "common/doculayout.h"
#include "common/hiprintlisting.h"
#include "common/officeconvert.h"
#include "common/tempenv.h"
#include "print/hiprntnt.h"
#include "print/prtfixed.h"
#include "print/prtprog.h"
#include "print/prttableprint.h"
#include "print/printtestutil.h"
#include "printdeffixture.h"

namespace {

// Sums every node from the bottom up; a node without children keeps its amounts.
void SumAll(TBaseNodeObj& node) {
  for (int32_t i = 0; i < node.ChildCount(); ++i)
    if (auto* child = dynamic_cast<TBaseNodeObj*>(node.GetChild(i))) SumAll(*child);
  if (node.ChildCount() > 0) node.CalcSum();
}

// A factory that gives every heading a standard specification, for the groups whose own
// specification class is not at hand here.
struct TStdOnlyFactory : TPRSpecFactory {
  TPRPrintContext* Context = nullptr;
  uint8_t SpecTypeOfText(const std::string& text) override { return text.empty() ? 0 : 28; }
  std::unique_ptr<TBaseSpecObj> CreateSpecObj(const std::string&, bool twoColumns) override {
    return std::make_unique<TStdSpecObj>(28, twoColumns, Context);
  }
};

class OpgUdskriv : public ::testing::Test {
public:
  OpgUdskriv() {
    CreatePRSettings(Session);
    SetCouple(Session, false);
    Context.Session = &Session;
    Context.Settings = &Session.Settings;
    Context.SectionStore = &Store;
    Context.SpecFactory = &Factory;
    Store.BuildSectionDefs();
    NewRoot();
  }
  void NewRoot() {
    R = std::make_unique<TRootNodeObj>();
    Link(*R);
    R->LoadOptions();
  }
  void Link(TRootNodeObj& root) {
    root.LinkRoot(&Context);
    root.LinkParents();
  }
  template <class S, class V>
  void Set(const std::string& name, const V& value) {
    SettingAs<S>(*Session.Settings.FindSetting(name)).SetValue(value);
  }
  TIndKaINodeObj& Kai() { return dynamic_cast<TIndKaINodeObj&>(*R->IndOpg->FindIndOpgNode(1)); }

  // The test builder: a few lines in the personal income, the capital income and the
  // deductions, the business income, both totals, and one line of the wealth statement.
  void Fill() {
    auto& per = dynamic_cast<TIndPerNodeObj&>(*R->IndOpg->FindIndOpgNode(0));
    auto& ind = dynamic_cast<TIndPerIndNodeObj&>(*per.FindLeaf(0));
    ind.FindLeaf(0)->AddLine("Lønindkomst", 350000, 340000);
    ind.FindLeaf(0)->AddLine("Bestyrelseshonorar", 12000, 0);
    ind.FindLeaf(1)->AddLine("Feriepenge", 0, 1500);
    Kai().FindLeaf(6)->AddLine("Udbytte", 2500, 2000);
    Kai().FindLeaf(6)->AddLine("Gevinst", 0, 0);
    auto& lig = dynamic_cast<TIndLigNodeObj&>(*R->IndOpg->FindIndOpgNode(2));
    lig.FindLeaf(0)->AddLine("Fagforening", -3000, -2900);
    SumAll(*R->IndOpg);
    R->TaxableLine->Values[0] = 361500;
    R->TaxableLine->Values[1] = 340600;
    R->TotalLine->Values[0] = 361500;
    R->TotalLine->Values[1] = 340600;
    Link(*R);
  }
  // The body of a printout of Item, one line per section.
  std::vector<std::string> Body(TLeafObj& item) {
    THiPrintNT hi;
    TNoteListObj notes;
    notes.Context = &Context;
    item.Print(hi, &notes, true);
    Specs = notes.Count();
    THiPrintNT specs;
    notes.PrintSpecs(specs);
    SpecListing = HiPrintListing(specs);
    std::vector<std::string> lines;
    std::istringstream in(HiPrintListing(hi));
    for (std::string l; std::getline(in, l);)
      if (l.rfind("body ", 0) == 0) lines.push_back(l.substr(5));
    // A new printout starts with a blank of its own.
    if (!lines.empty() && lines.front() == "blank 0.01") lines.erase(lines.begin());
    return lines;
  }

  TSettingsSandbox Box;
  TPRKundeSession Session;
  TPRPrintContext Context;
  TfPRPrnDf Store{&Context};
  TPRSpecTable Factory{Session, &Context};
  TStdOnlyFactory StdOnly;
  std::unique_ptr<TRootNodeObj> R;
  int32_t Specs = 0;
  std::string SpecListing;
  std::shared_ptr<TScriptedPrompt> Script = std::make_shared<TScriptedPrompt>();
  TPromptOverride Prompt{Script};
};

TEST_F(OpgUdskriv, TheDefaultTreeUnderThePrintOptions) {
  struct Run {
    const char* Name;
    std::function<void(OpgUdskriv&)> Setup;
  };
  const Run runs[] = {
      {"defaults", [](OpgUdskriv&) {}},
      {"no last year", [](OpgUdskriv& t) { t.R->ExYear = false; }},
      {"zero lines too", [](OpgUdskriv& t) { t.R->NoZero = false; }},
      {"blank zeros", [](OpgUdskriv& t) { t.R->BlankZero = true; }},
      {"title on a line of its own", [](OpgUdskriv& t) { t.Set<TBooleanSetting>("OverEgenLinie", true); }},
      {"alternative layout", [](OpgUdskriv& t) { t.Context.Zazizezoz = true; }},
  };
  std::ostringstream all;
  for (const Run& r : runs) {
    SCOPED_TRACE(r.Name);
    NewRoot();
    Set<TBooleanSetting>("OverEgenLinie", false);
    Context.Zazizezoz = false;
    Fill();
    r.Setup(*this);
    THiPrintNT hi;
    TNoteListObj notes;
    notes.Context = &Context;
    R->IndOpg->Print(hi, &notes, true);
    R->ForOpg->Print(hi, &notes, true);
    all << "== " << r.Name << " (" << notes.Count() << " specifications)\n" << HiPrintListing(hi);
  }
  EXPECT_TRUE(Script->Messages.empty()) << Script->Messages.front();
  ExpectGolden("../accounts/opgudskriv_runs.txt", all.str());
}

// Only the total prints when taxable income equals it in the alternative layout.
TEST_F(OpgUdskriv, TheAlternativeLayoutHidesARepeatedTotal) {
  Fill();
  Context.Zazizezoz = true;
  const std::vector<std::string> lines = Body(*R->IndOpg);
  const auto has = [&](const char* text) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != l.npos; });
  };
  EXPECT_FALSE(has("SKATTEPLIGTIG INDKOMST"));
  EXPECT_TRUE(has("SAMLET INDKOMST"));

  NewRoot();
  Fill();
  R->TotalLine->Values[1] = 1;
  const std::vector<std::string> differing = Body(*R->IndOpg);
  EXPECT_TRUE(std::any_of(differing.begin(), differing.end(),
                          [](const std::string& l) { return l.find("SKATTEPLIGTIG INDKOMST") != l.npos; }))
      << "last year's amounts differ";
}

TBaseNodeObj& WithLines(TBaseNodeObj& group, const std::vector<std::pair<double, double>>& amounts) {
  int i = 0;
  for (const auto& [thisYear, lastYear] : amounts) group.AddLine("Linje " + std::to_string(++i), thisYear, lastYear);
  group.CalcSum();
  return group;
}

// The rules of the lines, sums and numbers, each on the one item it is about.
TEST_F(OpgUdskriv, TheRulesOfGroupsAndSections) {
  using TSetup = std::function<TLeafObj&(OpgUdskriv&)>;
  struct Case {
    const char* What;
    TSetup Setup;
    std::vector<std::string> Expected;
    int32_t Specs = 0;
    // Lines the numbered notes printed after the statement hold.
    std::vector<std::string> InSpec = {};
  };
  // Group 6 of the capital income: one line per amount pair.
  // The amounts are copied: the lambda outlives the list it was given.
  const auto group = [](std::vector<std::pair<double, double>> amounts,
                        std::function<void(OpgUdskriv&, TBaseNodeObj&)> adjust = {}) -> TSetup {
    return [=](OpgUdskriv& t) -> TLeafObj& {
      TBaseNodeObj& g = WithLines(*t.Kai().FindLeaf(6), amounts);
      if (adjust) adjust(t, g);
      return g;
    };
  };
  const auto each = [](TBaseNodeObj& g, auto f) {
    for (int32_t i = 0; i < g.ChildCount(); ++i) f(*g.GetChild(i));
  };
  const std::string heading = "OVERSKRIFTTYPE2_YES Anden kapitalindkomst|||| marks=1 target=2";
  // The blank line's one cell, padded by the printout.
  const std::string blank = "BLANKLINIE_YES  |" + std::string(15, ' ') + "|" + std::string(15, ' ') + "|" +
                            std::string(15, ' ') + "|" + std::string(16, ' ') + "target=2";
  const Case cases[] = {
      {"0 this year and 150 last year prints with last year", group({{0, 150}}),
       {heading, "NORMTYPE_YES Linje 1|||0|150 target=2"}},
      {"and not without it", group({{0, 150}}, [](OpgUdskriv& t, TBaseNodeObj&) { t.R->ExYear = false; }), {}},
      {"blank zero cells; the sum beside the last line",
       group({{0, 150}, {100, 0}}, [](OpgUdskriv& t, TBaseNodeObj&) { t.R->BlankZero = true; }),
       {heading, "NORMTYPE_YES Linje 1||||150 target=2", "BUNDTYPE_YES Linje 2||100|100| target=2"}},
      {"one indented line: its amount is the sum", group({{1000, 900}}),
       {heading, "NORMTYPE_YES Linje 1|||1.000|900 target=2"}},
      {"three indented lines: the sum beside the last", group({{100, 90}, {200, 180}, {1300, 270}}),
       {heading, "NORMTYPE_YES Linje 1||100||90 target=2", "NORMTYPE_YES Linje 2||200||180 target=2",
        "BUNDTYPE_YES Linje 3||1.300|1.600|270 target=2"}},
      {"past the specification threshold only the numbered sum",
       group({{100, 90}, {200, 180}, {300, 270}}, [](OpgUdskriv&, TBaseNodeObj& g) { g.SpecLimit = 2; }),
       {heading, "SUMTYPE_YES Anden kapitalindkomst|1||600|540 target=2"},
       1,
       {"Linje 1", "Linje 2", "Linje 3"}},
      {"at the threshold the lines",
       group({{100, 90}, {200, 180}}, [](OpgUdskriv&, TBaseNodeObj& g) { g.SpecLimit = 2; }),
       {heading, "NORMTYPE_YES Linje 1||100||90 target=2", "BUNDTYPE_YES Linje 2||200|300|180 target=2"}},
      {"every line numbered",
       group({{100, 90}, {200, 180}}, [](OpgUdskriv&, TBaseNodeObj& g) { g.SpecLimit = 0; }),
       {heading, "NORMTYPE_YES Linje 1|1|100||90 target=2", "BUNDTYPE_YES Linje 2|1|200|300|180 target=2"},
       1},
      {"only the sum up to two lines",
       group({{100, 90}, {200, 180}}, [](OpgUdskriv&, TBaseNodeObj& g) { g.OnlySumLimit = 2; }),
       {"SUMTYPE_YES Anden kapitalindkomst|||300|270 marks=1 target=2"}},
      {"no sum line",
       group({{100, 90}, {200, 180}}, [](OpgUdskriv&, TBaseNodeObj& g) { g.SumPlace = -1; }),
       {heading, "NORMTYPE_YES Linje 1||100||90 target=2", "BUNDTYPE_YES Linje 2||200||180 target=2"}},
      {"no sum line, but only the sum",
       group({{100, 90}, {200, 180}},
             [](OpgUdskriv&, TBaseNodeObj& g) {
               g.SumPlace = -1;
               g.OnlySumLimit = 0;
             }),
       {"SUMTYPE_YES Anden kapitalindkomst|||300|270 marks=1 target=2"}},
      {"blank lines after the heading, before and after the sum",
       group({{100, 90}},
             [=](OpgUdskriv&, TBaseNodeObj& g) {
               g.SumPlace = 0;
               g.BlankLines = blAfterHeading | blBeforeSum | blAfterSum;
               each(g, [](TLeafObj& l) { l.BlankLines = blAfterHeading; });
             }),
       {heading, blank, "NORMTYPE_YES Linje 1|||100|90 target=2", blank, blank,
        "SUMTYPE_YES Anden kapitalindkomst|||100|90 target=2", blank}},
      {"the hidden reserves group numbers the section's sum",
       [](OpgUdskriv& t) -> TLeafObj& {
         t.Context.SpecFactory = &t.StdOnly;
         auto& passiv = dynamic_cast<TForPassivNodeObj&>(*t.R->ForOpg->FindForOpgNode(1));
         auto& reserves = dynamic_cast<TForHensatNodeObj&>(*passiv.FindLeaf(2));
         TBaseNodeObj& hidden = WithLines(*reserves.FindLeaf(0), {{5000, 4000}});
         hidden.PrintMode = -1;
         hidden.SpecLimit = 0;
         reserves.CalcSum();
         return reserves;
       },
       {"OVERSKRIFTTYPE2_YES HENSÆTTELSER TIL UDSKUDT SKAT|||| target=2",
        "SUMTYPE_YES HENSÆTTELSER TIL UDSKUDT SKAT I ALT|1||5.000|4.000 marks=10 target=2"},
       1},
      {"an empty reserves section prints its heading only",
       [](OpgUdskriv& t) -> TLeafObj& {
         auto& passiv = dynamic_cast<TForPassivNodeObj&>(*t.R->ForOpg->FindForOpgNode(1));
         TLeafObj& reserves = *passiv.FindLeaf(2);
         reserves.PrintMode = 1;
         reserves.BlankLines = blBeforeSum | blAfterSum;
         return reserves;
       },
       {"OVERSKRIFTTYPE2_YES HENSÆTTELSER TIL UDSKUDT SKAT|||| target=2"}},
      {"one person's taxes print without the name",
       [](OpgUdskriv& t) -> TLeafObj& {
         auto& ind = dynamic_cast<TKapIndNodeObj&>(*t.R->KapFor->FindKapForNode(3));
         auto& zedi = dynamic_cast<TKapIndZediNodeObj&>(*ind.FindLeaf(1));
         WithLines(*zedi.FindLeaf(0), {{40000, 38000}});
         zedi.CalcSum();
         return zedi;
       },
       {"OVERSKRIFTTYPE2_YES Personlige skatter for 2009|||| target=2",
        "NORMTYPE_YES Linje 1|||40.000|38.000 marks=1 target=2",
        "SUMTYPE_YES Personlige skatter for 2009|||40.000|38.000 marks=0 target=2"}},
  };
  StdOnly.Context = &Context;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Context.SpecFactory = &Factory;
    NewRoot();
    TLeafObj& item = c.Setup(*this);
    Link(*R);
    EXPECT_EQ(Body(item), c.Expected);
    EXPECT_EQ(Specs, c.Specs);
    for (const std::string& text : c.InSpec) EXPECT_NE(SpecListing.find(text), std::string::npos) << text;
  }
}

// A line type the store lacks: one message, the item and what lies under it left out, the rest
// printed; the copy that printed changed, the original did not.
TEST_F(OpgUdskriv, AMissingLineTypeLeavesOutItsItemOnly) {
  Fill();
  auto& per = dynamic_cast<TIndPerNodeObj&>(*R->IndOpg->FindIndOpgNode(0));
  per.FindLeaf(0)->LineDef->SetNames({"OVERSKRIFTTYPE2", "UKENDT"});
  const std::unique_ptr<TObjBase> snapshot = R->CreateCopy();
  std::unique_ptr<TObjBase> copy = R->CreateCopy();
  auto& printed = static_cast<TRootNodeObj&>(*copy);
  Link(printed);
  const std::vector<std::string> lines = Body(*printed.IndOpg);
  ASSERT_EQ(Script->Messages.size(), 1u);
  EXPECT_EQ(Script->Messages[0], "Personlig indkomst : Liniedefinitionen \"UKENDT\" er ikke defineret");
  const auto has = [&](const char* text) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != l.npos; });
  };
  EXPECT_FALSE(has("Lønindkomst"));
  EXPECT_TRUE(has("Udbytte"));
  EXPECT_TRUE(has("SAMLET INDKOMST"));
  EXPECT_TRUE(R->IsEqual(snapshot.get()));
  EXPECT_FALSE(printed.IsEqual(snapshot.get())) << "printing adds the heading line types";
}

// The written income statement, read by a word processor, gives its texts and amounts in order.
TEST_F(OpgUdskriv, AWordProcessorReadsTheWrittenStatement) {
  Fill();
  THiPrintNT hi;
  TNoteListObj notes;
  notes.Context = &Context;
  R->IndOpg->Print(hi, &notes, true);
  hi.InitRTF(false, 29.7, 21, 2, 2, 2, 2, 1, 1);
  TTempDir dir("kvopg");
  const std::string folder = dir.Path.string();
  ASSERT_TRUE(hi.SaveRTF(dir.File("opgoerelse.rtf"), false));
  const std::vector<std::string> lines =
      OfficeTextLines(OfficeConvert(folder, "opgoerelse.rtf", "txt:Text (encoded):UTF8", "txt"));
  ASSERT_FALSE(lines.empty()) << "soffice wrote no text";
  const std::vector<std::string> expected = {"Lønindkomst", "350.000", "340.000", "Bestyrelseshonorar", "12.000",
                                             "362.000", "Udbytte", "2.500", "Fagforening", "-3.000",
                                             "SAMLET INDKOMST", "361.500"};
  std::vector<std::string> seen;
  size_t next = 0;
  for (const std::string& l : lines)
    if (next < expected.size() && l == expected[next]) seen.push_back(expected[next++]);
  EXPECT_EQ(seen, expected) << ::testing::PrintToString(lines);
}

// A long income statement laid out as the statement output lays it out (its page rules on):
// every row lies inside the body of its page, and every continuation page begins with the
// statement's heading.
TEST_F(OpgUdskriv, ALongStatementKeepsEveryRowInsideItsPages) {
  Fill();
  auto& per = dynamic_cast<TIndPerNodeObj&>(*R->IndOpg->FindIndOpgNode(0));
  auto& ind = dynamic_cast<TIndPerIndNodeObj&>(*per.FindLeaf(0));
  for (int i = 1; i <= 160; ++i) ind.FindLeaf(0)->AddLine("Honorar " + std::to_string(i), 1000.0 * i, 900.0 * i);
  SumAll(*R->IndOpg);
  Link(*R);
  TFixedMetricPrinter printer;
  TTablePrint table;
  TProgPrint prog{printer};
  prog.SetTable(&table);
  TPrtEngineState& state = prog.GetEngineState();
  state.BlankTextOn = state.NestedBlockBreakOn = state.HorzSplitOn = true;
  THiPrintNT hi;
  hi.ProgPrint = &prog;
  TNoteListObj notes;
  notes.Context = &Context;
  R->IndOpg->Print(hi, &notes, true);
  prog.OnCreatePrint = [&](TObjBase*) { hi.PrintBody(); };
  prog.SetTopMargin(2);
  prog.SetBotMargin(2);
  prog.BuildForPreview();
  const TDocuObj& docu = prog.GetDocument();
  ASSERT_GE(docu.GetPageCount(), 3);
  ExpectLinesInsideBody(docu, "income statement");
  ExpectContinuationHeadings(docu, {"Indkomstopgørelse for 2009", "Spec.", "2009", "2008"}, "income statement");
  for (int32_t p = 0; p < docu.GetPageCount(); ++p) EXPECT_FALSE(BodyHead(docu, p, 1).empty()) << "page " << p + 1;
  const std::vector<std::string> last = BodyHead(docu, docu.GetPageCount() - 1, 400);
  EXPECT_NE(std::find(last.begin(), last.end(), "SAMLET INDKOMST"), last.end()) << "its total on the last page";
}

}  // namespace

// Last year's column of the capital explanation prints only for accounts carried from last
// year's file: without one it is made up, also where it happens to end on last year's balance.
TEST_F(OpgUdskriv, TheCapitalExplanationLeavesOutALastYearNotCarriedFromLastYearsFile) {
  Session.CurrentPRKunde = std::make_unique<TPrvdPRKundeObj>();
  auto body = [&](double balanceSidsteAar) {
    NewRoot();
    TBaseNodeObj& ultimo = *R->KapFor->FindKapForNode(4);
    ultimo.AddLine("Egenkapital ultimo", 1200000, 960000);
    ultimo.CalcSum();
    auto& passiver = dynamic_cast<TForPassivNodeObj&>(*R->ForOpg->FindForOpgNode(1));
    passiver.FindLeaf(0)->Values[0] = 1200000;
    passiver.FindLeaf(0)->Values[1] = balanceSidsteAar;
    Link(*R);
    std::string all;
    for (const std::string& l : Body(*R->KapFor)) all += l + "\n";
    return all;
  };
  for (double balance : {960000.0, 1140000.0}) {
    SCOPED_TRACE(balance);
    const std::string ikkeOverfoert = body(balance);
    EXPECT_NE(ikkeOverfoert.find("1.200.000"), std::string::npos) << ikkeOverfoert;
    EXPECT_EQ(ikkeOverfoert.find("960.000"), std::string::npos) << ikkeOverfoert;
  }
  // Carried forward, the column stays, also where it disagrees (the build tells the difference).
  Session.Kunde().OverfoertFraVersion = 180;
  EXPECT_NE(body(960000).find("960.000"), std::string::npos);
  EXPECT_NE(body(1140000).find("960.000"), std::string::npos);
}
