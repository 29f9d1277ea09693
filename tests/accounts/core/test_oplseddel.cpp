// The information slips kept as account records: saving a slip record into the wage, benefit,
// jubilee and untaxed-income lists and loading it back, deleting and renumbering, the search for
// identical slips, the benefit check and the tests by which the forms find slip records.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/bank.h"
#include "accounts/core/records/indkomst.h"
#include "accounts/core/records/sknrtabeller.h"
#include "accounts/core/summaries/oplseddel.h"
#include "base/prompt.h"
#include "base/tpstring.h"
#include "posttestutil.h"

namespace {

class OplSeddel : public ::testing::Test, protected TBeskedSkript {
protected:
  void SetUp() override { S.CurrentPRKunde = std::make_unique<TPrvdPRKundeObj>(); }

  TPersonObj& P(int p = 1) { return S.Kunde().GetPerson(p); }
  // A slip record with Beloeb by point code: {this year, last year}.
  static TOplSeddel Seddel(const std::map<int, std::pair<double, double>>& beloeb, bool direktoer = false) {
    TOplSeddel s;
    InitOplysningspunkter(s);
    for (int r = 1; r <= TOplSeddel::Antal; ++r) s.Punkt(r).Kode = GetOplSedPkt(r);
    s.Direktoer = direktoer ? 1 : 0;
    for (const auto& [kode, b] : beloeb) {
      TOplPunkt& p = s.Punkt(GetOplSedPos(static_cast<uint8_t>(kode)));
      p.Set(1, b.first);
      p.Set(2, b.second);
    }
    return s;
  }
  void Gem(const TOplSeddel& s, uint8_t p, uint16_t n) {
    TOplSeddelHoved h;
    GemOplysningsseddel(S, s, h, p, n);
  }
  TOplSeddel Hent(uint8_t p, uint16_t n) {
    TOplSeddel s;
    TOplSeddelHoved h;
    HentOplysningsseddel(S, s, h, p, n);
    return s;
  }
  std::vector<const TLonIndkObj*> Loen(int p = 1) {
    std::vector<const TLonIndkObj*> v;
    const auto& l = P(p).LonIndkomster;
    for (int i = 1; i < l->GetCount(); ++i) v.push_back(static_cast<const TLonIndkObj*>(l->GetItem(i)));
    return v;
  }
  const TLonIndkObj* LoenAf(int kode, int p = 1) {
    for (const TLonIndkObj* l : Loen(p))
      if (l->OplSeddelFelt == kode) return l;
    return nullptr;
  }

