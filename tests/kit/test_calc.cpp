// The calculator: key sequences and what they show, decimals, memories and the component.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "common/locales.h"
#include "common/qtapp.h"
#include "common/tempenv.h"
#include "kit/windows/canchor.h"
#include "kit/windows/ccalc.h"

namespace {

class CalcTest : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureQtApp();
    Calc.reset(CreateForm<TCalculator>());
  }
  void Keys(const std::string& keys) {
    for (char k : keys) Calc->KeyPress(k);
  }
  TSettingsSandbox Sandbox;
  std::unique_ptr<TCalculator> Calc;
};

struct TKeyCase {
  const char* Name;
  int Decimals;
  const char* Keys;
  const char* Shown;
};

TEST_F(CalcTest, KeySequences) {
  const TKeyCase cases[] = {
      {"left to right", 0, "2+3*4=", "20"},
      {"two decimals", 2, "10/4=", "2,50"},
      {"division by zero", 0, "5/0=", "Error"},
      {"only C leaves the error", 0, "5/0=12+", "Error"},
      {"C after an error", 0, "5/0=C", "0"},
      {"grouped result", 2, "1000000=", "1.000.000,00"},
      {"typed digits as typed", 2, "1000000", "1000000"},
      {"sixteenth digit", 0, "1234567890123456", "Error"},
      {"fifteen digits fit", 0, "123456789012345", "123456789012345"},
      {"comma once", 2, "1,,5", "1,5"},
      {"sign change", 0, "12#", "-12"},
      {"minus", 0, "3-5=", "-2"},
      {"equals then a digit starts anew", 0, "2+3=7", "7"},
      {"operator repeats", 0, "2+3+", "5"},
      {"backspace to zero", 0, "12\b\b", "0"},
      {"backspace", 0, "123\b", "12"},
      {"leading zero replaced", 0, "0\b7", "7"},
      {"lower-case c clears", 0, "9+9c", "0"},
      {"other keys do nothing", 0, "4x%", "4"},
      {"result too long", 0, "999999999999999*99=", "Error"},
      {"the full value, not the display, goes on", 0, "1234,5*2=", "2.469"},
      {"a shown result keeps its decimals", 0, "1/3*3=", "1"},
      {"half away from zero", 0, "2,5=", "3"},
      {"half away from zero below zero", 0, "0-2,5=", "-3"},
      {"half away at two decimals", 2, "1,125=", "1,13"},
      {"grouped with decimals", 2, "1234,5*2=", "2.469,00"},
      {"a small negative is zero", 2, "0-0,001=", "0,00"},
  };
  // A Danish desktop's process locale shows the same.
  UnderEachLocale([&] {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.Name);
      Calc->SetDecimals(c.Decimals);
      Calc->Reset();
      Keys(c.Keys);
      EXPECT_EQ(Calc->Display(), c.Shown);
    }
  });
}

TEST_F(CalcTest, KeypadAndKeyboardDriveTheSameRules) {
  Calc->show();
  QCoreApplication::processEvents();
  QTest::keyClicks(Calc.get(), "2+3*4");
  QTest::keyClick(Calc.get(), Qt::Key_Return);
  EXPECT_EQ(Calc->Display(), "20");
  for (QPushButton* b : Calc->MainPanel->findChildren<QPushButton*>())
    if (b->text() == "C") b->click();
  EXPECT_EQ(Calc->Display(), "0");
  for (const char* caption : {"7", "±"})
    for (QPushButton* b : Calc->MainPanel->findChildren<QPushButton*>())
      if (b->text() == QString::fromUtf8(caption)) b->click();
  EXPECT_EQ(Calc->Display(), "-7");
  SaveScreenshot(Calc.get(), "calculator");
}

TEST_F(CalcTest, SeparatorClashShowsResultsUngrouped) {
  Calc->DecimalSeparator = '.';
  Calc->ThousandSeparator = '.';
  Calc->show();  // the clash is found when the window is shown
  Calc->SetDecimals(2);
  UnderEachLocale([this] {
    Calc->Reset();
    Keys("1000000.5=");
    EXPECT_EQ(Calc->Display(), "1000000.5");
    EXPECT_DOUBLE_EQ(Calc->CurrentValue(), 1000000.5);
  });
}

