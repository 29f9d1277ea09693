// The entry forms' cascade: new forms opened from the menu, and "Arrangér vinduer". Offscreen a
// window has no frame; kaskade_xvfb.sh runs the same test under a window manager, where each has a
// title bar the next frame must leave in sight.
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <functional>

#include "accounts/balance/ubankmlm.h"
#include "accounts/balance/ukontant.h"
#include "accounts/core/records/bank.h"
#include "accounts/forms/uprliste.h"
#include "accounts/property/uejd.h"
#include "kit/windows/utqsdich.h"
#include "common/rammer.h"
#include "prmodulfixture.h"

namespace {

QRect Ramme(const QWidget* w) { return w->frameGeometry(); }

TEST_F(PRModulTest, NewFormsCascadeWithEachTitleBarInSightAndArrangeLaysThemBelowTheStrip) {
  MakeKunde();
  RegisterEjdForm();
  RegisterBankMlmForm();
  Open();
  Form->show();
  // The strip framed where the desktop puts it, and laid out: its height settles after the show.
  VentPaaStilleRamme(Form.get());
  const int underStrip = Ramme(Form.get()).bottom() + 1;
  auto aabn = [&](const char* punkt, int art) -> TfTQSDICh* {
    Form->Handling(punkt)->trigger();
    TfTQSDICh* f = Form->OpenForm(art);
    if (f) VentPaaRamme(f);
    return f;
  };
  TfTQSDICh* ejendom = aabn("miEjendom", 13);
  ASSERT_TRUE(ejendom);
  ASSERT_TRUE(VentPaa([&] { return Ramme(ejendom).top() == underStrip; })) << VisRamme(Form.get()) << VisRamme(ejendom);
  const int trin = TfTQSDI::CascadeStep(*ejendom);
  RecordProperty("trin", trin);
  RecordProperty("platform", QGuiApplication::platformName().toStdString());
  TfTQSDICh* bank = aabn("miBank", 23);
  ASSERT_TRUE(bank);
  const QPoint naeste = Ramme(ejendom).topLeft() + QPoint(trin, trin);
  EXPECT_TRUE(VentPaa([&] { return Ramme(bank).topLeft() == naeste; }))
      << VisRamme(ejendom) << VisRamme(bank) << trin;
  // The first form's title bar ends where its window begins: the second frame starts no higher.
  EXPECT_GE(Ramme(bank).top(), ejendom->geometry().top());

  // Moved away, and laid again: the first directly below the strip's frame, the next a step on.
  ejendom->SetBounds(300, 400, ejendom->Width(), ejendom->Height());
  bank->SetBounds(10, 600, bank->Width(), bank->Height());
  VentPaa([&] { return Ramme(ejendom).top() == 400 && Ramme(bank).top() == 600; });
  Form->Handling("miArranger")->trigger();
  EXPECT_TRUE(VentPaa([&] { return Ramme(ejendom).topLeft() == QPoint(Ramme(Form.get()).left(), underStrip); }))
      << VisRamme(Form.get()) << VisRamme(ejendom) << VisRamme(bank) << underStrip;
  EXPECT_TRUE(VentPaa([&] { return Ramme(bank).topLeft() == Ramme(ejendom).topLeft() + QPoint(trin, trin); }))
      << VisRamme(ejendom) << VisRamme(bank) << trin;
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

namespace {

// A form that refuses a check of the open forms comes to the front and takes the activation,
// whichever form was on top: the message gives it back to the strip, and what the user typed
// next went into the strip with the faulty cell out of sight.
TEST_F(PRModulTest, TheFormThatRefusesTheCheckComesForwardActiveAtTheFaultyCell) {
  MakeKunde();
  RegisterPRIndtastning();
  RegisterBankMlmForm();
  RegisterKontantForm();
  Open();
  TObjList& konti = *Form->PR.Kunde().BankKonti;
  konti.Add(std::make_unique<TBankMlmObj>());
  auto konto = std::make_unique<TBankMlmObj>();
  konto->SetTekst("Danske Bank");
  konto->Type = 7;
  konti.Add(std::move(konto));
  Form->show();
  Form->Handling("miBank")->trigger();
  Form->Handling("miKontant")->trigger();
  QPointer<TfTQSDICh> bank = Form->OpenForm(cKindBankMlm), kontant = Form->OpenForm(cKindKontant);
  ASSERT_TRUE(bank && kontant);
  // The path of the check: the module's own of its forms, and the kit's asking each to close.
  for (const char* punkt : {"miDanDatagrundlag", "miAfslut"}) {
    SCOPED_TRACE(punkt);
    kontant->raise();
    kontant->activateWindow();
    ASSERT_TRUE(VentPaa([&] { return QApplication::activeWindow() == kontant; }));
    auto* tabel = static_cast<TfBankMlm*>(bank.data());
    ASSERT_TRUE(tabel->InputGrid.SetActiveCell(1, TfBankMlm::ctUltimo));
    Form->activateWindow();
    ASSERT_TRUE(VentPaa([&] { return QApplication::activeWindow() == Form.get(); }));
    Prompt->Messages.clear();
    Form->Handling(punkt)->trigger();
    EXPECT_EQ(Prompt->Messages, std::vector<std::string>{"Ugyldig type"});
    ASSERT_TRUE(bank && kontant && Form->isVisible());
    EXPECT_TRUE(VentPaa([&] { return QApplication::activeWindow() == bank; }))
        << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString() : "none");
    EXPECT_EQ(tabel->InputGrid.ActiveCol(), TfBankMlm::ctType);
    EXPECT_EQ(QApplication::focusWidget(), tabel->InputTable1);
  }
  static_cast<TBankMlmObj*>(konti.GetItem(1))->Type = 1;
}

}  // namespace
