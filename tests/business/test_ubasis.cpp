// The basic data window: its person columns and lists, the locks that last year's scheme sets,
// and what a change of the schemes does to the balances and the four-year list.
#include <QApplication>
#include <QComboBox>
#include <QSignalBlocker>
#include <QTest>

#include "base/sysregi.h"
#include "business/forms/ubasis.h"
#include "kit/printer/pdffil.h"
#include "kit/support/helpfile.h"
#include "kit/printer/tqprint.h"
#include "kit/widgets/entrytable.h"
#include "kit/widgets/tabs.h"
#include "virkmodulfixture.h"

namespace {

class BasisTest : public VirkModulTest {
protected:
  void SetUp() override {
    VirkModulTest::SetUp();
    SetCheckLock(false);
    RegisterBasis();
  }
  void TearDown() override {
    VirkVinduer() = TVirkVinduesFabrikker{};
    VirkModulTest::TearDown();
  }
  TfBasis& Basis() {
    auto* f = qobject_cast<TfBasis*>(OpenVirkIndtast(*Form, TVirkIndtastArt::Basis));
    EXPECT_NE(f, nullptr);
    return *f;
  }
};

void Aegtepar(TStamdataRec& st) {
  st.CivilSt = 1;
  st.FSamlevAegte = true;
}

// Person 1 with a business, last year under Sidste, this year under Ordning, and a balance in
// every bucket.
std::function<void(TVirkSession&)> Person1(uint8_t ordning, uint8_t sidste) {
  return [=](TVirkSession& v) {
    AddNamedVirk(v, 1, 100);
    TVirkPersonRec& p = v.Person(1);
    p.Ordning = ordning;
    p.OrdningSidsteAar = sidste;
    for (int k = 0; k < 7; ++k) p.OpsparetOverskudPrimo.Set(k, 100 + k);
    for (int k = 0; k < 5; ++k) p.KonjHenlPrimo.Set(k, 200 + k);
    for (int k = 0; k < 7; ++k) p.AfstaaetSidsteAar.Set(k, 300 + k);
  };
}

TEST_F(BasisTest, ASinglePersonHasNoPerson2) {
  MakeKunde(TKundeIndhold().MedVirk(Person1(cOrdningVSO, cOrdningVSO)));
  Open();
  TfBasis& f = Basis();
  EXPECT_EQ(f.PersonCount, 1);
  EXPECT_TRUE(f.Grid.IsColHidden(2));
  EXPECT_FALSE(f.Grid.IsColHidden(1));
  for (QWidget* w : {static_cast<QWidget*>(f.LP2), static_cast<QWidget*>(f.CoVOiAar2),
                     static_cast<QWidget*>(f.CoVOExAar2), static_cast<QWidget*>(f.CoVO5ExAar2)})
    EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
  EXPECT_EQ(f.Caption(), "Basisoplysninger");
  EXPECT_EQ(f.LVSOiAar->text().toStdString(), "Valg VSO/KAO/PSL i 2009");
  EXPECT_EQ(f.LVSOExAar->text().toStdString(), "Anvendt VSO/KAO/PSL i 2008");
  EXPECT_EQ(f.LVSOEx5Aar->text().toStdString(), "VSO anvendt i perioden 2004-2007");
  EXPECT_TRUE(f.LeaveCheck());
}

TEST_F(BasisTest, ACoupleHasBothColumns) {
  fs::copy_file(std::string(KV_TEXTS) + "/KVVIRK09.KTO", Dir.File("program/KVVIRK09.KTO"));
  MakeKunde(TKundeIndhold().MedStam(Aegtepar).MedVirk([](TVirkSession& v) {
    Person1(cOrdningVSO, cOrdningVSO)(v);
    AddNamedVirk(v, 2, 0);
    v.Person(2).Ordning = cOrdningVSO;
    v.Person(2).OrdningSidsteAar = cOrdningKAO;
  }));
  Open();
  TfBasis& f = Basis();
  SaveScreenshot(&f, "virk_basis");
  EXPECT_EQ(f.PersonCount, 2);
  EXPECT_FALSE(f.Grid.IsColHidden(2));
  EXPECT_FALSE(f.CoVOiAar2->isHidden());
  EXPECT_EQ(f.HeaderTexts[2], " Person 2");
}

// The rows each scheme of last year opens in person 1's column.
TEST_F(BasisTest, LastYearsSchemeLocksTheOtherBalances) {
  struct {
    const char* Name;
    uint8_t Sidste;
    bool Saved, Reserve;  // open
  } const cases[] = {
      {"VSO", cOrdningVSO, true, false},
      {"KAO", cOrdningKAO, false, true},
      {"PSL", cOrdningPSL, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    MakeKunde(TKundeIndhold().MedVirk(Person1(cOrdningVSO, c.Sidste)));
    Open();
    TfBasis& f = Basis();
    const int saved = f.FindRowByTextNo(1), reserve = f.FindRowByTextNo(4), disposed = f.FindRowByTextNo(10);
    EXPECT_EQ(f.Grid.IsLocked(saved, 1), !c.Saved);
    EXPECT_EQ(f.Grid.IsLocked(disposed, 1), !c.Saved);
    EXPECT_EQ(f.Grid.IsLocked(reserve, 1), !c.Reserve);
    if (!c.Saved) {
      EXPECT_EQ(f.Grid.Cell(saved, 1).Color, clSilver);
      // The balances of a scheme not used last year are gone.
      EXPECT_EQ(Form->Virk.Person(1).OpsparetOverskudPrimo.Get(0), 0);
    } else {
      EXPECT_EQ(f.EditValues[saved][1], 100);
      EXPECT_EQ(f.EditValues[disposed][1], 300);
    }
    if (c.Reserve) {
      EXPECT_EQ(f.EditValues[reserve][1], 200);
    }
    f.CloseAccepted = true;
    f.close();
    QApplication::processEvents();
    Form.reset();
  }
}

// A click on a row the scheme of last year locks, then typing: the balance active before stays,
// the keys are refused with a word.
TEST_F(BasisTest, TypingAfterAClickOnALockedRowChangesNoOtherCell) {
  MakeKunde(TKundeIndhold().MedVirk(Person1(cOrdningVSO, cOrdningKAO)));
  Open();
  TfBasis& f = Basis();
  const int saved = f.FindRowByTextNo(1), reserve = f.FindRowByTextNo(4);
  ASSERT_FALSE(f.Grid.CanActivate(saved, 1));
  ASSERT_TRUE(f.Grid.SetActiveCell(reserve, 1));
  const double before = f.EditValues[reserve][1];
  TOvcTable& t = *f.InputTable1;
  QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, t.visualRect(t.model()->index(saved, 1)).center());
  Prompt->Messages.clear();
  QTest::keyClicks(&t, "50");
  QTest::keyClick(&t, Qt::Key_Return);
  QTest::qWait(20);
  EXPECT_EQ(f.EditValues[reserve][1], before);
  EXPECT_EQ(f.Grid.Number(reserve, 1), before);
  EXPECT_EQ(Prompt->Messages, std::vector<std::string>{ClosedCellText});
  f.CloseAccepted = true;
  f.close();
  QApplication::processEvents();
}

// Where the help is not installed, the window's help says so, naming its topic.
TEST_F(BasisTest, HelpWithoutTheHelpFilesSaysSoWithTheTopic) {
  MakeKunde(TKundeIndhold().MedVirk(Person1(cOrdningVSO, cOrdningVSO)));
  Open();
  TfBasis& f = Basis();
  Form->HelpSystem = nullptr;
  Prompt->Messages.clear();
  f.ShowHelp(0);
  EXPECT_EQ(Prompt->Messages, std::vector<std::string>{HelpNotInstalledText(f.FormHelpContext())});
  f.CloseAccepted = true;
  f.close();
  QApplication::processEvents();
}

TEST_F(BasisTest, SwitchingLastYearToVSOClearsTheReserves) {
  MakeKunde(TKundeIndhold().MedVirk(Person1(cOrdningVSO, cOrdningKAO)));
  Open();
  TfBasis& f = Basis();
  EXPECT_EQ(f.Grid.ActiveRow(), 9);  // the first reserve row
  EXPECT_EQ(Form->Virk.Person(1).KonjHenlPrimo.Get(0), 200);
  f.CoVOExAar1->setCurrentIndex(cOrdningVSO - 1);
  EXPECT_EQ(Form->Virk.Person(1).OrdningSidsteAar, cOrdningVSO);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Form->Virk.Person(1).KonjHenlPrimo.Get(k), 0) << k;
  EXPECT_TRUE(f.Grid.IsLocked(f.FindRowByTextNo(4), 1));
  EXPECT_FALSE(f.Grid.IsLocked(f.FindRowByTextNo(1), 1));
  EXPECT_EQ(f.Grid.ActiveRow(), 2);
  EXPECT_TRUE(f.Grid.Editing());
  EXPECT_TRUE(f.Changed);
  EXPECT_TRUE(f.MustCheck);
}

