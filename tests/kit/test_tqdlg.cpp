// The modal edit dialog: loading on the first show, the question about unsaved changes, the
// check before accepting, the save under the notice, and its help.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <functional>

#include "base/exception.h"
#include "common/qtapp.h"
#include "common/tempenv.h"
#include "kit/widgets/application.h"
#include "kit/windows/ctqbtn.h"
#include "kit/windows/upopup.h"
#include "kit/windows/utqdlg.h"

namespace {

class TTestDlg : public TfTQDlg {
public:
  explicit TTestDlg(QWidget* owner = nullptr) : TfTQDlg(owner) {
    SetCaption("Testdialog");
    auto* label = new QLabel("Kontonavn:", this);
    label->setGeometry(16, 20, 90, 20);
    Edit = new QLineEdit(this);
    Edit->setGeometry(110, 18, 200, 22);
    SetBounds(Left(), Top(), 340, 120);
  }
  QLineEdit* Edit;
  bool Modified = false, Valid = true, SaveFails = false;
  int Loads = 0, Saves = 0, Validations = 0;
  bool NoticeShownWhileSaving = false;

  void LoadData() override {
    ++Loads;
    Edit->setText("Bank");
  }
  void SaveData() override {
    ++Saves;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<TfPopup*>(w) && w->isVisible()) NoticeShownWhileSaving = true;
    if (SaveFails) throw Exception("Disken er fuld");
  }
  bool IsModified() override { return Modified; }
  bool ValidateData() override {
    ++Validations;
    return Valid;
  }
};

using TStep = std::function<void(TTestDlg&)>;
const TStep cOk = [](TTestDlg& d) { d.bnxOK->click(); };
const TStep cCancel = [](TTestDlg& d) { d.bnxCancel->click(); };
const TStep cTitleBar = [](TTestDlg& d) { d.close(); };

// Shows the dialog modally and takes the user's steps, one each time it waits for input. A
// dialog still open after the steps is recorded (with its Confirmed then) and ended.
struct TModalRun {
  bool LeftOpen = false;
  bool ConfirmedWhileOpen = false;
  TModalResult Result = TModalResult::mrNone;

  TModalRun(TTestDlg& d, std::deque<TStep> steps) {
    QTimer timer;
    timer.setInterval(2);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      if (!d.IsModal() || !d.isVisible() || d.ModalResult() != TModalResult::mrNone) return;
      if (!steps.empty()) {
        TStep step = steps.front();
        steps.pop_front();
        step(d);
        return;
      }
      if (!LeftOpen) {
        LeftOpen = true;
        ConfirmedWhileOpen = d.Confirmed;
      }
      d.Modified = false;
      d.SetModalResult(TModalResult::mrCancel);
    });
    timer.start();
    Result = d.ShowModal();
  }
};

class TQDlgTest : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureQtApp();
    Application().OnException = [this](const std::exception& e) { Errors.push_back(e.what()); };
  }
  void TearDown() override {
    Application().OnException = nullptr;
    Application().OnHelp = nullptr;
  }
  TSettingsSandbox Sandbox;
  std::shared_ptr<TScriptedPrompt> Prompt = std::make_shared<TScriptedPrompt>();
  TPromptOverride PromptScope{Prompt};
  std::vector<std::string> Errors;
};

TEST_F(TQDlgTest, ButtonsAndFirstState) {
  std::unique_ptr<TTestDlg> d(CreateForm<TTestDlg>());
  EXPECT_EQ(d->bnxOK->text(), "OK");
  EXPECT_TRUE(d->bnxOK->isDefault());
  EXPECT_EQ(d->bnxCancel->text(), "Annuller");
  EXPECT_EQ(d->bnxHelp->text(), "&Hjælp");
  EXPECT_FALSE(d->Confirmed);
  EXPECT_TRUE(d->FirstShow);
  EXPECT_EQ(d->BorderStyle(), TBorderStyle::bsDialog);
  EXPECT_TRUE(d->KeyPreview());
  EXPECT_EQ(d->Loads, 0);
  // The business module's words.
  d->SetButtonCaptions("OK", "Cancel", "&Help");
  EXPECT_EQ(d->bnxCancel->text(), "Cancel");
  EXPECT_EQ(d->bnxHelp->text(), "&Help");
}

