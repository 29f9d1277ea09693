#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

#include "base/prompt.h"
#include "base/regini.h"
#include "base/sysregi.h"
#include "common/tempenv.h"
#include "common/unprivileged.h"
#include "data/kundelock.h"
#include "filfejl.h"
#include "platform/osinfo.h"

namespace fs = std::filesystem;

namespace {

struct KundeLock : ::testing::Test {
  void SetUp() override { Locks.DataYearFolder = Folder + "/"; }
  std::string Last() const { return Script->Messages.empty() ? "" : Script->Messages.back(); }

  TTempDir Dir;
  const std::string Folder = Dir.Path.string();
  std::shared_ptr<TScriptedPrompt> Script = std::make_shared<TScriptedPrompt>();
  TPromptOverride Override{Script};
  TKundeLocks Locks;
};

// Another program that opens a customer and keeps it until told to end.
struct OtherProgram {
  OtherProgram(const std::string& folder, const std::string& kunde, bool cleanExit) {
    int up[2], down[2];
    EXPECT_EQ(pipe(up), 0);
    EXPECT_EQ(pipe(down), 0);
    Pid = fork();
    if (Pid == 0) {
      close(up[0]);
      close(down[1]);
      TKundeLocks locks;
      locks.DataYearFolder = folder;
      locks.CurrentKundeFileName = kunde;
      const char ok = locks.SelectCurrentKunde(true) ? 'L' : 'N';
      (void)!write(up[1], &ok, 1);
      char go;
      (void)!read(down[0], &go, 1);
      if (cleanExit) locks.CloseCurrentKunde();
      _exit(0);  // without clean-up, as a program that is killed
    }
    close(up[1]);
    close(down[0]);
    ToChild = down[1];
    char got = 0;
    EXPECT_EQ(read(up[0], &got, 1), 1);
    close(up[0]);
    Locked = got == 'L';
  }
  void End() {
    if (ToChild < 0) return;
    (void)!write(ToChild, "x", 1);
    close(ToChild);
    ToChild = -1;
    waitpid(Pid, nullptr, 0);
  }
  ~OtherProgram() { End(); }
  pid_t Pid = -1;
  int ToChild = -1;
  bool Locked = false;
};

}  // namespace

TEST(KundeLockText, MessagesByCase) {
  const TLockHolder nobody;
  struct Row {
    bool deleting, exists, longOnNetwork;
    const char* expected;
  };
  const Row rows[] = {
      {true, true, false, "Kunde nr. 12345.9D1 er optaget - filerne bliver ikke slettet "},
      {true, false, true, "Kunde nr. 12345.9D1 er optaget - filerne bliver ikke slettet "},
      {false, true, true, "Kunde nr. 12345.9D1 er optaget. Vælg en anden kunde, eller vent til kunden er ledig"},
      {false, false, true, "Kunde nr. 12345.9D1 kan ikke låses. \r\nCheck om netværket kan håndtere filnavne på mere end 8 tegn"},
      {false, false, false, "Kunde nr. 12345.9D1 er optaget. Vælg en anden kunde, eller vent til kunden er ledig"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.expected);
    EXPECT_EQ(KundeOptagetText("12345.9D1", r.deleting, r.exists, r.longOnNetwork, nobody),
              r.expected);
  }
  TLockHolder anna{"anna", "kontor-pc", 4711, "2009-03-01 09:15:00"};
  EXPECT_EQ(KundeOptagetText("7", false, true, false, anna),
            "Kunde nr. 7 er optaget. Vælg en anden kunde, eller vent til kunden er ledig"
            "\r\n\r\nKunden er låst af anna på kontor-pc (proces 4711) siden 2009-03-01 09:15:00.");
}

// After "da" the cause reads as a subordinate clause: the adverb comes before the verb.
TEST(KundeLockText, CauseAfterDaHasTheSubordinateWordOrder) {
  struct Row {
    int Error;
    const char* Main;
    const char* AfterDa;
  };
  const Row rows[] = {
      {EACCES, "brugeren må ikke oprette filer i mappen /d", "brugeren ikke må oprette filer i mappen /d"},
      {EROFS, "mappen /d kan kun læses (et skrivebeskyttet drev eller netværksdrev)",
       "mappen /d kun kan læses (et skrivebeskyttet drev eller netværksdrev)"},
      {ENOENT, "mappen /d findes ikke", "mappen /d ikke findes"},
      {ENOSPC, "låsefilen /d/1.LCK kunne ikke skrives, da disken er fuld",
       "låsefilen /d/1.LCK ikke kunne skrives, da disken er fuld"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Main);
    EXPECT_EQ(LaaseFejlAarsag("/d/1.LCK", r.Error), r.Main);
    EXPECT_EQ(LaaseFejlAarsag("/d/1.LCK", r.Error, true), r.AfterDa);
  }
}

