// Command line, installation check, program paths, temporary folder and file versions.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <sys/utsname.h>

#include "base/inifiles.h"
#include "base/progpaths.h"
#include "base/prompt.h"
#include "base/tpstring.h"
#include "base/sysregi.h"
#include "base/winversion.h"
#include "common/tempenv.h"
#include "platform/fileversion.h"

namespace fs = std::filesystem;

// This test program states a version, so that the version routines have one to read.
KV_FILE_VERSION(2, 0, 3, 17);

namespace {

std::string Dump(const RTParamRec& r, const TRunValues& v) {
  auto b = [](bool x) { return x ? "1" : "0"; };
  return std::string("HasSwitches=") + b(r.HasSwitches) + " Operator=" + r.Operator +
         " ShowSplash=" + b(r.ShowSplash) + " KundeFil=" + r.KundeFil + " KundeSti=" + r.KundeSti +
         " NValue=" + r.NValue + " StartMode=" + r.StartMode + " ZValue=" + std::to_string(r.ZValue) +
         " StartOption1=" + b(r.StartOption1) + " StartOption2=" + b(r.StartOption2) +
         " RFlag=" + b(r.RFlag) + " IFlag=" + b(r.IFlag) + " VersionText=" + r.VersionText +
         " DFlag=" + b(r.DFlag) +
         " FromShell=" + b(r.FromShell) + " ImportStamdata=" + b(r.ImportStamdata) +
         " Firma=" + v.FirmaNavn + " Min=" + v.LavesteVersion + " Max=" + v.HoejesteVersion;
}

// Puts the program-wide run values back after a test.
struct TRunValuesScope {
  TRunValues Saved = RunValues();
  ~TRunValuesScope() { RunValues() = Saved; }
};

struct ProgramFolderTest : ::testing::Test {
  TRunValuesScope RunScope;
  TSettingsSandbox Box;
  std::string Program = Box.Dir.File("prog");
  TProgramFileOverride ProgramFile{Box.Dir.File("prog/Kvskat09")};
  std::shared_ptr<TScriptedPrompt> Script = std::make_shared<TScriptedPrompt>();
  TPromptOverride PromptScope{Script};
  ProgramFolderTest() { fs::create_directories(Program); }
  void Settings(const std::string& name, const std::string& text) {
    fs::create_directories(Program + "/Indstillinger");
    WriteFileBytes(Program + "/Indstillinger/" + name, text);
  }
  std::string Folder(const std::string& name) {
    fs::create_directories(Box.Dir.Path / name);
    return Box.Dir.File(name);
  }
};

}  // namespace

