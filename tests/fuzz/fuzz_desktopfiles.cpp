// Menu entries and MIME packages left by anybody: reading them, and an Exec line read back from
// whatever an entry holds, never crash; every pattern read carries a type and a weight of 0-100.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/desktopfiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const TMimeGlob& g : ParseMimePackage(text))
    if (g.Type.empty() || g.Pattern.empty() || g.Weight < 0 || g.Weight > 100) std::abort();
  const TDesktopEntry e = ParseDesktopEntry(text);
  for (const auto& [k, v] : e.Values) {
    (void)DesktopExecArgs(v);
    // An argument written and read back is the same argument.
    const std::vector<std::string> back = DesktopExecArgs(DesktopExecArg(v));
    bool field = false;
    for (std::size_t i = 0; i + 1 < v.size(); ++i)
      if (v[i] == '%' && std::string_view("fFuUick").find(v[i + 1]) != std::string_view::npos) field = true;
    if (!field && (back.size() != 1 || back[0] != v)) std::abort();
  }
  (void)SetDefaultApplicationText(text, "application/x-kv-zazi-2009", "kv-zazi-2009.desktop");
  return 0;
}
