#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "base/strmmark.h"
#include "base/substrinstr.h"
#include "common/kundefilskader.h"
#include "data/aabnkunde.h"
#include "data/anlaeg.h"
#include "data/doedsbo.h"
#include "data/privdata.h"
#include "data/prvdhead.h"
#include "data/prvdlbnr.h"
#include "data/prvdstrm.h"
#include "data/skprobj.h"
#include "data/stamdata.h"
#include "data/underskud.h"
#include "data/virkkunde.h"
#include "data/virkregnskopl.h"
#include "data/zedikunde.h"
#include "datatestutil.h"

namespace {

std::unique_ptr<TPrvdDataBlockObj> Block(const std::string& name, int32_t version = 0,
                                         const std::string& desc = "") {
  auto b = std::make_unique<TPrvdDataBlockObj>();
  b->SetBookMarkStr(name);
  b->Version = version;
  b->SetDescStr(desc);
  return b;
}

// A file with the given header user string and blocks, written by the stream directly.
void WriteContainer(const std::string& file, const std::string& user,
                    std::initializer_list<const TPrvdDataBlockObj*> blocks) {
  TPrvdStrmObj s;
  s.OpenWriteStrm(file);
  s.WriteHeaderStr(user);
  for (auto* b : blocks) {
    s.AddBookMark(0, b->GetBookMarkStr());
    b->Save(s);
  }
  s.CloseStrm();
}

std::string HeaderOf(const std::string& file) {
  TPrvdStrmObj s;
  return s.ReadFileHeaderStr(file);
}

int32_t VersionOfBlock(const std::string& file, const std::string& name) {
  TPrivDataObj a;
  auto obj = a.LoadBlock(file, name);
  auto* b = dynamic_cast<TPrvdDataBlockObj*>(obj.get());
  return b ? b->Version : -1;
}

std::string Join(std::initializer_list<std::string> items) {
  std::string s;
  for (const auto& i : items) s += (s.empty() && &i == items.begin() ? "" : "\x02") + i;
  return s;
}

}  // namespace

TEST(PrvdDataBlock, RecordLayoutAndCopy) {
  TTempDir dir;
  const std::string file = dir.File("a.9D1");
  auto b = Block("DØDSBO", 7, "Bo");
  WriteContainer(file, BuildHeaderStr(""), {b.get()});
  const std::string bytes = ReadFileBytes(file);
  // class id, description, name in Windows-1252, version
  EXPECT_EQ(bytes.substr(268, 2 + 3 + 7 + 4),
            LE<uint16_t>(8020) + PStr("Bo") + PStr("D\xD8" "DSBO") + LE<int32_t>(7));
  auto copy = b->CreateCopy();
  auto* c = dynamic_cast<TPrvdDataBlockObj*>(copy.get());
  ASSERT_TRUE(c);
  EXPECT_EQ(c->GetBookMarkStr(), "DØDSBO");
  EXPECT_EQ(c->Version, 7);
  EXPECT_EQ(c->GetDescStr(), "Bo");
}

TEST(PrvdAccess, LoadBlockByKindVersion) {
  TTempDir dir;
  const std::string file = dir.File("a.9D1");
  auto bo = Block("DØDSBO", 1);
  struct Row {
    const char* what;
    std::string header;
    const char* name;
    bool found, headerValid;
    uint16_t blockVersion;
  };
  const Row rows[] = {
      {"estate at 121 refused", SetHeaderKindVersion(BuildHeaderStr(""), 7, 121), "DØDSBO", false, false, 121},
      {"estate at 120 read", SetHeaderKindVersion(BuildHeaderStr(""), 7, 120), "DØDSBO", true, true, 120},
      {"name not bookmarked", BuildHeaderStr(""), "STAMDATA", false, true, 102},
      {"not a container", "ABC", "DØDSBO", false, false, 100},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    WriteContainer(file, r.header, {bo.get()});
    TPrivDataObj access;
    SetLastBlockVersion(100);
    auto obj = access.LoadBlock(file, r.name);
    EXPECT_EQ(obj != nullptr, r.found);
    EXPECT_EQ(access.HeaderValid, r.headerValid);
    EXPECT_EQ(access.BlockVersion, r.blockVersion);
    if (r.headerValid) { EXPECT_EQ(GetLastBlockVersion(), r.blockVersion); }
  }
}

