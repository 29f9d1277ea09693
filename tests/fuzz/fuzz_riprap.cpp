// Any bytes as a fault file and as a linker map: the browser's readers name what they can and
// write the report without reading out of bounds.
#include <cstdint>
#include <sstream>
#include <string>

#include "base/ripraptables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // The first half as the fault file, the rest as the map.
  const std::string rip = text.substr(0, size / 2), map = text.substr(size / 2);
  TRipRapTables t;
  try {
    std::istringstream r(rip);
    t.ParseRipFile(r);
    std::istringstream m(map);
    if (t.ParseMapFile(m)) t.NameAddresses();
    std::istringstream again(rip);
    std::ostringstream doc;
    t.WriteDocFile(again, doc);
  } catch (const ERipRapError&) {
  }
  return 0;
}
