// Result record pairs, snapshots, the small result steps and the undivided-estate merge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>

#include "base/exception.h"
#include "taxcalc/driver/personresultat.h"
#include "taxcalc/kernel/zeditrin.h"
#include "taxcalc/results/uskiftetbo.h"

namespace {

TEST(ResultatPar, PersonOutsideOneAndTwoIsARangeError) {
  TResultatPar par;
  for (int p : {0, 3, -1}) {
    SCOPED_TRACE(p);
    EXPECT_THROW(par[p], ERangeError);
  }
  par[2].Zazi = 5;
  EXPECT_EQ(par[2].Zazi, 5);
  EXPECT_EQ(par[1].Zazi, 0);
}

TEST(ResultatPar, MemberTableCoversTheRecordWithoutGapsOrDoubles) {
  std::size_t n;
  const TResultatMedlem* m = ResultatMedlemmer(n);
  std::size_t ofs = 0;
  std::set<std::string> navne;
  for (std::size_t i = 0; i < n; ++i) {
    SCOPED_TRACE(m[i].Navn);
    EXPECT_EQ(m[i].Offset, ofs);
    EXPECT_TRUE(navne.insert(m[i].Navn).second);
    switch (m[i].Art) {
      case 'D': ofs += 8 * m[i].Antal; break;
      case 'I': ofs += 4; break;
      case 'S': ofs += 41; break;
      default: ofs += m[i].Antal; break;
    }
  }
  EXPECT_EQ(ofs, sizeof(PersonResultat));
}

TEST(ResultatPar, ShortStringKeepsFortyWindowsBytes) {
  PersonResultat r{};
  SetResultatTekst(r.BrokBundskat, std::string(45, 'x'));
  EXPECT_EQ(r.BrokBundskat[0], 40);
  SetResultatTekst(r.BrokSundskat, "12.500 / 25.000 æ");
  EXPECT_EQ(GetResultatTekst(r.BrokSundskat), "12.500 / 25.000 æ");
  EXPECT_EQ(r.BrokSundskat[0], 17);  // æ is one byte on file
}

TEST(ResultatPar, LinesByNameForBothPersons) {
  TResultatPar par;
  par[1].Bundskat = 1234.5;
  par[2].ZediTrin1[2] = -7;
  par[2].KirkeDage = 300;
  par[1].SkattekortBeregnet = 1;
  SetResultatTekst(par[1].BrokTopskat, "1 / 2");
  const std::vector<std::string> l = ResultatLinjer(par);
  auto har = [&](const std::string& s) { return std::find(l.begin(), l.end(), s) != l.end(); };
  EXPECT_TRUE(har("1.Bundskat=1234.5"));
  EXPECT_TRUE(har("2.Bundskat=0"));
  EXPECT_TRUE(har("2.ZediTrin1[2]=-7"));
  EXPECT_TRUE(har("2.KirkeDage=300"));
  EXPECT_TRUE(har("1.SkattekortBeregnet=1"));
  EXPECT_TRUE(har("1.BrokTopskat=\"1 / 2\""));
  EXPECT_TRUE(std::is_sorted(l.begin(), l.end()));
  EXPECT_FALSE(har("1.Fyld=0"));
}

PersonResultat MedSkatter(double bund, double mell, double top, double komm, double kirke,
                          double sund) {
  PersonResultat r{};
  r.Bundskat = bund;
  r.Mellemskat = mell;
  r.Topskat = top;
  r.KommZedi = komm;
  r.KirkeZedi = kirke;
  r.Sundskat = sund;
  return r;
}

TEST(ZediTrin, SnapshotsRoundEachTaxByRuleOneInTheirOrder) {
  TResultatPar res;
  res[1] = MedSkatter(100.5, 200.49, -10.5, 3000.5, 40.4, 80.5);
  res[2] = MedSkatter(1.5, 2.5, 3.5, 4.5, 5.5, 6.5);
  GemZediTrin1(res);
  const double p1[5] = {101, 200, -11, 3001, 40};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(res[1].ZediTrin1[i], p1[i]) << i;
  EXPECT_EQ(res[1].SundskatTrin1, 81);
  const double p2[5] = {2, 3, 4, 5, 6};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(res[2].ZediTrin1[i], p2[i]) << i;
  EXPECT_EQ(res[2].SundskatTrin1, 7);
  // The other snapshots are untouched.
  EXPECT_EQ(res[1].ZediTrin2[0], 0);
  EXPECT_EQ(res[1].ZediTrin3[0], 0);
}

TEST(ZediTrin, SnapshotFourSubtractsTheShareOfItsOwnTaxKind) {
  TResultatPar res;
  res[1] = MedSkatter(1000, 2000, 3000, 4000, 5000, 6000);
  res[1].UdbZediHighIAlt = 700.5;
  res[2] = MedSkatter(1000, 2000, 3000, 4000, 5000, 6000);
  TVirkZediAndel andel;
  // kinds: 0 bottom, 1 health, 2 top, 3 middle, 4 municipal, 5 church
  for (int k = 0; k < 6; ++k) andel.Andel[k][0] = 10 * (k + 1);
  andel.Andel[0][1] = 0.6;
  GemZediTrin4(res, andel);
  EXPECT_EQ(res[1].ZediTrin4[0], 990);   // bottom - kind 0
  EXPECT_EQ(res[1].ZediTrin4[1], 1960);  // middle - kind 3
  EXPECT_EQ(res[1].ZediTrin4[2], 2970);  // top - kind 2
  EXPECT_EQ(res[1].ZediTrin4[3], 3950);  // municipal - kind 4
  EXPECT_EQ(res[1].ZediTrin4[4], 4940);  // church - kind 5
  EXPECT_EQ(res[1].SundskatTrin4, 5980);  // health - kind 1
  EXPECT_EQ(res[1].UdbZediHighTrin4, 701);
  EXPECT_EQ(res[2].ZediTrin4[0], 999);  // person 2's own share
  GemZediTrin5(res, TVirkZediAndel{});
  EXPECT_EQ(res[1].ZediTrin5[0], 1000);
  EXPECT_EQ(res[1].UdbZediHighTrin5, 701);
}

// Shares of 0 (or -0, or only of kinds the snapshot does not read) leave each tax its rounding,
// as the snapshots without shares; the other person's shares still count.
TEST(ZediTrin, NoShareOfThePersonIsTheRoundingAlone) {
  TResultatPar res;
  res[1] = MedSkatter(1000.5, -2.5, 0.49, 4000.5, -0.5, 6000.4);
  res[2] = MedSkatter(1000, 2000, 3000, 4000, 5000, 6000);
  TVirkZediAndel andel;
  andel.Andel[1][0] = -0.0;
  andel.Andel[7][0] = 50;
  andel.Andel[4][1] = 100.4;
  GemZediTrin1(res);
  GemZediTrin4(res, andel);
  for (int n = 0; n < 5; ++n) EXPECT_EQ(res[1].ZediTrin4[n], res[1].ZediTrin1[n]) << n;
  EXPECT_EQ(res[1].SundskatTrin4, res[1].SundskatTrin1);
  EXPECT_FALSE(std::signbit(static_cast<double>(res[1].ZediTrin4[2])));  // 0.49 is +0, not -0
  EXPECT_EQ(res[2].ZediTrin4[3], 4000 - 100);
}

// The six shares of a relief, each rounded, add up to the relief rounded: the largest share
// takes the difference, so that the taxes' stages add up to the relief the printouts show.
TEST(ZediTrin, TheRoundedSharesOfAReliefAddUpToTheRoundedRelief) {
  TResultatPar res;
  res[1] = MedSkatter(10000, 10000, 10000, 50000, 10000, 10000);
  TVirkZediAndel andel;
  const double del[6] = {2942.4, 3100.6, 368.6, 505.6, 13459.6, 4621.6};  // kinds 0..5
  for (int k = 0; k < 6; ++k) andel.Andel[k][0] = del[k];
  GemZediTrin4(res, andel);
  const PersonResultat& r = res[1];
  double sum = 10000 - r.SundskatTrin4;
  for (int n = 0; n < 5; ++n) sum += (n == 3 ? 50000 : 10000) - r.ZediTrin4[n];
  EXPECT_EQ(sum, 24998) << "2 942 + 369 + 3 101 + 4 622 + 13 460 + 506 would be 25 000";
  EXPECT_EQ(r.ZediTrin4[3], 50000 - 13458) << "the largest share takes the difference";
  EXPECT_EQ(r.ZediTrin4[0], 10000 - 2942);
  GemZediTrin5(res, andel);
  EXPECT_EQ(r.ZediTrin5[3], 50000 - 13458);
}

TEST(ZediTrin, ShareIncomeTaxesAreRoundedIntoTheirCopies) {
  TResultatPar res;
  res[2].UdbZediLowIAlt = 10.5;
  res[2].UdbZediHighIAlt = -2.5;
  RundAktieSkatter(res);
  EXPECT_EQ(res[2].UdbZediLowAfrundet, 11);
  EXPECT_EQ(res[2].UdbZediHighAfrundet, -3);
}

TEST(ZediTrin, CFCTax) {
  struct Row {
    const char* name;
    double indkomst, skat, beregnet, lempelse, zedi;
  } rows[] = {
      {"quarter of the income", 10000, 1000, 2500, 1000, 1500},
      {"negative income gives nothing", -8000, 500, 0, 0, 0},
      {"foreign tax cut to the computed tax", 10000, 4000, 2500, 2500, 0},
      {"negative foreign tax gives no credit", 10000, -100, 2500, 0, 2500},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    PersonResultat p{};
    BeregnCFCPerson(p, r.indkomst, r.skat);
    EXPECT_EQ(p.CFCZediBeregnet, r.beregnet);
    EXPECT_EQ(p.CFCLempelse, r.lempelse);
    EXPECT_EQ(p.CFCZedi, r.zedi);
  }
}

TEST(ZediTrin, FinalDividendTaxIsTheLowerOfWithheldAndRateCutToKroner) {
  struct Row {
    double udbytte, pct, expected;
  } rows[] = {{100000, 15, 15000}, {100000, 30, 28000}, {1001, 15, 150}, {0, 15, 0}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.pct);
    EXPECT_EQ(EndeligUdbytteskat(r.udbytte, r.pct, 0.28), r.expected);
  }
}