TEST(CommandLine, SwitchesGiveTheRecord) {
  TTempDir dir;
  const std::string existing = dir.File("1234.9D1");
  WriteFileBytes(existing, "");
  struct Case {
    const char* label;
    std::vector<std::string> args;
    std::function<void(RTParamRec&, TRunValues&)> expect;
  };
  const Case cases[] = {
      {"no arguments", {}, [](RTParamRec&, TRunValues&) {}},
      {"lower-case /k= with a full path", {"/k=/home/a/Kunder/2009/1234.9D1"},
       [](RTParamRec& r, TRunValues&) {
         r.HasSwitches = true;
         r.KundeSti = "/home/a/Kunder/2009";
         r.KundeFil = "1234.9D1";
       }},
      {"a lone existing file", {existing},
       [&](RTParamRec& r, TRunValues&) {
         r.KundeSti = dir.Path.string();
         r.KundeFil = "1234.9D1";
       }},
      {"an existing file beside another argument", {existing, "/S"},
       [](RTParamRec& r, TRunValues&) { r.FromShell = true; }},
      {"a lone missing file", {"/nowhere/1.9D1"}, [](RTParamRec&, TRunValues&) {}},
      {"import word in any case", {"/z= ImporterStamData "},
       [](RTParamRec& r, TRunValues&) { r.ImportStamdata = r.HasSwitches = true; }},
      {"/Z= number", {"/Z=31"}, [](RTParamRec& r, TRunValues&) { r.ZValue = 31; r.HasSwitches = true; }},
      {"/Z= no number", {"/Z=x1"}, [](RTParamRec& r, TRunValues&) { r.HasSwitches = true; }},
      {"/Z= beyond a byte", {"/Z=287"}, [](RTParamRec& r, TRunValues&) { r.HasSwitches = true; }},
      {"/T= firm name", {"/T=Revisor_Hansen_&_Co"},
       [](RTParamRec&, TRunValues& v) { v.FirmaNavn = "Revisor Hansen & Co"; }},
      {"/0", {"/0"}, [](RTParamRec& r, TRunValues&) { r.ShowSplash = false; }},
      {"anything starting /0", {"/0=xyz"}, [](RTParamRec& r, TRunValues&) { r.ShowSplash = false; }},
      {"cut to the field sizes", {"/O=ABCD", "/V=2.03 build 17", "/N=xy", "/W=4x"},
       [](RTParamRec& r, TRunValues&) {
         r.Operator = "ABC";
         r.VersionText = "2.03 build";
         r.NValue = "x";
         r.StartMode = "4";
         r.HasSwitches = true;
       }},
      {"operator initials with Danish letters", {"/o=ÆØÅÉ"},
       [](RTParamRec& r, TRunValues&) { r.Operator = "ÆØÅ"; r.HasSwitches = true; }},
      {"flags", {"/r", "/i", "/L=0"},
       [](RTParamRec& r, TRunValues&) { r.RFlag = false; r.IFlag = true; }},
      {"versions", {"/M=2.00", "/x=2.99"},
       [](RTParamRec& r, TRunValues& v) {
         v.LavesteVersion = "2.00";
         v.HoejesteVersion = "2.99";
         r.HasSwitches = true;
       }},
      {"file association", {"/K=/data/Kunder A/2009/77.9D2", "/W=0", "/S"},
       [](RTParamRec& r, TRunValues&) {
         r.KundeSti = "/data/Kunder A/2009";
         r.KundeFil = "77.9D2";
         r.StartMode = "0";
         r.FromShell = r.HasSwitches = true;
       }},
      {"started by the tax module",
       {"/0", "/O=JH", "/K=/d/2009/12.9D1", "/I", "/W=4", "/T=Firma_A", "/M=1", "/X=2", "/V=2.03"},
       [](RTParamRec& r, TRunValues& v) {
         r.ShowSplash = false;
         r.Operator = "JH";
         r.KundeSti = "/d/2009";
         r.KundeFil = "12.9D1";
         r.IFlag = true;
         r.StartMode = "4";
         r.VersionText = "2.03";
         r.HasSwitches = true;
         v.FirmaNavn = "Firma A";
         v.LavesteVersion = "1";
         v.HoejesteVersion = "2";
       }},
      {"/D", {"/d"}, [](RTParamRec& r, TRunValues&) { r.DFlag = true; }},
      {"unknown arguments", {"-x", "/Q=1", "foo"}, [](RTParamRec&, TRunValues&) {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    RTParamRec want;
    TRunValues wantValues;
    c.expect(want, wantValues);
    RTParamRec got;
    got.Operator = "stale";  // the record is cleared first
    TRunValues values;
    ParseCommandLine(c.args, got, values);
    EXPECT_EQ(Dump(got, values), Dump(want, wantValues));
  }
}

TEST_F(ProgramFolderTest, InstallationCheck) {
  const std::string sys = Folder("sys");
  struct Case {
    const char* label;
    int16_t year;
    std::function<void()> setup;
    std::vector<std::string> messages;  // before the closing box
    std::string section;
  };
  const std::string closing = "Programinstallationen er ikke komplet. Programmet afbrydes.";
  const Case cases[] = {
      {"no settings file", 2009, [] {}, {"KV.INI ikke fundet i " + Program + "/Indstillinger"}, "TQSystem"},
      {"settings without reference data", 2009,
       [&] { Settings("KV.INI", "[PathSetting]\r\nTQSystem=" + sys + "\r\n"); },
       {"pbk2007.xml ikke fundet i " + sys}, "TQSystem"},
      {"complete, names in other case", 2009,
       [&] {
         Settings("kv.ini", "[PathSetting]\r\nTQSystem=" + sys + "\r\n");
         WriteFileBytes(sys + "/PBK2007.XML", "<x/>");
       },
       {}, "TQSystem"},
      {"a system folder named relative to the program folder is found there", 2009,
       [&] {
         Settings("KV.INI", "[PathSetting]\r\nTQSystem=System\r\n");
         fs::create_directories(Program + "/System");
         WriteFileBytes(Program + "/System/pbk2007.xml", "<x/>");
       },
       {}, "TQSystem"},
      {"a relative system folder missing beside the program", 2009,
       [&] {
         Settings("KV.INI", "[PathSetting]\r\nTQSystem=System\r\n");
         fs::remove_all(Program + "/System");
       },
       {"pbk2007.xml ikke fundet i " + Program + "/System"}, "TQSystem"},
      {"no PathSetting section: bare name, not found", 2009,
       [&] { Settings("KV.INI", "[Other]\r\nx=1\r\n"); }, {"pbk2007.xml ikke fundet i "}, "TQSystem"},
      {"2007 needs both reference files", 2007,
       [&] {
         Settings("KV.INI", "[PathSetting]\r\nTQSystem=" + sys + "\r\n");
         WriteFileBytes(sys + "/pbk2007.xml", "<x/>");
       },
       {"pbkdata.xml ikke fundet i " + sys}, "TQSystem"},
      {"from 2010 another settings file and key", 2010,
       [&] { Settings("KV.INI", "[PathSetting]\r\nTQSystem=" + sys + "\r\n"); },
       {"Zazereru.ini ikke fundet i " + Program + "/Indstillinger"}, "System"},
      {"from 2010 complete", 2010,
       [&] {
         Settings("Zazereru.ini", "[PathSetting]\r\nSystem=" + sys + "\r\n");
         WriteFileBytes(sys + "/pbk2007.xml", "<x/>");
       },
       {}, "System"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove_all(Program + "/Indstillinger");
    for (const auto& e : fs::directory_iterator(sys)) fs::remove(e.path());
    Script->Messages.clear();
    c.setup();
    std::vector<std::string> want = c.messages;
    if (!want.empty()) want.push_back(closing);
    EXPECT_EQ(CheckInstallationNow(c.year), c.messages.empty());
    EXPECT_EQ(Script->Messages, want);
    EXPECT_EQ(RunValues().SystemSectionName, c.section);
  }
}

TEST_F(ProgramFolderTest, HelpFilesAreCopiedWhenNewer) {
  WriteFileBytes(Program + "/kvskat09.chm", "help 1");
  WriteFileBytes(Program + "/TAST.CHM", "help 2");
  WriteFileBytes(Program + "/readme.txt", "not help");
  const std::string help = Box.Dir.File("share/zazereru/help/");
  EXPECT_TRUE(CheckHelpFiles());
  EXPECT_EQ(RunValues().HelpBaseFolder, Box.Dir.File("share/zazereru"));
  EXPECT_EQ(ReadFileBytes(help + "kvskat09.chm"), "help 1");
  EXPECT_EQ(ReadFileBytes(help + "TAST.CHM"), "help 2");
  EXPECT_FALSE(fs::exists(help + "readme.txt"));
  EXPECT_EQ(fs::last_write_time(help + "TAST.CHM"), fs::last_write_time(Program + "/TAST.CHM"));

  // A copy as new as the program's stays; an older one is replaced.
  WriteFileBytes(help + "TAST.CHM", "changed copy");
  fs::last_write_time(help + "TAST.CHM", fs::last_write_time(Program + "/TAST.CHM"));
  WriteFileBytes(help + "kvskat09.chm", "old copy");
  fs::last_write_time(help + "kvskat09.chm",
                      fs::last_write_time(Program + "/kvskat09.chm") - std::chrono::hours(1));
  EXPECT_TRUE(CheckHelpFiles());
  EXPECT_EQ(ReadFileBytes(help + "TAST.CHM"), "changed copy");
  EXPECT_EQ(ReadFileBytes(help + "kvskat09.chm"), "help 1");
}

// The per-user folder follows the system's version code; a version that cannot be read is the
// version query's error, not a silent choice of the Windows folder.
TEST_F(ProgramFolderTest, UnreadableSystemVersionIsReportedByTheHelpFolderChoice) {
  TSystemVersionOverride failing([](utsname*) { return -1; });
  EXPECT_THROW(CheckHelpFiles(), EWinVersionException);
  EXPECT_THROW(UserSettingsFolder(), EWinVersionException);
}

TEST_F(ProgramFolderTest, ProgramPathsFromSettingsRegistryAndOldIni) {
  const std::string sys = Folder("sys");
  Settings("KV.INI", "[PathSetting]\r\nTQSystem=" + sys + "\r\nDefaultDataSti=/def/data/\r\n"
                     "DefaultArkivSti=/def/arkiv\r\n");
  SetSystemSectionName("TQSystem");
  const std::string settingsFolder = Program + "/Indstillinger";
  const std::string key = "Software\\Zazereru Dudidazedu\\Fælles indstillinger\\DataPlaceringer";

  // Neither registry nor TQDATA.INI: the settings file's defaults, written to the registry.
  TProgramPaths p = InitProgramPaths("2009", settingsFolder, "KV.INI");
  EXPECT_EQ(p.ProgramSti, Program);
  EXPECT_EQ(p.SystemSti, sys);
  EXPECT_EQ(p.DataSti, "/def/data/");
  EXPECT_EQ(p.DataAarSti, "/def/data/2009");
  EXPECT_EQ(p.ArkivSti, "/def/arkiv");
  EXPECT_EQ(p.ArkivAarSti, "/def/arkiv/2009");
  EXPECT_EQ(ReadStrFromRegDB(0, key, "SystemSti", ""), sys);
  EXPECT_EQ(ReadStrFromRegDB(0, key, "DataSti", ""), "/def/data/");
  EXPECT_EQ(ReadStrFromRegDB(0, key, "ArkivSti", ""), "/def/arkiv");
  EXPECT_FALSE(fs::exists(Box.WindowsFile("TQDATA.INI")));

  // The registry wins for the data folder, the old INI file gives the archive folder.
  WriteStrToRegDB(0, key, "DataSti", "/reg/data");
  DeleteRegDBKey(0, key);
  WriteStrToRegDB(0, key, "DataSti", "/reg/data");
  WriteFileBytes(Box.WindowsFile("TQDATA.INI"), "[TQPath]\r\nTQSti=/ini/data\r\nTQArkivSti=/ini/arkiv\r\n");
  struct TOther {  // any record with the six fields
    std::string DataSti, ArkivSti, DataAarSti, ArkivAarSti, SystemSti, ProgramSti;
  } other;
  InitProgramPaths("2009", other, settingsFolder, "KV.INI");
  EXPECT_EQ(other.DataAarSti, "/reg/data/2009");
  EXPECT_EQ(other.ArkivAarSti, "/ini/arkiv/2009");
  EXPECT_EQ(ReadStrFromRegDB(0, key, "ArkivSti", ""), "/ini/arkiv");

  // A system folder named relative to the program folder lies there, wherever the folder is put.
  Settings("KV.INI", "[PathSetting]\r\nTQSystem=System\r\n");
  EXPECT_EQ(InitProgramPaths("2009", settingsFolder, "KV.INI").SystemSti, Program + "/System");

  // No archive folder anywhere: its year folder is empty.
  Settings("KV.INI", "[PathSetting]\r\nTQSystem=" + sys + "\r\n");
  DeleteRegDBKey(0, key);
  fs::remove(Box.WindowsFile("TQDATA.INI"));
  p = InitProgramPaths("2009", settingsFolder, "KV.INI");
  EXPECT_EQ(p.ArkivSti, "");
  EXPECT_EQ(p.ArkivAarSti, "");
  EXPECT_EQ(p.DataAarSti, "");
}

TEST_F(ProgramFolderTest, MissingSystemFolderStops) {
  EXPECT_TRUE(CheckSystemFolder(Folder("sys"), "/p/KV.INI"));
  EXPECT_TRUE(Script->Messages.empty());
  EXPECT_FALSE(CheckSystemFolder("/srv/kv/æsystem", "/p/Indstillinger/KV.INI"));
  EXPECT_EQ(Script->Messages, (std::vector<std::string>{
                                  "Systemdatadrev \"/SRV/KV/ÆSYSTEM\" angivet i "
                                  "/p/Indstillinger/KV.INI er ikke fundet. Programmet afbrydes."}));
}

TEST(TempFolder, PrivateFileNamedForAnUnsavedCustomer) {
  TRunValuesScope runScope;
  std::string first, second;
  SetTempFolderGlobal(first);
  const std::string folder = RunValues().TempFolder;
  SetTempFolderGlobal(second);
  EXPECT_EQ(RunValues().TempFolder, folder);
  EXPECT_NE(first, second);
  for (const auto& name : {first, second}) {
    EXPECT_EQ(name.substr(0, 2), "TQ");
    EXPECT_NE(name.find(".TMP"), std::string::npos);
    EXPECT_EQ(name.find('/'), std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(folder + "/" + name));
  }
  struct stat st{};
  ASSERT_EQ(stat(folder.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(st.st_uid, getuid());
  EXPECT_NE(fs::path(folder).parent_path(), fs::path(folder));  // a folder of its own
  EXPECT_NE(folder, fs::temp_directory_path().string());
}

TEST(FileVersion, OwnFileAndOthers) {
  TTempDir dir;
  EXPECT_EQ(GetFileVersionStr(""), "2.03");
  EXPECT_EQ(GetFileVersionBuildStr(""), "2.03 build 17");
  uint16_t a = 0, b = 0, c = 0, d = 0;
  EXPECT_TRUE(GetBuildInfo("", a, b, c, d));
  EXPECT_EQ((std::vector<int>{a, b, c, d}), (std::vector<int>{2, 0, 3, 17}));
  WriteFileBytes(dir.File("plain.dll"), "MZ not ours");
  for (const std::string& f : {dir.File("plain.dll"), dir.File("missing"), std::string("/bin/sh")}) {
    EXPECT_EQ(GetFileVersionStr(f), "NA") << f;
    EXPECT_EQ(GetFileVersionBuildStr(f), "NA") << f;
  }
}

TEST(FileVersion, VersionTexts) {
  struct Case { const char* text; double value; };
  // The entry forms read their numeric edits with it too: "." groups thousands, "," is the
  // decimal mark.
  const Case cases[] = {{"2.03", 203}, {" 2 . 0 3 ", 203}, {"", 0},          {"  ", 0},
                        {"10.1.5", 1015}, {"NA", 0},          {"2,03", 2.03}, {"1.234,50", 1234.5}};
  for (const auto& c : cases) EXPECT_EQ(VersionStrToFloat(c.text), c.value) << c.text;
  for (const char* bad : {"v2", "2.03 build 17", "1,2,3", ","})
    EXPECT_THROW(VersionStrToFloat(bad), EConvertError) << bad;

  TTempDir dir;
  WriteFileBytes(dir.File("KVPR09.INI"), "[version]\r\nver=2.03\r\n");
  EXPECT_EQ(ReadIniVersion(dir.File("KVPR09.INI")), "2.03");
  EXPECT_EQ(ReadIniVersion(dir.File("none.ini")), "");
}

// What the accounts module reads of its start: the defaults without switches, its own flag, the
// firm name, the program-files folder by the machine's store and the settings folder.
TEST_F(ProgramFolderTest, AccountsModuleSwitchesAndPaths) {
  RTParamRec r;
  TRunValues v;
  ParseCommandLine({}, r, v);
  EXPECT_FALSE(r.HasSwitches);
  EXPECT_TRUE(r.ShowSplash);
  EXPECT_TRUE(r.RFlag);
  EXPECT_FALSE(r.DFlag);
  ParseCommandLine({"/D", "/T=A_B"}, r, v);
  EXPECT_TRUE(r.DFlag);
  EXPECT_FALSE(r.HasSwitches);
  EXPECT_EQ(v.FirmaNavn, "A B");

  const std::string key = "SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\";
  const std::string path = "/opt/Programmer/Zazereru/kvPr09";
  struct Case {
    const char* Name;
    const char* From;  // nullptr: the value is not there
    const char* To;
    std::string Result;
  };
  const Case cases[] = {
      {"neither value", nullptr, nullptr, path},
      {"only the placeholder", "/opt/Programmer", nullptr, path},
      {"only the folder", nullptr, "/usr/local", path},
      {"both", "/opt/Programmer", "/usr/local", "/usr/local/Zazereru/kvPr09"},
      {"case counts", "/opt/programmer", "/usr/local", path},
      {"empty placeholder", "", "/usr/local", path},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    DeleteRegDBKey(1, key);
    if (c.From) WriteStrToRegDB(1, key, "PROGRAMFILESPATH", c.From);
    if (c.To) WriteStrToRegDB(1, key, "PROGRAMFILESDIR", c.To);
    EXPECT_EQ(ReplaceProgramFilesPath(path), c.Result);
  }
  EXPECT_EQ(GetShortPath("/nowhere/Lang Mappe"), "/nowhere/Lang Mappe");

  // The settings folder whatever the case of its name.
  fs::create_directories(Program + "/INDSTILLINGER");
  EXPECT_EQ(SettingsFolder(), Program + "/INDSTILLINGER");
}

// The version by names: our version section holds numbers only, so names add nothing, but two
// names need a list.
TEST(FileVersion, NamesNeedAList) {
  uint16_t a = 0, b = 0, c = 0, d = 0;
  try {
    GetBuildInfo("", a, b, c, d, nullptr, {"CompanyName", "FileDescription"});
    ADD_FAILURE() << "two names without a list";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "String ikke initialiseret i GetBuildInfo!");
  }
  std::vector<std::string> list;
  EXPECT_TRUE(GetBuildInfo("", a, b, c, d, &list, {"CompanyName", "FileDescription"}));
  EXPECT_TRUE(GetBuildInfo("", a, b, c, d, nullptr, {"CompanyName"}));
  EXPECT_EQ((std::vector<int>{a, b, c, d}), (std::vector<int>{2, 0, 3, 17}));
  EXPECT_TRUE(list.empty());
}
