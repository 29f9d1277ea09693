// The system menu's dialogs: system setup, firm data, support editor, about box, and the
// earlier years' customer files.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "common/locales.h"
#include "base/registry.h"
#include "base/inifiles.h"
#include "base/numdate.h"
#include "data/firmaoplrec.h"
#include "data/prvdlbnr.h"
#include "data/stamdata.h"
#include "common/unprivileged.h"
#include "modalanswers.h"
#include "kit/widgets/desktoplink.h"
#include "shellfixture.h"
#include "taxmodule/system/uabout.h"
#include "taxmodule/system/ueditor.h"
#include "taxmodule/system/ufirmaopl.h"
#include "taxmodule/system/usystemsetup.h"
#include "taxmodule/exchange/uimport.h"
#include "taxmodule/exchange/utidligerefiler.h"

namespace {


constexpr bool cUnset = true;  // a default no stored Boolean of these tests has

bool Program(const char* section, const char* key, bool def = cUnset) {
  return ReadBoolSetting(0, "", 1, section, key, "", "", "", false, def);
}

class DialogTest : public ::testing::Test {
protected:
  void SetUp() override { EnsureQtApp(); }
  TShellFolder Dir;
  std::shared_ptr<TScriptedPrompt> Prompt = std::make_shared<TScriptedPrompt>();
  TPromptOverride PromptScope{Prompt};
  std::string KvIni() { return Dir.Sandbox.Dir.File("program/Indstillinger/KV.INI"); }
};

}  // namespace

// ---- System setup ----

TEST_F(DialogTest, SystemSetupWithTheCustomerListChoiceLocked) {
  TfSystemSetup d;
  d.Load("", KvIni());
  EXPECT_FALSE(d.rbKundeliste->isEnabled());
  EXPECT_FALSE(d.rbDialog->isEnabled());
  EXPECT_TRUE(d.rbDialog->isChecked());
  EXPECT_TRUE(d.ChkValidData->isChecked());
  EXPECT_FALSE(d.ChkAlwaysMax->isChecked());
  EXPECT_TRUE(d.raStandard->isChecked());
  EXPECT_TRUE(d.raForZedi->isChecked());
  d.ChkAlwaysMax->setChecked(true);
  d.raAlle->setChecked(true);
  ASSERT_TRUE(d.Store());
  EXPECT_FALSE(ReadBoolSetting(0, "", 0, "Kundeliste", "BrugKundeliste", "", "", "", false, true));
  EXPECT_FALSE(TIniFile(KvIni()).ReadBool("Kundeliste", "BrugKundeliste", true));
  EXPECT_TRUE(AlwaysMaxSetting());
  EXPECT_FALSE(IsStandardToolbar());
  d.show();
  SaveScreenshot(&d, "systemopsaetning");
}

TEST_F(DialogTest, SystemSetupFileDialogsHideTheCustomerListBoxes) {
  TIniFile(KvIni()).WriteBool("Kundeliste", "VaelgBrugKundeliste", true);
  TfSystemSetup d;
  d.Load("", KvIni());
  EXPECT_TRUE(d.rbKundeliste->isEnabled());
  // The registry has no choice yet: KV.INI's.
  EXPECT_FALSE(d.rbKundeliste->isChecked());
  EXPECT_TRUE(d.ChkTastNr->isHidden());
  d.rbKundeliste->click();
  EXPECT_FALSE(d.ChkTastNr->isHidden());
  d.rbDialog->click();
  EXPECT_TRUE(d.ChkTastNr->isHidden());
  EXPECT_TRUE(d.chkLbNrList->isHidden());
  d.ChkTastNr->setChecked(false);
  d.chkLbNrList->setChecked(false);
  ASSERT_TRUE(d.Store());
  EXPECT_FALSE(Program("DefaultSetting", "TastNummer"));
  EXPECT_FALSE(Program("DefaultSetting", "LbNrList"));
  EXPECT_FALSE(TIniFile(KvIni()).ReadBool("Kundeliste", "BrugKundeliste", true));
  d.rbKundeliste->click();
  EXPECT_FALSE(d.ChkTastNr->isHidden());
}