TEST_F(BasisTest, TheFourYearListFollowsTheSchemes) {
  MakeKunde(TKundeIndhold().MedVirk(Person1(cOrdningPSL, cOrdningPSL)));
  Open();
  TfBasis& f = Basis();
  EXPECT_TRUE(f.CoVO5ExAar1->isHidden());
  f.CoVOiAar1->setCurrentIndex(cOrdningVSO - 1);
  EXPECT_FALSE(f.CoVO5ExAar1->isHidden());
  f.CoVO5ExAar1->setCurrentIndex(0);  // "JA"
  EXPECT_EQ(Form->Virk.Person(1).VSOAnvendtTidligere, 1);
  f.CoVOiAar1->setCurrentIndex(cOrdningKAO - 1);
  EXPECT_TRUE(f.CoVO5ExAar1->isHidden());
  EXPECT_EQ(Form->Virk.Person(1).VSOAnvendtTidligere, 0);
  EXPECT_EQ(f.CoVO5ExAar1->currentText().toStdString(), "NEJ");
}

TEST_F(BasisTest, ANegativeBalanceFailsOnItsRow) {
  MakeKunde(TKundeIndhold().MedStam(Aegtepar).MedVirk([](TVirkSession& v) {
    Person1(cOrdningVSO, cOrdningVSO)(v);
    v.Person(2).OrdningSidsteAar = cOrdningKAO;
    v.Person(2).KonjHenlPrimo.Set(2, -5);
  }));
  Open();
  TfBasis& f = Basis();
  Prompt->Answers.push_back(TModalResult::mrCancel);
  EXPECT_FALSE(f.LeaveCheck());
  ASSERT_EQ(Prompt->Questions.size(), 1u);
  EXPECT_NE(Prompt->Questions[0].find("50007"), std::string::npos) << Prompt->Questions[0];
  EXPECT_EQ(f.Grid.ActiveRow(), f.FindRowByTextNo(7));
  EXPECT_EQ(f.Grid.ActiveCol(), 2);
}

}  // namespace

