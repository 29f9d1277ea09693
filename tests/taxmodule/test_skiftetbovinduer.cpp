// "Skiftet bo" and "Årsopgørelse skiftet bo" on a customer whose person 1 died and left a
// divided estate.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "base/numdate.h"
#include "base/tpstring.h"
#include "data/doedsbo.h"
#include "data/ktotxtny.h"
#include "kit/widgets/entrytable.h"
#include "kit/widgets/tabs.h"
#include "kit/windows/ccalc.h"
#include "kit/windows/utqsdi.h"
#include "shellfixture.h"
#include "taxmodule/entry/uunder3.h"
#include "taxmodule/estates/udoedind.h"
#include "taxmodule/estates/udoedres.h"
#include "taxmodule/printouts/kontotekstlinjer.h"

namespace {

class SkiftetBoVindueTest : public ShellTest {
protected:
  void SetUp() override {
    ShellTest::SetUp();
    RegisterSkiftetBoVinduer();
  }
  void TearDown() override {
    if (SkiftetBoForm()) delete SkiftetBoForm();
    ShellTest::TearDown();
  }
  // A single person 1 who died on 1 June 2009, the estate of Art, the income year from Start.
  std::string MakeBoKunde(uint8_t art, uint16_t start = EncodeDateNum(1, 1, 2009),
                          uint16_t skaering = EncodeDateNum(31, 12, 2009)) {
    MakeForm();
    TVinduesFabrikker& f = VinduesFabrikker();
    f.StamData = [art, start, skaering](TStamdataRec& rec, bool& changed) {
      rec.CivilSt = 2;
      rec.Navn1.Set("Afdød Person");
      rec.KommuneNr[0] = rec.KommuneNr[1] = 101;
      rec.DodPerson = 2;
      rec.DodSkifte = 1;
      rec.SkiftetBoArt = art;
      rec.DoedDato[0] = EncodeDateNum(1, 6, 2009);
      rec.SkaeringsDato[0] = skaering;
      rec.RegnskPerFra = start;
      changed = true;
      return true;
    };
    const std::string path = Dir.DataFile("50001.9D1");
    f.GemKundeFil = [path](const std::string&, const std::string&, const std::string&) { return path; };
    Form->miNewClick();
    Form->Session.StamData().Rec.RegnskPerFra = start;
    Form->Session.StamData().Rec.SkaeringsDato[0] = skaering;
    Form->SetDataChanged(true);
    EXPECT_TRUE(Form->SaveKunde());
    return path;
  }
  TfSkiftetBo& Open() {
    VinduesFabrikker().SkiftetBo(*Form, 1);
    TfSkiftetBo* f = SkiftetBoForm();
    if (!f) throw std::runtime_error("Skiftet bo did not open");
    return *f;
  }
  static int Row(TfSkiftetBo& f, int page, int32_t felt) {
    for (int r = 1; r <= static_cast<int>(f.Lines[page].size()); ++r)
      if (f.Line(page, r).BaseFeltNr == felt || f.Line(page, r).FeltNr == felt) return r;
    return 0;
  }
  static void Enter(TfSkiftetBo& f, int row, int col, double v) {
    TEntryGrid& g = f.Grid(f.Page());
    ASSERT_TRUE(g.SetActiveCell(row, col));
    g.Cell(row, col).Number = v;
    f.InputTable0DoneEdit(row, col);
  }
};

TEST_F(SkiftetBoVindueTest, AnAmountEnteredIsKeptInTheEstateBlockWhenTheWindowCloses) {
  const std::string path = MakeBoKunde(1);
  TfSkiftetBo& f = Open();
  EXPECT_EQ(f.Caption(), "Skiftet bo");
  ASSERT_EQ(Row(f, 0, 25101), 1);
  Enter(f, 1, cBoBeloeb1Kol, 1000);
  EXPECT_TRUE(f.DataChanged);
  EXPECT_EQ(f.Bo.Arbejde().Data.Plads(0), 1000);
  EXPECT_TRUE(f.CloseQuery());
  auto blok = LoadDoedsboFromFile(path);
  ASSERT_TRUE(blok);
  TDoedsboRec rec{};
  GetDoedsboRecord(*blok, 1, rec);
  EXPECT_EQ(rec.Plads(0), 1000);
}

// The estate block read again while the window is open, as the computation and the master data
// read it: a sub-specification opened in the window afterwards edits the block now current, and
// its lines and sum reach the file.
TEST_F(SkiftetBoVindueTest, ASubSpecificationAfterTheBlockIsReadAgainEditsTheCurrentBlock) {
  const std::string path = MakeBoKunde(1);
  TfSkiftetBo& f = Open();
  ASSERT_EQ(Row(f, 0, 25101), 1);
  Form->SkiftetBo.LoadSkiftetBo(Form->KundeSti());
  const int indeks = DoedsboBeloebIndeks(25101);
  bool udfyldt = false;
  std::function<void()> fill = [&] {
    auto* w = qobject_cast<TfUnderSpec3*>(QApplication::activeModalWidget());
    if (!w) {
      QTimer::singleShot(5, fill);
      return;
    }
    for (int r : {1, 2}) {
      w->SubGridModel.SetNumber(r, cSpecBeloebKol, r == 1 ? 700 : 300);
      w->CommitCell(r, cSpecBeloebKol);
      w->InsBtnClick();
    }
    w->TQOk1Click();
    udfyldt = true;
  };
  QTimer::singleShot(0, fill);
  ASSERT_TRUE(f.Grid(0).SetActiveCell(1, cBoSpec1Kol));
  f.InputTable0DoneEdit(1, cBoSpec1Kol);
  QElapsedTimer t;
  t.start();
  while (!udfyldt && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  QCoreApplication::processEvents();
  ASSERT_TRUE(udfyldt);
  EXPECT_EQ(Form->SkiftetBo.Aktuelt().Beloeb(indeks).GetValue(1).Count(), 2);
  EXPECT_EQ(f.Bo.Arbejde().Data.Plads(0), 1000);
  EXPECT_EQ(f.Line(0, 1).Col[0].SubSpec, 1);
  EXPECT_TRUE(f.CloseQuery());
  auto blok = LoadDoedsboFromFile(path);
  ASSERT_TRUE(blok);
  EXPECT_EQ(blok->Beloeb(indeks).GetValue(1).Count(), 2);
  TDoedsboRec rec{};
  GetDoedsboRecord(*blok, 1, rec);
  EXPECT_EQ(rec.Plads(0), 1000);
}

TEST_F(SkiftetBoVindueTest, ANegativeWageIsRemarkedAndCancelGoesToItsLine) {
  MakeBoKunde(1);
  TfSkiftetBo& f = Open();
  Enter(f, 1, cBoBeloeb1Kol, -1);
  f.SelectPage(3);
  ASSERT_EQ(f.Page(), 3);
  Prompt->Answers = {TModalResult::mrCancel};
  EXPECT_FALSE(f.ValidateEntries());
  ASSERT_EQ(Prompt->Questions.size(), 1u);
  EXPECT_NE(Prompt->Questions[0].find("Lønindkomst må ikke være negativ"), std::string::npos);
  EXPECT_NE(Prompt->Questions[0].find("Ønskes alligevel gemt?"), std::string::npos);
  EXPECT_EQ(f.Page(), 0);
  EXPECT_EQ(f.Grid(0).ActiveRow(), 1);
  EXPECT_EQ(f.Grid(0).ActiveCol(), cBoBeloeb1Kol);
  Prompt->Answers = {TModalResult::mrYes};
  EXPECT_TRUE(f.ValidateEntries());
  EXPECT_FALSE(f.NeedsCheck);
}

TEST_F(SkiftetBoVindueTest, ATaxExemptEstateLacksFourLinesAndReadsTheNextTexts) {
  struct {
    uint8_t Art;
    bool Has25165;
    const char* Nr25096;
    const char* Nr25097;
    int32_t Felt25120, Help25101;
  } const cases[] = {{1, true, "13", "28", 25120, 125101}, {2, false, "11", "24", 25121, 225101}};
  const std::string kto = GetKontoTekstFilePath();
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.Art));
    MakeBoKunde(c.Art);
    TfSkiftetBo& f = Open();
    for (int32_t felt : {25165, 25166}) EXPECT_EQ(Row(f, 0, felt) != 0, c.Has25165);
    for (int32_t felt : {25236, 25237}) EXPECT_EQ(Row(f, 1, felt) != 0, c.Has25165);
    EXPECT_EQ(f.Line(0, Row(f, 0, 25096)).Nr, c.Nr25096);
    EXPECT_EQ(f.Line(1, Row(f, 1, 25097)).Nr, c.Nr25097);
    const TBoLine& l = f.Line(0, Row(f, 0, 25120));
    EXPECT_EQ(l.FeltNr, c.Felt25120);
    EXPECT_EQ(l.Text, GetKontoTekst(kto, c.Felt25120));
    EXPECT_EQ(f.Line(0, 1).HelpNr, c.Help25101);
    SaveScreenshot(&f, c.Art == 1 ? "skiftetbo_side0" : "skiftetbo_skattefri_side0");
    for (int p = 1; p < cBoSider; ++p) {
      f.SelectPage(p);
      SaveScreenshot(&f, std::string(c.Art == 1 ? "skiftetbo_side" : "skiftetbo_skattefri_side") + std::to_string(p));
    }
    delete &f;
  }
}

