// The summaries: the person split, the row list's reading and writing, the slot guard, and the
// sums and checks of the bank accounts and the plain amount kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <type_traits>

#include "accounts/core/prkonst.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/records/bank.h"
#include "base/prompt.h"

namespace {

// ---- The person split ----

TEST(FordelBeloeb, SplitsRoundsAndAddsUp) {
  struct Case {
    double Amount, Share, P0, P1, P2;
  };
  const Case cases[] = {
      {1001, 50, 1001, 501, 500},        {-1001, 50, -1001, -501, -500}, {1000.4, 50, 1000, 500, 500},
      {1000, 100, 1000, 1000, 0},        {1000, 0, 1000, 0, 1000},       {100001, 33, 100001, 33000, 67001},
      {-0.4, 50, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Amount << " at " << c.Share);
    const double got[] = {FordelBeloeb(0, c.Amount, c.Share), FordelBeloeb(1, c.Amount, c.Share),
                          FordelBeloeb(2, c.Amount, c.Share)};
    EXPECT_EQ(got[0], c.P0);
    EXPECT_EQ(got[1], c.P1);
    EXPECT_EQ(got[2], c.P2);
    for (double g : got) EXPECT_FALSE(g == 0 && std::signbit(g)) << "a zero comes back as plus zero";
  }
  EXPECT_EQ(FordelBeloeb(3, 1001, 50), 0);
  EXPECT_EQ(FordelBeloebDecimaler(3, 2, 1001, 50), 0);
}

TEST(FordelBeloeb, WithDecimalsKeepsThemAndAddsUp) {
  EXPECT_DOUBLE_EQ(FordelBeloebDecimaler(0, 2, 1000.25, 50), 1000.25);
  EXPECT_DOUBLE_EQ(FordelBeloebDecimaler(1, 2, 1000.25, 50), 500.13);
  EXPECT_DOUBLE_EQ(FordelBeloebDecimaler(2, 2, 1000.25, 50), 500.12);
}

// ---- A summary's rows ----

TEST(SumListe, ReadingPastTheEndGivesZeroAndAddsNoRowWritingAddsThem) {
  TSumLikvidMidlObj sum;
  sum.SetFormuePrimo(0, 2, 5);
  ASSERT_EQ(sum.GetCount(), 3);
  EXPECT_EQ(sum.GetFormuePrimo(1, 7), 0);
  EXPECT_EQ(sum.GetTekst(7), "");
  EXPECT_EQ(sum.GetCount(), 3);
  sum.SetFormueUltimo(2, 7, 9);
  EXPECT_EQ(sum.GetCount(), 8);
  EXPECT_EQ(sum.GetFormueUltimo(2, 7), 9);
  EXPECT_EQ(sum.GetFormueUltimo(2, 5), 0);
  EXPECT_EQ(sum.GetFormuePrimo(0, 2), 5);
}

TEST(SumListe, APersonOrRowOutsideItsRangeRaises) {
  TSumBankMlmObj sum;
  EXPECT_THROW(sum.GetFormuePrimo(3, 0), ERangeError);
  EXPECT_THROW(sum.SetFormuePrimo(3, 0, 1), ERangeError);
  EXPECT_THROW(sum.GetFormuePrimo(0, -1), ERangeError);
  EXPECT_EQ(sum.GetCount(), 0);
}

TEST(SumListe, ARowCopiesOnlyIntoItsOwnClass) {
  TSumFremmedKapRecObj r;
  r.SetTekst("Lån");
  r.Set(TSumFremmedKapRecObj::SelvangivelseRente, 2, -300);
  auto c = r.CreateCopy();
  auto& k = dynamic_cast<TSumFremmedKapRecObj&>(*c);
  EXPECT_EQ(k.GetTekst(), "Lån");
  EXPECT_EQ(k.Get(TSumFremmedKapRecObj::SelvangivelseRente, 2), -300);
  TSumLikvidMidlRecObj other;
  EXPECT_THROW(r.CopyTo(other), EInvalidCast);
}

// ---- The sums of a customer ----

class Summer : public ::testing::Test {
protected:
  void SetUp() override { S.CurrentPRKunde = std::make_unique<TPrvdPRKundeObj>(); }

