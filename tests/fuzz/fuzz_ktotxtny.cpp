// The account texts reader over any bytes: open, look up a spread of numbers, close. Only the
// system's own errors may come out.
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "base/exception.h"
#include "data/ktotxtny.h"

namespace {
std::string FuzzPath() {
  static const std::string path = [] {
    std::string folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return folder + "/kvfuzz_kto_" + std::to_string(getpid()) + ".KTO";
  }();
  return path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = FuzzPath();
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
  KtRec kt;
  kt.FilNavn = path;
  try {
    if (OpenKontoTekstFil(kt)) {
      std::string t;
      for (int32_t nr : {-32768, -1, 0, 1, 100, 184, 2901, 12011, 32767, 70000}) {
        try {
          ReadKontoTekst(kt, nr, t);
        } catch (const Exception&) {
        }
      }
    }
  } catch (const Exception&) {
  }
  CloseKontoTekstFil(kt);
  return 0;
}
