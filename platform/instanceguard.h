// The single-instance guard: a named lock in the user's runtime folder that the first process of
// a name holds for its whole life (the counterpart of a named semaphore). The lock goes with the
// process, so a crashed instance never blocks the next start.
#pragma once

#include <string>

class TInstanceGuard {
public:
  TInstanceGuard() = default;
  ~TInstanceGuard();
  TInstanceGuard(const TInstanceGuard&) = delete;
  TInstanceGuard& operator=(const TInstanceGuard&) = delete;

  // True when this object holds Name now; false when another holder has it (Error() is
  // EWOULDBLOCK) or the lock file cannot be made (Error() tells errno; EPERM when there is no safe
  // runtime folder).
  bool Acquire(const std::string& name);
  void Release();
  bool Held() const { return Fd >= 0; }
  int Error() const { return Err; }

private:
  int Fd = -1;
  int Err = 0;
};

// The folder of the guards and of the instances' message sockets: $XDG_RUNTIME_DIR, else
// $TMPDIR/kv09-run-<uid> (made 0700) when it is a folder of this user that nobody else may enter,
// else the same in the user's cache folder (kv09-run-<host>); without a trailing "/". Empty when
// none of them is safe; Refused (when given) names the temporary folder that was not used.
std::string PlatformRuntimeFolder(std::string* refused = nullptr);
// Name is kept to letters, digits, "-" and "_"; anything else becomes "_". Empty when there is no
// runtime folder.
std::string InstanceGuardFile(const std::string& name);