TEST(PrvdAccess, LoadBlockOfAnInvalidStreamHeaderGivesNothing) {
  TTempDir dir;
  const std::string file = dir.File("a.9D1");
  WriteFileBytes(file, std::string(300, 'x'));
  TPrivDataObj access;
  EXPECT_EQ(access.LoadBlock(file, "STAMDATA"), nullptr);
  EXPECT_FALSE(access.HeaderValid);
}

TEST(PrvdAccess, SaveBlockAppendsOrReplacesOnlyThatBlock) {
  TTempDir dir;
  const std::string file = dir.File("a.9D1");
  auto one = Block("EN", 1), two = Block("TO", 2), three = Block("TRE", 3);
  TPrivDataObj access;
  ASSERT_TRUE(access.SaveBlock(file, true, *one, false));
  ASSERT_TRUE(access.SaveBlock(file, false, *two, true));
  ASSERT_TRUE(access.SaveBlock(file, false, *three, true));
  two->Version = 22;
  two->SetDescStr(std::string(100, 'd'));  // larger than before
  ASSERT_TRUE(access.SaveBlock(file, false, *two, true));
  EXPECT_EQ(VersionOfBlock(file, "EN"), 1);
  EXPECT_EQ(VersionOfBlock(file, "TO"), 22);
  EXPECT_EQ(VersionOfBlock(file, "TRE"), 3);
  TPrivDataObj all;
  ASSERT_TRUE(all.LoadAllFromFile(file));
  ASSERT_EQ(all.GetBlockCount(), 3);
  // The replaced block moves to the end; the others keep their order.
  EXPECT_EQ(BlockNameOf(*all.GetBlock(0)), "EN");
  EXPECT_EQ(BlockNameOf(*all.GetBlock(1)), "TRE");
  EXPECT_EQ(BlockNameOf(*all.GetBlock(2)), "TO");
  EXPECT_EQ(all.IndexOfBlock("TRE"), 1);
  EXPECT_EQ(all.IndexOfBlock("tre"), -1);
  EXPECT_EQ(all.GetBlock(3), nullptr);
}

TEST(PrvdAccess, SaveBlockStampsAnOldHeaderAndKeepsItsDescription) {
  TTempDir dir;
  const std::string file = dir.File("a.9D1");
  auto one = Block("LBNRKOMMENTAR");
  WriteContainer(file, Join({"PRVD STREAM", "100", "NORM", "100", "gammel fil"}), {one.get()});
  auto stam = Block("STAMDATA", 5);
  TPrivDataObj access;
  ASSERT_TRUE(access.SaveBlock(file, false, *stam, true));
  const auto items = SplitHeaderItems(HeaderOf(file));
  ASSERT_EQ(items.size(), 13u);
  EXPECT_EQ(items[5], "102");
  EXPECT_EQ(items[12], "gammel fil");
  EXPECT_EQ(VersionOfBlock(file, "STAMDATA"), 5);
  EXPECT_EQ(VersionOfBlock(file, "LBNRKOMMENTAR"), 0);
}

// A refused save must say so and leave the file exactly as it was.
TEST(PrvdAccess, RefusedSaveReportsFailureAndWritesNothing) {
  TTempDir dir;
  const std::string file = dir.File("a.9D1");
  auto one = Block("STAMDATA");
  WriteContainer(file, SetHeaderKindVersion(BuildHeaderStr(""), 3, 121), {one.get()});
  const std::string before = ReadFileBytes(file);
  TPrivDataObj access;
  auto stam = Block("STAMDATA", 9);
  EXPECT_FALSE(access.SaveBlock(file, false, *stam, true));
  EXPECT_EQ(ReadFileBytes(file), before);
  WriteFileBytes(file, "no container at all");
  EXPECT_FALSE(access.SaveBlock(file, false, *stam, true));
  EXPECT_EQ(ReadFileBytes(file), "no container at all");
}