  // A new record after the list's placeholder.
  template <class Rec>
  Rec& Ny(std::unique_ptr<TObjList>& liste, uint8_t andel = 50) {
    if (liste->GetCount() == 0) liste->Add(new Rec);
    auto* r = new Rec;
    r->AndelPerson1 = andel;
    liste->Add(r);
    return *r;
  }
  TBankMlmObj& Bank(uint8_t type = 1) {
    TBankMlmObj& b = Ny<TBankMlmObj>(S.Kunde().BankKonti);
    b.Type = type;
    return b;
  }

  TPRStandarderScope Standarder;
  TPRKundeSession S;
  std::shared_ptr<TScriptedPrompt> Script = std::make_shared<TScriptedPrompt>();
  TPromptOverride PromptScope{Script};
};

TEST_F(Summer, AListOfOnlyItsPlaceholderGivesAnEmptySummary) {
  S.Kunde().Kontanter->Add(new TKontantObj);
  S.SumKontanter = std::make_unique<TSumLikvidMidlObj>();
  BeregnKontanter(S, false);
  EXPECT_EQ(S.SumKontanter->GetCount(), 0);
  EXPECT_EQ(S.SumKontanter->GetFormueUltimo(0, 0), 0);
  EXPECT_EQ(S.SumKontanter->GetFormueUltimo(0, 1), 0);
}

TEST_F(Summer, RunningTwiceGivesTheSameRows) {
  Ny<TKontantObj>(S.Kunde().Kontanter).SetBeloeb(1, 1001);
  Ny<TKontantObj>(S.Kunde().Kontanter).SetBeloeb(1, 3);
  S.SumKontanter = std::make_unique<TSumLikvidMidlObj>();
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    BeregnKontanter(S, false);
    EXPECT_EQ(S.SumKontanter->GetCount(), 3);
    EXPECT_EQ(S.SumKontanter->GetFormueUltimo(0, 0), 1004);
    EXPECT_EQ(S.SumKontanter->GetFormueUltimo(1, 0), 503);
    EXPECT_EQ(S.SumKontanter->GetFormueUltimo(2, 0), 501);
  }
}

TEST_F(Summer, ASummationNeedsItsSummaries) {
  Ny<TKontantObj>(S.Kunde().Kontanter);
  EXPECT_ANY_THROW(BeregnKontanter(S, false));
  S.SumKontanter = std::make_unique<TSumLikvidMidlObj>();
  EXPECT_ANY_THROW(BeregnKontanter(S, true));
}

// ---- The slot guard ----

TEST_F(Summer, AGuardLeavesAFilledSlotFilledAndRefilled) {
  Ny<TKontantObj>(S.Kunde().Kontanter).SetBeloeb(1, 10);
  S.SumKontanter = std::make_unique<TSumLikvidMidlObj>();
  S.SumKontanter->SetFormueUltimo(0, 5, 99);  // an earlier run's row
  TSumLikvidMidlObj* form = S.SumKontanter.get();
  {
    TSumSlotGuard<TSumLikvidMidlObj> g(S.SumKontanter);
    BeregnKontanter(S, false);
    EXPECT_EQ(&*g, form);
  }
  ASSERT_EQ(S.SumKontanter.get(), form);
  EXPECT_EQ(form->GetCount(), 2);
  EXPECT_EQ(form->GetFormueUltimo(0, 1), 10);
}

