// The assets form and the partnership-shares form, opened from the main window's menu: derived
// rows and sums, the check-box cells that open the line dialogs or mark a total sale, the
// dialogs' lines, cancel, opening line and sort, drops, codes, and the loss question.
#include <QApplication>
#include <QTimer>

#include "accounts/balance/uaktiver.h"
#include "accounts/balance/uanpart.h"
#include "accounts/core/records/anpart.h"
#include "accounts/core/records/tilafgang.h"
#include "accounts/core/summaries/sumaktiv.h"
#include "accounts/core/summaries/sumanpart.h"
#include "accounts/forms/uaktvtil.h"
#include "accounts/forms/uselect.h"
#include "kit/widgets/tabs.h"
#include "kit/windows/ctqbtn.h"
#include "prpostfixture.h"

namespace {

using AK = TfAktiver;
using AN = TfAnpart;
using D = TfTilAfgDialog;

struct Aktiver : RecordForm<TfAktiver> {
  int Kind() const override { return cKindAktiver; }
  const char* Item() const override { return "miAktiver"; }
  std::unique_ptr<TObjList>& Slot(TRKundeObj& k) override { return k.Aktiver; }
  void Register() override { RegisterAktiverForm(); }
  TAktivObj& Rec(int i) { return *static_cast<TAktivObj*>(List().GetItem(i)); }
  TAktivObj& AddAktiv(const std::string& text = "Bil", double ultimo2 = 50000) {
    auto a = std::make_unique<TAktivObj>();
    a->SetTekst(text);
    a->AndelPerson1 = 60;
    a->SetBeloeb1(2, ultimo2);
    return Add(std::move(a));
  }
  static TTilAfgObj& Line(const TObjList& l, int i) { return *static_cast<TTilAfgObj*>(l.GetItem(i)); }
  // The additions dialog of row 3 by Space, Step run while it is open.
  void TilAfgang(TfAktiver* f, std::function<void(TfAktvTil&)> step) {
    EXPECT_TRUE(KeyOnCheck<TfAktvTil>(f, AK::rTilAfgang, Qt::Key_Space, {}, step));
  }
};

struct Anparter : RecordForm<TfAnpart> {
  int Kind() const override { return cKindAnparter; }
  const char* Item() const override { return "miAnparter"; }
  std::unique_ptr<TObjList>& Slot(TRKundeObj& k) override { return k.Anparter; }
  void Register() override { RegisterAnpartForm(); }
  TAnpartObj& Rec(int i) { return *static_cast<TAnpartObj*>(List().GetItem(i)); }
  // Last year's wealth 100 000; this year's result 20 000, distributions 5 000, contributions 10 000.
  TAnpartObj& AddAnpart(uint8_t type = 1, uint8_t princip = 1) {
    auto a = std::make_unique<TAnpartObj>();
    a->SetTekst("Skib");
    a->AndelPerson1 = 50;
    a->Type = type;
    a->InputPrincip = princip;
    a->SetBeloeb1(2, 100000);
    a->SetBeloeb3(1, 20000);
    a->SetBeloeb4(1, 5000);
    a->SetBeloeb5(1, 10000);
    return Add(std::move(a));
  }
};

// ---- Assets ----

TEST_F(Aktiver, GoldenRowsAndSumsFollowEveryEdit) {
  AddAktiv();
  TfAktiver* f = Show();
  ASSERT_TRUE(f);
  struct TStep {
    const char* Name;
    std::vector<std::tuple<int, int, QString>> Typed;  // row, column, text
    std::vector<std::pair<int, double>> Rows;           // row, this year's amount in the file
    std::vector<int> Locked, Open;                      // this year's cells
  };
  const TStep steps[] = {
      {"private share of the expenses",
       {{5, AK::ciNu, "10000"}, {2, AK::ciNu, "5000"}, {6, AK::ciNu, "2000"}, {7, AK::ciNu, "3000"}},
       {{8, 10000}},
       {1, 8, 10, 11},
       {2, 3, 4, 5, 9}},
      {"additions and depreciation", {{3, AK::ciNu, "700"}, {4, AK::ciNu, "0"}}, {{1, 45700}}, {}, {}},
      {"total sale",
       {{3, AK::ciNu, "0"}, {9, AK::ciNu, "60000"}, {10, AK::ciNu, "4000"}},
       {{1, 0}, {2, 0}, {4, 0}, {11, 6000}, {10, 4000}},
       {2, 4},
       {10}},
      {"sale undone", {{9, AK::ciNu, "0"}}, {{10, 0}, {11, 0}, {1, 50000}}, {10}, {2, 4}},
  };
  for (const TStep& s : steps) {
    SCOPED_TRACE(s.Name);
    for (const auto& [r, c, t] : s.Typed) TypeAmount(f, r, c, t);
    const TAktivObj& a = Saved<TAktivObj>(1);
    const TPrBeloebRaekke* rows = f->PP.Rows.data();
    for (auto [r, v] : s.Rows) EXPECT_EQ(rows[r - 1].Get(a, 1), v) << "row " << r;
    for (int r : s.Locked) EXPECT_TRUE(f->IsCellReadOnly(r, AK::ciNu)) << r;
    for (int r : s.Open) EXPECT_FALSE(f->IsCellReadOnly(r, AK::ciNu)) << r;
  }
  // Another year back: with a sale price the gains count, and last year's value holds the primo.
  TypeAmount(f, 9, AK::ciNu, "60000");
  TypeAmount(f, 10, AK::ciNu, "4000");
  struct TSum {
    int View;
    double Primo, Ultimo, Avance;
  };
  for (const TSum& s : {TSum{0, 50000, 0, 4000}, TSum{1, 30000, 0, 2400}, TSum{2, 20000, 0, 1600}}) {
    SCOPED_TRACE(s.View);
    f->SamletClick(s.View);
    EXPECT_EQ(f->SumGrid.Number(2, 1), s.Primo);
    EXPECT_EQ(f->SumGrid.Number(2, 2), s.Ultimo - s.Primo);
    EXPECT_EQ(f->SumGrid.Number(2, 3), s.Ultimo);
    EXPECT_EQ(f->SumGrid.Number(2, 4), s.Avance);
    EXPECT_EQ(f->SumGrid.Number(1, 4), s.Avance);
  }
  EXPECT_EQ(f->SumGrid.Text(1, 0), "I alt");
  EXPECT_EQ(f->SumGrid.Text(2, 0), "Bil");
  EXPECT_EQ(f->windowTitle(), "Aktiver, privat og blandet benyttelse");
}

TEST_F(Aktiver, OnlyTheFocusedTableShowsItsActiveCell) {
  AddAktiv();
  ExpectOneActiveCell(Show());
}

TEST_F(Aktiver, TheTotalSaleTogglesByMouseAndByKeyAndIsSaved) {
  AddAktiv();
  TfAktiver* f = Show();
  ASSERT_TRUE(f);
  TypeAmount(f, 2, AK::ciNu, "5000");
  // The mouse: the box shows the mark and the depreciation goes.
  Click(f->InputTable1, AK::rTotalSalg, AK::ciSpec);
  EXPECT_EQ(Rec(1).GetSolgt(1), 1);
  EXPECT_TRUE(f->InputGrid.Cell(AK::rTotalSalg, AK::ciSpec).Checked);
  EXPECT_EQ(Saved<TAktivObj>(1).GetSolgt(1), 1);
  EXPECT_EQ(Saved<TAktivObj>(1).GetBeloeb2(1), 0);
  EXPECT_TRUE(f->IsCellReadOnly(2, AK::ciNu));
  // Space and Alt+Down toggle it back and forth, and the file follows each time.
  for (auto [key, mods, expected] : {std::tuple{Qt::Key_Space, Qt::KeyboardModifiers{}, 0},
                                     std::tuple{Qt::Key_Down, Qt::KeyboardModifiers{Qt::AltModifier}, 1}}) {
    ASSERT_TRUE(f->InputGrid.SetActiveCell(AK::rTotalSalg, AK::ciSpec));
    QTest::keyClick(f->InputTable1, key, mods);
    EXPECT_EQ(Rec(1).GetSolgt(1), expected);
    EXPECT_EQ(Saved<TAktivObj>(1).GetSolgt(1), expected);
    EXPECT_EQ(f->InputGrid.ActiveRow(), AK::rTotalSalg);
  }
  // The rows without a box have no cell in the column; last year's mark is never set here.
  for (int r : {1, 2, 6, 7, 8, 10, 11}) EXPECT_FALSE(f->InputGrid.CanActivate(r, AK::ciSpec)) << r;
  EXPECT_EQ(Rec(1).GetSolgt(2), 0);
  SaveScreenshot(f, "aktiver_totalsalg");
}

TEST_F(Aktiver, ARowFromItsLinesAndBackToTheTypedAmount) {
  AddAktiv();
  TfAktiver* f = Show();
  ASSERT_TRUE(f);
  TypeAmount(f, 3, AK::ciNu, "500");
  TilAfgang(f, [&](TfAktvTil& d) {
    EXPECT_EQ(d.windowTitle(), "Aktiver, til/afgang Bil");
    EXPECT_EQ(d.HelpContext, 7800);
    EXPECT_EQ(d.HelpContextOfLine(D::ctTilAfgangEx), 7802);
    EXPECT_EQ(d.InsBtn->property("Tag").toInt(), 1112);
    EXPECT_EQ(d.InputGrid.Text(0, D::ctTilAfgangNu), "Dette år\ntil/afgang");
    TypeLine(d, 1, D::ctTekst, "Anhænger");
    TypeLine(d, 1, D::ctTilAfgangNu, "1000");
    d.InsBtnClick(false);
    TypeLine(d, 2, D::ctTilAfgangNu, "-300");
    // The row follows every edit; the sum row shows it.
    EXPECT_EQ(Rec(1).GetBeloeb3(1), 700);
    EXPECT_EQ(d.SumGrid.Number(1, 1), 700);
    EXPECT_EQ(d.SumGrid.Text(1, 0), "Bil");
    SaveScreenshot(&d, "aktiver_tilafgang");
    d.OKBtn->click();
  });
  EXPECT_EQ(Rec(1).TilAfgIBrug, 1);
  EXPECT_EQ(Rec(1).GetBeloeb3(1), 700);
  EXPECT_TRUE(f->InputGrid.Cell(AK::rTilAfgang, AK::ciSpec).Checked);
  EXPECT_TRUE(f->IsCellReadOnly(AK::rTilAfgang, AK::ciNu));
  EXPECT_TRUE(f->IsCellReadOnly(AK::rTilAfgang, AK::ciEx));
  {
    const TAktivObj& a = Saved<TAktivObj>(1);
    ASSERT_EQ(a.TilAfgLinjer->GetCount(), 3);
    EXPECT_EQ(Line(*a.TilAfgLinjer, 1).GetTilAfgang(1), 1000);
    EXPECT_EQ(Line(*a.TilAfgLinjer, 2).GetTilAfgang(1), -300);
    EXPECT_EQ(a.TilAfgIBrug, 1);
  }
  SaveScreenshot(f, "aktiver_specificeret");
  // Both lines deleted: the box clears and the row holds what it held when the dialog opened.
  TilAfgang(f, [&](TfAktvTil& d) {
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(d.InputGrid.SetActiveCell(1, D::ctTekst));
      Prompt->Answers = {TModalResult::mrYes};
      d.DelBtnClick();
    }
    EXPECT_EQ(Prompt->Questions.back(), "Ønskes linien () slettet?");
    EXPECT_EQ(d.RowLimit(), 2);
    d.OKBtn->click();
  });
  EXPECT_EQ(Rec(1).TilAfgIBrug, 0);
  EXPECT_EQ(Rec(1).TilAfgLinjer->GetCount(), 0);
  EXPECT_FALSE(f->InputGrid.Cell(AK::rTilAfgang, AK::ciSpec).Checked);
  EXPECT_FALSE(f->IsCellReadOnly(AK::rTilAfgang, AK::ciNu));
  EXPECT_EQ(Saved<TAktivObj>(1).GetBeloeb3(1), 700);
  EXPECT_EQ(Saved<TAktivObj>(1).TilAfgIBrug, 0);
}

