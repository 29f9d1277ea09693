// Single-instance guard on flock: the kernel drops the lock when the process ends.
#include "platform/instanceguard.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string SafeName(const std::string& name) {
  std::string s;
  for (unsigned char c : name)
    s += (std::isalnum(c) || c == '-' || c == '_') ? static_cast<char>(c) : '_';
  return s.empty() ? std::string("_") : s;
}

}  // namespace

std::string PlatformRuntimeFolder() {
  if (const char* r = std::getenv("XDG_RUNTIME_DIR"); r && *r) {
    std::string s = r;
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
  }
  const char* t = std::getenv("TMPDIR");
  std::string base = (t && *t) ? t : "/tmp";
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  const std::string folder = base + "/kv09-run-" + std::to_string(getuid());
  mkdir(folder.c_str(), 0700);
  return folder;
}

std::string InstanceGuardFile(const std::string& name) {
  return PlatformRuntimeFolder() + "/" + SafeName(name) + ".instance";
}

TInstanceGuard::~TInstanceGuard() { Release(); }

bool TInstanceGuard::Acquire(const std::string& name) {
  Release();
  Err = 0;
  const int fd = open(InstanceGuardFile(name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    Err = errno;
    return false;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    Err = errno;
    close(fd);
    return false;
  }
  Fd = fd;
  return true;
}

void TInstanceGuard::Release() {
  if (Fd < 0) return;
  // The file stays: removing it could let a third process lock a fresh file beside a waiter.
  close(Fd);
  Fd = -1;
}
