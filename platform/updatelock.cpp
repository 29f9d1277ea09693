// Advisory update lock on a file that writers replace by rename.
#include "platform/updatelock.h"

#include "platform/atomicfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

bool TUpdateLock::Lock(const std::string& path, bool create) {
  Unlock();
  for (;;) {
    // A lock that may make the file never follows a link at the name: it would make the file the
    // link points to, and the write that follows goes by the name too.
    const int flags = O_RDONLY | O_CLOEXEC | (create ? O_NOFOLLOW : 0);
    int fd = open(path.c_str(), flags);
    if (fd < 0 && errno == ENOENT && create) {
      fd = open(path.c_str(), flags | O_CREAT | O_EXCL, 0666);
      if (fd < 0 && errno == EEXIST) continue;  // made meanwhile; a link to nowhere fails above
      if (fd >= 0) PlatformShareNewFile(fd, path);
    }
    if (fd < 0) return false;
    int rc;
    do rc = flock(fd, LOCK_EX);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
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
