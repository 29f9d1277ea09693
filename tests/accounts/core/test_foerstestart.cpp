// The first start of a user: last year's print definitions converted, texts, work plans and the
// page header and footer copied when missing, the shipped files left behind whatever their case,
// Zazizezoz and last year's stored settings carried over; and all of it only once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "accounts/core/prkundesession.h"
#include "accounts/core/settings/prsettings.h"
#include "accounts/core/texts/prtekstbehandling.h"
#include "accounts/core/takeover/foerstestart.h"
#include "base/prompt.h"
#include "base/regini.h"
#include "base/sysregi.h"
#include "common/tempenv.h"
#include "printdeffixture.h"

namespace foerstestarttest {

namespace fs = std::filesystem;

const std::string cEgen = "Software\\Zazereru Dudidazedu\\KV:Zazi 2009 Regnskabsmodul\\";
const std::string cSidste = "Software\\Zazereru Dudidazedu\\KV:Zazi 2008 Regnskabsmodul\\";
const std::string cSkat2008 = "Software\\Zazereru Dudidazedu\\KV:Zazi 2008 Skattemodul\\ProgramInfo";

// A 2008 installation (the tax module's key naming its folder, the accounts module's key with
// two settings) beside this year's program folder.
class FirstStart : public ::testing::Test {
public:
  FirstStart() : Program(Box.Dir.File("program/kvPr09")) {
    fs::create_directories(Box.Dir.Path / "program" / "Indstillinger");
    for (const char* d : {"PrintDef/Tekster", "ArbPlan", "Indstillinger"}) fs::create_directories(Box.Dir.Path / "kv2008" / d);
    WriteStrToRegDB(0, cSkat2008, "InstalledIn", Old());
    WriteIntToRegDB(0, cSidste + "VurderingsPrincip", "EjdVurd", 1);
    WriteStrToRegDB(0, cSidste + "Print", "WordProcessor", "Wordpad");
    WriteStrToRegDB(0, cSidste + "Bruger", "RtfLocation", Old());
  }
  std::string Old(const std::string& f = "") const { return Box.Dir.File("kv2008" + (f.empty() ? "" : "/" + f)); }
  std::string New(const std::string& f) const { return Box.Dir.File("program/" + f); }
  void OldFile(const std::string& f, const std::string& text) { WriteFileBytes(Old(f), text); }
  // An old-version definition that the reader upgrades.
  void OldPrintDef(const std::string& f) {
    TOldPrintDefWriter{160, {}}.Write(Old("PrintDef/" + f), TRootNodeObj());
  }
  std::vector<std::string> Names(const std::string& folder) const { return NamesIn(New(folder)); }
  // The files of the user's settings folder Folder.
  std::vector<std::string> UserNames(const std::string& folder) const {
    return NamesIn(GetUserSettingsFolder() + folder);
  }
  static std::vector<std::string> NamesIn(const std::string& path) {
    std::vector<std::string> n;
    if (!fs::exists(path)) return n;
    for (const auto& e : fs::directory_iterator(path))
      if (e.is_regular_file()) n.push_back(e.path().filename().string());
    std::sort(n.begin(), n.end());
    return n;
  }
  bool FirstStartMark() const { return ReadBoolFromRegDB(0, cEgen + "ProgramInfo", "FirstStart", true); }
  template <class T>
  T& Setting(const std::string& navn) {
    return SettingAs<T>(*S.Settings.FindSetting(navn));
  }
  void Run() {
    CreatePRSettings(S);
    TakeOverFromLastYear(S);
  }

