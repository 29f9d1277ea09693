// The text-file device on the fixed-metric printer: characters of 50 pixels on a page of
// 4960 x 7015, lines of 102 pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "print/prtfixed.h"
#include "print/prttextfile.h"

namespace {

// The texts drawn as "x,y text" and the page changes, in order.
std::vector<std::string> Output(const TFixedMetricPrinter& p) {
  std::vector<std::string> out;
  for (const std::string& c : p.Canvas.Calls) {
    if (c.rfind("Text ", 0) == 0) {
      const size_t q = c.find(" \"");
      out.push_back(c.substr(5, q - 5) + " " + c.substr(q + 2, c.find("\" ", q + 2) - q - 2));
    } else if (c == "NewPage" || c == "BeginDoc" || c == "EndDoc") {
      out.push_back(c);
    }
  }
  return out;
}

TEST(TextFileDevice, ControlRulesAndLineBreaks) {
  struct TCase {
    const char* Name;
    int32_t FontHeight;
    std::function<void(TPrnTextFile&)> Write;
    std::vector<std::string> Expected;
  };
  const std::string wide(120, 'x');
  const TCase cases[] = {
      {"an over-wide line continues on the next line", 100, [&](TPrnTextFile& f) { f.WriteLn(wide); },
       {"BeginDoc", "0,0 " + std::string(99, 'x'), "0,102 " + std::string(21, 'x'), "EndDoc"}},
      {"a tab past the width starts a new line", 100,
       [](TPrnTextFile& f) { f.Write(std::string(98, 'a') + "\tb"); },
       {"BeginDoc", "0,0 " + std::string(98, 'a'), "0,102 b", "EndDoc"}},
      {"a tab goes to the next multiple of eight characters", 100, [](TPrnTextFile& f) { f.Write("a\tb\r\tc"); },
       {"BeginDoc", "0,0 a", "400,0 b", "800,0 c", "EndDoc"}},
      {"a form feed starts a new page", 100, [](TPrnTextFile& f) { f.Write("a\fb"); },
       {"BeginDoc", "0,0 a", "NewPage", "0,0 b", "EndDoc"}},
      {"an empty line advances by the character height", 100, [](TPrnTextFile& f) { f.Write("\n\na"); },
       {"BeginDoc", "0,200 a", "EndDoc"}},
      {"a text whose first character does not fit is dropped", 20000, [](TPrnTextFile& f) { f.WriteLn("ab"); },
       {"BeginDoc", "NewPage", "EndDoc"}},
      {"a font without width leaves tabs where they are", 0, [](TPrnTextFile& f) { f.Write("\t\t"); },
       {"BeginDoc", "EndDoc"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TFixedMetricPrinter p;
    p.Canvas.Font.Height = -c.FontHeight;
    auto f = AssignTQPrn(p);
    f->Rewrite();
    c.Write(*f);
    f->Close();
    EXPECT_EQ(Output(p), c.Expected);
    EXPECT_FALSE(p.Printing());
  }
}

TEST(TextFileDevice, ReachingTheBottomLessTwoLinesStartsANewPage) {
  TFixedMetricPrinter p;
  p.Canvas.Font.Height = -100;
  TPrnTextFile f(p);
  f.Rewrite();
  for (int i = 1; i <= 70; ++i) f.WriteLn("L" + std::to_string(i));
  f.Close();
  const std::vector<std::string> out = Output(p);
  // 67 lines of 102 pixels reach below 7015 - 2 x 102: line 68 opens page 2.
  const auto page = std::find(out.begin(), out.end(), "NewPage");
  ASSERT_NE(page, out.end());
  EXPECT_EQ(*(page - 1), "0,6732 L67");
  EXPECT_EQ(*(page + 1), "0,0 L68");
  EXPECT_EQ(std::count(out.begin(), out.end(), "NewPage"), 1);
}

TEST(TextFileDevice, OpenedForReadingReadsAndPrintsNothing) {
  TFixedMetricPrinter p;
  TPrnTextFile f(p);
  f.Reset();
  std::string line = "x";
  EXPECT_FALSE(f.ReadLn(line));
  EXPECT_EQ(line, "");
  f.WriteLn("ignored");
  f.Close();
  EXPECT_TRUE(p.Log.empty());
}

}  // namespace
