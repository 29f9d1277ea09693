// Any bytes after the first read as a tax customer block record (the first byte picks the layout
// version 100..102): the reader rejects damage with its errors, and a block it accepts saves and
// loads back to the same bytes.
#include "data/sobjload.h"
#include "data/zedikunde.h"
#include "tests/fuzz/blockroundtrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  static const TBlockFuzzKind kind{
      "kvfuzzzedi",
      [](uint16_t id, TStrmDskObj& strm) { return CreateSObj(id, strm); },
      [](const TObjStrmBase& obj) { return dynamic_cast<const TPrvdZediKundeObj*>(&obj) != nullptr; },
      [](TObjStrmBase&) { SetLastBlockVersion(102); }};
  SetLastBlockVersion(static_cast<uint16_t>(100 + data[0] % 3));
  return FuzzBlockRoundTrip(kind, std::string(reinterpret_cast<const char*>(data + 1), size - 1));
}
