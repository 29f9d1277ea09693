// The registry hives on disk.
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "common/tempenv.h"
#include "platform/regstore.h"

namespace {

const TRegHive HKCU = TRegHive::CurrentUser;

TRegValue Str(const std::string& s) { return {TRegType::String, s, 0}; }

}  // namespace

TEST(RegStore, ValuesSurviveInTheirOwnTypes) {
  TSettingsSandbox box;
  const std::string key = "Software\\Zazereru Dudidazedu\\Fælles indstillinger\\DataPlaceringer";
  struct Case { const char* label; std::string name; TRegValue value; };
  const Case cases[] = {
      {"plain string", "DataSti", Str("/home/a/Data")},
      {"blanks at the ends", "Blank", Str("  x  ")},
      {"line breaks and percent", "Odd", Str("50%\r\nnext;=[x]")},
      {"quotes", "Quote", Str("\"q\"")},
      {"empty", "Empty", Str("")},
      {"default value", "", Str("default")},
      {"name with = and @", "@a=b", Str("v")},
      {"expand", "Exp", {TRegType::ExpandString, "%HOME%/x", 0}},
      {"integer", "CheckStier", {TRegType::Integer, "", -2147483647 - 1}},
      {"binary", "Pos", {TRegType::Binary, std::string("\0\x01\xFF", 3), 0}},
  };
  for (const auto& c : cases) ASSERT_TRUE(RegStoreWriteValue(HKCU, key, c.name, c.value)) << c.label;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    TRegValue v;
    ASSERT_TRUE(RegStoreReadValue(HKCU, "\\" + key + "\\", c.name, v));
    EXPECT_EQ(v.Type, c.value.Type);
    EXPECT_EQ(v.Data, c.value.Data);
    EXPECT_EQ(v.Int, c.value.Int);
  }
  std::vector<std::string> names;
  ASSERT_TRUE(RegStoreValueNames(HKCU, key, names));
  ASSERT_EQ(names.size(), std::size(cases));
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], cases[i].name);
}

TEST(RegStore, KeysWithoutRegardToCase) {
  TSettingsSandbox box;
  ASSERT_TRUE(RegStoreWriteValue(HKCU, "Software\\Maker\\Prog A\\Multiuser", "CheckLock", Str("1")));
  ASSERT_TRUE(RegStoreCreateKey(HKCU, "Software\\Maker\\Prog B"));
  ASSERT_TRUE(RegStoreCreateKey(HKCU, "SOFTWARE\\maker\\prog b"));  // no second copy
  TRegValue v;
  EXPECT_TRUE(RegStoreReadValue(HKCU, "software\\MAKER\\prog a\\multiuser", "checklock", v));
  EXPECT_TRUE(RegStoreKeyExists(HKCU, "software\\maker"));          // parents exist implicitly
  EXPECT_FALSE(RegStoreKeyExists(HKCU, "software\\make"));
  EXPECT_FALSE(RegStoreKeyExists(HKCU, "software\\maker\\prog"));
  std::vector<std::string> subs;
  ASSERT_TRUE(RegStoreKeyNames(HKCU, "Software\\Maker", subs));
  EXPECT_EQ(subs, (std::vector<std::string>{"Prog A", "Prog B"}));
  ASSERT_TRUE(RegStoreKeyNames(HKCU, "", subs));
  EXPECT_EQ(subs, (std::vector<std::string>{"Software"}));
  EXPECT_FALSE(RegStoreKeyNames(HKCU, "Nope", subs));
  EXPECT_FALSE(RegStoreKeyExists(TRegHive::LocalMachine, "Software\\Maker"));  // hives apart
}

