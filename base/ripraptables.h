// The fault-report browser's work without a window: the addresses of a fault file (RIP), the
// code units and public symbols of the program's linker map (GNU ld's -Map), the name of each
// address, the readable report (DOC) and the trimming of the fault file.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "base/exception.h"

class ERipRapError : public Exception {
public:
  using Exception::Exception;
};

struct TCodeSegment {
  uint64_t Start = 0, Length = 0;
  std::string Unit;
};

struct TRipAddress {
  uint64_t Offset = 0;
  int NameIndex = -1;  // into Names; -1 none
};

struct TPublicSymbol {
  uint64_t Offset = 0;
  std::string Name;
};

class TRipRapTables {
public:
  static constexpr std::size_t cMaxSegments = 1024;
  static constexpr std::size_t cMaxAddresses = 16384;

  std::vector<TCodeSegment> Segments;
  std::vector<TRipAddress> Addresses;
  std::vector<std::string> Names;
  std::vector<TPublicSymbol> Publics;  // of the code, by offset

  // Every line beginning with eight upper-case hexadecimal digits gives an address. Raises
  // ERipRapError "RIP file too complex. Split in two or more" past the table's size.
  void ParseRipFile(std::istream& rip);
  // The code units and publics of the map; false (nothing read) for a map in another layout.
  // Raises ERipRapError "Too many units in program" past the table's size.
  bool ParseMapFile(std::istream& map);
  // Names every address still without a name from the publics.
  void NameAddresses();
  // The fault file again, each address line followed by its name when it has one.
  void WriteDocFile(std::istream& rip, std::ostream& doc) const;

  // The unit of the code segment holding Offset, "????" when none does.
  std::string UnitOf(uint64_t offset) const;
};

// Keeps the last 100 lines of the fault file when it is larger than MaxSize bytes and has more
// lines; the file is replaced whole. False when it had to be trimmed and could not be.
bool TrimRipFile(const std::string& fileName, int64_t maxSize);

// Whether the line begins with eight upper-case hexadecimal digits, and their value.
bool RipAddressLine(const std::string& line, uint64_t& value);
