// The business entry windows on the open customer: the key figures window's amounts, sums, locks
// and saved bytes, the check when the operator leaves or closes a window, stepping between
// businesses, calculator drops and the screen texts.
#include <QApplication>
#include <QMenu>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>

#include <cstring>
#include <fstream>
#include <iterator>

#include "base/tpstring.h"
#include "business/forms/ktotxtny.h"
#include "business/forms/uhovtal.h"
#include "business/forms/ubasis.h"
#include "business/forms/uvirkindtast.h"
#include "business/forms/uvsoind.h"
#include "kit/support/helpfile.h"
#include "kit/widgets/tabs.h"
#include "common/rammer.h"
#include "virkmodulfixture.h"

namespace {

void Gift(TStamdataRec& st) {
  st.CivilSt = 1;
  st.FSamlevAegte = true;
}

class VirkIndtastTest : public VirkModulTest {
protected:
  void SetUp() override {
    VirkModulTest::SetUp();
    SetCheckLock(false);
    RegisterHovedtal();
  }
  void TearDown() override {
    VirkVinduer() = TVirkVinduesFabrikker{};
    VirkModulTest::TearDown();
  }
  void MedTekster() { fs::copy_file(std::string(KV_TEXTS) + "/KVVIRK09.KTO", Dir.File("program/KVVIRK09.KTO")); }
  TfHovedtal& Hovedtal() {
    auto* f = qobject_cast<TfHovedtal*>(OpenVirkIndtast(*Form, TVirkIndtastArt::Hovedtal));
    EXPECT_NE(f, nullptr);
    return *f;
  }
  // Typed into the cell and stored as the grid stores an edit.
  static void Tast(TfVirkIndtast& f, int row, int col, const std::string& text) {
    f.SetActiveCell(row, col);
    ASSERT_EQ(f.Grid.ActiveRow(), row);
    for (char c : text) ASSERT_TRUE(f.Grid.KeyChar(std::string(1, c))) << text;
    ASSERT_TRUE(f.Grid.StopEditing(true));
  }
};

// Rows of the key figures window by the text number of the row.
int Row(const TfVirkIndtast& f, int textNr) { return f.FindRowByTextNo(textNr); }

TEST_F(VirkIndtastTest, KeyFiguresComputeTheResultAndAreSavedAtClose) {
  MedTekster();
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) { AddNamedVirk(v, 1, 100); }));
  Open();
  TfHovedtal& f = Hovedtal();
  EXPECT_EQ(f.Caption(), "Hovedtal for virksomhed nr. 1 - Virksomhed 1");
  EXPECT_EQ(f.RowTexts[Row(f, 42)], "Renteindtægter");
  Tast(f, Row(f, 40), 1, "100000");
  Tast(f, Row(f, 42), 1, "5000");
  Tast(f, Row(f, 43), 1, "20000");
  Tast(f, Row(f, 44), 1, "0");
  Tast(f, Row(f, 45), 1, "1000");
  EXPECT_EQ(f.Grid.Number(Row(f, 46), 1), 86000);
  EXPECT_EQ(f.Grid.Number(Row(f, 46), 2), 86000);  // person 1's total
  Tast(f, Row(f, 47), 1, "2000");
  EXPECT_EQ(f.Grid.Number(Row(f, 49), 1), 88000);
  EXPECT_TRUE(f.Changed);

  ASSERT_TRUE(f.close());
  QApplication::processEvents();
  EXPECT_FALSE(Form->IndtastVinduer[2].Vindue);
  const auto v = ReadVirk();
  ASSERT_TRUE(v);
  std::ifstream in(std::string(KV_FIXTURES) + "/virk/hovedtal_86000.bin", std::ios::binary);
  const std::string expected((std::istreambuf_iterator<char>(in)), {});
  ASSERT_EQ(expected.size(), 13u * 8);
  const TVirkRecord rec = v->Virk(1);
  EXPECT_EQ(std::memcmp(reinterpret_cast<const char*>(&rec) + 439, expected.data(), expected.size()), 0);
}

