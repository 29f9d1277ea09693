// Object lists and string lists.
#include "base/objlist.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>
#include <set>
#include <utility>

#include "base/objvalue.h"
#include "base/strmdsk.h"
#include "base/tpstring.h"

// ---- TObjList ----
TObjList::TObjList(TStrmDskObj& stream) : TObjStrmBase(stream) { LoadItems(stream); }

int32_t TObjList::BeginLoadItems(TStrmDskObj& stream) {
  KV_REQUIRE(Items.empty(), "a list loads its items into an empty list");
  const int32_t count = ReadItemCount(stream);
  Items.reserve(static_cast<size_t>(count));
  return count;
}

int32_t TObjList::ReadItemCount(TStrmDskObj& stream) {
  const int16_t count = ReadValue<int16_t>(stream);
  if (count <= 0) return 0;
  // Every record is at least its class id: a count the file cannot hold is rejected first.
  if (static_cast<int32_t>(count) * 2 > stream.BytesLeft())
    throw ESDReadError("TObjList.CreateFromStrm: Count beyond end of file:" + std::to_string(count), 38);
  return count;
}

void TObjList::LoadItems(TStrmDskObj& stream) {
  LoadItemsWith(stream, [&] { return stream.ReadNext().release(); });
}

void TObjList::CheckIndex(int32_t index, int32_t limit) const {
  if (index < 0 || index >= limit) IndexError(index);
}

void TObjList::IndexError(int32_t index) {
  throw ERangeError("List index out of bounds (" + std::to_string(index) + ")");
}
void TObjList::SetItem(int32_t index, TObjBase* obj) {
  CheckIndex(index, GetCount());
  Items[static_cast<size_t>(index)] = obj;
}
int32_t TObjList::Add(TObjBase* obj) {
  Items.push_back(obj);
  return GetCount() - 1;
}
void TObjList::Insert(int32_t index, TObjBase* obj) {
  CheckIndex(index, GetCount() + 1);
  Items.insert(Items.begin() + index, obj);
}
void TObjList::Delete(int32_t index) {
  CheckIndex(index, GetCount());
  Items.erase(Items.begin() + index);
}
int32_t TObjList::IndexOf(const TObjBase* obj) const {
  const auto it = std::find(Items.begin(), Items.end(), obj);
  return it == Items.end() ? -1 : static_cast<int32_t>(it - Items.begin());
}
void TObjList::Move(int32_t curIndex, int32_t newIndex) {
  if (curIndex == newIndex) return;
  CheckIndex(curIndex, GetCount());
  CheckIndex(newIndex, GetCount());
  TObjBase* p = Items[static_cast<size_t>(curIndex)];
  Items.erase(Items.begin() + curIndex);
  Items.insert(Items.begin() + newIndex, p);
}
void TObjList::SetCapacity(int32_t n) {
  if (n > 0) Items.reserve(static_cast<size_t>(n));
}
void TObjList::Clear(bool freeItems) {
  if (Items.empty()) return;
  if (freeItems) {
    std::vector<TObjBase*> items;
    items.swap(Items);
    for (TObjBase* p : items) delete p;
  }
  Items.clear();
}

void TObjList::SortBy(const TObjListSortBase& sortBase, bool ascending) {
  // Every key first: a key that cannot be had leaves the list untouched.
  std::vector<std::pair<std::string, TObjBase*>> pairs;
  pairs.reserve(Items.size());
  for (TObjBase* p : Items) pairs.emplace_back(sortBase.GetSortKey(p), p);
  std::stable_sort(pairs.begin(), pairs.end(),
                   [](const auto& a, const auto& b) { return CompareTextDa(a.first, b.first) < 0; });
  if (!ascending) std::reverse(pairs.begin(), pairs.end());
  for (size_t i = 0; i < pairs.size(); ++i) Items[i] = pairs[i].second;
}

