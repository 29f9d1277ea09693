// Municipality numbers and their positions in the fixed sequence that older customer files store.
#pragma once

#include <cstdint>

// The answer for a number or position that the sequence does not hold.
constexpr int16_t KommuneUkendt = 9999;

// Position (1..282) of a municipality number; 400 and 411 map to the positions of 407 and 0.
int16_t KommuneNrToIndex(int16_t number);
// Municipality number at a position; positions 301 and 302 give 400 and 411.
int16_t IndexToKommuneNr(int16_t index);
