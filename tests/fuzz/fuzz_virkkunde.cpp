// Any bytes after the first read as a business block record (the first byte's low bit picks the
// 2009 or the 2008 business layout): the reader rejects damage and blocks the module cannot hold
// with its errors, and a block it accepts saves and loads back to the same bytes.
#include "data/virkkunde.h"
#include "tests/fuzz/blockroundtrip.h"

namespace {
int gRecSize = cVirkRecSize;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  static const TBlockFuzzKind kind{
      "kvfuzzvirk",
      [](uint16_t id, TStrmDskObj& strm) { return TVObjLoad{gRecSize}.CreateObj(id, strm); },
      [](const TObjStrmBase& obj) { return dynamic_cast<const TPrvdVirkKundeObj*>(&obj) != nullptr; },
      {}};
  gRecSize = data[0] % 2 ? cVirkRec2008Size : cVirkRecSize;
  SetLastBlockVersion(100);
  return FuzzBlockRoundTrip(kind, std::string(reinterpret_cast<const char*>(data + 1), size - 1));
}
