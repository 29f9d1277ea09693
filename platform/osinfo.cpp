#include "platform/osinfo.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <atomic>
#include <mutex>
#include <pthread.h>
#include <pwd.h>
#include <unistd.h>

namespace {

// What the process is asked once: its id and its effective user and group. This program never
// changes its credentials; a child that a fork makes may (and has another id), so the child asks
// anew. Atomics, not a lock: a fork while another thread held one would leave the child stuck.
std::atomic<int> gPid{0};
std::atomic<bool> gCredentials{false};
std::atomic<unsigned> gUid{0}, gGid{0};

void ForgetAtFork() {
  static std::once_flag once;
  std::call_once(once, [] {
    pthread_atfork(nullptr, nullptr, [] {
      gPid.store(0);
      gCredentials.store(false);
    });
  });
}

void KnowCredentials() {
  if (gCredentials.load(std::memory_order_acquire)) return;
  ForgetAtFork();
  gUid.store(static_cast<unsigned>(geteuid()));
  gGid.store(static_cast<unsigned>(getegid()));
  gCredentials.store(true, std::memory_order_release);
}

}  // namespace

unsigned PlatformEffectiveUser() {
  KnowCredentials();
  return gUid.load();
}

unsigned PlatformEffectiveGroup() {
  KnowCredentials();
  return gGid.load();
}

std::string PlatformUserName() {
  // The user database is read once per user id and thread: every lock names the user, and a
  // lookup opens and reads the database each time.
  thread_local uid_t known = static_cast<uid_t>(-1);
  thread_local std::string name;
  const uid_t uid = static_cast<uid_t>(PlatformEffectiveUser());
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
  // Asked once in a process: every save's temporary name and every lock's text holds it. The one
  // thread that claims the slot fills it; another meanwhile asks for itself.
  static char known[256];
  static std::atomic<int> state{0};  // 0: not asked, 1: being filled, 2: known
  if (state.load(std::memory_order_acquire) == 2) return known;
  char name[256] = {};
  if (gethostname(name, sizeof name - 1) != 0) return "localhost";
  int none = 0;
  if (state.compare_exchange_strong(none, 1, std::memory_order_acq_rel)) {
    std::memcpy(known, name, sizeof known);
    state.store(2, std::memory_order_release);
  }
  return name;
}

int PlatformProcessId() {
  int pid = gPid.load(std::memory_order_relaxed);
  if (pid != 0) return pid;
  ForgetAtFork();
  pid = static_cast<int>(getpid());
  gPid.store(pid, std::memory_order_relaxed);
  return pid;
}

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