void TObjList::InsertItems(int32_t index, TObjList& source, bool makeCopies) {
  CheckIndex(index, GetCount() + 1);
  if (&source == this && !makeCopies) return;  // they are here already
  if (!makeCopies) {
    Items.insert(Items.begin() + index, source.Items.begin(), source.Items.end());
    source.Items.clear();
    return;
  }
  // All copies are made before the list changes, so a failed copy changes nothing.
  std::vector<std::unique_ptr<TObjBase>> copies;
  copies.reserve(source.Items.size());
  for (TObjBase* p : source.Items) copies.push_back(p ? p->CreateCopy() : nullptr);
  std::vector<TObjBase*> raw;
  raw.reserve(copies.size());
  for (auto& c : copies) raw.push_back(c.get());
  Items.insert(Items.begin() + index, raw.begin(), raw.end());
  for (auto& c : copies) c.release();
}

void TObjList::Save(TStrmDskObj& stream) const {
  TStrmSaveBytes b(stream);
  SaveInto(b);
  b.Flush();
}

void TObjList::TooManyToSave() { throw ERangeError("TObjList.Save: more than 32767 items"); }

void TObjList::NoRecordToSave(const TObjBase& item) { throw Exception(std::string("TObjList.Save:") + item.ClassName()); }

void TObjList::SaveInto(TStrmSaveBytes& b, TPutItem put) const {
  SaveItemsInto(b, [put](TStrmSaveBytes& into, const TObjBase& item) {
    const TObjStrmBase* s = item.AsStrmBase();
    if (!s) NoRecordToSave(item);
    if (!put || !put(into, *s)) into.SaveObj(*s);
    return true;
  });
}

std::string TObjList::AsText() const {
  std::string s = std::string("<") + ClassName() + ":";
  for (TObjBase* p : Items) s += p ? p->AsText() : "nil";
  return s + ">";
}

void TObjList::CopyTo(TObjBase& dest) const {
  TObjStrmBase::CopyTo(dest);
  auto& d = CastDest<TObjList>(dest);
  d.Clear(true);
  for (TObjBase* p : Items) d.Add(p ? p->CreateCopy().release() : nullptr);
}

std::unique_ptr<TObjBase> TObjList::CreateCopy() const {
  auto c = std::make_unique<TObjList>();
  CopyTo(*c);
  return c;
}

bool TObjList::IsEqual(const TObjBase* obj) const {
  if (!TObjStrmBase::IsEqual(obj)) return false;
  const auto& o = static_cast<const TObjList&>(*obj);
  if (o.GetCount() != GetCount()) return false;
  for (size_t i = 0; i < Items.size(); ++i) {
    const bool same = Items[i] ? Items[i]->IsEqual(o.Items[i]) : o.Items[i] == nullptr;
    if (!same) {
      NotEqualHook();
      return false;
    }
  }
  return true;
}

bool TObjList::ContainsText(const std::string& text, bool caseSensitive) const {
  return std::any_of(Items.begin(), Items.end(),
                     [&](TObjBase* p) { return p && p->ContainsText(text, caseSensitive); });
}

void TObjList::WriteToText(std::ostream& textFile, uint8_t indent) const {
  TObjStrmBase::WriteToText(textFile, indent);
  ObjWriteLine(textFile, ObjSpaces(indent) + "COUNT=" + std::to_string(GetCount()));
  for (TObjBase* p : Items)
    if (p) p->WriteToText(textFile, static_cast<uint8_t>(indent + 5));
}

void TObjList::AddToOutline(TObjOutline& outline, int32_t level) const {
  TObjStrmBase::AddToOutline(outline, level);
  int32_t itemLevel = level;
  if (outline.ShowObjects) {
    outline.AddValue(level + 1, 20, std::to_string(GetCount()), "COUNT");
    itemLevel = level + 1;
  }
  for (TObjBase* p : Items)
    if (p) p->AddToOutline(outline, itemLevel);
}

void TObjList::SaveTxtValues(TObjTxtWriter& writer) const {
  TObjStrmBase::SaveTxtValues(writer);
  writer.WriteInteger("Count", GetCount());
  for (size_t i = 0; i < Items.size(); ++i)
    if (auto* s = dynamic_cast<TObjStrmBase*>(Items[i])) s->SaveTxt("Item_" + std::to_string(i), writer);
}

