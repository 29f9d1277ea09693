// The page-heading definition reader over any bytes: only its own refusal may come out, a
// definition it read always writes back at the record's size, and a second round changes nothing.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "print/headerdlg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  THeaderDef def;
  try {
    def = DecodeHeaderDef(bytes, "fuzz.dat");
  } catch (const EHeaderDlg&) {
    if (size == cHeaderDefSize) std::abort();
    return 0;
  }
  const std::string once = EncodeHeaderDef(def);
  if (once.size() != cHeaderDefSize) std::abort();
  const std::string twice = EncodeHeaderDef(DecodeHeaderDef(once, "fuzz.dat"));
  if (EncodeHeaderDef(DecodeHeaderDef(twice, "fuzz.dat")) != twice) std::abort();
  for (const auto& page : def.Pages)
    for (const THeaderCell& c : page) (void)HeaderAttributeText(c.Attributes);
  return 0;
}
