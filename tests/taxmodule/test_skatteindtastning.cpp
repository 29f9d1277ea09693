// Taxes paid with the voluntary payments of residual tax, the tax card with its remarks and the
// researcher income, as a user enters them.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTimer>
#include <filesystem>

#include "base/numdate.h"
#include "data/sbemobj.h"
#include "data/sfeltobj.h"
#include "data/sspcobj.h"
#include "indtastningfixture.h"
#include "kit/widgets/entrytable.h"
#include "kit/widgets/tabs.h"
#include "taxcalc/driver/personresultat.h"
#include "taxmodule/entry/ubetskat.h"
#include "taxmodule/entry/ulignind.h"
#include "taxmodule/entry/upersind.h"
#include "taxmodule/entry/ufrivilligindbetalingafrestskat.h"
#include "taxmodule/entry/uforskerind.h"
#include "taxmodule/entry/uskatkor.h"
#include "taxmodule/entry/uskkobem.h"

namespace {

uint16_t Dato(const char* text) { return StrToDateNum(text); }

// ---- Voluntary payments of residual tax ----

class FrivilligTest : public ::testing::Test {
protected:
  void SetUp() override { EnsureQtApp(); }
  // The window on Lines with the residual tax, as the taxes paid window opens it.
  std::unique_ptr<TfFrivilligIndbetalingAfRestskat> Open(double restskat) {
    std::unique_ptr<TfFrivilligIndbetalingAfRestskat> w(CreateForm<TfFrivilligIndbetalingAfRestskat>(nullptr));
    w->Setup("Frivillige indbetalinger", 1, Lines, restskat);
    return w;
  }
  static void AddLine(TSSpcFelt0Obj& lines, const char* dato, double beloeb) {
    auto l = std::make_unique<TSSpcFrivilligIndbetalingAfRestskatObj>();
    l->Dato = Dato(dato);
    l->Indbetaling = beloeb;
    lines.AddLine(std::move(l));
  }
  // Keys typed into a cell of the payments grid, then the cell left.
  static bool Type(TfFrivilligIndbetalingAfRestskat& w, int row, int col, const std::string& text) {
    TEntryGrid& g = w.SubGrid;
    if (!g.SetActiveCell(row, col)) return false;
    bool all = true;
    for (char c : text) all = g.KeyChar(std::string(1, c)) && all;
    g.StopEditing(true);
    return all;
  }
  static std::vector<std::string> Line(TfFrivilligIndbetalingAfRestskat& w, int row) {
    std::vector<std::string> v;
    for (int c = 0; c < 5; ++c) v.push_back(w.SubGrid.Text(row, c));
    return v;
  }
  TSettingsSandbox Sandbox;
  std::shared_ptr<TScriptedPrompt> Prompt = std::make_shared<TScriptedPrompt>();
  TPromptOverride PromptScope{Prompt};
  TSSpcFelt0Obj Lines;
};

TEST_F(FrivilligTest, TheLineFollowsWhatIsTypedAndRefusesWhatDoesNotRead) {
  struct TCase {
    const char* Name;
    int Col;
    const char* Typed;
    std::vector<std::string> Expected;  // rest, date, instalment, interest, payment
  };
  const TCase cases[] = {
      {"opened", 0, "", {"10.000", "01.01.2010", "10.000", "1", "10.001"}},
      {"last day of the period", 1, "01072010", {"10.000", "01.07.2010", "10.000", "229", "10.229"}},
      {"day after the period", 1, "02072010", {"10.000", "01.01.2010", "10.000", "1", "10.001"}},
      {"no such date", 1, "31022010", {"10.000", "01.01.2010", "10.000", "1", "10.001"}},
      // 10.000 for 73 days at 4,6 % is 92 on paper; the product lands a hair below it and is cut
      // to 91, as the kernel's recalculation cuts it when it writes field 1014.
      {"a hair below a whole krone", 1, "14032010", {"10.000", "14.03.2010", "10.000", "91", "10.091"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto w = Open(10000);
    EXPECT_EQ(w->Caption(), "Frivillige indbetalinger af restskat for person 1");
    EXPECT_EQ(w->SubGrid.Text(0, 3), "Rente 4,6% p.a.");
    if (c.Col) { ASSERT_TRUE(Type(*w, 1, c.Col, c.Typed)); }
    EXPECT_EQ(Line(*w, 1), c.Expected);
  }
  auto w = Open(10000);
  w->show();
  SaveScreenshot(w.get(), "frivilligindbetaling");
  ASSERT_TRUE(Type(*w, 1, 1, "01072010"));
  EXPECT_EQ(w->List.Indbetalinger[0].Dage, 182);
  ASSERT_TRUE(Type(*w, 1, 4, "10000"));
  EXPECT_EQ(Line(*w, 1), (std::vector<std::string>{"10.000", "01.07.2010", "9.776", "224", "10.000"}));
  ASSERT_TRUE(Type(*w, 1, 1, "14032010"));
  ASSERT_TRUE(Type(*w, 1, 2, "12500"));
  EXPECT_EQ(w->SubGrid.Text(1, 3), "114");
  // A sign is no digit: the payment cell refuses it at the keystroke.
  ASSERT_TRUE(w->SubGrid.SetActiveCell(1, 4));
  EXPECT_FALSE(w->SubGrid.KeyChar("-"));
  EXPECT_FALSE(w->SubGrid.KeyChar("a"));
  w->SubGrid.StopEditing(false);
  // A cleared cell is no amount: the instalment and the payment stay as stored and show again.
  const std::vector<std::string> before = Line(*w, 1);
  for (int col : {2, 4}) {
    SCOPED_TRACE(col);
    ASSERT_TRUE(w->SubGrid.SetActiveCell(1, col));
    ASSERT_TRUE(w->SubGrid.StartEditing());
    while (!w->SubGrid.EditText().empty()) ASSERT_TRUE(w->SubGrid.Command(ccBackspace));
    w->SubGrid.StopEditing(true);
    ASSERT_TRUE(w->SubGrid.SetActiveCell(1, 1));
    EXPECT_EQ(Line(*w, 1), before);
  }
}

TEST_F(FrivilligTest, OkStoresTheLinesByDateAndTheTotalsGoIntoBothCells) {
  auto w = Open(10000);
  ASSERT_TRUE(Type(*w, 1, 1, "15032010"));
  w->InsBtnClick();
  ASSERT_EQ(w->List.GetFrivilligeIndbetalingerCount(), 2);
  EXPECT_EQ(w->SubGrid.Text(2, 1), "16.03.2010");
  // The first line paid off the whole residual tax: nothing is left to propose.
  EXPECT_EQ(w->SubGrid.Text(2, 2), "0");
  ASSERT_TRUE(Type(*w, 2, 1, "01022010"));
  ASSERT_TRUE(Type(*w, 2, 4, "500"));
  ASSERT_TRUE(w->OkBtnClick());
  ASSERT_EQ(Lines.Count(), 2);
  const auto* first = dynamic_cast<const TSSpcFrivilligIndbetalingAfRestskatObj*>(Lines.GetLine(0));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Dato, Dato("01.02.2010"));
  EXPECT_EQ(first->Indbetaling, 500);
  TFeltCelle f1019{}, f1014{};
  EXPECT_TRUE(w->StoreTotals(f1019, f1014));
  EXPECT_EQ(f1019.GetBel(1, 1), w->List.SumIndbetaling);
  EXPECT_EQ(f1019.GetBel(1, 2), w->List.SumIndbetaling);
  EXPECT_EQ(f1014.GetBel(1, 1), w->List.SumRente);
  EXPECT_EQ(f1014.GetBel(1, 2), w->List.SumRente);
  EXPECT_EQ(f1019.GetBel(2, 1), 0);
}

TEST_F(FrivilligTest, ARefundProposesNoNegativePayment) {
  auto w = Open(-500);
  ASSERT_EQ(w->List.GetFrivilligeIndbetalingerCount(), 1);
  EXPECT_EQ(w->List.Indbetalinger[0].Afdrag, 0);
  EXPECT_EQ(w->SumGrid.Text(1, 0), "-500");
  ASSERT_TRUE(w->OkBtnClick());
  EXPECT_EQ(Lines.Count(), 0) << "an empty line is not stored";
}

TEST_F(FrivilligTest, AStoredLineOutsideThePeriodIsRefusedOnOkAndTheWindowStays) {
  AddLine(Lines, "02.07.2010", 700);
  AddLine(Lines, "01.03.2010", 300);
  auto w = Open(1000);
  EXPECT_EQ(w->SubGrid.Text(1, 1), "02.07.2010");
  EXPECT_FALSE(w->OkBtnClick());
  ASSERT_FALSE(Prompt->Messages.empty());
  EXPECT_NE(Prompt->Messages.back().find("02.07.2010"), std::string::npos) << Prompt->Messages.back();
  ASSERT_EQ(Lines.Count(), 2);
  EXPECT_EQ(dynamic_cast<const TSSpcFrivilligIndbetalingAfRestskatObj*>(Lines.GetLine(0))->Dato, Dato("02.07.2010"));
  // Moved into the period it is taken.
  ASSERT_TRUE(Type(*w, 1, 1, "01072010"));
  EXPECT_TRUE(w->OkBtnClick());
  EXPECT_EQ(dynamic_cast<const TSSpcFrivilligIndbetalingAfRestskatObj*>(Lines.GetLine(1))->Dato, Dato("01.07.2010"));
}

TEST_F(FrivilligTest, DeleteEmptiesTheLineAndDeleteAllLeavesNone) {
  AddLine(Lines, "01.03.2010", 300);
  AddLine(Lines, "15.03.2010", 400);
  auto w = Open(1000);
  ASSERT_TRUE(w->SubGrid.SetActiveCell(2, 1));
  w->DelBtnClick();
  EXPECT_EQ(Line(*w, 2)[1], "01.01.2010");
  EXPECT_EQ(Line(*w, 2)[4], "0");
  w->InsBtnClick();
  EXPECT_EQ(w->List.GetFrivilligeIndbetalingerCount(), 2) << "the emptied line went, a new one came";
  EXPECT_EQ(w->SubGrid.Text(2, 1), "02.03.2010");
  Prompt->Answers = {TModalResult::mrYes};
  w->DelAllBtnClick();
  EXPECT_EQ(w->ModalResult(), TModalResult::mrOk);
  EXPECT_EQ(Lines.Count(), 0);
}

// ---- The entry windows ----

class SkatteIndtastningTest : public IndtastningTest {
protected:
  static void Researcher1(TStamdataRec& r) { r.Pgf48E[0] = 1; }
  static void CoupleResearcher2(TStamdataRec& r) { r.CivilSt = 1, r.Pgf48E[1] = 1; }
  uint8_t Byte(const char* nr, int person) { return Form->Session.Kunde().RecInd.Bytes(nr).Value[person - 1]; }
  static void Close(QWidget& w) {
    ASSERT_TRUE(w.close());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

TEST_F(SkatteIndtastningTest, TaxesPaidHasItsRowsAndTheResearchersOnlyWithTheScheme) {
  EXPECT_EQ(TfBetZediInd::Rows(false).size(), 37u);
  EXPECT_EQ(TfBetZediInd::Rows(true).size(), 43u);
  MakeKunde(nullptr);
  Form->Session.Kunde().RecInd.Bytes("2113") = TBytePlads{{0, 0}};
  TfBetZediInd& f = Open<TfBetZediInd>(TVindueArt::BetZediInd);
  SaveScreenshot(&f, "betzediind_enlig");
  EXPECT_EQ(f.FPages[0].RowLimit, 38);
  EXPECT_EQ(f.Grid().Cell(1, 0).Text, "BETALTE SKATTER");
  EXPECT_TRUE(f.Grid().IsLocked(1, 3));
  const int r1019 = f.FindRowByField(1019);
  EXPECT_NE(f.Grid().Cell(r1019, 0).Text.find(" (tryk på underspecifikationsknappen)"), std::string::npos);
  EXPECT_TRUE(f.Grid().IsLocked(r1019, 3));
  EXPECT_EQ(f.FindRowByField(2113), 36);
  EXPECT_EQ(f.Grid().Cell(36, 3).Text, "Nej");
  Close(f);
  MakeKunde(Researcher1);
  TfBetZediInd& r = Open<TfBetZediInd>(TVindueArt::BetZediInd);
  EXPECT_EQ(r.FPages[0].RowLimit, 44);
  for (auto [row, tekst] : {std::pair{4, 1135}, {5, 1136}, {26, 6358}, {27, 7358}, {36, 6357}, {37, 7357}})
    EXPECT_EQ(r.FPages[0].TextNos[row - 1], tekst) << row;
}

TEST_F(SkatteIndtastningTest, TaxesPaidStoresTheEnteredAmountAsTheFullYearAndTheChoices) {
  for (auto stam : {std::function<void(TStamdataRec&)>{}, std::function<void(TStamdataRec&)>{PartYear1}}) {
    MakeKunde(stam);
    Form->Session.Kunde().RecInd.Bytes("2113") = TBytePlads{{0, 0}};
    TfBetZediInd& f = Open<TfBetZediInd>(TVindueArt::BetZediInd);
    const int row = f.FindRowByField(1131);
    ASSERT_TRUE(Type(f, row, 3, "1.000"));
    EXPECT_EQ(Felt("1131", 1, 1), 1000);
    EXPECT_EQ(Felt("1131", 1, 2), 1000);
    Form->SetDataChanged(false);
    const int ja = f.FindRowByField(2113);
    ASSERT_TRUE(f.Grid().SetActiveCell(ja, 3));
    ASSERT_TRUE(f.Grid().KeyChar("j"));
    EXPECT_EQ(Byte("2113", 1), 1);
    EXPECT_EQ(Byte("2114", 1), 0);
    EXPECT_TRUE(Form->IsDataChanged());
    Close(f);
  }
}

TEST_F(SkatteIndtastningTest, TheVoluntaryPaymentsComeBackAsFieldsAndTheInterestShowsNegated) {
  MakeKunde(nullptr);
  TfBetZediInd& f = Open<TfBetZediInd>(TVindueArt::BetZediInd);
  double rest = -1;
  f.ShowPayments = [&rest](TfFrivilligIndbetalingAfRestskat& w) {
    rest = w.List.Restskat;
    w.List.Indbetalinger.clear();
    // 4.360 paid off on 01.07.2010 carries 100 of interest.
    w.List.AddAfdrag(StrToDateNum("01.07.2010"), 4360);
    return w.OkBtnClick();
  };
  const int r1019 = f.FindRowByField(1019), r1014 = f.FindRowByField(1014);
  ASSERT_TRUE(f.Grid().SetActiveCell(r1019, 2));
  f.ShowData();
  EXPECT_EQ(rest, Form->Session.ResultatRecords()->BResult[1].Rest);
  EXPECT_EQ(Felt("1019", 1, 1), 4460);
  EXPECT_EQ(Felt("1019", 1, 2), 4460);
  EXPECT_EQ(Felt("1014", 1, 1), 100);
  EXPECT_EQ(f.Grid().Number(r1014, 3), -100);
  EXPECT_TRUE(f.Grid().Cell(r1019, 2).Checked);
  EXPECT_EQ(Form->Session.ZediKunde().KundeObj->IndObj->Frivillige->GetIndbetalinger(1).Count(), 1);
  SaveScreenshot(&f, "betzediind_frivillige");

  // A refused computation still lets the payments be typed, on the last computation's residual
  // tax; closing without OK keeps what was stored.
  const double sidste = Form->Session.ResultatRecords()->BResult[1].Rest;
  f.Compute = [] { return false; };
  bool shown = false;
  rest = -1;
  f.ShowPayments = [&shown, &rest](TfFrivilligIndbetalingAfRestskat& w) {
    shown = true;
    rest = w.List.Restskat;
    return false;
  };
  ASSERT_TRUE(f.Grid().SetActiveCell(r1019, 2));
  f.ShowData();
  EXPECT_TRUE(shown);
  EXPECT_EQ(rest, sidste);
  EXPECT_TRUE(f.Grid().Cell(r1019, 2).Checked);
  EXPECT_EQ(Felt("1019", 1, 1), 4460);
}

TEST_F(SkatteIndtastningTest, ANegativeTaxPaidIsRemarkedAndCancelGoesToItsRow) {
  MakeKunde(nullptr);
  TfBetZediInd& f = Open<TfBetZediInd>(TVindueArt::BetZediInd);
  const int row = f.FindRowByField(1006);
  ASSERT_TRUE(Type(f, row, 3, "-100"));
  ASSERT_TRUE(f.Grid().SetActiveCell(3, 3));
  EXPECT_FALSE(f.Grid().KeyChar("x"));
  Prompt->Answers = {TModalResult::mrCancel};
  EXPECT_FALSE(f.RunLeaveCheck());
  ASSERT_FALSE(Prompt->Questions.empty());
  EXPECT_NE(Prompt->Questions.back().find("51006"), std::string::npos) << Prompt->Questions.back();
  EXPECT_EQ(f.Grid().ActiveRow(), row);
  EXPECT_EQ(f.Grid().ActiveCol(), 3);
}

// "Nej" to "Er data ok?": the deductions, personal income, capital, shares and researcher windows
// let the user leave and ask again next time; remark 920 and the later windows keep the user.
TEST_F(SkatteIndtastningTest, NoToAnAdvisoryRemarkLeavesOrStaysByWindow) {
  const auto deceased = [](TStamdataRec& r) {
    r.CivilSt = 1;
    r.DodPerson = 2;
    r.DodSkifte = 2;
    r.DoedDato[0] = EncodeDateNum(30, 6, 2009);
  };
  struct TCase {
    const char* Name;
    std::function<void(TStamdataRec&)> Stam;
    double Loen;
    std::vector<const char*> Fields;  // filled for both persons once the window is open
    TVindueArt Art;
    const char* Remark;
    bool Leaves;
  };
  const TCase cases[] = {
      {"deductions", nullptr, 400000, {"0281", "0439"}, TVindueArt::LignInd, "  300", true},
      {"B-income", deceased, 0, {"0207"}, TVindueArt::PersInd, "  921", true},
      {"wage", deceased, 200000, {}, TVindueArt::PersInd, "  920", false},
      {"taxes paid", deceased, 200000, {}, TVindueArt::BetZediInd, "  920", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    MakeKunde(c.Stam, 1, c.Loen);
    auto* f = dynamic_cast<TfTqZediInd*>(Form->VisVindue(c.Art));
    ASSERT_NE(f, nullptr);
    for (const char* nr : c.Fields)
      for (int p = 1; p <= 2; ++p) Form->Session.Kunde().RecInd.Belob(nr).SetBel(p, 1, 5000);
    const int row = f->Grid().ActiveRow(), col = f->Grid().ActiveCol();
    Prompt->Questions.clear();
    Prompt->Answers = {TModalResult::mrNo};
    f->NeedsCheck = true;
    EXPECT_EQ(f->RunLeaveCheck(), c.Leaves);
    ASSERT_EQ(Prompt->Questions.size(), 1u) << ::testing::PrintToString(Prompt->Questions);
    EXPECT_NE(Prompt->Questions[0].find(std::string(c.Remark) + ". "), std::string::npos) << Prompt->Questions[0];
    EXPECT_NE(Prompt->Questions[0].find("Er data ok?"), std::string::npos);
    EXPECT_TRUE(f->NeedsCheck) << "asked again on the next leave";
    if (c.Leaves) {
      EXPECT_EQ(f->Grid().ActiveRow(), row);
      EXPECT_EQ(f->Grid().ActiveCol(), col);
      Prompt->Answers = {TModalResult::mrNo};
      EXPECT_TRUE(f->RunLeaveCheck());
      EXPECT_EQ(Prompt->Questions.size(), 2u);
    } else if (c.Art == TVindueArt::PersInd) {
      int page = -1;
      EXPECT_EQ(f->Grid().ActiveRow(), f->FindRowByField(7201, page));
    }
    Prompt->Answers = {TModalResult::mrYes, TModalResult::mrYes};
    Close(*f);
  }
}

TEST_F(SkatteIndtastningTest, TheTaxCardKeepsItsDatesChoicesAndAmounts) {
  MakeKunde(Couple, 2);
  TfZediKortInd& f = Open<TfZediKortInd>(TVindueArt::ZediKortInd);
  SaveScreenshot(&f, "zedikortind_par");
  EXPECT_EQ(f.Grid().Cell(7, 0).Text, "A-INDKOMST OG BETALT KILDESKAT");
  EXPECT_EQ(f.Grid().Cell(5, 6).Text, "Standard");
  ASSERT_TRUE(f.Grid().SetActiveCell(5, 6));
  ASSERT_TRUE(f.Grid().KeyChar("f"));
  EXPECT_EQ(Byte("0340", 2), 2);
  EXPECT_EQ(Byte("0340", 1), 0);
  ASSERT_TRUE(Type(f, 1, 3, "17.06.2009"));
  EXPECT_EQ(Form->Session.Kunde().RecInd.Dato("0366").Value[0], StrToDateNum("17.06.2009"));
  ASSERT_TRUE(Type(f, 8, 3, "12.000"));
  EXPECT_EQ(Felt("0360", 1, 1), 12000);
  EXPECT_EQ(Felt("0360", 1, 2), 12000);
  Close(f);
  // A copy: the open customer's lock keeps the tool out of its file.
  const std::string copy = Dir.DataFile("20001.9D1");
  std::filesystem::copy_file(Form->KundeSti(), copy, std::filesystem::copy_options::overwrite_existing);
  std::ostringstream out, err;
  EXPECT_EQ(RunKvcalc({copy, "--print", "0366/1"}, out, err), 0) << err.str();
  EXPECT_NE(out.str().find("17.06.2009"), std::string::npos) << out.str();
}

// The pop-up menu fills a card dated 1 July from the year's figures: the entries typed before
// are replaced by half a year's A-income and the withholding and instalments due by then.
TEST_F(SkatteIndtastningTest, TheTaxCardIsFilledFromTheYearsFigures) {
  MakeKunde(nullptr, 2);
  TfZediKortInd& f = Open<TfZediKortInd>(TVindueArt::ZediKortInd);
  ASSERT_TRUE(Type(f, 1, 3, "01.07.2009"));
  ASSERT_TRUE(Type(f, 9, 3, "5.000"));   // 0353, typed by hand
  ASSERT_TRUE(Type(f, 14, 3, "7.000"));  // 1134
  ASSERT_TRUE(f.Grid().SetActiveCell(8, 3));
  f.miUdfyld->trigger();
  double a = 0;
  for (const char* nr : {"0201", "0272", "0294", "0311", "0243", "0256", "0260"}) a += Felt(nr, 1, 1);
  ASSERT_GT(a, 0);
  const double expected = RoundDecimals(0, a / 365 * 181);
  EXPECT_EQ(Felt("0360", 1, 1), expected);
  EXPECT_EQ(Felt("0360", 1, 2), expected);
  EXPECT_EQ(Felt("0353", 1, 1), 0) << "no C-income: the typed amount is gone";
  EXPECT_GT(Felt("1131", 1, 1), 0) << "withholding on half a year's wage";
  EXPECT_NE(Felt("1134", 1, 1), 7000);
  EXPECT_EQ(f.Grid().Cell(8, 3).Number, expected) << "the rows show the filled amounts";
  EXPECT_EQ(Form->Session.Kunde().RecInd.Dato("0366").Value[0], StrToDateNum("01.07.2009"));
  EXPECT_TRUE(Form->IsDataChanged());
}

TEST_F(SkatteIndtastningTest, AnUnreadableDateIsWarnedAndKeepsTheTaxCardOpen) {
  MakeKunde(nullptr, 2);
  TfZediKortInd& f = Open<TfZediKortInd>(TVindueArt::ZediKortInd);
  ASSERT_TRUE(Type(f, 1, 3, "17.6"));
  QApplication::processEvents();
  ASSERT_FALSE(Prompt->Messages.empty());
  EXPECT_NE(Prompt->Messages.back().find("Dato eller datoformat er ikke korrekt"), std::string::npos);
  const std::size_t warned = Prompt->Messages.size();
  ASSERT_TRUE(f.Grid().SetActiveCell(8, 3));
  f.activateWindow();
  EXPECT_FALSE(f.close());
  EXPECT_GT(Prompt->Messages.size(), warned);
  EXPECT_EQ(f.Grid().ActiveRow(), 1);
  EXPECT_EQ(f.Grid().ActiveCol(), 3);
  // A single person's hidden date is not checked.
  ASSERT_TRUE(Type(f, 1, 3, "17.06.2009"));
  f.FGridDateTexts[2] = f.FDateTexts[2] = "";
  int col = 0, row = 0;
  EXPECT_TRUE(f.CheckDates(col, row));
}

TEST_F(SkatteIndtastningTest, TheTaxCardShowsOnlyThePersonsColumns) {
  struct TCase {
    std::function<void(TStamdataRec&)> Stam;
    uint8_t Type;
    std::vector<int> Shown;
  };
  const TCase cases[] = {{nullptr, 2, {3}},
                         {PartYear1, 2, {3}},
                         {Couple, 2, {3, 6}},
                         {[](TStamdataRec& r) { Couple(r), PartYear1(r); }, 2, {3, 6}},
                         {Couple, 1, {3, 6}}};
  for (const TCase& c : cases) {
    MakeKunde(c.Stam, c.Type);
    auto* w = dynamic_cast<TfZediKortInd*>(Form->VisVindue(TVindueArt::ZediKortInd));
    ASSERT_NE(w, nullptr);
    std::vector<int> shown;
    for (int col : {3, 4, 6, 7, 8})
      if (!w->Grid().IsColHidden(col)) shown.push_back(col);
    EXPECT_EQ(shown, c.Shown);
    EXPECT_EQ(w->Grid().Cell(8, 1).Text, "360");
    Close(*w);
  }
}

TEST_F(SkatteIndtastningTest, TheRemarksAreKeptPerPersonAndCancelChangesNothing) {
  const std::string path = MakeKunde(Couple, 2);
  TfZediKortInd& f = Open<TfZediKortInd>(TVindueArt::ZediKortInd);
  auto fill = [](TfZediKortBem& w, const char* prefix) {
    for (int p = 0; p < 2; ++p)
      for (int i = 0; i < 8; ++i) w.Edits[p][i]->setText(QString("%1 %2.%3").arg(prefix).arg(p + 1).arg(i + 1));
  };
  int page = 0;
  f.ShowRemarks = [&](TfZediKortBem& w) {
    page = w.BemNoteBook->currentIndex();
    SaveScreenshot(&w, "zedikortbem");
    fill(w, "Linje");
    return true;
  };
  ASSERT_TRUE(f.Grid().SetActiveCell(8, 6));
  Form->SetDataChanged(false);
  f.BemBtnClick();
  EXPECT_EQ(page, 1);
  EXPECT_TRUE(Form->IsDataChanged());
  f.ShowRemarks = [&](TfZediKortBem& w) {
    fill(w, "Annulleret");
    return false;
  };
  f.BemBtnClick();
  Close(f);
  MakeForm();
  Form->OpenKunde(path, true);
  const TSBemObj& bem = *Form->Session.ZediKunde().KundeObj->BemObj;
  for (int p = 1; p <= 2; ++p)
    for (int i = 1; i <= 4; ++i) {
      EXPECT_EQ(bem.GetBem(p, i).GetValue(), "Linje " + std::to_string(p) + "." + std::to_string(i));
      EXPECT_EQ(bem.GetArbg(p, i).GetValue(), "Linje " + std::to_string(p) + "." + std::to_string(i + 4));
    }
  // One person: the second page is closed and its texts stay.
  TfZediKortBem w;
  w.LoadTexts(Form->Session, 2, false);
  EXPECT_FALSE(w.BemNoteBook->isTabEnabled(1));
  EXPECT_EQ(w.BemNoteBook->currentIndex(), 0);
  EXPECT_TRUE(w.Edits[1][0]->text().isEmpty());
  w.Edits[1][0]->setText("Ny");
  w.StoreTexts();
  EXPECT_EQ(bem.GetBem(2, 1).GetValue(), "Linje 2.1");
}

TEST_F(SkatteIndtastningTest, TheResearcherChoosesTheRatePerPersonInTheShownColumns) {
  MakeKunde(CoupleResearcher2);
  TfForskerInd& f = Open<TfForskerInd>(TVindueArt::ForskerInd);
  SaveScreenshot(&f, "forskerind_person2");
  EXPECT_TRUE(f.Grid().IsColHidden(3)) << "person 1 is not covered by the scheme";
  EXPECT_EQ(f.Grid().ActiveCol(), 6);
  EXPECT_EQ(f.Grid().Cell(1, 6).Text, "25%");
  EXPECT_TRUE(f.Grid().Cell(1, 5).Invisible);
  Form->SetDataChanged(false);
  ASSERT_TRUE(f.Grid().SetActiveCell(1, 6));
  ASSERT_TRUE(f.Grid().KeyChar("3"));
  EXPECT_EQ(Byte("0727", 2), 1);
  EXPECT_TRUE(Form->IsDataChanged());
  Close(f);

  struct TCase {
    int Layout;
    std::vector<int> Shown;
  };
  // A single part-year person (layout 1) keeps the full-year column 4; a couple is shown with
  // both persons' amount columns and no full-year columns (3, and 11 with the line codes).
  for (const TCase& c : {TCase{1, {3, 4}}, TCase{3, {3, 6}}, TCase{4, {3, 6}}, TCase{5, {3, 6}},
                         TCase{11, {3, 6, 8}}}) {
    SCOPED_TRACE(c.Layout);
    MakeKunde([](TStamdataRec& r) { r.CivilSt = 1, r.Pgf48E[0] = r.Pgf48E[1] = 1; });
    std::unique_ptr<TfForskerInd> w(new TfForskerInd(Form.get(), Form->Session, c.Layout, false, 0, false, false));
    if (c.Layout == 1) w->FPersonPresent[2] = false;
    w->EnsureCreated();
    std::vector<int> shown;
    for (int col : {3, 4, 6, 7, 8})
      if (!w->Grid().IsColHidden(col)) shown.push_back(col);
    EXPECT_EQ(shown, c.Shown);
    // The single person's full-year column is open for entry.
    if (c.Layout == 1) {
      for (int r = 2; r <= 7; ++r) EXPECT_FALSE(w->Grid().Cell(r, 4).Locked) << r;
    }
  }
  // A part-year spouse, the window opened from the main window's menu: no full-year column, and
  // the amount typed stands as the entered and the full-year amount, nothing converting here.
  MakeKunde([](TStamdataRec& r) {
    r.CivilSt = 1, r.Pgf48E[0] = r.Pgf48E[1] = 1;
    r.SkplStart[1] = EncodeDateNum(1, 7, 2009);
  });
  QAction* menu = Form->Handling("actForskerInd");
  ASSERT_TRUE(menu && menu->isEnabled());
  menu->trigger();
  auto* s = dynamic_cast<TfForskerInd*>(Form->AabentVindue(TVindueArt::ForskerInd));
  ASSERT_NE(s, nullptr);
  SaveScreenshot(s, "forskerind_delaar_aegtefaelle");
  EXPECT_TRUE(s->Grid().IsColHidden(4));
  EXPECT_TRUE(s->Grid().IsColHidden(7));
  EXPECT_FALSE(s->Grid().IsColHidden(3));
  EXPECT_FALSE(s->Grid().IsColHidden(6));
  ASSERT_TRUE(Type(*s, 2, 6, "4000"));
  EXPECT_EQ(Felt("0334", 2, 1), 4000);
  EXPECT_EQ(Felt("0334", 2, 2), 4000);
}

// After the researcher's contribution specification its cell says whether it has lines when
// the dialog was accepted, and keeps its mark when it was not.
TEST_F(SkatteIndtastningTest, TheResearchersContributionSpecificationMarksItsCell) {
  MakeKunde(Researcher1);
  TfForskerInd& f = Open<TfForskerInd>(TVindueArt::ForskerInd);
  int row = 0;
  for (int r = 1; r <= f.RowCapacity && !row; ++r)
    if (f.FPages[0].FieldNos[r - 1] == 334) row = r;
  ASSERT_GT(row, 0);
  struct TStep {
    bool Accepted, HasLines;
    uint8_t Mark;
  };
  for (const TStep& s : {TStep{true, true, cSubSpecLines}, TStep{false, false, cSubSpecLines},
                         TStep{true, false, cSubSpecNone}}) {
    SCOPED_TRACE(std::to_string(s.Accepted) + std::to_string(s.HasLines));
    f.OpenContributionSpec = [s](int, int, int, bool& hasLines) {
      hasLines = s.HasLines;
      return s.Accepted;
    };
    ASSERT_TRUE(f.Grid().SetActiveCell(row, 2));
    f.ShowData();
    EXPECT_EQ(f.FGridStates[row - 1].SubSpec1, s.Mark);
    EXPECT_EQ(f.FPages[0].RowStates[row - 1].SubSpec1, s.Mark);
  }
}

TEST_F(SkatteIndtastningTest, EnterFromTheLastResearcherRowLeadsToTaxesPaid) {
  MakeKunde(Researcher1);
  WriteFileBytes(Dir.Sandbox.Dir.File("program/Indstillinger/KV.INI"), "[DefaultSetting]\r\nAutoEnter=1\r\n");
  TfForskerInd& f = Open<TfForskerInd>(TVindueArt::ForskerInd);
  ASSERT_TRUE(f.Grid().SetActiveCell(7, 3));
  Prompt->Answers = {TModalResult::mrYes};
  f.NextField();
  ASSERT_FALSE(Prompt->Questions.empty());
  EXPECT_EQ(Prompt->Questions.back(), "Gå til Betalte skatter?");
  auto* bet = dynamic_cast<TfBetZediInd*>(Form->AabentVindue(TVindueArt::BetZediInd));
  ASSERT_NE(bet, nullptr);
  EXPECT_EQ(bet->Grid().ActiveCol(), 3);
  EXPECT_FALSE(Form->WindowJump);
}

TEST_F(SkatteIndtastningTest, AResearcherRemarkPutsTheCursorOnItsRow) {
  MakeKunde(Researcher1, 2);
  TfForskerInd& f = Open<TfForskerInd>(TVindueArt::ForskerInd);
  ASSERT_TRUE(Type(f, 7, 3, "100"));
  ASSERT_TRUE(f.Grid().SetActiveCell(2, 3));
  Prompt->Answers = {TModalResult::mrCancel};
  EXPECT_FALSE(f.RunLeaveCheck());
  ASSERT_FALSE(Prompt->Questions.empty());
  EXPECT_NE(Prompt->Questions.back().find("20183"), std::string::npos) << Prompt->Questions.back();
  EXPECT_EQ(f.Grid().ActiveRow(), 7);
}

TEST_F(SkatteIndtastningTest, EntriesReachTheComputationAsTheToolSetsThem) {
  struct TCase {
    const char* Name;
    std::function<void(TStamdataRec&)> Stam;
    uint8_t Type;
    TVindueArt Art;
    int Row;
    const char* Field;
    const char* Amount;
    std::vector<std::pair<const char*, bool>> Results;  // the member, and whether the entry changes it
  };
  const TCase cases[] = {
      {"betalte skatter", nullptr, 1, TVindueArt::BetZediInd, 3, "1131", "10000", {{"BetaltZedi/1", true}, {"Rest/1", true}}},
      {"skattekort", nullptr, 2, TVindueArt::ZediKortInd, 8, "0360", "300000", {{"TraekPct/1", false}, {"0360/1/2", true}}},
      {"forsker", Researcher1, 1, TVindueArt::ForskerInd, 2, "0334", "50000", {{"Forskerskat1/1", true}, {"Rest/1", true}}},
  };
  namespace fs = std::filesystem;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string path = MakeKunde(c.Stam, c.Type);
    const std::string before = Dir.DataFile("20001.9D1"), after = Dir.DataFile("30001.9D1");
    fs::copy_file(path, before, fs::copy_options::overwrite_existing);
    std::vector<std::string> without;
    for (const auto& [result, changes] : c.Results) without.push_back(Compute(before, {}, result));
    auto* w = dynamic_cast<TfTqZediInd*>(Form->VisVindue(c.Art));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Type(*w, c.Row, 3, c.Amount));
    ASSERT_TRUE(w->close());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fs::copy_file(path, after, fs::copy_options::overwrite_existing);
    const std::string field = std::string(c.Field) + "/1/";
    for (std::size_t i = 0; i < c.Results.size(); ++i) {
      const auto& [result, changes] = c.Results[i];
      SCOPED_TRACE(result);
      const std::string entered = Compute(after, {}, result);
      // The tool writes what it sets: each result on a fresh copy.
      const std::string set = Dir.DataFile("40001.9D1");
      fs::copy_file(before, set, fs::copy_options::overwrite_existing);
      EXPECT_EQ(entered, Compute(set, {"--set", field + "1=" + c.Amount, "--set", field + "2=" + c.Amount},
                                result));
      if (changes) { EXPECT_NE(entered, without[i]); }
    }
  }
}

}  // namespace
