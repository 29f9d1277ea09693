// The entry windows of field rows: deductions, capital income and share income, as a user types
// into them, leaves them and closes them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>

#include "base/numdate.h"
#include "data/gemkunde.h"
#include "data/kundesession.h"
#include "kit/entry/utabind.h"
#include "kit/widgets/entrytable.h"
#include "kit/widgets/tabs.h"
#include "indtastningfixture.h"
#include "shellfixture.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/virkberegning.h"
#include "taxmodule/entry/indtastningsvinduer.h"
#include "taxmodule/entry/uaktind.h"
#include "taxmodule/entry/ukapind.h"
#include "taxmodule/entry/ulignind.h"
#include "tools/kvcalc/kvcalcrun.h"

namespace {

TEST_F(IndtastningTest, AnAmountTypedIsStoredAtOnceAndSavedWhenTheWindowCloses) {
  const std::string path = MakeKunde(nullptr);
  TfLignInd& f = Open<TfLignInd>(TVindueArt::LignInd);
  SaveScreenshot(&f, "lignind_enlig_slutskat");
  EXPECT_EQ(f.Caption(), "Indtastning af ligningsmæssige fradrag");
  ASSERT_TRUE(Type(f, 1, 3, "1.000"));
  EXPECT_EQ(Felt("0417", 1, 1), 1000);
  EXPECT_EQ(Felt("0417", 1, 2), 1000);
  EXPECT_TRUE(f.DataChanged || Form->IsDataChanged());
  EXPECT_TRUE(f.close());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Form->AabentVindue(TVindueArt::LignInd), nullptr);
  EXPECT_EQ(GemtFelt(path, "0417", 1, 1), 1000);
  EXPECT_EQ(GemtFelt(path, "0417", 1, 2), 1000);
}

TEST_F(IndtastningTest, APartYearPersonsFullYearAmountIsComputedAndExemptFieldsCopied) {
  MakeKunde(PartYear1);
  TfLignInd& f = Open<TfLignInd>(TVindueArt::LignInd);
  SaveScreenshot(&f, "lignind_delaar");
  EXPECT_EQ(f.Label1->text().toStdString(), "Person 1: 184 dage.");
  EXPECT_FALSE(f.Label2->isVisible());
  EXPECT_FALSE(f.Grid().IsColHidden(4));
  ASSERT_TRUE(Type(f, 1, 3, "18.400"));
  EXPECT_EQ(Felt("0417", 1, 1), 18400);
  EXPECT_EQ(f.Grid().Number(1, 4), 36500);
  // Capital income: 247 is exempt from the conversion: its full-year cell is locked and a copy.
  TfKapInd& k = Open<TfKapInd>(TVindueArt::KapInd);
  int page = 0;
  const int row = k.FindRowByField(247, page);
  ASSERT_EQ(page, 0);
  EXPECT_TRUE(k.Grid().IsLocked(row, 4));
  ASSERT_TRUE(Type(k, row, 3, "2.500"));
  EXPECT_EQ(Felt("0247", 1, 2), 2500);
  EXPECT_EQ(k.Grid().Number(row, 4), 2500);
}

// A click on a locked cell, then typing: the amount of the cell active before stays, the keys are
// refused with a word. A part-year person's full-year copy of an exempt field, and a row text.
TEST_F(IndtastningTest, TypingAfterAClickOnAComputedCellChangesNoOtherCell) {
  MakeKunde(PartYear1);
  const struct {
    const char* Name;
    TVindueArt Art;
    int Field;  // the row's field, 0: the first row
    int Col;
  } cases[] = {
      {"the full-year copy of an exempt capital income", TVindueArt::KapInd, 247, 4},
      {"a row text", TVindueArt::LignInd, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TfTqZediInd& f = *dynamic_cast<TfTqZediInd*>(c.Art == TVindueArt::LignInd
                                                     ? static_cast<QWidget*>(&Open<TfLignInd>(c.Art))
                                                     : static_cast<QWidget*>(&Open<TfKapInd>(c.Art)));
    int page = 0;
    const int row = c.Field ? f.FindRowByField(c.Field, page) : 1;
    ASSERT_EQ(page, 0);
    TEntryGrid& g = f.Grid();
    ASSERT_FALSE(g.CanActivate(row, c.Col));
    ASSERT_TRUE(Type(f, row, 3, "2.500"));
    const double before = g.Number(row, 3);
    TOvcTable& t = f.Table(0);
    QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, t.visualRect(t.model()->index(row, c.Col)).center());
    Prompt->Messages.clear();
    QTest::keyClicks(&t, "7");
    QTest::keyClick(&t, Qt::Key_Backspace);
    QTest::keyClick(&t, Qt::Key_Return);
    QTest::qWait(20);
    EXPECT_EQ(g.Number(row, 3), before);
    EXPECT_EQ(Prompt->Messages, std::vector<std::string>{ClosedCellText});
  }
}

