// The record entry forms told on the shares form, opened from the main window's menu: derived
// rows and sums, read-only cells, codes and validation, the records' tabs, drops, the trades
// dialog with its opening line, cancel and date cell, and the hand-over to the tax module.
#include <QClipboard>
#include <QTimer>

#include "accounts/core/records/vpapir.h"
#include "accounts/core/records/vpapirtilafg.h"
#include "accounts/core/summaries/sumvpapir.h"
#include "accounts/forms/uselect.h"
#include "accounts/securities/uvaktie.h"
#include "accounts/securities/uvakttil.h"
#include "base/numdate.h"
#include "base/tpstring.h"
#include "prpostfixture.h"
#include "data/skprobj.h"
#include "kit/entry/prtabelrutiner.h"
#include "kit/widgets/tabs.h"
#include "kit/windows/ctqbtn.h"
#include "prformfixture.h"
#include "prmodulfixture.h"
#include "vpapirfixture.h"

namespace {

using A = TfVAktie;

// A share as the tests give it: share, last year's number, cost and value, this year's purchases
// and sales, principle and price.
struct TAktieData {
  std::string Tekst = "Novo";
  int Andel = 60;
  double Antal2 = 100, Anskaf2 = 5000, Kurs2 = 6000;
  double TilAntal = 50, TilPris = 3000, AfgAntal = 30, AfgPris = 2400;
  uint8_t Princip = 1;
  double Kurs = 80;
  bool Overfoert = false;
};

struct VAktie : VPapirTest {
  void SetUp() override {
    VPapirTest::SetUp();
    RegisterPRIndtastning();
    RegisterVAktieForm();
    MakeKunde([this](TStamdataRec& st) {
      if (Begraenset) st.FBegrSkpl = 1;
      if (Enlig) st.CivilSt = 2;
    });
    Open();
  }
  // The shares form goes before the main window whose session it edits.
  void TearDown() override {
    if (Form && Form->OpenForm(cKindAktie)) {
      CloseAll();
      delete Form->OpenForm(cKindAktie);
    }
    VPapirTest::TearDown();
  }
  TPRKundeSession& S() { return Form->PR; }
  TObjList& List() { return *S().Kunde().Aktier; }
  TAktieObj& Rec(int i) { return *static_cast<TAktieObj*>(List().GetItem(i)); }
  TAktieObj& Add(const TAktieData& d) {
    if (List().GetCount() == 0) List().Add(std::make_unique<TAktieObj>());
    auto a = std::make_unique<TAktieObj>();
    a->SetTekst(d.Tekst);
    a->AndelPerson1 = static_cast<uint8_t>(d.Andel);
    a->PapirType = 1;
    a->InputPrincip = d.Princip;
    a->VurdPrincip = 1;
    a->SetBeloeb1(2, d.Antal2);
    a->SetBeloeb4(2, d.Anskaf2);
    a->SetBeloeb3(2, d.Kurs2);
    a->SetBeloeb6(1, d.TilAntal);
    a->SetBeloeb7(1, d.TilPris);
    a->SetBeloeb8(1, d.AfgAntal);
    a->SetBeloeb9(1, d.AfgPris);
    a->SetKurs(1, d.Kurs);
    a->Overfoert = d.Overfoert ? 1 : 0;
    auto* p = a.get();
    List().Add(std::move(a));
    return *p;
  }
  // The form through its menu item, activated.
  TfVAktie* Show() {
    QAction* item = Form->Handling("miAktier");
    EXPECT_TRUE(item && item->isEnabled());
    if (item) item->trigger();
    auto* f = dynamic_cast<TfVAktie*>(Form->OpenForm(cKindAktie));
    if (f) f->Activate();
    return f;
  }
  const TAktieObj& Saved(int i) {
    File = ReadPR();
    return *static_cast<const TAktieObj*>(File->Kunde->Aktier->GetItem(i));
  }
  void Trades(TfVAktie* f, std::function<void(TfVAktTil&)> step) { RunTrades<TfVAktTil>(f, step); }
  // The open forms closed and gone.
  bool CloseAll() { return CloseForms() && !Form->OpenForm(cKindAktie); }
  bool Begraenset = false, Enlig = false;
  std::unique_ptr<TPrvdPRKundeObj> File;
};

TEST_F(VAktie, OnlyTheFocusedTableShowsItsActiveCell) {
  Add({});
  ExpectOneActiveCell(Show());
}

TEST_F(VAktie, DerivedRowsFollowEveryEditAndTheSumsSplitByPerson) {
  struct TCase {
    const char* Name;
    uint8_t Princip;
    bool Handel;  // the first share's purchases and sales
    int Row, Col;
    const char* Typed;
    double Antal, Anskaf, Realiseret, Kursvaerdi, Kurs, RegAfgang, RegUltimo;
  };
  const TCase cases[] = {
      {"principle 1, price 80", 1, true, 2, A::ciKurs, "80", 120, 6400, 800, 9600, 80, 600, 2400},
      {"principle 2, value 9000", 2, true, 2, A::ciNu, "9000", 120, 6400, 800, 9000, 75, 0, 0},
      {"principle 2, none held", 2, false, 2, A::ciNu, "500", 0, 0, 0, 0, 100, 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    List().Clear(true);
    TAktieData d;
    d.Princip = c.Princip;
    if (!c.Handel) d.Antal2 = d.Anskaf2 = d.Kurs2 = d.TilAntal = d.TilPris = d.AfgAntal = d.AfgPris = 0;
    Add(d);
    TfVAktie* f = Show();
    ASSERT_TRUE(f);
    TypeAmount(f, c.Row, c.Col, c.Typed);
    const TAktieObj& a = Saved(1);
    EXPECT_EQ(a.GetBeloeb1(1), c.Antal);
    EXPECT_NEAR(a.GetBeloeb4(1), c.Anskaf, 1e-6);
    EXPECT_NEAR(a.GetBeloeb5(1), c.Realiseret, 1e-6);
    EXPECT_NEAR(a.GetBeloeb3(1), c.Kursvaerdi, 1e-6);
    EXPECT_NEAR(a.GetKurs(1), c.Kurs, 1e-6);
    if (c.Princip == 1) {
      EXPECT_NEAR(a.GetBeloeb10(1), c.RegAfgang, 1e-6);
      EXPECT_NEAR(a.GetBeloeb11(1), c.RegUltimo, 1e-6);
    }
    if (!c.Handel) {
      EXPECT_TRUE(f->IsCellReadOnly(2, A::ciEx));
    }
    ASSERT_TRUE(CloseAll());
  }
  // Dividends and a gain on the first case's share: both persons, then each.
  List().Clear(true);
  Add({});
  TfVAktie* f = Show();
  ASSERT_TRUE(f);
  TypeAmount(f, 4, A::ciNu, "1000");
  TypeAmount(f, 5, A::ciNu, "200");
  TypeAmount(f, 6, A::ciNu, "500");
  struct TSum {
    int View;
    double Udbytte, Aktieindkomst, FormueUltimo;
  };
  for (const TSum& s : {TSum{0, 1000, 700, 9600}, TSum{1, 600, 420, 5760}, TSum{2, 400, 280, 3840}}) {
    SCOPED_TRACE(s.View);
    f->SamletClick(s.View);
    EXPECT_EQ(f->SumGrid.Number(2, 4), s.Udbytte);
    EXPECT_EQ(f->SumGrid.Number(2, 5), s.Aktieindkomst);
    EXPECT_EQ(f->SumGrid.Number(2, 3), s.FormueUltimo);
    EXPECT_EQ(f->SumGrid.Number(1, 3), s.FormueUltimo);  // "I alt"
  }
  EXPECT_EQ(f->SumGrid.Text(0, 0), "Person 2");
  EXPECT_EQ(f->SumGrid.Text(1, 0), "I alt");
  EXPECT_EQ(f->SumGrid.Text(2, 0), "Novo");
  SaveScreenshot(f, "aktier_indtastet");
}

TEST_F(VAktie, ReadOnlyCellsByPrincipleTradesCarryAndTakeOver) {
  struct TCase {
    const char* Name;
    std::function<void(TAktieObj&)> Setup;
    std::vector<std::pair<int, int>> Locked, Open;
  };
  const TCase cases[] = {
      {"principle 1", [](TAktieObj&) {}, {{2, A::ciNu}, {1, A::ciNu}, {3, A::ciNu}, {8, A::ciNu}, {13, A::ciNu}, {14, A::ciNu}, {1, A::ciKurs}},
       {{2, A::ciKurs}, {2, A::ciEx}, {9, A::ciNu}, {1, A::ciEx}, {3, A::ciEx}}},
      {"principle 2", [](TAktieObj& a) { a.InputPrincip = 2; }, {{2, A::ciKurs}}, {{2, A::ciNu}}},
      {"with trades", [](TAktieObj& a) { a.HarHandler = 1; },
       {{9, A::ciNu}, {10, A::ciNu}, {11, A::ciNu}, {12, A::ciNu}, {1, A::ciEx}, {3, A::ciEx}},
       {{9, A::ciEx}, {4, A::ciNu}}},
      {"carried, last year locked", [](TAktieObj& a) { a.Overfoert = 1; },
       {{1, A::ciEx}, {4, A::ciEx}, {9, A::ciEx}}, {{4, A::ciNu}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    List().Clear(true);
    c.Setup(Add({}));
    TfVAktie* f = Show();
    ASSERT_TRUE(f);
    ExpectLocks(f, c.Locked, c.Open);
    ASSERT_TRUE(CloseAll());
  }
  // A share the securities program placed, while the customer depends on that program.
  List().Clear(true);
  Add({}).FraVaerdipapirmodul = 1;
  S().ZediHarVaerdipapirModul = true;
  TfVAktie* f = Show();
  ASSERT_TRUE(f);
  for (int r = 1; r <= 14; ++r)
    for (int col = 1; col <= 3; ++col) EXPECT_TRUE(f->IsCellReadOnly(r, col)) << r << "," << col;
  for (int col = 0; col < 10; ++col) EXPECT_EQ(f->HeaderGrid.CanActivate(1, col), col == A::ctVurdPrincip) << col;
  EXPECT_FALSE(f->DelBtn->isEnabled());
  EXPECT_FALSE(f->TilAfgBtn->isEnabled());
  // Its amounts are not re-derived.
  EXPECT_EQ(Rec(1).GetBeloeb1(1), 0);
}

TEST_F(VAktie, CodesOutOfRangeRefuseTheCloseAtTheirColumn) {
  // Type 7 typed, its pick list cancelled: the code stays and the close says so.
  Add({});
  TfVAktie* f = Show();
  ASSERT_TRUE(f);
  EXPECT_EQ(TypeCodeAndCancel(f, A::ctType, "7"), "Vælg type");
  EXPECT_EQ(Rec(1).PapirType, 7);
  struct TCase {
    const char* Message;
    int Col;
    std::function<void(TAktieObj&)> Set;
  };
  const TCase cases[] = {
      {"Ugyldig type", A::ctType, [](TAktieObj&) {}},
      {"Ugyldigt princip", A::ctPrincip, [](TAktieObj& a) { a.PapirType = 1, a.InputPrincip = 3; }},
      {"Ugyldigt vurderingsprincip", A::ctVurdPrincip, [](TAktieObj& a) { a.InputPrincip = 1, a.VurdPrincip = 0; }},
  };
  // A valid second share in front keeps the faulty one on its own tab.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Message);
    c.Set(Rec(1));
    Prompt->Messages.clear();
    EXPECT_FALSE(Form->ValidateOpenForms());
    EXPECT_EQ(Prompt->Messages, std::vector<std::string>{c.Message});
    EXPECT_EQ(f->HeaderGrid.ActiveCol(), c.Col);
    EXPECT_EQ(f->Shown(), 1);
  }
  Rec(1).VurdPrincip = 1;
  EXPECT_TRUE(CloseAll());
}

TEST_F(VAktie, TabsFollowNewDeletedAndEmptyRecords) {
  // Deleting the first, middle or last of three shows the right one.
  struct TCase {
    int Tab;
    std::vector<std::string> Left;
    std::string Shown;
  };
  for (const TCase& c : {TCase{0, {"B", "C"}, "B"}, TCase{1, {"A", "C"}, "C"}, TCase{2, {"A", "B"}, "B"}}) {
    SCOPED_TRACE(c.Tab);
    List().Clear(true);
    for (const char* t : {"A", "B", "C"}) {
      TAktieData d;
      d.Tekst = t;
      Add(d);
    }
    TfVAktie* f = Show();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->ActiveItem->count(), 3);
    f->ActiveItem->SelectTab(c.Tab);
    Prompt->Answers = {TModalResult::mrYes};
    f->DelBtnClick();
    EXPECT_EQ(Prompt->Questions.back(), "Ønskes aktien (" + std::string(c.Tab == 0 ? "A" : c.Tab == 1 ? "B" : "C") + ") slettet?");
    std::vector<std::string> left;
    for (int i = 1; i < List().GetCount(); ++i) left.push_back(Rec(i).GetTekst());
    EXPECT_EQ(left, c.Left);
    EXPECT_EQ(f->ActiveItem->count(), 2);
    EXPECT_EQ(f->ShownRec().IsEmpty() ? "" : static_cast<const TAktieObj&>(f->ShownRec()).GetTekst(), c.Shown);
    EXPECT_EQ(f->ActiveItem->tabText(1), "2");
    ASSERT_TRUE(CloseAll());
  }
  // A new record in the middle, left empty, goes at validation with its tab.
  List().Clear(true);
  Add({});
  TfVAktie* f = Show();
  ASSERT_TRUE(f);
  f->NewBtnClick();
  EXPECT_EQ(f->ActiveItem->count(), 2);
  EXPECT_EQ(f->HeaderGrid.ActiveCol(), 0);  // the new record is empty: its text first
  f->NewBtnClick();
  TypeHeader(f, A::ctTekst, "Sidste");
  EXPECT_EQ(List().GetCount(), 4);
  EXPECT_TRUE(f->ValidateData());
  EXPECT_EQ(List().GetCount(), 3);
  EXPECT_EQ(f->ActiveItem->count(), 2);
  EXPECT_EQ(Rec(2).GetTekst(), "Sidste");
  EXPECT_FALSE(f->NextBtn->isEnabled() && f->ActiveItem->TabIndex() == 1);
  ASSERT_TRUE(CloseAll());
  // An unused list is empty after the close, item 0 included, in memory and in the file.
  List().Clear(true);
  QPointer<TfVAktie> g = Show();
  ASSERT_TRUE(g);
  EXPECT_EQ(List().GetCount(), 2);
  EXPECT_EQ(g->ActiveTable, 2);
  EXPECT_FALSE(g->PrevBtn->isEnabled());
  EXPECT_FALSE(g->NextBtn->isEnabled());
  ASSERT_TRUE(CloseAll());
  EXPECT_TRUE(g.isNull());
  EXPECT_EQ(List().GetCount(), 0);
  EXPECT_EQ(ReadPR()->Kunde->Aktier->GetCount(), 0);
}

TEST_F(VAktie, DropsOfTheCalculator) {
  Add({});
  TfVAktie* f = Show();
  ASSERT_TRUE(f);
  f->InputTable1->OnCalculatorDrop(0, A::ciNu, "100");
  f->InputTable1->OnCalculatorDrop(4, A::ciTekst, "100");
  EXPECT_EQ(Prompt->Messages, (std::vector<std::string>{"Beløb kan kun overføres til åbne felter",
                                                        "Beløb kan kun overføres til felter indeholdende beløb"}));
  // A grey cell stores nothing; the price takes "1.234" and the value follows.
  f->InputTable1->OnCalculatorDrop(1, A::ciNu, "5");
  EXPECT_EQ(Rec(1).GetBeloeb1(1), 120);
  f->InputTable1->OnCalculatorDrop(2, A::ciKurs, "1.234");
  EXPECT_EQ(Rec(1).GetKurs(1), 1234);
  EXPECT_EQ(Rec(1).GetBeloeb3(1), 1234.0 * 120);
  EXPECT_EQ(Saved(1).GetKurs(1), 1234);
  f->InputTable1->OnCalculatorDrop(4, A::ciNu, "12,5");
  EXPECT_EQ(Rec(1).GetAktieBeloeb5(1), 12.5);
  Prompt->Messages.clear();
  f->InputTable1->OnCalculatorDrop(4, A::ciNu, "abc");
  EXPECT_EQ(Prompt->Messages, std::vector<std::string>{"\"abc\" er ikke et beløb"});
  EXPECT_EQ(Rec(1).GetAktieBeloeb5(1), 12.5);
}

TEST_F(VAktie, ACarriedShareOpensItsTradesWithTheOpeningLine) {
  TAktieData d;
  d.TilAntal = d.TilPris = d.AfgAntal = d.AfgPris = 0;
  d.Kurs = 70;
  d.Overfoert = true;
  Add(d);
  TfVAktie* f = Show();
  ASSERT_TRUE(f);
  Trades(f, [&](TfVAktTil& t) {
    EXPECT_EQ(t.windowTitle(), "Aktier handler Novo");
    const TVPapirTilAfgObj& primo = LineOf(Rec(1), 1);
    EXPECT_EQ(primo.GetTekst(), "Primo overført fra sidste år");
    EXPECT_EQ(t.InputGrid.View(1, TfVPapirTil::ctDato).Text, "31.12.2008");
    EXPECT_EQ(primo.Antal, 100);
    EXPECT_EQ(primo.Kurs, 50);
    EXPECT_EQ(primo.Kursvaerdi, 5000);
    for (int c = 0; c <= 5; ++c) EXPECT_TRUE(t.IsCellReadOnly(1, c)) << c;
    EXPECT_FALSE(t.ChooseCode(1));
    SaveScreenshot(&t, "aktier_handler");
    // A sale of 40 at 60 on 15 June, in a line of its own.
    t.InsBtnClick(false);
    ASSERT_EQ(t.RowLimit(), 3);
    TypeLine(t, 2, TfVPapirTil::ctTekst, "Salg");
    TypeLine(t, 2, TfVPapirTil::ctDato, "15-06-2009");
    TypeLine(t, 2, TfVPapirTil::ctAntal, "-40");
    TypeLine(t, 2, TfVPapirTil::ctKurser, "60");
    const double sum[] = {100, 60, 5000, 3000, 400};
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(t.SumGrid.Number(1, c), sum[c - 1]) << c;
    t.OKBtn->click();
  });
  const TAktieObj& a = Saved(1);
  EXPECT_EQ(a.GetBeloeb1(1), 60);
  EXPECT_EQ(a.GetBeloeb4(1), 3000);
  EXPECT_EQ(a.GetBeloeb5(1), 400);
  EXPECT_EQ(a.GetBeloeb8(1), 40);
  EXPECT_EQ(a.GetBeloeb9(1), 2400);
  EXPECT_EQ(a.GetBeloeb3(1), 4200);
  EXPECT_EQ(a.GetBeloeb3(2), 6000);
  EXPECT_EQ(a.GetBeloeb10(1), 0);
  EXPECT_EQ(a.GetBeloeb11(1), 600);
  EXPECT_EQ(a.HarHandler, 1);
  EXPECT_EQ(LineOf(a, 2).Kursvaerdi, -2400);
  EXPECT_EQ(LineOf(a, 2).Dato, DMYToStDate(15, 6, 2009));
  // With trades the form's purchases, sales and last year's number and cost are derived.
  EXPECT_TRUE(f->IsCellReadOnly(9, A::ciNu));
  EXPECT_TRUE(f->IsCellReadOnly(1, A::ciEx));
  SaveScreenshot(f, "aktier_handler_lukket");
}

TEST_F(VAktie, TradeLinesByPrincipleDateAndValidation) {
  Add({});
  TfVAktie* f = Show();
  ASSERT_TRUE(f);
  Trades(f, [&](TfVAktTil& t) {
    // Principle 2: the value is typed and the price follows; no number gives 100.
    TVPapirTilAfgObj& h = LineOf(Rec(1), 1);
    h.InputPrincip = 2;
    t.RefreshInput();
    TypeLine(t, 1, TfVPapirTil::ctAntal, "10");
    TypeLine(t, 1, TfVPapirTil::ctVaerdier, "2500");
    EXPECT_EQ(h.Kurs, 250);
    EXPECT_TRUE(t.IsCellReadOnly(1, TfVPapirTil::ctKurser));
    TypeLine(t, 1, TfVPapirTil::ctAntal, "0");
    EXPECT_EQ(h.Kurs, 100);
    TypeLine(t, 1, TfVPapirTil::ctAntal, "10");
    // Principle 3 refuses the close at column 2.
    h.InputPrincip = 3;
    Prompt->Messages.clear();
    EXPECT_FALSE(t.CloseQuery());
    EXPECT_EQ(Prompt->Messages, std::vector<std::string>{"Ugyldigt princip"});
    EXPECT_EQ(t.InputGrid.ActiveCol(), TfVPapirTil::ctPrincip);
    h.InputPrincip = 1;
    t.RefreshInput();
    // A date that does not exist: said once in the visit, then the close points at it.
    Prompt->Messages.clear();
    TypeLine(t, 1, TfVPapirTil::ctDato, "32.13.2009");
    QTest::keyClicks(t.InputTable1, "1");
    t.InputGrid.StartEditing();
    t.InputGrid.StopEditing(true);
    QTest::qWait(20);
    EXPECT_EQ(Prompt->Messages, std::vector<std::string>{"Ugyldig dato"});
    EXPECT_EQ(h.Dato, -1);
    Prompt->Messages.clear();
    EXPECT_FALSE(t.CloseQuery());
    EXPECT_EQ(Prompt->Messages, std::vector<std::string>{"Ugyldig dato"});
    EXPECT_EQ(t.InputGrid.ActiveCol(), TfVPapirTil::ctDato);
    // Out of range: its own message.
    ASSERT_TRUE(t.InputGrid.SetActiveCell(1, TfVPapirTil::ctTekst));
    Prompt->Messages.clear();
    TypeLine(t, 1, TfVPapirTil::ctDato, "01.01.1899");
    QTest::qWait(20);
    EXPECT_EQ(Prompt->Messages, std::vector<std::string>{"Dato skal være mellem 1-1-1900 og 31-12-3999"});
    TypeLine(t, 1, TfVPapirTil::ctDato, "1/2/2009");
    EXPECT_EQ(h.Dato, DMYToStDate(1, 2, 2009));
    t.OKBtn->click();
  });
  EXPECT_EQ(Saved(1).HarHandler, 1);
}

TEST_F(VAktie, CancelAsksOnlyAfterAChangeAndNoPutsTheHoldingBack) {
  Add({});
  TfVAktie* f = Show();
  ASSERT_TRUE(f);
  Trades(f, [&](TfVAktTil& t) {
    TypeLine(t, 1, TfVPapirTil::ctTekst, "Køb");
    TypeLine(t, 1, TfVPapirTil::ctAntal, "10");
    t.OKBtn->click();
  });
  ASSERT_EQ(Rec(1).HarHandler, 1);
  const std::unique_ptr<TObjBase> before = Saved(1).CreateCopy();
  // No change: no question.
  Prompt->Questions.clear();
  Trades(f, [&](TfVAktTil& t) { t.CancelBtn->click(); });
  EXPECT_TRUE(Prompt->Questions.empty());
  // A change, answered No: the holding as it was, in memory and in the file.
  Trades(f, [&](TfVAktTil& t) {
    TypeLine(t, 1, TfVPapirTil::ctAntal, "25");
    Prompt->Answers = {TModalResult::mrNo};
    t.CancelBtn->click();
  });
  EXPECT_EQ(Prompt->Questions, std::vector<std::string>{"Data er ændret. Ønskes ændringerne gemt?"});
  EXPECT_TRUE(Rec(1).IsEqual(before.get()));
  EXPECT_TRUE(Saved(1).IsEqual(before.get()));
}

TEST_F(VAktie, ATypedHoldingSurvivesTheTradesDialogWithoutTrades) {
  Add({});
  TfVAktie* f = Show();
  ASSERT_TRUE(f);
  TypeAmount(f, 2, A::ciKurs, "80");
  const std::unique_ptr<TObjBase> before = Rec(1).CreateCopy();
  for (bool ok : {true, false}) {
    SCOPED_TRACE(ok);
    Prompt->Questions.clear();
    Trades(f, [&](TfVAktTil& t) { (ok ? t.OKBtn : t.CancelBtn)->click(); });
    EXPECT_TRUE(Prompt->Questions.empty());
    EXPECT_TRUE(Rec(1).IsEqual(before.get()));
    EXPECT_EQ(Saved(1).GetBeloeb1(1), 120);
    EXPECT_EQ(Saved(1).GetBeloeb6(1), 50);
    EXPECT_EQ(Saved(1).HarHandler, 0);
  }
}

TEST_F(VAktie, F8MarksTheShareInTheHeaderAndTheMarkIsSaved) {
  Add({});
  TfVAktie* f = Show();
  ASSERT_TRUE(f);
  for (TOvcTable* t : {f->InputTable1, f->HeaderTable}) {
    QTest::keyClick(t, Qt::Key_F8);
    EXPECT_EQ(Saved(1).Markeret, 1);
    EXPECT_EQ(f->HeaderGrid.View(1, A::ctTekst).Back, clNavy);
    EXPECT_EQ(f->HeaderGrid.View(1, A::ctTekst).Fore, clWhite);
    QTest::keyClick(t, Qt::Key_F12);
    EXPECT_EQ(Rec(1).Markeret, 0);
  }
}

TEST_F(VAktie, EnterWithAutoEnterWalksTheRowsThenTheNextColumn) {
  S().AutoEnter = true;
  Add({});
  TfVAktie* f = Show();
  ASSERT_TRUE(f);
  // From the last row to the first open cell of the next column; in the last column it stays.
  ASSERT_TRUE(f->InputGrid.SetActiveCell(14, A::ciEx));
  QTest::keyClick(f->InputTable1, Qt::Key_Return);
  EXPECT_EQ(f->InputGrid.ActiveRow(), 1);
  EXPECT_EQ(f->InputGrid.ActiveCol(), A::ciEx);
  ASSERT_TRUE(f->InputGrid.SetActiveCell(9, A::ciNu));
  QTest::keyClick(f->InputTable1, Qt::Key_Return);
  EXPECT_EQ(f->InputGrid.ActiveRow(), 10);
  EXPECT_EQ(f->InputGrid.ActiveCol(), A::ciNu);
  // The arrow on the last row adds no record.
  ASSERT_TRUE(f->InputGrid.SetActiveCell(14, A::ciEx));
  QTest::keyClick(f->InputTable1, Qt::Key_Down);
  EXPECT_EQ(List().GetCount(), 2);
  // The header's last visible column goes back to its text.
  const int last = GetLastVisibleColumn(f->HeaderGrid);
  ASSERT_TRUE(f->HeaderGrid.SetActiveCell(1, last));
  QTest::keyClick(f->HeaderTable, Qt::Key_Return);
  EXPECT_EQ(f->HeaderGrid.ActiveCol(), A::ctTekst);
}

struct VAktieEn : VAktie {
  VAktieEn() { Enlig = true; }
};

TEST_F(VAktieEn, ASingleCustomerOwnsEveryShareWholly) {
  Add({});
  TfVAktie* f = Show();
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->HeaderGrid.IsColHidden(A::ctAndel));
  EXPECT_EQ(Rec(1).AndelPerson1, 100);
  f->NewBtnClick();
  EXPECT_EQ(Rec(2).AndelPerson1, 100);
  f->SamletClick(2);
  EXPECT_EQ(f->SumGrid.Number(1, 1), 0);
  f->SamletClick(1);
  EXPECT_EQ(f->SumGrid.Number(1, 1), 6000);
}

// ---- "&ABL § 45A" against the tax module's end of the connection ----

using VAktieAbl = VAktie;

TEST_F(VAktieAbl, ComputesThenClosesTheWindowsAndAsksForTheShareScreens) {
  Add({});
  AnswerComputation();
  ExpectScreensRequest(Show(), 3527);
  // The tax module's answer opens the form again.
  Form->DefaultHandler(TModulBesked{TBeskedArt::Post, 0, (356u << 16) | 3527u, cVisBesked});
  EXPECT_TRUE(Form->isEnabled());
  EXPECT_TRUE(dynamic_cast<TfVAktie*>(Form->OpenForm(cKindAktie)));
}

TEST_F(VAktieAbl, AnInvalidTypeStopsTheScreensWithTheMainWindowEnabled) {
  Add({}).PapirType = 7;
  AnswerComputation();
  QPointer<TfVAktie> f = Show();
  ASSERT_TRUE(f);
  f->btnZediAktieIndk->click();
  QTest::qWait(50);
  EXPECT_EQ(Kanal->Sends.size(), 1u);
  EXPECT_TRUE(Kanal->Posts.empty());
  ASSERT_FALSE(f.isNull());
  EXPECT_TRUE(Told("Ugyldig type"));
  EXPECT_EQ(f->HeaderGrid.ActiveCol(), A::ctType);
  EXPECT_TRUE(Form->isEnabled());
  Rec(1).PapirType = 1;
}

struct VAktieBegr : VAktie {
  VAktieBegr() { Begraenset = true; }
};

TEST_F(VAktieBegr, LimitedLiabilityDisablesTheButton) {
  Add({});
  TfVAktie* f = Show();
  ASSERT_TRUE(f);
  EXPECT_FALSE(f->btnZediAktieIndk->isEnabled());
  f->btnZediAktieIndk->click();
  EXPECT_TRUE(Kanal->Sends.empty());
}

}  // namespace

