#include "base/floattekst.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/tpstring.h"

std::string FloatToStr(double X) {
  if (X == 0) return "0";
  char buf[40];
  const auto res = std::to_chars(buf, buf + sizeof buf, X, std::chars_format::general, 15);
  std::string s(buf, res.ptr);
  std::replace(s.begin(), s.end(), '.', ',');
  return s;
}

double StrToFloat(std::string_view Text) {
  std::string s(Text);
  double v = 0;
  bool ok = !s.empty() && s.find('.') == std::string::npos;
  if (ok) {
    std::replace(s.begin(), s.end(), ',', '.');
    const auto res = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    ok = res.ec == std::errc() && res.ptr == s.data() + s.size() && std::isfinite(v);
  }
  if (!ok) throw EConvertError("'" + std::string(Text) + "' er ikke et gyldigt kommatal");
  return v;
}
