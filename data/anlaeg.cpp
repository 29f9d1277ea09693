// Securities hand-over block.
#include "data/anlaeg.h"

namespace {

int32_t AnlaegVersion = 0;

}  // namespace

int32_t GetAnlaegVersion() { return AnlaegVersion; }
void SetAnlaegVersion(int32_t version) { AnlaegVersion = version; }

bool TASBasisObj::IsEqual(const TObjBase* obj) const {
  if (TPrvdBaseObj::IsEqual(obj)) return true;
  NotEqualHook();
  return false;
}

TASData2SkObj::TASData2SkObj() { SetBookMarkStr("ANLAEG2SK"); }

TASData2SkObj::TASData2SkObj(TStrmDskObj& stream) : TPrvdDataBlockObj(stream) {
  for (int i = 0; i < 22; ++i) Beloeb[static_cast<std::size_t>(i)] = ReadValue<double>(stream);
  if (AnlaegVersion > 100) {
    Beloeb[22] = ReadValue<double>(stream);
    Beloeb[23] = ReadValue<double>(stream);
  }
}

void TASData2SkObj::Save(TStrmDskObj& stream) const {
  TPrvdDataBlockObj::Save(stream);
  for (double b : Beloeb) WriteValue<double>(stream, b);
}

void TASData2SkObj::CopyTo(TObjBase& dest) const {
  TPrvdDataBlockObj::CopyTo(dest);
  CastDest<TASData2SkObj>(dest).Beloeb = Beloeb;
}

std::unique_ptr<TObjBase> TASData2SkObj::CreateCopy() const {
  auto copy = std::make_unique<TASData2SkObj>();
  CopyTo(*copy);
  return copy;
}

bool TASData2SkObj::IsEqual(const TObjBase* obj) const {
  if (!TPrvdDataBlockObj::IsEqual(obj)) return false;
  const auto& other = static_cast<const TASData2SkObj&>(*obj);
  for (int i = 0; i < Count; ++i) {
    if (Beloeb[static_cast<std::size_t>(i)] != other.Beloeb[static_cast<std::size_t>(i)]) {
      NotEqualHook();
      return false;
    }
  }
  return true;
}

bool TASData2SkValidatorObj::Validate(const std::string&, const TStrmBookMarkHeader& header) {
  AnlaegVersion = header.Version;
  return header.Version > 0 && header.Version < 102;
}

bool TKVAnlaegValidatorObj::Validate(const std::string& headerStr, const TStrmBookMarkHeader& header) {
  Refused = !TASData2SkValidatorObj::Validate(headerStr, header);
  return !Refused;
}

std::unique_ptr<TObjStrmBase> TASObjLoad::CreateObj(uint16_t classId, TStrmDskObj& stream) {
  if (auto obj = TPrvdObjLoad::CreateObj(classId, stream)) return obj;
  switch (classId) {
    case 15010: return std::make_unique<TASBasisObj>(stream);
    case 15020: return std::make_unique<TASData2SkObj>(stream);
    default: return nullptr;
  }
}

void CheckHandOverVersion(const std::string& fileName, const std::string& blockName,
                          const TStrmBookMarkHeader* header, bool headerValid) {
  if (!header || headerValid || header->Version > 0) return;
  throw ESDDamagedFile(fileName + " er beskadiget: blokken " + blockName + " har versionsnummer " +
                           std::to_string(header->Version) + ", som intet program skriver",
                       0);
}

std::unique_ptr<TASData2SkObj> LoadASData2SkFromFile(const std::string& fileName,
                                                     TPrvdBlockHeaderValidatorObj& validator) {
  TPrivDataObj access;
  std::unique_ptr<TStrmBookMarkHeader> header;
  std::unique_ptr<TObjStrmBase> obj = access.LoadBlockWithHeader(fileName, "ANLAEG2SK", header, validator);
  if (!obj) CheckHandOverVersion(fileName, "ANLAEG2SK", header.get(), access.HeaderValid);
  if (!obj) return nullptr;
  auto* block = dynamic_cast<TASData2SkObj*>(obj.get());
  if (!block) throw ESDIdWrong("LoadASData2SkFromFile: ID wrong:RegId=15020", obj->GetClassId());
  obj.release();
  return std::unique_ptr<TASData2SkObj>(block);
}
