// The business amounts window as a user works in it: its four pages, the computed business
// result, the scheme choice and its clean-up questions, the businesses of the accounts page, the
// answers that lock other answers, the checks, and the business module started from it.
#include <gtest/gtest.h>

#include <set>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QCheckBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "common/tempenv.h"
#include "data/virklink.h"
#include "indtastningfixture.h"
#include "kit/widgets/entrytable.h"
#include "kit/widgets/tabs.h"
#include "taxmodule/entry/ufirmain.h"
#include "taxmodule/entry/uunder1.h"
#include "taxmodule/masterdata/ustamdlg.h"
#include "taxmodule/results/resview.h"
#include "taxmodule/results/resvisninger.h"
#include "taxmodule/estates/udoedind.h"
#include "tools/kvcalc/kvcalcrun.h"

namespace {

class FirmaIndTest : public IndtastningTest {
protected:
  TfFirmaInd& OpenFirma() { return Open<TfFirmaInd>(TVindueArt::FirmaInd); }
  static void Page(TfFirmaInd& f, int page) { f.NoteBook->setCurrentIndex(page); }
  static int RowOf(TfFirmaInd& f, int textNo) {
    int page = 0;
    const int row = f.FindRowByField(textNo, page);
    if (page != f.FPage) Page(f, page);
    return row;
  }
  // A choice picked in a drop-down cell by its first letter.
  static bool Pick(TfFirmaInd& f, int row, int col, const char* letter) {
    return f.Grid().SetActiveCell(row, col) && f.Grid().KeyChar(letter);
  }
  TFeltCelle& Blok(const char* nr) { return Form->Session.Kunde().RecInd.Belob(nr); }
  uint8_t& Ordning(int person) { return Form->Session.Kunde().RecInd.Bytes("0184").Value[person - 1]; }
  // The tool computes for the window's file After what it computes for Before with Set, and
  // not what it computes for Before as it was.
  static void ExpectAsTheTool(const std::string& before, const std::string& after, const std::vector<std::string>& set,
                              const std::vector<const char*>& names) {
    std::vector<std::string> without;
    for (const char* n : names) without.push_back(Compute(before, {}, n));
    for (std::size_t i = 0; i < names.size(); ++i) {
      SCOPED_TRACE(names[i]);
      const std::string window = Compute(after, {}, names[i]);
      EXPECT_EQ(window, Compute(before, set, names[i]));
      EXPECT_NE(window, without[i]);
    }
  }
};

TEST_F(FirmaIndTest, TheRowsOfEachPageFollowTheCalculationType) {
  struct TCase {
    const char* Name;
    bool Final;
    int Page;
    std::size_t Count;
    std::vector<int> FirstTexts;  // the text numbers of the first rows
    std::vector<std::string> Codes;  // the first line codes
  };
  const TCase cases[] = {
      {"side 0 slutskat", true, 0, 23, {0, 2001, 1874, 1221, 435, 473}, {"111", "112", "113"}},
      {"side 0 forskud", false, 0, 12, {0, 2001, 1874, 1221, 331, 435, 473}, {}},
      {"side 1 slutskat", true, 1, 25, {0, 184, 0, 440, 445, 205}, {"141 147", "142", "143"}},
      {"side 1 forskud", false, 1, 24, {0, 184, 0, 205, 226, 227, 241, 230, 1230, 440, 445}, {}},
      {"side 2", true, 2, 11, {0, 424, 209, 211, 220}, {"156", "157", "158"}},
      {"side 3", true, 3, 55, {0, 602, 603, 604, 1604, 2604, 3604, 0, 607}, {"300", "301", "302"}},
      {"side 3 forskud", false, 3, 55, {0, 602, 603}, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto rows = TfFirmaInd::Rows(c.Final)[c.Page];
    EXPECT_EQ(rows.size(), c.Count);
    std::vector<int> texts;
    std::vector<std::string> codes;
    for (const TEntryRowDef& r : rows) {
      if (texts.size() < c.FirstTexts.size()) texts.push_back(r.TextNo);
      if (r.LineCode != "  " && codes.size() < c.Codes.size()) codes.push_back(r.LineCode);
    }
    EXPECT_EQ(texts, c.FirstTexts);
    EXPECT_EQ(codes, c.Codes);
    // No field number stands on two rows of a page.
    std::set<std::string> numre;
    for (const TEntryRowDef& r : rows) {
      const std::string n = r.ShownText;
      if (n.find_first_not_of(' ') == std::string::npos || n[0] == '-') continue;
      EXPECT_TRUE(numre.insert(n).second) << n;
    }
  }
  // The last rows: the 895 row only under final tax, the accounts page ends with 697.
  EXPECT_EQ(TfFirmaInd::Rows(true)[1].back().TextNo, 895);
  EXPECT_EQ(TfFirmaInd::Rows(false)[1].back().TextNo, 275);
  EXPECT_EQ(TfFirmaInd::Rows(true)[3].back().TextNo, 697);
  EXPECT_EQ(TfFirmaInd::Rows(true)[3].back().LineCode, "380");
}

TEST_F(FirmaIndTest, TheBusinessResultAndTheLossAreComputedFromTheResultBeforeTheLoss) {
  struct TCase {
    double F1221, F0435, Row221, Row435;
  };
  const TCase cases[] = {{100000, 30000, 70000, 0}, {20000, 50000, 0, 30000}};
  MakeKunde(nullptr);
  TfFirmaInd& f = OpenFirma();
  SaveScreenshot(&f, "firmaind_slutskat_side0");
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.F1221);
    Blok("1221").SetBel(1, 1, c.F1221);
    Blok("0435").SetBel(1, 1, c.F0435);
    f.CopyRecordToRows();
    EXPECT_EQ(f.Grid().Number(f.FindRowByField(1221), 3), c.Row221);
    EXPECT_EQ(f.Grid().Number(f.FindRowByField(435), 3), c.Row435);
  }
}

