// The program Kvskat09 as a process: a batch computation ends by itself with its code and its
// log line, and a second start without a file ends silently while the first runs on.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/ui/instancechannel.h"
#include "shellfixture.h"

extern char** environ;

namespace {

// Starts the program with Args, its error output into ErrFile; the process id.
pid_t Start(const std::vector<std::string>& args, const std::string& errFile) {
  std::vector<char*> argv;
  std::string program = KV_PROGRAM;
  argv.push_back(program.data());
  std::vector<std::string> copy = args;
  for (std::string& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  posix_spawn(&pid, program.c_str(), &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  return pid;
}

// The exit code, or -1 when the process has not ended within Seconds (it is then killed).
int Wait(pid_t pid, int seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  int status = 0;
  while (std::chrono::steady_clock::now() < end) {
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return -1;
}

class ProgramTest : public ShellTest {
protected:
  void SetUp() override {
    ShellTest::SetUp();
    Offscreen = std::make_unique<TEnvOverride>("QT_QPA_PLATFORM", "offscreen");
  }
  std::unique_ptr<TEnvOverride> Offscreen;
};

}  // namespace

TEST_F(ProgramTest, BatchComputationEndsByItself) {
  MakeForm();
  const std::string path = MakeKunde("80001.9D1", 250000);
  Form.reset();
  const std::string err = Dir.Sandbox.Dir.File("batch.err");
  const pid_t pid = Start({"/O=TST", "/K=" + path, "/W=4", "/Z=30", "/0"}, err);
  ASSERT_GT(pid, 0);
  const int code = Wait(pid, 60);
  const std::string log = ReadFileBytes(err);
  // Until the computation and its test output exist, the batch says so and fails; it never
  // keeps running.
  EXPECT_EQ(code, cBatchFejl) << log;
  EXPECT_NE(log.find("Kvskat09: "), std::string::npos) << log;
  EXPECT_NE(log.find("er ikke bygget endnu"), std::string::npos) << log;
}

TEST_F(ProgramTest, SecondStartWithoutFileEndsSilently) {
  const pid_t first = Start({"/O=TST", "/0"}, Dir.Sandbox.Dir.File("first.err"));
  ASSERT_GT(first, 0);
  // The first instance listens once its window is up.
  bool up = false;
  for (int i = 0; i < 300 && !up; ++i) {
    up = TInstanceChannel::Exists("KVSKAT09", 100);
    if (!up) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_TRUE(up) << ReadFileBytes(Dir.Sandbox.Dir.File("first.err"));
  const std::string err = Dir.Sandbox.Dir.File("second.err");
  EXPECT_EQ(Wait(Start({"/O=TST", "/0"}, err), 10), 0);
  EXPECT_EQ(ReadFileBytes(err).find("Kvskat09"), std::string::npos);
  // The first answers still.
  EXPECT_TRUE(TInstanceChannel::Exists("KVSKAT09", 1000));
  kill(first, SIGTERM);
  Wait(first, 10);
}
