#include "accounts/core/prdokumenter.h"

#include <sys/stat.h>

#include "platform/folders.h"

namespace {

std::string OwnFolder(const std::string& name) {
  const std::string module = PlatformDataFolder() + "/kvpr09";
  const std::string folder = module + "/" + name;
  if (!PlatformForceFolders(folder)) return {};
  chmod(module.c_str(), 0700);
  chmod(folder.c_str(), 0700);
  return folder;
}

}  // namespace

std::string PRDocumentsFolder() { return OwnFolder("dokumenter"); }
std::string PROfficeProfileFolder() { return OwnFolder("kontorprofil"); }

std::string PRNewDocumentFile(const std::string& name, const std::string& extension) {
  const std::string folder = PRDocumentsFolder();
  if (folder.empty()) return {};
  std::string file = folder + "/" + name + extension;
  for (int n = 2; PlatformFileExists(file) && n < 10000; ++n)
    file = folder + "/" + name + " (" + std::to_string(n) + ")" + extension;
  return file;
}