TEST(UskiftetBo, SurvivorGetsTheSumsDeceasedKeepsOnlyOwnMembers) {
  TResultatPar foer, res;
  // Person 1 died, person 2 survives.
  res[1] = MedSkatter(100, 200, 300, 400, 50, 60);
  res[1].ZediVrdPFIAlt = 11;        // own
  res[1].AMBidragIAlt = 99;         // no rule
  res[1].KirkeDage = 100;           // survivor
  res[1].ForstePerson = 1;          // survivor
  res[1].ZediTrin1[2] = 7;          // sum, array
  res[2] = MedSkatter(1000.4, 2000, 3000, 4000, 500.4, 600);
  res[2].ZediVrdPFIAlt = 22;
  res[2].KirkeDage = 365;
  res[2].ZediTrin1[2] = 8;
  res[2].VsoZedi = 5;
  SammenlaegUskiftetBo(2, foer, res);

  EXPECT_EQ(foer[1].Bundskat, 100);  // pre-merge copy kept
  EXPECT_EQ(foer[2].Bundskat, 1000.4);

  EXPECT_DOUBLE_EQ(res[2].Bundskat, 1100.4);
  EXPECT_EQ(res[2].ZediTrin1[2], 15);
  EXPECT_EQ(res[2].ZediVrdPFIAlt, 22);  // summed, then its own value back
  EXPECT_EQ(res[2].AMBidragIAlt, 0);
  EXPECT_EQ(res[2].KirkeDage, 365);     // the survivor's own
  EXPECT_EQ(res[2].ForstePerson, 0);

  EXPECT_EQ(res[1].Bundskat, 0);
  EXPECT_EQ(res[1].ZediVrdPFIAlt, 11);
  EXPECT_EQ(res[1].KirkeDage, 0);

  // Totals rebuilt from rounded taxes: 1100 + 660 + 3300 + 2200 = 7260 state taxes.
  EXPECT_EQ(res[2].StatsskatIAlt, 7260);
  EXPECT_EQ(res[2].ZediIAlt, 4400 + 7260 + 550 + 5);
  EXPECT_EQ(res[2].ZediIAltKopi, res[2].ZediIAlt);
  EXPECT_EQ(res[1].ZediIAlt, 0);
}

TEST(UskiftetBo, SurvivorOutsideOneAndTwoIsARangeError) {
  TResultatPar foer, res;
  res[1].Bundskat = 1;
  for (int s : {0, 3}) {
    SCOPED_TRACE(s);
    EXPECT_THROW(SammenlaegUskiftetBo(static_cast<uint8_t>(s), foer, res), ERangeError);
    EXPECT_EQ(res[1].Bundskat, 1);  // nothing touched
  }
}

}  // namespace
