#include <gtest/gtest.h>

#include "platform/osinfo.h"

TEST(OsInfo, OwnProcessIsAliveAndNamed) {
  EXPECT_TRUE(PlatformProcessAlive(PlatformProcessId()));
  EXPECT_FALSE(PlatformProcessAlive(0));
  EXPECT_FALSE(PlatformUserName().empty());
  EXPECT_FALSE(PlatformHostName().empty());
}