TEST(RegStore, DeleteKeyTakesSubKeysAndNothingElse) {
  TSettingsSandbox box;
  ASSERT_TRUE(RegStoreWriteValue(HKCU, "S\\A\\B", "v", Str("1")));
  ASSERT_TRUE(RegStoreWriteValue(HKCU, "S\\AB", "v", Str("2")));
  ASSERT_TRUE(RegStoreWriteValue(HKCU, "S\\A", "v", Str("3")));
  ASSERT_TRUE(RegStoreDeleteKey(HKCU, "s\\a"));
  EXPECT_FALSE(RegStoreKeyExists(HKCU, "S\\A"));
  EXPECT_FALSE(RegStoreKeyExists(HKCU, "S\\A\\B"));
  TRegValue v;
  EXPECT_TRUE(RegStoreReadValue(HKCU, "S\\AB", "v", v));
  EXPECT_FALSE(RegStoreDeleteKey(HKCU, "S\\A"));
  EXPECT_EQ(errno, ENOENT);
  EXPECT_TRUE(RegStoreDeleteValue(HKCU, "S\\AB", "V"));
  EXPECT_FALSE(RegStoreReadValue(HKCU, "S\\AB", "v", v));
  EXPECT_EQ(errno, ENOENT);
  EXPECT_TRUE(RegStoreKeyExists(HKCU, "S\\AB"));  // the key stays when its last value goes
}

TEST(RegStore, HiveIsAnIniFileWithCrLf) {
  TSettingsSandbox box;
  ASSERT_TRUE(RegStoreWriteValue(HKCU, "Software\\X", "N", {TRegType::Integer, "", 7}));
  EXPECT_EQ(ReadFileBytes(RegStoreFile(HKCU)), "[Software\\X]\r\nN=i:7\r\n");
  EXPECT_EQ(std::filesystem::path(RegStoreFile(HKCU)).parent_path(), box.Dir.Path / "registry");
}

// A key path's separators tidied and its odd characters escaped in the section name, a value
// name's in its key; a name that needs nothing is written as it is.
TEST(RegStore, KeyPathsAndNamesAsTheHiveHoldsThem) {
  struct TCase {
    const char* Key;
    const char* Name;
    const char* Text;
  } cases[] = {
      {"Software\\X", "N", "[Software\\X]\r\nN=s:v\r\n"},
      {"\\Software\\\\X\\", "N", "[Software\\X]\r\nN=s:v\r\n"},
      {"A[1]=b;c\\Y", "x=y;z[@", "[A%5B1%5D%3Db%3Bc\\Y]\r\nx%3Dy%3Bz%5B%40=s:v\r\n"},
      {" Blank \\50%", " n ", "[%20Blank \\50%25]\r\n%20n%20=s:v\r\n"},
      {"Tab\tIn", "@", "[Tab%09In]\r\n%40=s:v\r\n"},
      {"Leer", "", "[Leer]\r\n@=s:v\r\n"},
      {"Æble\\\\\\Øl\x7F", "Ø\x01", "[Æble\\Øl%7F]\r\nØ%01=s:v\r\n"},
      {"Software\\Maker\\Prog\\Multiuser", "CheckLock", "[Software\\Maker\\Prog\\Multiuser]\r\nCheckLock=s:v\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Key);
    TSettingsSandbox box;
    ASSERT_TRUE(RegStoreWriteValue(HKCU, c.Key, c.Name, Str("v")));
    EXPECT_EQ(ReadFileBytes(RegStoreFile(HKCU)), c.Text);
    TRegValue v;
    EXPECT_TRUE(RegStoreReadValue(HKCU, c.Key, c.Name, v));
    EXPECT_TRUE(RegStoreKeyExists(HKCU, c.Key));
  }
}

// A value's data keeps the characters a key's or a name's escapes, but not '%', control characters
// or blanks at its ends.
TEST(RegStore, ValueDataAsTheHiveHoldsIt) {
  TSettingsSandbox box;
  ASSERT_TRUE(RegStoreWriteValue(HKCU, "K", "A", Str(" 50% [x]=y;@ ")));
  ASSERT_TRUE(RegStoreWriteValue(HKCU, "K", "B", {TRegType::ExpandString, "%HOME%\tÆ", 0}));
  EXPECT_EQ(ReadFileBytes(RegStoreFile(HKCU)), "[K]\r\nA=s:%2050%25 [x]=y;@%20\r\nB=e:%25HOME%25%09Æ\r\n");
}

// A hive not made yet, an empty one and one of comments alone hold the root key and nothing else.
TEST(RegStore, AHiveWithoutSectionsHoldsTheRootAlone) {
  for (const char* text : {static_cast<const char*>(nullptr), "", "; note\r\n\r\n"}) {
    SCOPED_TRACE(text ? text : "(none)");
    TSettingsSandbox box;
    if (text) {
      std::filesystem::create_directories(box.Dir.Path / "registry");
      WriteFileBytes(RegStoreFile(HKCU), text);
    }
    EXPECT_TRUE(RegStoreKeyExists(HKCU, ""));
    EXPECT_TRUE(RegStoreKeyExists(HKCU, "\\\\"));
    errno = 0;
    EXPECT_FALSE(RegStoreKeyExists(HKCU, "Software"));
    EXPECT_EQ(errno, ENOENT);
    TRegValue v;
    errno = 0;
    EXPECT_FALSE(RegStoreReadValue(HKCU, "", "", v));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_FALSE(RegStoreReadValue(HKCU, "Software", "V", v));
  }
}

// A key path tidied: the parts between backslashes, empty ones left out.
TEST(RegStore, KeyPathsTidied) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},         {"\\", ""},         {"A", "A"},           {"A\\B", "A\\B"},
      {"\\A\\B\\", "A\\B"}, {"A\\\\\\B", "A\\B"}, {"\\\\A", "A"}, {"A\\\\", "A"},
      {" A \\ B ", " A \\ B "}};
  for (const auto& [key, tidy] : cases) EXPECT_EQ(RegStoreTidyKey(key), tidy) << key;
}