// F1 in the key figures window, as the module routes help: the active row's topic, the
// window's own on a row without one; where the help is not installed the notice names it.
TEST_F(VirkIndtastTest, F1AsksTheActiveRowsTopic) {
  MedTekster();
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) { AddNamedVirk(v, 1, 100); }));
  Open();
  Application().OnHelp = [this](THelpCommand command, long data, const std::string&) {
    bool callHelp = true;
    Form->AppHelp(static_cast<uint16_t>(command), data, callHelp);
  };
  Form->HelpSystem = nullptr;
  TfHovedtal& f = Hovedtal();
  f.show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  const struct {
    int Tekst;
    long Emne;
  } cases[] = {{40, 2300}, {47, 2307}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Tekst);
    f.SetActiveCell(Row(f, c.Tekst), 1);
    f.InputTable1->setFocus();
    Prompt->Messages.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    EXPECT_EQ(Prompt->Messages, std::vector<std::string>{HelpNotInstalledText(c.Emne)});
  }
  Application().OnHelp = nullptr;
}

// The main window's keys from the key figures window, sent to its table: Alt+F opens the
// strip's "Fil", Ctrl+T its header texts; Ctrl+V stays the table's paste, not the strip's
// "Virksomhedsstamdata"; Escape closes the window as its close box does.
TEST_F(VirkIndtastTest, TheMainWindowsKeysWorkFromAnEntryWindow) {
  MedTekster();
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) { AddNamedVirk(v, 1, 100); }));
  Open();
  Form->EnableBaseMenus();
  Form->UpdateMenus(Form->CustomerOpen);
  int stamdata = 0, toptekster = 0;
  VirkVinduer().VirkStam = [&stamdata](TMainForm&) { return ++stamdata, false; };
  Form->show();
  const struct {
    const char* Navn;
    Qt::Key Tast;
    Qt::KeyboardModifiers Mods;
    std::function<bool(TfHovedtal&)> Derefter;
  } cases[] = {
      {"Alt+F", Qt::Key_F, Qt::AltModifier, [this](TfHovedtal&) { return QApplication::activePopupWidget() == Form->miFile; }},
      {"Ctrl+T", Qt::Key_T, Qt::ControlModifier, [&toptekster](TfHovedtal&) { return toptekster == 1; }},
      {"Ctrl+V", Qt::Key_V, Qt::ControlModifier,
       [&stamdata](TfHovedtal& f) { return stamdata == 0 && f.Grid.Number(f.Grid.ActiveRow(), 1) == 4321; }},
      {"Escape", Qt::Key_Escape, Qt::NoModifier, [this](TfHovedtal&) { return !Form->IndtastVinduer[2].Vindue; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Navn);
    QApplication::clipboard()->setText("4321");
    TfHovedtal& f = Hovedtal();
    QObject::disconnect(Form->Toptekster, nullptr, nullptr, nullptr);
    QObject::connect(Form->Toptekster, &QAction::triggered, [&toptekster] { ++toptekster; });
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.SetActiveCell(Row(f, 40), 1);
    f.InputTable1->setFocus();
    QTest::keyClick(f.InputTable1, c.Tast, c.Mods);
    QApplication::processEvents();
    EXPECT_TRUE(c.Derefter(f));
    if (QWidget* p = QApplication::activePopupWidget()) p->close();
    if (auto* w = Form->IndtastVinduer[2].Vindue.data()) {
      static_cast<TfVirkIndtast*>(w)->CloseAccepted = true;
      w->close();
    }
    QApplication::processEvents();
  }
}

// The close box of the window, and the module's own close, with an amount still being typed in
// a cell: the amount reaches the customer file as leaving the cell would take it there.
TEST_F(VirkIndtastTest, ClosingWithAnAmountBeingTypedKeepsIt) {
  MedTekster();
  for (bool modulet : {false, true}) {
    SCOPED_TRACE(modulet ? "the module" : "the window");
    MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) { AddNamedVirk(v, 1, 100); }));
    Open();
    TfHovedtal& f = Hovedtal();
    f.show();
    f.SetActiveCell(Row(f, 40), 1);
    for (char c : std::string("100000")) ASSERT_TRUE(f.Grid.KeyChar(std::string(1, c)));
    ASSERT_TRUE(f.Grid.Editing());
    if (modulet) {
      Prompt->Answers = {TModalResult::mrYes};  // leave with the disposal not made
      ASSERT_TRUE(Form->close());
    } else {
      ASSERT_TRUE(f.close());
    }
    QApplication::processEvents();
    const auto v = ReadVirk();
    ASSERT_TRUE(v);
    double resultat = 0;
    std::memcpy(&resultat, reinterpret_cast<const char*>(&v->Virk(1)) + 439, sizeof resultat);
    EXPECT_EQ(resultat, 100000);
  }
}

