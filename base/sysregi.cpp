// Registry and INI single-value routines.
#include "base/sysregi.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>

#include "base/inifiles.h"
#include "base/regini.h"
#include "base/sysmulti.h"
#include "base/tpstring.h"
#include "platform/atomicfile.h"
#include "platform/folders.h"

namespace {

TRegHive HiveOf(uint8_t root) { return root == 1 ? TRegHive::LocalMachine : TRegHive::CurrentUser; }

// Runs Work and raises any failure again as ERegistryException with Prefix in front.
template <class F>
auto Guarded(const char* prefix, F work) -> decltype(work()) {
  try {
    return work();
  } catch (const std::exception& e) {
    throw ERegistryException(std::string(prefix) + e.what());
  }
}

TIniFile IniOf(const std::string& iniFile) { return TIniFile(ResolveIniName(iniFile)); }

}  // namespace

std::unique_ptr<TRegistry> CreateRegistry(uint8_t root) {
  return std::make_unique<TRegistry>(HiveOf(root));
}

std::unique_ptr<TRegistry> GetRegDB(uint8_t root, const std::string& key, const std::string& value,
                                    uint8_t mode) {
  return Guarded("SysRegi.GetRegDB: ", [&]() -> std::unique_ptr<TRegistry> {
    auto reg = CreateRegistry(root);
    if (mode == 0) return reg->OpenKey(key, true) ? std::move(reg) : nullptr;
    // Opening the key for reading finds whether it exists.
    if (mode == 1 && reg->OpenKeyReadOnly(key) && reg->ValueExists(value))
      return reg;
    return nullptr;
  });
}

std::string GetAppRegKey(const std::string& name) { return BuildRegKey(ApplicationTitle(), name); }

bool RegDBValueExists(uint8_t root, const std::string& key, const std::string& value) {
  return Guarded("SysRegi.RegDBValueExists: ", [&] {
    auto reg = CreateRegistry(root);
    return reg->OpenKeyReadOnly(key) && reg->ValueExists(value);
  });
}

bool RegDBKeyExists(uint8_t root, const std::string& key) {
  return Guarded("SysRegi.RegDBKeyExists: ", [&] { return CreateRegistry(root)->KeyExists(key); });
}

bool DeleteRegDBKey(uint8_t root, const std::string& key) {
  return Guarded("SysRegi.RegDBKeyExists: ", [&] {
    auto reg = CreateRegistry(root);
    if (!reg->OpenKey(key, false)) return false;
    reg->CloseKey();
    return reg->DeleteKey(key);
  });
}

bool DeleteRegDBValue(uint8_t root, const std::string& key, const std::string& value) {
  return Guarded("SysRegi.DeleteRegDBValue: ", [&] {
    auto reg = CreateRegistry(root);
    if (!reg->KeyExists(key) || !reg->OpenKey(key, false) || !reg->ValueExists(value)) return false;
    return reg->DeleteValue(value);
  });
}

std::vector<std::string> GetRegDBValueNames(uint8_t root, const std::string& key) {
  return Guarded("SysRegi.RegDBKeyExists: ", [&] {
    std::vector<std::string> names;
    auto reg = CreateRegistry(root);
    if (reg->OpenKeyReadOnly(key)) reg->GetValueNames(names);
    return names;
  });
}

std::string ReadStrFromRegDB(uint8_t root, const std::string& key, const std::string& value,
                             const std::string& defaultValue) {
  auto reg = GetRegDB(root, key, value, 1);
  return reg ? reg->ReadString(value) : defaultValue;
}

bool ReadBoolFromRegDB(uint8_t root, const std::string& key, const std::string& name,
                       bool defaultValue) {
  auto reg = GetRegDB(root, key, name, 1);
  return reg ? reg->ReadBool(name) : defaultValue;
}

