// The operator list of the users file BRUGERID.DAT (block "OPERATOERLIST") and the country list
// block, which this program reads when it finds one but never creates.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/objvalue.h"
#include "data/privdata.h"

// One user: name and initials.
class TPrvdOprObj : public TPrvdBaseObj {
public:
  TPrvdOprObj();
  explicit TPrvdOprObj(TStrmDskObj& stream);
  const char* ClassName() const override { return "TPrvdOprObj"; }
  uint16_t GetClassId() const override { return 8040; }
  void Save(TStrmDskObj& stream) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& textFile, uint8_t indent) const override;

  std::string GetName() const;
  void SetName(const std::string& s);
  // Initials, string[3]: stored as four bytes whatever their length.
  std::string GetId() const;
  void SetId(const std::string& s);
  // The significant Windows-1252 bytes of the initials, compared exactly.
  std::string GetIdBytes() const;

private:
  std::string NameBytes;
  uint8_t IdRec[4] = {};
};

class TPrvdOprListObj : public TPrvdDataBlockObj {
public:
  TPrvdOprListObj();
  explicit TPrvdOprListObj(TStrmDskObj& stream);
  const char* ClassName() const override { return "TPrvdOprListObj"; }
  uint16_t GetClassId() const override { return 8050; }
  void Save(TStrmDskObj& stream) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& textFile, uint8_t indent) const override;

  uint16_t GetOprCount() const;
  TPrvdOprObj* GetOpr(int32_t index) const;  // nullptr beyond the count
  int32_t AddOpr(TPrvdOprObj* opr);          // the list owns it
  void DeleteOpr(int32_t index, bool freeIt);
  int32_t IndexOfId(const std::string& id) const;  // exact, case-sensitive

  std::unique_ptr<TObjList> OprList;
};

class TPrvdLandeObj : public TPrvdBaseObj {
public:
  TPrvdLandeObj();
  explicit TPrvdLandeObj(TStrmDskObj& stream);
  const char* ClassName() const override { return "TPrvdLandeObj"; }
  uint16_t GetClassId() const override { return 8070; }
  void Save(TStrmDskObj& stream) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& textFile, uint8_t indent) const override;

  std::unique_ptr<TObjString> Id;
  std::unique_ptr<TObjString> Name;
};

class TPrvdLandeListObj : public TPrvdDataBlockObj {
public:
  TPrvdLandeListObj();
  explicit TPrvdLandeListObj(TStrmDskObj& stream);
  const char* ClassName() const override { return "TPrvdLandeListObj"; }
  uint16_t GetClassId() const override { return 8080; }
  void Save(TStrmDskObj& stream) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;

  std::unique_ptr<TObjList> LandeList;
};

// The operator list of a users file (a copy the caller owns), or nullptr when the file holds
// none or is not an accepted container.
std::unique_ptr<TPrvdOprListObj> LoadOprListFromFile(const std::string& fileName);
// Rewrites the users file whole with List as its only block; the caller keeps List.
bool SaveOprListToFile(const std::string& fileName, TPrvdOprListObj& list);
