// The message list window and the person choice as the business module sets them up.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/qtapp.h"
#include "kit/dialogs/cmsg.h"
#include "kit/dialogs/cperson.h"
#include "print/prtfixed.h"

namespace {

struct MsgDlgTest : ::testing::Test {
  void SetUp() override { EnsureQtApp(); }
};

}  // namespace

TEST_F(MsgDlgTest, WithoutPrintButtonOnlyOKAndTheCloseBoxAnswersFalse) {
  TMsgDlg m;
  m.Titel = "Meddelelse";
  m.Txt = {"linje 1", "linje 2"};
  m.PrintChosen = true;
  bool printVist = true, okVist = false;
  std::string tekst;
  m.OnDialogShown = [&](TfMsgDlg& d) {
    printVist = d.PrintButton->isVisible();
    okVist = d.Button1->isVisible();
    tekst = d.Memo->toPlainText().toStdString();
    SaveScreenshot(&d, "msgdlg");
    d.Close();
  };
  EXPECT_FALSE(m.Execute());
  EXPECT_FALSE(printVist);
  EXPECT_TRUE(okVist);
  EXPECT_EQ(tekst, "linje 1\nlinje 2");
  EXPECT_TRUE(m.PrintChosen) << "the close box leaves it as it was";
  EXPECT_EQ(m.Dialog, nullptr);

  m.OnDialogShown = [](TfMsgDlg& d) { d.Button1->click(); };
  EXPECT_TRUE(m.Execute());
  EXPECT_FALSE(m.PrintChosen);
}

TEST_F(MsgDlgTest, PrintButtonPrintsTheLinesWithTheDefaultFunctionOnly) {
  for (const bool standard : {false, true}) {
    SCOPED_TRACE(standard);
    TFixedMetricPrinter printer;
    TMsgDlg m;
    m.PrintBtn = true;
    m.UseDefaultPrintFunction = standard;
    m.Printer = &printer;
    m.Width = 510;
    m.Height = 400;
    m.Txt = {"Udenlandsk virksomhed", "Overskud 10.000"};
    QSize size;
    m.OnDialogShown = [&](TfMsgDlg& d) {
      size = d.size();
      d.PrintButton->click();
    };
    EXPECT_TRUE(m.Execute());
    EXPECT_TRUE(m.PrintChosen);
    EXPECT_EQ(size, QSize(510, 400));
    const std::string trykt = printer.Canvas.Text();
    EXPECT_EQ(trykt.find("Overskud 10.000") != std::string::npos, standard) << trykt;
  }
}

TEST_F(MsgDlgTest, TheMemoScrollsButCannotBeEdited) {
  for (int key : {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Up, Qt::Key_Down}) EXPECT_TRUE(TfMsgDlg::MemoKeyAllowed(key));
  for (int key : {Qt::Key_A, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Return}) EXPECT_FALSE(TfMsgDlg::MemoKeyAllowed(key));
  TMsgDlg m;
  m.Enabled = true;
  m.Txt = {"tekst"};
  std::string efter;
  m.OnDialogShown = [&](TfMsgDlg& d) {
    QKeyEvent a(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QApplication::sendEvent(d.Memo, &a);
    efter = d.Memo->toPlainText().toStdString();
    d.Button1->click();
  };
  m.Execute();
  EXPECT_EQ(efter, "tekst");
}

// The hand-over's notice is longer than its window: with the memo not enabled (the default) its
// text is drawn as enabled text and the scroll bar reaches the last line.
TEST_F(MsgDlgTest, ALongNoticeIsLegibleAndScrollsWhenTheMemoIsNotEnabled) {
  TMsgDlg m;
  m.Width = 510;
  m.Height = 400;
  for (int i = 1; i <= 60; ++i) m.Txt.push_back("Linje " + std::to_string(i));
  bool enabled = false, scrolled = false;
  m.OnDialogShown = [&](TfMsgDlg& d) {
    enabled = d.Memo->isEnabled() && d.Memo->verticalScrollBar()->isEnabled();
    QScrollBar* bar = d.Memo->verticalScrollBar();
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    scrolled = bar->maximum() > 0 && d.Memo->cursorForPosition(QPoint(5, d.Memo->viewport()->height() - 5))
                                             .block()
                                             .text() == "Linje 60";
    d.Button1->click();
  };
  EXPECT_TRUE(m.Execute());
  EXPECT_TRUE(enabled);
  EXPECT_TRUE(scrolled);
}

TEST_F(MsgDlgTest, PersonChoiceWithTheBusinessModulesWords) {
  TPersonValg v;
  v.SetTitle("Vælg person");
  v.GroupCaption = " Valg af aktuel person ";
  v.CancelButton = false;
  std::string gruppe;
  bool annuller = true;
  v.OnDialogShown = [&](TfPerson& d) {
    gruppe = d.GroupBox1->title().toStdString();
    annuller = d.btnCancel->isVisible();
    SaveScreenshot(&d, "virk_vaelg_person");
    d.rbPerson2->setChecked(true);
    d.btnOK->click();
  };
  EXPECT_EQ(v.Execute(), TModalResult::mrOk);
  EXPECT_EQ(v.GetChosenPerson(), 2);
  EXPECT_EQ(gruppe, " Valg af aktuel person ");
  EXPECT_FALSE(annuller);
}
