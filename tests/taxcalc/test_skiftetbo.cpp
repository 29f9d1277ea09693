// The divided estate's computation: its period, the foreign-income lines, the saved surplus,
// share income and income of the period, and the tax and settlement.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/exception.h"
#include "base/numdate.h"
#include "data/kundesession.h"
#include "taxcalc/estates/bozediresultat.h"
#include "taxcalc/estates/skiftetboperiode.h"
#include "taxcalc/estates/udlandlinjer.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/virkberegning.h"
#include "taxcalc/validation/udlandkontrol.h"
#include "taxcalc/validation/udlandland.h"

namespace {

uint16_t D(int d, int m, int y) { return EncodeDateNum(d, m, y); }

// The period's master-data members, the counts left to the computation.
TSkiftetBoPeriode Stam(uint8_t art, uint16_t start, uint16_t doed, uint16_t skaering) {
  TSkiftetBoPeriode p{};
  p.SkaeringsDagValgt = art;
  p.IndkomstAarStart = start;
  p.DoedDato = doed;
  p.SkaeringsDato = skaering;
  return p;
}

TSkiftetBoPeriode Periode(uint8_t art, uint16_t start, uint16_t doed, uint16_t skaering) {
  TSkiftetBoPeriode p{};
  p.SkaeringsDagValgt = art;
  p.IndkomstAarStart = start;
  p.DoedDato = doed;
  p.SkaeringsDato = skaering;
  InitSkiftetBoPeriode(2009, p);
  return p;
}

TEST(SkiftetBoPeriode, CountsOfDaysAndMonths) {
  struct {
    const char* Navn;
    uint8_t Art;
    uint16_t Start, Doed, Skaering;
    uint16_t AarStart, ForsteEfter;
    int32_t TilDoed, EfterDoed, IAlt, FraAarStart, MdrTil, MdrEfter, Dage360;
  } const cases[] = {
      {"to the cut-off date", 1, D(1, 1, 2009), D(15, 4, 2009), D(15, 6, 2009), D(1, 1, 2009), D(1, 5, 2009),
       105, 61, 166, 166, 4, 2, 105},
      {"ending at the death", 2, D(1, 1, 2009), D(15, 4, 2009), D(15, 6, 2009), D(1, 1, 2009), D(1, 5, 2009),
       105, 0, 105, 105, 4, 2, 105},
      {"death in December", 1, D(1, 1, 2009), D(10, 12, 2009), D(20, 3, 2010), D(1, 1, 2009), D(1, 1, 2010),
       344, 100, 444, 444, 12, 3, 340},
      {"cut-off far after the death", 1, D(1, 1, 2009), D(15, 1, 2009), D(30, 6, 2010), D(1, 1, 2009),
       D(1, 2, 2009), 15, 531, 546, 546, 1, 12, 15},
      {"death on 1 March", 1, D(1, 1, 2009), D(1, 3, 2009), D(1, 3, 2009), D(1, 1, 2009), D(1, 4, 2009),
       60, 0, 60, 60, 3, 0, 61},
      {"income year from 15 January", 1, D(15, 1, 2009), D(1, 3, 2009), D(1, 3, 2009), D(1, 1, 2009),
       D(1, 4, 2009), 46, 0, 46, 60, 2, 0, 47},
      {"income year from the year before", 2, D(1, 7, 2008), D(15, 4, 2009), D(15, 4, 2009), D(1, 1, 2009),
       D(1, 5, 2009), 289, 0, 289, 105, 4, 0, 285},
      {"cut-off before the death", 1, D(1, 1, 2009), D(15, 4, 2009), D(1, 4, 2009), D(1, 1, 2009),
       D(1, 5, 2009), 105, 0, 105, 91, 4, 0, 105},
      // 29 February alone counts as the one day it is, never below 0 and never a wrapped count.
      {"29 February alone", 2, D(29, 2, 2008), D(29, 2, 2008), D(29, 2, 2008), D(1, 1, 2008), D(1, 3, 2008),
       1, 0, 1, 59, 2, 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Navn);
    const TSkiftetBoPeriode p = Periode(c.Art, c.Start, c.Doed, c.Skaering);
    EXPECT_EQ(p.AarStart, c.AarStart);
    EXPECT_EQ(p.ForsteEfterDoed, c.ForsteEfter);
    EXPECT_EQ(p.DageTilDoed, c.TilDoed);
    EXPECT_EQ(p.DageEfterDoed, c.EfterDoed);
    EXPECT_EQ(p.DageIAlt, c.IAlt);
    EXPECT_EQ(p.DageFraAarStart, c.FraAarStart);
    EXPECT_EQ(p.MaanederTilDoed, c.MdrTil);
    EXPECT_EQ(p.MaanederEfterDoed, c.MdrEfter);
    EXPECT_EQ(p.Dage360TilDoed, c.Dage360);
  }
}

TEST(SkiftetBoPeriode, DatesWithoutADayAfterOrAnIncomeYearOutsideTheIndexAreRangeErrors) {
  TSkiftetBoPeriode p{};
  p.SkaeringsDagValgt = 1;
  p.IndkomstAarStart = D(1, 1, 2009);
  p.DoedDato = NoDateNum;
  p.SkaeringsDato = NoDateNum;
  EXPECT_THROW(InitSkiftetBoPeriode(2009, p), ERangeError);
  p.DoedDato = D(15, 4, 2009);
  EXPECT_THROW(InitSkiftetBoPeriode(2000, p), ERangeError);
}

TEST(SkiftetBoPeriode, SharedSums) {
  EXPECT_EQ(FordelPaaDage(83, 0, 200, 1000), 0);
  EXPECT_EQ(FordelPaaDage(83, 166, 0, 1000), 500);
  EXPECT_EQ(FordelPaaDage(83, 166, 200, 1000), 600);
  struct {
    double Zedi, Del, Hele, Forventet;
  } const forhold[] = {{100, 50, 200, 25}, {100, 300, 200, 100}, {0, 50, 200, 0},
                       {100, 0, 200, 0},   {100, 50, 0, 0},      {100, -50, 200, 0}};
  for (const auto& c : forhold) {
    SCOPED_TRACE(testing::Message() << c.Zedi << " " << c.Del << " " << c.Hele);
    EXPECT_EQ(ForholdsmaessigZedi(c.Zedi, c.Del, c.Hele), c.Forventet);
  }
  EXPECT_EQ(BegraensTilGraense(48300, -60000), -48300);
  EXPECT_EQ(BegraensTilGraense(48300, 30000), 30000);
  EXPECT_EQ(BegraensTilGraense(48300, 60000), 48300);
  EXPECT_EQ(BegraensTilGraense(48300, -30000), -30000);
}

// A customer with a fresh session; foreign-income sections are set up on demand.
class TBoFixture : public testing::Test {
protected:
  TBoFixture() {
    Kunde.AllocGlobalRecords();
    Kunde.Kunde().IndkomstAar = 2009;
    Udland = std::make_unique<TUdlandKompRec>();
    InitVirkBeregningRecord(*Udland);
  }
  TLandBlok& Land(int s) {
    Udland->SetSektionFlag(s, 1, 1);
    return Udland->Land(s);
  }
  T33ABlok& Loen(int s) {
    Udland->SetSektionFlag(s, 1, 1);
    return Udland->Blok33AFor(s);
  }
  void GemUdland() { StoreVirkBeregningRecord(*Udland, Kunde.ZediKunde(), Kunde.Kunde()); }
  TUdlandLinjer Linjer(const TSkiftetBoPeriode& p) {
    GemUdland();
    TUdlandLinjer l;
    HentUdlandLinjer(Kunde, 1, 2009, p, l);
    SummerUdlandLinjer(2009, false, p, l);
    return l;
  }

