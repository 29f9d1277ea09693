// The four tax payment forms of the "Skatter" menu, opened through the main window: the carried
// opening, the locks by the opening's sign and by last year, the derivations and the sum row of
// each member, the person button and the person dialog, drops, and what reaches the file when.
#include <QCheckBox>
#include <QPlainTextEdit>

#include "accounts/balance/uskazedi.h"
#include "accounts/core/records/kontoarter.h"
#include "accounts/core/records/person.h"
#include "accounts/core/records/zedibetaling.h"
#include "accounts/forms/unote.h"
#include "accounts/forms/uprhelp.h"
#include "kit/widgets/entryfield.h"
#include "kit/windows/ctqbtn.h"
#include "prformfixture.h"
#include "prmodulfixture.h"

namespace {

using Z = TfSkZedi;

struct SkZedi : PRModulTest {
  void SetUp() override {
    PRModulTest::SetUp();
    RegisterPRIndtastning();
    RegisterSkZediForms();
    MakeKunde([this](TStamdataRec& st) {
      if (Enlig) st.CivilSt = 2;
    });
    Open();
  }
  void TearDown() override {
    if (Form) {
      Form->CloseChildren();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    PRModulTest::TearDown();
  }
  TPRKundeSession& S() { return Form->PR; }
  TPersonObj& Person(int p) { return S().Kunde().GetPerson(p); }
  TZediObj& AZedi(int p = 1) { return *Person(p).ZediTidligereAar; }
  // The form of the menu item for the person the dialog answers, activated.
  TfSkZedi* Show(const char* item, int kind, uint8_t person = 1) {
    PersonSvar = person;
    QAction* a = Form->Handling(item);
    EXPECT_TRUE(a && a->isEnabled()) << item;
    if (a) a->trigger();
    auto* f = dynamic_cast<TfSkZedi*>(Form->OpenForm(kind));
    if (f) f->Activate();
    return f;
  }
  static void TypeAmount(TfSkZedi* f, int row, int col, const QString& text) {
    ASSERT_TRUE(f->InputGrid.SetActiveCell(row, col)) << row << "," << col;
    QTest::keyClicks(f->InputTable1, text);
    QTest::keyClick(f->InputTable1, Qt::Key_Return);
  }
  static std::vector<double> SumRow(TfSkZedi* f) {
    return {f->SumGrid.Number(1, 1), f->SumGrid.Number(1, 2), f->SumGrid.Number(1, 3)};
  }
  // The golden record of the earlier years' accounts: carried, last year payable 5 000, paid
  // 6 000 and computed 1 200.
  static void Golden(TZediAmbiObj& r) {
    r.Overfoert = 1;
    r.SetBeloeb1(2, -5000);
    r.SetBeloeb4(2, 6000);
    r.SetBeloeb6(2, 1200);
  }
  std::string FileBytes() { return ReadFileBytes(Kunde()); }
  bool Enlig = false;
};

TEST_F(SkZedi, TaxOfEarlierYearsCarriesTheOpeningAndSumsWithoutLastYearsComputedBalance) {
  Golden(AZedi());
  AZedi().SetBeloeb3(1, 300);  // a payable regulation the receivable opening clears
  AZedi().SetBeloeb6(1, 700);  // this year's computed balance: never in the sum
  TfSkZedi* f = Show("miSkAZedi", cKindSkAZedi);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->InputGrid.Number(1, Z::ctDetteAar), 2200);
  EXPECT_TRUE(f->IsCellReadOnly(1, Z::ctDetteAar));
  for (int r = 1; r <= 9; ++r) EXPECT_TRUE(f->IsCellReadOnly(r, Z::ctSidsteAar)) << r;
  for (int r : {3, 5, 9}) EXPECT_TRUE(f->IsCellReadOnly(r, Z::ctDetteAar)) << r;
  for (int r : {2, 4, 6, 7, 8}) EXPECT_FALSE(f->IsCellReadOnly(r, Z::ctDetteAar)) << r;

