// The business module's menus: what the customer's data and the registered windows enable, the
// gates in front of the disposal dialogs, last year's file, the transfer, the settings dialog,
// the person choice and the hand-over notice.
#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <set>

#include "base/sysregi.h"
#include "business/core/vsoberegning.h"
#include "business/shell/usystemsetup.h"
#include "business/virkvinduer.h"
#include "data/prvdlbnr.h"
#include "kit/dialogs/cmsg.h"
#include "kit/support/csysinfo.h"
#include "kit/support/onlinehelpmenuitems.h"
#include "kit/support/onlinelinks.h"
#include "kit/support/searchzazereru.h"
#include "print/prtfixed.h"
#include "kit/printer/pdffil.h"
#include "kit/printer/tqprint.h"
#include "virkmodulfixture.h"

namespace {

class VirkMenuTest : public VirkModulTest {
protected:
  void SetUp() override {
    VirkModulTest::SetUp();
    SetCheckLock(false);
  }
  void TearDown() override {
    VirkVinduer() = TVirkVinduesFabrikker{};
    VirkModulTest::TearDown();
  }
  // Every part registered, each call counted by its name.
  void RegistrerAlle() {
    TVirkVinduesFabrikker& f = VirkVinduer();
    for (int k : {1, 2, 3, 4, 5, 9})
      f.Indtastning[static_cast<std::size_t>(k)] = [this, k](TMainForm&, uint8_t, uint8_t) {
        ++Kald["Indtast" + std::to_string(k)];
        return TVirkIndtastVindue{};
      };
    f.VirkStam = [this](TMainForm&) { return ++Kald["VirkStam"], false; };
    const auto disp = [this](const char* navn) {
      return [this, navn](TMainForm&, uint8_t, uint8_t) { return ++Kald[navn], false; };
    };
    f.DispVSO = disp("DispVSO");
    f.DispKAO = disp("DispKAO");
    f.DispPSL = disp("DispPSL");
    f.Udskriftsvalg = [this](TMainForm&, uint8_t, uint8_t) { ++Kald["Udskriftsvalg"]; };
    f.Printervalg = [this](TMainForm&) { ++Kald["Printervalg"]; };
    f.BeregnUlt = [](TMainForm&, const TVSOKontoOversigt&, uint8_t, uint8_t) -> QWidget* { return nullptr; };
    f.BeregnZedi = [](TMainForm&, int) -> TForm* { return nullptr; };
    f.CallImport = [](TMainForm&) { return false; };
    f.SimulerOrdning = [](TMainForm&) { return true; };
    f.SimValg = [](TMainForm&, int) -> QWidget* { return nullptr; };
    f.Simuler = [](TMainForm&, int, int, double, double) { return false; };
    f.SimVis = [](TMainForm&, int, int, int) -> QWidget* { return nullptr; };
  }
  TMainForm& OpenMedMenuer(const std::string& name = "10001.9D1") {
    Open(name);
    Form->EnableBaseMenus();
    Form->UpdateMenus(Form->CustomerOpen);
    return *Form;
  }
  // The item's or the menu's enabled state.
  bool Aktiv(const char* name) const {
    if (auto* m = Form->findChild<QMenu*>(name)) return m->menuAction()->isEnabled();
    auto* a = Form->findChild<QAction*>(name);
    EXPECT_NE(a, nullptr) << name;
    return a && a->isEnabled();
  }
  // A business of Person under the scheme, the person's disposal approved or not.
  static void Drift(TVirkSession& v, uint8_t person, uint8_t ordning, bool godkendt) {
    TVirkRecord& r = AddNamedVirk(v, person, person == 1 ? 100 : 0);
    r.AntalMaaneder = 12;
    v.Person(person).Ordning = ordning;
    v.Person(person).DispositionGodkendt = godkendt;
    v.Person(person).VirksomhedsskatPct = 25;
  }
  std::map<std::string, int> Kald;
};

void Gift(TStamdataRec& st, bool samlevUltimo) {
  st.CivilSt = 1;
  st.FSamlevAegte = samlevUltimo;
}

}  // namespace

