// Build tool: writes the business printouts' starting header and footer designs the program
// ships into the folder given (mkhefo MAPPE).
#include <cstdio>
#include <string>

#include "base/floattekst.h"
#include "business/core/pslberegning.h"
#include "business/core/virkbesked.h"
#include "print/prthefo.h"

int main(int argc, char** argv) {
  UseCNumbers();
  if (argc != 2) {
    std::fprintf(stderr, "brug: mkhefo MAPPE\n");
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  try {
    TPrintHeaderDlg header;
    header.FileName = folder + HeadVIFilNavn();
    header.InitKundeDesign(false, std::to_string(cVirkIndkomstAar));
    header.SaveToFile();
    TPrintFooterDlg footer;
    footer.FileName = folder + FootVIFilNavn();
    footer.InitKundeDesign(true, std::to_string(cVirkIndkomstAar));
    footer.SaveToFile();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mkhefo: %s\n", e.what());
    return 1;
  }
  return 0;
}
