// The single-instance guard as the accounts module has it: a second start brings the running
// instance (another process) forward and ends at once, asking nothing.
#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "base/prompt.h"
#include "common/tempenv.h"
#include "kit/program/oneinstance.h"
#include "platform/instanceguard.h"
#include "platform/osinfo.h"

namespace {

pid_t StartProbe(const std::string& name, const std::string& file) {
  const pid_t pid = fork();
  if (pid == 0) {
    execl(KV_INSTANCEPROBE, KV_INSTANCEPROBE, name.c_str(), file.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

bool WaitFor(const std::function<bool()>& done, int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace

TEST(OneInstance, AccountsSecondStartBringsTheRunningOneForwardWithoutAWord) {
  TTempDir dir;
  TEnvOverride runtime("XDG_RUNTIME_DIR", dir.Path.string());
  auto prompt = std::make_shared<TScriptedPrompt>();
  TPromptOverride scope(prompt);
  const std::string name = "KVPR09TEST", file = dir.File("probe.txt");
  const pid_t probe = StartProbe(name, file);
  ASSERT_GT(probe, 0);
  ASSERT_TRUE(WaitFor([&] { return ReadFileBytes(file) == "READY\n"; }, 10000));

  std::unique_ptr<TInstanceGuard> guard;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(CheckOneInstance({"/K=/data/2009/12345.9D1", "/W=4"}, guard, name,
                               TSecondStart::BringForward));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  EXPECT_EQ(guard, nullptr);
  EXPECT_TRUE(prompt->Questions.empty());
  EXPECT_TRUE(prompt->Messages.empty());

  int status = 0;
  const bool ended = WaitFor([&] { return waitpid(probe, &status, WNOHANG) == probe; }, 10000);
  if (!ended) {
    kill(probe, SIGKILL);
    waitpid(probe, &status, 0);
  }
  ASSERT_TRUE(ended);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(ReadFileBytes(file), std::string("READY\n") + cBringForrest + "\n");

  // Once the running one has ended, the next start holds the guard itself.
  EXPECT_FALSE(CheckOneInstance({}, guard, name, TSecondStart::BringForward));
  EXPECT_TRUE(guard && guard->Held());
}

// Without XDG_RUNTIME_DIR, the folder under the temporary folder is used only when it is this
// user's and nobody else may enter it; otherwise the user's own cache folder takes its place, and
// where that cannot be had either, the start ends with a message naming the refused folder.
TEST(OneInstance, TheTemporaryRuntimeFolderOnlyWhenItIsPrivate) {
  namespace fs = std::filesystem;
  const std::string host = [] {
    std::string h = PlatformHostName();
    for (char& c : h)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
    return h;
  }();
  struct Row {
    const char* Name;
    std::function<void(const fs::path&)> Plant;  // what stands at the folder's name beforehand
    bool HasCache;
    const char* Used;  // "tmp", "cache" or "" (refused)
  };
  const Row rows[] = {
      {"nothing there", [](const fs::path&) {}, true, "tmp"},
      {"a folder open to all", [](const fs::path& p) { fs::create_directory(p); fs::permissions(p, fs::perms::all); }, true, "cache"},
      {"another user's private folder",
       [](const fs::path& p) {
         fs::create_directory(p);
         fs::permissions(p, fs::perms::owner_all, fs::perm_options::replace);
         if (geteuid() == 0) (void)!chown(p.c_str(), 4001, 4001);
         else fs::permissions(p, fs::perms::all);  // an ordinary user cannot give it away
       },
       true, "cache"},
      {"a link to a private folder",
       [](const fs::path& p) {
         fs::create_directory(p.string() + ".echt");
         fs::permissions(p.string() + ".echt", fs::perms::owner_all, fs::perm_options::replace);
         fs::create_symlink(p.string() + ".echt", p);
       },
       true, "cache"},
      {"a folder open to all, no cache folder", [](const fs::path& p) { fs::create_directory(p); fs::permissions(p, fs::perms::all); }, false, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    TTempDir dir;
    const fs::path tmp = dir.Path / "tmp", home = dir.Path / "home";
    fs::create_directory(tmp);
    fs::create_directory(home);
    if (!r.HasCache) std::ofstream(home / ".cache") << "not a folder";
    const fs::path fallback = tmp / ("kv09-run-" + std::to_string(getuid()));
    r.Plant(fallback);
    TEnvOverride runtime("XDG_RUNTIME_DIR", "");
    TEnvOverride temp("TMPDIR", tmp.string());
    TEnvOverride homeDir("HOME", home.string());
    TEnvOverride cacheDir("XDG_CACHE_HOME", "");
    auto prompt = std::make_shared<TScriptedPrompt>();
    TPromptOverride scope(prompt);
    std::unique_ptr<TInstanceGuard> guard;
    const bool ends = CheckOneInstance({}, guard, "KVSKAT09TEST");
    const std::string used = r.Used;
    EXPECT_EQ(ends, used.empty());
    if (used == "tmp") { EXPECT_TRUE(fs::exists(fallback / "KVSKAT09TEST.instance")); }
    if (used == "cache") { EXPECT_TRUE(fs::exists(home / ".cache" / ("kv09-run-" + host) / "KVSKAT09TEST.instance")); }
    if (used.empty()) {
      ASSERT_EQ(prompt->Messages.size(), 1u);
      EXPECT_EQ(prompt->Messages[0], GuardFejlTekst(EPERM));
      EXPECT_NE(prompt->Messages[0].find("mappen " + fallback.string() + " til programmets låse"), std::string::npos)
          << prompt->Messages[0];
    } else {
      EXPECT_TRUE(prompt->Messages.empty());
    }
    // Nothing was made in a folder another may enter.
    std::error_code ec;
    if (used != "tmp" && fs::is_directory(fs::symlink_status(fallback))) { EXPECT_TRUE(fs::is_empty(fallback, ec)); }
    guard.reset();
  }
}