TEST_F(VirkMenuTest, ItemsFollowTheCustomersData) {
  struct TRow {
    const char* Name;
    std::function<void(TStamdataRec&)> Stam;
    std::function<void(TVirkSession&)> Virk;
    std::set<std::string> On, Off;
  };
  const TRow rows[] = {
      {"no business name", nullptr, [](TVirkSession& v) { AddVirksomhed(v); },
       {"miVirkStam", "miData", "miNulstilData", "miSystem", "miWindow", "miHelp", "miFile"},
       {"miEdit", "miBasis", "miBeregn", "miPrint", "miDispVSO", "miLoadData"}},
      {"disposal incomplete", nullptr, [](TVirkSession& v) { Drift(v, 1, cOrdningVSO, false); },
       {"miEdit", "miBasis", "miHovedtal", "miDispVSO"},
       {"miBeregn", "miPrint", "miSkatteberegning", "miDispKAO", "miSkemaS569"}},
      {"every person VSO, disposal complete", [](TStamdataRec& st) { Gift(st, true); },
       [](TVirkSession& v) {
         Drift(v, 1, cOrdningVSO, true);
         Drift(v, 2, cOrdningVSO, true);
       },
       {"miBeregn", "miPrint", "miSkatteberegning", "miUltimoSpec", "miSimulering", "miSimValg", "miSimMedarb",
        "miSimOpsOvs"},
       {"miIndkomstOpg", "miSkrivS569"}},
      {"a KAO person", [](TStamdataRec& st) { Gift(st, true); },
       [](TVirkSession& v) {
         Drift(v, 1, cOrdningKAO, true);
         Drift(v, 2, cOrdningVSO, true);
       },
       {"miBeregn", "miDispKAO", "miDispVSO", "miUltimoSpec"}, {"miSimulering", "miSimValg", "miDispPSL"}},
      {"co-working spouse not allowed", [](TStamdataRec& st) { Gift(st, false); },
       [](TVirkSession& v) {
         Drift(v, 1, cOrdningVSO, true);
         Drift(v, 2, cOrdningVSO, true);
       },
       {"miSimValg", "miSimOpsOvs"}, {"miSimMedarb", "miSimMedarbTop"}},
  };
  RegistrerAlle();
  for (const TRow& r : rows) {
    SCOPED_TRACE(r.Name);
    TKundeIndhold k;
    k.Stam = r.Stam;
    k.Virk = r.Virk;
    MakeKunde(k);
    OpenMedMenuer();
    for (const std::string& n : r.On) EXPECT_TRUE(Aktiv(n.c_str())) << n;
    for (const std::string& n : r.Off) EXPECT_FALSE(Aktiv(n.c_str())) << n;
    // Each tool button follows its item.
    EXPECT_EQ(Form->ToolButton("tbPrint")->isEnabled(), Aktiv("miPrint"));
    EXPECT_EQ(Form->ToolButton("tbDispVSO")->isEnabled(), Aktiv("miDispVSO") && Aktiv("miEdit"));
    Form.reset();
    fs::remove(Kunde());
  }
}

TEST_F(VirkMenuTest, AnItemWaitsForItsWindowToRegister) {
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) { Drift(v, 1, cOrdningVSO, true); }));
  OpenMedMenuer();
  for (const char* n : {"miVirkStam", "miBasis", "miDispVSO", "miSkatteberegning", "miPrint", "miLoadData"})
    EXPECT_FALSE(Aktiv(n)) << n;
  VirkVinduer().VirkStam = [this](TMainForm&) { return ++Kald["VirkStam"], false; };
  VirkVinduer().Indtast(TVirkIndtastArt::Basis) = [this](TMainForm&, uint8_t first, uint8_t last) {
    Kald["Basis" + std::to_string(first) + std::to_string(last)]++;
    return TVirkIndtastVindue{};
  };
  Form->UpdateMenus(true);
  EXPECT_TRUE(Aktiv("miVirkStam"));
  EXPECT_TRUE(Aktiv("miBasis"));
  EXPECT_FALSE(Aktiv("miHovedtal"));
  Form->findChild<QAction*>("miBasis")->trigger();
  EXPECT_EQ(Kald["Basis11"], 1) << "an unmarried customer's basic data for one person";
  // The master data dialog cancelled: nothing changed, the count as it was.
  Form->Changed = false;
  Form->findChild<QAction*>("tbVirkStam")->trigger();
  EXPECT_EQ(Kald["VirkStam"], 1);
  EXPECT_FALSE(Form->Changed);
  EXPECT_EQ(Form->Virk.Data().AntalVirk, 1);
}

