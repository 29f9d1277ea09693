// The summaries of properties, mortgages, assets and partnership shares: their updates, the
// capped letting deductions, the forms' tests and line guards, and the person split's totals.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "accounts/core/prkonst.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/records/anpart.h"
#include "accounts/core/records/ejendom.h"
#include "accounts/core/records/prioritet.h"
#include "base/prompt.h"

namespace {

// A summary whose getter by column is open, for the totals check.
template <class L>
struct TAabenSum : L {
  using L::Get;
};

template <class L>
std::unique_ptr<L> Aaben() {
  return std::make_unique<TAabenSum<L>>();
}

class FormueSummer : public ::testing::Test {
protected:
  void SetUp() override { S.CurrentPRKunde = std::make_unique<TPrvdPRKundeObj>(); }

  // A new record after the list's placeholder.
  template <class Rec>
  static Rec& NyPost(TObjList& liste, uint8_t andel = 100) {
    if (liste.GetCount() == 0) liste.Add(new Rec);
    auto* r = new Rec;
    r->AndelPerson1 = andel;
    liste.Add(r);
    return *r;
  }
  // A line after the list's placeholder.
  template <class Linje>
  static Linje& NyLinje(TObjList& liste, double nu, double ex = 0) {
    if (liste.GetCount() == 0) liste.Add(new Linje);
    auto* l = new Linje;
    if constexpr (std::is_same_v<Linje, TTilAfgObj>) {
      l->SetTilAfgang(1, nu);
      l->SetTilAfgang(2, ex);
    } else {
      l->SetBeloeb(1, nu);
      l->SetBeloeb(2, ex);
    }
    liste.Add(l);
    return *l;
  }
  TEjendomObj& Ejendom(uint8_t andel = 100) { return NyPost<TEjendomObj>(*S.Kunde().Ejendomme, andel); }
  TPrioritetObj& Prioritet(uint8_t type = 1, uint8_t andel = 100) {
    TPrioritetObj& p = NyPost<TPrioritetObj>(*S.Kunde().Prioriteter, andel);
    p.Type = type;
    return p;
  }
  TAktivObj& Aktiv(uint8_t andel = 100) { return NyPost<TAktivObj>(*S.Kunde().Aktiver, andel); }
  TAnpartObj& Anpart(uint8_t type, uint8_t andel = 100) {
    TAnpartObj& a = NyPost<TAnpartObj>(*S.Kunde().Anparter, andel);
    a.Type = type;
    return a;
  }

  // Row 0 of persons 1 and 2 adds up to person 0 in every column of a split summary.
  template <class L>
  static void ExpectTotalerGaarOp(const L& sum, const char* navn) {
    const auto* aaben = dynamic_cast<const TAabenSum<L>*>(&sum);
    ASSERT_NE(aaben, nullptr) << navn << ": made by Aaben";
    for (int k = 0; k < typename L::Raekke().Kolonner(); ++k) {
      SCOPED_TRACE(testing::Message() << navn << " column " << k);
      const auto get = [&](uint8_t p) { return aaben->Get(k, p, 0); };
      EXPECT_EQ(get(1) + get(2), get(0));
    }
  }

