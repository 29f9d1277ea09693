// Drives, folders, masks and the checked copies.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/osutil.h"
#include "base/prompt.h"
#include "base/sysmulti.h"
#include "base/winversion.h"
#include "common/plantedfiles.h"
#include "common/tempenv.h"
#include "common/unprivileged.h"

namespace fs = std::filesystem;

namespace {

std::string Pattern(std::size_t size) {
  std::string s(size, '\0');
  for (std::size_t i = 0; i < size; ++i) s[i] = static_cast<char>(i * 7 + i / 251);
  return s;
}

}  // namespace

// ---- Version and drives

TEST(WinVersion, LinuxAnswersAsLaterNtFamily) {
  EXPECT_EQ(GetWinVersion(), 10);
  EXPECT_TRUE(IsWinNT());
  EXPECT_TRUE(IsWinVersionAbove5());
}

TEST(WinVersion, CodesByPlatformVersionAndServicePack) {
  struct Row { int Platform, Major, Minor; const char* Csd; uint8_t Code; };
  const Row rows[] = {
      {0, 3, 10, "", 0},    {1, 4, 0, "", 1},      {1, 4, 0, " C", 2},  {1, 4, 0, " B", 1},
      {1, 4, 10, "", 3},    {1, 4, 10, " A ", 4},  {1, 4, 90, "", 5},   {1, 5, 0, "", 10},
      {2, 3, 51, "", 6},    {2, 4, 0, "SP6", 6},   {2, 5, 0, "", 7},    {2, 5, 1, "SP3", 8},
      {2, 5, 2, "", 9},     {2, 6, 0, "", 10},     {2, 10, 0, "", 10},  {7, 1, 0, "", 10},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.Platform << " " << r.Major << "." << r.Minor << " '" << r.Csd << "'");
    EXPECT_EQ(WinVersionCode(r.Platform, r.Major, r.Minor, r.Csd), r.Code);
  }
}

TEST(WinVersion, PlatformCodeByPlatformAndMinorVersion) {
  struct Row { const char* Name; int Platform, Minor; uint8_t Code; };
  const Row rows[] = {
      {"NT", 2, 0, 2},           {"NT minor 10", 2, 10, 2},  {"Win32s", 0, 0, 0},
      {"95 family minor 0", 1, 0, 1}, {"95 family minor 9", 1, 9, 1},
      {"95 family minor 10", 1, 10, 3}, {"95 family minor 90", 1, 90, 3},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Name);
    EXPECT_EQ(WinPlatformCode(r.Platform, r.Minor), r.Code);
  }
  EXPECT_EQ(GetWinPlatform(), 2);
}

TEST(WinVersion, UnreadableVersionGivesNoPlatformAndRaises) {
  {
    TSystemVersionOverride failing([](utsname*) { return -1; });
    EXPECT_EQ(GetWinPlatform(), 255);
    EXPECT_THROW(GetWinVersion(), EWinVersionException);
    EXPECT_FALSE(IsWinNT());
    int major = -7, minor = -7;
    EXPECT_FALSE(GetWindowsVersion(major, minor));
    EXPECT_EQ(major, -7);
  }
  EXPECT_EQ(GetWinPlatform(), 2);
}

TEST(Drives, LetterIndex) {
  const std::pair<char, int> rows[] = {{'A', 1}, {'a', 1}, {'C', 3}, {'z', 26}, {'Z', 26},
                                       {'@', 0}, {'[', 0}, {'1', 0}, {'\\', 0}, {'`', 0}};
  for (auto [ch, index] : rows) {
    SCOPED_TRACE(ch);
    EXPECT_EQ(LetterIndex(ch), index);
  }
}

TEST(Drives, LocalTempFolderHasFreeSpaceAndIsNotRemote) {
  TTempDir dir;
  EXPECT_FALSE(IsNetworkDrive(dir.Path.string()));
  EXPECT_GT(DriveFreeBytes(dir.File("not-yet-made.dat")), 0);
}

// ---- Folders and files

