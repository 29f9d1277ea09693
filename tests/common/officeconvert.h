// LibreOffice converting a file without a window: a profile and a temporary folder of its own
// inside the test's folder, one process per conversion, waited for.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/pdftools.h"

// Converts Folder/File with the filter (e.g. "txt:Text (encoded):UTF8", "fodt") into Folder and
// returns the new file's text; empty when none was written.
inline std::string OfficeConvert(const std::string& folder, const std::string& file, const std::string& filter,
                                 const std::string& newExtension) {
  const std::string tmp = folder + "/officetmp";
  std::filesystem::create_directories(tmp);
  RunCommand("cd " + ShellQuote(folder) + " && HOME=" + ShellQuote(folder) + " TMPDIR=" + ShellQuote(tmp) +
             " soffice -env:UserInstallation=file://" + folder + "/profile --headless --norestore --nologo --nolockcheck --convert-to " +
             ShellQuote(filter) + " " + ShellQuote(file) + " >/dev/null 2>&1");
  const std::string result = folder + "/" + std::filesystem::path(file).stem().string() + "." + newExtension;
  std::ifstream in(result, std::ios::binary);
  if (!in) return {};
  std::ostringstream os;
  os << in.rdbuf();
  return os.str();
}

// The non-empty lines of a text the converter wrote, without its byte-order mark and CRs.
inline std::vector<std::string> OfficeTextLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    if (l.rfind("\xEF\xBB\xBF", 0) == 0) l.erase(0, 3);
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (!l.empty()) lines.push_back(l);
  }
  return lines;
}
