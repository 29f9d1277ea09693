// The balance sheet and the capital explanation built on the default tree from hand-made accounts:
// the side each line takes, the totals and the equity, the capital explanation's routes, its
// check against the balance sheet's equity, the comparison figures it stores, and its refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "accounts/core/records/anpart.h"
#include "accounts/core/records/bank.h"
#include "accounts/core/statements/csveksport.h"
#include "accounts/core/records/exaartal.h"
#include "accounts/core/statements/formueopg.h"
#include "accounts/core/records/indkomst.h"
#include "accounts/core/statements/indkomstopg.h"
#include "accounts/core/records/indkudl.h"
#include "accounts/core/statements/kapitalforklaring.h"
#include "accounts/core/statements/opgnoder.h"
#include "accounts/core/opgoerelsesstoette.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/statements/rootnode.h"
#include "accounts/core/records/virktal.h"
#include "accounts/core/records/vpapir.h"
#include "accounts/core/exchange/zedioverfoer.h"
#include "opgtestutil.h"
#include "posttestutil.h"
#include "tests/common/tempenv.h"

namespace formuekapitaltest {

using TLinje = TOpgLinje;
using TLinjer = std::vector<TLinje>;
const auto Linjer = OpgLinjer;

// Every node of the tree with its amounts, to see that nothing changed.
void Aftryk(const TBaseNodeObj& node, std::vector<double>& v) {
  v.push_back(node.GetValue(1));
  v.push_back(node.GetValue(2));
  v.push_back(node.ChildCount());
  for (int32_t i = 0; i < node.ChildCount(); ++i)
    if (auto* b = dynamic_cast<TBaseNodeObj*>(node.GetChild(i))) Aftryk(*b, v);
}

class Statements : public TOpgFixture, public TBeskedSkript {
protected:
  void Formue(uint8_t person = 1) { BuildFormueOpgoerelse(S, person, R, Rod, nullptr); }
  void Kapital(uint8_t person = 1) { BuildKapitalForklaring(S, *K, person, R, Rod, nullptr); }
  void Begge(uint8_t person = 1) {
    Formue(person);
    Kapital(person);
  }
  TRKundeObj& Kunde() { return S.Kunde(); }
  // Empty statement trees, for another build on the same accounts.
  void NyeTraeer() {
    TRootNodeObj rod;
    Rod.ForOpg.swap(rod.ForOpg);
    Rod.KapFor.swap(rod.KapFor);
  }
  // As the shell builds them: each person's income statement on a tree of its own feeding the one
  // capital explanation, then the balance sheet and the capital explanation.
  void SomSkallen(uint8_t person) {
    uint8_t first = 1, last = 1;
    GetPersonRange(S, person, first, last);
    for (uint8_t p = first; p <= last; ++p) {
      TRootNodeObj egen;
      egen.KapFor.swap(Rod.KapFor);
      BuildIndkomstOpgoerelse(S, *K, p, 1, R, egen, nullptr, nullptr);
      egen.KapFor.swap(Rod.KapFor);
    }
    Begge(person);
  }

  TBaseNodeObj& Aktiv(uint8_t nr) {
    return *dynamic_cast<TForAktivNodeObj&>(*Rod.ForOpg->FindForOpgNode(0)).FindLeaf(nr);
  }
  TForPassivNodeObj& Passiver() { return dynamic_cast<TForPassivNodeObj&>(*Rod.ForOpg->FindForOpgNode(1)); }
  TBaseNodeObj& Egenkapital() { return *Passiver().FindLeaf(0); }
  TBaseNodeObj& EgenUdenHenlag() { return *dynamic_cast<TForEgenkapNodeObj&>(Egenkapital()).FindLeaf(0); }
  TBaseNodeObj& Gaeld(uint8_t nr) { return *dynamic_cast<TForGaldNodeObj&>(*Passiver().FindLeaf(1)).FindLeaf(nr); }
  TBaseNodeObj& Hensat() { return *dynamic_cast<TForHensatNodeObj&>(*Passiver().FindLeaf(2)).FindLeaf(0); }
  TBaseNodeObj& KapNode(uint8_t nr) { return *Rod.KapFor->FindKapForNode(nr); }
  TKapIndNodeObj& Opsparing() { return dynamic_cast<TKapIndNodeObj&>(KapNode(3)); }
  TBaseNodeObj& Indtaegter() { return *Opsparing().FindLeaf(0); }
  TBaseNodeObj& Skatter(uint8_t person) {
    return *dynamic_cast<TKapIndZediNodeObj&>(*Opsparing().FindLeaf(1)).FindLeaf(person == 1 ? 0 : 1);
  }
  TBaseNodeObj& Forbrug(uint8_t nr) {
    return *dynamic_cast<TKapIndForbrugNodeObj&>(*Opsparing().FindLeaf(3)).FindLeaf(nr);
  }
  void ExpectBalance() {
    for (int32_t kol : {1, 2}) EXPECT_EQ(Passiver().GetValue(kol), Rod.ForOpg->FindForOpgNode(0)->GetValue(kol));
  }
  void ExpectKapitalLigBalance() {
    for (int32_t kol : {1, 2}) EXPECT_EQ(KapNode(4).GetValue(kol), Egenkapital().GetValue(kol)) << kol;
  }