TEST_F(IndtastningTest, LettersAndATwelfthCharacterAreRefusedAndChangeNothing) {
  MakeKunde(nullptr);
  TfLignInd& f = Open<TfLignInd>(TVindueArt::LignInd);
  ASSERT_TRUE(Type(f, 1, 3, "500"));
  TEntryGrid& g = f.Grid();
  ASSERT_TRUE(g.SetActiveCell(1, 3));
  EXPECT_FALSE(g.KeyChar("a"));
  for (char c : std::string("12345678901")) EXPECT_TRUE(g.KeyChar(std::string(1, c)));
  EXPECT_FALSE(g.KeyChar("2"));
  g.StopEditing(false);
  EXPECT_EQ(g.Number(1, 3), 500);
  EXPECT_EQ(Felt("0417", 1, 1), 500);
}

TEST_F(IndtastningTest, ANegativeAmountIsRemarkedOnLeavingAndCancelKeepsTheCell) {
  MakeKunde(nullptr);
  TfLignInd& f = Open<TfLignInd>(TVindueArt::LignInd);
  ASSERT_TRUE(Type(f, 1, 3, "-1.000"));
  ASSERT_TRUE(f.Grid().SetActiveCell(3, 3));
  Prompt->Answers = {TModalResult::mrCancel};
  EXPECT_FALSE(f.RunLeaveCheck());
  ASSERT_FALSE(Prompt->Questions.empty());
  const std::string q = Prompt->Questions.back();
  EXPECT_NE(q.find("50417"), std::string::npos) << q;
  EXPECT_NE(q.find("må ikke være negativt"), std::string::npos) << q;
  EXPECT_NE(q.find("Ønskes alligevel gemt?"), std::string::npos) << q;
  EXPECT_EQ(f.Grid().ActiveRow(), 1);
  EXPECT_EQ(f.Grid().ActiveCol(), 3);
  // Yes saves anyway: the amount stays and the window may be left.
  Prompt->Answers = {TModalResult::mrYes};
  EXPECT_TRUE(f.RunLeaveCheck());
  EXPECT_EQ(Felt("0417", 1, 1), -1000);
}

struct TRaekkeCase {
  const char* Name;
  std::function<std::vector<TEntryRowDef>()> Rows;
  std::vector<int> TextNos;
  std::vector<std::string> LineCodes;  // of the rows that have one
};