TEST_F(DialogTest, SystemSetupCancelledDataPlacementWritesNothing) {
  TIniFile(KvIni()).WriteBool("Kundeliste", "VaelgBrugKundeliste", true);
  TfSystemSetup d;
  d.Load("", KvIni());
  d.rbKundeliste->click();
  int asked = 0;
  d.DataFolderExists = [] { return false; };
  d.DataPlacering = [&asked] {
    ++asked;
    return false;
  };
  d.ChkValidData->setChecked(false);
  EXPECT_FALSE(d.Store());
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(Program("DefaultSetting", "AlwaysValid", true));
  EXPECT_FALSE(Program("DefaultSetting", "AlwaysValid", false));
  // Placed: written.
  d.DataPlacering = [] { return true; };
  EXPECT_TRUE(d.Store());
  EXPECT_FALSE(Program("DefaultSetting", "AlwaysValid"));
}

// ---- Firm data ----

TEST_F(DialogTest, FirmDataTrimmedStoredAndMirroredOnlyWithEarlierPrograms) {
  const std::string sysIni = Dir.Sandbox.Dir.File("program/System/KVSYS.INI");
  for (bool earlier : {false, true}) {
    SCOPED_TRACE(earlier ? "earlier programs" : "none");
    TFirmaOplRec rec{};
    TfFirmaOpl d;
    d.Setup("Revisor A/S", rec);
    d.SysIniFile = earlier ? sysIni : std::string();
    EXPECT_FALSE(d.edNavn->isEnabled());
    EXPECT_EQ(d.edNavn->text().toStdString(), "Revisor A/S");
    d.edAdr1->setText("  Vejen 1  ");
    d.edAdr2->setText(QString(45, 'x'));
    d.edTlf->setText("1234");
    d.edFax->setText("12345678");
    d.edEMail->setText(" a@b.dk ");
    d.btnOK->click();
    EXPECT_EQ(rec.FirmaAdr1.Get(), "Vejen 1");
    EXPECT_EQ(rec.FirmaAdr2.Get(), std::string(40, 'x'));
    EXPECT_EQ(rec.FirmaTlf.Get(), "1234");
    EXPECT_EQ(rec.FirmaFax.Get(), "12345678");
    EXPECT_EQ(rec.FirmaEMail.Get(), "a@b.dk");
    EXPECT_EQ(ReadStrSetting(0, "", 0, "Firmaoplysninger", "FirmaTlf", "", "", "", false, ""), "1234");
    EXPECT_EQ(ReadStrSetting(0, "", 0, "Firmaoplysninger", "FirmaAdr1", "", "", "", false, ""), "Vejen 1");
    EXPECT_EQ(PlatformFileExists(sysIni), earlier);
    if (earlier) {
      EXPECT_EQ(TIniFile(sysIni).ReadString("System", "FirmaEMail", ""), "a@b.dk");
    }
    d.show();
    SaveScreenshot(&d, "firmaoplysninger");
  }
}

// ---- Support editor ----

TEST_F(DialogTest, EditorLoadsAndSavesWindows1252ByteForByte) {
  const std::string file = Dir.Sandbox.Dir.File("Test.ini");
  const std::string bytes = "[Sektion]\r\nN\xE6vn=\xF8l og \xE5l\r\n\r\nSidste=1\r\n";
  WriteFileBytes(file, bytes);
  TfZediEditor d;
  ASSERT_FALSE(Prompt->Messages.empty());
  EXPECT_EQ(Prompt->Messages[0].rfind("Denne editor er lavet til brug for Zazereru Dudidazedu's", 0), 0u);
  ASSERT_TRUE(d.LoadFile(file));
  EXPECT_EQ(d.Memo->toPlainText().toStdString(), "[Sektion]\nNævn=øl og ål\n\nSidste=1\n");
  EXPECT_EQ(d.lblFil->text().toStdString().substr(d.lblFil->text().size() - 8), "TEST.INI");
  EXPECT_FALSE(d.Modified());
  ASSERT_TRUE(d.SaveFile());
  EXPECT_EQ(ReadFileBytes(file), bytes);
  d.show();
  SaveScreenshot(&d, "support_editor");

  // A file that cannot be read: said, the memo empty.
  Prompt->Messages.clear();
  EXPECT_FALSE(d.LoadFile(Dir.Sandbox.Dir.File("findes.ikke")));
  ASSERT_EQ(Prompt->Messages.size(), 1u);
  EXPECT_EQ(Prompt->Messages[0], "Kan ikke hente " + Dir.Sandbox.Dir.File("findes.ikke") + ".");
  EXPECT_TRUE(d.Memo->toPlainText().isEmpty());
}

