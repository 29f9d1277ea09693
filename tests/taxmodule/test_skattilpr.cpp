// The result block for the accounts module: its bytes in the customer file, its replacement, the
// person rule of its record, and the answers of the computation request, also after the accounts
// module's write-back.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "accounts/core/exchange/skoverfoer.h"
#include "accounts/core/exchange/zedioverfoer.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/records/indkomst.h"
#include "base/numdate.h"
#include "data/privdata.h"
#include "data/skprobj.h"
#include "shellfixture.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxcalc/results/skprfyld.h"
#include "taxmodule/shell/skprsvar.h"

namespace {

std::string Bytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

template <class T>
std::string Le(T v) {
  return std::string(reinterpret_cast<const char*>(&v), sizeof v);
}

double Plads(const TSkPrRecord& r, int person, int plads) {
  double v;
  std::memcpy(&v, reinterpret_cast<const char*>(&r) + 21 + (person - 1) * 568 + plads * 8, sizeof v);
  return v;
}

// The block's stream head: 12020, no description, the name, version 0, the record's id.
const std::string cHoved = Le<uint16_t>(12020) + std::string(1, '\0') + "\x09" "SKATTILPR" + Le<int32_t>(0) +
                           Le<uint16_t>(12010);

class SkattilprTest : public ShellTest {
protected:
  void SetUp() override {
    ShellTest::SetUp();
    RegisterSkPrBlok();
    MakeForm();
    Form->Beregningsdriver = [this](bool showRemark) { return Form->Beregning.RunZediBeregning(showRemark); };
    Path = MakeKunde("10002.9D1", 462000, 1);
    SetLoen(2, 398500);
    Form->SetDataChanged(true);
    ASSERT_TRUE(Form->SaveKunde());
  }
  std::string Path;
};

TEST_F(SkattilprTest, TheRequestWritesOneBlockOf1176BytesThatReadsBack) {
  ASSERT_EQ(Form->BeregnForModul(), 356u);
  const std::string bytes = Bytes(Path);
  const std::size_t at = bytes.find(cHoved);
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(bytes.find(cHoved, at + 1), std::string::npos);
  EXPECT_EQ(cHoved.size() + cSkPrRecordSize, 1176u);
  const std::string raw = bytes.substr(at + cHoved.size(), cSkPrRecordSize);
  EXPECT_EQ(raw.substr(0, 5), std::string("\x04" "2009"));
  double version;
  std::memcpy(&version, raw.data() + 13, 8);
  EXPECT_EQ(version, 2.03);

  auto back = LoadBlockAs<TPrvdSkPrObj>(Path, cSkPrBlokNavn);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->GetBookMarkStr(), "SKATTILPR");
  EXPECT_EQ(back->GetDescStr(), "");
  EXPECT_EQ(back->Version, 0);
  TSkPrRecord r;
  back->SkPr().GetRecord(r);
  EXPECT_EQ(std::memcmp(&r, raw.data(), cSkPrRecordSize), 0);
  // Both persons' blocks are filled from the computation.
  const TResultatPar& res = AllocResultatRecords(Form->Session).BResult;
  for (int p = 1; p <= 2; ++p) {
    EXPECT_EQ(Plads(r, p, spRest), RoundDecimals(0, res[p].Rest));
    EXPECT_EQ(Plads(r, p, spAMAar), RoundDecimals(0, res[p].AMBidragAar));
    EXPECT_EQ(Plads(r, p, spBruttoZediSmRest), RoundDecimals(0, res[p].BruttoZediSmRest));
  }
  EXPECT_NE(Plads(r, 2, spAMAar), 0);
}

TEST_F(SkattilprTest, ASecondWriteReplacesTheBlockAndLeavesEveryOtherByte) {
  ASSERT_EQ(Form->BeregnForModul(), 356u);
  const std::string foer = Bytes(Path);
  TPrvdSkPrObj block;
  TSkPrRecord r;
  InitSkPrRecord(r);
  r.Person[1].V[spRest] = 4711;
  block.SkPr().SetRecord(r);
  ASSERT_TRUE(WriteSkPrBlock(Path, block));
  const std::string efter = Bytes(Path);
  ASSERT_EQ(efter.size(), foer.size());
  const std::size_t at = efter.find(cHoved);
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(efter.find(cHoved, at + 1), std::string::npos);
  const std::size_t rec = at + cHoved.size();
  EXPECT_EQ(efter.substr(rec, cSkPrRecordSize), std::string(reinterpret_cast<const char*>(&r), cSkPrRecordSize));
  EXPECT_EQ(efter.substr(0, rec), foer.substr(0, rec));
  EXPECT_EQ(efter.substr(rec + cSkPrRecordSize), foer.substr(rec + cSkPrRecordSize));
}

