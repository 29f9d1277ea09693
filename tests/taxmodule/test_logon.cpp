// The operator logon and the user list over the users file BRUGERID.DAT.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "base/regini.h"
#include "base/sysregi.h"
#include "common/qtapp.h"
#include "common/tempenv.h"
#include "common/unprivileged.h"
#include "taxmodule/system/ubruglst.h"
#include "taxmodule/system/ulogon.h"

namespace {

class LogonTest : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureQtApp();
    Prompt = std::make_shared<TScriptedPrompt>();
    Override = std::make_unique<TPromptOverride>(Prompt);
    System = Sandbox.Dir.File("system");
    std::filesystem::create_directories(System);
  }
  std::string UsersFile() const { return System + "/BRUGERID.DAT"; }
  void WriteUsers(const std::vector<std::pair<std::string, std::string>>& users) {
    TPrvdOprListObj list;
    for (const auto& [id, name] : users) {
      auto* o = new TPrvdOprObj();
      o->SetId(id);
      o->SetName(name);
      list.AddOpr(o);
    }
    ASSERT_TRUE(SaveOprListToFile(UsersFile(), list));
  }
  std::vector<std::pair<std::string, std::string>> ReadUsers() const {
    std::vector<std::pair<std::string, std::string>> out;
    auto list = LoadOprListFromFile(UsersFile());
    if (!list) return out;
    for (int i = 0; i < list->GetOprCount(); ++i) out.emplace_back(list->GetOpr(i)->GetId(), list->GetOpr(i)->GetName());
    return out;
  }
  TSettingsSandbox Sandbox;
  std::string System;
  std::shared_ptr<TScriptedPrompt> Prompt;
  std::unique_ptr<TPromptOverride> Override;
  TOperator Op;
};

using Users = std::vector<std::pair<std::string, std::string>>;

TEST_F(LogonTest, FirstLogonCreatesTheUsersFileWithTheNewUser) {
  TfLogon dlg(Op, {System});
  dlg.EnsureCreated();
  dlg.Setup();
  std::string askedFor;
  dlg.AskNewUser = [&](const std::string& id, std::string& name) {
    askedFor = id;
    name = "  Anne Bøgh  ";
    return true;
  };
  QTest::keyClicks(dlg.edInit, "ab");
  EXPECT_EQ(dlg.edInit->text(), "AB");  // the field forces upper case
  Prompt->Answers = {TModalResult::mrYes};
  dlg.TQOk1Click();
  EXPECT_EQ(dlg.ModalResult(), TModalResult::mrOk);
  ASSERT_EQ(Prompt->Questions.size(), 1u);
  EXPECT_EQ(Prompt->Questions[0], "Bruger (AB) findes ikke. Ønsker du at oprette bruger?");
  EXPECT_EQ(askedFor, "AB");
  EXPECT_EQ(ReadUsers(), (Users{{"AB", "Anne Bøgh"}}));
  EXPECT_EQ(Op.Initialer, "AB");
  EXPECT_EQ(Op.Navn, "Anne Bøgh");
  EXPECT_EQ(ReadIntFromRegDB(0, BuildRegKey(ApplicationTitle(), "DefaultSetting"), "ProgramValgIdx", -1), 0);
}

TEST_F(LogonTest, KnownInitialsLogOnWithoutAQuestion) {
  WriteUsers({{"AB", "Anne"}, {"CDE", "Carl"}});
  ASSERT_TRUE(ValidateLogon("CDE", UsersFile(), Op, {}));
  EXPECT_TRUE(Prompt->Questions.empty());
  EXPECT_EQ(Op.Initialer, "CDE");
  EXPECT_EQ(Op.Navn, "Carl");
}

