// The validate-all run: which remark a customer gets, how it is shown, and that a computation
// stopped by it keeps its earlier results and the customer's data.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/prompt.h"
#include "taxcalc/validation/bemaerkning.h"
#include "ikkegivet.h"
#include "taxcalc/validation/validering.h"
#include "taxcalc/driver/zediberegning.h"
#include "kontroltestutil.h"

namespace {

struct TAlleCase {
  const char* name;
  std::function<void(TKontrolKunde&)> fixture;
  uint16_t number;
  const char* title;
  uint8_t person, column;
  const char* lineA;
};

const TAlleCase kAlle[] = {
    {"CapitalPensionAboveTheCeiling", [](TKontrolKunde& k) { k.Set("0433", 1, 1, 46000.01); }, 20101,
     "Personlig indkomst", 1, 1, "Kapitalpensionsindskud må højst være kr 46.000."},
    {"CapitalPensionAtTheCeilingPasses", [](TKontrolKunde& k) { k.Set("0433", 1, 1, 46000); }, 0, "", 0, 0, ""},
    {"NegativeWageOfPerson2", [](TKontrolKunde& k) {
       k.SetCivil(1);
       k.Set("1201", 2, 1, -5);
     }, 50201, "Personlig indkomst", 2, 1, "Beløbet i felt  201 må ikke være negativt."},
    {"IncomeYearFromTheSecondOfJanuary", [](TKontrolKunde& k) {
       k.Stam.RegnskPerFra = TKontrolKunde::Dato(2, 1, 2009);
       k.Stam.RegnskPerTil = TKontrolKunde::Dato(1, 1, 2010);
     }, 1126, "Stamdata 2009", 0, 0, "Dato for indkomstårets start skal være den 1. i måneden"},
    {"OwnerSharesAboveAHundred", [](TKontrolKunde& k) {
       k.SetCivil(1);
       TEjendomRec e = k.NyEjendom();
       e.Andel[0] = 60;
       e.Andel[1] = 40.01;
       k.AddEjendom(e);
     }, 35004, "Ejendom nr. 1", 0, 0, "Ejerandelenes sum må ikke overstige 100 %"},
    {"OwnerSharesWithinTheTolerancePass", [](TKontrolKunde& k) {
       k.SetCivil(1);
       TEjendomRec e = k.NyEjendom();
       e.Andel[0] = 60;
       e.Andel[1] = 40.0005;
       k.AddEjendom(e);
     }, 0, "", 0, 0, ""},
    {"BottomDeductionsOfTwoCountries", [](TKontrolKunde& k) {
       TUdlandKompRec& r = k.Udland();
       for (int s : {5, 6}) {
         r.Land(s).SetBel(862, 1, 1, 3000);
         r.SetSektionFlag(s, 1, 1);
       }
       k.Sum1(19, 1, 1, 6000);  // the derived sums add the sections up
     }, 20511, "Udenlandsk indkomst", 1, 0, "Summen af bundfradrag i ligningsmæssige fradrag _"},
    {"MasterDataComeFirst", [](TKontrolKunde& k) {
       k.Stam.CprNr1 = StrToCpr("0000000000");
       k.Set("0433", 1, 1, 50000);
     }, 1004, "Faste stamdata", 0, 0, "Indtast mindst fødsels-dato for person 1"},
    {"PensionRuleAfterTheFieldRules", [](TKontrolKunde& k) {
       k.D.KapPensFradragMaks[0] = 10000;
       k.Set("0433", 1, 1, 20000);
     }, 21001, "Diverse", 1, 1, "Fradrag for kapitalpensionsbidrag for person 1_"},
    {"SchemeChoiceBeforeProperties", [](TKontrolKunde& k) {
       k.Byte("0184", 1, 1);
       k.Set("0221", 1, 1, 100000);
       k.Set("0432", 1, 1, 120000);
       TEjendomRec e = k.NyEjendom();
       e.Andel[0] = 101;
       k.AddEjendom(e);
     }, 30001, "Virksomhedsordning", 1, 1, "Kapitalafkast overstiger årets overskud."},
    {"ForeignDataUnderLimitedLiability", [](TKontrolKunde& k) {
       k.S.BerParam().BegrSkattepligt = 1;
       k.Udland().SetSektionFlag(1, 1, 1);
     }, 20517, "Udenlandsk indkomst", 1, 0, "Der er valgt begrænset skattepligt._"},
    {"ForeignRecordNotCheckedWithoutTheMarker", [](TKontrolKunde& k) {
       k.Udland().Blok33AFor(1).SetBel(51, 1, 1, -1);
       k.S.Kunde().SetKomponentMark(0);
     }, 0, "", 0, 0, ""},
};

class AlleData : public ::testing::TestWithParam<TAlleCase> {};

TEST_P(AlleData, FirstFailingRuleGivesTheRemark) {
  const TAlleCase& c = GetParam();
  TKontrolKunde k;
  c.fixture(k);
  auto prompt = std::make_shared<TScriptedPrompt>();
  TPromptOverride po(prompt);
  TBemaerkning bem;
  const bool ok = ValidateAlleData(k.D, k.S.Kunde().GetKomponentMark(), true, bem);
  EXPECT_EQ(ok, c.number == 0);
  EXPECT_EQ(bem.Number, c.number);
  EXPECT_EQ(bem.Title, c.title);
  EXPECT_EQ(bem.Person, c.person);
  EXPECT_EQ(bem.Column, c.column);
  EXPECT_EQ(bem.LineA, c.lineA);
  // Only a failure is shown, once.
  ASSERT_EQ(prompt->Messages.size(), ok ? 0u : 1u);
  if (!ok) { EXPECT_EQ(prompt->Messages[0], BemaerkningTekst(cProgramTitel, bem)); }
}

INSTANTIATE_TEST_SUITE_P(Validering, AlleData, ::testing::ValuesIn(kAlle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Validering, RemarkTextAsTheDialogShowsIt) {
  TKontrolKunde k;
  k.Set("0433", 1, 1, 46000.01);
  TBemaerkning bem;
  ASSERT_FALSE(ValidateAlleData(k.D, 0, false, bem));
  EXPECT_EQ(BemaerkningTekst(cProgramTitel, bem),
            "KV:Zazi 2009\r\n\r\nFejl 20101\r\nPersonlig indkomst\r\nPerson 1\r\n\r\n"
            "Kapitalpensionsindskud må højst være kr 46.000.");
}

TEST(Validering, NothingShownWhenNotAsked) {
  TKontrolKunde k;
  k.Set("1201", 1, 1, -1);
  auto prompt = std::make_shared<TScriptedPrompt>();
  TPromptOverride po(prompt);
  TBemaerkning bem;
  EXPECT_FALSE(ValidateAlleData(k.D, 0, false, bem));
  EXPECT_TRUE(prompt->Messages.empty());
  EXPECT_TRUE(prompt->Questions.empty());
}

// No rule may change what it checks: the tax record, the properties and the foreign record.
TEST(Validering, ChecksLeaveTheCustomersDataAsTheyWere) {
  TKontrolKunde k;
  k.SetCivil(1);
  TEjendomRec e = k.NyEjendom();
  e.KoebtIAar = 1;
  e.OvertagetDato = TKontrolKunde::Dato(1, 2, 2009);
  e.IndflytDato = TKontrolKunde::Dato(14, 2, 2009);
  e.EfterLevTilEP[0] = 0;  // the check raises it in its own copy only
  e.CivilSt = 2;           // entered before the customer married
  k.AddEjendom(e);
  TUdlandKompRec& r = k.Udland();
  r.Land(5).SetLandKode(14);  // Ireland: the table's pension methods differ from the stored ones
  r.Land(5).SetBel(1022, 1, 1, 10);
  const std::vector<uint8_t> udlandFoer = k.S.ZediKunde().UdlandObj->Record;
  std::vector<uint8_t> kundeFoer(sizeof(TKundeRec));
  std::memcpy(kundeFoer.data(), &k.S.Kunde(), sizeof(TKundeRec));
  const auto linje = [&] {
    return static_cast<const TSSpcEjdObj*>(k.S.ZediKunde().Ejendomme->GetObjAt(0))->Record;
  };
  const auto ejendomFoer = linje();
  TBemaerkning bem;
  EXPECT_FALSE(ValidateAlleData(k.D, 1, false, bem));
  EXPECT_EQ(bem.Number, 35099);  // the property comes before the foreign record
  EXPECT_EQ(linje(), ejendomFoer);
  k.S.ZediKunde().Ejendomme->Clear(true);
  EXPECT_FALSE(ValidateAlleData(k.D, 1, false, bem));
  EXPECT_EQ(bem.Number, 40328);
  EXPECT_EQ(k.S.ZediKunde().UdlandObj->Record, udlandFoer);
  EXPECT_EQ(std::memcmp(kundeFoer.data(), &k.S.Kunde(), sizeof(TKundeRec)), 0);
}

}  // namespace

// ---- Inside a computation ----

namespace {

// Just what the set-up and the checks ask of the data services.
struct TTjenester : TIkkeGivneTjenester {
  int32_t GetLiableDays(int) override { return 365; }
  int GetAlderFromCpr(uint16_t, const std::string&) override { return 39; }
  int GetPensionsalder(const std::string&) override { return 65; }
  TKommuneSatser GetKommuneSatser(bool, int16_t) override { return {101, 0, 0.8, 25.0, "Testrup"}; }
  void SaetBidragsSatsPerson(int, int, int, int, int, int) override {}
  void KopierBidragsSatser() override {}
};

struct TSummer : IZediSummer {
  void UpdateZediSummer(TZediBeregning&) override {}
};

TEST(Validering, ComputationStopsAtTheRemarkAndKeepsItsResults) {
  TKontrolKunde k;
  k.Stam.FEfterLevTilEP[0] = k.Stam.FEfterLevTilEP[1] = 1;
  TBeregningsTrin trin;  // the validation is the default step
  trin.Summer = std::make_shared<TSummer>();
  TZediBeregning b(k.S, k.Stam, StandardAarTabeller(), std::make_shared<TTjenester>(), trin);
  b.BResult[1].Bundskat = 123;
  k.Set("0433", 1, 1, 46000.01);
  std::vector<uint8_t> foer(sizeof(TKundeRec));
  std::memcpy(foer.data(), &k.S.Kunde(), sizeof(TKundeRec));
  auto prompt = std::make_shared<TScriptedPrompt>();
  TPromptOverride po(prompt);
  EXPECT_FALSE(b.RunZediBeregning(true));
  EXPECT_EQ(b.BResult[1].Bundskat, 123);
  EXPECT_EQ(std::memcmp(foer.data(), &k.S.Kunde(), sizeof(TKundeRec)), 0);
  ASSERT_EQ(prompt->Messages.size(), 1u);
  EXPECT_NE(prompt->Messages[0].find("Fejl 20101"), std::string::npos);
  const auto* v = dynamic_cast<TValidering*>(b.Trin.Validering.get());
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->Bemaerkning.Number, 20101);

