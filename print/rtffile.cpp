// The accounts' free texts as RTF files.
#include "print/rtffile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "base/exception.h"
#include "base/sysmulti.h"

namespace {

constexpr int cBlok = 1024;

}  // namespace

void CreateRTFFile(const std::string& fileName, const std::string& text) {
  TUntypedFile f(fileName);
  if (!RewriteShared(f, 1, 0)) throw Exception("CreateRTFFile: FileResult = " + std::to_string(FileResult));
  std::string data = text;
  if (!data.empty() && data[0] == '*') {
    const std::size_t end = data.find('*', 1);
    data.erase(0, end == std::string::npos ? data.size() : end + 1);
  }
  if (data.empty()) data = "{\\rtf1}";
  for (std::size_t pos = 0; pos < data.size(); pos += cBlok) {
    const int len = static_cast<int>(std::min<std::size_t>(cBlok, data.size() - pos));
    const int written = f.BlockWrite(data.data() + pos, len);
    if (written != len) {
      char msg[512];
      std::snprintf(msg, sizeof msg, "Error while writing RTF file : %s\rBytes to write : %d\rBytes written  : %d",
                    fileName.c_str(), len, written);
      throw Exception(msg);
    }
  }
}

bool ReadRTFFile(const std::string& fileName, std::string& text) {
  text.clear();
  TUntypedFile f(fileName);
  try {
    if (!ResetShared(f, 1, 0, 1)) return false;
  } catch (const ERunError&) {
    return false;
  }
  char buffer[cBlok];
  for (int n; (n = f.BlockRead(buffer, cBlok)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  return true;
}

bool DeleteRTFFile(const std::string& fileName) {
  std::error_code ec;
  return std::filesystem::remove(fileName, ec);
}
