// Reading and writing the tax customer, loss and estate blocks of a customer file.
#include "data/doedsbo.h"
#include "data/underskud.h"
#include "data/zedikunde.h"

std::unique_ptr<TPrvdZediKundeObj> LoadZediKundeFromFile(const std::string& fileName, uint16_t& blockVersion) {
  TPrivDataObj access;
  std::unique_ptr<TObjStrmBase> obj = access.LoadBlock(fileName, cZediKundeBlokNavn);
  blockVersion = access.BlockVersion;
  if (!obj) return nullptr;
  auto* typed = dynamic_cast<TPrvdZediKundeObj*>(obj.get());
  if (!typed) throw ESDIdWrong("LoadZediKundeFromFile: ID wrong", static_cast<int32_t>(obj->GetClassId()));
  obj.release();
  return std::unique_ptr<TPrvdZediKundeObj>(typed);
}

bool SaveZediKundeToFile(const std::string& fileName, TPrvdZediKundeObj& blok) {
  return SaveBlockToFile(fileName, blok);
}

std::unique_ptr<TPrvdUnderskudObj> LoadUnderskudBlokFromFile(const std::string& fileName) {
  return LoadBlockAs<TPrvdUnderskudObj>(fileName, cUnderskudBlokNavn);
}

std::unique_ptr<TPrvdUnderskudObjNext> LoadUnderskudFromFile(const std::string& fileName) {
  auto blok = LoadUnderskudBlokFromFile(fileName);
  if (!blok) return nullptr;
  if (auto* next = dynamic_cast<TPrvdUnderskudObjNext*>(blok.get())) {
    blok.release();
    return std::unique_ptr<TPrvdUnderskudObjNext>(next);
  }
  throw EUnderskudTypeError("Underskudsdata i " + fileName +
                            " er underskud overført fra sidste år (blok " + std::to_string(blok->GetClassId()) +
                            ") og ikke fremført underskud til næste år");
}

bool SaveUnderskudToFile(const std::string& fileName, TPrvdUnderskudObjNext& blok) {
  return SaveBlockToFile(fileName, blok);
}

std::unique_ptr<TPrvdDoedsboObj> LoadDoedsboFromFile(const std::string& fileName) {
  return LoadBlockAs<TPrvdDoedsboObj>(fileName, cDoedsboBlokNavn);
}

bool SaveDoedsboToFile(const std::string& fileName, TPrvdDoedsboObj& blok) { return SaveBlockToFile(fileName, blok); }
