// The settings framework: reading, writing and exchanging a setting's value, the registry and
// INI stores of each kind, and the container.
#include "accounts/core/settings/settings.h"

#include "base/inifiles.h"
#include "base/sysregi.h"

namespace {

[[noreturn]] void ThrowNoIO(const std::string& name) {
  throw TSettingException("SettingIO not set on setting " + name);
}

// The first of Kinds (store classes) whose setting kind the setting is, made from Args.
template <class... Kinds, class... Args>
std::unique_ptr<TSettingIO> CreateSettingIO(const TSetting& setting, const Args&... args) {
  std::unique_ptr<TSettingIO> io;
  ((dynamic_cast<const typename Kinds::Setting*>(&setting) && (io = std::make_unique<Kinds>(args...))) ||
   ...);
  if (!io) throw TSettingException("Unknown setting");
  return io;
}

}  // namespace

void ThrowSettingNotRead() {
  throw TSettingException("Error! Tried to access value prior to first attempt to read it");
}

void ThrowWrongSettingKind(const std::string& name, const char* kindName) {
  throw TSettingException("Setting " + name + " is not " + kindName);
}

TSetting::TSetting(const std::string& name, bool readOnce) : Name(name), ReadOnce(readOnce) {}

TSetting::~TSetting() = default;

void TSetting::SetIO(std::unique_ptr<TSettingIO> io) {
  IO = std::move(io);
  Load();
}

void TSetting::SetImportIO(std::unique_ptr<TSettingIO> io) { ImportIO = std::move(io); }

void TSetting::Load() {
  if (!IO) ThrowNoIO(Name);
  if (!ReadOnce || ReadCount == 0) IO->Read(*this);
  ++ReadCount;
}

bool TSetting::NeedsSave() const { return IO && IO->Differs(*this); }

void TSetting::Save() {
  if (!IO) ThrowNoIO(Name);
  IO->Write(*this);
}

void TSetting::SaveTo(TSettingIO* io) {
  if (!io) return;
  Load();
  io->Write(*this);
}

bool TSetting::LoadFrom(TSettingIO* io) {
  if (!io || !io->ValueExists()) return false;
  io->Read(*this);
  Save();
  if (OnImport) OnImport(*this);
  return true;
}

bool TSetting::TakeOver() { return LoadFrom(ImportIO.get()); }

TIniSettingIO::TIniSettingIO(const std::string& fileName, const std::string& section,
                             const std::string& ident)
    : FileName(fileName), Section(section), Ident(ident) {}

bool TIniSettingIO::ValueExists() const {
  return TIniFile(ResolveIniName(FileName)).ValueExists(Section, Ident);
}

std::string TIniSettingIO::Fetch(const TStringSetting&, const std::string& fallback) const {
  return ReadIniStr(FileName, Section, Ident, fallback);
}
bool TIniSettingIO::Fetch(const TBooleanSetting&, bool fallback) const {
  return ReadIniBool(FileName, Section, Ident, fallback);
}
int32_t TIniSettingIO::Fetch(const TIntegerSetting&, int32_t fallback) const {
  return ReadIniInt(FileName, Section, Ident, fallback);
}
double TIniSettingIO::Fetch(const TDoubleSetting&, double fallback) const {
  return ReadIniFloat(FileName, Section, Ident, fallback);
}
double TIniSettingIO::Fetch(const TDateTimeSetting&, double fallback) const {
  return ReadIniFloat(FileName, Section, Ident, fallback);
}
void TIniSettingIO::Store(const TStringSetting&, const std::string& value) {
  WriteIniStr(FileName, Section, Ident, value);
}
void TIniSettingIO::Store(const TBooleanSetting&, bool value) {
  WriteIniBool(FileName, Section, Ident, value);
}
void TIniSettingIO::Store(const TIntegerSetting&, int32_t value) {
  WriteIniInt(FileName, Section, Ident, value);
}
void TIniSettingIO::Store(const TDoubleSetting&, double value) {
  WriteIniFloat(FileName, Section, Ident, value);
}
void TIniSettingIO::Store(const TDateTimeSetting&, double value) {
  WriteIniFloat(FileName, Section, Ident, value);
}

TRegSettingIO::TRegSettingIO(uint8_t rootKey, const std::string& key, const std::string& valueName)
    : RootKey(rootKey), Key(key), ValueName(valueName) {}

bool TRegSettingIO::ValueExists() const { return RegDBValueExists(RootKey, Key, ValueName); }

std::string TRegSettingIO::Fetch(const TStringSetting&, const std::string& fallback) const {
  return ReadStrFromRegDB(RootKey, Key, ValueName, fallback);
}
bool TRegSettingIO::Fetch(const TBooleanSetting&, bool fallback) const {
  return ReadBoolFromRegDB(RootKey, Key, ValueName, fallback);
}
int32_t TRegSettingIO::Fetch(const TIntegerSetting&, int32_t fallback) const {
  return ReadIntFromRegDB(RootKey, Key, ValueName, fallback);
}
double TRegSettingIO::Fetch(const TDoubleSetting&, double fallback) const {
  return ReadFloatFromRegDB(RootKey, Key, ValueName, fallback);
}
double TRegSettingIO::Fetch(const TDateTimeSetting&, double fallback) const {
  return ReadDateTimeFromRegDB(RootKey, Key, ValueName, fallback);
}
void TRegSettingIO::Store(const TStringSetting&, const std::string& value) {
  WriteStrToRegDB(RootKey, Key, ValueName, value);
}
void TRegSettingIO::Store(const TBooleanSetting&, bool value) {
  WriteBoolToRegDB(RootKey, Key, ValueName, value);
}
void TRegSettingIO::Store(const TIntegerSetting&, int32_t value) {
  WriteIntToRegDB(RootKey, Key, ValueName, value);
}
void TRegSettingIO::Store(const TDoubleSetting&, double value) {
  WriteFloatToRegDB(RootKey, Key, ValueName, value);
}
void TRegSettingIO::Store(const TDateTimeSetting&, double value) {
  WriteDateTimeToRegDB(RootKey, Key, ValueName, value);
}

std::unique_ptr<TSettingIO> CreateIniSettingIO(const std::string& fileName,
                                               const std::string& section,
                                               const TSetting& setting) {
  return CreateSettingIO<TStringIniSettingIO, TBoolIniSettingIO, TIntIniSettingIO,
                         TDoubleIniSettingIO, TDateTimeIniSettingIO>(setting, fileName, section,
                                                                     setting.Name);
}

std::unique_ptr<TSettingIO> CreateRegSettingIO(uint8_t rootKey, const std::string& key,
                                               const TSetting& setting) {
  return CreateSettingIO<TStringRegSettingIO, TBoolRegSettingIO, TIntRegSettingIO,
                         TDoubleRegSettingIO, TDateTimeRegSettingIO>(setting, rootKey, key,
                                                                     setting.Name);
}

TSettingContainer::~TSettingContainer() {
  // In the order they were added.
  for (auto& setting : List) setting.reset();
}

TSetting* TSettingContainer::FindSetting(const std::string& name) const {
  for (const auto& setting : List)
    if (setting->Name == name) return setting.get();
  return nullptr;
}

void TSettingContainer::TakeOverAll() {
  for (const auto& setting : List) setting->TakeOver();
}
