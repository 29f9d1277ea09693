// Any bytes as a text-store file: the store is read or refused with false or the stream's error,
// and a store that reads saves, reads back and saves again the same bytes (the stores are not
// compared: a font's comparison is not offered).
#include <cstdlib>
#include <fstream>

#include "accounts/core/texts/tekster.h"
#include "common/tempenv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const TTempDir dir("kvfuzztekster", MemoryTempBase());
  const std::string in = dir.File("in.stm"), out = dir.File("out.stm");
  {
    std::ofstream f(in, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  std::unique_ptr<TTeksterObj> t;
  try {
    if (!LoadTeksterFromFile(in, t)) return 0;
  } catch (const Exception&) {
    return 0;
  }
  if (!t || !SaveTeksterToFile(out, *t)) std::abort();
  std::unique_ptr<TTeksterObj> back;
  const std::string again = dir.File("again.stm");
  if (!LoadTeksterFromFile(out, back) || !back || !SaveTeksterToFile(again, *back)) std::abort();
  if (ReadFileBytes(out) != ReadFileBytes(again)) std::abort();
  return 0;
}
