// The earlier years' customer files: block kinds and accepted versions per year.
#include "data/aarsmodel.h"

#include <array>

#include "base/exception.h"
#include "data/prvdhead.h"

namespace {

// One row per earlier year: the highest version accepted per block kind 0 to 9 (0: the year has
// no such kind). Below it the 2009 rule decides (a range, or the accounts' list of versions).
struct TAarsTabel {
  int Year;
  std::array<uint16_t, 10> Hoejest;
};

constexpr TAarsTabel cAarsTabeller[] = {
    {2008, {100, 100, 100, 106, 107, 100, 205, 107, 100, 100}},
    {2007, {100, 100, 100, 106, 107, 100, 205, 107, 100, 0}},
};

const TAarsTabel& Tabel(int year) {
  for (const TAarsTabel& t : cAarsTabeller)
    if (t.Year == year) return t;
  throw ERangeError("Intet tidligere indkomstår " + std::to_string(year));
}

}  // namespace

uint8_t GetBlockKind(const std::string& blockName, int year) {
  const uint8_t kind = GetBlockKind(blockName);
  return Tabel(year).Hoejest[kind] == 0 ? static_cast<uint8_t>(BlockKindAndet) : kind;
}

bool IsBlockVersionValid(uint16_t version, uint8_t kind, int year) {
  const TAarsTabel& t = Tabel(year);
  return kind < t.Hoejest.size() && version <= t.Hoejest[kind] && IsVersionAccepted(version, kind);
}

bool CheckBlockHeader(const std::string& header, const std::string& blockName, int year,
                      uint16_t& lastHeaderVersion) {
  const uint8_t kind = GetBlockKind(blockName, year);
  uint16_t version = 100;
  std::string description;
  uint8_t fileType = 0;
  // Unlike 2009, a header that is no customer file's passes with the default version: the
  // bookmark read that follows decides.
  ReadHeaderInfo(header, kind, version, description, fileType);
  if (!IsBlockVersionValid(version, kind, year)) return false;
  lastHeaderVersion = version;
  return true;
}
