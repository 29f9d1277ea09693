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
#include "base/exhook.h"
#include "common/egenproces.h"
#include "common/erstatninger.h"
#include "common/kundefilskader.h"
#include "common/logudgem.h"
#include "data/kundevalg.h"
#include "data/privdata.h"
#include "data/virkkunde.h"
#include "platform/fileident.h"
#include "shellfixture.h"
#include "taxmodule/entry/indtastningsvinduer.h"
#include "taxmodule/uskatind.h"
#include <QPointer>
#include <algorithm>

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

// The program's throws carry their sentence's full stop (the fault hook adds it): "Gem" over a
// replaced file says the refusal with one stop, not two. In a process of its own, since the
// hook, once in, is in for every later throw.
TEST_F(ErstattetKunde, TheRefusalOfAProgramsThrowEndsWithOneFullStop) {
  if (!IEgenProces("KV_TEST_FEJLKROG")) {
    EXPECT_EQ(EgenProces("KV_TEST_FEJLKROG"), 0);
    return;
  }
  ASSERT_TRUE(InstallExceptionHooks());
  MakeForm();
  const std::string path = MakeKunde("50041.9D1", 300000, 1);
  Form.reset();
  MakeForm();
  Form->OpenKunde(path, true);
  ASSERT_TRUE(Form->KundeOk);
  SetLoen(1, 424242);
  Form->SetDataChanged(true);
  WriteFileBytes(path + ".ny", FilBytes(path));
  std::filesystem::rename(path + ".ny", path);
  Prompt->Questions.clear();
  Prompt->Answers = {TModalResult::mrNo};  // no "Gem som"
  Form->Handling("actSave")->trigger();
  ASSERT_EQ(Prompt->Questions.size(), 1u) << Sagt();
  EXPECT_EQ(Prompt->Questions[0].rfind(erstatninger::ErstattetTekst(path) + ", og kunden er ikke gemt i den.\r\n", 0), 0u)
      << Sagt();
  EXPECT_EQ(Loen(1), 424242);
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

// "Luk" (F4) with an entry window open after a refused save: the window's write is refused in the
// same Danish words with the offer of "Gem som", never a fault; closing without saving then says
// that another program replaced the file, not that a module saved into it, and leaves the file
// that stands there alone.
TEST_F(ErstattetKunde, LukAfterARefusedSaveTellsTheReplacementNeverAFault) {
  RegisterIndtastningsVinduer();
  MakeForm();
  const std::string anden = FilBytes(MakeKunde("10001.9D1", 111111));
  const std::string path = MakeKunde("50031.9D1", 300000, 1);
  const std::string opened = FilBytes(path);
  for (const erstatninger::TErstatning& e : erstatninger::Erstatninger()) {
    if (e.Slettet) continue;
    SCOPED_TRACE(e.Navn);
    WriteFileBytes(path, opened);
    MakeForm();
    Form->OpenKunde(path, true);
    ASSERT_TRUE(Form->KundeOk);
    Form->show();
    const QPointer<QWidget> pers(Form->VisVindue(TVindueArt::PersInd));
    ASSERT_TRUE(pers);
    auto* w = dynamic_cast<TfTqZediInd*>(pers.data());
    ASSERT_TRUE(w);
    SetLoen(1, 424242);
    w->DataChanged = true;
    Form->SetDataChanged(true);
    e.Lav(path, anden, opened);
    const std::string erstattet = FilBytes(path);
    Prompt->Answers = {TModalResult::mrNo};  // no "Gem som"
    EXPECT_FALSE(Form->SaveKunde());
    Prompt->Messages.clear();
    Prompt->Questions.clear();
    // The entry window's write: no "Gem som"; the question before closing: not saved.
    Prompt->Answers = {TModalResult::mrNo, TModalResult::mrNo};
    Form->Handling("actCloseFile")->trigger();
    const std::string sagt = Sagt();
    EXPECT_EQ(sagt.find("Memory-adresse"), std::string::npos) << sagt;
    EXPECT_EQ(sagt.find("regnskabs- eller virksomhedsmodulet"), std::string::npos) << sagt;
    ASSERT_GE(Prompt->Questions.size(), 1u) << sagt;
    EXPECT_EQ(Prompt->Questions[0].rfind(erstatninger::ErstattetTekst(path), 0), 0u) << sagt;
    EXPECT_NE(Prompt->Questions[0].find("\"Gem som\""), std::string::npos) << sagt;
    EXPECT_TRUE(std::any_of(Prompt->Messages.begin(), Prompt->Messages.end(), [&](const std::string& m) {
      return m.rfind(erstatninger::ErstattetTekst(path), 0) == 0;
    })) << sagt;
    EXPECT_FALSE(Form->KundeOk) << "closed without saving, as asked";
    EXPECT_TRUE(FilBytes(path) == erstattet);
    Form.reset();
  }
}

// Three entry windows holding changes closed together ("Luk alle vinduer", as a module's start
// or the program's end closes them) over a replaced file: the refusal and its "Gem som" are asked
// once, not once a window; each window's changes stay, and "Gem" asks again.
TEST_F(ErstattetKunde, WindowsClosedTogetherOverAReplacedFileAskOnce) {
  RegisterIndtastningsVinduer();
  MakeForm();
  const std::string anden = FilBytes(MakeKunde("10001.9D1", 111111));
  const std::string path = MakeKunde("50033.9D1", 300000, 1);
  const std::string opened = FilBytes(path);
  Form.reset();
  MakeForm();
  Form->OpenKunde(path, true);
  ASSERT_TRUE(Form->KundeOk);
  Form->show();
  SetLoen(1, 424242);
  Form->SetDataChanged(true);
  for (TVindueArt art : {TVindueArt::PersInd, TVindueArt::KapInd, TVindueArt::LignInd}) {
    auto* w = dynamic_cast<TfTqZediInd*>(Form->VisVindue(art));
    ASSERT_TRUE(w);
    w->DataChanged = true;
  }
  erstatninger::Erstatninger().front().Lav(path, anden, opened);
  const auto asked = [&] {
    return std::count_if(Prompt->Questions.begin(), Prompt->Questions.end(), [&](const std::string& q) {
      return q.rfind(erstatninger::ErstattetTekst(path), 0) == 0;
    });
  };
  Prompt->Questions.clear();
  Prompt->Answers = {TModalResult::mrNo, TModalResult::mrNo, TModalResult::mrNo};  // no "Gem som"
  Form->miCloseAllWindows->trigger();
  EXPECT_EQ(asked(), 1) << Sagt();
  EXPECT_TRUE(Form->ChildList.empty());
  EXPECT_TRUE(Form->IsDataChanged());
  EXPECT_EQ(Loen(1), 424242);
  Prompt->Answers = {TModalResult::mrNo};
  EXPECT_FALSE(Form->SaveKunde());
  EXPECT_EQ(asked(), 2) << Sagt();
  EXPECT_EQ(FilBytes(path), anden);
}

// A customer file deleted while open is written anew whole at "Gem", also after an entry window
// has written into it: the accounts and business blocks of the customer as opened come back with it.
TEST_F(ErstattetKunde, ADeletedFileIsWrittenAnewWithEveryBlock) {
  RegisterIndtastningsVinduer();
  MakeForm();
  const std::string path = MakeKunde("50032.9D1", 300000, 1);
  Form.reset();
  TPrvdPRKundeObj pr;
  TPrvdVirkKundeObj virk;
  ASSERT_TRUE(SaveBlocksToFile(path, {&pr, &virk}));
  for (const bool vindue : {false, true}) {
    SCOPED_TRACE(vindue ? "an entry window wrote first" : "saved at once");
    MakeForm();
    Form->OpenKunde(path, true);
    ASSERT_TRUE(Form->KundeOk);
    SetLoen(1, 424242);
    Form->SetDataChanged(true);
    QPointer<QWidget> pers;
    if (vindue) {
      Form->show();
      pers = Form->VisVindue(TVindueArt::PersInd);
    }
    std::filesystem::remove(path);
    if (vindue) {
      // The entry window writes the tax data into the file as it closes.
      auto* w = dynamic_cast<TfTqZediInd*>(pers.data());
      ASSERT_TRUE(w);
      w->DataChanged = true;
      ASSERT_TRUE(w->close());
      ASSERT_TRUE(std::filesystem::exists(path));
    }
    Prompt->Messages.clear();
    Prompt->Questions.clear();
    EXPECT_TRUE(Form->SaveKunde()) << Sagt();
    Form.reset();
    TStrmDskObj s;
    const std::unique_ptr<TStrmBookMarks> marks = s.GetFileBookMarks(path);
    EXPECT_GE(marks->IndexOfName("VIRKKUNDE"), 0);
    EXPECT_GE(marks->IndexOfName("PRKUNDE"), 0);
    EXPECT_GE(marks->IndexOfName("STAMDATA"), 0);
    MakeForm();
    Form->OpenKunde(path, true);
    ASSERT_TRUE(Form->KundeOk);
    if (!vindue) EXPECT_EQ(Loen(1), 424242);
    Form.reset();
  }
}

// Changes dropped over a file another program replaced leave the backup the customer's: a later
// "Gem som" saves the customer whole with its own accounts and business blocks, not the other's.
TEST_F(ErstattetKunde, DroppedChangesOverAReplacedFileKeepTheCustomersBackup) {
  MakeForm();
  const std::string anden = FilBytes(MakeKunde("10001.9D1", 111111));
  const std::string path = MakeKunde("50033.9D1", 300000, 1);
  Form.reset();
  TPrvdPRKundeObj pr;
  TPrvdVirkKundeObj virk;
  ASSERT_TRUE(SaveBlocksToFile(path, {&pr, &virk}));
  MakeForm();
  Form->OpenKunde(path, true);
  ASSERT_TRUE(Form->KundeOk);
  SetLoen(1, 424242);
  Form->SetDataChanged(true);
  erstatninger::SkrivIStedet(path, anden);
  Prompt->Answers = {TModalResult::mrNo};  // the changes are not saved
  EXPECT_TRUE(Form->AskSaveChanges("Ønskes ændringerne gemt?"));
  EXPECT_TRUE(FilBytes(path) == anden);
  const std::string nyPath = Dir.DataFile("50034.9D1");
  VinduesFabrikker().GemKundeFil = [nyPath](const std::string&, const std::string&, const std::string&) {
    return nyPath;
  };
  EXPECT_TRUE(Form->SaveKundeAs()) << Sagt();
  Form.reset();
  TStrmDskObj s;
  const std::unique_ptr<TStrmBookMarks> marks = s.GetFileBookMarks(nyPath);
  EXPECT_GE(marks->IndexOfName("VIRKKUNDE"), 0);
  EXPECT_GE(marks->IndexOfName("PRKUNDE"), 0);
}

// The desktop's logout after another program replaced or deleted the customer file: the amount
// typed is kept, with the accounts and business blocks of the file as it was opened, in a file of
// its own that opens as the customer, or written anew into a deleted file; the next start says
// where.
TEST_F(ErstattetKunde, TheLogoutOverAReplacedFileKeepsTheCustomerInAFileOfItsOwn) {
  MakeForm();
  const std::string anden = FilBytes(MakeKunde("10001.9D1", 111111));
  const std::string path = MakeKunde("50041.9D1", 300000, 1);
  Form.reset();
  TPrvdPRKundeObj pr;
  TPrvdVirkKundeObj virk;
  ASSERT_TRUE(SaveBlocksToFile(path, {&pr, &virk}));
  logudgem::TModul m;
  m.Navn = "tax module";
  m.KundeFil = path;
  m.KundeNavn = "Test Person";
  m.Anden = anden;
  m.AabnOgTast = [&] {
    MakeForm();
    Form->OpenKunde(path, true);
    ASSERT_TRUE(Form->KundeOk);
    SetLoen(1, 424242);
    Form->SetDataChanged(true);
  };
  m.Logud = [&] {
    Form->Logout();
    QCoreApplication::processEvents();
    const int kode = Form->ExitCode;
    Form.reset();
    SetPrompt(Prompt);  // the logout left nobody to ask
    return kode;
  };
  m.HarArbejdet = [&](const std::string& fil) -> ::testing::AssertionResult {
    MakeForm();
    Form->OpenKunde(fil, true);
    const bool aabnet = Form->KundeOk;
    const double loen = Loen(1);
    Form.reset();
    if (!aabnet || loen != 424242) return ::testing::AssertionFailure() << fil << " opens without the amount typed";
    TStrmDskObj s;
    const std::unique_ptr<TStrmBookMarks> marks = s.GetFileBookMarks(fil);
    if (marks->IndexOfName("VIRKKUNDE") < 0 || marks->IndexOfName("PRKUNDE") < 0)
      return ::testing::AssertionFailure() << fil << " lacks the other modules' blocks";
    return ::testing::AssertionSuccess();
  };
  m.StartIgen = [&] {
    Prompt->Messages.clear();
    MakeForm();
    Form->FirstActivate();
    const std::vector<std::string> sagt = Prompt->Messages;
    Form.reset();
    return sagt;
  };
  m.Kunder = [&] {
    TKundeValg liste("TST", "KV:Zazi 2009", 1, '9', "2009", Dir.RootFile(""), Dir.DataFolder(), Dir.RootFile("arkiv/"),
                     Dir.RootFile("arkiv/2009"), false);
    liste.Prepare(TKundeValgMode::Lokal, 2009, "9", "KV:Zazi 2009");
    liste.Rebuild();
    std::vector<std::string> kunder;
    for (int32_t i = 0; i < liste.List->GetCount(); ++i) kunder.push_back(liste.List->GetEntry(i)->GetKundeId());
    return kunder;
  };
  logudgem::KoerTabel(m);
}

}  // namespace
