// The entry-window ancestor: the check when the window is left, Return, the close query, row
// heights fitted to wrapped texts and the calculator's result dropped on a cell.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "base/prompt.h"
#include "common/qtapp.h"
#include "common/tempenv.h"
#include "data/ktotxtny.h"
#include "taxmodule/uskatind.h"

namespace {

class TProbe : public TfTqZediInd {
public:
  explicit TProbe(bool enterMoves) : TfTqZediInd(nullptr, 0, false, 0, enterMoves, 0) {
    SetName("fProbe");
    SetBounds(0, 0, 300, 200);
    Edit = new QLineEdit(this);
    Edit->setGeometry(10, 10, 100, 20);
  }
  void Recalculate(int) override { ++Recalcs; }
  void NextField() override { ++Nexts; }
  void EndEdit() override { ++EndEdits; }
  void ShowData() override { ++Shows; }
  void StoreToCustomer() override {
    ++Stores;
    DataChanged = false;
  }
  bool HasChanged() override { return Changed; }
  void StoreRows() override { ++RowStores; }
  bool IsActiveEntryForm() override { return true; }
  bool IsOpen() override { return true; }
  bool ValidateEntries() override {
    ++Checks;
    return Valid;
  }
  long GetFieldHelpContext() override { return 4711; }
  std::string CurrentCustomerFileName() override { return "/data/2009/K.09D"; }
  void Deactivate() { FormDeactivate(); }

  QLineEdit* Edit;
  bool Changed = false, Valid = true;
  int Recalcs = 0, Nexts = 0, EndEdits = 0, Shows = 0, Stores = 0, RowStores = 0, Checks = 0;
};

class ZediIndTest : public ::testing::Test {
protected:
  void SetUp() override { EnsureQtApp(); }
  std::unique_ptr<TProbe> Probe(bool enterMoves = false) {
    return std::unique_ptr<TProbe>(CreateForm<TProbe>(enterMoves));
  }
  TSettingsSandbox Sandbox;
  std::shared_ptr<TScriptedPrompt> Script = std::make_shared<TScriptedPrompt>();
  TPromptOverride Prompt{Script};
};

TEST_F(ZediIndTest, AnUnchangedInvalidWindowLeftForAnotherIsCheckedOnceAndTakesTheFocusBack) {
  auto p = Probe();
  EXPECT_TRUE(p->AlwaysValid);
  p->Valid = false;
  p->show();
  p->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(p.get()));
  QWidget other;
  other.setGeometry(400, 0, 100, 100);
  other.show();
  other.activateWindow();
  // The leaving is handled first; the check follows once, queued.
  for (int i = 0; i < 200 && p->Checks == 0; ++i) QTest::qWait(5);
  EXPECT_GE(p->RowStores, 1);
  EXPECT_TRUE(QTest::qWaitForWindowActive(p.get()));
  QTest::qWait(50);
  EXPECT_EQ(p->Checks, 1);
  EXPECT_FALSE(p->LeaveCheckPending());
  EXPECT_EQ(QApplication::activeWindow(), p.get());
  EXPECT_EQ(p->Recalcs, 0) << "unchanged rows are not recomputed";
}

TEST_F(ZediIndTest, NoCheckStartsWhileASubDialogShowsOrTheCheckRuns) {
  auto p = Probe();
  p->SubDialogOpen = true;
  p->Deactivate();
  QApplication::processEvents();
  EXPECT_EQ(p->Checks, 0);
  p->SubDialogOpen = false;
  p->Deactivate();
  p->Deactivate();
  QApplication::processEvents();
  EXPECT_EQ(p->Checks, 1) << "two leavings, one queued check";
}

TEST_F(ZediIndTest, AChangedWindowIsRecomputedWhenLeft) {
  auto p = Probe();
  p->AlwaysValid = false;
  p->NeedsCheck = false;
  p->Changed = true;
  p->Deactivate();
  QApplication::processEvents();
  EXPECT_TRUE(p->DataChanged);
  EXPECT_EQ(p->Recalcs, 1);
  EXPECT_EQ(p->RowStores, 1);
  EXPECT_EQ(p->Stores, 0) << "leaving saves nothing to the file";
  EXPECT_EQ(p->Checks, 0) << "neither unchecked data nor AlwaysValid";
}

TEST_F(ZediIndTest, ReturnGoesToTheGridTableOrMovesToTheNextField) {
  {
    auto p = Probe(false);
    EXPECT_EQ(p->OvcControllerMaster.Translate(Qt::Key_Return, Qt::NoModifier, true), ccEnterNextCell);
    EXPECT_EQ(ccEnterNextCell, 69);
    p->show();
    p->Edit->setFocus();
    QSignalSpy returned(p->Edit, &QLineEdit::returnPressed);
    QTest::keyClick(p->Edit, Qt::Key_Return);
    EXPECT_EQ(p->Nexts, 0);
    EXPECT_EQ(returned.count(), 1);
  }
  {
    auto p = Probe(true);
    EXPECT_EQ(p->OvcControllerMaster.Translate(Qt::Key_Return, Qt::NoModifier, true), 0);
    p->show();
    p->Edit->setFocus();
    QSignalSpy returned(p->Edit, &QLineEdit::returnPressed);
    QTest::keyClick(p->Edit, Qt::Key_Return);
    EXPECT_EQ(p->Nexts, 1);
    EXPECT_EQ(returned.count(), 0) << "the key does not reach the control";
  }
}

