// Message box texts on screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "common/qtapp.h"
#include "kit/widgets/forms.h"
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

// A window closed to be freed (an entry window's Escape) that is still the active one when a box
// opens: the box stood over it, and the deferred deletion, asked for in a loop deeper than the
// box's, ran inside the box's loop and freed the box with the window (a box on the stack, freed
// twice). The same when a window beneath an open box is freed while it waits (a module's
// message). The box answers the button pressed, or its closing's answer when it went with the
// window, and the program goes on.
TEST(MessageBoxOwner, AWindowFreedUnderTheBoxTakesNoAnswerAndNoProgramWithIt) {
  EnsureQtApp();
  class TFreedOnClose : public TForm {
    void FormClose(TCloseAction& action) override { action = TCloseAction::caFree; }
  };
  struct TCase {
    const char* Name;
    bool ClosedBefore;  // closed in a modal window's loop before the box; otherwise freed under it
    TModalResult Answer;
  };
  const TCase cases[] = {
      {"closed before the box opens", true, TModalResult::mrYes},
      {"freed while the box waits", false, TModalResult::mrNo},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    QPointer<TForm> window = new TFreedOnClose;
    window->show();
    QApplication::setActiveWindow(window);
    TModalResult answer = TModalResult::mrNone;
    bool boxShown = false;
    QTimer::singleShot(0, [&] {
      if (c.ClosedBefore) {
        TForm inner;
        QTimer::singleShot(0, &inner, [&] {
          window->close();
          inner.SetModalResult(TModalResult::mrOk);
        });
        inner.ShowModal();
        ASSERT_TRUE(window) << "freed before the box";
        // As under the offscreen platform and the walk: no other window took the activation.
        QApplication::setActiveWindow(window);
      }
      QTimer poll;
      QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        boxShown = true;
        if (!c.ClosedBefore) {
          poll.stop();
          delete window.data();
          return;
        }
        if (window) return;  // until the window's deletion has run under the box
        poll.stop();
        for (QAbstractButton* b : box->buttons())
          if (b->text() == "&Ja") b->click();
      });
      poll.start(10);
      answer = MessageDlg("Gemme?", TMsgKind::Confirmation, TMsgButtons::YesNo, TModalResult::mrYes);
      QCoreApplication::exit(0);
    });
    QCoreApplication::exec();
    EXPECT_TRUE(boxShown);
    EXPECT_FALSE(window);
    EXPECT_EQ(answer, c.Answer);
  }
}

}  // namespace