TEST(PrvdAccess, SaveAllWritesANewContainerOnlyWhenAsked) {
  TTempDir dir;
  const std::string file = dir.File("BRUGERID.DAT");
  WriteFileBytes(file, "old");
  TPrivDataObj access;
  access.AddBlock(Block("B"));
  access.AddBlock(Block("A"));
  EXPECT_FALSE(access.SaveAllToFile(file, false));
  EXPECT_EQ(ReadFileBytes(file), "old");
  access.FileDescStr = "Brugere";
  ASSERT_TRUE(access.SaveAllToFile(file, true));
  EXPECT_EQ(SplitHeaderItems(HeaderOf(file)).back(), "Brugere");
  TPrivDataObj back;
  ASSERT_TRUE(back.LoadAllFromFile(file));
  ASSERT_EQ(back.GetBlockCount(), 2);
  EXPECT_EQ(BlockNameOf(*back.GetBlock(0)), "B");
  EXPECT_EQ(BlockNameOf(*back.GetBlock(1)), "A");
  EXPECT_EQ(dir.EntryCount(), 1u);  // no temporary file left
}

namespace {

// A block whose saving fails half-way, as a full disk would make it.
class TBrokenBlock : public TPrvdDataBlockObj {
public:
  void Save(TStrmDskObj& stream) const override {
    TPrvdDataBlockObj::Save(stream);
    throw ESDWriteError("TStrmDskObj.Write: IO-error:28", 28);
  }
};

}  // namespace

TEST(PrvdAccess, FailedRewriteLeavesTheOldFileWhole) {
  TTempDir dir;
  const std::string file = dir.File("BRUGERID.DAT");
  TPrivDataObj good;
  good.AddBlock(Block("OPERATOERLIST"));
  ASSERT_TRUE(good.SaveAllToFile(file, true));
  const std::string before = ReadFileBytes(file);
  TPrivDataObj bad;
  auto broken = std::make_unique<TBrokenBlock>();
  broken->SetBookMarkStr("OPERATOERLIST");
  bad.AddBlock(std::move(broken));
  EXPECT_THROW(bad.SaveAllToFile(file, true), ESDWriteError);
  EXPECT_EQ(ReadFileBytes(file), before);
  EXPECT_EQ(dir.EntryCount(), 1u);
  // A header that cannot be built is refused before anything is touched.
  TPrivDataObj longDesc;
  longDesc.FileDescStr = std::string(230, 'x');
  EXPECT_THROW(longDesc.SaveAllToFile(file, true), ESSISTooLong);
  EXPECT_EQ(ReadFileBytes(file), before);
}

TEST(PrvdAccess, LoadAllNeedsAcceptedContainerVersion) {
  TTempDir dir;
  const std::string file = dir.File("a.9D1");
  auto one = Block("EN");
  WriteContainer(file, SetHeaderKindVersion(BuildHeaderStr(""), 0, 101), {one.get()});
  TPrivDataObj access;
  access.AddBlock(Block("KEEP"));
  EXPECT_FALSE(access.LoadAllFromFile(file));
  ASSERT_EQ(access.GetBlockCount(), 1);
  EXPECT_EQ(BlockNameOf(*access.GetBlock(0)), "KEEP");
}

// A bookmarked block that cannot be read is an error, never a missing block.
TEST(PrvdAccess, DamagedBlockRaises) {
  TTempDir dir;
  const std::string file = dir.File("a.9D1");
  const std::string header = HeadBytes(BuildHeaderStr(""));
  struct Row {
    const char* what;
    std::string body;
  };
  const Row rows[] = {
      {"unknown class id", LE<uint16_t>(7777) + std::string(20, '\0')},
      {"record cut short", LE<uint16_t>(8020) + PStr("")},
      {"name length beyond the file", LE<uint16_t>(8020) + std::string(1, '\xFF')},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    const int32_t tailPos = 268 + static_cast<int32_t>(r.body.size());
    WriteFileBytes(file, header + r.body + TailBytes({{268, "STAMDATA"}}, tailPos));
    TPrivDataObj access;
    EXPECT_THROW(access.LoadBlock(file, "STAMDATA"), EStrmDskError);
    TPrivDataObj all;
    EXPECT_THROW(all.LoadAllFromFile(file), EStrmDskError);
  }
}

TEST(PrvdAccess, MissingFileRaisesTheOpenError) {
  TTempDir dir;
  TPrivDataObj access;
  EXPECT_THROW(access.LoadBlock(dir.File("none.9D1"), "STAMDATA"), ESDFileNotFound);
  auto b = Block("X");
  EXPECT_THROW(access.SaveBlock(dir.File("none.9D1"), false, *b, true), ESDFileNotFound);
}

