// Re-creates the field objects, specification lines and tax data, loss and estate blocks of a
// customer file from their class ids.
#pragma once

#include <cstdint>
#include <memory>

#include "base/objbase.h"

class TStrmDskObj;

// The object of a class id of this family read by its load constructor; nullptr for other ids.
std::unique_ptr<TObjStrmBase> CreateSObj(uint16_t classId, TStrmDskObj& stream);

#include "data/prvdstrm.h"

// The loader of this family, registered first by the tax module's main window.
class TSObjLoad : public TPrvdObjLoad {
public:
  const char* ClassName() const override { return "TSObjLoad"; }
  std::unique_ptr<TObjStrmBase> CreateObj(uint16_t classId, TStrmDskObj& stream) override;
};
