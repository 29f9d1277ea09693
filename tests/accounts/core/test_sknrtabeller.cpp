// The SK-number texts, the information sheet and the SK-number groups: the lookups at their
// edges, and the group lists checked against the computation request's groups and the text table
// so that a number mistyped on either side shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "accounts/core/records/sknrtabeller.h"
#include "base/cp1252.h"

namespace sknrtest {

// Every SK number the predicate holds for.
template <class F>
std::vector<int16_t> Alle(F f) {
  std::vector<int16_t> v;
  for (int n = -32768; n <= 32767; ++n)
    if (f(static_cast<int16_t>(n))) v.push_back(static_cast<int16_t>(n));
  return v;
}

std::vector<int16_t> Sorteret(std::vector<int16_t> v) {
  std::sort(v.begin(), v.end());
  return v;
}

std::string Udfyldt(const std::string& t) { return t + std::string(100 - Cp1252Length(t), ' '); }

TEST(SkemaS10, TextsShortAndPaddedAtTheEdgesOfTheTable) {
  const TSkemaS10Obj s10;
  struct {
    int16_t SkNr;
    bool Kort;
    std::string Tekst;
  } const tilfaelde[] = {
      {202, true, "Lønindkomst, bestyrelseshonorar, fri bil mv."},
      {202, false, Udfyldt("13: Lønindkomst, bestyrelseshonorar, fri bil mv.")},
      {229, true, "Uddelinger fra foreninger og fonde mv. Gruppelivsforsikring. Visse personalegoder"},
      {416, true, "Bidrag og præmie til privattegnet pension med løbende udbetalinger og ratepension"},
      {212, true, "Modtaget underholdsbidrag"},
      {1358, true, "Af løn mv."},
      {1357, true, "Af løn mv."},
      {1357, false, Udfyldt("Af løn mv.")},
      {0, false, ""},
      {0, true, ""},
      {999, false, ""},
      {999, true, ""},
      {233, false,
       "Renteindtægter af indestående i pengeinstitut, obligationer og pantebreve i depot mv. Udlodning "
       "obligationsbaserede investeringsforeninger"},
      {261, true, "Den del af indkomstårets lønindkomst mv. som vedrører 2009"},
      {7266, true, "Den del af indkomstårets jubilæumsgratialer mv. som vedrører 2009, nye regler"},
      {917, true, "Den del af indkomstårets indeholdte AM-bidrag, som er indeholdt for 2008"},
      {919, true, "Den del af indkomstårets indeholdte særlige pens.opsp (SP), som er indeholdt for 2008"},
      {923, true, "Den del af indkomstårets indeholdte særlige pens.opsp (SP), som er indeholdt for 2009"},
      {339, true, "Den del af forskerjubilæumsgratiale som vedrører 2009"},
      {364, false, Udfyldt("Restskat for 2007")},
      {209, true, "Erhvervsdrivende, overførsel fra indkomstudligningskonto 25%"},
  };
  for (const auto& t : tilfaelde) {
    SCOPED_TRACE(std::to_string(t.SkNr) + (t.Kort ? " kort" : ""));
    EXPECT_EQ(s10.GetTekst(t.SkNr, t.Kort), t.Tekst);
  }
}

// The table's numbers are the request's 108 and the two SP numbers of a shifted income year.
TEST(SkemaS10, HoldsTheRequestsNumbersAndTheTwoShiftedYearSpNumbersOnly) {
  const TSkemaS10Obj s10;
  std::vector<int16_t> forventet = {919, 923};
  size_t poster = 0;
  for (const TSkOverfoerGruppe& g : SkOverfoerGrupper) {
    poster += g.SkNumre.size();
    forventet.insert(forventet.end(), g.SkNumre.begin(), g.SkNumre.end());
  }
  EXPECT_EQ(poster, 108u);
  EXPECT_EQ(std::set<int16_t>(forventet.begin(), forventet.end()).size(), 110u) << "a number in two groups";
  EXPECT_EQ(Alle([&](int16_t n) { return !s10.GetTekst(n, false).empty(); }), Sorteret(forventet));
}

TEST(SkemaS10, EveryTextIsPaddedOrWholeAndHasItsWindows1252Form) {
  const TSkemaS10Obj s10;
  for (int16_t n : Alle([&](int16_t n) { return !s10.GetTekst(n, false).empty(); })) {
    const std::string t = s10.GetTekst(n, false), kort = s10.GetTekst(n, true);
    SCOPED_TRACE(std::to_string(n) + ": " + t);
    EXPECT_GE(Cp1252Length(t), 100u);
    if (Cp1252Length(t) > 100) {
      EXPECT_NE(t.back(), ' ');
    }
    EXPECT_EQ(Cp1252ToUtf8(Utf8ToCp1252(t)), t);
    EXPECT_EQ(Utf8ToCp1252(t).find('?'), std::string::npos);
    EXPECT_FALSE(kort.empty());
    EXPECT_NE(kort.front(), ' ');
    EXPECT_NE(kort.back(), ' ');
  }
}

TEST(SkGrupper, TheRequestsGroupsInTheirOrder) {
  const char* const navne[] = {"PersInd", "IndJubi", "IndSomand", "DageSomand", "IndFors", "FraPers",
                               "FraLign", "Ejd",     "Anpart",    "KapInd",     "KapUd",   "Ambi",
                               "SPbi",    "Zazi",    "AktieInd",  "SKFri",      "Udlign"};
  const size_t antal[] = {24, 8, 6, 3, 7, 8, 12, 1, 2, 5, 4, 3, 3, 7, 6, 1, 8};
  ASSERT_EQ(SkOverfoerGrupper.size(), std::size(navne));
  for (size_t i = 0; i < std::size(navne); ++i) {
    EXPECT_STREQ(SkOverfoerGrupper[i].Navn, navne[i]);
    EXPECT_EQ(SkOverfoerGrupper[i].SkNumre.size(), antal[i]) << navne[i];
  }
}

// The group lists as the entry forms and the summations name them, typed apart from the
// request's groups: each number at its position, and no other number in the group.
TEST(SkGrupper, PositionListsAreTheRequestsGroups) {
  struct {
    uint8_t Gruppe;
    std::vector<int16_t> SkNumre;
    std::span<const int16_t> Anmodning;
  } const lister[] = {
      {1,
       {202, 311, 334, 207, 210, 304, 305, 212, 229, 250, 253, 256, 6204, 7204, 530, 533, 215, 835, 475, 355, 356,
        317, 1025, 335},
       SkGruppePersInd},
      {10, {272, 267, 506, 508, 200, 698}, SkGruppeIndSomand},
      {11, {416, 433, 477, 425, 426, 546, 547, 519}, SkGruppeFraPers},
      {12, {1439, 3439, 417, 419, 449, 411, 412, 472, 9412, 427, 595, 3490}, SkGruppeFraLign},
      {204, {233, 249, 247, 239, 214}, SkGruppeKapInd},
      {205, {483, 481, 489, 485}, SkGruppeKapUd},
      {210, {424, 220, 422, 208, 211, 206, 209, 203}, SkGruppeUdlign},
  };
  for (const auto& l : lister) {
    SCOPED_TRACE(static_cast<int>(l.Gruppe));
    EXPECT_TRUE(std::equal(l.SkNumre.begin(), l.SkNumre.end(), l.Anmodning.begin(), l.Anmodning.end()));
    for (size_t i = 0; i < l.SkNumre.size(); ++i) EXPECT_EQ(GetSkNrPosition(l.Gruppe, l.SkNumre[i]), int(i) + 1);
    EXPECT_EQ(Alle([&](int16_t n) { return GetSkNrPosition(l.Gruppe, n) > 0; }), Sorteret(l.SkNumre));
  }
}

TEST(SkGrupper, TheNumbersEachGroupAccepts) {
  struct {
    uint8_t Gruppe;
    std::vector<int16_t> SkNumre;
  } const grupper[] = {
      {1,
       {202, 311, 334, 207, 210, 304, 305, 212, 229, 250, 253, 256, 6204, 7204, 530, 533, 215, 835, 475, 355, 356,
        317, 1025, 335}},
      {10, {272, 267, 506, 508, 200, 698}},
      {11, {416, 433, 477, 425, 426, 546, 547, 519}},
      {12, {1439, 3439, 417, 419, 449, 411, 412, 472, 9412, 427, 595, 3490}},
      {200, {207, 210}},
      {201, {304, 305, 212, 229, 250, 253, 256, 6204, 7204, 530, 533, 215, 835, 475, 355, 356, 317, 1025, 335}},
      {202, {267, 506, 508, 200, 698}},
      {203, {506, 508, 200, 698}},
      {209, {200, 698}},
      // Codes without a list, also those that have a position list.
      {0, {}},
      {13, {}},
      {204, {}},
      {206, {}},
      {210, {}},
  };
  for (const auto& g : grupper) {
    SCOPED_TRACE(static_cast<int>(g.Gruppe));
    EXPECT_EQ(Alle([&](int16_t n) { return IsSkNrInGruppe(g.Gruppe, n); }), Sorteret(g.SkNumre));
  }
  EXPECT_TRUE(IsSkNrInGruppe(1, 207));
  EXPECT_FALSE(IsSkNrInGruppe(201, 207));
}

TEST(SkGrupper, SeaIncomeCountsTwoNumbersAtTheFirstPosition) {
  EXPECT_EQ(GetSkNrPosition(206, 272), 1);
  EXPECT_EQ(GetSkNrPosition(206, 267), 1);
  EXPECT_EQ(GetSkNrPosition(206, 506), 2);
  EXPECT_EQ(GetSkNrPosition(206, 508), 3);
  EXPECT_EQ(GetSkNrPosition(206, 200), 0);
  EXPECT_EQ(Alle([](int16_t n) { return GetSkNrPosition(206, n) > 0; }), (std::vector<int16_t>{267, 272, 506, 508}));
  EXPECT_EQ(Alle([](int16_t n) { return GetSkNrPosition(200, n) > 0; }), std::vector<int16_t>{});
}

TEST(SkGrupper, DeductionsInPersonalIncomeOtherThanTheEmployersPensions) {
  EXPECT_EQ(Alle(IsFradragPersSkNr), (std::vector<int16_t>{416, 425, 426, 433, 477}));
}

TEST(OplSed, PointsBySkNumberGroupAndTextForADirectorAndOthers) {
  const TOplSedObj ansat(false), direktoer(true);
  struct {
    uint8_t Pkt;
    int16_t SkNr, DirektoerSkNr;
    uint8_t Gruppe;
  } const tilfaelde[] = {
      {13, 202, 202, 1}, {141, 305, 305, 1}, {17, 1357, 1357, 1}, {19, 0, 0, 2},   {21, 0, 0, 2},
      {48, 0, 0, 4},     {0, 0, 0, 0},       {50, 229, 210, 1},   {51, 229, 210, 1}, {52, 229, 210, 1},
      {53, 229, 229, 1}, {54, 207, 207, 1},  {38, 229, 229, 1},   {69, 260, 260, 3}, {71, 259, 259, 3},
      {12, 0, 0, 0},     {255, 0, 0, 0},
  };
  for (const auto& t : tilfaelde) {
    SCOPED_TRACE(static_cast<int>(t.Pkt));
    EXPECT_EQ(ansat.GetSkNr(t.Pkt), t.SkNr);
    EXPECT_EQ(direktoer.GetSkNr(t.Pkt), t.DirektoerSkNr);
    EXPECT_EQ(ansat.GetGruppe(t.Pkt), t.Gruppe);
    EXPECT_EQ(direktoer.GetGruppe(t.Pkt), t.Gruppe);
  }
  EXPECT_EQ(ansat.GetTekst(0), Udfyldt("Direktør mv. der skal betale AM-bidrag mv. af fri bolig, sommerhus og lystbåd"));
  EXPECT_EQ(direktoer.GetTekst(52), Udfyldt("Værdi af fri lystbåd"));
  EXPECT_EQ(ansat.GetTekst(12), "");
}

TEST(OplSed, PositionsOnTheSheet) {
  const int punkter[] = {13, 14, 141, 15, 16, 17, 19, 21, 36, 38, 39, 48, 0, 50, 51, 52, 53, 54, 69, 70, 71};
  for (int pkt = 0; pkt <= 255; ++pkt) {
    const auto* i = std::find(std::begin(punkter), std::end(punkter), pkt);
    EXPECT_EQ(GetOplSedPos(static_cast<uint8_t>(pkt)), i == std::end(punkter) ? 0 : int(i - punkter) + 1) << pkt;
  }
  EXPECT_EQ(GetOplSedPos(141), 3);
  EXPECT_EQ(GetOplSedPos(0), 13);
  EXPECT_EQ(GetOplSedPos(12), 0);
}

// A point's amount goes to an SK number exactly when it becomes an income or jubilee line, and
// that number has a text; the texts are padded and reach files in Windows-1252.
TEST(OplSed, EveryPointsNumberHasATextAndEveryTextItsWindows1252Form) {
  const TSkemaS10Obj s10;
  for (bool d : {false, true}) {
    const TOplSedObj opl(d);
    for (int pkt = 0; pkt <= 255; ++pkt) {
      if (GetOplSedPos(static_cast<uint8_t>(pkt)) == 0) continue;
      SCOPED_TRACE(std::to_string(pkt) + (d ? " direktør" : ""));
      const int16_t sk = opl.GetSkNr(static_cast<uint8_t>(pkt));
      const uint8_t g = opl.GetGruppe(static_cast<uint8_t>(pkt));
      EXPECT_EQ(sk != 0, g == 1 || g == 3);
      if (sk != 0) {
        EXPECT_FALSE(s10.GetTekst(sk, true).empty());
      }
      const std::string t = opl.GetTekst(static_cast<uint8_t>(pkt));
      EXPECT_GE(Cp1252Length(t), 100u);
      EXPECT_EQ(Cp1252ToUtf8(Utf8ToCp1252(t)), t);
      EXPECT_EQ(Utf8ToCp1252(t).find('?'), std::string::npos);
    }
  }
}

}  // namespace sknrtest
