// The earlier years' customer files: block kinds and accepted versions per year.
#include "data/aarsmodel.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

#include "base/exception.h"
#include "base/strmdsk.h"
#include "data/privdata.h"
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
  return Tabel(year).Hoejest[kind] == 0 ? uint8_t{BlockKindAndet} : kind;
}

bool IsBlockVersionValid(uint16_t version, uint8_t kind, int year) {
  const TAarsTabel& t = Tabel(year);
  return kind < t.Hoejest.size() && version <= t.Hoejest[kind] && IsVersionAccepted(version, kind);
}

bool ParsePrvdHeaderStr(const std::string& header, uint8_t kind, uint16_t& version) {
  version = 100;
  // The separator nearest after the mark text decides: the other may stand inside an item.
  const std::size_t from = std::min(header.size(), std::strlen(PrvdContainerMark));
  const std::size_t at2 = header.find(PrvdHeaderSeparatorText, from);
  const std::size_t at240 = header.find(PrvdHeaderSeparator240, from);
  if (at2 == std::string::npos && at240 == std::string::npos) return false;
  std::string description;
  uint8_t fileType = 0;
  return ReadHeaderInfo(header, kind, version, description, fileType,
                        at2 < at240 ? PrvdHeaderSeparatorText : PrvdHeaderSeparator240);
}

bool CheckBlockHeader(const std::string& header, const std::string& blockName, int year,
                      uint16_t& lastHeaderVersion, const std::string& fileName) {
  const uint8_t kind = GetBlockKind(blockName, year);
  uint16_t version = 100;
  if (!ParsePrvdHeaderStr(header, kind, version)) throw NotKundeHeaderDamage(fileName);
  if (!IsBlockVersionValid(version, kind, year)) return false;
  lastHeaderVersion = version;
  return true;
}
