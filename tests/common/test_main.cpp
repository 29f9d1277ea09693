// Test main: floating-point traps on, so an unguarded division or invalid operation fails loudly.
#include <cfenv>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!std::getenv("KV_NO_FPE_TRAPS")) feenableexcept(FE_DIVBYZERO | FE_INVALID);
  return RUN_ALL_TESTS();
}
