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

inline std::string PrintFixturePath(const std::string& name) { return std::string(KV_FIXTURES) + "/print/" + name; }

inline std::string ReadAll(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The record an object saves, without the file's header and tail.
inline std::string RecordOf(const TObjStrmBase& obj) {
  std::string tmpl = (std::filesystem::temp_directory_path() / "kvprtXXXXXX").string();
  const std::string dir = mkdtemp(tmpl.data());
  const std::string path = dir + "/rec.dat";
  {
    TStrmDskObj s;
    s.BufSize = 4096;
    s.OpenWriteStrm(path);
    s.WriteHeaderStr("TEST");
    obj.Save(s);
    s.CloseStrm();
  }
  const std::string all = ReadAll(path);
  std::filesystem::remove_all(dir);
  int32_t tailPos = 0;
  std::memcpy(&tailPos, all.data() + all.size() - 4, 4);
  return all.substr(268, static_cast<size_t>(tailPos) - 268);
}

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
  EXPECT_EQ(ReadAll(path), actual) << "golden file " << name;
}