  TPRKundeSession S;
};

TEST_F(OplSeddel, AnAIncomeSlipIsOneWageRecordOfSk202AndLoadsBackTheSame) {
  Gem(Seddel({{13, {300000, 0}}, {15, {90000, 0}}, {16, {24000, 0}}}), 1, 1);
  ASSERT_EQ(Loen().size(), 1u);
  const TLonIndkObj& l = *Loen()[0];
  EXPECT_EQ(l.SkNr, 202);
  EXPECT_EQ(l.OplSeddelNr, 1);
  EXPECT_EQ(l.GetIndkomst(1), 300000);
  EXPECT_EQ(l.GetAZedi(1), 90000);
  EXPECT_EQ(l.GetAMBidrag(1), 24000);
  EXPECT_EQ(l.GetTekst(), "A-indkomst, hvoraf der skal betales AM-bidrag mv.");
  const TOplSeddel s = Hent(1, 1);
  EXPECT_EQ(s.Punkt(1).Get(1), 300000);
  EXPECT_EQ(s.Punkt(cOplRaekkeAZedi).Get(1), 90000);
  EXPECT_EQ(s.Punkt(cOplRaekkeAMBidrag).Get(1), 24000);
  EXPECT_EQ(s.Punkt(cOplRaekkeAZedi).Kode, 15);
  for (int r = 1; r <= TOplSeddel::Antal; ++r) {
    if (r == 1 || r == cOplRaekkeAZedi || r == cOplRaekkeAMBidrag) continue;
    EXPECT_EQ(s.Punkt(r).Beloeb, (std::array<double, 2>{})) << r;
  }
  // Saving again replaces the records instead of adding to them.
  Gem(s, 1, 1);
  EXPECT_EQ(Loen().size(), 1u);
}

TEST_F(OplSeddel, TheATaxGoesWithOneIncomeRecordPerYear) {
  struct TCase {
    const char* Name;
    std::map<int, std::pair<double, double>> Punkter;
    // Point code of the record -> its A-tax this year and last year.
    std::map<int, std::pair<double, double>> AZedi;
  };
  const TCase cases[] = {
      {"141 alone carries it", {{141, {50000, 0}}, {15, {8000, 0}}}, {{141, {8000, 0}}}},
      {"13 before 14", {{13, {100, 0}}, {14, {200, 0}}, {15, {30, 0}}}, {{13, {30, 0}}, {14, {0, 0}}}},
      {"14 alone last year", {{13, {100, 0}}, {14, {0, 200}}, {15, {30, 40}}}, {{13, {30, 0}}, {14, {0, 40}}}},
      {"A-tax without any income stays on 13", {{15, {70, 0}}}, {{13, {70, 0}}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SetUp();
    Gem(Seddel(c.Punkter), 1, 1);
    ASSERT_EQ(Loen().size(), c.AZedi.size());
    for (const auto& [kode, azedi] : c.AZedi) {
      const TLonIndkObj* l = LoenAf(kode);
      ASSERT_NE(l, nullptr) << kode;
      EXPECT_EQ(l->GetAZedi(1), azedi.first) << kode;
      EXPECT_EQ(l->GetAZedi(2), azedi.second) << kode;
    }
    const TOplSeddel s = Hent(1, 1);
    EXPECT_EQ(s.Punkt(cOplRaekkeAZedi).Get(1), c.Punkter.count(15) ? c.Punkter.at(15).first : 0);
    EXPECT_EQ(s.Punkt(cOplRaekkeAZedi).Get(2), c.Punkter.count(15) ? c.Punkter.at(15).second : 0);
  }
}

TEST_F(OplSeddel, TheDirectorMarkSendsFreeDwellingToSk210AndComesBack) {
  for (bool direktoer : {true, false}) {
    SCOPED_TRACE(direktoer);
    SetUp();
    Gem(Seddel({{50, {60000, 0}}, {53, {2000, 0}}}, direktoer), 1, 1);
    ASSERT_NE(LoenAf(50), nullptr);
    EXPECT_EQ(LoenAf(50)->SkNr, direktoer ? 210 : 229);
    EXPECT_EQ(LoenAf(53)->SkNr, 229);
    EXPECT_EQ(Hent(1, 1).Direktoer, direktoer ? 1 : 0);
  }
}

TEST_F(OplSeddel, EachKindOfPointGoesToItsListWithTheHeader) {
  auto& u = NyPost<TUbeskattetObj>(S.Kunde().UbeskattetIndkomst);
  u.SetTekst("typed in");
  TOplSeddel s = Seddel({{19, {3000, 2000}}, {69, {50000, 0}}, {70, {10000, 0}}, {71, {500, 0}}, {48, {700, 0}}});
  TOplSeddelHoved h;
  h.SENr = 12345678;
  h.BilagNr = 7;
  h.HarNote = 1;
  h.Noter->Add("en note");
  GemOplysningsseddel(S, s, h, 2, 1);
  const auto& g = *static_cast<const TPersGoderObj*>(P(2).PersGoder->GetItem(1));
  EXPECT_EQ(g.GetIndkomst(1), 3000);
  EXPECT_EQ(g.GetIndkomst(2), 2000);
  EXPECT_EQ(g.SENr, 12345678);
  EXPECT_EQ(g.Bilag, 7);
  ASSERT_TRUE(g.Noter);
  EXPECT_EQ(g.Noter->GetString(0), "en note");
  const auto& j = *static_cast<const TJubiIndkObj*>(P(2).JubiIndkomster->GetItem(1));
  EXPECT_EQ(j.GetIndkomst(1), 50000);
  EXPECT_EQ(j.GetHerafPension(1), 10000);
  EXPECT_EQ(j.GetHerafTingsgaver(1), 500);
  ASSERT_EQ(S.Kunde().UbeskattetIndkomst->GetCount(), 3);
  const auto& ub = *static_cast<const TUbeskattetObj*>(S.Kunde().UbeskattetIndkomst->GetItem(2));
  EXPECT_EQ(ub.AndelPerson1, 0);  // person 2
  EXPECT_EQ(ub.GetBeloeb(1), 700);
  EXPECT_EQ(P(2).LonIndkomster->GetCount(), 0);
  // Back again, header and all; the other person sees nothing of it.
  TOplSeddelHoved h2;
  TOplSeddel t;
  HentOplysningsseddel(S, t, h2, 2, 1);
  EXPECT_EQ(t.Punkt(cOplRaekkeBil).Beloeb, (std::array<double, 2>{3000, 2000}));
  EXPECT_EQ(t.Punkt(cOplRaekkeTingsgaver).Get(1), 500);
  EXPECT_EQ(t.Punkt(12).Get(1), 700);
  EXPECT_EQ(h2.SENr, 12345678);
  EXPECT_EQ(h2.Noter->GetString(0), "en note");
  EXPECT_TRUE(IngenPunktMedBeggeAar(Hent(1, 1)));
  EXPECT_EQ(Hent(1, 1).Punkt(12).Get(1), 0);
}

TEST_F(OplSeddel, ASavedSlipKeepsItsCarriedMarkAndItsUntaxedPrinciple) {
  Gem(Seddel({{13, {100, 100}}, {48, {5, 0}}}), 1, 1);
  ASSERT_NE(LoenAf(13), nullptr);
  const_cast<TLonIndkObj*>(LoenAf(13))->Overfoert = 1;
  auto* ub = static_cast<TUbeskattetObj*>(S.Kunde().UbeskattetIndkomst->GetItem(1));
  const uint8_t andet = ub->VurdPrincip == 1 ? 2 : 1;
  ub->VurdPrincip = andet;
  EXPECT_TRUE(OplysningsseddelErOverfoert(S, 1, 1));
  Gem(Hent(1, 1), 1, 1);
  EXPECT_EQ(LoenAf(13)->Overfoert, 1);
  EXPECT_EQ(static_cast<TUbeskattetObj*>(S.Kunde().UbeskattetIndkomst->GetItem(1))->VurdPrincip, andet);
  EXPECT_EQ(OplysningsseddelPrincip(S, 1, 1), andet);
  EXPECT_EQ(OplysningsseddelPrincip(S, 1, 2), 0);
}

TEST_F(OplSeddel, AnEmptySlipWritesNothing) {
  Gem(Seddel({}), 1, 1);
  EXPECT_EQ(P().LonIndkomster->GetCount(), 0);
  EXPECT_EQ(S.Kunde().UbeskattetIndkomst->GetCount(), 0);
  EXPECT_EQ(HoejesteOplysningsseddelNr(S, 1), 1);
}

TEST_F(OplSeddel, DeletingSlip2Of3RenumbersThe3rdAndLeavesTheOtherPersonAlone) {
  for (uint16_t n = 1; n <= 3; ++n) Gem(Seddel({{13, {n * 1000.0, 0}}, {48, {n * 1.0, 0}}}), 1, n);
  Gem(Seddel({{13, {9, 0}}}), 2, 3);
  auto& typed = NyPost<TLonIndkObj>(P(1).LonIndkomster);
  typed.SetIndkomst(1, 42);
  EXPECT_EQ(HoejesteOplysningsseddelNr(S, 1), 3);
  SletOplysningsseddel(S, 1, 2);
  EXPECT_EQ(HoejesteOplysningsseddelNr(S, 1), 2);
  EXPECT_EQ(Hent(1, 1).Punkt(1).Get(1), 1000);
  EXPECT_EQ(Hent(1, 2).Punkt(1).Get(1), 3000);
  EXPECT_EQ(Hent(1, 2).Punkt(12).Get(1), 3);
  EXPECT_EQ(Loen().size(), 3u);  // slips 1 and 2 and the typed line
  EXPECT_EQ(HoejesteOplysningsseddelNr(S, 2), 3);
  EXPECT_EQ(Hent(2, 3).Punkt(1).Get(1), 9);
}

TEST_F(OplSeddel, IdenticalSlipsAreThoseWithTheSameThisYearAmountsAndAPointOfBothYears) {
  struct TCase {
    const char* Name;
    std::map<int, std::pair<double, double>> A, B;
    bool Ens;
  };
  const TCase cases[] = {
      {"this year only never matches", {{13, {100, 0}}}, {{13, {100, 0}}}, false},
      {"only one of them has a point of both years", {{13, {100, 50}}}, {{13, {100, 0}}}, false},
      {"equal this-year amounts with a point of both years", {{13, {100, 50}}, {19, {7, 0}}},
       {{13, {100, 1}}, {19, {7, 0}}}, true},
      {"1|23 is not 12|3", {{13, {1, 5}}, {14, {23, 0}}}, {{13, {12, 5}}, {14, {3, 0}}}, false},
      {"different amounts", {{13, {100, 5}}}, {{13, {101, 5}}}, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SetUp();
    Gem(Seddel(c.A), 1, 1);
    Gem(Seddel(c.B), 2, 1);
    TOplSeddelNr a, b;
    EXPECT_EQ(FindEnsOplysningssedler(S, a, b), c.Ens);
    if (c.Ens) {
      EXPECT_EQ(std::set<int>({a.Person, b.Person}), (std::set<int>{1, 2}));
      EXPECT_EQ(a.Nr, 1);
      EXPECT_EQ(b.Nr, 1);
    }
  }
}

TEST_F(OplSeddel, BenefitsAboveTheAIncomeFailTheCheck) {
  struct TCase {
    double A, Bil, Kost, BilSidsteAar;
    bool Ok;
  };
  for (const TCase& c : {TCase{40000, 30000, 20000, 0, false}, TCase{50000, 30000, 20000, 0, true},
                         TCase{50000, 0, 0, 90000, true}, TCase{0, 1, 0, 0, false}}) {
    SCOPED_TRACE(c.A);
    TOplSeddel s = Seddel({{13, {c.A, 0}}, {19, {c.Bil, c.BilSidsteAar}}, {21, {c.Kost, 0}}});
    EXPECT_EQ(KontrolPersonalegoder(s, false), c.Ok);
    EXPECT_TRUE(Beskeder().empty());
    EXPECT_EQ(KontrolPersonalegoder(s, true), c.Ok);
    if (!c.Ok) {
      EXPECT_EQ(Beskeder(), std::vector<std::string>{
                                "Summen af personalegoder kan ikke overstige\r\nA-indkomst i oplysningspunkt 13"});
    }
  }
}

TEST_F(OplSeddel, TheFormsFindTheRecordsOfASlip) {
  Gem(Seddel({{13, {1, 0}}, {19, {1, 0}}, {69, {1, 0}}, {48, {1, 0}}}), 1, 1);
  NyPost<TLonIndkObj>(P().LonIndkomster);
  EXPECT_TRUE(ErLonPaaOplysningsseddel(S, 1, 1));
  EXPECT_FALSE(ErLonPaaOplysningsseddel(S, 1, 2));
  EXPECT_FALSE(ErLonPaaOplysningsseddel(S, 1, 3));  // past the end
  EXPECT_FALSE(ErLonPaaOplysningsseddel(S, 2, 1));
  EXPECT_TRUE(ErPersGodePaaOplysningsseddel(S, 1, 1));
  EXPECT_TRUE(ErJubilaeumPaaOplysningsseddel(S, 1, 1));
  EXPECT_TRUE(ErUbeskattetPaaOplysningsseddel(S, 1));
  EXPECT_FALSE(ErUbeskattetPaaOplysningsseddel(S, 2));
  EXPECT_FALSE(ErUbeskattetPaaOplysningsseddel(S, -1));
}

TEST_F(OplSeddel, TheLockedPointsAndThePersonShares) {
  for (int r = 1; r <= TOplSeddel::Antal; ++r) {
    EXPECT_EQ(ErLaastTekstPunkt(r), r == 4 || r == 5 || r == 6 || r == 13) << r;
    EXPECT_EQ(ErLaastBeloebPunkt(r), r == 6) << r;
  }
  EXPECT_EQ(OplSeddelAndel(1), 100);
  EXPECT_EQ(OplSeddelAndel(2), 0);
  EXPECT_EQ(OplSeddelPerson(0), 2);
  EXPECT_EQ(OplSeddelPerson(40), 1);
  EXPECT_EQ(TrimBlanks(Seddel({}).Punkt(1).Tekst), Seddel({}).Punkt(1).Tekst);
}

}  // namespace