TEST_F(CalcTest, DecimalsStayWithinZeroToSixAndReset) {
  Calc->SetDecimals(0);
  Keys("5+");
  Calc->SpinDown();
  EXPECT_EQ(Calc->Decimals, 0);
  EXPECT_EQ(Calc->PendingOp, 0);  // the spin resets the calculation
  for (int i = 0; i < 8; ++i) Calc->SpinUp();
  EXPECT_EQ(Calc->Decimals, 6);
  EXPECT_EQ(Calc->labDec->text(), "6");
}

TEST_F(CalcTest, MemoriesStoreRecallAndClear) {
  Calc->SetDecimals(2);
  Keys("1234,5");
  Calc->Store(2);
  EXPECT_DOUBLE_EQ(Calc->Memory[1], 1234.5);
  EXPECT_EQ(Calc->labSto[1]->text(), "1234,5");
  Keys("C");
  Calc->Recall(2);
  EXPECT_EQ(Calc->Display(), "1.234,50");
  Keys("+1=");
  EXPECT_EQ(Calc->Display(), "1.235,50");
  Calc->ClearMemories();
  Calc->Recall(2);
  EXPECT_EQ(Calc->Display(), "0,00");
  EXPECT_EQ(Calc->labSto[1]->text(), "0");
}

TEST_F(CalcTest, MemoryPanelOpensAndCloses) {
  const int collapsed = Calc->Width();
  EXPECT_EQ(collapsed, Calc->Anchor1->AnchorLeft + 30);
  EXPECT_TRUE(Calc->Panel1->isHidden());
  Calc->MemBtnClick();
  EXPECT_EQ(Calc->MemBtn->text(), "<<");
  EXPECT_FALSE(Calc->Panel1->isHidden());
  EXPECT_GT(Calc->Width(), collapsed);
  Calc->show();
  QCoreApplication::processEvents();
  SaveScreenshot(Calc.get(), "calculator-memory");
  Calc->MemBtnClick();
  EXPECT_EQ(Calc->Width(), collapsed);
  EXPECT_EQ(Calc->MemBtn->text(), ">>");
}

TEST_F(CalcTest, ClosingResetsButKeepsMemories) {
  Keys("42");
  Calc->Store(1);
  Keys("+");
  Calc->show();
  Calc->cancelBtnClick();
  EXPECT_FALSE(Calc->isVisible());
  EXPECT_EQ(Calc->Display(), "0");
  EXPECT_EQ(Calc->PendingOp, 0);
  EXPECT_DOUBLE_EQ(Calc->Memory[0], 42);
}

TEST(CalcDlg, OptionsReachTheWindowAndItIsKept) {
  EnsureQtApp();
  TSettingsSandbox sandbox;
  TCalcDlg dlg;
  dlg.SetDecimals(3);
  dlg.SetCopyButton(false);
  dlg.SetTitle("Regner");
  EXPECT_THROW(dlg.SetDecimals(7), ECalcError);
  EXPECT_EQ(dlg.Decimals(), 3);
  dlg.Execute();
  TCalculator* first = dlg.Calculator();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Decimals, 3);
  EXPECT_TRUE(first->CopyBtn->isHidden());
  EXPECT_EQ(first->Caption(), "Regner");
  dlg.SetMemoryButton(false);
  EXPECT_TRUE(first->MemBtn->isHidden());
  dlg.CloseCalculator();
  EXPECT_FALSE(first->isVisible());
  dlg.Execute();
  EXPECT_EQ(dlg.Calculator(), first);
  EXPECT_TRUE(first->isVisible());
  dlg.CloseCalculator();
}

}  // namespace

// Open when the program's main window closes, the calculator does not keep the program running
// with no window shown.
TEST(CalcWindowTest, AnOpenCalculatorDoesNotKeepTheProgramRunning) {
  EnsureQtApp();
  TSettingsSandbox sandbox;
  QWidget main;
  main.show();
  TCalcDlg dlg;
  dlg.Execute();
  ASSERT_TRUE(dlg.Calculator() && dlg.Calculator()->isVisible());
  const bool quitOnClose = QGuiApplication::quitOnLastWindowClosed();
  QGuiApplication::setQuitOnLastWindowClosed(true);
  QTimer::singleShot(0, &main, [&] { main.close(); });
  QTimer::singleShot(3000, qApp, [] { QCoreApplication::exit(1); });
  EXPECT_EQ(QCoreApplication::exec(), 0);
  QGuiApplication::setQuitOnLastWindowClosed(quitOnClose);
  dlg.CloseCalculator();
}
