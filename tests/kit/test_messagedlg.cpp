// The kit's message dialog: its buttons in their fixed order with their answers, the default
// and cancel buttons, the captions of the types, and its place.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "common/qtapp.h"
#include "kit/dialogs/tqdlgs.h"
#include "kit/widgets/application.h"

namespace {

using B = TMsgDlgBtn;
using T = TMsgDlgType;

class MessageDlgTest : public ::testing::Test {
protected:
  void SetUp() override { EnsureQtApp(); }
  void TearDown() override { Application().OnHelp = nullptr; }
};

TEST_F(MessageDlgTest, ButtonsOrderAnswersDefaultAndCancel) {
  struct Case {
    const char* Name;
    TMsgDlgButtons Buttons;
    TMsgDlgType Type;
    std::vector<std::string> Order;
    const char* Default;  // "" for none
    const char* Cancel;
    std::string Caption;
    bool Icon;
  };
  const Case cases[] = {
      {"yes and no", {B::mbNo, B::mbYes}, T::mtConfirmation, {"Yes", "No"}, "Yes", "No", "Bekræft", true},
      {"yes, no, cancel and help", {B::mbHelp, B::mbCancel, B::mbNo, B::mbYes}, T::mtWarning,
       {"Yes", "No", "Cancel", "Help"}, "Yes", "Cancel", "Advarsel", true},
      {"OK alone", {B::mbOK}, T::mtError, {"OK"}, "OK", "OK", "Fejl", true},
      {"abort, retry, ignore", {B::mbIgnore, B::mbRetry, B::mbAbort}, T::mtInformation,
       {"Abort", "Retry", "Ignore"}, "Retry", "", "Information", true},
      {"the to-all buttons", {B::mbYesToAll, B::mbNoToAll, B::mbAll, B::mbNo}, T::mtConfirmation,
       {"No", "All", "NoToAll", "YesToAll"}, "", "No", "Bekræft", true},
      {"all eleven",
       {B::mbYes, B::mbNo, B::mbOK, B::mbCancel, B::mbAbort, B::mbRetry, B::mbIgnore, B::mbAll, B::mbNoToAll,
        B::mbYesToAll, B::mbHelp},
       T::mtCustom,
       {"Yes", "No", "OK", "Cancel", "Abort", "Retry", "Ignore", "All", "NoToAll", "YesToAll", "Help"},
       "OK",
       "Cancel",
       Application().Title(),
       false},
  };
  // Caption and answer of every button.
  const std::map<std::string, std::pair<QString, TModalResult>> answers = {
      {"Yes", {"&Ja", TModalResult::mrYes}},
      {"No", {"&Nej", TModalResult::mrNo}},
      {"OK", {"OK", TModalResult::mrOk}},
      {"Cancel", {"Annuller", TModalResult::mrCancel}},
      {"Abort", {"&Afbryd", TModalResult::mrAbort}},
      {"Retry", {"&Prøv igen", TModalResult::mrRetry}},
      {"Ignore", {"&Ignorér", TModalResult::mrIgnore}},
      {"All", {"&Alle", TModalResult::mrAll}},
      {"NoToAll", {"N&ej til alle", TModalResult::mrNoToAll}},
      {"YesToAll", {"Ja til &alle", TModalResult::mrYesToAll}},
      {"Help", {"&Hjælp", TModalResult::mrNone}}};
  std::vector<long> help;
  Application().OnHelp = [&](THelpCommand, long context, const std::string&) { help.push_back(context); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::unique_ptr<TMessageForm> f = CreateMessageDialog("Der er sket en fejl.", c.Type, c.Buttons);
    EXPECT_EQ(f->Caption(), c.Caption);
    EXPECT_EQ(f->Image != nullptr, c.Icon);
    std::vector<std::string> order;
    for (const auto& [kind, b] : f->Buttons) order.push_back(b->objectName().toStdString());
    EXPECT_EQ(order, c.Order);
    EXPECT_EQ(f->DefaultButton ? f->DefaultButton->objectName().toStdString() : "", c.Default);
    EXPECT_EQ(f->CancelButton ? f->CancelButton->objectName().toStdString() : "", c.Cancel);
    f->HelpContext = 300;
    for (const auto& [kind, b] : f->Buttons) {
      const auto& [caption, result] = answers.at(b->objectName().toStdString());
      SCOPED_TRACE(b->objectName().toStdString());
      EXPECT_EQ(b->text(), caption);
      help.clear();
      f->SetModalResult(TModalResult::mrNone);
      b->click();
      EXPECT_EQ(f->ModalResult(), result);
      EXPECT_EQ(help, kind == B::mbHelp ? std::vector<long>{300} : std::vector<long>{});
    }
    // In one row, left to right, inside the window.
    for (size_t i = 1; i < f->Buttons.size(); ++i)
      EXPECT_GT(f->Buttons[i].second->x(), f->Buttons[i - 1].second->x() + f->Buttons[i - 1].second->width() - 1);
    EXPECT_LE(f->Buttons.back().second->geometry().right(), f->Width());
  }
}

TEST_F(MessageDlgTest, LongTextWrapsAtHalfTheScreen) {
  std::string text;
  for (int i = 0; i < 60; ++i) text += "ordet ";
  std::unique_ptr<TMessageForm> f = CreateMessageDialog(text, T::mtInformation, {B::mbOK});
  EXPECT_LE(f->Message->width(), ScreenSize().width() / 2);
  EXPECT_GT(f->Message->height(), f->Message->fontMetrics().height());
  EXPECT_LT(f->Message->geometry().bottom(), f->Buttons[0].second->y());
}

// Answers the dialog MessageDlgPosHelp shows: records where it was asked to go, then presses Key.
struct TAnswer {
  QPoint At{-1, -1};
  QTimer Timer;
  TAnswer(std::function<void(TMessageForm&)> act) {
    Timer.setInterval(2);
    QObject::connect(&Timer, &QTimer::timeout, [this, act] {
      auto* f = qobject_cast<TMessageForm*>(QApplication::activeModalWidget());
      if (!f || f->ModalResult() != TModalResult::mrNone) return;
      At = QPoint(f->Left(), f->Top());
      act(*f);
    });
    Timer.start();
  }
};

TEST_F(MessageDlgTest, PlacedWhereAskedAndCentredOtherwise) {
  const TMsgDlgButtons buttons{B::mbYes, B::mbNo, B::mbCancel, B::mbHelp};
  const std::string text = "Skal ændringerne gemmes?";
  const QPoint centred = [&] {
    auto f = CreateMessageDialog(text, T::mtConfirmation, buttons);
    return QPoint(f->Left(), f->Top());
  }();
  struct Case {
    int X, Y;
    QPoint At;
  };
  const Case cases[] = {{-1, 100, {centred.x(), 100}}, {-1, -1, centred}, {40, -5, {40, centred.y()}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.X << "," << c.Y);
    TAnswer answer([](TMessageForm& f) { f.findChild<QPushButton*>("No")->click(); });
    EXPECT_EQ(MessageDlgPosHelp(text, T::mtConfirmation, buttons, 0, c.X, c.Y, ""), TModalResult::mrNo);
    EXPECT_EQ(answer.At, c.At);
  }
  // Escape presses the cancel button.
  TAnswer escape([](TMessageForm& f) { QTest::keyClick(&f, Qt::Key_Escape); });
  EXPECT_EQ(ShowMessageDlg(text, T::mtConfirmation, {B::mbYes, B::mbNo}, 0), TModalResult::mrNo);
}

TEST_F(MessageDlgTest, Screenshot) {
  std::unique_ptr<TMessageForm> f =
      CreateMessageDialog("Dokumentet findes allerede.\nSkal det overskrives?", T::mtConfirmation,
                          {B::mbYes, B::mbNo, B::mbCancel, B::mbHelp});
  f->show();
  SaveScreenshot(f.get(), "messagedlg");
}

}  // namespace