TEST_F(Aktiver, CancelNoPutsTheLinesBackInMemoryAndInTheFile) {
  TAktivObj& a = AddAktiv();
  TTilAfgObj* l = new TTilAfgObj;
  l->SetTekst("Motor");
  l->SetTilAfgang(1, 400);
  a.KapitalLinjer->Add(std::make_unique<TTilAfgObj>());
  a.KapitalLinjer->Add(l);
  a.KapitalIBrug = 1;
  TfAktiver* f = Show();
  ASSERT_TRUE(f);
  EXPECT_EQ(Rec(1).GetBeloeb4(1), 400);
  // Opened by the mouse: a change, then Cancel and No.
  bool ran = false;
  WhenShown<TfAktvKap>([&](TfAktvKap& d) {
    ran = true;
    EXPECT_EQ(d.windowTitle(), "Aktiver, kapitalbevægelser Bil");
    EXPECT_EQ(d.HelpContext, 7900);
    EXPECT_EQ(d.InputGrid.Text(0, D::ctTilAfgangNu), "Dette år\nstigning/fald");
    TypeLine(d, 1, D::ctTilAfgangNu, "900");
    EXPECT_EQ(Saved<TAktivObj>(1).GetBeloeb4(1), 900);
    Prompt->Answers = {TModalResult::mrNo};
    d.CancelBtn->click();
  });
  Click(f->InputTable1, AK::rKapital, AK::ciSpec);
  ASSERT_TRUE(ran);
  EXPECT_EQ(Prompt->Questions.back(), "Data er ændret. Ønskes ændringerne gemt?");
  EXPECT_EQ(Line(*Rec(1).KapitalLinjer, 1).GetTilAfgang(1), 400);
  EXPECT_EQ(Rec(1).GetBeloeb4(1), 400);
  EXPECT_EQ(Rec(1).KapitalIBrug, 1);
  // The file was written as the form took the focus back, before anything else happened.
  const TAktivObj& s = Saved<TAktivObj>(1);
  EXPECT_EQ(Line(*s.KapitalLinjer, 1).GetTilAfgang(1), 400);
  EXPECT_EQ(s.GetBeloeb4(1), 400);
  // Cancel without a change asks nothing.
  Prompt->Questions.clear();
  EXPECT_TRUE(KeyOnCheck<TfAktvKap>(f, AK::rKapital, Qt::Key_Down, Qt::AltModifier,
                                    [](TfAktvKap& d) { d.CancelBtn->click(); }));
  EXPECT_TRUE(Prompt->Questions.empty());
}

