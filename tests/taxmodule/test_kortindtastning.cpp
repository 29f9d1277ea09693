// The quick entry "Kort indtastning" on a customer of the running program: the main figures
// written into the tax record, the backups that bring it back, and the overwrite on Yes.
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <cstring>
#include <fstream>
#include <iterator>

#include "data/sspcobj.h"
#include "kit/widgets/entrytable.h"
#include "shellfixture.h"
#include "taxmodule/entry/ukvikind.h"
#include "taxmodule/printouts/kontotekstlinjer.h"

namespace {

class KortIndtastning : public ShellTest {
protected:
  void SetUp() override {
    ShellTest::SetUp();
    MakeForm();
    Path = MakeKunde("70001.9D1", 300000, 1);
    SetLoen(2, 200000);
  }
  TfKvikInd& Open(int formMode = 2) {
    Changed = 0;
    F = std::make_unique<TfKvikInd>(Form.get(), Form->Session, Form->Beregning, formMode,
                                    std::string(KV_TEXTS) + "/KVSKAT09.KTO");
    F->MarkCustomerChanged = [this] { ++Changed; };
    F->EnsureCreated();
    return *F;
  }
  double Bel(const char* felt, int person, int kolonne = 1) {
    return Form->Session.Kunde().RecInd.Belob(felt).GetBel(person, kolonne);
  }
  bool RecordAsBefore(const TKundeRec& before) {
    return std::memcmp(&before, &Form->Session.Kunde(), sizeof before) == 0;
  }
  void TearDown() override {
    F.reset();
    ShellTest::TearDown();
  }
  std::string Path;
  std::unique_ptr<TfKvikInd> F;
  int Changed = 0;
};

}  // namespace

TEST_F(KortIndtastning, NegativePersonalIncomeGoesToField425) {
  TfKvikInd& f = Open();
  ASSERT_TRUE(f.HadMainFigures);
  EXPECT_GT(f.Raekke(1).Gemt.GetBel(1, 1), 0);
  EXPECT_EQ(Bel("1201", 1), 0);  // every input amount gives way to the main figures
  f.SetHovedtal(1, 1, -20000);
  EXPECT_EQ(Changed, 1);
  EXPECT_TRUE(f.FiguresChanged);
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(Bel("0229", 1, k), 0);
    EXPECT_EQ(Bel("0425", 1, k), 20000);
  }
  EXPECT_EQ(f.Raekke(1).Gemt.GetBel(1, 1), -20000);
  SaveScreenshot(&f, "kortindtastning");
}

TEST_F(KortIndtastning, WithMainFiguresTheRecordComesBack) {
  const TKundeRec before = Form->Session.Kunde();
  struct {
    const char* Name;
    bool Edit;
    bool CloseBox;
    TModalResult Result;
  } const cases[] = {
      {"OK without a change", false, false, TModalResult::mrCancel},
      {"close box after a change", true, true, TModalResult::mrCancel},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TfKvikInd& f = Open();
    if (c.Edit) f.SetHovedtal(2, 2, 1234);
    if (c.CloseBox) {
      EXPECT_TRUE(f.CloseQuery());
    } else {
      f.TQOk1Click();
      EXPECT_EQ(f.ModalResult(), c.Result);
    }
    EXPECT_TRUE(RecordAsBefore(before));
    F.reset();
  }
}

TEST_F(KortIndtastning, YesOverwritesTheInputWithTheMainFigures) {
  auto line = std::make_unique<TSSpcLineObj>();
  line->Bel[2] = 75;
  GetFeltValueObj(Form->Session, 310, 1, 1)->AddLine(std::move(line));
  TfKvikInd& f = Open();
  f.SetHovedtal(3, 1, 5000);
  Prompt->Answers = {TModalResult::mrYes};
  f.TQOk1Click();
  EXPECT_EQ(f.ModalResult(), TModalResult::mrOk);
  EXPECT_EQ(Bel("1201", 1), 0);
  EXPECT_EQ(Bel("1201", 2), 0);
  EXPECT_EQ(Bel("0449", 1), 5000);
  EXPECT_GT(Bel("0229", 2), 0);
  EXPECT_EQ(GetFeltLineCount(Form->Session, 310, 1, 1), 0);
}