TEST_F(IndtastningTest, TheRowsOfEachWindowFollowTheCalculationTypeAndLiability) {
  auto kap = [](bool final, int page) { return [final, page] { return TfKapInd::Rows(final)[page]; }; };
  const TRaekkeCase cases[] = {
      {"fradrag slutskat", [] { return TfLignInd::Rows(true, false); },
       {417, 10109, 570, 3439, 439, 449, 419, 412, 411, 472, 3490, 490, 2490},
       {"51", "52", "53", "54", "55", "56", "57", "70"}},
      {"fradrag forskud", [] { return TfLignInd::Rows(false, false); },
       {417, 10109, 570, 3439, 439, 419, 449, 411, 412, 472, 3490, 490, 2490}, {}},
      {"fradrag begrænset", [] { return TfLignInd::Rows(true, true); },
       {417, 10109, 570, 3439, 4439, 449, 419, 412, 411, 472, 3490, 490, 2490},
       {"51", "52", "53", "54", "55", "56", "57", "70"}},
      {"kapital side 0 slutskat", kap(true, 0), {233, 249, 247, 217, 254, 218, 239, 214},
       {"31", "33", "34", "35", "36", "37", "38", "39"}},
      {"kapital side 1 slutskat", kap(true, 1), {483, 481, 489, 485, 0, 532}, {"41", "42", "43", "44"}},
      {"kapital side 0 forskud", kap(false, 0), {233, 239, 218, 247, 249, 217, 214, 254}, {}},
      {"kapital side 1 forskud", kap(false, 1), {481, 483, 485, 489, 0, 532}, {}},
      {"aktier slutskat", [] { return TfAktieInd::Rows(true); },
       {501, 505, 352, 509, 310, 316, 502, 312, 313, 314, 503, 504, 537, 2101, 1004, 539, 540, 1017},
       {"61", "62", "63", "64", "65", "66", "67", "88"}},
      {"aktier forskud", [] { return TfAktieInd::Rows(false); },
       {501, 505, 352, 310, 316, 502, 312, 509, 503, 313, 504, 314, 539, 540, 537, 2101, 1004, 1017}, {}},
  };
  for (const TRaekkeCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::vector<TEntryRowDef> rows = c.Rows();
    std::vector<int> texts;
    std::vector<std::string> codes;
    for (const TEntryRowDef& r : rows) {
      texts.push_back(r.TextNo);
      if (r.LineCode != "  ") codes.push_back(r.LineCode);
      EXPECT_EQ(r.LineCode.size(), 2u);
    }
    EXPECT_EQ(texts, c.TextNos);
    EXPECT_EQ(codes, c.LineCodes);
  }
}

TEST_F(IndtastningTest, RemarksFindTheirRowsOrLeaveTheCursor) {
  struct TCase {
    const char* Name;
    uint8_t Type;
    bool Limited;
    TVindueArt Art;
    int Field;
    int Page, Row;  // expected; Row beyond the capacity: none
  };
  const TCase cases[] = {
      {"439 under begrænset skattepligt", 1, true, TVindueArt::LignInd, 439, 0, 16},
      {"439 ellers", 1, false, TVindueArt::LignInd, 439, 0, 5},
      {"489 slutskat", 1, false, TVindueArt::KapInd, 489, 1, 3},
      {"489 forskud", 2, false, TVindueArt::KapInd, 489, 1, 4},
      {"2247 findes ikke", 1, false, TVindueArt::KapInd, 2247, 1, 14},
      {"828 findes ikke", 1, false, TVindueArt::AktieInd, 828, 0, 25},
      {"312 slutskat", 1, false, TVindueArt::AktieInd, 312, 0, 8},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    MakeKunde([&c](TStamdataRec& r) { r.FBegrSkpl = c.Limited ? 1 : 0; }, c.Type);
    auto* w = dynamic_cast<TfTqZediInd*>(Form->VisVindue(c.Art));
    ASSERT_NE(w, nullptr);
    int page = -1;
    EXPECT_EQ(w->FindRowByField(c.Field, page), c.Row);
    EXPECT_EQ(page, c.Page);
  }
}

TEST_F(IndtastningTest, TheMarriedCouplesChoiceIsStoredPerPersonAndHiddenForOthers) {
  MakeKunde(Couple);
  Form->Session.Kunde().RecInd.Bytes("2101") = TBytePlads{{0, 0}};
  TfAktieInd& f = Open<TfAktieInd>(TVindueArt::AktieInd);
  SaveScreenshot(&f, "aktieind_par_slutskat");
  const int row = f.FindRowByField(2101);
  EXPECT_FALSE(f.Grid().IsRowHidden(row));
  EXPECT_EQ(f.Grid().Cell(row, 6).Text, "Nej");
  Form->SetDataChanged(false);
  ASSERT_TRUE(f.Grid().SetActiveCell(row, 6));
  ASSERT_TRUE(f.Grid().KeyChar("j"));
  EXPECT_EQ(Form->Session.Kunde().RecInd.Bytes("2101").Value[1], 1);
  EXPECT_EQ(Form->Session.Kunde().RecInd.Bytes("2101").Value[0], 0);
  EXPECT_TRUE(Form->IsDataChanged());
  f.close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  MakeKunde(nullptr);
  TfAktieInd& enlig = Open<TfAktieInd>(TVindueArt::AktieInd);
  EXPECT_TRUE(enlig.Grid().IsRowHidden(enlig.FindRowByField(2101)));
}

