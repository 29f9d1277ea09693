// Sharing kept as record locks of the open file description on four bytes far beyond any data:
// one "I read" and one "I write" byte that every open with that access holds shared, and one
// "others may not read" and one "others may not write" byte that every open denying it holds shared.
// An open first takes its own bytes, then asks whether another open holds a byte it conflicts
// with; since both sides take before they ask, of two racing opens at least one sees the other.
#include "platform/sharefile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr off_t kLockBase = std::numeric_limits<off_t>::max() - 16;
enum { ByteRead = 0, ByteWrite = 1, ByteDenyRead = 2, ByteDenyWrite = 3 };

bool SetReadLock(int fd, int which) {
  struct flock fl{};
  fl.l_type = F_RDLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = kLockBase + which;
  fl.l_len = 1;
  return fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

// True when an open other than this one holds the byte.
bool HeldByOther(int fd, int which, bool* failed) {
  struct flock fl{};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = kLockBase + which;
  fl.l_len = 1;
  if (fcntl(fd, F_OFD_GETLK, &fl) != 0) {
    *failed = true;
    return false;
  }
  return fl.l_type != F_UNLCK;
}

int Fail(int fd, int* err, int code) {
  if (fd >= 0) close(fd);
  if (err) *err = code;
  return -1;
}

unsigned char FoldLatin1(unsigned char lead, unsigned char c) {
  // UTF-8 C3 80..9E are the Latin-1 capitals À..Þ (except × at 97); their small forms are +0x20.
  if (lead == 0xC3 && c >= 0x80 && c <= 0x9E && c != 0x97) return static_cast<unsigned char>(c + 0x20);
  return c;
}

}  // namespace

int PlatformShareConflictError() { return EBUSY; }

int PlatformShareOpen(const std::string& path, uint8_t mode, TShareCreate how, int* err) {
  const int access = mode & 0x0F;
  int sharing = mode & 0xF0;
  if (sharing == 0) sharing = ShareDenyNone;
  if (access > ShareAccessReadWrite || sharing > ShareDenyNone) return Fail(-1, err, EINVAL);
  const bool reads = access == ShareAccessRead || access == ShareAccessReadWrite;
  const bool writes = access == ShareAccessWrite || access == ShareAccessReadWrite;
  const bool deniesRead = sharing == ShareDenyAll || sharing == ShareDenyRead;
  const bool deniesWrite = sharing == ShareDenyAll || sharing == ShareDenyWrite;

  // Write access opens for reading too: the shared lock bytes need a readable descriptor.
  int flags = (writes ? O_RDWR : O_RDONLY) | O_CLOEXEC;
  if (how != TShareCreate::OpenExisting) flags |= O_CREAT;
  int fd;
  do fd = open(path.c_str(), flags, 0666);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) return Fail(-1, err, errno);

  struct stat st{};
  if (fstat(fd, &st) != 0) return Fail(fd, err, errno);
  if (S_ISDIR(st.st_mode)) return Fail(fd, err, EISDIR);

  if ((reads && !SetReadLock(fd, ByteRead)) || (writes && !SetReadLock(fd, ByteWrite)) ||
      (deniesRead && !SetReadLock(fd, ByteDenyRead)) ||
      (deniesWrite && !SetReadLock(fd, ByteDenyWrite))) {
    const int e = errno;
    return Fail(fd, err, (e == EAGAIN || e == EACCES) ? PlatformShareConflictError() : e);
  }
  bool failed = false;
  const bool conflict = (reads && HeldByOther(fd, ByteDenyRead, &failed)) ||
                        (writes && HeldByOther(fd, ByteDenyWrite, &failed)) ||
                        (deniesRead && HeldByOther(fd, ByteRead, &failed)) ||
                        (deniesWrite && HeldByOther(fd, ByteWrite, &failed));
  if (failed) return Fail(fd, err, errno);
  if (conflict) return Fail(fd, err, PlatformShareConflictError());

  if (how == TShareCreate::CreateOrEmpty && st.st_size != 0 && ftruncate(fd, 0) != 0)
    return Fail(fd, err, errno);
  if (err) *err = 0;
  return fd;
}

bool PlatformSameTextNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  unsigned char prevA = 0, prevB = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    unsigned char ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
    unsigned char fa = ca >= 'A' && ca <= 'Z' ? ca + 32 : FoldLatin1(prevA, ca);
    unsigned char fb = cb >= 'A' && cb <= 'Z' ? cb + 32 : FoldLatin1(prevB, cb);
    if (fa != fb) return false;
    prevA = ca;
    prevB = cb;
  }
  return true;
}

std::string PlatformResolveCase(const std::string& path) {
  struct stat st{};
  if (path.empty() || lstat(path.c_str(), &st) == 0) return path;

  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    const auto slash = path.find('/', start);
    const auto end = slash == std::string::npos ? path.size() : slash;
    parts.push_back(path.substr(start, end - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }

  std::string done;  // the resolved prefix, without a trailing slash unless it is the root
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    std::string next;
    if (i == 0) next = part;  // "" for an absolute path
    else next = (done == "/" ? "/" : done + "/") + part;
    if (i == 0 && part.empty()) {
      done = "/";
      continue;
    }
    if (part.empty() || part == "." || part == ".." || lstat(next.c_str(), &st) == 0) {
      done = i == 0 && part.empty() ? "/" : next;
      continue;
    }
    const std::string folder = i == 0 ? "." : done;
    std::string found;
    if (DIR* d = opendir(folder.c_str())) {
      std::vector<std::string> matches;
      while (dirent* e = readdir(d))
        if (PlatformSameTextNoCase(e->d_name, part)) matches.emplace_back(e->d_name);
      closedir(d);
      if (!matches.empty()) {
        std::sort(matches.begin(), matches.end());
        found = matches.front();
      }
    }
    if (found.empty()) {
      // Nothing matches: keep the rest as spelt.
      std::string rest = next;
      for (std::size_t j = i + 1; j < parts.size(); ++j) rest += "/" + parts[j];
      return rest;
    }
    done = i == 0 ? found : (done == "/" ? "/" : done + "/") + found;
  }
  return done;
}