TEST_F(VirkMenuTest, DisposalGates) {
  RegistrerAlle();
  // An open key-figures window that must still be checked: the KAO disposal does nothing.
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) { Drift(v, 1, cOrdningKAO, false); }));
  OpenMedMenuer();
  QWidget hovedtal;
  VirkVinduer().Indtast(TVirkIndtastArt::Hovedtal) = [&hovedtal](TMainForm&, uint8_t, uint8_t) {
    TVirkIndtastVindue w;
    w.Vindue = &hovedtal;
    w.SkalKontrolleres = [] { return true; };
    w.ErValid = [] { return false; };
    return w;
  };
  Form->findChild<QAction*>("miHovedtal")->trigger();
  Form->ActiveFormCode = 2;
  Prompt->Messages.clear();
  Form->findChild<QAction*>("miDispKAO")->trigger();
  EXPECT_EQ(Kald["DispKAO"], 0);
  EXPECT_TRUE(Prompt->Messages.empty());
  // Another window active: the key figures still stop it, with the warning.
  Form->ActiveFormCode = 0;
  Form->findChild<QAction*>("miDispKAO")->trigger();
  EXPECT_EQ(Kald["DispKAO"], 0);
  ASSERT_EQ(Prompt->Messages.size(), 1u);
  EXPECT_EQ(Prompt->Messages[0], "Overskudsdisponeringen kan ikke åbnes\r\n\r\nfør hovedtal er valide.");
  Form.reset();
  fs::remove(Kunde());

  // A VSO person without deposits and withdrawals is asked; No stops.
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) { Drift(v, 1, cOrdningVSO, false); }));
  OpenMedMenuer();
  Prompt->Answers = {TModalResult::mrNo};
  Form->findChild<QAction*>("miDispVSO")->trigger();
  ASSERT_FALSE(Prompt->Questions.empty());
  EXPECT_NE(Prompt->Questions.back().find("Er dette i orden?"), std::string::npos);
  EXPECT_EQ(Kald["DispVSO"], 0);
}

// A disposal dialog ended other than with OK used to put back only the customer part, while
// the VSO computation had written the business records too.
TEST_F(VirkMenuTest, CancelledDisposalLeavesTheBusinessDataByteIdentical) {
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) {
    Drift(v, 1, cOrdningVSO, false);
    v.Virk(1).Hovedtal.V[htResultatFoerRenter] = 250000;
    v.Person(1).VSOOplysninger.V[vsoAaretsIndskud] = 1000;
  }));
  OpenMedMenuer();
  std::unique_ptr<TVirkData> foer;
  bool koert = false;
  VirkVinduer().DispVSO = [&](TMainForm& m, uint8_t first, uint8_t last) {
    foer = std::make_unique<TVirkData>(m.Virk.Data());
    TVSOOphoerData d;
    PrepareVSOBeregning(m.Virk, first, last, d);
    RecalcVSOMedRapport(m.Virk, first, last, d);
    koert = !(m.Virk.Data() == *foer);
    return false;
  };
  Form->UpdateMenus(true);
  Prompt->Answers = {TModalResult::mrYes, TModalResult::mrYes, TModalResult::mrYes};
  Form->findChild<QAction*>("miDispVSO")->trigger();
  ASSERT_TRUE(koert) << "the dialog ran and changed the data";
  EXPECT_TRUE(Form->Virk.Data() == *foer);
}

