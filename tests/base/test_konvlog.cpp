// The business module's log lines: stamped, appended in call order, started anew on request,
// and lost without a word when they cannot be written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "base/clock.h"
#include <algorithm>
#include "base/konvlog.h"
#include "common/tempenv.h"

TEST(AppendLogLine, AppendsRewritesAndNeverRaises) {
  TTempDir dir;
  const TClockOverride clock{40178.5};  // 31 December 2009, noon
  const std::string fil = dir.File("KVKONV.LOG");
  AppendLogLine(dir.Path.string(), "KVKONV.LOG", "first", false);
  AppendLogLine(dir.Path.string(), "KVKONV.LOG", "second", false);
  const std::string to = ReadFileBytes(fil);
  ASSERT_EQ(std::count(to.begin(), to.end(), '\n'), 2);
  EXPECT_LT(to.find("first"), to.find("second"));
  EXPECT_NE(to.find(": second\r\n"), std::string::npos);
  AppendLogLine(dir.Path.string(), "KVKONV.LOG", "anew", true);
  const std::string en = ReadFileBytes(fil);
  EXPECT_EQ(en.find("first"), std::string::npos);
  EXPECT_NE(en.find(": anew\r\n"), std::string::npos);
  // A folder that is not there: the line is lost, nothing is raised.
  EXPECT_NO_THROW(AppendLogLine(dir.File("mangler/ikke"), "KVKONV.LOG", "lost", false));
  EXPECT_FALSE(std::filesystem::exists(dir.File("mangler")));
}
