#include "platform/atomicfile.h"

#include "platform/osinfo.h"
#include "platform/sharefile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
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

// The temporary file of Path while this host writes it: one name for a file and a host, so that
// what a save that ended midway leaves is found at that name, without reading the folder.
constexpr const char* WritingSuffix = ".ny.tmp";

std::string WritingName(const std::string& path, const std::string& host) { return path + "." + host + WritingSuffix; }

// The byte the writer of a file at a writing name holds locked while it writes: a lock of the open
// file, which the system drops however the writer ends. Far beyond any data, and apart from the
// bytes an open file's sharing takes.
constexpr off_t cSkriverByte = std::numeric_limits<off_t>::max() - 24;

bool HoldWriting(int fd) {
  struct flock fl{};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = cSkriverByte;
  fl.l_len = 1;
  return fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether a writer holds the file at Target: one that has just exchanged its new file with the
// file there, and may still put back what it took out, or remove it, at its writing name.
bool HeldByWriter(const std::string& target) {
  const int fd = open(target.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno != ENOENT;  // what cannot be looked at may be held
  struct flock fl{};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = cSkriverByte;
  fl.l_len = 1;
  const bool held = fcntl(fd, F_OFD_GETLK, &fl) != 0 || fl.l_type != F_UNLCK;
  close(fd);
  return held;
}

enum class TRest { Ingen, Fjernet, Bliver };

// Removes the file at Target's writing name Name when no writer holds it: its writer ended before
// it put the file in place or removed it. The look holds the writer's lock itself while it makes
// sure that the name is still that file and removes it, so a writer never loses a file it holds;
// one that made its file and is about to hold it finds it gone and makes another. A file that a
// writer's exchange has just put there stays while that writer, holding Target, decides on it:
// it may be another program's, to be put back.
TRest RemoveAbandoned(const std::string& name, const std::string& target) {
  struct stat st{};
  if (lstat(name.c_str(), &st) != 0) return TRest::Ingen;  // as a rule: a look, not an open for writing
  const int fd = open(name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? TRest::Ingen : TRest::Bliver;
  struct stat held{}, named{};
  const bool gone = fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && HoldWriting(fd) &&
                    lstat(name.c_str(), &named) == 0 && SameFile(held, named) && !HeldByWriter(target) &&
                    unlink(name.c_str()) == 0;
  close(fd);
  return gone ? TRest::Fjernet : TRest::Bliver;
}

// Makes Path's new file at its writing name and holds it, removing what a writer that is gone left
// there. -1 when a live writer of this host holds the name, or the folder keeps no such locks: the
// caller then takes a name of its process. *Made gets the new file's state.
int CreateWritingTemp(const std::string& path, std::string* temp, struct stat* made) {
  const std::string name = WritingName(path, PlatformHostName());
  for (int round = 0; round < 4; ++round) {
    const int fd = open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno != EEXIST || RemoveAbandoned(name, path) == TRest::Bliver) return -1;
      continue;
    }
    if (!HoldWriting(fd)) {
      const int err = errno;
      close(fd);
      if (err == EAGAIN || err == EACCES) continue;  // a look for leftovers holds it: it goes
      unlink(name.c_str());  // no such locks here, and nobody could tell it from a leftover
      errno = err;
      return -1;
    }
    struct stat named{};
    if (fstat(fd, made) == 0 && lstat(name.c_str(), &named) == 0 && SameFile(*made, named)) {
      *temp = name;
      return fd;
    }
    close(fd);  // taken for a leftover before it was held
  }
  return -1;
}

// Of this host: the host of a name of the file looked for, or, looking for any file's, a name
// that ends in "." and this host.
bool OfThisHost(const std::string& host, const std::string& here, bool anyFile) {
  if (!anyFile) return host == here;
  return host.size() > here.size() + 1 && host.ends_with(here) && host[host.size() - here.size() - 1] == '.';
}

// Removes the entries of Folder named by ParseOwnedName whose process no longer runs on this host;
// an empty Prefix: those of any file, and the files at any file's writing name whose writer is
// gone.
int RemoveStaleOwned(const std::string& folder, const std::string& prefix, const std::string& suffix, bool random) {
  DIR* d = opendir(folder.c_str());
  if (!d) return 0;
  const std::string here = PlatformHostName(), writing = "." + here + WritingSuffix;
  const bool anyFile = prefix.empty();
  const int self = PlatformProcessId();
  int removed = 0;
  while (const dirent* e = readdir(d)) {
    const std::string entry = e->d_name;
    if (anyFile && entry.size() > writing.size() && entry.ends_with(writing)) {
      removed += RemoveAbandoned(folder + "/" + entry, folder + "/" + entry.substr(0, entry.size() - writing.size())) ==
                 TRest::Fjernet;
      continue;
    }
    std::string host;
    int pid = 0;
    if (!ParseOwnedName(entry, prefix, suffix, random, host, pid)) continue;
    if (!OfThisHost(host, here, anyFile) || pid == self) continue;
    if (PlatformProcessAlive(pid)) continue;
    if (unlink((folder + "/" + entry).c_str()) == 0) ++removed;
  }
  closedir(d);
  return removed;
}

// Whether this is the process's first look for leftovers in Folder, which then reads the whole
// folder; later looks there go only by a file's writing name. A leftover of another naming (an
// older version's, or a file another live writer held that name for) left meanwhile waits for
// the next program's first look.
bool FirstLookAt(const std::string& folder) {
  static std::mutex laas;
  static std::vector<std::string> set;
  const std::lock_guard<std::mutex> g(laas);
  if (std::find(set.begin(), set.end(), folder) != set.end()) return false;
  constexpr std::size_t cHoejst = 256;
  if (set.size() >= cHoejst) set.erase(set.begin());
  set.push_back(folder);
  return true;
}

// True when this was the process's first look in Folder, which looked through it.
bool LookThroughFolderOnce(const std::string& folder, int* removed = nullptr) {
  if (!FirstLookAt(folder)) return false;
  const int n = RemoveStaleOwned(folder, "", TempSuffix, true);
  if (removed) *removed += n;
  return true;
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
  if ((parent.st_mode & S_ISGID) == 0 && parent.st_gid == static_cast<gid_t>(PlatformEffectiveGroup())) return false;
  return entry.st_gid == parent.st_gid || fchown(fd, static_cast<uid_t>(-1), parent.st_gid) == 0;
}

}  // namespace

