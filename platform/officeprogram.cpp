#include "platform/officeprogram.h"

#include <signal.h>
#include <cstdio>
#include <dirent.h>
#include <sys/stat.h>

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/desktopfiles.h"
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

namespace {

// Whether the LibreOffice program folder Folder holds a window system plugin.
bool HasWindowPlugin(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return true;
  bool found = false;
  while (const dirent* e = readdir(dir))
    if (std::string(e->d_name).rfind("libvclplug_", 0) == 0) {
      found = true;
      break;
    }
  closedir(dir);
  return found;
}

}  // namespace

bool OfficeProgramShowsWindows(const std::string& program) {
  if (!TakesLibreOfficeArgs(program)) return true;
  // The starters in PATH are links into LibreOffice's program folder, or scripts that start the
  // one of the distribution's usual place.
  std::string folder;
  if (char* real = realpath(program.c_str(), nullptr)) {
    const std::string path = real;
    std::free(real);
    folder = path.substr(0, path.rfind('/'));
  }
  if (!PlatformFileExists(folder + "/soffice.bin")) folder = "/usr/lib/libreoffice/program";
  // A layout not known here (a bundle, a container) is taken at its word.
  if (!PlatformFileExists(folder + "/soffice.bin")) return true;
  return HasWindowPlugin(folder);
}

std::string OfficeNoWindowsReason() {
  return "LibreOffice er på denne maskine installeret uden vinduer (pakker som libreoffice-writer-nogui), så det "
         "kan omdanne og udskrive dokumenter, men ikke vise dem";
}

pid_t PlatformOfficeOpen(const std::string& program, const std::string& file, const std::string& profile, bool view,
                         int* error) {
  if (!OfficeProgramShowsWindows(program)) {
    if (error) *error = ENOTSUP;
    return -1;
  }
  std::vector<std::string> args{program};
  // Another program the desktop chose takes the file alone.
  if (TakesLibreOfficeArgs(program)) {
    for (std::string& a : OfficeProfileArgs(profile)) args.push_back(std::move(a));
    if (view) args.push_back("--view");
  }
  args.push_back(file);
  return PlatformSpawnProcess(args, OfficeEnv(profile), error);
}

std::string OfficeLockFile(const std::string& file) {
  const auto slash = file.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
  return folder + ".~lock." + (slash == std::string::npos ? file : file.substr(slash + 1)) + "#";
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

std::string PlatformFindInPath(const std::string& file) {
  if (file.empty()) return {};
  const auto runnable = [](const std::string& p) {
    struct stat st{};
    return stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(p.c_str(), X_OK) == 0;
  };
  if (file.find('/') != std::string::npos) return runnable(file) ? file : std::string();
  const char* env = std::getenv("PATH");
  const std::string path = env ? env : "/usr/local/bin:/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find(':', start), path.size());
    const std::string dir = end > start ? path.substr(start, end - start) : std::string(".");
    if (runnable(dir + "/" + file)) return dir + "/" + file;
    start = end + 1;
  }
  return {};
}

namespace {

bool FromEntry(const TDesktopEntry& entry, const std::string& name, TOfficeProgram& found) {
  const std::vector<std::string> args = DesktopExecArgs(entry.Get("Exec"));
  if (args.empty()) return false;
  const std::string program = PlatformFindInPath(args[0]);
  if (program.empty()) return false;
  found = {program, !name.empty() ? name : entry.Get("Name").empty() ? std::string("LibreOffice") : entry.Get("Name")};
  return true;
}

}  // namespace

bool TakesLibreOfficeArgs(const std::string& program) {
  const std::string name = program.substr(program.rfind('/') + 1);
  for (const char* n : {"soffice", "libreoffice", "lowriter", "localc", "loffice", "soffice.bin"})
    if (name == n) return true;
  return false;
}

bool PlatformFindOfficeProgram(TOfficeKind kind, TOfficeProgram& found) {
  struct TKindInfo {
    std::vector<const char*> Types;
    const char* Entry;
  };
  static const TKindInfo kinds[] = {
      {{"application/vnd.openxmlformats-officedocument.wordprocessingml.document", "application/msword"},
       "libreoffice-writer.desktop"},
      {{"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet", "application/vnd.ms-excel"},
       "libreoffice-calc.desktop"},
      {{"text/rtf", "application/rtf"}, "libreoffice-writer.desktop"},
  };
  const TKindInfo& k = kinds[static_cast<int>(kind)];
  for (const char* type : k.Types)
    for (const std::string& id : PlatformApplicationsForType(type)) {
      TDesktopEntry entry;
      if (PlatformFindDesktopEntry(id, entry) && FromEntry(entry, "", found)) return true;
    }
  // LibreOffice installed without its modules' entries still has its start center.
  for (const char* id : {k.Entry, "libreoffice-startcenter.desktop"}) {
    TDesktopEntry entry;
    if (PlatformFindDesktopEntry(id, entry) && FromEntry(entry, id == k.Entry ? "" : "LibreOffice", found)) return true;
  }
  return false;
}
