#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "base/clock.h"
#include "base/numdate.h"
#include "base/prompt.h"
#include "data/aabnkunde.h"
#include "data/nystamdata.h"
#include "data/prvdhead.h"
#include "data/prvdstrm.h"
#include "data/stamdata.h"
#include "data/virkregnskopl.h"
#include "data/sobjload.h"
#include "data/zedinulstil.h"
#include "common/tempenv.h"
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
  std::unique_ptr<TOpen> Open(const std::string& name = "1234567.9D1") {
    auto o = std::make_unique<TOpen>();
    o->S.AllocGlobalRecords();
    o->Locks.CheckLock = false;
    o->Locks.DataYearFolder = Box.Dir.Path.string();
    o->Locks.CurrentKundeFileName = name;
    o->Locks.SetKundeFileNames();
    // The shell resets the records before it opens a customer.
    InitZediData(o->S, 0, 0, true, cZediKundeBeskrivelse);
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

// A tax-data block as a program of layout 101 wrote it, put into the file as raw records.
class TRaaBlok : public TObjStrmBase {
public:
  explicit TRaaBlok(std::string bytes) : Bytes(std::move(bytes)) {}
  const char* ClassName() const override { return "TRaaBlok"; }
  void Save(TStrmDskObj& s) const override { s.Write(Bytes.data(), static_cast<int32_t>(Bytes.size())); }
  std::string Bytes;
};

TEST_F(OpenKunde, TaxDataOfLayout101AreUpgradedAndWrittenBackOnce) {
  // The fields a 101 list lacks, the business line's last five flags, and no payments record.
  const std::vector<std::string> nye = {"1019", "0235", "0426", "0605", "9000", "9001", "9002", "9003",
                                        "9010", "9011", "9012", "9013", "9020", "9021", "9022", "9023"};
  {
    auto ny = Open();
    InitStamdataDefaults(ny->S.StamData().Rec, 0, 0, "2009", 0, "TST", "");
    ASSERT_TRUE(SaveCurrentKunde(ny->S, Folder(), ny->Locks.WorkingFileName, Shell, true));
  }
  auto stam = LoadStamdataFromFile(File());
  uint16_t v = 0;
  auto zedi = LoadZediKundeFromFile(File(), v);
  ASSERT_TRUE(stam && zedi);
  TSIndObj& ind = *zedi->KundeObj->IndObj;
  TObjList& felter = *ind.Felter;
  for (int i = felter.GetCount() - 1; i >= 0; --i)
    if (std::find(nye.begin(), nye.end(), ind.GetFelt(i)->GetFeltNr()) != nye.end()) FreeAt(felter, i);
  ASSERT_EQ(ind.Count(), 511 - 16);
  dynamic_cast<TSDoubFeltObj&>(*zedi->KundeObj->FindFeltObj("1201")).GetValue(1, 1).Amount = 400000;
  auto& linje = dynamic_cast<TSSpcVirkRegnskOplObj&>(*zedi->GetVirkRegnskOplList().GetItem(0));
  linje.CVR->SetValue("12345678");
  while (linje.Felter->GetCount() > 42) FreeAt(*linje.Felter, linje.Felter->GetCount() - 1);
  std::string raa = RecordOf(*zedi);
  const std::string betalinger = RecordOf(*ind.Frivillige);
  const auto at = raa.find(betalinger);
  ASSERT_NE(at, std::string::npos);
  raa.erase(at, betalinger.size());
  TRaaBlok gammel(raa);
  WriteNewContainerFile(File(), "", {{BlockNameOf(*stam), stam.get()}, {cZediKundeBlokNavn, &gammel}});
  SetHeaderVersion(101);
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
