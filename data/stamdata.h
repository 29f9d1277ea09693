// The master-data block "STAMDATA": the data-block fields and the 1715-byte master-data record,
// and the routines that read and write it in a customer file.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/privdata.h"
#include "data/stamdatarec.h"

class TPrvdStamdataObj : public TPrvdDataBlockObj {
public:
  TPrvdStamdataObj();
  // Reads the record as stored and repairs older records (ConvertStoredStamdata) with the
  // defaults of IncomeYear, the year of the file read.
  explicit TPrvdStamdataObj(TStrmDskObj& stream, int incomeYear = 2009);
  const char* ClassName() const override { return "TPrvdStamdataObj"; }
  uint16_t GetClassId() const override { return 8030; }
  void Save(TStrmDskObj& stream) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& textFile, uint8_t indent) const override;

  void ClearRecord();

  TStamdataRec Rec;
};

// The master-data block of a file in memory order, or nullptr when it holds no accepted block.
std::unique_ptr<TPrvdStamdataObj> LoadStamdataFromFile(const std::string& fileName);
// Writes the block in stored order (creating the file when it does not exist); Block is in
// memory order again afterwards, also when the write fails.
bool SaveStamdataToFile(const std::string& fileName, TPrvdStamdataObj& block);
// The same after the blocks Before, all in one replacement of the file.
bool SaveStamdataAfterBlocks(const std::string& fileName, const std::vector<TPrvdDataBlockObj*>& before,
                             TPrvdStamdataObj& block);