  TSettingsSandbox Box;
  TProgramFileOverride Program;
  TPRStandarderScope Standarder;
  std::shared_ptr<TScriptedPrompt> Svar = std::make_shared<TScriptedPrompt>();
  TPromptOverride PromptScope{Svar};
  TPRKundeSession S;
};

TEST_F(FirstStart, TakesLastYearsFilesAndSettingsOverOnce) {
  OldPrintDef("Mine.PR");
  for (const char* f : {"Standard.PR", "standard.pr", "STANDARD2.PR", "Findes.PR"}) OldPrintDef(f);
  fs::create_directories(Box.Dir.Path / "program" / "PrintDef");
  WriteFileBytes(New("PrintDef/Findes.PR"), "this year's");
  OldFile("PrintDef/Defekt.PR", "no definition");
  for (const char* f : {"Brev.rtf", "PRForside.rtf", "prerklæring.RTF", "PRUDSKRIFTSKODER.rtf", "Noter.txt"})
    OldFile(std::string("PrintDef/Tekster/") + f, f);
  for (const char* f : {"prplan08.RTF", "PRplan08.rtf", "Kunde.rtf"}) OldFile(std::string("ArbPlan/") + f, f);
  OldFile("Indstillinger/HeadPR08.dat", "head 2008");
  OldFile("Indstillinger/FootPR08.dat", "foot 2008");
  // This year's definitions are the user's.
  fs::create_directories(GetUserSettingsFolder());
  WriteFileBytes(GetUserSettingsFolder() + "HeadPR09.dat", "head 2009");
  WriteBoolToRegDB(0, cSidste + "ProgramInfo", "Zazizezoz", true);
  WriteBoolToRegDB(0, cEgen + "Settings", "VisHint", false);

  Run();

  // Definitions into the user's folder: converted (this year's writer's bytes, not the old
  // file's), the shipped ones and a name the program folder has left alone, the unreadable one
  // skipped without a word; the program folder is only read.
  EXPECT_EQ(UserNames("PrintDef"), (std::vector<std::string>{"Mine.PR"}));
  EXPECT_EQ(Names("PrintDef"), (std::vector<std::string>{"Findes.PR"}));
  EXPECT_TRUE(ReadFileBytes(New("PrintDef/Findes.PR")) == "this year's");
  std::unique_ptr<TRootNodeObj> root;
  ASSERT_TRUE(ReadPrintDef(Old("PrintDef/Mine.PR"), root));
  ASSERT_TRUE(WritePrintDef(Box.Dir.File("expected.PR"), *root));
  const std::string mine = GetUserPrintDefFolder() + "/Mine.PR";
  EXPECT_TRUE(ReadFileBytes(mine) == ReadFileBytes(Box.Dir.File("expected.PR")));
  EXPECT_FALSE(ReadFileBytes(mine) == ReadFileBytes(Old("PrintDef/Mine.PR")));
  EXPECT_EQ(PrintDefFileName("mine.pr"), mine);
  EXPECT_EQ(PrintDefFileName("Findes.PR"), New("PrintDef/Findes.PR"));
  EXPECT_TRUE(Svar->Messages.empty()) << ::testing::PrintToString(Svar->Messages);
  // Texts without the three shipped ones in any case; work plans without last year's standard
  // spelt exactly; both the user's.
  EXPECT_EQ(UserNames("Tekster"), (std::vector<std::string>{"Brev.rtf"}));
  EXPECT_EQ(UserNames("ArbPlan"), (std::vector<std::string>{"Kunde.rtf", "prplan08.RTF"}));
  EXPECT_EQ(ReadFileBytes(GetUserWorkPlanFolder() + "/prplan08.RTF"), "prplan08.RTF");
  EXPECT_FALSE(fs::exists(New("PrintDef/Tekster")));
  EXPECT_FALSE(fs::exists(New("ArbPlan")));
  // The header stays, the missing footer comes over under this year's name.
  EXPECT_EQ(ReadFileBytes(GetUserSettingsFolder() + "HeadPR09.dat"), "head 2009");
  EXPECT_EQ(ReadFileBytes(GetUserSettingsFolder() + "FootPR09.dat"), "foot 2008");
  EXPECT_EQ(Names("Indstillinger"), std::vector<std::string>{});
  // Settings stored under 2008 come over (handlers run), the others keep their values.
  EXPECT_TRUE(S.Zazizezoz);
  EXPECT_TRUE(ReadBoolFromRegDB(0, cEgen + "ProgramInfo", "Zazizezoz", false));
  EXPECT_EQ(Setting<TIntegerSetting>("EjdVurd").GetValue(), 1);
  EXPECT_EQ(ReadIntFromRegDB(0, cEgen + "VurderingsPrincip", "EjdVurd", -1), 1);
  EXPECT_EQ(PRStandarder().EjdVurd, 2);
  EXPECT_EQ(Setting<TStringSetting>("WordProcessor").GetValue(), "Wordpad");
  EXPECT_EQ(Setting<TStringSetting>("RtfLocation").GetValue(), Box.Dir.File("program"));
  EXPECT_FALSE(Setting<TBooleanSetting>("VisHint").GetValue());
  EXPECT_FALSE(RegDBValueExists(0, cEgen + "Print", "VPapirSpecDec"));
  EXPECT_FALSE(FirstStartMark());

  // A second start takes nothing over, whatever last year's installation holds by now.
  OldPrintDef("Ny.PR");
  OldFile("ArbPlan/Ny.rtf", "new");
  WriteIntToRegDB(0, cSidste + "VurderingsPrincip", "EjdVurd", 0);
  TPRKundeSession igen;
  CreatePRSettings(igen);
  TakeOverFromLastYear(igen);
  EXPECT_EQ(UserNames("PrintDef"), (std::vector<std::string>{"Mine.PR"}));
  EXPECT_EQ(UserNames("ArbPlan"), (std::vector<std::string>{"Kunde.rtf", "prplan08.RTF"}));
  EXPECT_EQ(SettingAs<TIntegerSetting>(*igen.Settings.FindSetting("EjdVurd")).GetValue(), 1);
}

// A missing piece of the 2008 installation: nothing comes over, and the mark is cleared anyway.
TEST_F(FirstStart, WithoutLastYearsInstallationNothingComesOver) {
  struct {
    const char* Name;
    std::function<void(FirstStart&)> Break;
  } const cases[] = {
      {"no 2008 tax module", [](FirstStart&) { DeleteRegDBKey(0, cSkat2008); }},
      {"its folder is gone", [](FirstStart& t) { fs::remove_all(t.Old()); }},
      {"no 2008 accounts module",
       [](FirstStart&) { DeleteRegDBKey(0, "Software\\Zazereru Dudidazedu\\KV:Zazi 2008 Regnskabsmodul"); }},
      {"already started once", [](FirstStart&) { WriteBoolToRegDB(0, cEgen + "ProgramInfo", "FirstStart", false); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TSettingsSandbox box;
    fs::create_directories(Box.Dir.Path / "kv2008" / "ArbPlan");
    WriteStrToRegDB(0, cSkat2008, "InstalledIn", Old());
    WriteIntToRegDB(0, cSidste + "VurderingsPrincip", "EjdVurd", 1);
    OldFile("ArbPlan/Kunde.rtf", "plan");
    c.Break(*this);
    TPRKundeSession s;
    CreatePRSettings(s);
    TakeOverFromLastYear(s);
    EXPECT_FALSE(FirstStartMark());
    EXPECT_FALSE(fs::exists(New("ArbPlan/Kunde.rtf")));
    EXPECT_EQ(SettingAs<TIntegerSetting>(*s.Settings.FindSetting("EjdVurd")).GetValue(), 0);
    fs::remove_all(New("ArbPlan"));
    fs::remove_all(New("PrintDef"));
  }
}

}  // namespace foerstestarttest