TEST_F(SkattilprTest, ARefusedComputationAnswers344AndKeepsTheOldBlock) {
  ASSERT_EQ(Form->BeregnForModul(), 356u);
  const std::string foer = Bytes(Path);
  Form->Beregningsdriver = [](bool) { return false; };
  EXPECT_EQ(Form->BeregnForModul(), 344u);
  const std::string efter = Bytes(Path);
  const std::size_t a = foer.find(cHoved), b = efter.find(cHoved);
  ASSERT_NE(b, std::string::npos);
  EXPECT_EQ(efter.substr(b, 1176), foer.substr(a, 1176));
}

TEST_F(SkattilprTest, AMissingFileIsNotCreated) {
  TPrvdSkPrObj block;
  const std::string ny = Dir.DataFile("findes.ikke");
  EXPECT_FALSE(WriteSkPrBlock(ny, block));
  EXPECT_FALSE(std::filesystem::exists(ny));
}

// The accounts take what was withheld of both contributions as the contribution places less place
// 408 less the rest at 368; place 408 is the relief on the contribution, whether there is one or not.
TEST_F(SkattilprTest, TheWithheldContributionIsThePlacesLessTheReliefAndTheRest) {
  TFeltCelle& c = Form->Session.Kunde().RecInd.Belob("1358");
  c.SetBel(1, 1, 20000);
  RecalcFeltCelle(Form->Session, c, 1358, 1, 1);
  Form->SetDataChanged(true);  // the handler computes from the file
  ASSERT_TRUE(Form->SaveKunde());
  ASSERT_EQ(Form->BeregnForModul(), 356u);
  const std::unique_ptr<TZediBeregning> b = Form->Beregning.SidsteBeregning();
  ASSERT_EQ(RoundDecimals(0, b->BResult[1].AMIndeholdtIAlt), 20000);
  const TSkPrPlads bidrag[] = {spAMVirk, spAMAar, spAM1207, spAMFoerAar, spSaerVirk, spSaerAar, spSaer1207, spSaerFoerAar};
  for (double lempelse : {0.0, 700.0}) {
    SCOPED_TRACE(lempelse);
    TResultatPar res = b->BResult;
    for (int p = 1; p <= 2; ++p) {  // as the business-scheme transfer leaves a relief
      res[p].AMBidragLempelse = lempelse;
      res[p].AMBidragIAlt -= lempelse;
      res[p].AMRestIAlt -= lempelse;
      res[p].BruttoZediSmRest -= lempelse;
    }
    TSkPrRecord r;
    InitSkPrRecord(r);
    FillSkPrRecord(r, *b, res);
    for (int p = 1; p <= 2; ++p) {
      double sum = 0;
      for (TSkPrPlads pl : bidrag) sum += Plads(r, p, pl);
      EXPECT_NE(sum, 0);
      EXPECT_EQ(Plads(r, p, spAMBidragLempelse), lempelse);
      EXPECT_EQ(sum - Plads(r, p, spAMBidragLempelse) - Plads(r, p, spBruttoZediSmRest),
                RoundDecimals(0, res[p].AMIndeholdtIAlt + res[p].SaerIndeholdtIAlt))
          << p;
    }
  }
}