int32_t ReadIntFromRegDB(uint8_t root, const std::string& key, const std::string& name,
                         int32_t defaultValue) {
  auto reg = GetRegDB(root, key, name, 1);
  return reg ? reg->ReadInteger(name) : defaultValue;
}

namespace {

double ReadDouble(const TRegistry& reg, const std::string& name) {
  const std::string bytes = reg.ReadBinaryData(name);
  if (bytes.size() != sizeof(double)) throw ERegistryException("Invalid data type for '" + name + "'");
  double v = 0;
  std::memcpy(&v, bytes.data(), sizeof v);
  return v;
}

std::string DoubleBytes(double v) {
  std::string bytes(sizeof v, '\0');
  std::memcpy(bytes.data(), &v, sizeof v);
  return bytes;
}

}  // namespace

double ReadFloatFromRegDB(uint8_t root, const std::string& key, const std::string& name,
                          double defaultValue) {
  auto reg = GetRegDB(root, key, name, 1);
  return reg ? ReadDouble(*reg, name) : defaultValue;
}

double ReadDateTimeFromRegDB(uint8_t root, const std::string& key, const std::string& name,
                             double defaultValue) {
  return ReadFloatFromRegDB(root, key, name, defaultValue);
}

namespace {

// The key opened for writing; a key the store could not make (a full disk, no rights) is the
// user's to know about, with the setting and the cause.
TRegistry& Writable(std::unique_ptr<TRegistry>& reg, const std::string& key, const std::string& value) {
  if (!reg) {
    const int err = errno;
    throw ERegistryException("Indstillingen " + (value.empty() ? key : value) + " kunne ikke gemmes" +
                             (KnownWriteErrorCause(err) ? std::string(": ") + KnownWriteErrorCause(err) : std::string()) +
                             ". Indstillingerne er som før.");
  }
  return *reg;
}

}  // namespace

void WriteBoolToRegDB(uint8_t root, const std::string& key, const std::string& value, bool data) {
  auto reg = GetRegDB(root, key, value, 0);
  Writable(reg, key, value).WriteBool(value, data);
}

void WriteIntToRegDB(uint8_t root, const std::string& key, const std::string& value, int32_t data) {
  auto reg = GetRegDB(root, key, value, 0);
  Writable(reg, key, value).WriteInteger(value, data);
}

void WriteStrToRegDB(uint8_t root, const std::string& key, const std::string& value,
                     const std::string& data) {
  auto reg = GetRegDB(root, key, value, 0);
  Writable(reg, key, value).WriteString(value, data);
}

void ChangeRegDB(uint8_t root, const std::string& key, const std::function<void(TRegistry& reg)>& changes) {
  auto reg = GetRegDB(root, key, "", 0);
  TRegistry& r = Writable(reg, key, "");
  r.Change([&] { changes(r); });
}

void WriteStrListToRegDB(uint8_t root, const std::string& key, const std::string& prefix,
                         const std::vector<std::string>& values, bool clearRest) {
  ChangeRegDB(root, key, [&](TRegistry& r) {
    for (size_t i = 0; i < values.size(); ++i) r.WriteString(prefix + std::to_string(i + 1), values[i]);
    // Reads inside Change see the values as they were.
    for (size_t n = values.size() + 1; clearRest && r.ValueExists(prefix + std::to_string(n)); ++n)
      r.WriteString(prefix + std::to_string(n), "");
  });
}

void WriteFloatToRegDB(uint8_t root, const std::string& key, const std::string& value, double data) {
  auto reg = GetRegDB(root, key, value, 0);
  Writable(reg, key, value).WriteBinaryData(value, DoubleBytes(data));
}

void WriteDateTimeToRegDB(uint8_t root, const std::string& key, const std::string& value,
                          double data) {
  auto reg = GetRegDB(root, key, value, 0);
  Writable(reg, key, value).WriteBinaryData(value, DoubleBytes(data));
}

std::string GetWinDir() { return PlatformWindowsFolder() + "/"; }

