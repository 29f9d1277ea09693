// The personal income window and the capital explanation window as a user types into them,
// opens their specifications and leaves them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QTabBar>
#include <QScrollBar>
#include <cstring>
#include <filesystem>
#include <functional>

#include "common/freedwindows.h"
#include "indtastningfixture.h"
#include "kit/entry/utabind.h"
#include "base/tpstring.h"
#include "kit/widgets/entrytable.h"
#include "kit/widgets/tabs.h"
#include "taxmodule/entry/ukapfor.h"
#include "taxmodule/entry/ukapind.h"
#include "taxmodule/entry/upersind.h"
#include "taxmodule/entry/uunder1.h"

namespace {

class PersIndTest : public IndtastningTest {
protected:
  TfPersInd& Pers() { return Open<TfPersInd>(TVindueArt::PersInd); }
  // The row of text number TextNo on page Page of the window; fails when it is elsewhere.
  static int Row(TfTqZediInd& f, int textNo, int expectedPage) {
    int page = -1;
    const int row = f.FindRowByField(textNo, page);
    EXPECT_EQ(page, expectedPage) << textNo;
    if (f.FPage != page && f.NoteBook) f.NoteBook->setCurrentIndex(page);
    return row;
  }
  // Runs Script on the modal window that Open shows; true when one showed.
  static bool WithModal(const std::function<void()>& open, const std::function<void(QWidget*)>& script) {
    bool shown = false;
    QTimer::singleShot(0, [&] {
      QWidget* w = QApplication::activeModalWidget();
      shown = w != nullptr;
      if (w) script(w);
    });
    open();
    QApplication::processEvents();
    return shown;
  }
  static void AddLine(TfUnderSpec3& w, int col, double amount) {
    w.SubGridModel.SetNumber(1, col, amount);
    w.CommitCell(1, col);
  }
  static void SetSkiftetBo(TStamdataRec& r) {
    r.CivilSt = 1;
    r.DodPerson = 2;
    r.DodSkifte = 1;
  }
};

// The deceased's wage without contribution paid on account (remark 920) answered "Ja" when the
// window is closed is not asked again on the same figures, even after an edit that came back to
// them; other figures ask it again.
TEST_F(PersIndTest, AnEstateRemarkAnsweredJaHoldsUntilTheFiguresChange) {
  MakeKunde([](TStamdataRec& r) {
    r.CivilSt = 1;
    r.DodPerson = 2;
    r.DodSkifte = 2;
    r.DoedDato[0] = r.SkplSlut[0] = EncodeDateNum(30, 6, 2009);
  }, 1, 0);
  const auto lukMed = [&](std::initializer_list<const char*> beloeb) {
    TfPersInd& f = Pers();
    f.show();
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    QApplication::processEvents();
    Prompt->Questions.clear();
    Prompt->Answers = {TModalResult::mrYes, TModalResult::mrYes};
    for (const char* b : beloeb) EXPECT_TRUE(Type(f, Row(f, 7201, 0), 3, b));
    EXPECT_TRUE(f.close());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int n = 0;
    for (const std::string& q : Prompt->Questions)
      n += q.find("Der er indtastet lønindkomst for afdøde,") != std::string::npos;
    return n;
  };
  EXPECT_EQ(lukMed({"100.000"}), 1);
  EXPECT_EQ(lukMed({"120.000", "100.000"}), 0) << "answered Ja on these figures";
  EXPECT_EQ(lukMed({"120.000"}), 1) << "asked again on other figures";
}

// The checks judge by the open customer's estate: after an undivided estate's customer is closed,
// a wage typed for person 1 of the empty customer that takes its place raises no remark of a
// deceased person; the estate's customer opened again does.
TEST_F(PersIndTest, AClosedEstatesDeceasedIsNotTheNextCustomersPerson1) {
  MainWindowShown = true;
  const std::string path = MakeKunde(UndividedEstate1, 1, 0);
  const auto remarksOnWage = [&](const char* wage) {
    TfPersInd& f = Pers();
    Prompt->Questions.clear();
    Prompt->Answers = {TModalResult::mrYes, TModalResult::mrYes};
    EXPECT_TRUE(Type(f, Row(f, 7201, 0), 3, wage));
    EXPECT_TRUE(f.RunLeaveCheck());
    int n = 0;
    for (const std::string& q : Prompt->Questions) n += q.find("afdøde") != std::string::npos;
    Form->CloseChildForms();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return n;
  };
  Form->miCloseFileClick();
  ASSERT_EQ(Form->Session.StamData().Rec.DodPerson, 1);
  SetKundeBeregningstype(Form->Session.Kunde(), 1);
  EXPECT_EQ(remarksOnWage("100.000"), 0) << ::testing::PrintToString(Prompt->Questions);
  Prompt->Answers = {TModalResult::mrNo};  // the empty customer's wage not kept
  Form->miCloseFileClick();
  Form->OpenKunde(path, true);
  ASSERT_EQ(Form->Session.StamData().Rec.DodPerson, 2);
  EXPECT_EQ(remarksOnWage("120.000"), 1) << ::testing::PrintToString(Prompt->Questions);
}

TEST_F(PersIndTest, SalaryTypedComputesAsTheGoldenSinglePerson) {
  const std::string path = MakeKunde([](TStamdataRec& r) { r.Medlem[0] = 0, r.KommuneNr[0] = r.KommuneNr[1] = 0; }, 1, 0);
  TfPersInd& f = Pers();
  ASSERT_TRUE(Type(f, Row(f, 7201, 0), 3, "400.000"));
  EXPECT_EQ(Felt("1201", 1, 1), 400000);
  EXPECT_EQ(Felt("1201", 1, 2), 400000);
  ASSERT_TRUE(f.close());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // A copy: the open customer is locked.
  const std::string copy = Dir.DataFile("30001.9D1");
  std::filesystem::copy_file(path, copy);
  EXPECT_EQ(Compute(copy, {}, "Zazi/1"), "122240");
  EXPECT_EQ(Compute(copy, {}, "AMBidragIAlt/1"), "32000");
}

TEST_F(PersIndTest, APartYearPersonsAmountsFollowTheirFieldGroupsRules) {
  MakeKunde(PartYear1, 1, 0);
  TfPersInd& f = Pers();
  SaveScreenshot(&f, "persind_delaar_slutskat");
  // The pair rule: 18.400 for 184 days is 36.500 for the year.
  const int r212 = Row(f, 212, 0);
  ASSERT_TRUE(Type(f, r212, 3, "18.400"));
  EXPECT_EQ(f.Grid().Number(r212, 4), 36500);
  EXPECT_EQ(Felt("0212", 1, 2), 36500);
  // The group rule of 243: the total's whole-year amount is that of its parts; no marker moves.
  const int r243 = Row(f, 243, 0);
  ASSERT_TRUE(Type(f, r243, 3, "100.000"));
  EXPECT_EQ(Felt("0243", 1, 1), 100000);
  EXPECT_EQ(Felt("0243", 1, 2), Felt("1243", 1, 2) + Felt("4243", 1, 2));
  for (const char* m : {"T201", "T207", "T311", "T210"}) EXPECT_EQ(Form->Session.Kunde().RecInd.Bytes(m).Value[0], 0) << m;
  // The marker of 207 tells which of the two amounts the user typed last.
  const int r207 = Row(f, 207, 0);
  ASSERT_TRUE(Type(f, r207, 4, "50.000"));
  EXPECT_EQ(Form->Session.Kunde().RecInd.Bytes("T207").Value[0], 1);
  EXPECT_EQ(Felt("1207", 1, 2), 50000);
  ASSERT_TRUE(Type(f, r207, 3, "10.000"));
  EXPECT_EQ(Form->Session.Kunde().RecInd.Bytes("T207").Value[0], 0);
  EXPECT_EQ(Felt("1207", 1, 1), 10000);
}

TEST_F(PersIndTest, TheEstateTransferRowStoresItsAmountWithoutConversion) {
  MakeKunde([](TStamdataRec& r) { SetSkiftetBo(r), r.SkplStart[1] = EncodeDateNum(1, 7, 2009); }, 1, 0);
  TfPersInd& f = Pers();
  const int row = Row(f, 5473, 0);
  EXPECT_FALSE(f.Grid().IsRowHidden(row));
  EXPECT_TRUE(f.Grid().IsColHidden(3));
  ASSERT_TRUE(Type(f, row, 6, "7.000"));
  // The computation's own sums derive its whole-year amount.
  EXPECT_EQ(Felt("7473", 2, 1), 7000);
}

TEST_F(PersIndTest, TheRoutingTablesOfTheWholeYearStepMarkersAndSpecifications) {
  struct TCase {
    int TextNo;
    THelaarsVej::TKind Vej;
    int Rutine;
    const char* Markoer;
  };
  const TCase vej[] = {
      {7201, THelaarsVej::Felt1201, 0, "T201"}, {9202, THelaarsVej::Felt1201, 0, "T201"},
      {207, THelaarsVej::Gruppe, 2207, "T207"}, {210, THelaarsVej::Gruppe, 2210, "T210"},
      {311, THelaarsVej::Gruppe, 2311, "T311"}, {243, THelaarsVej::Gruppe, 1243, ""},
      {260, THelaarsVej::Gruppe, 1260, ""},     {212, THelaarsVej::Par, 0, ""},
      {1304, THelaarsVej::Par, 0, ""},          {569, THelaarsVej::Par, 0, ""},
      {5473, THelaarsVej::None, 0, ""},         {228, THelaarsVej::None, 0, ""},
  };
  for (const TCase& c : vej) {
    SCOPED_TRACE(c.TextNo);
    EXPECT_EQ(HelaarsVej(c.TextNo).Kind, c.Vej);
    EXPECT_EQ(HelaarsVej(c.TextNo).Rutine, c.Rutine);
    EXPECT_EQ(HelaarsMarkoer(c.TextNo), c.Markoer);
  }
  struct TSpec {
    int Felt;
    TPersSpecArt Art;
    int Kind;
    int Ledsager;  // the second block handed over
  };
  const TSpec spec[] = {{1201, TPersSpecArt::Bidrag, 1, 2201}, {1207, TPersSpecArt::Bidrag, 2, 2207},
                        {243, TPersSpecArt::Bidrag, 1, 1243},  {317, TPersSpecArt::Skat, 1, 1127},
                        {1304, TPersSpecArt::Skat, 1, 1112},   {1202, TPersSpecArt::Generel, 2, 0},
                        {416, TPersSpecArt::Generel, 7, 0},    {228, TPersSpecArt::Ingen, 0, 0}};
  for (const TSpec& c : spec) {
    SCOPED_TRACE(c.Felt);
    const TPersSpec s = PersSpec(c.Felt);
    EXPECT_EQ(s.Art, c.Art);
    EXPECT_EQ(s.Kind, c.Kind);
    EXPECT_EQ(s.Blokke[1], c.Ledsager);
  }
}

TEST_F(PersIndTest, TheRowTablesOfBothCalculationTypes) {
  const auto slut = TfPersInd::Rows(true), forskud = TfPersInd::Rows(false);
  ASSERT_EQ(slut[0].size(), 41u);
  ASSERT_EQ(forskud[0].size(), 36u);
  EXPECT_EQ(slut[1].size(), 10u);
  std::vector<std::string> codes;
  for (const TEntryRowDef& r : slut[0])
    if (r.LineCode.find_first_not_of(' ') != std::string::npos) codes.push_back(r.LineCode);
  EXPECT_EQ(codes, (std::vector<std::string>{"11", "12", "14", "15", "16", "17", "18", "19", "20"}));
  EXPECT_EQ(forskud[0][35].TextNo, 215);
  for (const TEntryRowDef& r : forskud[0]) {
    EXPECT_EQ(r.LineCode.find_first_not_of(' '), std::string::npos);
    for (int gone : {272, 2202, 5473, 267, 274, 1204}) EXPECT_NE(r.TextNo, gone);
  }
  // The window: headings, rows shown only with an amount, and the row of 1202.
  MakeKunde(nullptr, 1, 0);
  TfPersInd& f = Pers();
  SaveScreenshot(&f, "persind_enlig_slutskat");
  EXPECT_EQ(f.Grid().Cell(1, 0).Text, "PERSONLIG INDKOMST AM-BIDRAGSPLIGTIG");
  EXPECT_EQ(f.Grid().Cell(0, 1).Text, " Rb.");
  EXPECT_TRUE(f.Grid().IsLocked(1, 3));
  for (int t : {272, 267, 274, 9202}) EXPECT_TRUE(f.Grid().IsRowHidden(f.FindRowByField(t))) << t;
  Form->Session.Kunde().RecInd.Belob("0267").SetBel(1, 1, 500);
  Form->Session.Kunde().RecInd.Belob("1202").SetBel(1, 1, 800);
  f.CopyRecordToRows();
  EXPECT_FALSE(f.Grid().IsRowHidden(f.FindRowByField(267)));
  EXPECT_FALSE(f.Grid().IsRowHidden(f.FindRowByField(9202)));
  EXPECT_TRUE(f.Grid().IsRowHidden(f.FindRowByField(272)));
  f.NoteBook->setCurrentIndex(1);
  EXPECT_EQ(f.FPage, 1);
  SaveScreenshot(&f, "persind_enlig_slutskat_side2");
  EXPECT_EQ(f.Grid().Cell(1, 0).Text, "FRADRAG I PERSONLIG INDKOMST");
  f.close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  MakeKunde(nullptr, 2, 0);
  TfPersInd& p = Pers();
  SaveScreenshot(&p, "persind_enlig_forskud");
  EXPECT_EQ(p.FPages[0].RowLimit, 37);
  EXPECT_EQ(p.FindRowByField(215), 36);
  p.NoteBook->setCurrentIndex(1);
  SaveScreenshot(&p, "persind_enlig_forskud_side2");
  p.close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // An undivided estate shows the row of 1202 without an amount.
  MakeKunde([](TStamdataRec& r) { r.CivilSt = 1, r.DodPerson = 2, r.DodSkifte = 2; }, 1, 0);
  TfPersInd& u = Pers();
  EXPECT_FALSE(u.Grid().IsRowHidden(u.FindRowByField(9202)));
}

TEST_F(PersIndTest, SubSpecificationsOfTheThreeKinds) {
  MakeKunde(PartYear1, 1, 0);
  TfPersInd& f = Pers();
  // The contribution specification of 1201 fills the row and the row of 1202 below it.
  const int r1201 = Row(f, 7201, 0);
  ASSERT_TRUE(f.Grid().SetActiveCell(r1201, 2));
  bool contribution = false;
  EXPECT_TRUE(WithModal([&] { f.WMOpenSubSpec(); }, [&](QWidget* w) {
    auto* s = dynamic_cast<TfUnderSpec1*>(w);
    contribution = s != nullptr;
    if (!s) return w->close(), void();
    AddLine(*s, 1, 92000);
    s->TQOk1Click();
  }));
  EXPECT_TRUE(contribution);
  EXPECT_EQ(Felt("1201", 1, 1), 92000);
  EXPECT_EQ(f.Grid().Number(r1201, 3), 92000);
  EXPECT_TRUE(f.Grid().Cell(r1201, 2).Checked);
  EXPECT_TRUE(f.Grid().IsLocked(r1201, 3));
  EXPECT_EQ(f.FGridAmounts[r1201].GetBel(1, 2), Felt("1202", 1, 2));
  EXPECT_EQ(f.FGridAmounts[r1201 - 1].GetBel(1, 2), Felt("1201", 1, 2));

  // 416 opens the general specification with amount column 7; Cancel keeps the box and amount.
  const int r416 = Row(f, 416, 1);
  ASSERT_TRUE(f.Grid().SetActiveCell(r416, 2));
  std::string title;
  EXPECT_TRUE(WithModal([&] { f.WMOpenSubSpec(); }, [&](QWidget* w) {
    auto* s = dynamic_cast<TfUnderSpec3*>(w);
    if (s && !dynamic_cast<TfUnderSpec1*>(w) && !dynamic_cast<TfUnderSpec2*>(w)) title = s->SubGridModel.Text(0, 1);
    w->close();
  }));
  EXPECT_EQ(title, TfUnderSpec3::KindTitle(7));
  EXPECT_FALSE(f.Grid().Cell(r416, 2).Checked);
  EXPECT_FALSE(f.Grid().IsLocked(r416, 3));
  EXPECT_EQ(Felt("0416", 1, 1), 0);
  EXPECT_TRUE(WithModal([&] { f.WMOpenSubSpec(); }, [&](QWidget* w) {
    auto* s = dynamic_cast<TfUnderSpec3*>(w);
    AddLine(*s, 1, 6000);
    s->TQOk1Click();
  }));
  EXPECT_EQ(Felt("0416", 1, 1), 6000);
  EXPECT_TRUE(f.Grid().Cell(r416, 2).Checked);

  // The income-and-tax specification of 302 hands over its tax block.
  const int r302 = Row(f, 302, 0);
  ASSERT_TRUE(f.Grid().SetActiveCell(r302, 2));
  EXPECT_TRUE(WithModal([&] { f.WMOpenSubSpec(); }, [&](QWidget* w) {
    auto* s = dynamic_cast<TfUnderSpec2*>(w);
    if (!s) return w->close(), void();
    AddLine(*s, 1, 9200);
    s->TQOk1Click();
  }));
  EXPECT_EQ(Felt("0302", 1, 1), 9200);
}

// Each kind of sub-specification over the entry window, the window freed while it waits (the
// program's end): the specification goes with it, and the window's routine touches nothing of it
// after, nor writes the field.
TEST_F(PersIndTest, ASubSpecificationOverTheWindowFreedWhileItWaitsGoesWithIt) {
  MakeKunde(PartYear1, 1, 0);
  const struct {
    const char* Name;
    int TextNo, Page;
  } cases[] = {
      {"the general specification", 416, 1},
      {"the contributions' specification", 7201, 0},
      {"the income-and-tax specification", 302, 0},
  };
  std::vector<TDialogOverWindow> table;
  for (const auto& c : cases)
    table.push_back({c.Name,
                     [this, c] {
                       TfPersInd& f = Pers();
                       const int row = Row(f, c.TextNo, c.Page);
                       QApplication::processEvents();
                       EXPECT_TRUE(f.Grid().SetActiveCell(row, 2));
                       return static_cast<QWidget*>(&f);
                     },
                     [](QWidget* w) {
                       static_cast<TfPersInd*>(w)->WMOpenSubSpec();
                       return std::string();
                     }});
  ExpectNoAnswerWhenFreedUnderTheDialog(table);
  EXPECT_EQ(Felt("0416", 1, 1), 0);
}

TEST_F(PersIndTest, TheCheckBoxOfField228UnderPreliminaryTaxOpensNothing) {
  MakeKunde(nullptr, 2, 0);
  TfPersInd& f = Pers();
  const int row = Row(f, 228, 0);
  EXPECT_FALSE(f.Grid().Cell(row, 2).Invisible);
  ASSERT_TRUE(f.Grid().SetActiveCell(row, 2));
  EXPECT_FALSE(WithModal([&] { f.WMOpenSubSpec(); }, [](QWidget* w) { w->close(); }));
  EXPECT_FALSE(f.Grid().Cell(row, 2).Checked);
  EXPECT_FALSE(Form->IsDataChanged());
}

TEST_F(PersIndTest, RemarksLeadToTheirRowsOnEitherPage) {
  struct TCase {
    uint16_t Remark;
    uint8_t Type;
    int Page, Row;  // Row 42: none
  };
  const TCase cases[] = {{50416, 1, 1, 2}, {50215, 1, 1, 42}, {50215, 2, 0, 36}, {920, 1, 0, 2},
                         {51201, 1, 0, 2}, {51202, 1, 0, 3},  {51210, 1, 0, 7},  {50202, 1, 0, 6},
                         {20134, 2, 0, 25}, {20103, 1, 0, 3}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Remark);
    MakeKunde(nullptr, c.Type, 0);
    TfPersInd& f = Pers();
    int key = 0;
    for (const TRemarkRow& m : f.RemarkRows)
      if (m.Remark == c.Remark) key = m.Field;
    ASSERT_NE(key, 0);
    int page = -1;
    EXPECT_EQ(f.FindRowByField(key, page), c.Row);
    EXPECT_EQ(page, c.Page);
    f.close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// An amount typed as the window shows amounts is stored as written: "300.000" is three hundred
// thousand; a text that is no Danish amount keeps the edit open and stores nothing.
TEST_F(PersIndTest, AnAmountTypedWithThousandsDotsIsStoredAsWritten) {
  MakeKunde(nullptr, 1, 0);
  TfPersInd& f = Pers();
  const int r7201 = Row(f, 7201, 0);
  const struct {
    const char* Typed;
    bool Stored;
    double Felt1201;
  } cases[] = {
      {"300.000", true, 300000}, {"1.462.000", true, 1462000}, {"462000", true, 462000},
      {"1.5", false, 462000},    {"12.34", false, 462000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    TEntryGrid& g = f.Grid();
    ASSERT_TRUE(g.SetActiveCell(r7201, 3));
    for (char ch : std::string(c.Typed)) g.KeyChar(std::string(1, ch));
    EXPECT_EQ(g.StopEditing(true), c.Stored);
    if (!c.Stored) g.StopEditing(false);
    EXPECT_EQ(Felt("1201", 1, 1), c.Felt1201);
  }
}

TEST_F(PersIndTest, BadInputIsRefusedOrRemarkedOnLeaving) {
  MakeKunde(nullptr, 1, 0);
  TfPersInd& f = Pers();
  const int r7201 = Row(f, 7201, 0);
  ASSERT_TRUE(Type(f, r7201, 3, "500"));
  TEntryGrid& g = f.Grid();
  ASSERT_TRUE(g.SetActiveCell(r7201, 3));
  EXPECT_FALSE(g.KeyChar("a"));
  for (char c : std::string("12345678901")) EXPECT_TRUE(g.KeyChar(std::string(1, c)));
  EXPECT_FALSE(g.KeyChar("2"));
  g.StopEditing(false);
  EXPECT_EQ(Felt("1201", 1, 1), 500);
  // A negative deduction: the remark on leaving, and Cancel puts the cursor on page 2.
  ASSERT_TRUE(Type(f, Row(f, 416, 1), 3, "-5.000"));
  f.NoteBook->setCurrentIndex(0);
  ASSERT_EQ(f.FPage, 0);
  Prompt->Answers = {TModalResult::mrCancel};
  EXPECT_FALSE(f.RunLeaveCheck());
  ASSERT_FALSE(Prompt->Questions.empty());
  EXPECT_NE(Prompt->Questions.back().find("50416"), std::string::npos) << Prompt->Questions.back();
  EXPECT_EQ(f.FPage, 1);
  EXPECT_EQ(f.Grid().ActiveRow(), 2);
  EXPECT_EQ(f.Grid().ActiveCol(), 3);
}

TEST_F(PersIndTest, EnterFromTheLastRowsLeadsToPageTwoAndThenCapitalIncome) {
  MakeKunde(Couple, 1, 0);
  WriteFileBytes(Dir.Sandbox.Dir.File("program/Indstillinger/KV.INI"), "[DefaultSetting]\r\nAutoEnter=1\r\n");
  TfPersInd& f = Pers();
  ASSERT_TRUE(f.Grid().SetActiveCell(41, 6));
  f.NextField();
  EXPECT_EQ(f.FPage, 1);
  EXPECT_EQ(f.Grid().ActiveCol(), 6);
  ASSERT_TRUE(f.Grid().SetActiveCell(9, 6));
  Prompt->Answers = {TModalResult::mrYes};
  f.NextField();
  ASSERT_FALSE(Prompt->Questions.empty());
  EXPECT_EQ(Prompt->Questions.back(), "Gå til Kapitalindkomst?");
  auto* k = dynamic_cast<TfKapInd*>(Form->AabentVindue(TVindueArt::KapInd));
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->Grid().ActiveCol(), 6);
  EXPECT_FALSE(Form->WindowJump);
}

// ---- Typing as an accountant types, through the keys ----

// The row of field FieldNo on its page (shown), or 0.
int FieldRow(TfTqZediInd& f, int fieldNo) {
  for (int p = 0; p < static_cast<int>(f.FPages.size()); ++p)
    for (int r = 1; r <= f.RowCapacity; ++r)
      if (f.FPages[p].FieldNos[r - 1] == fieldNo) {
        if (f.FPage != p && f.NoteBook) f.NoteBook->setCurrentIndex(p);
        return r;
      }
  return 0;
}

void KeysInto(TfTqZediInd& f, const std::string& typed, Qt::Key end) {
  TOvcTable& t = f.Table(f.FPage);
  QTest::keyClicks(&t, QString::fromStdString(typed));
  QTest::keyClick(&t, end);
}

void ClickCell(TfTqZediInd& f, int row, int col) {
  TOvcTable& t = f.Table(f.FPage);
  const QRect rect = t.visualRect(t.model()->index(row, col));
  QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, rect.center());
}

// "1.234,50" in a whole-kroner cell is taken as 1.235 kroner; "10." is told with the format of
// an amount and the edit stays for the user to mend; no close or move is silently refused.
TEST_F(PersIndTest, OereAreTakenAndAnUnreadableAmountIsToldInCapitalIncome) {
  MakeKunde(Couple, 1, 0);
  auto& k = Open<TfKapInd>(TVindueArt::KapInd);
  const int row = FieldRow(k, 483);
  ASSERT_GT(row, 0);
  k.Table(k.FPage).setFocus();
  ASSERT_TRUE(k.Grid().SetActiveCell(row, 6));
  KeysInto(k, "1.234,50", Qt::Key_Return);
  EXPECT_EQ(Felt("0483", 2, 1), 1235);
  EXPECT_FALSE(k.Grid().Editing());
  Prompt->Messages.clear();
  ASSERT_TRUE(k.Grid().SetActiveCell(row, 6));
  KeysInto(k, "10.", Qt::Key_Tab);
  EXPECT_TRUE(k.Grid().Editing());
  QApplication::processEvents();
  ASSERT_EQ(Prompt->Messages.size(), 1u);
  EXPECT_EQ(Prompt->Messages[0], "\"10.\" er ikke et beløb.\r\n\r\n" + AmountFormatHint());
  // The close box neither drops the typed text nor does nothing without a word.
  Prompt->Messages.clear();
  EXPECT_FALSE(k.close());
  QApplication::processEvents();
  EXPECT_EQ(Prompt->Messages.size(), 1u);
  EXPECT_TRUE(k.Grid().Editing());
  QTest::keyClick(&k.Table(k.FPage), Qt::Key_Backspace);
  QTest::keyClick(&k.Table(k.FPage), Qt::Key_Return);
  EXPECT_EQ(Felt("0483", 2, 1), 10);
}

// Digits typed through the keys land where the cursor shows: the arrow onto a sub-specification
// box and digits give the amount beside it; page 2 opens on its first cell that takes an entry.
TEST_F(PersIndTest, TypedDigitsLandWhereTheCursorShows) {
  MakeKunde(Couple, 1, 0);
  TfPersInd& f = Pers();
  f.show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  const struct {
    const char* Navn;
    int Side, Tekst, Kolonne;  // where the cursor is put; text number 0: where the page opens
    std::vector<Qt::Key> Foer;
    const char* Taster;
    const char* Felt;
    int Person;
    double Beloeb;
  } cases[] = {
      {"Left from person 1's amount onto the box", 0, 7201, 3, {Qt::Key_Left}, "500", "1201", 1, 500},
      {"Left from person 2's amount onto the box", 0, 7201, 6, {Qt::Key_Left}, "700", "1201", 2, 700},
      {"page 2 as it opens", 1, 0, 0, {}, "900", "0416", 1, 900},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Navn);
    f.NoteBook->setCurrentIndex(c.Side);
    QApplication::processEvents();
    TOvcTable& t = f.Table(c.Side);
    t.setFocus();
    if (c.Tekst) {
      int page = -1;
      ASSERT_TRUE(f.Grid().SetActiveCell(f.FindRowByField(c.Tekst, page), c.Kolonne));
    }
    for (Qt::Key k : c.Foer) QTest::keyClick(&t, k);
    KeysInto(f, c.Taster, Qt::Key_Return);
    EXPECT_EQ(Felt(c.Felt, c.Person, 1), c.Beloeb);
  }
}