namespace {

class TCountingValidator : public TPrvdBlockHeaderValidatorObj {
public:
  bool Validate(const std::string& headerStr, const TStrmBookMarkHeader& header) override {
    SeenHeader = headerStr;
    SeenVersion = header.Version;
    return Accept;
  }
  bool Accept = true;
  std::string SeenHeader;
  int32_t SeenVersion = -1;
};

}  // namespace

TEST(PrvdAccess, BlockWithBookmarkHeader) {
  TTempDir dir;
  const std::string file = dir.File("a.9D1");
  auto plain = Block("PLAIN");
  WriteContainer(file, BuildHeaderStr("x"), {plain.get()});
  TStrmBookMarkHeader header;
  header.Version = 101;
  auto data = Block("", 44);
  TPrvdStrmObj s;
  ASSERT_TRUE(s.UpdateBookMarkExt(file, "WITHHEAD", &header, *data));

  TCountingValidator v;
  TPrivDataObj access;
  std::unique_ptr<TStrmBookMarkHeader> got;
  auto obj = access.LoadBlockWithHeader(file, "WITHHEAD", got, v);
  ASSERT_TRUE(obj);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->Version, 101);
  EXPECT_EQ(v.SeenVersion, 101);
  EXPECT_EQ(v.SeenHeader, BuildHeaderStr("x"));
  EXPECT_EQ(dynamic_cast<TPrvdDataBlockObj&>(*obj).Version, 44);
  EXPECT_TRUE(access.HeaderValid);
  EXPECT_EQ(access.BlockHeader, nullptr);

  v.Accept = false;
  EXPECT_EQ(access.LoadBlockWithHeader(file, "WITHHEAD", got, v), nullptr);
  EXPECT_FALSE(access.HeaderValid);
  // A block without a header gives nothing and leaves HeaderValid alone.
  v.Accept = true;
  EXPECT_EQ(access.LoadBlockWithHeader(file, "PLAIN", got, v), nullptr);
  EXPECT_EQ(got, nullptr);
  EXPECT_FALSE(access.HeaderValid);
}

namespace {

// A block of a class no module has, named as blocks are.
class TTestObj : public TPrvdDataBlockObj {
public:
  TTestObj() { SetBookMarkStr("SKATTILPR"); }
  explicit TTestObj(TStrmDskObj& s) : TPrvdDataBlockObj(s), Value(ReadValue<int32_t>(s)) {}
  uint16_t GetClassId() const override { return 30001; }
  void Save(TStrmDskObj& s) const override {
    TPrvdDataBlockObj::Save(s);
    WriteValue<int32_t>(s, Value);
  }
  int32_t Value = 0;
};

class TTestLoad : public TPrvdObjLoad {
public:
  explicit TTestLoad(int* asked) : Asked(asked) {}
  std::unique_ptr<TObjStrmBase> CreateObj(uint16_t id, TStrmDskObj& s) override {
    ++*Asked;
    if (id == 30001) return std::make_unique<TTestObj>(s);
    return nullptr;
  }
  int* Asked;
};

// A customer file whose SKATTILPR block is a TTestObj of Value 42.
std::string TestObjFile(const TTempDir& dir) {
  const std::string file = dir.File("a.9D1");
  TTestObj obj;
  obj.Value = 42;
  TPrvdStrmObj s;
  s.OpenWriteStrm(file);
  s.WriteHeaderStr(BuildHeaderStr(""));
  s.AddBookMark(0, "SKATTILPR");
  obj.Save(s);
  auto stam = Block("STAMDATA");
  s.AddBookMark(0, "STAMDATA");
  stam->Save(s);
  s.CloseStrm();
  return file;
}

}  // namespace