namespace {

// A change of last year's scheme that the list did not report yet (made while the window showed
// its values) moves the cursor to the scheme's rows when the grid is left and when the window is.
TEST_F(BasisTest, LeavingTheGridOrTheWindowMovesToTheRowsOfTheChangedScheme) {
  struct {
    const char* Name;
    std::function<void(TfBasis&)> Leave;
  } const cases[] = {
      {"the grid loses the focus",
       [](TfBasis& f) {
         f.InputTable1->setFocus();
         QApplication::processEvents();
         f.CoVOiAar1->setFocus();
         QApplication::processEvents();
       }},
      {"the window is left", [](TfBasis& f) { f.FormDeactivate(); }},
  };
  MakeKunde(TKundeIndhold().MedVirk(Person1(cOrdningVSO, cOrdningKAO)));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Open();
    TfBasis& f = Basis();
    f.show();
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    QApplication::processEvents();
    ASSERT_EQ(f.Grid.ActiveRow(), 9);
    {
      const QSignalBlocker quiet(f.CoVOExAar1);
      f.CoVOExAar1->setCurrentIndex(cOrdningVSO - 1);
    }
    c.Leave(f);
    EXPECT_EQ(Form->Virk.Person(1).OrdningSidsteAar, cOrdningVSO);
    EXPECT_EQ(f.Grid.ActiveRow(), 2);
    EXPECT_TRUE(f.Changed);
    f.CloseAccepted = true;
    f.close();
    Form.reset();
  }
}

}  // namespace

