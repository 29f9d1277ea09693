// Any bytes as a print-definition file: it is read or refused with false, never crashes, and a
// definition that reads writes and reads back equal.
#include <cstdlib>
#include <fstream>

#include "accounts/core/statements/rootnode.h"
#include "base/prompt.h"
#include "common/tempenv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const TTempDir dir("kvfuzzprintdef", MemoryTempBase());
  static const bool quiet = [] {
    SetPrompt(std::make_shared<TUnattendedPrompt>());
    return true;
  }();
  (void)quiet;
  const std::string in = dir.File("in.PR"), out = dir.File("out.PR");
  {
    std::ofstream f(in, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  std::unique_ptr<TRootNodeObj> root;
  try {
    if (!ReadPrintDef(in, root)) {
      if (root) std::abort();
      return 0;
    }
  } catch (const Exception&) {
    return 0;
  }
  if (!root || !WritePrintDef(out, *root)) std::abort();
  std::unique_ptr<TRootNodeObj> back;
  if (!ReadPrintDef(out, back) || !back->IsEqual(root.get())) std::abort();
  return 0;
}
