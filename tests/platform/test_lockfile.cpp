#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/lockfile.h"
#include "platform/osinfo.h"
#include "common/tempenv.h"

namespace fs = std::filesystem;

namespace {

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

int DeadPid() {
  const pid_t pid = fork();
  if (pid == 0) _exit(0);
  waitpid(pid, nullptr, 0);
  return pid;
}

// Child that takes the lock, reports through a pipe and waits for a byte before ending.
struct LockingChild {
  LockingChild(const std::string& path, bool releaseAtEnd) {
    int up[2], down[2];
    EXPECT_EQ(pipe(up), 0);
    EXPECT_EQ(pipe(down), 0);
    Pid = fork();
    if (Pid == 0) {
      close(up[0]);
      close(down[1]);
      TLockFile lock;
      const char ok = lock.Acquire(path) == TLockResult::Locked ? 'L' : 'N';
      (void)!write(up[1], &ok, 1);
      char go;
      (void)!read(down[0], &go, 1);
      if (releaseAtEnd) lock.Release();
      else lock.Abandon();  // as a program that ends without cleaning up
      _exit(0);
    }
    close(up[1]);
    close(down[0]);
    ToChild = down[1];
    char got = 0;
    EXPECT_EQ(read(up[0], &got, 1), 1);
    close(up[0]);
    Locked = got == 'L';
  }
  void Finish() {
    if (ToChild < 0) return;
    const char go = 'x';
    (void)!write(ToChild, &go, 1);
    close(ToChild);
    ToChild = -1;
    waitpid(Pid, nullptr, 0);
  }
  ~LockingChild() { Finish(); }
  pid_t Pid = -1;
  int ToChild = -1;
  bool Locked = false;
};

}  // namespace

TEST(LockFile, TakesRecordsAndReleases) {
  TTempDir dir;
  const std::string path = dir.File("12345.LCK");
  TLockFile lock;
  ASSERT_EQ(lock.Acquire(path), TLockResult::Locked);
  EXPECT_TRUE(lock.Held());
  TLockHolder h;
  ASSERT_TRUE(ReadLockHolder(path, h));
  EXPECT_EQ(h.Pid, PlatformProcessId());
  EXPECT_EQ(h.Host, PlatformHostName());
  EXPECT_EQ(h.User, PlatformUserName());
  EXPECT_EQ(h.Time.size(), 19u);
  EXPECT_TRUE(lock.Release());
  EXPECT_FALSE(fs::exists(path));
  // No temporary file is left beside the lock.
  EXPECT_TRUE(fs::is_empty(dir.Path));
}

// The lock's time reads as strftime writes it, the year's and the leap second's edges too, and a
// whole file's text holds exactly the holder's lines.
TEST(LockFile, TheHoldersTimeAndTextAsWritten) {
  const int tider[][6] = {{2009, 1, 1, 0, 0, 0},    {2010, 12, 31, 23, 59, 60}, {1970, 1, 1, 1, 0, 0},
                          {1000, 10, 9, 8, 7, 6},   {9999, 12, 31, 23, 59, 59}, {999, 1, 2, 3, 4, 5},
                          {10000, 6, 15, 12, 30, 45}, {2026, 7, 4, 9, 5, 1}};
  for (const auto& t : tider) {
    std::tm tm{};
    tm.tm_year = t[0] - 1900;
    tm.tm_mon = t[1] - 1;
    tm.tm_mday = t[2];
    tm.tm_hour = t[3];
    tm.tm_min = t[4];
    tm.tm_sec = t[5];
    char buf[64];
    const std::size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    EXPECT_EQ(LockTimeText(tm), std::string(buf, n)) << t[0];
  }
  TTempDir dir;
  const std::string path = dir.File("12345.LCK");
  TLockFile lock;
  ASSERT_EQ(lock.Acquire(path), TLockResult::Locked);
  TLockHolder h;
  ASSERT_TRUE(ReadLockHolder(path, h));
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "user=" + h.User + "\nhost=" + h.Host + "\npid=" + std::to_string(h.Pid) + "\ntime=" + h.Time + "\n");
}

