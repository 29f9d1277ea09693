// The comparison figures "Sammenligningstal", opened through the main window: the persons'
// columns, the rows' figures and texts, the lock of carried figures, Enter down the columns, and
// an edit that reaches the file only when the table is left.
#include <QFocusEvent>

#include "accounts/balance/uextal.h"
#include "accounts/core/records/exaartal.h"
#include "prformfixture.h"
#include "prmodulfixture.h"

namespace {

using X = TfExTal;

struct ExTal : PRModulTest {
  void SetUp() override {
    PRModulTest::SetUp();
    RegisterPRIndtastning();
    RegisterExTalForm();
  }
  void TearDown() override {
    if (Form) {
      Form->CloseChildren();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    PRModulTest::TearDown();
  }
  void OpenKunde(const std::function<void(TStamdataRec&)>& stam = nullptr, const std::string& name = "10001.9D1") {
    MakeKunde(stam, name);
    Open(name);
  }
  TExAarTalObj& Tal() { return Form->PR.Kunde().GetExAarTal(); }
  TfExTal* Show() {
    QAction* a = Form->Handling("miExTal");
    EXPECT_TRUE(a && a->isEnabled());
    if (a) a->trigger();
    auto* f = dynamic_cast<TfExTal*>(Form->OpenForm(cKindExTal));
    if (f) f->Activate();
    return f;
  }
  static void Leave(TfExTal* f) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(f->InputTable1, &out);
  }
};

TEST_F(ExTal, ThePersonsTheCustomerHasGetAColumnEach) {
  struct TCase {
    const char* Name;
    std::function<void(TStamdataRec&)> Stam;
    bool Person1, Person2;
  };
  const TCase cases[] = {
      {"a couple", nullptr, true, true},
      {"a single customer", [](TStamdataRec& st) { st.CivilSt = 2; }, true, false},
      {"an estate of person 1: person 2 only",
       [](TStamdataRec& st) {
         st.DodSkifte = 1;
         st.DodPerson = 2;
       },
       false, true},
  };
  int n = 0;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    OpenKunde(c.Stam, "2000" + std::to_string(++n) + ".9D1");
    TfExTal* f = Show();
    ASSERT_TRUE(f);
    EXPECT_EQ(!f->InputGrid.IsColHidden(X::ctPerson1), c.Person1);
    EXPECT_EQ(!f->InputGrid.IsColHidden(X::ctPerson2), c.Person2);
    EXPECT_EQ(f->InputGrid.Text(0, X::ctPerson1), "Person 1");
    EXPECT_EQ(f->InputGrid.Text(0, X::ctPerson2), "Person 2");
    EXPECT_EQ(f->windowTitle(), "Sammenligningstal");
    Form->CloseChildren();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(ExTal, EachRowShowsItsFigureAndItsText) {
  OpenKunde();
  struct TCase {
    int Row, Item;
    const char* Text;
  };
  const TCase cases[] = {
      {1, 0, "Personlig indkomst fra virksomhed før AM-bidrag mv."},
      {13, 12, "Rentekorrektion fra udenlandsk virksomhed"},
      {14, 14, "Udenlandsk kapitalindkomst"},
      {16, 17, "Søfradrag, DIS"},
      {22, 23, "Udenlandsk indkomst til virksomhedsbeskatning"},
      {23, 27, "Beregnet tillæg til befordring for lav indkomst"},
      {24, 28, "Egenkapital primo sidste år"},
      {36, 40, "Udlandslempelse i AM-bidrag"},
      {37, 41, "Privatforbrug 1 år tilbage (2008)"},
      {41, 45, "Privatforbrug 5 år tilbage (2004)"},
  };
  for (const TCase& c : cases) {
    Tal().SetTal(1, c.Item, 1000 + c.Row);
    Tal().SetTal(2, c.Item, -c.Row);
  }
  // The carried balances of the tax payment accounts have no row.
  for (int item : {13, 16, 24, 25, 26}) Tal().SetTal(1, item, 99);
  TfExTal* f = Show();
  ASSERT_TRUE(f);
  ASSERT_EQ(f->InputGrid.RowCount(), 42);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Row);
    EXPECT_EQ(X::ItemOfRow(c.Row), c.Item);
    EXPECT_EQ(f->InputGrid.Text(c.Row, X::ctTekst), c.Text);
    EXPECT_EQ(f->InputGrid.Number(c.Row, X::ctPerson1), 1000 + c.Row);
    EXPECT_EQ(f->InputGrid.Number(c.Row, X::ctPerson2), -c.Row);
  }
  for (int r = 1; r <= X::cRaekker; ++r) EXPECT_NE(f->InputGrid.Number(r, X::ctPerson1), 99) << r;
}

