// The typed settings: when a value is read and written, take-over from last year's store, the
// errors, the registry layout of each kind and the export to and import from a settings file.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <vector>

#include "accounts/core/settings/settings.h"
#include "base/inifiles.h"
#include "base/registry.h"
#include "base/sysregi.h"
#include "tests/common/tempenv.h"

namespace settingstest {

// A store held in memory.
template <class V>
class TMemoryStore : public TSettingIO {
public:
  bool ValueExists() const override { return Held.has_value(); }
  std::optional<V> Held;

protected:
  template <class S>
  V Fetch(const S&, const V& fallback) const {
    return Held.value_or(fallback);
  }
  template <class S>
  void Store(const S&, const V& value) {
    Held = value;
  }
};

// The real store logic over memory, counting what the setting asks of it.
template <class S>
class TRecordingIO final : public TTypedSettingIO<TMemoryStore<typename S::ValueType>, S> {
  using Base = TTypedSettingIO<TMemoryStore<typename S::ValueType>, S>;

public:
  explicit TRecordingIO(std::optional<typename S::ValueType> held = std::nullopt) {
    this->Held = held;
  }
  void Read(TSetting& setting) override {
    ++Reads;
    Base::Read(setting);
  }
  void Write(const TSetting& setting) override {
    ++Writes;
    Base::Write(setting);
  }
  int Reads = 0;
  int Writes = 0;
};

using TIntRecording = TRecordingIO<TIntegerSetting>;

// An integer setting with default 7 on a recording store; its changes are logged with the
// number of writes made before each.
struct TIntCase {
  explicit TIntCase(std::optional<int32_t> held, bool readOnce = true)
      : Setting(std::make_unique<TIntegerSetting>("Kolonner", readOnce, 7)) {
    auto io = std::make_unique<TIntRecording>(held);
    Store = io.get();
    Setting->SetIO(std::move(io));
    Setting->SetOnChange([this](TIntegerSetting&, const int32_t& v) {
      Changes.push_back({v, Store->Writes});
    });
    Changes.clear();
  }
  std::unique_ptr<TIntegerSetting> Setting;
  TIntRecording* Store = nullptr;
  std::vector<std::pair<int32_t, int>> Changes;  // value, writes before the change
};

using TChanges = std::vector<std::pair<int32_t, int>>;

TEST(SettingValue, SetValueWritesExactlyWhenTheStoreLacksTheValue) {
  struct TRow {
    const char* Name;
    std::optional<int32_t> Held;
    std::optional<int32_t> ChangedBehind;  // the store's value after the first read
    int32_t NewValue;
    TChanges Changes;
    int Writes;
  };
  const TRow rows[] = {
      {"empty store, the default", std::nullopt, std::nullopt, 7, {}, 1},
      {"empty store, another value", std::nullopt, std::nullopt, 9, {{9, 0}}, 1},
      {"store and memory hold it", 5, std::nullopt, 5, {}, 0},
      {"a new value", 5, std::nullopt, 9, {{9, 0}}, 1},
      {"store changed behind its back", 5, 6, 5, {}, 1},
      {"store changed to the new value", 5, 9, 9, {{9, 0}}, 0},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    TIntCase c(row.Held);
    EXPECT_EQ(c.Setting->GetValue(), row.Held.value_or(7));
    if (row.ChangedBehind) c.Store->Held = row.ChangedBehind;
    c.Setting->SetValue(row.NewValue);
    EXPECT_EQ(c.Changes, row.Changes);
    EXPECT_EQ(c.Store->Writes, row.Writes);
    EXPECT_EQ(c.Store->Held, row.NewValue);
    EXPECT_EQ(c.Setting->GetValue(), row.NewValue);
  }
}

TEST(SettingValue, ReadOnceReadsTheStoreOnlyAtTheFirstRequest) {
  for (bool readOnce : {false, true}) {
    SCOPED_TRACE(readOnce ? "read once" : "read every time");
    TIntCase c(3, readOnce);
    EXPECT_EQ(c.Store->Reads, 1);  // giving the store reads it
    c.Store->Held = 4;
    EXPECT_EQ(c.Setting->GetValue(), readOnce ? 3 : 4);
    EXPECT_EQ(c.Setting->GetValue(), readOnce ? 3 : 4);
    EXPECT_EQ(c.Store->Reads, readOnce ? 1 : 3);
    EXPECT_EQ(c.Setting->ReadCount, 3);
    EXPECT_EQ(c.Store->Writes, 0);
  }
}

TEST(SettingValue, TakeOver) {
  struct TRow {
    const char* Name;
    std::optional<int32_t> LastYear;
    bool Result;
    int32_t Value;
    TChanges Changes;
    int Writes;
    int Imports;
  };
  const TRow rows[] = {
      {"nothing last year", std::nullopt, false, 5, {}, 0, 0},
      {"the value in memory", 5, true, 5, {}, 1, 1},
      {"another value", 8, true, 8, {{8, 0}}, 1, 1},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    TIntCase c(5);
    c.Setting->SetImportIO(std::make_unique<TIntRecording>(row.LastYear));
    int imports = 0;
    c.Setting->OnImport = [&](TSetting& s) {
      EXPECT_EQ(&s, c.Setting.get());
      ++imports;
    };
    EXPECT_EQ(c.Setting->TakeOver(), row.Result);
    EXPECT_EQ(c.Setting->GetValue(), row.Value);
    EXPECT_EQ(c.Changes, row.Changes);
    EXPECT_EQ(c.Store->Writes, row.Writes);
    EXPECT_EQ(c.Store->Held, row.Value);
    EXPECT_EQ(imports, row.Imports);
  }
  TIntCase none(5);
  EXPECT_FALSE(none.Setting->TakeOver());  // no take-over store at all
  EXPECT_FALSE(none.Setting->LoadFrom(nullptr));
  EXPECT_EQ(none.Store->Writes, 0);
}

TEST(SettingValue, SaveToWritesTheValueIntoTheGivenStoreOnly) {
  TIntCase c(5);
  TIntRecording other;
  c.Setting->SaveTo(&other);
  EXPECT_EQ(other.Held, 5);
  EXPECT_EQ(c.Store->Writes, 0);
  c.Setting->SaveTo(nullptr);
}

TEST(SettingValue, SetOnChange) {
  TIntCase c(5);
  std::vector<int32_t> seen;
  c.Setting->SetOnChange([&](TIntegerSetting&, const int32_t& v) { seen.push_back(v); });
  EXPECT_EQ(seen, std::vector<int32_t>{5});  // at once, with the current value
  c.Setting->SetOnChange(nullptr);
  c.Setting->SetValue(6);
  EXPECT_EQ(seen, std::vector<int32_t>{5});
  EXPECT_FALSE(c.Setting->OnChange);
  EXPECT_EQ(c.Store->Writes, 1);
}

TEST(SettingValue, StringsCompareWithCaseCounting) {
  TStringSetting s("Skrift", true, "Arial");
  auto io = std::make_unique<TRecordingIO<TStringSetting>>(std::string("Arial"));
  auto* store = io.get();
  s.SetIO(std::move(io));
  s.SetValue("arial");
  EXPECT_EQ(store->Writes, 1);
  EXPECT_EQ(store->Held, "arial");
}

class TOtherSetting final : public TSetting {
public:
  using TSetting::TSetting;
};

TEST(SettingContainer, FindSettingIsCaseSensitiveAndFindsTheFirst) {
  TSettingContainer c;
  auto& first = c.Add(std::make_unique<TBooleanSetting>("VisNoter", true, false));
  auto& second = c.Add(std::make_unique<TIntegerSetting>("VisNoter", true, 0));
  auto& font = c.Add(std::make_unique<TStringSetting>("Font", true, ""));
  EXPECT_EQ(c.FindSetting("VisNoter"), &first);
  EXPECT_NE(c.FindSetting("VisNoter"), &second);
  EXPECT_EQ(c.FindSetting("Font"), &font);
  EXPECT_EQ(c.FindSetting("visnoter"), nullptr);
  EXPECT_EQ(c.FindSetting("FONT"), nullptr);
  EXPECT_EQ(c.FindSetting(""), nullptr);
  EXPECT_EQ(c.List.size(), 3u);
}

TEST(SettingErrors, MessagesOfTheFramework) {
  auto expectMessage = [](const std::function<void()>& work, const std::string& message) {
    try {
      work();
      ADD_FAILURE() << "no exception, expected " << message;
    } catch (const TSettingException& e) {
      EXPECT_EQ(e.Message(), message);
    }
  };
  const std::string notRead = "Error! Tried to access value prior to first attempt to read it";
  TBooleanSetting b("VisNoter", true, true);
  expectMessage([&] { b.GetValue(); }, "SettingIO not set on setting VisNoter");
  expectMessage([&] { b.Save(); }, "SettingIO not set on setting VisNoter");
  expectMessage([&] { b.CurrentValue(); }, notRead);
  expectMessage([&] { b.SetOnChange([](TBooleanSetting&, const bool&) {}); }, notRead);
  EXPECT_FALSE(b.OnChange);
  TDoubleSetting d("Sats", true, 0);
  expectMessage([&] { d.CurrentValue(); }, notRead);
  // Without a main store a value can still be set in memory; nothing is saved.
  b.SetValue(false);
  EXPECT_FALSE(b.Value);

  TOtherSetting other("Fremmed", true);
  expectMessage([&] { CreateIniSettingIO("x.ini", "Settings", other); }, "Unknown setting");
  expectMessage([&] { CreateRegSettingIO(0, "Software\\x", other); }, "Unknown setting");

  // A store meets a setting of another kind in each of its operations.
  TIntegerSetting i("Bredde", true, 0);
  TStringSetting s("Skrift", true, "");
  struct TRow {
    std::unique_ptr<TSettingIO> IO;
    TSetting* Wrong;
    const char* Message;
  };
  TRow rows[] = {
      {std::make_unique<TStringRegSettingIO>(0, "Software\\x", "v"), &i,
       "Setting Bredde is not a StringSetting"},
      {std::make_unique<TBoolIniSettingIO>("x.ini", "Settings", "v"), &i,
       "Setting Bredde is not a BooleanSetting"},
      {std::make_unique<TIntRegSettingIO>(0, "Software\\x", "v"), &s,
       "Setting Skrift is not an IntegerSetting"},
      {std::make_unique<TDoubleIniSettingIO>("x.ini", "Settings", "v"), &s,
       "Setting Skrift is not a DoubleSetting"},
      {std::make_unique<TDateTimeRegSettingIO>(0, "Software\\x", "v"), &d,
       "Setting Sats is not a DateTimeSetting"},
  };
  for (TRow& row : rows) {
    SCOPED_TRACE(row.Message);
    expectMessage([&] { row.IO->Read(*row.Wrong); }, row.Message);
    expectMessage([&] { row.IO->Write(*row.Wrong); }, row.Message);
    expectMessage([&] { row.IO->Differs(*row.Wrong); }, row.Message);
  }
}

const std::string cPrintKey = "Software\\Zazereru Dudidazedu\\KV:Zazi 2009 Regnskabsmodul\\Print";
const std::string cPrintKey2008 = "Software\\Zazereru Dudidazedu\\KV:Zazi 2008 Regnskabsmodul\\Print";

template <class S>
S& AddOnRegistry(TSettingContainer& c, std::unique_ptr<S> setting,
                 const std::string& key = cPrintKey) {
  S& s = c.Add(std::move(setting));
  s.SetIO(CreateRegSettingIO(0, key, s));
  s.SetImportIO(CreateRegSettingIO(0, cPrintKey2008, s));
  return s;
}

double Bits(uint64_t bits) {
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}
uint64_t BitsOf(double d) {
  uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  return bits;
}

const double cOddDouble = Bits(0x3FD5555555555555);    // a third, every bit in use
const double cOddDateTime = Bits(0x40E39E5FFFF3DD1C);  // 31.12.2009 23:59:59,5

class SettingRegistry : public ::testing::Test {
protected:
  TSettingsSandbox Sandbox;
};

TEST_F(SettingRegistry, EachKindLandsAsItsValueType) {
  {
    TSettingContainer c;
    AddOnRegistry(c, std::make_unique<TBooleanSetting>("VisNoter", true, false)).SetValue(true);
    AddOnRegistry(c, std::make_unique<TIntegerSetting>("Venstremargen", true, 0)).SetValue(-25);
    AddOnRegistry(c, std::make_unique<TStringSetting>("Skrift", true, "")).SetValue("Æble Ø");
    AddOnRegistry(c, std::make_unique<TDoubleSetting>("Sats", true, 0)).SetValue(cOddDouble);
    AddOnRegistry(c, std::make_unique<TDateTimeSetting>("Tid", true, 0)).SetValue(cOddDateTime);
  }
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKeyReadOnly(cPrintKey));
  TRegDataInfo info;
  ASSERT_TRUE(reg.GetDataInfo("VisNoter", info));
  EXPECT_EQ(info.RegData, TRegDataType::rdInteger);
  EXPECT_EQ(reg.ReadInteger("VisNoter"), 1);
  EXPECT_EQ(reg.GetDataType("Venstremargen"), TRegDataType::rdInteger);
  EXPECT_EQ(reg.ReadInteger("Venstremargen"), -25);
  EXPECT_EQ(reg.GetDataType("Skrift"), TRegDataType::rdString);
  EXPECT_EQ(reg.ReadString("Skrift"), "Æble Ø");
  for (const char* name : {"Sats", "Tid"}) {
    ASSERT_TRUE(reg.GetDataInfo(name, info));
    EXPECT_EQ(info.RegData, TRegDataType::rdBinary);
    EXPECT_EQ(info.DataSize, 8);
  }

