// INI files on disk: Windows-1252, CR LF, case-blind names, whole-file replacement.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sys/stat.h>

#include "base/inifiles.h"
#include "base/sysmulti.h"
#include "base/prompt.h"
#include "common/plantedfiles.h"
#include "common/tempenv.h"
#include "platform/updatelock.h"

namespace fs = std::filesystem;

TEST(IniFile, ReadsWindowsFileAndWritesItBack) {
  TSettingsSandbox box;
  const std::string path = box.Dir.File("KV.INI");
  // "Århus C" in Windows-1252, LF line ends, a comment that must survive.
  WriteFileBytes(path, "; keep me\n[DefaultAdresse]\nPostby = \xC5rhus C \nPostnr=8000\n");
  TIniFile ini(box.Dir.File("kv.ini"));  // found without regard to case
  EXPECT_EQ(ini.ReadString("defaultadresse", "POSTBY", "x"), "Århus C");
  EXPECT_EQ(ini.ReadInteger("DefaultAdresse", "Postnr", 0), 8000);
  ini.WriteString("DefaultAdresse", "Postby", "Ørsted");
  EXPECT_EQ(ReadFileBytes(path),
            "; keep me\r\n[DefaultAdresse]\r\nPostby=\xD8rsted\r\nPostnr=8000\r\n");
  EXPECT_FALSE(fs::exists(box.Dir.File("kv.ini")));  // the existing file was rewritten
}

TEST(IniFile, LongValuesAreNotCut) {
  TSettingsSandbox box;
  TIniFile ini(box.Dir.File("a.ini"));
  const std::string longPath = "/data/" + std::string(300, 'x') + "/æøå";
  ini.WriteString("TQPath", "TQSti", longPath);
  EXPECT_EQ(ini.ReadString("TQPath", "TQSti", ""), longPath);
}

TEST(IniFile, IntegersAndBooleans) {
  TSettingsSandbox box;
  TIniFile ini(box.Dir.File("n.ini"));
  struct Case { const char* stored; int32_t expected; };
  const Case cases[] = {
      {"17", 17},  {"-5", -5},          {"+5", 5},           {"0x1F", 31},    {"$ff", 255},
      {"$FFFFFFFF", -1}, {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
      {"2147483648", 99}, {"12abc", 99}, {"", 99},           {"0x", 99},      {"1.5", 99},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    ini.WriteString("S", "k", c.stored);
    EXPECT_EQ(ini.ReadInteger("S", "k", 99), c.expected);
  }
  ini.WriteBool("S", "b", true);
  EXPECT_EQ(ini.ReadString("S", "b", ""), "1");
  ini.WriteString("S", "b", "-1");
  EXPECT_TRUE(ini.ReadBool("S", "b", false));
  ini.WriteInteger("S", "b", 0);
  EXPECT_FALSE(ini.ReadBool("S", "b", true));
  EXPECT_TRUE(ini.ReadBool("S", "missing", true));
}

TEST(IniFile, BareNameLiesInTheWindowsFolder) {
  TSettingsSandbox box;
  TIniFile ini("TQDATA.INI");
  EXPECT_EQ(ini.FileName(), box.WindowsFile("TQDATA.INI"));
  ini.WriteString("TQPath", "TQSti", "/d");
  EXPECT_EQ(ReadFileBytes(box.WindowsFile("TQDATA.INI")), "[TQPath]\r\nTQSti=/d\r\n");
}

TEST(IniFile, SectionsKeysAndErasing) {
  TSettingsSandbox box;
  const std::string path = box.Dir.File("s.ini");
  WriteFileBytes(path, "[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n");
  TIniFile ini(path);
  std::vector<std::string> list;
  ini.ReadSections(list);
  EXPECT_EQ(list, (std::vector<std::string>{"A", "B"}));
  ini.ReadSection("a", list);
  EXPECT_EQ(list, (std::vector<std::string>{"x", "y"}));
  ini.ReadSectionValues("A", list);
  EXPECT_EQ(list, (std::vector<std::string>{"x=1", "y=2"}));
  EXPECT_TRUE(ini.ValueExists("A", "X"));
  ini.DeleteKey("A", "x");
  EXPECT_FALSE(ini.ValueExists("A", "x"));
  ini.EraseSection("b");
  EXPECT_FALSE(ini.SectionExists("B"));
  EXPECT_EQ(ReadFileBytes(path), "[A]\r\ny=2\r\n");
}

TEST(IniFile, FailedWritesRaiseAndLeaveTheFile) {
  TSettingsSandbox box;
  const std::string path = box.Dir.File("ro.ini");
  WriteFileBytes(path, "[A]\nx=1\n");
  chmod(path.c_str(), 0444);
  TIniFile ro(path);
  EXPECT_THROW(ro.WriteString("A", "x", "2"), EIniFileException);
  EXPECT_THROW(ro.EraseSection("A"), EIniFileException);
  EXPECT_EQ(ReadFileBytes(path), "[A]\nx=1\n");

  TIniFile rw(box.Dir.File("rw.ini"));
  EXPECT_THROW(rw.WriteString("A", "x", "two\r\nlines"), EIniFileException);
  EXPECT_THROW(rw.WriteString("A", "x", "no \xE2\x82\xBF in Windows-1252"), EIniFileException);
  EXPECT_THROW(rw.WriteString("A", "x=y", "v"), EIniFileException);
  EXPECT_FALSE(fs::exists(rw.FileName()));

  TIniFile nofolder(box.Dir.File("missing/x.ini"));
  EXPECT_THROW(nofolder.WriteString("A", "x", "1"), EIniFileException);
  EXPECT_EQ(nofolder.ReadString("A", "x", "default"), "default");
}

// A data folder's KV.INI that is a link, also one to nowhere, is never written through: the write
// is refused naming the link, and the file it points to stays as it was (or is not made).
TEST(IniFile, ALinkAtTheNameIsRefusedNamingIt) {
  TSettingsSandbox box;
  fs::create_directory(box.Dir.Path / "andet");
  const std::string fremmed = box.Dir.File("andet/fremmed.ini"), mangler = box.Dir.File("andet/mangler.ini");
  WriteFileBytes(fremmed, "[A]\r\nx=1\r\n");
  const std::string path = box.Dir.File("KV.INI");
  for (const std::string& target : {fremmed, mangler}) {
    SCOPED_TRACE(target);
    fs::create_symlink(target, path);
    TIniFile ini(path);
    try {
      ini.WriteString("A", "x", "2");
      ADD_FAILURE() << "written";
    } catch (const EIniFileException& e) {
      EXPECT_EQ(std::string(e.what()), LinkRefusedText(path));
    }
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(ReadFileBytes(fremmed), "[A]\r\nx=1\r\n");
    EXPECT_FALSE(fs::exists(mangler));
    fs::remove(path);
  }
}

// What a member of the group may put at the data folder's KV.INI (a FIFO, a folder, a link to
// /dev/zero, a file of 20 MB) is refused within a second, by a read and by a write, with a Danish
// message naming the file and what stands there (a write to the link as a link); nothing is
// written and memory stays bounded.
TEST(IniFile, WhatIsNoSettingsFileIsRefusedNamingIt) {
  const long before = PeakMemoryKb();
  for (const TPlanted& t : PlantedThings()) {
    SCOPED_TRACE(t.Name);
    TSettingsSandbox box;
    const std::string path = box.Dir.File("KV.INI");
    t.Plant(path);
    TIniFile ini(path);
    const auto start = std::chrono::steady_clock::now();
    for (const bool write : {false, true}) {
      try {
        if (write) ini.WriteString("ImportSettings", "Silent", "0");
        else ini.ReadString("ImportSettings", "Silent", "1");
        ADD_FAILURE() << (write ? "written" : "read");
      } catch (const EIniFileException& e) {
        const std::string said = e.what();
        if (write && fs::is_symlink(path)) {
          EXPECT_EQ(said, LinkRefusedText(path));  // no write goes through a link
        } else {
          EXPECT_NE(said.find("Filen " + path + " kan ikke bruges"), std::string::npos) << said;
          EXPECT_NE(said.find(t.Says), std::string::npos) << said;
        }
      }
    }
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0);
    if (std::string(t.Name) == "a file of 20 MB") {
      EXPECT_EQ(fs::file_size(path), 20u * 1024 * 1024);
    }
    if (std::string(t.Name) == "a FIFO nobody writes") {
      EXPECT_TRUE(fs::is_fifo(path));
    }
  }
  EXPECT_LT(PeakMemoryKb() - before, 64 * 1024);
}

