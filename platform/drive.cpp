#include "platform/drive.h"

#include <cerrno>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>

namespace {

// The path, or its nearest existing ancestor: the drive of a file that is yet to be made.
std::string ExistingPart(std::string path) {
  struct stat st{};
  while (!path.empty() && stat(path.c_str(), &st) != 0) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    path = slash == 0 ? "/" : path.substr(0, slash);
  }
  return path.empty() ? "." : path;
}

}  // namespace

int64_t PlatformFreeBytes(const std::string& path) {
  struct statvfs vfs{};
  if (statvfs(ExistingPart(path).c_str(), &vfs) != 0) return -1;
  return static_cast<int64_t>(vfs.f_bavail) * static_cast<int64_t>(vfs.f_frsize);
}

namespace {

bool IsRemoteType(const struct statfs& fs) {
  switch (static_cast<unsigned long>(fs.f_type)) {
    case 0x6969UL:      // NFS
    case 0x517BUL:      // SMB
    case 0xFF534D42UL:  // CIFS
    case 0xFE534D42UL:  // SMB2
    case 0x5346414FUL:  // AFS
    case 0x73757245UL:  // Coda
    case 0x564CUL:      // NCP
    case 0x01021997UL:  // 9P
    case 0x00C36400UL:  // Ceph
      return true;
    default:
      return false;
  }
}

}  // namespace

bool PlatformIsRemotePath(const std::string& path) {
  struct statfs fs{};
  return statfs(ExistingPart(path).c_str(), &fs) == 0 && IsRemoteType(fs);
}

bool PlatformIsRemoteFd(int fd) {
  struct statfs fs{};
  return fstatfs(fd, &fs) == 0 && IsRemoteType(fs);
}