  TPRStandarderScope Standarder;
  TPRKundeSession S;
  std::shared_ptr<TScriptedPrompt> Script = std::make_shared<TScriptedPrompt>();
  TPromptOverride PromptScope{Script};
};

const std::string cBund = "Bundfradraget kan ikke overstige kr. ";
const std::string cRest = "Restfradraget kan ikke overstige kr. ";
std::string Graense(const char* tal) { return std::string(15 - std::string(tal).size(), ' ') + tal; }

// ---- Properties ----

TEST_F(FormueSummer, ASoldPropertyLosesItsValueAndGainsBySaleLessStartAndAdditions) {
  TEjendomObj& solgt = Ejendom(50);
  solgt.VurdPrincip = 1;
  solgt.SetEjendomsvaerdi(1, 1300000);
  solgt.SetEjendomsvaerdi(2, 1200000);
  TAnskSalgObj& a = *solgt.AnskSalg;
  a.IBrug = 1;
  a.TilAfgSpecificeret = 1;
  a.SetSalgssum(1, 1500000);
  a.SetAnskaffelsessum(2, 1000000);
  NyLinje<TTilAfgObj>(*a.TilAfgLinjer, 30000, 1);
  NyLinje<TTilAfgObj>(*a.TilAfgLinjer, 20000, 2);
  TEjendomObj& urørt = Ejendom();
  urørt.AnskSalg->SetAnskaffelsessum(1, 777);
  urørt.AnskSalg->BeregnetAvance = 5;
  urørt.AnskSalg->SetTilAfgang(1, 9);
  TEjendomObj& ejet = Ejendom();
  ejet.AnskSalg->IBrug = 1;
  ejet.AnskSalg->SetAnskaffelsessum(2, 400);
  ejet.AnskSalg->SetTilAfgang(1, 50);
  ejet.AnskSalg->BeregnetAvance = 3;
  OpdaterEjendomme(S);
  EXPECT_EQ(a.GetTilAfgang(1), 50000);
  EXPECT_EQ(a.GetTilAfgang(2), 3);
  EXPECT_EQ(solgt.GetEjendomsvaerdi(1), 0);
  EXPECT_EQ(a.GetAnskaffelsessum(1), 0);
  EXPECT_EQ(a.BeregnetAvance, 450000);
  EXPECT_EQ(urørt.AnskSalg->GetAnskaffelsessum(1), 777) << "no purchase/sale data: left alone";
  EXPECT_EQ(urørt.AnskSalg->BeregnetAvance, 5);
  EXPECT_EQ(ejet.AnskSalg->GetAnskaffelsessum(1), 450);
  EXPECT_EQ(ejet.AnskSalg->BeregnetAvance, 0);

  S.SumEjendomme = Aaben<TSumEjendomObj>();
  BeregnEjendomme(S, false);
  const TSumEjendomObj& sum = *S.SumEjendomme;
  EXPECT_EQ(sum.GetFormueUltimo(0, 1), 0);
  EXPECT_EQ(sum.GetFormuePrimo(0, 1), 1200000);
  EXPECT_EQ(sum.GetLikvidBevaegelse(0, 1), 1450000);
  EXPECT_EQ(sum.GetLikvidBevaegelse(1, 1), 725000);
  EXPECT_EQ(sum.GetKapitalRegulering(0, 1), 300000) << "itemised additions are not subtracted";
  a.TilAfgSpecificeret = 0;
  BeregnEjendomme(S, false);
  EXPECT_EQ(sum.GetKapitalRegulering(0, 1), 250000);
  ExpectTotalerGaarOp(sum, "property");
}

TEST_F(FormueSummer, ThePropertyValueFollowsTheValuationPrincipleAndTheShare) {
  TEjendomObj& vurderet = Ejendom(33);
  vurderet.VurdPrincip = 1;
  vurderet.SetEjendomsvaerdi(1, 100001);
  vurderet.SetEjendomsvaerdi(3, 80000);
  TEjendomObj& anskaffet = Ejendom(50);
  anskaffet.VurdPrincip = 2;
  anskaffet.SetEjendomsvaerdi(1, 999);
  anskaffet.AnskSalg->SetAnskaffelsessum(1, 600);
  anskaffet.AnskSalg->SetAnskaffelsessum(2, 500);
  anskaffet.AnskSalg->SetAvance(2, 41);
  TEjendomObj& fradrag = Ejendom();
  fradrag.SetFradragKapitalIndk(1, 3000);
  S.SumEjendomme = Aaben<TSumEjendomObj>();
  S.SumEjendommeSidsteAar = Aaben<TSumEjendomObj>();
  BeregnEjendomme(S, true);
  const TSumEjendomObj& nu = *S.SumEjendomme;
  const TSumEjendomObj& ex = *S.SumEjendommeSidsteAar;
  EXPECT_EQ(nu.GetFormueUltimo(0, 1), 100001);
  EXPECT_EQ(nu.GetFormueUltimo(1, 1), 33000);
  EXPECT_EQ(nu.GetFormueUltimo(2, 1), 67001);
  EXPECT_EQ(ex.GetFormuePrimo(0, 1), 80000) << "last year starts with the amounts of index 3";
  EXPECT_EQ(nu.GetFormueUltimo(0, 2), 600);
  EXPECT_EQ(nu.GetFormueRegulering(2, 2), 50);
  EXPECT_EQ(ex.GetSelvangivelseEjendomSalg(1, 2), 21);
  EXPECT_EQ(nu.GetSelvangivelseUdlejning(0, 3), -3000) << "not rented out, a deduction in capital income";
  EXPECT_EQ(nu.GetFormueUltimo(0, 0), 100601);
  EXPECT_EQ(S.SumUdlejning, nullptr);
  ExpectTotalerGaarOp(nu, "property");
  ExpectTotalerGaarOp(ex, "property last year");
}

TEST_F(FormueSummer, AnEmptyPropertyListGivesSummariesWithoutRows) {
  S.Kunde().Ejendomme->Add(new TEjendomObj);
  S.SumEjendomme = Aaben<TSumEjendomObj>();
  S.SumAnskSalg = std::make_unique<TSumAnskSalgObj>();
  S.SumEjendomme->SetFormuePrimo(0, 3, 1);  // an earlier run's row
  BeregnEjendomme(S, false);
  BeregnAnskSalg(S);
  EXPECT_EQ(S.SumEjendomme->GetCount(), 0);
  EXPECT_EQ(S.SumAnskSalg->GetCount(), 0);
  EXPECT_FALSE(HarEjendomme(S));
  dynamic_cast<TEjendomObj&>(*S.Kunde().Ejendomme->GetItem(0)).SetTekst("Pladsholder");
  EXPECT_TRUE(HarEjendomme(S)) << "the placeholder counts too";
}

struct TBundfradragCase {
  const char* Navn;
  uint8_t Type;
  double Indtaegt, Bund, Rest;
  double BundEfter, RestEfter;
  std::vector<std::string> Beskeder;
};

TEST_F(FormueSummer, LettingDeductionsAreCappedByTypeAndIncomeWithTheirMessages) {
  const TBundfradragCase cases[] = {
      {"summer house", 3, 10000, 9000, 2000, 7000, 1200,
       {cBund + Graense("7.000"), cRest + Graense("1.200")}},
      {"villa", 1, 5000, 6000, 0, 5000, 0, {cBund + Graense("5.000")}},
      {"flat keeps no remainder, untold", 2, 5000, 4000, 700, 4000, 0, {}},
      {"summer house within both limits", 3, 20000, 7000, 5200, 7000, 5200, {}},
      {"summer house, little income", 3, 5000, 6000, 100, 5000, 0, {cBund + Graense("5.000"), cRest + Graense("0")}},
  };
  for (const TBundfradragCase& c : cases) {
    SCOPED_TRACE(c.Navn);
    S.Kunde().Ejendomme->Clear(true);
    TEjendomObj& e = Ejendom();
    e.Type = c.Type;
    e.Udlejes = 1;
    TUdlejObj& u = *e.Udlejning;
    NyLinje<TUdlejIndtaegtObj>(*u.Indtaegter, c.Indtaegt);
    u.SetBeloeb1(1, c.Bund);
    u.SetBeloeb2(1, c.Rest);
    u.SetBeloeb1(2, 99999);
    OpdaterEjendomme(S);
    Script->Messages.clear();
    KontrolBundfradrag(S, 1, true);
    EXPECT_EQ(u.GetBeloeb1(1), c.BundEfter);
    EXPECT_EQ(u.GetBeloeb2(1), c.RestEfter);
    EXPECT_EQ(u.GetBeloeb1(2), 99999) << "last year is not capped";
    EXPECT_EQ(Script->Messages, c.Beskeder);
  }
  Script->Messages.clear();
  TUdlejObj& u = *SumPost<TEjendomObj>(*S.Kunde().Ejendomme, 1).Udlejning;
  u.SetBeloeb1(1, 8000);
  KontrolBundfradrag(S, 1, false);
  EXPECT_EQ(u.GetBeloeb1(1), 5000) << "capped without a message";
  EXPECT_TRUE(Script->Messages.empty());
}

TEST_F(FormueSummer, ARentedPlotSwitchesToActualExpensesWithoutStandardDeductions) {
  TEjendomObj& grund = Ejendom();
  grund.Type = 4;
  TUdlejObj& u = *grund.Udlejning;
  u.SetValg(1, 1);
  u.SetBeloeb1(1, 3000);
  u.SetBeloeb1(2, 2000);
  u.SetBeloeb2(2, 100);
  KontrolBundfradrag(S, 1, true);
  EXPECT_EQ(u.GetValg(1), 0);
  EXPECT_EQ(u.GetBeloeb1(1), 0);
  EXPECT_EQ(u.GetBeloeb1(2), 0);
  EXPECT_EQ(u.GetBeloeb2(2), 0);
  EXPECT_TRUE(Script->Messages.empty());
  EXPECT_TRUE(BundfradragIkkeTilladt(S, 1));
  EXPECT_TRUE(RestfradragIkkeTilladt(S, 1));
  grund.Type = 3;
  EXPECT_FALSE(BundfradragIkkeTilladt(S, 1));
  EXPECT_FALSE(RestfradragIkkeTilladt(S, 1));
  EXPECT_FALSE(RestfradragIkkeTilladt(S, 2)) << "past the end";
}

struct TUdlejCase {
  const char* Navn;
  uint8_t Type, Valg;
  double Indtaegt, Udgift, EjFradrag, Bund, Rest;
  double Udgifter, Resultat, Fradrag, Overskud, Bundfradrag, Underskud;
};

TEST_F(FormueSummer, TheLettingSummaryTakesTheMethodsDeductionAndSplitsOnlySome) {
  const TUdlejCase cases[] = {
      {"actual expenses: not deductible counts in expenses only", 1, 0, 10000, 3000, 1000, 500, 0, 4000, 6000, 3000,
       7000, 0, 0},
      {"expenses above income", 1, 0, 2000, 4000, 1000, 0, 0, 5000, -3000, 4000, 0, 0, 3000},
      {"summer house standard deduction with remainder", 3, 1, 10000, 800, 0, 7000, 1200, 800, 9200, 8200, 1800,
       8200, 0},
      {"villa standard deduction ignores a remainder", 1, 1, 10000, 0, 0, 4000, 1000, 0, 10000, 4000, 6000, 4000, 0},
  };
  for (const TUdlejCase& c : cases) {
    SCOPED_TRACE(c.Navn);
    S.Kunde().Ejendomme->Clear(true);
    TEjendomObj& e = Ejendom(50);
    e.Type = c.Type;
    e.Udlejes = 1;
    TUdlejObj& u = *e.Udlejning;
    u.SetValg(1, c.Valg);
    u.SetValg(2, c.Valg == 1 ? 0 : 1);  // last year's choice is not used
    NyLinje<TUdlejIndtaegtObj>(*u.Indtaegter, c.Indtaegt, c.Indtaegt);
    NyLinje<TUdlejUdgiftObj>(*u.Udgifter, c.Udgift, c.Udgift);
    NyLinje<TUdlejUdgiftObj>(*u.Udgifter, c.EjFradrag, c.EjFradrag).EjFradrag = 1;
    for (int y = 1; y <= 2; ++y) {
      u.SetBeloeb1(y, c.Bund);
      u.SetBeloeb2(y, c.Rest);
    }
    OpdaterEjendomme(S);
    EXPECT_EQ(u.GetSumUdgifter(1), c.Udgift);
    EXPECT_EQ(u.GetSumEjFradrag(2), c.EjFradrag);
    S.SumUdlejning = std::make_unique<TSumUdlejObj>();
    S.SumUdlejningSidsteAar = std::make_unique<TSumUdlejObj>();
    BeregnUdlej(S, 1, true);
    for (const TSumUdlejObj* sum : {S.SumUdlejning.get(), S.SumUdlejningSidsteAar.get()}) {
      EXPECT_EQ(sum->GetIndtaegter(0, 1), c.Indtaegt);
      EXPECT_EQ(sum->GetUdgifter(0, 1), c.Udgifter);
      EXPECT_EQ(sum->GetResultat(0, 1), c.Resultat);
      EXPECT_EQ(sum->GetSelvangivelseFradrag(0, 1), c.Fradrag);
      EXPECT_EQ(sum->GetSelvangivelseOverskud(0, 1), c.Overskud);
      EXPECT_EQ(sum->GetBundfradrag(0, 1), c.Bundfradrag);
      EXPECT_EQ(sum->GetUnderskud(0, 1), c.Underskud);
      EXPECT_EQ(sum->GetResultat(1, 1) + sum->GetResultat(2, 1), c.Resultat);
    }
    const TSumUdlejObj& nu = *S.SumUdlejning;
    EXPECT_EQ(nu.GetSelvangivelseOverskud(1, 1) + nu.GetSelvangivelseOverskud(2, 1), c.Overskud);
    EXPECT_EQ(nu.GetUnderskud(1, 1), 0) << "the deficit stays with person 0";
    EXPECT_EQ(S.SumUdlejningSidsteAar->GetIndtaegter(1, 1), 0) << "last year splits only the result";

    // The property summary takes the surplus, the deduction and the deficit, split.
    S.SumUdlejning.reset();
    S.SumUdlejningSidsteAar.reset();
    S.SumEjendomme = Aaben<TSumEjendomObj>();
    S.SumEjendommeSidsteAar = Aaben<TSumEjendomObj>();
    BeregnEjendomme(S, true);
    EXPECT_EQ(S.SumUdlejning, nullptr) << "the borrowed letting summaries are freed";
    EXPECT_EQ(S.SumUdlejningSidsteAar, nullptr);
    const TSumEjendomObj& ej = *S.SumEjendommeSidsteAar;
    EXPECT_EQ(ej.GetSelvangivelseUdlejning(0, 1), c.Overskud);
    EXPECT_EQ(ej.GetUnderskud(1, 1) + ej.GetUnderskud(2, 1), c.Underskud);
    EXPECT_EQ(S.SumEjendomme->GetBundfradrag(0, 0), c.Bundfradrag);
  }
}

TEST_F(FormueSummer, AFormsLettingSummaryIsUsedAndLeftInPlace) {
  TEjendomObj& e = Ejendom();
  e.Udlejes = 1;
  NyLinje<TUdlejIndtaegtObj>(*e.Udlejning->Indtaegter, 900);
  OpdaterEjendomme(S);
  S.SumUdlejning = std::make_unique<TSumUdlejObj>();
  TSumUdlejObj* form = S.SumUdlejning.get();
  S.SumEjendomme = Aaben<TSumEjendomObj>();
  BeregnEjendomme(S, false);
  EXPECT_EQ(S.SumUdlejning.get(), form);
  EXPECT_EQ(form->GetIndtaegter(0, 1), 900);
}

TEST_F(FormueSummer, AcquisitionAndAdditionSummariesHoldPersonZeroInRowZero) {
  for (int i = 1; i <= 3; ++i) {
    TAnskSalgObj& a = *Ejendom(50).AnskSalg;
    a.SetAnskaffelsessum(2, 1001 * i);
    a.SetAnskaffelsessum(1, 2001 * i);
    a.SetTilAfgang(1, 10 * i);
    a.SetTilAfgang(2, 20 * i);
    a.BeregnetAvance = 7;
    if (i == 2) a.SetSalgssum(1, 1);
  }
  S.SumAnskSalg = std::make_unique<TSumAnskSalgObj>();
  BeregnAnskSalg(S);
  const TSumAnskSalgObj& sum = *S.SumAnskSalg;
  EXPECT_EQ(sum.GetFormuePrimo(0, 0), 6006);
  EXPECT_EQ(sum.GetFormueUltimo(0, 0), 12006);
  EXPECT_EQ(sum.GetFormueRegulering(0, 0), 6000);
  EXPECT_EQ(sum.GetAvanceTab(0, 0), 7) << "only the property sold this year";
  EXPECT_EQ(sum.GetAvanceTab(0, 1), 0);
  EXPECT_EQ(sum.GetFormuePrimo(1, 1), 501);
  EXPECT_EQ(sum.GetFormuePrimo(2, 1), 500);
  EXPECT_EQ(sum.GetFormuePrimo(1, 0), 0);
  EXPECT_EQ(sum.GetFormueUltimo(2, 0), 0);

  S.SumEjdTilAfg = std::make_unique<TSumTilAfgObj>();
  S.SumEjdTilAfg->SetTilAfgangNu(0, 5, 1);  // an earlier run's row
  BeregnTilAfg(S, 3);
  const TSumTilAfgObj& t = *S.SumEjdTilAfg;
  EXPECT_EQ(t.GetTilAfgangNu(0, 1), 0);
  EXPECT_EQ(t.GetTilAfgangEx(0, 2), 0);
  EXPECT_EQ(t.GetTilAfgangNu(0, 3), 30);
  EXPECT_EQ(t.GetTilAfgangEx(0, 3), 60);
  EXPECT_EQ(t.GetTilAfgangNu(0, 0), 30);
  EXPECT_EQ(t.GetTilAfgangEx(0, 0), 60);
  EXPECT_EQ(t.GetTilAfgangNu(0, 5), 0);
  EXPECT_TRUE(ErEjendomSolgt(S, 2) == false) << "sold, but the part holds no data";
  SumPost<TEjendomObj>(*S.Kunde().Ejendomme, 2).AnskSalg->IBrug = 1;
  EXPECT_TRUE(ErEjendomSolgt(S, 2));
  EXPECT_FALSE(ErEjendomSolgt(S, 4));
}

// ---- The opening line of a detail list ----

// A list of TTilAfgObj: the placeholder and lines with the given this-year amounts.
void Linjer(TObjList& l, std::initializer_list<double> nu) {
  l.Add(new TTilAfgObj);
  for (double v : nu) {
    auto* t = new TTilAfgObj;
    t->SetTilAfgang(1, v);
    l.Add(t);
  }
}

TEST_F(FormueSummer, TheOpeningLineIsTakenOverOnlyIntoOneEmptyLineOfACarriedOverRecord) {
  struct Case {
    const char* Navn;
    std::initializer_list<double> Linjer;
    uint8_t Overfoert;
    bool Udfyldt;
  };
  const Case cases[] = {{"one empty line, carried over", {0}, 1, true},
                        {"not carried over", {0}, 0, false},
                        {"the line holds data", {5}, 1, false},
                        {"two lines", {0, 0}, 1, false}};
  // Each detail form: its list, last year's amount and its opening routine.
  struct Form {
    const char* Navn;
    std::function<TObjList&()> Liste;
    std::function<void(uint8_t)> SaetOverfoert;
    std::function<void()> Aabn;
  };
  TEjendomObj& e = Ejendom();
  e.AnskSalg->SetTilAfgang(2, 123);
  TAktivObj& a = Aktiv();
  a.SetBeloeb3(2, 123);
  a.SetBeloeb4(2, 123);
  a.SetBeloeb5(2, 123);
  TAnpartObj& p = Anpart(2);
  p.SetBeloeb6(2, 123);
  const Form forms[] = {
      {"property additions", [&]() -> TObjList& { return *e.AnskSalg->TilAfgLinjer; },
       [&](uint8_t o) { e.AnskSalg->Overfoert = o; }, [&] { InitTilAfgFraPrimo(S, 1); }},
      {"asset additions", [&]() -> TObjList& { return *a.TilAfgLinjer; }, [&](uint8_t o) { a.Overfoert = o; },
       [&] { PrefillAktivTilAfgang(S, 1); }},
      {"asset capital movements", [&]() -> TObjList& { return *a.KapitalLinjer; }, [&](uint8_t o) { a.Overfoert = o; },
       [&] { PrefillAktivKapitalbevaegelser(S, 1); }},
      {"asset operating expenses", [&]() -> TObjList& { return *a.DriftLinjer; }, [&](uint8_t o) { a.Overfoert = o; },
       [&] { PrefillAktivDriftsudgifter(S, 1); }},
      {"partnership movements", [&]() -> TObjList& { return *p.Bevaegelser; }, [&](uint8_t o) { p.Overfoert = o; },
       [&] { OverfoerPrimoAnpart(S, 1); }}};
  for (const Form& f : forms)
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << f.Navn << ": " << c.Navn);
      f.Liste().Clear(true);
      Linjer(f.Liste(), c.Linjer);
      f.SaetOverfoert(c.Overfoert);
      f.Aabn();
      const auto& linje = SumPost<TTilAfgObj>(f.Liste(), 1);
      EXPECT_EQ(linje.GetTilAfgang(2), c.Udfyldt ? 123 : 0);
      EXPECT_EQ(linje.Overfoert, c.Udfyldt ? 1 : 0);
    }
  InitTilAfgFraPrimo(S, 9);  // past the end: nothing
  PrefillAktivTilAfgang(S, 0);
}

