// The record-stream file: layout bytes, header, named blocks and their replacement in place,
// and what an interrupted or failed update leaves behind.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <sys/wait.h>
#include <sstream>
#include <thread>
#include <unistd.h>

#include "base/objbase.h"
#include "base/objlist.h"
#include "base/objvalue.h"
#include "base/strmdsk.h"
#include "base/strmmark.h"
#include "strmtestutil.h"

namespace {

const std::string Trailer268 = "\x09" "DSTRMTAIL" + Bytes({0x00, 0x0C, 0x01, 0x00, 0x00});

TEST(StreamLayout, EmptyFileIsHeaderEmptyTailAndTrailer) {
  TTempDir dir;
  const std::string path = dir.File("abc.dat");
  WriteStreamFile(path, [](TStrmDskObj&) {}, "ABC");
  // By hand from the layout: header, tail record (id 120, bookmark list id 115 holding an empty
  // list id 105, flags 0), trailer pointing at 268.
  const std::string expected = HandHeader("ABC") + Bytes({0x78, 0, 0x73, 0, 0x69, 0, 0, 0, 0}) + Trailer268;
  ASSERT_EQ(expected.size(), 292u);
  EXPECT_EQ(ReadFileBytes(path), expected);
}

TEST(StreamLayout, UnbufferedAndTinyBuffersWriteTheSameBytes) {
  TTempDir dir;
  std::string first;
  for (uint16_t buf : {0, 1, 3, 4096}) {
    SCOPED_TRACE(buf);
    const std::string path = dir.File("b" + std::to_string(buf));
    TStrmDskObj s;
    s.BufSize = buf;
    s.OpenWriteStrm(path);
    s.WriteHeaderStr("X");
    s.AddBookMark(3, "Blok");
    TObjString(std::string(5000, 'q')).Save(s);
    TObjInteger(8).Save(s);
    s.CloseStrm();
    if (first.empty()) first = ReadFileBytes(path);
    EXPECT_EQ(ReadFileBytes(path), first);
    TStrmDskObj r;
    r.BufSize = buf;
    r.OpenReadOnly(path);
    EXPECT_EQ(r.ReadHeaderStr(), "X");
    EXPECT_EQ(dynamic_cast<TObjString&>(*r.ReadBookMark("Blok")).GetValue().size(), 5000u);
    EXPECT_EQ(dynamic_cast<TObjInteger&>(*r.ReadNext()).Value, 8);
  }
}

TEST(StreamHeader, ReadsBackAndRejectsOtherFiles) {
  TTempDir dir;
  const std::string good = dir.File("good.dat");
  WriteStreamFile(good, [](TStrmDskObj&) {}, "ABC æ");
  TStrmDskObj s;
  EXPECT_EQ(s.ReadFileHeaderStr(good), "ABC æ");
  EXPECT_EQ(s.GetMode(), TStrmDskObj::ModeClosed);

  std::string v101 = ReadFileBytes(good);
  v101[10] = 101;
  const struct {
    const char* Name;
    std::string Bytes;
  } bad[] = {{"OtherBytes", std::string(400, 'Z')}, {"Version101", v101}, {"Short", "\x09" "DSTRMHEAD"}, {"Empty", ""}};
  for (const auto& c : bad) {
    SCOPED_TRACE(c.Name);
    WriteFileBytes(dir.File("bad"), c.Bytes);
    EXPECT_THROW(s.ReadFileHeaderStr(dir.File("bad")), ESDInvalidHeader);
    EXPECT_EQ(s.GetMode(), TStrmDskObj::ModeClosed);
  }
}

TEST(StreamHeader, RewriteCutsTo255AndKeepsTheRest) {
  TTempDir dir;
  const std::string path = dir.File("h.dat");
  WriteStreamFile(path, [](TStrmDskObj& s) {
    s.AddBookMark(0, "A");
    TObjInteger(1).Save(s);
  });
  const std::string before = ReadFileBytes(path);
  TStrmDskObj s;
  s.RewriteHeaderStr(path, std::string(300, 'k'));
  const std::string after = ReadFileBytes(path);
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after.substr(0, 12), before.substr(0, 12));
  EXPECT_EQ(static_cast<uint8_t>(after[12]), 255);
  EXPECT_EQ(after.substr(13, 255), std::string(255, 'k'));
  EXPECT_EQ(after.substr(268), before.substr(268));
  EXPECT_EQ(s.ShareMode, 0);
  EXPECT_EQ(s.ReadFileHeaderStr(path), std::string(255, 'k'));
}

TEST(StreamModes, WrongModesAndMissingFiles) {
  TTempDir dir;
  const std::string path = dir.File("m.dat");
  WriteStreamFile(path, [](TStrmDskObj&) {});
  TStrmDskObj s;
  s.OpenReadOnly(path);
  const char b = 0;
  EXPECT_THROW(s.Write(&b, 1), ESDNotWriteMode);
  EXPECT_THROW(s.OpenReadOnly(path), ESDIsOpen);
  EXPECT_THROW(s.OpenWriteStrm(path), ESDIsOpen);
  EXPECT_THROW(s.WriteHeaderStr("x"), ESDNotWriteMode);
  s.CloseStrm();
  EXPECT_THROW(s.GetStrmPos(), ESDNotOpen);
  EXPECT_THROW(s.AddBookMark(0, "x"), ESDNotWriteMode);
  EXPECT_THROW(s.ReadBookMark("x"), ESDNotReadMode);
  EXPECT_THROW(s.ReadHeaderStr(), ESDNotReadMode);
  try {
    s.OpenReadOnly(dir.File("none.dat"));
    FAIL();
  } catch (const ESDFileNotFound& e) {
    EXPECT_EQ(std::string(e.what()), "Filen " + dir.File("none.dat") + " findes ikke");
  }
  s.OpenWriteStrm(dir.File("w.dat"));
  EXPECT_THROW(s.Read(const_cast<char*>(&b), 1), ESDNotReadMode);
}

