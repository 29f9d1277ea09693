// Date, CPR, amount and mask texts typed by users: no crash, and what reads back formats back.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/numdate.h"
#include "base/substrinstr.h"
#include "base/tpstring.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  uint16_t d, m, y;
  bool ok;
  ParseDateStr(text, d, m, y, ok);
  if (ok) {
    const uint16_t n = EncodeDateNum(d, m, y);
    if (DateNumToStr(n, ".", true) != FormatDMY(d, m, y, true, ".")) std::abort();
  }
  const int32_t cpr = StrToCpr(text);
  CprToStr(cpr);
  CprBirthYear(text);
  std::string birth;
  CprToBirthDateStr(cpr, birth, true, '.');
  uint8_t width;
  std::string place;
  Base32CodeToText(text, width, place);

  double v = 0;
  if (TryStrToAmount(text, v) && std::abs(v) < 1e12) {
    double again = 0;
    // Our own Danish text of the value reads back as the same amount.
    if (!TryStrToAmount(FormatAmount(0, 2, true, v), again)) std::abort();
    if (std::abs(again - RoundDecimals(2, v)) > 1e-6) std::abort();
  }
  int32_t n = 0;
  Str2Long(text, n);

  const auto half = text.size() / 2;
  WildMatch(text.substr(0, half), text.substr(half));
  UpperStr(text);
  PlaceAtColumn(text.substr(0, half), text.substr(half), static_cast<int>(size % 40));
  TSubStrInStr parts('|', text, 255);
  if (parts.GetText() != text) std::abort();
  std::string found;
  FindPathNoCase("/nonexistent-kv/" + text.substr(0, 64), found);
  return 0;
}