std::string GetDefaultIniName() {
  // Upper case, as the program file is named on Windows.
  std::string stem = std::filesystem::path(PlatformProgramFile()).stem().string();
  for (char& c : stem)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return stem + ".INI";
}

std::string MakeDefaultIniName() {
  const std::string path = GetWinDir() + GetDefaultIniName();
  if (PlatformFileExists(FindFileNoCase(path))) return path;
  try {
    if (AtomicWriteFile(path, "")) return path;
  } catch (const std::exception&) {
  }
  return "";
}

std::string ResolveIniName(const std::string& iniFile) {
  return iniFile.empty() ? MakeDefaultIniName() : iniFile;
}

std::string ReadIniStr(const std::string& iniFile, const std::string& section,
                       const std::string& ident, const std::string& defaultValue) {
  return IniOf(iniFile).ReadString(section, ident, defaultValue);
}

bool ReadIniBool(const std::string& iniFile, const std::string& section, const std::string& ident,
                 bool defaultValue) {
  return IniOf(iniFile).ReadBool(section, ident, defaultValue);
}

int32_t ReadIniInt(const std::string& iniFile, const std::string& section, const std::string& ident,
                   int32_t defaultValue) {
  return IniOf(iniFile).ReadInteger(section, ident, defaultValue);
}

void WriteIniStr(const std::string& iniFile, const std::string& section, const std::string& ident,
                 const std::string& value) {
  IniOf(iniFile).WriteString(section, ident, value);
}

void WriteIniBool(const std::string& iniFile, const std::string& section, const std::string& ident,
                  bool value) {
  IniOf(iniFile).WriteBool(section, ident, value);
}

void WriteIniInt(const std::string& iniFile, const std::string& section, const std::string& ident,
                 int32_t value) {
  IniOf(iniFile).WriteInteger(section, ident, value);
}

void WriteIniList(const std::string& iniFile, const std::string& section, const std::string& prefix,
                  const std::vector<std::string>& values, bool clearRest) {
  TIniFile ini = IniOf(iniFile);
  ini.Change([&] {
    for (size_t i = 0; i < values.size(); ++i) ini.WriteString(section, prefix + std::to_string(i + 1), values[i]);
    // Reads inside Change see the file as it was.
    for (size_t n = values.size() + 1; clearRest; ++n) {
      const std::string key = prefix + std::to_string(n);
      if (ini.ReadString(section, key, "").empty()) break;
      ini.WriteString(section, key, "");
    }
  });
}

double ReadIniFloat(const std::string& iniFile, const std::string& section, const std::string& ident,
                    double defaultValue) {
  const TIniFile ini = IniOf(iniFile);
  if (!ini.ValueExists(section, ident)) return defaultValue;
  return StrToFloatDef(ini.ReadString(section, ident, ""), defaultValue);
}

void WriteIniFloat(const std::string& iniFile, const std::string& section, const std::string& ident,
                   double value) {
  // The shortest plain digits that read back as the same value, never an exponent.
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf, value == 0 ? 0.0 : value,
                               std::chars_format::fixed);
  const std::string_view text(buf, static_cast<size_t>(r.ptr - buf));
  IniOf(iniFile).WriteString(section, ident, ReplaceChar(text, '.', ','));
}

void EraseIniSection(const std::string& iniFile, const std::string& section) {
  IniOf(iniFile).EraseSection(section);
}

void DeleteIniKey(const std::string& iniFile, const std::string& section, const std::string& ident) {
  TIniFile ini = IniOf(iniFile);
  if (!ini.ValueExists(section, ident)) return;
  std::vector<std::string> keys;
  ini.ReadSection(section, keys);
  // The key and its emptied section go in one replacement of the file.
  const bool last = keys.size() == 1;
  ini.Change([&] {
    ini.DeleteKey(section, ident);
    if (last) ini.EraseSection(section);
  });
}