TEST_F(SkiftetBoVindueTest, AnIncomeYearFrom2008SplitsPageTwo) {
  struct {
    uint16_t Start;
    bool Split;
  } const cases[] = {{EncodeDateNum(1, 7, 2008), true}, {EncodeDateNum(1, 1, 2009), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Split);
    MakeBoKunde(1, c.Start);
    TfSkiftetBo& f = Open();
    EXPECT_EQ(Row(f, 2, 25512) != 0, c.Split);
    EXPECT_EQ(Row(f, 2, 25856) != 0, c.Split);
    const TBoLine& l = f.Line(2, Row(f, 2, 25301));
    EXPECT_EQ(l.Col[0].Shown, c.Split);
    EXPECT_EQ(l.Col[1].Shown, !c.Split);
    delete &f;
  }
}

TEST_F(SkiftetBoVindueTest, KaoRaisesTheHelpOfTheSurplusPage) {
  MakeBoKunde(1);
  TfSkiftetBo& f = Open();
  f.SelectPage(5);
  TEntryGrid& g = f.Grid(5);
  ASSERT_TRUE(f.Line(5, 1).Choice);
  EXPECT_EQ(f.Line(5, Row(f, 5, 25721)).HelpNr, 125124);
  ASSERT_TRUE(g.SetActiveCell(1, cBoBeloeb2Kol));
  EXPECT_EQ(f.GetFieldHelpContext(), 125124);
  g.Cell(1, cBoBeloeb2Kol).ItemIndex = 1;
  f.InputTable0DoneEdit(1, cBoBeloeb2Kol);
  EXPECT_EQ(f.Bo.Arbejde().Data.PersonNy, 2);
  EXPECT_EQ(f.GetFieldHelpContext(), 125125);
}

