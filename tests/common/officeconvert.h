// LibreOffice converting a file without a window: a profile of its own for the test run and a
// temporary folder of its own, one process per conversion, waited for.
#pragma once

#include <cstdio>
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
// Args are its options and file, quoted by the caller. Expect: the files the run is to write.
// Under load LibreOffice now and then ends without writing anything: a run that leaves one of
// them missing or empty is made once more, and when that too writes nothing, what LibreOffice
// said goes to the test's output, so a failure caused by it shows why. True when all were written.
inline bool OfficeRun(const std::string& folder, const std::string& args, const std::vector<std::string>& expect = {}) {
  const std::string tmp = folder + "/officetmp";
  std::filesystem::create_directories(tmp);
  const std::string profile = OfficeProfileFolder();
  const std::string command = "cd " + ShellQuote(folder) + " && HOME=" + ShellQuote(profile) + " TMPDIR=" +
                              ShellQuote(tmp) + " soffice " +
                              ShellQuote("-env:UserInstallation=file://" + profile + "/profile") +
                              " --headless --norestore --nologo --nolockcheck " + args + " 2>&1";
  const auto missing = [&] {
    std::string none;
    std::error_code ec;
    for (const std::string& f : expect)
      if (!std::filesystem::exists(f, ec) || std::filesystem::file_size(f, ec) == 0) none += " " + f;
    return none;
  };
  int status = 0;
  std::string said = RunCommand(command, &status);
  if (missing().empty()) return true;
  said = RunCommand(command, &status);
  const std::string none = missing();
  if (none.empty()) return true;
  std::fprintf(stderr, "LibreOffice wrote nothing in two runs (missing:%s; exit status %d); it said:\n%s\n",
               none.c_str(), status, said.empty() ? "(nothing)" : said.c_str());
  return false;
}

// Converts Folder/File with the filter (e.g. "txt:Text (encoded):UTF8", "fodt") into Folder and
// returns the new file's text; empty when none was written. A file left by an earlier conversion
// goes first, so that it is never taken for this one's.
inline std::string OfficeConvert(const std::string& folder, const std::string& file, const std::string& filter,
                                 const std::string& newExtension) {
  const std::string out = folder + "/" + std::filesystem::path(file).stem().string() + "." + newExtension;
  std::error_code ec;
  if (out != folder + "/" + file) std::filesystem::remove(out, ec);
  OfficeRun(folder, "--convert-to " + ShellQuote(filter) + " " + ShellQuote(file), {out});
  return ReadFileBytes(out);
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
