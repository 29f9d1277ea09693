#include "base/floattekst.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <system_error>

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
  bool ok = !s.empty() && s.find('.') == std::string::npos && s[0] != '+';
  if (ok) {
    std::replace(s.begin(), s.end(), ',', '.');
    ok = TryPointNumber(s, v);
  }
  if (!ok) throw EConvertError("'" + std::string(Text) + "' er ikke et gyldigt kommatal");
  return v;
}

void UseCNumbers() { std::setlocale(LC_NUMERIC, "C"); }

bool TryPointNumber(std::string_view Text, double& Value) {
  std::string_view s = Text;
  if (!s.empty() && s[0] == '+') {  // from_chars takes no plus sign
    s.remove_prefix(1);
    if (!s.empty() && s[0] == '-') return false;
  }
  double v = 0;
  const auto res = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  if (s.empty() || res.ec != std::errc() || res.ptr != s.data() + s.size() || !std::isfinite(v)) return false;
  Value = v;
  return true;
}

std::string PointFixedText(long double X, int Decimals) {
  if (Decimals < 0) Decimals = 6;  // as printf takes a negative precision
  char buf[5000];  // the largest long double in fixed notation with many decimals fits
  const auto res = std::to_chars(buf, buf + sizeof buf, X, std::chars_format::fixed, Decimals);
  if (res.ec != std::errc()) return "0";
  return std::string(buf, res.ptr);
}

std::string PointGeneralText(double X, int Digits) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, X, std::chars_format::general, Digits);
  return std::string(buf, res.ptr);
}
