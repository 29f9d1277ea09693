// The registry object over the hive store.
#include "base/registry.h"

#include <cerrno>

#include "base/collectchanges.h"
#include "base/sysmulti.h"

void TRegistry::SetRootKey(TRegHive root) {
  CloseKey();
  Root = root;
}

std::string TRegistry::Resolve(const std::string& key) const {
  if (!key.empty() && key.front() == '\\') return RegStoreTidyKey(key);
  if (!Open || Path.empty()) return RegStoreTidyKey(key);
  return RegStoreTidyKey(Path + "\\" + key);
}

bool TRegistry::OpenKey(const std::string& key, bool canCreate) {
  const std::string path = Resolve(key);
  const bool ok = canCreate ? RegStoreCreateKey(Root, path) : RegStoreKeyExists(Root, path);
  if (!ok) return false;
  Open = true;
  Writable = true;
  Path = path;
  return true;
}

bool TRegistry::OpenKeyReadOnly(const std::string& key) {
  const std::string path = Resolve(key);
  if (!RegStoreKeyExists(Root, path)) return false;
  Open = true;
  Writable = false;
  Path = path;
  return true;
}

void TRegistry::CloseKey() {
  Open = false;
  Writable = false;
  Path.clear();
}

bool TRegistry::CreateKey(const std::string& key) { return RegStoreCreateKey(Root, Resolve(key)); }

bool TRegistry::DeleteKey(const std::string& key) {
  const std::string path = Resolve(key);
  if (path.empty()) return false;
  return RegStoreDeleteKey(Root, path);
}

bool TRegistry::KeyExists(const std::string& key) const { return RegStoreKeyExists(Root, Resolve(key)); }

void TRegistry::GetKeyNames(std::vector<std::string>& strings) const {
  if (!RegStoreKeyNames(Root, Open ? Path : std::string(), strings)) strings.clear();
}

bool TRegistry::HasSubKeys() const {
  std::vector<std::string> names;
  GetKeyNames(names);
  return !names.empty();
}

bool TRegistry::Get(const std::string& name, TRegValue& value) const {
  return RegStoreReadValue(Root, Open ? Path : std::string(), name, value);
}

void TRegistry::Put(const std::string& name, const TRegValue& value) {
  if (Pending) Pending->push_back({name, value});
  else Store({{name, value}});
}

void TRegistry::Store(const std::vector<TRegEdit>& values) {
  if ((Open && !Writable) || !RegStoreWriteValues(Root, Open ? Path : std::string(), values)) {
    // A store file that could not be written is as it was; the user learns which file and why.
    const int err = errno;
    std::string names;
    for (const auto& v : values) names += (names.empty() ? "" : ", ") + v.Name;
    if ((!Open || Writable) && (err == ENOSPC || err == EDQUOT || err == EACCES || err == EPERM || err == EROFS || err == EIO))
      throw ERegistryException((!Hvad.empty() ? Hvad : (values.size() == 1 ? "Indstillingen " : "Indstillingerne ") + names) +
                               " kunne ikke gemmes i " + RegStoreFile(Root) + ": " + WriteErrorCause(err) +
                               ". Filen er som før.");
    throw ERegistryException("Failed to set data for '" + names + "'");
  }
}

void TRegistry::Change(const std::function<void()>& changes) {
  const auto values = CollectChanges(Pending, changes);
  if (!values.empty()) Store(values);
}

bool TRegistry::ValueExists(const std::string& name) const {
  TRegValue v;
  return Get(name, v);
}

bool TRegistry::DeleteValue(const std::string& name) {
  if (Open && !Writable) return false;
  if (Pending) {
    if (!ValueExists(name)) return false;
    Pending->push_back({name, std::nullopt});
    return true;
  }
  return RegStoreDeleteValue(Root, Open ? Path : std::string(), name);
}

void TRegistry::GetValueNames(std::vector<std::string>& strings) const {
  if (!RegStoreValueNames(Root, Open ? Path : std::string(), strings)) strings.clear();
}

bool TRegistry::GetDataInfo(const std::string& name, TRegDataInfo& info) const {
  TRegValue v;
  info = TRegDataInfo();
  if (!Get(name, v)) return false;
  switch (v.Type) {
    case TRegType::String:
      info.RegData = TRegDataType::rdString;
      info.DataSize = static_cast<int>(v.Data.size()) + 1;
      break;
    case TRegType::ExpandString:
      info.RegData = TRegDataType::rdExpandString;
      info.DataSize = static_cast<int>(v.Data.size()) + 1;
      break;
    case TRegType::Integer:
      info.RegData = TRegDataType::rdInteger;
      info.DataSize = 4;
      break;
    case TRegType::Binary:
      info.RegData = TRegDataType::rdBinary;
      info.DataSize = static_cast<int>(v.Data.size());
      break;
  }
  return true;
}

TRegDataType TRegistry::GetDataType(const std::string& name) const {
  TRegDataInfo info;
  GetDataInfo(name, info);
  return info.RegData;
}

std::string TRegistry::ReadString(const std::string& name) const {
  TRegValue v;
  if (!Get(name, v)) return {};
  if (v.Type != TRegType::String && v.Type != TRegType::ExpandString)
    throw ERegistryException("Invalid data type for '" + name + "'");
  return v.Data;
}

int32_t TRegistry::ReadInteger(const std::string& name) const {
  TRegValue v;
  if (!Get(name, v)) throw ERegistryException("Failed to get data for '" + name + "'");
  if (v.Type != TRegType::Integer) throw ERegistryException("Invalid data type for '" + name + "'");
  return v.Int;
}

bool TRegistry::ReadBool(const std::string& name) const { return ReadInteger(name) != 0; }

std::string TRegistry::ReadBinaryData(const std::string& name) const {
  TRegValue v;
  if (!Get(name, v)) throw ERegistryException("Failed to get data for '" + name + "'");
  if (v.Type != TRegType::Binary) throw ERegistryException("Invalid data type for '" + name + "'");
  return v.Data;
}

void TRegistry::WriteString(const std::string& name, const std::string& value) {
  Put(name, TRegValue{TRegType::String, value, 0});
}

void TRegistry::WriteExpandString(const std::string& name, const std::string& value) {
  Put(name, TRegValue{TRegType::ExpandString, value, 0});
}

void TRegistry::WriteInteger(const std::string& name, int32_t value) {
  Put(name, TRegValue{TRegType::Integer, {}, value});
}

void TRegistry::WriteBool(const std::string& name, bool value) { WriteInteger(name, value ? 1 : 0); }

void TRegistry::WriteBinaryData(const std::string& name, const std::string& bytes) {
  Put(name, TRegValue{TRegType::Binary, bytes, 0});
}