TEST(PrvdStream, RegisteredLoadersKnowFurtherIds) {
  TTempDir dir;
  const std::string file = TestObjFile(dir);
  TPrivDataObj access;
  EXPECT_THROW(access.LoadBlock(file, "SKATTILPR"), ESDDamagedFile);  // no loaders yet
  int askedFirst = 0, askedSecond = 0;
  TPrvdLoaderScope scope;
  EXPECT_EQ((new TPrvdObjLoad)->Register(), 0);
  EXPECT_EQ((new TTestLoad(&askedFirst))->Register(), 1);
  EXPECT_EQ((new TTestLoad(&askedSecond))->Register(), 2);
  EXPECT_EQ(PrvdLoaders()->GetCount(), 3);
  auto back = access.LoadBlock(file, "SKATTILPR");
  ASSERT_TRUE(back);
  EXPECT_EQ(dynamic_cast<TTestObj&>(*back).Value, 42);
  // Asked once: by the open's check of every block's records, whose object the read takes.
  EXPECT_EQ(askedFirst, 1);
  EXPECT_EQ(askedSecond, 0);  // the first loader that knows the id wins
  // The file as it was is not judged again at its next open: container classes never reach the
  // loaders, and the check asks for the other block no more.
  ASSERT_TRUE(access.LoadBlock(file, "STAMDATA"));
  EXPECT_EQ(askedFirst, 1);
  // The check's object is handed out once: the block read again is read from the file.
  auto igen = access.LoadBlock(file, "SKATTILPR");
  ASSERT_TRUE(igen);
  EXPECT_NE(igen.get(), back.get());
  EXPECT_EQ(dynamic_cast<TTestObj&>(*igen).Value, 42);
  EXPECT_EQ(askedFirst, 2);
  // Changed, it is judged again.
  std::string bytes = ReadFileBytes(file);
  WriteFileBytes(file + ".ny", bytes);
  std::filesystem::rename(file + ".ny", file);
  ASSERT_TRUE(access.LoadBlock(file, "STAMDATA"));
  EXPECT_EQ(askedFirst, 3);
}

// A stream remembers which loader made an id, yet asks the loaders of the list that stands at each
// read: one freed or swapped for another is never asked again.
TEST(PrvdStream, AStreamAsksTheLoadersOfTheListThatStandsNow) {
  TTempDir dir;
  const std::string file = TestObjFile(dir);
  TPrvdStrmObj s;
  s.OpenReadOnly(file);
  TStreamCloser closer(s);
  const auto value = [&] {
    auto obj = s.ReadBookMark("SKATTILPR");
    auto* t = dynamic_cast<TTestObj*>(obj.get());
    return t ? t->Value : -1;
  };
  int askedFirst = 0, askedSecond = 0, askedThird = 0;
  {
    TPrvdLoaderScope scope;
    (new TTestLoad(&askedFirst))->Register();
    EXPECT_EQ(value(), 42);
    EXPECT_EQ(value(), 42);
    EXPECT_EQ(askedFirst, 2);
  }
  {
    TPrvdLoaderScope scope;
    (new TPrvdObjLoad)->Register();
    (new TTestLoad(&askedSecond))->Register();
    EXPECT_EQ(value(), 42);
    // A loader registered later does not take an id from the one before it.
    (new TTestLoad(&askedThird))->Register();
    EXPECT_EQ(value(), 42);
    EXPECT_EQ(askedSecond, 2);
    EXPECT_EQ(askedThird, 0);
  }
  {
    TPrvdLoaderSwap swap;
    EXPECT_THROW(value(), ESDIdNotFound);  // no list's loader knows the id
  }
  EXPECT_THROW(value(), ESDIdNotFound);
  EXPECT_EQ(askedFirst, 2);
  EXPECT_EQ(askedSecond, 2);
}

TEST(PrvdAccess, TracesWhenAskedFor) {
  TTempDir dir;
  const std::string file = dir.File("a.9D1");
  TPrivDataObj access;
  access.StrmSaveFile = dir.File("save.txt");
  access.StrmLoadFile = dir.File("load.txt");
  auto b = Block("STAMDATA");
  ASSERT_TRUE(access.SaveBlock(file, true, *b, false));
  ASSERT_TRUE(access.LoadBlock(file, "STAMDATA"));
  const std::string save = ReadFileBytes(access.StrmSaveFile), load = ReadFileBytes(access.StrmLoadFile);
  EXPECT_EQ(save.rfind("FILPOS   REGID", 0), 0u) << save;
  EXPECT_NE(save.find("268      8020"), std::string::npos) << save;
  EXPECT_NE(load.find("8020"), std::string::npos) << load;
}