// The person rule: joint carry off or on, either person carrying; the return-field parts of
// places 120 and 128 keep their øre.
TEST_F(SkattilprTest, ThePersonRuleOfTheRecord) {
  struct TCase {
    bool Faelles;
    uint8_t Baerer;
    double Vaerdi1[2], Vaerdi120[2];
  } const cases[] = {
      {false, 0, {1001, 2002}, {100.25, 200.5}},
      {true, 2, {0, 3003}, {100.25, 200.5}},
      {true, 1, {3003, 0}, {100.25, 200.5}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Baerer);
    const std::unique_ptr<TZediBeregning> b = Form->Beregning.SidsteBeregning();
    TBerParamRec& k = Form->Session.BerParam();
    k.Doedsfald = k.UskiftetBo = c.Faelles;
    k.EfterlevendePerson = c.Baerer;
    TSum1Rec& s = Form->Session.Sum1();
    s.Blok(104).SetBel(1, 1, 1000.6);
    s.Blok(104).SetBel(2, 1, 2001.5);
    s.Blok(239).SetBel(1, 1, 0);
    s.Blok(239).SetBel(2, 1, 0);
    s.Blok(240).SetBel(1, 1, 0);
    s.Blok(240).SetBel(2, 1, 0);
    TIndRec& f = Form->Session.Kunde().RecInd;
    f.Belob("0945").SetBel(1, 1, 100.25);
    f.Belob("0945").SetBel(2, 1, 200.5);
    f.Belob("0228").SetBel(1, 1, 0.75);
    f.Belob("0228").SetBel(2, 1, 0.25);
    TSkPrRecord r;
    InitSkPrRecord(r);
    FillSkPrRecord(r, *b, b->BResult);
    for (int p = 1; p <= 2; ++p) {
      EXPECT_EQ(Plads(r, p, spUdlBidrag1), c.Vaerdi1[p - 1]);
      EXPECT_DOUBLE_EQ(Plads(r, p, spFelt945) - Plads(r, p, spSum217) - Plads(r, p, spSum218) +
                           f.Belob("1007").GetBel(p, 1),
                       c.Vaerdi120[p - 1]);
      EXPECT_DOUBLE_EQ(Plads(r, p, spUdlPersonlig), p == 1 ? 0.75 : 0.25);
    }
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.Aar), 5), "\x04" "2009");
  }
}

// The accounts module's request: its write-back into the open customer's file, then the handler's
// reload, computation and result block.
TEST_F(SkattilprTest, AfterTheAccountsWriteBackTheHandlerComputesFromThemAndStoresTheBlock) {
  // The accounts of the open customer: one wage on SK 202 with its A-tax.
  TPRStandarderScope standarder;
  TPRKundeSession pr;
  pr.CurrentPRKunde = std::make_unique<TPrvdPRKundeObj>();
  pr.StamData = Form->Session.StamData().Rec;
  pr.KundeFil = Path;
  TObjList& loen = *pr.Kunde().GetPerson(1).LonIndkomster;
  loen.Add(new TLonIndkObj);
  auto* r = new TLonIndkObj;
  r->SkNr = 202;
  r->SetIndkomst(1, 300000);
  r->SetAZedi(1, 90000);
  loen.Add(r);
  TSkOverfoerRec rec{};
  TBegrAktieGevinst gevinst{};
  BeregnSkOverfoerRec(pr, rec, gevinst);
  ASSERT_TRUE(OverfoerTilBeregning(pr, rec, Path, gevinst));

  ASSERT_EQ(Form->BeregnForModul(), 356u);
  // The handler reloaded the file before it computed.
  EXPECT_EQ(Form->Session.Kunde().RecInd.Belob("1201").GetBel(1, 1), 300000);
  EXPECT_EQ(Form->Session.Kunde().RecInd.Belob("1131").GetBel(1, 2), 90000);
  EXPECT_EQ(Loen(2), 0);  // typed in the tax module, off the kept list
  auto blok = LoadBlockAs<TPrvdSkPrObj>(Path, cSkPrBlokNavn);
  ASSERT_TRUE(blok);
  TSkPrRecord fil;
  blok->SkPr().GetRecord(fil);
  const std::unique_ptr<TZediBeregning> b = Form->Beregning.SidsteBeregning();
  TSkPrRecord beregnet;
  InitSkPrRecord(beregnet);
  FillSkPrRecord(beregnet, *b, b->BResult);
  EXPECT_EQ(std::memcmp(&fil.Person, &beregnet.Person, sizeof fil.Person), 0);
  EXPECT_EQ(GetSkPrTal(fil, 1, spAMAar), 24000);
  EXPECT_EQ(GetSkPrTal(fil, 1, spAMBidragLempelse), 0);
}

}  // namespace
