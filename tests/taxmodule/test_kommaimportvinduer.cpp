// The comma-file import from the program: the automatic imports when a customer opens, the
// import dialog and the error window.
#include <QAction>
#include <QLayout>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "base/cp1252.h"
#include "base/tpstring.h"
#include "data/anlaegfixture.h"
#include "data/zedikunde.h"
#include "kit/windows/ctqbtn.h"
#include "shellfixture.h"
#include "base/numdate.h"
#include "taxmodule/exchange/autoimport.h"
#include "taxmodule/exchange/uimportk.h"

namespace {

class KommaImportProgram : public ShellTest {
protected:
  void SetUp() override {
    ShellTest::SetUp();
    RegisterKommaImport();
    MakeForm();
    MakeKunde("4711.9D1", 300000);
  }
  void Indstil(const std::string& linjer) {
    const std::string ini = Dir.Sandbox.Dir.File("program/Indstillinger/KV.INI");
    WriteFileBytes(ini, ReadFileBytes(ini) + linjer);
  }
  double Felt(const char* nr, int p = 1) { return Form->Session.Kunde().RecInd.Belob(nr).GetBel(p, 1); }
  bool Sagt(const std::string& tekst) {
    for (const std::string& m : Prompt->Messages)
      if (m == tekst) return true;
    return false;
  }
};

TEST_F(KommaImportProgram, TaxFileImportedAndDeletedOnOpening) {
  Indstil("[AutoImport]\r\nImportZedi=1\r\n");
  WriteFileBytes(Dir.DataFile("4711.cs1"), "PERSON,1\r\n0211,1234\r\n");
  Form->LoadKunde("4711.9D1");
  EXPECT_EQ(Felt("0211"), 1234);
  EXPECT_EQ(Felt("1201"), 0);  // reset first ("Nulstildata" is on by default)
  EXPECT_FALSE(PathExists(Dir.DataFile("4711.cs1")));
  EXPECT_TRUE(Form->IsDataChanged());
  EXPECT_TRUE(Sagt("Indlæsningen af data fra den kommaseparerede fil er foretaget."));
  EXPECT_TRUE(Form->SaveKunde());
  Prompt->Messages.clear();
  Form->LoadKunde("4711.9D1");
  EXPECT_EQ(Felt("0211"), 1234);
  EXPECT_TRUE(Prompt->Messages.empty());
}

TEST_F(KommaImportProgram, AccountsModuleKeepsTheFile) {
  Indstil("[AutoImport]\r\nImportZedi=1\r\n");
  Form->Session.ZediKunde().AfhRegnskabsmodul = true;
  Form->SetDataChanged(true);
  ASSERT_TRUE(Form->SaveKunde());
  WriteFileBytes(Dir.DataFile("4711.cs1"), "PERSON,1\r\n0211,1234\r\n");
  Form->LoadKunde("4711.9D1");
  EXPECT_TRUE(Sagt("Indlæsningen af data fra den kommaseparerede fil kan ikke foretages\r\nnår regnskabsmodulet er aktivt."));
  EXPECT_TRUE(PathExists(Dir.DataFile("4711.cs1")));
  EXPECT_EQ(Felt("0211"), 0);
}

TEST_F(KommaImportProgram, FailedFileShowsTheErrorWindowAndStays) {
  Indstil("[AutoImport]\r\nImportZedi=1\r\n");
  WriteFileBytes(Dir.DataFile("4711.cs1"), "PERSON,1\r\n0211,1234\r\nLANDLINJE,20\r\n");
  std::vector<std::string> vist;
  VinduesFabrikker().ImportFejl = [&vist](const std::string& log, const std::string& komma) {
    vist.push_back(Cp1252ToUtf8(ReadFileBytes(log)));
    vist.push_back(komma);
  };
  const std::string foer = ReadFileBytes(Dir.DataFile("4711.9D1"));
  Form->LoadKunde("4711.9D1");
  ASSERT_EQ(vist.size(), 2u);
  EXPECT_NE(vist[0].find("Importfejl i linje 3: Landlinje skal være 1..19"), std::string::npos);
  EXPECT_EQ(vist[1], Dir.DataFile("4711.cs1"));
  EXPECT_TRUE(PathExists(Dir.DataFile("4711.cs1")));
  EXPECT_EQ(Felt("1201"), 300000);
  EXPECT_EQ(ReadFileBytes(Dir.DataFile("4711.9D1")), foer);
  EXPECT_FALSE(Form->IsDataChanged());
}

// The automatic import at opening takes a CPR number written with a dash, and an unreadable
// postcode costs only the postcode: the rest is imported, the error window shows the log.
TEST_F(KommaImportProgram, ADashedCprIsReadAndAnUnreadablePostcodeKeepsTheRest) {
  Indstil("[AutoImport]\r\nImportZedi=1\r\n");
  WriteFileBytes(Dir.DataFile("4711.cs1"), "PERSON,1\r\nCPR,120375-1008\r\nPOSTNR,8OOO\r\n0211,1234\r\n");
  std::vector<std::string> vist;
  VinduesFabrikker().ImportFejl = [&vist](const std::string& log, const std::string&) {
    vist.push_back(Cp1252ToUtf8(ReadFileBytes(log)));
  };
  Form->LoadKunde("4711.9D1");
  EXPECT_EQ(CprToStr(Form->Session.StamData().Rec.CprNr1), "1203751008");
  EXPECT_EQ(Felt("0211"), 1234);
  ASSERT_EQ(vist.size(), 1u);
  EXPECT_NE(vist[0].find("Importfejl i linje 3: Kan ikke læse ledeord, reg.nr. eller beløb i linjen."), std::string::npos)
      << vist[0];
  EXPECT_EQ(vist[0].find("linje 2"), std::string::npos) << vist[0];
  EXPECT_TRUE(PathExists(Dir.DataFile("4711.cs1"))) << "kept for the error window";
  EXPECT_TRUE(Sagt("Indlæsningen af data fra den kommaseparerede fil er foretaget."));
  EXPECT_TRUE(Form->IsDataChanged());
}

// A failed import puts the customer back as it was, the business module's flags and the data
// version of the customer object too: the customer still depends on the modules it did.
TEST_F(KommaImportProgram, AFailedImportKeepsTheCustomersModuleFlags) {
  Indstil("[AutoImport]\r\nImportZedi=1\r\n");
  TPrvdZediKundeObj& z = Form->Session.ZediKunde();
  z.AfhVaerdipapirmodul = true;
  TSKundeObj& k = *z.KundeObj;
  k.AfhVirksomhedsmodul = true;
  k.HeaderFlag1 = false;
  k.HeaderFlag3 = true;
  k.HeaderValue = 25;
  k.Version = 99;
  Form->SetDataChanged(true);
  ASSERT_TRUE(Form->SaveKunde());
  WriteFileBytes(Dir.DataFile("4711.cs1"), "PERSON,1\r\n0211,1234\r\nLANDLINJE,20\r\n");
  VinduesFabrikker().ImportFejl = [](const std::string&, const std::string&) {};
  Form->LoadKunde("4711.9D1");
  const TPrvdZediKundeObj& efter = Form->Session.ZediKunde();
  EXPECT_TRUE(efter.AfhVaerdipapirmodul);
  EXPECT_TRUE(efter.KundeObj->AfhVirksomhedsmodul);
  EXPECT_FALSE(efter.KundeObj->HeaderFlag1);
  EXPECT_TRUE(efter.KundeObj->HeaderFlag3);
  EXPECT_EQ(efter.KundeObj->HeaderValue, 25);
  EXPECT_EQ(efter.KundeObj->Version, 99);
  EXPECT_EQ(Felt("0211"), 0) << "the import failed";
}

// The import leaves the securities fields alone only while the customer depends on the securities
// program and the file holds its hand-over: a dependency without a hand-over takes them in.
TEST_F(KommaImportProgram, SecuritiesFieldsAreLockedWhileTheHandOverIsInForce) {
  Indstil("[AutoImport]\r\nImportZedi=1\r\n");
  Form->Session.ZediKunde().AfhVaerdipapirmodul = true;
  Form->SetDataChanged(true);
  ASSERT_TRUE(Form->SaveKunde());
  for (bool overdragelse : {false, true}) {
    SCOPED_TRACE(overdragelse);
    if (overdragelse) {
      TStrmBookMarkHeader header;
      header.Version = 101;
      TOldAnlaeg data;
      data.SetBookMarkStr("ANLAEG2SK");
      data.Beloeb = AnlaegRaekke(24);
      TPrvdStrmObj s;
      ASSERT_TRUE(s.UpdateBookMarkExt(Dir.DataFile("4711.9D1"), "ANLAEG2SK", &header, data));
    }
    WriteFileBytes(Dir.DataFile("4711.cs1"), "PERSON,1\r\n0310,500\r\n");
    std::string log;
    VinduesFabrikker().ImportFejl = [&log](const std::string& fil, const std::string&) {
      log = Cp1252ToUtf8(ReadFileBytes(fil));
    };
    Form->LoadKunde("4711.9D1");
    const bool laast = log.find("når Værdipapirmodul er aktiv") != std::string::npos;
    EXPECT_EQ(laast, overdragelse) << log;
    if (!overdragelse) { EXPECT_EQ(Felt("0310"), 500); }
  }
}

TEST_F(KommaImportProgram, MasterDataFileUnderTheSwitch) {
  MakeForm({"/O=TST", "/0", "/Z=IMPORTERSTAMDATA"});
  MakeKunde("4711.9D2", 250000);
  WriteFileBytes(Dir.DataFile("4711.9s2"), "PERSON,1\r\nNAVN,Jens Hansen\r\n");
  Form->LoadKunde("4711.9D2");
  EXPECT_EQ(Form->Session.StamData().Rec.Navn1.Get(), "Jens Hansen");
  EXPECT_EQ(Felt("1201"), 250000);  // no reset
  EXPECT_TRUE(PathExists(Dir.DataFile("4711.9s2")));
  EXPECT_FALSE(Sagt("Indlæsningen af data fra den kommaseparerede fil er foretaget."));
  MakeForm();
}

TEST_F(KommaImportProgram, BusinessFileOfTheCustomerCallsTheLibraryOnce) {
  Indstil("[AutoImport]\r\nImportVirk=1\r\n");
  Form->Session.ZediKunde().KundeObj->AfhVirksomhedsmodul = true;
  Form->SetDataChanged(true);
  ASSERT_TRUE(Form->SaveKunde());
  Form->KonvFolder = std::string(KV_KONVSTUB_DIR) + "/ok";
  const std::string log = Dir.Sandbox.Dir.File("konv.log");
  TEnvOverride env("KV_KONVSTUB_LOG", log);
  WriteFileBytes(Dir.DataFile("a.FRR"), "1000,x\r\n1010,\"9999\"\r\n");
  WriteFileBytes(Dir.DataFile("b.frr"), "1010,\"4711\"\r\n");
  WriteFileBytes(Dir.DataFile("c.frr"), "1010,\"4711\"\r\n");
  Form->LoadKunde("4711.9D1");
  EXPECT_EQ(ReadFileBytes(log), Dir.DataFile("4711.9D1") + "\n");
  EXPECT_TRUE(Form->KundeOk);

  std::filesystem::remove(log);
  std::filesystem::remove(Dir.DataFile("b.frr"));
  WriteFileBytes(Dir.DataFile("c.frr"), "1010,4711\r\n");
  Form->LoadKunde("4711.9D1");
  EXPECT_FALSE(PathExists(log));
}

TEST_F(KommaImportProgram, DialogInputErrorsAndNo) {
  TfImportK f(Form.get());
  f.Session = &Form->Session;
  f.Shell = Form->Shell;
  f.DataFolder = Form->KundeFolder();
  f.KundeFilNavn = Form->KundeFilIBrug();
  EXPECT_EQ(f.edSepa->text().toStdString(), ",");
  EXPECT_TRUE(f.ChkNulstil->isChecked());
  EXPECT_EQ(f.edIndi->text().toStdString(), "\"");
  const std::string fil = Dir.DataFile("ind.txt");
  WriteFileBytes(fil, "PERSON,1\r\n0211,99\r\n");
  struct {
    std::string Navn, Sep, Indi, Fejl;
  } t[] = {
      {"", ",", "\"", "Navn på import-fil skal altid angives."},
      {Dir.DataFile("mangler.txt"), ",", "\"", "Den angivne import-fil findes ikke. Angiv et nyt filnavn."},
      {fil, "", "\"", "Separator-tegnet skal altid angives."},
      {fil, ",", "", "Tekst-indikatoren skal altid angives."},
  };
  for (const auto& c : t) {
    Prompt->Messages.clear();
    f.edFilNavn->setText(QString::fromStdString(c.Navn));
    f.edSepa->setText(QString::fromStdString(c.Sep));
    f.edIndi->setText(QString::fromStdString(c.Indi));
    f.ImportBtnClick();
    ASSERT_EQ(Prompt->Messages.size(), 1u) << c.Fejl;
    EXPECT_EQ(Prompt->Messages[0], c.Fejl);
    EXPECT_EQ(f.ModalResult(), TModalResult::mrNone);
  }
  f.edSepa->setText(",");
  f.edIndi->setText("\"");
  f.edFilNavn->setText(QString::fromStdString(fil));
  Prompt->Answers = {TModalResult::mrNo};
  f.ImportBtnClick();
  EXPECT_EQ(Felt("0211"), 0);
  EXPECT_EQ(Felt("1201"), 300000);
  SaveScreenshot(&f, "TfImportK");
  // Every control fits: the dialog is at least as large as its controls need.
  EXPECT_GE(f.width(), f.layout()->totalMinimumSize().width());
  EXPECT_GE(f.height(), f.layout()->totalMinimumSize().height());

  TfImportK g(Form.get());
  g.Session = &Form->Session;
  g.Shell = Form->Shell;
  g.DataFolder = Form->KundeFolder();
  g.KundeFilNavn = Form->KundeFilIBrug();
  bool markeret = false;
  g.MarkChanged = [&markeret] { markeret = true; };
  g.edFilNavn->setText(QString::fromStdString(fil));
  Prompt->Answers = {TModalResult::mrYes};
  Prompt->Messages.clear();
  g.ImportBtnClick();
  EXPECT_EQ(Felt("0211"), 99);
  EXPECT_EQ(Felt("1201"), 0);
  EXPECT_TRUE(markeret);
  EXPECT_EQ(g.ModalResult(), TModalResult::mrOk);
  // One box says the import was made.
  EXPECT_EQ(Prompt->Messages, (std::vector<std::string>{"Indlæsningen af data fra den kommaseparerede fil er foretaget."}));
}

TEST_F(KommaImportProgram, SavedSettingsServeTheNextAutomaticImport) {
  Indstil("[AutoImport]\r\nImportZedi=1\r\n");
  {
    TfImportK f(Form.get());
    f.edSepa->setText(";");
    f.ChkNulstil->setChecked(false);
    f.Button1Click();
  }
  EXPECT_EQ(GetImportSeparator(), ";");
  EXPECT_FALSE(IsNulstilData());
  TfImportK f(Form.get());
  EXPECT_EQ(f.edSepa->text().toStdString(), ";");
  EXPECT_FALSE(f.ChkNulstil->isChecked());
  WriteFileBytes(Dir.DataFile("4711.cs1"), "PERSON;1\r\n0211;55\r\n");
  Form->LoadKunde("4711.9D1");
  EXPECT_EQ(Felt("0211"), 55);
  EXPECT_EQ(Felt("1201"), 300000);
}

TEST_F(KommaImportProgram, ErrorWindowShowsHidesAndDeletes) {
  const std::string log = Dir.DataFile("Import.log"), komma = Dir.DataFile("x.cs1");
  WriteFileBytes(log, "Titel\r\n\r\nImportfejl i linje 1: \xc6v\r\n");
  WriteFileBytes(komma, "PERSON,3\r\n");
  TVisImportFejl w;
  w.LogFil = log;
  w.KommaFil = komma;
  w.show();
  EXPECT_FALSE(w.Memo->isVisible());
  EXPECT_EQ(w.height(), 236);
  w.btnImportLogClick();
  EXPECT_TRUE(w.Memo->isVisible());
  EXPECT_EQ(w.height(), 480);
  EXPECT_NE(w.Memo->toPlainText().toStdString().find("Importfejl i linje 1: Æv"), std::string::npos);
  EXPECT_EQ(w.btnImportLog->text().toStdString(), "&Vis ikke importlog");
  // The changed caption fits its button.
  EXPECT_GE(w.btnImportLog->width(), w.btnImportLog->fontMetrics().horizontalAdvance("Vis ikke importlog") + 8);
  EXPECT_TRUE(w.btnPrint->isEnabled());
  SaveScreenshot(&w, "TVisImportFejl_log");
  w.btnVisKommaFilClick();
  EXPECT_EQ(w.Memo->toPlainText().toStdString(), "PERSON,3\n");
  EXPECT_EQ(w.btnImportLog->text().toStdString(), "&Vis importlog");
  EXPECT_EQ(w.btnVisKommaFil->text().toStdString(), "Vis ikke &kommafil");
  w.btnVisKommaFilClick();
  EXPECT_FALSE(w.Memo->isVisible());
  EXPECT_FALSE(w.btnPrint->isEnabled());
  EXPECT_EQ(w.height(), 236);
  SaveScreenshot(&w, "TVisImportFejl");
  w.btnSletKommafilClick();
  EXPECT_FALSE(PathExists(komma));
  EXPECT_FALSE(w.btnVisKommaFil->isEnabled());
  EXPECT_FALSE(w.btnSletKommafil->isEnabled());
  w.btnImportLogClick();
  w.LogFil = Dir.DataFile("ingen.log");
  w.btnImportLogClick();
  w.btnImportLogClick();
  EXPECT_TRUE(Sagt("Filen " + Dir.DataFile("ingen.log") + " kunne ikke findes..."));
}

TEST_F(KommaImportProgram, TheErrorWindowIsTallerUnderLargeFonts) {
  struct TCase {
    int Dpi, Lukket, Aaben;
  };
  const TCase cases[] = {{96, 236, 480}, {120, 295, 600}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Dpi);
    TTQBtn::ScreenDpiOverride = c.Dpi;
    WriteFileBytes(Dir.DataFile("Import.log"), "Titel\r\n");
    TVisImportFejl w;
    w.LogFil = Dir.DataFile("Import.log");
    w.show();
    EXPECT_EQ(w.height(), c.Lukket);
    w.btnImportLogClick();
    EXPECT_EQ(w.height(), c.Aaben);
    if (c.Dpi > 96) SaveScreenshot(&w, "TVisImportFejl_store_skrifter");
  }
  TTQBtn::ScreenDpiOverride = 0;
}

