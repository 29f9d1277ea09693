// Operator list and country list blocks.
#include "data/prvdopr.h"

#include <cstring>

#include "base/cp1252.h"

namespace {

void Line(std::ostream& out, int indent, const std::string& text) {
  ObjWriteLine(out, ObjSpaces(indent) + text);
}

// A list read from a file holds only objects of class T; anything else is a damaged file.
template <class T>
std::unique_ptr<TObjList> ReadListOf(TStrmDskObj& stream, uint16_t itemId) {
  auto list = stream.ReadNextIDAs<TObjList>(105);
  for (int32_t i = 0; i < list->GetCount(); ++i)
    if (!dynamic_cast<T*>(list->GetItem(i)))
      throw ESDIdWrong("TObjList: ID wrong:RegId=" + std::to_string(itemId), itemId);
  return list;
}

}  // namespace

// ---- TPrvdOprObj ----------------------------------------------------------------------------

TPrvdOprObj::TPrvdOprObj() = default;

TPrvdOprObj::TPrvdOprObj(TStrmDskObj& stream) : TPrvdBaseObj(stream) {
  NameBytes = ReadShortBytes(stream);
  stream.Read(IdRec, sizeof IdRec);
}

void TPrvdOprObj::Save(TStrmDskObj& stream) const {
  TPrvdBaseObj::Save(stream);
  WriteShortBytes(stream, NameBytes);
  stream.Write(IdRec, sizeof IdRec);
}

void TPrvdOprObj::CopyTo(TObjBase& dest) const {
  TPrvdBaseObj::CopyTo(dest);
  auto& d = CastDest<TPrvdOprObj>(dest);
  d.NameBytes = NameBytes;
  std::memcpy(d.IdRec, IdRec, sizeof IdRec);
}

std::unique_ptr<TObjBase> TPrvdOprObj::CreateCopy() const {
  auto copy = std::make_unique<TPrvdOprObj>();
  CopyTo(*copy);
  return copy;
}

void TPrvdOprObj::WriteToText(std::ostream& textFile, uint8_t indent) const {
  TPrvdBaseObj::WriteToText(textFile, indent);
  Line(textFile, indent + 3, "Name        =" + GetName());
  Line(textFile, indent + 3, "Id          =" + GetId());
}

std::string TPrvdOprObj::GetName() const { return Cp1252ToUtf8(NameBytes); }
void TPrvdOprObj::SetName(const std::string& s) { NameBytes = Utf8ToCp1252(Cp1252Truncate(s, 255)); }

std::string TPrvdOprObj::GetIdBytes() const {
  return std::string(reinterpret_cast<const char*>(IdRec + 1), IdRec[0] > 3 ? 3 : IdRec[0]);
}
std::string TPrvdOprObj::GetId() const { return Cp1252ToUtf8(GetIdBytes()); }

void TPrvdOprObj::SetId(const std::string& s) {
  const std::string bytes = Utf8ToCp1252(Cp1252Truncate(s, 3));
  std::memset(IdRec, 0, sizeof IdRec);
  IdRec[0] = static_cast<uint8_t>(bytes.size());
  std::memcpy(IdRec + 1, bytes.data(), bytes.size());
}

// ---- TPrvdOprListObj ------------------------------------------------------------------------

TPrvdOprListObj::TPrvdOprListObj() : OprList(std::make_unique<TObjList>()) {}

TPrvdOprListObj::TPrvdOprListObj(TStrmDskObj& stream)
    : TPrvdDataBlockObj(stream), OprList(ReadListOf<TPrvdOprObj>(stream, 8040)) {}

void TPrvdOprListObj::Save(TStrmDskObj& stream) const {
  TPrvdDataBlockObj::Save(stream);
  OprList->Save(stream);
}

void TPrvdOprListObj::CopyTo(TObjBase& dest) const {
  TPrvdDataBlockObj::CopyTo(dest);
  OprList->CopyTo(*CastDest<TPrvdOprListObj>(dest).OprList);
}

std::unique_ptr<TObjBase> TPrvdOprListObj::CreateCopy() const {
  auto copy = std::make_unique<TPrvdOprListObj>();
  CopyTo(*copy);
  return copy;
}

void TPrvdOprListObj::WriteToText(std::ostream& textFile, uint8_t indent) const {
  TPrvdDataBlockObj::WriteToText(textFile, indent);
  OprList->WriteToText(textFile, static_cast<uint8_t>(indent + 3));
}

uint16_t TPrvdOprListObj::GetOprCount() const {
  if (OprList->GetCount() > 65535) throw ERangeError("TPrvdOprListObj.GetOprCount");
  return static_cast<uint16_t>(OprList->GetCount());
}

