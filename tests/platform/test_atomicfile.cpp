// Replacing files whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "platform/atomicfile.h"
#include "platform/filetext.h"
#include "platform/lockfile.h"
#include "platform/sharefile.h"
#include "platform/updatelock.h"
#include "platform/osinfo.h"
#include "common/tempenv.h"
#include "common/unprivileged.h"

#include <fcntl.h>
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
  const gid_t other = SecondGroupOfUser();
  // The superuser may give a file any group; another user needs a second group of their own.
  ASSERT_NE(other, getegid()) << "run as the superuser or as a member of a second group";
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

// A save keeps only the read and write bits of the file it replaces: the owner's and the group's,
// and others' read. Execute, set-id, sticky and world-write bits planted on the old file go.
TEST(AtomicFile, ASaveKeepsOnlyTheReadAndWriteBits) {
  struct Case { mode_t Planted, Expected; };
  const Case cases[] = {
      {06777, 0664}, {0777, 0664}, {01666, 0664}, {0666, 0664}, {0660, 0660},
      {0640, 0640}, {0600, 0600}, {0755, 0644}, {02770, 0660},
  };
  TTempDir dir;
  const std::string path = dir.File("1234567.9D1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Planted);
    ASSERT_TRUE(AtomicWriteFile(path, "old"));
    ASSERT_EQ(chmod(path.c_str(), c.Planted), 0);
    ASSERT_TRUE(AtomicWriteFile(path, "new"));
    struct stat st{};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.Expected);
  }
  // Another user's save of a file planted 6777 in a folder both may write.
  if (geteuid() != 0) return;  // only the superuser can be another user here
  ASSERT_EQ(chmod(dir.Path.c_str(), 0777), 0);
  ASSERT_EQ(chmod(path.c_str(), 06777), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
    _exit(AtomicWriteFile(path, "the other's") ? 0 : 3);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  struct stat st{};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 65534u);
  EXPECT_EQ(st.st_mode & 07777, 0664u);
  EXPECT_EQ(ReadFileBytes(path), "the other's");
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

// No write goes through a symbolic link at the name, whatever it points to: the replacement, a
// shared open for writing (a log's append) and an update lock that makes the file all refuse it
// with ELOOP, and leave the link, the file it points to and the folder as they were.
TEST(AtomicFile, NoWriteGoesThroughALinkAtTheName) {
  TTempDir dir;
  fs::create_directory(dir.Path / "data");
  fs::create_directory(dir.Path / "andet");
  WriteFileBytes(dir.File("andet/fil"), "den andens");
  struct Link { const char* Name; const char* Target; };
  const Link links[] = {
      {"to nowhere", "../andet/mangler"},
      {"to a file outside", "../andet/fil"},
  };
  struct Writer { const char* Name; std::function<int(const std::string&)> Write; };
  const Writer writers[] = {
      {"replacement", [](const std::string& f) { int err = 0; return AtomicWriteFile(f, "ny", &err) ? 0 : err; }},
      {"share open, new or emptied", [](const std::string& f) {
         int err = 0;
         const int fd = PlatformShareOpen(f, ShareAccessReadWrite | ShareDenyWrite, TShareCreate::CreateOrEmpty, &err);
         if (fd >= 0) close(fd);
         return fd >= 0 ? 0 : err;
       }},
      {"share open, existing", [](const std::string& f) {
         int err = 0;
         const int fd = PlatformShareOpen(f, ShareAccessWrite, TShareCreate::OpenExisting, &err);
         if (fd >= 0) close(fd);
         return fd >= 0 ? 0 : err;
       }},
      {"update lock that makes the file", [](const std::string& f) {
         TUpdateLock lock;
         return lock.Lock(f, true) ? 0 : errno;
       }},
  };
  const std::string name = dir.File("data/1234.9D1");
  for (const Link& l : links)
    for (const Writer& w : writers) {
      SCOPED_TRACE(std::string(l.Name) + ", " + w.Name);
      fs::create_symlink(l.Target, name);
      EXPECT_EQ(w.Write(name), ELOOP);
      EXPECT_TRUE(fs::is_symlink(name));
      EXPECT_EQ(fs::read_symlink(name), l.Target);
      EXPECT_EQ(ReadFileBytes(dir.File("andet/fil")), "den andens");
      EXPECT_FALSE(fs::exists(dir.Path / "andet/mangler"));
      EXPECT_EQ(dir.EntryCount("data"), 1u);
      EXPECT_EQ(dir.EntryCount("andet"), 1u);
      fs::remove(name);
    }
  // A link resolved by the caller is written where it points.
  fs::create_symlink("../andet/fil", name);
  EXPECT_TRUE(AtomicWriteFile(PlatformFileTarget(name), "ny"));
  EXPECT_EQ(ReadFileBytes(dir.File("andet/fil")), "ny");
}

