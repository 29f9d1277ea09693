#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>

#include "base/clock.h"
#include "base/numdate.h"
#include "base/prompt.h"
#include "data/kundevalg.h"
#include "data/prvdlbnr.h"
#include "data/prvdstrm.h"
#include "data/sobjload.h"
#include "data/stamdata.h"
#include "data/zedikunde.h"
#include "base/sysmulti.h"
#include "common/plantedfiles.h"
#include "datatestutil.h"
#include "platform/updatelock.h"
#include "platform/lockfile.h"

namespace fs = std::filesystem;

namespace {

// Two areas on disk: Data/<year>/ and Arkiv/<year>/, with the list of the data area.
class KundeValg : public ::testing::Test {
protected:
  KundeValg() : Script(std::make_shared<TScriptedPrompt>()), Override(Script), Clock(40000.5) {
    (new TSObjLoad())->Register();
    fs::create_directories(Dir.File("Data/2008"));
    fs::create_directories(Dir.File("Data/2009"));
    fs::create_directories(Dir.File("Arkiv/2009"));
  }

  std::string Data() const { return Dir.File("Data/"); }
  std::string Arkiv() const { return Dir.File("Arkiv/"); }

  void Kunde(const std::string& folder, const std::string& file, const std::string& name,
             uint16_t retDato = 30000, const std::string& oprOpr = "AB") {
    TPrvdStamdataObj b;
    b.Rec.Navn1.Set(name);
    b.Rec.OprOpr.Set(oprOpr);
    b.Rec.OprDato = 29000;
    b.Rec.RetOpr.Set("CD");
    b.Rec.RetDato = retDato;
    b.Rec.CivilSt = 2;
    ASSERT_TRUE(SaveStamdataToFile(folder + file, b));
  }

  std::unique_ptr<TKundeValg> Form(const std::string& initials = "abc") {
    auto f = std::make_unique<TKundeValg>(initials, "KV:Zazi 2009", 1, '9', "2009", Data(), Data() + "2009",
                                          Arkiv(), Arkiv() + "2009", false);
    f->AskSletValg = [this](const std::string& name, bool allowYear, bool allowSerials, TSletValg& choice) {
      AskedSlet.push_back({name, allowYear, allowSerials});
      if (!SletValg) return false;
      choice = *SletValg;
      return true;
    };
    f->ChooseLoebeNumre = [this](const std::string& caption, bool multi, const std::vector<std::string>& items) {
      LoebeDialog.push_back({caption, multi, items});
      return LoebeSvar;
    };
    return f;
  }

  // The standard folder: 100 in 2008 and 2009, 200 in 2009; the local list rebuilt.
  std::unique_ptr<TKundeValg> Standard() {
    Kunde(Data() + "2008/", "100.8D1", "Gammelt Navn", 31000);
    Kunde(Data() + "2009/", "100.9D1", "Nyt Navn", 30000);
    Kunde(Data() + "2009/", "200.9D1", "Hansen");
    auto f = Form();
    f->Prepare(TKundeValgMode::Lokal, 2009, "9", "KV:Zazi 2009");
    f->Rebuild();
    return f;
  }

  std::map<std::string, std::string> Snapshot() const {
    std::map<std::string, std::string> m;
    for (const auto& e : fs::recursive_directory_iterator(Dir.Path))
      if (e.is_regular_file()) m[e.path().string()] = ReadFileBytes(e.path().string());
    return m;
  }

  std::unique_ptr<TPrvdKundeListObj> ListOf(const std::string& file) {
    auto l = std::make_unique<TPrvdKundeListObj>();
    if (fs::exists(file)) {
      EXPECT_TRUE(l->LoadAllFromFile(file));
    }
    return l;
  }

  struct TSletAsk {
    std::string Name;
    bool AllowYear, AllowSerials;
  };
  struct TLoebeAsk {
    std::string Caption;
    bool Multi;
    std::vector<std::string> Items;
  };

  TTempDir Dir;
  TPrvdLoaderScope Loaders;
  std::shared_ptr<TScriptedPrompt> Script;
  TPromptOverride Override;
  TClockOverride Clock;
  std::optional<TSletValg> SletValg;
  std::string LoebeSvar;
  std::vector<TSletAsk> AskedSlet;
  std::vector<TLoebeAsk> LoebeDialog;
};

}  // namespace

