// The field map: which field number has which place in RecInd, and the places no field fills.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "data/feltart.h"
#include "data/feltmaptabel.h"

inline constexpr std::size_t cStandardFeltAntal = std::size(kStandardFelter);
inline constexpr std::size_t cFeltMapAntal = std::size(kFeltMap);
inline constexpr std::size_t cKopiOrdenAntal = std::size(kKopiOrden);

// Offsets of the places of kFeltMap inside RecInd.
inline constexpr std::array<uint32_t, cFeltMapAntal> kFeltMapOfs = [] {
  std::array<uint32_t, cFeltMapAntal> a{};
  uint32_t o = 0;
  for (std::size_t i = 0; i < cFeltMapAntal; ++i) {
    a[i] = o;
    o += kFeltMap[i].Bytes;
  }
  return a;
}();

inline constexpr std::size_t cIndRecSize =
    kFeltMapOfs[cFeltMapAntal - 1] + kFeltMap[cFeltMapAntal - 1].Bytes;

// A field's place: its kind and its offset in RecInd.
struct TFeltSted {
  TFeltArt Art;
  uint32_t Ofs;
};

constexpr std::optional<TFeltSted> FindFeltStedConst(std::string_view nr) {
  for (std::size_t i = 0; i < cFeltMapAntal; ++i)
    if (kFeltMap[i].Nr[0] != 0 && nr == kFeltMap[i].Nr) return TFeltSted{kFeltMap[i].Art, kFeltMapOfs[i]};
  return std::nullopt;
}

// Offset of a mapped field, for named constants; an unmapped number does not compile.
consteval uint32_t FeltOfs(std::string_view nr) { return FindFeltStedConst(nr).value().Ofs; }

// Offset of the place that follows a mapped field (for the places no field fills).
consteval uint32_t OfsEfter(std::string_view nr) {
  for (std::size_t i = 0; i < cFeltMapAntal; ++i)
    if (kFeltMap[i].Nr[0] != 0 && nr == kFeltMap[i].Nr) return kFeltMapOfs[i + 1];
  throw "unknown field";
}

// Field numbers are four digits, or T and three digits: each has its own index below
// cFeltNrIndeks in a flat table, so a lookup reads one entry instead of hashing the text. -1 for
// any other number (which then has no place in such a table).
inline constexpr int cFeltNrIndeks = 11000;
inline int FeltNrIndeks(std::string_view nr) {
  if (nr.size() != 4) return -1;
  auto ciffer = [&](int i) { return static_cast<unsigned>(nr[i] - '0') <= 9 ? nr[i] - '0' : -1; };
  const int c1 = ciffer(1), c2 = ciffer(2), c3 = ciffer(3);
  if (c1 < 0 || c2 < 0 || c3 < 0) return -1;
  const int rest = c1 * 100 + c2 * 10 + c3;
  if (nr[0] == 'T') return 10000 + rest;
  const int c0 = ciffer(0);
  return c0 < 0 ? -1 : c0 * 1000 + rest;
}

// Index + 1 into a list of the first entry of each number, 0 for none.
using TFeltNrTabel = std::array<int16_t, cFeltNrIndeks>;
template <class Liste>
TFeltNrTabel ByggFeltNrTabel(const Liste& liste) {
  TFeltNrTabel a{};
  for (std::size_t i = 0; i < std::size(liste); ++i) {
    const int k = FeltNrIndeks(liste[i].Nr);
    if (k >= 0 && a[k] == 0) a[k] = static_cast<int16_t>(i + 1);
  }
  return a;
}
inline int FeltNrOpslag(const TFeltNrTabel& tabel, std::string_view nr) {
  const int k = FeltNrIndeks(nr);
  return k < 0 ? 0 : tabel[k];
}

// Run-time lookup by number; nothing for a field without a place.
std::optional<TFeltSted> FindFeltSted(std::string_view nr);

// The kind a standard field has; nothing for a number outside the standard list.
std::optional<TFeltArt> StandardFeltArt(std::string_view nr);

// Places that other parts of the system reach directly.
inline constexpr uint32_t cOfsFelt0184 = FeltOfs("0184");
inline constexpr uint32_t cOfsFelt2088 = FeltOfs("2088");
inline constexpr uint32_t cOfsFelt2902 = FeltOfs("2902");
inline constexpr uint32_t cOfsFelt9003 = FeltOfs("9003");
inline constexpr uint32_t cOfsFelt9013 = FeltOfs("9013");
inline constexpr uint32_t cOfsFelt9023 = FeltOfs("9023");
// Amount places that carry no field number.
inline constexpr uint32_t cOfsEfter1021 = OfsEfter("1021");
inline constexpr uint32_t cOfsEfter0121 = OfsEfter("0121");
inline constexpr uint32_t cOfsEfter9023 = OfsEfter("9023");  // 86 slots up to flag field 0142
inline constexpr uint32_t cAntalSlotsEfter9023 = 86;

static_assert(cIndRecSize == 25982);
static_assert(cStandardFeltAntal == 511);
static_assert(cKopiOrdenAntal == 476);
static_assert(FeltOfs("0200") == 0);
static_assert(FeltOfs("0344") == FeltOfs("0342") + 48 && FeltOfs("0352") == FeltOfs("0344") + 48);
static_assert(FeltOfs("1119") == FeltOfs("1116") + 48 && FeltOfs("1127") == FeltOfs("1119") + 48);
static_assert(FeltOfs("1118") == FeltOfs("1117") + 48 && FeltOfs("1020") == FeltOfs("1118") + 48);
static_assert(FeltOfs("1023") == cOfsEfter1021 + 48);
static_assert(FeltOfs("1017") == cOfsEfter0121 + 48);
static_assert(FeltOfs("0142") == cOfsEfter9023 + cAntalSlotsEfter9023 * 48);
static_assert(FeltOfs("0184") == FeltOfs("T210") + 2 + 30);
static_assert(FeltOfs("0340") == FeltOfs("0727") + 2 + 16);
static_assert(FeltOfs("0366") == FeltOfs("0340") + 2 + 20);
static_assert(FeltOfs("2911") + 4 + 80 == cIndRecSize);