TEST_F(VirkIndtastTest, PersonColumnsShowTheTotalsOfTheirBusinesses) {
  MedTekster();
  MakeKunde(TKundeIndhold().MedStam(Gift).MedVirk([](TVirkSession& v) {
    AddNamedVirk(v, 1, 100).Hovedtal.Set(htResultatFoerRenter, 1000);
    AddNamedVirk(v, 1, 100).Hovedtal.Set(htResultatFoerRenter, 2500);
  }));
  Open();
  TfHovedtal& f = Hovedtal();
  SaveScreenshot(&f, "virk_hovedtal");
  const int r = Row(f, 40);
  EXPECT_EQ(f.EditValues[r][1], 1000);
  EXPECT_EQ(f.EditValues[r][2], 3500);
  EXPECT_EQ(f.EditValues[r][3], 0);
  EXPECT_EQ(f.EditValues[Row(f, 46)][2], 3500);
  EXPECT_TRUE(f.Grid.IsLocked(r, 2));  // totals are never typed
  EXPECT_FALSE(f.Grid.IsLocked(r, 1));
  f.NextBtnClick();
  EXPECT_EQ(f.EditValues[r][1], 2500);
  EXPECT_EQ(f.Caption(), "Hovedtal for virksomhed nr. 2 - Virksomhed 2");
}

TEST_F(VirkIndtastTest, BusinessFromTheScheduleIsReadOnly) {
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) { AddNamedVirk(v, 1, 100).HovedtalKilde = 2; }));
  Open();
  TfHovedtal& f = Hovedtal();
  const std::string ending = " Overført fra virksomhedsskema";
  ASSERT_GE(f.Caption().size(), ending.size());
  EXPECT_EQ(f.Caption().substr(f.Caption().size() - ending.size()), ending);
  for (int r = 1; r <= f.RowCount(); ++r) {
    SCOPED_TRACE(r);
    EXPECT_TRUE(f.Grid.IsLocked(r, 1));
    if (f.RowStates[r].Kind == cVirkRowInput) {
      EXPECT_EQ(f.Grid.Cell(r, 1).Color, clSilver);
    }
  }
  const auto before = Form->Virk.Data();
  f.InputTable1DragDrop(Row(f, 42), 1, "1.234");
  EXPECT_TRUE(Told(cDropIkkeAabent));
  EXPECT_TRUE(Form->Virk.Data() == before);
}

TEST_F(VirkIndtastTest, CalculatorDrops) {
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) { AddNamedVirk(v, 1, 100); }));
  Open();
  TfHovedtal& f = Hovedtal();
  struct {
    const char* Name;
    int TextNr, Col;
    const char* Text;
    bool Refused;
    double Stored;
  } const cases[] = {
      {"an amount with thousands dots", 40, 1, "12.345,60", false, 12345.6},
      {"a text that is no number", 42, 1, "12a", true, 12345.6},
      {"a computed row", 46, 1, "10", true, 12345.6},
      {"a person's total", 40, 2, "10", true, 12345.6},
      {"off the cells", -1, -1, "10", true, 12345.6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Prompt->Messages.clear();
    const int row = c.TextNr < 0 ? -1 : Row(f, c.TextNr);
    f.InputTable1DragDrop(row, c.Col, c.Text);
    EXPECT_EQ(Told(cDropIkkeAabent), c.Refused);
    EXPECT_EQ(Form->Virk.Virk(1).Hovedtal.Get(htResultatFoerRenter), c.Stored);
    EXPECT_EQ(Form->Virk.Virk(1).Hovedtal.Get(htRenteindtaegter), 0);
  }
  // Shown in whole kroner; the next store writes the rounded value.
  EXPECT_EQ(f.EditValues[Row(f, 40)][1], 12346);
  f.StoreValues(1);
  EXPECT_EQ(Form->Virk.Virk(1).Hovedtal.Get(htResultatFoerRenter), 12346);
}

TEST_F(VirkIndtastTest, NextAndPrevWrapAround) {
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) {
    for (int i = 0; i < 3; ++i) AddNamedVirk(v, 1, 100);
  }));
  Open();
  TfHovedtal& f = Hovedtal();
  ASSERT_EQ(f.TabSet->count(), 3);
  EXPECT_TRUE(f.NextBtn->isEnabled());
  struct {
    int From;
    bool Next;
    int To;
  } const cases[] = {{1, true, 2}, {3, true, 1}, {1, false, 3}, {2, false, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.From) + (c.Next ? " next" : " prev"));
    f.SelectVirk(c.From);
    ASSERT_EQ(f.CurrentVirk(), c.From);
    c.Next ? f.NextBtnClick() : f.PrevBtnClick();
    EXPECT_EQ(f.CurrentVirk(), c.To);
    EXPECT_EQ(f.HeaderTexts[1], "Virksomhed " + std::to_string(c.To));
  }
}