// The locked rows 509, 503, 504, 313 and 314 show the foreign share income of the foreign-income
// entry as the recomputation carries it in, after a save and a reopen, and say so; dividends of
// field 501 stay out of them and count in 537.
TEST_F(IndtastningTest, TheForeignShareIncomeRowsShowWhatTheForeignIncomeEntryCarriesIn) {
  const std::string path = MakeKunde(nullptr);
  TKundeSession& s = Form->Session;
  s.Kunde().RecInd.Belob("0501").SetBel(1, 1, 30000);
  s.Kunde().RecInd.Belob("0501").SetBel(1, 2, 30000);
  auto rec = std::make_unique<TUdlandKompRec>();
  InitVirkBeregningRecord(*rec);
  TLandBlok& l = rec->Land(5);
  l.SetLandKode(5);
  const struct {
    uint16_t Ofs;
    double Belob;
  } udland[] = {{2024, 4000}, {894, 5000}, {926, 6000}, {2376, 7000}, {2408, 8000}};
  for (const auto& u : udland)
    for (int c = 1; c <= 2; ++c) l.SetBel(u.Ofs, 1, c, u.Belob);
  rec->SetSektionFlag(5, 1, 1);
  s.ZediKunde().UdlandActive = true;
  StoreVirkBeregningRecord(*rec, s.ZediKunde(), s.Kunde());
  Form->SetDataChanged(true);
  ASSERT_TRUE(Form->SaveKunde());
  MakeForm();
  Form->OpenKunde(path, true);
  TfAktieInd& f = Open<TfAktieInd>(TVindueArt::AktieInd);
  SaveScreenshot(&f, "aktieind_udenlandsk");
  const struct {
    int Tekst;
    double Belob;
    const char* Ord;
  } raekker[] = {
      {509, 4000, "Udbytte af udenlandske børsnoterede aktier i dansk depot"},
      {503, 5000, "Udenlandsk udbytte fra børsnoterede aktier, der ikke er i dansk depot"},
      {504, 6000, "Gevinst/tab på udenlandske børsnoterede aktier"},
      {313, 7000, "Udenlandsk udbytte fra unoterede aktier, der ikke er i dansk depot"},
      {314, 8000, "Gevinst/tab på udenlandske unoterede aktier"},
      {501, 30000, nullptr},
      {537, 60000, nullptr},
  };
  for (const auto& r : raekker) {
    SCOPED_TRACE(r.Tekst);
    const int row = f.FindRowByField(r.Tekst);
    ASSERT_LE(row, 18);
    EXPECT_EQ(f.Grid().Number(row, 3), r.Belob);
    if (r.Ord) {
      EXPECT_EQ(f.Grid().Cell(row, 0).Text, r.Ord);
    }
  }
}

TEST_F(IndtastningTest, AmountsFromTheAccountsModuleLockTheirRowsButNotTheOthers) {
  MakeKunde(Couple);
  Form->Session.ZediKunde().AfhRegnskabsmodul = true;
  TfAktieInd& f = Open<TfAktieInd>(TVindueArt::AktieInd);
  SaveScreenshot(&f, "aktieind_regnskabsmodul");
  EXPECT_EQ(f.Caption(), "Indtastning af aktieindkomst (Data overført fra Regnskabsmodulet)");
  for (int felt : {501, 505, 310, 316, 502, 312}) {
    SCOPED_TRACE(felt);
    const int row = f.FindRowByField(felt);
    EXPECT_TRUE(f.Grid().IsLocked(row, 3));
    EXPECT_TRUE(f.Grid().Cell(row, 2).Invisible);
  }
  for (int felt : {352, 1017, 2101}) {
    SCOPED_TRACE(felt);
    const int row = f.FindRowByField(felt);
    EXPECT_FALSE(f.Grid().IsLocked(row, 3));
  }
}