TEST_F(FirmaIndTest, LeavingKaoAsksBeforeTheKaoFieldsAreClearedAndNoKeepsKao) {
  MakeKunde(Couple);
  for (int p : {1, 2}) {
    Ordning(p) = 2;
    Blok("0445").SetBel(p, 1, 5000);
    Blok("0205").SetBel(p, 1, 700);
    Blok("0440").SetBel(p, 1, 1200);
  }
  TfFirmaInd& f = OpenFirma();
  const int row = RowOf(f, 184);
  SaveScreenshot(&f, "firmaind_slutskat_side1");
  ASSERT_EQ(f.FPage, 1);
  const TKundeRec before = Form->Session.Kunde();
  Prompt->Answers = {TModalResult::mrNo};
  ASSERT_TRUE(Pick(f, row, 3, "v"));
  ASSERT_FALSE(Prompt->Questions.empty());
  EXPECT_EQ(Prompt->Questions.back(),
            "Person 1: Der er tidligere indtastet i et eller flere af felterne 205, 230, 226, 227, 241, 440 og 445. "
            "Ønskes disse nulstillet?");
  EXPECT_EQ(f.Grid().Cell(row, 3).Text, "KAO");
  EXPECT_EQ(Ordning(1), 2);
  EXPECT_EQ(std::memcmp(&before.RecInd, &Form->Session.Kunde().RecInd, sizeof before.RecInd), 0);

  TKundeRec kept = Form->Session.Kunde();
  Prompt->Answers = {TModalResult::mrYes};
  ASSERT_TRUE(Pick(f, row, 3, "v"));
  EXPECT_EQ(Ordning(1), 1);
  EXPECT_EQ(Ordning(2), 2) << "the other person keeps that person's own scheme";
  for (const char* nr : {"0205", "0226", "0227", "0241", "0230", "0440", "0445"}) {
    SCOPED_TRACE(nr);
    EXPECT_EQ(Blok(nr).GetBel(1, 1), 0);
    EXPECT_EQ(Blok(nr).GetBel(1, 2), 0);
    EXPECT_EQ(std::memcmp(&Blok(nr).At(2, 1), &kept.RecInd.Belob(nr).At(2, 1), 2 * sizeof(TBelCelle)), 0);
    EXPECT_EQ(GetFeltLineCount(Form->Session, std::stoi(nr), 1, 1), 0);
  }
  // The KAO rows of the person are locked, the VSO rows open.
  EXPECT_TRUE(f.Grid().IsLocked(f.FindRowByField(445), 3));
  EXPECT_FALSE(f.Grid().IsLocked(f.FindRowByField(432), 3));
  EXPECT_FALSE(f.Grid().IsLocked(f.FindRowByField(445), 6));
}

TEST_F(FirmaIndTest, PslWithAmountsInBothGroupsAsksBothQuestionsKaoFirst) {
  MakeKunde(nullptr);
  Ordning(1) = 1;
  Blok("0226").SetBel(1, 1, 100);
  Blok("0432").SetBel(1, 1, 200);
  TfFirmaInd& f = OpenFirma();
  const int row = RowOf(f, 184);
  Prompt->Questions.clear();
  Prompt->Answers = {TModalResult::mrYes, TModalResult::mrYes};
  ASSERT_TRUE(Pick(f, row, 3, "p"));
  ASSERT_EQ(Prompt->Questions.size(), 2u);
  EXPECT_NE(Prompt->Questions[0].find("205, 230, 226, 227, 241, 440 og 445."), std::string::npos);
  EXPECT_NE(Prompt->Questions[1].find("431, 432, 434, 895 og 280."), std::string::npos);
  EXPECT_EQ(Ordning(1), 3);
  EXPECT_EQ(Blok("0226").GetBel(1, 1), 0);
  EXPECT_EQ(Blok("0432").GetBel(1, 1), 0);
  EXPECT_TRUE(f.Grid().IsLocked(f.FindRowByField(226), 3));
  EXPECT_TRUE(f.Grid().IsLocked(f.FindRowByField(432), 3));
}

