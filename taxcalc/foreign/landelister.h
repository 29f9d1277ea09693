// What the foreign-income windows, the property window and the printouts share around the
// country table: a country's help topic, the lists of the country and relief-method choices,
// and the conversions between table positions and list positions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A list position of no country: the choice is left empty.
inline constexpr int cIngenLandIndeks = -1;

int32_t GetLandHelpContext(int landIndeks);
// The names of the short table's 49 countries, or of the long table's 60, in table order.
void AddLandNames(std::vector<std::string>& list, bool longTable);
void AddLempelseMethods(std::vector<std::string>& list);
// The relief method (0 none, 4, 5, 6) the table gives the country.
uint8_t GetLandLempelse(int32_t landKode, bool longTable);
// The list position of the country (the table's last match), or cIngenLandIndeks when the table
// lacks it.
int LandCodeToListIndex(bool longTable, int32_t landKode);
// A 1-based number as a 0-based list position; 0 stays 0.
int ToListIndex(int n);