// ---- Mortgages ----

TEST_F(FormueSummer, MortgageInterestOfEitherSignGoesToItsOwnColumn) {
  Prioritet(1, 50).SetRenteudgift(1, -500);
  Prioritet(2, 50).SetRenteudgift(1, 1001);
  S.SumPrioriteter = Aaben<TSumPrioritetObj>();
  BeregnPrioriteter(S, false);
  const TSumPrioritetObj& sum = *S.SumPrioriteter;
  EXPECT_EQ(sum.GetSelvangivelseRenteudgift(0, 1), 0);
  EXPECT_EQ(sum.GetSelvangivelseRenteindtaegt(0, 1), 500);
  EXPECT_EQ(sum.GetSelvangivelseRenteindtaegt(1, 1), 250);
  EXPECT_EQ(sum.GetSelvangivelseRenteindtaegt(2, 1), 250);
  EXPECT_EQ(sum.GetSelvangivelseRenteudgift(1, 2), 501);
  EXPECT_EQ(sum.GetLikvidBevaegelse(0, 1), 500);
  EXPECT_FALSE(std::signbit(sum.GetFormueUltimo(0, 1))) << "no debt is plus zero";
  ExpectTotalerGaarOp(sum, "mortgage");
}

TEST_F(FormueSummer, ALoanRaisedOrRedeemedThisYearHasNoOpeningOrClosingDebt) {
  TPrioritetObj& optaget = Prioritet();
  optaget.SetRestgaeld(1, 995000);
  optaget.SetRestgaeld(2, 50000);
  optaget.Optag->SetBeloeb(1, 0, 1000000);
  optaget.Optag->SetBeloeb(1, 1, 980000);
  TPrioritetObj& indfriet = Prioritet();
  indfriet.SetRestgaeld(1, 7);
  indfriet.SetRestgaeld(2, 400000);
  indfriet.Indfri->SetBeloeb(1, 0, 400000);
  indfriet.Indfri->SetBeloeb(1, 1, 390000);
  TPrioritetObj& begge = Prioritet();
  begge.Optag->SetBeloeb(1, 0, 1000);
  begge.Optag->SetBeloeb(2, 1, 5);
  begge.SetRestgaeld(2, 800);
  OpdaterPrioriteter(S);
  EXPECT_EQ(optaget.GetRestgaeld(2), 0);
  EXPECT_EQ(indfriet.GetRestgaeld(1), 0);
  // Last year's raising wins: this year's amounts are erased, the opening debt stays.
  EXPECT_EQ(begge.Optag->GetBeloeb(1, 0), 0);
  EXPECT_EQ(begge.GetRestgaeld(2), 800);
  EXPECT_TRUE(ErLaanOptagetSidsteAar(S, 3));
  EXPECT_FALSE(ErLaanOptagetDetteAar(S, 3));
  EXPECT_TRUE(ErLaanOptagetDetteAar(S, 1));
  EXPECT_TRUE(ErLaanIndfrietDetteAar(S, 2));
  EXPECT_FALSE(ErLaanIndfrietSidsteAar(S, 2));
  EXPECT_FALSE(ErLaanOptagetDetteAar(S, 4));
  // The same for a redemption, by the test alone, which the forms rely on.
  indfriet.Indfri->SetBeloeb(2, 0, 1);
  EXPECT_FALSE(ErLaanIndfrietDetteAar(S, 2));
  EXPECT_EQ(indfriet.Indfri->GetBeloeb(1, 0), 0);
  EXPECT_EQ(indfriet.Indfri->GetBeloeb(1, 1), 0);
  EXPECT_TRUE(ErLaanIndfrietSidsteAar(S, 2));
  indfriet.Indfri->SetBeloeb(2, 0, 0);
  indfriet.Indfri->SetBeloeb(1, 0, 400000);
  indfriet.Indfri->SetBeloeb(1, 1, 390000);

  S.SumPrioriteter = Aaben<TSumPrioritetObj>();
  S.SumPriOptag = std::make_unique<TSumPriOptIndObj>();
  S.SumPriIndfri = std::make_unique<TSumPriOptIndObj>();
  BeregnPrioriteter(S, false);
  BeregnPriOptag(S);
  BeregnPriIndfri(S);
  EXPECT_EQ(S.SumPrioriteter->GetFormuePrimo(0, 1), 0);
  EXPECT_EQ(S.SumPrioriteter->GetKursreguleringOptagelse(0, 1), -20000);
  EXPECT_EQ(S.SumPrioriteter->GetKursreguleringIndfrielse(0, 2), 10000);
  EXPECT_EQ(S.SumPrioriteter->GetFormueUltimo(0, 2), 0);
  EXPECT_EQ(S.SumPriOptag->GetKurstab(0, 1), 20000);
  EXPECT_EQ(S.SumPriOptag->GetKursgevinst(0, 1), 0);
  EXPECT_EQ(S.SumPriIndfri->GetKursgevinst(0, 2), 10000);
  EXPECT_EQ(S.SumPriIndfri->GetKurstab(0, 2), 0);
  EXPECT_FALSE(std::signbit(S.SumPriIndfri->GetKurstab(0, 2)));
  EXPECT_EQ(S.SumPriIndfri->GetKursgevinst(0, 0), 10000);
}

