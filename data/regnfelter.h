// The tax data's fields that the accounts module's transfer keeps, and the amounts a first
// transfer would replace: the accounts write them back, the tax module asks before it starts them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/kunderec.h"

// The 118 fields of the tax data that a transfer keeps, in the order they are kept.
const std::array<const char*, 118>& RegnBevaredeFelter();

// An amount the transfer will reset or overwrite: field number, person and the entered amount.
struct TErstattetBeloeb {
  std::string Nr;
  uint8_t Person;
  double Beloeb;
};

// Every amount field of persons 1..Personer that holds an amount and is not kept, in record order
// (the entered column; the full-year column when only it holds one).
std::vector<TErstattetBeloeb> RegnErstattedeBeloeb(const TIndRec& rec, uint8_t personer);

// The warning before the accounts module first takes the tax data over, naming the return fields
// whose amounts it replaces, per person (at most Max lines, then how many more); Navne are the
// persons' names.
std::string RegnStartSpoergsmaal(const std::vector<TErstattetBeloeb>& erstattes, const std::string& navn1,
                                 const std::string& navn2, std::size_t max = 12);
