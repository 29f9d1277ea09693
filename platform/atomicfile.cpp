#include "platform/atomicfile.h"

#include "platform/sharefile.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace

TAtomicFileWriter::~TAtomicFileWriter() { Abandon(); }

bool TAtomicFileWriter::Open(const std::string& path) {
  Abandon();
  // An existing file is replaced under the spelling it has on disk, not doubled by another case.
  Target = PlatformResolveCase(path);
  Temp = Target + ".tmpXXXXXX";
  Fd = mkstemp(Temp.data());
  if (Fd < 0) {
    Err = errno;
    Temp.clear();
    return false;
  }
  // Keep the permissions of the file being replaced.
  struct stat st{};
  if (stat(Target.c_str(), &st) == 0) fchmod(Fd, st.st_mode & 07777);
  else fchmod(Fd, 0666 & ~[] { mode_t m = umask(0); umask(m); return m; }());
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
  if (close(Fd) != 0) {
    Err = errno;
    Fd = -1;
    Abandon();
    return false;
  }
  Fd = -1;
  if (rename(Temp.c_str(), Target.c_str()) != 0) {
    Err = errno;
    Abandon();
    return false;
  }
  Temp.clear();
  const int dir = open(FolderOf(Target).c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return true;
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