  TVirkTalObj& Virksomhed(double ultimo, double primo) {
    auto* v = new TVirkTalObj;
    v->SetTekst("Virksomhed " + std::to_string(static_cast<int>(ultimo)));
    v->AndelPerson1 = 100;
    v->SetTal(1, 0, ultimo);
    v->SetTal(2, 0, primo);
    Kunde().VirksomhedsTal->Add(v);
    return *v;
  }
  TBankMlmObj& Bank(double s1, double s2, double s3 = 0, uint8_t andel = 100) {
    TBankMlmObj& b = NyPost<TBankMlmObj>(Kunde().BankKonti);
    b.SetTekst("Konto");
    b.AndelPerson1 = andel;
    b.SetSaldo(1, s1);
    b.SetSaldo(2, s2);
    b.SetSaldo(3, s3);
    return b;
  }
  template <class Rec = TKontantObj>
  Rec& Kontant(std::unique_ptr<TObjList>& liste, const char* tekst, double b1, double b2, double b3,
               uint8_t andel = 100) {
    Rec& k = NyPost<Rec>(liste);
    k.SetTekst(tekst);
    k.AndelPerson1 = andel;
    k.SetBeloeb(1, b1);
    k.SetBeloeb(2, b2);
    k.SetBeloeb(3, b3);
    return k;
  }
  void SetExYearKap(bool on) {
    auto s = std::make_unique<TBooleanSetting>("ExYearKap", true, on);
    s->SetIO(CreateRegSettingIO(0, "Software\\KV test\\Print", *s));
    S.Settings.Add(std::move(s)).SetValue(on);
  }

