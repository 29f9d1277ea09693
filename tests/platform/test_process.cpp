// Waiting for a started program in steps with a limit, and ending or leaving one that runs on.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <vector>

#include "platform/process.h"

namespace {

using Clock = std::chrono::steady_clock;

long long MsSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

TEST(ProcessWait, EndedLimitedOrUnlimited) {
  struct TCase {
    const char* Navn;
    std::string Script;
    int LimitMs;
    bool Ended;
    int Code;
  };
  const TCase cases[] = {
      {"ends at once with its code", "exit 3", 5000, true, 3},
      {"ends after a while, no limit", "sleep 0.2; exit 0", -1, true, 0},
      {"killed by a signal", "kill -9 $$", 5000, true, -1},
      {"runs past the limit", "exec sleep 30", 200, false, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Navn);
    const pid_t pid = PlatformSpawnProcess({"/bin/sh", "-c", c.Script}, {});
    ASSERT_GT(pid, 0);
    int steps = 0, code = 99;
    const auto start = Clock::now();
    const bool ended = PlatformWaitForProcess(pid, c.LimitMs, [&] { ++steps; }, &code);
    EXPECT_EQ(ended, c.Ended);
    if (ended) {
      EXPECT_EQ(code, c.Code);
      continue;
    }
    // The window was served meanwhile, and the wait stopped at its limit.
    EXPECT_GT(steps, 2);
    EXPECT_LT(MsSince(start), 5000);
    // Still running; ended on request, also one that ignores the polite request.
    EXPECT_EQ(kill(pid, 0), 0);
    PlatformEndProcess(pid);
    EXPECT_NE(kill(pid, 0), 0) << "ended and reaped";
  }
  const pid_t stubborn = PlatformSpawnProcess({"/bin/sh", "-c", "trap '' TERM; exec sleep 30"}, {});
  ASSERT_GT(stubborn, 0);
  EXPECT_FALSE(PlatformWaitForProcess(stubborn, 100, nullptr));
  const auto start = Clock::now();
  PlatformEndProcess(stubborn);
  EXPECT_LT(MsSince(start), 5000);
  EXPECT_NE(kill(stubborn, 0), 0);
}

}  // namespace
