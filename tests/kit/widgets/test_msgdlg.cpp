// Message box texts on screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>

#include "common/qtapp.h"
#include "kit/widgets/msgdlg.h"

namespace {

TEST(MessageText, EachPairOfReturnAndLineFeedIsOneBreak) {
  const std::pair<const char*, const char*> cases[] = {
      {"a\r\nb", "a\nb"},
      {"a\n\rb", "a\nb"},
      {"bo.\n\r\n\rSkattekort", "bo.\n\nSkattekort"},
      {"a\r\n\r\nb", "a\n\nb"},
      {"a\n\nb", "a\n\nb"},
      {"a\rb", "a\nb"},
      {"slut\r\n", "slut\n"},
      {"ingen", "ingen"},
  };
  for (const auto& [ind, ud] : cases) EXPECT_EQ(ScreenLineBreaks(ind), ud) << ind;
}

// A short text under a long title: the box takes the title's width, so the desktop does not cut
// the title to "KV:Zazi 200... hedsmodul".
TEST(MessageBoxWidth, TheBoxIsAsWideAsItsTitle) {
  EnsureQtApp();
  const std::string titel = "KV:Zazi 2009 Virksomhedsmodul";
  int bredde = 0, titelBredde = 0;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    bredde = box->width();
    titelBredde = QFontMetrics(box->font()).horizontalAdvance(box->windowTitle());
    box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->buttons().front()->click();
  });
  poll.start(10);
  MessageDlg("Ja.", TMsgKind::Information, TMsgButtons::Ok, TModalResult::mrOk, titel);
  ASSERT_GT(titelBredde, 0);
  EXPECT_GE(bredde, titelBredde + 100);
}

// Escape, like closing the box, answers its cancel button: Cancel, else No, else OK; never a
// button that says yes to anything.
TEST(MessageBoxEscape, AnswersTheCancelButton) {
  EnsureQtApp();
  const std::pair<TMsgButtons, TModalResult> cases[] = {
      {TMsgButtons::Ok, TModalResult::mrOk},          {TMsgButtons::YesNo, TModalResult::mrNo},
      {TMsgButtons::YesCancel, TModalResult::mrCancel}, {TMsgButtons::OkCancel, TModalResult::mrCancel},
      {TMsgButtons::YesNoCancel, TModalResult::mrCancel}, {TMsgButtons::YesNoAll, TModalResult::mrNo},
  };
  for (const auto& [buttons, answer] : cases) {
    SCOPED_TRACE(static_cast<int>(buttons));
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      poll.stop();
      box->close();
    });
    poll.start(10);
    EXPECT_EQ(MessageDlg("Spørgsmål?", TMsgKind::Confirmation, buttons, TModalResult::mrYes), answer);
  }
}

}  // namespace
