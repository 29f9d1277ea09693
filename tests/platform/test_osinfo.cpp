#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/osinfo.h"

TEST(OsInfo, OwnProcessIsAliveAndNamed) {
  EXPECT_TRUE(PlatformProcessAlive(PlatformProcessId()));
  EXPECT_FALSE(PlatformProcessAlive(0));
  EXPECT_FALSE(PlatformUserName().empty());
  EXPECT_FALSE(PlatformHostName().empty());
}

// What the process asked once is asked anew by a child a fork makes: its own id, and the user and
// group it has become.
TEST(OsInfo, AChildKnowsItselfNotItsParent) {
  ASSERT_EQ(PlatformProcessId(), static_cast<int>(getpid()));
  ASSERT_EQ(PlatformEffectiveUser(), static_cast<unsigned>(geteuid()));
  ASSERT_EQ(PlatformEffectiveGroup(), static_cast<unsigned>(getegid()));
  const bool root = geteuid() == 0;
  const pid_t pid = fork();
  if (pid == 0) {
    if (root && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
    if (PlatformProcessId() != static_cast<int>(getpid())) _exit(3);
    if (PlatformEffectiveUser() != static_cast<unsigned>(geteuid())) _exit(4);
    if (PlatformEffectiveGroup() != static_cast<unsigned>(getegid())) _exit(5);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(PlatformProcessId(), static_cast<int>(getpid()));
}