// F1 in the estate entry form, sent to its table as a user presses it, asks the active line's
// help number through the main window's routing: one higher for the surplus line under KAO.
TEST_F(SkiftetBoVindueTest, F1AsksTheActiveLinesHelpNumber) {
  MakeBoKunde(1);
  TfSkiftetBo& f = Open();
  std::vector<long> emner;
  Form->HelpSystem = [&emner](const std::string&, THelpCommand, long data) { emner.push_back(data); };
  Application().OnHelp = [this](THelpCommand command, long data, const std::string&) {
    bool called = false;
    Form->HelpRouter(command, data, called);
  };
  f.show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  f.SelectPage(5);
  TEntryGrid& g = f.Grid(5);
  TOvcTable& t = *f.Tables[5];
  t.setFocus();
  ASSERT_TRUE(g.SetActiveCell(1, cBoBeloeb2Kol));
  QTest::keyClick(&t, Qt::Key_F1);
  g.Cell(1, cBoBeloeb2Kol).ItemIndex = 1;
  f.InputTable0DoneEdit(1, cBoBeloeb2Kol);
  ASSERT_EQ(f.Bo.Arbejde().Data.PersonNy, 2);
  QTest::keyClick(&t, Qt::Key_F1);
  // The calculator over it (with the topic the other modules give it): the calculator's topic.
  Form->CalcDlg1->SetHelpContext(4800);
  Form->CalcDlg1->Execute();
  QWidget* lommeregner = QApplication::activeWindow();
  for (int i = 0; i < 100 && (!lommeregner || lommeregner == &f); ++i) {
    QTest::qWait(5);
    lommeregner = QApplication::activeWindow();
  }
  ASSERT_NE(lommeregner, &f);
  ASSERT_EQ(ActiveCalculatorHelpContext(), 4800);
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : lommeregner, Qt::Key_F1);
  Form->CalcDlg1->CloseCalculator();
  Application().OnHelp = nullptr;
  Form->HelpSystem = nullptr;
  EXPECT_EQ(emner, (std::vector<long>{125124, 125125, 4800}));
  EXPECT_NE(f.HelpContext, 125124);
}