// ---- TObjListSortBase ----
std::string TObjListSortBase::GetSortKey(const TObjBase*) const { return ""; }

// ---- TSortedObjBase ----
namespace {
[[noreturn]] void NotImplemented(const char* op, const TObjBase& self) {
  throw Exception(std::string("\"") + op + "\" must be implemented by: " + self.ClassName());
}
}  // namespace

bool TSortedObjBase::Equals(const TObjBase*) const { NotImplemented("Equals", *this); }
bool TSortedObjBase::Less(const TObjBase*) const { NotImplemented("Less", *this); }
std::unique_ptr<TSortedObjBase> TSortedObjBase::MakeCopy() const { NotImplemented("MakeCopy", *this); }
std::string TSortedObjBase::ObjToStr() const { NotImplemented("ObjToStr", *this); }

// ---- TSortedObjList ----
int32_t TSortedObjList::Find(const TSortedObjBase* obj, bool& found) const {
  int32_t lo = 0, hi = GetCount() - 1;
  found = false;
  while (hi >= lo) {
    const int32_t mid = (lo + hi) / 2;
    const TObjBase* item = Items[static_cast<size_t>(mid)];
    // Less first: an item it is less than is not equal to it, and half the steps end there.
    if (obj->Less(item)) {
      hi = mid - 1;
    } else if (obj->Equals(item)) {
      found = true;
      return mid;
    } else {
      lo = mid + 1;
    }
  }
  return lo;
}

bool TSortedObjList::AddSorted(TSortedObjBase* obj) {
  // Lists are mostly filled in their order (a copy, a file written sorted): one comparison with
  // the last item places such an item.
  if (const int32_t n = GetCount(); n > 0) {
    const TObjBase* last = Items[static_cast<size_t>(n - 1)];
    if (!obj->Equals(last) && !obj->Less(last)) {
      Insert(n, obj);
      return true;
    }
  }
  bool found = false;
  const int32_t at = Find(obj, found);
  if (found) return false;
  Insert(at, obj);
  return true;
}

int32_t TSortedObjList::IndexOfEqual(const TSortedObjBase* obj) const {
  bool found = false;
  const int32_t at = Find(obj, found);
  return found ? at : -1;
}

std::unique_ptr<TSortedObjList> TSortedObjList::MakeCopy() const {
  auto c = std::make_unique<TSortedObjList>();
  for (TObjBase* p : Items) {
    auto* s = dynamic_cast<TSortedObjBase*>(p);
    if (!s) continue;
    std::unique_ptr<TSortedObjBase> copy = s->MakeCopy();
    if (c->AddSorted(copy.get())) copy.release();
  }
  return c;
}

// ---- TObjStringListItem ----
TObjStringListItem::TObjStringListItem() : TheString(std::make_unique<TObjString>()) {}

namespace {

// The ids of the string and of a list's item (base classes, the same in every stream).
constexpr uint16_t cIdString = 112, cIdItem = 113;
constexpr int32_t cPlainItemFraming = 8;  // string id, length, nil id

// Nearly every item is its string's record and a nil. The string's length when the N bytes at B
// are such an item's fields whole; -1 when they are anything else or are cut short, which the
// records read one by one then tell.
int32_t PlainItemStringBytes(const uint8_t* b, int32_t n) {
  constexpr uint16_t cIdNil = 101;
  if (n < cPlainItemFraming) return -1;
  uint16_t id = 0, next = 0;
  int32_t len = 0;
  std::memcpy(&id, b, sizeof id);
  std::memcpy(&len, b + 2, sizeof len);
  const int32_t bytes = std::max<int32_t>(len, 0);
  if (id != cIdString || bytes > n - cPlainItemFraming) return -1;
  std::memcpy(&next, b + 6 + bytes, sizeof next);
  return next == cIdNil ? bytes : -1;
}

}  // namespace

