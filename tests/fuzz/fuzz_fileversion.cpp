// Any bytes given as a program file: the version reader answers without reading out of bounds.
#include <cstdint>
#include <cstring>

#include "platform/fileversion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TFileVersion v;
  PlatformParseFileVersion(
      [&](uint64_t offset, void* buf, std::size_t n) {
        if (offset > size || n > size - offset) return false;
        std::memcpy(buf, data + offset, n);
        return true;
      },
      v);
  return 0;
}
