// Owning lists of objects: the list persistent objects keep their children in, a sorted list
// found by binary search, a list of strings that may carry objects, and the key provider by
// which any list can be sorted.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/fixedpool.h"
#include "base/objbase.h"

// The most items a list can save: its count is a signed 16-bit field of the record.
inline constexpr int32_t cMaxObjListCount = 32767;

class TObjString;
class TObjListSortBase;
class TStrmSaveBytes;

// An owning, ordered list; saved as a signed 16-bit count and each item's whole record, so one
// list may hold objects of different classes. Items added are freed with the list; Delete,
// SetItem and RemoveAll hand removed items back to the caller.
class TObjList : public TObjStrmBase {
public:
  TObjList() = default;
  explicit TObjList(TStrmDskObj& stream);
  // Most lists of a customer (a value's lines) are empty: nothing to free then, and a value frees
  // its list without a call.
  ~TObjList() override {
    if (!Items.empty()) Clear(true);
  }
  // The fields of a list's record after its class id, into this empty list: the load
  // constructor's work for a list held in place.
  void LoadItems(TStrmDskObj& stream);
  // The same with each item's record read by ReadItem, which gives the new object: for an owner
  // that makes the classes of its items without the search of the stream's class table.
  template <class F>
  void LoadItemsWith(TStrmDskObj& stream, F&& readItem) {
    const int32_t count = BeginLoadItems(stream);
    try {
      for (int32_t i = 0; i < count; ++i) Items.push_back(readItem());
    } catch (...) {
      Clear(true);
      throw;
    }
  }
  // The count of a list's record, read as a load reads it (0 for none; one the file cannot hold
  // raises ESDReadError): for a check that walks the items' records without keeping them.
  static int32_t ReadItemCount(TStrmDskObj& stream);
  const char* ClassName() const override { return "TObjList"; }
  uint16_t GetClassId() const override { return 105; }
  std::string GetTxtName() const override { return ClassName(); }
  void Save(TStrmDskObj& stream) const override;
  // The record Save writes, gathered into B: an item for which Put gives true has put its own
  // record there (a class whose layout Put knows), any other goes by its own Save.
  using TPutItem = bool (*)(TStrmSaveBytes& b, const TObjStrmBase& item);
  void SaveInto(TStrmSaveBytes& b, TPutItem put = nullptr) const;
  // The same record with each item given first to Put (inline), which gives true when it has
  // put the item's record itself: for an owner whose items are mostly of classes it knows.
  template <class B, class F>
  void SaveItemsInto(B& b, F&& put) const {
    if (GetCount() > cMaxObjListCount) TooManyToSave();
    b.PutId(*this, GetClassId());
    b.Put(static_cast<int16_t>(GetCount()));
    for (TObjBase* p : Items) {
      if (!p) {
        const TObjNil nil;
        b.PutId(nil, nil.GetClassId());
      } else if (!put(b, *p)) {
        const TObjStrmBase* s = p->AsStrmBase();
        if (!s) NoRecordToSave(*p);
        b.SaveObj(*s);
      }
    }
  }
  std::string AsText() const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  bool ContainsText(const std::string& text, bool caseSensitive) const override;
  void WriteToText(std::ostream& textFile, uint8_t indent) const override;
  void AddToOutline(TObjOutline& outline, int32_t level) const override;