TObjStringListItem::TObjStringListItem(TStrmDskObj& stream) : TObjStrmBase(stream) {
  // A plain item taken straight from the buffer; any other, the records one by one.
  const uint8_t* b = nullptr;
  const int32_t n = stream.BufferedRecordBytes(b, 1);
  if (const int32_t bytes = PlainItemStringBytes(b, n); bytes >= 0) {
    TheString = std::make_unique<TObjString>();
    if (bytes > 0) TheString->SetBytes(std::string(reinterpret_cast<const char*>(b + 6), static_cast<size_t>(bytes)));
    stream.SkipBufferedBytes(cPlainItemFraming + bytes);
    return;
  }
  TheString = stream.ReadNextIDAs<TObjString>(cIdString);
  std::unique_ptr<TObjStrmBase> obj = stream.ReadNext();
  if (dynamic_cast<TObjNil*>(obj.get()) == nullptr) {
    TheObject = obj.get();
    OwnObject = std::move(obj);
  }
}

TObjStringListItem::~TObjStringListItem() = default;

void TObjStringListItem::GiveObject(std::unique_ptr<TObjBase> obj) {
  OwnObject = std::move(obj);
  TheObject = OwnObject.get();
}

void TObjStringListItem::Save(TStrmDskObj& stream) const {
  TObjStrmBase::Save(stream);
  TheString->Save(stream);
  if (!TheObject) {
    TObjNil().Save(stream);
    return;
  }
  auto* s = dynamic_cast<const TObjStrmBase*>(TheObject);
  if (!s) throw Exception(std::string("TObjStringListItem.Save:") + TheObject->ClassName());
  s->Save(stream);
}

void TObjStringListItem::CopyTo(TObjBase& dest) const {
  TObjStrmBase::CopyTo(dest);
  auto& d = CastDest<TObjStringListItem>(dest);
  d.TheString->SetBytes(TheString->GetBytes());
  d.OwnObject = TheObject ? TheObject->CreateCopy() : nullptr;
  d.TheObject = d.OwnObject.get();
}

std::unique_ptr<TObjBase> TObjStringListItem::CreateCopy() const {
  auto c = std::make_unique<TObjStringListItem>();
  CopyTo(*c);
  return c;
}

bool TObjStringListItem::IsEqual(const TObjBase* obj) const {
  if (!TObjStrmBase::IsEqual(obj)) return false;
  const auto& o = static_cast<const TObjStringListItem&>(*obj);
  bool same = TheString->IsEqual(o.TheString.get());
  if (same) same = TheObject ? TheObject->IsEqual(o.TheObject) : o.TheObject == nullptr;
  if (!same) NotEqualHook();
  return same;
}

bool TObjStringListItem::ContainsText(const std::string& text, bool caseSensitive) const {
  return TheString->ContainsText(text, caseSensitive);
}

void TObjStringListItem::SaveTxtValues(TObjTxtWriter& writer) const {
  TObjStrmBase::SaveTxtValues(writer);
  TheString->SaveTxt("TheString", writer);
  if (!TheObject) {
    TObjNil().SaveTxt("Nil", writer);
    return;
  }
  auto* s = dynamic_cast<const TObjStrmBase*>(TheObject);
  if (!s) throw Exception(std::string("TObjStringListItem.SaveTxt: ") + TheObject->ClassName());
  s->SaveTxt("TheObject", writer);
}

// ---- TObjStringList ----
namespace {

bool IsStringListItem(TObjBase* item) {
  return typeid(*item) == typeid(TObjStringListItem) || dynamic_cast<TObjStringListItem*>(item);
}

[[noreturn]] void ItemWrong() { throw ESDIdWrong("TObjStringList.CreateFromStrm: ID wrong:RegId=113", 0); }

}  // namespace

TObjStringList::TObjStringList() : TheList(std::make_unique<TObjList>()) {}

TObjStringList::TObjStringList(TStrmDskObj& stream) : TObjStrmBase(stream) {
  constexpr uint16_t cIdList = 105;
  stream.ReadNextIDInPlace(cIdList, [&] {
    TheList = std::make_unique<TObjList>();
    if (!stream.KeepRecords) {
      JudgeItems(stream);
      return;
    }
    TheList->LoadItemsWith(stream, [&] { return ReadItem(stream); });
  });
  for (int32_t i = 0; i < TheList->GetCount(); ++i)
    if (!IsStringListItem(TheList->GetItem(i))) ItemWrong();
}

