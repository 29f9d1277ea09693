// The business module's postcode completion.
#include "business/core/postnr.h"

#include "base/cp1252.h"
#include "base/tpstring.h"

// The module ships without postcode data, so its table is never loaded.
std::string GetBynavn(int32_t /*postnr*/) { return {}; }

std::string AddBynavn(std::string_view text) {
  std::string result(text);
  int32_t postnr = 0;
  if (Cp1252Length(text) == 4 && Str2Long(text, postnr)) {
    const std::string by = GetBynavn(postnr);
    if (!by.empty()) result += " " + by;
  }
  return result;
}