TEST_F(DialogTest, EditorFailedSaveLeavesTheFileWhole) {
  const std::string folder = Dir.Sandbox.Dir.File("ro");
  std::filesystem::create_directories(folder);
  const std::string file = folder + "/A.LOG";
  WriteFileBytes(file, "gammel\r\n");
  TfEditor d(nullptr, false);
  ASSERT_TRUE(d.LoadFile(file));
  d.Memo->setPlainText("ny");
  std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  bool saved;
  {
    TUnprivilegedFiles user(Dir.Sandbox.Dir.Path);
    user.AllowWrite(file);
    saved = d.SaveFile();
  }
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  EXPECT_FALSE(saved);
  EXPECT_EQ(Prompt->Messages.back(), "Kan ikke gemme " + file + ".");
  EXPECT_EQ(ReadFileBytes(file), "gammel\r\n");
}

TEST_F(DialogTest, EditorClosingWithChangesAsks) {
  const std::string file = Dir.Sandbox.Dir.File("B.BAT");
  WriteFileBytes(file, "echo\r\n");
  struct {
    TModalResult Answer;
    bool Closes;
    const char* Content;
  } const cases[] = {{TModalResult::mrCancel, false, "echo\r\n"},
                     {TModalResult::mrNo, true, "echo\r\n"},
                     {TModalResult::mrYes, true, "echo\r\nrem\r\n"}};
  for (const auto& c : cases) {
    TfEditor d(nullptr, false);
    ASSERT_TRUE(d.LoadFile(file));
    d.Memo->setPlainText("echo\nrem\n");
    d.Memo->document()->setModified(true);  // as typing does
    Prompt->Questions.clear();
    Prompt->Answers = {c.Answer};
    EXPECT_EQ(d.CloseQuery(), c.Closes);
    ASSERT_EQ(Prompt->Questions.size(), 1u);
    EXPECT_EQ(Prompt->Questions[0], "Filen er ændret. Ønsker du at gemme?");
    EXPECT_EQ(ReadFileBytes(file), c.Content);
  }
  // Unchanged: no question.
  TfEditor d(nullptr, false);
  Prompt->Questions.clear();
  EXPECT_TRUE(d.CloseQuery());
  EXPECT_TRUE(Prompt->Questions.empty());
}

TEST_F(DialogTest, EditorPrintsItsLines) {
  for (bool empty : {false, true}) {
    SCOPED_TRACE(empty ? "empty" : "lines");
    TfEditor d(nullptr, false);
    if (!empty) d.Memo->setPlainText("Første linje\nAnden linje");
    const std::string pdf = Dir.Sandbox.Dir.File(empty ? "tom.pdf" : "linjer.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    ASSERT_TRUE(d.PrintTo(printer));
    EXPECT_TRUE(d.btnPrint->isEnabled());
    ASSERT_TRUE(PlatformFileExists(pdf));
    const std::string txt = pdf + ".txt";
    ASSERT_EQ(std::system(("pdftotext -layout '" + pdf + "' '" + txt + "'").c_str()), 0);
    std::string text = ReadFileBytes(txt);
    text.erase(std::remove_if(text.begin(), text.end(), [](char ch) { return ch == '\f'; }), text.end());
    if (empty) {
      EXPECT_EQ(text.find_first_not_of(" \n"), std::string::npos);
    } else {
      EXPECT_NE(text.find("Første linje\n"), std::string::npos) << text;
      EXPECT_NE(text.find("Anden linje"), std::string::npos) << text;
    }
  }
}

TEST_F(DialogTest, EditorTransferLog) {
  TfZediEditor d(nullptr, false);
  d.LogFolder = Dir.Sandbox.Dir.File("log");
  d.KonvLogClick();
  ASSERT_EQ(Prompt->Messages.size(), 1u);
  EXPECT_EQ(Prompt->Messages[0], "Filen KVKONV.LOG kunne ikke findes...");
  std::filesystem::create_directories(d.LogFolder);
  WriteFileBytes(d.LogFolder + "/kvkonv.log", "overf\xF8rt\r\n");
  d.KonvLogClick();
  EXPECT_EQ(d.Memo->toPlainText().toStdString(), "overført\n");
}

// Above 96 dpi the editor is stored 20 pixels taller the first time, when it has no place yet;
// a stored place is kept as it is.
TEST_F(DialogTest, EditorGrowsAboveNinetySixDpiOnlyWithoutAStoredPlace) {
  const struct {
    const char* Name;
    int Dpi;
    bool Stored;
    int Height;
  } cases[] = {{"96 dpi", 96, false, 446}, {"120 dpi", 120, false, 466}, {"120 dpi, stored", 120, true, 466}};
  std::string key;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    if (!c.Stored && !key.empty()) TRegistry(TRegHive::CurrentUser).DeleteKey(key);
    {
      TfZediEditor d(nullptr, false);
      d.PixelsPerInch = [&c] { return c.Dpi; };
      key = d.DialogPos->RegistryKey();
      d.show();
      d.close();
    }
    TRegistry reg(TRegHive::CurrentUser);
    ASSERT_TRUE(reg.OpenKeyReadOnly(key));
    EXPECT_EQ(reg.ReadInteger("FormHeight"), c.Height);
  }
}

