// The result summary over a small computed customer: the members by their formulas, the amounts
// the business scheme moves, the estate cases, the residual tax and its carry limit, and the
// second person without data.
#include "taxcalc/results/resultatbeloeb.h"

#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "base/exception.h"
#include "taxcalc/results/fremfoertunderskud.h"
#include "trintestutil.h"

namespace {

// Each field has its own value, so that a member that takes a wrong field or leaves one out
// shows another sum.
const std::pair<const char*, double> cFelter[] = {
    {"2001", 100000}, {"0874", 7},    {"0221", 11},   {"0435", 13},   {"0473", 17},   {"0237", 1000},
    {"0246", 2000},   {"0213", 3000}, {"0488", 400},  {"0296", 500},  {"0297", 600},  {"0232", 70},
    {"0432", 19},     {"0440", 23},   {"0434", 29},   {"0445", 31},   {"0424", 37},   {"0280", 41},
    {"0236", 43},     {"0257", 47},   {"0269", 53},   {"0270", 59},   {"0276", 61},   {"0277", 67},
    {"0278", 71},     {"0292", 73},   {"0415", 79},   {"0418", 83},   {"0291", 89},   {"0289", 97},
    {"0230", 101},    {"0241", 103},  {"0227", 107},  {"0226", 109},  {"0205", 113},  {"0220", 131},
    {"0211", 137},    {"0209", 139},  {"0431", 149},  {"1003", 157},  {"1004", 163},  {"0364", 167},
    {"1221", 5000},   {"0481", 173},  {"5304", 179},  {"6204", 181},  {"7204", 191},  {"1025", 193},
    {"0267", 197},    {"0274", 199},  {"0202", 211},  {"0311", 223},  {"5334", 227},  {"0335", 229},
    {"7336", 233},
};
const std::pair<int, double> cBlokke[] = {{0, 239},  {1, 241},   {2, 50000}, {5, 251},   {16, 257},  {44, 263},
                                          {45, 151}, {47, 269},  {237, 271}, {137, 277}, {139, 281}, {238, 283}};

class ResultatBeloeb : public TrinTest {
public:
  // Person p's fields and sums in the column, every value times the factor, and its results.
  void Fyld(int p, double x, int kolonne = 1, uint8_t ordning = 1) {
    for (const auto& [nr, v] : cFelter) Felter().Belob(nr).SetBel(p, kolonne, v * x);
    for (const auto& [n, v] : cBlokke) Session.Sum1().Blok(n).SetBel(p, kolonne, v * x);
    SetByte("0184", p, ordning);
    PersonResultat& r = R(p);
    r.AMVirkDel = 200 * x;
    r.AMVirkDel46 = 20 * x;
    r.AMVirkDel236 = 2 * x;
    r.SaerVirkDel = 30 * x;
    r.SaerVirkDel46 = 3 * x;
    r.SaerVirkDel236 = 0.5 * x;
    r.PersonligIndkomst = 300000 * x;
    r.Kapitalindkomst = -20000 * x;
    r.LigningsFradrag = 15000 * x;
    r.ZediIAltFoerTillaeg = 90000 * x;
    r.CFCZedi = 300 * x;
    r.AktieZediIAltA = 4000 * x;
    r.Zazi = 95000 * x;
    r.PersIndkFradragResultat = 1000 * x;
    r.PersIndkTillaeg1 = 500 * x;
    r.NettoKapIndk = -18000 * x;
    r.KapIndkFradrag1 = 700 * x;
    r.EjenZedi = 6000 * x;
    r.AMBidragIAlt = 24000 * x;
    r.SkattepligtigIndkomst = 265000 * x;
    r.ZediIndkHelaar = 265000 * x;
    r.UnderskudTilAegtefaelleSI = 1500 * x;
    r.EndeligZediRente = 10 * x;
    r.EndeligZediUdbytte = 20 * x;
    B->Modregning.ModrKapIndk[p - 1] = 127 * x;
    B->Satser.PFBund[p - 1] = 42900 * x;
    B->Satser.PFKomm[p - 1] = 42901 * x;
    B->Satser.PFSund[p - 1] = 42902 * x;
  }
  Summer Beregn(uint8_t kolonne = 1) {
    Summer s;
    GetResultatBeloeb(*B, s, B->BResult, kolonne);
    return s;
  }
};

struct Medlem {
  int nr;
  double vaerdi;
};

// Person 1 under the first business scheme; the members the table does not name are 0.
const Medlem cOrdning1[] = {
    {0, 100000},  {1, 222},     {2, 7},       {3, 33.5},   {4, 11},      {5, -13},     {6, -17},    {7, 1000},
    {8, 2000},    {9, 3000},    {10, -400},   {11, 500},   {12, 600},    {13, 106427.5}, {14, -19}, {15, -23},
    {16, -29},    {17, -31},    {18, -37},    {20, 41},    {21, 43},     {22, 47},     {23, 53},    {24, 59},
    {25, 61},     {26, 67},     {27, 71},     {28, 73},    {29, -79},    {30, -83},    {31, -89},   {32, -97},
    {33, 101},    {34, 103},    {35, 107},    {36, 109},   {37, 113},    {38, 127},    {39, 131},   {40, 137},
    {41, 139},    {42, 107592.5}, {48, 19},   {49, -149},  {50, 151},    {51, 23},     {52, -41},   {53, -73},
    {54, 79},     {55, 83},     {56, -127},   {57, -35},   {58, 106683}, {59, 107848}, {62, 107592.5},
    {63, -35},    {64, 157950.5}, {65, 124},  {66, 265000}, {68, 94300}, {72, 94847},  {73, 299500},
    {74, -20000}, {75, -18700}, {76, 100300}, {77, 124300}, {79, 265000}, {80, 3837},  {83, 4987},  {85, 173},
    {88, 744},    {89, -1437},  {90, 42900},  {91, 42901}, {92, 266500}, {93, 30},     {104, -217}, {118, -12},
    {119, 42902}, {120, 70},    {121, 689},
};

TEST_F(ResultatBeloeb, MembersOfBothPersonsByTheirFormulas) {
  Sambeskat();
  Fyld(1, 1);
  Fyld(2, 2);
  const Summer s = Beregn();
  double ventet[cSummerAntal] = {};
  for (const Medlem& m : cOrdning1) ventet[m.nr] = m.vaerdi;
  for (int n = 0; n < cSummerAntal; ++n) {
    SCOPED_TRACE(n);
    // Member 82 reads the other person; the residual tax has its own test.
    if (n == 82 || n == 69 || n == 70 || (n >= 95 && n <= 101)) continue;
    EXPECT_DOUBLE_EQ(s[n][1], ventet[n]);
    EXPECT_DOUBLE_EQ(s[n][2], 2 * ventet[n]);
  }
  EXPECT_DOUBLE_EQ(s.Felt019()[1], 107592.5);
  EXPECT_DOUBLE_EQ(s.Felt929()[2], 200600);
  EXPECT_DOUBLE_EQ(s.Felt930()[1], 124300);
}

// The amounts 0237, 0246, 0213, 0488 and 0297 count in 7..12 under the first scheme only;
// otherwise in 43..47, and 58..61 by the scheme.
TEST_F(ResultatBeloeb, BusinessSchemeMovesItsAmounts) {
  struct Fall {
    uint8_t ordning;
    std::vector<Medlem> medlemmer;
  };
  const std::vector<Medlem> flyttet = {{7, 0},    {8, 0},    {9, 0},    {10, 0},   {12, 0},      {120, 0},
                                       {43, 1000}, {44, 2000}, {45, 3000}, {46, -400}, {47, 600},  {13, 100227.5},
                                       {42, 101322.5}, {57, 6165}, {62, 101322.5}, {63, 6165}, {64, 151680.5}};
  // Without the business tax scheme or the capital return scheme the computation takes no
  // capital return and no amounts moved into a scheme (0432, 0440, 0434, 0445: 102 in all),
  // and neither does the summary: 102 more in the totals, 0432 and 0440 (42) less in 57.
  const std::vector<Medlem> udenKapitalafkast = {
      {42, 101424.5}, {57, 6123}, {62, 101424.5}, {63, 6123}, {64, 151782.5}, {14, 0}, {15, 0}, {16, 0}, {17, 0}};
  auto med = [&](std::vector<Medlem> ekstra, bool kapitalafkast = true) {
    std::vector<Medlem> v = flyttet;
    v.insert(v.end(), ekstra.begin(), ekstra.end());
    if (!kapitalafkast)
      for (const Medlem& u : udenKapitalafkast) {
        auto i = std::find_if(v.begin(), v.end(), [&](const Medlem& m) { return m.nr == u.nr; });
        if (i == v.end()) v.push_back(u);
        else *i = u;
      }
    return v;
  };
  const Fall fald[] = {
      {0, med({{58, 0}, {59, 0}, {60, 0}, {61, 0}}, false)},
      {2, med({{58, 100483}, {59, 101464}, {60, 101208.5}, {61, 6406}, {14, -19}, {16, -29}})},
      {3, med({{58, 100483}, {59, 101566}, {60, 101310.5}, {61, 6364}}, false)},
      {4, med({{58, 0}, {59, 0}, {60, 0}, {61, 0}}, false)},
      {1, {{7, 1000}, {43, 0}, {47, 0}, {120, 70}, {58, 106683}, {59, 107848}, {60, 0}, {61, 0}}},
  };
  for (const Fall& f : fald) {
    SCOPED_TRACE(testing::Message() << "scheme " << int(f.ordning));
    SetUp();
    Fyld(1, 1, 1, f.ordning);
    const Summer s = Beregn();
    for (const Medlem& m : f.medlemmer) {
      SCOPED_TRACE(m.nr);
      EXPECT_DOUBLE_EQ(s[m.nr][1], m.vaerdi);
    }
  }
}

// An undivided estate, person 1 deceased, computed for column 2: the deceased's business
// contribution is its own from before the merge (the merged record holds it with the survivor)
// and stays deducted in member 64, its 0280 and 0292 come from column 1; the survivor's
// contribution from the contribution specification.
TEST_F(ResultatBeloeb, UndividedEstateReadsTheDeceasedAndTheSurvivorApart) {
  K().Gift = K().Doedsfald = K().UskiftetBo = 1;
  K().AfdoedPerson = 1;
  K().EfterlevendePerson = 2;
  Fyld(1, 1, 2);
  Fyld(2, 2, 2);
  SetFelt("0280", 1, 1041);
  SetFelt("0292", 1, 1073);
  SetFelt("0280", 2, 2041);
  SetFelt("0292", 2, 2073);
  TArbmRec& a = B->Arbm[1];
  a.AMVirk = 1000;
  a.AMVirk46 = 100;
  a.AMVirk236 = 10;
  a.PensVirk = 50;
  a.PensVirk46 = 5;
  a.PensVirk236 = 0.5;
  PersonResultat& egen = B->ResultatFoerBo[1];
  egen.AMVirkDel = 5000;
  egen.AMVirkDel46 = 500;
  egen.AMVirkDel236 = 50;
  egen.SaerVirkDel = 300;
  egen.SaerVirkDel46 = 30;
  egen.SaerVirkDel236 = 3;
  const Summer s = Beregn(2);
  const struct {
    int person, nr;
    double vaerdi;
  } fald[] = {
      {1, 1, 5550},            {1, 3, 333},     {1, 52, -1041},       {1, 53, -1073},        {1, 13, 100800},
      {1, 42, 101965},         {1, 64, 152323}, {2, 1, 1110},         {2, 3, 55.5},          {2, 52, -82},
      {2, 53, -146},           {2, 13, 212200.5}, {2, 42, 214530.5},   {2, 64, 315246.5},
  };
  for (const auto& f : fald) {
    SCOPED_TRACE(testing::Message() << "person " << f.person << " member " << f.nr);
    EXPECT_DOUBLE_EQ(s[f.nr][f.person], f.vaerdi);
  }
}

// The loss step's member 62 alone is the summary's, under every scheme and for the deceased and
// the survivor of an undivided estate.
TEST_F(ResultatBeloeb, MemberSixtyTwoAloneIsTheSummarys) {
  for (const bool uskiftet : {false, true})
    for (const uint8_t ordning : {0, 1, 2, 3}) {
      SCOPED_TRACE(testing::Message() << "undivided " << uskiftet << " scheme " << int(ordning));
      K().Gift = K().Doedsfald = K().UskiftetBo = uskiftet ? 1 : 0;
      K().AfdoedPerson = uskiftet ? 1 : 0;
      K().EfterlevendePerson = uskiftet ? 2 : 0;
      B->ResultatFoerBo[1].AMVirkDel = 5000;
      B->Arbm[1].AMVirk = 1000;
      Fyld(1, 1, 1, ordning);
      Fyld(2, -3, 1, ordning == 3 ? 1 : ordning);
      const Summer s = Beregn(1);
      for (int p = 1; p <= 2; ++p) {
        const double m62 = SummerMedlem62(*B, B->BResult, p);
        EXPECT_EQ(std::memcmp(&m62, &s[62].V[p - 1], sizeof m62), 0) << p;
      }
    }
  EXPECT_THROW(SummerMedlem62(*B, B->BResult, 3), ERangeError);
  EXPECT_THROW(SummerMedlem62(*B, B->BResult, 0), ERangeError);
}

struct RestFall {
  const char* navn;
  bool skiftetBo;
  uint8_t afdoed;
  int person;
  double rest, netto, pctTill, nettoEfterModr;
  double m69, m70, m95, m96, m97, m98, m99, m100, m101;
};

TEST_F(ResultatBeloeb, ResidualTaxAndTheCarryLimit) {
  const RestFall fald[] = {
      {"above the limit: the part over 19 507.80 is paid now", false, 0, 1, 25000, 26000, 1000, 25000,
       0, 25000, 0, 5492.2, 19507.8, 0, 1000, 0, 26000},
      {"below the limit: all of it carried", false, 0, 1, 10000, 10500, 500, 10000,
       0, 10000, 0, 0, 10000, 0, 500, 0, 10500},
      {"exactly at the limit: carried", false, 0, 2, 19000, 19507.8, 0, 19507.8,
       0, 19000, 0, 0, 19507.8, 0, 0, 0, 19507.8},
      {"nothing after the offsets: nothing carried", false, 0, 1, 0, 0, 0, 0,
       0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"a refund", false, 0, 1, -3000, -3100, -100, -3100,
       3000, 0, 3100, 0, 0, 100, 0, 3100, 0},
      {"divided estate: the deceased has none", true, 1, 1, 25000, 26000, 1000, 25000,
       0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"divided estate: the survivor has its own", true, 1, 2, 25000, 26000, 1000, 25000,
       0, 25000, 0, 5492.2, 19507.8, 0, 1000, 0, 26000},
      {"divided estate, both died: none", true, 3, 2, 25000, 26000, 1000, 25000,
       0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"undivided estate: the deceased keeps its residual tax", false, 1, 1, -3000, -3100, -100, -3100,
       3000, 0, 3100, 0, 0, 100, 0, 3100, 0},
  };
  for (const RestFall& f : fald) {
    SCOPED_TRACE(f.navn);
    SetUp();
    K().Gift = 1;
    K().SkiftetBo = f.skiftetBo;
    K().UskiftetBo = !f.skiftetBo && f.afdoed;
    K().Doedsfald = f.afdoed != 0;
    K().AfdoedPerson = f.afdoed;
    PersonResultat& r = R(f.person);
    r.Rest = f.rest;
    r.Netto = f.netto;
    r.PctTill = f.pctTill;
    r.NettoEfterModr = f.nettoEfterModr;
    const Summer s = Beregn();
    const int p = f.person;
    EXPECT_DOUBLE_EQ(s[69][p], f.m69);
    EXPECT_DOUBLE_EQ(s[70][p], f.m70);
    EXPECT_DOUBLE_EQ(s[95][p], f.m95);
    EXPECT_NEAR(s[96][p], f.m96, 1e-9);
    EXPECT_NEAR(s[97][p], f.m97, 1e-9);
    EXPECT_DOUBLE_EQ(s[98][p], f.m98);
    EXPECT_DOUBLE_EQ(s[99][p], f.m99);
    EXPECT_DOUBLE_EQ(s[100][p], f.m100);
    EXPECT_DOUBLE_EQ(s[101][p], f.m101);
  }
}

TEST_F(ResultatBeloeb, SpouseSetOffLossesAndTheFieldBelowItsDeduction) {
  Sambeskat();
  SetBlok(16, 1, -5000);
  R(2).ModregnetUnderskud = 2000;
  SetBlok(16, 2, 1000);
  R(1).ModregnetUnderskud = 4000;
  SetFelt("1221", 1, 300);
  SetFelt("0435", 1, 500);
  TFremfoertUnderskud& u = B->FremfoertUnderskud;
  for (int a = 0; a < cUnderskudArter; ++a) {
    u.Fremfoert[a].FremfoertFraAar[1] = 10 * (a + 1);
    u.Fremfoert[a].FremfoertFraTidligere[1] = 1000 * (a + 1);
  }
  const Summer s = Beregn();
  EXPECT_DOUBLE_EQ(s[82][1], 3000);  // −min(0, −5000 + 2000)
  EXPECT_DOUBLE_EQ(s[82][2], 0);     // 1000 + 4000 is no loss
  EXPECT_DOUBLE_EQ(s[83][1], 0);
  EXPECT_DOUBLE_EQ(s[84][1], 200);
  for (int a = 0; a < cUnderskudArter; ++a) {
    SCOPED_TRACE(a + 1);
    EXPECT_DOUBLE_EQ(s[106 + a][2], 1010 * (a + 1));
    EXPECT_DOUBLE_EQ(s[112 + a][2], 10 * (a + 1));
    EXPECT_DOUBLE_EQ(s[106 + a][1], 0);
  }
  EXPECT_DOUBLE_EQ(s.Felt963()[2], 3030);
  EXPECT_DOUBLE_EQ(s.Felt967()[2], 5050);
}

// A single person: person 2's members come from empty records. The record is cleared first and
// a negated empty field is not minus zero.
TEST_F(ResultatBeloeb, SecondPersonWithoutDataIsZero) {
  Fyld(1, 1);
  Summer s;
  for (auto& m : s.M) m.V[0] = m.V[1] = 9;
  GetResultatBeloeb(*B, s, B->BResult, 1);
  for (int n = 0; n < cSummerAntal; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(s[n][2], 0);
    EXPECT_FALSE(std::signbit(s[n][2]));
  }
  EXPECT_EQ(s[19][1], 0);
  EXPECT_EQ(s[67][1], 0);
}

TEST_F(ResultatBeloeb, ColumnTwoReadsTheFullYearAndOtherColumnsAreRangeErrors) {
  Fyld(1, 1, 1);
  SetFelt("2001", 1, 100000);
  Felter().Belob("2001").SetBel(1, 2, 150000);
  EXPECT_DOUBLE_EQ(Beregn(2)[0][1], 150000);
  EXPECT_DOUBLE_EQ(Beregn(2)[4][1], 0);
  Summer s;
  EXPECT_THROW(GetResultatBeloeb(*B, s, B->BResult, 0), ERangeError);
  EXPECT_THROW(GetResultatBeloeb(*B, s, B->BResult, 3), ERangeError);
  EXPECT_THROW(s[122], ERangeError);
  EXPECT_THROW(s[0][3], ERangeError);
}

// The kept names read the members of their numbers.
TEST(SummerNavne, KeptNamesReadTheirMembers) {
  Summer s{};
  for (int n = 0; n < cSummerAntal; ++n) s[n][1] = n;
  const std::pair<const TSummerPar& (Summer::*)() const, int> navne[] = {
      {&Summer::Felt019, 42}, {&Summer::Felt023, 57}, {&Summer::Felt921, 68}, {&Summer::Felt925, 72},
      {&Summer::Felt930, 77}, {&Summer::Felt959, 106}, {&Summer::Felt961, 107}, {&Summer::Felt963, 108},
      {&Summer::Felt967, 110}};
  for (const auto& [navn, nr] : navne) EXPECT_EQ((s.*navn)()[1], nr);
}

}  // namespace
