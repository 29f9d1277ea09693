// The business edit forms: the save question, store-and-validate on closing, the working
// copy, and the tabbed dialog over a list of records.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/appctrl.h"
#include "common/qtapp.h"
#include "common/tempenv.h"
#include "kit/widgets/picture.h"
#include "kit/widgets/tabs.h"
#include "kit/windows/udyntab.h"

namespace {

// A record with an amount: group 0 refuses a negative one (field 7), group 1 one above
// 1000 (field 8); a zero amount only warns.
class TPost : public TBusinessObj {
public:
  KV_BUSINESS_CLASS(TPost)
  explicit TPost(TBusinessObj* parent = nullptr, double amount = 0) : TBusinessObj(parent), Amount(amount) {}
  double Amount;
  std::vector<int> GroupsAsked;

  void Assign(const TBusinessObj& source, uint8_t mode, void* context, int32_t param) override {
    TBusinessObj::Assign(source, mode, context, param);
    if (auto* p = dynamic_cast<const TPost*>(&source)) Amount = p->Amount;
  }
  bool IsSame(const TBusinessObj& other, uint8_t mode, void* context, int32_t param) const override {
    auto* p = dynamic_cast<const TPost*>(&other);
    return TBusinessObj::IsSame(other, mode, context, param) && p && p->Amount == Amount;
  }
  TBusinessObj* CreateNew(TBusinessObj* parent) const override { return new TPost(parent); }
  bool Validate(void*, uint8_t what, int32_t& errField, std::string& errMsg, int32_t, uint8_t) override {
    GroupsAsked.push_back(what);
    errField = -1;
    errMsg.clear();
    if (what == 0 && Amount < 0) {
      errField = 7;
      errMsg = "Beløbet må ikke være negativt";
    } else if (what == 1 && Amount > 1000) {
      errField = 8;
      errMsg = "Beløbet er for stort";
    }
    return errMsg.empty();
  }
  bool ValidateField(void*, uint8_t, std::vector<std::string>& messages, int32_t, uint8_t) override {
    if (Amount != 0) return true;
    messages.push_back("Beløbet er 0");
    return false;
  }
};

// Reads a text into a record's amount; a text that is no number is refused.
void StoreAmount(const QLineEdit* edit, TPost* post) {
  auto v = ParseNumberDK(edit->text().toStdString());
  if (!v) throw EBusinessObjError(std::string("Ugyldigt beløb\0intern", 21));
  post->Amount = *v;
}

class TPostDialog : public TfModalAnc {
public:
  TPostDialog() {
    SetName("fPostDialog");
    Amount = new QLineEdit(pnlClient);
    Amount->setGeometry(8, 8, 120, 21);
    SetBounds(0, 0, 300, 120);
  }
  QLineEdit* Amount;
  int Focused = -1;
  void LoadData(TBusinessObj* obj) override {
    Amount->setText(QString::fromStdString(FormatNumberDK(static_cast<TPost*>(obj)->Amount, 0, false)));
  }
  void SaveData(TBusinessObj* obj) override { StoreAmount(Amount, static_cast<TPost*>(obj)); }
  bool IsModified() override {
    TPost probe;
    try {
      StoreAmount(Amount, &probe);
    } catch (const EBusinessObjError&) {
      return true;
    }
    return probe.Amount != static_cast<TPost*>(BusinessObj)->Amount;
  }
  void FocusField(int32_t fieldNo) override { Focused = fieldNo; }
};

class TPostTabs : public TfDynamicTab {
public:
  explicit TPostTabs(TBusinessObjList& list) : List(list) {
    SetName("fPostTabs");
    SetCaption("Poster");
    auto* label = new QLabel("Beløb", pnlPage);
    label->setGeometry(8, 12, 60, 20);
    Amount = new QLineEdit(pnlPage);
    Amount->setGeometry(80, 10, 120, 21);
    SetBounds(0, 0, 420, 200);
  }
  TBusinessObjList& List;
  QLineEdit* Amount;
  int Focused = -1;
  std::vector<std::string> Warnings;

  void LoadData(TBusinessObj* obj) override {
    Amount->setText(QString::fromStdString(FormatNumberDK(static_cast<TPost*>(obj)->Amount, 0, false)));
  }
  void SaveData(TBusinessObj* obj) override { StoreAmount(Amount, static_cast<TPost*>(obj)); }
  TBusinessObj* AddRecord() override {
    auto* p = new TPost;
    List.Add(p);
    return p;
  }
  void DeleteRecord(TBusinessObj*& rec) override {
    List.Remove(rec);
    delete rec;
    rec = nullptr;
  }
  int RecordCount() override { return List.Count(); }
  TBusinessObj* GetRecord(int index) override { return List.Item(index); }
  bool ShowWarning(const std::string& text) override {
    Warnings.push_back(text);
    return true;
  }
  void FocusField(int32_t fieldNo) override { Focused = fieldNo; }
};

class BusinessFormTest : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureQtApp();
    Prompt = std::make_shared<TScriptedPrompt>();
    Override = std::make_unique<TPromptOverride>(Prompt);
    List.OwnsItems = 1;
  }
  void TearDown() override { List.Clear(true); }
  double AmountOf(int i) { return static_cast<TPost*>(List.Item(i))->Amount; }
  TSettingsSandbox Sandbox;
  std::shared_ptr<TScriptedPrompt> Prompt;
  std::unique_ptr<TPromptOverride> Override;
  TBusinessObjList List;
};

