#pragma once
// Rates in per cent as texts, with the decimals the computation uses.
#include <cstdint>
#include <string>

// The decimals a rate in per cent is shown with: 3 when it has thousandths (a church rate of
// 0,876), else 2; a rate is shown as the computation uses it.
uint8_t SatsDecimaler(double procent);
// The rate in per cent with those decimals, right-aligned in Width, with Komma as the decimal
// mark (a printout in English writes "."); a zero that rounds from below shows without its sign.
// Every screen and printout of the modules shows a rate through it.
std::string FormatSats(double procent, uint8_t width = 0, char komma = ',');
