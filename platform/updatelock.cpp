// Advisory update lock on a file that writers replace by rename.
#include "platform/updatelock.h"

#include "platform/atomicfile.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Tries the exclusive lock without blocking until Deadline: a reader that keeps the file locked
// (a shared flock held by anybody who can read it) must not freeze the writer.
bool LockWithin(int fd, std::chrono::steady_clock::time_point deadline, const std::function<void()>& serve) {
  for (;;) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return false;
    if (std::chrono::steady_clock::now() >= deadline) {
      errno = EWOULDBLOCK;
      return false;
    }
    if (serve) serve();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace

bool TUpdateLock::Lock(const std::string& path, bool create, int limitMs, const std::function<void()>& serve) {
  Unlock();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs > 0 ? limitMs : 0);
  for (;;) {
    // A lock that may make the file never follows a link at the name: it would make the file the
    // link points to, and the write that follows goes by the name too.
    // Without blocking: a FIFO at the name would wait for a writer (the flock does not care).
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (create ? O_NOFOLLOW : 0);
    int fd = open(path.c_str(), flags);
    if (fd < 0 && errno == ENOENT && create) {
      fd = open(path.c_str(), flags | O_CREAT | O_EXCL, 0666);
      if (fd < 0 && errno == EEXIST) continue;  // made meanwhile; a link to nowhere fails above
      if (fd >= 0) PlatformShareNewFile(fd, path);
    }
    if (fd < 0) return false;
    if (!LockWithin(fd, deadline, serve)) {
      const int e = errno;
      close(fd);
      errno = e;
      return false;
    }
    // The lock holds only when the name still leads to the file we locked.
    struct stat held{}, named{};
    const bool named_ok = stat(path.c_str(), &named) == 0;
    const int stat_err = named_ok ? 0 : errno;
    if (named_ok && fstat(fd, &held) == 0 && held.st_ino == named.st_ino &&
        held.st_dev == named.st_dev) {
      Fd = fd;
      return true;
    }
    close(fd);
    if (!create && stat_err == ENOENT) {
      errno = ENOENT;
      return false;
    }
  }
}

void TUpdateLock::Unlock() {
  if (Fd >= 0) {
    close(Fd);  // closing drops the flock
    Fd = -1;
  }
}
