// The derived sums of the computation: 241 field slots.
#pragma once

#include <cstddef>
#include <string>

#include "data/feltcelle.h"

inline constexpr int cSum1Antal = 241;

#pragma pack(push, 1)
// The computation names a slot by its block number from 0 (block n is sum n + 1).
struct TSum1Rec {
  TFeltCelle Blokke[cSum1Antal];

  // Block 0..240.
  TFeltCelle& Blok(int n) { return Blokke[Check(n)]; }
  const TFeltCelle& Blok(int n) const { return Blokke[Check(n)]; }
  // Sum 1..241 in record order.
  TFeltCelle& Sum(int nr) { return Blok(nr - 1); }
  const TFeltCelle& Sum(int nr) const { return Blok(nr - 1); }

private:
  static int Check(int n) {
    if (n < 0 || n >= cSum1Antal) throw ERangeError("Sum1-blok uden for 0..240: " + std::to_string(n));
    return n;
  }
};
#pragma pack(pop)

// Block numbers of the debt-relief pools (sums 112 and 113).
inline constexpr int cBlokRstGldSanSk = 111;
inline constexpr int cBlokRstGldSanPi = 112;

static_assert(sizeof(TSum1Rec) == 11568);
