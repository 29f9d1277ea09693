// Lock files: published whole by a hard link, flock while held, stale take-over on this host.
#include "platform/lockfile.h"

#include "platform/atomicfile.h"
#include "platform/drive.h"
#include "platform/osinfo.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

std::string HolderText(const TLockHolder& h) {
  return "user=" + h.User + "\nhost=" + h.Host + "\npid=" + std::to_string(h.Pid) + "\ntime=" + h.Time + "\n";
}

bool WriteAll(int fd, const std::string& text) {
  const char* p = text.data();
  std::size_t left = text.size();
  off_t at = 0;
  while (left > 0) {
    const ssize_t n = pwrite(fd, p, left, at);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    at += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

bool ParseHolder(const std::string& text, TLockHolder& h) {
  h = TLockHolder{};
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto eq = line.find('=');
    if (eq != std::string::npos) {
      const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
      if (key == "user") h.User = value;
      else if (key == "host") h.Host = value;
      else if (key == "time") h.Time = value;
      else if (key == "pid") {
        long long pid = 0;
        bool digits = !value.empty() && value.size() <= 9;  // fits an int
        for (std::size_t i = 0; digits && i < value.size(); ++i) {
          const unsigned char c = static_cast<unsigned char>(value[i]);
          if (c < '0' || c > '9' || pid > 99999999) digits = false;
          else pid = pid * 10 + (c - '0');
        }
        h.Pid = digits ? static_cast<int>(pid) : 0;
      }
    }
    pos = end + 1;
  }
  return !h.Host.empty() && h.Pid > 0;
}

bool ReadHolderFd(int fd, TLockHolder& h) {
  char buf[4096];
  const ssize_t n = pread(fd, buf, sizeof buf, 0);
  if (n <= 0) {
    h = TLockHolder{};
    return false;
  }
  return ParseHolder(std::string(buf, static_cast<std::size_t>(n)), h);
}

bool SameFile(int fd, const std::string& path) {
  struct stat a{}, b{};
  if (fstat(fd, &a) != 0 || stat(path.c_str(), &b) != 0) return false;
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

nlink_t LinkCount(int fd) {
  struct stat st{};
  return fstat(fd, &st) == 0 ? st.st_nlink : 0;
}

// The holder's text of a new lock file, flushed before the name is published where other
// hosts read it (through a server, which has it only once flushed). On a local disk the flush
// only decides what a crash leaves, and that is stale either way: nobody holds its flock after a
// restart, and a file that names nobody is taken over as readily as one naming a dead process.
void FlushHolderForOtherHosts(int fd) {
  if (PlatformIsRemoteFd(fd)) fsync(fd);
}

// What stands at a lock's name that no lock file is: ELOOP for a symbolic link (also one to
// nowhere), EISDIR for a folder, EINVAL for anything else; 0 for a file or nothing.
int InTheWay(const std::string& path) {
  struct stat st{};
  if (lstat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return 0;
  return S_ISLNK(st.st_mode) ? ELOOP : S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
}

// The lock's time ("YYYY-MM-DD HH:MM:SS", local) in seconds since 1970; false when unreadable.
bool LockTime(const std::string& text, long long& at) {
  std::tm tm{};
  char rest = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                  &tm.tm_min, &tm.tm_sec, &rest) != 6)
    return false;
  tm.tm_year -= 1900;
  tm.tm_mon -= 1;
  tm.tm_isdst = -1;
  const std::time_t t = std::mktime(&tm);
  if (t == static_cast<std::time_t>(-1)) return false;
  at = static_cast<long long>(t);
  return true;
}

// A new file without a name in Path's folder, or -1 where the system makes none (a network
// folder's file system, an old kernel).
int CreateUnnamed(const std::string& path) {
  const auto slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  // (the mode of a new file, under the umask: nobody reaches the file before it is named)
  return open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
}

// The system makes no unnamed file in that folder (EISDIR: a kernel that predates them).
bool NoUnnamedFiles(int err) { return err == EOPNOTSUPP || err == EISDIR || err == EINVAL || err == ENOSYS; }

// Gives the unnamed file at Fd the name Path; fails with EEXIST when something stands there.
int LinkUnnamed(int fd, const std::string& path) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW);
}

int LockNow(int fd) {
  while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

}  // namespace

TLockHolder CurrentLockHolder() {
  TLockHolder h;
  h.User = PlatformUserName();
  h.Host = PlatformHostName();
  h.Pid = PlatformProcessId();
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  h.Time = LockTimeText(tm);
  return h;
}

std::string LockTimeText(const std::tm& tm) {
  char buf[64];
  const std::size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  return std::string(buf, n);
}