// "Næste >>" and "<< Forrige" clicked with the mouse leave the keyboard in the grid: the next
// key goes into the business now shown.
TEST_F(VirkIndtastTest, SteppingWithTheButtonsLeavesTheFocusInTheGrid) {
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) {
    for (int i = 0; i < 2; ++i) AddNamedVirk(v, 1, 100);
  }));
  Open();
  TfHovedtal& f = Hovedtal();
  f.show();
  f.activateWindow();
  QApplication::processEvents();
  for (QPushButton* knap : {f.NextBtn, f.PrevBtn}) {
    SCOPED_TRACE(knap->objectName().toStdString());
    const int foer = f.CurrentVirk();
    QTest::mouseClick(knap, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_NE(f.CurrentVirk(), foer);
    QWidget* fokus = QApplication::focusWidget();
    ASSERT_NE(fokus, nullptr);
    EXPECT_TRUE(fokus == f.InputTable1 || f.InputTable1->isAncestorOf(fokus)) << fokus->metaObject()->className();
  }
  f.CloseAccepted = true;
  f.close();
}

// The heading row follows the name of the business shown: a long name stepped to wraps in a taller
// row instead of being cut, and a short one gives the plain height back.
TEST_F(VirkIndtastTest, TheHeadingRowFitsTheNameOfTheBusinessShown) {
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) {
    AddNamedVirk(v, 1, 100).VirkNavnZedi.Set("Holm");
    AddNamedVirk(v, 1, 100).VirkNavnZedi.Set("Holm Rådgivning og Regnskab");
  }));
  Open();
  TfHovedtal& f = Hovedtal();
  f.show();
  QApplication::processEvents();
  EXPECT_EQ(f.Grid.RowHeights[0], 0);
  f.NextBtnClick();
  EXPECT_EQ(f.HeaderTexts[1], "Holm Rådgivning og Regnskab");
  EXPECT_GE(f.Grid.RowHeights[0], 2 * f.Grid.DefaultRowHeight);
  f.PrevBtnClick();
  EXPECT_EQ(f.Grid.RowHeights[0], 0);
  f.CloseAccepted = true;
  f.close();
}

TEST_F(VirkIndtastTest, OneBusinessHasNoStepping) {
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) { AddNamedVirk(v, 1, 100); }));
  Open();
  TfHovedtal& f = Hovedtal();
  EXPECT_EQ(f.TabSet->count(), 1);
  EXPECT_FALSE(f.NextBtn->isEnabled());
  EXPECT_FALSE(f.PrevBtn->isEnabled());
  EXPECT_TRUE(f.TabSet->toolTip().isEmpty());
}

// The check cycle over a failing business 2 (interest income -0.01).
TEST_F(VirkIndtastTest, CheckOnLeaveAndClose) {
  enum TEvent { Change, Leave, Close };
  struct TStep {
    TEvent Event;
    TModalResult Answer;  // of the check's question; mrNone: no question
    bool Result, MustCheck, Validated, CloseAccepted;
  };
  struct {
    const char* Name;
    std::vector<TStep> Steps;
  } const cases[] = {
      {"leave, Cancel", {{Leave, TModalResult::mrCancel, false, true, false, false}}},
      {"leave, Yes, until the next change",
       {{Leave, TModalResult::mrYes, true, false, false, false}, {Change, TModalResult::mrNone, true, true, false, false}}},
      {"close, Cancel", {{Close, TModalResult::mrCancel, false, true, false, false}}},
      {"close, Yes", {{Close, TModalResult::mrYes, true, false, false, true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) {
      AddNamedVirk(v, 1, 100);
      AddNamedVirk(v, 1, 100).Hovedtal.Set(htRenteindtaegter, -0.01);
    }));
    Open();
    TfHovedtal& f = Hovedtal();
    EXPECT_TRUE(f.MustCheck);
    EXPECT_FALSE(f.Validated);
    for (const TStep& s : c.Steps) {
      Prompt->Questions.clear();
      if (s.Answer != TModalResult::mrNone) Prompt->Answers.push_back(s.Answer);
      bool result = true;
      if (s.Event == Change) Tast(f, Row(f, 40), 1, "7");
      else if (s.Event == Leave) result = f.LeaveCheck();
      else f.FormCloseQuery(result);
      EXPECT_EQ(result, s.Result);
      EXPECT_EQ(f.MustCheck, s.MustCheck);
      EXPECT_EQ(f.Validated, s.Validated);
      EXPECT_EQ(f.CloseAccepted, s.CloseAccepted);
      if (s.Answer == TModalResult::mrNone) continue;
      ASSERT_EQ(Prompt->Questions.size(), 1u);
      EXPECT_NE(Prompt->Questions[0].find("50042"), std::string::npos) << Prompt->Questions[0];
      EXPECT_NE(Prompt->Questions[0].find("Ønskes alligevel gemt?"), std::string::npos);
      if (s.Answer == TModalResult::mrCancel) {
        EXPECT_EQ(f.CurrentVirk(), 2);
        EXPECT_EQ(f.Grid.ActiveRow(), Row(f, 42));
        EXPECT_EQ(f.Grid.ActiveCol(), 1);
      } else {
        // Yes keeps the value as it is.
        EXPECT_EQ(Form->Virk.Virk(2).Hovedtal.Get(htRenteindtaegter), -0.01);
      }
    }
    f.CloseAccepted = true;
    f.close();
    QApplication::processEvents();
    Form.reset();
  }
}

