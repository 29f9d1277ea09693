// Forms as the desktop shows them: Qt's own texts in Danish, where a window opens that nothing
// placed, and Enter in a form as in a dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>

#include "common/qtapp.h"
#include "kit/widgets/application.h"
#include "kit/widgets/forms.h"

namespace {

QString Plain(QString text) { return text.remove('&'); }

bool HasText(const QWidget& w, const QString& text) {
  for (const QLabel* l : w.findChildren<QLabel*>())
    if (Plain(l->text()).contains(text)) return true;
  for (const QPushButton* b : w.findChildren<QPushButton*>())
    if (Plain(b->text()) == text) return true;
  return false;
}

TEST(DanishQt, MessageBoxesAndTheOpenDialogSpeakDanish) {
  EnsureQtApp();
  QMessageBox box;
  box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
  EXPECT_EQ(Plain(box.button(QMessageBox::Cancel)->text()).toStdString(), "Annuller");
  QFileDialog open;
  open.setOption(QFileDialog::DontUseNativeDialog, true);
  open.setAcceptMode(QFileDialog::AcceptOpen);
  EXPECT_TRUE(HasText(open, "Filnavn"));
  EXPECT_TRUE(HasText(open, QString::fromUtf8("Åbn")));
  EXPECT_TRUE(HasText(open, "Annuller"));
}

TEST(DialogPlace, CentredAcrossAThirdDownAndBelowTheStrip) {
  const QRect work(0, 0, 1280, 1000);
  struct {
    const char* Name;
    QSize Size;
    int MainBottom;
    QPoint At;
  } const cases[] = {
      {"no main window", {400, 300}, -1, {440, 233}},
      {"below a low strip already", {400, 300}, 60, {440, 233}},
      {"a tall dialog under a strip", {400, 900}, 60, {440, 61}},
      {"wider than the screen", {1400, 300}, -1, {0, 233}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(DefaultDialogPosition(work, c.Size, c.MainBottom), c.At);
  }
}

TEST(DialogPlace, UnplacedFormOpensAsADialogPlacedOneWhereItIs) {
  EnsureQtApp();
  TForm unplaced, placed;
  unplaced.SetBounds(0, 0, 200, 100);
  placed.SetBounds(30, 40, 200, 100);
  unplaced.show();
  placed.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(QPoint(unplaced.Left(), unplaced.Top()), DefaultDialogPosition(WorkArea(), unplaced.frameGeometry().size(), -1));
  EXPECT_EQ(QPoint(placed.Left(), placed.Top()), QPoint(30, 40));
}

TEST(DialogPlace, OnlyAPlaceOnAScreenCounts) {
  EnsureQtApp();
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_TRUE(OnSomeScreen(QRect(screen.topLeft(), QSize(100, 100))));
  EXPECT_TRUE(OnSomeScreen(QRect(screen.right() - 10, screen.top() + 10, 300, 200)));
  EXPECT_FALSE(OnSomeScreen(QRect(screen.right() + 50, screen.top(), 300, 200)));
  EXPECT_FALSE(OnSomeScreen(QRect(screen.left() - 400, screen.bottom() + 1, 300, 200)));
}

// Enter that no control takes presses the focused button, else the default one.
TEST(FormKeys, EnterPressesTheDefaultOrTheFocusedButton) {
  EnsureQtApp();
  TForm form;
  auto* edit = new QLineEdit(&form);
  auto* ok = new QPushButton("OK", &form);
  auto* other = new QPushButton("Andet", &form);
  ok->setDefault(true);
  other->move(0, 40);
  int okClicks = 0, otherClicks = 0;
  QObject::connect(ok, &QPushButton::clicked, [&] { ++okClicks; });
  QObject::connect(other, &QPushButton::clicked, [&] { ++otherClicks; });
  form.show();
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(okClicks, 1);
  other->setFocus();
  QTest::keyClick(other, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(otherClicks, 1);
  EXPECT_EQ(okClicks, 1);
  ok->setEnabled(false);
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(okClicks, 1);
}

// A form that asks a question as it loses the activation (an entry form ending its edit) runs a
// loop inside Qt's activation change; a window closed for good in that loop is freed only after
// the change, for Qt still holds it (freed at once, the program crashed in Qt).
class TAskingForm : public TForm {
public:
  using TForm::TForm;
  std::function<void()> OnDeactivate;
  void FormDeactivate() override {
    if (auto ask = std::exchange(OnDeactivate, nullptr)) ask();
  }
};

bool WaitUntil(const std::function<bool()>& done) {
  for (int i = 0; i < 200 && !done(); ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

TEST(FormActivation, AWindowClosedForGoodWhileADeactivationAsksGoesOnceTheChangeIsThrough) {
  EnsureQtApp();
  for (const bool freeTheActivated : {true, false}) {
    SCOPED_TRACE(freeTheActivated ? "the window being activated" : "a third window");
    auto* asking = new TAskingForm(nullptr);
    asking->show();
    asking->activateWindow();
    ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == asking; }));
    QPointer<TForm> activated = new TForm(nullptr);
    QPointer<TForm> third = new TForm(nullptr);
    third->show();
    QPointer<TForm> freed = freeTheActivated ? activated : third;
    bool asked = false, keptThroughTheQuestion = false;
    asking->OnDeactivate = [&] {
      asked = true;
      QEventLoop question;
      QTimer::singleShot(0, &question, [&] {
        freed->deleteLater();
        QTimer::singleShot(20, &question, &QEventLoop::quit);
      });
      question.exec();
      keptThroughTheQuestion = !freed.isNull();
    };
    activated->show();
    activated->activateWindow();
    ASSERT_TRUE(WaitUntil([&] { return asked; }));
    EXPECT_TRUE(keptThroughTheQuestion);
    EXPECT_TRUE(WaitUntil([&] { return freed.isNull(); }));
    delete asking;
    delete activated;
    delete third;
  }
}

}  // namespace
