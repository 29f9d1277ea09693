// Run-time lookups in the field map and the standard field list.
#include "data/feltmap.h"

#include <array>
#include <cstdint>

namespace {

const TFeltNrTabel& StedIndex() {
  static const auto idx = ByggFeltNrTabel(kFeltMap);
  return idx;
}

const TFeltNrTabel& ArtIndex() {
  static const auto idx = ByggFeltNrTabel(kStandardFelter);
  return idx;
}

}  // namespace

std::optional<TFeltSted> FindFeltSted(std::string_view nr) {
  const int i = FeltNrOpslag(StedIndex(), nr);
  if (i == 0) return std::nullopt;
  return TFeltSted{kFeltMap[i - 1].Art, kFeltMapOfs[i - 1]};
}

std::optional<TFeltArt> StandardFeltArt(std::string_view nr) {
  const int i = FeltNrOpslag(ArtIndex(), nr);
  if (i == 0) return std::nullopt;
  return kStandardFelter[i - 1].Art;
}