// ---- About box ----

TEST_F(DialogTest, AboutBoxVersionAndLinks) {
  UnderEachLocale([] { EXPECT_EQ(TfAbout::VersionLinje("1.0.0 build 5", 2.03), "Version 1.0.0 build 5  (2,03)"); });
  TfAbout d;
  EXPECT_EQ(d.Caption(), "Om KV:Zazi 2009 Skattemodul");
  d.Setup("Revisor A/S", "1.0.0 build 5", 2.03, {});
  EXPECT_TRUE(d.lblWeb->text().isEmpty());
  EXPECT_TRUE(d.lblTlf->text().isEmpty());
  d.Setup("Revisor A/S", "1.0.0 build 5", 2.03, {"www.example.dk", "support@example.dk", "12345678"});
  EXPECT_EQ(d.WebLink, "https://www.example.dk");
  EXPECT_EQ(d.MailLink, "mailto:support@example.dk");
  EXPECT_EQ(d.lblTlf->text().toStdString(), "Tlf. 12345678");
  d.show();
  SaveScreenshot(&d, "om_programmet");
  const std::pair<const char*, bool> links[] = {{"https://www.example.dk", true}, {"mailto:a@b.dk", true},
                                                {"http://www.example.dk", false}, {"file:///etc/passwd", false},
                                                {"javascript:alert(1)", false},   {"mailto:", false}};
  for (const auto& [url, ok] : links) EXPECT_EQ(IsOpenableLink(url), ok) << url;
}

// ---- Earlier years' files ----

class EarlierFilesTest : public ShellTest {
protected:
  // A copy of the 2009 customer as an earlier year's file whose income year starts at Start.
  std::string Copy(const std::string& from, const std::string& name, uint16_t start) {
    const std::string to = Dir.DataFile(name);
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    std::unique_ptr<TPrvdStamdataObj> st = LoadStamdataFromFile(to);
    EXPECT_TRUE(st);
    st->Rec.RegnskPerFra = start;
    EXPECT_TRUE(SaveStamdataToFile(to, *st));
    return to;
  }
};

TEST_F(EarlierFilesTest, ProposedCheckedAndStored) {
  MakeForm();
  const std::string k9 = MakeKunde("ABC.9D2");
  EXPECT_EQ(TKVTidligereFiler::DefaultFileName(k9, 2008), "");
  const std::string k8 = Copy(k9, "ABC.8D2", EncodeDateNum(1, 1, 2008));
  const std::string k7 = Copy(k9, "ABC.7D2", EncodeDateNum(1, 1, 2007));
  EXPECT_EQ(TKVTidligereFiler::DefaultFileName(k9, 2008), k8);
  EXPECT_EQ(TKVTidligereFiler::DefaultFileName(k9, 2007), k7);
  // Serial 12 proposes last year's serial 12, never serial 2's file.
  const std::string k12 = Copy(k9, "ABC.9D12", EncodeDateNum(1, 1, 2009));
  EXPECT_EQ(TKVTidligereFiler::DefaultFileName(k12, 2008), "");
  const std::string k8s12 = Copy(k9, "ABC.8D12", EncodeDateNum(1, 1, 2008));
  EXPECT_EQ(TKVTidligereFiler::DefaultFileName(k12, 2008), k8s12);

  struct {
    const char* Name;
    std::string File;
    int Year;
    bool Ok;
  } const checks[] = {
      {"2008 file", k8, 2008, true},
      {"2009 file as last year", k9, 2008, false},
      {"2007 file", k7, 2007, true},
      {"missing", Dir.DataFile("XYZ.8D1"), 2008, false},
      {"shifted year from 1 July 2007", Copy(k9, "SKF.8D1", EncodeDateNum(1, 7, 2007)), 2008, true},
      {"2009 start in a 2008 name", Copy(k9, "FEJL.8D1", EncodeDateNum(1, 1, 2009)), 2008, false},
  };
  for (const auto& c : checks) EXPECT_EQ(TKVTidligereFiler::CheckFile(c.File, c.Year), c.Ok) << c.Name;

  TTidligereFiler filer;
  TModalAnswers answers;
  bool seen = false;
  answers.On<TfTidligereFiler>([&](TfTidligereFiler& d) {
    if (!seen) {
      seen = true;
      EXPECT_EQ(d.edSidsteAar->text().toStdString(), k8);
      EXPECT_EQ(d.edForrigeAar->text().toStdString(), k7);
      EXPECT_TRUE(d.btnOK->isEnabled());
      d.edSidsteAar->setText(QString::fromStdString(k9));
      EXPECT_FALSE(d.btnOK->isEnabled());
      d.edSidsteAar->setText(QString::fromStdString(k8));
      d.edForrigeAar->clear();
      EXPECT_TRUE(d.btnOK->isEnabled());
      d.show();
      SaveScreenshot(&d, "tidligere_aars_kundefiler");
    }
    d.btnOK->click();
  });
  ASSERT_TRUE(filer.Execute(k9, 2009));
  EXPECT_TRUE(answers.Unexpected.empty());
  std::unique_ptr<TPrvdOverfoerselObj> blok = LoadOverfoerselFromFile(k9);
  ASSERT_TRUE(blok);
  EXPECT_EQ(blok->SidsteAar->GetValue(), k8);
  EXPECT_EQ(blok->ForrigeAar->GetValue(), "");
  EXPECT_FALSE(filer.Execute(Dir.DataFile("INGEN.9D1"), 2009));
}

