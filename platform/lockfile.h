// Lock files that reserve a file for one process: created with O_EXCL (published by a hard link,
// so the file never exists without its holder's name), holding user, host, process id and time,
// and kept under flock for as long as the lock lives. A lock whose process is gone on this host
// is stale and is taken over by replacing the file, whoever wrote it; one from another host cannot
// be checked and counts as held.
#pragma once

#include <string>

struct TLockHolder {
  std::string User;
  std::string Host;
  int Pid = 0;
  std::string Time;  // local time the lock was taken, "YYYY-MM-DD HH:MM:SS"
};

enum class TLockResult {
  Locked,  // this object holds the lock now
  Busy,    // another process (or another lock object of this one) holds it
  Failed   // the lock file can be neither created nor opened (see Error())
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
};

// Reads the holder recorded in a lock file; false when it cannot be read or names nobody.
bool ReadLockHolder(const std::string& path, TLockHolder& holder);

// The holder written into lock files taken by this process now.
TLockHolder CurrentLockHolder();

// True when Path lies on a network file system (NFS, SMB/CIFS), where name limits may differ.
bool IsNetworkPath(const std::string& path);
