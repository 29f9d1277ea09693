// The yearly limits of fields 0427, 0433 and 0473, indexed by the year index (GetAarIndex: 0 =
// 2001 ... 8 = 2009, 9 = any later year). The computation, the full-year rules and the carrying
// over of earlier years' amounts all read them here.
#pragma once

#include <array>

struct TFeltGraenser {
  std::array<double, 10> Felt0427;
  std::array<double, 10> Felt0433;
  std::array<double, 10> Felt0473;
};

inline constexpr TFeltGraenser FeltGraenser{
    {23700, 34400, 35600, 36800, 37600, 38500, 39500, 41000, 42900, 42900},
    {25150, 37600, 38900, 40100, 41000, 42000, 43100, 44500, 46000, 46000},
    {117950, 176100, 182300, 188200, 192300, 196800, 202000, 208500, 215500, 215500},
};
