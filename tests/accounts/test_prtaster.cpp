// The accounts module's keys from its entry forms: the main window's menu keys from every form
// that is not modal, and Escape closing a form as its close box does.
#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

#include "accounts/balance/ukontant.h"
#include "accounts/forms/usknr.h"
#include "accounts/income/uindlon.h"
#include "accounts/output/uprint.h"
#include "accounts/output/uwordprint.h"
#include "kit/entry/uprind.h"
#include "kit/support/helpfile.h"
#include "kit/widgets/entrytable.h"
#include "prmodulfixture.h"

namespace {

struct PrTasterTest : PRModulTest {
  void SetUp() override {
    PRModulTest::SetUp();
    RegisterPRIndtastning();
    RegisterKontantForm();
    PRVinduesFabrikker().Dialoger["miUdskriv"] = [this](TMainForm&) { ++Udskrevet; };
    PRVinduesFabrikker().Dialoger["miVinduesliste"] = [this](TMainForm&) { ++Vinduesliste; };
    MakeKunde();
    Open();
    Form->PR.VisHint->AssignValue(false);
    Form->show();
  }
  void TearDown() override {
    if (QWidget* p = QApplication::activePopupWidget()) p->close();
    delete Form->OpenForm(29);
    PRModulTest::TearDown();
  }
  // The wage form open and active with one line "Løn" typed, its SK number not chosen; null when
  // it did not come.
  TfIndLon* LonMedLinje() {
    Form->OpenEntryForm(cKindLonIndk);
    auto* f = qobject_cast<TfIndLon*>(Form->OpenForm(cKindLonIndk));
    if (!f) return nullptr;
    f->activateWindow();
    if (!QTest::qWaitForWindowActive(f) || !f->InputGrid.SetActiveCell(1, TfIndLon::ctTekst)) return nullptr;
    QTest::keyClicks(f->InputTable1, "Løn");
    QTest::keyClick(f->InputTable1, Qt::Key_Return);
    return f;
  }
  int Udskrevet = 0, Vinduesliste = 0;
};

}  // namespace