  TSettingsSandbox Box;
};

// ---- Balance sheet ----

TEST_F(Statements, EmptyAccountsGiveZeroNodesAndTheOneEquityLine) {
  Formue();
  std::vector<double> v;
  Aftryk(*Rod.ForOpg, v);
  for (size_t i = 0; i < v.size(); i += 3) {
    EXPECT_EQ(v[i], 0);
    EXPECT_EQ(v[i + 1], 0);
  }
  EXPECT_EQ(Linjer(EgenUdenHenlag()), (TLinjer{{"Egenkapital ekskl. henlæggelser", 0, 0}}));
  for (uint8_t nr = 0; nr < 12; ++nr) EXPECT_TRUE(Linjer(Aktiv(nr)).empty()) << int(nr);
  EXPECT_EQ(Rod.ForOpg->Person, 1);
  ExpectBalance();
}

TEST_F(Statements, BusinessesTakeTheirSideByTheSignOfTheTotal) {
  const struct {
    const char* Navn;
    std::vector<std::pair<double, double>> Virk;  // closing, opening
    TLinjer Aktiver, Gaeld;
  } cases[] = {
      {"total 70", {{100, 0}, {-30, 0}}, {{"Virksomhed 100", 100, 0}, {"Virksomhed -30", -30, 0}}, {}},
      {"both negative", {{-50, -20}}, {}, {{"Virksomhed -50", 50, 20}}},
      {"to debt", {{-50, 20}}, {{"Virksomhed -50", 0, 20}}, {{"Virksomhed -50", 50, 0}}},
      {"to asset", {{70, -40}}, {{"Virksomhed 70", 70, 0}}, {{"Virksomhed 70", 0, 40}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Navn);
    Kunde().VirksomhedsTal->Clear(true);
    for (const auto& [u, p] : c.Virk) Virksomhed(u, p);
    TRootNodeObj rod;
    BuildFormueOpgoerelse(S, 1, R, rod, nullptr);
    Rod.ForOpg.swap(rod.ForOpg);
    EXPECT_EQ(Linjer(Aktiv(2)), c.Aktiver);
    EXPECT_EQ(Linjer(Gaeld(4)), c.Gaeld);
    ExpectBalance();
  }
  EXPECT_EQ(S.SumVirkTal, nullptr);  // made for the build and freed
}

TEST_F(Statements, BankAccountFromDebtToDepositAndItsGreenSheetLine) {
  Bank(800, -500);
  S.GrontArk.Samler = true;
  Formue();
  EXPECT_EQ(Linjer(Aktiv(10)), (TLinjer{{"Konto", 800, 0}}));
  EXPECT_EQ(Linjer(Gaeld(2)), (TLinjer{{"Konto", 0, 500}}));
  EXPECT_EQ(Egenkapital().GetValue(1), 800);
  EXPECT_EQ(Egenkapital().GetValue(2), -500);
  ASSERT_EQ(S.GrontArk.Antal, 1);
  const GrontArkLinieType& l = S.GrontArk.Linier[0];
  EXPECT_EQ(l.Tekst, "Konto");
  EXPECT_EQ(std::vector<double>(l.Beloeb, l.Beloeb + 7), (std::vector<double>{-500, 0, 0, 1300, 0, 800, 0}));
  EXPECT_EQ(l.Kommentar, "Formue bankmellemværende");
  ExpectBalance();
  EXPECT_EQ(S.SumBankMlm, nullptr);
}

TEST_F(Statements, BTaxAccountFromPayableToReceivableWithTheNamesOfACouple) {
  TBZediObj& b = *Kunde().GetPerson(1).BZedi;
  b.SetBeloeb(1, 0, -1000);
  b.SetBeloeb(1, 4, 1200);
  Formue(1);
  EXPECT_EQ(Linjer(Aktiv(9)), (TLinjer{{"Tilgodehavende B-skat", 200, 0}}));
  EXPECT_EQ(Linjer(Gaeld(1)), (TLinjer{{"Skyldig B-skat", 0, 1000}}));

  TRootNodeObj rod;
  TGroupList grupper;
  for (uint8_t p : {0, 1}) grupper.AddGroup("Aktiv_OverZedi", p).AddStdFields();
  BuildFormueOpgoerelse(S, 0, R, rod, &grupper);
  Rod.ForOpg.swap(rod.ForOpg);
  EXPECT_EQ(Linjer(Aktiv(9)), (TLinjer{{"Tilgodehavende B-skat, Anders And", 200, 0}}));
  // The row goes to the group of the account's person, not of the statement person.
  EXPECT_EQ(grupper.FindGroup("Aktiv_OverZedi", 1)->FindField("TalNu")->GetValue(0), "200");
  EXPECT_EQ(grupper.FindGroup("Aktiv_OverZedi", 0)->FindField("Tekst")->GetCount(), 0);
  EXPECT_EQ(Linjer(Gaeld(1)), (TLinjer{{"Skyldig B-skat, Anders And", 0, 1000}}));
  EXPECT_EQ(Egenkapital().GetValue(1), 200);
  EXPECT_EQ(Egenkapital().GetValue(2), -1000);
  ExpectBalance();
}

TEST_F(Statements, EarlierYearsTaxAccountLessWhatLastYearComputed) {
  TZediObj& z = *Kunde().GetPerson(2).ZediTidligereAar;
  z.SetBeloeb1(1, 900);  // opening receivable
  z.SetBeloeb5(1, 900);  // repaid
  z.SetBeloeb6(2, 1500);  // last year's computed balance
  Formue(2);
  // This year's closing 0; last year 900 - 1500 payable.
  for (const TLinje& l : Linjer(Aktiv(9))) EXPECT_EQ(l.Tekst.find("tidligere år"), std::string::npos) << l.Tekst;
  const TLinjer gaeld = Linjer(Gaeld(1));
  EXPECT_NE(std::find(gaeld.begin(), gaeld.end(), TLinje{"Skyldig skat tidligere år", 0, 600}), gaeld.end());
}

TEST_F(Statements, EqualisationAccountAtZeroKeepsItsProvisionLine) {
  auto* r = new TIndkomstUdligningObj;
  r->UdlType = 2;
  r->ZediType = 1;
  r->AndelPerson1 = 100;
  r->SetTekst("");
  r->UdlNr = 1;  // not empty, but no amounts
  Kunde().Indkomstudligninger->Add(r);
  Formue();
  EXPECT_TRUE(Linjer(Aktiv(2)).empty());
  EXPECT_EQ(Linjer(Hensat()), (TLinjer{{"Indkomstudligningskonto", 0, 0}}));
  ExpectBalance();
}

TEST_F(Statements, DebtsShowPositiveAndTheEquityIsWhatIsLeft) {
  Kontant(Kunde().Kontanter, "Kasse", 5000, 4000, 0);
  Kontant<TDivKapObj>(Kunde().AndenGaeld, "Lån", 3000, 1000, 0);
  Kontant<TDivKapObj>(Kunde().AndenGaeld, "", 0, 0, 0);  // empty: no line
  Formue();
  EXPECT_EQ(Linjer(Aktiv(11)), (TLinjer{{"Kasse", 5000, 4000}}));
  EXPECT_EQ(Linjer(Gaeld(3)), (TLinjer{{"Lån", 3000, 1000}}));
  EXPECT_EQ(Egenkapital().GetValue(1), 2000);
  EXPECT_EQ(Egenkapital().GetValue(2), 3000);
  EXPECT_EQ(Linjer(EgenUdenHenlag()), (TLinjer{{"Egenkapital ekskl. henlæggelser", 2000, 3000}}));
  ExpectBalance();
}

// ---- Capital explanation ----

TEST_F(Statements, NoMovementsGiveTheOpeningEquityAloneAndNoMessage) {
  Kontant(Kunde().Kontanter, "Kasse", 500, 500, 500);
  Kunde().GetExAarTal().SetTal(1, 28, 500);
  SetExYearKap(true);
  Begge();
  EXPECT_EQ(Linjer(KapNode(0)), (TLinjer{{"Egenkapital primo", 500, 500}}));
  for (uint8_t nr : {1, 2}) EXPECT_TRUE(Linjer(KapNode(nr)).empty());
  for (uint8_t nr : {0, 1}) EXPECT_TRUE(Linjer(Forbrug(nr)).empty());
  EXPECT_TRUE(Linjer(Indtaegter()).empty());
  EXPECT_EQ(Linjer(KapNode(4)), (TLinjer{{"Egenkapital ultimo", 500, 500}}));
  EXPECT_EQ(KapNode(2).GetValue(1), 500);
  EXPECT_TRUE(Beskeder().empty());
  EXPECT_EQ(Rod.KapFor->Person, 1);
}

TEST_F(Statements, UntaxedIncomeUnderPrincipleOneIsARegulationWithItsCounterLine) {
  TUbeskattetObj& u = NyPost<TUbeskattetObj>(Kunde().UbeskattetIndkomst);
  u.SetTekst("Gevinst");
  u.AndelPerson1 = 100;
  u.VurdPrincip = 1;
  u.SetBeloeb(1, 2000);
  Begge();
  EXPECT_EQ(Linjer(KapNode(1)), (TLinjer{{"Gevinst", 2000, 0}}));
  EXPECT_EQ(Linjer(Forbrug(1)), (TLinjer{{"Gevinst", -2000, 0}}));
  EXPECT_EQ(KapNode(4).GetValue(1), KapNode(0).GetValue(1));
  EXPECT_TRUE(Beskeder().empty());
}

TEST_F(Statements, ASharesPriceAdjustmentByItsValuationPrinciple) {
  TAktieObj& a = NyPost<TAktieObj>(Kunde().Aktier);
  a.SetTekst("Aktie");
  a.AndelPerson1 = 100;
  a.SetBeloeb11(2, 700);  // last year's closing adjustment, as entered
  const std::string tekst = "Realiseret og urealiseret kursregulering, aktier";
  for (uint8_t princip : {1, 2}) {
    SCOPED_TRACE(int(princip));
    a.VurdPrincip = princip;
    NyeTraeer();
    Begge();
    const TLinjer reg = Linjer(KapNode(1)), ind = Linjer(Indtaegter());
    const TLinjer linje = {{tekst, 0, 700}};
    EXPECT_EQ(reg, princip == 1 ? linje : TLinjer());
    EXPECT_EQ(ind, princip == 2 ? linje : TLinjer());
  }
}

TEST_F(Statements, WithheldTaxUnderTheTaxesAndTheComputedConsumptionAssessedBTaxOnlyUnderTheTaxes) {
  TLonIndkObj& l = NyPost<TLonIndkObj>(Kunde().GetPerson(1).LonIndkomster);
  l.SkNr = 202;
  l.SetTekst("Løn");
  l.SetIndkomst(1, 10000);
  l.SetAZedi(1, 3000);
  Kunde().GetPerson(1).BZedi->SetBeloeb(1, 1, 400);
  Begge();
  const TLinjer skatter = Linjer(Skatter(1));
  ASSERT_EQ(skatter.size(), 2u);
  EXPECT_EQ(skatter[0].Nu, -3000);
  EXPECT_EQ(skatter[1].Nu, -400);
  EXPECT_FALSE(skatter[0].Tekst.empty());
  const TLinjer forbrug = Linjer(Forbrug(1));
  ASSERT_EQ(forbrug.size(), 1u);
  EXPECT_EQ(forbrug[0], (TLinje{skatter[0].Tekst, 3000, 0}));
  EXPECT_TRUE(Linjer(Skatter(2)).empty());
}

TEST_F(Statements, AClosingEquityOffByOneKroneIsShownExactly) {
  Bank(0, 0).SetNettorente(1, -1);  // an expense the income statement would explain
  Begge();
  const std::vector<std::string> b = Beskeder();
  ASSERT_EQ(b.size(), 1u);
  const std::string pad(14, ' ');
  EXPECT_EQ(b[0], "Egenkapital ultimo: Der er en difference!\r\n\r\n"
                  "Kapitalforklaring: " + pad + "1\r\n"
                  "Balance:            " + pad + "0\r\n"
                  "Difference:         " + pad + "1");

  // With ExYearKap on, last year's closing equity is checked too, for accounts carried forward
  // from last year's file (only they hold the start of last year); this year's difference, told
  // already and unchanged, is not told again.
  SetExYearKap(true);
  Kunde().GetExAarTal().SetTal(1, 28, -2);
  NyeTraeer();
  Begge();
  EXPECT_TRUE(Beskeder().empty()) << "not carried forward: last year is not compared";
  Kunde().OverfoertFraVersion = 180;
  NyeTraeer();
  Begge();
  const std::vector<std::string> c = Beskeder();
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0].substr(0, c[0].find('\r')), "Egenkapital ultimo sidste år: Der er en difference!");
  EXPECT_NE(c[0].find("Difference:         " + std::string(13, ' ') + "-2"), std::string::npos) << c[0];
}