TEST_F(ZediIndTest, ASecondCloseQueryAfterAPassedOnePassesAtOnce) {
  auto p = Probe();
  p->Changed = true;
  EXPECT_TRUE(p->CloseQuery());
  EXPECT_EQ(p->Stores, 1) << "changed data are saved before the check";
  EXPECT_EQ(p->Checks, 1);
  EXPECT_FALSE(p->NeedsCheck);
  EXPECT_TRUE(p->Closing);
  EXPECT_TRUE(p->CloseQuery());
  EXPECT_EQ(p->Checks, 1);
  EXPECT_EQ(p->EndEdits, 1);
}

TEST_F(ZediIndTest, AnInvalidWindowRefusesToCloseSilently) {
  auto p = Probe();
  p->Valid = false;
  EXPECT_FALSE(p->CloseQuery());
  EXPECT_FALSE(p->Closing);
  EXPECT_TRUE(Script->Messages.empty());
  p->Valid = true;
  EXPECT_TRUE(p->CloseQuery());
  EXPECT_EQ(p->Checks, 2);
}

// Closing all windows: a later window's refusal leaves the earlier ones open and to be checked
// again, not marked as closing for good.
TEST_F(ZediIndTest, ARefusalAmongSeveralWindowsLeavesTheEarlierOnesToBeCheckedAgain) {
  auto first = Probe(), second = Probe();
  second->Valid = false;
  EXPECT_FALSE(CloseQueryEntryWindows({first.get(), second.get()}));
  EXPECT_FALSE(first->Closing);
  EXPECT_FALSE(second->Closing);
  second->Valid = true;
  EXPECT_TRUE(CloseQueryEntryWindows({first.get(), second.get()}));
  EXPECT_EQ(first->Checks, 2) << "the window that had passed is checked again";
  EXPECT_EQ(second->Checks, 2);
}

TEST_F(ZediIndTest, ARedisplayRequestIsQueuedOnceAndRefreshesTheCustomerFile) {
  auto p = Probe();
  p->PostShowData();
  p->PostShowData();
  EXPECT_EQ(p->Shows, 0);
  QApplication::processEvents();
  EXPECT_EQ(p->Shows, 1);
  EXPECT_EQ(p->CustomerFileName, "/data/2009/K.09D");
}

TEST_F(ZediIndTest, RowHeightsFollowTheWrappedTexts) {
  auto p = Probe();
  TEntryGrid grid(3, 2);
  grid.ColWidths = {80, 40};
  std::string many;
  for (int i = 0; i < 300; ++i) many += "ord ";
  p->AdjustRowHeights(2, grid, {many, "ord"}, 0);
  EXPECT_GT(grid.RowHeights[1], 4 * grid.DefaultRowHeight);
  EXPECT_LE(grid.RowHeights[1], 255);
  EXPECT_EQ(grid.RowHeights[2], 0) << "one word keeps the default height";
}

TEST_F(ZediIndTest, ADroppedAmountLosesItsThousandsPointsAndALockedCellRefusesIt) {
  auto p = Probe();
  double target = 7;
  EXPECT_TRUE(p->TransferAmount("12.345", false, target));
  EXPECT_EQ(target, 12345);
  EXPECT_EQ(p->Recalcs, 1);
  EXPECT_TRUE(p->DataChanged);
  p->DataChanged = false;
  EXPECT_FALSE(p->TransferAmount("12.345", true, target));
  EXPECT_EQ(target, 12345);
  EXPECT_FALSE(p->DataChanged);
  ASSERT_EQ(Script->Messages.size(), 1u);
  EXPECT_EQ(Script->Messages[0], "Beløb kan kun overføres til åbne felter");
}

TEST_F(ZediIndTest, HelpIsLeftToThePlatformWhileASubDialogShows) {
  auto p = Probe();
  p->HelpContext = 125000;
  long topic = 0;
  EXPECT_FALSE(p->ShowHelp(1, topic));
  EXPECT_EQ(topic, 4711);
  EXPECT_FALSE(p->ShowHelp(2, topic));
  EXPECT_EQ(topic, 125000);
  p->SubDialogOpen = true;
  topic = 0;
  EXPECT_TRUE(p->ShowHelp(1, topic));
  EXPECT_EQ(topic, 0);
}

TEST_F(ZediIndTest, AMissingAccountTextsFileRaises) {
  auto p = Probe();
  EXPECT_THROW(p->GetKontoTekst(Sandbox.Dir.File("KVSKAT09.KTO"), 25101), excpKontotekstError);
}

}  // namespace