// A header that would grow beyond its limit when stamped refuses the save before any write.
TEST(PrvdAccess, HeaderTooLongToStampLeavesTheFile) {
  TTempDir dir;
  const std::string file = dir.File("a.9D1");
  auto one = Block("LBNRKOMMENTAR");
  // five items with a long description: stamping adds eight more items
  WriteContainer(file, Join({"PRVD STREAM", "100", "NORM", "100", std::string(215, 'd')}), {one.get()});
  const std::string before = ReadFileBytes(file);
  TPrivDataObj access;
  auto stam = Block("STAMDATA");
  EXPECT_THROW(access.SaveBlock(file, false, *stam, true), ESSISTooLong);
  EXPECT_EQ(ReadFileBytes(file), before);
}

// Every block reader of the container reads a block up to where the next one begins: a record
// followed by bytes it did not read (a list count lowered, bytes appended) is damage that names the
// file and the block, never a shorter block; the file stays as it was.
TEST(PrvdAccess, ABlockNotReadToItsEndIsDamage) {
  TTempDir dir;
  const std::string file = dir.File("a.9D1");
  auto first = Block("STAMDATA", 1);
  auto second = Block("SKATKUNDE", 2);
  TStrmBookMarkHeader header;
  header.Version = 101;
  auto data = Block("", 44);
  for (const char* name : {"STAMDATA", "ANLAEG2SK"}) {
    SCOPED_TRACE(name);
    WriteContainer(file, BuildHeaderStr("x"), {first.get(), second.get()});
    TPrvdStrmObj s;
    ASSERT_TRUE(s.UpdateBookMarkExt(file, "ANLAEG2SK", &header, *data));
    // The block rewritten with a byte behind its record comes last; the master data are then
    // moved in front of the tax data again, so that their end is the next block's start.
    WriteFileBytes(file, kundefilskader::MedBytesEfter(ReadFileBytes(file), name, 1));
    if (std::string(name) == "STAMDATA") {
      ASSERT_TRUE(s.UpdateBookMark(file, "SKATKUNDE", *second));
    }
    const std::string bad = ReadFileBytes(file);
    auto damaged = [&](const std::function<void()>& read) {
      try {
        read();
        ADD_FAILURE() << "read";
      } catch (const ESDDamagedFile& e) {
        EXPECT_NE(std::string(e.what()).find(file + " er beskadiget: blokken " + std::string(name)), std::string::npos) << e.what();
      }
    };
    TPrivDataObj access;
    if (std::string(name) == "STAMDATA") damaged([&] { (void)access.LoadBlock(file, name); });
    TCountingValidator v;
    std::unique_ptr<TStrmBookMarkHeader> got;
    if (std::string(name) == "ANLAEG2SK") damaged([&] { (void)access.LoadBlockWithHeader(file, name, got, v); });
    if (std::string(name) == "STAMDATA") damaged([&] { (void)access.LoadAllFromFile(file); });
    // Bytes behind a block of this program's belong to no block: the whole file is damaged, and
    // another block's read says so; another program's hand-over is its reader's to judge.
    if (std::string(name) == "STAMDATA") damaged([&] { (void)access.LoadBlock(file, "SKATKUNDE"); });
    else EXPECT_NE(access.LoadBlock(file, "SKATKUNDE"), nullptr);
    EXPECT_EQ(ReadFileBytes(file), bad);
  }
}

// A block whose first record cannot be read as a header is found but not read: the caller that
// knows its blocks always have one can call it damaged.
TEST(PrvdAccess, ABlockWithoutAReadableHeaderIsFoundButNotRead) {
  TTempDir dir;
  const std::string file = dir.File("a.9D1");
  auto plain = Block("PLAIN");
  WriteContainer(file, BuildHeaderStr("x"), {plain.get()});
  TRaaBlok raa(LE<uint16_t>(7777) + std::string(20, '\0'));
  TPrvdStrmObj s;
  ASSERT_TRUE(s.UpdateBookMark(file, "BROKEN", raa));
  TCountingValidator v;
  TPrivDataObj access;
  std::unique_ptr<TStrmBookMarkHeader> got;
  EXPECT_EQ(access.LoadBlockWithHeader(file, "BROKEN", got, v), nullptr);
  EXPECT_EQ(got, nullptr);
  EXPECT_TRUE(access.BlockFound);
  EXPECT_EQ(access.LoadBlockWithHeader(file, "NONE", got, v), nullptr);
  EXPECT_FALSE(access.BlockFound);
}