TEST_F(FormueSummer, OnlyTheRaisingAndRedemptionLossesAreRounded) {
  TPrioritetObj& p = Prioritet();
  p.Optag->SetBeloeb(1, 0, 1000.6);
  p.Optag->SetBeloeb(1, 1, 1000);
  p.Indfri->SetBeloeb(1, 0, 100.25);
  p.Indfri->SetBeloeb(1, 1, 100);
  S.SumPriOptag = std::make_unique<TSumPriOptIndObj>();
  S.SumPriIndfri = std::make_unique<TSumPriOptIndObj>();
  BeregnPriOptag(S);
  BeregnPriIndfri(S);
  EXPECT_EQ(S.SumPriOptag->GetKurstab(0, 1), 1);
  EXPECT_DOUBLE_EQ(S.SumPriIndfri->GetKursgevinst(0, 1), 0.25);
}

struct TKursCase {
  const char* Navn;
  uint8_t InputPrincip, VurdPrincip;
  double Restgaeld, Kurs, Kursvaerdi;
  double KursEfter, KursvaerdiEfter, Gaeld;
};

TEST_F(FormueSummer, TheMarketValuePartGivesPriceValueAndDebt) {
  const TKursCase cases[] = {
      {"price entered, valued at market value", 1, 2, 500000, 98, 0, 98, 490000, 490000},
      {"price entered, valued at remaining debt", 1, 1, 500000, 98, 0, 98, 490000, 500000},
      {"market value entered", 2, 2, 200000, 0, 190000, 95, 190000, 190000},
      {"market value entered without remaining debt", 2, 1, 0, 37, 5000, 100, 5000, 0},
  };
  for (const TKursCase& c : cases) {
    SCOPED_TRACE(c.Navn);
    S.Kunde().Prioriteter->Clear(true);
    TPrioritetObj& p = Prioritet();
    p.KursIBrug = 1;
    TKursObj& k = *p.KursData;
    k.InputPrincip = c.InputPrincip;
    k.VurdPrincip = c.VurdPrincip;
    k.SetRestgaeld(1, c.Restgaeld);
    k.SetKurs(1, c.Kurs);
    k.SetKursvaerdi(1, c.Kursvaerdi);
    OpdaterPrioriteter(S);
    EXPECT_DOUBLE_EQ(k.GetKurs(1), c.KursEfter);
    EXPECT_DOUBLE_EQ(k.GetKursvaerdi(1), c.KursvaerdiEfter);
    EXPECT_DOUBLE_EQ(p.GetRestgaeld(1), c.Gaeld);
    EXPECT_EQ(HarKursSpec(S, 1), true);
    EXPECT_EQ(KursvaerdiIndtastes(S, 1), c.InputPrincip == 2);
  }
}

