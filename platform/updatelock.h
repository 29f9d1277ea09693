// Serialises a read-modify-write of one file between processes: an exclusive flock on the file,
// taken again when a writer replaced the file by rename while we waited for it.
#pragma once

#include <string>

class TUpdateLock {
public:
  TUpdateLock() = default;
  ~TUpdateLock() { Unlock(); }
  TUpdateLock(const TUpdateLock&) = delete;
  TUpdateLock& operator=(const TUpdateLock&) = delete;

  // Create makes the file (empty, with the mode of PlatformShareNewFile) when missing, and refuses
  // a symbolic link at Path with ELOOP. False with errno set when it cannot be locked.
  bool Lock(const std::string& path, bool create);
  void Unlock();

private:
  int Fd = -1;
};