// Each refusal keeps the dialog open and the users file as it was.
TEST_F(LogonTest, RefusalsKeepTheDialogOpenAndTheFileUnchanged) {
  WriteUsers({{"AB", "Anne"}});
  const std::string before = ReadFileBytes(UsersFile());
  struct Case {
    const char* name;
    const char* typed;
    std::vector<TModalResult> answers;
    bool nameGiven;
    const char* message;
  };
  const Case cases[] = {
      {"empty initials", "", {}, true, "Bruger-initialer skal udfyldes."},
      {"unknown, answered No", "XY", {TModalResult::mrNo}, true, nullptr},
      {"unknown, name dialog cancelled", "XY", {TModalResult::mrYes}, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prompt->Messages.clear();
    TfLogon dlg(Op, {System});
    dlg.EnsureCreated();
    dlg.AskNewUser = [&](const std::string&, std::string& n) {
      n = "Xenia";
      return c.nameGiven;
    };
    dlg.edInit->setText(c.typed);
    Prompt->Answers.assign(c.answers.begin(), c.answers.end());
    dlg.TQOk1Click();
    EXPECT_EQ(dlg.ModalResult(), TModalResult::mrNone);
    EXPECT_EQ(ReadFileBytes(UsersFile()), before);
    if (c.message) {
      ASSERT_EQ(Prompt->Messages.size(), 1u);
      EXPECT_EQ(Prompt->Messages[0], c.message);
    }
  }
}

TEST_F(LogonTest, SavedInitialsAreProposedAndWrittenOnlyWhenTicked) {
  WriteUsers({{"AB", "Anne"}, {"CD", "Carl"}});
  const std::string key = BuildRegKey(ApplicationTitle(), "DefaultSetting");
  {
    TfLogon dlg(Op, {System});
    dlg.EnsureCreated();
    dlg.Setup();
    EXPECT_FALSE(dlg.cbGem->isChecked());
    dlg.edInit->setText("AB");
    dlg.cbGem->setChecked(true);
    dlg.TQOk1Click();
  }
  EXPECT_EQ(ReadStrFromRegDB(0, key, "Initialer", ""), "AB");
  TOperator next;
  TfLogon dlg(next, {System});
  dlg.EnsureCreated();
  dlg.Setup();
  EXPECT_EQ(dlg.edInit->text(), "AB");
  EXPECT_TRUE(dlg.cbGem->isChecked());
  dlg.edInit->setText("CD");
  dlg.cbGem->setChecked(false);
  dlg.TQOk1Click();
  EXPECT_EQ(next.Initialer, "CD");
  EXPECT_EQ(ReadStrFromRegDB(0, key, "Initialer", ""), "AB");  // unticked leaves it
}

TEST_F(LogonTest, UserListLinesLineUpAndDeleteFindsTheRightUser) {
  WriteUsers({{"AB", "Anne"}, {"ABC", "Bent"}, {"ZZ", "Zenia"}});
  Op = {"ZZ", "Zenia"};
  TfBrugLst dlg(Op, {System});
  dlg.EnsureCreated();
  dlg.LoadList();
  ASSERT_EQ(dlg.OprList->count(), 3);
  EXPECT_EQ(dlg.OprList->item(0)->text(), "AB   Anne");
  EXPECT_EQ(dlg.OprList->item(1)->text(), "ABC  Bent");

  struct Case {
    const char* line;
    Users left;
  };
  const Case cases[] = {{"AB   Anne", {{"ABC", "Bent"}, {"ZZ", "Zenia"}}}, {"ABC  Bent", {{"ZZ", "Zenia"}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    auto items = dlg.OprList->findItems(c.line, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    dlg.OprList->setCurrentItem(items[0]);
    Prompt->Answers = {TModalResult::mrYes};
    Prompt->Questions.clear();
    dlg.SletClick();
    ASSERT_EQ(Prompt->Questions.size(), 1u);
    EXPECT_EQ(Prompt->Questions[0], "Ønsker du at slette " + std::string(c.line).substr(5) + " som bruger?");
    EXPECT_EQ(ReadUsers(), c.left);
  }
  // The logged-on operator cannot be deleted.
  dlg.OprList->setCurrentRow(0);
  Prompt->Messages.clear();
  dlg.SletClick();
  EXPECT_EQ(Prompt->Messages, std::vector<std::string>{"Du kan ikke slette dig selv som bruger!"});
  EXPECT_EQ(ReadUsers(), (Users{{"ZZ", "Zenia"}}));
}

TEST_F(LogonTest, RenamingTheOperatorChangesTheStampingNameAtOnce) {
  WriteUsers({{"AB", "Anne"}, {"CD", "Carl"}});
  Op = {"AB", "Anne"};
  TfBrugLst dlg(Op, {System});
  dlg.EnsureCreated();
  dlg.LoadList();
  dlg.AskName = [](const std::string& id, std::string& name) {
    EXPECT_EQ(id, "AB");
    EXPECT_EQ(name, "Anne");
    name = " Anne Berg ";
    return true;
  };
  dlg.OprList->setCurrentRow(0);
  dlg.RetClick();
  EXPECT_EQ(Op.Navn, "Anne Berg");
  EXPECT_EQ(ReadUsers(), (Users{{"AB", "Anne Berg"}, {"CD", "Carl"}}));
  EXPECT_EQ(dlg.OprList->item(0)->text(), "AB   Anne Berg");
  SaveScreenshot(&dlg, "brugerliste");
}

TEST_F(LogonTest, NoLineSelectedIsTold) {
  WriteUsers({{"AB", "Anne"}});
  TfBrugLst dlg(Op, {System});
  dlg.EnsureCreated();
  dlg.LoadList();
  dlg.OprList->setCurrentRow(-1);
  dlg.SletClick();
  dlg.RetClick();
  EXPECT_EQ(Prompt->Messages, (std::vector<std::string>{"Der er ingen bruger markeret i listen.",
                                                        "Der er ingen bruger markeret i listen."}));
}

// The users file the system folder ships is only read: the logon and the user list write the
// data folder's, made from the shipped one, and the system folder may be read-only.
TEST_F(LogonTest, TheShippedUsersFileIsReadAndTheDataFoldersWritten) {
  WriteUsers({{"AB", "Anne"}});
  const std::string leveret = ReadFileBytes(UsersFile());
  const std::string data = Sandbox.Dir.File("data");
  std::filesystem::create_directories(data);
  const TBrugerMapper mapper = BrugerMapperFor(data, System);
  std::filesystem::permissions(System, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
  {
    std::filesystem::create_directories(Sandbox.Dir.File("registry"));
    TUnprivilegedFiles bruger(Sandbox.Dir.Path);
    bruger.AllowWrite(data);
    bruger.AllowWrite(Sandbox.Dir.File("registry"));
    TfLogon dlg(Op, mapper);
    dlg.EnsureCreated();
    dlg.Setup();
    dlg.edInit->setText("AB");
    dlg.TQOk1Click();
    EXPECT_EQ(dlg.ModalResult(), TModalResult::mrOk) << ::testing::PrintToString(Prompt->Messages);
    EXPECT_EQ(Op.Navn, "Anne");
    EXPECT_TRUE(Prompt->Questions.empty());
    // A new user goes into the data folder's file, beside the shipped ones.
    TfLogon ny(Op, mapper);
    ny.EnsureCreated();
    ny.Setup();
    ny.AskNewUser = [](const std::string&, std::string& name) {
      name = "Carl";
      return true;
    };
    ny.edInit->setText("CD");
    Prompt->Answers = {TModalResult::mrYes};
    ny.TQOk1Click();
    EXPECT_EQ(ny.ModalResult(), TModalResult::mrOk) << ::testing::PrintToString(Prompt->Messages);
    TfBrugLst liste(Op, mapper);
    liste.EnsureCreated();
    liste.LoadList();
    EXPECT_EQ(liste.OprList->count(), 2);
  }
  std::filesystem::permissions(System, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
  EXPECT_EQ(ReadFileBytes(UsersFile()), leveret);
  auto egen = LoadOprListFromFile(data + "/BRUGERID.DAT");
  ASSERT_NE(egen, nullptr);
  ASSERT_EQ(egen->GetOprCount(), 2);
  EXPECT_EQ(egen->GetOpr(0)->GetId(), "AB");
  EXPECT_EQ(egen->GetOpr(1)->GetName(), "Carl");
  // Without a data folder the system folder's own file is the users file.
  EXPECT_EQ(BrugerMapperFor("", System).Fil(), UsersFile());
}

}  // namespace