TEST_F(BusinessFormTest, NoToTheSaveQuestionRestoresTheWorkingCopy) {
  TPost post(nullptr, 100);
  std::unique_ptr<TPostDialog> dlg(CreateForm<TPostDialog>());
  dlg->EditObject(&post, 0, 0);
  dlg->show();
  EXPECT_EQ(dlg->Amount->text(), "100");
  post.Amount = 55;  // something changed the object while it was edited
  dlg->Amount->setText("200");
  Prompt->Answers = {TModalResult::mrCancel, TModalResult::mrNo};
  EXPECT_FALSE(dlg->CloseQuery());  // Cancel keeps the dialog
  EXPECT_TRUE(dlg->CloseQuery());
  EXPECT_TRUE(dlg->Discarded);
  EXPECT_EQ(post.Amount, 100);
  EXPECT_EQ(Prompt->Questions.back(), "Billedets data er ændrede. Skal ændringerne gemmes?");
}

TEST_F(BusinessFormTest, OkStoresValidatesAndStaysOpenOnAnError) {
  TPost post(nullptr, 1);
  std::unique_ptr<TPostDialog> dlg(CreateForm<TPostDialog>());
  dlg->EditObject(&post, 0, 0);
  dlg->show();
  dlg->Amount->setText("-5");
  dlg->btnOK->click();
  EXPECT_FALSE(dlg->CloseQuery());
  EXPECT_FALSE(dlg->Confirmed);
  EXPECT_EQ(dlg->Focused, 7);
  EXPECT_EQ(post.GroupsAsked, std::vector<int>{0});  // group 1 is not asked after group 0 fails
  EXPECT_EQ(Prompt->Messages, std::vector<std::string>{"Beløbet må ikke være negativt"});

  dlg->Amount->setText("abc");
  dlg->btnOK->click();
  EXPECT_FALSE(dlg->CloseQuery());
  EXPECT_EQ(Prompt->Messages.back(), "Ugyldigt beløb");  // cut at the NUL

  dlg->Amount->setText("0");
  dlg->btnOK->click();
  EXPECT_TRUE(dlg->CloseQuery());
  EXPECT_EQ(post.Amount, 0);
  EXPECT_EQ(Prompt->Messages.back(), "Beløbet er 0");  // warnings do not stop the closing
  EXPECT_TRUE(Prompt->Questions.empty());
}

TEST_F(BusinessFormTest, ClosingWithoutAnObjectIsAnError) {
  std::unique_ptr<TPostDialog> dlg(CreateForm<TPostDialog>());
  try {
    dlg->CloseQuery();
    FAIL();
  } catch (const EfBusinessAnc& e) {
    EXPECT_STREQ(e.what(), "BusinessObj er ikke assigned");
  }
}

TEST_F(BusinessFormTest, ValidateGroupsAndWarningsQuietAndShown) {
  std::unique_ptr<TPostDialog> dlg(CreateForm<TPostDialog>());
  TPost big(nullptr, 2000);
  int32_t field = 0;
  EXPECT_FALSE(dlg->ValidateGroups(&big, {0, 1}, field, true, 0, 0));
  EXPECT_EQ(field, 8);
  EXPECT_TRUE(Prompt->Messages.empty());
  TPost zero;
  EXPECT_TRUE(dlg->ShowWarnings(&zero, {0, 1}, false, 0, 0));
  EXPECT_EQ(Prompt->Messages.size(), 2u);  // one box per line
}

TEST_F(BusinessFormTest, ActivationsReachTheController) {
  std::unique_ptr<TPostDialog> dlg(CreateForm<TPostDialog>());
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(dlg.get(), &activate);
  ASSERT_FALSE(AppController().RecentForms.empty());
  EXPECT_EQ(AppController().RecentForms.front(), dlg.get());
  TfBusinessAnc* gone = dlg.get();
  dlg.reset();
  for (TfBusinessAnc* f : AppController().RecentForms) EXPECT_NE(f, gone);
}

TEST_F(BusinessFormTest, EmptyListGetsARecordThatCancelTakesAway) {
  std::unique_ptr<TPostTabs> dlg(CreateForm<TPostTabs>(List));
  dlg->EditObject(&List, 0, 0);
  dlg->show();
  EXPECT_TRUE(dlg->AutoCreated);
  EXPECT_EQ(List.Count(), 1);
  EXPECT_FALSE(dlg->btnPrev->isEnabled());
  EXPECT_FALSE(dlg->btnNext->isEnabled());
  EXPECT_TRUE(dlg->btnDelete->isEnabled());
  EXPECT_TRUE(dlg->CloseQuery());  // Cancel without changes
  EXPECT_EQ(List.Count(), 0);
}