// An update open whose share mode writes cuts the tail off, so that blocks can be appended; one
// that only reads leaves the file as it is.
TEST(StreamModes, UpdateOpenCutsTheTailOnlyWhenItMayWrite) {
  TTempDir dir;
  const std::string path = dir.File("u.dat");
  WriteStreamFile(path, [](TStrmDskObj& s) { TObjInteger(3).Save(s); });
  const std::string whole = ReadFileBytes(path);
  int32_t tailPos = 0;
  std::memcpy(&tailPos, whole.data() + whole.size() - 4, 4);
  {
    TStrmDskObj s;
    EXPECT_TRUE(s.OpenUpdateStrm(path, 0));
    EXPECT_EQ(s.GetMode(), TStrmDskObj::ModeRead);
    EXPECT_TRUE(s.HasTail());
    s.CloseStrm();
  }
  EXPECT_EQ(ReadFileBytes(path), whole);
  TStrmDskObj s;
  EXPECT_TRUE(s.OpenUpdateStrm(path, 11));
  EXPECT_EQ(s.ShareMode, 11);
  EXPECT_EQ(s.GetStrmPos(), 0);
  EXPECT_FALSE(s.HasTail());
  s.CloseStrm();
  EXPECT_EQ(ReadFileBytes(path), whole.substr(0, static_cast<size_t>(tailPos)));
}

// The stream's errors carry the system's error code or the class id they are about.
TEST(StreamModes, ErrorsCarryTheirCode) {
  const ESDIOError io = ESDIOError::CreateCode("TStrmDskObj.Read: IO-error:5", 5);
  EXPECT_EQ(io.IoCode, 5);
  EXPECT_STREQ(io.what(), "TStrmDskObj.Read: IO-error:5");
  const ESDIdNotFound id("TStrmDskObj.ReadNext: ID not found:104", 104);
  EXPECT_EQ(id.StrmId, 104);
}

TEST(StreamFile, TraceLinesShowPositionsAndIds) {
  TTempDir dir;
  std::ostringstream save, load;
  const std::string path = dir.File("t.dat");
  {
    TStrmDskObj s;
    s.OpenWriteStrm(path);
    s.WriteHeaderStr("");
    s.SetSaveTrace(true, &save);
    TObjLongSet().Save(s);
    s.SetSaveTrace(false, nullptr);
    s.CloseStrm();
  }
  EXPECT_EQ(save.str().substr(0, 32), "FILPOS   REGID\r\n------   -----\r\n");
  EXPECT_NE(save.str().find("268      109 :"), std::string::npos) << save.str();
  EXPECT_NE(save.str().find("270      108 :"), std::string::npos) << save.str();
  TStrmDskObj r;
  r.OpenReadOnly(path);
  r.ReadHeaderStr();
  r.SetLoadTrace(true, &load);
  r.ReadNext();
  EXPECT_EQ(load.str(),
            "FILPOS   LEVEL REGID\r\n------   ----- -----\r\n268      0     109\r\n270      1      108\r\n");
}

// A free line goes to the load trace while it is on, and nowhere when it is off.
TEST(StreamFile, FreeLineInTheLoadTrace) {
  TTempDir dir;
  const std::string path = dir.File("l.dat");
  WriteStreamFile(path, [](TStrmDskObj& s) { TObjInteger(1).Save(s); });
  std::ostringstream load;
  TStrmDskObj r;
  r.OpenReadOnly(path);
  r.WrLoadTxtLine("not traced");
  r.SetLoadTrace(true, &load);
  r.WrLoadTxtLine("Kunde 1");
  r.SetLoadTrace(false, nullptr);
  r.WrLoadTxtLine("not traced either");
  EXPECT_EQ(load.str(), "FILPOS   LEVEL REGID\r\n------   ----- -----\r\nKunde 1\r\n");
}

// Values gathered for one write are the bytes of the values one after the other, wherever the
// gathered bytes fill up and go to the stream: before, at and after the gathering's own size.
TEST(SaveBytes, GatheredValuesAreTheValuesInOrderAtEveryFill) {
  for (size_t fill : {size_t{0}, size_t{1}, size_t{3830}, size_t{3839}, size_t{3840}, size_t{3841}, size_t{4080},
                      size_t{4089}, size_t{4094}, size_t{4095}, size_t{4096}, size_t{5000}}) {
    SCOPED_TRACE(fill);
    TTempDir dir;
    const std::string path = dir.File("gathered.dat");
    const std::string filler(fill, 'f'), text(300, 't');
    WriteStreamFile(path, [&](TStrmDskObj& s) {
      TStrmSaveBytes b(s);
      b.PutBytes(filler.data(), filler.size());
      b.PutShortBytes(text);  // cut to 255
      b.Put(uint32_t{0x01020304});
      b.PutShortBytes("");
      b.Flush();
    });
    const std::string expected = filler + '\xFF' + std::string(255, 't') + Bytes({4, 3, 2, 1}) + '\0';
    EXPECT_EQ(ReadFileBytes(path).substr(268, expected.size()), expected);
  }
}

// ---- named blocks ----
struct TBlockFile {
  std::string Path;
  // Writes blocks A (with header), B and C; B carries MarkId 7.
  explicit TBlockFile(const TTempDir& dir) : Path(dir.File("blocks.dat")) {
    TClockOverride clock(40000.0);
    WriteStreamFile(Path, [](TStrmDskObj& s) {
      s.AddBookMark(1, "A");
      TStrmBookMarkHeader h;
      h.SetBookMarkStr("A");
      h.Save(s);
      TObjString("first").Save(s);
      s.AddBookMark(7, "B");
      TObjString(std::string(100, 'b')).Save(s);
      s.AddBookMark(0, "C");
      TObjInteger(3).Save(s);
    });
  }
};

struct TMarks {
  std::vector<std::string> Names;
  std::vector<int32_t> Pos;
  std::vector<int16_t> Ids;
  int32_t TailPos = 0;
};

TMarks MarksOf(const std::string& path) {
  TStrmDskObj s;
  s.OpenReadOnly(path);
  TMarks m;
  for (int i = 0; i < s.GetBookMarks().GetCount(); ++i) {
    m.Names.push_back(s.GetBookMarks().GetBookMark(i)->GetName());
    m.Pos.push_back(s.GetBookMarks().GetBookMark(i)->Position);
    m.Ids.push_back(s.GetBookMarks().GetBookMark(i)->MarkId);
  }
  m.TailPos = s.GetTail().TailPos;
  return m;
}

