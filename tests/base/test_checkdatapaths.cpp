#include <gtest/gtest.h>

#include <filesystem>

#include "base/checkdatapaths.h"
#include "base/regini.h"
#include "base/sysregi.h"
#include "common/tempenv.h"

namespace fs = std::filesystem;

namespace {

class DataPaths : public ::testing::Test {
protected:
  DataPaths() {
    for (const char* d : {"old/data", "old/arkiv", "new/data", "new/arkiv", "Same/Data"})
      fs::create_directories(Box.Dir.Path / d);
  }
  std::string P(const std::string& rel) const { return Box.Dir.File(rel); }
  void Ini(const std::string& data, const std::string& arkiv) {
    WriteIniStr(Box.WindowsFile("TQDATA.INI"), "TQPath", "TQSti", data);
    WriteIniStr(Box.WindowsFile("TQDATA.INI"), "TQPath", "TQArkivSti", arkiv);
  }
  std::string Reg(const char* value) {
    return ReadStrSetting(0, "", 0, "DataPlaceringer", value, "", "", "", false, "<none>");
  }
  // Runs the check with a dialog that answers with Answer (or cancels when Ok is false).
  int Run(bool ok, TDataPathAnswer answer) {
    int shown = 0;
    CheckDataPaths(Paths, [&](const TDataPathFields& setup, TDataPathAnswer& a) {
      ++shown;
      Setup = setup;
      a = answer;
      return ok;
    });
    return shown;
  }

  TSettingsSandbox Box;
  TProgramPaths Paths;
  TDataPathFields Setup;
};

}  // namespace

TEST_F(DataPaths, PathsDifferBySenseNotSpelling) {
  struct Row {
    std::string A, B;
    bool Differ;
  } rows[] = {
      {"", "", false},
      {"", P("new/data"), true},
      {P("new/data"), P("new/data") + "/", false},
      {P("Same/Data"), P("same/data"), false},  // both exist: the same folder
      {P("new/data"), P("old/data"), true},
      {P("gone/x/data"), P("GONE/x/DATA/"), false},  // neither exists: part by part
      {P("gone/x/data"), P("gone/y/data"), true},
      {P("gone/data"), P("gone/arkiv"), true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.A + " | " + r.B);
    EXPECT_EQ(PathsDiffer(r.A, r.B), r.Differ);
  }
}

TEST_F(DataPaths, NoDialogWhenTheFileIsMissingTheCheckIsOffOrTheFoldersAgree) {
  Paths.DataSti = P("new/data");
  Paths.ArkivSti = P("new/arkiv");
  EXPECT_EQ(Run(true, {}), 0);
  Ini(P("old/data"), P("old/arkiv"));
  bool warned = true, ok = true;
  WriteBoolSetting(true, 0, "", 0, "DataPlaceringer", "CheckStier", true, "", "", "", false, warned, ok);
  EXPECT_EQ(Run(true, {}), 0);
  WriteBoolSetting(true, 0, "", 0, "DataPlaceringer", "CheckStier", true, "", "", "", true, warned, ok);
  Ini(P("new/data/"), P("new/arkiv"));
  EXPECT_EQ(Run(true, {}), 0);
}

TEST_F(DataPaths, CancelWritesNothingAndOkWritesOnlyWhatDiffered) {
  Paths.DataSti = P("new/data");
  Paths.ArkivSti = P("new/arkiv");
  Ini(P("old/data"), P("new/arkiv"));
  const std::string before = ReadFileBytes(Box.WindowsFile("TQDATA.INI"));
  EXPECT_EQ(Run(false, {}), 1);
  EXPECT_EQ(Setup.OldData, P("old/data"));
  EXPECT_EQ(Setup.CurData, P("new/data"));
  EXPECT_EQ(ReadFileBytes(Box.WindowsFile("TQDATA.INI")), before);
  EXPECT_EQ(Reg("CheckStier"), "<none>");

  TDataPathAnswer a;
  a.Fields = {"ignored", "ignored too", P("old/data"), P("old/data")};
  a.AskAgain = false;
  EXPECT_EQ(Run(true, a), 1);
  EXPECT_EQ(ReadIniStr(Box.WindowsFile("TQDATA.INI"), "TQPath", "TQSti", ""), P("old/data"));
  EXPECT_EQ(ReadIniStr(Box.WindowsFile("TQDATA.INI"), "TQPath", "TQArkivSti", ""), P("new/arkiv"));
  EXPECT_EQ(Reg("DataSti"), P("old/data"));
  EXPECT_EQ(Reg("ArkivSti"), "<none>");
  EXPECT_EQ(Paths.DataSti, P("old/data"));
  EXPECT_EQ(Paths.ArkivSti, P("new/arkiv"));
  EXPECT_FALSE(ReadBoolSetting(0, "", 0, "DataPlaceringer", "CheckStier", "", "", "", false, true));
  EXPECT_EQ(Run(true, a), 0);  // not asked again
}

TEST_F(DataPaths, AReadOnlyIniFileIsLeftAlone) {
  Paths.DataSti = P("new/data");
  Paths.ArkivSti = P("new/arkiv");
  Ini(P("old/data"), P("old/arkiv"));
  EXPECT_FALSE(TqDataIniIsReadOnly());
  EXPECT_EQ(ReadIniStr(Box.WindowsFile("TQDATA.INI"), "TQPath", "TQReadOnly", "<none>"), "<none>");
  const std::string before = ReadFileBytes(Box.WindowsFile("TQDATA.INI"));
  TDataPathAnswer a;
  a.Fields = {P("x"), P("old/arkiv"), P("old/data"), P("y")};
  a.IniReadOnly = true;
  EXPECT_EQ(Run(true, a), 1);
  EXPECT_EQ(ReadFileBytes(Box.WindowsFile("TQDATA.INI")), before);
  EXPECT_EQ(Reg("ArkivSti"), P("old/arkiv"));
  EXPECT_EQ(Reg("DataSti"), P("old/data"));
}