  // Read back by new settings, bit for bit.
  TSettingContainer c;
  auto& sats = AddOnRegistry(c, std::make_unique<TDoubleSetting>("Sats", true, 0));
  auto& tid = AddOnRegistry(c, std::make_unique<TDateTimeSetting>("Tid", true, 0));
  EXPECT_EQ(BitsOf(sats.GetValue()), BitsOf(cOddDouble));
  EXPECT_EQ(BitsOf(tid.GetValue()), BitsOf(cOddDateTime));
  EXPECT_TRUE(AddOnRegistry(c, std::make_unique<TBooleanSetting>("VisNoter", true, false)).GetValue());
  EXPECT_EQ(AddOnRegistry(c, std::make_unique<TIntegerSetting>("Venstremargen", true, 0)).GetValue(), -25);
  EXPECT_EQ(AddOnRegistry(c, std::make_unique<TStringSetting>("Skrift", true, "")).GetValue(), "Æble Ø");

  // Any non-zero integer is true.
  WriteIntToRegDB(0, cPrintKey, "Farve", 7);
  EXPECT_TRUE(AddOnRegistry(c, std::make_unique<TBooleanSetting>("Farve", true, false)).GetValue());
}

TEST_F(SettingRegistry, TakeOverAllCarriesLastYearsValuesIntoThisYearsKey) {
  WriteIntToRegDB(0, cPrintKey2008, "Venstremargen", 30);
  WriteStrToRegDB(0, cPrintKey2008, "Skrift", "Courier");
  TSettingContainer c;
  auto& margin = AddOnRegistry(c, std::make_unique<TIntegerSetting>("Venstremargen", true, 20));
  auto& font = AddOnRegistry(c, std::make_unique<TStringSetting>("Skrift", true, "Arial"));
  auto& notes = AddOnRegistry(c, std::make_unique<TBooleanSetting>("VisNoter", true, true));
  int imports = 0;
  for (auto& s : c.List) s->OnImport = [&](TSetting&) { ++imports; };
  c.TakeOverAll();
  EXPECT_EQ(imports, 2);
  EXPECT_EQ(margin.GetValue(), 30);
  EXPECT_EQ(font.GetValue(), "Courier");
  EXPECT_TRUE(notes.GetValue());
  EXPECT_EQ(ReadIntFromRegDB(0, cPrintKey, "Venstremargen", 0), 30);
  EXPECT_EQ(ReadStrFromRegDB(0, cPrintKey, "Skrift", ""), "Courier");
  EXPECT_FALSE(RegDBValueExists(0, cPrintKey, "VisNoter"));
}