TEST_F(FirmaIndTest, BusinessesAreInsertedSteppedThroughAndDeletedAfterAQuestion) {
  const std::string path = MakeKunde(nullptr);
  {
    TfFirmaInd& f = OpenFirma();
    Page(f, 3);
    EXPECT_EQ(f.TabControl->count(), 1);
    EXPECT_EQ(f.Grid().Cell(2, 3).Text, "00-00-00-00");
    f.btnInsertClick();
    f.btnInsertClick();
    EXPECT_EQ(f.TabControl->count(), 3);
    EXPECT_EQ(f.TabControl->TabIndex(), 2);
    EXPECT_EQ(f.TabControl->tabText(2).toStdString(), "3");
    ASSERT_TRUE(Type(f, 2, 3, "12345678"));
    EXPECT_EQ(f.Grid().Cell(2, 3).Text, "12-34-56-78");
    SaveScreenshot(&f, "firmaind_slutskat_side3");
    // Prev on the first of three shows the third.
    f.TabControl->SetTabIndex(0);
    f.TabControlChange();
    f.btnPrevClick();
    EXPECT_EQ(f.TabControl->TabIndex(), 2);
    EXPECT_EQ(f.Grid().Cell(2, 3).Text, "12-34-56-78");
    f.btnNextClick();
    EXPECT_EQ(f.TabControl->TabIndex(), 0);
    EXPECT_EQ(f.Grid().Cell(2, 3).Text, "00-00-00-00");
    ASSERT_TRUE(f.close());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  MakeForm();
  Form->OpenKunde(path, true);
  TObjList& list = Form->Session.ZediKunde().GetVirkRegnskOplList();
  ASSERT_EQ(list.GetCount(), 3);
  EXPECT_EQ(dynamic_cast<TSSpcVirkRegnskOplObj*>(list.GetItem(2))->GetNummer(1).GetValue(), "12345678");

  TfFirmaInd& f = OpenFirma();
  Page(f, 3);
  // No keeps the list as it was; the question names the business.
  Prompt->Answers = {TModalResult::mrNo};
  f.btnDeleteClick();
  ASSERT_FALSE(Prompt->Questions.empty());
  EXPECT_EQ(Prompt->Questions.back(),
            "Skal regnskabsoplysningerne for virksomhed 1 med CVR-nr. 00-00-00-00 slettes?");
  EXPECT_EQ(list.GetCount(), 3);
  for (int i = 0; i < 3; ++i) {
    Prompt->Answers = {TModalResult::mrYes};
    f.btnDeleteClick();
  }
  EXPECT_EQ(list.GetCount(), 1);
  EXPECT_EQ(f.TabControl->count(), 1);
  EXPECT_EQ(f.TabControl->tabText(0).toStdString(), "1");
  EXPECT_EQ(f.Grid().Cell(2, 3).Text, "00-00-00-00");
  EXPECT_EQ(f.Grid().Cell(2, 6).Text, "00-00-00-00");
}

TEST_F(FirmaIndTest, AnswersLockTheAnswersThatDependOnThem) {
  MakeKunde(Couple);
  TfFirmaInd& f = OpenFirma();
  const int r603 = RowOf(f, 603);
  ASSERT_EQ(f.FPage, 3);
  // Person 2 answers "Ja" to 603 and to 1604, then "Nej" to 603.
  ASSERT_TRUE(Pick(f, r603, 6, "j"));
  const int r1604 = f.FindRowByField(1604);
  EXPECT_FALSE(f.Grid().IsLocked(r1604, 6));
  ASSERT_TRUE(Pick(f, r1604, 6, "j"));
  EXPECT_EQ(Form->Session.VirkOpl().ByteFelter[1].Value[1], 1);
  ASSERT_TRUE(Pick(f, r603, 6, "n"));
  for (int t : {1604, 2604, 3604}) {
    SCOPED_TRACE(t);
    const int r = f.FindRowByField(t);
    EXPECT_TRUE(f.Grid().IsLocked(r, 6));
    EXPECT_EQ(f.Grid().Cell(r, 6).Text, "Nej");
  }
  EXPECT_EQ(Form->Session.VirkOpl().ByteFelter[1].Value[1], 0);
  // 607 anything but "Ja" locks 608, 609 and 612 of the person.
  const int r607 = f.FindRowByField(607);
  for (const char* answer : {"n", "i"}) {
    ASSERT_TRUE(Pick(f, r607, 3, "j"));
    EXPECT_FALSE(f.Grid().IsLocked(f.FindRowByField(2608), 3));
    ASSERT_TRUE(Pick(f, r607, 3, answer));
    for (int t : {1608, 2608, 3608, 4608, 1609, 2609, 1612, 2612, 3612}) {
      SCOPED_TRACE(t);
      EXPECT_TRUE(f.Grid().IsLocked(f.FindRowByField(t), 3));
    }
  }
  // An amount of 0 in 676 locks 1676 to 4676; any other opens them.
  const int r676 = f.FindRowByField(676);
  EXPECT_TRUE(f.Grid().IsLocked(f.FindRowByField(1676), 3));
  ASSERT_TRUE(Type(f, r676, 3, "1.000"));
  EXPECT_FALSE(f.Grid().IsLocked(f.FindRowByField(1676), 3));
  EXPECT_TRUE(f.Grid().IsLocked(f.FindRowByField(1676), 6));
  ASSERT_TRUE(Type(f, r676, 3, "0"));
  for (int t : {1676, 2676, 3676, 4676}) EXPECT_TRUE(f.Grid().IsLocked(f.FindRowByField(t), 3)) << t;
}

TEST_F(FirmaIndTest, LettersAreRefusedAtTheKeystroke) {
  MakeKunde(nullptr);
  TfFirmaInd& f = OpenFirma();
  ASSERT_TRUE(f.Grid().SetActiveCell(f.FindRowByField(473), 3));
  EXPECT_FALSE(f.Grid().KeyChar("a"));
  f.Grid().StopEditing(false);
  Page(f, 3);
  ASSERT_TRUE(f.Grid().SetActiveCell(2, 3));
  EXPECT_FALSE(f.Grid().KeyChar("a"));
  EXPECT_TRUE(f.Grid().KeyChar("1"));
  f.Grid().StopEditing(false);
}

TEST_F(FirmaIndTest, ANegativeAmountIsRemarkedAndCancelTurnsToItsPage) {
  MakeKunde(nullptr);
  TfFirmaInd& f = OpenFirma();
  const int row = f.FindRowByField(473);
  ASSERT_TRUE(Type(f, row, 3, "-100"));
  Page(f, 2);
  Prompt->Answers = {TModalResult::mrCancel};
  EXPECT_FALSE(f.RunLeaveCheck());
  ASSERT_FALSE(Prompt->Questions.empty());
  EXPECT_NE(Prompt->Questions.back().find("50473"), std::string::npos) << Prompt->Questions.back();
  EXPECT_EQ(f.FPage, 0);
  EXPECT_EQ(f.Grid().ActiveRow(), row);
  EXPECT_EQ(f.Grid().ActiveCol(), 3);
}

TEST_F(FirmaIndTest, AFailingBusinessTurnsToTheAccountsPageAtThatBusiness) {
  MakeKunde(nullptr);
  TfFirmaInd& f = OpenFirma();
  Page(f, 3);
  f.btnInsertClick();
  const int row = f.FindRowByField(641);
  ASSERT_TRUE(Type(f, row, 3, "-5"));
  f.btnPrevClick();
  Page(f, 0);
  EXPECT_EQ(f.TabControl->TabIndex(), 0);
  Prompt->Answers = {TModalResult::mrCancel};
  EXPECT_FALSE(f.RunLeaveCheck());
  EXPECT_NE(Prompt->Questions.back().find("50641"), std::string::npos) << Prompt->Questions.back();
  EXPECT_EQ(f.FPage, 3);
  EXPECT_EQ(f.TabControl->TabIndex(), 1);
  EXPECT_EQ(f.Grid().ActiveRow(), row);
  EXPECT_EQ(f.Grid().Number(row, 3), -5);
}

TEST_F(FirmaIndTest, AResultEnteredReachesTheComputationAsTheToolSetsIt) {
  namespace fs = std::filesystem;
  const std::string path = MakeKunde(nullptr);
  const std::string before = Dir.DataFile("20001.9D1"), after = Dir.DataFile("30001.9D1");
  fs::copy_file(path, before, fs::copy_options::overwrite_existing);
  TfFirmaInd& f = OpenFirma();
  ASSERT_TRUE(Type(f, f.FindRowByField(2001), 3, "150.000"));
  ASSERT_TRUE(f.close());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  fs::copy_file(path, after, fs::copy_options::overwrite_existing);
  ExpectAsTheTool(before, after, {"--set", "2001/1/1=150000"}, {"PersonligIndkomst/1", "Zazi/1"});
}

// The box of the business result specifies it and its partner field in one grid: OK writes the
// income column to 2001 and the tax column to 1001.
TEST_F(FirmaIndTest, TheBusinessResultsBoxSpecifiesItAndItsPartnerField) {
  MakeKunde(nullptr);
  TfFirmaInd& f = OpenFirma();
  const int row = RowOf(f, 2001);
  ASSERT_TRUE(f.Grid().SetActiveCell(row, 2));
  bool pair = false;
  QTimer::singleShot(0, [&] {
    QWidget* w = QApplication::activeModalWidget();
    auto* s = dynamic_cast<TfUnderSpec2*>(w);
    pair = s != nullptr;
    if (!s) {
      if (w) w->close();
      return;
    }
    for (const auto [col, amount] : {std::pair{1, 6000.0}, std::pair{2, 1500.0}}) {
      s->SubGridModel.SetNumber(1, col, amount);
      s->CommitCell(1, col);
    }
    s->TQOk1Click();
  });
  f.WMOpenSubSpec();
  QApplication::processEvents();
  EXPECT_TRUE(pair);
  EXPECT_EQ(Blok("2001").GetBel(1, 1), 6000);
  EXPECT_EQ(Blok("1001").GetBel(1, 1), 1500);
  EXPECT_TRUE(f.Grid().Cell(row, 2).Checked);
}

TEST_F(FirmaIndTest, TheSchemeDecidesWhetherTheDeceasedsFieldsAreConverted) {
  MakeKunde([](TStamdataRec& r) {
    r.CivilSt = 1;
    r.DodPerson = 2;  // person 1 died
    r.DodSkifte = 2;  // undivided estate
    r.DoedDato[0] = r.SkplSlut[0] = EncodeDateNum(30, 6, 2009);
  });
  Ordning(1) = 1;
  Blok("0237").SetBel(1, 1, 6000);
  Blok("0237").SetBel(1, 2, 12000);
  TfFirmaInd& f = OpenFirma();
  ASSERT_TRUE(f.FPartYear[1]);
  auto row237 = [&] {
    Page(f, 0);
    return f.FindRowByField(237);
  };
  EXPECT_FALSE(f.Grid().IsLocked(row237(), 4));
  struct TStep {
    const char* Letter;
    bool Copied;
    double FullYear;
  };
  // Under KAO the deceased's 237 is not converted: its full-year cell is a locked copy; back
  // under VSO it is open and converted again (six months).
  const TStep steps[] = {{"k", true, 6000}, {"v", false, 12000}};
  for (const TStep& s : steps) {
    SCOPED_TRACE(s.Letter);
    const int row = RowOf(f, 184);
    Prompt->Questions.clear();
    Prompt->Answers = {TModalResult::mrYes};
    ASSERT_TRUE(Pick(f, row, 3, s.Letter));
    ASSERT_EQ(Prompt->Questions.size(), 1u);
    EXPECT_NE(Prompt->Questions[0].find("237, 213, 488, 440, 431 og 432."), std::string::npos);
    const int r = row237();
    EXPECT_EQ(f.Grid().IsLocked(r, 4), s.Copied);
    EXPECT_FALSE(f.Grid().IsLocked(r, 3));
    EXPECT_EQ(f.Grid().Number(r, 4), s.FullYear);
    EXPECT_EQ(Felt("0237", 1, 2), s.FullYear);
  }
}

TEST_F(FirmaIndTest, TheTwoNumberRowsAreTallEnoughForBothNumbers) {
  MakeKunde(nullptr);
  TfFirmaInd& f = OpenFirma();
  struct TCase {
    int Page, TextNo;
    bool Taller;
  };
  const TCase cases[] = {{0, 1023, true}, {0, 1874, false}, {1, 184, true}, {1, 440, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.TextNo);
    Page(f, c.Page);
    const int row = f.FindRowByField(c.TextNo);
    const TEntryGrid& g = f.Grid();
    const int h = g.RowHeights[row] ? g.RowHeights[row] : g.DefaultRowHeight;
    if (c.Taller) { EXPECT_GE(h, 2 * g.DefaultRowHeight - 4); }
    else EXPECT_LT(h, 2 * g.DefaultRowHeight - 4);
  }
  Page(f, 1);
  SaveScreenshot(&f, "firmaind_141_147");
}

// A tab clicked where the user clicks it, found by its caption without the accelerator.
void KlikFane(QTabWidget& w, const char* tekst) {
  QTabBar* bar = w.tabBar();
  for (int i = 0; i < bar->count(); ++i)
    if (QString(bar->tabText(i)).remove('&') == QString::fromUtf8(tekst)) {
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
      QApplication::processEvents();
      return;
    }
  ADD_FAILURE() << "no tab " << tekst;
}

class FirmaModulTest : public FirmaIndTest {
protected:
  void Trin(const std::string& trin) {
    TrinEnv.reset();
    TrinEnv = std::make_unique<TEnvOverride>("KV_MODULSTUB_TRIN", trin);
  }
  std::unique_ptr<TEnvOverride> TrinEnv;
  TEnvOverride LogEnv{"KV_MODULSTUB_LOG", Dir.Sandbox.Dir.File("stub.log")};
};

TEST_F(FirmaModulTest, TheModuleRunFromTheWindowLocksTheFieldsItOwns) {
  MakeKunde(nullptr);
  Form->ModulFolder = KV_MODULSTUB_DIR;
  Form->mVirkIndClick();
  TfFirmaInd& f = OpenFirma();
  EXPECT_TRUE(f.VirkStartBtn->isEnabled());
  EXPECT_FALSE(f.chkVirk->isEnabled());
  Trin("lock;afh 1;exit 0");
  f.VirkStartBtnClick();
  ASSERT_EQ(Form->AabentVindue(TVindueArt::FirmaInd), &f);
  EXPECT_TRUE(VirkModulAktiv(Form->Session));
  EXPECT_TRUE(f.chkVirk->isChecked());
  EXPECT_TRUE(Form->Handling("FjernafhaengighedafVirksomhedsmodul")->isVisible());
  SaveScreenshot(&f, "firmaind_virksomhedsmodul_side0");
  for (int page = 0; page < 3; ++page) {
    Page(f, page);
    const auto& p = f.FPages[page];
    for (int r = 1; r < p.RowLimit; ++r) {
      const int t = p.TextNos[r - 1];
      if (!IsVirkLockedFelt(t)) continue;
      SCOPED_TRACE(t);
      EXPECT_TRUE(f.Grid().IsLocked(r, 3));
      EXPECT_TRUE(f.Grid().Cell(r, 2).Invisible);
    }
  }
  Page(f, 1);
  SaveScreenshot(&f, "firmaind_virksomhedsmodul_side1");
  // Unchecking the box and answering Yes ends the dependence.
  Prompt->Answers = {TModalResult::mrYes};
  f.chkVirk->click();
  EXPECT_FALSE(VirkModulAktiv(Form->Session));
  EXPECT_FALSE(f.chkVirk->isEnabled());
  Page(f, 0);
  const int r2001 = f.FindRowByField(2001);
  EXPECT_FALSE(f.Grid().IsLocked(r2001, 3));
  EXPECT_FALSE(f.Grid().Cell(r2001, 2).Invisible);
}

TEST_F(FirmaModulTest, WithoutTheProgramTheWindowSaysSoAndTheToolbarRunsTheSameStart) {
  MakeKunde(nullptr);
  Form->ModulFolder = Dir.Sandbox.Dir.File("tom");
  TfFirmaInd& f = OpenFirma();
  EXPECT_FALSE(f.VirkStartBtn->isEnabled());
  Prompt->Messages.clear();
  f.VirkStartBtnClick();
  ASSERT_FALSE(Prompt->Messages.empty());
  EXPECT_EQ(Prompt->Messages.back(), "Virksomhedsmodulet er ikke fundet!");
  // The toolbar's action goes through the window too: it closes the open one first, and a new
  // one on the reloaded customer takes its place after the run.
  Form->ModulFolder = KV_MODULSTUB_DIR;
  Trin("lock;afh 1;exit 0");
  const QPointer<QWidget> open(&f);
  Form->tbVirkClick();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(open.isNull());
  EXPECT_NE(Form->AabentVindue(TVindueArt::FirmaInd), nullptr);
  EXPECT_TRUE(VirkModulAktiv(Form->Session));
  EXPECT_TRUE(Form->Handling("FjernafhaengighedafVirksomhedsmodul")->isVisible());
}

// The window closed (Escape) between its button's click and the run the click queued: the run
// started on the closed window, whose deletion then came in the run's wait and freed it under
// the run. Nothing starts; the window goes.
TEST_F(FirmaModulTest, AWindowClosedBeforeItsModuleRunStartsNone) {
  MakeKunde(nullptr);
  Form->ModulFolder = KV_MODULSTUB_DIR;
  Form->show();
  TfFirmaInd& f = OpenFirma();
  ASSERT_TRUE(f.VirkStartBtn->isEnabled());
  Trin("lock;afh 1;exit 0");
  const QPointer<QWidget> open(&f);
  f.VirkStartBtn->click();
  f.close();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(open.isNull());
  EXPECT_FALSE(std::filesystem::exists(Dir.Sandbox.Dir.File("stub.log"))) << "the module ran";
  EXPECT_FALSE(VirkModulAktiv(Form->Session));
  // The next click starts it.
  OpenFirma().VirkStartBtn->click();
  QApplication::processEvents();
  EXPECT_TRUE(VirkModulAktiv(Form->Session));
}

// While the module runs, the tax module's windows wait hidden and disabled: a key that reaches
// one (a desktop hands keys to a window the user clicks) closes nothing and starts no menu item.
// Escape closed the waiting window, whose deletion came when the windows were opened again after
// the run, under the run still going on in it.
TEST_F(FirmaModulTest, KeysDuringTheModulesRunCloseNothingAndStartNoItem) {
  MakeKunde(nullptr);
  Form->ModulFolder = KV_MODULSTUB_DIR;
  Form->show();
  TfFirmaInd& f = OpenFirma();
  QWidget* pers = Form->VisVindue(TVindueArt::PersInd);
  ASSERT_TRUE(pers);
  const QPointer<QWidget> firma(&f);
  Trin("lock;wait 700;afh 1;exit 0");
  int tried = 0;
  QTimer::singleShot(250, [&] {
    if (!firma) return;
    ++tried;
    EXPECT_FALSE(firma->isVisible());
    QTest::keyClick(firma.data(), Qt::Key_Escape);
    QTest::keyClick(firma.data(), Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(Form->mmSDI->activeAction(), nullptr) << "a menu of the main window opened";
  });
  f.VirkStartBtnClick();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(tried, 1);
  ASSERT_FALSE(firma.isNull()) << "closed under the run";
  EXPECT_EQ(Form->AabentVindue(TVindueArt::FirmaInd), firma.data());
  EXPECT_TRUE(firma->isVisible());
  EXPECT_TRUE(VirkModulAktiv(Form->Session));
  // After the run a key works again: Escape closes the window as "Luk" does.
  QTest::keyClick(firma.data(), Qt::Key_Escape);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(firma.isNull());
}

// The window freed while its module runs (the program's end, a logout): the run's end touches
// nothing of it, and the main window's items it had disabled come back.
TEST_F(FirmaModulTest, TheWindowFreedWhileItsModuleRunsIsLeftAloneAndTheItemsComeBack) {
  MakeKunde(nullptr);
  Form->ModulFolder = KV_MODULSTUB_DIR;
  Form->show();
  TfFirmaInd& f = OpenFirma();
  const QPointer<QWidget> firma(&f);
  Trin("lock;wait 500;afh 1;exit 0");
  QTimer::singleShot(200, [&] {
    if (firma) firma->deleteLater();
  });
  f.VirkStartBtnClick();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(firma.isNull());
  EXPECT_TRUE(VirkModulAktiv(Form->Session)) << "the customer read back";
  for (const char* n : {"actOpen", "actSave", "actNew"}) EXPECT_TRUE(Form->Handling(n)->isEnabled()) << n;
}

// The entry windows the start closed come back on the reloaded customer, from the window's
// button and from the toolbar alike.
TEST_F(FirmaModulTest, TheWindowsTheStartClosedComeBackOnTheReloadedCustomer) {
  MakeKunde(nullptr);
  Form->ModulFolder = KV_MODULSTUB_DIR;
  Form->show();
  QPointer<QWidget> Firma;
  for (bool fromWindow : {true, false}) {
    SCOPED_TRACE(fromWindow ? "the window's button" : "the toolbar");
    QWidget* pers = Form->VisVindue(TVindueArt::PersInd);
    QWidget* kap = Form->VisVindue(TVindueArt::KapInd);
    ASSERT_TRUE(pers && kap);
    const QPointer<QWidget> gammel(pers);
    Trin("lock;felt 1201 1 123456;exit 0");
    if (fromWindow) OpenFirma().VirkStartBtnClick();
    else Form->tbVirkClick();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gammel.isNull()) << "closed before the run, not kept over the old records";
    for (TVindueArt art : {TVindueArt::PersInd, TVindueArt::KapInd}) {
      QWidget* w = Form->AabentVindue(art);
      ASSERT_NE(w, nullptr);
      EXPECT_TRUE(w->isVisible());
    }
    EXPECT_EQ(Felt("1201", 1, 1), 123456) << "the customer was read back";
    // The business window stays open into the toolbar's run, which closes it and opens it again.
    QWidget* firma = Form->AabentVindue(TVindueArt::FirmaInd);
    ASSERT_NE(firma, nullptr);
    EXPECT_TRUE(firma->isVisible());
    if (fromWindow) Firma = firma;
    else EXPECT_NE(firma, Firma.data()) << "made anew on the reloaded customer";
  }
}

TEST_F(FirmaModulTest, TheSchemeTaxOfTheModulesFiguresIsTheKernelsForTheSameFields) {
  namespace fs = std::filesystem;
  const std::string path = MakeKunde(nullptr);
  const std::string before = Dir.DataFile("20001.9D1"), after = Dir.DataFile("30001.9D1");
  fs::copy_file(path, before, fs::copy_options::overwrite_existing);
  Form->ModulFolder = KV_MODULSTUB_DIR;
  TfFirmaInd& f = OpenFirma();
  ASSERT_TRUE(Pick(f, RowOf(f, 184), 3, "v"));
  // The business module hands back the result, the capital return and the savings, each with
  // its full-year amount (the person is liable all year).
  std::string trin = "lock";
  for (const char* felt : {"2001 1 300000", "0432 1 20000", "0434 1 50000"})
    for (const char* k : {" 1", " 2"}) trin += std::string(";felt ") + felt + k;
  Trin(trin + ";flag1 1;exit 0");
  f.VirkStartBtnClick();
  EXPECT_EQ(Felt("0434", 1, 1), 50000);
  EXPECT_EQ(Ordning(1), 1);
  ASSERT_TRUE(f.close());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  fs::copy_file(path, after, fs::copy_options::overwrite_existing);
  const std::vector<std::string> set = {"--set", "0184/1=1",           "--set", "2001/1/1=300000",
                                        "--set", "0432/1/1=20000", "--set", "0434/1/1=50000"};
  ExpectAsTheTool(before, after, set, {"VsoZedi/1", "Zazi/1"});
}

TEST_F(FirmaIndTest, PreliminaryTaxShowsFieldNumbersFirst) {
  MakeKunde(nullptr, 2);
  TfFirmaInd& f = OpenFirma();
  SaveScreenshot(&f, "firmaind_forskud_side0");
  EXPECT_EQ(f.Grid().Cell(0, 1).Text, " Felt");
  EXPECT_EQ(f.Grid().Cell(f.FindRowByField(331), 1).Text, "331");
  Page(f, 1);
  SaveScreenshot(&f, "firmaind_forskud_side1");
  EXPECT_EQ(f.FindRowByField(895), 57);
}

}  // namespace

