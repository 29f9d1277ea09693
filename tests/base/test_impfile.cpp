#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/impfile.h"
#include "common/tempenv.h"

namespace {

struct TFelt {
  std::string Tekst;
  bool Quoted;
  bool operator==(const TFelt&) const = default;
};

std::vector<TFelt> Felter(const TImpLineObj& l) {
  std::vector<TFelt> f;
  for (int32_t i = 0; i < l.GetFieldCount(); ++i) f.push_back({l.GetField(i)->GetText(), l.GetField(i)->Quoted});
  return f;
}

}  // namespace

TEST(SeparatorFile, SplitLineRules) {
  struct TCase {
    const char* Linje;
    std::vector<TFelt> Felter;
    bool Syntaksfejl;
  };
  const TCase cases[] = {
      {R"("a,b",c)", {{"a,b", true}, {"c", false}}, false},
      {"a,,b", {{"a", false}, {"", false}, {"b", false}}, false},
      {"a,", {{"a", false}, {"", false}}, false},
      {R"("abc")", {{"abc", true}}, false},
      {R"("")", {{"", true}}, false},
      {R"("a" ,b)", {{"a", true}, {"b", false}}, false},
      {R"(a, "b")", {{"a", false}}, true},
      {R"(a,"b)", {{"a", false}}, true},
      {R"(")", {}, true},
      {R"("a""b",c)", {{"a", true}}, true},
      {"   ", {{"", false}}, false},
      {"  x y  ", {{"x y", false}}, false},
      {" a , b ", {{"a ", false}, {" b", false}}, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Linje);
    TImpFileObj f("ingen", ",", "\"", "rem");
    const auto l = f.SplitLine(c.Linje);
    EXPECT_EQ(Felter(*l), c.Felter);
    EXPECT_EQ(l->GetLineText(), c.Linje);
    ASSERT_EQ(f.Errors.GetCount(), c.Syntaksfejl ? 1 : 0);
    if (c.Syntaksfejl) { EXPECT_EQ(static_cast<TImpSyntaksErrObj*>(f.Errors.GetItem(0))->Kind, 2); }
  }
  // A separator of two characters adds no empty field after a closing one.
  TImpFileObj lang("ingen", ";;", "\"", "");
  EXPECT_EQ(Felter(*lang.SplitLine("a;;")), (std::vector<TFelt>{{"a", false}}));
}

TEST(SeparatorFile, ReadingCountsSkippedLinesAndLeavesCommentsInColumnOne) {
  TTempDir dir;
  const std::string fil = dir.File("data.frr");
  WriteFileBytes(fil, "REM first\r\n\r\nRemark\r\n rem not a comment\r\n2100,1\n\xE6\xF8\xE5,2\r\nrem\r\n\r\n");
  TImpFileObj f(fil, " , ", "\"", " rem ");
  ASSERT_TRUE(f.OpenImport());
  std::vector<std::string> linjer;
  while (!f.Eof())
    if (auto l = f.GetNextLine()) linjer.push_back(l->GetLineText());
  EXPECT_EQ(linjer, (std::vector<std::string>{" rem not a comment", "2100,1", "æøå,2"}));
  EXPECT_EQ(f.LineNo, 8);
  f.CloseImport();
  EXPECT_FALSE(f.IsOpen);
}

TEST(SeparatorFile, OnlySkippedLinesLeftGiveNoLine) {
  TTempDir dir;
  const std::string fil = dir.File("data.frr");
  WriteFileBytes(fil, "a,b\r\nrem x\r\n\r\n");
  TImpFileObj f(fil, ",", "\"", "rem");
  ASSERT_TRUE(f.OpenImport());
  EXPECT_NE(f.GetNextLine(), nullptr);
  bool found = true;
  std::string line;
  f.ReadLine(found, line);
  EXPECT_FALSE(found);
  EXPECT_EQ(f.LineNo, 3);
  EXPECT_TRUE(f.Eof());
}

TEST(SeparatorFile, Failures) {
  TTempDir dir;
  const std::string fil = dir.File("data.frr");
  WriteFileBytes(fil, "a,b\r\n");
  TImpFileObj tab(fil, "\t", "\"", "");
  EXPECT_TRUE(tab.SepStr.empty());
  EXPECT_THROW(tab.OpenImport(), EImpEmptyErr);
  EXPECT_THROW(tab.SplitLine("a"), EImpEmptyErr);
  TImpFileObj ens(fil, "'", "'", "");
  EXPECT_THROW(ens.OpenImport(), EImpEqualErr);

  TImpFileObj f(fil, ",", "\"", "");
  EXPECT_THROW(f.Eof(), EImpError);
  EXPECT_THROW(f.CloseImport(), EImpNotOpen);
  bool found;
  std::string line;
  EXPECT_THROW(f.ReadLine(found, line), EImpNotOpen);
  ASSERT_TRUE(f.OpenImport());
  try {
    f.OpenImport();
    ADD_FAILURE() << "a second open must raise";
  } catch (const EImpError& e) {
    EXPECT_STREQ(e.what(), "ImportError: ImportError: Import already open");
  }

  TImpFileObj mangler(dir.File("mangler.frr"), ",", "\"", "");
  EXPECT_FALSE(mangler.OpenImport());
  TImpFileObj mappe(dir.Path, ",", "\"", "");
  EXPECT_FALSE(mappe.OpenImport());
  EXPECT_FALSE(mappe.IsOpen);
}

// A line of many fields is split field by field: 300 000 separators take no longer than
// reading them.
TEST(SeparatorFile, ALongLineSplitsInOnePass) {
  TImpFileObj f("ingen", ",", "\"", "rem");
  const auto l = f.SplitLine("\"a\"" + std::string(300000, ','));
  ASSERT_EQ(l->GetFieldCount(), 300001);
  EXPECT_EQ(Felter(*l).front(), (TFelt{"a", true}));
  EXPECT_EQ(l->GetField(300000)->GetText(), "");
  EXPECT_EQ(f.Errors.GetCount(), 0);
}