TEST_F(ExTal, CarriedFiguresAreReadOnlyUntilTheUnlockButThePrivateConsumptionStaysOpen) {
  OpenKunde();
  Tal().FraSidsteAar = 1;
  TfExTal* f = Show();
  ASSERT_TRUE(f);
  for (int c : {X::ctPerson1, X::ctPerson2}) {
    for (int r = 1; r <= 36; ++r) EXPECT_TRUE(f->IsCellReadOnly(r, c)) << r << "," << c;
    for (int r = 37; r <= 41; ++r) EXPECT_FALSE(f->IsCellReadOnly(r, c)) << r << "," << c;
  }
  EXPECT_EQ(f->InputGrid.Cell(5, X::ctPerson1).Color, clSilver);
  // Tall enough for every row with the headings: the open rows are the active ones.
  f->resize(730, 800);
  f->InputTable1->Refresh();
  SaveScreenshot(f, "extal_locked");
  Prompt->Answers = {TModalResult::mrYes};
  Form->Handling("UnlockExYear")->trigger();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  f = Show();
  ASSERT_TRUE(f);
  for (int c : {X::ctPerson1, X::ctPerson2})
    for (int r = 1; r <= 41; ++r) EXPECT_FALSE(f->IsCellReadOnly(r, c)) << r << "," << c;
}

TEST_F(ExTal, EnterWithAutoEnterGoesDownTheColumnAndOnToTheNext) {
  OpenKunde();
  Form->PR.AutoEnter = true;
  TfExTal* f = Show();
  ASSERT_TRUE(f);
  ASSERT_TRUE(f->InputGrid.SetActiveCell(40, X::ctPerson1));
  QTest::keyClick(f->InputTable1, Qt::Key_Return);
  EXPECT_EQ(f->InputGrid.ActiveRow(), 41);
  EXPECT_EQ(f->InputGrid.ActiveCol(), X::ctPerson1);
  QTest::keyClick(f->InputTable1, Qt::Key_Return);
  EXPECT_EQ(f->InputGrid.ActiveRow(), 1);
  EXPECT_EQ(f->InputGrid.ActiveCol(), X::ctPerson2);
  // In the last column the entry starts its column again.
  ASSERT_TRUE(f->InputGrid.SetActiveCell(41, X::ctPerson2));
  QTest::keyClicks(f->InputTable1, "7");
  QTest::keyClick(f->InputTable1, Qt::Key_Return);
  EXPECT_EQ(Tal().GetTal(2, 45), 7);
  EXPECT_EQ(f->InputGrid.ActiveRow(), 1);
  EXPECT_EQ(f->InputGrid.ActiveCol(), X::ctPerson2);
}

TEST_F(ExTal, AnEditIsInMemoryAtOnceAndInTheFileWhenTheTableIsLeft) {
  OpenKunde();
  ASSERT_TRUE(Form->SavePRKunde());
  TfExTal* f = Show();
  ASSERT_TRUE(f);
  const std::string before = ReadFileBytes(Kunde());
  ASSERT_TRUE(f->InputGrid.SetActiveCell(37, X::ctPerson1));
  QTest::keyClicks(f->InputTable1, "250000");
  QTest::keyClick(f->InputTable1, Qt::Key_Return);
  EXPECT_EQ(Tal().GetTal(1, 41), 250000);
  f->InputTable1DragDrop(38, X::ctPerson2, "1.200");
  EXPECT_EQ(Tal().GetTal(2, 42), 1200);
  EXPECT_EQ(ReadFileBytes(Kunde()), before);
  Leave(f);
  const auto file = ReadPR();
  const TExAarTalObj& saved = file->Kunde->GetExAarTal();
  EXPECT_EQ(saved.GetTal(1, 41), 250000);
  EXPECT_EQ(saved.GetTal(2, 42), 1200);
}

TEST_F(ExTal, TheMenuItemRaisesTheOneFormAndDropsOutsideTheFiguresSaySo) {
  OpenKunde();
  TfExTal* f = Show();
  ASSERT_TRUE(f);
  EXPECT_EQ(Show(), f);
  Prompt->Messages.clear();
  f->InputTable1DragDrop(37, X::ctTekst, "5");
  f->InputTable1->OnCalculatorDrop(0, X::ctPerson1, "5");
  EXPECT_EQ(Prompt->Messages, (std::vector<std::string>{"Beløb kan kun overføres til felter indeholdende beløb",
                                                        "Beløb kan kun overføres til åbne felter"}));
  EXPECT_EQ(f->InputGrid.Number(37, X::ctPerson1), 0);
}

}  // namespace
