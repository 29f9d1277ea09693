// Lock files left by anybody: whatever a lock file holds, reading its holder and taking,
// refusing or taking over the lock neither crashes nor leaves a second file behind.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "platform/lockfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = [] {
    std::string folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return folder + "/kvfuzz_" + std::to_string(getpid()) + ".LCK";
  }();
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
  TLockHolder holder;
  (void)ReadLockHolder(path, holder);
  TLockFile lock;
  const TLockResult r = lock.Acquire(path, &holder);
  if (r == TLockResult::Locked) {
    TLockHolder now;
    if (!ReadLockHolder(path, now) || now.Pid != getpid()) std::abort();
    lock.Release();
    if (access(path.c_str(), F_OK) == 0) std::abort();
  }
  std::remove(path.c_str());
  return 0;
}