// A file the program makes in a folder a group shares (the setgid bit, or the folder's group not
// the user's own) can be written by the group under the usual umask 022, and has the folder's
// group; elsewhere the umask decides. The same holds for each way a file is made.
TEST(AtomicFile, NewFilesInAGroupsFolderAreTheGroupsToWrite) {
  const gid_t other = SecondGroupOfUser();
  struct Folder { const char* Name; mode_t Mode; bool OtherGroup; mode_t Expected; };
  const Folder folders[] = {
      {"own folder", 0755, false, 0644},
      {"setgid folder of the own group", 02775, false, 0664},
      {"setgid folder of another group", 02770, true, 0664},
      {"folder of another group", 0770, true, 0664},
  };
  struct Maker { const char* Name; std::function<bool(const std::string&)> Make; };
  const Maker makers[] = {
      {"replacement", [](const std::string& f) { return AtomicWriteFile(f, "x"); }},
      {"share open", [](const std::string& f) {
         int err = 0;
         const int fd = PlatformShareOpen(f, ShareAccessReadWrite | ShareDenyWrite, TShareCreate::CreateOrEmpty, &err);
         if (fd >= 0) close(fd);
         return fd >= 0;
       }},
      {"update lock", [](const std::string& f) { TUpdateLock lock; return lock.Lock(f, true); }},
      {"lock file", [](const std::string& f) {
         TLockFile lock;
         const bool ok = lock.Acquire(f) == TLockResult::Locked;
         lock.Abandon();  // the file stays, to be looked at
         return ok;
       }},
  };
  const mode_t oldMask = umask(022);
  TTempDir dir;
  for (const Folder& f : folders) {
    if (f.OtherGroup && other == getegid()) continue;  // the user belongs to no second group
    const fs::path folder = dir.Path / f.Name;
    fs::create_directory(folder);
    if (f.OtherGroup) {
      ASSERT_EQ(chown(folder.c_str(), static_cast<uid_t>(-1), other), 0);
    }
    ASSERT_EQ(chmod(folder.c_str(), f.Mode), 0);
    for (const Maker& m : makers) {
      SCOPED_TRACE(std::string(f.Name) + ", " + m.Name);
      const std::string file = (folder / (std::string(m.Name) + ".LCK")).string();
      ASSERT_TRUE(m.Make(file));
      struct stat st{};
      ASSERT_EQ(stat(file.c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 07777, f.Expected);
      EXPECT_EQ(st.st_gid, f.OtherGroup ? other : getegid());
    }
  }
  umask(oldMask);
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

// A child that writes File through the writer and ends without putting it in place, as a save
// killed midway does; Temp is its temporary file. A live one (Lever) holds its writer until Ende.
struct TMidtvejsSkriver {
  pid_t Pid = -1;
  int Go = -1;
  std::string Temp;
  TMidtvejsSkriver(const std::string& file, bool lever) {
    int navn[2], go[2];
    if (pipe(navn) != 0 || pipe(go) != 0) return;
    Pid = fork();
    if (Pid == 0) {
      close(navn[0]);
      close(go[1]);
      TAtomicFileWriter w;
      if (!w.Open(file) || !w.Write("halv", 4)) _exit(1);
      (void)!write(navn[1], w.TempPath().data(), w.TempPath().size());
      close(navn[1]);
      char b;
      if (lever) (void)!read(go[0], &b, 1);
      _exit(0);  // no destructor runs: the file stays as a kill leaves it
    }
    close(navn[1]);
    close(go[0]);
    Go = go[1];
    char buf[4096];
    for (ssize_t n; (n = read(navn[0], buf, sizeof buf)) > 0;) Temp.append(buf, static_cast<std::size_t>(n));
    close(navn[0]);
    if (!lever) Ende();
  }
  void Ende() {
    if (Go >= 0) close(Go);
    Go = -1;
    if (Pid > 0) waitpid(Pid, nullptr, 0);
    Pid = -1;
  }
  ~TMidtvejsSkriver() { Ende(); }
};

// What a save of the file killed midway left is found by the next open's or save's look at that
// file's own leftovers, also after the folder has been looked through once; a writer that still
// runs keeps its file, and a save meanwhile goes in beside it.
TEST(AtomicFile, ASaveKilledMidwayIsFoundByTheFilesNextOpenOrSave) {
  struct TLook {
    const char* Name;
    std::function<bool(const std::string& file)> Look;  // false: the look failed
  } looks[] = {
      {"the open's look", [](const std::string& f) { return PlatformRemoveLeftoverTemps(f) >= 0; }},
      {"a save", [](const std::string& f) { return AtomicWriteFile(f, "ny"); }},
      {"a save in the place of the file read", [](const std::string& f) {
         const int fd = open(f.c_str(), O_RDONLY | O_CLOEXEC);
         TAtomicFileWriter w;
         const bool ok = w.OpenReplacing(f, fd, PlatformFileIdentityOf(fd)) && w.Write("ny", 2) && w.Commit();
         close(fd);
         return ok;
       }},
  };
  for (const TLook& look : looks)
    for (const bool lever : {false, true}) {
      SCOPED_TRACE(std::string(look.Name) + (lever ? ", its writer still runs" : ", its writer killed"));
      TTempDir dir;
      const std::string file = dir.File("1234.9D1"), andre = dir.File("5678.9D1");
      WriteFileBytes(file, "gammel");
      WriteFileBytes(andre, "anden");
      PlatformRemoveLeftoverTemps(file);  // the folder's first look
      TMidtvejsSkriver skriver(file, lever);
      ASSERT_FALSE(skriver.Temp.empty());
      ASSERT_TRUE(fs::exists(skriver.Temp));
      EXPECT_TRUE(look.Look(file));
      EXPECT_EQ(fs::exists(skriver.Temp), lever);
      const bool gemt = std::string(look.Name) != "the open's look";
      EXPECT_EQ(ReadFileBytes(file), gemt ? "ny" : "gammel");
      std::size_t entries = 0;
      for (const auto& e : fs::directory_iterator(dir.Path)) entries += e.path() != skriver.Temp;
      EXPECT_EQ(entries, 2u);  // nothing of this process's is left
      // Once that writer has ended too, the next look takes its file.
      skriver.Ende();
      EXPECT_TRUE(look.Look(file));
      EXPECT_FALSE(fs::exists(skriver.Temp));
    }
}

// A process's first look in a folder looks through it for what saves of any file there left
// that ended midway, of this host only, by the host and process the names tell; later looks go by
// their own file's name.
TEST(AtomicFile, TheFirstLookInAFolderFindsEveryFilesLeftovers) {
  TTempDir dir;
  const std::string file = dir.File("1234.9D1");
  std::string mine;
  const int fd = PlatformCreateOwnedTemp(file, &mine);
  ASSERT_GE(fd, 0);
  close(fd);
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);
  const std::string host = PlatformHostName(), other = dir.File("5678.9D1");
  // (the live one first: the killed one's own first look in the folder would take the other's)
  const TMidtvejsSkriver running(dir.File("9999.9D1"), true), killed(other, false);
  struct Case {
    std::string name;
    bool stays;
  };
  const Case cases[] = {
      {killed.Temp, false},
      {running.Temp, true},
      {other + "." + host + "." + std::to_string(gone) + ".Ab12Cd.tmp", false},          // another naming
      {other + "." + host + "." + std::to_string(getppid()) + ".Ab12Cd.tmp", true},     // alive
      {other + ".other-host." + std::to_string(gone) + ".Ab12Cd.tmp", true},
      {killed.Temp.substr(0, other.size()) + ".other-host" + killed.Temp.substr(other.size() + 1 + host.size()), true},
      {file + "." + host + "." + std::to_string(gone) + ".Ab12Cd.tmp", false},  // the file's own
      {mine, true},                                                           // this process's
      {file + "." + host + "." + std::to_string(gone) + ".tmp", true},        // no name of ours
  };
  for (const Case& c : cases)
    if (!fs::exists(c.name)) std::ofstream(c.name) << "x";
  EXPECT_EQ(PlatformRemoveLeftoverTemps(file), 3);
  for (const Case& c : cases) EXPECT_EQ(fs::exists(c.name), c.stays) << c.name;
}

// Processes saving one file at once, each looking for leftovers as it saves, and another looking
// all the while: every save goes in whole, and none takes a live save's file for a leftover.
TEST(AtomicFile, LooksForLeftoversNeverTakeALiveSave) {
  TTempDir dir;
  const std::string file = dir.File("1234.9D1");
  ASSERT_TRUE(AtomicWriteFile(file, std::string(4096, 'o')));
  std::vector<pid_t> kids;
  for (const char c : {'a', 'b'}) {
    const pid_t k = fork();
    if (k == 0) {
      for (int i = 0; i < 150; ++i)
        if (!AtomicWriteFile(file, std::string(4096, c))) _exit(1);
      _exit(0);
    }
    kids.push_back(k);
  }
  int alive = 2, failed = 0;
  while (alive > 0) {
    PlatformRemoveLeftoverTemps(file);
    for (pid_t& k : kids) {
      int status = 0;
      if (k > 0 && waitpid(k, &status, WNOHANG) == k) {
        failed += !WIFEXITED(status) || WEXITSTATUS(status) != 0;
        k = -1;
        --alive;
      }
    }
  }
  EXPECT_EQ(failed, 0);
  const std::string bytes = ReadFileBytes(file);
  ASSERT_EQ(bytes.size(), 4096u);
  EXPECT_TRUE(bytes == std::string(4096, 'a') || bytes == std::string(4096, 'b'));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path), fs::directory_iterator()), 1);
}