TEST_F(VirkIndtastTest, PassingCheckValidates) {
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) { AddNamedVirk(v, 1, 100); }));
  Open();
  TfHovedtal& f = Hovedtal();
  EXPECT_TRUE(f.LeaveCheck());
  EXPECT_TRUE(f.Validated);
  EXPECT_TRUE(Prompt->Questions.empty());
  // The main window's gate: a valid window lets the operator go on.
  EXPECT_TRUE(Form->CanLeaveActiveForm());
}

// A changed key figure resets both disposals; the notice names the VSO person's wished income and
// both approvals, and not the KAO person's capital return, which the KAO disposal computes.
TEST_F(VirkIndtastTest, AChangedKeyFigureTellsWhatTheDisposalsLost) {
  MedTekster();
  MakeKunde(TKundeIndhold().MedStam(Gift).MedVirk([](TVirkSession& v) {
    AddNamedVirk(v, 1, 100).Hovedtal.Set(htResultatFoerRenter, 500000);
    AddNamedVirk(v, 2, 0).Hovedtal.Set(htResultatFoerRenter, 400000);
    v.Person(1).OensketPersonligIndkomst = 460000;
    v.Person(1).DispositionGodkendt = 1;
    v.Person(2).Ordning = cOrdningKAO;
    v.Person(2).HenlaeggelseKonjunktur = 50000;
    v.Person(2).FaktiskOensketHaevetKapitalafkast = 30000;
    v.Person(2).DispositionGodkendt = 1;
  }));
  Open();
  TfHovedtal& f = Hovedtal();
  f.show();
  Prompt->Messages.clear();
  Tast(f, Row(f, 42), 1, "5000");
  ASSERT_EQ(Prompt->Messages.size(), 1u);
  EXPECT_EQ(Prompt->Messages[0], UnderscoreToNewline(
                                     "Ændringen af virksomhedsdata har nulstillet_overskudsdisponeringens valg:"
                                     "_Person 1: Ønsket personlig indkomst          460.000"
                                     "_Person 1: Godkendt VSO-overskudsdisponering"
                                     "_Person 2: Godkendt KAO-overskudsdisponering"
                                     "__Valgene skal angives igen i overskudsdisponeringen."
                                     "__Overskudsdisponeringen skal gennemføres igen,_før der kan foretages "
                                     "beregninger eller udskrift."));
  EXPECT_EQ(Form->Virk.Person(2).HenlaeggelseKonjunktur, 50000);  // the KAO decision is kept
  // A second change has nothing more to take.
  Prompt->Messages.clear();
  Tast(f, Row(f, 42), 1, "6000");
  EXPECT_TRUE(Prompt->Messages.empty());
  f.CloseAccepted = true;
  f.close();
}

