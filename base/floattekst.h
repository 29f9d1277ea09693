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

// The C library's number conversions (printf, strtod) read and write "." whatever the desktop's
// language: every program sets this at its start, the modules right after Qt has taken the
// locale from the environment. Texts, sorting and dates keep the desktop's locale.
void UseCNumbers();

// A number as C writes it, "." for decimals ("5.04", "-7", "+1e3"): the whole text must be the
// number. False for anything else, inf and nan too, and Value is left as it was.
bool TryPointNumber(std::string_view Text, double& Value);
// X with Decimals decimals after a "." and no grouping, as "%.*f" writes it in the C locale.
std::string PointFixedText(long double X, int Decimals);
// X in at most Digits significant digits, "." for decimals, as "%.*g" writes it in the C locale.
std::string PointGeneralText(double X, int Digits);