TEST_F(VirkMenuTest, LastYearsFile) {
  const std::string kandidat = Dir.File("data/2008/10001.8D1");
  const std::string valgt = Dir.File("data/2008/valgt.8D1");
  struct TRow {
    const char* Name;
    bool Kundeliste;
    bool Blok;
    const char* SidsteVirk;  // "K" the candidate, "V" the tax module's choice
    bool Ask;
    TModalResult Svar;
    const char* Result;  // "K", "V" or ""
    const char* SidsteVirkEfter;
  };
  const TRow rows[] = {
      {"list, no block: made with both fields", true, false, "", false, TModalResult::mrNone, "K", "K"},
      {"list, same file", true, true, "K", true, TModalResult::mrNone, "K", "K"},
      {"list, empty, asked: written", true, true, "", true, TModalResult::mrNone, "K", "K"},
      {"list, empty, not asked: not written", true, true, "", false, TModalResult::mrNone, "K", ""},
      {"list, other file, not asked", true, true, "V", false, TModalResult::mrNone, "", "V"},
      {"list, other file, Yes", true, true, "V", true, TModalResult::mrYes, "K", "K"},
      {"list, other file, No", true, true, "V", true, TModalResult::mrNo, "", "V"},
      {"file mode, chosen, same", false, true, "V", false, TModalResult::mrNone, "V", "V"},
      {"file mode, chosen, empty, asked", false, true, "", true, TModalResult::mrNone, "V", "V"},
      {"file mode, chosen, other, Yes", false, true, "K", true, TModalResult::mrYes, "V", "V"},
      {"file mode, nothing chosen", false, false, "", true, TModalResult::mrNone, "", nullptr},
  };
  auto fil = [&](const char* k) { return std::string(k) == "K" ? kandidat : std::string(k) == "V" ? valgt : ""; };
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) { Drift(v, 1, cOrdningVSO, true); }));
  const std::string kv = ReadFileBytes(Dir.File("program/Indstillinger/KV.INI"));
  const std::string kundeFoer = ReadFileBytes(Kunde());
  for (const TRow& r : rows) {
    SCOPED_TRACE(r.Name);
    WriteFileBytes(Kunde(), kundeFoer);
    WriteFileBytes(Dir.File("program/Indstillinger/KV.INI"),
                   kv + "[Kundeliste]\r\nVaelgBrugKundeliste=0\r\nBrugKundeliste=" + (r.Kundeliste ? "1" : "0") + "\r\n");
    Open();
    if (r.Blok) {
      Loaders();
      TPrvdOverfoerselObj b;
      b.SidsteAar->SetValue(r.Kundeliste ? "" : valgt);
      b.SidsteVirk->SetValue(fil(r.SidsteVirk));
      ASSERT_TRUE(SaveOverfoerselToFile(Kunde(), b));
    }
    Prompt->Questions.clear();
    Prompt->Messages.clear();
    if (r.Svar != TModalResult::mrNone) Prompt->Answers = {r.Svar};
    EXPECT_EQ(Form->GetLastYearFile(r.Ask), fil(r.Result));
    EXPECT_EQ(Prompt->Questions.size(), r.Svar != TModalResult::mrNone ? 1u : 0u);
    Loaders();
    const auto efter = LoadOverfoerselFromFile(Kunde());
    if (!r.SidsteVirkEfter) {
      EXPECT_EQ(efter, nullptr);
      EXPECT_EQ(Prompt->Messages.size(), 1u) << "no file chosen in the tax module";
    } else {
      ASSERT_NE(efter, nullptr);
      EXPECT_EQ(efter->SidsteVirk->GetValue(), fil(r.SidsteVirkEfter));
      if (!r.Blok) {
        EXPECT_EQ(efter->SidsteAar->GetValue(), kandidat);
      }
    }
    Form.reset();
  }
  // A customer file that is missing gets nothing, and no file is made.
  Open();
  Form->CustomerPath = Dir.File("data/2009/mangler.9D1");
  EXPECT_EQ(Form->GetLastYearFile(true), "");
  EXPECT_FALSE(fs::exists(Dir.File("data/2009/mangler.9D1")));
}