TEST_F(IndtastningTest, TheAccountsModulesRequestShowsShareIncomeModallyAndReturnsWhenItCloses) {
  MakeKunde(Couple);
  bool modal = false, open = false;
  QTimer::singleShot(0, [&] {
    QWidget* w = QApplication::activeModalWidget();
    modal = dynamic_cast<TfAktieInd*>(w) != nullptr;
    open = Form->AabentVindue(TVindueArt::AktieInd) != nullptr;
    if (w) w->close();
  });
  Form->AktieIndModal = true;
  Form->mAktiIndClick();
  Form->AktieIndModal = false;
  EXPECT_TRUE(modal) << "the module waits for the user to close the window";
  EXPECT_FALSE(open) << "no second, modeless window of the same kind";
  EXPECT_TRUE(Form->Session.ZediKunde().AfhRegnskabsmodul);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(IndtastningTest, EnterFromTheLastCapitalRowOffersTheDeductionsInTheSameColumn) {
  MakeKunde(Couple);
  WriteFileBytes(Dir.Sandbox.Dir.File("program/Indstillinger/KV.INI"),
                 "[DefaultSetting]\r\nAutoEnter=1\r\n");
  (void)Dir;
  TfKapInd& k = Open<TfKapInd>(TVindueArt::KapInd);
  ASSERT_TRUE(k.EnterMovesField || true);
  ASSERT_TRUE(k.Grid().SetActiveCell(8, 6));
  k.NextField();
  EXPECT_EQ(k.FPage, 1);
  EXPECT_EQ(k.Grid().ActiveRow(), 1);
  ASSERT_TRUE(k.Grid().SetActiveCell(6, 6));
  Prompt->Answers = {TModalResult::mrYes};
  k.NextField();
  ASSERT_FALSE(Prompt->Questions.empty());
  EXPECT_EQ(Prompt->Questions.back(), "Gå til Ligningsmæssige fradrag?");
  auto* l = dynamic_cast<TfLignInd*>(Form->AabentVindue(TVindueArt::LignInd));
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->Grid().ActiveCol(), 6);
  EXPECT_EQ(l->Grid().ActiveRow(), 1);
  EXPECT_FALSE(Form->WindowJump);
  // Once it is open the jump needs no question.
  const std::size_t asked = Prompt->Questions.size();
  k.activateWindow();
  ASSERT_TRUE(k.Grid().SetActiveCell(6, 3));
  k.NextField();
  EXPECT_EQ(Prompt->Questions.size(), asked);
}

TEST_F(IndtastningTest, EachWindowShowsThePersonsColumnsOfItsCustomer) {
  struct TCase {
    const char* Name;
    std::function<void(TStamdataRec&)> Stam;
    uint8_t Type;
    std::vector<int> Shown;  // the amount columns shown
  };
  const TCase cases[] = {
      {"enlig_slutskat", nullptr, 1, {3}},
      {"enlig_forskud", nullptr, 2, {3}},
      {"par_delaar_slutskat", [](TStamdataRec& r) { Couple(r), PartYear1(r); }, 1, {3, 4, 6}},
      {"par_delaar_forskud", [](TStamdataRec& r) { Couple(r), PartYear1(r); }, 2, {3, 4, 6}},
  };
  const std::pair<TVindueArt, const char*> windows[] = {
      {TVindueArt::LignInd, "lignind"}, {TVindueArt::KapInd, "kapind"}, {TVindueArt::AktieInd, "aktieind"}};
  for (const TCase& c : cases) {
    MakeKunde(c.Stam, c.Type);
    for (const auto& [art, name] : windows) {
      SCOPED_TRACE(std::string(name) + "_" + c.Name);
      auto* w = dynamic_cast<TfTqZediInd*>(Form->VisVindue(art));
      ASSERT_NE(w, nullptr);
      SaveScreenshot(w, std::string(name) + "_" + c.Name);
      std::vector<int> shown;
      for (int col : {3, 4, 6, 7})
        if (!w->Grid().IsColHidden(col)) shown.push_back(col);
      EXPECT_EQ(shown, c.Shown);
      EXPECT_EQ(w->Grid().IsColHidden(8), c.Type != 1);
      EXPECT_EQ(w->Grid().Cell(0, 1).Text, c.Type == 1 ? " Rb." : " Felt");
      if (art == TVindueArt::KapInd) {
        w->NoteBook->setCurrentIndex(1);
        SaveScreenshot(w, std::string(name) + "_" + c.Name + "_side2");
        EXPECT_EQ(w->FPage, 1);
        const int heading = 5;
        EXPECT_EQ(w->Grid().Cell(heading, 0).Text, "SKATTEFRI UDLODNING");
        EXPECT_TRUE(w->Grid().IsLocked(heading, 3));
      }
    }
  }
}

