// One business accounts information line as the business entry form edits it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/feltcelle.h"
#include <iterator>
#include "data/shortstr.h"

// The flag and byte fields of a line in record order, then the amount fields.
inline constexpr const char* kVirkByteFelter[] = {"0603", "1604", "2604", "3604", "0607", "1608", "2608",
                                                  "3608", "4608", "0609", "0612", "1676", "2676", "3676",
                                                  "4676", "0697", "1609", "2609", "1612", "2612", "3612"};
inline constexpr const char* kVirkBelobFelter[] = {"0641", "0643", "0645", "0647", "0648", "0652", "0654",
                                                   "0660", "0662", "0631", "0633", "0634", "0635", "0666",
                                                   "0667", "0676", "0680", "0681", "0683", "0688", "0689",
                                                   "0669", "0690", "0684", "0685", "0686"};
inline constexpr int cVirkByteAntal = 21;
inline constexpr int cVirkBelobAntal = 26;

#pragma pack(push, 1)
struct TVirkRegnskOplRec {
  TShortStr<11> CVR;
  TShortStr<11> SE;
  TBytePlads ByteFelter[cVirkByteAntal];  // in the order of kVirkByteFelter
  uint8_t Reserve1[10];
  TFeltCelle BelobFelter[cVirkBelobAntal];  // in the order of kVirkBelobFelter
  uint8_t Reserve2[960];
};
#pragma pack(pop)

static_assert(std::size(kVirkByteFelter) == cVirkByteAntal && std::size(kVirkBelobFelter) == cVirkBelobAntal);
static_assert(offsetof(TVirkRegnskOplRec, ByteFelter) == 24);
static_assert(offsetof(TVirkRegnskOplRec, BelobFelter) == 76);
static_assert(sizeof(TVirkRegnskOplRec) == 2284);