  TypeAmount(f, 6, Z::ctDetteAar, "1000");
  TypeAmount(f, 7, Z::ctDetteAar, "500");
  EXPECT_EQ(AZedi().GetBeloeb3(1), 0);
  EXPECT_EQ(SumRow(f), (std::vector<double>{2200, 500, 2700}));
  EXPECT_EQ(f->SumGrid.Text(1, 0), "I alt");
  TypeAmount(f, 8, Z::ctDetteAar, "400");
  EXPECT_EQ(SumRow(f), (std::vector<double>{2200, 900, 3100}));
  // Every amount edit writes the block.
  const auto file = ReadPR();
  const TZediObj& saved = *file->Kunde->GetPerson(1).ZediTidligereAar;
  EXPECT_EQ(saved.GetBeloeb4(1), 1000);
  EXPECT_EQ(saved.GetBeloeb9(1), 400);
  EXPECT_EQ(saved.GetBeloeb1(1), 2200);
  EXPECT_EQ(Form->PR.SumZedi->Beloeb3, 3100);
}

TEST_F(SkZedi, TheOtherMembersDeriveAndSumByTheirOwnRows) {
  struct TEdit {
    int Row, Col;
    const char* Text;
  };
  struct TCase {
    const char* Name;
    const char* Item;
    int Kind;
    int Rows;
    std::function<void(TPersonObj&)> Data;
    std::vector<TEdit> Edits;
    std::vector<double> Sum;
    std::function<void(TfSkZedi*)> Check;
  };
  const TCase cases[] = {
      {"AM-bidrag tidligere år without the residual-tax row", "miSkABidr", cKindSkABidr, 8,
       [](TPersonObj& p) { Golden(*p.AmbiTidligereAar); },
       {{6, 1, "1000"}, {7, 1, "500"}},
       {2200, 500, 2700},
       [](TfSkZedi* f) {
         EXPECT_EQ(f->InputGrid.Text(8, 0), "Beregnet tilgodehavende(+)/skyldig(-) sidste år");
         EXPECT_TRUE(f->IsCellReadOnly(8, Z::ctDetteAar));
         EXPECT_TRUE(f->IsCellReadOnly(3, Z::ctDetteAar));
       }},
      {"B-skat: the voluntary payment is in neither derivation nor sum", "miSkBZedi", cKindSkBZedi, 5,
       [](TPersonObj& p) {
         TBZediObj& b = *p.BZedi;
         b.Overfoert = 1;
         b.SetBeloeb(2, 0, 1000);
         b.SetBeloeb(2, 1, 8000);
         b.SetBeloeb(2, 4, 6000);
       },
       {{2, 1, "9000"}, {3, 1, "9500"}, {4, 1, "2000"}},
       {-1000, 500, -500},
       [](TfSkZedi* f) {
         EXPECT_EQ(f->InputGrid.Number(1, Z::ctDetteAar), -1000);
         EXPECT_TRUE(f->IsCellReadOnly(1, Z::ctDetteAar));
         for (int r = 2; r <= 5; ++r) EXPECT_FALSE(f->IsCellReadOnly(r, Z::ctDetteAar)) << r;
         EXPECT_EQ(f->InputGrid.ComponentOf(4, Z::ctDetteAar).Mask.RangeLo, 0);
       }},
      {"AM-bidrag af B-indkomst: the assessed whole is labour-market contribution", "miSkBBidr", cKindSkBBidr, 5,
       [](TPersonObj& p) {
         for (int y = 1; y <= 2; ++y) {
           p.AmbiBIndk->SetBeloeb(y, 1, 8000);
           p.AmbiBIndk->SetBeloeb(y, 3, 500);
         }
       },
       {{5, 1, "100"}},
       {0, -7900, -7900},
       [](TfSkZedi* f) {
         for (int c : {Z::ctDetteAar, Z::ctSidsteAar}) {
           EXPECT_EQ(f->InputGrid.Number(3, c), 0) << c;
           EXPECT_EQ(f->InputGrid.Number(4, c), 8000) << c;
           for (int r : {3, 4}) EXPECT_TRUE(f->IsCellReadOnly(r, c)) << r << "," << c;
         }
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Data(Person(1));
    TfSkZedi* f = Show(c.Item, c.Kind);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->InputGrid.RowCount(), c.Rows + 1);
    EXPECT_EQ(f->windowTitle().toStdString(), GetInputTypeTitle(static_cast<uint8_t>(c.Kind)) + " Anne Hansen");
    for (const TEdit& e : c.Edits) TypeAmount(f, e.Row, e.Col, e.Text);
    EXPECT_EQ(SumRow(f), c.Sum);
    c.Check(f);
  }
}

TEST_F(SkZedi, TheOpeningsSignLocksTheRegulationsOfItsYearOnly) {
  TfSkZedi* f = Show("miSkAZedi", cKindSkAZedi);
  ASSERT_TRUE(f);
  // Opening 0 in both years: the four regulation rows are open.
  for (int c : {Z::ctDetteAar, Z::ctSidsteAar})
    for (int r = 2; r <= 5; ++r) EXPECT_FALSE(f->IsCellReadOnly(r, c)) << r << "," << c;
  TypeAmount(f, 1, Z::ctSidsteAar, "-100");
  TypeAmount(f, 1, Z::ctDetteAar, "100");
  for (int r : {2, 4}) EXPECT_TRUE(f->IsCellReadOnly(r, Z::ctSidsteAar)) << r;
  for (int r : {3, 5}) EXPECT_TRUE(f->IsCellReadOnly(r, Z::ctDetteAar)) << r;
  for (int r : {3, 5}) EXPECT_FALSE(f->IsCellReadOnly(r, Z::ctSidsteAar)) << r;
  for (int r : {2, 4}) EXPECT_FALSE(f->IsCellReadOnly(r, Z::ctDetteAar)) << r;
}

TEST_F(SkZedi, TheUnlockOpensLastYearAndTheOpeningFollowsIt) {
  Golden(AZedi());
  AZedi().SetBeloeb2(2, 250);  // locked by last year's payable opening, yet carried
  ASSERT_TRUE(Form->SavePRKunde());
  ASSERT_TRUE(Show("miSkAZedi", cKindSkAZedi));
  Prompt->Answers = {TModalResult::mrYes};
  Form->Handling("UnlockExYear")->trigger();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(Form->OpenForm(cKindSkAZedi));  // the command closes the forms first
  TfSkZedi* f = Show("miSkAZedi", cKindSkAZedi);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->InputGrid.Number(1, Z::ctDetteAar), 2450);
  EXPECT_TRUE(f->IsCellReadOnly(1, Z::ctDetteAar));
  for (int r : {1, 6, 9}) EXPECT_FALSE(f->IsCellReadOnly(r, Z::ctSidsteAar)) << r;
  TypeAmount(f, 6, Z::ctSidsteAar, "7000");
  EXPECT_EQ(f->InputGrid.Number(1, Z::ctDetteAar), 3450);
}

TEST_F(SkZedi, AnEditWhileThePersonSwitchesStaysWithThePersonItWasTypedFor) {
  Golden(AZedi(2));
  TfSkZedi* f = Show("miSkAZedi", cKindSkAZedi, 1);
  ASSERT_TRUE(f);
  EXPECT_EQ(PersonSpurgt, 1);
  EXPECT_FALSE(f->PersonBtn->isHidden());
  EXPECT_EQ(f->PersonBtn->text(), "&Person 2");
  ASSERT_TRUE(f->InputGrid.SetActiveCell(6, Z::ctDetteAar));
  QTest::keyClicks(f->InputTable1, "123");
  ASSERT_TRUE(f->InputGrid.Editing());
  f->PersonBtn->click();
  EXPECT_EQ(f->CurrentPerson, 2);
  EXPECT_EQ(AZedi(1).GetBeloeb4(1), 123);
  EXPECT_EQ(AZedi(2).GetBeloeb4(1), 0);
  EXPECT_EQ(f->InputGrid.Number(6, Z::ctDetteAar), 0);
  EXPECT_EQ(f->InputGrid.Number(1, Z::ctDetteAar), 2200);
  EXPECT_EQ(f->windowTitle(), "Zazi tidligere år Bo Hansen");
  EXPECT_EQ(f->PersonBtn->text(), "&Person 1");
  TypeAmount(f, 7, Z::ctDetteAar, "50");
  EXPECT_EQ(AZedi(2).GetBeloeb5(1), 50);
  EXPECT_EQ(AZedi(1).GetBeloeb5(1), 0);
  SaveScreenshot(f, "skazedi_person2");
}

TEST_F(SkZedi, CancellingThePersonDialogLeavesNoFormOpen) {
  ASSERT_TRUE(Show("miSkBZedi", cKindSkBZedi, 1));
  PersonSvar = 0;
  Form->Handling("miSkBZedi")->trigger();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(Form->OpenForm(cKindSkBZedi));
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(dynamic_cast<TfSkZedi*>(w));
}

TEST_F(SkZedi, DropsStoreOnlyInOpenCellsWithinRangeAndWriteNoFile) {
  Golden(AZedi());
  ASSERT_TRUE(Form->SavePRKunde());
  TfSkZedi* f = Show("miSkAZedi", cKindSkAZedi);
  ASSERT_TRUE(f);
  const std::string before = FileBytes();
  Prompt->Messages.clear();
  f->InputTable1DragDrop(6, Z::ctDetteAar, "-500");  // "Betalt" takes no negative amount
  f->InputTable1DragDrop(1, Z::ctDetteAar, "100");   // the carried opening is read-only
  EXPECT_TRUE(Prompt->Messages.empty());
  EXPECT_EQ(AZedi().GetBeloeb4(1), 0);
  EXPECT_EQ(AZedi().GetBeloeb1(1), 2200);
  f->InputTable1DragDrop(6, Z::ctDetteAar, "1.500");
  EXPECT_EQ(AZedi().GetBeloeb4(1), 1500);
  EXPECT_EQ(SumRow(f)[2], 3700);
  f->InputTable1DragDrop(6, Z::ctTekst, "5");
  f->InputTable1->OnCalculatorDrop(0, Z::ctDetteAar, "5");
  EXPECT_EQ(Prompt->Messages, (std::vector<std::string>{"Beløb kan kun overføres til felter indeholdende beløb",
                                                        "Beløb kan kun overføres til åbne felter"}));
  EXPECT_EQ(FileBytes(), before);
}

TEST_F(SkZedi, TheVoucherAndTheNoteReachTheFileWithTheNextAmountEdit) {
  TfSkZedi* f = Show("miSkBBidr", cKindSkBBidr, 2);
  ASSERT_TRUE(f);
  TBZediAmbiObj& r = *Person(2).AmbiBIndk;
  const std::string before = FileBytes();
  f->BilagNrField->setFocus();
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(f->BilagNrField, &in);
  f->BilagNrField->setText("17");
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(f->BilagNrField, &out);
  EXPECT_EQ(r.Bilag, 17);
  bool shown = false;
  WhenShown<TfNote>([&](TfNote& d) {
    shown = true;
    d.NoteMemo->setPlainText("kvittering");
    d.bnxOK->click();
  });
  QTest::mouseClick(f->NoteCheckbox, Qt::LeftButton);
  EXPECT_TRUE(shown);
  EXPECT_EQ(r.HarNote, 1);
  EXPECT_TRUE(f->NoteCheckbox->isChecked());
  EXPECT_EQ(FileBytes(), before);
  TypeAmount(f, 5, Z::ctDetteAar, "300");
  const auto file = ReadPR();
  const TBZediAmbiObj& saved = *file->Kunde->GetPerson(2).AmbiBIndk;
  EXPECT_EQ(saved.Bilag, 17);
  EXPECT_EQ(saved.HarNote, 1);
  ASSERT_TRUE(saved.Noter);
  EXPECT_EQ(saved.Noter->GetString(0), "kvittering");
  EXPECT_EQ(saved.GetBeloeb(1, 4), 300);
}

TEST_F(SkZedi, TheHelpIsTheRowsAndTheControlsOwn) {
  struct TCase {
    const char* Item;
    int Kind, Row;
    int Context;
  };
  const TCase cases[] = {
      {"miSkAZedi", cKindSkAZedi, 0, 2311}, {"miSkAZedi", cKindSkAZedi, 8, 3502},
      {"miSkABidr", cKindSkABidr, 8, 6410}, {"miSkBZedi", cKindSkBZedi, 3, 6404},
      {"miSkBBidr", cKindSkBBidr, 4, 6611},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Item) + " row " + std::to_string(c.Row));
    TfSkZedi* f = Show(c.Item, c.Kind);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->HelpContext, GetHelpContextOfKind(c.Kind));
    f->InputTable1MouseMove(c.Row, Z::ctDetteAar);
    EXPECT_EQ(f->HelpId, c.Context);
    EXPECT_TRUE(f->Lommeregner1->isVisible());
    EXPECT_FALSE(f->piSortInputTable1->isVisible());
    f->ControlMouseMove(f->BilagNrField);
    EXPECT_EQ(f->HelpId, 1110);
    EXPECT_FALSE(f->Lommeregner1->isVisible());
  }
}

