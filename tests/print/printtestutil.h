// Shared helpers of the print engine tests: record bytes, fixtures, golden texts with the
// object addresses masked.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>

#include "base/objbase.h"
#include "base/strmdsk.h"
#include "common/strmrecord.h"
#include "common/tempenv.h"

inline std::string PrintFixturePath(const std::string& name) { return std::string(KV_FIXTURES) + "/print/" + name; }

// Dump text with every object address shown as ":ADDR" and CR LF as LF.
inline std::string Masked(const std::string& text) {
  std::string s = std::regex_replace(text, std::regex(":[0-9A-F]{8,16}"), ":ADDR");
  return std::regex_replace(s, std::regex("\r\n"), "\n");
}

template <class F>
std::string DumpOf(F dump) {
  std::ostringstream os;
  dump(os);
  return Masked(os.str());
}

// Compares with a golden file of the fixtures; KV_UPDATE_GOLDEN=1 writes it instead.
inline void ExpectGolden(const std::string& name, const std::string& actual) {
  const std::string path = PrintFixturePath(name);
  if (std::getenv("KV_UPDATE_GOLDEN")) {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  EXPECT_EQ(ReadFileBytes(path), actual) << "golden file " << name;
}