TEST_F(VirkMenuTest, TransferCarriesLastYearsBusinessesAndAFailureKeepsThem) {
  // Last year's file without a business block.
  MakeKunde(TKundeIndhold(), "uden.9D1");
  fs::create_directories(Dir.File("data/2008"));
  const std::string gl = Dir.File("data/2008/10001.8D1");
  fs::rename(Kunde("uden.9D1"), gl);
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) { Drift(v, 1, cOrdningVSO, true); }));
  OpenMedMenuer();
  const TVirkData foer = Form->Virk.Data();
  const std::string filFoer = ReadFileBytes(Kunde());
  Prompt->Messages.clear();
  Form->TransferFromLastYear(1, true);
  EXPECT_TRUE(Form->Virk.Data() == foer);
  EXPECT_TRUE(ReadFileBytes(Kunde()) == filFoer);
  EXPECT_TRUE(Told("Virksomhedsdata fra sidste år blev ikke fundet."));

  // Last year's businesses.
  {
    TPrvdLoaderSwap loaders;
    (new TVObjLoad(cVirkRec2008Size))->Register();
    TPrvdVirkKundeObj blok;
    blok.Kunde->Rec.Person[0].DispositionGodkendt = 1;
    TVirkRecord2008 r{};
    r.VirkNavnZedi.Set("Sidste års");
    r.DriftPerson = 1;
    r.VirkId = 6;
    auto v = std::make_unique<TVVirkObj>(cVirkRec2008Size);
    v->SetRecord(r);
    blok.AddVirk(std::move(v));
    ASSERT_TRUE(SaveVirkKundeToFile(gl, blok));
  }
  Prompt->Answers = {TModalResult::mrYes};
  Form->TransferFromLastYear(1, true);
  EXPECT_EQ(Form->Virk.Virk(1).VirkNavnZedi.Get(), "Sidste års");
  const auto v = ReadVirk();
  ASSERT_TRUE(v);
  EXPECT_EQ(v->Virk(1).VirkNavnZedi.Get(), "Sidste års");
  EXPECT_EQ(v->VirkKunde().NextVirkId, 7);

  // A customer without business master data is offered last year's at the opening.
  Form.reset();
  fs::remove(Kunde());
  MakeKunde(TKundeIndhold());
  Prompt->Questions.clear();
  Prompt->Answers = {TModalResult::mrYes};
  Open();
  ASSERT_EQ(Prompt->Questions.size(), 1u);
  EXPECT_EQ(Prompt->Questions[0], "Virksomhedsstamdata er ikke oprettet.\r\n\r\nØnskes data overført fra sidste år?");
  EXPECT_EQ(Form->Virk.Virk(1).VirkNavnZedi.Get(), "Sidste års");
}

TEST_F(VirkMenuTest, SystemSetupCancelWritesNothing) {
  MakeKunde(TKundeIndhold());
  Open();
  WriteBoolToRegDB(0, GetAppRegKey("Settings"), "AlwaysMax", true);
  const auto registry = RegistryFiles();
  bool alwaysMax = false;
  {
    std::unique_ptr<TfSystemSetup> d(CreateForm<TfSystemSetup>(alwaysMax));
    EXPECT_FALSE(d->ChkAutoEnter->isChecked());
    EXPECT_TRUE(d->ChkAlwaysMax->isChecked());
    d->ChkAutoEnter->setChecked(true);
    d->ChkAlwaysMax->setChecked(false);
    d->TQCancel1Click();
  }
  EXPECT_EQ(RegistryFiles(), registry);
  EXPECT_FALSE(alwaysMax);
  {
    std::unique_ptr<TfSystemSetup> d(CreateForm<TfSystemSetup>(alwaysMax));
    d->ChkAutoEnter->setChecked(true);
    d->TQOk1Click();
  }
  EXPECT_TRUE(alwaysMax);
  EXPECT_TRUE(ReadBoolFromRegDB(0, GetAppRegKey("Settings"), "AutoEnter", false));
}

