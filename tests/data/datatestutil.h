// Helpers of the customer-file tests: a private folder, file bytes, little-endian values.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/tempenv.h"

template <class T>
std::string LE(T v) {
  std::string s(sizeof v, '\0');
  std::memcpy(s.data(), &v, sizeof v);
  return s;
}

inline std::string PStr(const std::string& bytes) {
  return std::string(1, static_cast<char>(bytes.size())) + bytes;
}

// The record-stream header with a user string.
inline std::string HeadBytes(const std::string& user) {
  std::string h = "\x09" "DSTRMHEAD" + LE<uint16_t>(100) + PStr(user);
  h.resize(268, '\0');
  return h;
}

// The tail of a file whose blocks are (position, name) in order, placed at TailPos.
inline std::string TailBytes(std::initializer_list<std::pair<int32_t, std::string>> marks, int32_t tailPos) {
  std::string t = LE<uint16_t>(120) + LE<uint16_t>(115) + LE<uint16_t>(105) +
                  LE<int16_t>(static_cast<int16_t>(marks.size()));
  for (const auto& [pos, name] : marks) t += LE<uint16_t>(110) + LE<int32_t>(pos) + LE<int16_t>(0) + PStr(name);
  t += std::string(1, '\0');  // flags
  t += "\x09" "DSTRMTAIL" + std::string(1, '\0') + LE<int32_t>(tailPos);
  return t;
}
