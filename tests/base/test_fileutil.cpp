// Separated parts of a text, heap short strings, object tests, the date-keeping file copy and
// temporary files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>

#include "base/fileutil.h"
#include "base/substrinstr.h"
#include "base/sysmulti.h"
#include "common/tempenv.h"

namespace fs = std::filesystem;

namespace {

TEST(SubStrInStr, SplitsAndJoins) {
  const struct {
    const char* text;
    std::vector<std::string> parts;
  } cases[] = {
      {"a", {"a"}},          {"a|b", {"a", "b"}},    {"a||b", {"a", "", "b"}},
      {"a|", {"a", ""}},     {"", {}},               {"A|B|", {"A", "B", ""}},
      {"|", {"", ""}},       {"|a", {"", "a"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TSubStrInStr s('|', c.text, 255);
    EXPECT_EQ(s.Parts, c.parts);
    EXPECT_EQ(s.GetCount(), static_cast<int>(c.parts.size()));
    EXPECT_EQ(s.GetText(), c.text);
  }
  // A separator of two bytes (one character of the code page in UTF-8): split only where both stand.
  const struct {
    const char* text;
    std::vector<std::string> parts;
  } wide[] = {
      {"a¤b", {"a", "b"}},  {"a¤¤b", {"a", "", "b"}}, {"¤", {"", ""}},
      {"x¤y¤", {"x", "y", ""}}, {"a\xC2" "b\xA4", {"a\xC2" "b\xA4"}},
  };
  for (const auto& c : wide) {
    SCOPED_TRACE(c.text);
    TSubStrInStr s(std::string_view("¤"), c.text, 255);
    EXPECT_EQ(s.Parts, c.parts);
    EXPECT_EQ(s.GetText(), c.text);
  }
}

TEST(SubStrInStr, SetSubStrKeepsTheJoinedLengthWithinMaxLen) {
  TSubStrInStr s('|', "A|BB", 12);
  s.SetSubStr(0, std::string(9, 'x'));  // 9 + 1 + 2 = 12
  EXPECT_EQ(s.GetText(), "xxxxxxxxx|BB");
  try {
    s.SetSubStr(0, std::string(10, 'y'));
    FAIL() << "no exception";
  } catch (const ESSISTooLong& e) {
    EXPECT_STREQ(e.what(), "SetSubStr:String too long");
  }
  EXPECT_EQ(s.GetText(), "xxxxxxxxx|BB");
  s.SetSubStr(1, "ææ");  // two bytes in the file, as "BB"
  EXPECT_EQ(s.GetSubStr(1), "ææ");
}

TEST(SubStrInStr, IndexAndCountErrors) {
  TSubStrInStr s('|', "A|B", 255);
  const struct {
    const char* name;
    std::function<void()> call;
    const char* message;
  } cases[] = {
      {"get", [&] { s.GetSubStr(2); }, "GetSubStr:Index out of range:2"},
      {"set", [&] { s.SetSubStr(5, "x"); }, "SetSubStr:Index out of range:5"},
      {"count", [&] { s.SetCount(-1); }, "SetCount:Value out of range:-1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.call();
      ADD_FAILURE() << "no exception";
    } catch (const ESubStrInStr& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  EXPECT_THROW(s.GetSubStr(2), ESSISIndexError);
  EXPECT_THROW(s.SetCount(-1), ESSISCountError);
  EXPECT_EQ(s.GetText(), "A|B");
}

TEST(SubStrInStr, SetCount) {
  TSubStrInStr s('|', "A", 255);
  s.SetCount(3);
  EXPECT_EQ(s.GetText(), "A||");
  s.SetCount(1);
  EXPECT_EQ(s.GetText(), "A");
  s.SetCount(0);
  EXPECT_EQ(s.GetCount(), 0);
  EXPECT_EQ(s.GetText(), "");
}

TEST(PStr, EmptyIsSharedAndSurvivesDispose) {
  const std::string* a = NewPStr("");
  const std::string* b = NewPStr("");
  EXPECT_EQ(a, b);
  DisposePStr(a);
  EXPECT_EQ(*b, "");
  const std::string* c = NewPStr("Hansen");
  EXPECT_EQ(*c, "Hansen");
  EXPECT_NE(c, a);
  DisposePStr(c);
  DisposePStr(nullptr);
}

struct TBase {
  virtual ~TBase() = default;
};
struct TDerived : TBase {};
struct TThrowsOnFree {
  ~TThrowsOnFree() noexcept(false) { throw 1; }
};

TEST(ObjectTests, ExactClassAndSafeFree) {
  TDerived d;
  TBase b;
  const TBase* asBase = &d;
  EXPECT_TRUE(IsExactClass<TDerived>(asBase));
  EXPECT_FALSE(IsExactClass<TBase>(asBase));  // a descendant does not count
  EXPECT_TRUE(IsExactClass<TBase>(&b));
  EXPECT_FALSE(IsExactClass<TBase>(static_cast<const TBase*>(nullptr)));
  EXPECT_EQ(FreeObjSafe(new TDerived), nullptr);
  auto* bad = new TThrowsOnFree;
  EXPECT_EQ(FreeObjSafe(bad), bad);  // the destructor ran and raised; nothing is left to free
}

TEST(Others, CompareBytesAndBoolText) {
  const char a[] = "abcdef", b[] = "abcxyz";
  EXPECT_TRUE(CompareBytes(a, b, 0));
  EXPECT_TRUE(CompareBytes(a, b, 3));
  EXPECT_FALSE(CompareBytes(a, b, 4));
  EXPECT_EQ(BoolToText(true), "TRUE");
  EXPECT_EQ(BoolToText(false), "FALSE");
}

class CopyKeepDateTest : public ::testing::Test {
protected:
  void Write(const std::string& name, const std::string& content) {
    std::ofstream(Root + "/" + name, std::ios::binary) << content;
  }
  std::string Read(const std::string& name) {
    std::ifstream f(Root + "/" + name, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  void SetDate(const std::string& name, time_t secs) {
    const timespec times[2] = {{secs, 0}, {secs, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, (Root + "/" + name).c_str(), times, 0), 0);
  }
  time_t Date(const std::string& name) {
    struct stat st{};
    stat((Root + "/" + name).c_str(), &st);
    return st.st_mtime;
  }
  TTempDir Dir;
  const std::string Root = Dir.Path.string();
};

TEST_F(CopyKeepDateTest, CopiesContentAndDate) {
  std::string content;
  for (int i = 0; i < 5000; ++i) content += static_cast<char>(i * 7);  // more than two blocks
  Write("KUNDE.9D1", content);
  SetDate("KUNDE.9D1", 1234567890);
  Write("copy.9D1", "old");
  EXPECT_TRUE(CopyFileKeepDate(Root + "/KUNDE.9D1", Root + "/copy.9D1", true));
  EXPECT_EQ(Read("copy.9D1"), content);
  EXPECT_EQ(Date("copy.9D1"), 1234567890);
}

TEST_F(CopyKeepDateTest, EmptyFileGivesEmptyCopyWithTheDate) {
  Write("empty", "");
  SetDate("empty", 1000000000);
  EXPECT_TRUE(CopyFileKeepDate(Root + "/EMPTY", Root + "/new", false));  // found whatever the case
  EXPECT_TRUE(fs::exists(Root + "/new"));
  EXPECT_EQ(Read("new"), "");
  EXPECT_EQ(Date("new"), 1000000000);
}

TEST_F(CopyKeepDateTest, MissingSourceCreatesNothing) {
  EXPECT_FALSE(CopyFileKeepDate(Root + "/missing", Root + "/new", true));
  EXPECT_FALSE(CopyFileKeepDate(Root + "/*", Root + "/new", true));
  EXPECT_TRUE(fs::is_empty(Root));
}

TEST_F(CopyKeepDateTest, SourceInUseIsReportedAndLeavesTheTargetWhole) {
  Write("src", "new");
  Write("dst", "old");
  TUntypedFile holder(Root + "/src");
  ASSERT_TRUE(ResetShared(holder, 1, 11, 0));  // another user has it alone
  try {
    CopyFileKeepDate(Root + "/src", Root + "/dst", true);
    FAIL() << "no exception";
  } catch (const ECFOnReadFileInUse& e) {
    EXPECT_EQ(std::string(e.what()), "OpenReadF:File in use\n\r" + Root + "/src");
  }
  EXPECT_FALSE(CopyFileKeepDate(Root + "/src", Root + "/dst", false));
  EXPECT_EQ(Read("dst"), "old");
}

TEST_F(CopyKeepDateTest, TargetInUseIsReportedAndKeptWhole) {
  Write("src", "new");
  Write("dst", "old");
  TUntypedFile reader(Root + "/dst");
  ASSERT_TRUE(ResetShared(reader, 1, 2, 0));  // read, others may not write
  EXPECT_THROW(CopyFileKeepDate(Root + "/src", Root + "/dst", true), ECFOnWriteFileInUse);
  EXPECT_FALSE(CopyFileKeepDate(Root + "/src", Root + "/dst", false));
  reader.Close();
  EXPECT_EQ(Read("dst"), "old");
  EXPECT_TRUE(CopyFileKeepDate(Root + "/src", Root + "/dst", false));
  EXPECT_EQ(Read("dst"), "new");
}

TEST_F(CopyKeepDateTest, CopyOntoItselfIsRefusedAndLosesNothing) {
  Write("src", "data");
  EXPECT_FALSE(CopyFileKeepDate(Root + "/src", Root + "/SRC", false));
  EXPECT_EQ(Read("src"), "data");
}

TEST_F(CopyKeepDateTest, MissingTargetFolderIsAnErrorNotAFile) {
  Write("src", "data");
  EXPECT_THROW(CopyFileKeepDate(Root + "/src", Root + "/no/such/dst", true), ECFOnWrite);
  EXPECT_FALSE(CopyFileKeepDate(Root + "/src", Root + "/no/such/dst", false));
}

TEST(TempFile, UniqueEmptyFilesInAPrivateFolder) {
  const std::string a = MakeTempFileName("KV_X");
  const std::string b = MakeTempFileName("KV_");
  EXPECT_NE(a, b);
  for (const auto& name : {a, b}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(fs::exists(name));
    EXPECT_EQ(fs::file_size(name), 0u);
    const std::string file = fs::path(name).filename().string();
    EXPECT_EQ(file.substr(0, 3), "KV_");
    EXPECT_EQ(file.substr(file.size() - 4), ".tmp");
    struct stat st{};
    stat(fs::path(name).parent_path().c_str(), &st);
    EXPECT_EQ(st.st_mode & 077, 0u);  // no one else may look in
    fs::remove(name);
  }
}

}  // namespace
