// Floats as text the way the runtime writes them on a Danish system, never through the process
// locale.
#pragma once

#include <string>
#include <string_view>

// The shortest text of at most 15 significant digits, "," for decimals, no thousands separator
// ("1050", "-0,5", "1e+15"); minus zero is "0".
std::string FloatToStr(double X);
// The number in a text as FloatToStr writes it; EConvertError for anything else, the empty
// text too.
double StrToFloat(std::string_view Text);