// A click on a derived (grey) cell, then typing: nothing lands in the cell that was active
// before, the keys are refused with a word, and the next click on an open cell takes them.
TEST_F(VAktie, TypingAfterAClickOnADerivedCellChangesNoOtherCell) {
  const struct {
    const char* Name;
    uint8_t Princip;
    int Row, Col;
  } cases[] = {
      {"number at year end", 1, 1, A::ciNu},
      {"cost at year end", 1, 3, A::ciNu},
      {"market value under principle 1", 1, 2, A::ciNu},
      {"price under principle 2", 2, 2, A::ciKurs},
      {"a row text", 1, 4, A::ciTekst},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    List().Clear(true);
    TAktieData d;
    d.Princip = c.Princip;
    Add(d);
    TfVAktie* f = Show();
    ASSERT_TRUE(f);
    TOvcTable* t = f->InputTable1;
    ASSERT_TRUE(f->IsCellReadOnly(c.Row, c.Col));
    // Last year's number is the active cell, with an edit under way.
    ASSERT_TRUE(f->InputGrid.SetActiveCell(1, A::ciEx));
    QTest::keyClicks(t, "1");
    const auto click = [t](int row, int col) {
      QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(row, col)).center());
    };
    click(c.Row, c.Col);
    Prompt->Messages.clear();
    QTest::keyClicks(t, "50");
    QTest::keyClick(t, Qt::Key_Backspace);
    QTest::keyClick(t, Qt::Key_Return);
    QTest::qWait(20);
    EXPECT_EQ(Saved(1).GetBeloeb1(2), 1);  // the edit under way stored at the click, nothing more
    ASSERT_FALSE(Prompt->Messages.empty());
    EXPECT_EQ(Prompt->Messages.front(), ClosedCellText);
    // An open cell clicked takes the keys again.
    click(6, A::ciNu);
    QTest::keyClicks(t, "50");
    QTest::keyClick(t, Qt::Key_Return);
    EXPECT_EQ(f->InputGrid.Number(6, A::ciNu), 50);
    EXPECT_EQ(Saved(1).GetBeloeb1(2), 1);
    ASSERT_TRUE(CloseAll());
  }
}

