// A run's own registry hives and Windows folder, removed at its end: a test or benchmark (or a
// program it starts) that sets none of its own never writes window positions or settings into the
// user's, and never reads what other runs left there.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

class TOwnSettings {
public:
  TOwnSettings() {
    if (std::getenv("KV_REGISTRY_DIR") && std::getenv("KV_WINDOWS_DIR")) return;
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/kvtest-settings.XXXXXX";
    if (!mkdtemp(folder.data())) return;
    std::error_code ec;
    std::filesystem::create_directories(folder + "/windows", ec);
    setenv("KV_REGISTRY_DIR", (folder + "/registry").c_str(), 0);
    setenv("KV_WINDOWS_DIR", (folder + "/windows").c_str(), 0);
    Folder = folder;
  }
  ~TOwnSettings() {
    std::error_code ec;
    if (!Folder.empty()) std::filesystem::remove_all(Folder, ec);
  }
  TOwnSettings(const TOwnSettings&) = delete;
  TOwnSettings& operator=(const TOwnSettings&) = delete;

private:
  std::string Folder;
};
