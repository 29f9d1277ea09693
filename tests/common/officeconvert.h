// LibreOffice converting a file without a window: a profile of its own for the test run and a
// temporary folder of its own, one process per conversion, waited for.
#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/pdftools.h"
#include "common/tempenv.h"

// The run's profile folder: the first conversion fills it, the later ones start faster.
inline const std::string& OfficeProfileFolder() {
  static const TTempDir dir("kvoffice");
  static const std::string path = dir.Path.string();
  return path;
}

// Runs soffice headless in Folder with the run's profile and a temporary folder of its own;
// Args are its options and file, quoted by the caller.
inline void OfficeRun(const std::string& folder, const std::string& args) {
  const std::string tmp = folder + "/officetmp";
  std::filesystem::create_directories(tmp);
  const std::string profile = OfficeProfileFolder();
  RunCommand("cd " + ShellQuote(folder) + " && HOME=" + ShellQuote(profile) + " TMPDIR=" + ShellQuote(tmp) +
             " soffice " + ShellQuote("-env:UserInstallation=file://" + profile + "/profile") +
             " --headless --norestore --nologo --nolockcheck " + args + " >/dev/null 2>&1");
}

// Converts Folder/File with the filter (e.g. "txt:Text (encoded):UTF8", "fodt") into Folder and
// returns the new file's text; empty when none was written.
inline std::string OfficeConvert(const std::string& folder, const std::string& file, const std::string& filter,
                                 const std::string& newExtension) {
  OfficeRun(folder, "--convert-to " + ShellQuote(filter) + " " + ShellQuote(file));
  return ReadFileBytes(folder + "/" + std::filesystem::path(file).stem().string() + "." + newExtension);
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
