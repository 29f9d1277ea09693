// The accounts module's user options as named, typed settings: a setting reads its value from
// its store (a registry value or an INI key), keeps it in memory and writes a changed value back
// at once; a value can be taken over from a second store (last year's key) and every value can be
// written to and read from a settings file. The container owns the settings and finds one by name.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "base/exception.h"

class TSettingException : public Exception {
public:
  using Exception::Exception;
};

class TSettingIO;

class TSetting {
public:
  TSetting(const std::string& name, bool readOnce);
  virtual ~TSetting();
  TSetting(const TSetting&) = delete;
  TSetting& operator=(const TSetting&) = delete;

  // Takes the store over and reads the value from it at once.
  void SetIO(std::unique_ptr<TSettingIO> io);
  void SetImportIO(std::unique_ptr<TSettingIO> io);

  // Reads from the main store at the first request (every request unless ReadOnce) and counts
  // the request. Raises when there is no main store.
  void Load();
  bool NeedsSave() const;
  void Save();

  // The given stores stay the caller's. SaveTo does nothing without a store; LoadFrom is false,
  // with nothing changed, when the store is missing or holds no value, and otherwise writes the
  // value into the main store and calls OnImport.
  void SaveTo(TSettingIO* io);
  bool LoadFrom(TSettingIO* io);
  bool TakeOver();

  std::string Name;
  bool ReadOnce;
  int32_t ReadCount = 0;
  std::unique_ptr<TSettingIO> IO;
  std::unique_ptr<TSettingIO> ImportIO;
  std::function<void(TSetting&)> OnImport;
};

[[noreturn]] void ThrowSettingNotRead();

// The part the five kinds share; Self is the kind, V its value.
template <class Self, class V>
class TValueSetting : public TSetting {
public:
  using ValueType = V;
  using TChangeHandler = std::function<void(Self&, const V&)>;

  TValueSetting(const std::string& name, bool readOnce, const V& defaultValue)
      : TSetting(name, readOnce), Default(defaultValue), Value(defaultValue) {}

  V GetValue() {
    Load();
    return CurrentValue();
  }
  // OnChange comes before the write; the write happens whenever the store lacks this value.
  void SetValue(const V& value) {
    AssignValue(value);
    if (NeedsSave()) Save();
  }
  // Raises while the value has never been read.
  const V& CurrentValue() const {
    if (ReadCount == 0) ThrowSettingNotRead();
    return Value;
  }
  // Exact comparison; no store is touched.
  void AssignValue(const V& value) {
    if (value == Value) return;
    Value = value;
    if (OnChange) OnChange(static_cast<Self&>(*this), Value);
  }
  // A handler is called at once with the current value, so what it copies the value into holds
  // it from then on.
  void SetOnChange(TChangeHandler handler) {
    if (!handler) {
      OnChange = nullptr;
      return;
    }
    const V current = CurrentValue();
    OnChange = std::move(handler);
    OnChange(static_cast<Self&>(*this), current);
  }

  V Default;
  V Value;
  TChangeHandler OnChange;
};

class TBooleanSetting final : public TValueSetting<TBooleanSetting, bool> {
public:
  using TValueSetting::TValueSetting;
  static constexpr const char* cKindName = "a BooleanSetting";
};

class TIntegerSetting final : public TValueSetting<TIntegerSetting, int32_t> {
public:
  using TValueSetting::TValueSetting;
  static constexpr const char* cKindName = "an IntegerSetting";
};

class TStringSetting final : public TValueSetting<TStringSetting, std::string> {
public:
  using TValueSetting::TValueSetting;
  static constexpr const char* cKindName = "a StringSetting";
};

class TDoubleSetting final : public TValueSetting<TDoubleSetting, double> {
public:
  using TValueSetting::TValueSetting;
  static constexpr const char* cKindName = "a DoubleSetting";
};

// Days since 30 December 1899 with the fraction of the day.
class TDateTimeSetting final : public TValueSetting<TDateTimeSetting, double> {
public:
  using TValueSetting::TValueSetting;
  static constexpr const char* cKindName = "a DateTimeSetting";
};

// One value in one store. Every call opens the file or the key and closes it again.
class TSettingIO {
public:
  virtual ~TSettingIO() = default;
  virtual bool ValueExists() const = 0;
  // True when the store holds no value or another one than the setting's current value.
  virtual bool Differs(const TSetting& setting) const = 0;
  // The stored value, or the setting's Default when there is none, through AssignValue.
  virtual void Read(TSetting& setting) = 0;
  virtual void Write(const TSetting& setting) = 0;
};

class TIniSettingIO : public TSettingIO {
public:
  // An empty file name is the program's default INI file.
  TIniSettingIO(const std::string& fileName, const std::string& section, const std::string& ident);
  bool ValueExists() const override;

  std::string FileName;
  std::string Section;
  std::string Ident;

protected:
  std::string Fetch(const TStringSetting&, const std::string& fallback) const;
  bool Fetch(const TBooleanSetting&, bool fallback) const;
  int32_t Fetch(const TIntegerSetting&, int32_t fallback) const;
  double Fetch(const TDoubleSetting&, double fallback) const;
  double Fetch(const TDateTimeSetting&, double fallback) const;
  void Store(const TStringSetting&, const std::string& value);
  void Store(const TBooleanSetting&, bool value);
  void Store(const TIntegerSetting&, int32_t value);
  void Store(const TDoubleSetting&, double value);
  void Store(const TDateTimeSetting&, double value);
};

