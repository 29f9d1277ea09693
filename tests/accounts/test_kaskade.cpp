// The entry forms' cascade: new forms opened from the menu, and "Arrangér vinduer". Offscreen a
// window has no frame; kaskade_xvfb.sh runs the same test under a window manager, where each has a
// title bar the next frame must leave in sight.
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <functional>

#include "accounts/balance/ubankmlm.h"
#include "accounts/property/uejd.h"
#include "kit/windows/utqsdich.h"
#include "prmodulfixture.h"

namespace {

// A window manager frames and places a window after the call: the frame is read once it holds.
bool Venter(const std::function<bool()>& ok) {
  for (int i = 0; i < 200 && !ok(); ++i) QTest::qWait(50);
  return ok();
}

QRect Ramme(const QWidget* w) { return w->frameGeometry(); }

std::string Vis(const QWidget* w) {
  const QRect f = w->frameGeometry(), g = w->geometry();
  return w->windowTitle().toStdString() + " frame " + std::to_string(f.x()) + "," + std::to_string(f.y()) + " " +
         std::to_string(f.width()) + "x" + std::to_string(f.height()) + " window " + std::to_string(g.x()) + "," +
         std::to_string(g.y()) + "\n";
}

TEST_F(PRModulTest, NewFormsCascadeWithEachTitleBarInSightAndArrangeLaysThemBelowTheStrip) {
  MakeKunde();
  RegisterEjdForm();
  RegisterBankMlmForm();
  Open();
  Form->show();
  // The strip framed where the desktop puts it, and laid out: its height settles after the show.
  Venter([&] { return Form->isVisible() && Form->geometry().top() > Form->frameGeometry().top(); });
  for (int ens = 0, i = 0; ens < 10 && i < 200; ++i) {
    const QRect f = Ramme(Form.get());
    QTest::qWait(50);
    ens = Ramme(Form.get()) == f ? ens + 1 : 0;
  }
  const int underStrip = Ramme(Form.get()).bottom() + 1;
  auto aabn = [&](const char* punkt, int art) -> TfTQSDICh* {
    Form->Handling(punkt)->trigger();
    TfTQSDICh* f = Form->OpenForm(art);
    if (f) Venter([f] { return f->isVisible() && f->geometry().top() > f->frameGeometry().top(); });
    return f;
  };
  TfTQSDICh* ejendom = aabn("miEjendom", 13);
  ASSERT_TRUE(ejendom);
  ASSERT_TRUE(Venter([&] { return Ramme(ejendom).top() == underStrip; })) << Vis(Form.get()) << Vis(ejendom);
  const int trin = TfTQSDI::CascadeStep(*ejendom);
  RecordProperty("trin", trin);
  RecordProperty("platform", QGuiApplication::platformName().toStdString());
  TfTQSDICh* bank = aabn("miBank", 23);
  ASSERT_TRUE(bank);
  const QPoint naeste = Ramme(ejendom).topLeft() + QPoint(trin, trin);
  EXPECT_TRUE(Venter([&] { return Ramme(bank).topLeft() == naeste; }))
      << Vis(ejendom) << Vis(bank) << trin;
  // The first form's title bar ends where its window begins: the second frame starts no higher.
  EXPECT_GE(Ramme(bank).top(), ejendom->geometry().top());

  // Moved away, and laid again: the first directly below the strip's frame, the next a step on.
  ejendom->SetBounds(300, 400, ejendom->Width(), ejendom->Height());
  bank->SetBounds(10, 600, bank->Width(), bank->Height());
  Venter([&] { return Ramme(ejendom).top() == 400 && Ramme(bank).top() == 600; });
  Form->Handling("miArranger")->trigger();
  EXPECT_TRUE(Venter([&] { return Ramme(ejendom).topLeft() == QPoint(Ramme(Form.get()).left(), underStrip); }))
      << Vis(Form.get()) << Vis(ejendom) << Vis(bank) << underStrip;
  EXPECT_TRUE(Venter([&] { return Ramme(bank).topLeft() == Ramme(ejendom).topLeft() + QPoint(trin, trin); }))
      << Vis(ejendom) << Vis(bank) << trin;
  SaveScreenshot(bank, "kaskade_bank");
}

}  // namespace

namespace {

// The forms hold the main window's customer and save through it: a form left shown after the
// window went would take the desktop's next activation and compute on freed memory.
TEST_F(PRModulTest, TheMainWindowsEndTakesItsShownEntryFormsWithIt) {
  MakeKunde();
  RegisterEjdForm();
  RegisterBankMlmForm();
  Open();
  Form->show();
  Form->Handling("miEjendom")->trigger();
  Form->Handling("miBank")->trigger();
  QPointer<TfTQSDICh> ejendom = Form->OpenForm(13), bank = Form->OpenForm(23);
  ASSERT_TRUE(ejendom && bank);
  ASSERT_TRUE(ejendom->isVisible() && bank->isVisible());
  bank->activateWindow();
  QTest::qWait(50);
  Form.reset();
  EXPECT_FALSE(ejendom);
  EXPECT_FALSE(bank);
  // What the desktop does next reaches no form of the customer gone.
  QTest::qWait(100);
}

}  // namespace
