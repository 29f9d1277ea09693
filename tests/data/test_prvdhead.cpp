#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/exception.h"
#include "base/substrinstr.h"
#include "data/prvdhead.h"
#include "common/tempenv.h"

namespace fs = std::filesystem;

namespace {

std::string Join(std::initializer_list<std::string> items) {
  std::string s;
  bool first = true;
  for (const auto& i : items) {
    if (!first) s += '\x02';
    s += i;
    first = false;
  }
  return s;
}

}  // namespace

TEST(PrvdHeader, NewHeaderListsTheBlockVersions) {
  EXPECT_EQ(BuildHeaderStr(""), Join({"PRVD STREAM", "100", "NORM", "100", "100", "102", "102",
                                      "100", "210", "102", "100", "100", ""}));
  EXPECT_EQ(SplitHeaderItems(BuildHeaderStr("Kunde")).size(), 13u);
  EXPECT_THROW(BuildHeaderStr(std::string(220, 'x')), ESSISTooLong);
}

TEST(PrvdHeader, BlockKindsByExactName) {
  struct Row { const char* name; uint8_t kind; };
  const Row rows[] = {{"OPERATOERLIST", 1}, {"STAMDATA", 3}, {"SKATKUNDE", 4}, {"UNDERSKUD", 4},
                      {"VIRKKUNDE", 5},     {"PRKUNDE", 6},  {"DØDSBO", 7},    {"LBNRKOMMENTAR", 8},
                      {"OVERFOERSEL", 9},   {"stamdata", 2}, {"SKPROBJ", 2},   {"12345", 2}};
  for (const auto& r : rows) EXPECT_EQ(GetBlockKind(r.name), r.kind) << r.name;
}