// A deceased person's estate with a business of the deceased and an approved disposal, walked as
// the adviser does it: the master data looked at on "Dødsbo" and cancelled; the module started
// from the toolbar and left; "Indkomst og skatteberegning" with its tabs "Slutskat" and "Indk.
// oversigt - helår" clicked and closed by its close box; "Virksomhedsbeløb" opened on its tab
// "Regnskabsoplysninger". The tabs are clicked on their tab bars and the views closed as the
// close box closes them; an estate not divided and the other spouse deceased walk the same way.
TEST_F(FirmaModulTest, TheBusinessWindowOpensAfterTheModuleOnADividedEstate) {
  struct TCase {
    const char* Navn;
    uint8_t DodPerson, DodSkifte;
  };
  const TCase cases[] = {
      {"person 1, skiftet bo", 2, 1}, {"person 2, skiftet bo", 3, 1}, {"person 1, uskiftet bo", 2, 2}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Navn);
    const int afdoed = c.DodPerson - 1;
    const std::string path = MakeKunde([&](TStamdataRec& r) {
      r.CivilSt = 1;
      r.DodPerson = c.DodPerson;
      r.DodSkifte = c.DodSkifte;
      r.SkiftetBoArt = 1;
      r.DoedDato[afdoed - 1] = r.SkplSlut[afdoed - 1] = EncodeDateNum(30, 6, 2009);
    });
    RegisterStamData();
    RegisterSkiftetBoVinduer();
    RegisterResultatVinduer();
    Form->Beregningsdriver = [this](bool showRemark) { return Form->Beregning.RunZediBeregning(showRemark); };
    Form->ModulFolder = KV_MODULSTUB_DIR;
    // The first activation starts a fresh customer: the estate is opened from its file after it.
    Form->show();
    QApplication::processEvents();
    Form->OpenKunde(path, true);
    // The deceased's business, handed back with the disposal approved.
    const std::string p = std::to_string(afdoed);
    Trin("lock;afh 1;felt 2001 " + p + " 300000;felt 1221 " + p + " 300000;flag1 1;flag3 1;exit 0");
    Form->tbVirkClick();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(VirkModulAktiv(Form->Session));
    ASSERT_TRUE(VirkDispositionGjort(Form->Session));
    ASSERT_TRUE(Form->SaveKunde());
    const TKundeRec foer = Form->Session.Kunde();
    Prompt->Questions.clear();
    Prompt->Messages.clear();

    // (1) "Ret kundestamdata", the tab "Dødsbo", "Annuller".
    bool vist = false;
    QTimer::singleShot(0, [&vist] {
      TfStamData* d = StamDataDialog();
      ASSERT_NE(d, nullptr);
      KlikFane(*d->onbStamdata, "Dødsbo");
      vist = d->onbStamdata->currentIndex() == TfStamData::pgDoedsbo;
      QTest::mouseClick(d->TQCancel1, Qt::LeftButton);
    });
    Form->actRedigerkunde->trigger();
    EXPECT_TRUE(vist);
    // Looking and cancelling changes nothing and asks nothing.
    EXPECT_TRUE(Prompt->Questions.empty()) << Prompt->Questions.front();
    EXPECT_EQ(Form->Session.StamData().Rec.DodPerson, c.DodPerson);
    EXPECT_EQ(GetKundeBeregningstype(Form->Session.Kunde()), 1);
    EXPECT_EQ(std::memcmp(&foer.RecInd, &Form->Session.Kunde().RecInd, sizeof foer.RecInd), 0);
    EXPECT_FALSE(Form->IsDataChanged());

    // (2) The module from the toolbar, left at once; the customer is read back after it.
    Trin("lock;exit 0");
    QAction* start = Form->Handling("actVirk");
    ASSERT_TRUE(start && start->isEnabled());
    start->trigger();
    // The run begins once the trigger has returned.
    QApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // (3) "Indkomst og skatteberegning": the approved disposal lets the computation run.
    Form->Handling("actHovedtal")->trigger();
    for (const std::string& m : Prompt->Messages) EXPECT_NE(m, cNyOverskudsdisponering);
    QPointer<TfResultatVisning> res = dynamic_cast<TfResultatVisning*>(Form->AabentVindue(TVindueArt::IndkBeregnRes));
    ASSERT_FALSE(res.isNull());
    ASSERT_TRUE(res->isVisible());
    for (const char* fane : {"Slutskat", "Indk. oversigt - helår"}) {
      KlikFane(*res->NoteBook, fane);
      EXPECT_EQ(res->NoteBook->tabText(res->NoteBook->currentIndex()).remove('&').toStdString(), fane);
    }
    EXPECT_TRUE(res->close());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(res.isNull());

    // (4) "Virksomhedsbeløb" on its tab "Regnskabsoplysninger".
    Form->Handling("actVirkInd")->trigger();
    auto* f = dynamic_cast<TfFirmaInd*>(Form->AabentVindue(TVindueArt::FirmaInd));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->isVisible());
    KlikFane(*f->NoteBook, "Regnskabsoplysninger");
    EXPECT_EQ(f->FPage, 3);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->close());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The saved divided estate whose save crashed on the 3rd or 4th fast walk, walked four times in
