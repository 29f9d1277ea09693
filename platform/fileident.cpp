// File identities.
#include "platform/fileident.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace {

TFileIdentity FromStat(const struct stat& st) {
  TFileIdentity id;
  id.Exists = true;
  id.Dev = static_cast<uint64_t>(st.st_dev);
  id.Ino = static_cast<uint64_t>(st.st_ino);
  id.Size = static_cast<int64_t>(st.st_size);
  id.MtimeNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  id.CtimeNs = static_cast<int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
  return id;
}

}  // namespace

TFileIdentity PlatformFileIdentity(const std::string& path) {
  struct stat st{};
  if (stat(path.c_str(), &st) != 0) return {};
  return FromStat(st);
}

TFileIdentity PlatformFileIdentityOf(int fd) {
  struct stat st{};
  return PlatformFileIdentityOf(fd, &st);
}

TFileIdentity PlatformFileIdentityOf(int fd, struct stat* state) {
  struct stat st{};
  if (fd < 0 || fstat(fd, &st) != 0) return {};
  *state = st;
  return FromStat(st);
}

TFileIdentity PlatformFileIdentityAt(int dir, const std::string& name) {
  struct stat st{};
  if (fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return {};
  return FromStat(st);
}

namespace {
TPlatformStopHook gStopHook = nullptr;
}  // namespace

void PlatformSetStopHook(TPlatformStopHook hook) { gStopHook = hook; }

void PlatformStopPoint(const char* point, const std::string& path) {
  if (gStopHook) gStopHook(point, path);
}