// With the focus outside the table and its rows scrolled by the wheel, a click on an amount
// makes that amount the active cell, where the user aimed, and its digits go there.
TEST_F(PersIndTest, AClickAfterAScrollLandsOnTheCellClicked) {
  MakeKunde(Couple, 1, 0);
  TfPersInd& f = Pers();
  f.resize(f.width(), 300);
  f.show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  TOvcTable& t = f.Table(0);
  f.NoteBook->tabBar()->setFocus();
  QApplication::processEvents();
  const int foer = f.Grid().ActiveRow();
  QWheelEvent wheel(QPointF(20, 20), t.viewport()->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -15 * 120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(t.viewport(), &wheel);
  QApplication::processEvents();
  ASSERT_GT(t.verticalScrollBar()->value(), 0);
  // The last row in view whose person 1 amount takes an entry.
  int row = -1;
  for (int r = f.Grid().RowCount() - 1; r > foer && row < 0; --r) {
    const QRect rect = t.visualRect(t.model()->index(r, 3));
    if (f.Grid().CanActivate(r, 3) && rect.top() >= 0 && rect.bottom() < t.viewport()->height()) row = r;
  }
  ASSERT_GT(row, foer);
  ClickCell(f, row, 3);
  EXPECT_EQ(f.Grid().ActiveRow(), row);
  EXPECT_EQ(f.Grid().ActiveCol(), 3);
  KeysInto(f, "321", Qt::Key_Return);
  EXPECT_EQ(f.Grid().Number(row, 3), 321);
}

// Part-year person 1 (an undivided estate whose person 1 died on 30 June, or a person moving
// out): Tab from person 1's amount goes on to person 2's, past the full-year amount computed
// from it; a full-year amount typed over stands out, and person 1's amount typed again brings
// back the computed one.
void PersIndTest_TabPassesTheFullYearColumn(PersIndTest& t, TfPersInd& f, const std::function<double(const char*, int, int)>& felt) {
  (void)t;
  int page = -1;
  const int row = f.FindRowByField(7201, page);
  ASSERT_EQ(page, 0);
  ASSERT_FALSE(f.Grid().IsColHidden(4));
  ASSERT_FALSE(f.Grid().IsColHidden(6));
  f.Table(0).setFocus();
  ASSERT_TRUE(f.Grid().SetActiveCell(row, 3));
  KeysInto(f, "200.000", Qt::Key_Tab);
  EXPECT_EQ(f.Grid().ActiveCol(), 6);
  KeysInto(f, "300.000", Qt::Key_Tab);
  EXPECT_EQ(felt("1201", 2, 1), 300000);
  EXPECT_EQ(felt("1201", 1, 1), 200000);
  const double computed = felt("1201", 1, 2);
  EXPECT_GT(computed, 200000);
  EXPECT_FALSE(f.Grid().View(row, 4).Bold);
  // Typed over: it stays and is marked.
  ClickCell(f, row, 4);
  ASSERT_EQ(f.Grid().ActiveCol(), 4);
  KeysInto(f, "500.000", Qt::Key_Return);
  EXPECT_EQ(felt("1201", 1, 2), 500000);
  EXPECT_TRUE(f.Grid().View(row, 4).Bold);
  EXPECT_EQ(f.Grid().Cell(row, 4).FontColor, TfTqZediInd::cTypedOverColor);
  // The person's amount typed again: the computed amount comes back, unmarked.
  ClickCell(f, row, 3);
  KeysInto(f, "200.000", Qt::Key_Return);
  EXPECT_EQ(felt("1201", 1, 2), computed);
  EXPECT_FALSE(f.Grid().View(row, 4).Bold);
}

// Part-year person 1 (an undivided estate whose person 1 died on 30 June, or a person moving
// out): Tab from person 1's amount goes on to person 2's, past the full-year amount computed
// from it; a full-year amount typed over stands out, and person 1's amount typed again brings
// back the computed one.
TEST_F(PersIndTest, TabFromPersonOneInAnEstatePassesTheFullYearColumnToPersonTwo) {
  MakeKunde([](TStamdataRec& r) {
    r.CivilSt = 1;
    r.DodPerson = 2;
    r.DodSkifte = 2;
    r.DoedDato[0] = r.SkplSlut[0] = EncodeDateNum(30, 6, 2009);
  }, 1, 0);
  PersIndTest_TabPassesTheFullYearColumn(*this, Pers(), [this](const char* nr, int p, int k) { return Felt(nr, p, k); });
}

TEST_F(PersIndTest, TabFromAPartYearPersonPassesTheFullYearColumnToPersonTwo) {
  MakeKunde([](TStamdataRec& r) { r.CivilSt = 1, r.SkplSlut[0] = EncodeDateNum(30, 6, 2009); }, 1, 0);
  PersIndTest_TabPassesTheFullYearColumn(*this, Pers(), [this](const char* nr, int p, int k) { return Felt(nr, p, k); });
}

// ---- The capital explanation ----

class KapForklarTest : public PersIndTest {
protected:
  TfKapForklar& KapFor(int person) {
    auto* w = dynamic_cast<TfKapForklar*>(Form->VisVindue(TVindueArt::KapForklar, person));
    if (!w) throw std::runtime_error("the window did not open");
    return *w;
  }
  // Person's two cells of every block the window shows.
  std::vector<TFeltCelle> Blocks() {
    std::vector<TFeltCelle> v;
    for (const TfKapForklar::TRaekke& r : TfKapForklar::Rows())
      if (r.Blok) v.push_back(Form->Session.Kunde().RecInd.Belob(LeftZeroPad(std::to_string(r.Blok), 4)));
    return v;
  }
};

TEST_F(KapForklarTest, TheStatementOfPersonTwoBalancesWithPrivateConsumption) {
  MakeKunde(Couple, 1, 0);
  TIndRec& rec = Form->Session.Kunde().RecInd;
  rec.Belob("0101").SetBel(1, 1, 777);
  rec.Belob("0011").SetBel(1, 2, 555);
  TfKapForklar& f = KapFor(2);
  const std::vector<TFeltCelle> before = Blocks();
  EXPECT_EQ(f.Caption(), "Kapitalforklaring vedrørende 2009 for Person 2");
  EXPECT_EQ(f.Grid().Cell(0, 0).Text, "Tekst");
  EXPECT_EQ(f.Grid().Cell(1, 3).Text, "PRIMO");
  EXPECT_EQ(f.Grid().Cell(11, 6).Text, "INDTÆGT");
  ASSERT_TRUE(Type(f, 2, 3, "60.000"));
  ASSERT_TRUE(Type(f, 3, 3, "40.000"));
  ASSERT_TRUE(Type(f, 2, 6, "120.000"));
  ASSERT_TRUE(Type(f, 14, 6, "300.000"));
  ASSERT_TRUE(Type(f, 18, 3, "50.000"));
  SaveScreenshot(&f, "kapforklar_person2");
  struct TCell {
    int Row;
    double A, B;
  };
  for (const TCell& c : {TCell{10, 100000, 120000}, TCell{12, 0, 100000}, TCell{29, 230000, 0}, TCell{30, 120000, 0},
                         TCell{31, 400000, 400000}}) {
    SCOPED_TRACE(c.Row);
    EXPECT_EQ(f.Side(c.Row, 1), c.A);
    EXPECT_EQ(f.Side(c.Row, 2), c.B);
    if (c.A) {
      EXPECT_EQ(f.Grid().Number(c.Row, 3), c.A);
    }
  }
  EXPECT_EQ(rec.Belob("0043").GetBel(2, 1), 230000);
  const std::vector<TFeltCelle> after = Blocks();
  ASSERT_EQ(before.size(), after.size());
  for (std::size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(std::memcmp(&before[i].Celle[0], &after[i].Celle[0], 2 * sizeof(before[i].Celle[0])), 0) << i;
  EXPECT_TRUE(Form->IsDataChanged());

  // Less than half a krone is no change.
  Form->SetDataChanged(false);
  f.DataChanged = false;
  TEntryGrid& g = f.Grid();
  ASSERT_TRUE(g.SetActiveCell(2, 3));
  g.SetNumber(2, 3, 60000.4);
  g.OnDoneEdit(2, 3);
  EXPECT_FALSE(f.DataChanged);
  EXPECT_FALSE(Form->IsDataChanged());
  EXPECT_EQ(rec.Belob("0101").GetBel(2, 1), 60000);
}

TEST_F(KapForklarTest, OneSidedRowsRefuseTheOtherSide) {
  MakeKunde(nullptr, 1, 0);
  TfKapForklar& f = KapFor(1);
  for (int row : {18, 19, 20, 21}) {
    SCOPED_TRACE(row);
    EXPECT_TRUE(f.Grid().IsLocked(row, 6));
    EXPECT_TRUE(f.Grid().Cell(row, 5).Invisible);
    Prompt->Messages.clear();
    f.DropOnCell(row, 6, "1.000");
    ASSERT_FALSE(Prompt->Messages.empty());
    EXPECT_EQ(Prompt->Messages.back(), "Beløb kan kun overføres til åbne felter");
  }
  EXPECT_EQ(Form->Session.Kunde().RecInd.Belob("0021").GetBel(1, 2), 0);
  f.DropOnCell(18, 3, "1.000");
  EXPECT_EQ(Form->Session.Kunde().RecInd.Belob("0021").GetBel(1, 1), 1000);
  for (int row : {14, 15, 16}) EXPECT_TRUE(f.Grid().IsLocked(row, 3)) << row;
  EXPECT_TRUE(f.Grid().IsLocked(12, 3));
  // A remark names the row by its text number.
  int page = -1;
  EXPECT_EQ(f.FindRowByField(21043, page), 29);
  EXPECT_EQ(f.FindRowByField(99999, page), 37);
}

TEST_F(KapForklarTest, ASpecificationOfSideBLocksItsCell) {
  MakeKunde(nullptr, 1, 0);
  TfKapForklar& f = KapFor(1);
  ASSERT_TRUE(f.Grid().SetActiveCell(2, 5));
  std::string title;
  EXPECT_TRUE(WithModal([&] { f.WMOpenSubSpec(); }, [&](QWidget* w) {
    auto* s = dynamic_cast<TfUnderSpec3*>(w);
    title = s->SubGridModel.Text(0, 1);
    AddLine(*s, 1, 4000);
    s->TQOk1Click();
  }));
  EXPECT_EQ(title, TfUnderSpec3::KindTitle(11));
  EXPECT_EQ(Form->Session.Kunde().RecInd.Belob("0101").GetBel(1, 2), 4000);
  EXPECT_EQ(Form->Session.Kunde().RecInd.Belob("0101").GetBel(1, 1), 0);
  EXPECT_TRUE(f.Grid().IsLocked(2, 6));
  EXPECT_FALSE(f.Grid().IsLocked(2, 3));
  EXPECT_EQ(f.Grid().Number(10, 6), 4000);
  EXPECT_THROW(TfKapForklar::SpecKind(101, 3), std::invalid_argument);
  EXPECT_EQ(GetKapForklarTekstNr(11), "21011");
  EXPECT_EQ(GetKapForklarTekstNr(108), "21108");
  EXPECT_EQ(GetKapForklarTekstNr(43), "");
}

}  // namespace

// Remark 920 on a deceased person's wage is asked once: leaving the window again on the same
// figures asks nothing, a changed wage asks again, and the main window's close after "Ja" goes on.
TEST_F(PersIndTest, TheEstatesRemark920IsAskedOnceUntilItsFiguresChange) {
  MakeKunde(UndividedEstate1, 1, 200000);
  TfPersInd& f = Pers();
  const auto asked920 = [&] {
    int n = 0;
    for (const std::string& q : Prompt->Questions) n += q.find("   920") != std::string::npos;
    return n;
  };
  Prompt->Answers = {TModalResult::mrYes};
  f.NeedsCheck = true;
  EXPECT_TRUE(f.RunLeaveCheck());
  ASSERT_EQ(asked920(), 1) << ::testing::PrintToString(Prompt->Questions);
  f.NeedsCheck = true;
  EXPECT_TRUE(f.RunLeaveCheck());
  EXPECT_EQ(asked920(), 1) << "answered on these figures";
  ASSERT_TRUE(Type(f, Row(f, 7201, 0), 3, "210.000"));
  Prompt->Answers = {TModalResult::mrYes};
  f.NeedsCheck = true;
  EXPECT_TRUE(f.RunLeaveCheck());
  EXPECT_EQ(asked920(), 2) << "the wage changed";
  // Closing the program with the window open: no remark again, and the close goes on.
  Prompt->Answers = {TModalResult::mrNo};  // not saved
  EXPECT_TRUE(Form->close());
  EXPECT_EQ(asked920(), 2);
}
