// Any bytes read as the securities program's hand-over block at the newest accepted version:
// the reader rejects damage with its errors, and a block it accepts saves and loads back to the
// same bytes.
#include "accounts/core/records/anlaeg2pr.h"
#include "tests/fuzz/blockroundtrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const TBlockFuzzKind kind{
      "kvfuzzanlaeg2pr", [](uint16_t id, TStrmDskObj& strm) { return CreateAPObjById(id, strm); },
      [](const TObjStrmBase& obj) { return dynamic_cast<const TAPData2PrObj*>(&obj) != nullptr; }, {}};
  SetAnlaegVersion(420);
  return FuzzBlockRoundTrip(kind, std::string(reinterpret_cast<const char*>(data), size));
}