// one session with the real business module, every step from its tool button: "Ret
// kundestamdata" looked at on "Dødsbo" and cancelled; the module started and left; "Indkomst og
// skatteberegning" with its tabs "Slutskat" and "Indk. oversigt - helår", closed; "Virksomheds-
// beløb", which saves the customer. Opened again, the customer holds the figures of the walks.
TEST_F(FirmaModulTest, TheDividedEstateWalkedFourTimesWithTheRealModule) {
  MakeForm();
  const std::string path = Dir.DataFile("20002.9D1");
  std::filesystem::copy_file(std::string(KV_FIXTURES) + "/virkbesoeg/estate-20002-before-walk.9D1", path);
  RegisterStamData();
  RegisterSkiftetBoVinduer();
  RegisterResultatVinduer();
  Form->Beregningsdriver = [this](bool showRemark) { return Form->Beregning.RunZediBeregning(showRemark); };
  Form->ModulFolder = std::filesystem::path(KV_PROGRAM).parent_path().string();
  Form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
  Form->OpenKunde(path, true);
  ASSERT_TRUE(Form->KundeOk);
  ASSERT_EQ(Form->KundeSti(), path);
  auto klik = [this](const char* handling) {
    // Wide enough for every button: none goes into the toolbar's overflow menu.
    Form->resize(Form->tbaSDI->sizeHint().width() + 100, Form->height());
    QApplication::processEvents();
    QPointer<QToolButton> b = Knap(*Form, handling);
    if (!b || !b->isVisible() || !b->isEnabled()) return ::testing::AssertionFailure() << handling << " not clickable";
    QTest::mouseClick(b, Qt::LeftButton);
    if (!b) return ::testing::AssertionFailure() << handling << " freed under its click";
    return ::testing::AssertionSuccess();
  };
  auto vent = [](const std::function<bool()>& done) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
  };
  for (int walk = 1; walk <= 4; ++walk) {
    SCOPED_TRACE(walk);
    // (1) "Ret kundestamdata", the tab "Dødsbo", "Annuller", answered once the window shows.
    bool vist = false;
    QTimer svar;
    QObject::connect(&svar, &QTimer::timeout, [&] {
      TfStamData* d = StamDataDialog();
      if (!d || !d->isVisible()) return;
      svar.stop();
      KlikFane(*d->onbStamdata, "Dødsbo");
      vist = d->onbStamdata->currentIndex() == TfStamData::pgDoedsbo;
      QTest::mouseClick(d->TQCancel1, Qt::LeftButton);
    });
    svar.start(20);
    ASSERT_TRUE(klik("actRedigerkunde"));
    EXPECT_TRUE(vist);

    // (2) The module from its tool button, left at once.
    Prompt->Answers.clear();
    TLogoutVedStart logout(*Form);
    ASSERT_TRUE(klik("actVirk"));
    ASSERT_TRUE(vent([&] { return logout.Logouts > 0 && Form->StartetModul <= 0; }));
    ASSERT_TRUE(Form->KundeOk);

    // (3) "Indkomst og skatteberegning", its tabs, closed.
    ASSERT_TRUE(klik("actHovedtal"));
    QPointer<TfResultatVisning> res = dynamic_cast<TfResultatVisning*>(Form->AabentVindue(TVindueArt::IndkBeregnRes));
    ASSERT_FALSE(res.isNull());
    for (const char* fane : {"Slutskat", "Indk. oversigt - helår"}) KlikFane(*res->NoteBook, fane);
    EXPECT_TRUE(res->close());
    QApplication::processEvents();

    // (4) "Virksomhedsbeløb": it saves the customer.
    ASSERT_TRUE(klik("actVirkInd"));
    auto* f = dynamic_cast<TfFirmaInd*>(Form->AabentVindue(TVindueArt::FirmaInd));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->close());
    QApplication::processEvents();
  }
  ASSERT_TRUE(Form->SaveKunde());
  const TKundeRec holdt = Form->Session.Kunde();
  Form->miCloseFileClick();
  Form->OpenKunde(path, true);
  ASSERT_TRUE(Form->KundeOk);
  EXPECT_EQ(std::memcmp(&holdt.RecInd, &Form->Session.Kunde().RecInd, sizeof holdt.RecInd), 0);
  EXPECT_TRUE(VirkModulAktiv(Form->Session));
  EXPECT_TRUE(VirkDispositionGjort(Form->Session));
}

