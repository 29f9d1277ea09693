#include "platform/filetext.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/atomicfile.h"
#include "platform/folders.h"

int PlatformReadTextFile(const std::string& path, std::string& bytes, std::size_t maxBytes) {
  bytes.clear();
  // Without O_NONBLOCK the open of a FIFO waits for a writer that may never come.
  int fd;
  do fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) return errno;
  struct stat st{};
  int err = 0;
  if (fstat(fd, &st) != 0) err = errno;
  else if (!S_ISREG(st.st_mode)) err = EINVAL;
  else if (static_cast<unsigned long long>(st.st_size) > maxBytes) err = EFBIG;
  else if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) err = errno;
  char buf[65536];
  while (err == 0) {
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) err = errno;
    if (n <= 0) break;
    // A file that grows while it is read is bounded all the same; /proc files report size 0.
    if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) err = EFBIG;
    else bytes.append(buf, static_cast<std::size_t>(n));
  }
  close(fd);
  if (err != 0) bytes.clear();
  return err;
}

std::string PlatformReadFile(const std::string& path) {
  std::string bytes;
  PlatformReadTextFile(path, bytes);
  return bytes;
}

bool PlatformCopyIfMissing(const std::string& from, const std::string& to) {
  if (PlatformFileExists(FindFileNoCase(to))) return true;
  std::string text;
  if (from.empty() || !PlatformFileExists(from) || PlatformReadTextFile(from, text) != 0) return false;
  const std::size_t slash = to.find_last_of('/');
  if (slash != std::string::npos && slash > 0 && !PlatformForceFolders(to.substr(0, slash))) return false;
  return AtomicWriteFile(to, text);
}
