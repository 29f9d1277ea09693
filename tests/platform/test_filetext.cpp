// Whole small files read without ever waiting on what stands at the name, and the update lock that
// waits for another process a bounded while.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>

#include "common/plantedfiles.h"
#include "common/tempenv.h"
#include "platform/filetext.h"
#include "platform/sharefile.h"
#include "platform/updatelock.h"

namespace fs = std::filesystem;

namespace {

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// A FIFO nobody writes, a folder, a link to /dev/zero and a file far larger than any settings file
// at the name of a settings file: the read and the shared open are refused at once, with no bytes
// and no memory to speak of; a file is read.
TEST(FileText, WhatIsNoSmallRegularFileIsRefusedAtOnce) {
  const long before = PeakMemoryKb();
  for (const TPlanted& t : PlantedThings()) {
    SCOPED_TRACE(t.Name);
    TTempDir dir;
    const std::string ini = dir.File("KV.INI");
    t.Plant(ini);
    const auto start = std::chrono::steady_clock::now();
    std::string bytes = "rest";
    const int err = PlatformReadTextFile(ini, bytes);
    EXPECT_EQ(err, std::string(t.Name) == "a file of 20 MB" ? EFBIG : EINVAL);
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(PlatformReadFile(ini), "");
    int shareErr = 0;
    const int fd = PlatformShareOpen(ini, ShareAccessRead | ShareDenyNone, TShareCreate::OpenExisting, &shareErr);
    if (fd >= 0) close(fd);
    // The large file is a file: only its reading is bounded.
    if (std::string(t.Name) != "a file of 20 MB") {
      EXPECT_LT(fd, 0);
      EXPECT_EQ(shareErr, fs::is_directory(ini) ? EISDIR : EINVAL);
    }
    EXPECT_LT(SecondsSince(start), 1.0);
  }
  EXPECT_LT(PeakMemoryKb() - before, 64 * 1024);
  TTempDir dir;
  WriteFileBytes(dir.File("KV.INI"), "[ImportSettings]\r\nSilent=1\r\n");
  std::string bytes;
  EXPECT_EQ(PlatformReadTextFile(dir.File("KV.INI"), bytes), 0);
  EXPECT_EQ(bytes, "[ImportSettings]\r\nSilent=1\r\n");
  EXPECT_EQ(PlatformReadTextFile(dir.File("mangler.ini"), bytes), ENOENT);
  // The bound is the caller's.
  EXPECT_EQ(PlatformReadTextFile(dir.File("KV.INI"), bytes, 8), EFBIG);
}

// A shared flock that another process keeps on the file does not freeze the writer: the lock is
// tried until its limit, the windows served meanwhile, and then refused with EWOULDBLOCK; once
// the other process lets go it is taken at once.
TEST(UpdateLock, AnotherProcessesLockIsWaitedForOnlyUpToTheLimit) {
  TTempDir dir;
  const std::string file = dir.File("KUNDELST.LST");
  WriteFileBytes(file, "liste");
  int served = 0;
  {
    TForeignFlock other(file);
    ASSERT_TRUE(other.Held);
    TUpdateLock lock;
    const auto start = std::chrono::steady_clock::now();
    errno = 0;
    EXPECT_FALSE(lock.Lock(file, true, 300, [&] { ++served; }));
    EXPECT_EQ(errno, EWOULDBLOCK);
    const double took = SecondsSince(start);
    EXPECT_GE(took, 0.29);
    EXPECT_LT(took, 1.0);
    EXPECT_GT(served, 3);
  }
  TUpdateLock lock;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(lock.Lock(file, true, 300));
  EXPECT_LT(SecondsSince(start), 0.2);
  // A FIFO at the name is no reason to wait either.
  const std::string fifo = dir.File("KV.INI");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
  TUpdateLock atFifo;
  const auto fifoStart = std::chrono::steady_clock::now();
  atFifo.Lock(fifo, true, 300);
  EXPECT_LT(SecondsSince(fifoStart), 1.0);
}