// The bytes of a named block: from its position to the next higher one, or to the tail.
std::string BlockBytes(const std::string& path, const std::string& name) {
  const TMarks m = MarksOf(path);
  const std::string all = ReadFileBytes(path);
  for (size_t i = 0; i < m.Names.size(); ++i) {
    if (m.Names[i] != name) continue;
    int32_t end = m.TailPos;
    for (int32_t p : m.Pos)
      if (p > m.Pos[i] && p < end) end = p;
    return all.substr(static_cast<size_t>(m.Pos[i]), static_cast<size_t>(end - m.Pos[i]));
  }
  return "<absent>";
}

TEST(NamedBlocks, ListedAndReadByName) {
  TTempDir dir;
  TBlockFile f(dir);
  const TMarks m = MarksOf(f.Path);
  EXPECT_EQ(m.Names, (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(m.Pos[0], 268);
  EXPECT_EQ(m.Ids, (std::vector<int16_t>{1, 7, 0}));
  TStrmDskObj s;
  s.OpenReadOnly(f.Path);
  auto h = s.ReadBookMarkHeader("A");
  ASSERT_TRUE(h);
  EXPECT_EQ(h->BookMarkStr->GetValue(), "A");
  EXPECT_EQ(h->WrDateTime, 40000.0);
  EXPECT_EQ(dynamic_cast<TObjString&>(*s.ReadNext()).GetValue(), "first");
  EXPECT_EQ(s.ReadBookMarkHeader("B"), nullptr);  // written without a header
  EXPECT_EQ(dynamic_cast<TObjString&>(*s.ReadBookMark("B")).GetValue(), std::string(100, 'b'));
  EXPECT_EQ(dynamic_cast<TObjInteger&>(*s.ReadBookMark("C")).Value, 3);
  EXPECT_EQ(s.ReadBookMark("c"), nullptr);  // names compare with case
  EXPECT_EQ(s.ReadBookMarkHeader("none"), nullptr);
}

TEST(NamedBlocks, RemoveComputesBlockLengthAndShiftsLaterMarks) {
  TStrmBookMarks marks;
  for (int32_t p : {268, 400, 700}) marks.AddNew()->Position = p;
  int32_t len = 0;
  ASSERT_TRUE(marks.Remove(1, len, true, true));
  EXPECT_EQ(len, 300);
  EXPECT_EQ(marks.GetBookMark(0)->Position, 268);
  EXPECT_EQ(marks.GetBookMark(1)->Position, 400);
  ASSERT_TRUE(marks.Remove(1, len, true, true));
  EXPECT_EQ(len, -1);
  EXPECT_EQ(marks.GetBookMark(0)->Position, 268);
  EXPECT_FALSE(marks.Remove(5, len, true, true));
  EXPECT_EQ(len, -1);
}

struct TReplaceCase {
  const char* Name;
  std::string Block;  // name of the block replaced
  int NewLength;      // characters of the new string
};

class ReplaceBlock : public ::testing::TestWithParam<TReplaceCase> {};

// The replaced block moves to the end with its MarkId; the others keep their bytes.
TEST_P(ReplaceBlock, OtherBlocksByteIdentical) {
  TTempDir dir;
  TBlockFile f(dir);
  const TMarks before = MarksOf(f.Path);
  const size_t sizeBefore = ReadFileBytes(f.Path).size();
  std::map<std::string, std::string> others;
  for (const auto& n : before.Names)
    if (n != GetParam().Block) others[n] = BlockBytes(f.Path, n);
  const std::string oldBlock = BlockBytes(f.Path, GetParam().Block);

  TObjString data(std::string(static_cast<size_t>(GetParam().NewLength), 'n'));
  TStrmDskObj s;
  EXPECT_TRUE(s.UpdateBookMark(f.Path, GetParam().Block, data));
  EXPECT_EQ(s.GetMode(), TStrmDskObj::ModeClosed);

  const TMarks after = MarksOf(f.Path);
  ASSERT_EQ(after.Names.size(), 3u);
  EXPECT_EQ(after.Names.back(), GetParam().Block);
  const int16_t oldId = before.Ids[static_cast<size_t>(
      std::find(before.Names.begin(), before.Names.end(), GetParam().Block) - before.Names.begin())];
  EXPECT_EQ(after.Ids.back(), oldId);
  for (const auto& [n, bytes] : others) EXPECT_EQ(BlockBytes(f.Path, n), bytes) << n;
  const std::string newBlock = BlockBytes(f.Path, GetParam().Block);
  EXPECT_EQ(newBlock.size(), 6u + static_cast<size_t>(GetParam().NewLength));
  // The tail is the same size, so the file changes by the blocks' difference.
  EXPECT_EQ(ReadFileBytes(f.Path).size(), sizeBefore - oldBlock.size() + newBlock.size());
  TStrmDskObj r;
  r.OpenReadOnly(f.Path);
  EXPECT_EQ(dynamic_cast<TObjString&>(*r.ReadBookMark(GetParam().Block)).GetValue(), data.GetValue());
}

INSTANTIATE_TEST_SUITE_P(Sizes, ReplaceBlock,
                         ::testing::Values(TReplaceCase{"MiddleByLarger", "B", 500}, TReplaceCase{"MiddleBySmaller", "B", 3},
                                           TReplaceCase{"FirstBySmaller", "A", 1}, TReplaceCase{"LastByLarger", "C", 900},
                                           TReplaceCase{"LastBySmaller", "C", 0},
                                           // Far larger than the file read in: its bytes move to new room.
                                           TReplaceCase{"MiddleByFarLargerThanTheFile", "B", 200000}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A record of every way a save writes: gathered values across many fills, plain writes between
// them, long byte runs, and a nested record by its own Save; Reps sets its size.
class TMixedObj : public TObjStrmBase {
public:
  explicit TMixedObj(int reps) : Reps(reps) {}
  void Save(TStrmDskObj& s) const override {
    TObjStrmBase::Save(s);
    TStrmSaveBytes b(s);
    for (int i = 0; i < Reps; ++i) {
      b.Put(static_cast<uint32_t>(i));
      b.PutShortBytes(std::string(static_cast<size_t>(i % 300), static_cast<char>('a' + i % 26)));
      if (i % 7 == 0) {
        b.Flush();
        WriteValue(s, static_cast<uint16_t>(i));
      }
      if (i % 50 == 0) b.PutBytes(std::string(5000 + i, 'L').data(), 5000 + static_cast<size_t>(i));
      if (i % 31 == 0) b.SaveObj(TObjString(std::string(static_cast<size_t>(i), 'n')));
      std::memcpy(b.Take(3), "xyz", 3);
    }
    b.Flush();
  }
  int Reps;
};

// A block replaced in the file read into memory gets the very bytes a new file gets, whether it
// fits the room the file had or outgrows it many times; with the save's trace on as well.
TEST(NamedBlocks, ReplacedBlockHasTheBytesOfANewFilesBlock) {
  for (int reps : {1, 40, 200, 3000}) {
    for (bool traced : {false, true}) {
      SCOPED_TRACE(std::to_string(reps) + (traced ? " traced" : ""));
      TTempDir dir;
      TMixedObj data(reps);
      const std::string fresh = dir.File("fresh.dat");
      WriteStreamFile(fresh, [&](TStrmDskObj& s) {
        s.AddBookMark(0, "B");
        data.Save(s);
      });
      TBlockFile f(dir);
      const std::string a = BlockBytes(f.Path, "A");
      std::ostringstream trace;
      TStrmDskObj s;
      if (traced) s.SetSaveTrace(true, &trace);
      ASSERT_TRUE(s.UpdateBookMark(f.Path, "B", data));
      EXPECT_EQ(BlockBytes(f.Path, "B"), BlockBytes(fresh, "B"));
      // Each traced id stands in the file at the place its line gives.
      const std::string bytes = ReadFileBytes(f.Path);
      std::istringstream lines(trace.str());
      int32_t pos = 0;
      unsigned id = 0;
      int noteret = 0;
      for (std::string overskrift; noteret < 2 && std::getline(lines, overskrift);) ++noteret;  // the two heading lines
      noteret = 0;
      while (lines >> pos >> id) {
        lines.ignore(1 << 20, '\n');
        ASSERT_LE(static_cast<size_t>(pos) + 2, bytes.size());
        EXPECT_EQ(static_cast<unsigned>(static_cast<uint8_t>(bytes[pos]) | static_cast<uint8_t>(bytes[pos + 1]) << 8), id)
            << pos;
        ++noteret;
      }
      EXPECT_EQ(noteret > reps / 31, traced);
      EXPECT_EQ(BlockBytes(f.Path, "A"), a);
      EXPECT_EQ(MarksOf(f.Path).Names, (std::vector<std::string>{"A", "C", "B"}));
    }
  }
}

TEST(NamedBlocks, Replacing132BytesBy150GrowsTheFileBy18) {
  TTempDir dir;
  const std::string path = dir.File("g.dat");
  WriteStreamFile(path, [](TStrmDskObj& s) {
    s.AddBookMark(5, "X");
    TObjString(std::string(126, 'x')).Save(s);  // 132 bytes
    s.AddBookMark(0, "Y");
    TObjInteger(1).Save(s);
  });
  const TMarks before = MarksOf(path);
  const size_t size = ReadFileBytes(path).size();
  TStrmDskObj s;
  TObjString bigger(std::string(144, 'y'));  // 150 bytes
  s.UpdateBookMark(path, "X", bigger);
  const TMarks after = MarksOf(path);
  EXPECT_EQ(ReadFileBytes(path).size(), size + 18);
  EXPECT_EQ(after.Pos[0], before.Pos[1] - 132);
  EXPECT_EQ(after.Names, (std::vector<std::string>{"Y", "X"}));
  EXPECT_EQ(after.Ids.back(), 5);
}

TEST(NamedBlocks, NewNameIsAppendedWithMarkIdZero) {
  TTempDir dir;
  TBlockFile f(dir);
  const std::string a = BlockBytes(f.Path, "A");
  TStrmDskObj s;
  TStrmBookMarkHeader h;
  TObjInteger data(77);
  EXPECT_TRUE(s.UpdateBookMarkExt(f.Path, "D", &h, data));
  const TMarks m = MarksOf(f.Path);
  EXPECT_EQ(m.Names, (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_EQ(m.Ids.back(), 0);
  EXPECT_EQ(BlockBytes(f.Path, "A"), a);
  TStrmDskObj r;
  r.OpenReadOnly(f.Path);
  auto hd = r.ReadBookMarkHeader("D");
  ASSERT_TRUE(hd);
  EXPECT_EQ(hd->BookMarkStr->GetValue(), "D");
  EXPECT_EQ(dynamic_cast<TObjInteger&>(*r.ReadNext()).Value, 77);
}

TEST(NamedBlocks, FileWithoutTrailerGetsOne) {
  TTempDir dir;
  const std::string path = dir.File("nt.dat");
  WriteFileBytes(path, HandHeader("N") + Bytes({0x66, 0, 1, 0, 0, 0}));
  TStrmDskObj s;
  s.OpenReadOnly(path);
  EXPECT_EQ(s.GetBookMarks().GetCount(), 0);
  EXPECT_FALSE(s.HasTail());
  s.CloseStrm();
  TObjInteger data(2);
  s.UpdateBookMark(path, "Ny", data);
  const TMarks m = MarksOf(path);
  ASSERT_EQ(m.Names.size(), 1u);
  EXPECT_EQ(m.Pos[0], 274);
  EXPECT_EQ(ReadFileBytes(path).substr(0, 274), HandHeader("N") + Bytes({0x66, 0, 1, 0, 0, 0}));
}

TEST(NamedBlocks, DeleteAbsentNameLeavesFileByteIdentical) {
  TTempDir dir;
  TBlockFile f(dir);
  const std::string before = ReadFileBytes(f.Path);
  TStrmDskObj s;
  EXPECT_FALSE(s.DeleteBookMark(f.Path, "Z"));
  EXPECT_EQ(ReadFileBytes(f.Path), before);
  EXPECT_EQ(s.GetMode(), TStrmDskObj::ModeClosed);
}

TEST(NamedBlocks, DeleteMiddleAndLastBlocks) {
  TTempDir dir;
  TBlockFile f(dir);
  const std::string a = BlockBytes(f.Path, "A"), c = BlockBytes(f.Path, "C");
  const TMarks before = MarksOf(f.Path);
  TStrmDskObj s;
  EXPECT_TRUE(s.DeleteBookMark(f.Path, "B"));
  TMarks m = MarksOf(f.Path);
  EXPECT_EQ(m.Names, (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(BlockBytes(f.Path, "A"), a);
  EXPECT_EQ(BlockBytes(f.Path, "C"), c);
  EXPECT_EQ(m.Ids, (std::vector<int16_t>{1, 0}));
  EXPECT_TRUE(s.DeleteBookMark(f.Path, "C"));
  m = MarksOf(f.Path);
  EXPECT_EQ(m.Names, (std::vector<std::string>{"A"}));
  EXPECT_EQ(m.TailPos, before.Pos[1]);  // cut from C's place to the old tail
  EXPECT_EQ(BlockBytes(f.Path, "A"), a);
}

TEST(NamedBlocks, DamagedTrailersGiveNoBlocks) {
  TTempDir dir;
  TBlockFile f(dir);
  const std::string good = ReadFileBytes(f.Path);
  std::string pastEnd = good;
  const int32_t huge = 0x7FFFFFF0;
  std::memcpy(pastEnd.data() + pastEnd.size() - 4, &huge, 4);
  std::string intoHeader = good;
  const int32_t two = 2;
  std::memcpy(intoHeader.data() + intoHeader.size() - 4, &two, 4);
  const struct {
    const char* Name;
    std::string Bytes;
  } cases[] = {{"NoTrailer", good.substr(0, good.size() - 3)}, {"TailPosPastEnd", pastEnd},
               {"TailPosIntoHeader", intoHeader}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    WriteFileBytes(dir.File("d.dat"), c.Bytes);
    TStrmDskObj s;
    s.OpenReadOnly(dir.File("d.dat"));
    EXPECT_EQ(s.GetBookMarks().GetCount(), 0);
    EXPECT_EQ(s.GetStrmPos(), 0);
    EXPECT_EQ(s.ReadHeaderStr(), "TEST");
  }
}

// The bookmarks of a closed file come back as a list of the caller's; a file cut in its tail is
// refused, not taken for one without blocks.
TEST(NamedBlocks, FileBookMarksOfAClosedFile) {
  TTempDir dir;
  const std::string path = dir.File("two.dat");
  int32_t first = 0, second = 0;
  WriteStreamFile(path, [&](TStrmDskObj& s) {
    first = s.GetStrmPos();
    s.AddBookMark(3, "PRKUNDE");
    TObjInteger(1).Save(s);
    second = s.GetStrmPos();
    s.AddBookMark(8, "Noter");
    TObjString("n").Save(s);
  });
  TStrmDskObj s;
  for (int call = 0; call < 2; ++call) {
    SCOPED_TRACE(call);
    std::unique_ptr<TStrmBookMarks> marks = s.GetFileBookMarks(path);
    ASSERT_EQ(marks->GetCount(), 2);
    EXPECT_EQ(marks->GetBookMark(0)->GetName(), "PRKUNDE");
    EXPECT_EQ(marks->GetBookMark(0)->MarkId, 3);
    EXPECT_EQ(marks->GetBookMark(0)->Position, first);
    EXPECT_EQ(marks->GetBookMark(1)->GetName(), "Noter");
    EXPECT_EQ(marks->GetBookMark(1)->MarkId, 8);
    EXPECT_EQ(marks->GetBookMark(1)->Position, second);
    EXPECT_EQ(marks->IndexOfName("PRKUNDE"), 0);
    EXPECT_EQ(s.GetMode(), TStrmDskObj::ModeClosed);
    EXPECT_FALSE(s.RefuseDamage);
  }

  const std::string good = ReadFileBytes(path);
  // The tail record's class id (120) made another's.
  std::string otherTail = good;
  int32_t tailPos = 0;
  std::memcpy(&tailPos, good.data() + good.size() - 4, sizeof tailPos);
  otherTail[static_cast<std::size_t>(tailPos)] = 121;
  const struct {
    const char* Name;
    std::string Bytes;
    bool Damaged;
    const char* Says = "";
  } cases[] = {
      {"cut in its tail", good.substr(0, good.size() - 3), true},
      {"header only", HandHeader(""), false},
      {"its tail of another class", otherTail, true,
       "bogmærkelisten kan ikke læses: en anden slags post står, hvor den næste post skulle stå"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string file = dir.File("c.dat");
    WriteFileBytes(file, c.Bytes);
    TStrmDskObj t;
    if (c.Damaged) {
      try {
        (void)t.GetFileBookMarks(file);
        ADD_FAILURE() << "read";
      } catch (const ESDDamagedFile& e) {
        // The damage in the user's words, without the stream's own.
        EXPECT_NE(std::string(e.what()).find(c.Says), std::string::npos) << e.what();
        EXPECT_EQ(std::string(e.what()).find("TStrmDskObj"), std::string::npos) << e.what();
      }
    } else {
      EXPECT_EQ(t.GetFileBookMarks(file)->GetCount(), 0);
    }
    EXPECT_EQ(t.GetMode(), TStrmDskObj::ModeClosed);
    EXPECT_EQ(ReadFileBytes(file), c.Bytes);
  }
  TStrmDskObj t;
  EXPECT_THROW(t.GetFileBookMarks(dir.File("none.dat")), ESDFileNotFound);
}

TEST(NamedBlocks, BookmarkOutsideTheFileIsRefusedAndLeavesIt) {
  TTempDir dir;
  const std::string path = dir.File("o.dat");
  WriteStreamFile(path, [](TStrmDskObj& s) {
    s.AddBookMark(0, "A");
    TObjInteger(1).Save(s);
    s.GetBookMarks().GetBookMark(0)->Position = 100000;
  });
  const std::string before = ReadFileBytes(path);
  TStrmDskObj s;
  TObjInteger data(2);
  EXPECT_THROW(s.UpdateBookMark(path, "A", data), ESDOtherError);
  EXPECT_THROW(s.DeleteBookMark(path, "A"), ESDOtherError);
  EXPECT_EQ(ReadFileBytes(path), before);
  EXPECT_EQ(s.GetMode(), TStrmDskObj::ModeClosed);
  EXPECT_EQ(s.GetBookMarks().GetBookMark(0)->Position, 100000);
}

TEST(NamedBlocks, UpdateOnOpenStreamIsRefused) {
  TTempDir dir;
  TBlockFile f(dir);
  TStrmDskObj s;
  s.OpenReadOnly(f.Path);
  TObjInteger data(1);
  EXPECT_THROW(s.UpdateBookMark(f.Path, "A", data), ESDIsOpen);
  EXPECT_THROW(s.DeleteBookMark(f.Path, "A"), ESDIsOpen);
}

// A data object that fails while it saves.
class TFailingObj : public TObjStrmBase {
public:
  void Save(TStrmDskObj& s) const override {
    TObjStrmBase::Save(s);
    TObjString(std::string(10000, 'f')).Save(s);
    throw Exception("save failed");
  }
};

TEST(NamedBlocks, FailedSaveLeavesTheOldFileAndItsMarks) {
  TTempDir dir;
  TBlockFile f(dir);
  const std::string before = ReadFileBytes(f.Path);
  TStrmDskObj s;
  TFailingObj bad;
  EXPECT_THROW(s.UpdateBookMark(f.Path, "B", bad), Exception);
  EXPECT_EQ(ReadFileBytes(f.Path), before);
  EXPECT_EQ(s.GetMode(), TStrmDskObj::ModeClosed);
  EXPECT_EQ(s.GetBookMarks().GetCount(), 3);
  EXPECT_EQ(s.GetBookMarks().GetBookMark(1)->GetName(), "B");
  // Nothing is left beside the file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path), {}), 1);
}

TEST(NamedBlocks, DiskFullRaisesWriteErrorAndLeavesTheOldFile) {
  TTempDir dir;
  TBlockFile f(dir);
  const std::string before = ReadFileBytes(f.Path);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // Files may not grow beyond 2000 bytes in this child: the replacement cannot be written.
    signal(SIGXFSZ, SIG_IGN);
    rlimit lim{2000, 2000};
    setrlimit(RLIMIT_FSIZE, &lim);
    TStrmDskObj s;
    TObjString big(std::string(5000, 'w'));
    try {
      s.UpdateBookMark(f.Path, "B", big);
    } catch (const ESDWriteError&) {
      _exit(0);
    } catch (...) {
      _exit(2);
    }
    _exit(1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadFileBytes(f.Path), before);
}

// A data object that kills its own process after a chosen number of its writes.
class TKillingObj : public TObjStrmBase {
public:
  explicit TKillingObj(int killAt) : KillAt(killAt) {}
  void Save(TStrmDskObj& s) const override {
    TObjStrmBase::Save(s);
    for (int i = 0; i < 10; ++i) {
      if (i == KillAt) kill(getpid(), SIGKILL);
      TObjString(std::string(3000, static_cast<char>('a' + i))).Save(s);
    }
  }
  int KillAt;
};

class KilledUpdate : public ::testing::TestWithParam<int> {};

// Killed before, during or after the block's bytes: the old file stands, whole and readable.
TEST_P(KilledUpdate, LeavesTheOldFileReadable) {
  TTempDir dir;
  TBlockFile f(dir);
  const std::string before = ReadFileBytes(f.Path);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    TStrmDskObj s;
    s.BufSize = 4096;
    TKillingObj data(GetParam());
    try {
      s.UpdateBookMark(f.Path, "B", data);
    } catch (...) {
    }
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(ReadFileBytes(f.Path), before);
  TStrmDskObj r;
  r.OpenReadOnly(f.Path);
  EXPECT_EQ(dynamic_cast<TObjString&>(*r.ReadBookMark("B")).GetValue(), std::string(100, 'b'));
}

INSTANTIATE_TEST_SUITE_P(AtWrite, KilledUpdate, ::testing::Values(0, 1, 5, 9));

// Killed at an arbitrary moment while it replaces a block over and over: each time the file
// holds either the old or the new block and reads cleanly.
TEST(KilledUpdateAnywhere, OldOrNewAlwaysReadable) {
  TTempDir dir;
  TBlockFile f(dir);
  const std::string versions[] = {std::string(20000, 'o'), std::string(30000, 'n')};
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      for (int i = 0;; ++i) {
        TStrmDskObj s;
        TObjString data(versions[i % 2]);
        s.UpdateBookMark(f.Path, "B", data);
      }
    }
    usleep(static_cast<useconds_t>(2000 + round * 1700));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    TStrmDskObj r;
    r.OpenReadOnly(f.Path);
    EXPECT_EQ(r.ReadHeaderStr(), "TEST");
    auto b = r.ReadBookMark("B");
    ASSERT_TRUE(b);
    const std::string v = dynamic_cast<TObjString&>(*b).GetValue();
    EXPECT_TRUE(v == std::string(100, 'b') || v == versions[0] || v == versions[1]);
    ASSERT_TRUE(r.ReadBookMarkHeader("A"));
    EXPECT_EQ(dynamic_cast<TObjString&>(*r.ReadNext()).GetValue(), "first");
    EXPECT_EQ(dynamic_cast<TObjInteger&>(*r.ReadBookMark("C")).Value, 3);
  }
}

TEST(FileBlock, DeleteFileBlockCutsInPlace) {
  TTempDir dir;
  const struct {
    int32_t Pos, Size;
    std::string Want;
  } cases[] = {{0, 0, "abcdefgh"}, {2, 3, "abfgh"}, {5, 3, "abcde"}, {0, 8, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Want);
    WriteFileBytes(dir.File("x"), "abcdefgh");
    TUntypedDskFile f;
    f.F.Assign(dir.File("x"));
    ASSERT_EQ(f.F.Open(0x42, 1), 0);
    EXPECT_EQ(TStrmDskObj::DeleteFileBlock(f, c.Pos, c.Size), c.Size);
    f.F.Close();
    EXPECT_EQ(ReadFileBytes(dir.File("x")), c.Want);
  }
}

}  // namespace

namespace {

// Reads every block of a file and writes them again the way they were written.
std::string Rewrite(const std::string& from, const std::string& to) {
  TStrmDskObj r;
  r.OpenReadOnly(from);
  const std::string user = r.ReadHeaderStr();
  TStrmDskObj w;
  w.OpenWriteStrm(to);
  w.WriteHeaderStr(user);
  TStrmBookMarks& marks = r.GetBookMarks();
  for (int i = 0; i < marks.GetCount(); ++i) {
    const TStrmBookMark& m = *marks.GetBookMark(i);
    int32_t end = r.GetTail().TailPos;
    for (int j = 0; j < marks.GetCount(); ++j)
      if (marks.GetBookMark(j)->Position > m.Position) end = std::min(end, marks.GetBookMark(j)->Position);
    w.AddBookMark(m.MarkId, m.GetName());
    auto obj = r.ReadBookMark(m.GetName());
    obj->Save(w);
    while (r.GetStrmPos() < end) r.ReadNext()->Save(w);
  }
  w.CloseStrm();
  return ReadFileBytes(to);
}

// A file made by hand from the layout: every class of record it holds reads and writes back to the
// same bytes, and again from the copy.
TEST(HandMadeFile, ReadsAndWritesBackByteForByte) {
  TClockOverride clock(40000.5);  // the block header's stamp in the file
  TTempDir dir;
  const std::string fixture = std::string(KV_FIXTURES) + "/strm/blocks.dat";
  const std::string original = ReadFileBytes(fixture);
  ASSERT_FALSE(original.empty());
  EXPECT_EQ(Rewrite(fixture, dir.File("once.dat")), original);
  EXPECT_EQ(Rewrite(dir.File("once.dat"), dir.File("twice.dat")), original);

  TStrmDskObj r;
  r.OpenReadOnly(fixture);
  EXPECT_EQ(r.ReadHeaderStr(), "KUNDE");
  ASSERT_EQ(r.GetBookMarks().GetCount(), 6);
  auto h = r.ReadBookMarkHeader("A");
  ASSERT_TRUE(h);
  EXPECT_EQ(h->WrProgVersion, 203);
  EXPECT_EQ(dynamic_cast<TObjString&>(*r.ReadNext()).GetValue(), "færst");
  auto list = r.ReadBookMark("C");
  auto& sl = dynamic_cast<TObjStringList&>(*list);
  EXPECT_EQ(sl.GetString(1), "B");
  EXPECT_EQ(dynamic_cast<TObjInteger*>(sl.GetItem(0)->TheObject)->Value, 7);
  auto font = r.ReadBookMark("F");
  EXPECT_EQ(dynamic_cast<TObjFont&>(*font).Font.Name, "Arial");
  EXPECT_EQ(dynamic_cast<TObjFont&>(*font).Font.GetSize(), 12);
}

}  // namespace

namespace {

// Writing a whole file anew: the old one stays until the new one is complete and closed.
class KillWhileWriting : public ::testing::TestWithParam<int> {};

TEST_P(KillWhileWriting, OldFileStaysWhole) {
  TTempDir dir;
  TBlockFile f(dir);
  const std::string before = ReadFileBytes(f.Path);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    TStrmDskObj s;
    s.BufSize = 4096;
    s.OpenWriteStrm(f.Path);
    s.WriteHeaderStr("NEW");
    s.AddBookMark(0, "B");
    TKillingObj(GetParam()).Save(s);
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(ReadFileBytes(f.Path), before);
}

INSTANTIATE_TEST_SUITE_P(AtWrite, KillWhileWriting, ::testing::Values(0, 4, 9));

TEST(WholeFileWrite, ReplacesOnlyAtCloseAndKeepsNoTemporaryFile) {
  TTempDir dir;
  TBlockFile f(dir);
  const std::string before = ReadFileBytes(f.Path);
  {
    TStrmDskObj s;
    s.OpenWriteStrm(f.Path);
    s.WriteHeaderStr("NEW");
    TObjInteger(1).Save(s);
    EXPECT_EQ(ReadFileBytes(f.Path), before);
    s.CloseStrm();
  }
  TStrmDskObj r;
  EXPECT_EQ(r.ReadFileHeaderStr(f.Path), "NEW");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path), {}), 1);
}

TEST(WholeFileWrite, ExceptionBeforeCloseLeavesTheOldFile) {
  TTempDir dir;
  TBlockFile f(dir);
  const std::string before = ReadFileBytes(f.Path);
  try {
    TStrmDskObj s;
    s.OpenWriteStrm(f.Path);
    s.WriteHeaderStr("NEW");
    TFailingObj().Save(s);
  } catch (const Exception&) {
  }
  EXPECT_EQ(ReadFileBytes(f.Path), before);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path), {}), 1);
}

TEST(WholeFileWrite, DiskFullRaisesAndCloseDoesNotReplace) {
  TTempDir dir;
  TBlockFile f(dir);
  const std::string before = ReadFileBytes(f.Path);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit lim{3000, 3000};
    setrlimit(RLIMIT_FSIZE, &lim);
    TStrmDskObj s;
    s.BufSize = 512;
    s.OpenWriteStrm(f.Path);
    s.WriteHeaderStr("NEW");
    int code = 1;
    try {
      TObjString(std::string(5000, 'w')).Save(s);
    } catch (const ESDWriteError&) {
      code = 0;
    }
    try {
      s.CloseStrm();  // the caller's clean-up
    } catch (...) {
      code = 3;
    }
    _exit(code);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadFileBytes(f.Path), before);
}