  // The deduction is held against the personal income the summation left: none here.
  k.Set("0433", 1, 1, 46000);
  prompt->Messages.clear();
  EXPECT_FALSE(b.RunZediBeregning(true));
  EXPECT_EQ(v->Bemaerkning.Number, 21001);
  ASSERT_EQ(prompt->Messages.size(), 1u);
  EXPECT_NE(prompt->Messages[0].find("Fradraget kan max. udgøre 0 kr."), std::string::npos) << prompt->Messages[0];

  // Valid data go on to the computation, which asks for services this test does not give.
  b.Modregning.PersIndkEfterModr[0] = 46000;
  EXPECT_THROW(b.RunZediBeregning(true), EIkkeGivet);
  EXPECT_EQ(v->Bemaerkning.Number, 0);
}

}  // namespace

namespace {

// Leaving an entry form: advisory remarks first, then signs and rules, then save anyway or not.
TEST(Validering, LeavingAnEntryForm) {
  struct Row {
    const char* name;
    void (*fixture)(TKontrolKunde&);
    uint8_t sektion;
    std::vector<TModalResult> answers;
    int result;
    uint16_t number;
    std::size_t questions;
  };
  const Row rows[] = {
      {"nothing to say", [](TKontrolKunde&) {}, 3, {}, 0, 0, 0},
      {"advisory remark answered No stops", [](TKontrolKunde& k) {
         k.Set("0439", 1, 1, 100);
         k.Set("0281", 1, 1, 100);
         k.Set("0417", 1, 1, -1);
       }, 3, {TModalResult::mrNo}, 2, 300, 1},
      {"sign remark saved anyway", [](TKontrolKunde& k) { k.Set("0417", 1, 1, -1); }, 3, {TModalResult::mrYes}, 1,
       50417, 1},
      {"field rule cancelled", [](TKontrolKunde& k) { k.Set("0467", 1, 1, 10); }, 9, {TModalResult::mrCancel}, 3,
       20805, 1},
      {"business form checks the scheme too", [](TKontrolKunde& k) {
         k.Byte("0184", 1, 1);
         k.Set("0221", 1, 1, 100000);
         k.Set("0432", 1, 1, 120000);
       }, 4, {TModalResult::mrCancel}, 3, 30001, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TKontrolKunde k;
    r.fixture(k);
    auto prompt = std::make_shared<TScriptedPrompt>();
    for (auto a : r.answers) prompt->Answers.push_back(a);
    TPromptOverride po(prompt);
    TBemaerkning bem;
    uint16_t sheet = 99;
    EXPECT_EQ(CheckSektionVedForladelse(k.D, r.sektion, bem, sheet), r.result);
    EXPECT_EQ(bem.Number, r.number);
    EXPECT_EQ(prompt->Questions.size(), r.questions);
    EXPECT_EQ(sheet, 0);
    if (r.result == 1 || r.result == 3) { EXPECT_NE(prompt->Questions[0].find("Ønskes alligevel gemt?"), std::string::npos); }
  }
}

}  // namespace