  TKundeSession Kunde;
  std::unique_ptr<TUdlandKompRec> Udland;
};

const TSkiftetBoPeriode& Aaret() {
  static const TSkiftetBoPeriode p = Periode(1, D(1, 1, 2009), D(15, 4, 2009), D(15, 6, 2009));
  return p;
}

TEST_F(TBoFixture, NoForeignIncomeLeavesEveryLineZero) {
  TUdlandLinjer l;
  l[4].AMIndkomst = 5;
  HentUdlandLinjer(Kunde, 1, 2009, Aaret(), l);
  SummerUdlandLinjer(2009, false, Aaret(), l);
  for (const TUdlandLinje& linje : l) {
    EXPECT_EQ(linje.AMIndkomst, 0);
    EXPECT_EQ(linje.PeriodeIndkomst, 0);
  }
}

TEST_F(TBoFixture, WageSectionAnswersDecideWhatIsLiableToContribution) {
  struct {
    uint8_t Omfattet, Sikret;
    double AM, IkkeAM;
  } const cases[] = {
      {1, 0, 0, 3000},     // covered, not insured in Denmark: both wages outside
      {1, 1, 3000, 0},     // covered and insured: both liable
      {0, 0, 1000, 2000},  // not covered: the Danish-employer wage liable, the foreign one not
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.Omfattet) << int(c.Sikret));
    T33ABlok& b = Loen(1);
    b.SetByte(loen::OmfattetAfEUForordning, 1, c.Omfattet);
    b.SetByte(loen::SocialtSikretIDanmark, 1, c.Sikret);
    b.SetBel(loen::Loen, 1, 1, 1000);
    b.SetBel(loen::Loen2, 1, 1, 2000);
    b.Tekst().Set("Norge");
    const TUdlandLinjer l = Linjer(Aaret());
    EXPECT_EQ(l[1].AMIndkomst, c.AM);
    EXPECT_EQ(l[1].IkkeAMIndkomst, c.IkkeAM);
    EXPECT_EQ(l[1].LinjeTekst.Get(), "§ 33 A, Fuld lempelse - Norge");
  }
}

