// Starting other programs.
#include "platform/process.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

pid_t PlatformSpawnProcess(const std::vector<std::string>& args,
                           const std::vector<std::pair<std::string, std::string>>& env, int* error) {
  if (error) *error = 0;
  if (args.empty() || args[0].empty()) {
    if (error) *error = ENOENT;
    return -1;
  }
  posix_spawn_file_actions_t fa;
  if (posix_spawn_file_actions_init(&fa) != 0) {
    if (error) *error = ENOMEM;
    return -1;
  }
  for (int fd = 0; fd <= 2; ++fd)
    posix_spawn_file_actions_addopen(&fa, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
  std::vector<std::string> copy = args;
  std::vector<char*> argv;
  for (std::string& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  // This process's environment with Env's variables in place of any of the same name.
  std::vector<std::string> envText;
  for (char** e = environ; e && *e; ++e) {
    bool replaced = false;
    for (const auto& [k, v] : env)
      if (std::strncmp(*e, k.c_str(), k.size()) == 0 && (*e)[k.size()] == '=') replaced = true;
    if (!replaced) envText.emplace_back(*e);
  }
  for (const auto& [k, v] : env) envText.push_back(k + "=" + v);
  std::vector<char*> envp;
  for (std::string& e : envText) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = -1;
  const int rc = posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&fa);
  if (rc != 0 || pid <= 0) {
    if (error) *error = rc ? rc : ECHILD;
    return -1;
  }
  return pid;
}

namespace {
int ExitCodeOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }
}  // namespace

bool PlatformProcessEnded(pid_t pid, int* exitCode) {
  int status = 0;
  pid_t r;
  while ((r = waitpid(pid, &status, WNOHANG)) < 0 && errno == EINTR) {
  }
  if (r == 0) return false;
  if (exitCode) *exitCode = r == pid ? ExitCodeOf(status) : -1;
  return true;
}

bool PlatformWaitForProcess(pid_t pid, int limitMs, const std::function<void()>& step, int* exitCode, int stepMs) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
  while (!PlatformProcessEnded(pid, exitCode)) {
    if (limitMs >= 0 && std::chrono::steady_clock::now() >= end) return false;
    if (step) step();
    std::this_thread::sleep_for(std::chrono::milliseconds(stepMs));
  }
  return true;
}

void PlatformEndProcess(pid_t pid) {
  kill(pid, SIGTERM);
  if (PlatformWaitForProcess(pid, 2000, nullptr)) return;
  kill(pid, SIGKILL);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

void PlatformReapLater(pid_t pid) {
  // So that no finished child lingers.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

bool PlatformStartProcess(const std::vector<std::string>& args, bool wait, int* exitCode, int* error) {
  const pid_t pid = PlatformSpawnProcess(args, {}, error);
  if (pid <= 0) return false;
  if (!wait) {
    PlatformReapLater(pid);
    return true;
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (exitCode) *exitCode = ExitCodeOf(status);
  return true;
}