TEST(WholeFileWrite, FileHeldByAnotherIsInUse) {
  TTempDir dir;
  TBlockFile f(dir);
  TStrmDskObj holder;
  holder.ShareMode = 3;  // read, others nothing
  holder.OpenReadOnly(f.Path);
  TStrmDskObj w;
  EXPECT_THROW(w.OpenWriteStrm(f.Path), ESDFileInUse);
  TStrmDskObj u;
  TObjInteger data(1);
  EXPECT_THROW(u.UpdateBookMark(f.Path, "B", data), ESDFileInUse);
  holder.CloseStrm();
  EXPECT_NO_THROW(w.OpenWriteStrm(f.Path));
}

TEST(WholeFileWrite, MissingFolderIsARunError) {
  TStrmDskObj s;
  EXPECT_THROW(s.OpenWriteStrm("/nonexistent-folder-kv/x.dat"), ERunError);
}

}  // namespace

namespace {

// A file with one block A holding the number V; every V gives a file of the same size.
void WriteNumberFile(const std::string& path, int32_t v) {
  WriteStreamFile(path, [v](TStrmDskObj& s) {
    s.AddBookMark(0, "A");
    TObjInteger(v).Save(s);
  });
}

int32_t NumberIn(const std::string& path) {
  TStrmDskObj r;
  r.OpenReadOnly(path);
  const int32_t v = dynamic_cast<TObjInteger&>(*r.ReadBookMark("A")).Value;
  r.CloseStrm();
  return v;
}

}  // namespace

