#include "platform/atomicfile.h"

#include "platform/osinfo.h"
#include "platform/sharefile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

constexpr const char* TempSuffix = ".tmp";
constexpr std::size_t RandomLen = 6;

// The host and process of a name Prefix + HOST.PID + (".XXXXXX" when random) + Suffix; false when
// the entry is not such a name.
bool ParseOwnedName(const std::string& entry, const std::string& prefix, const std::string& suffix, bool random,
                    std::string& host, int& pid) {
  if (entry.size() <= prefix.size() + suffix.size() || entry.compare(0, prefix.size(), prefix) != 0 ||
      entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) != 0)
    return false;
  std::string mid = entry.substr(prefix.size(), entry.size() - prefix.size() - suffix.size());
  if (random) {
    const auto r = mid.rfind('.');
    if (r == std::string::npos || mid.size() - r - 1 != RandomLen) return false;
    mid.resize(r);
  }
  const auto p = mid.rfind('.');
  if (p == std::string::npos || p == 0) return false;
  const std::string digits = mid.substr(p + 1);
  if (digits.empty() || digits.size() > 9) return false;
  long v = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  host = mid.substr(0, p);
  pid = static_cast<int>(v);
  return pid > 0;
}

// Removes the entries of Folder named by ParseOwnedName whose process no longer runs on this host.
// *Settled (when given) tells whether none is left that may go later: none of another live
// process of this host.
int RemoveStaleOwned(const std::string& folder, const std::string& prefix, const std::string& suffix, bool random,
                     bool* settled = nullptr) {
  if (settled) *settled = false;
  DIR* d = opendir(folder.c_str());
  if (!d) return 0;
  const std::string here = PlatformHostName();
  const int self = PlatformProcessId();
  int removed = 0;
  bool live = false;
  while (const dirent* e = readdir(d)) {
    std::string host;
    int pid = 0;
    if (!ParseOwnedName(e->d_name, prefix, suffix, random, host, pid)) continue;
    if (host != here || pid == self) continue;
    if (PlatformProcessAlive(pid)) {
      live = true;
      continue;
    }
    if (unlink((folder + "/" + e->d_name).c_str()) == 0) ++removed;
  }
  closedir(d);
  if (settled) *settled = !live && removed == 0;
  return removed;
}

// The folders found without leftovers of a name, by the folder's state then: a folder gets no new
// entry without its modification time moving, so while it stands unchanged another look finds
// none either (an open and the save that follows it look for the same file's).
struct TOhneRester {
  std::mutex Laas;
  struct TFund {
    std::string Folder, Prefix;
    dev_t Dev = 0;
    ino_t Ino = 0;
    struct timespec Mtime{};
  };
  std::vector<TFund> Fund;
};

TOhneRester& OhneRester() {
  static TOhneRester o;
  return o;
}

bool SameState(const TOhneRester::TFund& f, const struct stat& st) {
  return f.Dev == st.st_dev && f.Ino == st.st_ino && f.Mtime.tv_sec == st.st_mtim.tv_sec &&
         f.Mtime.tv_nsec == st.st_mtim.tv_nsec;
}

mode_t CurrentUmask() {
  const mode_t m = umask(0);
  umask(m);
  return m;
}

}  // namespace

namespace {

// Whether a new entry (Fd, its state Entry) of the folder Parent goes to Parent's group: when
// Parent is shared with a group (the setgid bit, or a group other than the user's own) and the
// entry has that group or could be given it. Only a group the entry really has may write it: a
// user outside the folder's group keeps the entry to the umask's bits rather than open it to a
// group of the user's own.
bool GiveToFolderGroup(int fd, const struct stat& parent, const struct stat& entry) {
  if ((parent.st_mode & S_ISGID) == 0 && parent.st_gid == getegid()) return false;
  return entry.st_gid == parent.st_gid || fchown(fd, static_cast<uid_t>(-1), parent.st_gid) == 0;
}

}  // namespace

