// The main window's close box clicked while an entry window holds figures that raise a remark: the
// remark is asked once, through the program's own message boxes, and its answer decides whether
// the program goes on to its save question and ends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/erstatninger.h"
#include "common/freedwindows.h"
#include "common/unprivileged.h"
#include "indtastningfixture.h"
#include "kit/widgets/msgdlg.h"
#include "platform/folders.h"
#include "taxmodule/entry/uaktind.h"
#include "taxmodule/entry/upersind.h"

namespace {

constexpr const char* cRemark920 = "Der er indtastet lønindkomst for afdøde,";
constexpr const char* cSaveQuestion = "Ønskes ændringerne gemt før afslutning?";

// The message boxes as a user answers them: each box's text is kept, and the box is answered with
// the button of the first rule whose text it holds, once it has shown for a while (the user reads
// it first); a box no rule takes is answered with its default button.
class TBoxUser {
public:
  TBoxUser(std::vector<std::pair<std::string, QString>> rules, int readMs) : Rules(std::move(rules)), ReadMs(readMs) {
    Timer.setInterval(10);
    QObject::connect(&Timer, &QTimer::timeout, [this] { Tick(); });
    Timer.start();
  }
  int Count(const std::string& part) const {
    int n = 0;
    for (const std::string& t : Texts) n += t.find(part) != std::string::npos;
    return n;
  }
  std::vector<std::string> Texts;

private:
  void Tick() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    if (box != Shown) {
      Shown = box;
      Texts.push_back(box->text().toStdString());
      Since.start();
      return;
    }
    if (Since.elapsed() < ReadMs) return;
    Shown = nullptr;
    const std::string text = box->text().toStdString();
    for (const auto& [part, caption] : Rules)
      if (text.find(part) != std::string::npos)
        for (QAbstractButton* b : box->buttons())
          if (b->text().remove('&') == caption) return b->click();
    if (box->defaultButton()) box->defaultButton()->click();
  }
  std::vector<std::pair<std::string, QString>> Rules;
  int ReadMs;
  QTimer Timer;
  QMessageBox* Shown = nullptr;
  QElapsedTimer Since;
};

// A click on a window's close box as the window system delivers it: the press activates the
// window, the release PressMs later asks it to close. A request that reaches a window a modal box
// blocks is dropped, as Qt drops the window system's close requests to a blocked window.
class TCloseBox {
public:
  void Click(QWidget& w, int pressMs) {
    w.activateWindow();
    QTimer::singleShot(pressMs, &w, [this, &w] {
      QWindow* modal = QGuiApplication::modalWindow();
      if (modal && modal != w.windowHandle()) {
        Dropped = true;
        return;
      }
      w.windowHandle()->close();
    });
  }
  bool Dropped = false;
};

// Events served until Done or Ms have passed; true when Done.
bool ServeUntil(const std::function<bool()>& done, int ms) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < ms) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(5);
  }
  return done();
}

class LukkeboksTest : public IndtastningTest {
protected:
  // A couple, person 1 deceased on 30 June in an undivided estate, final tax: a wage of person 1
  // without contribution paid on account raises remark 920.
  void MakeEstate(double wage) {
    MainWindowShown = true;
    MakeKunde(UndividedEstate1, 1, wage);
  }
  std::shared_ptr<TQtPrompt> Boxes = std::make_shared<TQtPrompt>();
};

