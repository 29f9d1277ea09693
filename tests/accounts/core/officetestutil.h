// What the tests of the office outputs share: a stand-in program that records the file it was
// given, the desktop entry that names it (common/officedesktop.h), and the rows of a comma-separated file.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "common/tempenv.h"
#include "common/officedesktop.h"

namespace officetest {

inline void WriteScript(const std::string& file, const std::string& body) {
  std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
  std::filesystem::permissions(file, std::filesystem::perms::owner_all);
}

// A program that writes its last argument (the file) into Record and ends.
inline std::string RecordingProgram(const std::string& folder, const std::string& record) {
  const std::string program = folder + "/kontorprogram";
  WriteScript(program, "for a; do last=\"$a\"; done\nprintf '%s' \"$last\" > '" + record + "'");
  return program;
}

// The file's text once it has appeared (a started program writes it), empty after 20 seconds.
inline std::string AwaitFile(const std::string& file) {
  for (int i = 0; i < 400 && !std::filesystem::exists(file); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return ReadFileBytes(file);
}

// The cells of a comma-separated line, quotes taken off.
inline std::vector<std::string> CsvCells(const std::string& line) {
  std::vector<std::string> cells{""};
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        cells.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        cells.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      cells.emplace_back();
    } else {
      cells.back() += c;
    }
  }
  return cells;
}

}  // namespace officetest