  int32_t GetCount() const { return static_cast<int32_t>(Items.size()); }
  bool IsEmpty() const { return Items.empty(); }
  TObjBase* GetItem(int32_t index) const {  // a bad index raises ERangeError
    if (index < 0 || index >= GetCount()) IndexError(index);
    return Items[static_cast<size_t>(index)];
  }
  TObjBase* GetObjAt(int32_t index) const { return GetItem(index); }
  // The GetCount items in order, for a reader of them all; moved by an insertion.
  TObjBase* const* ItemData() const { return Items.data(); }
  void SetItem(int32_t index, TObjBase* obj);
  int32_t Add(TObjBase* obj);  // takes ownership
  int32_t Add(std::unique_ptr<TObjBase> obj) { return Add(obj.release()); }
  void Insert(int32_t index, TObjBase* obj);
  void Delete(int32_t index);
  int32_t IndexOf(const TObjBase* obj) const;
  void Move(int32_t curIndex, int32_t newIndex);
  void SetCapacity(int32_t n);
  void Clear(bool freeItems);
  void RemoveAll() { Clear(false); }
  // Clear(true) for an owner that knows some of its items' classes: an item for which Free gives
  // true Free has freed itself, any other goes by its destructor; in order, as Clear frees them.
  template <class F>
  void ClearWith(F&& free) {
    if (Items.empty()) return;
    std::vector<TObjBase*> items;
    items.swap(Items);
    for (TObjBase* p : items)
      if (p && !free(p)) delete p;
  }
  // Whether the list holds no storage (so no items either): its destructor would free nothing.
  bool HoldsNothing() const { return Items.data() == nullptr; }
  // The last item; an empty list raises ERangeError.
  TObjBase* GetLast() const { return GetItem(GetCount() - 1); }

  // Reorders the items by the keys SortBase gives them, compared as CompareTextDa does; items
  // with equal keys keep their order, and descending is the exact reverse of ascending. A key
  // that cannot be had leaves the list as it was.
  void SortBy(const TObjListSortBase& sortBase, bool ascending);
  // The items of Source at Index (0..count), in Source's order. With MakeCopies this list gets
  // copies and Source is unchanged; without, the items move here and Source ends empty, so no
  // object ever has two owners.
  void InsertItems(int32_t index, TObjList& source, bool makeCopies);
  void AddItems(TObjList& source, bool makeCopies) { InsertItems(GetCount(), source, makeCopies); }

protected:
  void SaveTxtValues(TObjTxtWriter& writer) const override;
  void CheckIndex(int32_t index, int32_t limit) const;
  [[noreturn]] static void IndexError(int32_t index);
  [[noreturn]] static void TooManyToSave();
  [[noreturn]] static void NoRecordToSave(const TObjBase& item);
  // Reads the count of a list's record and makes room for that many items; gives the count (0
  // for none). A count the file cannot hold raises ESDReadError.
  int32_t BeginLoadItems(TStrmDskObj& stream);
  std::vector<TObjBase*> Items;
};

// Gives the text by which an item of a list is sorted; one descendant per kind of record list.
// Never saved.
class TObjListSortBase : public TObjBase {
public:
  const char* ClassName() const override { return "TObjListSortBase"; }
  // Numbers and amounts in keys are padded on the left so that they sort by value.
  virtual std::string GetSortKey(const TObjBase* item) const;
  int32_t Tag = 0;
};

// Objects that a TSortedObjList keeps in order; descendants implement all four.
class TSortedObjBase : public TObjStrmBase {
public:
  using TObjStrmBase::TObjStrmBase;
  const char* ClassName() const override { return "TSortedObjBase"; }
  virtual bool Equals(const TObjBase* obj) const;
  virtual bool Less(const TObjBase* obj) const;  // this object sorts before obj
  virtual std::unique_ptr<TSortedObjBase> MakeCopy() const;
  virtual std::string ObjToStr() const;
};

// Items ascending by Less, no two Equals. Saved and copied as a plain TObjList.
class TSortedObjList : public TObjList {
public:
  using TObjList::TObjList;
  const char* ClassName() const override { return "TSortedObjList"; }
  int32_t Find(const TSortedObjBase* obj, bool& found) const;
  // Inserts at its place; when an equal item is there the list is unchanged, false is returned
  // and obj stays with the caller.
  bool AddSorted(TSortedObjBase* obj);
  int32_t IndexOfEqual(const TSortedObjBase* obj) const;
  std::unique_ptr<TSortedObjList> MakeCopy() const;
};

