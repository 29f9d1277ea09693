// Test main: floating-point traps on, so an unguarded division or invalid operation fails loudly;
// the settings in a folder of the run's own.
#include <cfenv>
#include <cstdlib>
#include <gtest/gtest.h>

#include "common/ownsettings.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!std::getenv("KV_NO_FPE_TRAPS")) feenableexcept(FE_DIVBYZERO | FE_INVALID);
  const TOwnSettings settings;
  return RUN_ALL_TESTS();
}
