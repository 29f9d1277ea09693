// Build tool: writes the template set the program ships, the report and statement templates of
// "skabelon_001" and the system template, into the templates folder given (mkskabelon MAPPE).
#include <cstdio>
#include <string>

#include "base/floattekst.h"
#include "accounts/printouts/skabelonsaet.h"

int main(int argc, char** argv) {
  UseCNumbers();
  if (argc != 2) {
    std::fprintf(stderr, "brug: mkskabelon MAPPE\n");
    return 2;
  }
  std::string error;
  if (!WriteStandardTemplateSet(argv[1], error)) {
    std::fprintf(stderr, "mkskabelon: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