// A visit to the business module that writes nothing leaves the return as unchanged as it was,
// also after an earlier visit that changed it and was saved.
TEST_F(FirmaModulTest, AVisitThatWritesNothingLeavesTheReturnUnchanged) {
  MakeKunde(nullptr);
  Form->ModulFolder = KV_MODULSTUB_DIR;
  struct TCase {
    const char* Trin;
    bool Changed;
  };
  const TCase cases[] = {{"lock;flag3 1;exit 0", true}, {"lock;exit 0", false}, {"lock;exit 0", false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Trin);
    ASSERT_FALSE(Form->IsDataChanged());
    Trin(c.Trin);
    Form->tbVirkClick();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Form->IsDataChanged(), c.Changed);
    EXPECT_EQ(Form->Caption().find('*') != std::string::npos, c.Changed) << Form->Caption();
    if (Form->IsDataChanged()) ASSERT_TRUE(Form->SaveKunde());
  }
}

namespace {

// A scheme remark sends the cursor to the row of the scheme's own field: a saved surplus under
// VSO above the year's surplus (30002) to the 434 row of page 1. The other schemes' rows by
// remark: KAO's 440 and 445; under PSL, which has neither, the cursor stays (code 0).
TEST_F(FirmaIndTest, ASchemeRemarkPutsTheCursorOnTheSchemesRow) {
  MakeKunde(nullptr);
  Ordning(1) = 1;
  TfFirmaInd& f = OpenFirma();
  const int row = RowOf(f, 434);
  ASSERT_GT(row, 0);
  EXPECT_EQ(f.FPage, 1);
  ASSERT_TRUE(Type(f, row, 3, "100000"));
  Page(f, 0);
  Prompt->Questions.clear();
  Prompt->Answers = {TModalResult::mrCancel};
  EXPECT_FALSE(f.RunLeaveCheck());
  ASSERT_FALSE(Prompt->Questions.empty());
  EXPECT_NE(Prompt->Questions.back().find("30002"), std::string::npos) << Prompt->Questions.back();
  EXPECT_EQ(f.FPage, 1);
  EXPECT_EQ(f.Grid().ActiveRow(), row);
  EXPECT_EQ(f.Grid().ActiveCol(), 3);
  const struct {
    uint8_t Ordning;
    int Kapitalafkast, Opsparet;
  } rows[] = {{1, 432, 434}, {2, 440, 445}, {3, 0, 0}};
  for (const auto& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.Ordning));
    Ordning(2) = r.Ordning;
    for (uint16_t bem : {30001, 30003, 30005, 30006}) EXPECT_EQ(f.RemarkCode(bem, 2), r.Kapitalafkast) << bem;
    for (uint16_t bem : {30002, 30007, 30008}) EXPECT_EQ(f.RemarkCode(bem, 2), r.Opsparet) << bem;
    EXPECT_EQ(f.RemarkCode(30004, 2), 0);
  }
}