// The earlier files in year folders beside the data year's folder ("2008" beside "2009") are
// proposed too, and while OK is disabled the dialog says what is wrong with each entry.
TEST_F(EarlierFilesTest, YearFoldersBesideAreProposedAndAWrongEntrySaysWhy) {
  MakeForm();
  const std::string k9 = MakeKunde("ABC.9D1");
  namespace fs = std::filesystem;
  const fs::path rod = fs::path(Dir.DataFolder()).parent_path();
  ASSERT_EQ(fs::path(Dir.DataFolder()).filename(), "2009");
  fs::create_directories(rod / "2008");
  fs::create_directories(rod / "2007");
  const std::string k8 = (rod / "2008" / "ABC.8D1").string(), k7 = (rod / "2007" / "abc.7d1").string();
  fs::rename(Copy(k9, "ABC.8D1", EncodeDateNum(1, 1, 2008)), k8);
  fs::rename(Copy(k9, "ABC.7D1", EncodeDateNum(1, 1, 2007)), k7);
  EXPECT_EQ(TKVTidligereFiler::DefaultFileName(k9, 2008), k8);
  EXPECT_EQ(TKVTidligereFiler::DefaultFileName(k9, 2007), k7);
  EXPECT_EQ(FindSidsteAarsFil(k9), k8) << "the carry-over dialog proposes the same";
  EXPECT_EQ(FindForrigeAarsFil(k9), k7);

  const std::string ulaeselig = Dir.DataFile("ROD.8D1");
  WriteFileBytes(ulaeselig, "ikke en kundefil");
  struct {
    const char* Name;
    std::string Entry;
    std::string Hint;
  } const cases[] = {
      {"the file", k8, ""},
      {"its folder", (rod / "2008").string(), "2008: Angiv kundefilens fulde navn, ikke kun mappen."},
      {"a missing file", (rod / "2008" / "XYZ.8D1").string(), "2008: Filen findes ikke."},
      {"this year's file", k9, "2008: Filen er ikke en kundefil fra 2008 (filtypen skal begynde med 8, f.eks. .8D1)."},
      {"no master data", ulaeselig, "2008: Filens stamdata kan ikke læses."},
      {"a 2009 year in a 2008 name", Copy(k9, "FEJL.8D1", EncodeDateNum(1, 1, 2009)), "2008: Filens indkomstår er ikke 2008."},
  };
  TTidligereFiler filer;
  TfTidligereFiler d(filer, 2009);
  d.edForrigeAar->setText(QString::fromStdString(k7));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    d.edSidsteAar->setText(QString::fromStdString(c.Entry));
    EXPECT_EQ(d.lblFejl->text().toStdString(), c.Hint);
    EXPECT_EQ(d.btnOK->isEnabled(), c.Hint.empty());
  }
  // Both wrong: both said, one line each.
  d.edForrigeAar->setText(QString::fromStdString(k8));
  EXPECT_EQ(d.lblFejl->text().toStdString(),
            "2008: Filens indkomstår er ikke 2008.\n2007: Filen er ikke en kundefil fra 2007 (filtypen skal begynde "
            "med 7, f.eks. .7D1).");
  d.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(CutControls(d), std::vector<std::string>{});
  SaveScreenshot(&d, "tidligere_aars_kundefiler_fejl");
}
