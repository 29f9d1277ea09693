// The accounts module's settings: the 85 settings from an empty store, what their changes set
// and write, the settings standard's export (byte for byte, and a failed one that leaves the old
// file), its import with the RtfLocation take-over, and the two File commands' questions.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "accounts/core/prkundesession.h"
#include "accounts/core/settings/prsettings.h"
#include "base/inifiles.h"
#include "base/prompt.h"
#include "base/regini.h"
#include "base/sysregi.h"
#include "common/tempenv.h"
#include "common/unprivileged.h"
#include "platform/folders.h"

namespace prsettingstest {

namespace fs = std::filesystem;

const std::string cEgen = "Software\\Zazereru Dudidazedu\\KV:Zazi 2009 Regnskabsmodul\\";
const std::string cSidste = "Software\\Zazereru Dudidazedu\\KV:Zazi 2008 Regnskabsmodul\\";

// The store, the program folder with its settings folder, the module defaults and the prompt,
// all put back afterwards.
class PRSettings : public ::testing::Test {
protected:
  PRSettings() : Program(Box.Dir.File("program/kvPr09")) {
    fs::create_directories(Box.Dir.Path / "program" / "Indstillinger");
    PRStandarder().EjdVurd = 77;  // shows that the handlers run at creation
  }
  void Opret() { CreatePRSettings(S); }
  std::string ProgramMappe() const { return Box.Dir.File("program"); }
  std::string Standard() const { return Box.Dir.File("program/Indstillinger/Kvpr09.ini"); }
  // Every file of the registry store.
  std::string Lager() const {
    std::string alt;
    for (const auto& e : fs::recursive_directory_iterator(Box.Dir.Path / "registry"))
      if (e.is_regular_file()) alt += e.path().string() + "\n" + ReadFileBytes(e.path().string());
    return alt;
  }
  template <class T>
  T& Setting(const std::string& navn) {
    TSetting* s = S.Settings.FindSetting(navn);
    EXPECT_NE(s, nullptr) << navn;
    return SettingAs<T>(*s);
  }

