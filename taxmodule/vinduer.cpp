// Registry of the windows supplied by other units.
#include "taxmodule/vinduer.h"

TVinduesFabrikker& VinduesFabrikker() {
  static TVinduesFabrikker f;
  return f;
}