// The remark comes from the main window's close (the window's leave check, a moment later, finds
// the check done and asks nothing); "Ja" goes on to the save question and the program ends,
// "Nej" keeps the program open at the remark's cell. A window whose figures were not touched is
// closed without a remark. A quick click: 100 ms from the press to the release.
TEST_F(LukkeboksTest, TheMainWindowsCloseBoxAfterARemarkGoesOnOrStaysByTheAnswer) {
  struct TCase {
    const char* Name;
    const char* Typed;  // typed into person 1's wage, the edit still open; none: nothing typed
    const char* Answer;
    int ReadMs;  // from the box's showing to the answer
    int Remarks;
    bool Closes;
  };
  const TCase cases[] = {
      {"Ja to the remark", "100.000", "Ja", 250, 1, true},
      {"Nej to the remark", "100.000", "Nej", 250, 1, false},
      {"Nej at once, before the leave check's moment", "100.000", "Nej", 20, 1, false},
      {"the figures not touched", nullptr, "Ja", 250, 0, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    MakeEstate(c.Typed ? 0 : 150000);
    TfPersInd& f = Open<TfPersInd>(TVindueArt::PersInd);
    ASSERT_TRUE(ServeUntil([&] { return QApplication::activeWindow() == &f; }, 2000));
    const int row = f.FindRowByField(7201);
    if (c.Typed) {
      ASSERT_TRUE(f.Grid().SetActiveCell(row, 3));
      for (char ch : std::string(c.Typed)) ASSERT_TRUE(f.Grid().KeyChar(std::string(1, ch)));
    }
    TPromptOverride scope(Boxes);
    TBoxUser user({{cRemark920, c.Answer}, {cSaveQuestion, "Nej"}}, c.ReadMs);
    TCloseBox box;
    box.Click(*Form, 100);
    // Until the program ends, or the remark was answered and the entry window has the user back.
    ServeUntil(
        [&] {
          return !Form->isVisible() || (user.Count(cRemark920) > 0 && !QApplication::activeModalWidget() &&
                                        QApplication::activeWindow() == &f);
        },
        3000);
    // The leave check's moment has passed as well: nothing is asked twice.
    ServeUntil([] { return false; }, 400);
    EXPECT_EQ(!Form->isVisible(), c.Closes);
    EXPECT_FALSE(box.Dropped) << "the close came while a box blocked the main window";
    EXPECT_EQ(user.Count(cRemark920), c.Remarks) << ::testing::PrintToString(user.Texts);
    EXPECT_EQ(user.Count(cSaveQuestion), c.Typed && c.Closes ? 1 : 0) << ::testing::PrintToString(user.Texts);
    if (!c.Closes) {
      EXPECT_TRUE(f.isVisible());
      EXPECT_EQ(QApplication::activeWindow(), &f);
      EXPECT_EQ(f.Grid().ActiveRow(), row);
      EXPECT_EQ(f.Grid().ActiveCol(), 3);
      EXPECT_EQ(Felt("1201", 1, 1), 100000) << "the typed wage is kept";
    }
  }
}

}  // namespace

namespace {

// The entry windows hold the main window's customer and computation: when the main window goes,
// each goes first, shown or hidden, while the customer is still there.
TEST_F(IndtastningTest, TheMainWindowsEndTakesItsWindowsWithItFirst) {
  MainWindowShown = true;
  MakeKunde(nullptr);
  TFreedWindows watch(*Form);
  TfPersInd& pers = Open<TfPersInd>(TVindueArt::PersInd);
  watch.Watch(&pers, "PersInd");
  QWidget& aktie = Open<TfAktieInd>(TVindueArt::AktieInd);
  watch.Watch(&aktie, "AktieInd");
  QWidget* kap = Form->VisVindue(TVindueArt::KapInd);
  ASSERT_TRUE(kap);
  watch.Watch(kap, "KapInd");
  // One of them hidden: it is out of the child list, and still a window of the customer.
  aktie.hide();
  pers.activateWindow();
  QApplication::processEvents();
  Form.reset();
  EXPECT_EQ(watch.Late(), "");
  QApplication::processEvents();
}

}  // namespace

namespace {

// The share-income window holding an amount in field 352 above fields 501 and 505 (remark 20608),
// its customer's file replaced by another program, so that each write of the window is refused.
// The window's close and Ctrl+S each ask the remark at most once, whatever it is answered, and the
// refusal's question comes once: the boxes, which take the activation from the window, start no
// new check of it.
TEST_F(LukkeboksTest, ARefusedWriteAsksTheSharesRemarkOnce) {
  struct TCase {
    const char* Name;
    bool Close;          // the window's close box; else Ctrl+S
    const char* Answer;  // to the remark
    int Remarks;         // at least this many
  };
  const TCase cases[] = {
      {"close, Annuller", true, "Annuller", 1},
      {"close, Ja", true, "Ja", 1},
      {"Ctrl+S, Annuller", false, "Annuller", 0},
      {"Ctrl+S, Ja", false, "Ja", 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    MainWindowShown = true;
    Form.reset();
    std::filesystem::remove(Dir.DataFile("10001.9D1"));
    const std::string anden = FilBytes(MakeKunde(nullptr, 1, 111111));
    const std::string path = MakeKunde(nullptr);
    const std::string opened = FilBytes(path);
    TfAktieInd& f = Open<TfAktieInd>(TVindueArt::AktieInd);
    ASSERT_TRUE(ServeUntil([&] { return QApplication::activeWindow() == &f; }, 2000));
    const int row = f.FindRowByField(352);
    ASSERT_GT(row, 0);
    ASSERT_TRUE(f.Grid().SetActiveCell(row, 3));
    for (char ch : std::string("1000")) ASSERT_TRUE(f.Grid().KeyChar(std::string(1, ch)));
    erstatninger::Erstatninger().front().Lav(path, anden, opened);
    TPromptOverride scope(Boxes);
    TBoxUser user({{"20608", c.Answer}, {"ndret eller erstattet", "Nej"}, {cSaveQuestion, "Nej"}}, 30);
    if (c.Close) {
      TCloseBox box;
      box.Click(f, 20);
    } else {
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f, Qt::Key_S, Qt::ControlModifier);
    }
    ServeUntil([] { return false; }, 700);
    EXPECT_LE(user.Count("20608"), 1);
    EXPECT_GE(user.Count("20608"), c.Remarks);
    EXPECT_EQ(user.Count("ndret eller erstattet"), 1);
    Form.reset();
  }
}

}  // namespace