TEST_F(VirkIndtastTest, MissingScreenTextsLeaveEmptyCaptions) {
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) { AddNamedVirk(v, 1, 100); }));
  Open();
  TfHovedtal& f = Hovedtal();
  int boxes = 0;
  for (const std::string& m : Prompt->Messages)
    if (m.find("Da filen med kontotekster ") == 0) {
      ++boxes;
      EXPECT_NE(m.find(UpperStr(Dir.File("program/KVVIRK09.KTO"))), std::string::npos) << m;
      EXPECT_NE(m.find("mangler skærmbilledets tekster."), std::string::npos);
    }
  EXPECT_EQ(boxes, 1);
  for (int r = 1; r <= f.RowCount(); ++r) EXPECT_EQ(f.RowTexts[r], "") << r;
  Tast(f, Row(f, 40), 1, "500");
  EXPECT_EQ(Form->Virk.Virk(1).Hovedtal.Get(htResultatFoerRenter), 500);
}

TEST(VirkCellRules, OnlyAnUnlockedInputRowInAnEditableColumnIsOpen) {
  struct {
    int ColKind;
    uint8_t RowKind, Lock;
    bool ReadOnly;
    int32_t Color, FontColor;
  } const cases[] = {
      {1, cVirkRowInput, 0, false, kNoColor, kNoColor},   {1, cVirkRowInput, 1, true, clSilver, clBlack},
      {2, cVirkRowInput, 0, true, clSilver, clBlack},     {1, cVirkRowHeading, 0, true, clSilver, clNavy},
      {1, cVirkRowHeading2, 0, true, clSilver, clNavy},   {1, cVirkRowComputed, 0, true, clGray, clWindow},
      {1, cVirkRowInfo, 0, true, clSilver, clBlack},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.ColKind) + "/" + std::to_string(c.RowKind) + "/" + std::to_string(c.Lock));
    RowState st;
    st.Kind = c.RowKind;
    st.Locked[0] = c.Lock;
    TCell cell;
    GetCellAttr3(c.ColKind, 1, st, cell);
    EXPECT_EQ(cell.Locked, c.ReadOnly);
    EXPECT_EQ(cell.Color, c.Color);
    EXPECT_EQ(cell.FontColor, c.FontColor);
  }
  TCell outside;
  GetCellAttr2(1, 3, RowState{cVirkRowInput, {0, 0, 0}}, outside);
  EXPECT_TRUE(outside.Locked);
}

TEST(VirkCellRules, TextColumnWidthKeepsAMinimum) {
  TEntryGrid g(2, 4);
  g.ColWidths = {340, 90, 90, 90};
  EXPECT_EQ(TextColumnWidth(g, 640, 0), 640 - 26 - 270);
  g.SetColHidden(3, true);
  EXPECT_EQ(TextColumnWidth(g, 640, 0), 640 - 26 - 180);
  EXPECT_EQ(TextColumnWidth(g, 200, 0), 150);
  SetPersonColumns(g, 2, 2);
  EXPECT_TRUE(g.IsColHidden(1));
  EXPECT_FALSE(g.IsColHidden(2));
}

}  // namespace

