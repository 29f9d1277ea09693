// The colours the screen's tables and the print canvas both name, as 0xRRGGBB: one definition,
// so that a unit may see both.
#pragma once

#include <cstdint>

constexpr int32_t clWhite = 0xFFFFFF;
constexpr int32_t clBlack = 0x000000;
