#include "base/busiobj.h"

#include <cstdio>

#include "base/appctrl.h"
#include "base/cp1252.h"
#include "base/strmdsk.h"

namespace {

std::string Format2(const char* fmt, const std::string& a, const std::string& b) {
  std::string out;
  const std::string f = fmt;
  size_t pos = 0;
  int arg = 0;
  while (pos < f.size()) {
    size_t p = f.find("%s", pos);
    if (p == std::string::npos) {
      out += f.substr(pos);
      break;
    }
    out += f.substr(pos, p - pos);
    out += arg++ == 0 ? a : b;
    pos = p + 2;
  }
  return out;
}

}  // namespace

TBusinessObjBasicList::~TBusinessObjBasicList() {
  if (OwnsObjects)
    for (TBusinessObj* o : FItems) delete o;
}

int TBusinessObjBasicList::Add(TBusinessObj* obj) {
  FItems.push_back(obj);
  return Count() - 1;
}

int TBusinessObjBasicList::IndexOf(const TBusinessObj* obj) const {
  for (size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i] == obj) return static_cast<int>(i);
  return -1;
}

int TBusinessObjBasicList::Remove(const TBusinessObj* obj) {
  int i = IndexOf(obj);
  if (i >= 0) FItems.erase(FItems.begin() + i);
  return i;
}

TBusinessObj::TBusinessObj(TBusinessObj* parent) {
  SetParent(parent);
  AppController().BusinessObjects.Add(this);
}

TBusinessObj::~TBusinessObj() {
  SetParent(nullptr);
  // Children that outlive their parent forget it rather than point at freed memory.
  for (TBusinessObj* child : FChildren.Items()) child->FParent = nullptr;
  AppController().BusinessObjects.Remove(this);
}

void TBusinessObj::SetParent(TBusinessObj* newParent) {
  if (FParent) FParent->FChildren.Remove(this);
  FParent = newParent;
  if (FParent) FParent->FChildren.Add(this);
}

void TBusinessObj::Save(TStrmDskObj& stream) const {
  TObjStrmBase::Save(stream);
  WriteValue(stream, CopyChildren);
  WriteValue(stream, CompareMode);
  const std::string name = Utf8ToCp1252(Name());
  WriteValue(stream, static_cast<int32_t>(name.size()));
  if (!name.empty()) stream.Write(name.data(), static_cast<int32_t>(name.size()));
}

void TBusinessObj::Assign(const TBusinessObj& source, uint8_t, void*, int32_t) {
  if (!IsClassOf(source))
    throw EBusinessObjError(
        Format2("%s er ikke assignment kompatibel med %s", source.ClassName(), ClassName()));
  SetName(source.Name());
  if (CopyChildren && &source != this) {
    FChildren.Clear();
    for (TBusinessObj* child : source.FChildren.Items()) FChildren.Add(child);
  }
}

bool TBusinessObj::IsSame(const TBusinessObj& other, uint8_t mode, void* context,
                          int32_t param) const {
  if (!IsClassOf(other)) return false;
  if (CompareMode == 0) return true;
  if (CompareMode != 1 && CompareMode != 2) throw EBusinessObjError("Der opstod en ukendt fejl");
  if (FChildren.Count() != other.FChildren.Count()) return false;
  for (int i = 0; i < FChildren.Count(); ++i) {
    const TBusinessObj* mine = FChildren.Item(i);
    const TBusinessObj* theirs = other.FChildren.Item(i);
    const bool same = CompareMode == 1 ? mine == theirs : mine->IsSame(*theirs, mode, context, param);
    if (!same) return false;
  }
  return true;
}

TBusinessObj* TBusinessObj::CreateNew(TBusinessObj* parent) const { return new TBusinessObj(parent); }

bool TBusinessObj::Validate(void*, uint8_t, int32_t& errField, std::string& errMsg, int32_t,
                            uint8_t) {
  errMsg.clear();
  errField = -1;
  return true;
}

bool TBusinessObj::ValidateField(void*, uint8_t, std::vector<std::string>&, int32_t, uint8_t) {
  return true;
}

