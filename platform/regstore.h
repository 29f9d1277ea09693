// The registry: keys and typed values in two hives, as on Windows. Each hive is one INI-format
// file in the registry folder (platform/folders.h); a write replaces the file whole under a lock,
// so readers in other processes see either the old or the new hive. Both hives lie in the
// user's own registry folder: there is no machine-wide store to share between users.
// Key paths are "\"-separated and compared without regard to case; leading, trailing and doubled
// separators are ignored. The empty value name is the key's default value.
// Failures return false with errno set (ENOENT for a missing key or value).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class TRegHive : uint8_t { CurrentUser = 0, LocalMachine = 1 };

enum class TRegType : uint8_t { String, ExpandString, Integer, Binary };

struct TRegValue {
  TRegType Type = TRegType::String;
  std::string Data;  // String, ExpandString (UTF-8) and Binary (bytes)
  int32_t Int = 0;   // Integer
};

std::string RegStoreFile(TRegHive hive);

// While one lives, the reads of a hive in this process share one look at its file: the first
// read looks, the later ones take what it found. A tool's run so reads its settings as they stood
// at its first read, at one look instead of one per setting; a change by another program meanwhile
// is read by the next run. A write of the hive through the store makes the next read look again.
// Scopes nest; the sharing ends with the outermost.
class TRegStoreReadScope {
public:
  TRegStoreReadScope();
  ~TRegStoreReadScope();
  TRegStoreReadScope(const TRegStoreReadScope&) = delete;
  TRegStoreReadScope& operator=(const TRegStoreReadScope&) = delete;
};
// A key path as the store names it: the parts between backslashes, empty ones left out.
std::string RegStoreTidyKey(const std::string& key);

bool RegStoreKeyExists(TRegHive hive, const std::string& key);
// Creates the key and, implicitly, its parents; true when it exists afterwards.
bool RegStoreCreateKey(TRegHive hive, const std::string& key);
// Deletes the key with all its sub-keys and values.
bool RegStoreDeleteKey(TRegHive hive, const std::string& key);

bool RegStoreReadValue(TRegHive hive, const std::string& key, const std::string& name,
                       TRegValue& value);
// Creates the key when missing.
bool RegStoreWriteValue(TRegHive hive, const std::string& key, const std::string& name,
                        const TRegValue& value);
// One change of a batch: the value written, or deleted when Value is empty (a missing value is
// then left missing).
struct TRegEdit {
  std::string Name;
  std::optional<TRegValue> Value;
};
// Several values of one key changed in one replacement of the hive: all of them or none.
bool RegStoreWriteValues(TRegHive hive, const std::string& key, const std::vector<TRegEdit>& edits);
bool RegStoreDeleteValue(TRegHive hive, const std::string& key, const std::string& name);

// Names of the key's values, and of its direct sub-keys, in stored order.
bool RegStoreValueNames(TRegHive hive, const std::string& key, std::vector<std::string>& names);
bool RegStoreKeyNames(TRegHive hive, const std::string& key, std::vector<std::string>& names);