void PlatformShareNewFile(int fd, const std::string& path) {
  mode_t mode = 0666 & ~CurrentUmask();
  struct stat folder{}, file{};
  if (stat(FolderOf(path).c_str(), &folder) == 0 && fstat(fd, &file) == 0 && GiveToFolderGroup(fd, folder, file))
    mode |= 0660;
  fchmod(fd, mode);
}

void PlatformShareNewFileAt(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st{};
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid()) PlatformShareNewFile(fd, path);
  close(fd);
}

void PlatformShareNewFolder(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  struct stat parent{}, made{};
  if (stat(FolderOf(path).c_str(), &parent) == 0 && fstat(fd, &made) == 0 && GiveToFolderGroup(fd, parent, made))
    // The setgid bit the folder took over from its parent stays, so what is made in it goes to
    // the group too.
    fchmod(fd, (made.st_mode & 07777) | 0770);
  close(fd);
}

namespace {

bool KeepGroupAndMode(int fd, const struct stat& st) {
  if (!S_ISREG(st.st_mode)) return false;
  // The group goes first, as a change of owner clears the set-id bits.
  (void)!fchown(fd, static_cast<uid_t>(-1), st.st_gid);
  // Only the read and write bits travel: a data file is never run, and execute, set-id, sticky
  // or world-write bits planted on the old file must not survive another user's save.
  fchmod(fd, st.st_mode & 0664);
  return true;
}

}  // namespace

bool PlatformKeepGroupAndMode(int fd, const std::string& replaced) {
  struct stat st{};
  return lstat(replaced.c_str(), &st) == 0 && KeepGroupAndMode(fd, st);
}

