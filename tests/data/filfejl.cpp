// The failing file layer of filfejl.h: the calls resolve here first and go on to the C library.
#include "filfejl.h"

#ifndef KV_NO_FILE_FAULTS

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <string>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct TTilstand {
  bool On = false;
  TFilFejl Fejl = TFilFejl::Ingen;
  int At = 0;
  TFilKald Kald;
};

TTilstand& T() {
  static TTilstand t;
  return t;
}

// True when this call is the one that fails.
bool Rammer() {
  TTilstand& t = T();
  if (!t.On) return false;
  ++t.Kald.Antal;
  if (t.Fejl == TFilFejl::Ingen || t.Kald.Antal != t.At) return false;
  if (t.Fejl == TFilFejl::Drab) _exit(137);
  errno = ENOSPC;
  return true;
}

template <class F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

bool Skriver(int flags) { return (flags & (O_CREAT | O_TRUNC | O_WRONLY | O_RDWR)) != 0; }

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  static auto next = Next<int (*)(const char*, int, ...)>("open");
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list ap;
    va_start(ap, flags);
    mode = static_cast<mode_t>(va_arg(ap, int));
    va_end(ap);
  }
  if (Skriver(flags) && Rammer()) return -1;
  return next(path, flags, mode);
}

int mkostemps(char* templ, int suffixlen, int flags) {
  static auto next = Next<int (*)(char*, int, int)>("mkostemps");
  if (Rammer()) return -1;
  return next(templ, suffixlen, flags);
}

ssize_t write(int fd, const void* buf, size_t n) {
  static auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
  if (Rammer()) return -1;
  return next(fd, buf, n);
}

ssize_t pwrite(int fd, const void* buf, size_t n, off_t at) {
  static auto next = Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
  if (Rammer()) return -1;
  return next(fd, buf, n, at);
}

int fsync(int fd) {
  static auto next = Next<int (*)(int)>("fsync");
  if (Rammer()) return -1;
  return next(fd);
}

int ftruncate(int fd, off_t len) {
  static auto next = Next<int (*)(int, off_t)>("ftruncate");
  if (Rammer()) return -1;
  return next(fd, len);
}

int fchmod(int fd, mode_t mode) {
  static auto next = Next<int (*)(int, mode_t)>("fchmod");
  if (Rammer()) return -1;
  return next(fd, mode);
}

int rename(const char* from, const char* to) {
  static auto next = Next<int (*)(const char*, const char*)>("rename");
  if (T().On) T().Kald.Omdoeb.push_back(to);
  if (Rammer()) return -1;
  return next(from, to);
}

// A name relative to the folder open at Dir as the path it stands for.
std::string PathAt(int dir, const char* name) {
  if (name[0] == '/' || dir == AT_FDCWD) return name;
  char folder[4096];
  const ssize_t n = readlink(("/proc/self/fd/" + std::to_string(dir)).c_str(), folder, sizeof folder);
  return n <= 0 ? std::string(name) : std::string(folder, static_cast<std::size_t>(n)) + "/" + name;
}

int renameat(int fromDir, const char* from, int toDir, const char* to) {
  static auto next = Next<int (*)(int, const char*, int, const char*)>("renameat");
  if (T().On) T().Kald.Omdoeb.push_back(PathAt(toDir, to));
  if (Rammer()) return -1;
  return next(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
  static auto next = Next<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
  if (T().On) T().Kald.Omdoeb.push_back(PathAt(toDir, to));
  if (Rammer()) return -1;
  return next(fromDir, from, toDir, to, flags);
}

int unlinkat(int dir, const char* path, int flags) {
  static auto next = Next<int (*)(int, const char*, int)>("unlinkat");
  if (Rammer()) return -1;
  return next(dir, path, flags);
}

int unlink(const char* path) {
  static auto next = Next<int (*)(const char*)>("unlink");
  if (Rammer()) return -1;
  return next(path);
}

int link(const char* from, const char* to) {
  static auto next = Next<int (*)(const char*, const char*)>("link");
  if (Rammer()) return -1;
  return next(from, to);
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) {
  static auto next = Next<int (*)(int, const char*, int, const char*, int)>("linkat");
  if (Rammer()) return -1;
  return next(fromDir, from, toDir, to, flags);
}

}  // extern "C"

TFilKald TaelFilKald(const std::function<void()>& body) {
  TTilstand& t = T();
  t = TTilstand{};
  t.On = true;
  try {
    body();
  } catch (...) {
    t.On = false;
    throw;
  }
  t.On = false;
  return t.Kald;
}

int KoerMedFilFejl(TFilFejl fejl, int at, const std::function<void()>& body) {
  const pid_t pid = fork();
  if (pid == 0) {
    TTilstand& t = T();
    t = TTilstand{};
    t.On = true;
    t.Fejl = fejl;
    t.At = at;
    try {
      body();
    } catch (...) {
    }
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

#endif