TEST_F(TBoFixture, DividendTaxCreditByChoiceAndSection) {
  struct {
    const char* Navn;
    int Sektion;
    uint8_t Valg;
    double Lempelse;
  } const cases[] = {
      {"the smaller of paid and computed", 5, 0, 300},
      {"the computed", 5, 2, 300},
      {"the paid", 5, 3, 400},
      {"section 4 always takes the paid", 4, 2, 400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Navn);
    Udland = std::make_unique<TUdlandKompRec>();
    InitVirkBeregningRecord(*Udland);
    TLandBlok& b = Land(c.Sektion);
    b.SetSats(0, 15);
    b.SetBel(land::UdbytteNoteretUdenDepot, 1, 1, 1000);
    b.SetBel(land::UdbytteUnoteret, 1, 1, 1000);
    b.SetBel(land::UdbytteskatUdenDepot, 1, 1, 400);
    b.SetByte(land::UdbytteLempValg, 1, c.Valg);
    EXPECT_DOUBLE_EQ(Linjer(Aaret())[c.Sektion].UdbytteskatLempelse, c.Lempelse);
  }
}

TEST_F(TBoFixture, SeafarersIncomeStandsOnLineThreeButNotInTheTotal) {
  Udland->SetSektionFlag(3, 1, 1);
  Udland->Hale3.SetBel(0, 1, 1, 50000);
  Land(5).SetBel(land::VirkOverskud, 1, 1, 7000);
  const TUdlandLinjer l = Linjer(Aaret());
  EXPECT_EQ(l[3].IkkeAMIndkomst, 50000);
  EXPECT_EQ(l[3].LinjeTekst.Get(), "§ 33 C (D.I.S.)");
  EXPECT_EQ(l[0].LinjeSkattepligtigIndkomst, 7000);
}

TEST_F(TBoFixture, IncomeOfAnEarlierStartIsConvertedWithItsOneOffPartKept) {
  TLandBlok& b = Land(5);
  b.SetBel(land::VirkOverskud, 1, 1, 28900);
  b.SetBel(land::Engangsindtaegter, 1, 1, 900);
  EXPECT_EQ(Linjer(Aaret())[5].PeriodeIndkomst, 28900);
  const TSkiftetBoPeriode tidlig = Periode(2, D(1, 7, 2008), D(15, 4, 2009), D(15, 4, 2009));
  // 900 + 28000 * 105 / 289
  EXPECT_EQ(Linjer(tidlig)[5].PeriodeIndkomst, 11073);
}

