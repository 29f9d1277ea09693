// Completing a postcode typed into an address field with its town. The business module carries
// no postcode table, so no town is ever found and the typed text stands.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The town of a postcode, at most 20 characters; empty while no table is loaded.
std::string GetBynavn(int32_t postnr);
// A text of exactly four characters that is a number gets " " and its town added; any other
// text, and a postcode without a town, comes back unchanged.
std::string AddBynavn(std::string_view text);
