// Business objects: data objects that an edit dialog copies, compares, validates group by
// group, asks for warnings and sums without knowing their fields; and lists of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/exception.h"
#include "base/objbase.h"

class EBusinessObjError : public Exception {
public:
  using Exception::Exception;
};

class TBusinessObj;

// A typed list of business objects; with OwnsObjects, destroying the list frees the entries.
class TBusinessObjBasicList {
public:
  explicit TBusinessObjBasicList(bool ownsObjects = false) : OwnsObjects(ownsObjects) {}
  ~TBusinessObjBasicList();
  TBusinessObjBasicList(const TBusinessObjBasicList&) = delete;
  TBusinessObjBasicList& operator=(const TBusinessObjBasicList&) = delete;

  int Count() const { return static_cast<int>(FItems.size()); }
  TBusinessObj* Item(int i) const { return FItems.at(static_cast<size_t>(i)); }
  int Add(TBusinessObj* obj);
  int IndexOf(const TBusinessObj* obj) const;
  // Removes the first occurrence without freeing it; its former index or -1.
  int Remove(const TBusinessObj* obj);
  void Clear() { FItems.clear(); }
  const std::vector<TBusinessObj*>& Items() const { return FItems; }

  bool OwnsObjects;

private:
  std::vector<TBusinessObj*> FItems;
};

// Declares the class name and the assignment check of a business class.
#define KV_BUSINESS_CLASS(Class)                                                           \
  const char* ClassName() const override { return #Class; }                                \
  bool IsClassOf(const TBusinessObj& other) const override {                              \
    return dynamic_cast<const Class*>(&other) != nullptr;                                  \
  }

class TBusinessObj : public TObjStrmBase {
public:
  static constexpr uint16_t ClassId = 9000;

  explicit TBusinessObj(TBusinessObj* parent = nullptr);
  virtual ~TBusinessObj();
  TBusinessObj(const TBusinessObj&) = delete;
  TBusinessObj& operator=(const TBusinessObj&) = delete;

  const char* ClassName() const override { return "TBusinessObj"; }
  // Other is of this object's class or a descendant of it.
  virtual bool IsClassOf(const TBusinessObj&) const { return true; }
  uint16_t GetClassId() const override { return ClassId; }

  // The stream form: class id, CopyChildren, CompareMode, Name (32-bit length, then the bytes).
  // Nothing reads it back here; a stored descendant brings its own reader.
  void Save(TStrmDskObj& stream) const override;

  // What, Param and Mode pass unchanged from the edit dialog; the objects give them meaning.
  // Owner is whoever asks (the dialog or the list holding the object); Context is the caller's.
  virtual void Assign(const TBusinessObj& source, uint8_t mode, void* context, int32_t param);
  virtual bool IsSame(const TBusinessObj& other, uint8_t mode, void* context, int32_t param) const;
  virtual TBusinessObj* CreateNew(TBusinessObj* parent) const;
  virtual void Changed() {}
  virtual bool Validate(void* owner, uint8_t what, int32_t& errField, std::string& errMsg,
                        int32_t param, uint8_t mode);
  virtual bool ValidateField(void* owner, uint8_t what, std::vector<std::string>& messages,
                             int32_t param, uint8_t mode);
  virtual void GetAmount(void* owner, uint8_t what, double& value, int32_t param, uint8_t mode);

  void SetParent(TBusinessObj* newParent);
  TBusinessObj* Parent() const { return FParent; }
  const TBusinessObjBasicList& Children() const { return FChildren; }

  uint8_t CopyChildren = 0;
  uint8_t CompareMode = 0;  // 0 class only, 1 children by identity, 2 children by IsSame
  // The class name until one is set.
  std::string Name() const { return FNameSet ? FName : std::string(ClassName()); }
  void SetName(const std::string& name) {
    FName = name;
    FNameSet = true;
  }

private:
  std::string FName;
  bool FNameSet = false;
  TBusinessObj* FParent = nullptr;
  TBusinessObjBasicList FChildren{false};
};

class TBusinessObjList : public TBusinessObj {
public:
  static constexpr uint16_t ClassId = 9001;
  KV_BUSINESS_CLASS(TBusinessObjList)

  explicit TBusinessObjList(TBusinessObj* parent = nullptr);
  ~TBusinessObjList() override;

  uint16_t GetClassId() const override { return ClassId; }
  // Then the items (16-bit count, each with its class id), OwnsItems, PrefixItemNames.
  void Save(TStrmDskObj& stream) const override;

  void Clear(bool freeItems);
  int Count() const { return FItems.Count(); }
  TBusinessObj* Item(int i) const { return FItems.Item(i); }
  int Add(TBusinessObj* item) { return FItems.Add(item); }
  int Remove(TBusinessObj* item) { return FItems.Remove(item); }

  void Assign(const TBusinessObj& source, uint8_t mode, void* context, int32_t param) override;
  bool IsSame(const TBusinessObj& other, uint8_t mode, void* context, int32_t param) const override;
  TBusinessObj* CreateNew(TBusinessObj* parent) const override;
  bool Validate(void* owner, uint8_t what, int32_t& errField, std::string& errMsg,
                int32_t param, uint8_t mode) override;
  bool ValidateField(void* owner, uint8_t what, std::vector<std::string>& messages,
                     int32_t param, uint8_t mode) override;
  void GetAmount(void* owner, uint8_t what, double& value, int32_t param, uint8_t mode) override;

  uint8_t KeepParents = 0;
  uint8_t OwnsItems = 0;
  uint8_t PrefixItemNames = 1;

private:
  TBusinessObjBasicList FItems{false};
};