// A string and the object attached to it. An attached object is the attacher's to free; one the
// item made itself (re-created from a file or copied by CopyTo) is freed with the item.
class TObjStringListItem : public TObjStrmBase {
public:
  TObjStringListItem();
  explicit TObjStringListItem(TStrmDskObj& stream);
  ~TObjStringListItem() override;
  static void* operator new(std::size_t size) { return PoolNew<TObjStringListItem>(size); }
  static void operator delete(void* p, std::size_t size) noexcept { PoolDelete<TObjStringListItem>(p, size); }
  const char* ClassName() const override { return "TObjStringListItem"; }
  uint16_t GetClassId() const override { return 113; }
  std::string GetTxtName() const override { return ClassName(); }
  void Save(TStrmDskObj& stream) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  bool ContainsText(const std::string& text, bool caseSensitive) const override;

  // The object this item made itself (loaded or copied) or was given, which goes with the item;
  // nullptr when none.
  const TObjBase* MadeObject() const { return OwnObject.get(); }
  // Makes Obj the item's object, going with the item; the object the item made or was given
  // before is freed (an attached one is not: see TObjStringList::ReplaceObject).
  void GiveObject(std::unique_ptr<TObjBase> obj);

  std::unique_ptr<TObjString> TheString;
  TObjBase* TheObject = nullptr;

protected:
  void SaveTxtValues(TObjTxtWriter& writer) const override;

private:
  std::unique_ptr<TObjBase> OwnObject;
};

class TObjStringList : public TObjStrmBase {
public:
  TObjStringList();
  explicit TObjStringList(TStrmDskObj& stream);
  const char* ClassName() const override { return "TObjStringList"; }
  uint16_t GetClassId() const override { return 111; }
  std::string GetTxtName() const override { return ClassName(); }
  // The class name alone, without the id the other stream objects show.
  std::string AsText() const override { return TObjBase::AsText(); }
  void Save(TStrmDskObj& stream) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  bool ContainsText(const std::string& text, bool caseSensitive) const override;
  void WriteToText(std::ostream& textFile, uint8_t indent) const override;
  void AddToOutline(TObjOutline& outline, int32_t level) const override;

  uint16_t GetCount() const;
  std::string GetString(int32_t index) const;  // empty beyond the count
  TObjStringListItem* GetItem(int32_t index) const;
  int32_t Add(const std::string& s);
  void Move(int32_t curIndex, int32_t newIndex);

  // Indexes are 16-bit and out of range when, read unsigned, they are not below the count (so a
  // negative one always is): the getters give nil or empty, the setters do nothing.
  void SetString(int16_t index, const std::string& s);
  TObjBase* GetObject(int16_t index) const;
  // Attaches Obj in place of the previous object, which is not freed. An attached object stays
  // the caller's until Clear(true).
  void SetObject(int16_t index, TObjBase* obj);
  int32_t AddObject(const std::string& s, TObjBase* obj);
  // Removes and frees item Index (0 <= Index < count) with its string; the attached object stays.
  void Delete(int32_t index);

  // For a list whose holder frees its objects with Clear(true): the caller never frees an object
  // the list holds, since a line may have made it itself (loaded from a file, copied) and frees it
  // with the line. These free the line's object whichever way it came, once: one the line made
  // or was given goes with it, an attached one is freed unless another line carries it too.
  // Removes item Index with its object.
  void DeleteWithObject(int32_t index);
  // Frees item Index's object so and gives the line Obj, which then goes with the line.
  void ReplaceObject(int16_t index, std::unique_ptr<TObjBase> obj);
  // A new line with Obj, which goes with the line.
  int32_t AddOwnedObject(const std::string& s, std::unique_ptr<TObjBase> obj);
  // The first item whose string equals S exactly (case counts); -1 when none.
  int32_t IndexOf(const std::string& s) const;
  // With FreeObjects the objects callers attached are freed too, each once; then all items go.
  void Clear(bool freeObjects);
  void ClearStrings() { Clear(false); }

  std::unique_ptr<TObjList> TheList;  // of TObjStringListItem

protected:
  void SaveTxtValues(TObjTxtWriter& writer) const override;

private:
  static TObjBase* ReadItem(TStrmDskObj& stream);
  void JudgeItems(TStrmDskObj& stream);
};
