#include "accounts/printouts/kontorvagt.h"

#include <cstdio>
#include <mutex>

#include "platform/folders.h"
#include "platform/officeprogram.h"
#include "platform/process.h"

namespace {

struct TWatched {
  pid_t Pid;
  std::string File;
  std::string Notice;
  bool LockBefore;  // a lock that was there at the start tells nothing about this program
};

struct TWatch {
  std::mutex Guard;
  std::vector<TWatched> Running;
  std::vector<std::string> Notices;

  // Judges the entry when its program has ended; true then.
  bool Ended(const TWatched& w) {
    int code = 0;
    if (!PlatformProcessEnded(w.Pid, &code)) return false;
    const std::string lockFile = OfficeLockFile(w.File);
    const bool staleLock = !w.LockBefore && PlatformFileExists(lockFile);
    if (staleLock) std::remove(lockFile.c_str());
    if (code != 0 || staleLock) Notices.push_back(w.Notice);
    return true;
  }
};

TWatch& Watch() {
  static TWatch w;
  return w;
}

}  // namespace

void WatchOfficeProgram(pid_t pid, const std::string& file, const std::string& notice) {
  if (pid <= 0) return;
  TWatch& w = Watch();
  std::lock_guard<std::mutex> lock(w.Guard);
  w.Running.push_back({pid, file, notice, PlatformFileExists(OfficeLockFile(file))});
}

bool OfficeProgramRunning(pid_t pid) {
  TWatch& w = Watch();
  std::lock_guard<std::mutex> lock(w.Guard);
  for (auto it = w.Running.begin(); it != w.Running.end(); ++it)
    if (it->Pid == pid) {
      if (!w.Ended(*it)) return true;
      w.Running.erase(it);
      return false;
    }
  return false;
}

std::vector<std::string> EndedOfficePrograms() {
  TWatch& w = Watch();
  std::lock_guard<std::mutex> lock(w.Guard);
  for (auto it = w.Running.begin(); it != w.Running.end();) it = w.Ended(*it) ? w.Running.erase(it) : it + 1;
  std::vector<std::string> notices;
  notices.swap(w.Notices);
  return notices;
}

std::string OfficeEndedNotice(const std::string& program, const std::string& what, const std::string& file) {
  return program + " sluttede uden at vise " + what + " \"" + file + "\".";
}
