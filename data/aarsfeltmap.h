// The field maps of the earlier years' per-person tax records: where each field's values lie in
// the record's field area, written once as the runs of adjacent cells and the gaps between them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "data/feltart.h"

class TObjList;

namespace glaar {

// One run: fields of one kind in adjacent cells ("1118/1119" shares one cell, the later value
// wins), or, with Reserve, a gap of Gap bytes that no field fills.
struct TFeltRun {
  TFeltArt Art;
  std::string_view Felter;
  uint32_t Gap = 0;
};

// One field of a map, in copy order, with its offset inside the field area.
struct TAarFeltSted {
  char Nr[5];
  TFeltArt Art;
  uint32_t Ofs;
};

constexpr uint32_t CelleBytes(TFeltArt art) {
  switch (art) {
    case TFeltArt::Belob: return 48;
    case TFeltArt::Dato: return 4;
    default: return 2;
  }
}

constexpr std::size_t AntalFelter(std::span<const TFeltRun> runs) {
  std::size_t n = 0;
  for (const TFeltRun& r : runs) {
    if (r.Art == TFeltArt::Reserve) continue;
    bool inField = false;
    for (char c : r.Felter) {
      const bool tegn = c != ' ' && c != '/';
      if (tegn && !inField) ++n;
      inField = tegn;
    }
  }
  return n;
}

constexpr uint32_t OmraadeBytes(std::span<const TFeltRun> runs) {
  uint32_t ofs = 0;
  for (const TFeltRun& r : runs) {
    if (r.Art == TFeltArt::Reserve) {
      ofs += r.Gap;
      continue;
    }
    for (std::size_t i = 0; i < r.Felter.size(); ++i)
      if (r.Felter[i] != ' ' && r.Felter[i] != '/' && (i == 0 || r.Felter[i - 1] == ' ')) ofs += CelleBytes(r.Art);
  }
  return ofs;
}

template <std::size_t N>
constexpr std::array<TAarFeltSted, N> UdfoldRuns(std::span<const TFeltRun> runs) {
  std::array<TAarFeltSted, N> map{};
  std::size_t n = 0;
  uint32_t ofs = 0;
  for (const TFeltRun& r : runs) {
    if (r.Art == TFeltArt::Reserve) {
      ofs += r.Gap;
      continue;
    }
    std::size_t i = 0;
    while (i < r.Felter.size()) {
      if (r.Felter[i] == ' ') {
        ++i;
        continue;
      }
      // One cell: a number, or numbers joined by '/' that share it.
      while (true) {
        TAarFeltSted& f = map[n++];
        for (int k = 0; k < 4; ++k) f.Nr[k] = r.Felter[i + k];
        f.Nr[4] = 0;
        f.Art = r.Art;
        f.Ofs = ofs;
        i += 4;
        if (i < r.Felter.size() && r.Felter[i] == '/') {
          ++i;
          continue;
        }
        break;
      }
      ofs += CelleBytes(r.Art);
    }
  }
  return map;
}

// The record's fixed places besides the field area (the same in both years).
inline constexpr std::size_t cIdTekstOfs = 117;  // short string of up to 33 characters
inline constexpr std::size_t cIdTekstMax = 33;
inline constexpr std::size_t cFeltOmraadeOfs = 579;

// The fields of the year's map, in copy order.
std::span<const TAarFeltSted> FeltMap(int year);
// The field of the year's map by number (the first of a shared cell); nullptr when it has none.
const TAarFeltSted* FindAarFelt(int year, std::string_view nr);
// The size of the year's field area.
uint32_t FeltOmraadeSize(int year);

// Copies the fields of the year's map from Felter (a field list) into Omraade, the record's field
// area, creating with zero values every field the list lacks (appended to the list). With
// HarUdland the word behind person 1's whole-year amount of 2088 becomes 1 before 2088 is
// copied. A field object of another kind than the map's is a read failure (EFeltTypeError).
void TransferIndFelter(TObjList& felter, uint8_t* omraade, int year, bool harUdland);

}  // namespace glaar