// The joint statement and each person's find the same difference: one notice a round, none for
// an unchanged difference, one again when it changed or came back.
TEST_F(Statements, AnEquityDifferenceIsToldOncePerRoundAndChange) {
  TBankMlmObj& bank = Bank(0, 0);
  struct {
    const char* Name;
    double Rente;  // an expense the income statement would explain; 0: no difference
    size_t Told;
  } const rounds[] = {
      {"first output", -1, 1}, {"same figures", -1, 0}, {"changed difference", -3, 1},
      {"difference gone", 0, 0}, {"difference back", -3, 1},
  };
  for (const auto& r : rounds) {
    SCOPED_TRACE(r.Name);
    bank.SetNettorente(1, r.Rente);
    S.Notices.NewRound();
    for (uint8_t person : {0, 1, 2}) {
      NyeTraeer();
      Begge(person);
    }
    EXPECT_EQ(Beskeder().size(), r.Told);
  }
}

// Cash, a shared bank account and a listed consumption, moving in both years: every capital
// explanation ends where its balance sheet does.
TEST_F(Statements, ACoupleBuiltForEachPersonAndBothIsConsistent) {
  Kontant(Kunde().Kontanter, "Kasse", 800, 500, 300, 50);
  Bank(800, -500, -100, 50);
  Kontant(Kunde().Privatforbrug, "Bil", 1000, 0, 0, 50);
  Kunde().GetExAarTal().SetTal(1, 28, 100);
  Kunde().GetExAarTal().SetTal(2, 28, 100);
  SetExYearKap(true);
  for (uint8_t person : {1, 2, 0}) {
    SCOPED_TRACE(int(person));
    NyeTraeer();
    Begge(person);
    ExpectKapitalLigBalance();
    EXPECT_EQ(KapNode(0).GetValue(2), person == 0 ? 200 : 100);
  }
  EXPECT_TRUE(Beskeder().empty());
}

