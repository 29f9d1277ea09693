// Settings with registry first and the old INI files as fall-back and mirror.
#include "base/regini.h"

#include <initializer_list>
#include <mutex>
#include <string_view>

#include "base/inifiles.h"
#include "base/progpaths.h"
#include "base/prompt.h"
#include "base/registry.h"
#include "base/sysregi.h"

namespace {

const std::string kMaker = "Software\\Zazereru Dudidazedu\\";

std::mutex& TitleMutex() {
  static std::mutex m;
  return m;
}
std::string& Title() {
  static std::string t = cTaxModuleTitle;
  return t;
}

bool IniGiven(const std::string& file, const std::string& section, const std::string& key) {
  return !file.empty() && !section.empty() && !key.empty();
}

// The INI key of a setting that has just been read goes; a file we may not change keeps it,
// and the value read stands.
void DropIniKey(bool deleteIni, const std::string& file, const std::string& section,
                const std::string& key) {
  if (!deleteIni || !IniGiven(file, section, key)) return;
  try {
    DeleteIniKey(file, section, key);
  } catch (const EIniFileException&) {
  }
}

std::string Shown(bool v) { return v ? "-1" : "0"; }
std::string Shown(int32_t v) { return std::to_string(v); }
const std::string& Shown(const std::string& v) { return v; }

template <class T, class ReadIni, class WriteIni, class WriteReg>
void WriteSetting(bool writeRegistry, uint8_t root, const std::string& program, uint8_t scope,
                  const std::string& regKey, const std::string& regValue, bool skipIni,
                  const std::string& iniFile, const std::string& iniSection,
                  const std::string& iniKey, const T& value, bool& warned, bool& ok,
                  ReadIni readIni, WriteIni writeIni, WriteReg writeReg) {
  if (writeRegistry) writeReg(root, GetSettingsRegKey(scope, program, regKey), regValue, value);
  if (skipIni || !IniGiven(iniFile, iniSection, iniKey)) return;
  const T old = readIni(iniFile, iniSection, iniKey, T{});
  if (old == value) return;
  try {
    writeIni(iniFile, iniSection, iniKey, value);
  } catch (const EIniFileException&) {
    if (!warned) {
      ShowSettingWriteFailed(TIniFile(iniFile).FileName(), iniSection, iniKey, Shown(old),
                             Shown(value));
      warned = true;
    }
    ok = false;
  }
}

}  // namespace

std::string ApplicationTitle() {
  std::lock_guard<std::mutex> g(TitleMutex());
  return Title();
}

void SetApplicationTitle(const std::string& title) {
  std::lock_guard<std::mutex> g(TitleMutex());
  Title() = title;
}

namespace {

// The maker's key, then the parts: one string made in one piece (every setting read makes one).
std::string MakerKey(std::initializer_list<std::string_view> parts) {
  std::size_t n = kMaker.size();
  for (const std::string_view p : parts) n += p.size();
  std::string key;
  key.reserve(n);
  key.append(kMaker);
  for (const std::string_view p : parts) key.append(p);
  return key;
}

}  // namespace

std::string BuildCommonRegKey(const std::string& name) { return MakerKey({"Fælles indstillinger\\", name}); }

std::string BuildRegKey(const std::string& program, const std::string& name) {
  return MakerKey({program, "\\", name});
}

std::string BuildProgramCommonRegKey(const std::string& program, const std::string& name) {
  return MakerKey({program, " Fælles indstillinger\\", name});
}

bool RegKeyExistsUnderMaker(uint8_t root, const std::string& subPath) {
  return RegDBKeyExists(root, kMaker + subPath);
}

std::string GetSettingsRegKey(uint8_t scope, const std::string& program, const std::string& name) {
  switch (scope) {
    case 0: return BuildCommonRegKey(name);
    case 1: return BuildRegKey(ApplicationTitle(), name);
    case 2: return BuildRegKey(program, name);
    case 3: return BuildProgramCommonRegKey(program, name);
    default: return {};
  }
}

bool ReadBoolSetting(uint8_t root, const std::string& program, uint8_t scope,
                     const std::string& regKey, const std::string& regValue,
                     const std::string& iniFile, const std::string& iniSection,
                     const std::string& iniKey, bool deleteIni, bool defaultValue) {
  const std::string key = GetSettingsRegKey(scope, program, regKey);
  bool result = defaultValue;
  // The key is opened once and asked for the value; a value it lacks leaves the INI file's.
  if (const auto reg = GetRegDB(root, key, regValue, 1)) result = reg->ReadBool(regValue);
  else if (IniGiven(iniFile, iniSection, iniKey)) result = ReadIniBool(iniFile, iniSection, iniKey, defaultValue);
  DropIniKey(deleteIni, iniFile, iniSection, iniKey);
  return result;
}

int32_t ReadIntSetting(uint8_t root, const std::string& program, uint8_t scope,
                       const std::string& regKey, const std::string& regValue,
                       const std::string& iniFile, const std::string& iniSection,
                       const std::string& iniKey, bool deleteIni, int32_t defaultValue) {
  const std::string key = GetSettingsRegKey(scope, program, regKey);
  int32_t result = defaultValue;
  if (const auto reg = GetRegDB(root, key, regValue, 1)) result = reg->ReadInteger(regValue);
  else if (IniGiven(iniFile, iniSection, iniKey)) result = ReadIniInt(iniFile, iniSection, iniKey, defaultValue);
  DropIniKey(deleteIni, iniFile, iniSection, iniKey);
  return result;
}