  TSettingsSandbox Box;
  TProgramFileOverride Program;
  TPRStandarderScope Standarder;
  std::shared_ptr<TScriptedPrompt> Svar = std::make_shared<TScriptedPrompt>();
  TPromptOverride PromptScope{Svar};
  TPRKundeSession S;
};

struct TDef {
  const char* Navn;
  char Art;
  const char* Standard;  // "@" the program folder
  const char* Sektion;
};

const char* const F = "Times New Roman";
const TDef cTabel[] = {
    {"VisLastYearColumns", 'B', "1", "Settings"}, {"VisIDColumns", 'B', "1", "Settings"},
    {"VisBilagColumns", 'B', "1", "Settings"}, {"VisNoteColumns", 'B', "1", "Settings"},
    {"AutoEnter", 'B', "0", "Settings"}, {"AlwaysMax", 'B', "0", "Settings"}, {"VisHint", 'B', "1", "Settings"},
    {"PrioKursInput", 'I', "0", "InputPrincip"}, {"AnpInput", 'I', "0", "InputPrincip"},
    {"AktInput", 'I', "0", "InputPrincip"}, {"AktTilAfgInput", 'I', "0", "InputPrincip"},
    {"OblInput", 'I', "0", "InputPrincip"}, {"OblTilAfgInput", 'I', "0", "InputPrincip"},
    {"PanInput", 'I', "0", "InputPrincip"}, {"PanTilAfgInput", 'I', "0", "InputPrincip"},
    {"InvInput", 'I', "0", "InputPrincip"}, {"InvTilAfgInput", 'I', "0", "InputPrincip"},
    {"VirkInput", 'I', "0", "InputPrincip"}, {"HenlagInput", 'I', "0", "InputPrincip"},
    {"UdsZediInput", 'I', "0", "InputPrincip"}, {"EjdVurd", 'I', "0", "VurderingsPrincip"},
    {"PrioVurd", 'I', "0", "VurderingsPrincip"}, {"HenlagVurd", 'I', "0", "VurderingsPrincip"},
    {"UdsZediVurd", 'I', "0", "VurderingsPrincip"}, {"MellemKontoVurd", 'I', "0", "VurderingsPrincip"},
    {"VirkKorrektionVurd", 'I', "0", "VurderingsPrincip"}, {"PlacUdsZedi", 'I', "0", "VurderingsPrincip"},
    {"PlacOpsOver", 'I', "0", "VurderingsPrincip"}, {"PlacUbeskatIndk", 'I', "0", "VurderingsPrincip"},
    {"PlacAktier", 'I', "0", "VurderingsPrincip"}, {"UdsZediPctNuAar", 'S', "0", "VurderingsPrincip"},
    {"UdsZediPctExAar", 'S', "0", "VurderingsPrincip"}, {"BaggrundExAar", 'I', "0", "Print"},
    {"VPapirSpecDec", 'I', "4", "Print"}, {"DefaultIndName", 'S', "Standard.PR", "Print"},
    {"DefaultForName", 'S', "Standard.PR", "Print"}, {"DefaultKapName", 'S', "Standard.PR", "Print"},
    {"EditTemplate", 'S', "Standard.PR", "Bruger"}, {"WordProcessor", 'S', "Microsoft Word", "Print"},
    {"RtfLocation", 'S', "@", "Bruger"}, {"Spec", 'B', "1", "Print"}, {"SpecPos", 'B', "0", "Print"},
    {"ExYear", 'B', "1", "Print"}, {"ExYearKap", 'B', "1", "Print"}, {"NoZero", 'B', "1", "Print"},
    {"BlankZero", 'B', "0", "Print"}, {"Grafik", 'B', "1", "Print"}, {"Udpunkt", 'B', "0", "Print"},
    {"OverEgenLinie", 'B', "0", "Print"}, {"RasterExAar", 'B', "0", "Print"}, {"MaksimerTekst", 'B', "0", "Print"},
    {"SpecMaksimerTekst", 'B', "0", "Print"}, {"SpecFlytOverskrift", 'B', "0", "Print"},
    {"AdskilKolonner", 'B', "0", "Print"}, {"LeftMargin", 'I', "10", "Print"}, {"RightMargin", 'I', "10", "Print"},
    {"TopMargin", 'I', "10", "Print"}, {"BottomMargin", 'I', "10", "Print"}, {"HeaderFromEdge", 'I', "13", "Print"},
    {"FooterFromEdge", 'I', "13", "Print"}, {"GenerelFont", 'S', F, "Print"}, {"GenerelStr", 'S', "10", "Print"},
    {"SpecGenFont", 'S', F, "Print"}, {"SpecGenStr", 'S', "10", "Print"}, {"SpecFont", 'S', F, "Print"},
    {"SpecStr", 'S', "10", "Print"}, {"BilFont", 'S', F, "Print"}, {"BilStr", 'S', "10", "Print"},
    {"HeaderFont", 'S', F, "Print"}, {"HeaderStr", 'S', "10", "Print"}, {"ColHeaderFont", 'S', F, "Print"},
    {"ColHeaderStr", 'S', "10", "Print"}, {"StdColHeaderFont", 'S', F, "Print"},
    {"StdColHeaderStr", 'S', "10", "Print"}, {"BilColHeaderFont", 'S', F, "Print"},
    {"BilColHeaderStr", 'S', "10", "Print"}, {"UdskOverFont", 'S', F, "Print"}, {"UdskOverStr", 'S', "10", "Print"},
    {"HeaderTypo", 'S', "Type-1", "Print"}, {"ColHeaderTypo", 'S', "Type-1", "Print"},
    {"StdColHeaderTypo", 'S', "Type-1", "Print"}, {"MellemsumTypo", 'S', "Type-1", "Print"},
    {"SumTypo", 'S', "Type-1", "Print"}, {"BilColHeaderTypo", 'S', "Type-1", "Print"},
    {"UdskOverTypo", 'S', "Type-1", "Print"},
};

TEST_F(PRSettings, EverySettingFromAnEmptyStore) {
  Opret();
  ASSERT_EQ(S.Settings.List.size(), std::size(cTabel));
  for (size_t i = 0; i < std::size(cTabel); ++i) {
    const TDef& d = cTabel[i];
    SCOPED_TRACE(d.Navn);
    TSetting& s = *S.Settings.List[i];
    EXPECT_EQ(s.Name, d.Navn);
    const auto* egen = dynamic_cast<const TRegSettingIO*>(s.IO.get());
    const auto* sidste = dynamic_cast<const TRegSettingIO*>(s.ImportIO.get());
    ASSERT_TRUE(egen && sidste);
    EXPECT_EQ(egen->Key, cEgen + d.Sektion);
    EXPECT_EQ(sidste->Key, cSidste + d.Sektion);
    EXPECT_EQ(egen->ValueName, d.Navn);
    EXPECT_EQ(egen->RootKey, 0);
    if (d.Art == 'B') EXPECT_EQ(SettingAs<TBooleanSetting>(s).GetValue(), std::string(d.Standard) == "1");
    else if (d.Art == 'I') EXPECT_EQ(SettingAs<TIntegerSetting>(s).GetValue(), std::stoi(d.Standard));
    else EXPECT_EQ(SettingAs<TStringSetting>(s).GetValue(), d.Standard == std::string("@") ? ProgramMappe() : d.Standard);
  }
  // Reading writes nothing.
  EXPECT_FALSE(fs::exists(Box.Dir.Path / "registry") && !Lager().empty());
  EXPECT_EQ(S.VisHint, &Setting<TBooleanSetting>("VisHint"));
}

TEST_F(PRSettings, AFreshUserHasCodeOneAndNoPercentages) {
  TPRStandarder& p = PRStandarder();
  for (uint8_t TPRStandarder::*m : {&TPRStandarder::EjdVurd, &TPRStandarder::PrioKursInput, &TPRStandarder::PlacAktier})
    p.*m = 9;
  p.UdsZediPctNuAar = p.UdsZediPctExAar = 5;
  Opret();
  const TPRStandarder& q = PRStandarder();
  for (uint8_t v : {q.PrioKursInput, q.AnpInput, q.AktInput, q.AktTilAfgInput, q.OblInput, q.OblTilAfgInput,
                    q.PanInput, q.PanTilAfgInput, q.InvInput, q.InvTilAfgInput, q.VirkInput, q.HenlagInput,
                    q.UdsZediInput, q.EjdVurd, q.PrioVurd, q.HenlagVurd, q.UdsZediVurd, q.MellemKontoVurd,
                    q.VirkKorrektionVurd, q.PlacUdsZedi, q.PlacOpsOver, q.PlacUbeskatIndk, q.PlacAktier})
    EXPECT_EQ(v, 1);
  EXPECT_EQ(q.UdsZediPctNuAar, 0);
  EXPECT_EQ(q.UdsZediPctExAar, 0);
}

TEST_F(PRSettings, AStoredChoiceIsWrittenAtOnceAndSetsTheCode) {
  Opret();
  Setting<TIntegerSetting>("EjdVurd").SetValue(2);
  EXPECT_EQ(ReadIntFromRegDB(0, cEgen + "VurderingsPrincip", "EjdVurd", -1), 2);
  EXPECT_EQ(PRStandarder().EjdVurd, 3);
  // A second module start reads it back.
  TPRKundeSession igen;
  CreatePRSettings(igen);
  EXPECT_EQ(SettingAs<TIntegerSetting>(*igen.Settings.FindSetting("EjdVurd")).GetValue(), 2);
}

TEST_F(PRSettings, OnlyAValueTheStoreLacksIsWritten) {
  Opret();
  auto& margin = Setting<TIntegerSetting>("LeftMargin");
  // Not stored yet: written although it is the default.
  margin.SetValue(10);
  EXPECT_TRUE(RegDBValueExists(0, cEgen + "Print", "LeftMargin"));
  Setting<TStringSetting>("WordProcessor").SetValue("Wordpad");
  const std::string foer = Lager();
  margin.SetValue(10);
  Setting<TStringSetting>("WordProcessor").SetValue("Wordpad");
  EXPECT_EQ(Lager(), foer);
}

TEST_F(PRSettings, PercentagesAndTheFormsFlags) {
  Opret();
  const std::pair<const char*, double> cases[] = {{"12,5", 12.5}, {"x", 0}, {"3", 3}, {"", 0}};
  for (auto [tekst, tal] : cases) {
    SCOPED_TRACE(tekst);
    Setting<TStringSetting>("UdsZediPctNuAar").SetValue(tekst);
    Setting<TStringSetting>("UdsZediPctExAar").SetValue(tekst);
    EXPECT_EQ(PRStandarder().UdsZediPctNuAar, tal);
    EXPECT_EQ(PRStandarder().UdsZediPctExAar, tal);
  }
  Setting<TBooleanSetting>("AutoEnter").SetValue(true);
  EXPECT_TRUE(S.AutoEnter);
  EXPECT_FALSE(S.AlwaysMax);
  Setting<TBooleanSetting>("AlwaysMax").SetValue(true);
  EXPECT_TRUE(S.AlwaysMax);
}

// The standard that an empty store exports, the program folder in place of @PROGRAM@.
std::string Forventet(const std::string& programMappe, bool zazizezoz) {
  std::string t = ReadFileBytes(std::string(KV_FIXTURES) + "/accounts/Kvpr09.ini");
  t.replace(t.find("@PROGRAM@"), 9, programMappe);
  if (zazizezoz) t.insert(t.find("Version="), "Zazizezoz=1\r\n");
  return t;
}

TEST_F(PRSettings, TheExportedStandardOfAnEmptyStore) {
  Opret();
  EXPECT_TRUE(CanExportSettingsStandard());
  EXPECT_FALSE(SettingsStandardExists());
  ASSERT_TRUE(ExportSettingsStandard(S));
  EXPECT_EQ(ReadFileBytes(Standard()), Forventet(ProgramMappe(), false));
  EXPECT_EQ(Svar->BusyDepth, 0);
  EXPECT_GE(Svar->MaxBusyDepth, 1);
  WriteBoolToRegDB(0, cEgen + "ProgramInfo", "Zazizezoz", true);
  ASSERT_TRUE(ExportSettingsStandard(S));
  EXPECT_EQ(ReadFileBytes(Standard()), Forventet(ProgramMappe(), true));
  EXPECT_EQ(fs::directory_iterator(Box.Dir.Path / "program" / "Indstillinger")->path().filename(), "Kvpr09.ini");
}

TEST_F(PRSettings, AFailedExportLeavesTheOldStandard) {
  Opret();
  WriteFileBytes(Standard(), "[Settings]\r\nWordProcessor=Wordpad\r\n[Control]\r\nAutomatisk=1\r\n");
  const std::string foer = ReadFileBytes(Standard());
  // A folder name the INI file cannot hold (no Windows-1252 character), held in memory only.
  Setting<TStringSetting>("RtfLocation").AssignValue("C:\\\xCE\xA9");
  Setting<TStringSetting>("WordProcessor").SetValue("Microsoft Word");
  EXPECT_FALSE(ExportSettingsStandard(S));
  EXPECT_EQ(ReadFileBytes(Standard()), foer);
  EXPECT_EQ(std::distance(fs::directory_iterator(Box.Dir.Path / "program" / "Indstillinger"), fs::directory_iterator()), 1);
  EXPECT_EQ(Svar->BusyDepth, 0);
}

TEST_F(PRSettings, AWriteProtectedStandardIsNotReplaced) {
  Opret();
  WriteFileBytes(Standard(), "[Settings]\r\nWordProcessor=Wordpad\r\n");
  EXPECT_TRUE(CanExportSettingsStandard());
  WriteProtectSettingsStandard();
  EXPECT_FALSE(CanExportSettingsStandard());
  const std::string foer = ReadFileBytes(Standard());
  Setting<TStringSetting>("WordProcessor").SetValue("Wordpad");
  EXPECT_FALSE(ExportSettingsStandard(S));
  EXPECT_EQ(ReadFileBytes(Standard()), foer);
}

TEST_F(PRSettings, AutomaticImport) {
  Opret();
  EXPECT_FALSE(IsAutoImportSettingsStandard());
  WriteFileBytes(Standard(), "[Settings]\r\nVisHint=0\r\n");
  EXPECT_FALSE(IsAutoImportSettingsStandard());
  SetAutoImportSettingsStandard();
  EXPECT_TRUE(IsAutoImportSettingsStandard());
  EXPECT_NE(ReadFileBytes(Standard()).find("[Control]\r\nAutomatisk=1\r\n"), std::string::npos);
  fs::remove(Standard());
  EXPECT_FALSE(IsAutoImportSettingsStandard());
  // Found without regard to case.
  WriteFileBytes(Box.Dir.File("program/Indstillinger/KVPR09.INI"), "[control]\r\nautomatisk=1\r\n");
  EXPECT_TRUE(IsAutoImportSettingsStandard());
}

// A standard of three settings; the 2008 tax module's folder where the case puts it.
TEST_F(PRSettings, ImportChangesWhatTheStandardHolds) {
  struct Case {
    const char* Navn;
    std::string Rtf;        // in the standard
    bool IRegistret;        // the 2008 folder from the registry, else from KVSKAT08.INI
    std::string Forventet;  // RtfLocation afterwards; "@" the program folder
  };
  const std::string gammel = "C:\\Programmer\\KV2008";
  const Case cases[] = {{"the 2008 folder from the registry", gammel, true, "@"},
                        {"the 2008 folder from its INI file", gammel, false, "@"},
                        {"another folder stays", "D:\\Rtf", true, "D:\\Rtf"},
                        {"the same folder in other case stays", "c:\\programmer\\kv2008", true, "c:\\programmer\\kv2008"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Navn);
    TSettingsSandbox box;
    TPRKundeSession s;
    PRStandarder() = TPRStandarder{};
    if (c.IRegistret)
      WriteStrToRegDB(0, "Software\\Zazereru Dudidazedu\\KV:Zazi 2008 Skattemodul\\ProgramInfo", "InstalledIn", gammel);
    else
      WriteFileBytes(box.WindowsFile("kvskat08.ini"), "[ExePath]\r\nInstalledIn=" + gammel + "\r\n");
    CreatePRSettings(s);
    WriteBoolToRegDB(0, cEgen + "ProgramInfo", "Zazizezoz", true);
    WriteFileBytes(Standard(), "[Settings]\r\nEjdVurd=2\r\nAutoEnter=1\r\nRtfLocation=" + c.Rtf + "\r\nVersion=2.02 build 1\r\n");
    ASSERT_TRUE(ImportSettingsStandard(s));
    EXPECT_EQ(SettingAs<TIntegerSetting>(*s.Settings.FindSetting("EjdVurd")).GetValue(), 2);
    EXPECT_EQ(PRStandarder().EjdVurd, 3);
    EXPECT_TRUE(s.AutoEnter);
    EXPECT_EQ(ReadIntFromRegDB(0, cEgen + "VurderingsPrincip", "EjdVurd", -1), 2);
    EXPECT_EQ(SettingAs<TStringSetting>(*s.Settings.FindSetting("RtfLocation")).GetValue(),
              c.Forventet == "@" ? ProgramMappe() : c.Forventet);
    EXPECT_FALSE(s.Zazizezoz);
    EXPECT_FALSE(RegDBValueExists(0, cEgen + "ProgramInfo", "Zazizezoz"));
    // Nothing else was written.
    for (const auto& x : s.Settings.List) {
      if (x->Name == "EjdVurd" || x->Name == "AutoEnter" || x->Name == "RtfLocation") continue;
      EXPECT_FALSE(RegDBValueExists(0, dynamic_cast<const TRegSettingIO&>(*x->IO).Key, x->Name)) << x->Name;
    }
  }
}

TEST_F(PRSettings, AtStartAFlaggedStandardOverwritesTheUsersSettings) {
  WriteStrToRegDB(0, cEgen + "ProgramInfo", "Version", "2.01 build 4");
  WriteIntToRegDB(0, cEgen + "VurderingsPrincip", "EjdVurd", 1);
  WriteBoolToRegDB(0, cEgen + "ProgramInfo", "Zazizezoz", true);
  WriteFileBytes(Standard(), "[Settings]\r\nEjdVurd=3\r\nZazizezoz=1\r\n");
  EXPECT_EQ(StartPRSettings(S), "2.01 build 4");
  EXPECT_EQ(PRStandarder().EjdVurd, 2);
  EXPECT_TRUE(S.Zazizezoz);
  EXPECT_EQ(ReadStrFromRegDB(0, cEgen + "ProgramInfo", "InstalledIn", ""), ProgramMappe());
  EXPECT_EQ(ReadStrFromRegDB(0, cEgen + "ProgramInfo", "Version", ""), "NA");

  WriteFileBytes(Standard(), "[Settings]\r\nEjdVurd=3\r\n[Control]\r\nAutomatisk=1\r\n");
  TPRKundeSession igen;
  EXPECT_EQ(StartPRSettings(igen), "NA");
  EXPECT_EQ(PRStandarder().EjdVurd, 4);
  EXPECT_FALSE(igen.Zazizezoz);
}

TEST_F(PRSettings, ImportSetsZazizezozAndNeedsAStandard) {
  Opret();
  EXPECT_FALSE(ImportSettingsStandard(S));
  WriteFileBytes(Standard(), "[Settings]\r\nZazizezoz=1\r\n");
  ASSERT_TRUE(ImportSettingsStandard(S));
  EXPECT_TRUE(S.Zazizezoz);
  EXPECT_TRUE(ReadBoolFromRegDB(0, cEgen + "ProgramInfo", "Zazizezoz", false));
}

TEST_F(PRSettings, TheFileCommandsAsk) {
  using R = TModalResult;
  Opret();
  Svar->Answers = {R::mrNo};
  EXPECT_FALSE(EksporterIndstillingerTilStandard(S));
  EXPECT_FALSE(SettingsStandardExists());
  ASSERT_EQ(Svar->Questions.size(), 1u);
  EXPECT_EQ(Svar->Questions[0], "Skal programmets indstillinger eksporteres\r\ntil indstillingsstandard Kvpr09.ini?");
  EXPECT_EQ(Svar->HelpContexts[0], 10002);

  Svar->Answers = {R::mrYes, R::mrYes, R::mrYes};
  EXPECT_TRUE(EksporterIndstillingerTilStandard(S));
  ASSERT_EQ(Svar->Questions.size(), 4u);
  EXPECT_EQ(Svar->Questions[2],
            "Skal indstillingsstandard Kvpr09.ini automatisk\r\nimporteres til alle brugere ved programstart?\r\n\r\n"
            "Bemærk indstillingsstandard vil så overskrive alle lokale indstillinger!");
  EXPECT_EQ(Svar->Questions[3],
            "Skal indstillingsstandard Kvpr09.ini skrivebeskyttes?\r\n\r\nBemærk indstillingsstandard Kvpr09.ini kan "
            "herefter kun ændres\r\nved direkte i programbiblioteket at:\r\n\r\nSlette Kvpr09.ini\r\neller\r\nFjerne "
            "skrivebeskyttelsen på Kvpr09.ini\r\n\r\nog derefter gentage eksporten til indstillingsstandard!");
  EXPECT_TRUE(IsAutoImportSettingsStandard());
  EXPECT_FALSE(CanExportSettingsStandard());
  // A failed export asks nothing more.
  Svar->Answers = {R::mrYes};
  EXPECT_FALSE(EksporterIndstillingerTilStandard(S));
  EXPECT_EQ(Svar->Questions.size(), 5u);

  Svar->Answers = {R::mrYes};
  EXPECT_TRUE(ImporterIndstillingsstandard(S));
  EXPECT_EQ(Svar->Questions.back(),
            "Skal indstillingsstandard importeres?\r\n\r\nBemærk PC'ens indstillinger overskrives med indstillingsstandard!");
  EXPECT_EQ(Svar->HelpContexts.back(), 10001);
}

TEST_F(PRSettings, UnattendedTheExportBindsNoOne) {
  Opret();
  EXPECT_TRUE(EksporterIndstillingerTilStandard(S));
  EXPECT_EQ(Svar->Unanswered, 3);
  EXPECT_FALSE(IsAutoImportSettingsStandard());
  EXPECT_TRUE(CanExportSettingsStandard());
}

// With a data folder set, the standard every workstation shares is exported there; one the program
// folder ships is read until then, and the program folder is only read.
TEST_F(PRSettings, TheStandardIsExportedIntoTheDataFolder) {
  using R = TModalResult;
  const std::string data = Box.Dir.File("data");
  fs::create_directories(data);
  bool warned = false, ok = true;
  WriteStrSetting(true, 0, "", 0, "DataPlaceringer", "DataSti", true, "", "", "", data, warned, ok);
  WriteFileBytes(Standard(), "[Settings]\r\nVisHint=0\r\n");
  const std::string leveret = ReadFileBytes(Standard());
  Opret();
  EXPECT_EQ(GetSettingsStandardFileName(), Standard());
  ASSERT_TRUE(ImportSettingsStandard(S));
  EXPECT_FALSE(Setting<TBooleanSetting>("VisHint").GetValue());
  fs::permissions(Box.Dir.Path / "program" / "Indstillinger", fs::perms::owner_write, fs::perm_options::remove);
  // The export's work file lies in the process's private folder, which is the user's own.
  const std::string privat = PlatformTempFolder();
  fs::permissions(privat, fs::perms::others_all, fs::perm_options::add);
  {
    TUnprivilegedFiles bruger(Box.Dir.Path);
    bruger.AllowWrite(data);
    EXPECT_TRUE(CanExportSettingsStandard());
    Svar->Answers = {R::mrYes, R::mrNo, R::mrYes};
    EXPECT_TRUE(EksporterIndstillingerTilStandard(S));
    ASSERT_EQ(Svar->Questions.size(), 3u);
    EXPECT_NE(Svar->Questions[2].find("kan herefter kun ændres\r\nved direkte i datamappen at:"), std::string::npos)
        << Svar->Questions[2];
  }
  fs::permissions(privat, fs::perms::others_all, fs::perm_options::remove);
  fs::permissions(Box.Dir.Path / "program" / "Indstillinger", fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(GetSettingsStandardFileName(), data + "/Kvpr09.ini");
  EXPECT_NE(ReadFileBytes(data + "/Kvpr09.ini").find("VisHint=0"), std::string::npos);
  EXPECT_EQ(ReadFileBytes(Standard()), leveret);
  EXPECT_FALSE(CanExportSettingsStandard());  // write-protected as asked
}

}  // namespace prsettingstest
