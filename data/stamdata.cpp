// Master-data block and its file routines.
#include "data/stamdata.h"

#include <cstring>

namespace {

// Puts the record in stored order for a scope.
class TStoredOrder {
public:
  explicit TStoredOrder(TStamdataRec& rec) : Rec(rec) { ExchangeStamdataStoredOrder(Rec); }
  ~TStoredOrder() { ExchangeStamdataStoredOrder(Rec); }

private:
  TStamdataRec& Rec;
};

}  // namespace

TPrvdStamdataObj::TPrvdStamdataObj() {
  SetBookMarkStr("STAMDATA");
  ClearRecord();
}

TPrvdStamdataObj::TPrvdStamdataObj(TStrmDskObj& stream, int incomeYear) : TPrvdDataBlockObj(stream) {
  stream.Read(&Rec, sizeof Rec);
  ConvertStoredStamdata(Rec, incomeYear);
}

void TPrvdStamdataObj::Save(TStrmDskObj& stream) const {
  TPrvdDataBlockObj::Save(stream);
  stream.Write(&Rec, sizeof Rec);
}

void TPrvdStamdataObj::CopyTo(TObjBase& dest) const {
  TPrvdDataBlockObj::CopyTo(dest);
  CastDest<TPrvdStamdataObj>(dest).Rec = Rec;
}

std::unique_ptr<TObjBase> TPrvdStamdataObj::CreateCopy() const {
  auto copy = std::make_unique<TPrvdStamdataObj>();
  CopyTo(*copy);
  return copy;
}

void TPrvdStamdataObj::WriteToText(std::ostream& textFile, uint8_t indent) const {
  TPrvdDataBlockObj::WriteToText(textFile, indent);
  ObjWriteLine(textFile, ObjSpaces(indent + 3) + "STAMDATA-REC:");
}

void TPrvdStamdataObj::ClearRecord() { std::memset(&Rec, 0, sizeof Rec); }

std::unique_ptr<TPrvdStamdataObj> LoadStamdataFromFile(const std::string& fileName) {
  auto block = LoadBlockAs<TPrvdStamdataObj>(fileName, "STAMDATA");
  if (block) ExchangeStamdataStoredOrder(block->Rec);
  return block;
}

bool SaveStamdataToFile(const std::string& fileName, TPrvdStamdataObj& block) {
  return SaveStamdataAfterBlocks(fileName, {}, block);
}

bool SaveStamdataAfterBlocks(const std::string& fileName, const std::vector<TPrvdDataBlockObj*>& before,
                             TPrvdStamdataObj& block) {
  TStoredOrder stored(block.Rec);
  std::vector<TPrvdDataBlockObj*> blocks = before;
  blocks.push_back(&block);
  return SaveBlocksToFile(fileName, blocks);
}
