// Kinds of tax-return fields and the entries of the field list and field map tables.
#pragma once

#include <cstdint>
#include <string_view>

// The kind of value a field holds; Reserve marks a place of the record that no field fills.
enum class TFeltArt : uint8_t { Belob, Flag, Toggle, Byte, Dato, Tekst, Reserve };

// One field of the standard field list.
struct TFeltDef {
  const char* Nr;
  TFeltArt Art;
};

// One place of RecInd, in record order.
struct TFeltPlads {
  const char* Nr;  // "" for a place no field fills
  TFeltArt Art;
  uint32_t Bytes;
};
