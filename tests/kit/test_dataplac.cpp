// Data placement: when OK may be pressed, the final checks, and the folders stored in the
// registry and mirrored into TQDATA.INI.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "base/cp1252.h"
#include "base/tpstring.h"
#include "base/regini.h"
#include "base/sysregi.h"
#include "common/qtapp.h"
#include "common/tempenv.h"
#include "kit/controls/chistcbx.h"
#include "kit/dialogs/udatapla.h"

namespace {

class DataPlacTest : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureQtApp();
    Prompt = std::make_shared<TScriptedPrompt>();
    Override = std::make_unique<TPromptOverride>(Prompt);
    Dlg = std::make_unique<TfDataPlac>();
    Dlg->EnsureCreated();
    Paths.SystemSti = Root("system");
    Dlg->LoadPaths(Paths, "2009", "KV:Zazi");
  }
  std::string Root(const std::string& name) const { return Sandbox.Dir.File(name); }
  void Enter(const std::string& data, const std::string& arkiv) {
    Dlg->coData->SetText(data);
    Dlg->coArkiv->SetText(arkiv);
    Dlg->CheckArkivPath();
  }
  // Presses OK as the user does: true when the dialog closes with OK.
  bool PressOK() {
    Dlg->btnOK->click();
    return Dlg->ModalResult() == TModalResult::mrOk;
  }
  TSettingsSandbox Sandbox;
  std::shared_ptr<TScriptedPrompt> Prompt;
  std::unique_ptr<TPromptOverride> Override;
  std::unique_ptr<TfDataPlac> Dlg;
  TGlobalRec Paths;
};