// The release removes the lock's name only while it is the file this lock made, however the lock
// came by it (a new name, or a stale lock taken over): another file put at the name stays.
TEST(LockFile, ReleaseRemovesOnlyItsOwnFile) {
  TTempDir dir;
  const std::string path = dir.File("12345.LCK");
  const std::string stale = "user=x\nhost=" + PlatformHostName() + "\npid=" + std::to_string(DeadPid()) + "\n";
  for (const bool takenOver : {false, true}) {
    SCOPED_TRACE(takenOver ? "taken over" : "new");
    if (takenOver) WriteText(path, stale);
    TLockFile lock;
    ASSERT_EQ(lock.Acquire(path), TLockResult::Locked);
    EXPECT_TRUE(lock.Release());
    EXPECT_FALSE(fs::exists(path));
    ASSERT_EQ(lock.Acquire(path), TLockResult::Locked);
    const std::string other = dir.File("other");
    WriteText(other, "user=y\nhost=elsewhere\npid=1\n");
    ASSERT_EQ(rename(other.c_str(), path.c_str()), 0);
    EXPECT_TRUE(lock.Release());
    ASSERT_TRUE(fs::exists(path));
    TLockHolder h;
    ASSERT_TRUE(ReadLockHolder(path, h));
    EXPECT_EQ(h.Host, "elsewhere");
    fs::remove(path);
  }
}

// Another host's process of the same id publishing its lock at the same moment keeps its file.
TEST(LockFile, LeavesOtherHostsTemporaryFiles) {
  TTempDir dir;
  const std::string path = dir.File("12345.LCK");
  const std::string theirs = path + ".other-host." + std::to_string(PlatformProcessId()) + ".tmp";
  WriteText(theirs, "user=x\nhost=other-host\npid=1\n");
  TLockFile lock;
  ASSERT_EQ(lock.Acquire(path), TLockResult::Locked);
  EXPECT_TRUE(fs::exists(theirs));
}

TEST(LockFile, SecondLockObjectOfThisProcessIsRefused) {
  TTempDir dir;
  const std::string path = dir.File("12345.LCK");
  TLockFile first, second;
  ASSERT_EQ(first.Acquire(path), TLockResult::Locked);
  TLockHolder h;
  EXPECT_EQ(second.Acquire(path, &h), TLockResult::Busy);
  EXPECT_EQ(h.Pid, PlatformProcessId());
  EXPECT_FALSE(second.Held());
  // Releasing the refused object must not remove the holder's file.
  second.Release();
  EXPECT_TRUE(fs::exists(path));
}

TEST(LockFile, OtherProcessHoldsUntilItEnds) {
  TTempDir dir;
  const std::string path = dir.File("12345.LCK");
  for (bool clean : {true, false}) {
    SCOPED_TRACE(clean ? "child releases" : "child ends without releasing");
    LockingChild child(path, clean);
    ASSERT_TRUE(child.Locked);
    TLockFile mine;
    TLockHolder h;
    EXPECT_EQ(mine.Acquire(path, &h), TLockResult::Busy);
    EXPECT_EQ(h.Pid, child.Pid);
    child.Finish();
    EXPECT_EQ(fs::exists(path), !clean);
    ASSERT_EQ(mine.Acquire(path), TLockResult::Locked);
    ASSERT_TRUE(ReadLockHolder(path, h));
    EXPECT_EQ(h.Pid, PlatformProcessId());
    mine.Release();
  }
}