class TRegSettingIO : public TSettingIO {
public:
  // Root 0 the current user's hive, 1 the machine's.
  TRegSettingIO(uint8_t rootKey, const std::string& key, const std::string& valueName);
  bool ValueExists() const override;

  uint8_t RootKey;
  std::string Key;
  std::string ValueName;

protected:
  std::string Fetch(const TStringSetting&, const std::string& fallback) const;
  bool Fetch(const TBooleanSetting&, bool fallback) const;
  int32_t Fetch(const TIntegerSetting&, int32_t fallback) const;
  double Fetch(const TDoubleSetting&, double fallback) const;
  double Fetch(const TDateTimeSetting&, double fallback) const;
  void Store(const TStringSetting&, const std::string& value);
  void Store(const TBooleanSetting&, bool value);
  void Store(const TIntegerSetting&, int32_t value);
  void Store(const TDoubleSetting&, double value);
  void Store(const TDateTimeSetting&, double value);
};

[[noreturn]] void ThrowWrongSettingKind(const std::string& name, const char* kindName);

// The setting as kind Q (const or not), or "Setting X is not a ..." when it is another kind.
template <class Q, class T>
Q& SettingAs(T& setting) {
  if (auto* s = dynamic_cast<Q*>(&setting)) return *s;
  ThrowWrongSettingKind(setting.Name, std::remove_const_t<Q>::cKindName);
}

// A store of one kind S on the file or key access of Base.
template <class Base, class S>
class TTypedSettingIO : public Base {
public:
  using Setting = S;
  using Base::Base;

  bool Differs(const TSetting& setting) const override {
    const S& s = SettingAs<const S>(setting);
    const typename S::ValueType current = s.CurrentValue();
    return !this->ValueExists() || this->Fetch(s, current) != current;
  }
  void Read(TSetting& setting) override {
    S& s = SettingAs<S>(setting);
    s.AssignValue(this->ValueExists() ? this->Fetch(s, s.Default) : s.Default);
  }
  void Write(const TSetting& setting) override {
    const S& s = SettingAs<const S>(setting);
    this->Store(s, s.CurrentValue());
  }
};

using TStringIniSettingIO = TTypedSettingIO<TIniSettingIO, TStringSetting>;
using TBoolIniSettingIO = TTypedSettingIO<TIniSettingIO, TBooleanSetting>;
using TIntIniSettingIO = TTypedSettingIO<TIniSettingIO, TIntegerSetting>;
using TDoubleIniSettingIO = TTypedSettingIO<TIniSettingIO, TDoubleSetting>;
using TDateTimeIniSettingIO = TTypedSettingIO<TIniSettingIO, TDateTimeSetting>;
using TStringRegSettingIO = TTypedSettingIO<TRegSettingIO, TStringSetting>;
using TBoolRegSettingIO = TTypedSettingIO<TRegSettingIO, TBooleanSetting>;
using TIntRegSettingIO = TTypedSettingIO<TRegSettingIO, TIntegerSetting>;
using TDoubleRegSettingIO = TTypedSettingIO<TRegSettingIO, TDoubleSetting>;
using TDateTimeRegSettingIO = TTypedSettingIO<TRegSettingIO, TDateTimeSetting>;

// A new store of the setting's kind under the setting's name, owned by the caller. Raises
// "Unknown setting" for a setting of none of the five kinds.
std::unique_ptr<TSettingIO> CreateIniSettingIO(const std::string& fileName,
                                               const std::string& section,
                                               const TSetting& setting);
std::unique_ptr<TSettingIO> CreateRegSettingIO(uint8_t rootKey, const std::string& key,
                                               const TSetting& setting);

class TSettingContainer;
// The setting Name of the container as kind Q; "Indstillingen Name findes ikke" when there is none.
template <class Q>
Q& FindSettingAs(const TSettingContainer& container, const std::string& name);

class TSettingContainer {
public:
  TSettingContainer() = default;
  ~TSettingContainer();
  TSettingContainer(const TSettingContainer&) = delete;
  TSettingContainer& operator=(const TSettingContainer&) = delete;

  // The container owns the setting from then on.
  template <class S>
  S& Add(std::unique_ptr<S> setting) {
    KV_REQUIRE(setting != nullptr, "TSettingContainer.Add: no setting");
    S& added = *setting;
    List.push_back(std::move(setting));
    return added;
  }
  // The first setting of exactly that name, case counting; null when there is none.
  TSetting* FindSetting(const std::string& name) const;
  // Every setting in list order takes over what its take-over store holds.
  void TakeOverAll();

  std::vector<std::unique_ptr<TSetting>> List;
};

template <class Q>
Q& FindSettingAs(const TSettingContainer& container, const std::string& name) {
  TSetting* setting = container.FindSetting(name);
  if (!setting) throw TSettingException("Indstillingen " + name + " findes ikke");
  return SettingAs<Q>(*setting);
}
