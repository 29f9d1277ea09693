// The loader of the accounts module's result block and its data block (class ids 12010 and
// 12020), registered third. The two classes come with the result views; until then the loader
// knows no id of its own and a file holding them reports the ids as unknown.
#pragma once

#include "data/prvdstrm.h"

class TSkPrObjLoad : public TPrvdObjLoad {
public:
  const char* ClassName() const override { return "TSkPrObjLoad"; }
  std::unique_ptr<TObjStrmBase> CreateObj(uint16_t classId, TStrmDskObj& stream) override;
};
