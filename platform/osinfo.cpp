#include "platform/osinfo.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <pwd.h>
#include <unistd.h>

std::string PlatformUserName() {
  // The user database is read once per user id and thread: every lock names the user, and a
  // lookup opens and reads the database each time.
  thread_local uid_t known = static_cast<uid_t>(-1);
  thread_local std::string name;
  const uid_t uid = geteuid();
  if (uid == known && !name.empty()) return name;
  if (const passwd* pw = getpwuid(uid); pw && pw->pw_name) {
    known = uid;
    name = pw->pw_name;
    return name;
  }
  if (const char* user = std::getenv("USER")) return user;
  return "unknown";
}

std::string PlatformHostName() {
  char name[256] = {};
  if (gethostname(name, sizeof name - 1) != 0) return "localhost";
  return name;
}

int PlatformProcessId() { return static_cast<int>(getpid()); }

bool PlatformProcessAlive(int pid) {
  if (pid <= 0) return false;
  return kill(pid, 0) == 0 || errno == EPERM;
}

bool PlatformProcessStartTime(int pid, long long& started) {
  if (pid <= 0) return false;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return false;
  // The command name in parentheses may hold blanks; the fields count from its end. The start
  // time is the 22nd field, in clock ticks since the boot.
  const auto close = line.rfind(')');
  if (close == std::string::npos) return false;
  std::istringstream fields(line.substr(close + 1));
  std::string field;
  unsigned long long ticks = 0;
  for (int i = 3; i <= 22; ++i)
    if (!(fields >> field)) return false;
  try {
    ticks = std::stoull(field);
  } catch (const std::exception&) {
    return false;
  }
  std::ifstream system("/proc/stat");
  long long boot = -1;
  for (std::string key; system >> key;)
    if (key == "btime") {
      system >> boot;
      break;
    }
  const long hz = sysconf(_SC_CLK_TCK);
  if (boot < 0 || hz <= 0) return false;
  started = boot + static_cast<long long>(ticks / static_cast<unsigned long long>(hz));
  return true;
}