namespace {

// The data folder made read-only by another program while two entry windows hold typing: the
// main window's close box says in Danish why each write fails (no fault box), and after "Ja" to
// the save question the program stays open with everything typed; once the folder can be written
// again, all of it can be saved.
TEST_F(LukkeboksTest, AFolderThatCannotBeWrittenKeepsTheProgramOpenWithWhatWasTyped) {
  namespace fs = std::filesystem;
  MainWindowShown = true;
  const std::string path = MakeKunde(nullptr);
  const std::string saved = FilBytes(path);
  TfPersInd& pers = Open<TfPersInd>(TVindueArt::PersInd);
  ASSERT_TRUE(Type(pers, pers.FindRowByField(7201), 3, "123456"));
  TfTqZediInd& kap = Open<TfTqZediInd>(TVindueArt::KapInd);
  ASSERT_TRUE(Type(kap, 1, 3, "7890"));
  ASSERT_TRUE(ServeUntil([&] { return QApplication::activeWindow() == &kap; }, 2000));
  // The process's own temporary folder, made by the superuser, is the user's too.
  const fs::path temp = PlatformTempFolder();
  fs::permissions(temp, fs::perms::others_all, fs::perm_options::add);
  std::vector<std::string> texts;
  {
    // The folder alone: the customer's file itself is untouched, so it stays the file opened.
    const fs::path data = fs::path(path).parent_path();
    const fs::perms write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    fs::permissions(data, write, fs::perm_options::remove);
    const std::unique_ptr<void, std::function<void(void*)>> back(
        &texts, [&](void*) { fs::permissions(data, fs::perms::owner_write, fs::perm_options::add); });
    TUnprivilegedFiles user(Dir.Sandbox.Dir.Path);
    user.AllowWriteTree(Dir.Sandbox.Dir.Path, {data});
    TPromptOverride scope(Boxes);
    TBoxUser answers({{cSaveQuestion, "Ja"}}, 30);
    TCloseBox box;
    box.Click(*Form, 20);
    ServeUntil([&] { return answers.Count(cSaveQuestion) > 0 && !QApplication::activeModalWidget(); }, 4000);
    ServeUntil([] { return false; }, 300);
    texts = answers.Texts;
  }
  fs::permissions(temp, fs::perms::others_all, fs::perm_options::remove);
  const std::string said = ::testing::PrintToString(texts);
  EXPECT_TRUE(Form->isVisible()) << said;
  EXPECT_TRUE(Form->IsDataChanged());
  EXPECT_EQ(Felt("1201", 1, 1), 123456);
  EXPECT_EQ(Felt("0233", 1, 1), 7890);
  EXPECT_TRUE(FilBytes(path) == saved);
  EXPECT_EQ(said.find("Memory-adresse"), std::string::npos) << said;
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back().rfind("Skrivning af kundefil lykkedes ikke", 0), 0u) << said;
  EXPECT_NE(texts.back().find("ikke ret til at skrive"), std::string::npos) << said;
  // Everything typed can be saved: under another name, as the refusal of a file whose rights
  // were changed meanwhile offers.
  const std::string ny = Dir.DataFile("10009.9D1");
  VinduesFabrikker().GemKundeFil = [ny](const std::string&, const std::string&, const std::string&) { return ny; };
  Prompt->Messages.clear();
  Prompt->Answers = {TModalResult::mrYes};
  EXPECT_TRUE(Form->SaveKunde()) << ::testing::PrintToString(Prompt->Messages)
                                 << ::testing::PrintToString(Prompt->Questions);
  EXPECT_EQ(GemtFelt(ny, "1201", 1, 1), 123456);
  EXPECT_EQ(Felt("0233", 1, 1), 7890);
}

}  // namespace
