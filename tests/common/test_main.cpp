// Test main: floating-point traps on, so an unguarded division or invalid operation fails loudly.
// The registry hives and the Windows folder default to a folder of the run's own, removed at its
// end: a test (or a program it starts) that sets none of its own never writes window positions or
// settings into the user's.
#include <cfenv>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

std::string OwnSettingsFolder() {
  if (std::getenv("KV_REGISTRY_DIR") && std::getenv("KV_WINDOWS_DIR")) return {};
  const char* tmp = std::getenv("TMPDIR");
  std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/kvtest-settings.XXXXXX";
  if (!mkdtemp(folder.data())) return {};
  std::error_code ec;
  std::filesystem::create_directories(folder + "/windows", ec);
  setenv("KV_REGISTRY_DIR", (folder + "/registry").c_str(), 0);
  setenv("KV_WINDOWS_DIR", (folder + "/windows").c_str(), 0);
  return folder;
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!std::getenv("KV_NO_FPE_TRAPS")) feenableexcept(FE_DIVBYZERO | FE_INVALID);
  const std::string settings = OwnSettingsFolder();
  const int result = RUN_ALL_TESTS();
  std::error_code ec;
  if (!settings.empty()) std::filesystem::remove_all(settings, ec);
  return result;
}
