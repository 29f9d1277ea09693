// Shared helpers of the record-file tests: a private folder, file bytes, hand-made files.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "base/strmdsk.h"
#include "common/tempenv.h"

inline std::string Bytes(std::initializer_list<int> b) {
  std::string s;
  for (int c : b) s.push_back(static_cast<char>(c));
  return s;
}

// The 268-byte header of the layout, built by hand.
inline std::string HandHeader(const std::string& user) {
  std::string h = "\x09" "DSTRMHEAD" + Bytes({0x64, 0x00}) + static_cast<char>(user.size()) + user;
  h.resize(268, '\0');
  return h;
}

// Writes a file the stream's way: header, whatever body does, tail.
inline void WriteStreamFile(const std::string& path, const std::function<void(TStrmDskObj&)>& body,
                            const std::string& user = "TEST") {
  TStrmDskObj s;
  s.BufSize = 4096;
  s.OpenWriteStrm(path);
  s.WriteHeaderStr(user);
  body(s);
  s.CloseStrm();
}
