// A person's income and deduction summaries by SK number, the shifted income year, the SK-number
// checks and cell locks, the income-equalisation accounts and the four tax payment accounts.
#include <gtest/gtest.h>

#include <functional>

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/fradrag.h"
#include "accounts/core/records/indkomst.h"
#include "accounts/core/records/indkudl.h"
#include "accounts/core/records/pensafskr.h"
#include "accounts/core/records/sknrtabeller.h"
#include "accounts/core/summaries/sumzedi.h"
#include "base/exception.h"
#include "base/numdate.h"
#include "base/prompt.h"
#include "posttestutil.h"

namespace {

class PersonSummer : public ::testing::Test, protected TBeskedSkript {
protected:
  void SetUp() override {
    S.CurrentPRKunde = std::make_unique<TPrvdPRKundeObj>();
    S.StamData.RegnskPerFra = EncodeDateNum(1, 1, 2009);
  }

  TPersonObj& P(int p = 1) { return S.Kunde().GetPerson(p); }

  TLonIndkObj& Loen(uint16_t sk, double indkomst, double azedi = 0, double am = 0, double sp = 0, int p = 1) {
    TLonIndkObj& r = NyPost<TLonIndkObj>(P(p).LonIndkomster);
    r.SkNr = sk;
    r.SetIndkomst(1, indkomst);
    r.SetAZedi(1, azedi);
    r.SetAMBidrag(1, am);
    r.SetSPBidrag(1, sp);
    return r;
  }
  TSoIndkObj& So(uint16_t sk, double indkomst, double am = 0, double sp = 0) {
    TSoIndkObj& r = NyPost<TSoIndkObj>(P().SoIndkomster);
    r.SkNr = sk;
    r.SetIndkomst(1, indkomst);
    r.SetAMBidrag(1, am);
    r.SetSPBidrag(1, sp);
    return r;
  }
  TJubiIndkObj& Jubi(uint8_t type, double indkomst, double pension = 0, double ting = 0) {
    TJubiIndkObj& r = NyPost<TJubiIndkObj>(P().JubiIndkomster);
    r.Type = type;
    r.SetIndkomst(1, indkomst);
    r.SetHerafPension(1, pension);
    r.SetHerafTingsgaver(1, ting);
    return r;
  }
  TFradrObj& Fradrag(std::unique_ptr<TObjList>& liste, uint16_t sk, double nu, double ex = 0) {
    TFradrObj& r = NyPost<TFradrObj>(liste);
    r.SkNr = sk;
    r.SetFradrag(1, nu);
    r.SetFradrag(2, ex);
    return r;
  }

