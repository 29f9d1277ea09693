#pragma once
// What a careless or hostile member of the group that shares the data folder may put at a name the
// program reads: a FIFO (that nobody writes), a folder, a link to an endless device, a file far
// larger than any settings file; and a shared flock that another process keeps on a file.

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

struct TPlanted {
  const char* Name;
  const char* Says;  // a word of what the program is to say stands there
  void (*Plant)(const std::string& path);
};

inline const std::vector<TPlanted>& PlantedThings() {
  static const std::vector<TPlanted> things = {
      {"a FIFO nobody writes", "FIFO", [](const std::string& p) { mkfifo(p.c_str(), 0666); }},
      {"a folder", "en mappe", [](const std::string& p) { std::filesystem::create_directory(p); }},
      {"a link to /dev/zero", "et symbolsk link til en enhed",
       [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); }},
      {"a file of 20 MB", "større end 16 MB",
       [](const std::string& p) {
         const int fd = open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
         (void)!ftruncate(fd, 20 * 1024 * 1024);  // sparse: no disk, all the same size
         close(fd);
       }},
  };
  return things;
}

// The peak memory of this process so far, in KB.
inline long PeakMemoryKb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// Another process that keeps a shared flock on File while this lives (as "flock -s FILE sleep"
// by another member of the group would).
class TForeignFlock {
public:
  explicit TForeignFlock(const std::string& file) {
    int ready[2];
    if (pipe(ready) != 0) return;
    Pid = fork();
    if (Pid == 0) {
      close(ready[0]);
      const int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
      const char ok = fd >= 0 && flock(fd, LOCK_SH) == 0 ? 1 : 0;
      (void)!write(ready[1], &ok, 1);
      for (;;) pause();
    }
    close(ready[1]);
    char ok = 0;
    Held = read(ready[0], &ok, 1) == 1 && ok == 1;
    close(ready[0]);
  }
  ~TForeignFlock() {
    if (Pid > 0) {
      kill(Pid, SIGKILL);
      waitpid(Pid, nullptr, 0);
    }
  }
  TForeignFlock(const TForeignFlock&) = delete;
  TForeignFlock& operator=(const TForeignFlock&) = delete;
  bool Held = false;

private:
  pid_t Pid = -1;
};