namespace {

// Enter after an amount typed in a person's column goes down that person's column to the next
// row that takes an entry, in the VSO entry and the basis entry alike, never across to the
// other person's column.
TEST_F(VirkIndtastTest, EnterGoesDownThePersonsColumn) {
  MedTekster();
  RegisterBasis();
  RegisterVSOInd();
  MakeKunde(TKundeIndhold()
                .MedStam(Gift)
                .MedVirk([](TVirkSession& v) {
                  AddNamedVirk(v, 1, 100);
                  AddNamedVirk(v, 2, 0);
                  for (int p = 1; p <= 2; ++p) v.Person(p).Ordning = v.Person(p).OrdningSidsteAar = cOrdningVSO;
                }));
  Open();
  Form->show();
  struct TCase {
    TVirkIndtastArt Art;
    int TextNo;
  };
  const TCase cases[] = {
      {TVirkIndtastArt::VSOInd, 217}, {TVirkIndtastArt::VSOInd, 233}, {TVirkIndtastArt::Basis, 25}};
  for (const TCase& c : cases) {
    TfVirkIndtast* f = OpenVirkIndtast(*Form, c.Art);
    ASSERT_NE(f, nullptr);
    f->show();
    for (int col : {1, 2}) {
      SCOPED_TRACE(std::to_string(c.TextNo) + " column " + std::to_string(col));
      const int row = f->FindRowByTextNo(c.TextNo);
      ASSERT_GT(row, 0);
      f->SetActiveCell(row, col);
      ASSERT_EQ(f->Grid.ActiveCol(), col);
      for (char ch : std::string("150000")) ASSERT_TRUE(f->Grid.KeyChar(std::string(1, ch)));
      QTest::keyClick(f->InputTable1, Qt::Key_Return);
      EXPECT_EQ(f->Grid.ActiveCol(), col);
      EXPECT_GT(f->Grid.ActiveRow(), row);
      EXPECT_EQ(f->Grid.Number(row, col), 150000);
    }
    f->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// A click on the amount cell that is current (and being edited, as the windows start it), then
// typing: the typed amount replaces the old one and Enter stores it; "1.234,50" is 1.235 kroner;
// "10." says why it is refused and the cell keeps it for the user to mend.
TEST_F(VirkIndtastTest, TypingOverTheCurrentAmountReplacesItAndARefusalSaysWhy) {
  MedTekster();
  RegisterVSOInd();
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) {
    AddNamedVirk(v, 1, 100);
    v.Person(1).Ordning = v.Person(1).OrdningSidsteAar = cOrdningVSO;
  }));
  Open();
  Form->show();
  for (TVirkIndtastArt art : {TVirkIndtastArt::Hovedtal, TVirkIndtastArt::VSOInd}) {
    TfVirkIndtast* f = OpenVirkIndtast(*Form, art);
    ASSERT_NE(f, nullptr);
    SCOPED_TRACE(f->Caption());
    f->show();
    const int row = f->FindRowByTextNo(art == TVirkIndtastArt::Hovedtal ? 40 : 217);
    ASSERT_GT(row, 0);
    f->InputTable1->setFocus();
    f->SetActiveCell(row, 1);
    for (char ch : std::string("150000")) ASSERT_TRUE(f->Grid.KeyChar(std::string(1, ch)));
    QTest::keyClick(f->InputTable1, Qt::Key_Return);
    ASSERT_EQ(f->Grid.Number(row, 1), 150000);
    f->SetActiveCell(row, 1);
    f->Grid.StartEditing();
    f->InputTable1->Refresh();
    const QRect rect = f->InputTable1->visualRect(f->InputTable1->model()->index(row, 1));
    QTest::mouseClick(f->InputTable1->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::keyClicks(f->InputTable1, "0");
    EXPECT_EQ(f->Grid.EditText(), "0");
    QTest::keyClick(f->InputTable1, Qt::Key_Return);
    EXPECT_FALSE(f->Grid.Editing());
    EXPECT_EQ(f->Grid.Number(row, 1), 0);
    f->SetActiveCell(row, 1);
    QTest::keyClicks(f->InputTable1, "1.234,50");
    QTest::keyClick(f->InputTable1, Qt::Key_Return);
    EXPECT_EQ(f->Grid.Number(row, 1), 1235);
    Prompt->Messages.clear();
    f->SetActiveCell(row, 1);
    QTest::keyClicks(f->InputTable1, "10.");
    QTest::keyClick(f->InputTable1, Qt::Key_Return);
    EXPECT_TRUE(f->Grid.Editing());
    QApplication::processEvents();
    ASSERT_EQ(Prompt->Messages.size(), 1u) << ::testing::PrintToString(Prompt->Messages);
    EXPECT_EQ(Prompt->Messages[0], "\"10.\" er ikke et beløb.\r\n\r\n" + AmountFormatHint());
    QTest::keyClick(f->InputTable1, Qt::Key_Escape);
    f->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace

// A typed amount that would reset an approved disposal is checked first: a negative interest
// expense asks its error alone; "Annuller" takes the amount back onto its cell and leaves the
// disposal approved, "Ja" keeps it and only then tells the reset; an amount the check passes
// tells the reset at once.
TEST_F(VirkIndtastTest, AnAmountThatResetsTheDisposalIsCheckedBeforeTheResetIsTold) {
  MedTekster();
  struct {
    const char* Navn;
    const char* Tastet;
    TModalResult Svar;
    bool Spurgt;
    double Gemt;
    bool Nulstillet;
  } const cases[] = {{"negative, Annuller", "-45000", TModalResult::mrCancel, true, 0, false},
                     {"negative, Ja", "-45000", TModalResult::mrYes, true, -45000, true},
                     {"positive", "45000", TModalResult::mrNone, false, 45000, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Navn);
    MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) {
      TVirkRecord& r = AddNamedVirk(v, 1, 100);
      r.AntalMaaneder = 12;
      r.Hovedtal.V[htResultatFoerRenter] = 400000;
      v.Person(1).Ordning = cOrdningVSO;
      v.Person(1).DispositionGodkendt = 1;
      v.Person(1).OensketPersonligIndkomst = 300000;
    }));
    Open();
    TfHovedtal& f = Hovedtal();
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    ASSERT_TRUE(Form->Virk.Person(1).HarVirksomhed);
    const int row = Row(f, 43);
    f.SetActiveCell(row, 1);
    f.InputTable1->setFocus();
    Prompt->Questions.clear();
    Prompt->Messages.clear();
    Prompt->Answers = {c.Svar};
    QTest::keyClicks(f.InputTable1, c.Tastet);
    QTest::keyClick(f.InputTable1, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(Prompt->Questions.size(), c.Spurgt ? 1u : 0u) << ::testing::PrintToString(Prompt->Questions);
    if (c.Spurgt) EXPECT_NE(Prompt->Questions[0].find("negativt"), std::string::npos) << Prompt->Questions[0];
    bool nulstillet = false;
    for (const std::string& m : Prompt->Messages) nulstillet |= m.find("nulstillet") != std::string::npos;
    EXPECT_EQ(nulstillet, c.Nulstillet) << ::testing::PrintToString(Prompt->Messages);
    EXPECT_EQ(Form->Virk.Virk(1).Hovedtal.V[htRenteudgifter], c.Gemt);
    EXPECT_EQ(Form->Virk.Person(1).DispositionGodkendt, c.Nulstillet ? 0 : 1);
    if (!c.Nulstillet) {
      EXPECT_EQ(f.Grid.ActiveRow(), row) << "Annuller goes back to the amount's cell";
      EXPECT_EQ(f.Grid.Number(row, 1), 0);
      EXPECT_EQ(Form->Virk.Person(1).OensketPersonligIndkomst, 300000);
    }
    f.CloseAccepted = true;
    f.close();
    QApplication::processEvents();
    Form.reset();
    fs::remove(Kunde());
  }
}

namespace {

// Each new entry window from the menu takes the next step of the cascade below the strip, so
// none opens over the one before; one brought forward again stays where it stands. Under a window
// manager the step leaves each title bar in sight.
TEST_F(VirkIndtastTest, NewEntryWindowsCascadeWithEachTitleBarInSight) {
  RegisterBasis();
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) { AddNamedVirk(v, 1, 100); }));
  Open();
  Form->EnableBaseMenus();
  Form->UpdateMenus(Form->CustomerOpen);
  Form->show();
  VentPaaStilleRamme(Form.get());
  auto ramme = [](const QWidget* w) { return w->frameGeometry(); };
  auto aabn = [this](const char* punkt, TVirkIndtastArt art) -> QWidget* {
    QAction* a = Form->findChild<QAction*>(punkt);
    EXPECT_TRUE(a && a->isEnabled()) << punkt;
    if (a) a->trigger();
    QWidget* w = Form->IndtastVinduer[static_cast<std::size_t>(art)].Vindue.data();
    if (w) VentPaaRamme(w);
    return w;
  };
  QWidget* basis = aabn("miBasis", TVirkIndtastArt::Basis);
  ASSERT_NE(basis, nullptr);
  const QPoint foerst(ramme(Form.get()).left(), ramme(Form.get()).bottom() + 1);
  ASSERT_TRUE(VentPaa([&] { return ramme(basis).topLeft() == foerst; })) << VisRamme(Form.get()) << VisRamme(basis);
  const int trin = TfTQSDI::CascadeStep(*basis);
  RecordProperty("trin", trin);
  RecordProperty("platform", QGuiApplication::platformName().toStdString());
  QWidget* hovedtal = aabn("miHovedtal", TVirkIndtastArt::Hovedtal);
  ASSERT_NE(hovedtal, nullptr);
  EXPECT_TRUE(VentPaa([&] { return ramme(hovedtal).topLeft() == foerst + QPoint(trin, trin); }))
      << VisRamme(basis) << VisRamme(hovedtal) << trin;
  EXPECT_GE(ramme(hovedtal).top(), basis->geometry().top());
  SaveScreenshot(hovedtal, "kaskade_hovedtal");
  // Brought forward again from the menu: the first window stays at its place.
  aabn("miBasis", TVirkIndtastArt::Basis);
  QTest::qWait(100);
  EXPECT_EQ(ramme(basis).topLeft(), foerst);
  for (QWidget* w : {hovedtal, basis}) {
    static_cast<TfVirkIndtast*>(w)->CloseAccepted = true;
    w->close();
  }
  QApplication::processEvents();
}

}  // namespace
