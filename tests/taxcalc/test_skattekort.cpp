// The tax card of the rest of the year: percentage, deductions, free card, B-tax instalments,
// the raise of the percentage instead of small instalments, and the month and day counts.
#include "taxcalc/results/skattekort.h"

#include <vector>

#include "trintestutil.h"

namespace {

uint16_t D(int d, int m, int y) { return EncodeDateNum(d, m, y); }

TEST(SkattekortAfrunding, ByCase) {
  struct Case {
    const char* name;
    double x, rund2, rund4, afkort2, rundOpHel;
  };
  const Case cases[] = {
      {"whole number stays", 39, 39, 39, 39, 39},
      {"fraction goes up to the next whole", 38.79, 38.79, 38.79, 38.79, 39},
      {"fraction below 0.0001 is ignored", 39.00004, 39, 39, 39, 39},
      {"fraction of 0.0001 goes up", 39.0001, 39, 39.0001, 39, 40},
      {"half a hundredth rounds up, cut drops it", 33.215, 33.22, 33.215, 33.21, 34},
      {"cut keeps a value just below a hundredth", 0.849999, 0.85, 0.85, 0.85, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(Rund2(c.x), c.rund2);
    EXPECT_DOUBLE_EQ(Rund4(c.x), c.rund4);
    EXPECT_DOUBLE_EQ(Afkort2(c.x), c.afkort2);
    EXPECT_DOUBLE_EQ(RundOpHel(c.x), c.rundOpHel);
  }
}

TEST(SkattekortPerioder, MonthsAndDaysToTheEndOfLiability) {
  struct Case {
    const char* name;
    uint16_t slut;
    const char* dato;
    int32_t maaneder, dage;
  };
  const Case cases[] = {
      {"whole year", D(31, 12, 2009), "010109", 12, 365},
      {"from 1 July", D(31, 12, 2009), "010709", 6, 184},
      {"from the middle of a month the month does not count", D(31, 12, 2009), "150709", 5, 170},
      {"from 1 March", D(31, 12, 2009), "010309", 10, 306},
      {"liability ends in the month of the card", D(30, 6, 2009), "010609", 1, 30},
      {"shifted income year, card at its start", D(30, 6, 2009), "010708", 12, 365},
      {"shifted income year, card across the year end", D(30, 6, 2009), "151108", 7, 228},
      {"shifted income year, card after the year end", D(30, 6, 2009), "010209", 5, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TStamdataRec s{};
    s.SkplSlut[1] = c.slut;
    EXPECT_EQ(MaanederTilSkplSlut(2, c.dato, s), c.maaneder);
    EXPECT_EQ(DageTilSkplSlut(2, c.dato, s), c.dage);
  }
  TStamdataRec s{};
  EXPECT_THROW(MaanederTilSkplSlut(3, "010109", s), ERangeError);
  EXPECT_THROW(DageTilSkplSlut(0, "010109", s), ERangeError);
}

// One person's computed result and entries.
struct KortCase {
  const char* name;
  // master data and entries
  double kommunePct, kirkePct;
  uint8_t medlem;
  uint16_t kortDato;
  double indkSumB, felt0360, felt0361;
  uint8_t metode, brutto2106, beholdOverskud0343;
  // result of the computation
  double zazi, ejenZedi, statsskat, mellBrutto, topFoerLoft, persIndk, amBidragVirk, zediVrdUbrugt,
      mellGrundlag;
  // expected
  double traekPct, forhoejelse, dagFradr, ugeFradr, fjortenDagFradr, mdlFradr, restFradr, friKort, bRate,
      bRater, virkRate, virkRater, overskydende;
};

class Skattekort : public TrinTest {
public:
  void Fyld(int p, const KortCase& c) {
    const int i = p - 1;
    Stam.SkplStart[i] = D(1, 1, 2009);
    Stam.SkplSlut[i] = D(31, 12, 2009);
    Stam.Satser[i].KommunePct = c.kommunePct;
    Stam.Satser[i].KirkePct = c.kirkePct;
    Stam.Medlem[i] = c.medlem;
    Felter().Dato("0366").Value[i] = c.kortDato;
    B->Grundlag.IndkSumB[i] = c.indkSumB;
    SetFelt("0360", p, c.felt0360);
    SetFelt("0361", p, c.felt0361);
    SetByte("0340", p, c.metode);
    SetByte("2106", p, c.brutto2106);
    SetByte("0343", p, c.beholdOverskud0343);
    PersonResultat& r = R(p);
    r.Zazi = c.zazi;
    r.EjenZedi = c.ejenZedi;
    r.StatsskatIAlt = c.statsskat;
    r.MellZediBrutto = c.mellBrutto;
    r.TopZediFoerLoft = c.topFoerLoft;
    r.PersIndkStatGrundlag = r.PersIndkMedTopTillaeg = c.persIndk;
    r.AMBidragVirk = c.amBidragVirk;
    r.ZediVrdKomm = 10000 + c.zediVrdUbrugt;
    r.ZediVrdKommBrugt = 10000;
    r.MellZediGrundlag = c.mellGrundlag;
  }
  void Forvent(int p, const KortCase& c) {
    const PersonResultat& r = R(p);
    EXPECT_DOUBLE_EQ(r.TraekPct, c.traekPct);
    EXPECT_DOUBLE_EQ(r.TraekPctForhoejelse, c.forhoejelse);
    EXPECT_DOUBLE_EQ(r.DagFradr, c.dagFradr);
    EXPECT_DOUBLE_EQ(r.UgeFradr, c.ugeFradr);
    EXPECT_DOUBLE_EQ(r.FjortenDagFradr, c.fjortenDagFradr);
    EXPECT_DOUBLE_EQ(r.MdlFradr, c.mdlFradr);
    EXPECT_DOUBLE_EQ(r.RestFradr, c.restFradr);
    EXPECT_DOUBLE_EQ(r.FriKort, c.friKort);
    EXPECT_DOUBLE_EQ(r.BZediRate, c.bRate);
    EXPECT_DOUBLE_EQ(r.BZediRater, c.bRater);
    EXPECT_DOUBLE_EQ(r.VirkBZediRate, c.virkRate);
    EXPECT_DOUBLE_EQ(r.VirkBZediRater, c.virkRater);
    EXPECT_DOUBLE_EQ(r.OverskydendeZedi, c.overskydende);
  }
};

// Salary 400 000 in a municipality of 24.58 %: bottom 5.04 %, health 8 %, average top 0.84 and
// middle 0.33 points: 38.79 %.
// Made on first use: the date numbers need the date tables set up.
const std::vector<KortCase>& KortCases() {
  static const std::vector<KortCase> cases = {
    {"salary 400 000: 39 %, deductions from the rest", 24.58, 0, 0, D(1, 1, 2009), 368000, 0, 0, 0, 0, 0,
     122240, 0, 45673, 1248, 3120, 368000, 0, 0, 0,
     39, 0, 144, 1016, 2033, 4405, 52867, 0, 0, 0, 0, 0, 0},
    {"church member: the church rate counts", 24.58, 0.74, 1, D(1, 1, 2009), 368000, 0, 0, 0, 0, 0,
     124545, 0, 45673, 1248, 3120, 368000, 0, 0, 0,
     40, 0, 145, 1017, 2035, 4411, 52935, 0, 0, 0, 0, 0, 0},
    {"card from 1 July: income earned and tax withheld before it are left out", 24.58, 0, 0, D(1, 7, 2009),
     368000, 200000, 60000, 0, 0, 0, 122240, 0, 45673, 1248, 3120, 368000, 0, 0, 0,
     39, 0, 138, 974, 1949, 4223, 25546, 0, 0, 0, 0, 0, 0},
    {"gross percentage: the tax over the income, no deductions", 24.58, 0, 0, D(1, 1, 2009), 368000, 0, 0, 0, 1, 0,
     122240, 0, 45673, 1248, 3120, 368000, 0, 0, 0,
     34, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"nothing to collect: free card of the income and the unused allowance", 24.58, 0, 0, D(1, 1, 2009), 40000, 0,
     0, 0, 0, 0, 0, 0, 0, 0, 0, 40000, 0, 1000, 0,
     38, 0, 0, 0, 0, 0, 0, 42658, 0, 0, 0, 0, 0},
    {"overpaid and kept: overpaid tax, the free card is not raised", 24.58, 0, 0, D(1, 1, 2009), 40000, 0, 5000,
     0, 0, 1, 0, 0, 0, 0, 0, 40000, 0, 1000, 100000,
     38, 0, 0, 0, 0, 0, 0, 42658, 0, 0, 0, 0, 5000},
    {"overpaid: the free card grows by the income that the overpaid tax covers", 24.58, 0, 0, D(1, 1, 2009), 40000,
     0, 5000, 0, 0, 0, 0, 0, 0, 0, 0, 40000, 0, 1000, 100000,
     38, 0, 0, 0, 0, 0, 0, 55948, 0, 0, 0, 0, 0},
    {"property value tax alone: instalments and a free card", 24.58, 0, 0, D(1, 1, 2009), 40000, 0, 0, 0, 0, 0,
     4000, 6000, 0, 0, 0, 40000, 0, 0, 0,
     38, 0, 0, 0, 0, 0, 0, 45316, 600, 10, 0, 0, 0},
    {"no income left: the whole rest in instalments", 24.58, 0, 0, D(1, 1, 2009), 0, 0, 0, 0, 0, 0,
     5000, 0, 5000, 0, 0, 0, 0, 0, 0,
     38, 0, 0, 0, 0, 0, 0, 0, 500, 10, 0, 0, 0},
    // A negative income adds nothing to collect: the rest less it would be more than the tax.
    {"negative income on the card: the instalments are the rest, no more", 24.58, 0, 0, D(1, 1, 2009), -20000, 0,
     0, 0, 0, 0, 5000, 0, 5000, 0, 0, 0, 0, 0, 0,
     38, 0, 0, 0, 0, 0, 0, 0, 500, 10, 0, 0, 0},
    {"rest of 350 over 8 instalments: fewer, of at least 100", 24.58, 0, 0, D(1, 3, 2009), 0, 0, 0, 0, 0, 0,
     350, 0, 350, 0, 0, 0, 0, 0, 0,
     38, 0, 0, 0, 0, 0, 0, 0, 116, 3, 0, 0, 0},
    {"instalments of 12 000 on 300 000: 4 points instead", 24.58, 0, 0, D(1, 1, 2009), 300000, 0, 0, 0, 0, 0,
     128370.5, 0, 45673, 1248, 3120, 368000, 0, 0, 0,
     43, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"instalments of 12 000, method 1: they stay", 24.58, 0, 0, D(1, 1, 2009), 300000, 0, 0, 1, 0, 0,
     128370.5, 0, 45673, 1248, 3120, 368000, 0, 0, 0,
     39, 0, 0, 0, 0, 0, 0, 0, 1200, 10, 0, 0, 0},
    {"instalments of 16 000: above the limit, they stay", 24.58, 0, 0, D(1, 1, 2009), 300000, 0, 0, 0, 0, 0,
     132370.5, 0, 45673, 1248, 3120, 368000, 0, 0, 0,
     39, 0, 0, 0, 0, 0, 0, 0, 1600, 10, 0, 0, 0},
    {"instalments of 16 000, method 2: raised beyond 5 points", 24.58, 0, 0, D(1, 1, 2009), 300000, 0, 0, 2, 0, 0,
     132370.5, 0, 45673, 1248, 3120, 368000, 0, 0, 0,
     45, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"business contribution: its instalments stop the raise", 24.58, 0, 0, D(1, 1, 2009), 300000, 0, 0, 0, 0, 0,
     128370.5, 0, 45673, 1248, 3120, 368000, 2400, 0, 0,
     39, 0, 0, 0, 0, 0, 0, 0, 1200, 10, 240, 10, 0},
    {"business contribution below 100: no instalments", 24.58, 0, 0, D(1, 5, 2009), 368000, 0, 0, 0, 0, 0,
     122240, 0, 45673, 1248, 3120, 368000, 80, 0, 0,
     39, 0, 215, 1514, 3029, 6563, 52867, 0, 0, 0, 0, 0, 0},
    {"percentage above the ceiling is cut to it first", 30, 1.5, 1, D(1, 1, 2009), 1000000, 0, 0, 0, 0, 0,
     450000, 0, 200000, 60000, 150000, 1000000, 0, 0, 0,
     61, 0, 858, 6026, 12053, 26116, 313396, 0, 0, 0, 0, 0, 0},
  };
  return cases;
}

TEST_F(Skattekort, OnePersonByCase) {
  for (const KortCase& c : KortCases()) {
    SCOPED_TRACE(c.name);
    SetUp();
    Fyld(1, c);
    TSkattekort().BeregnSkattekort(*B, B->BResult);
    Forvent(1, c);
    EXPECT_EQ(R(1).SkattekortBeregnet, 1);
    EXPECT_DOUBLE_EQ(B->Satser.SatsKommune[0], c.kommunePct / 100);
    EXPECT_DOUBLE_EQ(B->Satser.SatsKirke[0], c.kirkePct / 100);
  }
}

TEST_F(Skattekort, SinglePersonLeavesPersonTwoAlone) {
  Fyld(1, KortCases()[0]);
  R(2).TraekPct = 7;
  B->Satser.SatsKommune[1] = 0.5;
  TSkattekort().BeregnSkattekort(*B, B->BResult);
  EXPECT_DOUBLE_EQ(R(1).TraekPct, 39);
  EXPECT_DOUBLE_EQ(R(2).TraekPct, 7);
  EXPECT_EQ(R(2).SkattekortBeregnet, 0);
  EXPECT_DOUBLE_EQ(B->Satser.SatsKommune[1], 0.5);
}

TEST_F(Skattekort, CoupleGetsTwoCards) {
  for (uint8_t civil : {1, 3}) {
    SCOPED_TRACE(civil);
    SetUp();
    Stam.CivilSt = civil;
    Fyld(1, KortCases()[0]);
    Fyld(2, KortCases()[4]);
    TSkattekort().BeregnSkattekort(*B, B->BResult);
    Forvent(1, KortCases()[0]);
    Forvent(2, KortCases()[4]);
  }
}

TEST_F(Skattekort, EstateCardIsComputedButNotOffered) {
  for (int bo = 0; bo < 2; ++bo) {
    SCOPED_TRACE(bo);
    SetUp();
    (bo ? K().UskiftetBo : K().SkiftetBo) = 1;
    Fyld(1, KortCases()[0]);
    TSkattekort().BeregnSkattekort(*B, B->BResult);
    Forvent(1, KortCases()[0]);
    EXPECT_EQ(R(1).SkattekortBeregnet, 0);
  }
}

TEST_F(Skattekort, LimitedLiabilityTakesItsOwnRate) {
  Fyld(1, KortCases()[0]);
  K().BegrSkattepligt = 1;
  Stam.BegrPct[0] = 30;
  Stam.Satser[0].AmtPct = 5;
  Stam.Satser[0].KirkePct = 1;
  Stam.Medlem[0] = 1;
  TSkattekort().BeregnSkattekort(*B, B->BResult);
  EXPECT_DOUBLE_EQ(B->Satser.SatsKommune[0], 0.30);
  EXPECT_DOUBLE_EQ(B->Satser.SatsAmt[0], 0);
  EXPECT_DOUBLE_EQ(B->Satser.SatsKirke[0], 0);
  // 30 + 8 + 5.04 + 0.84 + 0.33
  EXPECT_DOUBLE_EQ(R(1).TraekPct, 45);
}

TEST_F(Skattekort, HealthRateOfTheMunicipality) {
  // A municipality without the health contribution: 24.58 + 5.04 + 0.84 + 0.33 = 30.79.
  struct UdenSund : TTrinTjenester {
    double GetFeltSats(int16_t nr) override { return nr == 411 ? 0 : 0.08; }
  };
  B = std::make_unique<TZediBeregning>(Session, Stam, StandardAarTabeller(), std::make_shared<UdenSund>());
  B->BResult.Clear();
  Fyld(1, KortCases()[0]);
  Stam.KommuneNr[0] = 411;
  R(1).Zazi = 122240 - 24920;
  TSkattekort().BeregnSkattekort(*B, B->BResult);
  EXPECT_DOUBLE_EQ(R(1).TraekPct, 31);
}

}  // namespace
