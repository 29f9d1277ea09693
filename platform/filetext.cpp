#include "platform/filetext.h"

#include <fstream>
#include <sstream>

std::string PlatformReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
