// Loader of the accounts module's result block.
#include "data/skprload.h"

#include "data/skprobj.h"

std::unique_ptr<TObjStrmBase> TSkPrObjLoad::CreateObj(uint16_t classId, TStrmDskObj& stream) {
  if (auto obj = TPrvdObjLoad::CreateObj(classId, stream)) return obj;
  if (classId == cIdSkPr) return std::make_unique<TSkPrObj>(stream);
  if (classId == cIdPrvdSkPr) return std::make_unique<TPrvdSkPrObj>(stream);
  return nullptr;
}
