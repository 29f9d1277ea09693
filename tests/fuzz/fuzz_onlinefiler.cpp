// Any bytes as the links file and as the version file: both readers answer or refuse.
#include <cstdint>
#include <string>

#include "data/onlinefiler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const TOnlineLinksFile links = ParseOnlineLinks(text);
  IsNewerLinksFile(links, links);
  IsNewerVersion(links.Version, text.substr(0, 16));
  try {
    ReadVersionFile(text, "KVZedi2009");
  } catch (const Exception&) {
  }
  return 0;
}
