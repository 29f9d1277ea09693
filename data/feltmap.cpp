// Run-time lookups in the field map and the standard field list.
#include "data/feltmap.h"

#include <array>
#include <cstdint>

namespace {

// Field numbers are four digits, or T and three digits: each has its own index in a flat table,
// so a lookup reads one entry instead of hashing the text.
constexpr int cFeltNrIndeks = 11000;

int FeltNrIndeks(std::string_view nr) {
  if (nr.size() != 4) return -1;
  auto ciffer = [&](int i) { return static_cast<unsigned>(nr[i] - '0') <= 9 ? nr[i] - '0' : -1; };
  const int c1 = ciffer(1), c2 = ciffer(2), c3 = ciffer(3);
  if (c1 < 0 || c2 < 0 || c3 < 0) return -1;
  const int rest = c1 * 100 + c2 * 10 + c3;
  if (nr[0] == 'T') return 10000 + rest;
  const int c0 = ciffer(0);
  return c0 < 0 ? -1 : c0 * 1000 + rest;
}

// Index + 1 into the list, 0 for none; the first entry of a number wins.
template <class Liste>
std::array<int16_t, cFeltNrIndeks> ByggIndeks(const Liste& liste) {
  std::array<int16_t, cFeltNrIndeks> a{};
  for (std::size_t i = 0; i < std::size(liste); ++i) {
    const int k = FeltNrIndeks(liste[i].Nr);
    if (k >= 0 && a[k] == 0) a[k] = static_cast<int16_t>(i + 1);
  }
  return a;
}

// Index + 1 into the list of the number, 0 for none.
int Opslag(const std::array<int16_t, cFeltNrIndeks>& idx, std::string_view nr) {
  const int k = FeltNrIndeks(nr);
  return k < 0 ? 0 : idx[k];
}

const std::array<int16_t, cFeltNrIndeks>& StedIndex() {
  static const auto idx = ByggIndeks(kFeltMap);
  return idx;
}

const std::array<int16_t, cFeltNrIndeks>& ArtIndex() {
  static const auto idx = ByggIndeks(kStandardFelter);
  return idx;
}

}  // namespace

std::optional<TFeltSted> FindFeltSted(std::string_view nr) {
  const int i = Opslag(StedIndex(), nr);
  if (i == 0) return std::nullopt;
  return TFeltSted{kFeltMap[i - 1].Art, kFeltMapOfs[i - 1]};
}

std::optional<TFeltArt> StandardFeltArt(std::string_view nr) {
  const int i = Opslag(ArtIndex(), nr);
  if (i == 0) return std::nullopt;
  return kStandardFelter[i - 1].Art;
}
