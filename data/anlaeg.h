// The securities hand-over block "ANLAEG2SK": 24 amounts that the securities program leaves in
// the customer file for the tax return, the validator that reads its version from the block's
// bookmark header, and the loader of its classes.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "data/privdata.h"
#include "data/prvdstrm.h"

// The version the validator last read from the block's bookmark header.
int32_t GetAnlaegVersion();
void SetAnlaegVersion(int32_t version);

class TASBasisObj : public TPrvdBaseObj {
public:
  TASBasisObj() = default;
  explicit TASBasisObj(TStrmDskObj& stream) : TPrvdBaseObj(stream) {}
  const char* ClassName() const override { return "TASBasisObj"; }
  uint16_t GetClassId() const override { return 15010; }
  std::unique_ptr<TObjBase> CreateCopy() const override { return std::make_unique<TASBasisObj>(); }
  bool IsEqual(const TObjBase* obj) const override;
};

class TASData2SkObj : public TPrvdDataBlockObj {
public:
  static constexpr int Count = 24;
  TASData2SkObj();
  // Amounts 23 and 24 are read only when the bookmark header's version is above 100.
  explicit TASData2SkObj(TStrmDskObj& stream);
  const char* ClassName() const override { return "TASData2SkObj"; }
  uint16_t GetClassId() const override { return 15020; }
  void Save(TStrmDskObj& stream) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;

  // Beloeb[0..10] person 1, [11..21] person 2 (fields 310, 316, 312, 501, 505, 502, 214, 233,
  // 247, 532, 828), [22] person 1 and [23] person 2 field 239.
  std::array<double, Count> Beloeb{};
};

// Reads the block only when its bookmark header's version is above 0 and below 102.
class TASData2SkValidatorObj : public TPrvdBlockHeaderValidatorObj {
public:
  const char* ClassName() const override { return "TASData2SkValidatorObj"; }
  bool Validate(const std::string& headerStr, const TStrmBookMarkHeader& header) override;
};

// The validator of the entry forms' securities routines.
class TKVAnlaegValidatorObj : public TASData2SkValidatorObj {
public:
  const char* ClassName() const override { return "TKVAnlaegValidatorObj"; }
  bool Validate(const std::string& headerStr, const TStrmBookMarkHeader& header) override;
  // A block was there but of a version this program does not know.
  bool Refused = false;
};

class TASObjLoad : public TPrvdObjLoad {
public:
  const char* ClassName() const override { return "TASObjLoad"; }
  std::unique_ptr<TObjStrmBase> CreateObj(uint16_t classId, TStrmDskObj& stream) override;
};

// No program writes a hand-over of version 0 or below: after a read that the header's version
// refused, such a header is damaged, and its block no older program's to pass over in silence.
// Raises ESDDamagedFile naming the file, the block and the version.
void CheckHandOverVersion(const std::string& fileName, const std::string& blockName,
                          const TStrmBookMarkHeader* header, bool headerValid);

// The block of a customer file, or nullptr when it has none or its version is refused; a version
// of 0 or below raises (CheckHandOverVersion).
std::unique_ptr<TASData2SkObj> LoadASData2SkFromFile(const std::string& fileName,
                                                     TPrvdBlockHeaderValidatorObj& validator);