// An amount left in a scheme row while the person's scheme is not stated (a file from elsewhere;
// under PSL the rows are locked) is kept and told as unused, naming its field, once per change;
// under a scheme picked in the window that takes it nothing is told.
TEST_F(FirmaIndTest, ASchemeAmountLeftWithoutItsSchemeIsToldAsUnused) {
  MakeKunde(nullptr);
  Ordning(1) = 0;
  TfFirmaInd& f = OpenFirma();
  for (int felt : {432, 434, 440, 445}) {
    SCOPED_TRACE(felt);
    Prompt->Messages.clear();
    const int row = RowOf(f, felt);
    ASSERT_GT(row, 0);
    ASSERT_TRUE(Type(f, row, 3, "30000"));
    ASSERT_EQ(Prompt->Messages.size(), 1u);
    EXPECT_EQ(Prompt->Messages[0], "Beløbet i felt " + std::to_string(felt) +
                                       " indgår ikke i beregningen, da der hverken er valgt virksomhedsordning "
                                       "eller kapitalafkastordning (felt 184).");
    EXPECT_EQ(Felt(("0" + std::to_string(felt)).c_str(), 1, 1), 30000);
  }
  Prompt->Messages.clear();
  ASSERT_TRUE(Type(f, RowOf(f, 434), 3, "30000"));
  EXPECT_TRUE(Prompt->Messages.empty()) << Prompt->Messages.front();
  Prompt->Answers = {TModalResult::mrYes};
  ASSERT_TRUE(Pick(f, RowOf(f, 184), 3, "v"));
  ASSERT_EQ(Ordning(1), 1);
  Prompt->Messages.clear();
  ASSERT_TRUE(Type(f, RowOf(f, 434), 3, "40000"));
  EXPECT_TRUE(Prompt->Messages.empty()) << Prompt->Messages.front();
  EXPECT_EQ(Felt("0434", 1, 1), 40000);
}

}  // namespace
