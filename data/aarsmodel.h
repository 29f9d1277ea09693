// What a customer file of an earlier income year (2008 or 2007) differs in from a 2009 file,
// kept in one table per year. Earlier years' files are only ever read.
#pragma once

#include <cstdint>
#include <string>

// The block kind of a block name in Year's files; 2007 has no kind 9, so "OVERFOERSEL" is
// kind 2 there. Other years than 2008 and 2007 raise ERangeError.
uint8_t GetBlockKind(const std::string& blockName, int year);
// Whether Year's reader accepts Version for Kind (compared unsigned: nothing below 100).
bool IsBlockVersionValid(uint16_t version, uint8_t kind, int year);
// The header check of one block read from Year's file: the version of the block's kind in
// Header (100 when the header is no customer file's or lacks the kind's item, 0 when the item
// is no number) must be accepted. On a pass LastHeaderVersion takes it; a refusal leaves it.
bool CheckBlockHeader(const std::string& header, const std::string& blockName, int year,
                      uint16_t& lastHeaderVersion);