// Wages with their labour-market contribution, as the shell builds the statements: the persons'
// income statements feed the capital explanation, whose withheld contribution is the tax that
// takes the contribution back out of the income. Person 1's contribution has a relief of 1000,
// which leaves 1000 to get back; last year person 1 earned 200000 with 16000 withheld.
TEST_F(Statements, WagesWithTheirContributionLeaveTheCapitalExplanationAtTheEquity) {
  const auto loen = [&](uint8_t p, double nu, double amNu, double ex, double amEx) {
    TLonIndkObj& l = NyPost<TLonIndkObj>(Kunde().GetPerson(p).LonIndkomster);
    l.SkNr = 202;
    l.SetTekst("Løn");
    l.SetIndkomst(1, nu);
    l.SetAMBidrag(1, amNu);
    l.SetIndkomst(2, ex);
    l.SetAMBidrag(2, amEx);
  };
  loen(1, 300000, 24000, 200000, 16000);
  loen(2, 100000, 8000, 0, 0);
  Tal(1, spAMAar, 24000);
  Tal(1, spAMBidragLempelse, 1000);
  Tal(1, spBruttoZediSmRest, -1000);
  Tal(2, spAMAar, 8000);
  Kunde().GetExAarTal().SetTal(1, 3, 16000);
  // The net pay went into each person's own account, last year's too.
  Bank(460000, 184000, 0, 100);
  Bank(92000, 0, 0, 0);
  SetExYearKap(true);
  for (uint8_t person : {1, 2, 0}) {
    SCOPED_TRACE(int(person));
    NyeTraeer();
    SomSkallen(person);
    ExpectKapitalLigBalance();
    if (person != 2) {
      EXPECT_EQ(Linjer(Skatter(1)), (TLinjer{{"Indeholdt/pålignet AM-bidrag", -24000, -16000},
                                             {"Beregnet tilgodehavende AM-bidrag dette år", 1000, 0}}));
    }
    if (person != 1) {
      EXPECT_EQ(Linjer(Skatter(2)), (TLinjer{{"Indeholdt/pålignet AM-bidrag", -8000, 0}}));
    }
  }
  EXPECT_EQ(Egenkapital().GetValue(1), 460000 + 92000 + 1000);
  EXPECT_TRUE(Beskeder().empty());
  EXPECT_EQ(Kunde().AarTal->GetTal(1, 40), 1000);  // the relief, for next year's withheld amount
}