// An edit takes the bytes an earlier read found only from the very file they came from, untouched
// since: a file put at the name, or written in place, is read again.
TEST(StreamEdit, TakesBytesReadBeforeOnlyFromThatFileUntouched) {
  TTempDir dir;
  const std::string path = dir.File("e.dat"), other = dir.File("o.dat");
  const struct {
    const char* Name;
    std::function<void()> Meanwhile;
    int32_t Expected;  // 2: the bytes given were taken
  } cases[] = {
      {"untouched", [] {}, 2},
      {"another file at the name", [&] { WriteNumberFile(path, 3); }, 3},
      {"written in place", [&] {
         std::string b = ReadFileBytes(path);
         const std::string three = [&] {
           WriteNumberFile(other, 3);
           return ReadFileBytes(other);
         }();
         ASSERT_EQ(b.size(), three.size());
         // (past the tick of the file system's clock that stamped the file's making)
         std::this_thread::sleep_for(std::chrono::milliseconds(20));
         std::FILE* f = std::fopen(path.c_str(), "r+b");
         ASSERT_NE(f, nullptr);
         std::fwrite(three.data(), 1, three.size(), f);
         std::fclose(f);
       }, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    WriteNumberFile(path, 1);
    TStrmDskObj r;
    r.BufSize = 4096;  // a read buffer that holds the whole file
    r.OpenReadOnly(path);
    const std::unique_ptr<TFileBytes> read = r.TakeWholeFileRead();
    const TFileIdentity id = r.GetOpenIdentity();
    r.CloseStrm();
    ASSERT_TRUE(read);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(read->Store.get()), static_cast<size_t>(read->Len)),
              ReadFileBytes(path));
    // Bytes that differ from the file's, to tell which the edit took.
    WriteNumberFile(other, 2);
    ASSERT_EQ(ReadFileBytes(other).size(), static_cast<size_t>(read->Len));
    c.Meanwhile();
    if (c.Expected != 2) {
      ASSERT_FALSE(PlatformFileIdentity(path) == id);
    }
    TStrmDskObj s;
    const std::string given = ReadFileBytes(other);
    s.KnownBytes = std::make_unique<TFileBytes>();
    s.KnownBytes->Cap = s.KnownBytes->Len = static_cast<int32_t>(given.size());
    s.KnownBytes->Store.reset(new uint8_t[given.size()]);
    std::memcpy(s.KnownBytes->Store.get(), given.data(), given.size());
    s.KnownBytesOf = id;
    s.RewriteHeaderStr(path, "ny");
    EXPECT_EQ(s.ReadFileHeaderStr(path), "ny");
    EXPECT_EQ(NumberIn(path), c.Expected);
  }
}