TEST(KundeValgText, PlainCustomerNumbersOnly) {
  struct Row {
    const char* Id;
    bool Plain;
  } rows[] = {{"100", true}, {"A7B", true}, {"", false}, {"../x", false}, {"..", false}, {"a/b", false},
              {"a\\b", false}, {"10*", false}, {"1?", false}, {"1.9D1", false}, {"x\ny", false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Id);
    EXPECT_EQ(IsPlainKundeId(r.Id), r.Plain);
  }
}

TEST(KundeValgText, MessagesAreFilledInOrderAndUnknownNumbersSaySo) {
  EXPECT_EQ(KundeValgBeskedTekst(160, {"100", "XY"}), "Kunden 100 er hentet af XY og kan derfor ikke slettes");
  EXPECT_EQ(KundeValgBeskedTekst(152, {"Hansen", "2009", "2009"}),
            "Ønsker du at slette kunde \"Hansen\"?\r(Dette vil slette kundefilen i KV:Zazi 2009 og KV:Zizidovevi 2009)");
  EXPECT_EQ(KundeValgBeskedTekst(151, {}), "Dette vil slette kunden PERMANENT fra arkivet. Fortsæt?");
  EXPECT_EQ(KundeValgBeskedTekst(999, {"x"}), "Ugyldigt message-nummer");
  EXPECT_EQ(KundeValgFejlTekst(3), "Ugyldigt fejlnummer");
  EXPECT_EQ(KundeValgFejlTekst(72), "Kunne ikke oprette biblioteket: ");
}

TEST(KundeValgText, CheckOutTimesAsShown) {
  // 40000.75: 06/07/2009 18:00
  EXPECT_EQ(OptDatoDateText(40000.75), "06/07/2009");
  EXPECT_EQ(OptDatoTimeText(40000.75), "18:00");
  EXPECT_EQ(OptDatoDateText(0), "");
  EXPECT_EQ(UpperAZ("abcæø"), "ABCæø");
}

TEST(KundeValgText, SortTagsMapBothWays) {
  const std::pair<int, uint8_t> rows[] = {{101, 0}, {102, 0}, {103, 2}, {104, 3}, {105, 4}, {106, 5}, {107, 6}, {108, 0}};
  for (const auto& [tag, field] : rows) {
    SCOPED_TRACE(tag);
    EXPECT_EQ(TKundeValg::SortFieldOfTag(tag), field);
  }
  EXPECT_EQ(TKundeValg::TagOfSortField(0), 102);
  EXPECT_EQ(TKundeValg::TagOfSortField(6), 107);
  EXPECT_EQ(TKundeValg::TagOfSortField(7), 102);  // check-out fields are not kept
  EXPECT_EQ(TKundeValg::TagOfSortField(8), 102);
}

TEST_F(KundeValg, RebuildListsEachCustomerOnceWithTheNewestYearsName) {
  auto f = Standard();
  auto l = ListOf(Data() + "KUNDELST.LST");
  ASSERT_EQ(l->GetCount(), 2);
  const TPrvdKundeBlockObj* e100 = l->GetEntry(l->IndexOfKundeId("100"));
  ASSERT_NE(e100, nullptr);
  EXPECT_EQ(e100->GetNavn(), "Nyt Navn");
  EXPECT_EQ(e100->Year, 2009);
  EXPECT_EQ(e100->RetDato, 31000);  // the later change of 2008 stays the entry's
  EXPECT_EQ(l->GetEntry(l->IndexOfKundeId("200"))->GetNavn(), "Hansen");
  EXPECT_TRUE(f->HasKunder);
  EXPECT_TRUE(Script->Messages.empty());
}