TEST_F(FormueSummer, AMarketValueLoanRaisedThisYearMovesCashByProceedsLessRepaymentAndInterest) {
  TPrioritetObj& p = Prioritet(2);
  p.KursIBrug = 1;
  TKursObj& k = *p.KursData;
  k.InputPrincip = 1;
  k.VurdPrincip = 1;
  k.SetRestgaeld(1, 990000);
  k.SetRestgaeld(2, 123);  // cleared: the loan was raised this year
  p.Optag->SetBeloeb(1, 0, 1000000);
  p.Optag->SetBeloeb(1, 1, 980000);
  p.SetRenteudgift(1, 40000);
  // Amounts left from when it was a mortgage-credit loan.
  p.KreditIBrug = 1;
  p.Kredit->SetReservefondSkattepligtig(1, 700);
  p.Kredit->SetReservefondEjSkattepligtig(1, 300);
  p.Kredit->SetKurstabsfradrag(2, 5);
  OpdaterPrioriteter(S);
  EXPECT_EQ(k.GetRestgaeld(2), 0);
  EXPECT_EQ(p.KreditIBrug, 0);
  EXPECT_TRUE(p.Kredit->IsEmpty());
  S.SumPrioriteter = Aaben<TSumPrioritetObj>();
  BeregnPrioriteter(S, false);
  EXPECT_EQ(S.SumPrioriteter->GetLikvidBevaegelse(0, 1), 930000);
  EXPECT_EQ(S.SumPrioriteter->GetFormueUltimo(0, 1), -990000);
}

TEST_F(FormueSummer, MortgageCreditAmountsReachOnlyTheMortgageCreditColumns) {
  TPrioritetObj& rk = Prioritet(1, 50);
  rk.Kredit->SetKurstabsfradrag(1, 101);
  rk.Kredit->SetReservefondSkattepligtig(1, 201);
  rk.Kredit->SetReservefondEjSkattepligtig(1, 301);
  rk.SetRestgaeld(1, 1000);
  rk.SetRestgaeld(2, 1500);
  Prioritet(3).SetRestgaeld(1, 77);
  S.SumPrioriteter = Aaben<TSumPrioritetObj>();
  S.SumPriKredit = std::make_unique<TSumPriKreditObj>();
  S.SumPriKurs = std::make_unique<TSumPriKursObj>();
  BeregnPrioriteter(S, false);
  BeregnPriKredit(S);
  BeregnPriKurs(S);
  const TSumPrioritetObj& sum = *S.SumPrioriteter;
  EXPECT_EQ(sum.GetSelvangivelseKurstabsfradrag(1, 1), 51);
  EXPECT_EQ(sum.GetSelvangivelseUdlodning(2, 1), 100);
  EXPECT_EQ(sum.GetReservefondEjSkattepligtig(0, 1), 301);
  // Repayment 500 less interest 0 plus both reserve funds.
  EXPECT_EQ(sum.GetLikvidBevaegelse(0, 1), -500 + 201 + 301);
  EXPECT_EQ(S.SumPriKredit->GetSelvangivelseReservefond(0, 0), 201);
  EXPECT_EQ(S.SumPriKredit->GetSelvangivelseKurstabsfradrag(0, 2), 0);
  EXPECT_EQ(S.SumPriKurs->GetUltimoFormuevaerdi(0, 0), 1077);
  EXPECT_EQ(S.SumPriKurs->GetPrimoFormuevaerdi(0, 1), 1500);
  EXPECT_FALSE(IngenRealkredit(S));
  EXPECT_FALSE(ErIkkeRealkredit(S, 1));
  EXPECT_TRUE(ErIkkeRealkredit(S, 2));
  ExpectTotalerGaarOp(sum, "mortgage");
}

TEST_F(FormueSummer, AnEmptyMortgageListGivesSummariesWithoutRows) {
  S.Kunde().Prioriteter->Add(new TPrioritetObj);
  S.SumPrioriteter = Aaben<TSumPrioritetObj>();
  S.SumPrioriteterSidsteAar = Aaben<TSumPrioritetObj>();
  S.SumPriKurs = std::make_unique<TSumPriKursObj>();
  S.SumPriKredit = std::make_unique<TSumPriKreditObj>();
  S.SumPriOptag = std::make_unique<TSumPriOptIndObj>();
  S.SumPriIndfri = std::make_unique<TSumPriOptIndObj>();
  S.SumPriKurs->SetPrimoFormuevaerdi(0, 2, 1);  // an earlier run's row
  BeregnPrioriteter(S, true);
  BeregnPriKurs(S);
  BeregnPriKredit(S);
  BeregnPriOptag(S);
  BeregnPriIndfri(S);
  EXPECT_EQ(S.SumPrioriteter->GetCount(), 0);
  EXPECT_EQ(S.SumPrioriteterSidsteAar->GetCount(), 0);
  EXPECT_EQ(S.SumPriKurs->GetCount(), 0);
  EXPECT_EQ(S.SumPriKredit->GetCount(), 0);
  EXPECT_EQ(S.SumPriOptag->GetCount(), 0);
  EXPECT_EQ(S.SumPriIndfri->GetCount(), 0);
  EXPECT_TRUE(IngenRealkredit(S));
}

