// The registry object: open keys, typed reads and writes, read-only keys.
#include <gtest/gtest.h>

#include "base/registry.h"
#include "common/tempenv.h"

TEST(Registry, OpenKeysAndRelativePaths) {
  TSettingsSandbox box;
  TRegistry reg;
  EXPECT_FALSE(reg.OpenKey("Software\\Maker", false));
  ASSERT_TRUE(reg.OpenKey("Software\\Maker", true));
  ASSERT_TRUE(reg.OpenKey("Prog", true));  // below the open key
  EXPECT_EQ(reg.CurrentPath(), "Software\\Maker\\Prog");
  reg.WriteInteger("Top", 120);
  ASSERT_TRUE(reg.OpenKey("\\Software\\Maker", false));  // from the root
  EXPECT_TRUE(reg.KeyExists("prog"));
  EXPECT_TRUE(reg.HasSubKeys());
  reg.CloseKey();

  TRegistry again;
  ASSERT_TRUE(again.OpenKeyReadOnly("software\\maker\\PROG"));
  EXPECT_EQ(again.ReadInteger("top"), 120);
  EXPECT_THROW(again.WriteInteger("Top", 1), ERegistryException);
  EXPECT_FALSE(again.DeleteValue("Top"));
  EXPECT_EQ(again.ReadInteger("Top"), 120);
}

// A path's separators are tidied: none at either end, one between parts, a relative path below
// the open key.
TEST(Registry, PathsTidiedAtTheirSeparators) {
  struct TCase {
    const char* Open;
    const char* Then;
    const char* Path;
  } cases[] = {
      {"Software\\Maker", "", "Software\\Maker"},
      {"\\\\Software\\\\Maker\\", "", "Software\\Maker"},
      {"Software", "\\Maker\\\\Prog\\", "Maker\\Prog"},
      {"Software\\", "Maker\\\\Prog", "Software\\Maker\\Prog"},
      {"A", "B C\\ D ", "A\\B C\\ D "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Open);
    TSettingsSandbox box;
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(c.Open, true));
    if (*c.Then) {
      ASSERT_TRUE(reg.OpenKey(c.Then, true));
    }
    EXPECT_EQ(reg.CurrentPath(), c.Path);
  }
}

TEST(Registry, TypedReads) {
  TSettingsSandbox box;
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey("K", true));
  reg.WriteString("S", "tekst æ");
  reg.WriteBool("B", true);
  reg.WriteBinaryData("Bin", std::string("\0\1", 2));
  EXPECT_EQ(reg.ReadString("S"), "tekst æ");
  EXPECT_TRUE(reg.ReadBool("B"));
  EXPECT_EQ(reg.ReadBinaryData("Bin"), std::string("\0\1", 2));
  EXPECT_EQ(reg.ReadString("Missing"), "");
  EXPECT_EQ(reg.GetDataType("B"), TRegDataType::rdInteger);
  EXPECT_EQ(reg.GetDataType("Missing"), TRegDataType::rdUnknown);
  struct Case { const char* label; std::function<void()> read; };
  const Case bad[] = {
      {"string as integer", [&] { reg.ReadInteger("S"); }},
      {"integer as string", [&] { reg.ReadString("B"); }},
      {"missing integer", [&] { reg.ReadInteger("Missing"); }},
      {"missing Boolean", [&] { reg.ReadBool("Missing"); }},
      {"string as binary", [&] { reg.ReadBinaryData("S"); }},
  };
  for (const auto& c : bad) EXPECT_THROW(c.read(), ERegistryException) << c.label;
  std::vector<std::string> names;
  reg.GetValueNames(names);
  EXPECT_EQ(names, (std::vector<std::string>{"S", "B", "Bin"}));
}

TEST(Registry, DeleteKeyAndRoots) {
  TSettingsSandbox box;
  TRegistry machine(TRegHive::LocalMachine);
  ASSERT_TRUE(machine.OpenKey("Software\\M\\Sub", true));
  machine.WriteString("v", "1");
  TRegistry user;
  EXPECT_FALSE(user.KeyExists("Software\\M"));
  EXPECT_TRUE(machine.DeleteKey("\\Software\\M"));
  EXPECT_FALSE(machine.KeyExists("\\Software\\M\\Sub"));
  EXPECT_FALSE(machine.DeleteKey("\\"));
}

// A Change writes and deletes together when it ends; inside it the values read as they were, and
// an exception out of it writes nothing.
TEST(Registry, ChangeGoesInAtItsEnd) {
  TSettingsSandbox box;
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey("Software\\Test", true));
  reg.WriteString("Sti", "gammel");
  reg.WriteString("Slet", "x");
  const std::string before = ReadFileBytes(RegStoreFile(TRegHive::CurrentUser));
  EXPECT_THROW(reg.Change([&] {
    reg.WriteString("Sti", "ny");
    reg.DeleteValue("Slet");
    throw ERegistryException("afbrudt");
  }),
               ERegistryException);
  EXPECT_EQ(ReadFileBytes(RegStoreFile(TRegHive::CurrentUser)), before);
  reg.Change([&] {
    reg.WriteString("Sti", "ny");
    reg.WriteInteger("Antal", 2);
    EXPECT_EQ(reg.ReadString("Sti"), "gammel");
    EXPECT_TRUE(reg.DeleteValue("Slet"));
    EXPECT_FALSE(reg.DeleteValue("Aldrig"));
    EXPECT_TRUE(reg.ValueExists("Slet"));
  });
  EXPECT_EQ(reg.ReadString("Sti"), "ny");
  EXPECT_EQ(reg.ReadInteger("Antal"), 2);
  EXPECT_FALSE(reg.ValueExists("Slet"));
}