TEST_F(Aktiver, ACarriedAssetOpensWithLastYearsAmountOnALockedLine) {
  TAktivObj& a = AddAktiv();
  a.Overfoert = 1;
  a.SetBeloeb5(2, 8000);
  TfAktiver* f = Show();
  ASSERT_TRUE(f);
  EXPECT_TRUE(KeyOnCheck<TfAktvDri>(f, AK::rDrift, Qt::Key_Space, {}, [&](TfAktvDri& d) {
    EXPECT_EQ(d.windowTitle(), "Aktiver, driftsudgifter Bil");
    EXPECT_EQ(d.HelpContext, 7700);
    ASSERT_EQ(Rec(1).DriftLinjer->GetCount(), 2);
    const TTilAfgObj& l = Line(*Rec(1).DriftLinjer, 1);
    EXPECT_EQ(l.GetTilAfgang(2), 8000);
    EXPECT_EQ(l.Overfoert, 1);
    EXPECT_TRUE(d.IsCellReadOnly(1, D::ctTilAfgangEx));
    EXPECT_EQ(d.InputGrid.View(1, D::ctTilAfgangEx).Back, clSilver);
    EXPECT_FALSE(d.IsCellReadOnly(1, D::ctTilAfgangNu));
    // No sign can be typed in the expenses, but a negative drop is taken.
    ASSERT_TRUE(d.InputGrid.SetActiveCell(1, D::ctTilAfgangNu));
    QTest::keyClicks(d.InputTable1, "-");
    EXPECT_FALSE(d.InputGrid.Editing() && d.InputGrid.EditText().find('-') != std::string::npos);
    d.InputGrid.StopEditing(false);
    d.InputTable1->OnCalculatorDrop(1, D::ctTilAfgangNu, "-1.500");
    EXPECT_EQ(l.GetTilAfgang(1), -1500);
    EXPECT_EQ(Rec(1).GetBeloeb5(1), -1500);
    d.OKBtn->click();
  }));
  EXPECT_EQ(Rec(1).DriftIBrug, 1);
  EXPECT_EQ(Saved<TAktivObj>(1).GetBeloeb5(2), 8000);
}

