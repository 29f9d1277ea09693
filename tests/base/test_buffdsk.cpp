// The buffered byte file: pieces through one buffer, positions, and what reaches the disk when.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "base/buffdsk.h"
#include "strmtestutil.h"

namespace {

struct TOpenFile {
  TUntypedDskFile File;
  TOpenFile(const std::string& path, const std::string& bytes) {
    WriteFileBytes(path, bytes);
    File.F.Assign(path);
    EXPECT_EQ(File.F.Open(0x42, 1), 0);
  }
};

// A four-byte buffer writing to a new file.
struct TBufferedWrite {
  TBufferedWrite() {
    B.SetMode(TBuffDskObj::WriteMode);
    B.AttachFile(&F.File);
  }
  TTempDir Dir;
  std::string Path = Dir.File("w");
  TOpenFile F{Path, ""};
  bool Ok = false;
  TBuffDskObj B{4, Ok};
};

TEST(BuffDsk, BufferSizes) {
  const struct {
    int32_t Size;
    bool Ok;
  } cases[] = {{65535, true}, {65536, false}, {0, true}, {-5, true}, {1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Size);
    bool ok = !c.Ok;
    TBuffDskObj b(c.Size, ok);
    EXPECT_EQ(ok, c.Ok);
    EXPECT_EQ(b.GetBufSize(), c.Ok && c.Size > 0 ? c.Size : 0);
  }
}

TEST(BuffDsk, ReadsThroughASmallBuffer) {
  TTempDir dir;
  TOpenFile f(dir.File("r"), Bytes({1, 2, 3, 4, 5, 6}));
  bool ok = false;
  TBuffDskObj b(4, ok);
  b.SetMode(TBuffDskObj::ReadMode);
  b.AttachFile(&f.File);
  const struct {
    int32_t Count;
    std::string Want;
    int32_t Pos;
  } steps[] = {{3, Bytes({1, 2, 3}), 3}, {2, Bytes({4, 5}), 5}, {1, Bytes({6}), 6}, {1, "", 6}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.Pos);
    std::string got(static_cast<size_t>(s.Count), '\0');
    int32_t n = 0;
    b.ReadBuf(got.data(), s.Count, n);
    got.resize(static_cast<size_t>(n));
    EXPECT_EQ(got, s.Want);
    EXPECT_EQ(b.GetPos(), s.Pos);
  }
}

TEST(BuffDsk, LargeReadBypassesTheBuffer) {
  TTempDir dir;
  TOpenFile f(dir.File("r"), "0123456789ABCDEF");
  bool ok = false;
  TBuffDskObj b(4, ok);
  b.SetMode(TBuffDskObj::ReadMode);
  b.AttachFile(&f.File);
  char one = 0;
  int32_t n = 0;
  b.ReadBuf(&one, 1, n);
  std::string ten(10, '\0');
  b.ReadBuf(ten.data(), 10, n);
  EXPECT_EQ(ten, "123456789A");
  EXPECT_EQ(b.GetPos(), 11);
  b.ReadBuf(&one, 1, n);
  EXPECT_EQ(one, 'B');
}

TEST(BuffDsk, WritesWaitUntilTheNextPieceDoesNotFit) {
  TBufferedWrite w;
  TBuffDskObj& b = w.B;
  const std::string& path = w.Path;
  int32_t n = 0;
  b.WriteBuf("abc", 3, n);
  EXPECT_EQ(ReadFileBytes(path), "");
  b.WriteBuf("def", 3, n);
  EXPECT_EQ(ReadFileBytes(path), "abc");
  EXPECT_EQ(b.GetPos(), 6);
  b.Seek(1);  // writes the waiting bytes first
  EXPECT_EQ(ReadFileBytes(path), "abcdef");
  b.WriteBuf("X", 1, n);
  EXPECT_FALSE(b.Flush(true));  // dropped
  EXPECT_EQ(ReadFileBytes(path), "abcdef");
  b.WriteBuf("Y", 1, n);
  EXPECT_TRUE(b.Flush(false));
  EXPECT_EQ(ReadFileBytes(path), "aYcdef");
}

// A piece of exactly the free room waits in the buffer; one byte more writes the buffer out first.
TEST(BuffDsk, PieceOfTheFreeRoomWaitsOneMoreWritesFirst) {
  struct Row { std::string Second, OnDisk; };
  for (const Row& r : {Row{"d", ""}, Row{"de", "abc"}}) {
    SCOPED_TRACE(r.Second);
    TBufferedWrite w;
    int32_t n = 0;
    w.B.WriteBuf("abc", 3, n);
    w.B.WriteBuf(r.Second.data(), static_cast<int32_t>(r.Second.size()), n);
    EXPECT_EQ(n, static_cast<int32_t>(r.Second.size()));
    EXPECT_EQ(ReadFileBytes(w.Path), r.OnDisk);
    EXPECT_TRUE(w.B.Flush(false));
    EXPECT_EQ(ReadFileBytes(w.Path), "abc" + r.Second);
  }
}

TEST(BuffDsk, WrongModeNamesBoth) {
  TTempDir dir;
  TOpenFile f(dir.File("m"), "");
  bool ok = false;
  TBuffDskObj b(4, ok);
  b.SetMode(TBuffDskObj::ReadMode);
  b.AttachFile(&f.File);
  int32_t n = 0;
  try {
    b.WriteBuf("a", 1, n);
    FAIL();
  } catch (const EBuffDskError& e) {
    EXPECT_STREQ(e.what(), "TBuffDskObj.CheckMode:IS: Read mode Should be:Write mode");
  }
  EXPECT_EQ(TBuffDskObj::ModeName(7), "7 mode");
}