TEST(UdlandLinjeLempelse, ReliefByMethodAndKind) {
  // The estate's tax 10000 on a taxable income of 40000.
  const TBoZediGrundlag g{10000, 40000, 0, 0};
  struct {
    const char* Navn;
    uint8_t Metode;
    double Periode, Udbytte, BetaltUdbytte, BetaltAndet;
    double LempOevrig, LempUdbytte;
  } const cases[] = {
      {"exemption relieves the Danish tax", 1, 8000, 0, 0, 0, 2000, 0},
      {"credit up to the tax paid", 3, 8000, 0, 0, 500, 500, 0},
      {"Danish taxing right relieves no other income", 4, 8000, 0, 0, 500, 0, 0},
      {"dividends are credited on every method", 4, 12000, 4000, 600, 0, 0, 600},
      {"dividends without tax paid get the percentage up to the Danish tax", 1, 4000, 4000, 0, 0, 0, 600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Navn);
    TUdlandLinje l;
    l.LempMetode = c.Metode;
    l.MaxLempUdbytte = 15;
    l.PeriodeIndkomst = c.Periode;
    l.Udbytte = c.Udbytte;
    l.BetaltZediUdbytter = c.BetaltUdbytte;
    l.BetaltZediAndet = c.BetaltAndet;
    BeregnLinjeLempelse(l, g);
    EXPECT_EQ(l.LempOevrig, c.LempOevrig);
    EXPECT_EQ(l.LempUdbytte, c.LempUdbytte);
    EXPECT_EQ(l.LempelseIAlt, c.LempOevrig + c.LempUdbytte);
  }
}

// One estate example: the period, the entered estate fields and the expected members.
// A date kept as day, month and year: the examples are made before the date routines can be used.
struct TDag {
  int Dag, Maaned, Aar;
  uint16_t Num() const { return D(Dag, Maaned, Aar); }
};

struct TBoEksempel {
  const char* Navn;
  uint8_t Art;
  TDag Start, Doed, Skaering;
  uint8_t OpsparetArt;
  std::vector<std::pair<int32_t, double>> Felter;
  std::vector<std::pair<const char*, double>> Forventet;
};

double Vaerdi(const TDoedsboArbejde& a, const std::string& n) {
  const TBoZediResultat& r = a.Resultat;
  const TBoIndkomst& i = a.Indkomst;
  const TBoOpsparetOverskud& o = a.Opsparet;
  const TBoAktieindkomst& k = a.Aktie;
  const std::vector<std::pair<const char*, double>> v = {
      {"MaanederEfter", r.MaanederEfter}, {"FradragEfterDoed", r.FradragEfterDoed},
      {"MaanederFoer", r.MaanederFoer}, {"FradragFoerDoed", r.FradragFoerDoed},
      {"BoZediEfterFradrag", r.BoZediEfterFradrag}, {"25536", r.Felt25536}, {"25538", r.Felt25538},
      {"25540", r.Felt25540}, {"25550", r.Felt25550}, {"25554", r.Felt25554}, {"25581", r.Felt25581},
      {"25582", r.Felt25582}, {"25584", r.Felt25584}, {"25585", r.Felt25585}, {"25586", r.Felt25586},
      {"25587", r.Felt25587}, {"25589", r.Felt25589}, {"25590", r.Felt25590}, {"25591", r.Felt25591},
      {"25592", r.Felt25592}, {"25593", r.Felt25593}, {"25600", r.Felt25600}, {"25601", r.Felt25601},
      {"25602", r.Felt25602}, {"AktieZedi", r.AktieZedi}, {"25604", r.Felt25604},
      {"ResultatTekst", r.ResultatTekst}, {"ResultatTekst2", r.ResultatTekst2},
      {"25103", i.Felt25103}, {"25109", i.Felt25109}, {"25124", i.Felt25124}, {"25301", i.Felt25301},
      {"IndkomstIPeriode", i.IndkomstIPeriode},
      {"Skat1", o.Skat[0]}, {"Skat6", o.Skat[5]}, {"Skat7", o.Skat[6]}, {"Brutto1", o.Brutto[0]},
      {"Brutto7", o.Brutto[6]}, {"25740", o.Felt25740}, {"25741", o.Felt25741}, {"25742", o.Felt25742},
      {"25743", o.Felt25743}, {"Andel1", o.Andel[0]}, {"Andel6", o.Andel[5]}, {"Andel7", o.Andel[6]},
      {"Kredit1", o.Kredit[0]}, {"Kredit7", o.Kredit[6]}, {"25770", o.Felt25770}, {"25771", o.Felt25771},
      {"25665", k.Felt25665}, {"25678", k.Felt25678}, {"25685", k.Felt25685}, {"25618", k.Felt25618}};
  for (const auto& [navn, x] : v)
    if (n == navn) return x;
  ADD_FAILURE() << "no member " << n;
  return 0;
}