TEST_F(DataPlacTest, OkIsDisabledWhileTheFoldersCannotWork) {
  const std::string d = Root("Data");
  struct Case {
    const char* name;
    std::string data, arkiv;
    bool ok;
  };
  const Case cases[] = {
      {"different folders", d, Root("Arkiv"), true},
      {"no archive", d, "", true},
      {"same folder", d, d, false},
      {"differing in case", d, Root("DATA"), false},
      {"differing by a trailing slash", d, d + "/", false},
      {"blanks around", " " + d + " ", d, false},
      {"no data folder", "", Root("Arkiv"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(c.data, c.arkiv);
    EXPECT_EQ(Dlg->btnOK->isEnabled(), c.ok);
  }
  EXPECT_FALSE(std::filesystem::exists(d));  // typing probes and creates nothing
}

TEST_F(DataPlacTest, IncompleteNetworkPathKeepsOkDisabled) {
  struct Case {
    const char* text;
    int caret;
    bool incomplete;
  };
  const Case cases[] = {{"//se", 4, true},           {"//server", 8, true},       {"//server/share", 14, false},
                        {"//server/share", 5, true}, {"/data/x", 7, false},       {"//s", 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TfDataPlac::IsIncompleteNetworkPath(c.text, c.caret), c.incomplete);
  }
  Dlg->coData->SetText("//serv");
  Dlg->coData->lineEdit()->setCursorPosition(6);
  Dlg->CheckDataPath();
  EXPECT_FALSE(Dlg->btnOK->isEnabled());
}

TEST_F(DataPlacTest, FinalChecksKeepTheDialogOpen) {
  const std::string d = Root("Data");
  std::filesystem::create_directories(d + "/2009/gammel");
  std::filesystem::create_directories(Root("Ok/2008/x"));
  std::filesystem::create_directories(Root("Arkiv2/2007/y"));
  WriteFileBytes(Root("fil"), "x");
  struct Case {
    const char* name;
    std::string data, arkiv, message;
  };
  const Case cases[] = {
      {"data path ends in a year", Root("Kunder/2008"), "", "Datastien må ikke slutte med en mappe med et numerisk navn"},
      {"archive path ends in a year", Root("Kunder"), Root("Arkiv/2008"),
       "Arkivstien må ikke slutte med en mappe med et numerisk navn"},
      {"year folder holds a subfolder", d, "",
       "KV:Zazi 2009 kundefiler læses i mappen " + d + "/2009." +
           "\n\r\n\rDenne mappe må kun indeholde filer. Mappen indeholder i øjeblikket også undermapper.\n\r"
           "Kontrollér derfor indholdet af din datasti."},
      {"another year folder holds a subfolder", Root("Ok"), "",
       "KV:Zazi 2009 kundefiler læses i mappen " + Root("Ok") + "/2009.\n\rAndre årganges kundefiler læses i "
       "tilsvarende årstalsmappper under " + Root("Ok") + ".\n\r\n\rDisse mapper må kun indeholde filer. Mappen "
       "indeholder i øjeblikket også undermapper.\n\rKontrollér derfor indholdet af din datasti."},
      {"an archive year folder holds a subfolder", Root("Ny"), Root("Arkiv2"),
       "Mapperne under arkivstien må kun indeholde filer.\n\rMindst en af mapperne indeholder i øjeblikket også "
       "undermapper.\n\rKontrollér derfor indholdet af din arkivsti."},
      {"folder that cannot be created", Root("fil/Data"), "", "Mappen " + Root("fil/Data") + "/2009 kan ikke oprettes."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prompt->Messages.clear();
    Enter(c.data, c.arkiv);
    ASSERT_TRUE(Dlg->btnOK->isEnabled());
    EXPECT_FALSE(PressOK());
    ASSERT_EQ(Prompt->Messages.size(), 1u);
    EXPECT_EQ(Prompt->Messages[0], c.message);
  }
}

TEST_F(DataPlacTest, AcceptedFoldersAreStoredAndMirroredIntoTheOldIniFile) {
  const std::string d = Root("Kundedata æøå");
  const std::string a = Root("Arkiv");
  Enter(d + "/", a);
  ASSERT_TRUE(PressOK());
  EXPECT_TRUE(std::filesystem::is_directory(d + "/2009"));
  EXPECT_TRUE(std::filesystem::is_directory(a + "/2009"));
  Dlg->StorePaths(Paths);
  EXPECT_EQ(Paths.DataSti, d);
  EXPECT_EQ(Paths.DataAarSti, d + "/2009");
  EXPECT_EQ(Paths.ArkivAarSti, a + "/2009");
  const std::string key = BuildCommonRegKey("DataPlaceringer");
  EXPECT_EQ(ReadStrFromRegDB(0, key, "DataSti", ""), d);
  EXPECT_EQ(ReadStrFromRegDB(0, key, "ArkivSti", ""), a);
  const std::string ini = ReadFileBytes(Sandbox.WindowsFile("TQDATA.INI"));
  EXPECT_NE(ini.find("[TQPath]\r\n"), std::string::npos);
  EXPECT_NE(ini.find("TQSti=" + Utf8ToCp1252(d) + "\r\n"), std::string::npos);
  EXPECT_NE(ini.find("TQArkivSti=" + a + "\r\n"), std::string::npos);
  SaveScreenshot(Dlg.get(), "dataplacering");
}

TEST_F(DataPlacTest, EmptyArchiveIsAcceptedAndHasNoYearFolder) {
  Enter(Root("Data"), "  ");
  ASSERT_TRUE(PressOK());
  Dlg->StorePaths(Paths);
  EXPECT_EQ(Paths.ArkivSti, "");
  EXPECT_EQ(Paths.ArkivAarSti, "");
}

TEST_F(DataPlacTest, MissingDataFolderAtStartEndsTheProgramWhenNotChanged) {
  TGlobalRec p;
  p.DataSti = Root("findes-ikke");
  p.DataAarSti = p.DataSti + "/2009";
  Prompt->Answers = {TModalResult::mrNo};
  EXPECT_FALSE(CheckDataFolderAtStart(p, true));
  ASSERT_EQ(Prompt->Questions.size(), 1u);
  EXPECT_EQ(Prompt->Questions[0], "Der er opstået en fejl!\r\n\r\nStien til dine data (" + p.DataSti +
                                      ") ikke fundet. Ønsker du at indtaste en ny sti?");
  EXPECT_EQ(Prompt->Messages, std::vector<std::string>{"Programmet afbrydes. Kontakt evt. den systemansvarlige."});
  // Yes and a new placement go on.
  Prompt->Answers = {TModalResult::mrYes};
  EXPECT_TRUE(CheckDataFolderAtStart(p, true, [](TGlobalRec&) { return true; }));
  // An existing data folder gets its year folder.
  std::filesystem::create_directories(p.DataSti);
  EXPECT_TRUE(CheckDataFolderAtStart(p, true));
  EXPECT_TRUE(std::filesystem::is_directory(p.DataAarSti));
}

// The modules read their system settings alike; they differ in short folder names and in the
// command line's customer folder.
TEST_F(DataPlacTest, SystemSettingsGiveTheFoldersAndTheFirmData) {
  namespace fs = std::filesystem;
  const std::string settingsFolder = Root("prog/Indstillinger"), sys = Root("sys"), data = Root("data-lang");
  fs::create_directories(settingsFolder);
  fs::create_directories(sys);
  fs::create_directories(Root("D"));
  fs::create_directory_symlink(sys, Root("S"));  // the same folder under its short name
  WriteFileBytes(settingsFolder + "/KV.INI", "[PathSetting]\r\nTQSystem=" + sys + "\r\nDefaultDataSti=" + data +
                                                 "\r\nDefaultArkivSti=" + Root("arkiv-lang") + "\r\n");
  WriteFileBytes(sys + "/KVSYS.INI", "[System]\r\nFirmaAdr1=Revisorvej 1\r\nFirmaEMail=post@revisor.dk\r\n");
  // Short forms: the system and data folders have existing ones, the archive's does not exist.
  const auto shortPath = [&](const std::string& folder) {
    if (folder == sys) return Root("S");
    if (folder == data) return Root("D");
    return Root("ingen");
  };
  struct Case {
    const char* name;
    bool shortNames;
    std::string kundeSti;
    std::string systemSti, dataSti, dataAarSti, arkivAarSti;
  };
  const Case cases[] = {
      {"folders as they are", false, "", sys, data, data + "/2009", Root("arkiv-lang") + "/2009"},
      {"short names where they exist", true, "", Root("S"), Root("D"), Root("D") + "/2009",
       Root("arkiv-lang") + "/2009"},
      {"the command line's customer folder", false, Root("kunder"), sys, data, Root("kunder"),
       Root("arkiv-lang") + "/2009"},
      {"both", true, Root("kunder"), Root("S"), Root("D"), Root("kunder"), Root("arkiv-lang") + "/2009"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TGlobalRec g;
    TFirmaOplRec firma{};
    TSystemSettings settings;
    if (c.shortNames) settings.ShortPath = shortPath;
    settings.KundeSti = c.kundeSti;
    ASSERT_TRUE(ReadSystemSettings(g, firma, settings, settingsFolder));
    EXPECT_EQ(g.SystemSti, c.systemSti);
    EXPECT_EQ(g.DataSti, c.dataSti);
    EXPECT_EQ(g.DataAarSti, c.dataAarSti);
    EXPECT_EQ(g.ArkivSti, Root("arkiv-lang"));
    EXPECT_EQ(g.ArkivAarSti, c.arkivAarSti);
    EXPECT_EQ(firma.FirmaAdr1.Get(), "Revisorvej 1");
    EXPECT_EQ(firma.FirmaEMail.Get(), "post@revisor.dk");
    EXPECT_EQ(firma.FirmaTlf.Get(), "");
  }
  EXPECT_TRUE(Prompt->Messages.empty());

  // A system folder that is not there ends the start, named with the settings file.
  WriteFileBytes(settingsFolder + "/KV.INI", "[PathSetting]\r\nTQSystem=" + Root("borte") + "\r\n");
  TGlobalRec g;
  TFirmaOplRec firma{};
  TSystemSettings settings;
  EXPECT_FALSE(ReadSystemSettings(g, firma, settings, settingsFolder));
  EXPECT_EQ(Prompt->Messages, std::vector<std::string>{"Systemdatadrev \"" + UpperStr(Root("borte")) + "\" angivet i " +
                                                       settingsFolder + "/KV.INI er ikke fundet. Programmet afbrydes."});
}

}  // namespace