TEST(RegStore, DamagedHiveLinesReadAsMissing) {
  TSettingsSandbox box;
  std::filesystem::create_directories(box.Dir.Path / "registry");
  WriteFileBytes(RegStoreFile(HKCU), "[K]\nA=i:12x\nB=q:1\nC=b:0\nD=i:99999999999\nE\n[K");
  for (const char* name : {"A", "B", "C", "D", "E"}) {
    TRegValue v;
    EXPECT_FALSE(RegStoreReadValue(HKCU, "K", name, v)) << name;
  }
  EXPECT_TRUE(RegStoreWriteValue(HKCU, "K", "F", Str("ok")));  // and the hive stays writable
}

TEST(RegStore, ParallelWritersLoseNothing) {
  TSettingsSandbox box;
  constexpr int kProcs = 4, kWrites = 25;
  std::vector<pid_t> kids;
  for (int p = 0; p < kProcs; ++p) {
    const pid_t pid = fork();
    if (pid == 0) {
      bool ok = true;
      for (int i = 0; i < kWrites; ++i)
        ok = RegStoreWriteValue(HKCU, "K", "p" + std::to_string(p) + "_" + std::to_string(i),
                                {TRegType::Integer, "", i}) && ok;
      _exit(ok ? 0 : 1);
    }
    kids.push_back(pid);
  }
  for (pid_t pid : kids) {
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  std::vector<std::string> names;
  ASSERT_TRUE(RegStoreValueNames(HKCU, "K", names));
  EXPECT_EQ(names.size(), static_cast<std::size_t>(kProcs * kWrites));
}

// A hive left alone for a while is read once and then only looked at; whatever changes it after
// that is read again: a value written in place, same size and all, by another program.
TEST(RegStore, AHiveChangedAfterItSettledIsReadAgain) {
  TSettingsSandbox box;
  ASSERT_TRUE(RegStoreWriteValue(HKCU, "K", "V", Str("1")));
  const std::string file = RegStoreFile(HKCU);
  const std::string text = ReadFileBytes(file);
  sleep(3);  // beyond the file system's clock tick, however coarse
  TRegValue v;
  ASSERT_TRUE(RegStoreReadValue(HKCU, "K", "V", v));
  EXPECT_EQ(v.Data, "1");
  ASSERT_TRUE(RegStoreReadValue(HKCU, "K", "V", v));  // the settled hive, looked at again
  const auto at = text.find("s:1");
  ASSERT_NE(at, std::string::npos);
  // Another program's write of the value in place, the size kept.
  const auto writeInPlace = [&](const char* value) {
    const int fd = open(file.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(pwrite(fd, value, 3, static_cast<off_t>(at)), 3);
    close(fd);
  };
  writeInPlace("s:2");
  ASSERT_TRUE(RegStoreReadValue(HKCU, "K", "V", v));
  EXPECT_EQ(v.Data, "2");
  // A read scope shares the settled hive's look too.
  sleep(3);
  ASSERT_TRUE(RegStoreReadValue(HKCU, "K", "V", v));  // read, and settled
  {
    const TRegStoreReadScope scope;
    ASSERT_TRUE(RegStoreReadValue(HKCU, "K", "V", v));  // looked at, not read
    writeInPlace("s:3");
    ASSERT_TRUE(RegStoreReadValue(HKCU, "K", "V", v));
    EXPECT_EQ(v.Data, "2");
  }
  ASSERT_TRUE(RegStoreReadValue(HKCU, "K", "V", v));
  EXPECT_EQ(v.Data, "3");
}

// Whether a key stands is told from the hive as it stands now, a key looked for before or not:
// another program's write adds and takes keys.
TEST(RegStore, AKeyIsToldAsTheHiveNowStands) {
  TSettingsSandbox box;
  ASSERT_TRUE(RegStoreWriteValue(HKCU, "Software\\Maker\\Prog", "V", Str("1")));
  EXPECT_TRUE(RegStoreKeyExists(HKCU, "software\\maker"));
  EXPECT_FALSE(RegStoreKeyExists(HKCU, "software\\other"));
  WriteFileBytes(RegStoreFile(HKCU), "[Software\\Other\\Prog]\r\nV=s:1\r\n");
  EXPECT_TRUE(RegStoreKeyExists(HKCU, "software\\other"));
  EXPECT_FALSE(RegStoreKeyExists(HKCU, "software\\maker"));
  std::vector<std::string> names;
  ASSERT_TRUE(RegStoreKeyNames(HKCU, "Software\\Other", names));
  EXPECT_EQ(names, std::vector<std::string>{"Prog"});
}

// A read scope reads each hive once: another program's change after the scope's first read waits
// for the next scope (a missing hive stays missing), while a write of this process is read back at
// once and the next read looks again. The outermost scope's end ends the sharing.
TEST(RegStore, AReadScopeSharesItsFirstLook) {
  TSettingsSandbox box;
  const std::string file = RegStoreFile(HKCU);
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  TRegValue v;
  {
    const TRegStoreReadScope scope;
    EXPECT_FALSE(RegStoreKeyExists(HKCU, "K"));  // no hive yet
    WriteFileBytes(file, "[K]\r\nV=s:1\r\n");
    EXPECT_FALSE(RegStoreKeyExists(HKCU, "K"));
    EXPECT_FALSE(RegStoreReadValue(HKCU, "K", "V", v));
  }
  ASSERT_TRUE(RegStoreReadValue(HKCU, "K", "V", v));
  EXPECT_EQ(v.Data, "1");
  {
    const TRegStoreReadScope scope;
    ASSERT_TRUE(RegStoreReadValue(HKCU, "K", "V", v));
    {
      const TRegStoreReadScope inner;
      WriteFileBytes(file, "[K]\r\nV=s:2\r\n");
    }
    ASSERT_TRUE(RegStoreReadValue(HKCU, "K", "V", v));
    EXPECT_EQ(v.Data, "1");  // the outer scope still shares its look
    ASSERT_TRUE(RegStoreWriteValue(HKCU, "K", "W", Str("3")));
    ASSERT_TRUE(RegStoreReadValue(HKCU, "K", "W", v));
    EXPECT_EQ(v.Data, "3");
    ASSERT_TRUE(RegStoreReadValue(HKCU, "K", "V", v));
    EXPECT_EQ(v.Data, "2");  // the write read the file as it stood
    WriteFileBytes(file, "[K]\r\nV=s:4\r\n");
    ASSERT_TRUE(RegStoreReadValue(HKCU, "K", "V", v));
    EXPECT_EQ(v.Data, "2");  // the look after the write is shared again
  }
  ASSERT_TRUE(RegStoreReadValue(HKCU, "K", "V", v));
  EXPECT_EQ(v.Data, "4");
}