TEST_F(Summer, AGuardFreesWhatItCreatedAlsoWhenAnExceptionPasses) {
  {
    TSumSlotGuard<TSumLikvidMidlObj> g(S.SumKontanter);
    EXPECT_NE(S.SumKontanter, nullptr);
  }
  EXPECT_EQ(S.SumKontanter, nullptr);
  try {
    TSumSlotGuard<TSumLikvidMidlObj> g(S.SumKontanter);
    g->SetFormuePrimo(0, 1, 1);
    throw std::runtime_error("inside");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(S.SumKontanter, nullptr);
}

// ---- Bank accounts ----

TEST_F(Summer, BankSumsSplitInterestBySpecificationOrSignAndYear) {
  TBankMlmObj& a = Bank();
  a.SetSaldo(1, 1001);
  a.SetSaldo(2, 0);
  a.SetSaldo(3, 7);
  a.SetNettorente(1, -1234);
  a.SetNettorente(2, 40);
  TBankMlmObj& b = Bank();
  b.RenterSpecificeret = 1;
  b.Renter->SetRenteindtaegt(1, 300);
  b.Renter->SetRenteudgift(1, 100);
  b.SetNettorente(1, 999);
  Bank();  // net interest 0
  S.SumBankMlm = std::make_unique<TSumBankMlmObj>();
  S.SumBankMlmEx = std::make_unique<TSumBankMlmObj>();
  BeregnBankMlm(S, true);
  const TSumBankMlmObj& n = *S.SumBankMlm;
  EXPECT_EQ(n.GetFormuePrimo(0, 1), 0);
  EXPECT_EQ(n.GetFormueRegulering(1, 1), 501);
  EXPECT_EQ(n.GetSelvangivelseRenteudgift(0, 1), 1234);
  EXPECT_EQ(n.GetSelvangivelseRenteudgift(2, 1), 617);
  EXPECT_EQ(n.GetSelvangivelseRenteindtaegt(0, 2), 300);
  EXPECT_EQ(n.GetSelvangivelseRenteudgift(0, 2), 100);
  EXPECT_EQ(n.GetSelvangivelseRenteudgift(0, 3), 0);
  EXPECT_FALSE(std::signbit(n.GetSelvangivelseRenteudgift(0, 3)));
  const TSumBankMlmObj& e = *S.SumBankMlmEx;
  EXPECT_EQ(e.GetFormuePrimo(0, 1), 7);
  EXPECT_EQ(e.GetFormueUltimo(0, 1), 0);
  EXPECT_EQ(e.GetFormueRegulering(0, 1), -7);
  EXPECT_EQ(e.GetSelvangivelseRenteindtaegt(1, 1), 20);
  for (uint8_t p = 1; p <= 2; ++p) EXPECT_EQ(n.GetFormueUltimo(p, 0), n.GetFormueUltimo(p, 1)) << int(p);
  EXPECT_EQ(n.GetSelvangivelseRenteudgift(1, 0) + n.GetSelvangivelseRenteudgift(2, 0),
            n.GetSelvangivelseRenteudgift(0, 0));
}

TEST_F(Summer, NetInterestSummaryKeepsDecimalsOnPersonZero) {
  Bank().SetNettorente(1, 10.25);
  TBankMlmObj& b = Bank();
  b.SetNettorente(1, -0.5);
  b.SetNettorente(2, 3.125);
  S.SumBankRnt = std::make_unique<TSumBankRntObj>();
  BeregnBankRnt(S);
  EXPECT_EQ(S.SumBankRnt->GetNettorenteDetteAar(0, 1), 10.25);
  EXPECT_EQ(S.SumBankRnt->GetNettorenteDetteAar(0, 0), 9.75);
  EXPECT_EQ(S.SumBankRnt->GetNettorenteSidsteAar(0, 0), 3.125);
  EXPECT_EQ(S.SumBankRnt->GetNettorenteDetteAar(1, 1), 0);
}

TEST_F(Summer, StudentLoanWithPositiveInterestInBothYearsIsToldTwice) {
  TBankMlmObj& l = Bank(2);
  l.SetNettorente(1, 5);
  l.SetNettorente(2, 6);
  Bank(1).SetNettorente(1, 5);
  EXPECT_FALSE(KontrollerStudielaanRente(S, 1, true));
  ASSERT_EQ(Script->Messages.size(), 2u);
  EXPECT_EQ(Script->Messages[0], "For Studielån fra SUstyrelsen_skal renteudgiften angives negativt");
  EXPECT_FALSE(KontrollerStudielaanRente(S, 1, false));
  EXPECT_TRUE(KontrollerStudielaanRente(S, 2, true));
  EXPECT_TRUE(KontrollerStudielaanRente(S, 9, true));
  l.SetNettorente(2, -6);
  EXPECT_FALSE(KontrollerStudielaanRente(S, 1, true));
  EXPECT_EQ(Script->Messages.size(), 3u);
  EXPECT_TRUE(ErStudielaan(S, 1));
  EXPECT_FALSE(ErStudielaan(S, 3));
  EXPECT_FALSE(ErRenteSpecificeret(S, 3));
}

TEST_F(Summer, NetInterestFromTheSpecificationClearsAStudentLoansIncome) {
  TBankMlmObj& l = Bank(2);
  l.RenterSpecificeret = 1;
  l.Renter->SetRenteindtaegt(1, 50);
  l.Renter->SetRenteudgift(1, 80);
  l.Renter->SetRenteindtaegt(2, 20);
  TBankMlmObj& k = Bank(1);
  k.RenterSpecificeret = 1;
  k.Renter->SetRenteindtaegt(1, 50);
  k.Renter->SetRenteudgift(2, 30);
  TBankMlmObj& u = Bank(1);
  u.SetNettorente(1, 77);  // not specified: left alone
  BeregnAlleNettorenter(S);
  EXPECT_EQ(l.Renter->GetRenteindtaegt(1), 0);
  EXPECT_EQ(l.GetNettorente(1), -80);
  EXPECT_EQ(l.GetNettorente(2), 0);
  EXPECT_EQ(k.GetNettorente(1), 50);
  EXPECT_EQ(k.GetNettorente(2), -30);
  EXPECT_EQ(u.GetNettorente(1), 77);
}

TEST_F(Summer, LastYearsNetInterestSeedsOnlyACarriedOverUnspecifiedAccount) {
  TBankMlmObj& a = Bank();
  a.Overfoert = 1;
  a.SetNettorente(2, -50);
  TBankMlmObj& b = Bank();
  b.SetNettorente(2, -50);
  TBankMlmObj& c = Bank();
  c.Overfoert = 1;
  c.SetNettorente(2, 25);
  for (int32_t i = 1; i <= 4; ++i) KopierSidsteAarsNettorente(S, i);
  EXPECT_EQ(a.Renter->GetRenteudgift(2), 50);
  EXPECT_EQ(a.Renter->GetRenteindtaegt(2), 0);
  EXPECT_TRUE(b.Renter->IsEmpty());
  EXPECT_EQ(c.Renter->GetRenteindtaegt(2), 25);
}

// ---- Line deletion, bank and the plain kinds ----

TEST_F(Summer, ALineWithABalanceOfTheYearBeforeLastCannotBeDeleted) {
  TRKundeObj& k = S.Kunde();
  TBankMlmObj& b = Bank();
  b.SetTekst("Giro");
  b.SetSaldo(3, 1);
  Bank().SetSaldo(2, 1);
  struct Kind {
    const char* Navn;
    std::unique_ptr<TObjList>* Liste;
    bool (*Kan)(const TPRKundeSession&, int32_t);
  };
  const Kind kinds[] = {{"Kontant", &k.Kontanter, CanDeleteKontant},
                        {"Tilgodehavende", &k.Tilgodehavender, CanDeleteTilgodehavende},
                        {"AndenGaeld", &k.AndenGaeld, CanDeleteAndenGaeld}};
  for (const Kind& kind : kinds) {
    TKontantObj& r = kind.Liste == &k.Kontanter ? Ny<TKontantObj>(*kind.Liste) : Ny<TDivKapObj>(*kind.Liste);
    r.SetTekst("Linje");
    r.SetBeloeb(3, 2);
    (kind.Liste == &k.Kontanter ? Ny<TKontantObj>(*kind.Liste) : Ny<TDivKapObj>(*kind.Liste)).SetBeloeb(1, 4);
  }
  const std::string besked = "Linien (Linje) kan ikke slettes,\rda der er data til kapitalforklaringen fra sidste år";
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.Navn);
    Script->Messages.clear();
    EXPECT_FALSE(kind.Kan(S, 1));
    ASSERT_EQ(Script->Messages.size(), 1u);
    EXPECT_EQ(Script->Messages[0], besked);
    EXPECT_TRUE(kind.Kan(S, 2));
    EXPECT_FALSE(kind.Kan(S, 3));
    EXPECT_FALSE(kind.Kan(S, -1));
    EXPECT_EQ(Script->Messages.size(), 1u);
  }
  Script->Messages.clear();
  EXPECT_FALSE(CanDeleteBankMlm(S, 1));
  ASSERT_EQ(Script->Messages.size(), 1u);
  EXPECT_EQ(Script->Messages[0], "Linien (Giro) kan ikke slettes,\rda der er data til kapitalforklaringen fra sidste år");
  EXPECT_TRUE(CanDeleteBankMlm(S, 2));
  EXPECT_FALSE(CanDeleteBankMlm(S, 3));
  EXPECT_EQ(Script->Messages.size(), 1u);
}

