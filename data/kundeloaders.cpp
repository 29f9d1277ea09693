// The loaders a customer file's blocks are read with.
#include "data/kundeloaders.h"

#include "data/anlaeg.h"
#include "data/skprload.h"
#include "data/sobjload.h"

void RegisterKundeLoaders() {
  // The list takes them over.
  (new TSObjLoad())->Register();
  (new TASObjLoad())->Register();
  (new TSkPrObjLoad())->Register();
}
