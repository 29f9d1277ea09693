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

  // True when this object holds Name now; false when another holder has it or the lock file
  // cannot be made (Error() then tells errno).
  bool Acquire(const std::string& name);
  void Release();
  bool Held() const { return Fd >= 0; }
  int Error() const { return Err; }

private:
  int Fd = -1;
  int Err = 0;
};

// The folder of the guards and of the instances' message sockets: $XDG_RUNTIME_DIR, else a
// folder of this user's own under the temporary folder (mode 0700); without a trailing "/".
std::string PlatformRuntimeFolder();
// Name is kept to letters, digits, "-" and "_"; anything else becomes "_".
std::string InstanceGuardFile(const std::string& name);
