// The loader of the accounts module's result block and its data block (class ids 12010 and
// 12020), registered third. The ids resolve only through the customer file's loaders: the
// accounts statements reuse them in their own streams.
#pragma once

#include "data/prvdstrm.h"

class TSkPrObjLoad : public TPrvdObjLoad {
public:
  const char* ClassName() const override { return "TSkPrObjLoad"; }
  std::unique_ptr<TObjStrmBase> CreateObj(uint16_t classId, TStrmDskObj& stream) override;
};