bool PlatformIsLink(const std::string& path) {
  struct stat st{};
  return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

std::string PlatformFileTarget(const std::string& path) {
  struct stat st{};
  // A name that stands as spelt needs no search for its spelling: its look is the first hop's.
  const bool spelt = !path.empty() && lstat(path.c_str(), &st) == 0;
  if (spelt && !S_ISLNK(st.st_mode)) return path;
  std::string p = spelt ? path : PlatformResolveCase(path);
  for (int hops = 0; hops < 40; ++hops) {
    if ((hops > 0 || !spelt) && lstat(p.c_str(), &st) != 0) return p;
    if (!S_ISLNK(st.st_mode)) return p;
    char buf[PATH_MAX];
    const ssize_t n = readlink(p.c_str(), buf, sizeof buf - 1);
    if (n <= 0) return p;
    const std::string link(buf, static_cast<std::size_t>(n));
    p = link[0] == '/' ? link : FolderOf(p) + "/" + link;
  }
  return p;  // a loop of links: the open reports it
}

int PlatformCreateOwnedTemp(const std::string& path, std::string* temp) {
  std::string t = path + "." + PlatformHostName() + "." + std::to_string(PlatformProcessId()) + "." +
                  std::string(RandomLen, 'X') + TempSuffix;
  const int fd = mkostemps(t.data(), static_cast<int>(std::char_traits<char>::length(TempSuffix)), O_CLOEXEC);
  if (fd >= 0 && temp) *temp = t;
  return fd;
}

int PlatformRemoveStaleTemps(const std::string& path) {
  const std::string folder = FolderOf(path), prefix = NameOf(path) + ".";
  struct stat before{};
  const bool known = stat(folder.c_str(), &before) == 0;
  TOhneRester& o = OhneRester();
  if (known) {
    const std::lock_guard<std::mutex> g(o.Laas);
    for (const TOhneRester::TFund& f : o.Fund)
      if (f.Folder == folder && f.Prefix == prefix && SameState(f, before)) return 0;
  }
  bool settled = false;
  const int removed = RemoveStaleOwned(folder, prefix, TempSuffix, true, &settled);
  if (known && settled) {
    const std::lock_guard<std::mutex> g(o.Laas);
    std::erase_if(o.Fund, [&](const TOhneRester::TFund& f) { return f.Folder == folder && f.Prefix == prefix; });
    constexpr std::size_t cHoejst = 16;
    if (o.Fund.size() >= cHoejst) o.Fund.erase(o.Fund.begin());
    o.Fund.push_back({folder, prefix, before.st_dev, before.st_ino, before.st_mtim});
  }
  return removed;
}

std::string PlatformOwnedWorkName(const std::string& prefix, const std::string& suffix) {
  return prefix + PlatformHostName() + "." + std::to_string(PlatformProcessId()) + suffix;
}

int PlatformRemoveStaleWorkFiles(const std::string& folder, const std::string& prefix, const std::string& suffix) {
  return RemoveStaleOwned(folder.empty() ? "." : folder, prefix, suffix, false);
}

TAtomicFileWriter::~TAtomicFileWriter() { Abandon(); }

bool TAtomicFileWriter::Open(const std::string& path) {
  Abandon();
  Expect = false;
  // An existing file is replaced under the spelling it has on disk, not doubled by another case.
  Target = PlatformResolveCase(path);
  struct stat st{};
  const bool exists = lstat(Target.c_str(), &st) == 0;
  if (exists && S_ISLNK(st.st_mode)) {
    Err = ELOOP;
    return false;
  }
  if (exists && !S_ISREG(st.st_mode)) {
    Err = EINVAL;
    return false;
  }
  return OpenTemp(exists, -1);
}

bool TAtomicFileWriter::OpenReplacing(const std::string& path, int fd, const TFileIdentity& id) {
  Abandon();
  Target = path;
  Expect = true;
  Expected = id;
  return OpenTemp(false, fd);
}

bool TAtomicFileWriter::OpenTemp(bool exists, int replacesFd) {
  PlatformRemoveStaleTemps(Target);
  Fd = PlatformCreateOwnedTemp(Target, &Temp);
  if (Fd < 0) {
    Err = errno;
    Temp.clear();
    return false;
  }
  // In a folder a group shares, the new file would otherwise fall to the saving user's own group.
  struct stat replaced{};
  if (replacesFd >= 0 && fstat(replacesFd, &replaced) == 0 && KeepGroupAndMode(Fd, replaced)) {
  } else if (!exists || !PlatformKeepGroupAndMode(Fd, Target)) {
    PlatformShareNewFile(Fd, Target);
  }
  Err = 0;
  return true;
}

bool TAtomicFileWriter::Write(const void* data, std::size_t size) {
  if (Fd < 0) return false;
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(Fd, p, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      Err = errno;
      return false;
    }
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool TAtomicFileWriter::Commit() {
  if (Fd < 0) return false;
  if (Err != 0 || fsync(Fd) != 0) {
    if (Err == 0) Err = errno;
    Abandon();
    return false;
  }
  // A second descriptor tells what the file is once renamed (the rename moves its status time).
  const int kept = dup(Fd);
  if (close(Fd) != 0) {
    Err = errno;
    Fd = -1;
    if (kept >= 0) close(kept);
    Abandon();
    return false;
  }
  Fd = -1;
  if (Expect) {
    Err = PlatformReplaceExpected(Temp, Target, Expected, &CommittedId, kept);
    if (kept >= 0) close(kept);
    if (Err == EEXIST) Temp.clear();  // another program's file stands under that name now
    if (Err != 0) {
      Abandon();
      return false;
    }
    Temp.clear();
    return true;
  }
  if (rename(Temp.c_str(), Target.c_str()) != 0) {
    Err = errno;
    if (kept >= 0) close(kept);
    Abandon();
    return false;
  }
  Temp.clear();
  CommittedId = kept >= 0 ? PlatformFileIdentityOf(kept) : PlatformFileIdentity(Target);
  if (kept >= 0) close(kept);
  const int dir = open(FolderOf(Target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return true;
}

namespace {

TFileIdentity IdentityAt(int dir, const std::string& name) { return PlatformFileIdentityAt(dir, name); }

// The system has no exchange for this folder's file system (or no renameat2 at all).
bool NoExchange(int err) { return err == EINVAL || err == ENOSYS || err == EOPNOTSUPP; }

}  // namespace

int PlatformReplaceExpected(const std::string& newFile, const std::string& target, const TFileIdentity& expected,
                            TFileIdentity* committed, int newFd) {
  const int dir = open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return errno;
  const std::string nyt = NameOf(newFile), navn = NameOf(target);
  const int opened = newFd >= 0 ? -1 : openat(dir, nyt.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  const int kept = newFd >= 0 ? newFd : opened;
  const auto udfald = [&](int err) {
    if (err == 0) {
      if (committed) *committed = kept >= 0 ? PlatformFileIdentityOf(kept) : IdentityAt(dir, navn);
      fsync(dir);
    }
    if (opened >= 0) close(opened);
    close(dir);
    return err;
  };
  // A new file at a name where nothing stands; a file that appeared meanwhile is not replaced.
  const auto nyFil = [&] {
    if (renameat2(dir, nyt.c_str(), dir, navn.c_str(), RENAME_NOREPLACE) == 0) return udfald(0);
    const int err = errno;
    if (err == EEXIST) return udfald(ESTALE);
    if (!NoExchange(err)) return udfald(err);
    // Without the flag a second name, which is refused where one stands, then the first goes.
    if (linkat(dir, nyt.c_str(), dir, navn.c_str(), 0) != 0) return udfald(errno == EEXIST ? ESTALE : errno);
    unlinkat(dir, nyt.c_str(), 0);
    return udfald(0);
  };
  PlatformStopPoint("fil.erstattes", target);
  const TFileIdentity nu = IdentityAt(dir, navn);
  if (!nu.Exists) return nyFil();  // deleted since it was read: the new file is the whole file
  // The file read is there, untouched since: no copy or in-place write sets the status time back.
  if (!expected.Exists || !(nu == expected)) return udfald(ESTALE);
  if (renameat2(dir, nyt.c_str(), dir, navn.c_str(), RENAME_EXCHANGE) == 0) {
    // What came out is the file read, unless another was put at the name between the look and the
    // exchange; the exchange has moved the status time, so the contents' marks tell.
    if (!IdentityAt(dir, nyt).SameContents(expected)) {
      // Put back. Should that fail, both files stay (the other one under the temporary name).
      if (renameat2(dir, nyt.c_str(), dir, navn.c_str(), RENAME_EXCHANGE) != 0) {
        if (opened >= 0) close(opened);
        close(dir);
        return EEXIST;
      }
      return udfald(ESTALE);
    }
    unlinkat(dir, nyt.c_str(), 0);
    return udfald(0);
  }
  const int err = errno;
  if (err == ENOENT) return nyFil();
  if (!NoExchange(err)) return udfald(err);
  // Without the exchange (an older kernel, a file system such as some network ones that lacks it)
  // the look above is the last check: a file another program renames over the name, or writes in
  // place, in the microseconds between that look and this rename is lost.
  return udfald(renameat(dir, nyt.c_str(), dir, navn.c_str()) == 0 ? 0 : errno);
}

void TAtomicFileWriter::Abandon() {
  if (Fd >= 0) {
    close(Fd);
    Fd = -1;
  }
  if (!Temp.empty()) {
    unlink(Temp.c_str());
    Temp.clear();
  }
}

bool AtomicWriteFile(const std::string& path, std::string_view content, int* err) {
  TAtomicFileWriter w;
  const bool ok = w.Open(path) && w.Write(content.data(), content.size()) && w.Commit();
  if (err) *err = ok ? 0 : w.Error();
  return ok;
}