TEST(Folders, ForceAndRemove) {
  TTempDir dir;
  WriteFileBytes(dir.File("FIL.TXT"), "x");
  EXPECT_FALSE(ForceFolder(dir.File("FIL.TXT")));  // a file of that name
  EXPECT_TRUE(ForceFolder(dir.File("Ny")));
  EXPECT_TRUE(IsFolder(dir.File("Ny")));
  EXPECT_TRUE(ForceFolder(dir.File("ny/")));        // exists under another case
  EXPECT_FALSE(ForceFolder(dir.File("a/b")));       // one level only
  EXPECT_TRUE(IsFolder(dir.File("NY")));

  WriteFileBytes(dir.File("Ny/KUNDE.9D1"), "x");
  EXPECT_FALSE(RemoveFolder(dir.File("Ny")));       // holds a file
  EXPECT_FALSE(RemoveFolder(dir.File("FIL.TXT")));  // not a folder
  EXPECT_TRUE(RemoveFolder(dir.File("mangler")));   // nothing there
  fs::remove(dir.Path / "Ny/KUNDE.9D1");
  EXPECT_TRUE(RemoveFolder(dir.File("NY")));
  EXPECT_FALSE(fs::exists(dir.Path / "Ny"));
}

TEST(Folders, CanWriteLeavesNothingBehind) {
  TTempDir dir;
  EXPECT_TRUE(CanWriteToFolder(dir.Path.string()));
  EXPECT_EQ(dir.EntryCount(), 0u);
  EXPECT_FALSE(CanWriteToFolder(dir.File("mangler")));
  EXPECT_FALSE(CanWriteToFolder("/proc"));  // read-only even for root
  fs::create_directory(dir.Path / "ro");
  fs::permissions(dir.Path / "ro", fs::perms::owner_read | fs::perms::owner_exec);
  {
    TUnprivilegedFiles user(dir.Path);
    EXPECT_FALSE(CanWriteToFolder(dir.File("ro")));
  }
  EXPECT_EQ(dir.EntryCount("ro"), 0u);
  fs::permissions(dir.Path / "ro", fs::perms::owner_all);
  // A link planted at the probe's old fixed name is neither followed nor removed.
  TTempDir ude;
  WriteFileBytes(ude.File("fremmed"), "en anden brugers fil");
  fs::create_symlink(ude.File("fremmed"), dir.Path / "$A$B$C$D.TMP");
  EXPECT_TRUE(CanWriteToFolder(dir.Path.string()));
  EXPECT_EQ(ReadFileBytes(ude.File("fremmed")), "en anden brugers fil");
  EXPECT_TRUE(fs::is_symlink(dir.Path / "$A$B$C$D.TMP"));
}

TEST(Folders, SubFolderWritable) {
  TTempDir dir;
  fs::create_directory(dir.Path / "Data");
  fs::create_directory(dir.Path / "Data/2009");
  WriteFileBytes(dir.File("FIL"), "x");
  struct Row { const char* Name; std::string Folder, Sub; bool Expected; };
  const Row rows[] = {
      {"existing folder and sub", dir.File("Data"), "2009", true},
      {"existing folder, sub made and removed", dir.File("Data"), "2010", true},
      {"sub is a file", dir.Path.string(), "FIL", false},
      {"missing folder under a writable one", dir.File("Data/Ny/Dybere"), "2009", true},
      {"missing network share", "//kv-no-such-server/share/data", "2009", false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Name);
    EXPECT_EQ(ForceSubFolderWritable(r.Folder, r.Sub), r.Expected);
  }
  EXPECT_FALSE(fs::exists(dir.Path / "Data/2010"));
  EXPECT_FALSE(fs::exists(dir.Path / "Data/Ny"));
}

TEST(Files, SameFileName) {
  TTempDir dir;
  WriteFileBytes(dir.File("KUNDE.9D1"), "a");
  WriteFileBytes(dir.File("ANDEN.9D1"), "b");
  fs::create_symlink(dir.Path / "KUNDE.9D1", dir.Path / "link.9d1");
  const std::string cwdRelative = dir.File("./KUNDE.9D1");
  struct Row { const char* Name; std::string A, B; bool Same; };
  const Row rows[] = {
      {"identical", dir.File("KUNDE.9D1"), dir.File("KUNDE.9D1"), true},
      {"other case", dir.File("KUNDE.9D1"), dir.File("kunde.9d1"), true},
      {"dot folder", dir.File("KUNDE.9D1"), cwdRelative, true},
      {"dot-dot", dir.File("KUNDE.9D1"), dir.File("x/../KUNDE.9D1"), true},
      {"link", dir.File("KUNDE.9D1"), dir.File("link.9d1"), true},
      {"two files", dir.File("KUNDE.9D1"), dir.File("ANDEN.9D1"), false},
      {"missing, other case", dir.File("NY.9D1"), dir.File("ny.9d1"), true},
      {"missing, other name", dir.File("NY.9D1"), dir.File("NY.9D2"), false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Name);
    EXPECT_EQ(SameFileName(r.A, r.B), r.Same);
  }
}

