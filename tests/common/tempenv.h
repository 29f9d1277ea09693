// Test helpers: a temporary folder removed afterwards, environment variables set for a scope,
// and a sandbox that points the registry and the Windows folder into a temporary folder.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>

#include "platform/folders.h"

// A new folder under Base (the system's temporary folder unless told), removed with all it holds.
class TTempDir {
public:
  explicit TTempDir(const std::string& stem = "kvtest",
                    const std::filesystem::path& base = std::filesystem::temp_directory_path()) {
    std::string tmpl = (base / (stem + "XXXXXX")).string();
    Path = mkdtemp(tmpl.data());
  }
  ~TTempDir() {
    std::error_code ec;
    std::filesystem::permissions(Path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(Path, ec);
  }
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;
  std::string File(const std::string& name) const { return (Path / name).string(); }
  // Entries in the folder (or its subfolder Sub), for checking that no temporary file was left.
  std::size_t EntryCount(const std::string& sub = "") const {
    std::size_t n = 0;
    for (const auto& e : std::filesystem::directory_iterator(Path / sub)) (void)e, ++n;
    return n;
  }
  std::filesystem::path Path;
};

// Memory-backed when the machine has one: for runs that write many small files.
inline std::filesystem::path MemoryTempBase() {
  return access("/dev/shm", W_OK) == 0 ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
}

class TEnvOverride {
public:
  TEnvOverride(const char* name, const std::string& value) : Name(name) {
    if (const char* old = std::getenv(name)) Old = old;
    setenv(name, value.c_str(), 1);
  }
  ~TEnvOverride() {
    if (Old) setenv(Name, Old->c_str(), 1);
    else unsetenv(Name);
  }
  TEnvOverride(const TEnvOverride&) = delete;
  TEnvOverride& operator=(const TEnvOverride&) = delete;

private:
  const char* Name;
  std::optional<std::string> Old;
};

// Registry hives, the Windows folder, the user's data folder, the home folder and the desktop's
// menu and file-type folders in one temporary folder.
class TSettingsSandbox {
public:
  TSettingsSandbox()
      : Registry("KV_REGISTRY_DIR", Dir.File("registry")),
        Windows("KV_WINDOWS_DIR", Dir.File("windows")),
        Data("XDG_DATA_HOME", Dir.File("share")),
        Home("HOME", Dir.File("home")),
        Desktop("KV_DESKTOP_DIR", Dir.File("desktop")),
        // The machine's own menu folders stay out, so a test sees only what it installs.
        System("XDG_DATA_DIRS", Dir.File("system")) {
    std::filesystem::create_directories(Dir.Path / "windows");
    std::filesystem::create_directories(Dir.Path / "home");
  }
  std::string WindowsFile(const std::string& name) const { return Dir.File("windows/" + name); }
  TTempDir Dir;

private:
  TEnvOverride Registry, Windows, Data, Home, Desktop, System;
};

// Puts another program file in place of the test executable for a scope.
class TProgramFileOverride {
public:
  explicit TProgramFileOverride(const std::string& path) : Old(SetProgramFileOverride(path)) {}
  ~TProgramFileOverride() { SetProgramFileOverride(Old); }
  TProgramFileOverride(const TProgramFileOverride&) = delete;
  TProgramFileOverride& operator=(const TProgramFileOverride&) = delete;

private:
  std::string Old;
};

inline std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}
