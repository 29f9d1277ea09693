// The registry object the settings code works with: a root hive, an open key, typed values.
// It sits on the store of platform/regstore.h and raises ERegistryException where the
// Windows registry class does (wrong value type, a value that cannot be read or written).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/exception.h"
#include "platform/regstore.h"

class ERegistryException : public Exception {
public:
  using Exception::Exception;
};

enum class TRegDataType { rdUnknown, rdString, rdExpandString, rdInteger, rdBinary };

struct TRegDataInfo {
  TRegDataType RegData = TRegDataType::rdUnknown;
  int DataSize = 0;
};

class TRegistry {
public:
  explicit TRegistry(TRegHive root = TRegHive::CurrentUser) : Root(root) {}

  // What the values written are, in the user's words ("Vinduets placering og størrelse"), for the
  // message that they could not be saved; empty: the values' names.
  std::string Hvad;

  TRegHive RootKey() const { return Root; }
  // Closes the open key.
  void SetRootKey(TRegHive root);

  // A key that begins with "\" is taken from the root, any other below the open key.
  bool OpenKey(const std::string& key, bool canCreate);
  bool OpenKeyReadOnly(const std::string& key);
  void CloseKey();
  bool HasCurrentKey() const { return Open; }
  const std::string& CurrentPath() const { return Path; }

  bool CreateKey(const std::string& key);
  // With its sub-keys.
  bool DeleteKey(const std::string& key);
  bool KeyExists(const std::string& key) const;
  void GetKeyNames(std::vector<std::string>& strings) const;
  bool HasSubKeys() const;

  // Values of the open key (of the root when none is open).
  bool ValueExists(const std::string& name) const;
  bool DeleteValue(const std::string& name);
  void GetValueNames(std::vector<std::string>& strings) const;
  bool GetDataInfo(const std::string& name, TRegDataInfo& info) const;
  TRegDataType GetDataType(const std::string& name) const;

  // A missing string reads as empty; a missing integer, Boolean or binary value raises.
  std::string ReadString(const std::string& name) const;
  int32_t ReadInteger(const std::string& name) const;
  bool ReadBool(const std::string& name) const;
  std::string ReadBinaryData(const std::string& name) const;

  void WriteString(const std::string& name, const std::string& value);
  void WriteExpandString(const std::string& name, const std::string& value);
  void WriteInteger(const std::string& name, int32_t value);
  void WriteBool(const std::string& name, bool value);
  void WriteBinaryData(const std::string& name, const std::string& bytes);

  // The writes and value deletions Changes makes through this object go to the open key together
  // when it returns, in one replacement of the store: all of them or none. Reads inside see the
  // values as they were; a deletion there gives whether the value was there. An exception out of
  // Changes writes nothing.
  void Change(const std::function<void()>& changes);

private:
  std::string Resolve(const std::string& key) const;
  bool Get(const std::string& name, TRegValue& value) const;
  void Put(const std::string& name, const TRegValue& value);
  void Store(const std::vector<TRegEdit>& edits);

  TRegHive Root;
  bool Open = false;
  bool Writable = false;
  std::string Path;
  std::vector<TRegEdit>* Pending = nullptr;
};
