// Serialises a read-modify-write of one file between processes: an exclusive flock on the file,
// taken again when a writer replaced the file by rename while we waited for it.
#pragma once

#include <functional>
#include <string>

class TUpdateLock {
public:
  // How long a lock held by another process is waited for: long enough for any writer of these
  // small files, short enough that a reader who keeps the file locked stops nobody for good.
  static constexpr int WaitMs = 5000;

  TUpdateLock() = default;
  ~TUpdateLock() { Unlock(); }
  TUpdateLock(const TUpdateLock&) = delete;
  TUpdateLock& operator=(const TUpdateLock&) = delete;

  // Create makes the file (empty, with the mode of PlatformShareNewFile) when missing, and refuses
  // a symbolic link at Path with ELOOP. False with errno set when it cannot be locked: EWOULDBLOCK
  // when another process still held it after LimitMs, tried again every few milliseconds with
  // Serve called between the tries (so that the windows go on being painted).
  bool Lock(const std::string& path, bool create, int limitMs = WaitMs, const std::function<void()>& serve = {});
  void Unlock();

private:
  int Fd = -1;
};
