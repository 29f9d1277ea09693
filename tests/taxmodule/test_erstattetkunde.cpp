// A customer open in the tax module's main window whose file another program replaces meanwhile
// (another customer copied over it, an older copy of it put back, a file renamed over it): "Gem"
// writes nothing into the file that now stands there, says so naming the file, keeps what was
// typed and offers "Gem som", which saves the customer whole under a new name. A file deleted
// meanwhile is written anew.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "accounts/core/records/prkunde.h"
#include "common/erstatninger.h"
#include "common/kundefilskader.h"
#include "data/privdata.h"
#include "data/virkkunde.h"
#include "platform/fileident.h"
#include "shellfixture.h"

namespace {

namespace fs = std::filesystem;

class ErstattetKunde : public ShellTest {
protected:
  std::string Sagt() const {
    std::string s;
    for (const std::string& m : Prompt->Messages) s += "\n" + m;
    for (const std::string& q : Prompt->Questions) s += "\n" + q;
    return s;
  }
};

TEST_F(ErstattetKunde, TheSaveWritesNothingIntoAFileReplacedSinceTheOpen) {
  MakeForm();
  const std::string anden = FilBytes(MakeKunde("10001.9D1", 111111));
  const std::string path = MakeKunde("50021.9D1", 300000, 1);
  Form.reset();
  // The customer's accounts and business blocks, which the tax module does not hold.
  TPrvdPRKundeObj pr;
  TPrvdVirkKundeObj virk;
  ASSERT_TRUE(SaveBlocksToFile(path, {&pr, &virk}));
  const std::string aeldre = FilBytes(path);
  MakeForm();
  Form->OpenKunde(path, true);
  ASSERT_TRUE(Form->KundeOk);
  SetLoen(1, 300001);  // an amount of the same length: the file keeps its size
  Form->SetDataChanged(true);
  ASSERT_TRUE(Form->SaveKunde());
  const std::string opened = FilBytes(path);
  ASSERT_EQ(opened.size(), aeldre.size());
  Form.reset();

  for (const erstatninger::TErstatning& e : erstatninger::Erstatninger()) {
    SCOPED_TRACE(e.Navn);
    WriteFileBytes(path, opened);
    MakeForm();
    Form->OpenKunde(path, true);
    ASSERT_TRUE(Form->KundeOk);
    SetLoen(1, 424242);
    Form->SetDataChanged(true);
    e.Lav(path, anden, aeldre);
    const std::string erstattet = FilBytes(path);
    Prompt->Messages.clear();
    Prompt->Questions.clear();
    Prompt->Answers = {TModalResult::mrNo};  // no "Gem som"
    if (e.Slettet) {
      EXPECT_TRUE(Form->SaveKunde()) << Sagt();
      EXPECT_EQ(Sagt(), "");
      Form.reset();
      MakeForm();
      Form->OpenKunde(path, true);
      ASSERT_TRUE(Form->KundeOk);
      EXPECT_EQ(Loen(1), 424242);
      Form.reset();
      continue;
    }
    EXPECT_FALSE(Form->SaveKunde());
    const std::string sagt = Sagt();
    EXPECT_NE(sagt.find(erstatninger::ErstattetTekst(path)), std::string::npos)
        << sagt;
    EXPECT_NE(sagt.find("Gem som"), std::string::npos) << sagt;
    EXPECT_TRUE(FilBytes(path) == erstattet);
    // What was typed is kept: the next "Gem", now with "Gem som" chosen, saves it under a new name
    // with the blocks the customer's file had when it was opened.
    EXPECT_EQ(Loen(1), 424242);
    EXPECT_TRUE(Form->IsDataChanged());
    const std::string nyPath = Dir.DataFile("50022.9D1");
    fs::remove(nyPath);
    VinduesFabrikker().GemKundeFil = [nyPath](const std::string&, const std::string&, const std::string&) {
      return nyPath;
    };
    Prompt->Answers = {TModalResult::mrYes};
    EXPECT_TRUE(Form->SaveKunde()) << Sagt();
    EXPECT_TRUE(FilBytes(path) == erstattet);
    Form.reset();
    MakeForm();
    Form->OpenKunde(nyPath, true);
    ASSERT_TRUE(Form->KundeOk);
    EXPECT_EQ(Loen(1), 424242);
    Form.reset();
    TStrmDskObj s;
    const std::unique_ptr<TStrmBookMarks> marks = s.GetFileBookMarks(nyPath);
    EXPECT_GE(marks->IndexOfName("VIRKKUNDE"), 0);
    EXPECT_GE(marks->IndexOfName("PRKUNDE"), 0);
  }
}

// The same replacements made while "Gem" runs, between the copy it writes and its commit: the
// commit puts the copy only in the place of the file opened, so the other file stays and is told.
TEST_F(ErstattetKunde, AFileReplacedDuringTheSaveIsNeitherWrittenIntoNorLost) {
  MakeForm();
  const std::string anden = FilBytes(MakeKunde("10001.9D1", 111111));
  const std::string path = MakeKunde("50024.9D1", 300000, 1);
  const std::string aeldre = FilBytes(path);
  Form.reset();
  static std::function<void(const char*, const std::string&)> ved;
  PlatformSetStopHook([](const char* p, const std::string& f) {
    if (ved) ved(p, f);
  });
  for (const erstatninger::TErstatning& e : erstatninger::Erstatninger()) {
    SCOPED_TRACE(e.Navn);
    WriteFileBytes(path, aeldre);
    MakeForm();
    Form->OpenKunde(path, true);
    ASSERT_TRUE(Form->KundeOk);
    SetLoen(1, 424242);
    Form->SetDataChanged(true);
    std::string erstattet;
    bool sket = false;
    ved = [&](const char* p, const std::string& f) {
      if (sket || std::string(p) != "fil.erstattes" || fs::absolute(f) != fs::absolute(path)) return;
      sket = true;
      e.Lav(path, anden, aeldre);
      erstattet = fs::exists(path) ? FilBytes(path) : std::string();
    };
    Prompt->Messages.clear();
    Prompt->Questions.clear();
    Prompt->Answers = {TModalResult::mrNo};  // no "Gem som"
    const bool gemt = Form->SaveKunde();
    ved = nullptr;
    ASSERT_TRUE(sket);
    if (e.Slettet) {
      // The copy holds the whole customer: it is written anew.
      EXPECT_TRUE(gemt) << Sagt();
      EXPECT_TRUE(fs::exists(path));
    } else {
      EXPECT_FALSE(gemt);
      EXPECT_NE(Sagt().find(erstatninger::ErstattetTekst(path)), std::string::npos) << Sagt();
      EXPECT_EQ(Sagt().find(".."), std::string::npos) << Sagt();
      EXPECT_TRUE(FilBytes(path) == erstattet);
      EXPECT_EQ(Loen(1), 424242);
    }
    Form.reset();
  }
  PlatformSetStopHook(nullptr);
}

// The window's own saves follow one another without a word: each makes the file the open one.
TEST_F(ErstattetKunde, SavesOfTheWindowItselfAndOfItsEntryFormsPass) {
  MakeForm();
  const std::string path = MakeKunde("50023.9D1");
  Form.reset();
  MakeForm();
  Form->OpenKunde(path, true);
  ASSERT_TRUE(Form->KundeOk);
  for (double loen : {310000.0, 320000.0}) {
    EntryFormWrites(loen);
    Form->SetDataChanged(true);
    Prompt->Messages.clear();
    Prompt->Questions.clear();
    EXPECT_TRUE(Form->SaveKunde()) << Sagt();
  }
}

}  // namespace
