// The securities: trades by average cost, the opening trade, the trade form's sum line and
// lock, and the recomputation and summaries of bonds, mortgage deeds, shares and investment
// certificates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accounts/core/prkonst.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/records/vpapir.h"
#include "accounts/core/records/vpapirtilafg.h"
#include "accounts/core/summaries/tilafgdato.h"
#include "base/numdate.h"
#include "base/prompt.h"

namespace {

const int32_t kIAar = DMYToStDate(15, 6, 2009);
const int32_t kSenereIAar = DMYToStDate(20, 9, 2009);
const int32_t kFoerAaret = DMYToStDate(31, 12, 2008);
const int32_t kEfterAaret = DMYToStDate(1, 1, 2010);

class VPapirFixture : public ::testing::Test {
protected:
  void SetUp() override {
    S.CurrentPRKunde = std::make_unique<TPrvdPRKundeObj>();
    S.StamData.RegnskPerFra = EncodeDateNum(1, 1, 2009);
    S.StamData.RegnskPerTil = EncodeDateNum(31, 12, 2009);
  }

  std::unique_ptr<TObjList>& Liste(TVPapirArt art) {
    TRKundeObj& k = S.Kunde();
    switch (art) {
      case TVPapirArt::Aktie: return k.Aktier;
      case TVPapirArt::Obligation: return k.Obligationer;
      case TVPapirArt::Pantebrev: return k.Pantebreve;
      case TVPapirArt::Investering: break;
    }
    return k.Investeringsbeviser;
  }

  // A new record after the list's placeholder, with a trade list holding its placeholder.
  template <class Rec>
  Rec& NyPost(TVPapirArt art, uint8_t andel = 100) {
    std::unique_ptr<TObjList>& liste = Liste(art);
    if (liste->GetCount() == 0) liste->Add(new Rec);
    auto* r = new Rec;
    r->AndelPerson1 = andel;
    r->InputPrincip = 1;
    r->Handler->Add(new TVPapirTilAfgObj);
    liste->Add(r);
    return *r;
  }

  static TVPapirTilAfgObj& TilfoejHandel(TVPapirObj& v, int32_t dato, uint8_t princip, double antal, double kurs,
                                         double vaerdi) {
    auto* h = new TVPapirTilAfgObj;
    h->Dato = dato;
    h->InputPrincip = princip;
    h->Antal = antal;
    h->Kurs = kurs;
    h->Kursvaerdi = vaerdi;
    v.Handler->Add(h);
    return *h;
  }

  static TVPapirTilAfgObj& HandelNr(const TVPapirObj& v, int32_t i) {
    return dynamic_cast<TVPapirTilAfgObj&>(*v.Handler->GetItem(i));
  }

