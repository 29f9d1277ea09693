#include "platform/filetext.h"

#include <fstream>
#include <sstream>

#include "platform/atomicfile.h"
#include "platform/folders.h"

namespace {

bool ReadWhole(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream s;
  s << in.rdbuf();
  if (in.bad()) return false;
  text = s.str();
  return true;
}

}  // namespace

std::string PlatformReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool PlatformCopyIfMissing(const std::string& from, const std::string& to) {
  if (PlatformFileExists(FindFileNoCase(to))) return true;
  std::string text;
  if (from.empty() || !PlatformFileExists(from) || !ReadWhole(from, text)) return false;
  const std::size_t slash = to.find_last_of('/');
  if (slash != std::string::npos && slash > 0 && !PlatformForceFolders(to.substr(0, slash))) return false;
  return AtomicWriteFile(to, text);
}