namespace {
int gByttet[2] = {-1, -1}, gVidere[2] = {-1, -1};
}  // namespace

// What a save's exchange has just put at its temporary name (the file it replaced, or another
// program's that it is to put back) stays there, whoever looks for leftovers, until that save
// has decided on it; the save then goes in as ever.
TEST(AtomicFile, WhatAnExchangeTookOutStaysUntilItsSaveHasDecided) {
  TTempDir dir;
  const std::string file = dir.File("1234.9D1");
  WriteFileBytes(file, "gammel");
  ASSERT_EQ(pipe(gByttet), 0);
  ASSERT_EQ(pipe(gVidere), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(gByttet[0]);
    close(gVidere[1]);
    PlatformSetStopHook([](const char* point, const std::string& path) {
      if (std::string(point) != "fil.byttet") return;
      (void)!write(gByttet[1], path.data(), 1);
      char b;
      (void)!read(gVidere[0], &b, 1);
    });
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    TAtomicFileWriter w;
    const bool ok = w.OpenReplacing(file, fd, PlatformFileIdentityOf(fd)) && w.Write("ny", 2) && w.Commit();
    _exit(ok ? 0 : 1);
  }
  close(gByttet[1]);
  close(gVidere[0]);
  char b;
  const bool stopped = read(gByttet[0], &b, 1) == 1;
  close(gByttet[0]);
  const auto end = [&] {
    close(gVidere[1]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  };
  if (!stopped) {
    ADD_FAILURE() << "the save made no exchange";
    end();
    return;
  }
  std::vector<std::string> beside;
  for (const auto& e : fs::directory_iterator(dir.Path))
    if (e.path() != file) beside.push_back(e.path().string());
  if (beside.size() != 1) {
    ADD_FAILURE() << beside.size() << " files beside the file";
    end();
    return;
  }
  EXPECT_EQ(ReadFileBytes(beside[0]), "gammel");
  EXPECT_EQ(PlatformRemoveLeftoverTemps(file), 0);  // the first look in the folder
  EXPECT_EQ(PlatformRemoveLeftoverTemps(file), 0);  // a later one, by the file's name
  EXPECT_EQ(ReadFileBytes(beside[0]), "gammel");
  EXPECT_TRUE(end());
  EXPECT_EQ(ReadFileBytes(file), "ny");
  EXPECT_FALSE(fs::exists(beside[0]));
}

// A user's own copy started from a shipped file: made with its folders, never over a file of the
// name in any case, nothing from a source that is missing or unreadable.
TEST(AtomicFile, CopyIfMissingStartsTheUsersCopyOnly) {
  struct Case {
    const char* Name;
    bool Source;        // the source file exists
    const char* Own;    // an own file beforehand (its name), nullptr: none
    const char* Target; // the copy's name below the user's folder
    bool Result;
    const char* Expected;  // the bytes found at Target afterwards, nullptr: no file
  };
  const Case cases[] = {
      {"new, folders made", true, nullptr, "a/b/HeadVI09.dat", true, "leveret"},
      {"own stays", true, "HeadVI09.dat", "HeadVI09.dat", true, "egen"},
      {"own in another case stays", true, "headvi09.DAT", "HeadVI09.dat", true, nullptr},
      {"no source", false, nullptr, "HeadVI09.dat", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TTempDir dir;
    const std::string kilde = dir.File("program/HeadVI09.dat");
    fs::create_directories(dir.Path / "program");
    fs::create_directories(dir.Path / "bruger");
    if (c.Source) WriteFileBytes(kilde, "leveret");
    if (c.Own) WriteFileBytes(dir.File(std::string("bruger/") + c.Own), "egen");
    const std::string maal = dir.File(std::string("bruger/") + c.Target);
    EXPECT_EQ(PlatformCopyIfMissing(kilde, maal), c.Result);
    if (c.Expected) EXPECT_EQ(ReadFileBytes(maal), c.Expected);
    else if (!c.Own) EXPECT_FALSE(fs::exists(maal));
    if (c.Own) EXPECT_EQ(ReadFileBytes(dir.File(std::string("bruger/") + c.Own)), "egen");
    if (c.Source) EXPECT_EQ(ReadFileBytes(kilde), "leveret");
  }
  // A user folder that cannot be written: false, nothing made.
  TTempDir dir;
  fs::create_directories(dir.Path / "bruger");
  WriteFileBytes(dir.File("leveret.dat"), "leveret");
  TReadOnlyTree laast(dir.Path / "bruger");
  TUnprivilegedFiles bruger(dir.Path);
  EXPECT_FALSE(PlatformCopyIfMissing(dir.File("leveret.dat"), dir.File("bruger/x/HeadVI09.dat")));
  EXPECT_FALSE(fs::exists(dir.Path / "bruger" / "x"));
}

// A replacement only in the place of the file that was read: what stands at the name after the
// read decides, and the new file goes in only where that is the file read, unchanged, or nothing.
TEST(AtomicFile, AReplacementGoesOnlyInThePlaceOfTheFileRead) {
  struct TCase {
    const char* Name;
    std::function<void(const std::string& path)> Meanwhile;
    int Err;              // what the replacement gives
    const char* Stands;   // the bytes at the name afterwards
  } cases[] = {
      {"nothing happened", [](const std::string&) {}, 0, "ny"},
      {"renamed over", [](const std::string& p) {
         WriteFileBytes(p + ".x", "anden");
         fs::rename(p + ".x", p);
       }, ESTALE, "anden"},
      {"written in place", [](const std::string& p) { WriteFileBytes(p, "andet"); }, ESTALE, "andet"},
      {"same bytes, time set back", [](const std::string& p) {
         struct stat st{};
         stat(p.c_str(), &st);
         WriteFileBytes(p, "gammel");
         const timespec t[2] = {st.st_atim, st.st_mtim};
         utimensat(AT_FDCWD, p.c_str(), t, 0);
       }, ESTALE, "gammel"},
      {"deleted", [](const std::string& p) { fs::remove(p); }, 0, "ny"},
      {"a link put at the name", [](const std::string& p) {
         WriteFileBytes(p + ".mål", "mål");
         fs::remove(p);
         fs::create_symlink(p + ".mål", p);
       }, ESTALE, "mål"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTempDir dir;
    const std::string path = dir.File("kunde.9D1"), ny = dir.File("kunde.9D1.ny");
    WriteFileBytes(path, "gammel");
    const TFileIdentity read = PlatformFileIdentity(path);
    c.Meanwhile(path);
    WriteFileBytes(ny, "ny");
    TFileIdentity committed;
    EXPECT_EQ(PlatformReplaceExpected(ny, path, read, &committed), c.Err);
    EXPECT_EQ(ReadFileBytes(path), c.Stands);
    // Refused, the new file is left to its writer; put in, nothing of the old one is left.
    EXPECT_EQ(fs::exists(ny), c.Err != 0);
    if (c.Err == 0) EXPECT_TRUE(committed == PlatformFileIdentity(path));
    if (c.Err != 0 && std::string(c.Name) == "a link put at the name") EXPECT_TRUE(fs::is_symlink(path));
    size_t entries = 0;
    for (const auto& e : fs::directory_iterator(dir.Path)) entries += e.path().filename().string().rfind("kunde.9D1", 0) == 0;
    EXPECT_EQ(entries, std::size_t(c.Err != 0 ? 2 : 1) + (std::string(c.Name) == "a link put at the name" ? 1 : 0));
  }
}
