// Build tool: writes an account texts file from its text source (mkkto SOURCE TARGET [MAX]).
#include <cstdio>
#include <string>

#include "base/floattekst.h"
#include "data/ktoskriv.h"

int main(int argc, char** argv) {
  UseCNumbers();
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "brug: mkkto KILDE MAAL [MAXANTAL]\n");
    return 2;
  }
  try {
    SkrivKontoTekstFil(argv[1], argv[2], argc == 4 ? std::stoi(argv[3]) : 3000);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mkkto: %s\n", e.what());
    return 1;
  }
  return 0;
}
