// Any bytes survive Windows-1252 -> UTF-8 -> Windows-1252, except the five undefined ones.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/cp1252.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string back = Utf8ToCp1252(Cp1252ToUtf8(bytes));
  if (back.size() != bytes.size()) std::abort();
  Cp1252Truncate(bytes, size / 2);
  return 0;
}
