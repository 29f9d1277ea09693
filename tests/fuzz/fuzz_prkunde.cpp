// Any bytes after the first read as an accounts block record under one of the accepted block
// versions (the first byte picks it): the reader rejects damage with its errors, and a block it
// accepts, stamped as the module's save stamps it, saves and loads back to the same bytes.
#include "accounts/core/records/prkunde.h"
#include "tests/fuzz/blockroundtrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  static const uint16_t versions[] = {100, 110, 115, 120, 125, 130, 135, 140, 145, 150, 151, 155,
                                      160, 165, 170, 175, 180, 185, 190, 195, 200, 205, 210};
  static const TBlockFuzzKind kind{
      "kvfuzzprkunde", [](uint16_t id, TStrmDskObj& strm) { return CreateRObjById(id, strm); },
      [](const TObjStrmBase& obj) { return dynamic_cast<const TPrvdPRKundeObj*>(&obj) != nullptr; },
      [](TObjStrmBase& obj) {
        static_cast<TPrvdPRKundeObj&>(obj).Kunde->Version = PRVersion;
        SetLastBlockVersion(cBlokVersionSkrevet);
      }};
  SetLastBlockVersion(versions[data[0] % std::size(versions)]);
  return FuzzBlockRoundTrip(kind, std::string(reinterpret_cast<const char*>(data + 1), size - 1));
}
