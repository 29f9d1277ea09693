#include "business/virkvinduer.h"

TVirkVinduesFabrikker& VirkVinduer() {
  static TVirkVinduesFabrikker f;
  return f;
}