TEST_F(KortIndtastning, WithoutMainFiguresTheHiddenAmountsComeBack) {
  // An amount that feeds none of the three totals, on a customer without income.
  SetLoen(1, 0);
  SetLoen(2, 0);
  const char* felt = nullptr;
  for (const char* kandidat : {"0917", "0918", "0919", "0923", "0874"}) {
    Form->Session.Kunde().RecInd.Belob(kandidat).SetBel(1, 1, 4321);
    if (!Open().HadMainFigures) {
      felt = kandidat;
      break;
    }
    F->RestoreBackups();
    F.reset();
    Form->Session.Kunde().RecInd.Belob(kandidat).SetBel(1, 1, 0);
  }
  ASSERT_NE(felt, nullptr);
  TfKvikInd& f = *F;
  EXPECT_EQ(Bel(felt, 1), 0);
  f.SetHovedtal(1, 1, 100000);
  f.TQOk1Click();
  EXPECT_EQ(f.ModalResult(), TModalResult::mrAbort);
  EXPECT_EQ(Bel(felt, 1), 4321);
  EXPECT_EQ(Bel("0229", 1), 100000);
  EXPECT_EQ(Changed, 1);
}

TEST_F(KortIndtastning, ColumnsAndRemarkFocus) {
  struct {
    int Mode;
    bool Person2;
  } const modes[] = {{0, false}, {1, false}, {2, true}};
  for (const auto& m : modes) {
    SCOPED_TRACE(m.Mode);
    TfKvikInd& f = Open(m.Mode);
    EXPECT_EQ(f.Grid.IsColHidden(cKvikPerson1Kol + 1), !m.Person2);
    f.RestoreBackups();
    F.reset();
  }
  TfKvikInd& f = Open();
  struct {
    uint16_t Nr;
    uint8_t Person;
    int Row, Col;
  } const cases[] = {
      {50425, 2, 1, cKvikPerson1Kol + 1}, {50229, 0, 1, cKvikPerson1Kol}, {50214, 1, 2, cKvikPerson1Kol},
      {50449, 2, 3, cKvikPerson1Kol + 1}, {50500, 1, 3, cKvikPerson1Kol + 1},  // no row: the focus stays
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Nr);
    f.FocusRemark(c.Nr, c.Person);
    EXPECT_EQ(f.Grid.ActiveRow(), c.Row);
    EXPECT_EQ(f.Grid.ActiveCol(), c.Col);
  }
  f.RestoreBackups();
}

TEST_F(KortIndtastning, TheMainWindowDoesNotSaveAfterCancel) {
  RegisterKortIndtastning();
  Form->Beregningsdriver = [this](bool showRemark) { return Form->Beregning.RunZediBeregning(showRemark); };
  ASSERT_TRUE(Form->Beregn(true));
  Form->SetDataChanged(true);
  ASSERT_TRUE(Form->SaveKunde());
  std::ifstream in(Path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const TKundeRec before = Form->Session.Kunde();
  bool vist = false;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* k = qobject_cast<TfKvikInd*>(w); k && k->IsModal() && !vist) {
        vist = true;
        poll.stop();
        k->TQOk1->click();
      }
  });
  poll.start();
  Form->mKvikIndClick();
  EXPECT_TRUE(vist);
  EXPECT_TRUE(RecordAsBefore(before));
  std::ifstream after(Path, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>()), bytes);
}

// The focus leaving the table by the keyboard runs the OK handler, as the button does; the window
// without main figures stays open then, and a click on OK is the button's alone.
TEST_F(KortIndtastning, LeavingTheTableRunsTheOkHandler) {
  TfKvikInd& f = Open();
  f.show();
  f.activateWindow();
  f.InputTable->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(f.InputTable->hasFocus() || f.InputTable->isAncestorOf(QApplication::focusWidget()));
  f.SetHovedtal(3, 1, 5000);
  Prompt->Answers = {TModalResult::mrYes};
  Prompt->Questions.clear();
  f.TQOk1->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  ASSERT_EQ(Prompt->Questions.size(), 1u) << "the overwrite question, once";
  EXPECT_EQ(Prompt->Questions[0].rfind("Klik på \"Ja\" for at overskrive alle inputfelter", 0), 0u);
  EXPECT_EQ(f.ModalResult(), TModalResult::mrOk);
  EXPECT_EQ(Bel("0449", 1), 5000);
}