TEST(BuffDsk, SwitchingModesKeepsTheLogicalPosition) {
  TTempDir dir;
  const std::string path = dir.File("s");
  TOpenFile f(path, "0123456789");
  bool ok = false;
  TBuffDskObj b(4, ok);
  b.SetMode(TBuffDskObj::ReadMode);
  b.AttachFile(&f.File);
  char c[2];
  int32_t n = 0;
  b.ReadBuf(c, 2, n);
  b.SetMode(TBuffDskObj::WriteMode);
  EXPECT_EQ(b.GetPos(), 2);
  b.WriteBuf("xy", 2, n);
  b.SetMode(TBuffDskObj::ReadMode);
  b.ReadBuf(c, 1, n);
  EXPECT_EQ(c[0], '4');
  EXPECT_EQ(ReadFileBytes(path), "01xy456789");
}

// Bytes in memory that count the calls which would reach the disk.
class TCountingFile : public TDskFile {
public:
  explicit TCountingFile(std::string bytes) : Bytes(std::move(bytes)) {}
  int32_t BlockRead(void* dest, int32_t count) override {
    ++Calls;
    const int32_t n = std::max(0, std::min(count, FileSize() - Pos));
    std::memcpy(dest, Bytes.data() + Pos, static_cast<size_t>(n));
    Pos += n;
    return n;
  }
  int32_t BlockWrite(const void*, int32_t) override { return 0; }
  void Seek(int32_t pos) override {
    ++Calls;
    Pos = pos;
  }
  int32_t FilePos() override { return Pos; }
  int32_t FileSize() override { return static_cast<int32_t>(Bytes.size()); }
  void Truncate() override {}
  std::string Bytes;
  int32_t Pos = 0;
  int Calls = 0;
};

// Seeks among the bytes read (also back to the start of the buffer and to its end) stay in
// memory; one outside them reads again, from there.
TEST(BuffDsk, ReadSeekInsideTheBufferNeedsNoDisk) {
  TCountingFile f("0123456789ABCDEFGHIJ");
  bool ok = false;
  TBuffDskObj b(8, ok);
  b.SetMode(TBuffDskObj::ReadMode);
  b.AttachFile(&f);
  b.Seek(4);
  b.Prefetch();
  const int afterFill = f.Calls;
  const struct {
    int32_t Pos;
    char Want;
    bool Disk;
  } steps[] = {{10, 'A', false}, {4, '4', false}, {11, 'B', false}, {6, '6', false},
               {12, 'C', true},  {2, '2', true},  {9, '9', false}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.Pos);
    const int before = f.Calls;
    b.ReadSeek(s.Pos);
    EXPECT_EQ(b.GetPos(), s.Pos);
    char c = 0;
    int32_t n = 0;
    b.ReadBuf(&c, 1, n);
    EXPECT_EQ(c, s.Want);
    EXPECT_EQ(b.GetPos(), s.Pos + 1);
    EXPECT_EQ(f.Calls > before, s.Disk);
  }
  EXPECT_GT(f.Calls, afterFill);
  // Switching to writing puts the file where the reading stands.
  b.ReadSeek(5);
  b.SetMode(TBuffDskObj::WriteMode);
  EXPECT_EQ(f.Pos, 5);
}

// GetPosition is the logical position once a mode is set and -1 while idle; GetFilePos is where
// the file itself stands (behind a filled read buffer) and -1 without a file.
TEST(BuffDsk, PositionOfTheBufferAndOfTheFile) {
  TTempDir dir;
  TOpenFile f(dir.File("p"), Bytes({1, 2, 3, 4, 5, 6}));
  bool ok = false;
  TBuffDskObj b(4, ok);
  EXPECT_EQ(b.GetPosition(), -1);
  EXPECT_EQ(b.GetFilePos(), -1);
  EXPECT_EQ(b.GetFileSize(), -1);
  b.AttachFile(&f.File);
  EXPECT_EQ(b.GetPosition(), -1) << "idle";
  EXPECT_EQ(b.GetFilePos(), 0);
  b.SetMode(TBuffDskObj::ReadMode);
  char got[2];
  int32_t n = 0;
  b.ReadBuf(got, 2, n);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(b.GetPosition(), 2);
  EXPECT_EQ(b.GetFilePos(), 4) << "the buffer was filled";
  EXPECT_EQ(b.GetFileSize(), 6);
}

}  // namespace

// A size told by a look at the open file answers the first question, and reads end at it; a
// write of this file's own makes the file be asked again.
TEST(BuffDsk, SizeToldAtTheOpen) {
  TTempDir dir;
  TOpenFile f(dir.File("s"), "abcdef");
  f.File.KnowSize(6);
  EXPECT_EQ(f.File.FileSize(), 6);
  char buf[16] = {};
  EXPECT_EQ(f.File.BlockRead(buf, 16), 6);
  EXPECT_EQ(std::string(buf, 6), "abcdef");
  EXPECT_EQ(f.File.BlockRead(buf, 16), 0);
  EXPECT_EQ(f.File.BlockWrite("gh", 2), 2);
  EXPECT_EQ(f.File.FileSize(), 8);
  f.File.Seek(5);
  EXPECT_EQ(f.File.BlockRead(buf, 16), 3);
  EXPECT_EQ(std::string(buf, 3), "fgh");
}