// A shared flock that another process keeps on KV.INI holds a write up only a few seconds, with
// the windows served; then the write is refused naming the file, which stays as it was.
TEST(IniFile, ALockAnotherProcessKeepsIsWaitedForAFewSecondsAndNamed) {
  TSettingsSandbox box;
  const std::string path = box.Dir.File("KV.INI");
  WriteFileBytes(path, "[ImportSettings]\r\nSilent=1\r\n");
  TForeignFlock other(path);
  ASSERT_TRUE(other.Held);
  auto script = std::make_shared<TScriptedPrompt>();
  TPromptOverride scope(script);
  TIniFile ini(path);
  const auto start = std::chrono::steady_clock::now();
  try {
    ini.WriteString("ImportSettings", "Silent", "0");
    ADD_FAILURE() << "written";
  } catch (const EIniFileException& e) {
    EXPECT_EQ(std::string(e.what()), FileHeldText(path, TUpdateLock::WaitMs / 1000));
  }
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GE(took, TUpdateLock::WaitMs / 1000.0 - 0.05);
  EXPECT_LT(took, TUpdateLock::WaitMs / 1000.0 + 1.0);
  EXPECT_GT(script->ProgressSteps.size(), 10u);
  EXPECT_EQ(ReadFileBytes(path), "[ImportSettings]\r\nSilent=1\r\n");
  // Reading needs no lock.
  EXPECT_EQ(ini.ReadString("ImportSettings", "Silent", ""), "1");
}

TEST(IniFile, UnchangedWriteKeepsTheFileAsItWas) {
  TSettingsSandbox box;
  const std::string path = box.Dir.File("same.ini");
  WriteFileBytes(path, "[A]\nx=1\n");
  TIniFile ini(path);
  ini.WriteString("A", "x", "1");
  EXPECT_EQ(ReadFileBytes(path), "[A]\nx=1\n");
}
