// Shared opens with retry and the untyped file.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "base/sysmulti.h"
#include "platform/sharefile.h"
#include "common/tempenv.h"

namespace fs = std::filesystem;

namespace {

double SecondsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Another process holding a file with a share index until told to let go.
class TOtherUser {
public:
  TOtherUser(const std::string& path, uint8_t shareIndex) {
    if (pipe(ToChild) != 0 || pipe(FromChild) != 0) std::abort();
    Pid = fork();
    if (Pid == 0) {
      TUntypedFile f(path);
      char ok = f.Open(ShareModeToFileMode(shareIndex), 1) == 0 ? 'y' : 'n';
      if (write(FromChild[1], &ok, 1) != 1) _exit(2);
      char delayMs = 0;
      if (read(ToChild[0], &delayMs, 1) != 1) _exit(3);
      usleep(static_cast<useconds_t>(delayMs) * 10000);
      f.Close();
      _exit(0);
    }
    char ok = 0;
    Holding = read(FromChild[0], &ok, 1) == 1 && ok == 'y';
  }
  // Lets go after Delay (in steps of 10 ms); Wait then waits for the process to end.
  void Release(int delay10ms = 0) {
    const char c = static_cast<char>(delay10ms);
    if (write(ToChild[1], &c, 1) != 1) std::abort();
  }
  void Wait() {
    if (Pid > 0) waitpid(Pid, nullptr, 0);
    Pid = -1;
  }
  ~TOtherUser() {
    if (Pid > 0) {
      Release();
      Wait();
    }
    for (int fd : {ToChild[0], ToChild[1], FromChild[0], FromChild[1]}) close(fd);
  }
  bool Holding = false;

private:
  int ToChild[2]{-1, -1}, FromChild[2]{-1, -1};
  pid_t Pid = -1;
};

}  // namespace

TEST(ShareModes, TableGivesAccessPlusSharing) {
  const uint8_t expected[12] = {0x40, 0x30, 0x20, 0x10, 0x41, 0x31,
                                0x21, 0x11, 0x42, 0x32, 0x22, 0x12};
  for (uint8_t i = 0; i < 12; ++i) {
    SCOPED_TRACE(int(i));
    EXPECT_EQ(ShareModeToFileMode(i), expected[i]);
  }
  EXPECT_THROW(ShareModeToFileMode(12), ERangeError);
}

// Whether a second open is let in while a first holds the file, by the Windows sharing rules.
struct TShareCase {
  const char* Name;
  uint8_t First, Second;
  bool SecondOpens;
};

class ShareConflict : public ::testing::TestWithParam<TShareCase> {};