TEST_F(SkiftetBoVindueTest, EnterOnTheLastLineOfTheLastPageGoesToPageZero) {
  MakeBoKunde(1);
  TfSkiftetBo& f = Open();
  f.SelectPage(5);
  const int last = Row(f, 5, 25717);
  ASSERT_TRUE(f.Grid(5).SetActiveCell(last, cBoBeloeb1Kol));
  f.NextField();
  EXPECT_EQ(f.Page(), 0);
  EXPECT_EQ(f.Grid(0).ActiveRow(), 1);
  EXPECT_EQ(f.Grid(0).ActiveCol(), cBoBeloeb1Kol);
}

TEST_F(SkiftetBoVindueTest, ShownNegatedAmountsAndDrops) {
  TBoLine l;
  l.Col[0].Shown = true;
  l.Col[0].Negated = true;
  l.Col[0].Value = 500;
  EXPECT_EQ(BoColumnText(l, 0), "-500");
  l.Col[0].Value = -500;
  EXPECT_EQ(BoColumnText(l, 0), "-500");
  MakeBoKunde(1);
  TfSkiftetBo& f = Open();
  f.DropOnCell(1, cBoBeloeb1Kol, "12.345");
  EXPECT_EQ(f.Bo.Arbejde().Data.Plads(0), 12345);
  EXPECT_EQ(f.Bo.Aktuelt().Beloeb(DoedsboBeloebIndeks(25101)).GetValue(1).Count(), 0);
  f.DropOnCell(Row(f, 0, 25103), cBoBeloeb1Kol, "7");
  ASSERT_FALSE(Prompt->Messages.empty());
  EXPECT_EQ(Prompt->Messages.back(), "Beløb kan kun overføres til åbne felter");
}

TEST_F(SkiftetBoVindueTest, AMissingAccountTextsFileShowsOneErrorAndNothingOpens) {
  MakeBoKunde(1);
  std::filesystem::remove(GetKontoTekstFilePath());
  const size_t before = Prompt->Messages.size();
  VinduesFabrikker().SkiftetBo(*Form, 1);
  EXPECT_EQ(SkiftetBoForm(), nullptr);
  VinduesFabrikker().SkiftetBoRes(*Form, 1);
  EXPECT_EQ(Prompt->Messages.size(), before + 2) << "one box per window";
}