// The cash form open and active, a key sent to the control that has the focus: each key does
// what the main window's menu does with it.
TEST_F(PrTasterTest, TheMainWindowsKeysWorkFromAnEntryForm) {
  const struct {
    const char* Navn;
    Qt::Key Tast;
    Qt::KeyboardModifiers Mods;
    std::function<bool(PrTasterTest&)> Derefter;
  } cases[] = {
      {"Alt+F", Qt::Key_F, Qt::AltModifier, [](PrTasterTest& t) { return QApplication::activePopupWidget() == t.Form->miFile; }},
      {"Alt+R", Qt::Key_R, Qt::AltModifier, [](PrTasterTest& t) { return QApplication::activePopupWidget() == t.Form->miEdit; }},
      {"Alt+0", Qt::Key_0, Qt::AltModifier, [](PrTasterTest& t) { return t.Vinduesliste == 1; }},
      {"Ctrl+P", Qt::Key_P, Qt::ControlModifier, [](PrTasterTest& t) { return t.Udskrevet == 1; }},
      {"Escape", Qt::Key_Escape, Qt::NoModifier, [](PrTasterTest& t) { return t.Form->OpenForm(29) == nullptr; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Navn);
    Udskrevet = Vinduesliste = 0;
    Form->OpenEntryForm(29);
    QPointer<TfTQSDICh> f(Form->OpenForm(29));
    ASSERT_TRUE(f);
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    auto* tabel = f->findChild<TOvcTable*>();
    ASSERT_NE(tabel, nullptr);
    tabel->setFocus();
    QTest::keyClick(tabel, c.Tast, c.Mods);
    QApplication::processEvents();
    EXPECT_TRUE(c.Derefter(*this));
    if (QWidget* p = QApplication::activePopupWidget()) p->close();
  }
}

// F1 in an entry form asks the form's own topic: here, where the help is not installed, the
// notice with it, as the module answers help requests.
TEST_F(PrTasterTest, F1InAnEntryFormAsksItsTopic) {
  Application().OnHelp = [this](THelpCommand, long data, const std::string&) {
    OpenHelpFile(Form->HelpFile, Form->HelpFile.substr(0, Form->HelpFile.rfind('/') + 1), data);
  };
  Form->OpenEntryForm(29);
  auto* f = qobject_cast<TfTqPrInd*>(Form->OpenForm(29));
  ASSERT_NE(f, nullptr);
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  f->InputTable1->setFocus();
  Prompt->Messages.clear();
  QTest::keyClick(f->InputTable1, Qt::Key_F1);
  Application().OnHelp = nullptr;
  ASSERT_NE(f->HelpContext, 0);
  EXPECT_EQ(Prompt->Messages, std::vector<std::string>{HelpNotInstalledText(f->HelpContext)});
}

// Every dialog of the module answers F1 once, with its own topic (and its help button's letter
// once more), and Escape closes it as "Annuller" does.
TEST_F(PRModulTest, EveryDialogAnswersF1OnceWithItsTopicAndEscapeClosesIt) {
  MakeKunde();
  RegisterPrintOutput();
  RegisterWordOutput();
  Open();
  Form->UpdateMenuItems();
  Form->AskPerson = nullptr;
  Form->show();
  std::vector<long> asked;
  Application().OnHelp = [&asked](THelpCommand, long context, const std::string&) { asked.push_back(context); };
  const struct {
    const char* Titel;
    std::function<void()> Aabn;
    long Emne;
    bool HjaelpKnap;
  } cases[] = {
      {"Vælg person", [this] { Form->ChoosePerson(); }, 5600, false},
      {"Udskriftsvalg", [this] { Form->Handling("miUdskriv")->trigger(); }, 4400, true},
      {"Udskriv", [this] { Form->Handling("miNyWordUdskrift")->trigger(); }, 4400, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Titel);
    asked.clear();
    QPointer<QWidget> dialog;
    bool tastet = false, aabenEfterEscape = false, lukket = false;
    QTimer vagt;
    // The menu opens its dialog after the click has returned: the keys go in once it is there.
    QObject::connect(&vagt, &QTimer::timeout, [&] {
      QWidget* d = QApplication::activeModalWidget();
      if (!tastet) {
        if (!d || d->windowTitle() != QString::fromUtf8(c.Titel)) return;
        dialog = d;
        tastet = true;
        auto fokus = [d]() -> QWidget* { return d->focusWidget() ? d->focusWidget() : d; };
        QTest::keyClick(fokus(), Qt::Key_F1);
        // The help button's letter clicks it: once more, never twice.
        if (c.HjaelpKnap)
          for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
            if (b->text() == QString::fromUtf8("&Hjælp")) b->click();
        QTest::keyClick(fokus(), Qt::Key_Escape);
        return;
      }
      if (lukket) return;
      lukket = true;
      // Still there a tick after Escape: closed here, so the test goes on.
      if (dialog && dialog->isVisible()) {
        aabenEfterEscape = true;
        dialog->close();
      }
    });
    vagt.start(10);
    c.Aabn();
    EXPECT_TRUE(QTest::qWaitFor([&] { return lukket && !(dialog && dialog->isVisible()); }, 3000));
    vagt.stop();
    EXPECT_TRUE(tastet);
    EXPECT_EQ(asked, std::vector<long>(c.HjaelpKnap ? 2 : 1, c.Emne));
    EXPECT_FALSE(aabenEfterEscape);
  }
  Application().OnHelp = nullptr;
}

// F1 in the SK picker of the wage form shows the help notice over it; after the notice the list
// goes on from the row it stood on.
TEST_F(PrTasterTest, TheSkPickerKeepsItsRowOverTheHelpNotice) {
  RegisterIndLonForm();
  int notices = 0;
  Application().OnHelp = [&notices](THelpCommand, long, const std::string&) {
    ++notices;
    QMessageBox box(QMessageBox::Information, "Hjælp", "Hjælpen er ikke installeret", QMessageBox::Ok,
                    QApplication::activeWindow());
    QTimer::singleShot(20, &box, [&box] { box.accept(); });
    box.exec();
  };
  TfIndLon* f = LonMedLinje();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfIndLon::ctSkNr));
  int valgt = 0, foer = 0, efter = 0;
  QTimer vagt;
  QObject::connect(&vagt, &QTimer::timeout, [&] {
    auto* d = qobject_cast<TfSkNr*>(QApplication::activeModalWidget());
    if (!d || foer) return;
    QTest::keyClick(d->SKNumbers, Qt::Key_Down);
    foer = d->GetSelectedSkNr();
    QTest::keyClick(d->SKNumbers, Qt::Key_F1);
    QTest::qWait(100);
    efter = d->GetSelectedSkNr();
    QWidget* fokus = d->focusWidget() ? d->focusWidget() : d;
    QTest::keyClick(fokus, Qt::Key_Down);
    valgt = d->GetSelectedSkNr();
    QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key_Return);
  });
  vagt.start(10);
  QTest::keyClick(f->InputTable1, Qt::Key_Space);
  EXPECT_TRUE(QTest::qWaitFor([&] { return valgt != 0 && !QApplication::activeModalWidget(); }, 3000));
  vagt.stop();
  Application().OnHelp = nullptr;
  EXPECT_EQ(notices, 1);
  // The list starts on the first number; Down moves to the second, the notice keeps it there.
  const std::vector<int16_t>& numre = SkNrListOfKind(1);
  EXPECT_EQ(foer, numre[1]);
  EXPECT_EQ(efter, numre[1]);
  EXPECT_EQ(valgt, numre[2]);
  delete f;
}