  TPRStandarderScope Standarder;
  TPRKundeSession S;
  std::shared_ptr<TScriptedPrompt> Script = std::make_shared<TScriptedPrompt>();
  TPromptOverride PromptScope{Script};
};

// ---- Dates and order ----

TEST(DayNumToStDate, CountsTheSameDayFrom1600) {
  EXPECT_EQ(DayNumToStDate(EncodeDateNum(1, 1, 2009)), 149385);
  EXPECT_EQ(DayNumToStDate(EncodeDateNum(31, 12, 2009)), DMYToStDate(31, 12, 2009));
  EXPECT_EQ(DayNumToStDate(0), DMYToStDate(1, 1, 1900));
  EXPECT_EQ(DayNumToStDate(59), DMYToStDate(1, 3, 1900));  // 1900 has no 29 February
  EXPECT_EQ(DayNumToStDate(EncodeDateNum(29, 2, 2008)) + 1, DayNumToStDate(EncodeDateNum(1, 3, 2008)));
}

TEST_F(VPapirFixture, SortingKeepsThePlaceholderFirstAndEqualDatesInOrder) {
  TObligationObj& o = NyPost<TObligationObj>(TVPapirArt::Obligation);
  HandelNr(o, 0).Dato = kEfterAaret;
  const std::vector<std::pair<int32_t, double>> handler = {{kSenereIAar, 1}, {kIAar, 2}, {kSenereIAar, 3}, {kFoerAaret, 4}};
  for (const auto& [dato, antal] : handler) TilfoejHandel(o, dato, 1, antal, 100, 0);
  TObjBase* pladsholder = o.Handler->GetItem(0);
  SortTilAfgByDate(*S.Kunde().Obligationer, 1);
  EXPECT_EQ(o.Handler->GetItem(0), pladsholder);
  std::vector<double> orden;
  for (int32_t i = 1; i < o.Handler->GetCount(); ++i) orden.push_back(HandelNr(o, i).Antal);
  EXPECT_EQ(orden, (std::vector<double>{4, 2, 1, 3}));

  TObligationObj& tom = NyPost<TObligationObj>(TVPapirArt::Obligation);
  tom.Handler->Clear(true);
  SortTilAfgByDate(*S.Kunde().Obligationer, 2);
  EXPECT_EQ(tom.Handler->GetCount(), 0);
}

// ---- The trade engine ----

struct THandelRaekke {
  int32_t Dato;
  uint8_t Princip;
  double Antal, Kurs, Vaerdi;
};

struct THandelCase {
  const char* Name;
  TVPapirArt Art;
  std::vector<THandelRaekke> Handler;
  double H1, H2, A1, A2, R1, T, Tk, S, Ss;
};

class HandelMotor : public VPapirFixture, public ::testing::WithParamInterface<THandelCase> {};

TEST_P(HandelMotor, DerivesTheRecordFromItsTrades) {
  const THandelCase& c = GetParam();
  TVPapirObj* v = nullptr;
  switch (c.Art) {
    case TVPapirArt::Aktie: v = &NyPost<TAktieObj>(c.Art); break;
    case TVPapirArt::Obligation: v = &NyPost<TObligationObj>(c.Art); break;
    case TVPapirArt::Pantebrev: v = &NyPost<TPanteBrevObj>(c.Art); break;
    case TVPapirArt::Investering: v = &NyPost<TInvesteringObj>(c.Art); break;
  }
  // Left-overs of an earlier run are cleared or replaced.
  for (auto set : {&TVPapirObj::SetBeloeb4, &TVPapirObj::SetBeloeb5, &TVPapirObj::SetBeloeb6, &TVPapirObj::SetBeloeb7,
                   &TVPapirObj::SetBeloeb8, &TVPapirObj::SetBeloeb9})
    (v->*set)(1, 12345);
  v->SetBeloeb1(2, 777);
  for (const THandelRaekke& h : c.Handler) TilfoejHandel(*v, h.Dato, h.Princip, h.Antal, h.Kurs, h.Vaerdi);
  switch (c.Art) {
    case TVPapirArt::Aktie: BeregnAktieHandler(S, 1); break;
    case TVPapirArt::Obligation: BeregnObligationHandler(S, 1); break;
    case TVPapirArt::Pantebrev: BeregnPantebrevHandler(S, 1); break;
    case TVPapirArt::Investering: BeregnInvesteringHandler(S, 1); break;
  }
  EXPECT_DOUBLE_EQ(v->GetBeloeb1(1), c.H1);
  EXPECT_DOUBLE_EQ(v->GetBeloeb1(2), c.H2);
  EXPECT_DOUBLE_EQ(v->GetBeloeb4(1), c.A1);
  EXPECT_DOUBLE_EQ(v->GetBeloeb4(2), c.A2);
  EXPECT_DOUBLE_EQ(v->GetBeloeb5(1), c.R1);
  EXPECT_DOUBLE_EQ(v->GetBeloeb6(1), c.T);
  EXPECT_DOUBLE_EQ(v->GetBeloeb7(1), c.Tk);
  EXPECT_DOUBLE_EQ(v->GetBeloeb8(1), c.S);
  EXPECT_DOUBLE_EQ(v->GetBeloeb9(1), c.Ss);
}

const THandelCase kHandelCases[] = {
    {"BuyByValueThenSellByPrice", TVPapirArt::Obligation, {{kIAar, 2, 10000, 0, 9800}, {kSenereIAar, 1, -4000, 101, 0}},
     6000, 0, 5880, 0, 120, 10000, 9800, 4000, 4040},
    {"SaleEnteredWithAPositiveValue", TVPapirArt::Obligation,
     {{kIAar, 2, 10000, 0, 9800}, {kSenereIAar, 2, -4000, 0, 4040}}, 6000, 0, 5880, 0, 120, 10000, 9800, 4000, 4040},
    {"SharesArePricedPerUnit", TVPapirArt::Aktie, {{kIAar, 1, 100, 25, 0}}, 100, 0, 2500, 0, 0, 100, 2500, 0, 0},
    {"CertificatesArePricedPerUnit", TVPapirArt::Investering, {{kIAar, 1, 10, 80, 0}}, 10, 0, 800, 0, 0, 10, 800, 0, 0},
    {"MortgageDeedsPer100Nominal", TVPapirArt::Pantebrev, {{kIAar, 1, 200000, 95, 0}}, 200000, 0, 190000, 0, 0, 200000,
     190000, 0, 0},
    {"OnlyTheOpeningTrade", TVPapirArt::Obligation, {{kFoerAaret, 1, 5000, 98, 0}}, 5000, 5000, 4900, 4900, 0, 0, 0, 0,
     0},
    {"EarlierTradesMakeTheOpeningPosition", TVPapirArt::Obligation,
     {{kFoerAaret, 1, 1000, 90, 0}, {kIAar, 1, -400, 100, 0}}, 600, 1000, 540, 900, 40, 0, 0, 400, 400},
    {"ATradeAfterTheYearChangesNothing", TVPapirArt::Obligation,
     {{kIAar, 1, 1000, 100, 0}, {kEfterAaret, 1, -600, 100, 0}}, 1000, 0, 1000, 0, 0, 1000, 1000, 0, 0},
    {"SellingBelowZeroClearsTheCostAndKeepsTheGain", TVPapirArt::Obligation,
     {{kIAar, 1, 1000, 100, 0}, {kIAar, 1, -400, 110, 0}, {kIAar, 1, -800, 110, 0}, {kSenereIAar, 1, 500, 90, 0}}, 300, 0,
     450, 0, 40, 1500, 1450, 1200, 1320},
    {"SellingTheWholeHolding", TVPapirArt::Obligation, {{kIAar, 1, 1000, 98, 0}, {kSenereIAar, 1, -1000, 101, 0}}, 0, 0,
     0, 0, 30, 1000, 980, 1000, 1010},
    {"EqualDatesKeepTheirOrder", TVPapirArt::Obligation,
     {{kSenereIAar, 1, 1000, 100, 0}, {kIAar, 1, 500, 100, 0}, {kSenereIAar, 1, -1500, 110, 0}}, 0, 0, 0, 0, 150, 1500,
     1500, 1500, 1650},
    {"NoTradesAtAll", TVPapirArt::Obligation, {}, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, HandelMotor, ::testing::ValuesIn(kHandelCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(VPapirFixture, TradesGetTheirValueOrPriceAndSalesANegativeValue) {
  TObligationObj& o = NyPost<TObligationObj>(TVPapirArt::Obligation);
  TilfoejHandel(o, kIAar, 2, 10000, 0, 9800);
  TilfoejHandel(o, kSenereIAar, 1, -4000, 101, 0);
  TilfoejHandel(o, kSenereIAar, 2, -4000, 0, 4040);
  TilfoejHandel(o, kSenereIAar, 2, 0, 55, 300);
  TilfoejHandel(o, kEfterAaret, 1, 100, 50, 0);
  BeregnObligationHandler(S, 1);
  EXPECT_DOUBLE_EQ(HandelNr(o, 1).Kurs, 98);
  EXPECT_DOUBLE_EQ(HandelNr(o, 2).Kursvaerdi, -4040);
  EXPECT_DOUBLE_EQ(HandelNr(o, 3).Kursvaerdi, -4040);
  EXPECT_DOUBLE_EQ(HandelNr(o, 3).Kurs, 101);
  EXPECT_EQ(HandelNr(o, 4).Kurs, 100) << "no quantity, no price from the value";
  EXPECT_DOUBLE_EQ(HandelNr(o, 5).Kursvaerdi, 50) << "a trade after the year still gets its value";
}

TEST_F(VPapirFixture, ATradeRecomputeOfAPlaceholderOrPastTheEndRaises) {
  NyPost<TObligationObj>(TVPapirArt::Obligation);
  EXPECT_THROW(BeregnObligationHandler(S, 0), ERangeError);
  EXPECT_THROW(BeregnObligationHandler(S, 2), ERangeError);
}

// ---- The opening trade ----

TEST_F(VPapirFixture, OpeningTradeOfACarriedOverRecord) {
  struct Case {
    const char* Name;
    TVPapirArt Art;
    int Handler;  // trades after the placeholder
    bool TomHandel, Overfoert;
    double H2, A2;
    bool Laves;
    double Kurs;
  } cases[] = {
      {"Bond", TVPapirArt::Obligation, 1, true, true, 10000, 9500, true, 95},
      {"Share", TVPapirArt::Aktie, 1, true, true, 40, 10000, true, 250},
      {"TwoTrades", TVPapirArt::Obligation, 2, true, true, 10000, 9500, false, 0},
      {"ATradeNotEmpty", TVPapirArt::Obligation, 1, false, true, 10000, 9500, false, 0},
      {"NotCarriedOver", TVPapirArt::Obligation, 1, true, false, 10000, 9500, false, 0},
      {"NoOpeningHolding", TVPapirArt::Obligation, 1, true, true, 0, 9500, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    SetUp();
    TVPapirObj& v = c.Art == TVPapirArt::Aktie ? static_cast<TVPapirObj&>(NyPost<TAktieObj>(c.Art))
                                               : NyPost<TObligationObj>(c.Art);
    v.Overfoert = c.Overfoert;
    v.SetBeloeb1(2, c.H2);
    v.SetBeloeb4(2, c.A2);
    for (int i = 0; i < c.Handler; ++i) v.Handler->Add(new TVPapirTilAfgObj);
    if (!c.TomHandel) HandelNr(v, 1).SetTekst("Køb");
    const bool lavet = c.Art == TVPapirArt::Aktie ? OverfoerPrimoAktie(S, 1) : OverfoerPrimoObligation(S, 1);
    EXPECT_EQ(lavet, c.Laves);
    const TVPapirTilAfgObj& h = HandelNr(v, 1);
    if (!c.Laves) {
      EXPECT_EQ(h.Overfoert, 0);
      EXPECT_EQ(h.Antal, 0);
      continue;
    }
    EXPECT_EQ(h.GetTekst(), "Primo overført fra sidste år");
    EXPECT_EQ(h.Dato, 149384);
    EXPECT_EQ(h.Antal, c.H2);
    EXPECT_EQ(h.Kursvaerdi, c.A2);
    EXPECT_DOUBLE_EQ(h.Kurs, c.Kurs);
    EXPECT_EQ(h.Overfoert, 1);
  }
}

TEST_F(VPapirFixture, TheOpeningTradeBuildsTheOpeningPosition) {
  TObligationObj& o = NyPost<TObligationObj>(TVPapirArt::Obligation);
  o.Overfoert = 1;
  o.SetBeloeb1(2, 10000);
  o.SetBeloeb4(2, 9500);
  o.Handler->Add(new TVPapirTilAfgObj);
  ASSERT_TRUE(OverfoerPrimoObligation(S, 1));
  o.HarHandler = 1;
  OpdaterObligationer(S);
  EXPECT_EQ(o.GetBeloeb1(1), 10000);
  EXPECT_EQ(o.GetBeloeb1(2), 10000);
  EXPECT_DOUBLE_EQ(o.GetBeloeb4(1), 9500);
  EXPECT_DOUBLE_EQ(o.GetBeloeb4(2), 9500);
  EXPECT_EQ(o.GetBeloeb6(1), 0);
}

// ---- The trade form's sum line and lock ----

TEST_F(VPapirFixture, TradeSumFillsOnlyTheRecordsRowForPersonZero) {
  NyPost<TInvesteringObj>(TVPapirArt::Investering);
  TInvesteringObj& i = NyPost<TInvesteringObj>(TVPapirArt::Investering, 50);
  i.SetBeloeb1(1, 10);
  i.SetBeloeb1(2, 4);
  i.SetBeloeb4(1, 1001);
  i.SetBeloeb4(2, 400.5);
  i.SetBeloeb5(1, -3.25);
  EXPECT_THROW(BeregnInvesteringHandelSum(S, 2), std::exception) << "the slot must hold its object";
  S.SumInvesteringHandler = std::make_unique<TSumVPapirTilAfgObj>();
  TSumVPapirTilAfgObj& sum = *S.SumInvesteringHandler;
  BeregnInvesteringHandelSum(S, 2);
  EXPECT_EQ(sum.GetBeholdningUltimo(0, 2), 10);
  EXPECT_EQ(sum.GetBeholdningPrimo(0, 2), 4);
  EXPECT_EQ(sum.GetAnskaffelsessumUltimo(0, 2), 1001);
  EXPECT_EQ(sum.GetAnskaffelsessumPrimo(0, 2), 400.5);
  EXPECT_EQ(sum.GetRealiseret(0, 2), -3.25);
  EXPECT_EQ(sum.GetBeholdningUltimo(1, 2), 0);
  EXPECT_EQ(sum.GetBeholdningUltimo(0, 1), 0);
  BeregnInvesteringHandelSum(S, 1);
  EXPECT_EQ(sum.GetBeholdningUltimo(0, 2), 0) << "the row of the record shown before is cleared";
}

TEST_F(VPapirFixture, TheValueIsEnteredUnderPrincipleTwo) {
  TPanteBrevObj& p = NyPost<TPanteBrevObj>(TVPapirArt::Pantebrev);
  TilfoejHandel(p, kIAar, 1, 100, 100, 0);
  TilfoejHandel(p, kIAar, 2, 100, 100, 0);
  EXPECT_FALSE(IsHandelVaerdiIndtastetPantebrev(S, 1, 1));
  EXPECT_TRUE(IsHandelVaerdiIndtastetPantebrev(S, 1, 2));
  EXPECT_FALSE(IsHandelVaerdiIndtastetPantebrev(S, 1, 0));
  EXPECT_FALSE(IsHandelVaerdiIndtastetPantebrev(S, 1, 3));
  EXPECT_THROW(IsHandelVaerdiIndtastetPantebrev(S, 2, 1), ERangeError);
}

// ---- Bonds and mortgage deeds ----

// The worked bond: opening 10 000 nominal at cost 9 500 and value 9 900, bought 5 000 for 5 100,
// sold 3 000 for 3 150, price 102 with index 100, interest 400 and accrued interest -50.
TObligationObj& Arbejdsobligation(TObligationObj& o) {
  o.PapirType = 2;
  o.SetBeloeb1(2, 10000);
  o.SetBeloeb4(2, 9500);
  o.SetBeloeb3(2, 9900);
  o.SetBeloeb6(1, 5000);
  o.SetBeloeb7(1, 5100);
  o.SetBeloeb8(1, 3000);
  o.SetBeloeb9(1, 3150);
  o.SetKurs(1, 102);
  o.SetKurs(2, 100);
  o.SetObliBeloeb1(1, 400);
  o.SetObliBeloeb2(1, -50);
  o.SetObliBeloeb3(1, 777);
  return o;
}

TEST_F(VPapirFixture, TheWorkedBond) {
  TObligationObj& o = Arbejdsobligation(NyPost<TObligationObj>(TVPapirArt::Obligation));
  OpdaterObligationer(S);
  EXPECT_DOUBLE_EQ(o.GetBeloeb1(1), 12000);
  EXPECT_DOUBLE_EQ(o.GetBeloeb4(1), 11680);
  EXPECT_DOUBLE_EQ(o.GetBeloeb5(1), 230);
  EXPECT_DOUBLE_EQ(o.GetKurs(3), 102);
  EXPECT_DOUBLE_EQ(o.GetBeloeb3(1), 12240);
  EXPECT_DOUBLE_EQ(o.GetBeloeb10(1), 150);
  EXPECT_DOUBLE_EQ(o.GetBeloeb11(1), 240);
  EXPECT_EQ(o.GetObliBeloeb3(1), 777) << "a taxable bond keeps its gain";

  S.SumObligationer = std::make_unique<TSumObligationObj>();
  BeregnObligationer(S, false);
  const TSumObligationObj& sum = *S.SumObligationer;
  for (int32_t row : {0, 1}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(sum.GetFormuePrimo(0, row), 9900);
    EXPECT_EQ(sum.GetFormueUltimo(0, row), 12240);
    EXPECT_EQ(sum.GetFormueRegulering(0, row), 2340);
    EXPECT_EQ(sum.GetSelvangivelseRenter(0, row), 350);
    EXPECT_EQ(sum.GetSelvangivelseKursavance(0, row), 777);
    EXPECT_DOUBLE_EQ(sum.GetKursreguleringAfgang(0, row), 150);
    EXPECT_DOUBLE_EQ(sum.GetKursreguleringUltimo(0, row), 240);
    EXPECT_EQ(sum.GetLikvidBevaegelse(0, row), -1600);
  }
  EXPECT_DOUBLE_EQ(KursreguleringAfgangObligation(S, 1, 0, 1), 150);
  EXPECT_DOUBLE_EQ(KursreguleringUltimoObligation(S, 1, 0, 1), 240);
}

TEST_F(VPapirFixture, BondRecomputationEdges) {
  // Tax-free: the year's taxable gain goes.
  TObligationObj& fri = Arbejdsobligation(NyPost<TObligationObj>(TVPapirArt::Obligation));
  fri.PapirType = 1;
  // Principle 2 with nothing held: the prices back to 100, no value.
  TObligationObj& tom = NyPost<TObligationObj>(TVPapirArt::Obligation);
  tom.InputPrincip = 2;
  for (int k = 1; k <= 3; ++k) tom.SetKurs(k, 90);
  tom.SetBeloeb3(1, 500);
  tom.SetBeloeb3(2, 300);
  // Principle 2 with a holding: the combined price from the value.
  TObligationObj& vaerdi = NyPost<TObligationObj>(TVPapirArt::Obligation);
  vaerdi.InputPrincip = 2;
  vaerdi.SetBeloeb1(2, 8000);
  vaerdi.SetBeloeb3(1, 8400);
  vaerdi.SetKurs(1, 90);
  OpdaterObligationer(S);
  EXPECT_EQ(fri.GetObliBeloeb3(1), 0);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(tom.GetKurs(k), 100);
  EXPECT_EQ(tom.GetBeloeb3(1), 0);
  EXPECT_EQ(tom.GetBeloeb3(2), 0) << "no opening holding, no opening value";
  EXPECT_EQ(tom.GetBeloeb10(1), 0);
  EXPECT_EQ(tom.GetBeloeb11(1), 0);
  EXPECT_DOUBLE_EQ(vaerdi.GetKurs(3), 105);
  EXPECT_EQ(vaerdi.GetKurs(1), 100);
  EXPECT_EQ(vaerdi.GetKurs(2), 100);

  S.SumObligationer = std::make_unique<TSumObligationObj>();
  BeregnObligationer(S, false);
  EXPECT_EQ(S.SumObligationer->GetSelvangivelseKursavance(0, 1), 0);
}

TEST_F(VPapirFixture, RecordsFromTheSecuritiesProgramStayWhileTheCustomerDependsOnIt) {
  TObligationObj& o = Arbejdsobligation(NyPost<TObligationObj>(TVPapirArt::Obligation));
  o.FraVaerdipapirmodul = 1;
  o.SetBeloeb1(1, 5);
  o.SetBeloeb3(1, 4321);
  TAktieObj& a = NyPost<TAktieObj>(TVPapirArt::Aktie);
  a.FraVaerdipapirmodul = 1;
  a.SetBeloeb1(2, 10);
  a.SetAktieBeloeb3(1, 3);
  TInvesteringObj& i = NyPost<TInvesteringObj>(TVPapirArt::Investering);
  i.FraVaerdipapirmodul = 1;
  i.SetBeloeb1(2, 10);
  TPanteBrevObj& p = NyPost<TPanteBrevObj>(TVPapirArt::Pantebrev);
  p.FraVaerdipapirmodul = 1;  // never taken over, so never left alone
  p.SetBeloeb1(2, 10);
  S.ZediHarVaerdipapirModul = true;
  OpdaterObligationer(S);
  OpdaterAktier(S);
  OpdaterInvesteringer(S);
  OpdaterPantebreve(S);
  EXPECT_EQ(o.GetBeloeb1(1), 5);
  EXPECT_EQ(o.GetBeloeb3(1), 4321);
  EXPECT_EQ(o.GetObliBeloeb3(1), 777);
  EXPECT_EQ(a.GetBeloeb1(1), 0);
  EXPECT_EQ(a.GetAktieBeloeb3(1), 0) << "the share's own pairs are cleared all the same";
  EXPECT_EQ(i.GetBeloeb1(1), 0);
  EXPECT_EQ(p.GetBeloeb1(1), 10);
  S.SumObligationer = std::make_unique<TSumObligationObj>();
  BeregnObligationer(S, false);
  EXPECT_EQ(S.SumObligationer->GetFormueUltimo(0, 1), 4321) << "its row is summed from what it holds";

  S.ZediHarVaerdipapirModul = false;
  OpdaterObligationer(S);
  EXPECT_EQ(o.GetBeloeb1(1), 12000);
}

TEST_F(VPapirFixture, AMortgageDeedUsesOnlyTheFirstPrice) {
  TPanteBrevObj& p = NyPost<TPanteBrevObj>(TVPapirArt::Pantebrev);
  p.SetBeloeb1(2, 200000);
  p.SetKurs(1, 95);
  p.SetKurs(2, 80);
  p.SetKurs(3, 70);
  p.SetPantBeloeb1(1, 1000);
  p.SetPantBeloeb2(1, -200);
  p.SetBeloeb9(1, 50);
  OpdaterPantebreve(S);
  EXPECT_EQ(p.GetBeloeb3(1), 190000);
  EXPECT_EQ(p.GetKurs(2), 80);
  EXPECT_EQ(p.GetKurs(3), 70);
  p.InputPrincip = 2;
  p.SetBeloeb3(1, 196000);
  OpdaterPantebreve(S);
  EXPECT_DOUBLE_EQ(p.GetKurs(1), 98);
  EXPECT_EQ(p.GetKurs(2), 80);

  S.SumPantebreve = std::make_unique<TSumPantebrevObj>();
  BeregnPantebreve(S, false);
  EXPECT_EQ(S.SumPantebreve->GetSelvangivelseRenter(0, 1), 1000);
  EXPECT_EQ(S.SumPantebreve->GetSelvangivelseKursavance(0, 1), -200);
  EXPECT_EQ(S.SumPantebreve->GetLikvidBevaegelse(0, 1), 1050);
}

TEST_F(VPapirFixture, ThePriceAdjustmentsZeroTests) {
  // Quantities that cancel at four decimals but not at two: only bonds test the four.
  TObligationObj& o = NyPost<TObligationObj>(TVPapirArt::Obligation);
  TAktieObj& a = NyPost<TAktieObj>(TVPapirArt::Aktie);
  for (TVPapirObj* v : {static_cast<TVPapirObj*>(&o), static_cast<TVPapirObj*>(&a)}) {
    v->SetBeloeb1(2, 0.00504);
    v->SetBeloeb6(1, -0.00496);
    v->SetBeloeb3(1, 100);
  }
  EXPECT_EQ(KursreguleringUltimoObligation(S, 1, 0, 1), 0);
  EXPECT_DOUBLE_EQ(KursreguleringUltimoAktie(S, 1, 0, 1), 100);

  TAktieObj& b = NyPost<TAktieObj>(TVPapirArt::Aktie);
  b.SetBeloeb1(1, 10);
  b.SetBeloeb3(1, 100);
  EXPECT_EQ(KursreguleringUltimoAktie(S, 2, 0, 1), 0) << "no opening holding and nothing bought";
  EXPECT_EQ(KursreguleringAfgangAktie(S, 2, 0, 1), 0);
  b.SetBeloeb1(2, 10);
  b.SetBeloeb3(2, 80);
  EXPECT_DOUBLE_EQ(KursreguleringUltimoAktie(S, 2, 0, 1), 20);
}

// ---- Shares ----

TEST_F(VPapirFixture, SharePricesPerUnit) {
  TAktieObj& a = NyPost<TAktieObj>(TVPapirArt::Aktie);
  a.SetBeloeb1(2, 40);
  a.SetKurs(1, 250);
  OpdaterAktier(S);
  EXPECT_EQ(a.GetBeloeb3(1), 10000);
  a.InputPrincip = 2;
  a.SetKurs(1, 1);
  OpdaterAktier(S);
  EXPECT_EQ(a.GetKurs(1), 250);
  a.SetBeloeb1(2, 0);
  OpdaterAktier(S);
  EXPECT_EQ(a.GetKurs(1), 100);
  EXPECT_EQ(a.GetBeloeb3(1), 0);
}

TEST_F(VPapirFixture, ShareIncomeByTypeAndValuationPrinciple) {
  struct Case {
    const char* Name;
    uint8_t Type, Vurd;
    double Noteret, Unoteret, DanskDepot, EjIndberettet, EjDanskDepot, Indberettet, Kapital, Indkomst;
  } cases[] = {
      {"ListedAbroadIncomePrinciple", 3, 2, 4200, 0, 0, 0, 1000, 0, 0, 4000},
      {"UnlistedNotReportedCapitalPrinciple", 2, 1, 0, 4200, 0, 1000, 0, 0, 4000, 0},
      {"ListedInADanishDepot", 1, 2, 4200, 0, 1000, 0, 0, 0, 0, 4000},
      {"UnlistedReported", 4, 2, 0, 4200, 0, 0, 0, 1000, 0, 4000},
      {"NoTypeAndNoPrinciple", 0, 0, 0, 4200, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    SetUp();
    TAktieObj& a = NyPost<TAktieObj>(TVPapirArt::Aktie);
    a.PapirType = c.Type;
    a.VurdPrincip = c.Vurd;
    a.SetAktieBeloeb1(1, 5000);
    a.SetAktieBeloeb2(1, 1000);
    a.SetAktieBeloeb6(1, 200);
    a.SetAktieBeloeb5(1, 1000);
    a.SetBeloeb9(1, 300);
    S.SumAktier = std::make_unique<TSumAktieObj>();
    BeregnAktier(S, false);
    const TSumAktieObj& sum = *S.SumAktier;
    EXPECT_EQ(sum.GetSelvangivelseAktieindkomst(0, 1), 4200);
    EXPECT_EQ(sum.GetSelvangivelseDanskUdbytte(0, 1), 1000);
    EXPECT_EQ(sum.GetKursavance(0, 1), 4000);
    EXPECT_EQ(sum.GetAktieindkomstNoteret(0, 1), c.Noteret);
    EXPECT_EQ(sum.GetAktieindkomstUnoteret(0, 1), c.Unoteret);
    EXPECT_EQ(sum.GetUdbytteNoteretDanskDepot(0, 1), c.DanskDepot);
    EXPECT_EQ(sum.GetUdbytteUnoteretEjIndberettet(0, 1), c.EjIndberettet);
    EXPECT_EQ(sum.GetUdbytteNoteretEjDanskDepot(0, 1), c.EjDanskDepot);
    EXPECT_EQ(sum.GetUdbytteUnoteretIndberettet(0, 1), c.Indberettet);
    EXPECT_EQ(sum.GetKursavanceKapitalregulering(0, 1), c.Kapital);
    EXPECT_EQ(sum.GetKursavanceIndkomst(0, 1), c.Indkomst);
    EXPECT_EQ(sum.GetLikvidBevaegelse(0, 1), 1500);
  }
}

TEST_F(VPapirFixture, ThePriceAdjustmentsFollowTheValuationPrinciple) {
  TAktieObj& a = NyPost<TAktieObj>(TVPapirArt::Aktie);
  a.VurdPrincip = 1;
  a.SetBeloeb1(2, 10);
  a.SetBeloeb3(2, 800);
  a.SetBeloeb8(1, 4);
  a.SetBeloeb9(1, 400);
  a.SetKurs(1, 90);
  OpdaterAktier(S);
  S.SumAktier = std::make_unique<TSumAktieObj>();
  BeregnAktier(S, false);
  const TSumAktieObj& sum = *S.SumAktier;
  EXPECT_DOUBLE_EQ(sum.GetKursreguleringAfgang(0, 1), 80);  // 400 - 80 x 4
  EXPECT_DOUBLE_EQ(sum.GetKursreguleringUltimo(0, 1), 60);  // 540 - 80 x 6
  EXPECT_DOUBLE_EQ(sum.GetKursreguleringAfgangKapitalregulering(0, 1), 80);
  EXPECT_DOUBLE_EQ(sum.GetKursreguleringUltimoKapitalregulering(0, 1), 60);
  EXPECT_EQ(sum.GetKursreguleringAfgangIndkomst(0, 1), 0);
  EXPECT_EQ(sum.GetKursreguleringUltimoIndkomst(0, 1), 0);
}

TEST_F(VPapirFixture, UpdatingSharesClearsTheirThirdAndFourthPairs) {
  TAktieObj& a = NyPost<TAktieObj>(TVPapirArt::Aktie);
  TAktieObj& b = NyPost<TAktieObj>(TVPapirArt::Aktie);
  for (TAktieObj* x : {&a, &b})
    for (int y = 1; y <= 2; ++y) {
      x->SetAktieBeloeb3(y, 11);
      x->SetAktieBeloeb4(y, 12);
      x->SetAktieBeloeb7(y, 17);
    }
  OpdaterAktier(S);
  for (TAktieObj* x : {&a, &b})
    for (int y = 1; y <= 2; ++y) {
      EXPECT_EQ(x->GetAktieBeloeb3(y), 0);
      EXPECT_EQ(x->GetAktieBeloeb4(y), 0);
      EXPECT_EQ(x->GetAktieBeloeb7(y), 17);
    }
}

// ---- Investment certificates ----

TEST_F(VPapirFixture, CertificateIncomeByTypeAndBasis) {
  TInvesteringObj& i = NyPost<TInvesteringObj>(TVPapirArt::Investering);
  i.PapirType = 2;
  i.TypeAktObl = 2;
  i.SetInvBeloeb1(1, 3000);
  i.SetInvBeloeb2(1, 500);
  i.SetInvBeloeb4(1, 200);
  i.SetInvBeloeb5(1, 800);
  i.SetInvBeloeb9(1, 400);
  TInvesteringObj& j = NyPost<TInvesteringObj>(TVPapirArt::Investering);
  j.PapirType = 1;
  j.TypeAktObl = 4;  // no basis
  j.SetBeloeb9(1, 10000);
  j.SetBeloeb7(1, 4000);
  for (auto set : {&TInvesteringObj::SetInvBeloeb5, &TInvesteringObj::SetInvBeloeb6, &TInvesteringObj::SetInvBeloeb7,
                   &TInvesteringObj::SetInvBeloeb8, &TInvesteringObj::SetInvBeloeb9, &TInvesteringObj::SetInvBeloeb10})
    (j.*set)(1, 100);
  S.SumInvesteringer = std::make_unique<TSumInvesteringObj>();
  BeregnInvesteringer(S, false);
  const TSumInvesteringObj& sum = *S.SumInvesteringer;
  EXPECT_EQ(sum.GetSelvangivelseAktieindkomst(0, 1), 2500);
  EXPECT_EQ(sum.GetSelvangivelseKapitalIndk(0, 1), -200);
  EXPECT_EQ(sum.GetUdlodningAktieMedZedi(0, 1), 800);
  EXPECT_EQ(sum.GetUdlodningAktieMedZediEjIndberettet(0, 1), 800);
  EXPECT_EQ(sum.GetUdlodningAktieMedZediIndberettet(0, 1), 0);
  EXPECT_EQ(sum.GetUdlodningKapitalUdenZedi(0, 1), 400);
  EXPECT_EQ(sum.GetUdlodningKapitalUdenZediObligationsbaseret(0, 1), 400);
  EXPECT_EQ(sum.GetUdlodningKapitalUdenZediAktiebaseret(0, 1), 0);
  EXPECT_EQ(sum.GetLikvidBevaegelse(0, 2), 6600);
  EXPECT_EQ(sum.GetUdlodningAktieMedZediIndberettet(0, 2), 100);
  EXPECT_EQ(sum.GetUdlodningKapitalUdenZedi(0, 2), 100);
  EXPECT_EQ(sum.GetUdlodningKapitalUdenZediAktiebaseret(0, 2) + sum.GetUdlodningKapitalUdenZediObligationsbaseret(0, 2) +
                sum.GetUdlodningKapitalUdenZediAndet(0, 2),
            0);
  EXPECT_EQ(sum.GetLikvidBevaegelse(0, 0), 6600 + 800 + 400);
}

// ---- Both years and the person split ----

TEST_F(VPapirFixture, LastYearsSummariesHaveNoMarketValuesAndSplitTheStoredAdjustments) {
  TObligationObj& o = Arbejdsobligation(NyPost<TObligationObj>(TVPapirArt::Obligation, 50));
  o.SetObliBeloeb1(2, 301);
  o.SetBeloeb10(2, 101);
  o.SetBeloeb11(2, -7);
  TAktieObj& a = NyPost<TAktieObj>(TVPapirArt::Aktie, 50);
  a.SetBeloeb3(1, 1000);
  a.SetAktieBeloeb5(2, 201);
  TInvesteringObj& i = NyPost<TInvesteringObj>(TVPapirArt::Investering, 50);
  i.SetBeloeb3(1, 1000);
  i.SetInvBeloeb9(2, 99);
  TPanteBrevObj& p = NyPost<TPanteBrevObj>(TVPapirArt::Pantebrev, 50);
  p.SetBeloeb3(1, 1000);
  p.SetPantBeloeb1(2, 55);
  S.SumObligationer = std::make_unique<TSumObligationObj>();
  S.SumObligationerSidsteAar = std::make_unique<TSumObligationObj>();
  S.SumAktier = std::make_unique<TSumAktieObj>();
  S.SumInvesteringer = std::make_unique<TSumInvesteringObj>();
  S.SumInvesteringerSidsteAar = std::make_unique<TSumInvesteringObj>();
  S.SumPantebreve = std::make_unique<TSumPantebrevObj>();
  S.SumPantebreveSidsteAar = std::make_unique<TSumPantebrevObj>();
  EXPECT_THROW(BeregnAktier(S, true), std::exception) << "both needs last year's slot";
  S.SumAktierSidsteAar = std::make_unique<TSumAktieObj>();
  OpdaterObligationer(S);
  BeregnObligationer(S, true);
  BeregnAktier(S, true);
  BeregnInvesteringer(S, true);
  BeregnPantebreve(S, true);
  const TSumObligationObj& ex = *S.SumObligationerSidsteAar;
  for (uint8_t pers = 0; pers <= 2; ++pers)
    for (int32_t row : {0, 1}) {
      EXPECT_EQ(ex.GetFormuePrimo(pers, row), 0);
      EXPECT_EQ(ex.GetFormueUltimo(pers, row), 0);
      EXPECT_EQ(ex.GetFormueRegulering(pers, row), 0);
      EXPECT_EQ(S.SumAktierSidsteAar->GetFormueUltimo(pers, row), 0);
      EXPECT_EQ(S.SumInvesteringerSidsteAar->GetFormueUltimo(pers, row), 0);
      EXPECT_EQ(S.SumPantebreveSidsteAar->GetFormueUltimo(pers, row), 0);
    }
  EXPECT_EQ(ex.GetSelvangivelseRenter(0, 1), 301);
  EXPECT_EQ(ex.GetKursreguleringAfgang(0, 1), 101);
  EXPECT_EQ(ex.GetKursreguleringAfgang(1, 1), 51);
  EXPECT_EQ(ex.GetKursreguleringAfgang(2, 1), 50);
  EXPECT_EQ(ex.GetKursreguleringUltimo(1, 1) + ex.GetKursreguleringUltimo(2, 1), -7);
  EXPECT_EQ(ex.GetLikvidBevaegelse(0, 1), 301);
  EXPECT_EQ(S.SumAktierSidsteAar->GetSelvangivelseDanskUdbytte(0, 1), 201);
  EXPECT_EQ(S.SumInvesteringerSidsteAar->GetUdlodningKapitalUdenZedi(0, 1), 99);
  EXPECT_EQ(S.SumPantebreveSidsteAar->GetSelvangivelseRenter(0, 1), 55);

  // This year's market values split by person, and row 0 sums the rows.
  const TSumObligationObj& nu = *S.SumObligationer;
  EXPECT_EQ(nu.GetFormueUltimo(1, 1), 6120);
  EXPECT_EQ(nu.GetFormueUltimo(2, 1), 6120);
  EXPECT_EQ(nu.GetFormuePrimo(1, 1), 4950);
  EXPECT_EQ(nu.GetFormueRegulering(2, 1), 6120 - 4950);
  EXPECT_EQ(S.SumAktier->GetFormueUltimo(1, 1), 500);
  EXPECT_EQ(S.SumAktier->GetFormueUltimo(0, 0), 1000);
}

// ---- The forms' locks ----

TEST_F(VPapirFixture, TheFormsPredicatesAndTheirEnd) {
  TObligationObj& o = NyPost<TObligationObj>(TVPapirArt::Obligation);
  o.HarHandler = 1;
  o.InputPrincip = 2;
  o.PapirType = 1;
  TAktieObj& a = NyPost<TAktieObj>(TVPapirArt::Aktie);
  a.SetBeloeb1(2, 5);
  NyPost<TPanteBrevObj>(TVPapirArt::Pantebrev).HarHandler = 1;
  NyPost<TInvesteringObj>(TVPapirArt::Investering).InputPrincip = 2;
  EXPECT_TRUE(IsFoertVedHandlerObligation(S, 1));
  EXPECT_TRUE(IsKursvaerdiIndtastetObligation(S, 1));
  EXPECT_TRUE(IsUdenPrimoObligation(S, 1));
  EXPECT_TRUE(IsSkattefriObligation(S, 1));
  EXPECT_FALSE(IsFoertVedHandlerAktie(S, 1));
  EXPECT_FALSE(IsKursvaerdiIndtastetAktie(S, 1));
  EXPECT_FALSE(IsUdenPrimoAktie(S, 1));
  EXPECT_TRUE(IsFoertVedHandlerPantebrev(S, 1));
  EXPECT_FALSE(IsKursvaerdiIndtastetPantebrev(S, 1));
  EXPECT_TRUE(IsKursvaerdiIndtastetInvestering(S, 1));
  EXPECT_FALSE(IsFoertVedHandlerInvestering(S, 1));
  for (int32_t nr : {2, -1}) {
    EXPECT_FALSE(IsFoertVedHandlerObligation(S, nr));
    EXPECT_FALSE(IsKursvaerdiIndtastetObligation(S, nr));
    EXPECT_FALSE(IsUdenPrimoObligation(S, nr));
    EXPECT_FALSE(IsSkattefriObligation(S, nr));
    EXPECT_FALSE(IsUdenPrimoPantebrev(S, nr));
    EXPECT_FALSE(IsUdenPrimoInvestering(S, nr));
    EXPECT_FALSE(IsUdenPrimoAktie(S, nr));
  }
}

}  // namespace
