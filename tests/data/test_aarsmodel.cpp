// The header check of the earlier years' customer files: which block versions each year reads,
// what a header that is not a customer file's gives, and the block kinds 2007 lacks.
#include <gtest/gtest.h>

#include "base/exception.h"
#include "data/aarsmodel.h"
#include "data/prvdhead.h"

namespace {

std::string Joined(const std::vector<std::string>& items) {
  std::string s;
  for (std::size_t i = 0; i < items.size(); ++i) s += (i ? std::string(1, PrvdHeaderSeparator) : "") + items[i];
  return s;
}

// A full header whose item of Kind holds Version.
std::string HeaderWith(uint8_t kind, const std::string& version) {
  std::vector<std::string> items = SplitHeaderItems(BuildHeaderStr("Kunde"));
  items[kind + 2] = version;
  return Joined(items);
}

const char* const cBlocks[] = {"OPERATOERLIST", "NOGET", "STAMDATA", "SKATKUNDE", "UNDERSKUD", "VIRKKUNDE",
                               "PRKUNDE", "DØDSBO", "LBNRKOMMENTAR", "OVERFOERSEL"};

}  // namespace

TEST(AarsModelHeader, AcceptedVersionsPerYear) {
  struct Row { const char* Name; int Year; std::string Header; const char* Block; bool Passes; uint16_t Version; };
  const Row rows[] = {
      {"2008 tax customer 107", 2008, HeaderWith(BlockKindSkat, "107"), "SKATKUNDE", true, 107},
      {"2008 tax customer 108", 2008, HeaderWith(BlockKindSkat, "108"), "SKATKUNDE", false, 0},
      {"2008 losses 108", 2008, HeaderWith(BlockKindSkat, "108"), "UNDERSKUD", false, 0},
      {"2008 accounts 205", 2008, HeaderWith(BlockKindPr, "205"), "PRKUNDE", true, 205},
      {"2008 accounts 210", 2008, HeaderWith(BlockKindPr, "210"), "PRKUNDE", false, 0},
      {"2008 accounts off the list", 2008, HeaderWith(BlockKindPr, "111"), "PRKUNDE", false, 0},
      {"2008 master data 106", 2008, HeaderWith(BlockKindStamdata, "106"), "STAMDATA", true, 106},
      {"2008 master data 107", 2008, HeaderWith(BlockKindStamdata, "107"), "STAMDATA", false, 0},
      {"2007 master data 107", 2007, HeaderWith(BlockKindStamdata, "107"), "STAMDATA", false, 0},
      {"2007 estate 107", 2007, HeaderWith(BlockKindDoedsbo, "107"), "DØDSBO", true, 107},
      {"2007 estate 099", 2007, HeaderWith(BlockKindDoedsbo, "099"), "DØDSBO", false, 0},
      {"2008 comment 101", 2008, HeaderWith(BlockKindLbnr, "101"), "LBNRKOMMENTAR", false, 0},
      {"no number", 2008, HeaderWith(BlockKindSkat, "1x7"), "SKATKUNDE", false, 0},
      {"neither NORM nor SYST", 2008, Joined({"PRVD STREAM", "100", "FREM", "999", "999", "999", "999"}),
       "SKATKUNDE", true, 100},
      {"no customer file's header", 2007, "DSTRMHEAD", "SKATKUNDE", true, 100},
      {"empty header", 2008, "", "PRKUNDE", true, 100},
      // 2007 knows no carry-over block: its name is an ordinary block there, read at 100.
      {"2007 carry-over", 2007, HeaderWith(BlockKindOverfoersel, "101"), "OVERFOERSEL", true, 100},
      {"2008 carry-over", 2008, HeaderWith(BlockKindOverfoersel, "101"), "OVERFOERSEL", false, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    uint16_t last = 42;
    EXPECT_EQ(CheckBlockHeader(r.Header, r.Block, r.Year, last), r.Passes);
    // A refused check leaves the last version as it was.
    EXPECT_EQ(last, r.Passes ? r.Version : 42);
  }
}

TEST(AarsModelHeader, ThreeItemsGiveTheDefaultForEveryBlock) {
  const std::string header = Joined({"PRVD STREAM", "100", "NORM"});
  for (int year : {2008, 2007})
    for (const char* block : cBlocks) {
      SCOPED_TRACE(std::to_string(year) + " " + block);
      uint16_t last = 0;
      EXPECT_TRUE(CheckBlockHeader(header, block, year, last));
      EXPECT_EQ(last, 100);
    }
}

TEST(AarsModelHeader, BlockKindsAndYears) {
  EXPECT_EQ(GetBlockKind("OVERFOERSEL", 2007), BlockKindAndet);
  EXPECT_EQ(GetBlockKind("OVERFOERSEL", 2008), BlockKindOverfoersel);
  EXPECT_EQ(GetBlockKind("LBNRKOMMENTAR", 2007), BlockKindLbnr);
  EXPECT_FALSE(IsBlockVersionValid(100, BlockKindOverfoersel, 2007));
  EXPECT_FALSE(IsBlockVersionValid(100, 10, 2008));
  // 2009 accepts what 2008 refuses.
  EXPECT_TRUE(IsVersionAccepted(108, BlockKindSkat));
  EXPECT_TRUE(IsVersionAccepted(210, BlockKindPr));
  for (int year : {2009, 2006, 0}) {
    SCOPED_TRACE(year);
    EXPECT_THROW(GetBlockKind("STAMDATA", year), ERangeError);
  }
}
