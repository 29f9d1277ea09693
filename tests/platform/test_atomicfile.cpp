// Replacing files whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/atomicfile.h"
#include "platform/osinfo.h"
#include "common/tempenv.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(AtomicFile, ReplacesWholeAndLeavesNoTemporary) {
  TTempDir dir;
  const auto file = (dir.Path / "KUNDELST.LST").string();
  ASSERT_TRUE(AtomicWriteFile(file, "old"));
  ASSERT_TRUE(AtomicWriteFile(file, std::string("new\0data", 8)));
  EXPECT_EQ(ReadFileBytes(file), std::string("new\0data", 8));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path), fs::directory_iterator()), 1);
}

// In a folder a group shares, a save keeps the file's group and its permission bits, so that the
// other members keep their access to it.
TEST(AtomicFile, KeepsTheGroupAndPermissionsOfTheFileItReplaces) {
  std::vector<gid_t> groups(static_cast<std::size_t>(std::max(0, getgroups(0, nullptr))));
  if (!groups.empty()) groups.resize(static_cast<std::size_t>(std::max(0, getgroups(static_cast<int>(groups.size()), groups.data()))));
  gid_t other = getegid();
  for (gid_t g : groups)
    if (g != getegid()) other = g;
  if (other == getegid() && geteuid() == 0) other = getegid() + 1;  // root may give a file any group
  if (other == getegid()) GTEST_SKIP() << "the user belongs to no second group";
  TTempDir dir;
  const std::string path = dir.File("kunde.9D1");
  ASSERT_TRUE(AtomicWriteFile(path, "old"));
  ASSERT_EQ(chown(path.c_str(), static_cast<uid_t>(-1), other), 0);
  ASSERT_EQ(chmod(path.c_str(), 0660), 0);
  ASSERT_TRUE(AtomicWriteFile(path, "new"));
  struct stat st{};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_gid, other);
  EXPECT_EQ(st.st_mode & 07777, 0660u);
  EXPECT_EQ(ReadFileBytes(path), "new");
}

TEST(AtomicFile, AbandonedWriterKeepsOldFile) {
  TTempDir dir;
  const auto file = (dir.Path / "a.dat").string();
  ASSERT_TRUE(AtomicWriteFile(file, "old"));
  {
    TAtomicFileWriter w;
    ASSERT_TRUE(w.Open(file));
    ASSERT_TRUE(w.Write("half", 4));
  }
  EXPECT_EQ(ReadFileBytes(file), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path), fs::directory_iterator()), 1);
}

TEST(AtomicFile, MissingFolderFailsWithError) {
  int err = 0;
  EXPECT_FALSE(AtomicWriteFile("/nonexistent-kv-folder/x.dat", "x", &err));
  EXPECT_NE(err, 0);
}

TEST(AtomicFile, ReplacesExistingFileWhateverTheCaseOfItsName) {
  TTempDir dir;
  fs::create_directory(dir.Path / "Data");
  ASSERT_TRUE(AtomicWriteFile((dir.Path / "Data/KUNDELST.LST").string(), "old"));
  ASSERT_TRUE(AtomicWriteFile((dir.Path / "data/kundelst.lst").string(), "new"));
  EXPECT_EQ(ReadFileBytes(dir.Path / "Data/KUNDELST.LST"), "new");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path / "Data"), fs::directory_iterator()), 1);
}

// A name that is a symbolic link keeps being one: the file it points to gets the new contents,
// replaced beside itself.
TEST(AtomicFile, ReplacesTheFileALinkPointsTo) {
  TTempDir dir;
  fs::create_directory(dir.Path / "real");
  const auto target = dir.Path / "real/1234.9D1";
  ASSERT_TRUE(AtomicWriteFile(target.string(), "old"));
  fs::create_symlink("real/1234.9D1", dir.Path / "1234.9D1");
  ASSERT_TRUE(AtomicWriteFile((dir.Path / "1234.9D1").string(), "new"));
  EXPECT_TRUE(fs::is_symlink(dir.Path / "1234.9D1"));
  EXPECT_EQ(ReadFileBytes(target), "new");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path / "real"), fs::directory_iterator()), 1);
}

TEST(AtomicFile, RefusesANameThatIsNoRegularFile) {
  TTempDir dir;
  const auto fifo = (dir.Path / "1234.9D1").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  int err = 0;
  EXPECT_FALSE(AtomicWriteFile(fifo, "x", &err));
  EXPECT_EQ(err, EINVAL);
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path), fs::directory_iterator()), 1);
}

// Temporary files name their host and process; those of processes that are gone go, others stay.
TEST(AtomicFile, StaleTemporaryFilesByTheirOwner) {
  TTempDir dir;
  const std::string file = (dir.Path / "1234.9D1").string();
  std::string mine;
  const int fd = PlatformCreateOwnedTemp(file, &mine);
  ASSERT_GE(fd, 0);
  close(fd);
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);
  const std::string host = PlatformHostName();
  struct Case {
    std::string name;
    bool stays;
  };
  const Case cases[] = {
      {file + "." + host + "." + std::to_string(gone) + ".Ab12Cd.tmp", false},
      {file + "." + host + "." + std::to_string(getppid()) + ".Ab12Cd.tmp", true},  // alive
      {mine, true},                                                                     // this process
      {file + ".other-host." + std::to_string(gone) + ".Ab12Cd.tmp", true},
      {file + "." + host + "." + std::to_string(gone) + ".tmp", true},  // not one of ours
      {(dir.Path / "5678.9D1").string() + "." + host + "." + std::to_string(gone) + ".Ab12Cd.tmp", true},
  };
  for (const Case& c : cases) std::ofstream(c.name) << "x";
  EXPECT_EQ(PlatformRemoveStaleTemps(file), 1);
  for (const Case& c : cases) EXPECT_EQ(fs::exists(c.name), c.stays) << c.name;
}