// An item's record made here where the buffer shows an item's id (a base class, the same in
// every stream), without the search of the stream's class table; any other record by it.
TObjBase* TObjStringList::ReadItem(TStrmDskObj& stream) {
  const uint8_t* b = nullptr;
  uint16_t id = 0;
  if (stream.BufferedRecordBytes(b, 1) >= static_cast<int32_t>(sizeof id)) std::memcpy(&id, b, sizeof id);
  if (id != cIdItem) return stream.ReadNext().release();
  std::unique_ptr<TObjStringListItem> item;
  stream.ReadBufferedIDInPlace(cIdItem, [&] { item = std::make_unique<TObjStringListItem>(stream); });
  return item.release();
}

// The items judged as the load reads them, none kept: the plain items (the item's id, then as
// its load takes them) lying whole in the buffer are walked over; any other is read as the load
// reads it and freed, which tells any fault in the same words.
void TObjStringList::JudgeItems(TStrmDskObj& stream) {
  const int32_t count = TObjList::ReadItemCount(stream);
  bool wrong = false;
  for (int32_t i = 0; i < count;) {
    const uint8_t* b = nullptr;
    // The item's record and its string's, one level each below the list.
    const int32_t n = stream.BufferedRecordBytes(b, 2);
    int32_t at = 0;
    while (i < count && n - at >= 2) {
      uint16_t id = 0;
      std::memcpy(&id, b + at, sizeof id);
      const int32_t bytes = id == cIdItem ? PlainItemStringBytes(b + at + 2, n - at - 2) : -1;
      if (bytes < 0) break;
      at += 2 + cPlainItemFraming + bytes;
      ++i;
    }
    if (at > 0) {
      stream.SkipBufferedBytes(at);
      continue;
    }
    const std::unique_ptr<TObjBase> item(ReadItem(stream));
    if (!IsStringListItem(item.get())) wrong = true;
    ++i;
  }
  ++stream.RecordsNotKept;
  if (wrong) ItemWrong();
}

uint16_t TObjStringList::GetCount() const {
  if (TheList->GetCount() > 65535) throw ERangeError("TObjStringList.GetCount: more than 65535 strings");
  return static_cast<uint16_t>(TheList->GetCount());
}

TObjStringListItem* TObjStringList::GetItem(int32_t index) const {
  return static_cast<TObjStringListItem*>(TheList->GetItem(index));
}

std::string TObjStringList::GetString(int32_t index) const {
  const auto i = static_cast<uint16_t>(index);
  if (i >= GetCount()) return "";
  return GetItem(i)->TheString->GetValue();
}

int32_t TObjStringList::Add(const std::string& s) {
  auto item = std::make_unique<TObjStringListItem>();
  item->TheString->SetValue(s);
  return TheList->Add(std::move(item));
}

void TObjStringList::Move(int32_t curIndex, int32_t newIndex) {
  const int32_t n = TheList->GetCount();
  if (curIndex < 0 || curIndex >= n || newIndex < 0 || newIndex >= n) return;
  TheList->Move(curIndex, newIndex);
}

void TObjStringList::SetString(int16_t index, const std::string& s) {
  const auto i = static_cast<uint16_t>(index);
  if (i < GetCount()) GetItem(i)->TheString->SetValue(s);
}

TObjBase* TObjStringList::GetObject(int16_t index) const {
  const auto i = static_cast<uint16_t>(index);
  return i < GetCount() ? GetItem(i)->TheObject : nullptr;
}

void TObjStringList::SetObject(int16_t index, TObjBase* obj) {
  const auto i = static_cast<uint16_t>(index);
  if (i < GetCount()) GetItem(i)->TheObject = obj;
}

int32_t TObjStringList::AddObject(const std::string& s, TObjBase* obj) {
  const int32_t at = Add(s);
  SetObject(static_cast<int16_t>(at), obj);
  return at;
}