// Each estate window becomes the main window's active form when it is activated: "Luk aktivt
// vindue" closes that window, and F1 asks for the help of its kind in the tax module's help file
// also when the foreign income had the help before.
TEST_F(SkiftetBoVindueTest, EachEstateWindowBecomesTheActiveFormForClosingAndHelp) {
  MakeBoKunde(1);
  struct {
    const char* Name;
    int Kind;
    std::function<QWidget*()> Open;
  } const cases[] = {{"estate entry", 21,
                      [this]() -> QWidget* {
                        VinduesFabrikker().SkiftetBo(*Form, 1);
                        return SkiftetBoForm();
                      }},
                     {"estate statement", 22, [this]() -> QWidget* {
                        VinduesFabrikker().SkiftetBoRes(*Form, 1);
                        return SkiftetBoResForm();
                      }}};
  std::vector<int> spurgt;
  std::vector<std::string> filer;
  VinduesFabrikker().FormHjaelp = [&spurgt](TMainForm&, int kind, THelpCommand, long) {
    spurgt.push_back(kind);
    return true;
  };
  Form->HelpSystem = [&filer](const std::string& file, THelpCommand, long) { filer.push_back(JustFilename(file)); };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Form->AktivFormArt = Form->HelpRoutingKind = 12;  // the foreign income was active
    // Closing may delete the window.
    QPointer<QWidget> w = c.Open();
    ASSERT_NE(w, nullptr);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(w, &activate);
    EXPECT_EQ(Form->AktivFormArt, c.Kind);
    spurgt.clear();
    filer.clear();
    bool called = false;
    Form->HelpRouter(THelpCommand::Context, 1, called);
    EXPECT_EQ(spurgt, std::vector<int>{c.Kind});
    EXPECT_EQ(filer, std::vector<std::string>{"KVSKAT09.chm"});
    Form->AktivFormArt = c.Kind;
    Form->miCloseActiveWindowClick();
    QApplication::processEvents();
    EXPECT_TRUE(!w || w->isHidden() || !(c.Kind == 21 ? static_cast<QWidget*>(SkiftetBoForm()) : SkiftetBoResForm()))
        << "the estate window is closed";
  }
  Form->HelpSystem = nullptr;
}

// After "Luk aktivt vindue" the estate statement, last of the windows that take the focus, gets
// it when it is the one open.
TEST_F(SkiftetBoVindueTest, ClosingTheActiveWindowGivesTheFocusToTheEstateStatement) {
  MakeBoKunde(1);
  VinduesFabrikker().SkiftetBoRes(*Form, 1);
  QPointer<QWidget> statement = SkiftetBoResForm();
  ASSERT_NE(statement, nullptr);
  // Another window has the focus when the active one has gone.
  QWidget andet;
  andet.show();
  andet.activateWindow();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), &andet);
  Form->AktivFormArt = 12;  // the foreign income, closed already
  Form->miCloseActiveWindowClick();
  QApplication::processEvents();
  ASSERT_TRUE(statement && statement->isVisible());
  EXPECT_EQ(QApplication::activeWindow(), statement.data());
}

// The statement's lines, as the results decide them.
class SkiftetBoResTest : public SkiftetBoVindueTest {
protected:
  TfSkiftetBoRes& Statement(const std::function<void(TBoZediResultat&, TSkiftetBoPeriode&)>& set) {
    Res.reset(CreateForm<TfSkiftetBoRes>(Form.get(), Form->SkiftetBo, Form->Session, 1, Form->KundeSti()));
    set(Form->SkiftetBo.Arbejde().Resultat, Form->SkiftetBo.Arbejde().Periode);
    return *Res;
  }
  std::unique_ptr<TfSkiftetBoRes> Res;
  void TearDown() override {
    Res.reset();
    SkiftetBoVindueTest::TearDown();
  }
};