constexpr TDag cJan{1, 1, 2009}, cDoed{15, 4, 2009}, cSkaering{15, 6, 2009};

const TBoEksempel cEksempler[] = {
    {"wage income to the cut-off date", 1, cJan, cDoed, cSkaering, 1, {{25101, 100000}},
     {{"MaanederEfter", 2}, {"FradragEfterDoed", 10400}, {"MaanederFoer", 4}, {"FradragFoerDoed", 7600},
      {"25540", 50000}, {"25604", 32000}, {"25591", 32000}, {"ResultatTekst", 25901}, {"ResultatTekst2", 0}}},
    {"saved surplus after tax at 25 %", 1, cJan, cDoed, cSkaering, 1, {{25717, 10000}},
     {{"Skat7", 3333}, {"Brutto7", 13333}, {"25742", 0}, {"25770", 0}, {"25124", 0}}},
    {"saved surplus after tax at 50 % above the limit", 1, cJan, cDoed, cSkaering, 1, {{25711, 100000}},
     {{"Skat1", 100000}, {"Brutto1", 200000}, {"25741", 152200}, {"25742", 47800}, {"25743", 23900},
      {"Andel1", 47800}, {"Kredit1", 23900}, {"25771", 0}, {"25124", 47800}, {"25301", 47800}}},
    {"saved surplus before tax is laid on the lowest rate first", 1, cJan, cDoed, cSkaering, 2,
     {{25716, 100000}, {25717, 100000}},
     {{"Skat6", 28000}, {"Skat7", 25000}, {"25740", 200000}, {"Andel7", 47800}, {"Andel6", 0},
      {"Kredit7", 11950}, {"25743", 23900}, {"25771", 11950}}},
    {"saved surplus before tax ignores groups 1 and 2", 1, cJan, cDoed, cSkaering, 2, {{25711, 100000}},
     {{"Skat1", 0}, {"Brutto1", 0}, {"25740", 0}}},
    {"long-service award within the limit", 1, cJan, cDoed, cSkaering, 1, {{25102, 5000}},
     {{"25103", 5000}, {"25109", 0}}},
    {"long-service award above the limit", 1, cJan, cDoed, cSkaering, 1, {{25102, 9000}},
     {{"25103", 8000}, {"25109", 1000}}},
    {"share losses", 1, cJan, cDoed, cSkaering, 1,
     {{25661, 1000}, {25663, -5000}, {25671, 1000}, {25673, -5000}},
     {{"25665", 0}, {"25678", -4000}, {"25685", -4000}}},
    {"income year from 1 January is not converted", 2, cJan, cDoed, cDoed, 1, {{25101, 28900}, {25512, 900}},
     {{"25301", 28900}, {"IndkomstIPeriode", 28900}}},
    {"income year from the year before is converted by days", 2, TDag{1, 7, 2008}, cDoed, cDoed, 1,
     {{25101, 28900}, {25512, 900}}, {{"25301", 28900}, {"IndkomstIPeriode", 11073}}},
    {"fields of a taxable estate count to the cut-off date", 1, cJan, cDoed, cSkaering, 1,
     {{25165, 1000}, {25236, 300}}, {{"25301", 1000}, {"25536", 700}}},
    {"fields of a taxable estate do not count when the period ends at the death", 2, cJan, cDoed, cDoed, 1,
     {{25165, 1000}, {25236, 300}}, {{"25301", 0}, {"25536", 0}}},
    {"share income in three brackets", 1, cJan, cDoed, cSkaering, 1, {{25101, 100000}, {25661, 150000}},
     {{"25618", 150000}, {"25600", 13524}, {"25601", 24854}, {"25602", 19755}}},
    {"transition balance moves part of the top bracket down", 1, cJan, cDoed, cSkaering, 1,
     {{25101, 100000}, {25661, 150000}, {25686, 10000}},
     {{"25600", 13524}, {"25601", 29154}, {"25602", 15255}}},
    {"share income used against a deficit", 1, cJan, cDoed, cSkaering, 1, {{25201, 20000}, {25661, 30000}},
     {{"25536", -20000}, {"25592", 20000}, {"25593", 0}, {"25618", 10000}, {"AktieZedi", 2800}}},
    {"deficit value to the cut-off date", 1, cJan, cDoed, cSkaering, 1, {{25201, 10000}},
     {{"25538", 3000}, {"ResultatTekst", 25902}, {"ResultatTekst2", 25903}, {"25581", 3000}, {"25590", 3000}}},
    // Nothing to pay and nothing overpaid: the result says no tax, not that an overpayment is held back.
    {"no deficit value nor deduction after the death when the period ends there", 2, cJan, cDoed, cDoed, 1,
     {{25201, 10000}}, {{"25538", 0}, {"FradragEfterDoed", 0}, {"MaanederFoer", 4}, {"ResultatTekst", 25912}}},
    {"small repayment is not paid out", 2, cJan, cDoed, cDoed, 1, {{25351, 2000}},
     {{"25581", 2000}, {"25582", 0}, {"ResultatTekst", 25914}, {"25590", 0}, {"25591", 0}}},
    {"repayment from 2800", 2, cJan, cDoed, cDoed, 1, {{25351, 5000}},
     {{"ResultatTekst", 25912}, {"25590", 5000}}},
    {"death before 15 March 2006", 2, cJan, TDag{14, 3, 2006}, TDag{14, 3, 2006}, 1, {{25101, 50000}},
     {{"25582", 25000}, {"ResultatTekst", 25911}, {"ResultatTekst2", 25915}, {"25591", 25000}}},
    {"death on 15 March 2006 below the threshold", 2, cJan, TDag{15, 3, 2006}, TDag{15, 3, 2006}, 1,
     {{25101, 50000}}, {{"25582", 25000}, {"ResultatTekst", 25913}, {"25591", 0}}},
    {"death on 15 March 2006 above the threshold", 2, cJan, TDag{15, 3, 2006}, TDag{15, 3, 2006}, 1,
     {{25101, 80000}}, {{"25582", 40000}, {"ResultatTekst", 25917}, {"ResultatTekst2", 25915}, {"25591", 7300}}},
};