std::string ReadStrSetting(uint8_t root, const std::string& program, uint8_t scope,
                           const std::string& regKey, const std::string& regValue,
                           const std::string& iniFile, const std::string& iniSection,
                           const std::string& iniKey, bool deleteIni,
                           const std::string& defaultValue) {
  const std::string key = GetSettingsRegKey(scope, program, regKey);
  std::string result = defaultValue;
  if (const auto reg = GetRegDB(root, key, regValue, 1)) result = reg->ReadString(regValue);
  else if (IniGiven(iniFile, iniSection, iniKey)) result = ReadIniStr(iniFile, iniSection, iniKey, defaultValue);
  DropIniKey(deleteIni, iniFile, iniSection, iniKey);
  return result;
}

void WriteBoolSetting(bool writeRegistry, uint8_t root, const std::string& program, uint8_t scope,
                      const std::string& regKey, const std::string& regValue, bool skipIni,
                      const std::string& iniFile, const std::string& iniSection,
                      const std::string& iniKey, bool value, bool& warned, bool& ok) {
  WriteSetting<bool>(writeRegistry, root, program, scope, regKey, regValue, skipIni, iniFile,
                     iniSection, iniKey, value, warned, ok, ReadIniBool, WriteIniBool,
                     WriteBoolToRegDB);
}

void WriteIntSetting(bool writeRegistry, uint8_t root, const std::string& program, uint8_t scope,
                     const std::string& regKey, const std::string& regValue, bool skipIni,
                     const std::string& iniFile, const std::string& iniSection,
                     const std::string& iniKey, int32_t value, bool& warned, bool& ok) {
  WriteSetting<int32_t>(writeRegistry, root, program, scope, regKey, regValue, skipIni, iniFile,
                        iniSection, iniKey, value, warned, ok, ReadIniInt, WriteIniInt,
                        WriteIntToRegDB);
}

void WriteStrSetting(bool writeRegistry, uint8_t root, const std::string& program, uint8_t scope,
                     const std::string& regKey, const std::string& regValue, bool skipIni,
                     const std::string& iniFile, const std::string& iniSection,
                     const std::string& iniKey, const std::string& value, bool& warned, bool& ok) {
  WriteSetting<std::string>(writeRegistry, root, program, scope, regKey, regValue, skipIni,
                            iniFile, iniSection, iniKey, value, warned, ok, ReadIniStr,
                            WriteIniStr, WriteStrToRegDB);
}

void WriteStrRegSettingWhenChanged(uint8_t root, const std::string& program, uint8_t scope,
                                   const std::string& regKey, const std::string& regValue, const std::string& value) {
  // A text no setting holds stands for a missing value.
  const std::string missing(1, '\0');
  if (ReadStrSetting(root, program, scope, regKey, regValue, "", "", "", false, missing) == value) return;
  bool warned = false, ok = true;
  WriteStrSetting(true, root, program, scope, regKey, regValue, true, "", "", "", value, warned, ok);
}

void WriteBoolRegSetting(uint8_t root, const std::string& program, uint8_t scope,
                         const std::string& groupName, const std::string& valueName, bool value) {
  bool warned = false, ok = true;
  WriteBoolSetting(true, root, program, scope, groupName, valueName, true, "", "", "", value,
                   warned, ok);
}

void ShowSettingWriteFailed(const std::string& iniFile, const std::string& iniSection,
                            const std::string& iniKey, const std::string& oldValue,
                            const std::string& newValue) {
  ShowWarning("Programmet har forsøgt at ændre\r\n"
              "\r\n"
              "Feltet: " + iniKey + "\r\n"
              "I section: " + iniSection + "\r\n"
              "I filen: " + iniFile + "\r\n"
              "Fra: " + oldValue + "\r\n"
              "Til: " + newValue + "\r\n"
              "\r\n"
              "Pga. manglende adgang til filen kunne ændringen ikke gennemføres.\r\n"
              "Ændringen bør foretages af en bruger med administrator-rettigheder.");
}

bool& IndstillingFortalt() {
  static bool fortalt = false;
  return fortalt;
}

void IndstillingIkkeGemt(const std::exception& e) noexcept {
  if (IndstillingFortalt()) return;
  IndstillingFortalt() = true;
  // Called from destructors too: the notice never raises out of here.
  try {
    ShowError(e.what());
  } catch (...) {
  }
}

bool GemIndstilling(const std::function<void()>& skriv) {
  try {
    skriv();
    return true;
  } catch (const ERegistryException& e) {
    IndstillingIkkeGemt(e);
    return false;
  }
}

bool UseKundeliste(int batchMode) {
  if (batchMode == 33) return true;
  const TIniFile kv(KvIniFile());
  if (kv.ReadBool("Kundeliste", "VaelgBrugKundeliste", true))
    return ReadBoolSetting(0, "", 0, "Kundeliste", "BrugKundeliste", KvIniFile(), "Kundeliste",
                           "BrugKundeliste", false, true);
  return kv.ReadBool("Kundeliste", "BrugKundeliste", true);
}
