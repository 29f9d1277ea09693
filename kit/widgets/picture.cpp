#include "kit/widgets/picture.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/cp1252.h"
#include "base/floattekst.h"
#include "base/numdate.h"
#include "base/tpstring.h"

namespace {

std::string Trim(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return s.substr(a, b - a);
}

bool IsDigitPlace(char c) { return c == '9' || c == 'i' || c == '#' || c == 'f'; }

}  // namespace

TPictureMask::TPictureMask(const std::string& picture, TPictureDataType type, int decimals)
    : Picture(picture), DataType(type), DecimalPlaces(decimals) {
  bool afterPoint = false;
  int pictureDecimals = 0;
  for (char c : picture) {
    if (c == ',') Grouping = true;
    else if (c == '.') afterPoint = true;
    else if (IsDigitPlace(c)) (afterPoint ? pictureDecimals : FIntDigits)++;
  }
  if (IsNumeric() && afterPoint && decimals == 0) DecimalPlaces = pictureDecimals;
  if (type == TPictureDataType::pdInteger || type == TPictureDataType::pdWord) DecimalPlaces = 0;
  MaxLength = static_cast<int>(picture.size());
}

bool TPictureMask::AcceptsPartial(const std::string& text) const {
  if (MaxLength > 0 && static_cast<int>(Cp1252Length(text)) > MaxLength) return false;
  if (!IsNumeric()) return Filter(text).has_value();
  int intDigits = 0, decDigits = 0;
  bool comma = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == ' ') continue;
    if (c == '-' && DataType != TPictureDataType::pdWord) {
      if (intDigits || decDigits || comma) return false;
      for (size_t j = 0; j < i; ++j)
        if (text[j] != ' ') return false;
      continue;
    }
    if (c == '.') {
      if (comma) return false;
      continue;  // a thousands point as typed
    }
    if (c == ',') {
      // A whole-kroner amount takes øre as typed ("1.234,50"); reading rounds them.
      if (comma || (DecimalPlaces == 0 && !TakesOere())) return false;
      comma = true;
      continue;
    }
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    (comma ? decDigits : intDigits)++;
  }
  if (FIntDigits > 0 && intDigits > FIntDigits) return false;
  return decDigits <= (DecimalPlaces == 0 ? cOereDigits : DecimalPlaces);
}

std::optional<std::string> TPictureMask::Filter(const std::string& text) const {
  if (IsNumeric()) {
    if (!AcceptsPartial(text)) return std::nullopt;
    return text;
  }
  if (Picture.empty()) {
    // The length is the record's: Windows-1252 characters, so an "æ" counts one.
    if (MaxLength > 0 && static_cast<int>(Cp1252Length(text)) > MaxLength) return std::nullopt;
    return text;
  }
  std::string out;
  size_t p = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (p >= Picture.size()) return std::nullopt;
    unsigned char c = static_cast<unsigned char>(text[i]);
    char m = Picture[p];
    bool ascii = c < 0x80;
    switch (m) {
      case '9': if (!std::isdigit(c)) return std::nullopt; out += char(c); break;
      case '!': out += ascii ? char(std::toupper(c)) : char(c); break;
      case 'L': out += ascii ? char(std::tolower(c)) : char(c); break;
      case 'a': if (ascii && !std::isalpha(c)) return std::nullopt; out += char(c); break;
      case 'A':
        if (ascii && !std::isalpha(c)) return std::nullopt;
        out += ascii ? char(std::toupper(c)) : char(c);
        break;
      case 'X': case 'x': out += char(c); break;
      default:
        // A literal: typed as itself, or put in before the character typed.
        if (char(c) != m) {
          out += m;
          --i;
        } else {
          out += m;
        }
        break;
    }
    // A UTF-8 sequence takes one place.
    if (!ascii) {
      while (i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80)
        out += text[++i];
    }
    ++p;
  }
  return out;
}

std::optional<double> TPictureMask::Value(const std::string& text) const {
  if (!IsNumeric()) return std::nullopt;
  std::string t = Trim(text);
  if (t.empty()) return 0.0;
  if (!AcceptsPartial(t)) return std::nullopt;
  auto v = ParseNumberDK(t);
  if (!v) return std::nullopt;
  if (TakesOere()) *v = RoundByRule(rrHalfAwayFromZero, *v);
  if (HasRange && (*v < RangeLo || *v > RangeHi)) return std::nullopt;
  return v;
}

std::string TPictureMask::Format(double value) const {
  return FormatNumberDK(value, DecimalPlaces, Grouping);
}

std::string FormatNumberDK(double value, int decimals, bool group) {
  if (!std::isfinite(value)) return "0";
  std::string s = PointFixedText(value, decimals);  // not printf: its decimal point is the locale's
  bool neg = !s.empty() && s[0] == '-';
  if (neg) s.erase(0, 1);
  std::string intPart = s, fracPart;
  if (auto dot = s.find('.'); dot != std::string::npos) {
    intPart = s.substr(0, dot);
    fracPart = s.substr(dot + 1);
  }
  std::string grouped;
  for (size_t i = 0; i < intPart.size(); ++i) {
    if (group && i > 0 && (intPart.size() - i) % 3 == 0) grouped += '.';
    grouped += intPart[i];
  }
  bool zero = intPart.find_first_not_of('0') == std::string::npos &&
              fracPart.find_first_not_of('0') == std::string::npos;
  std::string out = (neg && !zero) ? "-" : "";
  out += grouped;
  if (!fracPart.empty()) out += "," + fracPart;
  return out;
}

std::optional<double> ParseNumberDK(const std::string& text) {
  double v = 0;
  if (!TryStrToAmount(text, v)) return std::nullopt;
  return v;
}