TEST_F(BusinessFormTest, EmptyListRecordKeptByOk) {
  std::unique_ptr<TPostTabs> dlg(CreateForm<TPostTabs>(List));
  dlg->EditObject(&List, 0, 0);
  dlg->show();
  dlg->Amount->setText("250");
  dlg->btnOK->click();
  EXPECT_TRUE(dlg->CloseQuery());
  ASSERT_EQ(List.Count(), 1);
  EXPECT_EQ(AmountOf(0), 250);
}

TEST_F(BusinessFormTest, StepsWrapAroundAndEachStepChecksTheRecord) {
  for (double a : {10.0, 20.0, 30.0}) List.Add(new TPost(nullptr, a));
  std::unique_ptr<TPostTabs> dlg(CreateForm<TPostTabs>(List));
  dlg->EditObject(&List, 0, 0);
  dlg->resize(420, 200);
  dlg->show();
  EXPECT_EQ(dlg->TabControl->count(), 3);
  EXPECT_EQ(dlg->TabControl->tabText(2), "3");
  dlg->btnPrevClick();
  EXPECT_EQ(dlg->TabControl->TabIndex(), 2);
  EXPECT_EQ(dlg->Amount->text(), "30");
  dlg->btnNextClick();
  EXPECT_EQ(dlg->TabControl->TabIndex(), 0);
  dlg->Amount->setText("-1");
  dlg->btnNextClick();  // refused: the record is invalid
  EXPECT_EQ(dlg->TabControl->TabIndex(), 0);
  EXPECT_EQ(dlg->Focused, 7);
  dlg->Amount->setText("15");
  EXPECT_TRUE(dlg->TabControl->SelectTab(1));
  EXPECT_EQ(dlg->TabControl->TabIndex(), 1);  // a click on a tab checks too, and passes
  EXPECT_EQ(AmountOf(0), 15);
  EXPECT_EQ(dlg->Amount->text(), "20");
  dlg->Amount->setText("-3");
  EXPECT_FALSE(dlg->TabControl->SelectTab(2));
  EXPECT_EQ(dlg->TabControl->TabIndex(), 1);
  dlg->Amount->setText("0");
  dlg->btnNextClick();
  EXPECT_EQ(dlg->Warnings, std::vector<std::string>{"Beløbet er 0"});
  QCoreApplication::processEvents();
  EXPECT_GT(dlg->TabControl->height(), 0);
  SaveScreenshot(dlg.get(), "dynamic-tabs");
}

TEST_F(BusinessFormTest, InsertAndDeleteRecords) {
  List.Add(new TPost(nullptr, 10));
  std::unique_ptr<TPostTabs> dlg(CreateForm<TPostTabs>(List));
  dlg->EditObject(&List, 0, 0);
  dlg->show();
  dlg->btnInsertClick();
  EXPECT_EQ(List.Count(), 2);
  EXPECT_EQ(dlg->TabControl->TabIndex(), 1);
  EXPECT_TRUE(dlg->RecordsChanged);
  EXPECT_TRUE(dlg->btnNext->isEnabled());
  Prompt->Answers = {TModalResult::mrNo, TModalResult::mrYes, TModalResult::mrYes};
  dlg->btnDeleteClick();
  EXPECT_EQ(List.Count(), 2);
  dlg->btnDeleteClick();
  EXPECT_EQ(List.Count(), 1);
  EXPECT_EQ(Prompt->Questions.back(), "Slet?");
  dlg->btnDeleteClick();
  EXPECT_EQ(List.Count(), 0);
  EXPECT_FALSE(dlg->pnlClient->isVisibleTo(dlg.get()));
  EXPECT_FALSE(dlg->btnDelete->isEnabled());
  // Changed records: closing without OK asks; Yes then checks (nothing left to check).
  Prompt->Answers = {TModalResult::mrYes};
  EXPECT_TRUE(dlg->CloseQuery());
}

TEST_F(BusinessFormTest, RecordOperationsMustBeSupplied) {
  std::unique_ptr<TfDynamicTab> dlg(CreateForm<TfDynamicTab>());
  TBusinessObj* rec = nullptr;
  const std::function<void()> calls[] = {
      [&] { dlg->RecordCount(); }, [&] { dlg->AddRecord(); }, [&] { dlg->GetRecord(0); },
      [&] { dlg->DeleteRecord(rec); }, [&] { dlg->LoadData(nullptr); },
      [&] { dlg->SaveData(nullptr); }};
  for (const auto& call : calls) {
    try {
      call();
      ADD_FAILURE();
    } catch (const EfBusinessAnc& e) {
      EXPECT_STREQ(e.what(), "Metoden må ikke kaldes direkte (skal overrides)");
    }
  }
}

}  // namespace
