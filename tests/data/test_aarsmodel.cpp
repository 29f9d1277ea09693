// The header check of the earlier years' customer files: which block versions each year reads
// with either separator of the header's items, the refusal of a header that is not a customer
// file's, and the block kinds 2007 lacks.
#include <gtest/gtest.h>

#include "base/exception.h"
#include "base/strmdsk.h"
#include "data/aarsmodel.h"
#include "data/prvdhead.h"

namespace {

const std::string_view cSeparators[] = {PrvdHeaderSeparatorText, PrvdHeaderSeparator240};

std::string Joined(const std::vector<std::string>& items, std::string_view separator = PrvdHeaderSeparatorText) {
  std::string s;
  for (std::size_t i = 0; i < items.size(); ++i) s += (i ? std::string(separator) : "") + items[i];
  return s;
}

// The items of a full header whose item of Kind holds Version.
std::vector<std::string> ItemsWith(uint8_t kind, const std::string& version) {
  std::vector<std::string> items = SplitHeaderItems(BuildHeaderStr("Kunde"));
  items[kind + 2] = version;
  return items;
}

const char* const cBlocks[] = {"OPERATOERLIST", "NOGET", "STAMDATA", "SKATKUNDE", "UNDERSKUD", "VIRKKUNDE",
                               "PRKUNDE", "DØDSBO", "LBNRKOMMENTAR", "OVERFOERSEL"};

enum class TUdfald { Passes, Refused, Damaged };

// The check of Header for Block in a file of Year; LastHeaderVersion starts at 42.
TUdfald Check(const std::string& header, const char* block, int year, uint16_t& last) {
  last = 42;
  try {
    return CheckBlockHeader(header, block, year, last, "/data/2008/10002.8D1") ? TUdfald::Passes : TUdfald::Refused;
  } catch (const ESDDamagedFile& e) {
    EXPECT_NE(std::string(e.what()).find("/data/2008/10002.8D1 er beskadiget ved byte"), std::string::npos) << e.what();
    return TUdfald::Damaged;
  }
}

}  // namespace

TEST(AarsModelHeader, AcceptedVersionsPerYearWithEitherSeparator) {
  using enum TUdfald;
  struct Row { const char* Name; int Year; std::vector<std::string> Items; const char* Block; TUdfald Udfald; uint16_t Version; };
  const Row rows[] = {
      {"2008 tax customer 107", 2008, ItemsWith(BlockKindSkat, "107"), "SKATKUNDE", Passes, 107},
      {"2008 tax customer 108", 2008, ItemsWith(BlockKindSkat, "108"), "SKATKUNDE", Refused, 0},
      {"2008 losses 108", 2008, ItemsWith(BlockKindSkat, "108"), "UNDERSKUD", Refused, 0},
      {"2008 accounts 205", 2008, ItemsWith(BlockKindPr, "205"), "PRKUNDE", Passes, 205},
      {"2008 accounts 210", 2008, ItemsWith(BlockKindPr, "210"), "PRKUNDE", Refused, 0},
      {"2008 accounts off the list", 2008, ItemsWith(BlockKindPr, "111"), "PRKUNDE", Refused, 0},
      {"2008 master data 106", 2008, ItemsWith(BlockKindStamdata, "106"), "STAMDATA", Passes, 106},
      {"2008 master data 107", 2008, ItemsWith(BlockKindStamdata, "107"), "STAMDATA", Refused, 0},
      {"2007 master data 107", 2007, ItemsWith(BlockKindStamdata, "107"), "STAMDATA", Refused, 0},
      {"2007 estate 107", 2007, ItemsWith(BlockKindDoedsbo, "107"), "DØDSBO", Passes, 107},
      {"2007 estate 099", 2007, ItemsWith(BlockKindDoedsbo, "099"), "DØDSBO", Refused, 0},
      {"2008 comment 101", 2008, ItemsWith(BlockKindLbnr, "101"), "LBNRKOMMENTAR", Refused, 0},
      {"no number", 2008, ItemsWith(BlockKindSkat, "1x7"), "SKATKUNDE", Refused, 0},
      {"letters", 2007, ItemsWith(BlockKindSkat, "abc"), "SKATKUNDE", Refused, 0},
      {"no item of the kind", 2008, {"PRVD STREAM", "100", "NORM", "100", "Kunde"}, "SKATKUNDE", Passes, 100},
      // 2007 knows no carry-over block: its name is an ordinary block there, read at 100.
      {"2007 carry-over", 2007, ItemsWith(BlockKindOverfoersel, "101"), "OVERFOERSEL", Passes, 100},
      {"2008 carry-over", 2008, ItemsWith(BlockKindOverfoersel, "101"), "OVERFOERSEL", Refused, 0},
      // Headers that are no customer file's.
      {"neither NORM nor SYST", 2008, {"PRVD STREAM", "100", "FREM", "999", "999", "999", "999"}, "SKATKUNDE",
       Damaged, 0},
      {"another mark", 2007, {"PRVD STREEM", "100", "NORM", "100", "100", "100", "107"}, "SKATKUNDE", Damaged, 0},
      {"two items", 2008, {"PRVD STREAM", "100"}, "STAMDATA", Damaged, 0},
      {"the mark alone", 2008, {"PRVD STREAM"}, "SKATKUNDE", Damaged, 0},
      {"a stream header's text", 2007, {"DSTRMHEAD"}, "SKATKUNDE", Damaged, 0},
      {"empty header", 2008, {}, "PRKUNDE", Damaged, 0},
  };
  for (const Row& r : rows)
    for (std::string_view sep : cSeparators) {
      SCOPED_TRACE(std::string(r.Name) + (sep == PrvdHeaderSeparator240 ? ", separator 240" : ", separator 2"));
      uint16_t last = 0;
      EXPECT_EQ(Check(Joined(r.Items, sep), r.Block, r.Year, last), r.Udfald);
      // Only a pass changes the last version.
      EXPECT_EQ(last, r.Udfald == Passes ? r.Version : 42);
    }
}