void TObjStringList::Delete(int32_t index) {
  if (index < 0 || index >= TheList->GetCount()) return;
  std::unique_ptr<TObjBase> item(TheList->GetItem(index));
  TheList->Delete(index);
}

namespace {

// Frees line Index's attached object unless it is the line's own or another line carries it.
void FreeAttached(const TObjStringList& list, int32_t index) {
  TObjStringListItem* item = list.GetItem(index);
  TObjBase* obj = item->TheObject;
  item->TheObject = nullptr;
  if (!obj || obj == item->MadeObject()) return;
  for (int32_t i = 0; i < list.GetCount(); ++i) {
    const TObjStringListItem* other = list.GetItem(i);
    if (i != index && (other->TheObject == obj || other->MadeObject() == obj)) return;
  }
  delete obj;
}

}  // namespace

void TObjStringList::DeleteWithObject(int32_t index) {
  if (index < 0 || index >= TheList->GetCount()) return;
  FreeAttached(*this, index);
  Delete(index);
}

void TObjStringList::ReplaceObject(int16_t index, std::unique_ptr<TObjBase> obj) {
  const auto i = static_cast<uint16_t>(index);
  if (i >= GetCount()) return;
  FreeAttached(*this, i);
  GetItem(i)->GiveObject(std::move(obj));
}

int32_t TObjStringList::AddOwnedObject(const std::string& s, std::unique_ptr<TObjBase> obj) {
  const int32_t at = Add(s);
  GetItem(at)->GiveObject(std::move(obj));
  return at;
}

int32_t TObjStringList::IndexOf(const std::string& s) const {
  for (int32_t i = 0; i < TheList->GetCount(); ++i)
    if (GetItem(i)->TheString->GetValue() == s) return i;
  return -1;
}

void TObjStringList::Clear(bool freeObjects) {
  if (freeObjects) {
    // An object attached to several lines, or one that a line made itself, is freed once.
    std::set<const TObjBase*> made;
    std::set<TObjBase*> attached;
    for (int32_t i = 0; i < TheList->GetCount(); ++i) {
      TObjStringListItem* item = GetItem(i);
      if (item->MadeObject()) made.insert(item->MadeObject());
      if (item->TheObject) attached.insert(item->TheObject);
      item->TheObject = nullptr;
    }
    for (TObjBase* p : attached)
      if (!made.count(p)) delete p;
  }
  TheList->Clear(true);
}

void TObjStringList::Save(TStrmDskObj& stream) const {
  TObjStrmBase::Save(stream);
  TheList->Save(stream);
}

void TObjStringList::CopyTo(TObjBase& dest) const {
  TObjStrmBase::CopyTo(dest);
  auto& d = CastDest<TObjStringList>(dest);
  auto copy = std::make_unique<TObjList>();
  TheList->CopyTo(*copy);
  d.TheList = std::move(copy);
}

std::unique_ptr<TObjBase> TObjStringList::CreateCopy() const {
  auto c = std::make_unique<TObjStringList>();
  CopyTo(*c);
  return c;
}

bool TObjStringList::IsEqual(const TObjBase* obj) const {
  if (!TObjStrmBase::IsEqual(obj)) return false;
  if (!TheList->IsEqual(static_cast<const TObjStringList&>(*obj).TheList.get())) {
    NotEqualHook();
    return false;
  }
  return true;
}

bool TObjStringList::ContainsText(const std::string& text, bool caseSensitive) const {
  return TheList->ContainsText(text, caseSensitive);
}

void TObjStringList::WriteToText(std::ostream& textFile, uint8_t indent) const {
  TObjStrmBase::WriteToText(textFile, indent);
  TheList->WriteToText(textFile, indent);
}

void TObjStringList::AddToOutline(TObjOutline& outline, int32_t level) const {
  TObjStrmBase::AddToOutline(outline, level);
  TheList->AddToOutline(outline, level);
}

void TObjStringList::SaveTxtValues(TObjTxtWriter& writer) const {
  TObjStrmBase::SaveTxtValues(writer);
  TheList->SaveTxt("TheList", writer);
}