// ---- The plain amount kinds ----

TEST_F(Summer, PlainKindsTakeTheirColumnsSignsAndPrinciples) {
  TRKundeObj& k = S.Kunde();
  // A line of List: principle, amounts 1 and 2, and its capital income or tax of a year.
  auto linje = [&](auto* art, std::unique_ptr<TObjList>& liste, uint8_t princip, double b1, double b2, int aar,
                   double ekstra, uint8_t andel = 50) {
    using Rec = std::remove_pointer_t<decltype(art)>;
    Rec& r = Ny<Rec>(liste, andel);
    r.VurdPrincip = princip;
    r.SetBeloeb(1, b1);
    r.SetBeloeb(2, b2);
    if constexpr (std::is_same_v<Rec, TDivKapObj>) r.SetKapitalIndk(aar, ekstra);
    else r.SetAfgift(aar, ekstra);
  };
  TDivKapObj* divKap = nullptr;
  TUbeskattetObj* ubeskattet = nullptr;
  linje(divKap, k.Tilgodehavender, 1, 500, 0, 1, 20);
  linje(divKap, k.Tilgodehavender, 2, 800, 600, 2, 11);
  linje(divKap, k.AndenGaeld, 2, 10000, 12000, 1, -300, 100);
  linje(ubeskattet, k.UbeskattetIndkomst, 1, 1001, 0, 1, 99);
  linje(ubeskattet, k.UbeskattetIndkomst, 2, 200, 0, 1, 10);
  TKontantObj& f = Ny<TKontantObj>(k.Privatforbrug);
  f.SetBeloeb(1, 40);
  f.SetBeloeb(2, 70);
  S.SumTilgodehavender = std::make_unique<TSumFremmedKapObj>();
  S.SumTilgodehavenderEx = std::make_unique<TSumFremmedKapObj>();
  S.SumAndenGaeld = std::make_unique<TSumFremmedKapObj>();
  S.SumUbeskattet = std::make_unique<TSumUbeskattetObj>();
  S.SumForbrug = std::make_unique<TSumForbrugObj>();
  S.SumForbrugEx = std::make_unique<TSumForbrugObj>();
  BeregnTilgodehavender(S, true);
  BeregnAndenGaeld(S, false);
  BeregnUbeskattet(S, false);
  BeregnForbrug(S, true);
  const TSumFremmedKapObj& t = *S.SumTilgodehavender;
  const TSumFremmedKapObj& g = *S.SumAndenGaeld;
  const TSumUbeskattetObj& ub = *S.SumUbeskattet;
  struct Cell {
    const char* Navn;
    double Got, Want;
  };
  const Cell cells[] = {
      {"receivable left out: its row", t.GetFormueUltimo(0, 1), 0},
      {"receivable left out: its interest", t.GetSelvangivelseRente(0, 1), 0},
      {"receivable included", t.GetFormueUltimo(0, 2), 800},
      {"receivable total", t.GetFormueUltimo(0, 0), 800},
      {"receivable movement", t.GetFormueRegulering(1, 2), 100},
      {"receivable last year", S.SumTilgodehavenderEx->GetSelvangivelseRente(0, 2), 11},
      {"debt ultimo", g.GetFormueUltimo(0, 1), -10000},
      {"debt primo", g.GetFormuePrimo(0, 1), -12000},
      {"debt movement", g.GetFormueRegulering(0, 1), 2000},
      {"debt interest as entered", g.GetSelvangivelseRente(1, 1), -300},
      {"debt person 2 at share 100", g.GetFormueUltimo(2, 1), 0},
      {"untaxed 1 income", ub.GetIndkomst(1, 1), 501},
      {"untaxed 1 tax", ub.GetAfgift(0, 1), 99},
      {"untaxed 1 capital regulation", ub.GetKapitalregulering(2, 1), 500},
      {"untaxed 1 income and capital", ub.GetIndkomstKapitalforklaring(0, 1), 0},
      {"untaxed 2 income", ub.GetIndkomst(0, 2), 200},
      {"untaxed 2 tax", ub.GetAfgift(0, 2), 10},
      {"untaxed 2 capital regulation", ub.GetKapitalregulering(0, 2), 0},
      {"untaxed 2 income and capital", ub.GetIndkomstKapitalforklaring(0, 2), 200},
      {"untaxed total income", ub.GetIndkomst(0, 0), 1201},
      {"consumption this year", S.SumForbrug->GetForbrug(0, 1), 40},
      {"consumption last year", S.SumForbrugEx->GetForbrug(0, 1), 70},
  };
  for (const Cell& c : cells) EXPECT_EQ(c.Got, c.Want) << c.Navn;
  EXPECT_EQ(t.GetCount(), 3);
  EXPECT_FALSE(std::signbit(g.GetFormueUltimo(2, 1)));
}

}  // namespace