TEST_F(SkZedi, EnterAtTheEndOfARowGoesToTheNextRowsFirstOpenAmount) {
  Form->PR.AutoEnter = true;
  TfSkZedi* f = Show("miSkAZedi", cKindSkAZedi);
  ASSERT_TRUE(f);
  ASSERT_TRUE(f->InputGrid.SetActiveCell(6, Z::ctDetteAar));
  QTest::keyClick(f->InputTable1, Qt::Key_Return);
  EXPECT_EQ(f->InputGrid.ActiveCol(), Z::ctSidsteAar);
  EXPECT_EQ(f->InputGrid.ActiveRow(), 6);
  QTest::keyClick(f->InputTable1, Qt::Key_Return);
  EXPECT_EQ(f->InputGrid.ActiveRow(), 7);
  EXPECT_EQ(f->InputGrid.ActiveCol(), Z::ctDetteAar);
  // This year's computed balance is read-only: last year's is the row's first open amount.
  ASSERT_TRUE(f->InputGrid.SetActiveCell(8, Z::ctSidsteAar));
  QTest::keyClick(f->InputTable1, Qt::Key_Return);
  EXPECT_EQ(f->InputGrid.ActiveRow(), 9);
  EXPECT_EQ(f->InputGrid.ActiveCol(), Z::ctSidsteAar);
}

struct SkZediEnlig : SkZedi {
  SkZediEnlig() { Enlig = true; }
};

TEST_F(SkZediEnlig, ASingleCustomerGetsTheFormForPersonOneWithoutDialogOrButton) {
  TfSkZedi* f = Show("miSkABidr", cKindSkABidr, 2);
  ASSERT_TRUE(f);
  EXPECT_EQ(PersonSpurgt, 0);
  EXPECT_EQ(f->CurrentPerson, 1);
  EXPECT_TRUE(f->PersonBtn->isHidden());
  EXPECT_FALSE(f->PersonBtn->isEnabled());
}

}  // namespace
