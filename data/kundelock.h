// Customer locks: the lock file beside the customer files that reserves a customer for the user
// who has it open, and the program's state of the current and the locked customer.
// Each lock file this program holds has its own lock, so a short lock taken to delete another
// customer never disturbs the open customer's.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/lockfile.h"

// The shell's start-up value of the locked customer: it names no customer file.
inline constexpr const char* IngenLaastKunde = "0000000";

class TKundeLocks {
public:
  TKundeLocks();
  ~TKundeLocks();
  TKundeLocks(const TKundeLocks&) = delete;
  TKundeLocks& operator=(const TKundeLocks&) = delete;

  // Setting Multiuser/CheckLock: when false no lock files are made or removed.
  bool CheckLock = true;
  // The income year's data folder (with or without a trailing "/").
  std::string DataYearFolder;
  // Bare file name of the open customer file (12345.9D1); empty when none is chosen.
  std::string CurrentKundeFileName;
  // Temporary name of a customer not yet saved, used when no customer file is chosen.
  std::string TempKundeFileName;
  // The customer file whose lock this program holds.
  std::string LockedKunde = IngenLaastKunde;
  // Whether CloseCurrentKunde clears the current customer (the shell's start-up flag).
  bool ClearCurrentOnClose = true;
  // A module the tax module started: the tax module's lock on a customer counts as this
  // program's, and is never removed here.
  bool UnderParentLock = false;
  // The cause (errno) of the last LockKundeFile that could not make its lock; 0 after a lock
  // taken or refused because somebody holds it.
  int LastLockError = 0;
  // Set by SetKundeFileNames.
  std::string WorkingFileName;
  std::string LockFileName;

  void SetKundeFileNames();
  bool HasCurrentKunde() const { return !CurrentKundeFileName.empty(); }
  // Takes the lock file for the customer shown as KundeText; a refusal is shown as a warning
  // naming who holds the customer, or what keeps the lock from being made (LastLockError), and
  // gives false. Only Mode 2 leads to a lock: any other gives
  // false once the floppy-drive test is passed.
  bool LockKundeFile(const std::string& kundeText, const std::string& lockFile, bool deleting,
                     bool take, uint8_t mode = 2);
  // Releases this program's lock on LockFile and removes the file; another's lock stays.
  void UnlockKundeFile(const std::string& lockFile);
  // Moves the program's lock to the current customer; true when a new lock was taken.
  bool SelectCurrentKunde(bool take);
  void CloseCurrentKunde();

  // The lock file of a customer file in the year folder: its name with ".LCK" for the extension.
  std::string LockFileOf(const std::string& kundeFileName) const;
  // True when this program holds the lock file.
  bool Holds(const std::string& lockFile) const { return Locks.count(lockFile) != 0; }

private:
  std::map<std::string, std::unique_ptr<TLockFile>> Locks;
};

// The program setting Multiuser/CheckLock (default true), with the old program INI file as
// its fall-back.
bool ReadCheckLockSetting(const std::string& programIniFile);

// The text shown when a customer is refused. LongNameOnNetwork: the lock file's name is longer
// than 8 characters and lies on a network folder. Holder may name nobody.
std::string KundeOptagetText(const std::string& kundeText, bool deleting, bool lockFileExists,
                             bool longNameOnNetwork, const TLockHolder& holder);

// The text shown when the lock of a customer cannot be made (Error: errno), naming the cause: a
// full disk, a read-only drive, a folder the user may not write or that is missing, a name too
// long, or a folder, link or other entry at the lock's name; never "er optaget".
std::string KanIkkeLaasesText(const std::string& kundeText, const std::string& lockFile, bool deleting, int error);
// The cause alone ("mappen … findes ikke"); empty for an error without a text of its own. After
// "da" (AfterDa) the clause has the word order of a subordinate clause ("mappen … ikke findes").
std::string LaaseFejlAarsag(const std::string& lockFile, int error, bool afterDa = false);

// Whether a lock that could not be made (Error: errno) was refused because its folder cannot be
// written at all (a read-only drive, a folder the user may only read), not because anybody holds
// the customer: EROFS, or EACCES or EPERM while no lock file stands there for anybody to hold.
bool LaasMappenKanIkkeSkrives(int error, bool lockFileExists);

// A module started by the tax module works under the tax module's lock on the customer: true when
// the lock file of the customer file KundeSti names this process's parent as its holder, run by
// this user on this host. The module then neither takes nor removes the lock.
bool LockHeldByParent(const std::string& kundeSti);
// The lock file beside a customer file: its name with ".LCK" for the extension.
std::string LockFileBeside(const std::string& kundeSti);
