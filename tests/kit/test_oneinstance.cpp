// The single-instance guard as the accounts module has it: a second start brings the running
// instance (another process) forward and ends at once, asking nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "base/prompt.h"
#include "common/tempenv.h"
#include "kit/program/oneinstance.h"
#include "platform/instanceguard.h"

namespace {

pid_t StartProbe(const std::string& name, const std::string& file) {
  const pid_t pid = fork();
  if (pid == 0) {
    execl(KV_INSTANCEPROBE, KV_INSTANCEPROBE, name.c_str(), file.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

bool WaitFor(const std::function<bool()>& done, int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace

TEST(OneInstance, AccountsSecondStartBringsTheRunningOneForwardWithoutAWord) {
  TTempDir dir;
  TEnvOverride runtime("XDG_RUNTIME_DIR", dir.Path.string());
  auto prompt = std::make_shared<TScriptedPrompt>();
  TPromptOverride scope(prompt);
  const std::string name = "KVPR09TEST", file = dir.File("probe.txt");
  const pid_t probe = StartProbe(name, file);
  ASSERT_GT(probe, 0);
  ASSERT_TRUE(WaitFor([&] { return ReadFileBytes(file) == "READY\n"; }, 10000));

  std::unique_ptr<TInstanceGuard> guard;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(CheckOneInstance({"/K=/data/2009/12345.9D1", "/W=4"}, guard, name,
                               TSecondStart::BringForward));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  EXPECT_EQ(guard, nullptr);
  EXPECT_TRUE(prompt->Questions.empty());
  EXPECT_TRUE(prompt->Messages.empty());

  int status = 0;
  const bool ended = WaitFor([&] { return waitpid(probe, &status, WNOHANG) == probe; }, 10000);
  if (!ended) {
    kill(probe, SIGKILL);
    waitpid(probe, &status, 0);
  }
  ASSERT_TRUE(ended);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(ReadFileBytes(file), std::string("READY\n") + cBringForrest + "\n");

  // Once the running one has ended, the next start holds the guard itself.
  EXPECT_FALSE(CheckOneInstance({}, guard, name, TSecondStart::BringForward));
  EXPECT_TRUE(guard && guard->Held());
}