class TBoEksempelTest : public TBoFixture, public testing::WithParamInterface<TBoEksempel> {};

TEST_P(TBoEksempelTest, Computation) {
  const TBoEksempel& e = GetParam();
  auto a = std::make_unique<TDoedsboArbejde>();
  a->Periode.SkaeringsDagValgt = e.Art;
  a->Periode.IndkomstAarStart = e.Start.Num();
  a->Periode.DoedDato = e.Doed.Num();
  a->Periode.SkaeringsDato = e.Skaering.Num();
  a->Data.PersonNy = e.OpsparetArt;
  for (const auto& [felt, v] : e.Felter) a->Data.SetFelt(felt, v);
  EXPECT_TRUE(BeregnSkiftetBoResultat(Kunde, 1, 2009, *a));
  for (const auto& [navn, v] : e.Forventet) EXPECT_DOUBLE_EQ(Vaerdi(*a, navn), v) << navn;
}

INSTANTIATE_TEST_SUITE_P(Eksempler, TBoEksempelTest, testing::ValuesIn(cEksempler),
                         [](const testing::TestParamInfo<TBoEksempel>& i) { return "E" + std::to_string(i.index); });

TEST_F(TBoFixture, TaxRecordAmountsOfTheDeceasedEnterTheEstate) {
  auto a = std::make_unique<TDoedsboArbejde>();
  a->Periode = Stam(1, cJan.Num(), cDoed.Num(), cSkaering.Num());
  auto& f = Kunde.Kunde().RecInd;
  f.Belob("0454").SetBel(2, 1, 3000);
  f.Belob("0464").SetBel(2, 1, 1000);
  f.Belob("0272").SetBel(2, 1, 400);
  f.Belob("0267").SetBel(2, 1, 100);
  f.Belob("0454").SetBel(1, 1, 99999);  // the other person's amounts stay out
  a->Data.SetFelt(25101, 100000);
  BeregnSkiftetBoResultat(Kunde, 2, 2009, *a);
  EXPECT_EQ(a->Data.Felt(25305), 3000);
  EXPECT_EQ(a->Data.Felt(25098), 500);
  EXPECT_EQ(a->Indkomst.Felt25307, 1000);
  EXPECT_EQ(a->Indkomst.Felt25308, 2000);
  EXPECT_EQ(a->Indkomst.Felt25301, 100500);
  EXPECT_EQ(a->Resultat.Felt25536, 98500);
}