// A list that is damaged or no list is told once, naming the file and the cause and that the list
// is built again from the customer files; the rebuild then gives a list that reads.
TEST_F(KundeValg, AnUnreadableListIsNamedWithItsCauseAndRebuilt) {
  Standard();
  const std::string list = Data() + "KUNDELST.LST", whole = ReadFileBytes(list);
  std::string random(1 << 20, '\0');
  uint32_t x = 12345;
  for (char& c : random) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
  struct Row {
    const char* Name;
    std::string Bytes;
  };
  const Row rows[] = {
      {"cut in half", whole.substr(0, whole.size() / 2)},
      {"cut after its first entry's start", whole.substr(0, 300)},
      {"1 MB of random bytes", random},
      {"a text file", "[Kundeliste]\r\nBrugKundeliste=1\r\n"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    WriteFileBytes(list, r.Bytes);
    Script->Messages.clear();
    auto f = Form();
    f->Mode = TKundeValgMode::Lokal;
    EXPECT_FALSE(f->LoadList());
    EXPECT_FALSE(f->LoadList());
    ASSERT_EQ(Script->Messages.size(), 1u);
    const std::string& m = Script->Messages[0];
    EXPECT_NE(m.find("Kundelisten " + list + " kan ikke læses: filen er beskadiget, eller den er ikke en kundeliste"),
              std::string::npos) << m;
    EXPECT_EQ(m.find("TPrvd"), std::string::npos) << m;
    EXPECT_NE(m.find("Kundelisten bygges op igen ud fra kundefilerne i " + Dir.File("Data")), std::string::npos) << m;
    f->Rebuild();
    EXPECT_TRUE(f->LoadList());
    EXPECT_EQ(ListOf(list)->GetCount(), 2);
    EXPECT_EQ(Script->Messages.size(), 1u);
  }
}

// A folder at the list's name is told as a folder, not as a damaged list.
TEST_F(KundeValg, AFolderAtTheListsNameIsToldAsAFolder) {
  Standard();
  const std::string list = Data() + "KUNDELST.LST";
  std::filesystem::remove(list);
  std::filesystem::create_directory(list);
  Script->Messages.clear();
  auto f = Form();
  f->Mode = TKundeValgMode::Lokal;
  EXPECT_FALSE(f->LoadList());
  ASSERT_EQ(Script->Messages.size(), 1u);
  const std::string& m = Script->Messages[0];
  EXPECT_NE(m.find("Filen " + list + " kan ikke bruges: under navnet står en mappe"), std::string::npos) << m;
  EXPECT_EQ(m.find("beskadiget"), std::string::npos) << m;
}

// Each unreadable file is told with its name and the cause, and the rebuild goes on.
TEST_F(KundeValg, RebuildReportsAnUnreadableFileAndGoesOn) {
  Kunde(Data() + "2009/", "200.9D1", "Hansen");
  Kunde(Data() + "2009/", "400.9D1", "Jensen");
  const std::string skadet = Data() + "2009/400.9D1";
  // The master data's class id damaged.
  std::string bytes = ReadFileBytes(skadet);
  bytes[268] = static_cast<char>(~bytes[268]);
  WriteFileBytes(skadet, bytes);
  WriteFileBytes(Data() + "2009/300.9D1", "not a customer file");
  auto f = Form();
  f->Prepare(TKundeValgMode::Lokal, 2009, "9", "KV:Zazi 2009");
  f->Rebuild();
  EXPECT_EQ(f->List->GetCount(), 1);
  ASSERT_EQ(Script->Messages.size(), 2u);
  std::string alle;
  for (const std::string& m : Script->Messages) alle += m + "\n";
  EXPECT_NE(alle.find("Stamdata til kunde: " + Data() + "2009/300.9D1 kunne ikke læses.\r\n\r\nFilen er ingen kundefil, som dette "
                      "program kan læse, eller den har ingen stamdata."),
            std::string::npos)
      << alle;
  EXPECT_NE(alle.find("Stamdata til kunde: " + skadet + " kunne ikke læses.\r\n\r\n" + skadet +
                      " er beskadiget ved byte 268: blokken STAMDATA kan ikke læses: en post har typenummeret"),
            std::string::npos)
      << alle;
}

TEST_F(KundeValg, RebuildOfTheYearLimitSkipsLaterYears) {
  fs::create_directories(Data() + "2010");
  Kunde(Data() + "2010/", "400.0D1", "Fremtid");
  Kunde(Data() + "2009/", "200.9D1", "Hansen");
  auto f = std::make_unique<TKundeValg>("abc", "KV:Zazi 2009", 1, '9', "2009", Data(), Data() + "2009", Arkiv(),
                                        Arkiv() + "2009", true);
  f->Prepare(TKundeValgMode::Lokal, 2009, "9", "KV:Zazi 2009");
  f->Rebuild();
  EXPECT_EQ(f->List->GetCount(), 1);
  EXPECT_EQ(f->List->IndexOfKundeId("400"), -1);
}

TEST_F(KundeValg, ArchiveMovesTheFilesAndFetchBringsThemBack) {
  auto f = Standard();
  const std::string bytes200 = ReadFileBytes(Data() + "2009/200.9D1");
  std::vector<std::string> forgotten;
  f->FileRemoved = [&](const std::string& file) { forgotten.push_back(file); };
  f->Archive({"200"});
  EXPECT_TRUE(Script->Messages.empty()) << Script->Messages[0];
  EXPECT_FALSE(fs::exists(Data() + "2009/200.9D1"));
  EXPECT_EQ(ReadFileBytes(Arkiv() + "2009/200.9D1"), bytes200);
  ASSERT_EQ(forgotten.size(), 1u);
  auto arkiv = ListOf(Arkiv() + "ARKIVLST.LST");
  ASSERT_EQ(arkiv->GetCount(), 1);
  EXPECT_EQ(arkiv->GetEntry(0)->GetKundeId(), "200");
  EXPECT_EQ(arkiv->GetEntry(0)->GetOptOpr(), "");
  EXPECT_EQ(ListOf(Data() + "KUNDELST.LST")->IndexOfKundeId("200"), -1);
  EXPECT_NE(ListOf(Data() + "KUNDELST.LST")->IndexOfKundeId("100"), -1);

  f->Prepare(TKundeValgMode::Arkiv, 2009, "9", "KV:Zazi 2009");
  EXPECT_TRUE(f->HasKunder);
  f->Fetch({"200"});
  EXPECT_TRUE(Script->Messages.empty()) << Script->Messages[0];
  EXPECT_EQ(ReadFileBytes(Data() + "2009/200.9D1"), bytes200);
  EXPECT_TRUE(fs::exists(Arkiv() + "2009/200.9D1"));
  arkiv = ListOf(Arkiv() + "ARKIVLST.LST");
  EXPECT_EQ(arkiv->GetEntry(0)->GetOptOpr(), "ABC");
  EXPECT_DOUBLE_EQ(arkiv->GetEntry(0)->OptDato, 40000.5);
  auto local = ListOf(Data() + "KUNDELST.LST");
  ASSERT_NE(local->IndexOfKundeId("200"), -1);
  EXPECT_EQ(local->GetEntry(local->IndexOfKundeId("200"))->GetOptOpr(), "ABC");

  // Fetching again is refused as one's own; releasing frees it; archiving it back is asked.
  f->Fetch({"200"});
  ASSERT_EQ(Script->Messages.size(), 1u);
  EXPECT_EQ(Script->Messages[0].rfind("Kunde ID 200 er tidligere hentet af dig selv", 0), 0u);
  f->Prepare(TKundeValgMode::Lokal, 2009, "9", "KV:Zazi 2009");
  Script->Answers = {TModalResult::mrYes};
  f->Archive({"200"});
  ASSERT_EQ(Script->Questions.size(), 1u);
  EXPECT_EQ(Script->Questions[0].rfind("Kunde med ID 200 er tidligere hentet i arkivet af dig selv,\rd. 06/07/2009", 0), 0u);
  EXPECT_FALSE(fs::exists(Data() + "2009/200.9D1"));
  EXPECT_EQ(ListOf(Arkiv() + "ARKIVLST.LST")->GetEntry(0)->GetOptOpr(), "");
}

TEST_F(KundeValg, FetchOfACustomerTakenByAnotherUserChangesNothing) {
  auto f = Standard();
  f->Archive({"200"});
  auto other = Form("xyz");
  other->Prepare(TKundeValgMode::Arkiv, 2009, "9", "KV:Zazi 2009");
  other->Fetch({"200"});
  ASSERT_TRUE(Script->Messages.empty());
  fs::remove(Data() + "2009/200.9D1");
  const auto before = Snapshot();
  f->Prepare(TKundeValgMode::Arkiv, 2009, "9", "KV:Zazi 2009");
  f->Fetch({"200"});
  ASSERT_EQ(Script->Messages.size(), 1u);
  EXPECT_EQ(Script->Messages[0].rfind("Kunde ID 200 benyttes af XYZ og kan derfor ikke hentes fra arkivet.", 0), 0u);
  EXPECT_EQ(Snapshot(), before);
  // Nor can it be released or deleted by this user.
  f->Release({"200"});
  f->Delete({"200"});
  ASSERT_EQ(Script->Messages.size(), 3u);
  EXPECT_EQ(Script->Messages[1], "Kunden 200 er hentet af XYZ og kan derfor ikke frigives");
  EXPECT_EQ(Script->Messages[2], "Kunden 200 er hentet af XYZ og kan derfor ikke slettes");
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(KundeValg, ArchivingOverAFreeArchiveCopyIsRefused) {
  auto f = Standard();
  f->Archive({"200"});
  Kunde(Data() + "2009/", "200.9D1", "Hansen igen");
  TPrvdKundeListObj l;
  auto e = std::make_unique<TPrvdKundeBlockObj>();
  e->SetKundeId("200");
  e->LoebeNr = 1;
  ASSERT_TRUE(WriteKundeEntry(l, Data() + "KUNDELST.LST", *e));
  const auto before = Snapshot();
  f->Archive({"200"});
  ASSERT_EQ(Script->Messages.size(), 1u);
  EXPECT_EQ(Script->Messages[0].rfind("Kunden med ID 200 findes i arkivet, men kan ikke overskrives.", 0), 0u);
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(KundeValg, AFailedArchiveCopyKeepsTheCustomerAndRemovesItsMark) {
  auto f = Standard();
  // A folder in the way of the copy's target file.
  fs::create_directories(Arkiv() + "2009/200.9D1");
  const std::string local = ReadFileBytes(Data() + "2009/200.9D1");
  f->Archive({"200"});
  ASSERT_FALSE(Script->Messages.empty());
  EXPECT_EQ(Script->Messages[0], "Kopiering mislykkedes");
  EXPECT_EQ(ReadFileBytes(Data() + "2009/200.9D1"), local);
  EXPECT_NE(ListOf(Data() + "KUNDELST.LST")->IndexOfKundeId("200"), -1);
  EXPECT_EQ(ListOf(Arkiv() + "ARKIVLST.LST")->IndexOfKundeId("200"), -1);
}

TEST_F(KundeValg, APartialArchiveCopyDeletesNothing) {
  auto f = Standard();
  Kunde(Data() + "2008/", "200.8D1", "Hansen 2008");
  fs::create_directories(Arkiv() + "2009/200.9D1");  // the 2009 copy cannot be made
  const auto before2008 = ReadFileBytes(Data() + "2008/200.8D1");
  f->Archive({"200"});
  EXPECT_EQ(ReadFileBytes(Data() + "2008/200.8D1"), before2008);
  EXPECT_TRUE(fs::exists(Data() + "2009/200.9D1"));
  EXPECT_FALSE(fs::exists(Arkiv() + "2008/200.8D1"));  // its own copy is taken back
}

// A shared flock that another member of the group keeps on the customer list holds an update up a
// few seconds only, with the windows served; then the failure names the list file held.
TEST_F(KundeValg, AListLockKeptByAnotherProcessIsNamedAfterAFewSeconds) {
  auto f = Standard();
  const std::string file = Data() + "KUNDELST.LST";
  ASSERT_TRUE(fs::exists(file));
  const std::string foer = ReadFileBytes(file);
  TForeignFlock other(file);
  ASSERT_TRUE(other.Held);
  TPrvdKundeListObj l;
  auto e = std::make_unique<TPrvdKundeBlockObj>();
  e->SetKundeId("300");
  e->LoebeNr = 1;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(WriteKundeEntry(l, file, *e));
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(took, TUpdateLock::WaitMs / 1000.0 + 1.0);
  EXPECT_EQ(l.ErrorText, FileHeldText(file, TUpdateLock::WaitMs / 1000));
  EXPECT_FALSE(Script->ProgressSteps.empty());
  EXPECT_EQ(ReadFileBytes(file), foer);
}

TEST_F(KundeValg, TheCheckOutMarkIsACompareAndSet) {
  TPrvdKundeListObj l;
  const std::string file = Arkiv() + "ARKIVLST.LST";
  auto e = std::make_unique<TPrvdKundeBlockObj>();
  e->SetKundeId("200");
  EXPECT_EQ(SwapKundeEntry(l, file, std::string(), e.get()), TCasResult::Changed);  // no entry yet
  EXPECT_EQ(SwapKundeEntry(l, file, std::nullopt, e.get()), TCasResult::Done);
  e->SetOptOpr("@@@");
  EXPECT_EQ(SwapKundeEntry(l, file, std::nullopt, e.get()), TCasResult::Changed);
  EXPECT_EQ(SwapKundeEntry(l, file, std::string(), e.get()), TCasResult::Done);
  // A second user who saw it free loses.
  e->SetOptOpr("XYZ");
  EXPECT_EQ(SwapKundeEntry(l, file, std::string(), e.get()), TCasResult::Changed);
  EXPECT_EQ(ListOf(file)->GetEntry(0)->GetOptOpr(), "@@@");
}

TEST_F(KundeValg, ACraftedListCannotReachOtherFolders) {
  auto f = Standard();
  Kunde(Dir.Path.string() + "/", "x.9D1", "Udenfor");
  TPrvdKundeListObj l;
  auto e = std::make_unique<TPrvdKundeBlockObj>();
  e->SetKundeId("../x");
  e->SetNavn("Snyd");
  ASSERT_TRUE(WriteKundeEntry(l, Data() + "KUNDELST.LST", *e));
  f->LoadList();
  EXPECT_EQ(f->List->GetCount(), 2);
  SletValg = TSletValg::AlleAar;
  Script->Answers = {TModalResult::mrYes};
  f->Delete({"../x"});
  EXPECT_TRUE(fs::exists(Dir.File("x.9D1")));
  EXPECT_TRUE(Script->Questions.empty());
}

TEST_F(KundeValg, SearchByNumberAndByPartOfTheName) {
  Kunde(Data() + "2009/", "100.9D1", "Hansen");
  Kunde(Data() + "2009/", "200.9D1", "Æblesen");
  Kunde(Data() + "2009/", "300.9D1", "Larsen");
  Kunde(Data() + "2009/", "310.9D1", "Olsen");
  auto f = Form();
  f->Prepare(TKundeValgMode::Lokal, 2009, "9", "KV:Zazi 2009");
  f->Rebuild();
  struct Row {
    const char* Text;
    bool ByNumber;
    int Start;
    int Row;
  } rows[] = {{"sen", false, 0, 0},  {"sen", false, 1, 1},  {"SEN", false, 3, 3}, {"sen", false, 4, -1},
              {"  30 ", true, 0, 2}, {"1", true, 1, 3},    {"", false, 0, -1},   {"æble", false, 0, -1},
              {"Æble", false, 0, 1}, {"100", false, 0, -1}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.Text) + " from " + std::to_string(r.Start));
    EXPECT_EQ(f->SearchText(r.Text, r.ByNumber, r.Start), r.Row);
  }
}

TEST_F(KundeValg, FirstLetterSearchGoesOnWithTheSameLetter) {
  Kunde(Data() + "2009/", "100.9D1", "Hansen");
  Kunde(Data() + "2009/", "200.9D1", "Holm");
  Kunde(Data() + "2009/", "300.9D1", "Jensen");
  auto f = Form();
  f->SortField = 2;
  f->Prepare(TKundeValgMode::Lokal, 2009, "9", "KV:Zazi 2009");
  f->Rebuild();
  EXPECT_EQ(f->FirstLetter("h", 2), 0);
  EXPECT_EQ(f->FirstLetter("h", 0), 1);
  EXPECT_EQ(f->FirstLetter("h", 1), 1);  // no more: stays
  EXPECT_EQ(f->FirstLetter("j", 1), 2);
  EXPECT_EQ(f->FirstLetter("x", 2), 2);
  f->SortField = 3;
  EXPECT_EQ(f->FirstLetter("h", 2), 2);  // only by number or name
}

TEST_F(KundeValg, DeleteAsksThenRemovesOnlyThatCustomer) {
  auto f = Standard();
  const std::string other = ReadFileBytes(Data() + "2009/200.9D1");
  SletValg = TSletValg::AlleAar;
  Script->Answers = {TModalResult::mrNo};
  f->Delete({"100"});
  EXPECT_TRUE(fs::exists(Data() + "2009/100.9D1"));
  Script->Answers = {TModalResult::mrYes};
  f->Delete({"100"});
  ASSERT_EQ(Script->Questions.size(), 2u);
  EXPECT_EQ(Script->Questions[1].rfind("Ønsker du at slette kunde \"Nyt Navn\"?", 0), 0u);
  ASSERT_EQ(AskedSlet.size(), 2u);
  EXPECT_TRUE(AskedSlet[1].AllowYear);
  EXPECT_FALSE(AskedSlet[1].AllowSerials);
  EXPECT_FALSE(fs::exists(Data() + "2009/100.9D1"));
  EXPECT_FALSE(fs::exists(Data() + "2008/100.8D1"));
  EXPECT_EQ(ReadFileBytes(Data() + "2009/200.9D1"), other);
  auto l = ListOf(Data() + "KUNDELST.LST");
  ASSERT_EQ(l->GetCount(), 1);
  EXPECT_EQ(l->GetEntry(0)->GetKundeId(), "200");
  EXPECT_EQ(Script->Messages.back(), "Nyt Navn er nu slettet!");
}

TEST_F(KundeValg, DeletingThisYearKeepsTheEntryWhileOtherYearsRemain) {
  auto f = Standard();
  SletValg = TSletValg::IndevaerendeAar;
  Script->Answers = {TModalResult::mrYes, TModalResult::mrYes};
  f->Delete({"100"});
  EXPECT_FALSE(fs::exists(Data() + "2009/100.9D1"));
  EXPECT_TRUE(fs::exists(Data() + "2008/100.8D1"));
  EXPECT_NE(ListOf(Data() + "KUNDELST.LST")->IndexOfKundeId("100"), -1);
  EXPECT_EQ(Script->Messages.back(), "Nyt Navn er nu slettet i indeværende år!");
  f->Delete({"200"});
  EXPECT_EQ(ListOf(Data() + "KUNDELST.LST")->IndexOfKundeId("200"), -1);
}

TEST_F(KundeValg, DeletingChosenSerialNumbers) {
  auto f = Standard();
  Kunde(Data() + "2009/", "200.9D2", "Hansen");
  TPrvdLbnrKommentarObj k;
  k.Kommentar->SetValue("Rettet selvangivelse");
  ASSERT_TRUE(SaveLbnrKommentarToFile(Data() + "2009/200.9D2", k));
  SletValg = TSletValg::Loebenumre;
  LoebeSvar = "2";
  Script->Answers = {TModalResult::mrYes};
  f->Delete({"200"});
  ASSERT_EQ(LoebeDialog.size(), 1u);
  EXPECT_EQ(LoebeDialog[0].Caption, "Slet specifikke løbenumre");
  EXPECT_TRUE(LoebeDialog[0].Multi);
  EXPECT_EQ(LoebeDialog[0].Items, (std::vector<std::string>{"1#Ingen kommentar", "2#Rettet selvangivelse"}));
  EXPECT_TRUE(AskedSlet[0].AllowSerials);
  EXPECT_FALSE(fs::exists(Data() + "2009/200.9D2"));
  EXPECT_TRUE(fs::exists(Data() + "2009/200.9D1"));
  EXPECT_NE(ListOf(Data() + "KUNDELST.LST")->IndexOfKundeId("200"), -1);
  EXPECT_EQ(Script->Messages.back(), "Visse løbenumre for 'Hansen' er nu slettet i indeværende år!");
}

TEST_F(KundeValg, AFileLockedByAnotherUserIsNotDeleted) {
  auto f = Standard();
  TLockFile held;
  ASSERT_EQ(held.Acquire(Data() + "2009/200.LCK"), TLockResult::Locked);
  SletValg = TSletValg::AlleAar;
  Script->Answers = {TModalResult::mrYes};
  f->Delete({"200"});
  EXPECT_TRUE(fs::exists(Data() + "2009/200.9D1"));
  EXPECT_NE(ListOf(Data() + "KUNDELST.LST")->IndexOfKundeId("200"), -1);
  ASSERT_EQ(Script->Messages.size(), 1u);
  EXPECT_EQ(Script->Messages[0], "Filen " + Data() + "2009/200.9D1 er låst af en anden bruger og kan ikke slettes!");
}

TEST_F(KundeValg, DeletingSeveralAsksOnceForTheScopeAndAllowsYesToAll) {
  auto f = Standard();
  SletValg = TSletValg::AlleAar;
  int asked = 0;
  f->AskJaNejAlle = [&](const std::string&) {
    ++asked;
    return TJaNejAlle::Alle;
  };
  f->Delete({"100", "200"});
  EXPECT_EQ(asked, 1);
  ASSERT_EQ(AskedSlet.size(), 1u);
  EXPECT_EQ(AskedSlet[0].Name, "Valgte kunder");
  EXPECT_EQ(ListOf(Data() + "KUNDELST.LST")->GetCount(), 0);
  EXPECT_TRUE(Script->Messages.empty());
}

TEST_F(KundeValg, OpeningAsksForTheSerialNumberOnlyWhenThereAreSeveral) {
  auto f = Standard();
  EXPECT_EQ(f->ChooseFile("200"), "200.9D1");
  EXPECT_TRUE(LoebeDialog.empty());
  Kunde(Data() + "2009/", "200.9D3", "Hansen");
  LoebeSvar = "3";
  EXPECT_EQ(f->ChooseFile("200"), "200.9D3");
  ASSERT_EQ(LoebeDialog.size(), 1u);
  EXPECT_EQ(LoebeDialog[0].Caption, "Vælg specifikt løbenummer");
  EXPECT_FALSE(LoebeDialog[0].Multi);
  LoebeSvar = "";
  EXPECT_EQ(f->ChooseFile("200"), "");
  f->LbNrList = false;
  EXPECT_EQ(f->ChooseFile("200"), "200.9D1");
  EXPECT_EQ(f->ChooseFile("999"), "");
}

TEST_F(KundeValg, UpdateEntryKeepsTheNameOfANewerYear) {
  auto f = Standard();
  TPrvdKundeBlockObj e;
  e.SetKundeId("100");
  e.SetNavn("Fra 2008");
  e.Year = 2008;
  ASSERT_TRUE(f->UpdateEntry(e));
  auto l = ListOf(Data() + "KUNDELST.LST");
  EXPECT_EQ(l->GetEntry(l->IndexOfKundeId("100"))->GetNavn(), "Nyt Navn");
  TPrvdKundeBlockObj n;
  n.SetKundeId("500");
  n.SetNavn("Ny");
  ASSERT_TRUE(f->UpdateEntry(n));
  EXPECT_EQ(ListOf(Data() + "KUNDELST.LST")->GetCount(), 3);
}

TEST_F(KundeValg, ArchiveRebuildDropsEntriesWithoutFiles) {
  auto f = Standard();
  f->Archive({"200"});
  TPrvdKundeListObj l;
  auto ghost = std::make_unique<TPrvdKundeBlockObj>();
  ghost->SetKundeId("777");
  ASSERT_TRUE(WriteKundeEntry(l, Arkiv() + "ARKIVLST.LST", *ghost));
  auto fetched = std::make_unique<TPrvdKundeBlockObj>();
  f->Prepare(TKundeValgMode::Arkiv, 2009, "9", "KV:Zazi 2009");
  f->Fetch({"200"});
  f->Rebuild();
  auto a = ListOf(Arkiv() + "ARKIVLST.LST");
  ASSERT_EQ(a->GetCount(), 1);
  EXPECT_EQ(a->GetEntry(0)->GetKundeId(), "200");
  EXPECT_EQ(a->GetEntry(0)->GetOptOpr(), "ABC");  // the check-out survives the rebuild
}

TEST_F(KundeValg, CommandsOfTheOtherArea) {
  auto f = Standard();
  f->Fetch({"100"});
  f->Release({"100"});
  f->Prepare(TKundeValgMode::Arkiv, 2009, "9", "KV:Zazi 2009");
  f->Archive({"100"});
  EXPECT_EQ(Script->Messages, (std::vector<std::string>{"Denne funktion kan kun udføres fra arkivet",
                                                         "Denne funktion kan kun udføres fra arkivet",
                                                         "Denne funktion kan kun udføres fra lokalområdet"}));
}

TEST_F(KundeValg, ASerialWithoutCommentTakesTheTaxDataTextAndKeepsIt) {
  auto f = Standard();
  TPrvdZediKundeObj z;
  z.KundeObj->Kommentar->SetValue("Fra skattedata");
  ASSERT_TRUE(SaveZediKundeToFile(Data() + "2009/200.9D1", z));
  Kunde(Data() + "2009/", "200.9D2", "Hansen");
  EXPECT_EQ(f->LoebeNumre("200"), (std::vector<std::string>{"1#Fra skattedata", "2#Ingen kommentar"}));
  auto stored = LoadLbnrKommentarFromFile(Data() + "2009/200.9D1");
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->Kommentar->GetValue(), "Fra skattedata");
  EXPECT_EQ(LoadLbnrKommentarFromFile(Data() + "2009/200.9D2"), nullptr);
}