TEST_F(TQDlgTest, ClosingAsksChecksAndSaves) {
  enum { None = -1 };
  struct Case {
    const char* Name;
    TStep Step;
    bool Modified, Valid;
    int Answer;  // to "Gem ændringer?", None when it must not be asked
    int Saves, Validations;
    bool StaysOpen, Confirmed;
    TModalResult Result;
  };
  const auto yes = int(TModalResult::mrYes), no = int(TModalResult::mrNo), cancel = int(TModalResult::mrCancel);
  const Case cases[] = {
      {"title bar, unchanged", cTitleBar, false, true, None, 0, 0, false, false, TModalResult::mrCancel},
      {"title bar, changed, yes", cTitleBar, true, true, yes, 1, 1, false, true, TModalResult::mrCancel},
      {"OK, unchanged", cOk, false, true, None, 0, 1, false, true, TModalResult::mrOk},
      {"OK, changed", cOk, true, true, None, 1, 1, false, true, TModalResult::mrOk},
      {"OK, changed, invalid", cOk, true, false, None, 0, 1, true, false, TModalResult::mrCancel},
      {"OK, unchanged, invalid", cOk, false, false, None, 0, 1, true, false, TModalResult::mrCancel},
      {"Cancel, unchanged", cCancel, false, true, None, 0, 0, false, false, TModalResult::mrCancel},
      {"Cancel, changed, yes", cCancel, true, true, yes, 1, 1, false, true, TModalResult::mrCancel},
      {"Cancel, changed, no", cCancel, true, true, no, 0, 0, false, false, TModalResult::mrCancel},
      {"Cancel, changed, cancel", cCancel, true, true, cancel, 0, 0, true, false, TModalResult::mrCancel},
      {"Cancel, changed, yes, invalid", cCancel, true, false, yes, 0, 1, true, false, TModalResult::mrCancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::unique_ptr<TTestDlg> d(CreateForm<TTestDlg>());
    d->Modified = c.Modified;
    d->Valid = c.Valid;
    Prompt->Questions.clear();
    Prompt->Answers.clear();
    if (c.Answer != None) Prompt->Answers = {TModalResult(c.Answer)};
    const TModalRun run(*d, {c.Step});
    EXPECT_EQ(Prompt->Questions, c.Answer == None ? std::vector<std::string>{}
                                                  : std::vector<std::string>{"Gem ændringer?"});
    EXPECT_EQ(d->Saves, c.Saves);
    EXPECT_EQ(d->Validations, c.Validations);
    EXPECT_EQ(run.LeftOpen, c.StaysOpen);
    EXPECT_EQ(c.StaysOpen ? run.ConfirmedWhileOpen : d->Confirmed, c.Confirmed);
    if (!c.StaysOpen) {
      EXPECT_EQ(run.Result, c.Result);
    }
    EXPECT_EQ(d->NoticeShownWhileSaving, c.Saves > 0);
    EXPECT_TRUE(Errors.empty());
  }
}

TEST_F(TQDlgTest, InvalidOkThenCancelStillAsks) {
  std::unique_ptr<TTestDlg> d(CreateForm<TTestDlg>());
  d->Modified = true;
  d->Valid = false;
  Prompt->Answers = {TModalResult::mrNo};
  const TModalRun run(*d, {cOk, cCancel});
  EXPECT_FALSE(run.LeftOpen);
  EXPECT_EQ(Prompt->Questions, std::vector<std::string>{"Gem ændringer?"});
  EXPECT_EQ(d->Saves, 0);
  EXPECT_FALSE(d->Confirmed);
  EXPECT_EQ(run.Result, TModalResult::mrCancel);
}

TEST_F(TQDlgTest, LoadsOnTheFirstShowOnly) {
  std::unique_ptr<TTestDlg> d(CreateForm<TTestDlg>());
  d->Edit->setText("skrevet");
  TModalRun(*d, {cCancel});
  EXPECT_EQ(d->Loads, 1);
  EXPECT_FALSE(d->FirstShow);
  EXPECT_EQ(d->Edit->text(), "Bank");
  d->Edit->setText("rettet");
  TModalRun(*d, {cCancel});
  EXPECT_EQ(d->Loads, 1);
  EXPECT_EQ(d->Edit->text(), "rettet");
}

TEST_F(TQDlgTest, FailedSaveKeepsTheDialogOpenAndShowsTheError) {
  std::unique_ptr<TTestDlg> d(CreateForm<TTestDlg>());
  d->Modified = true;
  d->SaveFails = true;
  const TModalRun run(*d, {cOk});
  EXPECT_EQ(d->Saves, 1);
  EXPECT_TRUE(run.LeftOpen);
  EXPECT_FALSE(run.ConfirmedWhileOpen);
  EXPECT_EQ(Errors, std::vector<std::string>{"Disken er fuld"});
  // The notice is gone with the save.
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<TfPopup*>(w), nullptr);
}

TEST_F(TQDlgTest, HelpTakesTheNearestContext) {
  std::vector<long> shown;
  Application().OnHelp = [&](THelpCommand cmd, long context, const std::string&) {
    if (cmd == THelpCommand::Context) shown.push_back(context);
  };
  TForm owner;
  owner.HelpContext = 4711;
  struct Case {
    const char* Name;
    bool Owned;
    long Own;
    std::vector<long> Shown;
  };
  const Case cases[] = {{"its own", true, 12, {12}}, {"the owner's", true, 0, {4711}}, {"none", false, 0, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    shown.clear();
    std::unique_ptr<TTestDlg> d(CreateForm<TTestDlg>(c.Owned ? &owner : nullptr));
    d->HelpContext = c.Own;
    d->bnxHelp->click();
    EXPECT_EQ(shown, c.Shown);
  }
}

TEST_F(TQDlgTest, Screenshot) {
  std::unique_ptr<TTestDlg> d(CreateForm<TTestDlg>());
  TModalRun(*d, {[](TTestDlg& dlg) { SaveScreenshot(&dlg, "tqdlg"); }, cCancel});
}

}  // namespace
