// Sharing kept as record locks of the open file description on four bytes far beyond any data:
// one "I read" and one "I write" byte that every open with that access holds shared, and one
// "others may not read" and one "others may not write" byte that every open denying it holds shared.
// An open first takes its own bytes, then asks whether another open holds a byte it conflicts
// with; since both sides take before they ask, of two racing opens at least one sees the other.
#include "platform/sharefile.h"

#include "platform/atomicfile.h"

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

// The bytes of a set (bit N: byte N), a run of neighbours at a time: one call for the run, whose
// lock or test is that of each of its bytes.
template <class F>
bool EachRun(unsigned bytes, F f) {
  for (int first = 0; first < 4;) {
    if ((bytes & (1u << first)) == 0) {
      ++first;
      continue;
    }
    int end = first;
    while (end < 4 && (bytes & (1u << end)) != 0) ++end;
    if (!f(first, end - first)) return false;
    first = end;
  }
  return true;
}

bool SetReadLocks(int fd, unsigned bytes) {
  return EachRun(bytes, [fd](int first, int len) {
    struct flock fl{};
    fl.l_type = F_RDLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = kLockBase + first;
    fl.l_len = len;
    return fcntl(fd, F_OFD_SETLK, &fl) == 0;
  });
}

// True when an open other than this one holds any of the bytes.
bool HeldByOther(int fd, unsigned bytes, bool* failed) {
  bool held = false;
  EachRun(bytes, [&](int first, int len) {
    struct flock fl{};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = kLockBase + first;
    fl.l_len = len;
    if (fcntl(fd, F_OFD_GETLK, &fl) != 0) *failed = true;
    else held = fl.l_type != F_UNLCK;
    return !held && !*failed;
  });
  return held && !*failed;
}

unsigned Byte(bool on, int which) { return on ? 1u << which : 0u; }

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

  // Write access opens for reading too: the shared lock bytes need a readable descriptor. A write
  // never goes through a symbolic link at the name (ELOOP): one planted in a folder others can
  // write would send it into any file of the user's.
  // Opened without blocking, as a FIFO at the name would wait for a writer; the flag goes once the
  // file is known to be a regular one.
  const int flags = (writes ? O_RDWR | O_NOFOLLOW : O_RDONLY) | O_NONBLOCK | O_CLOEXEC;
  int fd;
  bool created = false;
  struct stat st{};
  for (int attempt = 0;; ++attempt) {
    // A file made here is made exclusively, so that it alone gets the mode of a new file.
    for (int tries = 0;; ++tries) {
      created = false;
      fd = open(path.c_str(), flags, 0666);
      if (fd < 0 && errno == ENOENT && how != TShareCreate::OpenExisting) {
        fd = open(path.c_str(), flags | O_CREAT | O_EXCL, 0666);
        created = fd >= 0;
        // EEXIST: made meanwhile, or a link to nowhere, which is not followed
        if (fd < 0 && errno == EEXIST && tries < 8) continue;
        if (fd < 0 && errno == EEXIST) errno = ELOOP;
      }
      if (fd >= 0 || errno != EINTR) break;
    }
    if (fd < 0) return Fail(-1, err, errno);

    if (fstat(fd, &st) != 0) return Fail(fd, err, errno);
    if (S_ISDIR(st.st_mode)) return Fail(fd, err, EISDIR);
    if (!S_ISREG(st.st_mode)) return Fail(fd, err, EINVAL);  // a FIFO, a device, a socket
    // A regular file's reads and writes never wait, so the flag may stay.

    const unsigned own = Byte(reads, ByteRead) | Byte(writes, ByteWrite) | Byte(deniesRead, ByteDenyRead) |
                         Byte(deniesWrite, ByteDenyWrite);
    if (!SetReadLocks(fd, own)) {
      const int e = errno;
      return Fail(fd, err, (e == EAGAIN || e == EACCES) ? PlatformShareConflictError() : e);
    }
    bool failed = false;
    const bool conflict = HeldByOther(fd,
                                      Byte(reads, ByteDenyRead) | Byte(writes, ByteDenyWrite) |
                                          Byte(deniesRead, ByteRead) | Byte(deniesWrite, ByteWrite),
                                      &failed);
    if (failed) return Fail(fd, err, errno);
    if (conflict) return Fail(fd, err, PlatformShareConflictError());

    // A writer that replaced the file by rename between our open and our locks has left us the
    // old, nameless one: writes there would be lost. Open the name again. A reader has read the
    // file as it stood at its open, and tells which one by the descriptor's identity.
    if (!writes) break;
    struct stat named{};
    if (stat(path.c_str(), &named) == 0 && named.st_dev == st.st_dev && named.st_ino == st.st_ino)
      break;
    close(fd);
    if (attempt == 8) return Fail(-1, err, PlatformShareConflictError());
  }

  if (created) PlatformShareNewFile(fd, path);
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

namespace {

// The entry of Folder named Name in any case; the first in sorted order when several are.
std::string FindNoCase(const std::string& folder, const std::string& name) {
  std::vector<std::string> matches;
  if (DIR* d = opendir(folder.c_str())) {
    while (dirent* e = readdir(d))
      if (PlatformSameTextNoCase(e->d_name, name)) matches.emplace_back(e->d_name);
    closedir(d);
  }
  if (matches.empty()) return {};
  return *std::min_element(matches.begin(), matches.end());
}

}  // namespace

std::string PlatformResolveCase(const std::string& path) {
  struct stat st{};
  if (path.empty() || lstat(path.c_str(), &st) == 0) return path;
  std::string done;  // resolved so far: empty, or ending in "/"
  std::size_t pos = 0;
  if (path[0] == '/') {
    done.push_back('/');
    pos = 1;
  }
  for (;;) {
    const auto slash = path.find('/', pos);
    const auto end = slash == std::string::npos ? path.size() : slash;
    const std::string part = path.substr(pos, end - pos);
    std::string next = done + part;
    if (!part.empty() && part != "." && part != ".." && lstat(next.c_str(), &st) != 0) {
      const std::string found = FindNoCase(done.empty() ? "." : done, part);
      if (found.empty()) return done + path.substr(pos);  // the rest as spelt
      next = done + found;
    }
    if (slash == std::string::npos) return next;
    done = next + "/";
    pos = slash + 1;
  }
}