TEST_F(KommaImportProgram, MenuItemRegistered) {
  EXPECT_TRUE(static_cast<bool>(VinduesFabrikker().KommaImport));
  EXPECT_TRUE(static_cast<bool>(VinduesFabrikker().ImportFejl));
}


// The menu item opens the import dialog only while no amounts come from the accounts module: with
// them it says why and leaves the customer as it is.
TEST_F(KommaImportProgram, TheMenuItemRefusesWhileTheAccountsModulesAmountsStand) {
  struct TCase {
    bool AfhRegnskab;
    int Aabnet;
  };
  for (const TCase c : {TCase{true, 0}, TCase{false, 1}}) {
    SCOPED_TRACE(c.AfhRegnskab);
    int aabnet = 0;
    VinduesFabrikker().KommaImport = [&aabnet](TMainForm&) { ++aabnet; };
    Form->Session.ZediKunde().AfhRegnskabsmodul = c.AfhRegnskab;
    Form->SetDataChanged(false);
    Prompt->Messages.clear();
    QAction* item = Form->Handling("mImport3");
    ASSERT_TRUE(item);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_EQ(aabnet, c.Aabnet);
    EXPECT_EQ(Sagt("Der kan ikke overføres data fra kommafil når de aktuelle data er overført fra Regnskabsmodulet."),
              c.AfhRegnskab);
    EXPECT_EQ(Felt("1201"), 300000);
    EXPECT_FALSE(Form->IsDataChanged());
  }
}

}  // namespace