// A list file counts its entries in 16 bits: a folder of more customers than it holds is still
// read whole and shown, and the message says how many a list holds and what the user can do.
TEST_F(KundeValg, MoreCustomersThanAListHoldsAreShownAndTheLimitTold) {
  Kunde(Data() + "2009/", "100000.9D1", "Kunde");
  const std::string bytes = ReadFileBytes(Data() + "2009/100000.9D1");
  const int n = cMaxObjListCount + 1;
  for (int i = 1; i < n; ++i) WriteFileBytes(Data() + "2009/" + std::to_string(100000 + i) + ".9D1", bytes);
  auto f = Form();
  f->Mode = TKundeValgMode::Lokal;
  Script->Messages.clear();
  EXPECT_FALSE(f->Rebuild());
  EXPECT_EQ(f->List->GetCount(), n);
  EXPECT_TRUE(f->HasKunder);
  ASSERT_EQ(Script->Messages.size(), 1u);
  EXPECT_EQ(Script->Messages[0], "Kan ikke skrive til lokal kundeliste\rKundelisten " + Data() +
                                     "KUNDELST.LST kan ikke gemmes: en kundeliste kan rumme højst 32767 kunder, og "
                                     "der er 32768 i " + Dir.File("Data") +
                                     ". Flyt kunder til arkivet, eller del kunderne på flere datamapper.\r\r"
                                     "Listen, der blev bygget (32768 kunder), vises, men den er ikke gemt.");
}
