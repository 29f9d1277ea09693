// Dropping unsaved changes through the backup copy of the customer file: what the other modules
// saved in the file meanwhile is never lost.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "base/prompt.h"
#include "data/kundesession.h"
#include "data/privdata.h"
#include "taxmodule/shell/kundebackup.h"
#include "common/tempenv.h"

namespace {

namespace fs = std::filesystem;

class KundeBackup : public ::testing::Test {
protected:
  KundeBackup() {
    S.AllocGlobalRecords();
  }
  // The customer file with a master data block and an accounts block of the given versions.
  void Skriv(int stamdata, int regnskab) {
    TPrvdDataBlockObj a, b;
    a.SetBookMarkStr("STAMDATA");
    a.Version = stamdata;
    b.SetBookMarkStr("PRKUNDE");
    b.Version = regnskab;
    WriteNewContainerFile((Folder / cFil).string(), "", {{"STAMDATA", &a}, {"PRKUNDE", &b}});
  }
  std::string Bytes() {
    std::ifstream in(Folder / cFil, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static constexpr const char* cFil = "K0000123.9D1";
  TTempDir Dir;
  const fs::path& Folder = Dir.Path;
  TKundeSession S;
  TKundeBackup Backup;
};

TEST_F(KundeBackup, OwnChangesAreDropped) {
  Skriv(1, 1);
  const std::string foer = Bytes();
  ASSERT_TRUE(Backup.MakeKundeBackup(Folder.string(), cFil));
  const std::string kopi = Backup.BackupName();
  Skriv(2, 1);  // the tax module saved its master data
  ASSERT_NE(Bytes(), foer);
  auto prompt = std::make_shared<TScriptedPrompt>();
  TPromptOverride po(prompt);
  EXPECT_TRUE(Backup.RestoreKundeBackup(Folder.string(), cFil, S));
  EXPECT_EQ(Bytes(), foer);
  EXPECT_TRUE(prompt->Messages.empty());
  EXPECT_FALSE(Backup.HasBackup());
  EXPECT_FALSE(fs::exists(kopi));
}

TEST_F(KundeBackup, RefusedWhenTheAccountsModuleSavedMeanwhile) {
  Skriv(1, 1);
  ASSERT_TRUE(Backup.MakeKundeBackup(Folder.string(), cFil));
  Skriv(2, 2);  // the accounts module saved its block too
  const std::string nu = Bytes();
  auto prompt = std::make_shared<TScriptedPrompt>();
  TPromptOverride po(prompt);
  EXPECT_FALSE(Backup.RestoreKundeBackup(Folder.string(), cFil, S));
  EXPECT_EQ(Bytes(), nu) << "the file is left as it is";
  ASSERT_EQ(prompt->Messages.size(), 1u);
  EXPECT_EQ(prompt->Messages[0], cBackupAfvist);
  // The copy stays until whoever made it drops it.
  ASSERT_TRUE(Backup.HasBackup());
  const std::string kopi = Backup.BackupName();
  EXPECT_TRUE(fs::exists(kopi));
  Backup.DropKundeBackup(Folder.string(), cFil);
  EXPECT_FALSE(fs::exists(kopi));
}

}  // namespace