TEST(Files, DosTimeOfFirstMatch) {
  TTempDir dir;
  WriteFileBytes(dir.File("KUNDE.9D1"), "x");
  std::tm tm{};
  tm.tm_year = 2009 - 1900;
  tm.tm_mon = 11;
  tm.tm_mday = 31;
  tm.tm_hour = 13;
  tm.tm_min = 45;
  tm.tm_sec = 31;
  tm.tm_isdst = -1;
  const std::time_t t = mktime(&tm);
  struct timespec times[2] = {{t, 0}, {t, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, (dir.File("KUNDE.9D1")).c_str(), times, 0), 0);
  const uint32_t expected = ((29u << 9 | 12u << 5 | 31u) << 16) | (13u << 11 | 45u << 5 | 15u);
  EXPECT_EQ(GetFileDosTime(dir.File("KUNDE.9D1")), expected);
  EXPECT_EQ(GetFileDosTime(dir.File("kunde.9d?")), expected);
  EXPECT_EQ(GetFileDosTime(dir.File("MANGLER.9D1")), 0u);
}

TEST(Files, DeleteByMaskErasesOnlyMatchingFiles) {
  TTempDir dir;
  for (const char* n : {"KUNDE.9D1", "KUNDE.9D2", "kunde.9d3", "KUNDE.LCK", "ANDEN.9D1"}) WriteFileBytes(dir.File(n), "x");
  fs::create_directory(dir.Path / "MAPPE.9D4");
  DeleteFilesByMask(dir.Path.string(), "KUNDE.9D?");
  EXPECT_EQ(dir.EntryCount(), 3u);
  EXPECT_TRUE(fs::exists(dir.Path / "KUNDE.LCK"));
  EXPECT_TRUE(fs::exists(dir.Path / "ANDEN.9D1"));
  EXPECT_TRUE(fs::exists(dir.Path / "MAPPE.9D4"));
}

TEST(Files, FindFilesFlatSubfoldersAndStop) {
  TTempDir dir;
  fs::create_directory(dir.Path / "B");
  fs::create_directory(dir.Path / "a");
  for (const char* n : {"TOP.FRR", "B/two.frr", "B/one.FRR", "a/x.frr", "a/x.txt"}) WriteFileBytes(dir.File(n), "x");

  std::vector<std::string> list;
  FindFiles(dir.Path.string(), "*.FRR", false, list, false, false);
  EXPECT_EQ(list, std::vector<std::string>{"TOP.FRR"});

  list.clear();
  FindFiles(dir.Path.string(), "*.frr", false, list, true, true);
  const std::vector<std::string> expected = {dir.File("a/x.frr"), dir.File("B/one.FRR"), dir.File("B/two.frr")};
  EXPECT_EQ(list, expected);

  list.clear();
  FindFiles(dir.Path.string(), "*.frr", true, list, true, false);
  EXPECT_EQ(list, std::vector<std::string>{"x.frr"});
  FindFiles(dir.Path.string(), "*", true, list, false, false);  // already holds one
  EXPECT_EQ(list.size(), 1u);
}

TEST(Files, AppendLineWritesWindowsTextAndRewrites) {
  TTempDir dir;
  const auto log = dir.File("FEJL.LOG");
  AppendLineToFile(log, "første", false);
  AppendLineToFile(log, "anden", false);
  EXPECT_EQ(ReadFileBytes(log), "f\xF8rste\r\nanden\r\n");
  AppendLineToFile(log, "ny", true);
  EXPECT_EQ(ReadFileBytes(log), "ny\r\n");
  EXPECT_THROW(AppendLineToFile(dir.File("mangler/FEJL.LOG"), "x", false), EInOutError);
}