// A researcher's wage (SK 334) with its contribution, for a person without the researcher
// scheme: the computation takes neither the wage nor its contribution, and the statements leave
// both out as it does, so the capital explanation ends at the equity with the contribution the
// computation took, and no difference of a contribution that is not there is told.
TEST_F(Statements, AResearchersWageOutsideTheSchemeLeavesTheCapitalExplanationAtTheEquity) {
  const auto loen = [&](int16_t sk, double nu, double am, double azedi) {
    TLonIndkObj& l = NyPost<TLonIndkObj>(Kunde().GetPerson(1).LonIndkomster);
    l.SkNr = sk;
    l.SetTekst("Løn " + std::to_string(sk));
    l.SetIndkomst(1, nu);
    l.SetAMBidrag(1, am);
    l.SetAZedi(1, azedi);
  };
  loen(202, 300000, 24000, 0);
  loen(334, 100000, 8000, 0);
  Tal(1, spAMAar, 24000);
  Bank(300000 - 24000 + 100000 - 8000, 0, 0, 100);
  SomSkallen(1);
  ExpectKapitalLigBalance();
  EXPECT_TRUE(Beskeder().empty()) << Beskeder().front();
  EXPECT_EQ(Linjer(Skatter(1)), (TLinjer{{"Indeholdt/pålignet AM-bidrag", -24000, 0}}));
}

// A partnership closed with a gain of 20000, of which 18000 is taxed as recaptured depreciation
// in capital income: the taxed income holds the 18000, the wealth does not, so the closing line
// takes them back out and the capital explanation ends at the balance sheet's equity.
TEST_F(Statements, APartnershipsRecapturedDepreciationLeavesTheCapitalExplanationAtTheEquity) {
  TAnpartObj& a = NyPost<TAnpartObj>(Kunde().Anparter);
  a.SetTekst("K/S Vind");
  a.AndelPerson1 = 100;
  a.Type = 2;
  a.SetBeloeb7(1, 20000);
  SomSkallen(1);
  ExpectKapitalLigBalance();
  const std::vector<TLinje> indtaegter = Linjer(Indtaegter());
  EXPECT_NE(std::find(indtaegter.begin(), indtaegter.end(), TLinje{"Genvundne afskrivninger", -18000, 0}),
            indtaegter.end());
  EXPECT_TRUE(Beskeder().empty());
}