bool LockHolderMayLive(const TLockHolder& holder, bool networkFolder) {
  if (!networkFolder || !PlatformProcessAlive(holder.Pid)) return false;
  long long started = 0, taken = 0;
  if (!PlatformProcessStartTime(holder.Pid, started) || !LockTime(holder.Time, taken)) return true;
  // The lock's time is cut to the second and the start time known to about one: a holder started
  // at most a second or two after it.
  return started <= taken + 2;
}

bool ReadLockHolder(const std::string& path, TLockHolder& holder) {
  // A FIFO at the lock's name would hold the open until somebody writes it: no wait, and only a
  // regular file names a holder.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat st{};
  if (fd >= 0 && (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
    close(fd);
    holder = TLockHolder{};
    return false;
  }
  if (fd < 0) {
    holder = TLockHolder{};
    return false;
  }
  const bool ok = ReadHolderFd(fd, holder);
  close(fd);
  return ok;
}

TLockFile::~TLockFile() { Release(); }

TLockResult TLockFile::Acquire(const std::string& path, TLockHolder* holder) {
  Release();
  Err = 0;
  TLockHolder scratch;
  TLockHolder& who = holder ? *holder : scratch;
  who = TLockHolder{};
  // Temporary files of lock attempts whose process died are of no use to anybody; the folder is
  // looked through for them once in a process (a named one is made only where the system makes
  // no file without a name).
  PlatformRemoveFolderLeftoverTemps(path);

  // A release or take-over by another process can race with us; a few rounds settle it.
  bool unnamed = true;
  for (int round = 0; round < 8; ++round) {
    // Publish a complete, locked file under the lock name in one step: on a local disk a file
    // without a name that the link names; where the system makes no such file (network folders),
    // a temporary name that tells this host and process, so one left by a crash is removed by the
    // next process's first attempt in the folder. A stale lock is replaced by a rename, which
    // wants the named file.
    std::string temp;
    int fd = unnamed ? CreateUnnamed(path) : -1;
    if (fd < 0 && (!unnamed || NoUnnamedFiles(errno))) {
      unnamed = false;
      fd = PlatformCreateOwnedTemp(path, &temp);
    }
    if (fd < 0) {
      // The folder takes no new file; the lock may still exist and be held.
      Err = errno;
      ReadLockHolder(path, who);
      return TLockResult::Failed;
    }
    const auto dropNew = [&] {
      close(fd);
      if (!temp.empty()) unlink(temp.c_str());
    };
    if (!WriteAll(fd, HolderText(CurrentLockHolder())) || LockNow(fd) != 0) {
      Err = errno;
      dropNew();
      return TLockResult::Failed;
    }
    struct stat made{};
    PlatformShareNewFile(fd, path, &made);
    FlushHolderForOtherHosts(fd);
    const int linkErr = (temp.empty() ? LinkUnnamed(fd, path) : link(temp.c_str(), path.c_str())) == 0 ? 0 : errno;
    if (linkErr == 0 || (linkErr != EEXIST && LinkCount(fd) == (temp.empty() ? 1 : 2))) {
      // (a link made although the call reported otherwise counts as made)
      if (!temp.empty()) unlink(temp.c_str());
      LockPath = path;
      Fd = fd;
      Know(made);
      return TLockResult::Locked;
    }
    if (temp.empty() && linkErr == ENOENT) {
      // The unnamed file cannot be named without /proc: the named way.
      dropNew();
      unnamed = false;
      --round;
      continue;
    }
    if (linkErr == EPERM || linkErr == ENOTSUP || linkErr == EOPNOTSUPP) {
      // No hard links on this file system: create the name itself exclusively.
      dropNew();
      return AcquireWithoutLinks(path, who);
    }
    if (linkErr != EEXIST) {
      Err = linkErr;
      dropNew();
      return TLockResult::Failed;
    }
    // A link or a folder at the name is nobody's lock, and stays until somebody removes it.
    if (const int way = InTheWay(path); way != 0) {
      Err = way;
      dropNew();
      return TLockResult::Failed;
    }
    if (temp.empty()) {
      // Held, stale or being released: the take-over renames, so the next round names its file.
      dropNew();
      unnamed = false;
      --round;
      continue;
    }

    // The lock file exists: held, stale, or being released right now. It is only read here (it
    // may belong to another user); a stale one is replaced by ours, never written.
    const TLockResult r = TakeOverStale(path, fd, temp, who);
    if (r == TLockResult::Locked) {
      Know(made);
      return r;
    }
    dropNew();
    if (r != TLockResult::Busy || Err != EAGAIN) return r;
    Err = 0;  // released or replaced meanwhile: another round
  }
  Err = EAGAIN;
  return TLockResult::Busy;
}

TLockResult TLockFile::TakeOverStale(const std::string& path, int fd, const std::string& temp,
                                     TLockHolder& who) {
  const int ex = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);  // a FIFO put there meanwhile
  if (ex < 0) {
    if (errno == ENOENT) {
      Err = EAGAIN;
      return TLockResult::Busy;
    }
    Err = errno;
    ReadLockHolder(path, who);
    return TLockResult::Failed;
  }
  // Whoever holds the old file's lock holds the customer; of two that find it stale, only the
  // one that gets this lock replaces the file.
  const int lockErr = LockNow(ex);
  if (lockErr == EWOULDBLOCK) {
    ReadHolderFd(ex, who);
    close(ex);
    return TLockResult::Busy;
  }
  if (lockErr != 0) {
    Err = lockErr;
    ReadHolderFd(ex, who);
    close(ex);
    return TLockResult::Failed;
  }
  if (!SameFile(ex, path)) {
    close(ex);  // released, removed or replaced between our open and our lock
    Err = EAGAIN;
    return TLockResult::Busy;
  }
  TLockHolder old;
  if (ReadHolderFd(ex, old)) {
    // Another host's lock cannot be checked; one of this host whose flock we now hold is stale
    // unless its process may hold it where flock does not reach.
    if (old.Host != PlatformHostName() || LockHolderMayLive(old, PlatformIsRemoteFd(ex))) {
      who = old;
      close(ex);
      return TLockResult::Busy;
    }
  }
  if (rename(temp.c_str(), path.c_str()) != 0) {
    Err = errno;
    who = old;
    close(ex);
    return TLockResult::Failed;
  }
  close(ex);
  LockPath = path;
  Fd = fd;
  return TLockResult::Locked;
}

