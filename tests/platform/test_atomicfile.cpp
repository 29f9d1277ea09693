// Replacing files whole.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/atomicfile.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

struct TempDir {
  fs::path Path;
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "kvatomicXXXXXX").string();
    Path = mkdtemp(tmpl.data());
  }
  ~TempDir() { fs::remove_all(Path); }
};

}  // namespace

TEST(AtomicFile, ReplacesWholeAndLeavesNoTemporary) {
  TempDir dir;
  const auto file = (dir.Path / "KUNDELST.LST").string();
  ASSERT_TRUE(AtomicWriteFile(file, "old"));
  ASSERT_TRUE(AtomicWriteFile(file, std::string("new\0data", 8)));
  EXPECT_EQ(ReadAll(file), std::string("new\0data", 8));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path), fs::directory_iterator()), 1);
}

TEST(AtomicFile, AbandonedWriterKeepsOldFile) {
  TempDir dir;
  const auto file = (dir.Path / "a.dat").string();
  ASSERT_TRUE(AtomicWriteFile(file, "old"));
  {
    TAtomicFileWriter w;
    ASSERT_TRUE(w.Open(file));
    ASSERT_TRUE(w.Write("half", 4));
  }
  EXPECT_EQ(ReadAll(file), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path), fs::directory_iterator()), 1);
}

TEST(AtomicFile, MissingFolderFailsWithError) {
  int err = 0;
  EXPECT_FALSE(AtomicWriteFile("/nonexistent-kv-folder/x.dat", "x", &err));
  EXPECT_NE(err, 0);
}

TEST(AtomicFile, ReplacesExistingFileWhateverTheCaseOfItsName) {
  TempDir dir;
  fs::create_directory(dir.Path / "Data");
  ASSERT_TRUE(AtomicWriteFile((dir.Path / "Data/KUNDELST.LST").string(), "old"));
  ASSERT_TRUE(AtomicWriteFile((dir.Path / "data/kundelst.lst").string(), "new"));
  EXPECT_EQ(ReadAll(dir.Path / "Data/KUNDELST.LST"), "new");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path / "Data"), fs::directory_iterator()), 1);
}
