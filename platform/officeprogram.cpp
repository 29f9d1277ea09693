#include "platform/officeprogram.h"

#include <signal.h>
#include <cstdio>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "platform/folders.h"
#include "platform/process.h"

namespace {

std::string Stem(const std::string& file) {
  const auto slash = file.rfind('/');
  std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
  const auto dot = name.rfind('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::vector<std::pair<std::string, std::string>> OfficeEnv(const std::string& profile) {
  const std::string tmp = profile + "/tmp";
  PlatformForceFolders(tmp);
  chmod(profile.c_str(), 0700);
  return {{"TMPDIR", tmp}};
}

}  // namespace

std::vector<std::string> OfficeProfileArgs(const std::string& profile) {
  return {"-env:UserInstallation=file://" + profile + "/profile", "--norestore", "--nologo", "--nolockcheck"};
}

pid_t PlatformOfficeOpen(const std::string& program, const std::string& file, const std::string& profile, bool view,
                         int* error) {
  std::vector<std::string> args{program};
  for (std::string& a : OfficeProfileArgs(profile)) args.push_back(std::move(a));
  if (view) args.push_back("--view");
  args.push_back(file);
  return PlatformSpawnProcess(args, OfficeEnv(profile), error);
}

std::string PlatformOfficeConvert(const std::string& program, const std::string& file, const std::string& filter,
                                  const std::string& outFolder, const std::string& profile, int timeoutSeconds) {
  const std::string extension = filter.substr(0, filter.find(':'));
  const std::string result = outFolder + "/" + Stem(file) + "." + extension;
  std::remove(result.c_str());
  std::vector<std::string> args{program};
  for (std::string& a : OfficeProfileArgs(profile)) args.push_back(std::move(a));
  for (const char* a : {"--headless", "--convert-to"}) args.emplace_back(a);
  args.push_back(filter);
  args.push_back("--outdir");
  args.push_back(outFolder);
  args.push_back(file);
  const pid_t pid = PlatformSpawnProcess(args, OfficeEnv(profile));
  if (pid <= 0) return {};
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  while (!PlatformProcessEnded(pid)) {
    if (std::chrono::steady_clock::now() > end) {
      kill(pid, SIGKILL);
      while (!PlatformProcessEnded(pid)) std::this_thread::sleep_for(std::chrono::milliseconds(20));
      return {};
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return PlatformFileExists(result) ? result : std::string();
}
