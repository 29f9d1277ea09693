// Lock files that reserve a file for one process: created with O_EXCL (published by a hard link,
// so the file never exists without its holder's name), holding user, host, process id and time,
// and kept under flock for as long as the lock lives. A lock of this host whose flock is free is
// stale on a local disk, and in a network folder (where flock may not reach) when the process it
// names is gone or started after the lock was taken; a stale lock is taken over by replacing the
// file, whoever wrote it. One from another host cannot be checked and counts as held.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

struct stat;

struct TLockHolder {
  std::string User;
  std::string Host;
  int Pid = 0;
  std::string Time;  // local time the lock was taken, "YYYY-MM-DD HH:MM:SS"
};

enum class TLockResult {
  Locked,  // this object holds the lock now
  Busy,    // another process (or another lock object of this one) holds it
  Failed   // the lock file can be neither created nor opened (see Error()); ELOOP and EISDIR
           // when a symbolic link or a folder stands at the lock's name
};

class TLockFile {
public:
  TLockFile() = default;
  ~TLockFile();
  TLockFile(const TLockFile&) = delete;
  TLockFile& operator=(const TLockFile&) = delete;

  // Takes the lock at Path. On Busy, *holder (when given) tells who has it, as far as known.
  TLockResult Acquire(const std::string& path, TLockHolder* holder = nullptr);
  // Removes the lock file and closes it; nothing when no lock is held. True when released.
  bool Release();
  // Gives up the handle without removing the file (as a process that ends would).
  void Abandon();

  bool Held() const { return Fd >= 0; }
  const std::string& Path() const { return LockPath; }
  int Error() const { return Err; }

private:
  TLockResult TakeOverStale(const std::string& path, int fd, const std::string& temp, TLockHolder& who);
  TLockResult AcquireWithoutLinks(const std::string& path, TLockHolder& who);
  std::string LockPath;
  int Fd = -1;
  int Err = 0;
  // The held file's device and inode, as its making found them (0: not known): the release
  // compares the name's file with them without asking the descriptor again.
  uint64_t Dev = 0, Ino = 0;
  void Know(const struct stat& made);
};

// Reads the holder recorded in a lock file; false when it cannot be read or names nobody.
bool ReadLockHolder(const std::string& path, TLockHolder& holder);

// Whether a lock of this host whose flock is free may still be held by the process it names: never
// on a local disk, where every holder keeps its flock; in a network folder while that process
// runs and did not start after the lock's time (a process id is reused after a restart).
bool LockHolderMayLive(const TLockHolder& holder, bool networkFolder);

// The holder written into lock files taken by this process now.
TLockHolder CurrentLockHolder();
// A lock's time as its holder tells it: "YYYY-MM-DD HH:MM:SS" of the local time Tm, as strftime
// writes it.
std::string LockTimeText(const std::tm& tm);

// True when Path lies on a network file system (NFS, SMB/CIFS), where name limits may differ.
bool IsNetworkPath(const std::string& path);