TEST_F(TBoFixture, CfcTaxIsCreditedWithTheUnderlyingCorporationTax) {
  TLandBlok& b = Land(6);
  b.SetBel(land::CFCIndkomst, 1, 1, 100000);
  b.SetBel(land::UnderliggendeSelskabsskat, 1, 1, 30000);
  GemUdland();
  auto a = std::make_unique<TDoedsboArbejde>();
  a->Periode = Stam(1, cJan.Num(), cDoed.Num(), cSkaering.Num());
  BeregnSkiftetBoResultat(Kunde, 1, 2009, *a);
  EXPECT_EQ(a->Resultat.Felt25584, 25000);
  EXPECT_EQ(a->Resultat.Felt25585, 25000);
  EXPECT_EQ(a->Resultat.Felt25586, 0);
}

// The relief on the share-income tax of the lines reaches the settlement, and never more than
// the share-income tax charged.
TEST_F(TBoFixture, ShareIncomeReliefOfTheLinesReachesTheSettlement) {
  struct {
    const char* Navn;
    double Loen;
    double Graense, Tilbage, Skat;
  } const cases[] = {
      {"ordinary tax beside it", 100000, 1500, 0, 49400},
      {"only share-income tax", 0, 900, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Navn);
    TLandBlok& b = Land(5);
    b.SetSats(0, 15);
    b.SetBel(land::UdbytteNoteretUdenDepot, 1, 1, 10000);
    b.SetBel(land::UdbytteskatUdenDepot, 1, 1, 1500);
    b.SetByte(land::UdbytteLempValg, 1, 3);
    GemUdland();
    auto a = std::make_unique<TDoedsboArbejde>();
    a->Periode = Stam(2, cJan.Num(), D(15, 1, 2009), D(15, 1, 2009));
    a->Data.SetFelt(25101, c.Loen);
    BeregnSkiftetBoResultat(Kunde, 1, 2009, *a);
    EXPECT_EQ(a->Linjer[0].LempAktieindkomst, 1500);
    EXPECT_NEAR(a->Aktie.AktieLempGraense, c.Graense, 1e-6);
    EXPECT_NEAR(a->Resultat.Felt25587, c.Graense, 1e-6);
    EXPECT_NEAR(a->Resultat.Felt25589, c.Graense, 1e-6);
    EXPECT_NEAR(a->Resultat.Felt25583, c.Tilbage, 1e-6);
    EXPECT_EQ(a->Resultat.Felt25550, 0);
    EXPECT_NEAR(a->Resultat.Felt25554, c.Skat, 1e-6);
  }
}

}  // namespace

#include "taxcalc/validation/doedsbokontrol.h"

namespace {

TEST(DoedsboKontrol, FirstNegativeEstateFieldInTheCheckOrder) {
  struct {
    const char* Navn;
    std::vector<std::pair<int32_t, double>> Felter;
    uint16_t Nr;
    const char* Tekst;
  } const cases[] = {
      {"nothing negative", {{25101, 1000}, {25661, 0}}, 0, ""},
      {"the first in order wins", {{25512, -1}, {25101, -1}}, 25101, "Lønindkomst må ikke være negativ"},
      {"wage before interest", {{25211, -1}, {25101, -5}}, 25101, "Lønindkomst må ikke være negativ"},
      {"a hundredth below zero", {{25101, 0}, {25513, -0.01}}, 25513, "Engangsudgifter må ikke være negativ"},
      {"pensions under their own number", {{25142, -5}}, 25142, "Pensioner, dagpenge mv. må ikke være negativ"},
      {"saved surplus", {{25717, -5}}, 25717, "Opsparet overskud 25% må ikke være negativ"},
      // Gains and the entered 25364 may be negative.
      {"fields that may be negative", {{25663, -5}, {25673, -5}, {25364, -5}}, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Navn);
    TDoedsboRec rec{};
    for (const auto& [felt, v] : c.Felter) rec.SetFelt(felt, v);
    TBemaerkning bem;
    EXPECT_EQ(CheckSkiftetBoBeloeb(rec, 2009, bem), c.Nr == 0);
    EXPECT_EQ(bem.Number, c.Nr);
    EXPECT_EQ(bem.LineA, c.Tekst);
    if (c.Nr != 0) {
      EXPECT_EQ(bem.Title, "Skiftet bo");
    }
  }
}

}  // namespace
