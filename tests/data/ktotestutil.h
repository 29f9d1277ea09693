// Writes account texts files for the tests: texts in the given order, index ascending by number.
#pragma once

#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/ktoskriv.h"

// The bytes of a file holding the texts (UTF-8), with the index sorted by number; any count.
inline std::string KontoTekstBytes(const TKontoTekstListe& tekster) {
  return KontoTekstFilBytes(tekster, INT32_MAX);
}

inline void SkrivFil(const std::string& sti, const std::string& bytes) {
  std::ofstream f(sti, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