TEST_F(KundeLock, NamesShareOneLockPerCustomerNumber) {
  Locks.CurrentKundeFileName = "12345.9D2";
  Locks.SetKundeFileNames();
  EXPECT_EQ(Locks.WorkingFileName, "12345.9D2");
  EXPECT_EQ(Locks.LockFileName, Folder + "/12345.LCK");
  Locks.CurrentKundeFileName.clear();
  Locks.TempKundeFileName = "KV0042.TMP";
  Locks.SetKundeFileNames();
  EXPECT_EQ(Locks.WorkingFileName, "KV0042.TMP");
  EXPECT_EQ(Locks.LockFileName, Folder + "/KV0042.LCK");
  // The folder's trailing slashes go, the root's own stays; the last dot starts the extension.
  const char* const cases[][3] = {{"/d/2009///", "12345.9D1", "/d/2009/12345.LCK"},
                                  {"/d/2009", "a.b.9D1", "/d/2009/a.b.LCK"},
                                  {"/d/2009/", "12345", "/d/2009/12345.LCK"},
                                  {"/", "12345.9D1", "//12345.LCK"},
                                  {"//", ".9D1", "//.LCK"},
                                  {"", "12345.9D1", "/12345.LCK"}};
  for (const auto& c : cases) {
    Locks.DataYearFolder = c[0];
    EXPECT_EQ(Locks.LockFileOf(c[1]), c[2]) << c[0] << " " << c[1];
  }
}

TEST_F(KundeLock, NoLockWhenSwitchedOffNotTakenOrOnDriveA) {
  const std::string lck = Locks.LockFileOf("12345.9D1");
  EXPECT_TRUE(Locks.LockKundeFile("12345.9D1", lck, false, false));
  EXPECT_FALSE(fs::exists(lck));
  EXPECT_TRUE(Locks.LockKundeFile("12345.9D1", "A:/DATA/12345.LCK", false, true));
  Locks.CheckLock = false;
  EXPECT_TRUE(Locks.LockKundeFile("12345.9D1", lck, false, true));
  EXPECT_FALSE(fs::exists(lck));
  // With CheckLock off an existing lock file is left alone.
  TLockFile other;
  ASSERT_EQ(other.Acquire(lck), TLockResult::Locked);
  Locks.UnlockKundeFile(lck);
  EXPECT_TRUE(fs::exists(lck));
  EXPECT_TRUE(Script->Messages.empty());
}

// The open customer's lock must survive a short lock taken for deleting another customer,
// and deleting the open customer itself is refused.
TEST_F(KundeLock, DeletingKeepsTheOpenCustomersLock) {
  Locks.CurrentKundeFileName = "12345.9D1";
  ASSERT_TRUE(Locks.SelectCurrentKunde(true));
  const std::string open = Locks.LockFileOf("12345.9D1");
  const std::string gone = Locks.LockFileOf("777.9D1");
  ASSERT_TRUE(Locks.LockKundeFile("777", gone, true, true));
  Locks.UnlockKundeFile(gone);
  EXPECT_FALSE(fs::exists(gone));
  EXPECT_TRUE(Locks.Holds(open));
  TLockFile outsider;
  EXPECT_EQ(outsider.Acquire(open), TLockResult::Busy);

  EXPECT_FALSE(Locks.LockKundeFile("12345", open, true, true));
  EXPECT_EQ(Last().rfind("Kunde nr. 12345 er optaget - filerne bliver ikke slettet ", 0), 0u);
  EXPECT_TRUE(Locks.Holds(open));
}