TEST_P(ShareConflict, SecondOpenFollowsSharingRules) {
  const auto& c = GetParam();
  TTempDir dir;
  const auto path = dir.File("KUNDE.9D1");
  WriteFileBytes(path, "data");
  TUntypedFile first(path), second(path);
  ASSERT_EQ(first.Open(ShareModeToFileMode(c.First), 1), 0);
  const int code = second.Open(ShareModeToFileMode(c.Second), 1);
  if (c.SecondOpens) {
    EXPECT_EQ(code, 0);
  } else {
    EXPECT_EQ(code, PlatformShareConflictError());
    EXPECT_FALSE(second.IsOpen());
  }
  // The conflict goes with the first open.
  first.Close();
  EXPECT_EQ(second.Open(ShareModeToFileMode(c.Second), 1), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, ShareConflict,
    ::testing::Values(
        TShareCase{"ReadersSharingAll", 0, 0, true},
        TShareCase{"ReaderThenWriterSharingAll", 0, 8, true},
        TShareCase{"TwoReadersDenyingWrite", 2, 2, true},
        TShareCase{"DenyWriteKeepsWriterOut", 2, 8, false},
        TShareCase{"DenyWriteLetsPlainReaderIn", 2, 0, true},
        TShareCase{"DenyWriteRefusedWhileAWriterHasIt", 8, 2, false},
        TShareCase{"DenyWriteAllowedBesideAReader", 0, 2, true},
        TShareCase{"ExclusiveKeepsReaderOut", 11, 0, false},
        TShareCase{"ExclusiveRefusedWhileAReaderHasIt", 0, 11, false},
        TShareCase{"ReadExclusiveKeepsReaderOut", 3, 0, false},
        TShareCase{"WritersDenyingReadBesideEachOther", 5, 5, true},
        TShareCase{"DenyReadKeepsReaderOut", 5, 0, false},
        TShareCase{"ReadOnlySharingRefusesWriter", 10, 4, false},
        TShareCase{"ReadOnlySharingLetsReaderIn", 10, 0, true}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(SharedOpen, MissingFileIsNotFoundAtOnceAndRewriteCreatesIt) {
  TTempDir dir;
  TUntypedFile f(dir.File("NY.DAT"));
  const auto t0 = std::chrono::steady_clock::now();
  EXPECT_FALSE(ResetShared(f, 1, 0, 3));
  EXPECT_EQ(FileResult, FileNotFound);
  EXPECT_LT(SecondsSince(t0), 0.5);

  ASSERT_TRUE(RewriteShared(f, 1, 3));
  EXPECT_EQ(FileResult, FileOk);
  EXPECT_TRUE(fs::exists(dir.File("NY.DAT")));
}

TEST(SharedOpen, MissingFolderRaisesPathNotFound) {
  TTempDir dir;
  TUntypedFile f(dir.File("mangler/NY.DAT"));
  for (bool rewrite : {false, true}) {
    SCOPED_TRACE(rewrite);
    try {
      rewrite ? RewriteShared(f, 1, 3) : ResetShared(f, 1, 0, 3);
      ADD_FAILURE() << "no exception";
    } catch (const ERunError& e) {
      EXPECT_EQ(e.Code, 3);
      EXPECT_STREQ(e.what(), "RunError:3");
    }
  }
}

TEST(SharedOpen, RewriteWhileAnotherReadsLeavesTheirDataWhole) {
  TTempDir dir;
  const auto path = dir.File("KUNDELST.LST");
  WriteFileBytes(path, "contents");
  TUntypedFile reader(path), writer(path);
  ASSERT_TRUE(ResetShared(reader, 1, 0, 0));
  EXPECT_FALSE(RewriteShared(writer, 1, 0));
  EXPECT_EQ(FileResult, FileInUse);
  EXPECT_EQ(ReadFileBytes(path), "contents");
  reader.Close();
  ASSERT_TRUE(RewriteShared(writer, 1, 0));
  EXPECT_EQ(writer.FileSize(), 0);
}

TEST(SharedOpen, ExclusiveHolderInAnotherProcessMakesOpenWaitThenGiveUp) {
  TTempDir dir;
  const auto path = dir.File("KUNDE.9D1");
  WriteFileBytes(path, "data");
  TOtherUser other(path, 11);
  ASSERT_TRUE(other.Holding);
  TUntypedFile f(path);

  auto t0 = std::chrono::steady_clock::now();
  EXPECT_FALSE(ResetShared(f, 1, 0, 0));
  EXPECT_EQ(FileResult, FileInUse);
  EXPECT_LT(SecondsSince(t0), 0.5);

  t0 = std::chrono::steady_clock::now();
  EXPECT_FALSE(ResetShared(f, 1, 0, 3));
  EXPECT_EQ(FileResult, FileInUse);
  const double waited = SecondsSince(t0);
  EXPECT_GT(waited, 2.0);
  EXPECT_LT(waited, 3.8);

  // Let go during the wait: the next try, a second later, gets in. The other process lets go
  // early in that second, so a loaded machine still has it gone by then.
  t0 = std::chrono::steady_clock::now();
  other.Release(10);
  EXPECT_TRUE(ResetShared(f, 1, 0, 3));
  EXPECT_EQ(FileResult, FileOk);
  EXPECT_LT(SecondsSince(t0), 1.8);
  other.Wait();
  f.Close();

  // With the other process gone, the open succeeds at once.
  t0 = std::chrono::steady_clock::now();
  EXPECT_TRUE(ResetShared(f, 1, 11, 3));
  EXPECT_LT(SecondsSince(t0), 0.5);
}

TEST(SharedOpen, ExistingNameFoundWhateverItsCase) {
  TTempDir dir;
  fs::create_directory(dir.Path / "Data");
  WriteFileBytes(dir.File("Data/KUNDE.9D1"), "abc");
  TUntypedFile f(dir.File("data/kunde.9d1"));
  ASSERT_TRUE(ResetShared(f, 1, 0, 0));
  EXPECT_EQ(f.FileSize(), 3);
  f.Close();
  // Rewriting under another case empties the existing file rather than making a second one.
  ASSERT_TRUE(RewriteShared(f, 1, 0));
  f.Close();
  EXPECT_EQ(ReadFileBytes(dir.File("Data/KUNDE.9D1")), "");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path / "Data"), fs::directory_iterator()), 1);
}

