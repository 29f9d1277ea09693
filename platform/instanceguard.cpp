// Single-instance guard on flock: the kernel drops the lock when the process ends.
#include "platform/instanceguard.h"

#include "platform/osinfo.h"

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

// Makes Folder (0700) when missing; true when it is a folder of this user that nobody else may
// enter (looked at by its own name, never through a link).
bool MadePrivate(const std::string& folder) {
  mkdir(folder.c_str(), 0700);
  struct stat st{};
  return lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
         (st.st_mode & 077) == 0;
}

}  // namespace

std::string PlatformRuntimeFolder(std::string* refused) {
  if (refused) refused->clear();
  if (const char* r = std::getenv("XDG_RUNTIME_DIR"); r && *r) {
    std::string s = r;
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
  }
  const char* t = std::getenv("TMPDIR");
  std::string base = (t && *t) ? t : "/tmp";
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  const std::string folder = base + "/kv09-run-" + std::to_string(getuid());
  if (MadePrivate(folder)) return folder;
  // Somebody else made it first, or opened it: every process of this user falls back to the
  // same folder in the user's own cache, named after the host for a home shared between hosts.
  if (refused) *refused = folder;
  std::string cache;
  if (const char* c = std::getenv("XDG_CACHE_HOME"); c && *c && c[0] == '/') cache = c;
  else if (const char* h = std::getenv("HOME"); h && *h && h[0] == '/') cache = std::string(h) + "/.cache";
  if (cache.empty()) return {};
  mkdir(cache.c_str(), 0700);
  const std::string own = cache + "/kv09-run-" + SafeName(PlatformHostName());
  return MadePrivate(own) ? own : std::string();
}

std::string InstanceGuardFile(const std::string& name) {
  const std::string folder = PlatformRuntimeFolder();
  return folder.empty() ? std::string() : folder + "/" + SafeName(name) + ".instance";
}

TInstanceGuard::~TInstanceGuard() { Release(); }

bool TInstanceGuard::Acquire(const std::string& name) {
  Release();
  Err = 0;
  const std::string file = InstanceGuardFile(name);
  if (file.empty()) {
    Err = EPERM;  // no folder of this user's own to keep it in
    return false;
  }
  const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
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