TEST_F(SettingRegistry, NoLastYearsKeyTakesOverNothing) {
  TSettingContainer c;
  auto& margin = AddOnRegistry(c, std::make_unique<TIntegerSetting>("Venstremargen", true, 20));
  bool imported = false;
  margin.OnImport = [&](TSetting&) { imported = true; };
  EXPECT_FALSE(margin.TakeOver());
  EXPECT_FALSE(imported);
  EXPECT_EQ(margin.GetValue(), 20);
  EXPECT_FALSE(RegDBKeyExists(0, cPrintKey));
}

TEST_F(SettingRegistry, SettingsFileExportAndImport) {
  const std::string file = Sandbox.Dir.File("standard.ini");
  std::string longText;
  for (int i = 0; i < 15; ++i) longText += "Æ" + std::to_string(i % 10) + "abcdefgh";
  ASSERT_EQ(longText.size(), 165u);  // 150 characters, the Æ two bytes each here

  auto build = [](TSettingContainer& c) {
    AddOnRegistry(c, std::make_unique<TBooleanSetting>("VisNoter", true, false));
    AddOnRegistry(c, std::make_unique<TIntegerSetting>("Venstremargen", true, 20));
    AddOnRegistry(c, std::make_unique<TStringSetting>("RtfLocation", true, ""));
    AddOnRegistry(c, std::make_unique<TDoubleSetting>("Sats", true, 0));
    AddOnRegistry(c, std::make_unique<TDateTimeSetting>("Tid", true, 0));
    AddOnRegistry(c, std::make_unique<TIntegerSetting>("IkkeEksporteret", true, 4));
  };
  {
    TSettingContainer c;
    build(c);
    static_cast<TBooleanSetting*>(c.FindSetting("VisNoter"))->SetValue(true);
    static_cast<TIntegerSetting*>(c.FindSetting("Venstremargen"))->SetValue(-35);
    static_cast<TStringSetting*>(c.FindSetting("RtfLocation"))->SetValue(longText);
    static_cast<TDoubleSetting*>(c.FindSetting("Sats"))->SetValue(cOddDouble);
    static_cast<TDateTimeSetting*>(c.FindSetting("Tid"))->SetValue(cOddDateTime);
    for (auto& s : c.List) {
      if (s->Name == "IkkeEksporteret") continue;
      auto io = CreateIniSettingIO(file, "Settings", *s);
      s->SaveTo(io.get());
    }
  }
  ASSERT_TRUE(DeleteRegDBKey(0, cPrintKey));

  const TIniFile ini(file);
  EXPECT_EQ(ini.ReadString("Settings", "VisNoter", ""), "1");
  EXPECT_EQ(ini.ReadInteger("Settings", "Venstremargen", 0), -35);
  EXPECT_EQ(ini.ReadString("Settings", "RtfLocation", ""), longText);
  EXPECT_EQ(ini.ReadString("Settings", "Sats", ""), "0,3333333333333333");
  EXPECT_FALSE(ini.ValueExists("Settings", "IkkeEksporteret"));

  TSettingContainer c;
  build(c);
  std::vector<std::string> imported;
  for (auto& s : c.List) s->OnImport = [&](TSetting& t) { imported.push_back(t.Name); };
  for (auto& s : c.List) {
    auto io = CreateIniSettingIO(file, "Settings", *s);
    EXPECT_EQ(s->LoadFrom(io.get()), s->Name != "IkkeEksporteret") << s->Name;
  }
  EXPECT_EQ(imported,
            (std::vector<std::string>{"VisNoter", "Venstremargen", "RtfLocation", "Sats", "Tid"}));
  EXPECT_EQ(static_cast<TIntegerSetting*>(c.FindSetting("IkkeEksporteret"))->GetValue(), 4);
  EXPECT_FALSE(RegDBValueExists(0, cPrintKey, "IkkeEksporteret"));

  // Every imported value is in the registry at once.
  EXPECT_TRUE(ReadBoolFromRegDB(0, cPrintKey, "VisNoter", false));
  EXPECT_EQ(ReadIntFromRegDB(0, cPrintKey, "Venstremargen", 0), -35);
  EXPECT_EQ(ReadStrFromRegDB(0, cPrintKey, "RtfLocation", ""), longText);
  EXPECT_EQ(BitsOf(ReadFloatFromRegDB(0, cPrintKey, "Sats", 0)), BitsOf(cOddDouble));
  EXPECT_EQ(BitsOf(ReadDateTimeFromRegDB(0, cPrintKey, "Tid", 0)), BitsOf(cOddDateTime));
}

}  // namespace settingstest