  TPRStandarderScope Standarder;
  TPRKundeSession S;
};

// ---- Grouping by SK number ----

TEST_F(PersonSummer, WagesOfOneSkNumberAddUpToOneRowInTheTablesOrder) {
  S.SumLonIndk = std::make_unique<TSumLonIndkObj>();
  Loen(335, 7000);
  Loen(202, 100000, 30000, 8000, 1000);
  Loen(999, 5000);  // outside the table
  Loen(202, 50000, 15000, 4000, 500);
  Loen(311, 1000);
  Loen(311, -1000);        // adds up to 0 in all four columns
  Loen(212, 0, 500);       // only A-tax
  BeregnLonIndk(S, 1);
  const TSumLonIndkObj& sum = *S.SumLonIndk;
  ASSERT_EQ(sum.GetCount(), 4);
  EXPECT_EQ(sum.GetSkNr(0), 0);
  EXPECT_EQ(sum.GetIndkomst(0), 0);
  EXPECT_EQ(sum.GetSkNr(1), 202);
  EXPECT_EQ(sum.GetIndkomst(1), 150000);
  EXPECT_EQ(sum.GetAZedi(1), 45000);
  EXPECT_EQ(sum.GetAMBidrag(1), 12000);
  EXPECT_EQ(sum.GetSPBidrag(1), 1500);
  EXPECT_EQ(sum.GetTekst(1), TSkemaS10Obj().GetTekst(202, true));
  EXPECT_EQ(sum.GetSkNr(2), 212);
  EXPECT_EQ(sum.GetAZedi(2), 500);
  EXPECT_EQ(sum.GetSkNr(3), 335);
  EXPECT_EQ(sum.GetIndkomst(9), 0);
  // A second run starts from nothing.
  BeregnLonIndk(S, 1);
  EXPECT_EQ(S.SumLonIndk->GetIndkomst(1), 150000);
  EXPECT_TRUE(Beskeder().empty());
}

TEST_F(PersonSummer, OnlyThePersonsOwnRecordsAreGrouped) {
  Loen(202, 100);
  Loen(202, 900, 0, 0, 0, 2);
  EXPECT_EQ(GrupperLoenIndkomst(S, 1)[0].Indkomst, 100);
  EXPECT_EQ(GrupperLoenIndkomst(S, 2)[0].Indkomst, 900);
  EXPECT_THROW(GrupperLoenIndkomst(S, 0), ERangeError);
  EXPECT_THROW(GrupperLoenIndkomst(S, 3), ERangeError);
}

TEST_F(PersonSummer, SeafarersSk274IsWarnedOfOncePerRecordAndRunAndNotGrouped) {
  const std::string advarsel =
      "Sømandsindkomst:\r\n\r\nDer er fundet indkomst med SK-nr. 274.\r\nDette SK-nr. skal erstattes med numrene "
      "506, 507 og 508,\r\nfør der kan foretages en korrekt skatteberegning.";
  So(274, 1000);
  So(272, 2000);
  So(274, 3000);
  S.SumSoIndk = std::make_unique<TSumLonIndkObj>();
  BeregnSoIndk(S, 1);
  EXPECT_EQ(Beskeder(), (std::vector<std::string>{advarsel, advarsel}));
  ASSERT_EQ(S.SumSoIndk->GetCount(), 2);
  EXPECT_EQ(S.SumSoIndk->GetSkNr(1), 272);
  EXPECT_EQ(S.SumSoIndk->GetIndkomst(1), 2000);
  GrupperSoIndkomst(S, 1);
  EXPECT_EQ(Beskeder().size(), 2u);
}

TEST_F(PersonSummer, DeductionsGroupTheYearAskedAndSk344InPersonalIncomeIsWarnedOf) {
  Fradrag(P().PersFradrag, 344, 100);
  Fradrag(P().PersFradrag, 416, 1000, 10);
  Fradrag(P().PersFradrag, 416, 500, 20);
  Fradrag(P().PersFradrag, 426, 0, 30);
  Fradrag(P().LignFradrag, 3490, 40, 1);
  Fradrag(P().LignFradrag, 1439, 60, 2);
  const std::vector<TFradragGruppe> ex = GrupperFradragPersIndk(S, 1, 2);
  EXPECT_EQ(ex[0].Get(2), 30);
  EXPECT_EQ(ex[0].Get(1), 0);
  EXPECT_EQ(ex[4].Get(2), 30);
  EXPECT_EQ(Beskeder(), (std::vector<std::string>{
                            "Fradrag personlig indkomst:\r\n\r\nDer er fundet fradrag med SK-nr. 344.\r\nDette SK-nr. "
                            "skal erstattes med numrene 546 og 547,\r\nfør der kan foretages en korrekt skatteberegning."}));
  S.SumFradragPersIndk = std::make_unique<TSumFradrObj>();
  S.SumLigningsFradrag = std::make_unique<TSumFradrObj>();
  BeregnFradragPersIndk(S, 1);
  BeregnLigningsFradrag(S, 1);
  ASSERT_EQ(S.SumFradragPersIndk->GetCount(), 2);  // 426 has nothing this year
  EXPECT_EQ(S.SumFradragPersIndk->GetSkNr(1), 416);
  EXPECT_EQ(S.SumFradragPersIndk->GetFradrag(1), 1500);
  ASSERT_EQ(S.SumLigningsFradrag->GetCount(), 3);
  EXPECT_EQ(S.SumLigningsFradrag->GetSkNr(1), 1439);
  EXPECT_EQ(S.SumLigningsFradrag->GetSkNr(2), 3490);
  EXPECT_THROW(GrupperLigningsFradrag(S, 1, 3), ERangeError);
}

TEST_F(PersonSummer, JubileeLineZeroHoldsAllTypesAndTheOthersEachType) {
  Jubi(1, 1000, 100, 10);
  Jubi(2, 2000, 200, 20);
  Jubi(2, 3000, 300, 30);
  Jubi(3, 4000, 400, 40);
  S.SumJubiIndk = std::make_unique<TSumJubiIndkObj>();
  BeregnJubiIndk(S, 1);
  const TSumJubiIndkObj& j = *S.SumJubiIndk;
  const char* tekster[] = {"I alt", "Gamle regler", "Nye regler", "Forskerordning"};
  const double indkomst[] = {10000, 1000, 5000, 4000};
  for (int t = 0; t <= 3; ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(j.GetTekst(t), tekster[t]);
    EXPECT_EQ(j.GetTal(t, 0), indkomst[t]);
    EXPECT_EQ(j.GetTal(t, 1), indkomst[t] / 10);
    EXPECT_EQ(j.GetTal(t, 2), indkomst[t] / 100);
  }
  EXPECT_EQ(j.GetTal(4, 0), 0);
  EXPECT_EQ(j.GetTal(0, 3), 0);
  EXPECT_EQ(j.GetTekst(-1), "");
}

TEST_F(PersonSummer, BenefitsAndRecapturedDepreciationShareOneLine) {
  NyPost<TPersGoderObj>(P().PersGoder).SetIndkomst(1, 300);
  NyPost<TPersGoderObj>(P().PersGoder).SetIndkomst(2, 70);
  NyPost<TAfskrivningObj>(P().Afskrivninger).SetIndkomst(1, 6000);
  NyPost<TAfskrivningObj>(P().Afskrivninger).SetIndkomst(1, 4000);
  S.Sum3Kolonne = std::make_unique<T3KolonneObj>();
  BeregnPersGoder(S, 1);
  EXPECT_EQ(S.Sum3Kolonne->GetTekst(), "I alt");
  EXPECT_EQ(S.Sum3Kolonne->Beloeb1, 300);
  EXPECT_EQ(S.Sum3Kolonne->Beloeb2, 70);
  BeregnGenvundneAfskrivninger(S, 1);
  EXPECT_EQ(S.Sum3Kolonne->Beloeb1, 10000);
  EXPECT_DOUBLE_EQ(S.Sum3Kolonne->Beloeb2, 9000);
}

// ---- The shifted income year ----

class ForskudtAar : public PersonSummer {
protected:
  void SetUp() override {
    PersonSummer::SetUp();
    Loen(202, 300000, 90000, 24000, 3000);
    Loen(311, 20000, 0, 1600);
    Loen(334, 100000, 0, 8000);
    Loen(212, 55555);  // not one of the shifted year's numbers
    So(272, 50000, 4000, 500);
    Jubi(1, 10000);
    Jubi(2, 20000);
    Jubi(3, 30000);
    TForskudtIndkObj& f = *P().ForskudtIndk;
    f.Loenindkomst = 150000;
    f.AMBidrag = 12000;
    f.SPBidrag = 999;
    f.JubiNyeRegler = 5000;
    f.JubiGamleRegler = 4000;
    f.Forskerloen = 60000;
    f.ForskerJubi = 7000;
    S.SumForskudtIndk = std::make_unique<TSumForskudtIndkObj>();
  }
  std::vector<double> Beloeb() {
    std::vector<double> b;
    for (const TForskudtPost& p : S.SumForskudtIndk->Poster) b.push_back(p.Beloeb);
    return b;
  }
};

TEST_F(ForskudtAar, WithoutAShiftedYearAllSevenAmountsAreZero) {
  BeregnForskudtIndkomst(S, 1);
  EXPECT_EQ(Beloeb(), std::vector<double>(7, 0));
  EXPECT_EQ(S.SumForskudtIndk->Poster[0].SkNr, 261);
  EXPECT_EQ(S.SumForskudtIndk->Poster[6].SkNr, 339);
  EXPECT_EQ(S.SumForskudtIndk->Poster[6].Tekst, TSkemaS10Obj().GetTekst(339, true));
}

TEST_F(ForskudtAar, AYearStartingIn2008GivesTheSevenAmountsWorkedByHand) {
  S.StamData.RegnskPerFra = EncodeDateNum(1, 7, 2008);
  const TForskudtLoen l = SummerForskudtLoen(S, 1);
  EXPECT_EQ(l.Indkomst, 370000);  // 202, 311 and seafarers' 272
  EXPECT_EQ(l.AMBidrag, 37600);
  EXPECT_EQ(l.SPBidrag, 3500);
  EXPECT_EQ(l.Forskerindkomst, 100000);
  BeregnForskudtIndkomst(S, 1);
  // 261 370000 - 150000; 266 type 1 less Fors5; 7266 type 2 less Fors4; 917 Fors2; 918 37600 - Fors2;
  // 338 100000 - Fors6; 339 type 3 less Fors7.
  EXPECT_EQ(Beloeb(), (std::vector<double>{220000, 6000, 15000, 12000, 25600, 40000, 23000}));
}

// A total lowered in the wage or jubilee form after last year's share was entered: the share
// counts as the total, and no negative amount goes to the computation.
TEST_F(ForskudtAar, AShareAboveALoweredTotalSendsNoNegativeAmount) {
  S.StamData.RegnskPerFra = EncodeDateNum(1, 7, 2008);
  TForskudtIndkObj& f = *P().ForskudtIndk;
  const struct {
    const char* Name;
    std::function<void()> Set;
    std::vector<double> Beloeb;
  } cases[] = {
      {"jubilee of the new rules lowered to 20.000 below its share", [&f] { f.JubiNyeRegler = 24000; },
       {220000, 6000, 0, 12000, 25600, 40000, 23000}},
      {"every share above its total",
       [&f] {
         f.Loenindkomst = 400000;
         f.JubiGamleRegler = 15000;
         f.AMBidrag = 40000;
         f.Forskerloen = 120000;
         f.ForskerJubi = 31000;
       },
       {0, 0, 0, 37600, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Set();
    BeregnForskudtIndkomst(S, 1);
    EXPECT_EQ(Beloeb(), c.Beloeb);
  }
}

TEST_F(ForskudtAar, TheFormsLastYearPartIsCappedAtTheYearsAmount) {
  std::array<TForskudtLinje, 7> l{};
  l[0].Beloeb2 = 400000;
  l[1].Beloeb2 = 1000;
  BeregnForskudtPoster(S, 1, l);
  EXPECT_EQ(l[0].Beloeb1, 370000);
  EXPECT_EQ(l[0].Beloeb2, 370000);
  EXPECT_EQ(l[0].Beloeb3, 0);
  EXPECT_EQ(l[1].Beloeb3, 36600);
  EXPECT_EQ(l[2].Beloeb1, 0);
  EXPECT_EQ(l[3].Beloeb1, 20000);
  EXPECT_EQ(l[4].Beloeb1, 10000);
  EXPECT_EQ(l[5].Beloeb1, 100000);
  EXPECT_EQ(l[6].Beloeb1, 30000);
}

// ---- The SK-number checks ----

class SkNrTjek : public PersonSummer {
public:
  using PersonSummer::Fradrag;
  using PersonSummer::Jubi;
  using PersonSummer::Loen;
  using PersonSummer::P;
};

struct TCheckCase {
  const char* Navn;
  std::function<void(SkNrTjek&)> Opret;
  bool Begraenset = false, Forsker = false;
  std::function<void(TPRKundeSession&)> Tjek;
  std::vector<std::string> Beskeder;
  std::function<bool(TPRKundeSession&)> Efter;  // what the records hold afterwards
};

TLonIndkObj& Loen1(TPRKundeSession& s) { return *static_cast<TLonIndkObj*>(s.Kunde().GetPerson(1).LonIndkomster->GetItem(1)); }
TFradrObj& Fradrag1(const std::unique_ptr<TObjList>& l) { return *static_cast<TFradrObj*>(l->GetItem(1)); }

bool LoenNul(TPRKundeSession& s) {
  const TLonIndkObj& r = Loen1(s);
  return r.GetIndkomst(1) == 0 && r.GetAZedi(1) == 0 && r.GetAMBidrag(1) == 0 && r.GetSPBidrag(1) == 0;
}

TEST_F(SkNrTjek, EachCheckTellsOncePerRecordAndClearsThisYear) {
  auto loenSk = [](TPRKundeSession& s) { KontrollerLoenSkNr(s, 1); };
  auto negativ = [](TPRKundeSession& s) { KontrollerNegativLoen(s, 1); };
  auto pers = [](TPRKundeSession& s) { KontrollerFradragPersIndkSkNr(s, 1); };
  auto lign = [](TPRKundeSession& s) { KontrollerLigningsFradragSkNr(s, 1); };
  const std::string begr = " må kun bruges ved begrænset skattepligt.";
  const TCheckCase cases[] = {
      {"1025 without limited liability", [](SkNrTjek& t) { t.Loen(1025, 0, 0, 0, 9); }, false,
       false, loenSk, {"SK-nr. 1025" + begr}, LoenNul},
      {"1025 all four already 0", [](SkNrTjek& t) { t.Loen(1025, 0); }, false, false, loenSk, {},
       LoenNul},
      {"1025 under limited liability stays", [](SkNrTjek& t) { t.Loen(1025, 500); }, true,
       false, loenSk, {}, [](TPRKundeSession& s) { return Loen1(s).GetIndkomst(1) == 500; }},
      {"475 once for all four", [](SkNrTjek& t) { t.Loen(475, 1, 2, 3, 4); }, false, false,
       loenSk, {"SK-nr. 475" + begr}, LoenNul},
      {"6204 and 7204", [](SkNrTjek& t) {
         t.Loen(6204, 1);
         t.Loen(7204, 0, 1);
       }, false, false, loenSk, {"SK-nr. 6204" + begr, "SK-nr. 7204" + begr}, LoenNul},
      {"334 without the researcher scheme", [](SkNrTjek& t) { t.Loen(334, 100, 10); }, false,
       false, loenSk, {"SK-nr. 334 må kun bruges ved forskerordningen."}, LoenNul},
      {"335 under the researcher scheme stays", [](SkNrTjek& t) { t.Loen(335, 100); }, false,
       true, loenSk, {}, [](TPRKundeSession& s) { return Loen1(s).GetIndkomst(1) == 100; }},
      {"jubilee type 3 without the researcher scheme",
       [](SkNrTjek& t) { t.Jubi(3, 100, 10, 5); }, false, false,
       [](TPRKundeSession& s) { KontrollerJubiType3(s, 1); }, {"Type 3 må kun bruges ved forskerordningen."},
       [](TPRKundeSession& s) {
         const auto& r = *static_cast<TJubiIndkObj*>(s.Kunde().GetPerson(1).JubiIndkomster->GetItem(1));
         return r.GetIndkomst(1) == 0 && r.GetHerafPension(1) == 0 && r.GetHerafTingsgaver(1) == 5;
       }},
      {"426 under limited liability", [](SkNrTjek& t) { t.Fradrag(t.P().PersFradrag, 426, 50, 7); },
       true, false, pers, {"SK-nr. 426 må ikke bruges ved begrænset skattepligt."},
       [](TPRKundeSession& s) {
         const TFradrObj& r = Fradrag1(s.Kunde().GetPerson(1).PersFradrag);
         return r.GetFradrag(1) == 0 && r.GetFradrag(2) == 7;
       }},
      {"426 without limited liability stays",
       [](SkNrTjek& t) { t.Fradrag(t.P().PersFradrag, 426, 50); }, false, false, pers, {},
       [](TPRKundeSession& s) { return Fradrag1(s.Kunde().GetPerson(1).PersFradrag).GetFradrag(1) == 50; }},
      {"412 under limited liability", [](SkNrTjek& t) { t.Fradrag(t.P().LignFradrag, 412, 50); },
       true, false, lign, {"SK-nr. 412 må ikke bruges ved begrænset skattepligt.\r\nBenyt 9412 i stedet."},
       [](TPRKundeSession& s) { return Fradrag1(s.Kunde().GetPerson(1).LignFradrag).GetFradrag(1) == 0; }},
      {"427 and 9412 without limited liability", [](SkNrTjek& t) {
         t.Fradrag(t.P().LignFradrag, 427, 50);
         t.Fradrag(t.P().LignFradrag, 9412, 60);
       }, false, false, lign,
       {"SK-nr. 427 må kun bruges ved begrænset skattepligt.",
        "SK-nr. 9412 må kun bruges ved begrænset skattepligt.\r\nBenyt 412 i stedet."},
       [](TPRKundeSession& s) { return Fradrag1(s.Kunde().GetPerson(1).LignFradrag).GetFradrag(1) == 0; }},
      {"a negative wage on 317", [](SkNrTjek& t) { t.Loen(317, -100); }, false, false, negativ,
       {}, [](TPRKundeSession& s) { return Loen1(s).GetIndkomst(1) == -100; }},
      {"a negative wage on 202, both years", [](SkNrTjek& t) {
         t.Loen(202, -100).SetIndkomst(2, -5);
       }, false, false, negativ, {"Negative tal er kun tilladt ved SK-nr. 317."},
       [](TPRKundeSession& s) { return Loen1(s).GetIndkomst(1) == -100; }},
  };
  for (const TCheckCase& c : cases) {
    SCOPED_TRACE(c.Navn);
    SetUp();
    Script->Messages.clear();
    S.StamData.FBegrSkpl = c.Begraenset ? 1 : 0;
    S.StamData.Pgf48E[0] = c.Forsker ? 1 : 0;
    c.Opret(*this);
    c.Tjek(S);
    EXPECT_EQ(Beskeder(), c.Beskeder);
    EXPECT_TRUE(c.Efter(S));
  }
}

// ---- The cell locks ----

TEST_F(PersonSummer, EachLockAnswersAndClearsItsCells) {
  auto loen = [this](uint16_t sk) {
    TLonIndkObj& r = Loen(sk, 100, 10, 20, 30);
    r.SetAZedi(2, 11);
    r.SetAMBidrag(2, 21);
    r.SetSPBidrag(2, 31);
    return &r;
  };
  TLonIndkObj* l475 = loen(475);   // 1
  TLonIndkObj* l207 = loen(207);   // 2: group 200
  TLonIndkObj* l304 = loen(304);   // 3: group 201
  TLonIndkObj* l202 = loen(202);   // 4
  TLonIndkObj* l317 = loen(317);   // 5
  struct Case {
    const char* Navn;
    std::function<bool(TPRKundeSession&, uint8_t, int32_t)> Laas;
    int32_t Nr;
    bool Svar;
  };
  const Case cases[] = {
      {"A-tax, 475", IsLonSkNrUdenAZedi, 1, true},        {"A-tax, 207", IsLonSkNrUdenAZedi, 2, true},
      {"A-tax, 304", IsLonSkNrUdenAZedi, 3, false},       {"contributions, 207", IsLonSkNrUdenAMBidrag, 2, true},
      {"contributions, 304", IsLonSkNrUdenAMBidrag, 3, true}, {"contributions, 475", IsLonSkNrUdenAMBidrag, 1, true},
      {"contributions, 202", IsLonSkNrUdenAMBidrag, 4, false}, {"A-tax, 202", IsLonSkNrUdenAZedi, 4, false},
      {"317", ErSkNr317, 5, true},                        {"317 on 202", ErSkNr317, 4, false},
      {"past the end", IsLonSkNrUdenAZedi, 6, false},     {"past the end", IsLonSkNrUdenAMBidrag, 6, false},
      {"past the end", ErSkNr317, 6, false},              {"negative", IsLonSkNrUdenAZedi, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Navn);
    EXPECT_EQ(c.Laas(S, 1, c.Nr), c.Svar);
  }
  EXPECT_EQ(l475->GetAZedi(1) + l475->GetAZedi(2), 0);
  EXPECT_EQ(l475->GetAMBidrag(2), 0);
  EXPECT_EQ(l202->GetAZedi(2), 11);
  EXPECT_EQ(l202->GetAMBidrag(2), 21);
  EXPECT_EQ(l207->GetAZedi(2) + l207->GetAMBidrag(1) + l207->GetAMBidrag(2) + l207->GetSPBidrag(2), 0);
  EXPECT_EQ(l304->GetAZedi(1), 10);
  EXPECT_EQ(l304->GetAMBidrag(1) + l304->GetSPBidrag(2), 0);
  EXPECT_EQ(l317->GetAZedi(1), 10);
  // The special pension lock: always true, this year's only.
  EXPECT_TRUE(ClearLonSPBidrag(S, 1, 4));
  EXPECT_EQ(l202->GetSPBidrag(1), 0);
  EXPECT_EQ(l202->GetSPBidrag(2), 31);
  EXPECT_TRUE(ClearLonSPBidrag(S, 1, 99));

  auto so = [this](uint16_t sk) {
    TSoIndkObj& r = So(sk, 100, 20, 30);
    r.SetAZedi(1, 10);
    r.SetAZedi(2, 11);
    r.SetSPBidrag(2, 31);
    r.AntalDage = 40;
    return &r;
  };
  TSoIndkObj* s272 = so(272);  // 1
  TSoIndkObj* s267 = so(267);  // 2: group 202
  TSoIndkObj* s506 = so(506);  // 3: groups 202, 203
  TSoIndkObj* s200 = so(200);  // 4: groups 202, 203, 209
  EXPECT_FALSE(IsSoSkNrGruppe203(S, 1, 2));
  EXPECT_TRUE(IsSoSkNrGruppe203(S, 1, 3));
  EXPECT_EQ(s506->GetAZedi(1) + s506->GetAZedi(2), 0);
  EXPECT_EQ(s267->GetAZedi(1), 10);
  EXPECT_FALSE(IsSoSkNrGruppe202(S, 1, 1));
  EXPECT_TRUE(IsSoSkNrGruppe202(S, 1, 2));
  EXPECT_EQ(s267->GetAMBidrag(1) + s267->GetSPBidrag(2), 0);
  EXPECT_FALSE(IsSoSkNrGruppe209(S, 1, 3));
  EXPECT_TRUE(IsSoSkNrGruppe209(S, 1, 4));
  EXPECT_EQ(s200->AntalDage, 0);
  EXPECT_EQ(s506->AntalDage, 40);
  EXPECT_FALSE(IsSoSkNrGruppe209(S, 1, 5));
  EXPECT_TRUE(ClearSoSPBidrag(S, 1, 1));
  EXPECT_EQ(s272->GetSPBidrag(1), 0);
  EXPECT_EQ(s272->GetSPBidrag(2), 31);

  TJubiIndkObj& j2 = Jubi(2, 1, 0, 5);
  TJubiIndkObj& j3 = Jubi(3, 1, 0, 5);
  j3.SetHerafTingsgaver(2, 6);
  EXPECT_FALSE(IsForskerJubilaeum(S, 1, 1));
  EXPECT_TRUE(IsForskerJubilaeum(S, 1, 2));
  EXPECT_EQ(j2.GetHerafTingsgaver(1), 5);
  EXPECT_EQ(j3.GetHerafTingsgaver(1) + j3.GetHerafTingsgaver(2), 0);
  EXPECT_FALSE(IsForskerJubilaeum(S, 1, 3));

  TFradrObj& f416 = Fradrag(P().PersFradrag, 416, 1, 2);
  TFradrObj& f426 = Fradrag(P().PersFradrag, 426, 1, 2);
  EXPECT_FALSE(LockSkNr426LastYear(S, 1, 1));
  EXPECT_TRUE(LockSkNr426LastYear(S, 1, 2));
  EXPECT_EQ(f416.GetFradrag(2), 2);
  EXPECT_EQ(f426.GetFradrag(1), 1);
  EXPECT_EQ(f426.GetFradrag(2), 0);
  EXPECT_FALSE(LockSkNr426LastYear(S, 1, 3));
}

// ---- Income equalisation ----

class Udligning : public PersonSummer {
protected:
  TIndkomstUdligningObj& Konto(uint8_t type, uint8_t klasse, double sidsteAar, double ind = 0, double haev = 0) {
    auto* r = new TIndkomstUdligningObj;
    r->UdlType = type;
    r->ZediType = klasse;
    r->VurdPrincipHenl = 2;
    r->VurdPrincipZedi = 2;
    r->AndelPerson1 = 100;
    r->SetTal(2, 0, sidsteAar);
    r->SetTal(1, 1, ind);
    r->SetTal(1, 2, haev);
    S.Kunde().Indkomstudligninger->Add(r);
    return *r;
  }
  void Beregn(bool both = false) {
    S.SumIndkomstUdligning = std::make_unique<TSumUdlignObj>();
    S.SumIndkomstUdligningSidsteAar = std::make_unique<TSumUdlignObj>();
    OpdaterIndkomstUdligning(S);
    BeregnIndkomstUdligning(S, both);
  }
  double Tal(int32_t row, int k, uint8_t p = 0) { return S.SumIndkomstUdligning->GetTal(p, row, k); }
};

TEST_F(Udligning, TheBalanceAndOnAccountTaxFollowTheClassAndTheCap) {
  struct Case {
    const char* Navn;
    uint8_t Klasse;
    double SidsteAar, Ind, Haev;
    double WantInd, WantHaev, WantSaldo, WantAconto;
  };
  const Case cases[] = {
      {"class 3", 3, 100000, 20000, 30000, 20000, 30000, 90000, 22500},
      {"class 1 takes no deposit", 1, 100000, 20000, 30000, 0, 30000, 70000, 21000},
      {"class 2 capped withdrawal", 2, 100000, 0, 150000, 0, 100000, 0, 0},
      {"class 3 capped withdrawal", 3, 100000, 0, 150000, 0, 100000, 0, 0},
      {"class 4 has no rate", 4, 100000, 10000, 0, 10000, 0, 110000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Navn);
    S.Kunde().Indkomstudligninger = std::make_unique<TObjList>();
    TIndkomstUdligningObj& r = Konto(1, c.Klasse, c.SidsteAar, c.Ind, c.Haev);
    OpdaterIndkomstUdligning(S);
    EXPECT_EQ(r.GetTal(1, 1), c.WantInd);
    EXPECT_EQ(r.GetTal(1, 2), c.WantHaev);
    EXPECT_EQ(r.GetTal(1, 0), c.WantSaldo);
    EXPECT_DOUBLE_EQ(r.GetTal(1, 4), c.WantAconto);
  }
}

TEST_F(Udligning, DeferredTaxIsTheRateLessTheOnAccountTaxRoundedToThousandsByPrinciple) {
  TIndkomstUdligningObj& a = Konto(1, 3, 100000, 20000, 30000);
  a.SetTal(1, 3, 45);
  TIndkomstUdligningObj& b = Konto(1, 3, 184990);
  b.SetTal(1, 3, 35);
  b.VurdPrincipZedi = 5;
  TIndkomstUdligningObj& c = Konto(1, 3, 185000);
  c.SetTal(1, 3, 35);
  c.VurdPrincipZedi = 4;
  OpdaterIndkomstUdligning(S);
  EXPECT_DOUBLE_EQ(a.GetTal(1, 5), 18000);
  EXPECT_EQ(b.GetTal(1, 5), 18000);  // 18499
  EXPECT_EQ(c.GetTal(1, 5), 19000);  // 18500, half away from zero
}

TEST_F(Udligning, WithdrawalsGoToTheColumnsOfTheirTypeAndClass) {
  Konto(2, 2, 100000, 0, 30000);  // row 1
  Konto(1, 3, 50000, 5000, 7000);  // row 2
  TIndkomstUdligningObj& ud = Konto(1, 3, 40000, 1000, 2000);  // row 3
  ud.VurdPrincipHenl = 1;
  ud.VurdPrincipZedi = 1;
  Beregn();
  EXPECT_EQ(Tal(1, 9), 30000);
  EXPECT_EQ(Tal(1, 15), 30000);
  EXPECT_EQ(Tal(1, 8), 0);
  EXPECT_EQ(Tal(1, 0), 100000);
  EXPECT_EQ(Tal(1, 2), 70000);
  EXPECT_EQ(Tal(1, 1), -30000);
  EXPECT_EQ(Tal(2, 6), 5000);
  EXPECT_EQ(Tal(2, 7), 7000);
  EXPECT_EQ(Tal(2, 16), 7000);
  for (int k : {0, 1, 2, 3, 4, 5, 10, 11}) EXPECT_EQ(Tal(3, k), 0) << "column " << k;
  EXPECT_EQ(Tal(3, 6), 1000);
  EXPECT_EQ(Tal(3, 7), 2000);
  EXPECT_EQ(Tal(0, 16), 9000);
  EXPECT_EQ(Tal(0, 9), 30000);
  EXPECT_EQ(S.SumIndkomstUdligning->GetCount(), 4);
}

TEST_F(Udligning, DeferredTaxRegulationGoesToItsPrinciplesColumnAndSplitsByShare) {
  TIndkomstUdligningObj& r = Konto(1, 3, 100001);
  r.SetTal(1, 3, 45);
  r.SetTal(2, 3, 35);  // last year's deferred tax 100001 x 0.10
  r.AndelPerson1 = 50;
  r.VurdPrincipZedi = 3;
  Beregn(true);
  const double ultimo = r.GetTal(1, 5);  // 100001 x 0.20
  EXPECT_EQ(Tal(1, 3), 10000);
  EXPECT_EQ(Tal(1, 5), RoundByRule(rrHalfAwayFromZero, ultimo));
  EXPECT_EQ(Tal(1, 11), Tal(1, 5) - Tal(1, 3));
  EXPECT_EQ(Tal(1, 10), 0);
  EXPECT_EQ(Tal(1, 0, 1) + Tal(1, 0, 2), Tal(1, 0));
  EXPECT_EQ(Tal(1, 0, 1), 50001);
  // Last year's row: primo from the year before last.
  EXPECT_EQ(S.SumIndkomstUdligningSidsteAar->GetTal(0, 1, 2), 100001);
  EXPECT_EQ(S.SumIndkomstUdligningSidsteAar->GetTal(0, 1, 5), 10000);
  EXPECT_EQ(S.SumIndkomstUdligningSidsteAar->GetTal(0, 1, 3), 0);
}

TEST_F(Udligning, TheFormsLocksAndDeleteCheck) {
  TIndkomstUdligningObj& a = Konto(1, 3, 0);
  a.SetTekst("Honorar");
  a.Overfoert = 1;
  TIndkomstUdligningObj& b = Konto(2, 1, 0);
  b.SetTal(3, 5, 1);
  b.SetTekst("Virksomhed");
  EXPECT_TRUE(IsUdligningTypeLaast(S, 0));
  EXPECT_FALSE(IsUdligningTypeLaast(S, 1));
  EXPECT_FALSE(IsUdligningTypeLaast(S, 2));
  S.Kunde().SidsteAarAaben = 1;
  EXPECT_FALSE(IsUdligningTypeLaast(S, 0));
  EXPECT_FALSE(IsUdligningLukketKlasse(S, 0));
  EXPECT_TRUE(IsUdligningLukketKlasse(S, 1));
  EXPECT_FALSE(IsUdligningLukketKlasse(S, 2));
  EXPECT_TRUE(CanDeleteIndkomstUdligning(S, 0));
  EXPECT_FALSE(CanDeleteIndkomstUdligning(S, 2));
  EXPECT_TRUE(Beskeder().empty());
  EXPECT_FALSE(CanDeleteIndkomstUdligning(S, 1));
  EXPECT_EQ(Beskeder(), (std::vector<std::string>{
                            "Linien (Virksomhed) kan ikke slettes,\rda der er data til kapitalforklaringen fra sidste år"}));
}

TEST_F(Udligning, AColumnOutsideItsRangeRaisesTheClassName) {
  TSumUdlignObj sum;
  try {
    sum.GetTal(0, 0, 18);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "TSumUdlignObj: Index out of Bounds");
  }
  EXPECT_THROW(sum.SetTal(0, 0, 1, -1), Exception);
  EXPECT_EQ(sum.GetCount(), 0);
  EXPECT_THROW(TSumUdlignRecObj().GetTal(0, 18), Exception);
}

// ---- The tax payment accounts ----

TEST_F(PersonSummer, TheATaxOpeningIsCarriedAndClearsThePairsThatDoNotFitItsSign) {
  TZediObj& z = *P().ZediTidligereAar;
  z.Overfoert = 1;
  z.SetBeloeb1(2, -5000);
  z.SetBeloeb7(2, 5000);
  z.SetBeloeb6(2, 1200);
  for (auto set : {&TZediObj::SetBeloeb2, &TZediObj::SetBeloeb3, &TZediObj::SetBeloeb7, &TZediObj::SetBeloeb8})
    (z.*set)(1, 100);
  OpdaterZediPrimo(S, 1);
  EXPECT_EQ(z.GetBeloeb1(1), 1200);
  EXPECT_EQ(z.GetBeloeb3(1), 0);
  EXPECT_EQ(z.GetBeloeb8(1), 0);
  EXPECT_EQ(z.GetBeloeb2(1), 100);
  EXPECT_EQ(z.GetBeloeb7(1), 100);
  EXPECT_TRUE(ZediPrimoPositiv(S, 1, 1));
  EXPECT_FALSE(ZediPrimoNegativ(S, 1, 1));
  EXPECT_TRUE(ZediPrimoNegativ(S, 1, 2));
  EXPECT_TRUE(ZediPrimoOverfoert(S, 1));
  // The residual tax included of last year is carried too; a payable opening clears 2 and 7.
  z.SetBeloeb9(2, -7000);
  OpdaterZediPrimo(S, 1);
  EXPECT_EQ(z.GetBeloeb1(1), -5800);
  EXPECT_EQ(z.GetBeloeb2(1), 0);
  EXPECT_EQ(z.GetBeloeb7(1), 0);
}

TEST_F(PersonSummer, AnOpeningOfZeroClearsNothingAndWithoutTheFlagTheOpeningStays) {
  TZediAmbiObj& a = *P().AmbiTidligereAar;
  a.SetBeloeb1(2, 3000);
  for (auto set : {&TZediAmbiObj::SetBeloeb2, &TZediAmbiObj::SetBeloeb3, &TZediAmbiObj::SetBeloeb7, &TZediAmbiObj::SetBeloeb8})
    (a.*set)(1, 100);
  OpdaterZediAmbiPrimo(S, 1);
  EXPECT_EQ(a.GetBeloeb1(1), 0);
  for (auto get : {&TZediAmbiObj::GetBeloeb2, &TZediAmbiObj::GetBeloeb3, &TZediAmbiObj::GetBeloeb7, &TZediAmbiObj::GetBeloeb8})
    EXPECT_EQ((a.*get)(1), 100);
  TBZediObj& b = *P().BZedi;
  b.SetBeloeb(1, 0, 250);
  b.SetBeloeb(2, 0, 999);
  OpdaterBZediPrimo(S, 1);
  EXPECT_EQ(b.GetBeloeb(1, 0), 250);
  b.Overfoert = 1;
  b.SetBeloeb(2, 1, 400);
  b.SetBeloeb(2, 4, 100);
  OpdaterBZediPrimo(S, 1);
  EXPECT_EQ(b.GetBeloeb(1, 0), 699);
}

TEST_F(PersonSummer, TheBContributionCountsAllAsLabourMarketContributionInBothYears) {
  TBZediAmbiObj& b = *P().AmbiBIndk;
  for (int y = 1; y <= 2; ++y) {
    b.SetBeloeb(y, 1, 8000);
    b.SetBeloeb(y, 3, 500);
  }
  b.Overfoert = 1;
  b.SetBeloeb(2, 0, -100);
  b.SetBeloeb(2, 4, 7000);
  OpdaterBZediAmbiPrimo(S, 1);
  for (int y = 1; y <= 2; ++y) {
    EXPECT_EQ(b.GetBeloeb(y, 3), 0);
    EXPECT_EQ(b.GetBeloeb(y, 2), 8000);
  }
  EXPECT_EQ(b.GetBeloeb(1, 0), -1100);
}

TEST_F(PersonSummer, EachBalanceByItsFormulaAndTheTotalRow) {
  TZediObj& z = *P().ZediTidligereAar;
  // 1 + 2 - 3 + 4 - 5 + 7 - 8 + 9; pair 6 does not count.
  z.SetBeloeb1(1, 1000);
  z.SetBeloeb2(1, 200);
  z.SetBeloeb3(1, 30);
  z.SetBeloeb4(1, 4000);
  z.SetBeloeb5(1, 500);
  z.SetBeloeb6(1, 66666);
  z.SetBeloeb7(1, 70);
  z.SetBeloeb8(1, 8);
  z.SetBeloeb9(1, 9);
  TZediSaldo saldo = BeregnZediSaldo(S, 1, 1);
  EXPECT_EQ(saldo.Primo, 1000);
  EXPECT_EQ(saldo.Ultimo, 4741);
  EXPECT_EQ(saldo.Regulering, 3741);
  TZediAmbiObj& a = *P().AmbiTidligereAar;
  a.SetBeloeb1(2, -10);
  a.SetBeloeb4(2, 50);
  a.SetBeloeb6(2, 1000);
  saldo = BeregnZediAmbiSaldo(S, 1, 2);
  EXPECT_EQ(saldo.Ultimo, 40);
  EXPECT_TRUE(ZediAmbiPrimoNegativ(S, 1, 2));
  EXPECT_FALSE(ZediAmbiPrimoPositiv(S, 1, 2));
  TBZediObj& b = *P().BZedi;
  b.SetBeloeb(1, 0, 100);
  b.SetBeloeb(1, 1, 5000);
  b.SetBeloeb(1, 4, 4500);
  b.SetBeloeb6(1, 777);  // voluntary payments and refunds do not enter the balance
  b.SetBeloeb7(1, 888);
  saldo = BeregnBZediSaldo(S, 1, 1);
  EXPECT_EQ(saldo.Ultimo, -400);
  EXPECT_EQ(saldo.Regulering, -500);
  P(2).AmbiBIndk->SetBeloeb(1, 4, 300);
  EXPECT_EQ(BeregnBZediAmbiSaldo(S, 2, 1).Ultimo, 300);
  EXPECT_THROW(BeregnZediSaldo(S, 1, 3), ERangeError);

  S.SumZedi = std::make_unique<T4KolonneObj>();
  S.SumBZedi = std::make_unique<T4KolonneObj>();
  ZediIAlt(S, 1);
  EXPECT_EQ(S.SumZedi->GetTekst(), "I alt");
  EXPECT_EQ(S.SumZedi->Beloeb1, 1000);
  EXPECT_EQ(S.SumZedi->Beloeb2, 3741);
  EXPECT_EQ(S.SumZedi->Beloeb3, 4741);
  BZediIAlt(S, 1);
  EXPECT_EQ(S.SumBZedi->Beloeb3, -400);
  EXPECT_THROW(ZediAmbiIAlt(S, 1), std::exception) << "the total row must be in its slot";
}

}  // namespace