// A file larger than the read buffer, opened to be read whole: its blocks read as a buffered open
// reads them, and its bytes are handed on whole; a buffered open has them only in pieces.
TEST(StreamEdit, AFileReadWholeReadsAsBufferedAndHandsItsBytesOn) {
  TTempDir dir;
  const std::string path = dir.File("w.dat");
  WriteStreamFile(path, [](TStrmDskObj& s) {
    s.AddBookMark(0, "A");
    TObjStringList l;
    for (int i = 0; i < 3000; ++i) l.Add(std::string(60, static_cast<char>('a' + i % 26)));
    l.Save(s);
    s.AddBookMark(1, "B");
    TObjInteger(7).Save(s);
  });
  const std::string bytes = ReadFileBytes(path);
  ASSERT_GT(bytes.size(), 65535u);
  std::string asBuffered;
  for (bool whole : {false, true}) {
    SCOPED_TRACE(whole);
    TStrmDskObj r;
    r.BufSize = 4096;
    r.ReadWhole = whole;
    r.OpenReadOnly(path);
    const auto list = r.ReadBookMark("A");
    const auto& l = dynamic_cast<TObjStringList&>(*list);
    std::string a;
    for (int32_t i = 0; i < l.GetCount(); ++i) a += l.GetString(i) + "|";
    EXPECT_EQ(dynamic_cast<TObjInteger&>(*r.ReadBookMark("B")).Value, 7);
    if (!whole) asBuffered = a;
    EXPECT_EQ(a.size(), 3000u * 61);
    EXPECT_TRUE(a == asBuffered);
    const std::unique_ptr<TFileBytes> read = r.TakeWholeFileRead();
    r.CloseStrm();
    ASSERT_EQ(read != nullptr, whole);
    if (read) {
      EXPECT_TRUE(std::string(reinterpret_cast<const char*>(read->Store.get()), static_cast<size_t>(read->Len)) == bytes);
    }
  }
}
