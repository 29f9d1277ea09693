// Any bytes parse as INI text; the written text parses to the same text again.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/inidoc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (TIniCharset cs : {TIniCharset::Cp1252, TIniCharset::Utf8}) {
    TIniDocument doc(cs);
    doc.Parse(bytes);
    const std::string text = doc.Text();
    for (const auto& s : doc.SectionNames()) {
      for (const auto& kv : doc.SectionValues(s)) {
        std::string v;
        if (!doc.Read(s, kv.first, v) || v != kv.second) std::abort();
      }
    }
    TIniDocument again(cs);
    again.Parse(text);
    if (again.Text() != text) std::abort();
    if (again.Write("Fuzz", "Key", "Value")) {
      std::string v;
      if (!again.Read("fuzz", "key", v) || v != "Value") std::abort();
    }
    again.DeleteKey("Fuzz", "Key");
    again.EraseSection("Fuzz");
  }
  return 0;
}