TEST_F(Aktiver, SortingAColumnTogglesAndCarriesIntoTheNextDialogOfTheKind) {
  TAktivObj& a = AddAktiv();
  a.TilAfgLinjer->Add(std::make_unique<TTilAfgObj>());
  for (double v : {200.0, -50.0, 1000.0}) {
    auto l = std::make_unique<TTilAfgObj>();
    l->SetTekst("L" + std::to_string(static_cast<int>(v)));
    l->SetTilAfgang(1, v);
    a.TilAfgLinjer->Add(std::move(l));
  }
  a.TilAfgIBrug = 1;
  TfAktiver* f = Show();
  ASSERT_TRUE(f);
  auto order = [this] {
    std::vector<double> v;
    for (int i = 1; i < Rec(1).TilAfgLinjer->GetCount(); ++i) v.push_back(Line(*Rec(1).TilAfgLinjer, i).GetTilAfgang(1));
    return v;
  };
  // The keys are text padded on the left: the minus sorts before the digits.
  TilAfgang(f, [&](TfAktvTil& d) {
    d.SortByColumn(D::ctTilAfgangNu);
    EXPECT_EQ(order(), (std::vector<double>{-50, 200, 1000}));
    d.SortByColumn(D::ctTilAfgangNu);
    EXPECT_EQ(order(), (std::vector<double>{1000, 200, -50}));
    d.OKBtn->click();
  });
  TilAfgang(f, [&](TfAktvTil& d) {
    d.SortByColumn(D::ctTilAfgangNu);
    EXPECT_EQ(order(), (std::vector<double>{1000, 200, -50}));
    d.OKBtn->click();
  });
}

