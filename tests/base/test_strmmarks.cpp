// Many named blocks in one record-stream file: every block found by its name at its position
// through adds, removals, renames and replacements, in memory and after reopening, with the file's
// bytes those of a checked-in file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "base/objbase.h"
#include "base/strmdsk.h"
#include "base/strmmark.h"
#include "strmtestutil.h"

namespace {

constexpr int kBlokke = 3000;

std::string Navn(int i) { return "Blok " + std::to_string(i); }

// What a file should hold: per bookmark in its order, the name and the number stored there.
struct TForventet {
  std::vector<std::string> Navne;
  std::vector<int> Tal;
  void Fjern(const std::string& navn) {
    for (size_t i = 0; i < Navne.size(); ++i)
      if (Navne[i] == navn) {
        Navne.erase(Navne.begin() + static_cast<long>(i));
        Tal.erase(Tal.begin() + static_cast<long>(i));
        return;
      }
  }
};

// Each name of Want found at its own index; a name that went is found nowhere.
void ExpectFound(const TStrmBookMarks& marks, const TForventet& want, const std::vector<std::string>& gone) {
  ASSERT_EQ(marks.GetCount(), want.Navne.size());
  for (size_t i = 0; i < want.Navne.size(); ++i) {
    ASSERT_EQ(marks.IndexOfName(want.Navne[i]), static_cast<int32_t>(i)) << want.Navne[i];
    ASSERT_EQ(marks.GetBookMark(static_cast<int32_t>(i))->GetName(), want.Navne[i]);
  }
  for (const std::string& g : gone) EXPECT_EQ(marks.IndexOfName(g), -1) << g;
}

void ExpectReadable(const std::string& path, const TForventet& want, const std::vector<std::string>& gone) {
  TStrmDskObj r;
  r.BufSize = 4096;
  r.OpenReadOnly(path);
  ExpectFound(r.GetBookMarks(), want, gone);
  for (size_t i = 0; i < want.Navne.size(); i += 97) {
    auto obj = r.ReadBookMark(want.Navne[i]);
    ASSERT_TRUE(obj) << want.Navne[i];
    EXPECT_EQ(dynamic_cast<TObjInteger&>(*obj).Value, want.Tal[i]) << want.Navne[i];
  }
  const std::string& last = want.Navne.back();
  EXPECT_EQ(dynamic_cast<TObjInteger&>(*r.ReadBookMark(last)).Value, want.Tal.back());
  r.CloseStrm();
}

TEST(ManyNamedBlocks, FoundByNameThroughRemovesRenamesAndReopening) {
  TTempDir dir;
  const std::string path = dir.File("blokke.dat");
  TForventet want;
  std::vector<std::string> gone;
  {
    TStrmDskObj s;
    s.BufSize = 4096;
    s.OpenWriteStrm(path);
    s.WriteHeaderStr("BLOKKE");
    for (int i = 0; i < kBlokke; ++i) {
      s.AddBookMark(static_cast<int16_t>(i % 5), Navn(i));
      TObjInteger(i).Save(s);
      want.Navne.push_back(Navn(i));
      want.Tal.push_back(i);
    }
    TStrmBookMarks& marks = s.GetBookMarks();
    // A name twice: the first one is the one found, the second once the first is gone.
    s.AddBookMark(9, Navn(10));
    TObjInteger(-10).Save(s);
    EXPECT_EQ(marks.IndexOfName(Navn(10)), 10);
    int32_t len = 0;
    ASSERT_TRUE(marks.Remove(10, len, false, true));
    want.Navne.erase(want.Navne.begin() + 10);
    want.Tal.erase(want.Tal.begin() + 10);
    want.Navne.push_back(Navn(10));
    want.Tal.push_back(-10);
    // Renamed: the old name is gone, the new one found where the mark is; a rename onto a name
    // in use finds the earlier of the two.
    for (int i : {0, 500, 1999, 2999}) {
      const int32_t at = marks.IndexOfName(Navn(i));
      ASSERT_GE(at, 0);
      marks.GetBookMark(at)->SetName("Omdøbt " + std::to_string(i));
      want.Navne[static_cast<size_t>(at)] = "Omdøbt " + std::to_string(i);
      gone.push_back(Navn(i));
    }
    marks.GetBookMark(marks.IndexOfName(Navn(700)))->SetName(Navn(701));
    EXPECT_EQ(marks.IndexOfName(Navn(701)), 699);  // 700 moved down one by the removal above
    marks.GetBookMark(699)->SetName(Navn(700));
    // Removed without their blocks, from the front, the middle and the end.
    for (int i : {1, 1500, 2998}) {
      ASSERT_TRUE(marks.Remove(marks.IndexOfName(Navn(i)), len, false, true));
      want.Fjern(Navn(i));
      gone.push_back(Navn(i));
    }
    ExpectFound(marks, want, gone);
    s.CloseStrm();
  }
  ExpectReadable(path, want, gone);

  // Blocks cut out of the file move the later ones down; a replaced block goes last.
  for (int i : {2, 1200, 2997}) {
    TStrmDskObj s;
    ASSERT_TRUE(s.DeleteBookMark(path, Navn(i)));
    want.Fjern(Navn(i));
    gone.push_back(Navn(i));
  }
  {
    TStrmDskObj s;
    TObjInteger ny(123456);
    ASSERT_TRUE(s.UpdateBookMark(path, Navn(42), ny));
    want.Fjern(Navn(42));
    want.Navne.push_back(Navn(42));
    want.Tal.push_back(123456);
  }
  ExpectReadable(path, want, gone);

  // KV_FIXTURE_OUT=FILE writes the bytes, to renew the fixture after a deliberate change.
  if (const char* o = std::getenv("KV_FIXTURE_OUT")) WriteFileBytes(o, ReadFileBytes(path));
  const std::string fixture = ReadFileBytes(std::string(KV_FIXTURES) + "/strm/manyblocks.dat");
  ASSERT_FALSE(fixture.empty());
  EXPECT_TRUE(ReadFileBytes(path) == fixture) << "the bytes differ from the checked-in file";
}

}  // namespace
