// What a customer file of an earlier income year (2008 or 2007) differs in from a 2009 file,
// kept in one table per year. Earlier years' files are only ever read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The block kind of a block name in Year's files; 2007 has no kind 9, so "OVERFOERSEL" is
// kind 2 there. Other years than 2008 and 2007 raise ERangeError.
uint8_t GetBlockKind(const std::string& blockName, int year);
// Whether Year's reader accepts Version for Kind (compared unsigned: nothing below 100).
bool IsBlockVersionValid(uint16_t version, uint8_t kind, int year);
// The version of Kind in an earlier year's header, whose items are separated by character 2
// (as in 2009) or by character 240, whichever comes first after the mark text: 100 when the
// header lacks the kind's item, 0 when the item is no number. False when the header has neither
// separator or is no customer file's (Version then 100).
bool ParsePrvdHeaderStr(const std::string& header, uint8_t kind, uint16_t& version);
// The header check of one block read from Year's file FileName: the version of the block's kind
// must be accepted. On a pass LastHeaderVersion takes it; a refusal leaves it. A header that
// does not parse raises ESDDamagedFile naming the file.
bool CheckBlockHeader(const std::string& header, const std::string& blockName, int year,
                      uint16_t& lastHeaderVersion, const std::string& fileName);

// The sizes and class ids by which an earlier year's stored blocks differ from 2009's.
template <int Aar>
struct TAarsData;

template <>
struct TAarsData<2008> {
  static constexpr std::size_t cKundeRecSize = 27087;
  static constexpr uint16_t cIdUnderskudNext = 9130;  // 2009 swaps the two loss ids
  static constexpr uint16_t cIdUnderskudPrev = 9140;
  static constexpr std::size_t cUnderskudPrevSize = 651;
  static constexpr bool cHarOverfoersel = true;  // block class 8100
};

template <>
struct TAarsData<2007> {
  static constexpr std::size_t cKundeRecSize = 26895;
  static constexpr uint16_t cIdUnderskudNext = 9140;
  static constexpr uint16_t cIdUnderskudPrev = 9130;
  static constexpr std::size_t cUnderskudPrevSize = 1131;
  static constexpr bool cHarOverfoersel = false;
};

// The same in both earlier years.
inline constexpr std::size_t cGlEjendomRecSize = 1251;
inline constexpr std::size_t cGlUdlandRecSize = 47624;
inline constexpr std::size_t cGlUnderskudNextSize = 651;
