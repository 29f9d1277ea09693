// The running test once more in a process of its own: for a test of what the program does with a
// process-wide hook in place (the fault hook, which once in is in for every later throw), without
// the hook reaching the other tests. The process ends as a test run ends, its folders removed.
#pragma once

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

// True in the process of its own that EgenProces started with Flag set.
inline bool IEgenProces(const char* flag) { return std::getenv(flag) != nullptr; }

// Runs the current test alone in a new process of this test program with the environment
// variable Flag set; its exit code (0: the test passed there), -1 when it could not run.
inline int EgenProces(const char* flag) {
  const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string exe = "/proc/self/exe";
  std::string filter = std::string("--gtest_filter=") + t->test_suite_name() + "." + t->name();
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.push_back(std::string(flag) + "=1");
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  char* argv[] = {exe.data(), filter.data(), nullptr};
  pid_t pid = -1;
  if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}