// A log that cannot be written is refused naming the file and why, in Danish, never as "I/O error
// 13"; the file is left as it was.
TEST(Files, AppendLineNamesTheFileAndTheCause) {
  struct Row {
    const char* Name;
    const char* Cause;
    bool ReadOnlyFile;
  };
  const Row rows[] = {
      {"a log the user may only read", "brugeren har ikke ret til at skrive i filen", true},
      {"a log in a folder that is missing", "mappen findes ikke", false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    TTempDir dir;
    const auto log = r.ReadOnlyFile ? dir.File("VirkLoad.Log") : dir.File("mangler/VirkLoad.Log");
    if (r.ReadOnlyFile) {
      WriteFileBytes(log, "gammel\r\n");
      fs::permissions(log, fs::perms(0444));
    }
    for (const bool rewrite : {false, true}) {
      std::string said;
      {
        TUnprivilegedFiles nobody(dir.Path);
        try {
          AppendLineToFile(log, "linje", rewrite);
        } catch (const EInOutError& e) {
          said = e.what();
        }
      }
      EXPECT_EQ(said, "Filen " + log + " kunne ikke skrives: " + r.Cause + (r.ReadOnlyFile ? " eller dens mappe." : "."));
      if (r.ReadOnlyFile) {
        EXPECT_EQ(ReadFileBytes(log), "gammel\r\n");
      }
    }
  }
}

// A FIFO or a folder at a log's name ends the write with a Danish message that names the file and
// what stands there, at once and without writing, in both modes; a link to a device is refused as
// a link.
TEST(Files, AppendLineRefusesWhatIsNoFileNamingIt) {
  for (const TPlanted& t : PlantedThings()) {
    if (std::string(t.Name) == "a file of 20 MB") continue;  // a file: appended to
    for (const bool rewrite : {false, true}) {
      SCOPED_TRACE(std::string(t.Name) + (rewrite ? ", rewrite" : ", append"));
      TTempDir dir;
      const auto log = dir.File("VirkLoad.Log");
      t.Plant(log);
      const auto start = std::chrono::steady_clock::now();
      try {
        AppendLineToFile(log, "linje", rewrite);
        ADD_FAILURE() << "written";
      } catch (const EInOutError& e) {
        // No write goes through a link, whatever it leads to: that refusal names the link.
        if (fs::is_symlink(log)) {
          EXPECT_EQ(std::string(e.what()), LinkRefusedText(log));
        } else {
          EXPECT_EQ(std::string(e.what()), NotRegularFileText(log));
          EXPECT_NE(std::string(e.what()).find(t.Says), std::string::npos) << e.what();
        }
      }
      EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0);
      EXPECT_FALSE(fs::is_regular_file(log));
    }
  }
}

// ---- Copying

class CopyTest : public ::testing::Test {
protected:
  void SetUp() override { SetPrompt(Prompt_); }
  void TearDown() override { SetPrompt(nullptr); }
  TTempDir Dir;
  std::shared_ptr<TScriptedPrompt> Prompt_ = std::make_shared<TScriptedPrompt>();
};

TEST_F(CopyTest, CopiesInBlocksAndReportsProgress) {
  const std::string data = Pattern(10000);
  WriteFileBytes(Dir.File("KUNDE.9D1"), data);
  WriteFileBytes(Dir.File("KOPI.9D1"), "old contents");
  std::vector<int> steps;
  SetCopyProgressStep([&](int n) { steps.push_back(n); });
  uint8_t diskFull = 0;
  EXPECT_FALSE(CopyFileChecked(Dir.File("KUNDE.9D1"), Dir.File("KOPI.9D1"), diskFull, true));
  EXPECT_FALSE(CopyFileChecked(Dir.File("KUNDE.9D1"), Dir.File("KOPI2.9D1"), diskFull, false));
  SetCopyProgressStep({});
  EXPECT_EQ(ReadFileBytes(Dir.File("KOPI.9D1")), data);
  EXPECT_EQ(ReadFileBytes(Dir.File("KOPI2.9D1")), data);
  EXPECT_EQ(steps, (std::vector<int>{4096, 4096, 1808}));
  EXPECT_EQ(diskFull, 0);
  EXPECT_EQ(Dir.EntryCount(), 3u);  // no temporary left
}

TEST_F(CopyTest, ExistingTargetUnderOtherCaseIsReplacedNotDoubled) {
  WriteFileBytes(Dir.File("KUNDE.9D1"), "new");
  fs::create_directory(Dir.Path / "Arkiv");
  WriteFileBytes(Dir.File("Arkiv/KUNDE.9D1"), "old");
  uint8_t diskFull = 0;
  EXPECT_FALSE(CopyFileChecked(Dir.File("kunde.9d1"), Dir.File("arkiv/kunde.9d1"), diskFull, false));
  EXPECT_EQ(ReadFileBytes(Dir.File("Arkiv/KUNDE.9D1")), "new");
  EXPECT_EQ(Dir.EntryCount("Arkiv"), 1u);
}