TEST_F(VirkMenuTest, PersonForASimulation) {
  struct TRow {
    const char* Name;
    uint8_t CivilSt;
    bool P1, P2;
    uint8_t Expected;
    int Asked;
  } rows[] = {
      {"couple, both with businesses: asked", 3, true, true, 2, 1},
      {"couple, only person 2", 3, false, true, 2, 0},
      {"couple, only person 1", 1, true, false, 1, 0},
      {"single", 2, true, false, 1, 0},
  };
  MakeKunde(TKundeIndhold());
  Open();
  for (const TRow& r : rows) {
    SCOPED_TRACE(r.Name);
    Form->Virk.ErGift = r.CivilSt == 1;
    Form->Virk.ErSamboende = r.CivilSt == 3;
    Form->Virk.Person(1).HarVirksomhed = r.P1;
    Form->Virk.Person(2).HarVirksomhed = r.P2;
    int asked = 0;
    Form->AskSimulationPerson = [&asked] { return ++asked, uint8_t{2}; };
    EXPECT_EQ(Form->ChoosePersonForSimulation(), r.Expected);
    EXPECT_EQ(asked, r.Asked);
  }
}

TEST_F(VirkMenuTest, StoreAllShowsTheForeignBusinessNoticeAndPrintsIt) {
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) {
    Drift(v, 1, cOrdningVSO, true);
    v.Virk(1).Udenlandsk = 1;
    v.Virk(1).Hovedtal.V[htResultatFoerRenter] = 10000;
  }));
  Open();
  TFixedMetricPrinter printer;
  Form->NotatPrinter = &printer;
  std::string titel;
  bool printVist = false;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<TfMsgDlg*>(w); d && d->isVisible()) {
        titel = d->windowTitle().toStdString();
        printVist = d->PrintButton->isVisible();
        d->PrintButton->click();
      }
  });
  timer.start(10);
  Form->StoreAllForms();
  timer.stop();
  EXPECT_EQ(titel, "Meddelelse");
  EXPECT_TRUE(printVist);
  const std::string trykt = printer.Canvas.Text();
  EXPECT_NE(trykt.find("KV:Zazi 2009 Virksomhedsmodul, 31.12.2009"), std::string::npos) << trykt;
  EXPECT_NE(trykt.find("10001.9D1"), std::string::npos);
}

// With a PDF file as the printer, the notice's print proposes a file of its own beside the last
// printout's and asks before it replaces one.
TEST_F(VirkMenuTest, TheNoticesPrintToPdfKeepsTheLastPrintout) {
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) {
    Drift(v, 1, cOrdningVSO, true);
    v.Virk(1).Udenlandsk = 1;
    v.Virk(1).Hovedtal.V[htResultatFoerRenter] = 10000;
  }));
  Open();
  const std::string vso = Dir.File("vso.pdf"), egen = Dir.File("10001 Meddelelse.pdf");
  WriteFileBytes(vso, "VSO");
  TQPrinter().SetOutputFileName(vso);
  const TPdfFilDialog gammel = PdfFilDialog();
  std::vector<std::string> forslag;
  PdfFilDialog() = [&forslag](const std::string& f) {
    forslag.push_back(f);
    return forslag.size() == 1 ? f : std::string();
  };
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<TfMsgDlg*>(w); d && d->isVisible()) d->PrintButton->click();
  });
  timer.start(10);
  Prompt->Messages.clear();
  Form->StoreAllForms();
  ASSERT_EQ(forslag.size(), 1u);
  EXPECT_EQ(forslag[0], egen);
  EXPECT_TRUE(fs::exists(egen));
  EXPECT_EQ(std::count(Prompt->Messages.begin(), Prompt->Messages.end(), "Udskriften er gemt i filen " + egen + "."), 1);
  // Again: the same file is proposed and kept on No.
  const auto skrevet = fs::last_write_time(egen);
  forslag.clear();
  Prompt->Questions.clear();
  Prompt->Answers = {TModalResult::mrNo};
  Form->StoreAllForms();
  timer.stop();
  EXPECT_EQ(forslag.size(), 2u);
  ASSERT_EQ(Prompt->Questions.size(), 1u);
  EXPECT_EQ(Prompt->Questions[0].rfind("Filen " + egen + " findes allerede.", 0), 0u) << Prompt->Questions[0];
  EXPECT_EQ(fs::last_write_time(egen), skrevet);
  EXPECT_EQ(ReadFileBytes(vso), "VSO");
  PdfFilDialog() = gammel;
  TQPrinter().SetOutputFileName("");
}