TEST_F(KundeLock, SelectMovesTheLock) {
  Locks.CurrentKundeFileName = "12345.9D1";
  EXPECT_TRUE(Locks.SelectCurrentKunde(true));
  EXPECT_EQ(Locks.LockedKunde, "12345.9D1");
  EXPECT_FALSE(Locks.SelectCurrentKunde(true));  // already locked
  EXPECT_TRUE(fs::exists(Folder + "/12345.LCK"));

  Locks.CurrentKundeFileName = "12345.9D2";
  EXPECT_TRUE(Locks.SelectCurrentKunde(true));
  EXPECT_TRUE(Locks.Holds(Folder + "/12345.LCK"));

  Locks.CurrentKundeFileName = "999.9D1";
  EXPECT_TRUE(Locks.SelectCurrentKunde(true));
  EXPECT_FALSE(fs::exists(Folder + "/12345.LCK"));
  EXPECT_TRUE(fs::exists(Folder + "/999.LCK"));

  Locks.CloseCurrentKunde();
  EXPECT_FALSE(Locks.HasCurrentKunde());
  EXPECT_TRUE(Locks.LockedKunde.empty());
  EXPECT_FALSE(fs::exists(Folder + "/999.LCK"));
  EXPECT_TRUE(Script->Messages.empty());
}

