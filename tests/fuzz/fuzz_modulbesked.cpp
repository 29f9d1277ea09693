// Whatever a peer writes on the message connection: the frame reader takes whole frames, ends on a
// malformed one, never reads outside its buffer, and every frame it gives back encodes again to
// the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/modulbesked.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TRammeLaeser r;
  const char* p = reinterpret_cast<const char*>(data);
  // Fed in two pieces, as a socket may deliver it.
  const size_t half = size / 2;
  r.Tilfoej(p, half);
  std::string seen;
  TModulBesked m;
  auto drain = [&] {
    TRammeLaeser::TUdfald u;
    while ((u = r.Naeste(m)) == TRammeLaeser::TUdfald::Besked) seen += KodBesked(m);
    return u;
  };
  if (drain() != TRammeLaeser::TUdfald::Fejl) {
    r.Tilfoej(p + half, size - half);
    drain();
  }
  if (seen.size() > size || seen != std::string(p, seen.size())) std::abort();
  return 0;
}
