// Block ownership: the tax module's own blocks, and the comparison of the other modules' blocks
// in two customer files.
#include <gtest/gtest.h>

#include <memory>

#include "base/clock.h"
#include "data/blokejer.h"
#include "data/privdata.h"
#include "modeltestutil.h"

namespace {

TEST(BlokEjer, OwnBlocksByName) {
  struct Tilfaelde {
    const char* Navn;
    bool Egen;
  } tilfaelde[] = {{"STAMDATA", true},  {"SKATKUNDE", true}, {"UNDERSKUD", true},  {"DØDSBO", true},
                   {"LBNRKOMMENTAR", true}, {"OVERFOERSEL", true}, {"OPERATOERLIST", true},
                   {"PRKUNDE", false}, {"VIRKKUNDE", false}, {"UKENDT", false}};
  for (const Tilfaelde& t : tilfaelde) {
    SCOPED_TRACE(t.Navn);
    EXPECT_EQ(IsSkatBlok(t.Navn), t.Egen);
  }
}

class FremmedeBlokke : public ::testing::Test {
protected:
  // A customer file of named blocks; each block's version tells its contents apart.
  std::string Fil(const std::string& navn, std::initializer_list<std::pair<const char*, int>> blokke) {
    std::vector<std::unique_ptr<TPrvdDataBlockObj>> objs;
    std::vector<TPrvdNamedBlock> named;
    for (const auto& [n, v] : blokke) {
      auto b = std::make_unique<TPrvdDataBlockObj>();
      b->SetBookMarkStr(n);
      b->Version = v;
      named.push_back({n, b.get()});
      objs.push_back(std::move(b));
    }
    const std::string f = Dir.File(navn);
    WriteNewContainerFile(f, "", named);
    return f;
  }
  TClockOverride Clock{40178.5};
  TTempDir Dir;
};

TEST_F(FremmedeBlokke, OnlyTheOtherModulesBlocksCount) {
  const std::string kopi = Fil("kopi", {{"STAMDATA", 1}, {"SKATKUNDE", 1}, {"PRKUNDE", 1}, {"VIRKKUNDE", 1}});
  struct Tilfaelde {
    const char* Navn;
    std::initializer_list<std::pair<const char*, int>> Blokke;
    bool Samme;
  } tilfaelde[] = {
      {"the same file", {{"STAMDATA", 1}, {"SKATKUNDE", 1}, {"PRKUNDE", 1}, {"VIRKKUNDE", 1}}, true},
      {"own blocks changed", {{"STAMDATA", 2}, {"SKATKUNDE", 3}, {"DØDSBO", 1}, {"PRKUNDE", 1}, {"VIRKKUNDE", 1}},
       true},
      {"another order", {{"VIRKKUNDE", 1}, {"PRKUNDE", 1}, {"SKATKUNDE", 1}}, true},
      {"the accounts module saved its block", {{"STAMDATA", 1}, {"SKATKUNDE", 1}, {"PRKUNDE", 2}, {"VIRKKUNDE", 1}},
       false},
      {"the business block is gone", {{"STAMDATA", 1}, {"SKATKUNDE", 1}, {"PRKUNDE", 1}}, false},
      {"an unknown block appeared",
       {{"STAMDATA", 1}, {"SKATKUNDE", 1}, {"PRKUNDE", 1}, {"VIRKKUNDE", 1}, {"NYBLOK", 1}}, false},
  };
  int i = 0;
  for (const Tilfaelde& t : tilfaelde) {
    SCOPED_TRACE(t.Navn);
    const std::string nu = Fil("nu" + std::to_string(i++), t.Blokke);
    EXPECT_EQ(SammeFremmedeBlokke(kopi, nu), t.Samme);
    EXPECT_EQ(SammeFremmedeBlokke(nu, kopi), t.Samme);
  }
}

TEST_F(FremmedeBlokke, UnreadableFilesAreNeverTheSame) {
  const std::string kopi = Fil("kopi", {{"SKATKUNDE", 1}});
  EXPECT_FALSE(SammeFremmedeBlokke(kopi, Dir.File("findes-ikke")));
  WriteFileBytes(Dir.File("kort"), "kort");
  EXPECT_FALSE(SammeFremmedeBlokke(kopi, Dir.File("kort")));
  std::string bytes = ReadFileBytes(kopi);
  bytes.back() ^= 0x7F;  // the trailer points nowhere
  WriteFileBytes(Dir.File("skadet"), bytes);
  EXPECT_FALSE(SammeFremmedeBlokke(kopi, Dir.File("skadet")));
}

}  // namespace