TLockResult TLockFile::AcquireWithoutLinks(const std::string& path, TLockHolder& who) {
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    Err = errno;
    if (Err == EEXIST && InTheWay(path) != 0) {
      Err = InTheWay(path);
      return TLockResult::Failed;
    }
    ReadLockHolder(path, who);
    return Err == EEXIST ? TLockResult::Busy : TLockResult::Failed;
  }
  struct stat made{};
  PlatformShareNewFile(fd, path, &made);
  if (!WriteAll(fd, HolderText(CurrentLockHolder())) || LockNow(fd) != 0) {
    Err = errno;
    close(fd);
    unlink(path.c_str());
    return TLockResult::Failed;
  }
  FlushHolderForOtherHosts(fd);
  LockPath = path;
  Fd = fd;
  Know(made);
  return TLockResult::Locked;
}

void TLockFile::Know(const struct stat& made) {
  Dev = made.st_ino != 0 ? static_cast<uint64_t>(made.st_dev) : 0;
  Ino = static_cast<uint64_t>(made.st_ino);
}

bool TLockFile::Release() {
  if (Fd < 0) return false;
  // Only while the name is still our file: another's lock made after a take-over stays.
  bool ours = false;
  if (Ino != 0) {
    struct stat named{};
    ours = stat(LockPath.c_str(), &named) == 0 && static_cast<uint64_t>(named.st_dev) == Dev &&
           static_cast<uint64_t>(named.st_ino) == Ino;
  } else {
    ours = SameFile(Fd, LockPath);
  }
  if (ours) unlink(LockPath.c_str());
  close(Fd);
  Fd = -1;
  Dev = Ino = 0;
  LockPath.clear();
  return true;
}

void TLockFile::Abandon() {
  if (Fd >= 0) close(Fd);
  Fd = -1;
  Dev = Ino = 0;
  LockPath.clear();
}

bool IsNetworkPath(const std::string& path) {
  struct statfs fs{};
  std::string probe = path;
  // The nearest existing folder decides for a file that does not exist yet.
  while (statfs(probe.c_str(), &fs) != 0) {
    const auto slash = probe.find_last_of('/');
    if (probe == "/") return false;
    if (slash == std::string::npos) {
      if (statfs(".", &fs) != 0) return false;
      break;
    }
    probe = slash == 0 ? "/" : probe.substr(0, slash);
  }
  switch (static_cast<unsigned long>(fs.f_type)) {
    case 0x6969UL:      // NFS
    case 0x517BUL:      // SMB
    case 0xFF534D42UL:  // CIFS
    case 0xFE534D42UL:  // SMB2
    case 0x5346414FUL:  // AFS
    case 0x73757245UL:  // Coda
      return true;
    default:
      return false;
  }
}