// Ctrl+V puts a figure copied from a spreadsheet or a statement into an amount cell through the
// cell's own reader; Ctrl+C copies it as shown, Ctrl+X empties the cell.
TEST_F(VAktie, ClipboardKeysInAnAmountCell) {
  Add(TAktieData{});
  TfVAktie* f = Show();
  ASSERT_TRUE(f);
  TOvcTable* t = f->InputTable1;
  QClipboard* clipboard = QApplication::clipboard();
  const struct {
    const char* Clipboard;
    bool Editing;  // pasted into an edit just started (the value selected) or onto the cell
    double Stored;
  } taken[] = {{"12.345", false, 12345}, {"1.234,50\r\n", false, 1235}, {"1.234,50", true, 1235}};
  for (const auto& c : taken) {
    SCOPED_TRACE(c.Clipboard);
    ASSERT_TRUE(f->InputGrid.SetActiveCell(4, A::ciNu));
    if (c.Editing) {
      ASSERT_TRUE(f->InputGrid.StartEditing());
    }
    clipboard->setText(c.Clipboard);
    QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(f->InputGrid.Editing());
    EXPECT_EQ(f->InputGrid.Number(4, A::ciNu), c.Stored);
  }
  // No amount: the reader's message, the edit left open, the value as it was.
  Prompt->Messages.clear();
  clipboard->setText("abc");
  QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);
  QTest::qWait(20);
  ASSERT_EQ(Prompt->Messages.size(), 1u);
  EXPECT_EQ(Prompt->Messages[0], "\"abc\" er ikke et beløb.\r\n\r\n" + AmountFormatHint());
  QTest::keyClick(t, Qt::Key_Escape);
  EXPECT_EQ(f->InputGrid.Number(4, A::ciNu), 1235);
  // Copy and cut.
  clipboard->clear();
  QTest::keyClick(t, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard->text().toStdString(), "1.235");
  clipboard->clear();
  QTest::keyClick(t, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(clipboard->text().toStdString(), "1.235");
  EXPECT_EQ(f->InputGrid.Number(4, A::ciNu), 0);
  // A derived cell takes nothing: the number at year end stays as derived.
  const double antal = f->InputGrid.Number(1, A::ciNu);
  QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(1, A::ciNu)).center());
  clipboard->setText("7");
  QTest::keyClick(t, Qt::Key_X, Qt::ControlModifier);
  QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);
  QTest::qWait(20);
  EXPECT_EQ(f->InputGrid.Number(1, A::ciNu), antal);
  EXPECT_EQ(f->InputGrid.Number(4, A::ciNu), 0);
}