TEST_F(CopyTest, OntoItselfNeverTruncates) {
  WriteFileBytes(Dir.File("KUNDE.9D1"), "keep");
  fs::create_symlink(Dir.Path / "KUNDE.9D1", Dir.Path / "LINK.9D1");
  struct Row { const char* Name; std::string Target; bool Failed; };
  const Row rows[] = {
      {"same name with blanks", " " + (Dir.File("KUNDE.9D1")) + " ", false},
      {"other case", Dir.File("kunde.9d1"), true},
      {"dot folder", Dir.File("./KUNDE.9D1"), true},
      {"link to it", Dir.File("LINK.9D1"), true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Name);
    uint8_t diskFull = 0;
    EXPECT_EQ(CopyFileChecked(Dir.File("KUNDE.9D1"), r.Target, diskFull, false), r.Failed);
    EXPECT_EQ(ReadFileBytes(Dir.File("KUNDE.9D1")), "keep");
    EXPECT_TRUE(fs::is_symlink(Dir.Path / "LINK.9D1"));
  }
}

TEST_F(CopyTest, FreeSpaceLimitAndNetworkTargets) {
  struct Row { const char* Name; int64_t Free; bool Remote; bool Failed; };
  const Row rows[] = {
      {"8192 free stops", 8192, false, true},
      {"no space stops", 0, false, true},
      {"8193 free goes on", 8193, false, false},
      {"network drive is not asked", 0, true, false},
      {"unknown free space goes on", -1, false, false},
  };
  WriteFileBytes(Dir.File("KUNDE.9D1"), "new");
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Name);
    WriteFileBytes(Dir.File("KOPI.9D1"), "old");
    Prompt_->Messages.clear();
    TDriveProbeOverride probe({[&](const std::string&) { return r.Remote; },
                               [&](const std::string&) { return r.Free; }});
    uint8_t diskFull = 0;
    EXPECT_EQ(CopyFileChecked(Dir.File("KUNDE.9D1"), Dir.File("KOPI.9D1"), diskFull, false), r.Failed);
    EXPECT_EQ(diskFull, r.Failed ? 1 : 0);
    // A stopped copy leaves the old target whole.
    EXPECT_EQ(ReadFileBytes(Dir.File("KOPI.9D1")), r.Failed ? "old" : "new");
    EXPECT_EQ(Dir.EntryCount(), 2u);
    if (r.Failed) {
      ASSERT_EQ(Prompt_->Messages.size(), 1u);
      EXPECT_EQ(Prompt_->Messages[0], "Disken er fuld - Kopieringen afbrudt\r\nKopier fra : " +
                                          (Dir.File("KUNDE.9D1")) + "\r\nKopier til : " + (Dir.File("KOPI.9D1")));
    } else {
      EXPECT_TRUE(Prompt_->Messages.empty());
    }
  }
}

TEST_F(CopyTest, MissingSourceOrUncreatableTargetFails) {
  uint8_t diskFull = 0;
  EXPECT_TRUE(CopyFileChecked(Dir.File("MANGLER.9D1"), Dir.File("KOPI.9D1"), diskFull, false));
  EXPECT_FALSE(fs::exists(Dir.Path / "KOPI.9D1"));
  WriteFileBytes(Dir.File("KUNDE.9D1"), "x");
  EXPECT_TRUE(CopyFileChecked(Dir.File("KUNDE.9D1"), Dir.File("mangler/KOPI.9D1"), diskFull, false));
  fs::create_directory(Dir.Path / "KOPI.9D1");  // a folder stands where the target should go
  EXPECT_TRUE(CopyFileChecked(Dir.File("KUNDE.9D1"), Dir.File("KOPI.9D1"), diskFull, false));
  EXPECT_EQ(diskFull, 0);
}