TEST_F(Aktiver, DropsOfTheCalculator) {
  AddAktiv();
  TfAktiver* f = Show();
  ASSERT_TRUE(f);
  f->InputTable1->OnCalculatorDrop(0, AK::ciNu, "100");
  f->InputTable1->OnCalculatorDrop(3, AK::ciSpec, "100");
  EXPECT_EQ(Prompt->Messages, (std::vector<std::string>{"Beløb kan kun overføres til åbne felter",
                                                        "Beløb kan kun overføres til felter indeholdende beløb"}));
  Prompt->Messages.clear();
  f->InputTable1->OnCalculatorDrop(6, AK::ciEx, "12.500");
  EXPECT_EQ(Rec(1).GetBeloeb6(2), 12500);
  EXPECT_EQ(Saved<TAktivObj>(1).GetBeloeb6(2), 12500);
  // Derived cells take nothing and say nothing.
  f->InputTable1->OnCalculatorDrop(8, AK::ciNu, "300");
  f->InputTable1->OnCalculatorDrop(1, AK::ciNu, "300");
  EXPECT_EQ(Rec(1).GetBeloeb8(1), 0);
  EXPECT_EQ(Rec(1).GetBeloeb1(1), 50000);
  EXPECT_TRUE(Prompt->Messages.empty());
}

TEST_F(Aktiver, DeletingTheOnlyAssetLeavesAnEmptyOneAndAnEmptyListAtTheClose) {
  AddAktiv();
  TfAktiver* f = Show();
  ASSERT_TRUE(f);
  Prompt->Answers = {TModalResult::mrYes};
  f->DelBtnClick();
  EXPECT_EQ(Prompt->Questions.back(), "Ønskes aktivet (Bil) slettet?");
  ASSERT_EQ(List().GetCount(), 2);
  EXPECT_TRUE(Rec(1).IsEmpty());
  EXPECT_EQ(f->ActiveItem->count(), 1);
  ASSERT_TRUE(CloseAll());
  EXPECT_EQ(List().GetCount(), 0);
  EXPECT_EQ(ReadPR()->Kunde->Aktiver->GetCount(), 0);
}

struct AktiverEn : Aktiver {
  AktiverEn() { Enlig = true; }
};

TEST_F(AktiverEn, ASingleCustomerOwnsEveryAssetWholly) {
  AddAktiv();
  TfAktiver* f = Show();
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->HeaderGrid.IsColHidden(AK::ctAndel));
  EXPECT_EQ(Rec(1).AndelPerson1, 100);
  f->NewBtnClick();
  EXPECT_EQ(Rec(2).AndelPerson1, 100);
  f->SamletClick(2);
  EXPECT_EQ(f->SumGrid.Number(1, 1), 0);
  f->SamletClick(1);
  EXPECT_EQ(f->SumGrid.Number(1, 1), 50000);
}

// ---- Limited partnerships ----

TEST_F(Anparter, OnlyTheFocusedTableShowsItsActiveCell) {
  AddAnpart();
  ExpectOneActiveCell(Show());
}

