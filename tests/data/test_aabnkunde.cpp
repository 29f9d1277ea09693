#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/clock.h"
#include "base/numdate.h"
#include "base/prompt.h"
#include "base/sysmulti.h"
#include "data/aabnkunde.h"
#include "data/privdata.h"
#include "data/kommunedata.h"
#include "data/underskud.h"
#include "data/zedikunde.h"
#include "data/nystamdata.h"
#include "data/prvdhead.h"
#include "data/prvdstrm.h"
#include "data/stamdata.h"
#include "data/virkregnskopl.h"
#include "data/sobjload.h"
#include "data/zedinulstil.h"
#include "common/kundefilskader.h"
#include "common/plantedfiles.h"
#include "common/tempenv.h"
#include "filfejl.h"
#include "gammelkunde.h"
#include "modeltestutil.h"

namespace {

uint16_t D(int d, int m, int y) { return EncodeDateNum(d, m, y); }

class OpenKunde : public ::testing::Test {
protected:
  OpenKunde() : Script(std::make_shared<TScriptedPrompt>()), Old(SetPrompt(Script)) {
    Shell.OperatorInitialer = "TST";
    (new TSObjLoad())->Register();
  }
  ~OpenKunde() override { SetPrompt(Old); }

  struct TOpen {
    TKundeSession S;
    TKundeLocks Locks;
    bool Ok = false;
  };
  // A fresh session that opens the customer file, as the shell does.
  std::unique_ptr<TOpen> Open(const std::string& name = "1234567.9D1", bool recordAlone = false) {
    auto o = std::make_unique<TOpen>();
    o->S.AllocGlobalRecords();
    o->Locks.CheckLock = false;
    o->Locks.DataYearFolder = Box.Dir.Path.string();
    o->Locks.CurrentKundeFileName = name;
    o->Locks.SetKundeFileNames();
    // The shell resets the records before it opens a customer; a caller that knows the file is
    // there may reset the record alone.
    if (recordAlone) InitZediRecord(o->S, 0, 0, true, cZediKundeBeskrivelse);
    else InitZediData(o->S, 0, 0, true, cZediKundeBeskrivelse);
    o->Ok = OpenCurrentKunde(o->S, o->Locks, Shell, [] {});
    return o;
  }
  std::string File(const std::string& name = "1234567.9D1") { return Box.Dir.File(name); }
  // The offset of the first byte that differs; the record size when none does.
  static std::size_t FirstDifference(const TKundeRec& a, const TKundeRec& b) {
    const auto* x = reinterpret_cast<const uint8_t*>(&a);
    const auto* y = reinterpret_cast<const uint8_t*>(&b);
    std::size_t i = 0;
    while (i < sizeof a && x[i] == y[i]) ++i;
    return i;
  }
  void SetHeaderVersion(uint16_t v) {
    TPrvdStrmObj s;
    const std::string h = s.ReadFileHeaderStr(File());
    s.RewriteHeaderStr(File(), SetHeaderKindVersion(h, BlockKindSkat, v));
  }
  std::string Folder() { return Box.Dir.Path.string() + "/"; }