TEST_F(FormueSummer, ACarriedOverLoanGetsAMarketValuePartFromItsDebt) {
  TPrioritetObj& p = Prioritet();
  p.Overfoert = 1;
  p.SetRestgaeld(2, 8000);
  p.SetRestgaeld(3, 9000);
  TPrioritetObj& ny = Prioritet();
  ny.SetRestgaeld(2, 8000);
  InitKursFraPrioritet(S, 1);
  InitKursFraPrioritet(S, 2);
  InitKursFraPrioritet(S, 3);
  const TKursObj& k = *p.KursData;
  EXPECT_EQ(k.GetRestgaeld(2), 8000);
  EXPECT_EQ(k.GetKurs(2), 100);
  EXPECT_EQ(k.GetKursvaerdi(2), 8000);
  EXPECT_EQ(k.GetRestgaeld(3), 9000);
  EXPECT_EQ(k.GetKursvaerdi(3), 9000);
  EXPECT_TRUE(ny.KursData->IsEmpty()) << "not carried over";
}

// ---- The line guards ----

TEST_F(FormueSummer, ALineWithAmountsOfTheYearBeforeLastCanNeitherBeDeletedNorReset) {
  struct Guard {
    const char* Navn;
    bool (*Kan)(const TPRKundeSession&, int32_t);
    const char* Handling;
    std::function<void(TPRKundeSession&, double)> Saet;  // the amount of the year before last on line 1
  };
  const Guard guards[] = {
      {"KanSletteEjendom, valuation", KanSletteEjendom, "slettes",
       [](TPRKundeSession& s, double v) { SumPost<TEjendomObj>(*s.Kunde().Ejendomme, 1).SetEjendomsvaerdi(3, v); }},
      {"KanSletteEjendom, acquisition", KanSletteEjendom, "slettes",
       [](TPRKundeSession& s, double v) {
         SumPost<TEjendomObj>(*s.Kunde().Ejendomme, 1).AnskSalg->SetAnskaffelsessum(3, v);
       }},
      {"KanNulstilleAnskSalg", KanNulstilleAnskSalg, "nulstilles",
       [](TPRKundeSession& s, double v) {
         SumPost<TEjendomObj>(*s.Kunde().Ejendomme, 1).AnskSalg->SetAnskaffelsessum(3, v);
       }},
      {"KanSlettePrioritet, debt", KanSlettePrioritet, "slettes",
       [](TPRKundeSession& s, double v) { SumPost<TPrioritetObj>(*s.Kunde().Prioriteter, 1).SetRestgaeld(3, v); }},
      {"KanSlettePrioritet, market value", KanSlettePrioritet, "slettes",
       [](TPRKundeSession& s, double v) {
         SumPost<TPrioritetObj>(*s.Kunde().Prioriteter, 1).KursData->SetKursvaerdi(3, v);
       }},
      {"KanNulstilleKurs, remaining debt", KanNulstilleKurs, "nulstilles",
       [](TPRKundeSession& s, double v) {
         SumPost<TPrioritetObj>(*s.Kunde().Prioriteter, 1).KursData->SetRestgaeld(3, v);
       }},
      {"KanNulstilleKurs, market value", KanNulstilleKurs, "nulstilles",
       [](TPRKundeSession& s, double v) {
         SumPost<TPrioritetObj>(*s.Kunde().Prioriteter, 1).KursData->SetKursvaerdi(3, v);
       }},
  };
  Ejendom().SetTekst("Villa");
  Prioritet().SetTekst("Villa");
  const std::string tekst = "Linien (Villa) kan ikke ";
  const std::string linje2 = ",\rda der er data til kapitalforklaringen fra sidste år";
  for (const Guard& g : guards) {
    SCOPED_TRACE(g.Navn);
    Script->Messages.clear();
    g.Saet(S, 1);
    EXPECT_FALSE(g.Kan(S, 1));
    ASSERT_EQ(Script->Messages.size(), 1u);
    EXPECT_EQ(Script->Messages[0], tekst + g.Handling + linje2);
    g.Saet(S, 0);
    EXPECT_TRUE(g.Kan(S, 1));
    EXPECT_FALSE(g.Kan(S, 2));
    EXPECT_FALSE(g.Kan(S, -1));
    EXPECT_EQ(Script->Messages.size(), 1u);
  }
}

// ---- Assets ----

struct TAktivCase {
  const char* Navn;
  double Ultimo2, Afskrivning, TilAfgang, Kapital, Drift, Godtgoerelse, Erhverv, Salgssum, Avance, Skattefri;
  uint8_t Solgt;
  double Ultimo, AfskrivningEfter, KapitalEfter, Privat, AvanceEfter, SkattefriEfter;
};

TEST_F(FormueSummer, TheAssetUpdateDerivesValuePrivateShareAndGains) {
  const TAktivCase cases[] = {
      {"unsold car", 200000, 30000, 0, 0, 0, 0, 0, 0, 4000, 300, 0, 170000, 30000, 0, 30000, 0, 0},
      {"private share", 0, 30000, 0, 0, 40000, 10000, 25000, 0, 0, 0, 0, -30000, 30000, 0, 35000, 0, 0},
      {"sale", 170000, 30000, 0, 500, 0, 0, 0, 150000, -5000, 0, 0, 0, 0, 0, 0, -5000, -15000},
      {"sold mark without a price", 100, 30, 7, 5, 0, 0, 0, 0, 10, 0, 1, 0, 0, 0, 0, 10, -117},
      {"additions and capital movements", 100, 10, 50, 5, 0, 0, 0, 0, 0, 0, 0, 145, 10, 5, 10, 0, 0},
  };
  for (const TAktivCase& c : cases) {
    SCOPED_TRACE(c.Navn);
    S.Kunde().Aktiver->Clear(true);
    TAktivObj& a = Aktiv();
    a.SetBeloeb1(2, c.Ultimo2);
    a.SetBeloeb2(1, c.Afskrivning);
    a.SetBeloeb3(1, c.TilAfgang);
    a.SetBeloeb4(1, c.Kapital);
    a.SetBeloeb5(1, c.Drift);
    a.SetBeloeb6(1, c.Godtgoerelse);
    a.SetBeloeb7(1, c.Erhverv);
    a.SetBeloeb9(1, c.Salgssum);
    a.SetBeloeb10(1, c.Avance);
    a.SetBeloeb11(1, c.Skattefri);
    a.SetSolgt(1, c.Solgt);
    OpdaterAktiver(S);
    EXPECT_EQ(a.GetBeloeb1(1), c.Ultimo);
    EXPECT_EQ(a.GetBeloeb2(1), c.AfskrivningEfter);
    EXPECT_EQ(a.GetBeloeb4(1), c.KapitalEfter);
    EXPECT_EQ(a.GetBeloeb8(1), c.Privat);
    EXPECT_EQ(a.GetBeloeb10(1), c.AvanceEfter);
    EXPECT_EQ(a.GetBeloeb11(1), c.SkattefriEfter);
    EXPECT_EQ(IsAktivSolgt(S, 1, 1), c.Salgssum > 0 || c.Solgt != 0);
    EXPECT_FALSE(IsAktivSolgt(S, 1, 2));
  }
  EXPECT_FALSE(IsAktivSolgt(S, 0, 1)) << "the placeholder is no asset";
}

