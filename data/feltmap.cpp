// Run-time lookups in the field map and the standard field list.
#include "data/feltmap.h"

#include <string>
#include <unordered_map>

namespace {

const std::unordered_map<std::string_view, TFeltSted>& StedIndex() {
  static const auto idx = [] {
    std::unordered_map<std::string_view, TFeltSted> m;
    for (std::size_t i = 0; i < cFeltMapAntal; ++i)
      if (kFeltMap[i].Nr[0] != 0) m.emplace(kFeltMap[i].Nr, TFeltSted{kFeltMap[i].Art, kFeltMapOfs[i]});
    return m;
  }();
  return idx;
}

const std::unordered_map<std::string_view, TFeltArt>& ArtIndex() {
  static const auto idx = [] {
    std::unordered_map<std::string_view, TFeltArt> m;
    for (const auto& f : kStandardFelter) m.emplace(f.Nr, f.Art);
    return m;
  }();
  return idx;
}

}  // namespace

std::optional<TFeltSted> FindFeltSted(std::string_view nr) {
  auto it = StedIndex().find(nr);
  if (it == StedIndex().end()) return std::nullopt;
  return it->second;
}

std::optional<TFeltArt> StandardFeltArt(std::string_view nr) {
  auto it = ArtIndex().find(nr);
  if (it == ArtIndex().end()) return std::nullopt;
  return it->second;
}