void PlatformShareNewFile(int fd, const std::string& path, struct stat* made) {
  mode_t mode = 0666 & ~CurrentUmask();
  struct stat folder{}, file{};
  const bool known = fstat(fd, &file) == 0;
  if (made) *made = file;  // (zeros when the look failed)
  if (known && stat(FolderOf(path).c_str(), &folder) == 0 && GiveToFolderGroup(fd, folder, file)) mode |= 0660;
  // A file made with the mode asked for (0666 under the umask) has it already.
  if (!known || (file.st_mode & 07777) != mode) fchmod(fd, mode);
}

void PlatformShareNewFileAt(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st{};
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == static_cast<uid_t>(PlatformEffectiveUser())) PlatformShareNewFile(fd, path);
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

// Made (when given) is the state of the file at Fd: a group it has already is not given again.
bool KeepGroupAndMode(int fd, const struct stat& st, const struct stat* made = nullptr) {
  if (!S_ISREG(st.st_mode)) return false;
  // The group goes first, as a change of owner clears the set-id bits.
  if (!made || made->st_gid != st.st_gid) (void)!fchown(fd, static_cast<uid_t>(-1), st.st_gid);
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
  bool seen = false;
  return PlatformFileTarget(path, &st, seen);
}

std::string PlatformFileTarget(const std::string& path, struct stat* named, bool& seen) {
  struct stat st{};
  // A name that stands as spelt needs no search for its spelling: its look is the first hop's.
  const bool spelt = !path.empty() && lstat(path.c_str(), &st) == 0;
  seen = spelt && !S_ISLNK(st.st_mode);
  if (seen) {
    *named = st;
    return path;
  }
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

int PlatformRemoveFolderLeftoverTemps(const std::string& path) {
  int removed = 0;
  LookThroughFolderOnce(FolderOf(path), &removed);
  return removed;
}

int PlatformRemoveLeftoverTemps(const std::string& path) {
  int removed = 0;
  if (!LookThroughFolderOnce(FolderOf(path), &removed))
    removed += RemoveAbandoned(WritingName(path, PlatformHostName()), path) == TRest::Fjernet;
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

bool TAtomicFileWriter::OpenReplacing(const std::string& path, int fd, const TFileIdentity& id,
                                      const struct stat* state) {
  Abandon();
  Target = path;
  Expect = true;
  Expected = id;
  return OpenTemp(false, fd, state);
}

bool TAtomicFileWriter::OpenTemp(bool exists, int replacesFd, const struct stat* replacesState) {
  // What saves that ended midway left: the whole folder looked through at the first save or open
  // there, after that only this file's writing name (CreateWritingTemp).
  LookThroughFolderOnce(FolderOf(Target));
  struct stat made{};
  Fd = CreateWritingTemp(Target, &Temp, &made);
  const bool madeKnown = Fd >= 0;
  // A live writer of this host has the writing name, or the folder keeps no locks to tell it by.
  if (Fd < 0) Fd = PlatformCreateOwnedTemp(Target, &Temp);
  if (Fd < 0) {
    Err = errno;
    Temp.clear();
    return false;
  }
  // In a folder a group shares, the new file would otherwise fall to the saving user's own group.
  struct stat replaced{};
  if (replacesFd >= 0 && replacesState) replaced = *replacesState;
  if (replacesFd >= 0 && (replacesState || fstat(replacesFd, &replaced) == 0) &&
      KeepGroupAndMode(Fd, replaced, madeKnown ? &made : nullptr)) {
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
  // A second descriptor tells what the file is once renamed (the rename moves its status time),
  // and holds the writing name's lock until the file has left that name.
  const int kept = dup(Fd);
  const auto fejl = [&](int err) {
    Err = err;
    Abandon();
    if (kept >= 0) close(kept);
    return false;
  };
  if (close(Fd) != 0) {
    Fd = -1;
    return fejl(errno);
  }
  Fd = -1;
  if (Expect) {
    // The lock stays held through the exchange and what follows it: while the new file is at
    // Target held, a look for leftovers leaves alone what the exchange put at the writing name.
    const int err = PlatformReplaceExpected(Temp, Target, Expected, &CommittedId, kept);
    if (err == EEXIST) {
      // Another program's file stands under the temporary name now: it is kept under a name of
      // this process, which no look for leftovers takes while the process runs.
      std::string own;
      const int o = PlatformCreateOwnedTemp(Target, &own);
      if (o >= 0) close(o);
      if (o >= 0 && rename(Temp.c_str(), own.c_str()) != 0) unlink(own.c_str());
      Temp.clear();
    }
    if (err != 0) return fejl(err);
    if (kept >= 0) close(kept);
    Temp.clear();
    return true;
  }
  if (rename(Temp.c_str(), Target.c_str()) != 0) return fejl(errno);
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
    PlatformStopPoint("fil.byttet", target);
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
  // The name goes while the file is still held, so no look for leftovers takes another's for it.
  if (!Temp.empty()) {
    unlink(Temp.c_str());
    Temp.clear();
  }
  if (Fd >= 0) {
    close(Fd);
    Fd = -1;
  }
}

bool AtomicWriteFile(const std::string& path, std::string_view content, int* err) {
  TAtomicFileWriter w;
  const bool ok = w.Open(path) && w.Write(content.data(), content.size()) && w.Commit();
  if (err) *err = ok ? 0 : w.Error();
  return ok;
}