TEST_F(FormueSummer, AssetSummaryColumnsDependOnTheSignOfTheGainAndTheBusinessShare) {
  TAktivObj& salg = Aktiv(50);
  salg.SetBeloeb1(2, 170000);
  salg.SetBeloeb9(1, 150000);
  salg.SetBeloeb10(1, -5000);
  TAktivObj& privat = Aktiv(50);
  privat.SetBeloeb1(2, 100000);
  privat.SetBeloeb2(1, 30000);
  privat.SetBeloeb5(1, 40000);
  privat.SetBeloeb6(1, 10000);
  privat.SetBeloeb7(1, 25000);
  privat.SetBeloeb3(1, 2000);
  privat.SetBeloeb2(2, 9);
  TAktivObj& afskr = Aktiv(50);
  afskr.SetBeloeb1(2, 1000);
  afskr.SetBeloeb2(1, 101);
  afskr.SetBeloeb9(2, 3);
  OpdaterAktiver(S);
  S.SumAktiver = Aaben<TSumAktivObj>();
  S.SumAktiverSidsteAar = Aaben<TSumAktivObj>();
  BeregnAktiver(S, true);
  const TSumAktivObj& sum = *S.SumAktiver;
  struct Celle {
    const char* Navn;
    double Faaet, Oensket;
  };
  const Celle celler[] = {
      {"sale: value 0", sum.GetFormueUltimo(0, 1), 0},
      {"sale: value change", sum.GetFormueRegulering(1, 1), -85000},
      {"sale: taxable loss", sum.GetSelvangivelseAvanceTab(0, 1), -5000},
      {"sale: deductible loss", sum.GetFradragsberettigetTab(0, 1), -5000},
      {"sale: no taxable gain", sum.GetSkattepligtigAvance(0, 1), 0},
      {"sale: gain or loss on sale", sum.GetAvanceTabVedSalg(0, 1), -20000},
      {"sale: consumption of the sale price", sum.GetBeregnetForbrug(0, 1), 150000},
      {"business share: private share", sum.GetPrivatAndel(0, 2), 35000},
      {"business share: no depreciation", sum.GetAfskrivninger(0, 2), 0},
      {"business share: consumption", sum.GetBeregnetForbrug(0, 2), -2000 + 30000 - 35000},
      {"no business share: depreciation", sum.GetAfskrivninger(1, 3), 51},
      {"no business share: no private share", sum.GetPrivatAndel(0, 3), 0},
      {"last year holds no wealth", S.SumAktiverSidsteAar->GetFormuePrimo(0, 3), 0},
      {"last year's depreciation", S.SumAktiverSidsteAar->GetAfskrivninger(0, 2), 9},
      {"last year's consumption", S.SumAktiverSidsteAar->GetBeregnetForbrug(0, 3), 3},
  };
  for (const Celle& c : celler) EXPECT_EQ(c.Faaet, c.Oensket) << c.Navn;
  ExpectTotalerGaarOp(sum, "assets");
  ExpectTotalerGaarOp(*S.SumAktiverSidsteAar, "assets last year");
}

TEST_F(FormueSummer, ItemisedAssetAmountsComeFromTheirLinesAndFillTheDetailSummary) {
  TAktivObj& a = Aktiv();
  Linjer(*a.TilAfgLinjer, {12000, -2000});
  SumPost<TTilAfgObj>(*a.TilAfgLinjer, 1).SetTilAfgang(2, 4);
  Linjer(*a.KapitalLinjer, {300});
  Linjer(*a.DriftLinjer, {70});
  a.SetBeloeb5(1, 1);
  a.TilAfgIBrug = 1;
  a.KapitalIBrug = 1;
  OpdaterAktiver(S);
  EXPECT_EQ(a.GetBeloeb3(1), 10000);
  EXPECT_EQ(a.GetBeloeb3(2), 4);
  EXPECT_EQ(a.GetBeloeb4(1), 300);
  EXPECT_EQ(a.GetBeloeb5(1), 1) << "operating expenses not itemised";
  EXPECT_TRUE(IsAktivTilAfgangSpecificeret(S, 1));
  EXPECT_TRUE(IsAktivKapitalbevaegelserSpecificeret(S, 1));
  EXPECT_FALSE(IsAktivDriftsudgifterSpecificeret(S, 1));
  EXPECT_FALSE(IsAktivTilAfgangSpecificeret(S, 2));
  SumAktivDriftsudgifter(S, 1);
  EXPECT_EQ(a.GetBeloeb5(1), 70);
  struct Detalje {
    std::unique_ptr<TSumTilAfgObj>* Slot;
    void (*Fyld)(TPRKundeSession&, int32_t);
    double Nu;
  };
  const Detalje detaljer[] = {{&S.AktivTilAfgSum, FillAktivTilAfgangSum, 10000},
                              {&S.AktivKapitalSum, FillAktivKapitalbevaegelserSum, 300},
                              {&S.AktivDriftSum, FillAktivDriftsudgifterSum, 70}};
  for (const Detalje& d : detaljer) {
    *d.Slot = std::make_unique<TSumTilAfgObj>();
    d.Fyld(S, 1);
    EXPECT_EQ((*d.Slot)->GetTilAfgangNu(0, 1), d.Nu);
    EXPECT_EQ((*d.Slot)->GetTilAfgangNu(0, 0), d.Nu);
  }
  EXPECT_EQ(S.AktivTilAfgSum->GetTilAfgangEx(0, 0), 4);
}

TEST_F(FormueSummer, AnAssetListOfOnlyItsPlaceholderGivesAnEmptySummary) {
  S.Kunde().Aktiver->Add(new TAktivObj);
  S.SumAktiver = Aaben<TSumAktivObj>();
  BeregnAktiver(S, false);
  EXPECT_EQ(S.SumAktiver->GetCount(), 0);
}

// ---- Partnership shares ----

TEST_F(FormueSummer, AType2SharesLossCarriedForwardGrowsByLossesAndShrinksByProfits) {
  TAnpartObj& tab = Anpart(2);
  tab.SetBeloeb2(2, 10000);
  tab.SetBeloeb3(2, -4000);
  TAnpartObj& overskud = Anpart(2);
  overskud.SetBeloeb2(2, 10000);
  overskud.SetBeloeb3(2, 12000);
  TAnpartObj& type1 = Anpart(1);
  type1.SetBeloeb2(1, 77);
  type1.SetBeloeb3(2, -4000);
  Script->Answers.push_back(TModalResult::mrNo);
  OpdaterAnparter(S);
  EXPECT_EQ(tab.GetBeloeb2(1), 14000);
  EXPECT_EQ(overskud.GetBeloeb2(1), 0);
  EXPECT_EQ(type1.GetBeloeb2(1), 77) << "type 1 is not carried, and No keeps the loss";
}

TEST_F(FormueSummer, AType1SharesLossIsDeletedOnlyOnAYes) {
  const std::string spoergsmaal =
      "Fremført underskud primo vil blive slettet,\r\nda anparttypen ikke er 2.\r\n\r\nØnskes fremført underskud "
      "primo slettet?";
  TAnpartObj& a = Anpart(1);
  a.SetBeloeb2(2, 1000);
  a.SetBeloeb2(1, 500);
  Anpart(2).SetBeloeb2(2, 1000);  // type 2 is never asked about
  Anpart(1);                      // nor a type 1 without a loss
  Script->Answers.push_back(TModalResult::mrNo);
  OpdaterAnparter(S);
  ASSERT_EQ(Script->Questions.size(), 1u);
  EXPECT_EQ(Script->Questions[0], spoergsmaal);
  EXPECT_EQ(a.GetBeloeb2(2), 1000);
  EXPECT_EQ(a.GetBeloeb2(1), 500);
  Script->Answers.push_back(TModalResult::mrYes);
  OpdaterAnparter(S);
  EXPECT_EQ(Script->Questions.size(), 2u) << "asked again while the loss is there";
  EXPECT_EQ(a.GetBeloeb2(2), 0);
  EXPECT_EQ(a.GetBeloeb2(1), 0);
  OpdaterAnparter(S);
  EXPECT_EQ(Script->Questions.size(), 2u);
}

