// Writes account texts files for the tests: texts in the given order, index ascending by number.
#pragma once

#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/cp1252.h"

// The bytes of a file holding the texts (UTF-8), with the index sorted by number.
inline std::string KontoTekstBytes(const std::vector<std::pair<int16_t, std::string>>& tekster) {
  std::string out;
  std::map<int16_t, int32_t> indeks;
  for (const auto& [nr, t] : tekster) {
    std::string b = Utf8ToCp1252(t);
    std::string rec(256, '\0');
    rec[0] = static_cast<char>(b.size());
    rec.replace(1, b.size(), b);
    indeks[nr] = static_cast<int32_t>(out.size());
    out += rec;
  }
  for (const auto& [nr, pos] : indeks) {
    out.append(reinterpret_cast<const char*>(&nr), 2);
    out.append(reinterpret_cast<const char*>(&pos), 4);
  }
  const int16_t n = static_cast<int16_t>(tekster.size());
  out.append(reinterpret_cast<const char*>(&n), 2);
  return out;
}

inline void SkrivFil(const std::string& sti, const std::string& bytes) {
  std::ofstream f(sti, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