TEST(UntypedFile, RecordsPositionsAndTruncate) {
  TTempDir dir;
  TUntypedFile f(dir.File("rec.dat"));
  ASSERT_TRUE(RewriteShared(f, 4, 0));
  EXPECT_EQ(f.BlockWrite("aaaabbbbcccc", 3), 3);
  EXPECT_EQ(f.FilePos(), 3);
  EXPECT_EQ(f.FileSize(), 3);
  f.Seek(1);
  char buf[16] = {};
  EXPECT_EQ(f.BlockRead(buf, 4), 2);  // only two records are left
  EXPECT_EQ(std::string(buf, 8), "bbbbcccc");
  f.Seek(2);
  f.Truncate();
  EXPECT_EQ(f.FileSize(), 2);
  f.Close();

  // A trailing part record is not delivered as a record.
  WriteFileBytes(dir.File("odd.dat"), "aaaab");
  TUntypedFile g(dir.File("odd.dat"));
  ASSERT_TRUE(ResetShared(g, 4, 0, 0));
  EXPECT_EQ(g.BlockRead(buf, 2), 1);
  EXPECT_EQ(g.FilePos(), 1);
  EXPECT_EQ(g.FileSize(), 1);
}

TEST(UntypedFile, ErrorsRaiseWithOsCode) {
  TTempDir dir;
  WriteFileBytes(dir.File("r.dat"), "x");
  TUntypedFile f(dir.File("r.dat"));
  char c;
  try {
    f.BlockRead(&c, 1);
    ADD_FAILURE() << "no exception on a closed file";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.ErrorCode, EBADF);
  }
  ASSERT_TRUE(ResetShared(f, 1, 0, 0));  // read only
  try {
    f.BlockWrite("y", 1);
    ADD_FAILURE() << "no exception writing a file open for reading";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.ErrorCode, EBADF);
  }
  EXPECT_THROW(f.Seek(-1), EInOutError);
}

// The position the file keeps without asking is the descriptor's, after every kind of move: whole
// records, a part record given back, a write, a seek, a cut, a failed write, another open.
TEST(UntypedFile, KeptPositionIsTheDescriptors) {
  TTempDir dir;
  WriteFileBytes(dir.File("p.dat"), "aaaabbbbccccd");
  TUntypedFile f(dir.File("p.dat"));
  ASSERT_TRUE(ResetShared(f, 4, 8, 0));  // read and write
  char buf[32] = {};
  const auto descriptors = [&] { return lseek(f.Handle(), 0, SEEK_CUR) / 4; };
  const struct {
    const char* Step;
    std::function<void()> Move;
  } steps[] = {
      {"open", [] {}},
      {"read two", [&] { EXPECT_EQ(f.BlockRead(buf, 2), 2); }},
      {"read past a part record", [&] { EXPECT_EQ(f.BlockRead(buf, 5), 1); }},
      {"cut after it", [&] {
         f.Truncate();
         EXPECT_EQ(ReadFileBytes(dir.File("p.dat")), "aaaabbbbcccc");
       }},
      {"seek", [&] { f.Seek(1); }},
      {"seek where it stands", [&] { f.Seek(1); }},
      {"write", [&] { EXPECT_EQ(f.BlockWrite("xxxxyyyy", 2), 2); }},
      {"cut", [&] {
         f.Seek(2);
         f.Truncate();
       }},
      {"read at the end", [&] { EXPECT_EQ(f.BlockRead(buf, 1), 0); }},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.Step);
    s.Move();
    EXPECT_EQ(f.FilePos(), descriptors());
  }
  EXPECT_EQ(ReadFileBytes(dir.File("p.dat")), "aaaaxxxx");
  f.Close();
  // A read-only open that a write fails on keeps its place; so does a second open of the name.
  ASSERT_TRUE(ResetShared(f, 4, 0, 0));
  EXPECT_EQ(f.BlockRead(buf, 1), 1);
  EXPECT_THROW(f.BlockWrite("zzzz", 1), EInOutError);
  EXPECT_EQ(f.FilePos(), descriptors());
  f.Seek(0);
  EXPECT_EQ(f.BlockRead(buf, 2), 2);
  EXPECT_EQ(std::string(buf, 8), "aaaaxxxx");
  ASSERT_TRUE(ResetShared(f, 4, 0, 0));
  EXPECT_EQ(f.FilePos(), 0);
}