TEST(LockFile, LeftOverFilesByWhatTheyName) {
  const std::string host = PlatformHostName();
  const std::string dead = std::to_string(DeadPid());
  struct Case {
    const char* what;
    std::string content;
    TLockResult expected;
  };
  const Case cases[] = {
      {"dead process on this host", "user=u\nhost=" + host + "\npid=" + dead + "\ntime=t\n",
       TLockResult::Locked},
      {"empty file", "", TLockResult::Locked},
      {"garbage", "\x01\x02zz\n=\n", TLockResult::Locked},
      {"process id too long for a number", "host=" + host + "\npid=99999999999999999999\n",
       TLockResult::Locked},
      {"another host", "user=anna\nhost=other-machine\npid=" + dead + "\ntime=2009-01-02 10:00:00\n",
       TLockResult::Busy},
      // On a local disk every holder keeps its flock: a free one is a stale lock, whatever
      // process its id names now.
      {"live unrelated process here, its flock free",
       "user=u\nhost=" + host + "\npid=" + std::to_string(getppid()) + "\ntime=t\n",
       TLockResult::Locked},
      {"the first process, as after a restart",
       "user=u\nhost=" + host + "\npid=1\ntime=2009-01-02 10:00:00\n", TLockResult::Locked},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TTempDir dir;
    const std::string path = dir.File("1.LCK");
    WriteText(path, c.content);
    TLockFile lock;
    TLockHolder h;
    EXPECT_EQ(lock.Acquire(path, &h), c.expected);
    if (c.expected == TLockResult::Busy) {
      EXPECT_FALSE(h.Host.empty());
      TLockHolder still;
      ReadLockHolder(path, still);
      EXPECT_EQ(still.Host, h.Host);  // a refused lock leaves the file as it was
    } else {
      TLockHolder now;
      ASSERT_TRUE(ReadLockHolder(path, now));
      EXPECT_EQ(now.Pid, PlatformProcessId());
    }
  }
}

// Where flock may not reach (a network folder), a live process of this host holds its lock unless
// it started after the lock was taken; on a local disk a free flock alone decides.
TEST(LockFile, WhetherTheHolderOfAFreeFlockMayLive) {
  std::tm tm{};
  const std::time_t now = std::time(nullptr);
  localtime_r(&now, &tm);
  char nu[32];
  std::strftime(nu, sizeof nu, "%Y-%m-%d %H:%M:%S", &tm);
  struct Row { const char* Name; int Pid; std::string Time; bool Network; bool MayLive; };
  const Row rows[] = {
      {"local disk, live process", PlatformProcessId(), nu, false, false},
      {"network, this process, taken now", PlatformProcessId(), nu, true, true},
      {"network, process started after the lock", PlatformProcessId(), "2000-01-01 00:00:00", true, false},
      {"network, the first process after a restart", 1, "2000-01-01 00:00:00", true, false},
      {"network, the first process, taken now", 1, nu, true, true},
      {"network, dead process", DeadPid(), nu, true, false},
      {"network, unreadable time", PlatformProcessId(), "t", true, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    TLockHolder h;
    h.Host = PlatformHostName();
    h.Pid = r.Pid;
    h.Time = r.Time;
    EXPECT_EQ(LockHolderMayLive(h, r.Network), r.MayLive);
  }
}

TEST(LockFile, LongPathsAndMissingFolders) {
  TTempDir dir;
  std::string deep = dir.Path;
  for (int i = 0; i < 6; ++i) deep += "/a_rather_long_folder_name_for_a_data_folder_" + std::to_string(i);
  fs::create_directories(deep);
  const std::string path = deep + "/1234567890123.LCK";
  ASSERT_GT(path.size(), 255u);
  TLockFile lock;
  EXPECT_EQ(lock.Acquire(path), TLockResult::Locked);
  lock.Release();

  TLockFile none;
  EXPECT_EQ(none.Acquire(dir.File("no/such/folder/1.LCK")), TLockResult::Failed);
  EXPECT_NE(none.Error(), 0);
}

TEST(LockFile, LocalFolderIsNotNetwork) {
  TTempDir dir;
  EXPECT_FALSE(IsNetworkPath(dir.File("not-yet-there.LCK")));
}

// Two processes of other users than the one whose lock went stale: the file cannot be written by
// them, only replaced, and exactly one of them gets the lock.
TEST(LockFile, StaleLockOfAnotherUserIsTakenOverByExactlyOneOfTwo) {
  TTempDir dir;
  const bool root = geteuid() == 0;
  fs::permissions(dir.Path, fs::perms::all);
  const std::string path = dir.File("12345.LCK");
  WriteText(path, "user=third\nhost=" + PlatformHostName() + "\npid=" + std::to_string(DeadPid()) + "\n");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::others_read);
  if (root) { ASSERT_EQ(chown(path.c_str(), 4001, 4001), 0); }
  int start[2], results[2], finish[2];
  ASSERT_EQ(pipe(start), 0);
  ASSERT_EQ(pipe(results), 0);
  ASSERT_EQ(pipe(finish), 0);
  pid_t kids[2];
  for (int i = 0; i < 2; ++i) {
    kids[i] = fork();
    if (kids[i] == 0) {
      if (root && (setgid(4002 + i) != 0 || setuid(4002 + i) != 0)) _exit(2);
      char go;
      (void)!read(start[0], &go, 1);
      TLockFile lock;
      const TLockResult r = lock.Acquire(path);
      const char c = r == TLockResult::Locked ? 'L' : r == TLockResult::Busy ? 'B' : 'F';
      (void)!write(results[1], &c, 1);
      (void)!read(finish[0], &go, 1);  // the winner holds until both have answered
      _exit(0);
    }
  }
  (void)!write(start[1], "xx", 2);
  std::string got;
  for (int i = 0; i < 2; ++i) {
    char c = 0;
    ASSERT_EQ(read(results[0], &c, 1), 1);
    got += c;
  }
  (void)!write(finish[1], "xx", 2);
  for (pid_t k : kids) waitpid(k, nullptr, 0);
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, "BL");
}