namespace {

// With "AutoEnter" on, a plain Enter moves the grid on to the next row; Enter with Shift, Ctrl
// or Alt, and any Enter without the setting, leaves the row to the grid's own Enter.
TEST_F(BasisTest, AutoEnterTakesOnlyAPlainEnter) {
  MakeKunde(TKundeIndhold().MedVirk(Person1(cOrdningVSO, cOrdningVSO)));
  Open();
  TfBasis& f = Basis();
  struct {
    const char* Name;
    bool Setting;
    int Key;
    Qt::KeyboardModifiers Mods;
    bool Moves;
  } const cases[] = {
      {"Enter", true, Qt::Key_Return, Qt::NoModifier, true},
      {"the keypad's Enter", true, Qt::Key_Enter, Qt::KeypadModifier, true},
      {"Shift+Enter", true, Qt::Key_Return, Qt::ShiftModifier, false},
      {"Ctrl+Enter", true, Qt::Key_Return, Qt::ControlModifier, false},
      {"Alt+Enter", true, Qt::Key_Return, Qt::AltModifier, false},
      {"Enter without the setting", false, Qt::Key_Return, Qt::NoModifier, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    WriteBoolToRegDB(0, GetAppRegKey("Settings"), "AutoEnter", c.Setting);
    ASSERT_TRUE(f.Grid.SetActiveCell(3, 1));
    EXPECT_EQ(f.InputTable1KeyDown(c.Key, c.Mods), c.Moves);
    EXPECT_EQ(f.Grid.ActiveRow(), c.Moves ? 4 : 3);
  }
}

}  // namespace

namespace {

// Ctrl+F5 prints the window's picture; into a PDF file it proposes one of its own beside the
// last printout's, and an existing file is kept unless the user says otherwise.
TEST_F(BasisTest, ThePictureOfTheWindowPrintsToAPdfFileOfItsOwn) {
  MakeKunde(TKundeIndhold().MedVirk(Person1(cOrdningVSO, cOrdningVSO)));
  Open();
  TfBasis& f = Basis();
  f.show();
  const std::string vso = Dir.File("vso.pdf"), egen = Dir.File("10001 Basisoplysninger.pdf");
  WriteFileBytes(vso, "VSO");
  TQPrinter().SetOutputFileName(vso);
  const TPdfFilDialog gammel = PdfFilDialog();
  std::vector<std::string> forslag;
  PdfFilDialog() = [&forslag](const std::string& fil) {
    forslag.push_back(fil);
    return forslag.size() == 2 ? std::string() : fil;
  };
  Prompt->Messages.clear();
  QTest::keyClick(&f, Qt::Key_F5, Qt::ControlModifier);
  ASSERT_EQ(forslag.size(), 1u);
  EXPECT_EQ(forslag[0], egen);
  EXPECT_TRUE(fs::exists(egen));
  EXPECT_EQ(Prompt->Messages, std::vector<std::string>{"Udskriften er gemt i filen " + egen + "."});
  const auto skrevet = fs::last_write_time(egen);
  Prompt->Messages.clear();
  Prompt->Answers = {TModalResult::mrNo};
  QTest::keyClick(&f, Qt::Key_F5, Qt::ControlModifier);
  EXPECT_EQ(forslag.size(), 2u);
  EXPECT_TRUE(Prompt->Messages.empty()) << "nothing written, nothing named";
  EXPECT_EQ(fs::last_write_time(egen), skrevet);
  EXPECT_EQ(ReadFileBytes(vso), "VSO");
  PdfFilDialog() = gammel;
  TQPrinter().SetOutputFileName("");
}

// Changing this year's scheme from VSO to KAO tells what the VSO disposal lost, under VSO's
// name: the approval and the wished income, each row named as the disposal's row reads, and
// every line whole.
TEST_F(BasisTest, ASchemeChangeTellsTheLostVSOApprovalAndChoice) {
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) {
    Person1(cOrdningVSO, cOrdningVSO)(v);
    v.Person(1).DispositionGodkendt = 1;
    v.Person(1).OensketPersonligIndkomst = 300000;
  }));
  Open();
  TfBasis& f = Basis();
  ASSERT_TRUE(Form->Virk.Person(1).HarVirksomhed);
  Prompt->Messages.clear();
  f.CoVOiAar1->setCurrentIndex(cOrdningKAO - 1);
  EXPECT_EQ(Form->Virk.Person(1).Ordning, cOrdningKAO);
  std::string besked;
  for (const std::string& m : Prompt->Messages)
    if (m.find("nulstillet") != std::string::npos) besked = m;
  ASSERT_FALSE(besked.empty()) << ::testing::PrintToString(Prompt->Messages);
  EXPECT_NE(besked.find("Godkendt VSO-overskudsdisponering"), std::string::npos) << besked;
  EXPECT_EQ(besked.find("KAO-overskudsdisponering"), std::string::npos) << besked;
  EXPECT_NE(besked.find("Ønsket personlig indkomst"), std::string::npos) << besked;
  EXPECT_NE(besked.find("300.000"), std::string::npos) << besked;
  f.CloseAccepted = true;
  f.close();
  QApplication::processEvents();
}

}  // namespace