TPrvdOprObj* TPrvdOprListObj::GetOpr(int32_t index) const {
  if (index < 0 || index >= OprList->GetCount()) return nullptr;
  return static_cast<TPrvdOprObj*>(OprList->GetItem(index));
}

int32_t TPrvdOprListObj::AddOpr(TPrvdOprObj* opr) { return OprList->Add(opr); }

void TPrvdOprListObj::DeleteOpr(int32_t index, bool freeIt) {
  if (index < 0 || index >= OprList->GetCount()) return;
  TObjBase* item = OprList->GetItem(index);
  OprList->Delete(index);
  if (freeIt) delete item;
}

int32_t TPrvdOprListObj::IndexOfId(const std::string& id) const {
  const std::string bytes = Utf8ToCp1252(Cp1252Truncate(id, 3));
  for (int32_t i = 0; i < OprList->GetCount(); ++i)
    if (GetOpr(i)->GetIdBytes() == bytes) return i;
  return -1;
}

// ---- countries ------------------------------------------------------------------------------

TPrvdLandeObj::TPrvdLandeObj() : Id(std::make_unique<TObjString>()), Name(std::make_unique<TObjString>()) {}

TPrvdLandeObj::TPrvdLandeObj(TStrmDskObj& stream)
    : TPrvdBaseObj(stream),
      Id(stream.ReadNextIDAs<TObjString>(112)),
      Name(stream.ReadNextIDAs<TObjString>(112)) {}

void TPrvdLandeObj::Save(TStrmDskObj& stream) const {
  TPrvdBaseObj::Save(stream);
  Id->Save(stream);
  Name->Save(stream);
}

void TPrvdLandeObj::CopyTo(TObjBase& dest) const {
  TPrvdBaseObj::CopyTo(dest);
  auto& d = CastDest<TPrvdLandeObj>(dest);
  Id->CopyTo(*d.Id);
  Name->CopyTo(*d.Name);
}

std::unique_ptr<TObjBase> TPrvdLandeObj::CreateCopy() const {
  auto copy = std::make_unique<TPrvdLandeObj>();
  CopyTo(*copy);
  return copy;
}

void TPrvdLandeObj::WriteToText(std::ostream& textFile, uint8_t indent) const {
  TPrvdBaseObj::WriteToText(textFile, indent);
  Line(textFile, indent + 3, "Id          =" + Id->GetValue());
  Line(textFile, indent + 3, "Name        =" + Name->GetValue());
}

TPrvdLandeListObj::TPrvdLandeListObj() : LandeList(std::make_unique<TObjList>()) {}

TPrvdLandeListObj::TPrvdLandeListObj(TStrmDskObj& stream)
    : TPrvdDataBlockObj(stream), LandeList(ReadListOf<TPrvdLandeObj>(stream, 8070)) {}

void TPrvdLandeListObj::Save(TStrmDskObj& stream) const {
  TPrvdDataBlockObj::Save(stream);
  LandeList->Save(stream);
}

void TPrvdLandeListObj::CopyTo(TObjBase& dest) const {
  TPrvdDataBlockObj::CopyTo(dest);
  LandeList->CopyTo(*CastDest<TPrvdLandeListObj>(dest).LandeList);
}

std::unique_ptr<TObjBase> TPrvdLandeListObj::CreateCopy() const {
  auto copy = std::make_unique<TPrvdLandeListObj>();
  CopyTo(*copy);
  return copy;
}

// ---- the users file -------------------------------------------------------------------------

std::unique_ptr<TPrvdOprListObj> LoadOprListFromFile(const std::string& fileName) {
  TPrivDataObj access;
  if (!access.LoadAllFromFile(fileName)) return nullptr;
  const int32_t index = access.IndexOfBlock("OPERATOERLIST");
  if (index < 0) return nullptr;
  auto* list = dynamic_cast<TPrvdOprListObj*>(access.GetBlock(index));
  if (!list) throw ESDIdWrong("LoadOprListFromFile: ID wrong:RegId=8050", 8050);
  return std::unique_ptr<TPrvdOprListObj>(static_cast<TPrvdOprListObj*>(list->CreateCopy().release()));
}

bool SaveOprListToFile(const std::string& fileName, TPrvdOprListObj& list) {
  list.SetBookMarkStr("OPERATOERLIST");
  TPrivDataObj access;
  const int32_t index = access.AddBlock(&list);
  struct TakeBack {
    TPrivDataObj& A;
    int32_t I;
    ~TakeBack() { A.BlockList->Delete(I); }  // the caller keeps its list
  } takeBack{access, index};
  return access.SaveAllToFile(fileName, true);
}