TEST_F(VirkMenuTest, TheOnlineMenuCarriesTheMakersDomain) {
  WriteFileBytes(Dir.File("program/Indstillinger/KV.INI"),
                 ReadFileBytes(Dir.File("program/Indstillinger/KV.INI")) +
                     "[Opdateringskontrol]\r\nHjemmeside=zazereru.example\r\nSupportMail=support@zazereru.example\r\n");
  MakeKunde(TKundeIndhold());
  Open();
  QMenu* web = Form->findChild<QMenu*>("mZazereru");
  ASSERT_NE(web, nullptr);
  EXPECT_EQ(web->title().toStdString(), "zazereru.example");
  EXPECT_EQ(Form->findChild<QAction*>("miSEHovedmenu")->text().toStdString(), "https://zazereru.example");
  EXPECT_EQ(Form->findChild<QAction*>("miSearchZazereru")->text().toStdString(), "Zazereru Søg ...");
  EXPECT_EQ(Form->Online.OnlineLinks1->AppTitle, "virksomhedsmodul");
  EXPECT_EQ(Form->Online.OnlineLinks1->LinkImage, 96);
  EXPECT_EQ(Form->Online.OnlineHelpMenuItems1->AppTitle(), "KV:Zazi 2009 Skattemodul");
  EXPECT_EQ(Form->Online.SearchZazereru1->Version, "2.00");
  std::vector<std::string> help;
  for (QAction* a : Form->miHelp->actions())
    if (!a->isSeparator()) help.push_back(a->text().toStdString());
  EXPECT_EQ(help, (std::vector<std::string>{"&Hjælp til KV:Zazi 2009 Virksomhedsmodul", "&Support", "Sidste &nyt",
                                            "&FAQ", "&Kontakt support", "S&ysteminformation", "&Om programmet..."}));
}

TEST_F(VirkMenuTest, Screenshots) {
  RegistrerAlle();
  MakeKunde(TKundeIndhold().MedStam([](TStamdataRec& st) { Gift(st, true); }).MedVirk([](TVirkSession& v) {
    Drift(v, 1, cOrdningVSO, true);
    Drift(v, 2, cOrdningVSO, true);
  }));
  OpenMedMenuer();
  Form->show();
  Form->resize(1280, 115);
  QApplication::processEvents();
  SaveScreenshot(Form.get(), "virk_hovedvindue");
  for (const char* m : {"miFile", "miEdit", "miBeregn", "miSystem", "miData", "miWindow", "mZazereru", "miHelp"}) {
    QMenu* menu = Form->findChild<QMenu*>(m);
    ASSERT_NE(menu, nullptr) << m;
    menu->popup(QPoint(0, 0));
    QApplication::processEvents();
    SaveScreenshot(menu, std::string("virk_menu_") + m);
    menu->close();
  }
  bool alwaysMax = false;
  std::unique_ptr<TfSystemSetup> d(CreateForm<TfSystemSetup>(alwaysMax));
  d->show();
  QApplication::processEvents();
  SaveScreenshot(d.get(), "virk_systemopsaetning");
  // "S&ysteminformation" shows the kit's window with this module's help context.
  long hjaelp = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<TfSysInfo*>(w); f && f->isVisible()) {
        hjaelp = f->HelpContext;
        SaveScreenshot(f, "virk_systeminformation");
        f->SetModalResult(TModalResult::mrOk);
      }
  });
  timer.start(10);
  Form->findChild<QAction*>("miSystemInformation")->trigger();
  timer.stop();
  EXPECT_EQ(hjaelp, 5700);
}

// One letter, one item in every menu of the main window, the items a customer's data shows too.
TEST_F(VirkMenuTest, EveryMenuLetterStartsOneItem) {
  RegistrerAlle();
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) { Drift(v, 1, cOrdningVSO, true); }));
  OpenMedMenuer();
  ForventEtBogstavEtPunkt(*Form->mmSDI, Form.get());
}

