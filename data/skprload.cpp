// Loader slot of the accounts module's result block.
#include "data/skprload.h"

std::unique_ptr<TObjStrmBase> TSkPrObjLoad::CreateObj(uint16_t classId, TStrmDskObj& stream) {
  return TPrvdObjLoad::CreateObj(classId, stream);
}