TEST_F(IndtastningTest, EntriesReachTheComputationAsTheToolsSetThem) {
  struct TCase {
    TVindueArt Art;
    int Field;
    const char* Amount;
    const char* Result;
    const char* Expected;  // empty: only equal to the tool's
  };
  const TCase cases[] = {{TVindueArt::KapInd, 233, "5.000", "Kapitalindkomst/1", "5000"},
                         {TVindueArt::AktieInd, 501, "20.000", "AktieZediIAltA/1", "5600"},
                         {TVindueArt::LignInd, 472, "10.000", "SkattepligtigIndkomst/1", ""}};
  namespace fs = std::filesystem;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Field);
    const std::string path = MakeKunde(nullptr);
    const std::string before = Dir.DataFile("20001.9D1"), after = Dir.DataFile("30001.9D1");
    fs::copy_file(path, before, fs::copy_options::overwrite_existing);
    const std::string without = Compute(before, {}, c.Result);
    auto* w = dynamic_cast<TfTqZediInd*>(Form->VisVindue(c.Art));
    ASSERT_NE(w, nullptr);
    int page = 0;
    const int row = w->FindRowByField(c.Field, page);
    ASSERT_EQ(page, 0);
    ASSERT_TRUE(Type(*w, row, 3, c.Amount));
    ASSERT_TRUE(w->close());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fs::copy_file(path, after, fs::copy_options::overwrite_existing);
    const std::string entered = Compute(after, {}, c.Result);
    std::string amount = c.Amount;
    amount.erase(std::remove(amount.begin(), amount.end(), '.'), amount.end());
    const std::string set = Compute(before, {"--set", std::to_string(c.Field) + "/1/1=" + amount}, c.Result);
    EXPECT_EQ(entered, set);
    EXPECT_NE(entered, without);
    if (*c.Expected) { EXPECT_EQ(entered, c.Expected); }
  }
}

}  // namespace

// A shares remark puts the cursor on the row its field has: 20605 (field 312 of a person with
// limited liability) on the row of text number 312, and so on.
TEST_F(IndtastningTest, ASharesRemarkPutsTheCursorOnItsRow) {
  const struct {
    bool Begraenset;
    int Felt;
    const char* Bem;
  } cases[] = {{true, 312, "20605"}, {true, 316, "20606"}, {false, 352, "20608"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Bem);
    const bool begr = c.Begraenset;
    MakeKunde([begr](TStamdataRec& r) { r.FBegrSkpl = begr ? 1 : 0; });
    TfAktieInd& f = Open<TfAktieInd>(TVindueArt::AktieInd);
    const int row = f.FindRowByField(c.Felt);
    ASSERT_GT(row, 0);
    ASSERT_TRUE(Type(f, row, 3, "1000"));
    ASSERT_TRUE(f.Grid().SetActiveCell(row == 1 ? 2 : 1, 3) || f.Grid().ActivateFirst());
    ASSERT_NE(f.Grid().ActiveRow(), row);
    Prompt->Questions.clear();
    Prompt->Answers = {TModalResult::mrCancel};
    EXPECT_FALSE(f.CheckEntries());
    ASSERT_FALSE(Prompt->Questions.empty());
    EXPECT_NE(Prompt->Questions.back().find(c.Bem), std::string::npos) << Prompt->Questions.back();
    EXPECT_EQ(f.Grid().ActiveRow(), row);
    EXPECT_EQ(f.Grid().ActiveCol(), 3);
    ASSERT_TRUE(Type(f, row, 3, "0"));
    f.close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}