  TSettingsSandbox Box;
  TPrvdLoaderScope Loaders;
  TShellKontekst Shell;
  std::shared_ptr<TScriptedPrompt> Script;
  std::shared_ptr<IPrompt> Old;
};

TEST_F(OpenKunde, AMissingFileIsCreatedAsANewCustomerAndReopensTheSame) {
  auto first = Open();
  ASSERT_TRUE(first->Ok);
  ASSERT_TRUE(std::filesystem::exists(File()));
  TIndRec& r = first->S.Kunde().RecInd;
  EXPECT_EQ(first->S.Kunde().IndkomstAar, 2009);
  EXPECT_EQ(first->S.Kunde().Beskrivelse.Get(), "KV:SK2009 kundedata-fil");
  for (int p = 0; p < 2; ++p) {
    EXPECT_EQ(r.Bytes("2101").Value[p], 1);
    EXPECT_EQ(r.Bytes("0184").Value[p], 3);
    EXPECT_EQ(r.Bytes("2901").Value[p], 2);  // the setting's default: not the final computation
    EXPECT_EQ(r.Dato("2911").Value[p], D(31, 12, 2009));
  }
  EXPECT_EQ(GetKundeRetOpr(first->S.Kunde()), "TST");

  auto second = Open();
  ASSERT_TRUE(second->Ok);
  // All but the stamp of the last change, which lives only in memory.
  EXPECT_EQ(FirstDifference(second->S.Kunde(), first->S.Kunde()), cKundeRecSize - 6);
  EXPECT_TRUE(Script->Messages.empty());
}

TEST_F(OpenKunde, AmountsSurviveSaveAndReopen) {
  auto a = Open();
  a->S.Kunde().RecInd.Belob("1201").SetBel(1, 1, 400000);
  ASSERT_TRUE(SaveCurrentKunde(a->S, Folder(), a->Locks.WorkingFileName, Shell, false));
  auto b = Open();
  EXPECT_EQ(b->S.Kunde().RecInd.Belob("1201").GetBel(1, 1), 400000);
}

// The file's block replaces the blank one, so an open or a load after a reset of the record alone
// must bring in the very customer the full reset gives, block and record.
TEST_F(OpenKunde, AResetOfTheRecordAloneBeforeALoadGivesTheSameCustomer) {
  auto a = Open();
  TIndRec& r = a->S.Kunde().RecInd;
  r.Belob("1201").SetBel(1, 1, 400000);
  r.Belob("1201").SetBel(2, 1, 150000);
  r.Bytes("2901").Value[1] = 1;
  ASSERT_TRUE(SaveCurrentKunde(a->S, Folder(), a->Locks.WorkingFileName, Shell, false));
  auto full = Open();
  ASSERT_TRUE(full->Ok);
  auto alone = Open("1234567.9D1", true);
  ASSERT_TRUE(alone->Ok);
  EXPECT_EQ(FirstDifference(alone->S.Kunde(), full->S.Kunde()), cKundeRecSize);
  TKundeSession loaded;
  loaded.AllocGlobalRecords();
  LoadKundeFil(loaded, File(), {});
  EXPECT_EQ(FirstDifference(loaded.Kunde(), full->S.Kunde()), cKundeRecSize);
  // The blocks too: each written out again gives the same file.
  const std::string x = Box.Dir.File("x.9D1"), y = Box.Dir.File("y.9D1");
  std::filesystem::copy_file(File(), x);
  std::filesystem::copy_file(File(), y);
  ASSERT_TRUE(SaveZediKundeToFile(x, full->S.ZediKunde()));
  ASSERT_TRUE(SaveZediKundeToFile(y, loaded.ZediKunde()));
  auto bytes = [](const std::string& f) {
    std::ifstream in(f, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(bytes(x), bytes(y));
}

TEST_F(OpenKunde, ANewerLayoutIsRefusedAndTheFileLeftAlone) {
  struct Row {
    const char* Name;
    uint16_t Version;
    bool Unattended;
  } rows[] = {{"103 attended", 103, false}, {"103 unattended", 103, true}, {"beyond the accepted range", 150, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    std::filesystem::remove(File());
    Open();
    SetHeaderVersion(r.Version);
    const std::string before = ReadFileBytes(File());
    Script->Messages.clear();
    Shell.AutoKoersel = r.Unattended;
    auto o = Open();
    EXPECT_FALSE(o->Ok);
    EXPECT_EQ(ReadFileBytes(File()), before);
    EXPECT_FALSE(o->Locks.HasCurrentKunde());
    if (r.Unattended) {
      EXPECT_TRUE(Script->Messages.empty());
    } else {
      ASSERT_EQ(Script->Messages.size(), 1u);
      EXPECT_EQ(Script->Messages[0], ZediKundeVersionText(r.Version));
    }
  }
  EXPECT_NE(ZediKundeVersionText(105).find("større fil-versionsnummer: 1.05\r\n\r\nData for denne"), std::string::npos);
}

TEST_F(OpenKunde, TaxDataOfLayout101AreUpgradedAndWrittenBackOnce) {
  const std::vector<std::string>& nye = Layout101Mangler();
  {
    auto ny = Open();
    InitStamdataDefaults(ny->S.StamData().Rec, 0, 0, "2009", 0, "TST", "");
    ASSERT_TRUE(SaveCurrentKunde(ny->S, Folder(), ny->Locks.WorkingFileName, Shell, true));
  }
  WriteLayout101Kunde(File(), 400000);
  const std::string foer = ReadFileBytes(File());

  auto a = Open();
  ASSERT_TRUE(a->Ok);
  EXPECT_EQ(a->S.ZediKundeVersion, 101);
  EXPECT_EQ(a->S.Kunde().RecInd.Belob("1201").GetBel(1, 1), 400000);
  EXPECT_EQ(a->S.ZediKunde().KundeObj->IndObj->Count(), 511);
  for (const std::string& nr : nye) EXPECT_NE(a->S.ZediKunde().KundeObj->FindFeltObj(nr), nullptr) << nr;
  // Written back in the current layout, which the header now names.
  const std::string efter = ReadFileBytes(File());
  EXPECT_NE(efter, foer);
  uint16_t hv = 0;
  std::string desc;
  uint8_t type = 0;
  TPrvdStrmObj strm;
  ASSERT_TRUE(ReadHeaderInfo(strm.ReadFileHeaderStr(File()), BlockKindSkat, hv, desc, type));
  EXPECT_EQ(hv, 102);
  uint16_t v = 0;
  auto igen = LoadZediKundeFromFile(File(), v);
  ASSERT_TRUE(igen);
  EXPECT_EQ(v, 102);
  EXPECT_NE(igen->KundeObj->IndObj->Frivillige, nullptr);
  auto& l = dynamic_cast<TSSpcVirkRegnskOplObj&>(*igen->GetVirkRegnskOplList().GetItem(0));
  EXPECT_EQ(l.Felter->GetCount(), 47);
  EXPECT_EQ(l.CVR->GetValue(), "12345678");
  EXPECT_NE(l.FindFelt("3612"), nullptr);

  auto b = Open();
  ASSERT_TRUE(b->Ok);
  EXPECT_EQ(b->S.ZediKundeVersion, 102);
  EXPECT_EQ(b->S.Kunde().RecInd.Belob("1201").GetBel(1, 1), 400000);
  EXPECT_EQ(ReadFileBytes(File()), efter) << "a current layout is not written again";
}

TEST_F(OpenKunde, NothingIsWrittenWhenNothingMoved) {
  Open();
  const std::string before = ReadFileBytes(File());
  auto o = Open();
  ASSERT_TRUE(o->Ok);
  EXPECT_EQ(ReadFileBytes(File()), before);
}

TEST_F(OpenKunde, ADateOfAnotherYearIsMovedAndSaved) {
  auto a = Open();
  a->S.Kunde().RecInd.Dato("0366").Value[1] = D(15, 6, 2008);
  ASSERT_TRUE(SaveCurrentKunde(a->S, Folder(), a->Locks.WorkingFileName, Shell, false));
  Open();
  auto b = Open();  // reads what the first reopen wrote back
  EXPECT_EQ(b->S.Kunde().RecInd.Dato("0366").Value[1], D(15, 6, 2009));
}

TEST_F(OpenKunde, ASingleCustomerHasPerson2ResetOnOpening) {
  auto a = Open();
  InitStamdataDefaults(a->S.StamData().Rec, 0, 0, "2009", 0, "TST", "");
  a->S.StamData().Rec.CivilSt = 2;
  a->S.Kunde().RecInd.Belob("1201").SetBel(2, 1, 5000);
  a->S.Kunde().RecInd.Belob("1201").SetBel(1, 1, 7000);
  ASSERT_TRUE(SaveCurrentKunde(a->S, Folder(), a->Locks.WorkingFileName, Shell, true));
  auto b = Open();
  EXPECT_EQ(b->S.Kunde().RecInd.Belob("1201").GetBel(2, 1), 0);
  EXPECT_EQ(b->S.Kunde().RecInd.Belob("1201").GetBel(1, 1), 7000);
}

TEST_F(OpenKunde, FullYearCopiesAreRefreshedOnOpening) {
  auto a = Open();
  TFeltCelle& f = a->S.Kunde().RecInd.Belob("0208");  // always a copy
  f.SetBel(1, 1, 900);
  f.SetBel(1, 2, 1);
  ASSERT_TRUE(SaveCurrentKunde(a->S, Folder(), a->Locks.WorkingFileName, Shell, false));
  auto b = Open();
  EXPECT_EQ(b->S.Kunde().RecInd.Belob("0208").GetBel(1, 2), 900);
}

TEST_F(OpenKunde, SaveWithMasterDataStampsTheChangeOnlyWhenAsked) {
  auto a = Open();
  TStamdataRec& st = a->S.StamData().Rec;
  InitStamdataDefaults(st, 0, 0, "2009", 0, "OLD", "");
  st.RetDato = D(1, 1, 2009);
  ASSERT_TRUE(SaveCurrentKunde(a->S, Folder(), a->Locks.WorkingFileName, Shell, false));
  EXPECT_EQ(st.RetOpr.Get(), "OLD");
  EXPECT_EQ(st.RetDato, D(1, 1, 2009));
  ASSERT_TRUE(SaveCurrentKunde(a->S, Folder(), a->Locks.WorkingFileName, Shell, true));
  EXPECT_EQ(st.RetOpr.Get(), "TST");
  auto b = Open();
  EXPECT_EQ(b->S.StamData().Rec.RetOpr.Get(), "TST");
  EXPECT_EQ(b->S.StamData().Rec.PostNr[0], 8000);
}

TEST_F(OpenKunde, ARefusedWriteIsReportedNotPassedForASave) {
  auto a = Open();
  SetHeaderVersion(150);  // the block access refuses to write into it
  const std::string before = ReadFileBytes(File());
  EXPECT_FALSE(SaveCurrentKunde(a->S, Folder(), a->Locks.WorkingFileName, Shell, true));
  ASSERT_EQ(Script->Messages.size(), 1u);
  EXPECT_EQ(Script->Messages[0], "Skrivning af kundefil lykkedes ikke");
  EXPECT_EQ(ReadFileBytes(File()), before);
}

TEST_F(OpenKunde, RateQuestion) {
  auto a = Open();
  TStamdataRec& st = a->S.StamData().Rec;
  st.SelvDef[0] = st.SelvDef[1] = 1;
  Shell.ErstatKommuneSatser = true;
  const std::string before = ReadFileBytes(File());
  Script->Answers = {TModalResult::mrNo};
  AskReplaceSelvDefSatser(a->S, Folder(), a->Locks.WorkingFileName, Shell, 2);
  EXPECT_EQ(st.SelvDef[1], 1);
  EXPECT_EQ(ReadFileBytes(File()), before);
  ASSERT_EQ(Script->Questions.size(), 1u);
  EXPECT_EQ(Script->Questions[0],
            "For person 2 er der valgt selvdefinerede kommuneskatteprocenter.\r\n\r\n"
            "Ønsker du at erstatte disse med de nu foreliggende skatteprocenter,\r\nog gemmme dem i kundefilen?");
  Script->Answers = {TModalResult::mrYes};
  AskReplaceSelvDefSatser(a->S, Folder(), a->Locks.WorkingFileName, Shell, 0);
  EXPECT_EQ(st.SelvDef[0] + st.SelvDef[1], 0);
  EXPECT_EQ(st.OpdaterSatser[0] + st.OpdaterSatser[1], 2);
  EXPECT_NE(ReadFileBytes(File()), before);
  Shell.ErstatKommuneSatser = false;
  st.SelvDef[0] = 1;
  AskReplaceSelvDefSatser(a->S, Folder(), a->Locks.WorkingFileName, Shell, 1);
  EXPECT_EQ(Script->Questions.size(), 2u);
}

// With the municipality register there, own rates equal to the register's rates of the person's
// municipality are not asked about; rates that differ, or a municipality it does not know, are.
TEST_F(OpenKunde, OwnRatesEqualToTheRegistersAreNotAskedAbout) {
  TKommuneDataOverride register_(ReadKommuneLinks(std::string(KV_RESOURCES) + "/", 2009));
  uint16_t nr = 0;
  std::string navn;
  double kom = 0, kirke = 0, amt = 0;
  GetKommuneSatser(101, nr, navn, kom, kirke, amt);
  ASSERT_EQ(nr, 101);
  auto a = Open();
  TStamdataRec& st = a->S.StamData().Rec;
  struct TSats {
    const char* Name;
    uint16_t Kommune;
    double Kom, Kirke;
    bool Asked;
  } const cases[] = {
      {"the register's rates", 101, kom, kirke, false},
      {"the register's rates as kept, to two decimals", 101, kom + 0.001, kirke - 0.001, false},
      {"a municipal rate of its own", 101, kom + 1, kirke, true},
      {"a church rate of its own", 101, kom, kirke + 0.1, true},
      {"a municipality the register does not know", 9998, kom, kirke, true},
  };
  for (const TSats& c : cases) {
    SCOPED_TRACE(c.Name);
    Script->Questions.clear();
    Script->Answers = {TModalResult::mrNo};
    st.SelvDef[0] = 1;
    st.KommuneNr[0] = static_cast<int16_t>(c.Kommune);
    st.Satser[0] = {c.Kom, c.Kirke, 0};
    AskReplaceSelvDefSatser(a->S, Folder(), a->Locks.WorkingFileName, Shell, 1);
    AskReplaceSelvDefSatser(a->S, Folder(), a->Locks.WorkingFileName, Shell, 0);
    EXPECT_EQ(Script->Questions.size(), c.Asked ? 2u : 0u);
    EXPECT_EQ(st.SelvDef[0], 1) << "kept: nothing was answered Yes";
  }
}

TEST_F(OpenKunde, OwnRatesAreAskedAboutByDefaultAndKeptWhenNobodyAnswers) {
  EXPECT_TRUE(TShellKontekst{}.ErstatKommuneSatser);
  auto a = Open();
  TStamdataRec& st = a->S.StamData().Rec;
  st.SelvDef[0] = 1;
  const std::string before = ReadFileBytes(File());
  AskReplaceSelvDefSatser(a->S, Folder(), a->Locks.WorkingFileName, Shell, 1);
  ASSERT_EQ(Script->Questions.size(), 1u);
  EXPECT_EQ(Script->Unanswered, 1);
  EXPECT_EQ(st.SelvDef[0], 1);
  EXPECT_EQ(st.OpdaterSatser[0], 0);
  EXPECT_EQ(ReadFileBytes(File()), before);
}

TEST_F(OpenKunde, ReleaseErasesOnlyThisCustomersTextFile) {
  TKundeLocks locks;
  locks.CheckLock = false;
  // Another customer's file, and the one that seven characters of the number plus "9" name.
  WriteFileBytes(Box.Dir.File("12345678.TXT"), "a");
  WriteFileBytes(Box.Dir.File("12345679.TXT"), "b");
  WriteFileBytes(Box.Dir.File("123456789.TXT"), "c");
  Shell.AutoKoersel = false;
  ReleaseKunde(locks, Shell, "12345678", true, Folder());
  EXPECT_TRUE(std::filesystem::exists(Box.Dir.File("123456789.TXT")));
  Shell.AutoKoersel = true;
  ReleaseKunde(locks, Shell, "12345678", true, Folder());
  EXPECT_FALSE(std::filesystem::exists(Box.Dir.File("123456789.TXT")));
  EXPECT_TRUE(std::filesystem::exists(Box.Dir.File("12345679.TXT")));
  EXPECT_TRUE(std::filesystem::exists(Box.Dir.File("12345678.TXT")));
}

// When the text file goes: unattended always; interactive only for the main window's release
// when customer files are not locked.
TEST_F(OpenKunde, ReleaseErasesTheTextFileUnderItsConditions) {
  struct Case { bool autoKoersel, checkLock, alsoWithoutLocking, erased; };
  const Case cases[] = {
      {true, true, false, true},   {true, false, true, true},  {false, true, false, false},
      {false, false, false, false}, {false, true, true, false}, {false, false, true, true},
  };
  for (const Case& c : cases) {
    WriteFileBytes(Box.Dir.File("123456789.TXT"), "c");
    TKundeLocks locks;
    locks.CheckLock = c.checkLock;
    Shell.AutoKoersel = c.autoKoersel;
    ReleaseKunde(locks, Shell, "12345678", false, Folder(), c.alsoWithoutLocking);
    EXPECT_EQ(!std::filesystem::exists(Box.Dir.File("123456789.TXT")), c.erased)
        << c.autoKoersel << c.checkLock << c.alsoWithoutLocking;
  }
}

TEST(Beregningstype, SettingAndPerCustomer) {
  TSettingsSandbox box;
  EXPECT_EQ(GetBeregningstype(), 2);
  SetBeregningstype(1);
  EXPECT_EQ(GetBeregningstype(), 1);
  EXPECT_TRUE(GetKontroller());
  SetKontroller(false);
  EXPECT_FALSE(GetKontroller());
  TKundeSession s;
  s.AllocGlobalRecords();
  TKundeRec& k = s.Kunde();
  EXPECT_THROW(GetKundeBeregningstype(k), ERangeError);
  SetKundeBeregningstype(k, 1);
  EXPECT_EQ(GetKundeBeregningstype(k), 1);
  EXPECT_TRUE(GetKundeKontroller(k));
  SetKundeKontroller(k, false);
  EXPECT_FALSE(GetKundeKontroller(k));
}

}  // namespace

// ---- one save, one replacement; damaged files refused ----

namespace {

// What lies beside a customer file under its name: temporary files a save left.
std::vector<std::string> Beside(const std::string& file) {
  std::vector<std::string> found;
  const std::filesystem::path p(file);
  const std::string prefix = p.filename().string() + ".";
  for (const auto& e : std::filesystem::directory_iterator(p.parent_path()))
    if (e.path().filename().string().rfind(prefix, 0) == 0) found.push_back(e.path().filename().string());
  return found;
}

}  // namespace

class GemKunde : public OpenKunde {
protected:
  // A customer of this program with master data, saved.
  void NyKunde() {
    auto ny = Open();
    ASSERT_TRUE(ny->Ok);
    InitStamdataDefaults(ny->S.StamData().Rec, 0, 0, "2009", 0, "TST", "");
    ny->S.StamData().Rec.Navn1.Set("Anna");
    ny->S.Kunde().RecInd.Belob("1201").SetBel(1, 1, 250000);
    ASSERT_TRUE(SaveCurrentKunde(ny->S, Folder(), ny->Locks.WorkingFileName, Shell, true));
  }
};

// A file another program put at the customer's name while the customer is open: another customer
// copied over it, an older copy of it put back, a file renamed
// over it, a file made at the name of a customer opened as new. Every save of the customer's
// blocks (the tax module's, and the one every other module and tool goes through) is refused,
// naming the file, and writes nothing; a file deleted meanwhile is written anew.
TEST_F(GemKunde, ASaveIntoAFileReplacedSinceTheOpenWritesNothing) {
  NyKunde();
  const std::string opened = ReadFileBytes(File());
  TPrvdUnderskudObjNext underskud;
  const auto skrivIStedet = [](const std::string& path, const std::string& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << bytes;
  };
  struct TRaekke {
    const char* Navn;
    std::function<void(const std::string&)> Lav;
    bool Gemmes;
    bool SomNy = false;  // the customer was opened before its file was made
  };
  const std::string anden = [&] {
    std::string a = opened;
    a[267] ^= 1;  // of the same size, and bytes of its own (the header's padding)
    return a;
  }();
  const std::vector<TRaekke> raekker = {
      {"cp of another", [&](const std::string& p) { skrivIStedet(p, anden); }, false},
      {"cp of an older copy", [&](const std::string& p) { skrivIStedet(p, opened); }, false},
      {"renamed over it",
       [&](const std::string& p) {
         WriteFileBytes(p + ".ny", opened);
         std::filesystem::rename(p + ".ny", p);
       },
       false},
      {"made meanwhile", [&](const std::string& p) { WriteFileBytes(p, opened); }, false, true},
      {"deleted", [](const std::string& p) { std::filesystem::remove(p); }, true},
  };
  using TGem = std::function<bool(TOpen&)>;
  const std::vector<std::pair<const char*, TGem>> gemninger = {
      {"SaveCurrentKunde", [&](TOpen& a) { return SaveCurrentKunde(a.S, Folder(), a.Locks.WorkingFileName, Shell, true); }},
      {"SaveBlocksToFile", [&](TOpen& a) { return SaveBlocksToFile(File(), {&a.S.ZediKunde(), &underskud}); }},
  };
  for (const auto& [gemNavn, gem] : gemninger)
    for (const TRaekke& r : raekker) {
      SCOPED_TRACE(std::string(gemNavn) + ": " + r.Navn);
      if (r.SomNy) std::filesystem::remove(File());
      else WriteFileBytes(File(), opened);
      Shell.SkrivVedAabning = !r.SomNy;
      auto a = Open();
      ASSERT_TRUE(a->Ok);
      a->S.Kunde().RecInd.Belob("1201").SetBel(1, 1, 260000);
      CopyRecordToFelter(a->S.ZediKunde(), a->S.Kunde());
      r.Lav(File());
      const std::string erstattet = std::filesystem::exists(File()) ? ReadFileBytes(File()) : std::string();
      if (r.Gemmes) {
        EXPECT_TRUE(gem(*a));
        // Saved once, the file is the open one: the next save passes.
        EXPECT_TRUE(gem(*a));
        continue;
      }
      try {
        gem(*a);
        ADD_FAILURE() << "saved";
      } catch (const EKundeFilErstattet& e) {
        EXPECT_EQ(std::string(e.what()), KundeFilErstattetText(File()));
        EXPECT_NE(std::string(e.what()).find(File() + " er ændret eller erstattet af et andet program"), std::string::npos);
      }
      EXPECT_TRUE(ReadFileBytes(File()) == erstattet);
    }
}

// Two customers open side by side are each saved against what its own open found: the one
// replaced meanwhile is refused, the other saved, in either order of the opens.
TEST_F(GemKunde, CustomersOpenSideBySideAreEachCheckedAgainstTheirOwnFile) {
  NyKunde();
  std::filesystem::copy_file(File(), File("7654321.9D1"));
  for (bool andenFoerst : {false, true}) {
    SCOPED_TRACE(andenFoerst);
    std::unique_ptr<TOpen> a, b;
    if (andenFoerst) b = Open("7654321.9D1");
    a = Open();
    if (!andenFoerst) b = Open("7654321.9D1");
    ASSERT_TRUE(a->Ok && b->Ok);
    EXPECT_TRUE(SaveCurrentKunde(a->S, Folder(), a->Locks.WorkingFileName, Shell, true));
    EXPECT_TRUE(SaveCurrentKunde(b->S, Folder(), b->Locks.WorkingFileName, Shell, true));
    EXPECT_TRUE(SaveCurrentKunde(a->S, Folder(), a->Locks.WorkingFileName, Shell, true));
    // The second customer's file put back as another program would: its save is refused.
    std::string anden = ReadFileBytes(File("7654321.9D1"));
    anden[267] ^= 1;
    WriteFileBytes(File("7654321.9D1") + ".ny", anden);
    std::filesystem::rename(File("7654321.9D1") + ".ny", File("7654321.9D1"));
    EXPECT_TRUE(SaveCurrentKunde(a->S, Folder(), a->Locks.WorkingFileName, Shell, true));
    EXPECT_THROW(SaveCurrentKunde(b->S, Folder(), b->Locks.WorkingFileName, Shell, true), EKundeFilErstattet);
    EXPECT_TRUE(ReadFileBytes(File("7654321.9D1")) == anden);
  }
}

// The open of an older layout converts in memory only when told not to write; one save then
// carries the tax data, a new loss block and the master data with the header's new versions.
// Whichever of its file calls fails, or is the last a killed process makes, the file is the old
// one or the new one, and the next open leaves nothing beside it.
#ifndef KV_NO_FILE_FAULTS
TEST_F(GemKunde, ASaveIsOneReplacementAtEveryFileCall) {
  NyKunde();
  WriteLayout101Kunde(File(), 400000);
  const std::string gammel = ReadFileBytes(File());
  Shell.SkrivVedAabning = false;
  auto a = Open();
  ASSERT_TRUE(a->Ok);
  ASSERT_EQ(a->S.ZediKundeVersion, 101);
  ASSERT_EQ(ReadFileBytes(File()), gammel);
  a->S.Kunde().RecInd.Belob("1201").SetBel(1, 1, 500000);
  a->S.StamData().Rec.Navn1.Set("Bo");
  TPrvdUnderskudObjNext underskud;
  double tab[cUnderskudGemteRaekker * 4] = {};
  tab[0] = 1234;
  FillUnderskudBlok(underskud, tab);
  auto gem = [&] {
    CopyRecordToFelter(a->S.ZediKunde(), a->S.Kunde());
    if (!SaveStamdataAfterBlocks(File(), {&a->S.ZediKunde(), &underskud}, a->S.StamData()))
      throw std::runtime_error("refused");
  };
  const TFilKald kald = TaelFilKald(gem);
  const std::string ny = ReadFileBytes(File());
  ASSERT_NE(ny, gammel);
  EXPECT_EQ(std::count(kald.Omdoeb.begin(), kald.Omdoeb.end(), File()), 1);
  EXPECT_TRUE(Beside(File()).empty());

  // The bytes of the three single saves one after another, on the old file opened again.
  WriteFileBytes(File(), gammel);
  NoteKundeFilAabnet(File());
  ASSERT_TRUE(SaveZediKundeToFile(File(), a->S.ZediKunde()));
  ASSERT_TRUE(SaveUnderskudToFile(File(), underskud));
  ASSERT_TRUE(SaveStamdataToFile(File(), a->S.StamData()));
  EXPECT_EQ(ReadFileBytes(File()), ny);

  ASSERT_GT(kald.Antal, 5);
  int gamle = 0, nye = 0;
  for (TFilFejl fejl : {TFilFejl::Fejl, TFilFejl::Drab}) {
    for (int at = 1; at <= kald.Antal; ++at) {
      SCOPED_TRACE(std::string(fejl == TFilFejl::Fejl ? "fails" : "killed") + " at call " + std::to_string(at));
      WriteFileBytes(File(), gammel);
      NoteKundeFilAabnet(File());
      EXPECT_EQ(KoerMedFilFejl(fejl, at, gem), fejl == TFilFejl::Drab ? 137 : 0);
      const std::string nu = ReadFileBytes(File());
      EXPECT_TRUE(nu == gammel || nu == ny);
      ++(nu == ny ? nye : gamle);
      CheckKundeFil(File());
      EXPECT_EQ(Beside(File()), std::vector<std::string>{});
    }
  }
  EXPECT_GT(gamle, 0);
  EXPECT_GT(nye, 0);
}

// A new customer is written once, whole: the open writes nothing, the save both blocks at once.
TEST_F(GemKunde, ANewCustomerIsWrittenOnceWhole) {
  Shell.SkrivVedAabning = false;
  auto a = Open();
  ASSERT_TRUE(a->Ok);
  EXPECT_FALSE(std::filesystem::exists(File()));
  InitStamdataDefaults(a->S.StamData().Rec, 0, 0, "2009", 0, "TST", "");
  const TFilKald kald =
      TaelFilKald([&] { ASSERT_TRUE(SaveCurrentKunde(a->S, Folder(), a->Locks.WorkingFileName, Shell, true)); });
  EXPECT_EQ(std::count(kald.Omdoeb.begin(), kald.Omdoeb.end(), File()), 1);
  EXPECT_NE(LoadStamdataFromFile(File()), nullptr);
  uint16_t v = 0;
  EXPECT_NE(LoadZediKundeFromFile(File(), v), nullptr);
}
#endif

// Damage made from a good file: each is refused by the open with the file and the offset named,
// and neither the open nor a save touches the file.
TEST_F(GemKunde, DamagedFilesAreRefusedAndLeftAsTheyAre) {
  NyKunde();
  const std::string god = ReadFileBytes(File());
  int32_t tailPos = 0;
  std::memcpy(&tailPos, god.data() + god.size() - 4, 4);
  const int32_t size = static_cast<int32_t>(god.size());
  struct TSkade {
    const char* what;
    std::function<std::string(std::string)> make;
    int32_t offset;  // -1: wherever the reading stops
  };
  auto put32 = [](std::string b, std::size_t at, uint32_t v) {
    std::memcpy(b.data() + at, &v, 4);
    return b;
  };
  const TSkade skader[] = {
      {"last byte cut", [](std::string b) { b.pop_back(); return b; }, size - 16},
      {"trailer cut", [](std::string b) { b.resize(b.size() - 15); return b; }, size - 30},
      {"cut in the middle", [](std::string b) { b.resize(b.size() / 2); return b; }, size / 2 - 15},
      {"cut after the header", [](std::string b) { b.resize(300); return b; }, 285},
      {"zeros appended", [](std::string b) { return b + std::string(16, '\0'); }, size + 1},
      {"tail position past the end", [&](std::string b) { return put32(b, b.size() - 4, size); }, size - 4},
      {"tail position in the header", [&](std::string b) { return put32(b, b.size() - 4, 100); }, size - 4},
      {"bookmark count 2^31", [&](std::string b) { return put32(b, tailPos + 6, 0x80000000u); }, -1},
      {"bookmark name length wrong", [&](std::string b) { ++b[tailPos + 16]; return b; }, -1},
      {"bookmark outside the records", [&](std::string b) { return put32(b, tailPos + 10, tailPos + 2); }, tailPos},
      {"header separator changed",
       [](std::string b) {
         for (std::size_t i = 13; i < 268; ++i)
           if (b[i] == '\x02') b[i] = '|';
         return b;
       },
       12},
  };
  for (const TSkade& s : skader) {
    SCOPED_TRACE(s.what);
    const std::string skadet = s.make(god);
    WriteFileBytes(File(), skadet);
    try {
      Open();
      ADD_FAILURE() << "opened";
    } catch (const ESDDamagedFile& e) {
      EXPECT_NE(std::string(e.what()).find(File()), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(" er beskadiget ved byte " + std::to_string(e.Offset)), std::string::npos) << e.what();
      if (s.offset >= 0) { EXPECT_EQ(e.Offset, s.offset) << e.what(); }
    }
    EXPECT_EQ(ReadFileBytes(File()), skadet);
    // Nothing is saved over it either.
    TKundeSession ny;
    ny.AllocGlobalRecords();
    InitZediData(ny, 0, 0, true, cZediKundeBeskrivelse);
    InitStamdataDefaults(ny.StamData().Rec, 0, 0, "2009", 0, "TST", "");
    try {
      EXPECT_FALSE(SaveCurrentKunde(ny, Folder(), "1234567.9D1", Shell, true));
    } catch (const EStrmDskError&) {
    }
    EXPECT_EQ(ReadFileBytes(File()), skadet);
  }
}

// A file without blocks, of a later program's layout, or with a version item that cannot be read:
// the open refuses it with its words (naming the file), and no save of this program writes over
// it, neither one that opened the file before it changed nor one that creates a customer.
TEST_F(GemKunde, FilesThisProgramCannotReadWhollyAreRefusedAndNeverWritten) {
  NyKunde();
  const std::string god = ReadFileBytes(File());
  auto opened = Open();
  ASSERT_TRUE(opened->Ok);
  for (const kundefilskader::TSkade& c : kundefilskader::Skader()) {
    SCOPED_TRACE(c.Navn);
    const std::string skadet = c.Lav(god);
    WriteFileBytes(File(), skadet);
    Script->Messages.clear();
    std::string why;
    try {
      const auto o = Open();
      EXPECT_FALSE(o->Ok);
      ASSERT_EQ(Script->Messages.size(), 1u);
      why = Script->Messages[0];
    } catch (const EKundeFilAfvist& e) {
      why = e.what();
    }
    EXPECT_TRUE(kundefilskader::Siger(why, c.Tekst)) << why;
    if (c.NavngiverFil) {
      EXPECT_NE(why.find(File()), std::string::npos) << why;
    }
    EXPECT_EQ(ReadFileBytes(File()), skadet);
    if (!c.GemAfvist) continue;
    EXPECT_FALSE(SaveCurrentKunde(opened->S, Folder(), opened->Locks.WorkingFileName, Shell, true));
    EXPECT_FALSE(SaveZediKunde(opened->S, File(), opened->S.Kunde()));
    EXPECT_EQ(ReadFileBytes(File()), skadet);
  }
  // Unattended, the tax data's own refusal says nothing and closes the customer.
  Shell.AutoKoersel = true;
  WriteFileBytes(File(), kundefilskader::WithItem(god, 6, "103"));
  Script->Messages.clear();
  EXPECT_FALSE(Open()->Ok);
  EXPECT_TRUE(Script->Messages.empty());
}

// A customer file that is a link is never saved through: the save is refused naming the link,
// which stays, and the file it points to is left as it was; a FIFO is refused at once, never
// waited on.
TEST_F(GemKunde, ALinkIsNeverSavedThroughAndAFifoIsRefused) {
  NyKunde();
  std::filesystem::create_directory(Box.Dir.Path / "mål");
  const std::string target = Box.Dir.File("mål/1234567.9D1");
  std::filesystem::rename(File(), target);
  std::filesystem::create_symlink(target, File());
  const std::string foer = ReadFileBytes(target);
  auto a = Open();
  ASSERT_TRUE(a->Ok);
  a->S.StamData().Rec.Navn1.Set("Gennem linket");
  Script->Messages.clear();
  try {
    EXPECT_FALSE(SaveCurrentKunde(a->S, Folder(), a->Locks.WorkingFileName, Shell, true));
  } catch (const EStrmDskError& e) {
    Script->Messages.push_back(e.what());
  }
  ASSERT_FALSE(Script->Messages.empty());
  EXPECT_NE(Script->Messages.back().find(LinkRefusedText(File())), std::string::npos) << Script->Messages.back();
  EXPECT_TRUE(std::filesystem::is_symlink(File()));
  EXPECT_EQ(ReadFileBytes(target), foer);
  EXPECT_TRUE(Beside(File()).empty());
  EXPECT_TRUE(Beside(target).empty());

  // A FIFO or a device at the customer's name is refused in Danish, naming the file and what
  // stands there, and stays as it was.
  for (const TPlanted& t : PlantedThings()) {
    if (std::string(t.Name) == "a file of 20 MB") continue;  // a damaged customer file, told elsewhere
    SCOPED_TRACE(t.Name);
    std::filesystem::remove(File());
    t.Plant(File());
    try {
      Open();
      ADD_FAILURE() << "opened";
    } catch (const ESDOtherError& e) {
      EXPECT_EQ(std::string(e.what()), NotRegularFileText(File()));
      EXPECT_NE(std::string(e.what()).find(t.Says), std::string::npos) << e.what();
    }
    EXPECT_FALSE(std::filesystem::is_regular_file(std::filesystem::symlink_status(File())));
  }
}

// A file the user may not read is a permission error at once, not a file in use after retries.
TEST_F(GemKunde, APermissionErrorIsNoSharingConflict) {
  NyKunde();
  std::filesystem::permissions(Box.Dir.Path, std::filesystem::perms::all);
  chmod(File().c_str(), 0600);
  const pid_t pid = fork();
  if (pid == 0) {
    if (geteuid() == 0) {
      if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
    } else {
      chmod(File().c_str(), 0);
    }
    const auto start = std::chrono::steady_clock::now();
    TPrvdStrmObj s;
    s.ReadRetry = 5;
    try {
      s.OpenReadOnly(File());
      _exit(3);
    } catch (const ESDNoAccess& e) {
      if (std::string(e.what()).find("ikke adgang") == std::string::npos) _exit(4);
    } catch (...) {
      _exit(5);
    }
    _exit(std::chrono::steady_clock::now() - start < std::chrono::seconds(2) ? 0 : 6);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  chmod(File().c_str(), 0600);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}
