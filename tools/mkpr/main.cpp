// Build tool: writes the print definitions the program ships, the default tree of the three
// statements, under each name given (mkpr FILE...).
#include <cstdio>

#include "base/floattekst.h"
#include "accounts/core/statements/rootnode.h"

int main(int argc, char** argv) {
  UseCNumbers();
  if (argc < 2) {
    std::fprintf(stderr, "brug: mkpr FIL...\n");
    return 2;
  }
  try {
    const TRootNodeObj root;
    for (int i = 1; i < argc; ++i)
      if (!WritePrintDef(argv[i], root)) return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mkpr: %s\n", e.what());
    return 1;
  }
  return 0;
}