// The default answer of an unattended run must not delete what nobody agreed to delete.
TEST_F(FormueSummer, AnUnansweredQuestionKeepsTheLossCarriedForward) {
  TAnpartObj& a = Anpart(1);
  a.SetBeloeb2(2, 1000);
  OpdaterAnparter(S);
  EXPECT_EQ(Script->Unanswered, 1);
  EXPECT_EQ(a.GetBeloeb2(2), 1000);
  auto unattended = std::make_shared<TUnattendedPrompt>();
  TPromptOverride scope(unattended);
  OpdaterAnparter(S);
  EXPECT_EQ(unattended->Log.size(), 1u);
  EXPECT_EQ(a.GetBeloeb2(2), 1000);
}

// A form that has asked already recomputes without the question; the rest is derived as ever.
TEST_F(FormueSummer, WithoutTheQuestionTheLossStaysAndTheWealthIsDerived) {
  TAnpartObj& a = Anpart(1);
  a.SetBeloeb2(2, 1000);
  a.SetBeloeb1(2, 500);
  a.SetBeloeb3(1, 200);
  a.InputPrincip = 1;
  OpdaterAnparter(S, false);
  EXPECT_TRUE(Script->Questions.empty());
  EXPECT_EQ(a.GetBeloeb2(2), 1000);
  EXPECT_EQ(a.GetBeloeb1(1), 700);
}

TEST_F(FormueSummer, TheInputPrincipleGivesTheWealthOrTheMovement) {
  TAnpartObj& beregnet = Anpart(2);
  beregnet.InputPrincip = 1;
  beregnet.SetBeloeb1(2, 50000);
  beregnet.SetBeloeb3(1, 5000);
  beregnet.SetBeloeb5(1, 2000);
  beregnet.SetBeloeb4(1, 3000);
  beregnet.SetBeloeb6(1, 1000);
  TAnpartObj& indtastet = Anpart(2);
  indtastet.InputPrincip = 2;
  indtastet.SetBeloeb1(1, 55000);
  indtastet.SetBeloeb1(2, 50000);
  indtastet.SetBeloeb3(1, 5000);
  indtastet.SetBeloeb5(1, 2000);
  indtastet.SetBeloeb4(1, 3000);
  TAnpartObj& linjer = Anpart(2);
  linjer.InputPrincip = 1;
  linjer.BevaegelserIBrug = 1;
  linjer.SetBeloeb6(1, 99);
  Linjer(*linjer.Bevaegelser, {600, 400});
  OpdaterAnparter(S);
  EXPECT_EQ(beregnet.GetBeloeb1(1), 55000);
  EXPECT_EQ(indtastet.GetBeloeb6(1), 1000);
  EXPECT_EQ(linjer.GetBeloeb6(1), 1000);
  EXPECT_EQ(linjer.GetBeloeb1(1), 1000);
  EXPECT_TRUE(IsFormueUltimoBeregnetAnpart(S, 1));
  EXPECT_FALSE(IsFormuebevaegelseBeregnetAnpart(S, 1));
  EXPECT_TRUE(IsFormuebevaegelseBeregnetAnpart(S, 2));
  EXPECT_TRUE(IsFormuebevaegelseBeregnetAnpart(S, 3));
  EXPECT_TRUE(IsFoertVedBevaegelserAnpart(S, 3));
  EXPECT_FALSE(IsAnpartType1(S, 3));
  EXPECT_FALSE(IsFormueUltimoBeregnetAnpart(S, 4));
  S.SumAnpartBevaegelser = std::make_unique<TSumTilAfgObj>();
  BeregnAnpartBevaegelseSum(S, 3);
  EXPECT_EQ(S.SumAnpartBevaegelser->GetTilAfgangNu(0, 3), 1000);
  EXPECT_EQ(S.SumAnpartBevaegelser->GetTilAfgangNu(0, 0), 1000);
}

struct TAnpartCase {
  const char* Navn;
  uint8_t Type;
  double Underskud, Resultat, Ophoer;
  double SelvangivelseResultat, UnderskudFremfoeres, UnderskudBevaegelse, SelvangivelseOphoer;
};

TEST_F(FormueSummer, TheSummaryUsesTheLossCarriedForwardAndTheTaxablePartOfAGainOnClosing) {
  const TAnpartCase cases[] = {
      {"profit below the loss", 2, 14000, 5000, 0, 0, 9000, 5000, 0},
      {"profit above the loss", 2, 3000, 5000, 0, 2000, 0, 3000, 0},
      {"a loss", 2, 1000, -2000, 0, 0, 3000, -2000, 0},
      {"type 1 takes the result as it is", 1, 1000, 5000, 0, 5000, 0, 0, 0},
      {"gain on closing", 2, 0, 0, 10000, 0, 0, 0, 9000},
      {"loss on closing, type 2", 2, 0, 0, -10000, 0, 0, 0, 0},
      {"loss on closing, type 1", 1, 0, 0, -10000, 0, 0, 0, -9000},
  };
  for (const TAnpartCase& c : cases) {
    SCOPED_TRACE(c.Navn);
    S.Kunde().Anparter->Clear(true);
    for (uint8_t andel : {100, 50}) {
      TAnpartObj& a = Anpart(c.Type, andel);
      for (int y = 1; y <= 2; ++y) {
        a.SetBeloeb2(y, c.Underskud);
        a.SetBeloeb3(y, c.Resultat);
        a.SetBeloeb7(y, c.Ophoer);
      }
      a.SetBeloeb4(1, 3000);
      a.SetBeloeb5(1, 2000);
    }
    S.SumAnparter = Aaben<TSumAnpartObj>();
    S.SumAnparterSidsteAar = Aaben<TSumAnpartObj>();
    BeregnAnparter(S, true);
    for (const TSumAnpartObj* sum : {S.SumAnparter.get(), S.SumAnparterSidsteAar.get()}) {
      EXPECT_EQ(sum->GetSelvangivelseResultat(0, 1), c.SelvangivelseResultat);
      EXPECT_EQ(sum->GetUnderskudFremfoeres(0, 1), c.UnderskudFremfoeres);
      EXPECT_EQ(sum->GetUnderskudBevaegelse(0, 1), c.UnderskudBevaegelse);
      EXPECT_EQ(sum->GetSelvangivelseOphoer(0, 1), c.SelvangivelseOphoer);
      ExpectTotalerGaarOp(*sum, "partnership shares");
    }
    EXPECT_EQ(S.SumAnparter->GetUdlodningNetto(0, 1), 1000);
    EXPECT_EQ(S.SumAnparterSidsteAar->GetUdlodningNetto(0, 1), 0);
  }
}

TEST(SkattepligtigDel, IsNineTenthsInBothYears) {
  EXPECT_EQ(SkattepligtigDel(1), 0.9);
  EXPECT_EQ(SkattepligtigDel(2), 0.9);
  EXPECT_THROW(SkattepligtigDel(3), ERangeError);
}

}  // namespace