TEST_F(Statements, ComparisonFiguresOfPersonOneAndOnlyFigure40ForTheCouple) {
  Virksomhed(0, 0).SetTekst("Firma");
  Kontant(Kunde().Kontanter, "Kasse", 0, 700, 0);
  Kontant(Kunde().Privatforbrug, "Ferie", 900, 800, 0);
  Felt("0431", 1, 100);
  Felt("1003", 1, 11);
  Felt("1004", 1, 12);
  Felt("1006", 1, 13);
  Felt("0539", 1, 5);
  Felt("0540", 1, 6);
  Tal(1, spUdlSkat424, 1);
  Tal(1, spUdlSkat424 + 4, 2);
  Tal(1, spUdlBidrag1, 3);
  Tal(1, spUdlBidrag2, 4);
  Tal(1, spAMBidragLempelse, 2400);
  Tal(2, spAMBidragLempelse, 1200);
  TExAarTalObj& ex = Kunde().GetExAarTal();
  ex.SetTal(1, 42, 42);
  ex.SetTal(1, 43, 43);
  ex.SetTal(1, 44, 44);
  Begge(1);
  const TExAarTalObj& aar = *Kunde().AarTal;
  const struct {
    int Item;
    double Vaerdi;
  } forventet[] = {{28, 700}, {29, 100}, {30, 11}, {31, 12}, {32, 16}, {33, 7},  {34, 11},
                   {40, 2400}, {41, 543}, {42, -700}, {43, 42}, {44, 43}, {45, 44}};
  for (const auto& f : forventet) EXPECT_EQ(aar.GetTal(1, f.Item), f.Vaerdi) << f.Item;
  for (int item = 28; item <= 45; ++item) EXPECT_EQ(aar.GetTal(2, item), 0) << item;

  Kunde().AarTal = std::make_unique<TExAarTalObj>();
  NyeTraeer();
  Begge(0);
  for (uint8_t p : {1, 2})
    for (int item = 0; item < cExAarTalAntal; ++item)
      EXPECT_EQ(Kunde().AarTal->GetTal(p, item), item == 40 ? (p == 1 ? 2400 : 1200) : 0) << int(p) << " " << item;
}

TEST_F(Statements, TheCapitalExplanationRefusesWithoutTheBalanceSheetOfItsPerson) {
  std::vector<double> foer;
  Aftryk(*Rod.KapFor, foer);
  const auto refuses = [&] {
    try {
      Kapital(1);
      return false;
    } catch (const Exception& e) {
      EXPECT_NE(std::string(e.what()).find("formueopgørelsen"), std::string::npos) << e.what();
      return true;
    }
  };
  EXPECT_TRUE(refuses());
  Formue(2);  // another person's
  EXPECT_TRUE(refuses());
  std::vector<double> efter;
  Aftryk(*Rod.KapFor, efter);
  EXPECT_EQ(foer, efter);
  EXPECT_EQ(Rod.KapFor->Person, -1);
  EXPECT_EQ(Kunde().AarTal->GetTal(1, 28), 0);
  Rod.ForOpg->ClearValues();
  Formue(1);
  EXPECT_FALSE(refuses());
}

TEST_F(Statements, UnreadableTaxDataRaiseAndLeaveTheCapitalTree) {
  Formue();
  const struct {
    std::string Fil;
    const char* Tekst;
  } cases[] = {{" \t", "Det er ikke muligt at læse data fra Skattemodulet"},
               {"/nonexistent/kunde.kun", "Fatal fejl:  Kunde = NIL under overførsel fra skat!"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Fil);
    S.KundeFil = c.Fil;
    try {
      BuildKapitalForklaring(S, 1, R, Rod, nullptr);
      ADD_FAILURE() << "no exception";
    } catch (const TReadZediException& e) {
      EXPECT_EQ(std::string(e.what()), c.Tekst);
    }
    EXPECT_TRUE(Linjer(KapNode(0)).empty());
    EXPECT_EQ(Rod.KapFor->Person, -1);
  }
}

}  // namespace formuekapitaltest