TEST_F(SkiftetBoResTest, LinesShownByTheResults) {
  MakeBoKunde(1);
  Form->SkiftetBo.AllocDoedsboRecords();
  Form->SkiftetBo.LoadSkiftetBo(Form->KundeSti());
  TfSkiftetBoRes& s = Statement([](TBoZediResultat&, TSkiftetBoPeriode&) {});
  SaveScreenshot(&s, "aarsopgoerelse_side0");
  s.NoteBook->setCurrentIndex(1);
  SaveScreenshot(&s, "aarsopgoerelse_side1");
  s.NoteBook->setCurrentIndex(0);
  // The lines are built again from the results as the statement shows them.
  struct {
    const char* Name;
    std::function<void(TBoZediResultat&)> Set;
    std::vector<std::pair<int32_t, int>> Shown;  // field, column (-1 either)
    std::vector<int32_t> Hidden;
  } const cases[] = {
      {"result 35 above 0", [](TBoZediResultat& r) { r.Felt25582 = 10; }, {{25582, 1}}, {25581}},
      {"result 35 not above 0", [](TBoZediResultat& r) { r.Felt25581 = 10; }, {{25581, 1}}, {25582}},
      {"result 40 above 0",
       [](TBoZediResultat& r) {
         r.Felt25587 = 5;
         r.Felt25589 = 6;
         r.Felt25583 = 7;
       },
       {{25589, 0}, {25587, 0}, {25583, 0}, {25583, 1}},
       {}},
      {"result 40 not above 0", [](TBoZediResultat& r) { r.Felt25583 = 7; }, {{25583, 1}}, {25589, 25587}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TBoZediResultat& r = Form->SkiftetBo.Arbejde().Resultat;
    r = {};
    c.Set(r);
    s.Lines = {};
    // Rebuild without computing: the check fails on purpose (a negative wage) so the results stay.
    TDoedsboRec neg = Form->SkiftetBo.Arbejde().Data;
    neg.SetPlads(0, -1);
    PutDoedsboRecord(Form->SkiftetBo.Aktuelt(), 1, neg);
    Form->SkiftetBo.Arbejde().Resultat = r;
    s.Refresh();
    for (auto [felt, col] : c.Shown) EXPECT_NE(s.FindLine(0, felt, col), nullptr) << felt << "/" << col;
    for (int32_t felt : c.Hidden) EXPECT_EQ(s.FindLine(0, felt), nullptr) << felt;
  }
  EXPECT_EQ(Prompt->Messages.size(), 1u) << "the remark once for the same data";
}

TEST_F(SkiftetBoResTest, DatesAndDayCountsOfTheSecondPage) {
  struct {
    const char* Name;
    uint8_t Art;
    uint16_t Start, Skaering;
    bool Has25052, Has25061, Has25054;
  } const cases[] = {
      {"from 1 January 2009", 1, EncodeDateNum(1, 1, 2009), EncodeDateNum(31, 12, 2009), false, true, true},
      {"from 1 July 2008", 1, EncodeDateNum(1, 7, 2008), EncodeDateNum(31, 12, 2009), true, true, true},
      {"cut-off at the death", 1, EncodeDateNum(1, 1, 2009), EncodeDateNum(1, 6, 2009), false, false, true},
      {"tax-exempt", 2, EncodeDateNum(1, 1, 2009), EncodeDateNum(31, 12, 2009), false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    MakeBoKunde(c.Art, c.Start, c.Skaering);
    Form->SkiftetBo.AllocDoedsboRecords();
    Form->SkiftetBo.LoadSkiftetBo(Form->KundeSti());
    TfSkiftetBoRes& s = Statement([](TBoZediResultat&, TSkiftetBoPeriode&) {});
    const TBoLine* start = s.FindLine(1, 25052);
    EXPECT_EQ(start != nullptr, c.Has25052);
    if (start) {
      EXPECT_EQ(BoColumnText(*start, 1), "01.07.2008");
    }
    EXPECT_EQ(s.FindLine(1, 25061) != nullptr, c.Has25061);
    EXPECT_EQ(s.FindLine(1, 25054) != nullptr, c.Has25054);
    EXPECT_NE(s.FindLine(1, 25053), nullptr);
    EXPECT_EQ(s.FindLine(0, 25544) != nullptr, c.Art == 1) << "the deduction after the death";
    if (c.Art == 2) {
      EXPECT_EQ(s.Lines[1].back().BaseFeltNr, 25061) << "the tax-exempt estate's last line";
    }
    Res.reset();
  }
}

TEST_F(SkiftetBoResTest, ARemarkCodeOfZeroHidesItsLine) {
  MakeBoKunde(1);
  Form->SkiftetBo.AllocDoedsboRecords();
  Form->SkiftetBo.LoadSkiftetBo(Form->KundeSti());
  TfSkiftetBoRes& s = Statement([](TBoZediResultat&, TSkiftetBoPeriode&) {});
  auto remarks = [&] {
    int n = 0;
    bool after = false;
    for (const TBoLine& l : s.Lines[0]) {
      if (l.Text == "RESULTAT AF ÅRSOPGØRELSE") after = true;
      else if (after && l.BaseFeltNr == 0) ++n;
    }
    return n;
  };
  // The computation of an empty estate gives one remark text.
  EXPECT_EQ(Form->SkiftetBo.Arbejde().Resultat.ResultatTekst2, 0);
  EXPECT_EQ(remarks(), Form->SkiftetBo.Arbejde().Resultat.ResultatTekst ? 1 : 0);
}

}  // namespace