// Every block a customer file holds is stored under a name the check of its bookmarks knows: a
// block left out would make each of its files read as damaged.
TEST(PrvdAccess, EveryBlockOfACustomerFileHasAKnownName) {
  std::vector<std::unique_ptr<TPrvdDataBlockObj>> blokke;
  blokke.push_back(std::make_unique<TPrvdStamdataObj>());
  blokke.push_back(std::make_unique<TPrvdZediKundeObj>());
  blokke.push_back(std::make_unique<TPrvdUnderskudObjNext>());
  blokke.push_back(std::make_unique<TPrvdDoedsboObj>());
  blokke.push_back(std::make_unique<TPrvdVirkKundeObj>());
  blokke.push_back(std::make_unique<TPrvdSkPrObj>());
  blokke.push_back(std::make_unique<TPrvdLbnrKommentarObj>());
  blokke.push_back(std::make_unique<TPrvdOverfoerselObj>());
  blokke.push_back(std::make_unique<TASData2SkObj>());
  blokke.push_back(std::make_unique<TSSpcVirkRegnskOplObj>());
  for (const auto& b : blokke) EXPECT_TRUE(IsKundeFilBlokNavn(b->GetBookMarkStr())) << b->GetBookMarkStr();
  // The users file and the customer lists are no customer files.
  EXPECT_FALSE(IsKundeFilBlokNavn("OPERATOERLIST"));
  EXPECT_FALSE(IsKundeFilBlokNavn("12345"));
}

namespace {

// A customer file of the five blocks a test damages, the tax block behind a bookmark header as the
// securities program writes its hand-over.
std::string BlokFil(const std::string& file, std::initializer_list<const char*> navne) {
  std::vector<std::unique_ptr<TPrvdDataBlockObj>> blokke;
  for (const char* n : navne) blokke.push_back(Block(n));
  std::vector<TPrvdNamedBlock> named;
  for (const auto& b : blokke)
    if (b->GetBookMarkStr() != "SKATKUNDE") named.emplace_back(b->GetBookMarkStr(), b.get());
  WriteNewContainerFile(file, "", named);
  for (const auto& b : blokke)
    if (b->GetBookMarkStr() == "SKATKUNDE") {
      TStrmBookMarkHeader header;
      TPrvdStrmObj s;
      s.UpdateBookMarkExt(file, "SKATKUNDE", &header, *b);
    }
  return ReadFileBytes(file);
}

}  // namespace

// One bit flipped in a block's name in the bookmarks: each read of a block of the customer file
// and each save into it is refused with the file, the byte of the name and the name (and the block
// the bytes hold), never taken for a missing block; the file is left as it was.
TEST(PrvdAccess, ADamagedBlockNameIsRefusedNeverReadAsAMissingBlock) {
  TTempDir dir;
  const std::string file = dir.File("1234.9D1");
  const std::string god = BlokFil(file, {"STAMDATA", "SKATKUNDE", "PRKUNDE", "VIRKKUNDE", "UNDERSKUD"});
  for (const std::string& navn : kundefilskader::BlokNavne()) {
    SCOPED_TRACE(navn);
    std::size_t at = 0;
    std::string skadet;
    const std::string bytes = kundefilskader::MedNavnSkadet(god, navn, at, skadet);
    WriteFileBytes(file, bytes);
    const std::string tekst = kundefilskader::NavnSkadeTekst(file, at, skadet) + ", men blokken, det peger på, er " + navn;
    const auto refused = [&](const char* hvad, const std::function<void()>& f) {
      SCOPED_TRACE(hvad);
      try {
        f();
        ADD_FAILURE() << "not refused";
      } catch (const ESDDamagedFile& e) {
        EXPECT_EQ(std::string(e.what()), tekst);
        EXPECT_EQ(e.Offset, static_cast<int32_t>(at));
      }
      EXPECT_TRUE(ReadFileBytes(file) == bytes);
    };
    for (const char* blok : {"STAMDATA", "SKATKUNDE", "PRKUNDE", "VIRKKUNDE", "UNDERSKUD", "DØDSBO"})
      refused(blok, [&] {
        TPrivDataObj a;
        a.LoadBlock(file, blok);
      });
    refused("with header", [&] {
      TPrivDataObj a;
      std::unique_ptr<TStrmBookMarkHeader> h;
      TPrvdBlockHeaderValidatorObj v;
      a.LoadBlockWithHeader(file, "SKATKUNDE", h, v);
    });
    refused("the opening check", [&] { CheckKundeFil(file); });
    const auto ny = Block(navn, 9);
    refused("a save", [&] { SaveBlocksToFile(file, {ny.get()}); });
  }
}