TEST_F(Anparter, GoldenRowsAndSums) {
  struct TCase {
    const char* Name;
    uint8_t Type, Princip;
    std::function<void(TAnpartObj&)> Set;
    std::vector<std::tuple<int, int, QString>> Typed;
    std::vector<std::tuple<int, int, double>> Rows;  // row, year, amount in the file
    std::vector<std::pair<int, int>> Locked;
    std::vector<std::pair<int, double>> Sums;  // column, "I alt"
  };
  const TCase cases[] = {
      {"principle 1", 1, 1, {}, {{6, AN::ciNu, "0"}}, {{1, 1, 125000}}, {{1, AN::ciNu}, {2, AN::ciNu}, {2, AN::ciEx}},
       {{1, 100000}, {3, 125000}, {2, 25000}}},
      {"principle 2", 1, 2, {}, {{1, AN::ciNu, "130000"}}, {{6, 1, 5000}}, {{6, AN::ciNu}}, {{3, 130000}}},
      {"type 2, loss partly used last year", 2, 1,
       [](TAnpartObj& a) { a.SetBeloeb2(2, 50000), a.SetBeloeb3(2, 30000); }, {}, {{2, 1, 20000}}, {{2, AN::ciNu}}, {}},
      {"type 2, loss used up last year", 2, 1,
       [](TAnpartObj& a) { a.SetBeloeb2(2, 50000), a.SetBeloeb3(2, 60000); }, {}, {{2, 1, 0}}, {}, {}},
      {"type 2, result after the loss", 2, 1, [](TAnpartObj& a) { a.SetBeloeb2(2, 70000), a.SetBeloeb3(2, 50000); },
       {{3, AN::ciNu, "30000"}}, {{2, 1, 20000}}, {}, {{4, 10000}, {5, 0}}},
      {"type 1, gain on closing", 1, 1, {}, {{7, AN::ciNu, "10000"}}, {}, {}, {{6, 9000}}},
      {"type 1, loss on closing", 1, 1, {}, {{7, AN::ciNu, "-10000"}}, {}, {}, {{6, -9000}}},
      {"type 2, loss on closing", 2, 1, {}, {{7, AN::ciNu, "-10000"}}, {}, {}, {{6, 0}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    List().Clear(true);
    TAnpartObj& a = AddAnpart(c.Type, c.Princip);
    if (c.Set) c.Set(a);
    TfAnpart* f = Show();
    ASSERT_TRUE(f);
    for (const auto& [r, col, t] : c.Typed) TypeAmount(f, r, col, t);
    // A change stores the file.
    if (c.Typed.empty()) TypeAmount(f, 4, AN::ciNu, "5000");
    const TAnpartObj& s = Saved<TAnpartObj>(1);
    for (const auto& [r, y, v] : c.Rows) EXPECT_EQ(f->PP.Rows[static_cast<size_t>(r - 1)].Get(s, y), v) << r;
    for (auto [r, col] : c.Locked) EXPECT_TRUE(f->IsCellReadOnly(r, col)) << r << "," << col;
    for (auto [col, v] : c.Sums) EXPECT_EQ(f->SumGrid.Number(1, col), v) << col;
    ASSERT_TRUE(CloseAll());
  }
}

TEST_F(Anparter, TheLossQuestionAsksOncePerChange) {
  TAnpartObj& a = AddAnpart(2);
  a.SetBeloeb2(2, 40000);
  TfAnpart* f = Show();
  ASSERT_TRUE(f);
  const std::string question =
      "Fremført underskud primo vil blive slettet,\r\nda anparttypen ikke er 2.\r\n\r\n"
      "Ønskes fremført underskud primo slettet?";
  auto asked = [&] { return std::count(Prompt->Questions.begin(), Prompt->Questions.end(), question); };
  EXPECT_EQ(asked(), 0);
  Prompt->Answers = {TModalResult::mrNo};
  TypeHeader(f, AN::ctType, "1");
  EXPECT_EQ(asked(), 1);
  EXPECT_EQ(Rec(1).GetBeloeb2(2), 40000);
  // The focus going back and forth asks nothing.
  for (int i = 0; i < 2; ++i) {
    f->InputTable1->setFocus();
    f->InputTable1Exit();
    f->InputTable1Enter();
    f->HeaderTable->setFocus();
  }
  EXPECT_EQ(asked(), 1);
  // The next finished edit asks again; Yes clears both years.
  Prompt->Answers = {TModalResult::mrYes};
  TypeAmount(f, 3, AN::ciNu, "1000");
  EXPECT_EQ(asked(), 2);
  EXPECT_EQ(Rec(1).GetBeloeb2(1), 0);
  EXPECT_EQ(Rec(1).GetBeloeb2(2), 0);
  EXPECT_EQ(Saved<TAnpartObj>(1).GetBeloeb2(2), 0);
}

TEST_F(Anparter, TheMovementsDialogAsksTheLossQuestionOnceAndAgainAfterAnEdit) {
  AddAnpart(1).SetBeloeb2(2, 40000);
  Prompt->Answers = {TModalResult::mrNo};
  TfAnpart* f = Show();
  ASSERT_TRUE(f);
  ASSERT_EQ(Prompt->Questions.size(), 1u);
  // The click opens the dialog, which asks once; its next finished edit asks again.
  bool ran = false;
  WhenShown<TfAnpBev>([&](TfAnpBev& d) {
    ran = true;
    EXPECT_EQ(Prompt->Questions.size(), 2u);
    d.InputTable1Exit();
    d.InputTable1Enter();
    EXPECT_EQ(Prompt->Questions.size(), 2u);
    Prompt->Answers = {TModalResult::mrYes};
    TypeLine(d, 1, D::ctTilAfgangNu, "100");
    EXPECT_EQ(Prompt->Questions.size(), 3u);
    EXPECT_EQ(Rec(1).GetBeloeb2(2), 0);
    d.OKBtn->click();
  });
  Prompt->Answers = {TModalResult::mrNo};
  Click(f->InputTable1, AN::rBevaegelse, AN::ciSpec);
  ASSERT_TRUE(ran);
  EXPECT_EQ(Prompt->Questions.size(), 3u);
  EXPECT_EQ(Saved<TAnpartObj>(1).GetBeloeb2(2), 0);
}

// A message box takes the focus: the recompute that the form's focus change runs meanwhile does
// not ask again.
struct FocusStealingPrompt : TScriptedPrompt {
  std::function<void()> WhileAsking;
  TModalResult Ask(const std::string& text, TMsgKind kind, TMsgButtons buttons, TModalResult def) override {
    if (WhileAsking) WhileAsking();
    return TScriptedPrompt::Ask(text, kind, buttons, def);
  }
};

TEST_F(Anparter, TheLossQuestionNeverAsksWhileItShows) {
  AddAnpart(1).SetBeloeb2(2, 40000);
  auto prompt = std::make_shared<FocusStealingPrompt>();
  TPromptOverride scope(prompt);
  TfAnpart* f = Show();
  ASSERT_TRUE(f);
  ASSERT_EQ(prompt->Questions.size(), 1u);  // the first recompute
  // While the box shows, the table loses the focus and its edit ends.
  int depth = 0, deepest = 0;
  prompt->WhileAsking = [&] {
    deepest = std::max(deepest, ++depth);
    f->DoneEditChecks(3, AN::ciNu);
    f->InputTable1Exit();
    --depth;
  };
  TypeAmount(f, 3, AN::ciNu, "100");
  EXPECT_EQ(prompt->Questions.size(), 2u);
  EXPECT_EQ(deepest, 1);
  EXPECT_EQ(Rec(1).GetBeloeb2(2), 40000);
}

TEST_F(Anparter, TheMovementLinesGiveRowSixAndTheWealthFollows) {
  AddAnpart();
  TfAnpart* f = Show();
  ASSERT_TRUE(f);
  TypeAmount(f, 6, AN::ciNu, "2500");
  TypeAmount(f, 6, AN::ciEx, "700");
  EXPECT_EQ(Rec(1).GetBeloeb1(1), 127500);
  // Closed without lines: the typed amounts come back.
  EXPECT_TRUE(KeyOnCheck<TfAnpBev>(f, AN::rBevaegelse, Qt::Key_Space, {}, [&](TfAnpBev& d) {
    TypeLine(d, 1, D::ctTilAfgangNu, "400");
    EXPECT_EQ(Rec(1).GetBeloeb6(1), 400);
    Prompt->Answers = {TModalResult::mrYes};
    d.DelAllBtnClick();
    EXPECT_EQ(d.RowLimit(), 2);
    d.OKBtn->click();
  }));
  EXPECT_EQ(Rec(1).BevaegelserIBrug, 0);
  EXPECT_EQ(Saved<TAnpartObj>(1).GetBeloeb6(1), 2500);
  EXPECT_EQ(Saved<TAnpartObj>(1).GetBeloeb6(2), 700);
  EXPECT_EQ(Saved<TAnpartObj>(1).GetBeloeb1(1), 127500);
  EXPECT_FALSE(f->IsCellReadOnly(6, AN::ciNu));
  // Principle 1: the sum row is the lines' total after every edit, and the wealth follows.
  bool ran = false;
  WhenShown<TfAnpBev>([&](TfAnpBev& d) {
    ran = true;
    EXPECT_EQ(d.windowTitle(), "Anparter formuebevægelse Skib");
    EXPECT_EQ(d.HelpContext, 3100);
    EXPECT_EQ(d.SumGrid.Text(0, 2), "Sidste år\ntil/afgang");
    const std::pair<QString, double> lines[] = {{"3000", 3000}, {"-1200", 1800}};
    for (int i = 0; i < 2; ++i) {
      if (i) d.InsBtnClick(false);
      TypeLine(d, i + 1, D::ctTilAfgangNu, lines[i].first);
      EXPECT_EQ(d.SumGrid.Number(1, 1), lines[i].second);
      EXPECT_EQ(Rec(1).GetBeloeb1(1), 125000 + lines[i].second);
    }
    SaveScreenshot(&d, "anparter_formuebevaegelse");
    d.OKBtn->click();
  });
  Click(f->InputTable1, AN::rBevaegelse, AN::ciSpec);
  ASSERT_TRUE(ran);
  EXPECT_EQ(Saved<TAnpartObj>(1).GetBeloeb1(1), 126800);
  EXPECT_EQ(Saved<TAnpartObj>(1).BevaegelserIBrug, 1);
  EXPECT_TRUE(f->InputGrid.Cell(AN::rBevaegelse, AN::ciSpec).Checked);
  EXPECT_TRUE(f->IsCellReadOnly(6, AN::ciNu));
  EXPECT_TRUE(f->IsCellReadOnly(6, AN::ciEx));
  SaveScreenshot(f, "anparter_specificeret");
}

TEST_F(Anparter, UnderPrincipleTwoTheSumRowShowsTheDerivedMovement) {
  AddAnpart(1, 2).SetBeloeb1(1, 130000);
  TfAnpart* f = Show();
  ASSERT_TRUE(f);
  EXPECT_TRUE(KeyOnCheck<TfAnpBev>(f, AN::rBevaegelse, Qt::Key_Space, {}, [&](TfAnpBev& d) {
    TypeLine(d, 1, D::ctTilAfgangNu, "9999");
    EXPECT_EQ(d.SumGrid.Number(1, 1), 5000);
    d.OKBtn->click();
  }));
  EXPECT_EQ(Saved<TAnpartObj>(1).Bevaegelser->GetCount(), 2);
  EXPECT_EQ(Saved<TAnpartObj>(1).GetBeloeb6(1), 5000);
}

TEST_F(Anparter, InvalidCodesRefuseTheCloseOnTheirRecord) {
  AddAnpart();
  TfAnpart* f = Show();
  ASSERT_TRUE(f);
  f->NewBtnClick();
  TypeHeader(f, AN::ctTekst, "Anden");
  std::string caption;
  WhenShown<TfSelect>([&caption](TfSelect& d) {
    caption = d.windowTitle().toStdString();
    d.SetModalResult(TModalResult::mrCancel);
  });
  TypeHeader(f, AN::ctType, "0");
  EXPECT_EQ(caption, "Vælg type");
  EXPECT_EQ(Rec(2).Type, 0);
  f->SelectRecord(1);
  Prompt->Messages.clear();
  EXPECT_FALSE(Form->ValidateOpenForms());
  EXPECT_EQ(Prompt->Messages, std::vector<std::string>{"Ugyldig type"});
  EXPECT_EQ(f->Shown(), 2);
  EXPECT_EQ(f->HeaderGrid.ActiveCol(), AN::ctType);
  Rec(2).Type = 2;
  Rec(2).InputPrincip = 3;
  Prompt->Messages.clear();
  EXPECT_FALSE(Form->ValidateOpenForms());
  EXPECT_EQ(Prompt->Messages, std::vector<std::string>{"Ugyldigt princip"});
  EXPECT_EQ(f->HeaderGrid.ActiveCol(), AN::ctPrincip);
  Rec(2).InputPrincip = 1;
  Prompt->Answers = {TModalResult::mrNo};
  f->DelBtnClick();
  EXPECT_EQ(Prompt->Questions.back(), "Ønskes anparten (Anden) slettet?");
  EXPECT_EQ(List().GetCount(), 3);
  EXPECT_TRUE(CloseAll());
}

TEST_F(Anparter, DropsOnLastYearsWealthAndLossAreRefused) {
  AddAnpart();
  TfAnpart* f = Show();
  ASSERT_TRUE(f);
  for (int r : {1, 2}) f->InputTable1->OnCalculatorDrop(r, AN::ciEx, "100");
  EXPECT_EQ(Prompt->Messages, (std::vector<std::string>(2, "Beløb kan kun overføres til felter indeholdende beløb")));
  EXPECT_EQ(Rec(1).GetBeloeb1(2), 100000);
  Prompt->Messages.clear();
  // Principle 1 derives this year's wealth: nothing stored, nothing said.
  f->InputTable1->OnCalculatorDrop(1, AN::ciNu, "100");
  EXPECT_TRUE(Prompt->Messages.empty());
  EXPECT_EQ(Rec(1).GetBeloeb1(1), 125000);
  f->InputTable1->OnCalculatorDrop(3, AN::ciEx, "1.000");
  EXPECT_EQ(Saved<TAnpartObj>(1).GetBeloeb3(2), 1000);
}

struct AnparterEn : Anparter {
  AnparterEn() { Enlig = true; }
};

TEST_F(AnparterEn, ASingleCustomerOwnsEveryShareWholly) {
  AddAnpart();
  TfAnpart* f = Show();
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->HeaderGrid.IsColHidden(AN::ctAndel));
  EXPECT_EQ(Rec(1).AndelPerson1, 100);
  f->SamletClick(2);
  EXPECT_EQ(f->SumGrid.Number(1, 3), 0);
  f->SamletClick(1);
  EXPECT_EQ(f->SumGrid.Number(1, 3), 125000);
}

}  // namespace