TEST(PrvdHeader, ReadingVersionsByKind) {
  struct Row {
    const char* what;
    std::string header;
    uint8_t kind;
    bool valid;
    uint16_t version;
    std::string description;
    uint8_t fileType;
  };
  const std::string full = BuildHeaderStr("beskrivelse");
  const Row rows[] = {
      {"three items: every kind 100", Join({"PRVD STREAM", "100", "NORM"}), 6, true, 100, "", 0},
      {"three items, container", Join({"PRVD STREAM", "100", "SYST"}), 0, true, 100, "", 1},
      {"full header, master data", full, 3, true, 102, "beskrivelse", 0},
      {"full header, accounts", full, 6, true, 210, "beskrivelse", 0},
      {"mark may continue", Join({"PRVD STREAMX", "100", "NORM", "100", "d"}), 1, true, 100, "d", 0},
      {"four digits read as three", Join({"PRVD STREAM", "100", "NORM", "100", "100", "100", "1055", "x"}),
       4, true, 105, "x", 0},
      {"short header: missing kind gives 100", Join({"PRVD STREAM", "100", "NORM", "101", "d"}), 7,
       true, 100, "d", 0},
      {"not a number", Join({"PRVD STREAM", "100", "NORM", "1x0", "d"}), 1, true, 0, "d", 0},
      {"container version not a number", Join({"PRVD STREAM", "abc", "NORM"}), 0, false, 0, "", 0},
      {"other stream", "DEFAULT TSTRMHEADREC.USERSTR", 3, false, 100, "", 0},
      {"empty", "", 3, false, 100, "", 0},
      {"one item", "PRVD STREAM", 3, false, 100, "", 0},
      {"bad file type", Join({"PRVD STREAM", "100", "XXXX", "100"}), 1, false, 100, "", 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    uint16_t version = 1;
    std::string desc = "old";
    uint8_t type = 9;
    EXPECT_EQ(ReadHeaderInfo(r.header, r.kind, version, desc, type), r.valid);
    EXPECT_EQ(version, r.version);
    EXPECT_EQ(desc, r.description);
    EXPECT_EQ(type, r.fileType);
  }
  uint16_t v = 0;
  EXPECT_FALSE(AcceptHeader("DEFAULT TSTRMHEADREC.USERSTR", 3, v));  // not a container at all
  EXPECT_TRUE(AcceptHeader(full, 3, v));
}

// Headers read in turn, one again after another and one by another separator: each read is of
// the header given, never of the one read before it.
TEST(PrvdHeader, EachReadIsOfTheHeaderGiven) {
  const std::string a = Join({"PRVD STREAM", "100", "NORM", "100", "100", "101", "a"});
  const std::string b = Join({"PRVD STREAM", "100", "NORM", "100", "100", "099", "b"});
  const std::string c = "PRVD STREAM;100;SYST;100;100;117;c";
  struct Row { const std::string* header; std::string_view sep; uint16_t version; const char* description; uint8_t type; };
  const Row rows[] = {{&a, PrvdHeaderSeparatorText, 101, "a", 0}, {&b, PrvdHeaderSeparatorText, 99, "b", 0},
                      {&a, PrvdHeaderSeparatorText, 101, "a", 0}, {&c, ";", 117, "c", 1},
                      {&c, PrvdHeaderSeparatorText, 100, "", 0},  {&b, PrvdHeaderSeparatorText, 99, "b", 0}};
  for (const Row& r : rows) {
    uint16_t version = 0;
    std::string desc;
    uint8_t type = 9;
    const bool valid = ReadHeaderInfo(*r.header, 3, version, desc, type, r.sep);
    EXPECT_EQ(valid, r.version != 100) << r.description;
    if (valid) {
      EXPECT_EQ(version, r.version) << r.description;
    }
    EXPECT_EQ(desc, r.description);
    EXPECT_EQ(type, valid ? r.type : 0);
  }
  EXPECT_FALSE(ReadHeaderLayout(a).Unreadable[3]);
  EXPECT_TRUE(ReadHeaderLayout(b).Unreadable[3]);
  EXPECT_FALSE(ReadHeaderLayout(a).Unreadable[3]);
}

TEST(PrvdHeader, AcceptedVersions) {
  struct Row { uint16_t version; uint8_t kind; bool accepted; };
  const Row rows[] = {{151, 6, true},  {152, 6, false}, {105, 6, false}, {210, 6, true},
                      {100, 6, true},  {120, 3, true},  {121, 3, false}, {99, 3, false},
                      {101, 1, false}, {100, 1, true},  {100, 0, true},  {101, 0, false},
                      {120, 7, true},  {102, 4, true},  {100, 10, false}, {101, 9, false}};
  for (const auto& r : rows)
    EXPECT_EQ(IsVersionAccepted(r.version, r.kind), r.accepted) << r.version << " kind " << int(r.kind);
}

// What a header says of its layout: written by a later program, or with a version item this
// program cannot read. The last item is the description wherever it stands.
TEST(PrvdHeader, LayoutOfALaterProgramAndUnreadableItems) {
  struct Row {
    const char* what;
    std::string header;
    bool newer;
    int unreadable;  // the one kind whose item cannot be read, 0 none
  };
  auto full = [](std::size_t index, const std::string& value) {
    std::vector<std::string> items = SplitHeaderItems(BuildHeaderStr("d"));
    items.at(index) = value;
    std::string s;
    for (std::size_t i = 0; i < items.size(); ++i) s += (i ? "\x02" : "") + items[i];
    return s;
  };
  const Row rows[] = {
      {"this program's", BuildHeaderStr("d"), false, 0},
      {"three items", Join({"PRVD STREAM", "100", "NORM"}), false, 0},
      {"old five items: the last is the description", Join({"PRVD STREAM", "100", "NORM", "100", "abc"}), false, 0},
      {"container 999", full(1, "999"), true, 0},
      {"container 101", full(1, "101"), true, 0},
      {"master data 103, accepted but newer", full(5, "103"), true, 0},
      {"accounts 215", full(8, "215"), true, 0},
      {"accounts 152, a gap", full(8, "152"), false, 6},
      {"four digits read as three", full(5, "1020"), false, 0},
      {"not a number", full(6, "abc"), false, 4},
      {"empty", full(11, ""), false, 9},
      {"below any", full(3, "099"), false, 1},
      {"a kind this program does not know", Join({"PRVD STREAM", "100", "NORM", "100", "100", "102", "102", "100",
                                                   "210", "102", "100", "100", "100", "d"}), true, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    const TPrvdLayout l = ReadHeaderLayout(r.header);
    EXPECT_EQ(l.Newer, r.newer);
    for (int kind = 1; kind <= 9; ++kind) EXPECT_EQ(l.Unreadable[kind], kind == r.unreadable) << kind;
  }
  // The tax data's kind can be left to its own check.
  EXPECT_FALSE(ReadHeaderLayout(full(6, "999"), BlockKindSkat).Newer);
  EXPECT_TRUE(ReadHeaderLayout(full(6, "999")).Newer);
}

TEST(PrvdHeader, StampingWidensOldHeaders) {
  const std::string old5 = Join({"PRVD STREAM", "100", "NORM", "100", "gammel"});
  EXPECT_EQ(StampHeaderKindVersion(old5, 3),
            Join({"PRVD STREAM", "100", "NORM", "100", "100", "102", "102", "100", "210", "102",
                  "100", "100", "gammel"}));
  // Items that existed keep their text; only the chosen kind is replaced.
  const std::string mixed = Join({"PRVD STREAM", "100", "NORM", "100", "100", "101", "100", "100",
                                  "150", "100", "100", "100", "d"});
  EXPECT_EQ(SetHeaderKindVersion(mixed, 4, 102),
            Join({"PRVD STREAM", "100", "NORM", "100", "100", "101", "102", "100", "150", "100",
                  "100", "100", "d"}));
  EXPECT_EQ(SplitHeaderItems(SetHeaderKindVersion(mixed, 0, 100))[1], "100");
  EXPECT_THROW(SetHeaderKindVersion("", 3, 102), ERangeError);
  // Stamping an accepted header reads back as the current version.
  uint16_t v = 0;
  EXPECT_TRUE(AcceptHeader(StampHeaderKindVersion(old5, 6), 6, v));
  EXPECT_EQ(v, 210);
}

// Stamping a header of every item changes that one item in place: the same text the split and
// join give, for every kind, empty items, a description at the limit and one past it.
TEST(PrvdHeader, StampingAFullHeaderIsTheSplitAndJoin) {
  const auto full = [](const std::string& fifth, const std::string& description) {
    return Join({"PRVD STREAM", "100", "NORM", "100", fifth, "101", "100", "", "150", "100", "100", "100", description});
  };
  const struct {
    const char* Name;
    std::string Header;
  } cases[] = {
      {"old versions", full("100", "Kunde")},
      {"an empty item and no description", full("", "")},
      {"Danish letters", full("100", "Ærø Å")},
      // 54 characters before the description; stamping the empty item adds three.
      {"at the limit", full("100", std::string(240 - 57, 'd'))},
      {"at the limit unless the empty item is stamped", full("100", std::string(240 - 54, 'd'))},
      {"at the limit in characters, not in bytes", full("100", "øøø" + std::string(240 - 60, 'd'))},
      {"past the limit", full("100", std::string(240 - 53, 'd'))},
      {"twelve items", Join({"PRVD STREAM", "100", "NORM", "100", "100", "101", "100", "100", "150", "100", "100", "d"})},
      {"fourteen items", full("100", "d") + "\x02" "x"},
  };
  for (const auto& c : cases)
    for (uint8_t kind = 0; kind <= 9; ++kind) {
      SCOPED_TRACE(std::string(c.Name) + ", kind " + std::to_string(kind));
      std::string expected, stamped;
      bool expectedTooLong = false, stampedTooLong = false;
      try {
        expected = SetHeaderKindVersion(c.Header, kind, PrvdBlockVersions[kind]);
      } catch (const ESSISTooLong&) {
        expectedTooLong = true;
      }
      try {
        stamped = StampHeaderKindVersion(c.Header, kind);
      } catch (const ESSISTooLong&) {
        stampedTooLong = true;
      }
      EXPECT_EQ(stampedTooLong, expectedTooLong);
      EXPECT_EQ(stamped, expected);
    }
}

TEST(PrvdHeader, SplittingKeepsEmptyItems) {
  EXPECT_EQ(SplitHeaderItems(""), std::vector<std::string>{});
  EXPECT_EQ(SplitHeaderItems("a\x02"), (std::vector<std::string>{"a", ""}));
  EXPECT_EQ(SplitHeaderItems("a\x02\x02" "b"), (std::vector<std::string>{"a", "", "b"}));
  // The two-byte separator of character 240 (in memory UTF-8) steps over both bytes.
  EXPECT_EQ(SplitHeaderItems("aððb\x02ð", PrvdHeaderSeparator240), (std::vector<std::string>{"a", "", "b\x02", ""}));
}

TEST(PrvdYearFiles, DigitsAndNames) {
  EXPECT_EQ(YearDigitBack("1", 3), 8);
  EXPECT_EQ(YearDigitBack("9", 0), 9);
  EXPECT_EQ(PrevYearDigit("0"), 9);
  EXPECT_EQ(PrevYearDigit("9"), 8);
  EXPECT_EQ(PrevYearFileBase("1234", "/data", "9", 2009), "/data/2008/1234.8D");
  EXPECT_EQ(YearFileBase("1234", "/data/", "9", 2007, 2009), "/data/2007/1234.7D");
  EXPECT_THROW(PrevYearDigit("x"), Exception);
}

TEST(PrvdYearFiles, ListsSerialNumbersOneToNine) {
  TTempDir dir;
  const fs::path& root = dir.Path;
  fs::create_directories(root / "2008");
  fs::create_directories(root / "2007");
  for (const char* n : {"1234.8D1", "1234.8D3", "1234.8D9", "1234.8D10", "4321.8D2"})
    std::ofstream(root / "2008" / n) << "x";
  std::ofstream(root / "2007" / "1234.7d1") << "x";  // written on Windows in lower case
  std::vector<std::string> list;
  ListPrevYearFiles("1234", root.string(), "9", list, 2009);
  EXPECT_EQ(list, (std::vector<std::string>{"1234.8D1", "1234.8D3", "1234.8D9"}));
  EXPECT_TRUE(PrevYearFileExists("1234", root.string(), "9", 2009));
  EXPECT_FALSE(PrevYearFileExists("4321", root.string(), "9", 2009));
  EXPECT_TRUE(YearFileExists("1234", root.string(), "9", 2007, 2009));
  list.clear();
  ListYearFiles("1234", root.string(), "9", list, 2007, 2009);
  EXPECT_EQ(list, (std::vector<std::string>{"1234.7D1"}));
}