TEST(AarsModelHeader, TheFirstSeparatorAfterTheMarkDecides) {
  using enum TUdfald;
  std::vector<std::string> items = ItemsWith(BlockKindSkat, "108");
  uint16_t last = 0;
  // The other separator inside the description is part of it.
  items.back() = "Kunde \x02 107";
  EXPECT_EQ(Check(Joined(items, PrvdHeaderSeparator240), "SKATKUNDE", 2008, last), Refused);
  items = ItemsWith(BlockKindSkat, "107");
  items.back() = "Tidligere år, ð";
  EXPECT_EQ(Check(Joined(items), "SKATKUNDE", 2008, last), Passes);
  EXPECT_EQ(last, 107);
  // A mark that goes on is still the mark; the separator is looked for after it.
  items[0] = "PRVD STREAM 2008";
  EXPECT_EQ(Check(Joined(items, PrvdHeaderSeparator240), "SKATKUNDE", 2008, last), Passes);
  // Mixed separators: items split at the first one, and the file type is no longer an item.
  const std::string mixed = "PRVD STREAM" + std::string(PrvdHeaderSeparator240) + "100" + PrvdHeaderSeparator +
                            "NORM" + PrvdHeaderSeparator + "100";
  EXPECT_EQ(Check(mixed, "SKATKUNDE", 2008, last), Damaged);
  // The 2009 reader keeps its own separator.
  uint16_t version = 0;
  std::string description;
  uint8_t fileType = 0;
  EXPECT_FALSE(ReadHeaderInfo(Joined(ItemsWith(BlockKindSkat, "107"), PrvdHeaderSeparator240), BlockKindSkat, version,
                              description, fileType));
}

TEST(AarsModelHeader, ThreeItemsGiveTheDefaultForEveryBlock) {
  for (std::string_view sep : cSeparators) {
    const std::string header = Joined({"PRVD STREAM", "100", "NORM"}, sep);
    for (int year : {2008, 2007})
      for (const char* block : cBlocks) {
        SCOPED_TRACE(std::to_string(year) + " " + block + " " + std::to_string(sep.size()));
        uint16_t last = 0;
        EXPECT_EQ(Check(header, block, year, last), TUdfald::Passes);
        EXPECT_EQ(last, 100);
      }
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
