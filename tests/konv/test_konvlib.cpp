// The conversion library's frame in this process: the earlier year from a file's name, the set-up
// and its path record, the transfer log, and what an export does when its work fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "base/cp1252.h"
#include "base/exception.h"
#include "base/sysmulti.h"
#include "data/ejendomrec.h"
#include "data/privdata.h"
#include "konv/konvlib.h"
#include "konvtestutil.h"

namespace {

struct KonvLib : ::testing::Test {
  KonvLib() { SetCommonSetting("LogFilSti", Env.LogFolder()); }
  // The log's text, read from its Windows-1252.
  std::string Log() const { return Cp1252ToUtf8(ReadFileBytes(Env.LogFolder() + "/KVKONV.LOG")); }

  TKonvSandbox Env;
  TProgramFileOverride Program{Env.File("program/Kvskat09")};
  TKonvLibrary Lib;
};

}  // namespace

TEST(GammeltAarFraFilnavn, YearDigitLetterDAndSerial) {
  struct Row { const char* Name; int Year; };
  const Row rows[] = {
      {"/data/2008/12345.8D1", 2008},
      {"/data/2007/12345.7D3", 2007},
      {"/data/2008/12345.8D12", 2008},  // a two-digit serial is still 2008
      {"/data/12345.9D1", 0},
      {"/data/12345.8X1", 0},
      {"/data/12345.8d1", 2008},         // names from Windows may be lower case
      {"/data/12345.8D", 0},             // no serial
      {"/data/12345.8D1A", 0},
      {"/data/12345", 0},
      {"/data/2008.8D1/12345", 0},       // the dot of a folder is no extension
      {"", 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    EXPECT_EQ(GammeltAarFraFilnavn(r.Name), r.Year);
  }
}

TEST_F(KonvLib, TwoCallsLeaveOnlyTheSecondsLinesAfterTheHeader) {
  EXPECT_FALSE(Lib.OverfoerUnderskud("ABC", Env.File("ny.9D1"), Env.File("gl.8D1")));
  EXPECT_NE(Log().find("NEW UNDERSKUD - FIL IKKE FUNDET"), std::string::npos);
  EXPECT_EQ(Env.Script->Messages.size(), 1u);
  // A kind that is neither person nor business data does nothing: only set-up, start and end.
  EXPECT_FALSE(Lib.OverfoerSingleData("ABC", Env.File("ny.9D1"), Env.File("gl.8D1"), 2, 0, false, false));
  EXPECT_EQ(Utf8ToCp1252(Log()), GoldenFile("KVKONV.LOG"));
  EXPECT_EQ(Env.Script->Messages.size(), 1u);
}

TEST_F(KonvLib, WithoutLogFolderTheLogLiesInTheWindowsFolder) {
  SetCommonSetting("LogFilSti", "");
  EXPECT_FALSE(Lib.OverfoerABL45ASaldo("ABC", "ny", "gl"));
  EXPECT_EQ(ReadFileBytes(Env.Sandbox.WindowsFile("KVKONV.LOG")).rfind("15.12.2009 12:00:00: KVKONV.LOG", 0), 0u);
  EXPECT_FALSE(std::filesystem::exists(Env.LogFolder() + "/KVKONV.LOG"));
}

TEST_F(KonvLib, FailingWorkGivesFalseALogLineAndABoxAndTheNextCallWorks) {
  struct Row {
    const char* Name;
    std::function<bool()> Work;
    std::string Logged;
  };
  const Row rows[] = {
      {"library error", [] () -> bool { throw Exception("Læsefejl i kundefil"); }, "Læsefejl i kundefil"},
      {"standard error", [] () -> bool { throw std::out_of_range("vector"); }, "vector"},
      {"anything", [] () -> bool { throw 42; }, "Ukendt fejl"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    Env.Script->Messages.clear();
    uint8_t flag = 0;
    TKonvExportFailure failure;
    failure.Flag = &flag;
    EXPECT_FALSE(Lib.RunExport("UNDERSKUD", r.Work, failure));
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(Env.Script->Messages, std::vector<std::string>{r.Logged});
    const std::string log = Log();
    EXPECT_NE(log.find(": UNDERSKUD - Fejl: " + r.Logged + "\r\n"), std::string::npos) << log;
    // The end lines follow the failure.
    const std::string end = "15.12.2009 12:00:00: \r\n15.12.2009 12:00:00: UNDERSKUD\r\n";
    EXPECT_EQ(log.substr(log.size() - std::min(log.size(), end.size())), end) << log;
    EXPECT_TRUE(Lib.RunExport("UNDERSKUD", [] { return true; }));
  }
  // The failure's own text, with a full stop added when the message lacks one.
  TKonvExportFailure failure;
  failure.Text = [](const std::string& m) { return "Fejl:\r\n\r\n" + m; };
  Env.Script->Messages.clear();
  EXPECT_FALSE(Lib.RunExport("", [] () -> bool { throw Exception("x"); }, failure));
  EXPECT_EQ(Env.Script->Messages, std::vector<std::string>{"Fejl:\r\n\r\nx"});
}

TEST_F(KonvLib, UnwritableLogEndsTheExportWithItsError) {
  SetCommonSetting("LogFilSti", Env.File("mangler/log"));
  bool ran = false;
  EXPECT_FALSE(Lib.RunExport("UNDERSKUD", [&] { return ran = true; }));
  EXPECT_FALSE(ran);
  ASSERT_EQ(Env.Script->Messages.size(), 1u);
  EXPECT_EQ(Env.Script->Messages[0], "Filen " + Env.File("mangler/log") + "/KVKONV.LOG kunne ikke skrives: mappen findes ikke.");
  // Once the folder is there again, the next call works.
  SetCommonSetting("LogFilSti", Env.LogFolder());
  EXPECT_TRUE(Lib.RunExport("UNDERSKUD", [] { return true; }));
}

TEST_F(KonvLib, UnknownKonvModeWritesNothingAndLeavesTheRecord) {
  TEjendomRec rec;
  std::memset(&rec, 0x5A, sizeof rec);
  for (int32_t mode : {-1, 3}) {
    SCOPED_TRACE(mode);
    EXPECT_FALSE(Lib.OverfoerEjendom("ABC", Env.File("ny.9D1"), Env.File("gl.8D1"), mode, true, false));
    EXPECT_NE(Log().find("OVERFØRSEL EJENDOMME - ukendt KonvMode " + std::to_string(mode)), std::string::npos);
    EXPECT_FALSE(Lib.OverfoerEjendomsRecord("ABC", Env.File("ny.9D1"), Env.File("gl.8D1"), 1, mode, &rec));
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(&rec)[sizeof rec - 1], 0x5A);
  }
  EXPECT_FALSE(std::filesystem::exists(Env.File("ny.9D1")));
  EXPECT_FALSE(Lib.OverfoerEjendomsRecord("ABC", "ny", "gl", 1, 0, nullptr));
}

TEST_F(KonvLib, PathRecordFromTheTaxModulesPlacesOncePerLoad) {
  struct Row {
    const char* Name;
    std::string DataSti;  // in the common settings; empty: none
    std::string KvIni;
    std::string DataAar, ArkivAar, System;
  };
  const std::string kvIni = "[PathSetting]\r\nTQSystem=/sys\r\nSystem=/forkert\r\nDefaultDataSti=/standard\r\n";
  const Row rows[] = {
      {"data folder set", "/kunder", kvIni, "/kunder/2009", "", "/sys"},
      {"default data folder", "", kvIni, "/standard/2009", "", "/sys"},
      {"archive root", "/kunder", kvIni + "DefaultArkivSti=/arkiv\r\n", "/kunder/2009", "/arkiv/2009", "/sys"},
      {"no settings file", "", "", "", "", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    SetCommonSetting("DataSti", r.DataSti);
    SetCommonSetting("ArkivSti", "");
    Env.WriteKvIni(r.KvIni);
    TKonvLibrary lib;
    EXPECT_EQ(lib.GlobalRec(), nullptr);
    lib.OverfoerUnderskud("ABC", "ny", "gl");
    ASSERT_NE(lib.GlobalRec(), nullptr);
    const TGlobalRec& p = *lib.GlobalRec();
    EXPECT_EQ(p.DataAarSti, r.DataAar);
    EXPECT_EQ(p.ArkivAarSti, r.ArkivAar);
    EXPECT_EQ(p.SystemSti, r.System);
    EXPECT_EQ(p.ProgramSti, Env.File("program"));
    EXPECT_EQ(lib.SettingsFolder(), Env.File("program/Indstillinger"));
    // The folders found are written back for the other programs.
    EXPECT_EQ(CommonSetting("DataSti"), r.DataAar.empty() ? "" : r.DataAar.substr(0, r.DataAar.size() - 5));
    // Filled once: later calls keep it.
    SetCommonSetting("DataSti", "/andet");
    lib.OverfoerUnderskud("ABC", "ny", "gl");
    EXPECT_EQ(lib.GlobalRec()->DataAarSti, r.DataAar);
  }
}