// A lock attempt that died between writing its file and publishing it leaves a temporary file;
// the next attempt at that lock removes it (live processes' and other hosts' files stay).
TEST(LockFile, TemporaryFilesOfDeadAttemptsGoAtTheNextAttempt) {
  TTempDir dir;
  const std::string path = dir.File("12345.LCK");
  const std::string host = PlatformHostName();
  const std::string dead = path + "." + host + "." + std::to_string(DeadPid()) + ".a1B2c3.tmp";
  const std::string live = path + "." + host + "." + std::to_string(getppid()) + ".a1B2c3.tmp";
  const std::string other = path + ".other-host." + std::to_string(DeadPid()) + ".a1B2c3.tmp";
  for (const std::string& f : {dead, live, other}) WriteText(f, "x");
  TLockFile lock;
  ASSERT_EQ(lock.Acquire(path), TLockResult::Locked);
  EXPECT_FALSE(fs::exists(dead));
  EXPECT_TRUE(fs::exists(live));
  EXPECT_TRUE(fs::exists(other));
}

// Whoever opens the lock's name finds the holder written in it, however soon after the lock
// appeared: the file is complete before it gets the name.
TEST(LockFile, ALockFileIsNeverSeenWithoutItsHolder) {
  TTempDir dir;
  const std::string path = dir.File("12345.LCK");
  const pid_t child = fork();
  if (child == 0) {
    for (int i = 0; i < 400; ++i) {
      TLockFile lock;
      if (lock.Acquire(path) != TLockResult::Locked) _exit(1);
      lock.Release();
    }
    _exit(0);
  }
  int seen = 0, empty = 0, status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;
    char buf[256];
    const ssize_t n = pread(fd, buf, sizeof buf, 0);
    close(fd);
    ++seen;
    if (n <= 0 || std::string(buf, static_cast<std::size_t>(n)).find("pid=" + std::to_string(child)) == std::string::npos)
      ++empty;
  }
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(empty, 0) << "of " << seen << " opens";
  EXPECT_TRUE(fs::is_empty(dir.Path));
}