void TBusinessObj::GetAmount(void*, uint8_t, double&, int32_t, uint8_t) {}

TBusinessObjList::TBusinessObjList(TBusinessObj* parent) : TBusinessObj(parent) {}

TBusinessObjList::~TBusinessObjList() { Clear(OwnsItems != 0); }

void TBusinessObjList::Save(TStrmDskObj& stream) const {
  if (FItems.Count() > 32767) throw ERangeError("TBusinessObjList.Save: more than 32767 items");
  TBusinessObj::Save(stream);
  WriteValue(stream, static_cast<int16_t>(FItems.Count()));
  for (TBusinessObj* item : FItems.Items()) item->Save(stream);
  WriteValue(stream, OwnsItems);
  WriteValue(stream, PrefixItemNames);
}

void TBusinessObjList::Clear(bool freeItems) {
  if (freeItems) {
    // Take the items out first: an item's destructor must not find itself still listed.
    std::vector<TBusinessObj*> items = FItems.Items();
    FItems.Clear();
    for (TBusinessObj* item : items) delete item;
  }
  FItems.Clear();
}

void TBusinessObjList::Assign(const TBusinessObj& source, uint8_t mode, void* context,
                              int32_t param) {
  TBusinessObj::Assign(source, mode, context, param);
  const auto* src = dynamic_cast<const TBusinessObjList*>(&source);
  if (!src || src == this) return;
  KeepParents = src->KeepParents;
  Clear(OwnsItems != 0);
  for (TBusinessObj* item : src->FItems.Items()) {
    if (OwnsItems) {
      TBusinessObj* copy = item->CreateNew(KeepParents ? item->Parent() : nullptr);
      try {
        copy->Assign(*item, mode, context, param);
      } catch (...) {
        delete copy;
        throw;
      }
      FItems.Add(copy);
    } else {
      FItems.Add(item);
    }
  }
}

bool TBusinessObjList::IsSame(const TBusinessObj& other, uint8_t mode, void* context,
                              int32_t param) const {
  if (!TBusinessObj::IsSame(other, mode, context, param)) return false;
  const auto* o = dynamic_cast<const TBusinessObjList*>(&other);
  if (!o) return true;
  if (Count() != o->Count()) return false;
  for (int i = 0; i < Count(); ++i)
    if (!Item(i)->IsSame(*o->Item(i), mode, context, param)) return false;
  return true;
}

TBusinessObj* TBusinessObjList::CreateNew(TBusinessObj* parent) const {
  auto* list = new TBusinessObjList(parent);
  list->OwnsItems = 1;
  return list;
}

bool TBusinessObjList::Validate(void* owner, uint8_t what, int32_t& errField, std::string& errMsg,
                                int32_t param, uint8_t mode) {
  if (!TBusinessObj::Validate(owner, what, errField, errMsg, param, mode)) return false;
  for (TBusinessObj* item : FItems.Items()) {
    if (!item->Validate(this, what, errField, errMsg, param, mode)) {
      if (PrefixItemNames) errMsg = Format2("%s: %s", item->Name(), errMsg);
      return false;
    }
  }
  return true;
}

bool TBusinessObjList::ValidateField(void* owner, uint8_t what, std::vector<std::string>& messages,
                                     int32_t param, uint8_t mode) {
  TBusinessObj::ValidateField(owner, what, messages, param, mode);
  for (TBusinessObj* item : FItems.Items()) {
    const size_t before = messages.size();
    if (!item->ValidateField(this, what, messages, param, mode) && PrefixItemNames)
      for (size_t i = before; i < messages.size(); ++i)
        messages[i] = Format2("%s: %s", item->Name(), messages[i]);
  }
  return messages.empty();
}

void TBusinessObjList::GetAmount(void* owner, uint8_t what, double& value, int32_t param,
                                 uint8_t mode) {
  TBusinessObj::GetAmount(owner, what, value, param, mode);
  double sum = 0;
  for (TBusinessObj* item : FItems.Items()) {
    double v = 0;
    item->GetAmount(this, what, v, param, mode);
    sum += v;
  }
  value = sum;
}