// "Udskriv" with a wage line lacking its SK number in a form behind another: nothing is printed,
// and the form with the line comes forward at the line's SK cell, where the message sends the user.
TEST_F(PrTasterTest, TheFormThatRefusesToCloseComesForwardAtItsCell) {
  RegisterIndLonForm();
  TfIndLon* lon = LonMedLinje();
  ASSERT_NE(lon, nullptr);
  Form->OpenEntryForm(cKindKontant);
  QWidget* kontant = Form->OpenForm(cKindKontant);
  ASSERT_NE(kontant, nullptr);
  kontant->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(kontant));
  Prompt->Messages.clear();
  Form->Handling("miUdskriv")->trigger();
  EXPECT_EQ(Udskrevet, 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == lon; }, 2000))
      << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString() : "none");
  EXPECT_EQ(lon->InputGrid.ActiveRow(), 1);
  EXPECT_EQ(lon->InputGrid.ActiveCol(), TfIndLon::ctSkNr);
  ASSERT_EQ(Prompt->Messages.size(), 1u);
  EXPECT_NE(Prompt->Messages[0].find("vælg et SK-nummer"), std::string::npos) << Prompt->Messages[0];
  delete lon;
}

// Escape from an entry form closes it as "Luk" does, wherever its focus stands: the same for
// every form the menu opens, whatever buttons of its own it has; a line the form's check refuses
// keeps it open with the check's message, by Escape as by the close box.
TEST_F(PrTasterTest, EscapeClosesAnEntryFormAsItsCloseBoxDoes) {
  RegisterIndLonForm();
  const std::string afvist = "Linje 1 'Løn': vælg et SK-nummer";
  const struct {
    const char* Navn;
    int Art;
    bool TekstUdenSkNr;
  } cases[] = {{"Kontant", 29, false}, {"Løn", cKindLonIndk, false}, {"Løn, linje uden SK-nr.", cKindLonIndk, true}};
  for (const auto& c : cases) {
    for (int fokus = 0;; ++fokus) {
      Form->OpenEntryForm(c.Art);
      QPointer<TfTqPrInd> f(qobject_cast<TfTqPrInd*>(Form->OpenForm(c.Art)));
      ASSERT_TRUE(f);
      f->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(f));
      // The table first, then each button and choice of the form.
      std::vector<QWidget*> felter = {f->InputTable1};
      for (QWidget* w : f->findChildren<QWidget*>())
        if (w != f->InputTable1 && w->focusPolicy() != Qt::NoFocus && w->isVisible()) felter.push_back(w);
      if (fokus == static_cast<int>(felter.size()) || (c.TekstUdenSkNr && fokus == 1)) {
        delete f.data();
        break;
      }
      if (c.TekstUdenSkNr) {
        ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfIndLon::ctTekst));
        QTest::keyClicks(f->InputTable1, "Løn");
        QTest::keyClick(f->InputTable1, Qt::Key_Return);
      }
      QWidget* w = felter[fokus];
      SCOPED_TRACE(std::string(c.Navn) + ", " + w->metaObject()->className() + " " + w->objectName().toStdString());
      w->setFocus();
      Prompt->Messages.clear();
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Escape);
      QApplication::processEvents();
      if (!c.TekstUdenSkNr) {
        EXPECT_EQ(Form->OpenForm(c.Art), nullptr);
        EXPECT_FALSE(f && f->isVisible());
        delete f.data();
        continue;
      }
      ASSERT_TRUE(f && f->isVisible());
      EXPECT_EQ(Prompt->Messages, std::vector<std::string>{afvist});
      Prompt->Messages.clear();
      EXPECT_FALSE(f->close());
      EXPECT_EQ(Prompt->Messages, std::vector<std::string>{afvist});
      delete f.data();
    }
  }
}