namespace {

// "Nulstil kundens virksomhedsdata" asks first; Yes leaves one new business made from the master
// data in the file, No leaves the businesses and the file as they were.
TEST_F(VirkMenuTest, ClearingTheBusinessDataLeavesOneNewBusinessFromTheMasterData) {
  RegistrerAlle();
  struct TCase {
    TModalResult Svar;
    uint16_t Antal;
    const char* Navn;
  };
  for (const TCase c : {TCase{TModalResult::mrNo, 2, "Virksomhed 1"}, TCase{TModalResult::mrYes, 1, ""}}) {
    SCOPED_TRACE(c.Antal);
    Form.reset();
    fs::remove(Kunde());
    MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) {
      Drift(v, 1, cOrdningVSO, true);
      Drift(v, 2, cOrdningVSO, true);
      v.Virk(1).Hovedtal.V[htResultatFoerRenter] = 250000;
    }));
    OpenMedMenuer();
    const std::string foer = ReadFileBytes(Kunde());
    Prompt->Questions.clear();
    Prompt->Answers = {c.Svar};
    QAction* item = Form->findChild<QAction*>("miNulstilData");
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    ASSERT_EQ(Prompt->Questions.size(), 1u);
    EXPECT_EQ(Prompt->Questions[0],
              "Alle kundens virksomheder vil blive slettet!\r\n\r\nØnskes alle kundens virksomhedsdata slettet?");
    if (c.Svar == TModalResult::mrNo) EXPECT_EQ(ReadFileBytes(Kunde()), foer);
    const std::unique_ptr<TVirkSession> fil = ReadVirk();
    ASSERT_TRUE(fil);
    for (const TVirkSession* v : {&Form->Virk, fil.get()}) {
      ASSERT_EQ(v->Data().AntalVirk, c.Antal);
      const TVirkRecord& r = v->Virk(1);
      EXPECT_EQ(r.VirkNavnZedi.Get(), c.Navn);
      EXPECT_EQ(r.ErhvervsdrivendeAdresse[0].Get(), "Anne Hansen");
      EXPECT_EQ(r.Hovedtal.V[htResultatFoerRenter], c.Svar == TModalResult::mrNo ? 250000 : 0);
      if (c.Svar == TModalResult::mrYes) {
        EXPECT_EQ(r.DriftPerson, 1);
        EXPECT_EQ(r.EjerandelPerson1, 100);
        EXPECT_EQ(r.AntalMaaneder, 12);
      }
    }
  }
}

// The choice-of-scheme simulation asks, for a person with businesses but no KAO capital base at
// the start of the year, whether to simulate all the same; No runs nothing.
TEST_F(VirkMenuTest, TheSchemeSimulationAsksWhenTheKaoCapitalBaseIsMissing) {
  RegistrerAlle();
  int simuleret = 0;
  VirkVinduer().SimulerOrdning = [&simuleret](TMainForm&) { return ++simuleret, true; };
  struct TCase {
    bool Grundlag;
    TModalResult Svar;
    size_t Spurgt;
    int Simuleret;
  };
  const TCase cases[] = {
      {false, TModalResult::mrNo, 1, 0},
      {false, TModalResult::mrYes, 1, 1},
      {true, TModalResult::mrNo, 0, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Grundlag) + " " + std::to_string(static_cast<int>(c.Svar)));
    Form.reset();
    fs::remove(Kunde());
    MakeKunde(TKundeIndhold().MedStam([](TStamdataRec& st) { st.CivilSt = 2; }).MedVirk([&c](TVirkSession& v) {
      Drift(v, 1, cOrdningVSO, true);
      if (c.Grundlag) {
        v.Person(1).KAOErhvervsaktiverPrimo = 100000;
        v.Person(1).KAOMaaneder = 12;
      }
    }));
    OpenMedMenuer();
    simuleret = 0;
    Prompt->Questions.clear();
    Prompt->Answers = {c.Svar};
    QAction* item = Form->findChild<QAction*>("miSimValg");
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    ASSERT_EQ(Prompt->Questions.size(), c.Spurgt);
    if (c.Spurgt)
      EXPECT_EQ(Prompt->Questions[0],
                "Kapitalafkastgrundlaget primo i KAO oplysninger\r\ner ikke udfyldt for person 1. \r\n\r\nSkal "
                "simuleringen gennemføres alligevel?");
    EXPECT_EQ(simuleret, c.Simuleret);
  }
}

}  // namespace