TEST_F(CopyTest, ShortWriteLeavesOldTargetWhole) {
  WriteFileBytes(Dir.File("KUNDE.9D1"), Pattern(20000));
  WriteFileBytes(Dir.File("KOPI.9D1"), "old");
  // In a child process, so that the file size limit cannot touch other tests.
  const pid_t pid = fork();
  if (pid == 0) {
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit lim{6000, 6000};
    setrlimit(RLIMIT_FSIZE, &lim);
    uint8_t diskFull = 0;
    const bool failed = CopyFileChecked(Dir.File("KUNDE.9D1"), Dir.File("KOPI.9D1"), diskFull, false);
    _exit(failed ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the copy reported success";
  EXPECT_EQ(ReadFileBytes(Dir.File("KOPI.9D1")), "old");
  EXPECT_EQ(Dir.EntryCount(), 2u);
}

TEST(CopyNames, TargetNameFromPattern) {
  struct Row { const char* Found; const char* Pattern; const char* Expected; };
  const Row rows[] = {
      {"KUNDE.9D1", "KUNDE.9D?", "KUNDE.9D1"},
      {"KUNDE.9D2", "KUNDE.TD?", "KUNDE.TD2"},
      {"ABC", "XY?Z", "XYC"},
      {"KUNDE.9D1", "KUNDE", "KUNDE."},
      {"KUNDE.9D1", "KUNDE.9D1X", "KUNDE.9D1"},  // three characters of extension at most
      {"KUNDE.9D", "KUNDE.9D?", "KUNDE.9D"},     // nothing to take for the "?"
      {"SØREN.9D1", "SØREN.TD?", "SØREN.TD1"},   // positions count Windows characters
      {"KUNDE.9D1", "*.BAK", "KUNDE.BAK"},
      {"KUNDE.9D1", "*.*", "KUNDE.9D1"},
      {"KUNDE", "*.BAK", "KUNDE.BAK"},
      {"KUNDE.9D1", "KOPI*.9D?", "KOPIE.9D1"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.Found) + " " + r.Pattern);
    EXPECT_EQ(CopyTargetName(r.Found, r.Pattern), r.Expected);
  }
}

TEST_F(CopyTest, ByMaskCountsCopiesAndFailures) {
  fs::create_directory(Dir.Path / "Data");
  fs::create_directory(Dir.Path / "Arkiv");
  for (const char* n : {"KUNDE.9D1", "KUNDE.9D2", "KUNDE.9D3", "KUNDE.LCK"}) WriteFileBytes(Dir.File("Data/" + std::string(n)), n);
  const std::string data = Dir.File("Data/"), arkiv = Dir.File("Arkiv/");

  EXPECT_EQ(CopyFilesByMask(data, arkiv, "KUNDE.9D?", false, "KUNDE.9D?"), 3);
  EXPECT_EQ(ReadFileBytes(Dir.File("Arkiv/KUNDE.9D2")), "KUNDE.9D2");
  EXPECT_EQ(CopyFilesByMask(data, arkiv, "*.9D1", false, "*.TD1"), 1);
  EXPECT_EQ(ReadFileBytes(Dir.File("Arkiv/KUNDE.TD1")), "KUNDE.9D1");
  EXPECT_EQ(CopyFilesByMask(data, arkiv, "ANDEN.9D?", false, "ANDEN.9D?"), 0);
  EXPECT_EQ(CopyFilesByMask(data, arkiv, "KUNDE.9D1", false, "ENKELT.9D1"), 1);
  EXPECT_EQ(ReadFileBytes(Dir.File("Arkiv/ENKELT.9D1")), "KUNDE.9D1");
  EXPECT_EQ(CopyFilesByMask(data, arkiv, "MANGLER.9D1", false, "MANGLER.9D1"), -1);

  // The second of three fails: the whole is a failure, not "nothing matched".
  fs::remove(Dir.Path / "Arkiv/KUNDE.9D2");
  fs::create_directory(Dir.Path / "Arkiv/KUNDE.9D2");
  EXPECT_EQ(CopyFilesByMask(data, arkiv, "KUNDE.9D?", false, "KUNDE.9D?"), -1);
}

TEST_F(CopyTest, ByMaskStopsAtFullDisk) {
  fs::create_directory(Dir.Path / "Data");
  fs::create_directory(Dir.Path / "Arkiv");
  for (const char* n : {"KUNDE.9D1", "KUNDE.9D2"}) WriteFileBytes(Dir.File("Data/" + std::string(n)), n);
  TDriveProbeOverride probe({[](const std::string&) { return false; },
                             [](const std::string&) { return int64_t{100}; }});
  EXPECT_EQ(CopyFilesByMask(Dir.File("Data/"), Dir.File("Arkiv/"), "KUNDE.9D?", false, "KUNDE.9D?"), -1);
  EXPECT_EQ(Dir.EntryCount("Arkiv"), 0u);
  EXPECT_EQ(Prompt_->Messages.size(), 1u);  // one box, not one per file
}