// Which unknown names are damage: one beside a missing block, or over a known block's bytes. A
// file that lacks blocks but names no other reads as before, and so does a block of another
// program beside every block of this system.
TEST(PrvdAccess, AnUnknownBlockNameIsDamageBesideAMissingBlockOrOverAKnownOne) {
  TTempDir dir;
  const std::string file = dir.File("1234.9D1");
  BlokFil(file, {"STAMDATA", "SKATKUNDE"});
  TPrivDataObj a;
  EXPECT_EQ(a.LoadBlock(file, "PRKUNDE"), nullptr);
  EXPECT_TRUE(a.HeaderValid);
  EXPECT_NO_THROW(CheckKundeFil(file));
  // A block of a name no block has: the customer file misses blocks, so it may be one of them.
  const auto andet = Block("ANDET");
  ASSERT_TRUE(SaveBlocksToFile(dir.File("liste.DAT"), {andet.get()}));  // a file of no customer's
  WriteNewContainerFile(file, "", {{"STAMDATA", Block("STAMDATA").get()}, {"ANDET", andet.get()}});
  try {
    a.LoadBlock(file, "STAMDATA");
    ADD_FAILURE();
  } catch (const ESDDamagedFile& e) {
    EXPECT_EQ(std::string(e.what()), kundefilskader::NavnSkadeTekst(file, kundefilskader::NavnSted(ReadFileBytes(file), "ANDET"), "ANDET"));
  }
  EXPECT_EQ(LoadBlockAs<TPrvdDataBlockObj>(dir.File("liste.DAT"), "ANDET")->GetBookMarkStr(), "ANDET");
  // Beside every block: another program's, unless its bytes are a block of this system.
  std::vector<std::unique_ptr<TPrvdDataBlockObj>> alle;
  std::vector<TPrvdNamedBlock> named;
  for (std::string_view n : KundeFilBlokNavne) {
    alle.push_back(Block(std::string(n)));
    named.emplace_back(std::string(n), alle.back().get());
  }
  named.emplace_back("NYBLOK", andet.get());
  WriteNewContainerFile(file, "", named);
  EXPECT_NE(a.LoadBlock(file, "STAMDATA"), nullptr);
  named.back().second = alle.front().get();  // the bytes of a master-data block
  WriteNewContainerFile(file, "", named);
  EXPECT_THROW(a.LoadBlock(file, "STAMDATA"), ESDDamagedFile);
}

// An open customer's file is the same file under every spelling of its path, whichever spelling
// opened it: doubled slashes, "." and ".." names, a relative path, a link to it.
TEST(PrvdAccess, AnOpenFileIsKnownByEverySpellingOfItsPath) {
  TTempDir dir;
  std::filesystem::create_directory(dir.Path / "under");
  const std::string d = dir.Path.string();
  const std::string relativ = std::filesystem::relative(dir.Path, std::filesystem::current_path()).string();
  const auto stavninger = [&](const std::string& navn) {
    return std::vector<std::string>{d + "/" + navn,           d + "//" + navn,  d + "/./" + navn,
                                    d + "/under/../" + navn,  d + "/link-" + navn, relativ + "/" + navn,
                                    "./" + relativ + "/" + navn};
  };
  const std::size_t antal = stavninger("x").size();
  for (std::size_t i = 0; i < antal; ++i) {
    SCOPED_TRACE(i);
    // A file of its own for each spelling that opens it, and its neighbour, never opened.
    const std::string navn = "kunde" + std::to_string(i) + ".kde";
    for (const std::string& n : {navn, "nabo-" + navn}) std::ofstream(d + "/" + n) << "x";
    std::filesystem::create_symlink(d + "/" + navn, d + "/link-" + navn);
    const std::vector<std::string> alle = stavninger(navn);
    NoteKundeFilAabnet(alle[i]);
    for (const std::string& s : alle) EXPECT_TRUE(KundeFilAabnetSomFil(s)) << s;
    EXPECT_FALSE(KundeFilAabnetSomFil(d + "/nabo-" + navn));
    EXPECT_FALSE(KundeFilAabnetSomFil(d + "/under/" + navn));
  }
}