// A lock that cannot be made is told by its cause, naming the folder or the lock file, never as a
// customer somebody holds; a stale lock naming a live process that is no holder (its flock free,
// as after a restart) is taken over. Each row leaves what it found as it was.
TEST_F(KundeLock, LockFailuresAreToldByTheirCause) {
  const std::string kunde = "12345.9D1", lck = Folder + "/12345.LCK";
  // The lock's name one character over the file system's 255.
  const std::string lang(252, '7');
  struct Row {
    const char* Name;
    std::function<void()> Prepare;
    std::string Folder, Kunde;  // the year folder and the customer file
    std::string Expected;       // empty: the lock is taken
    bool Unprivileged = false;
  };
  const std::string stale = "user=anden\nhost=" + PlatformHostName() + "\npid=";
  const Row rows[] = {
      {"missing folder", [] {}, Folder + "/mangler", kunde,
       "Kunde nr. 12345 kan ikke låses: mappen " + Folder + "/mangler findes ikke."},
      {"folder the user may not write", [&] { fs::create_directory(Folder + "/laest"); fs::permissions(Folder + "/laest", fs::perms(0555)); },
       Folder + "/laest", kunde,
       "Kunde nr. 12345 kan ikke låses: brugeren må ikke oprette filer i mappen " + Folder + "/laest.", true},
      {"a lock name too long for the file system", [] {}, Folder, lang + ".9D1",
       "Kunde nr. " + lang + " kan ikke låses: navnet på låsefilen " + Folder + "/" + lang +
           ".LCK er for langt til filsystemet."},
      {"a folder at the lock's name", [&] { fs::create_directory(lck); }, Folder, kunde,
       "Kunde nr. 12345 kan ikke låses: der står en mappe med låsefilens navn " + lck +
           "; den skal fjernes, før kunden kan låses."},
      {"a dangling link at the lock's name", [&] { fs::create_symlink(Folder + "/ingen", lck); }, Folder, kunde,
       "Kunde nr. 12345 kan ikke låses: der står et symbolsk link med låsefilens navn " + lck +
           "; det skal fjernes, før kunden kan låses."},
      {"a lock naming the first process, its flock free",
       [&] { WriteFileBytes(lck, stale + "1\ntime=2009-01-02 10:00:00\n"); }, Folder, kunde, ""},
      {"a lock naming a live unrelated process, its flock free",
       [&] { WriteFileBytes(lck, stale + std::to_string(getppid()) + "\ntime=2099-01-02 10:00:00\n"); }, Folder,
       kunde, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    r.Prepare();
    const auto before = fs::symlink_status(lck).type();
    Script->Messages.clear();
    TKundeLocks locks;
    locks.DataYearFolder = r.Folder + "/";
    locks.CurrentKundeFileName = r.Kunde;
    bool locked = false;
    {
      std::optional<TUnprivilegedFiles> nobody;
      if (r.Unprivileged) nobody.emplace(Dir.Path);
      locked = locks.SelectCurrentKunde(true);
    }
    EXPECT_EQ(locked, r.Expected.empty());
    EXPECT_EQ(locks.LastLockError != 0, !r.Expected.empty());
    EXPECT_EQ(Script->Messages.empty() ? "" : Script->Messages.back(), r.Expected);
    if (locked) {
      TLockHolder now;
      ASSERT_TRUE(ReadLockHolder(lck, now));
      EXPECT_EQ(now.Pid, PlatformProcessId());
      locks.CloseCurrentKunde();
    } else {
      EXPECT_EQ(fs::symlink_status(lck).type(), before);
    }
    std::error_code ec;
    fs::remove(lck, ec);
  }
  // A drive that can only be read, and the deletion's refusal.
  EXPECT_EQ(KanIkkeLaasesText("12345", "/mnt/cd/12345.LCK", false, EROFS),
            "Kunde nr. 12345 kan ikke låses: mappen /mnt/cd kan kun læses (et skrivebeskyttet drev eller netværksdrev).");
  EXPECT_EQ(KanIkkeLaasesText("12345", "/data/12345.LCK", true, ENOENT),
            "Kunde nr. 12345 kan ikke låses: mappen /data findes ikke. Filerne bliver ikke slettet.");
}

// Only a folder nobody can write lets a read go on without the lock: a read-only drive, or a
// folder the user may not write while no lock file stands there for another to hold. Anything
// else may be a customer somebody holds, or a fault of its own.
TEST(KundeLockMappe, AFolderThatCannotBeWrittenIsToldFromAHeldCustomer) {
  const struct {
    int Error;
    bool LockFileExists, ReadOnly;
  } rows[] = {
      {EROFS, false, true},   {EROFS, true, true},    {EACCES, false, true}, {EPERM, false, true},
      {EACCES, true, false},  {EPERM, true, false},   {ENOSPC, false, false}, {ENOENT, false, false},
      {EISDIR, true, false},  {ELOOP, true, false},   {EAGAIN, true, false},  {0, false, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(r.Error) + (r.LockFileExists ? " with a lock file" : ""));
    EXPECT_EQ(LaasMappenKanIkkeSkrives(r.Error, r.LockFileExists), r.ReadOnly);
  }
}

TEST_F(KundeLock, TwoProgramsTwoSerialNumbers) {
  for (bool cleanExit : {true, false}) {
    SCOPED_TRACE(cleanExit ? "first program closes the customer" : "first program is killed");
    OtherProgram first(Folder, "12345.9D1", cleanExit);
    ASSERT_TRUE(first.Locked);

    Locks.CurrentKundeFileName = "12345.9D2";
    EXPECT_FALSE(Locks.SelectCurrentKunde(true));
    EXPECT_FALSE(Locks.HasCurrentKunde());
    const std::string msg = Last();
    EXPECT_EQ(msg.rfind("Kunde nr. 12345 er optaget. Vælg en anden kunde", 0), 0u) << msg;
    EXPECT_NE(msg.find("låst af " + PlatformUserName() + " på " + PlatformHostName() +
                       " (proces " + std::to_string(first.Pid) + ")"),
              std::string::npos)
        << msg;

    first.End();
    Locks.CurrentKundeFileName = "12345.9D2";
    EXPECT_TRUE(Locks.SelectCurrentKunde(true));
    Locks.CloseCurrentKunde();
    EXPECT_FALSE(fs::exists(Folder + "/12345.LCK"));
  }
}

#ifndef KV_NO_FILE_FAULTS
// A lock file that a full disk keeps from being written is told as such, naming the customer by
// number and the lock file; it is no sign of another user.
TEST_F(KundeLock, AFullDiskAtTheLockIsToldAsSuch) {
  Locks.CurrentKundeFileName = "12345.9D1";
  const std::string lck = Locks.LockFileOf("12345.9D1");
  const int kode = KoerMedFilFejl(TFilFejl::Fejl, 1, [&] {
    const bool locked = Locks.SelectCurrentKunde(true);
    const bool told = Last() == "Kunde nr. 12345 kan ikke låses: låsefilen " + lck +
                                    " kunne ikke skrives, da disken er fuld.";
    _exit(locked ? 1 : told ? 0 : 2);
  });
  EXPECT_EQ(kode, 0) << "1: locked all the same, 2: another text";
}
#endif

TEST(KundeLockSetting, CheckLockFromRegistryOrProgramIni) {
  TSettingsSandbox box;
  const std::string ini = box.WindowsFile("KVSKAT09.INI");
  EXPECT_TRUE(ReadCheckLockSetting(ini));
  WriteFileBytes(ini, "[Multiuser]\r\nCheckLock=0\r\n");
  EXPECT_FALSE(ReadCheckLockSetting(ini));
  bool warned = false, ok = true;
  WriteBoolSetting(true, 0, "", 1, "Multiuser", "CheckLock", true, ini, "Multiuser", "CheckLock",
                   true, warned, ok);
  EXPECT_TRUE(ReadCheckLockSetting(ini));
}

namespace {

// Runs Work in a child process (in a grandchild when Unrelated, whose parent holds nothing) and
// gives back the text it wrote.
std::string InChild(bool unrelated, const std::function<std::string()>& work) {
  int up[2];
  EXPECT_EQ(pipe(up), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    close(up[0]);
    if (unrelated) {
      const pid_t inner = fork();
      if (inner != 0) {
        waitpid(inner, nullptr, 0);
        _exit(0);
      }
    }
    const std::string out = work();
    (void)!write(up[1], out.data(), out.size());
    _exit(0);
  }
  close(up[1]);
  std::string got;
  char buf[512];
  for (ssize_t n; (n = read(up[0], buf, sizeof buf)) > 0;) got.append(buf, static_cast<size_t>(n));
  close(up[0]);
  waitpid(pid, nullptr, 0);
  return got;
}

}  // namespace

// A module the tax module started works under the tax module's lock on the customer: it takes
// nothing and removes nothing; an unrelated program is refused as before.
TEST_F(KundeLock, ModuleWorksUnderTheParentsLock) {
  Locks.CurrentKundeFileName = "12345.9D1";
  ASSERT_TRUE(Locks.SelectCurrentKunde(true));
  const std::string lck = Locks.LockFileOf("12345.9D1");
  auto module = [&] {
    TKundeLocks child;
    child.DataYearFolder = Folder;
    child.UnderParentLock = true;
    const bool locked = child.LockKundeFile("12345.9D1", lck, false, true);
    const bool holds = child.Holds(lck);
    child.UnlockKundeFile(lck);
    return std::string(locked ? "L" : "-") + (holds ? "H" : "-") + (fs::exists(lck) ? "F" : "-") +
           (Script->Messages.empty() ? "" : Script->Messages.back());
  };
  EXPECT_EQ(InChild(false, module), "L-F");
  EXPECT_TRUE(Locks.Holds(lck));
  EXPECT_TRUE(fs::exists(lck));
  const std::string refused = InChild(true, module);
  EXPECT_EQ(refused.substr(0, 3), "--F");
  EXPECT_EQ(refused.find("Kunde nr. 12345.9D1 er optaget. Vælg en anden kunde"), 3u) << refused;
  Locks.CloseCurrentKunde();
  EXPECT_FALSE(fs::exists(lck));
}

// Only Mode 2 locks; the floppy-drive test comes first. The setting is read under the accounts
// module's title, and off it takes no lock file.
TEST_F(KundeLock, ModeAndSettingOfTheAccountsModule) {
  const std::string lck = Locks.LockFileOf("12345.9D1");
  EXPECT_FALSE(Locks.LockKundeFile("12345.9D1", lck, false, true, 1));
  EXPECT_FALSE(Locks.LockKundeFile("12345.9D1", lck, false, false, 0));
  EXPECT_TRUE(Locks.LockKundeFile("12345.9D1", "B:/DATA/12345.LCK", false, true, 1));
  EXPECT_FALSE(fs::exists(lck));
  EXPECT_TRUE(Script->Messages.empty());

  TSettingsSandbox box;
  const std::string oldTitle = ApplicationTitle();
  SetApplicationTitle(cAccountsModuleTitle);
  WriteBoolToRegDB(0, BuildRegKey(cAccountsModuleTitle, "Multiuser"), "CheckLock", false);
  Locks.CheckLock = ReadCheckLockSetting("");
  SetApplicationTitle(oldTitle);
  EXPECT_FALSE(Locks.CheckLock);
  EXPECT_TRUE(Locks.LockKundeFile("12345.9D1", lck, false, true));
  EXPECT_FALSE(fs::exists(lck));
}
