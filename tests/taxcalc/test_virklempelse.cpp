// The relief of foreign income: the section table, the results into the tax record and the
// relief inside the computation, on small hand-made components records.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "base/numdate.h"
#include "data/sum1rec.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/udlandreset.h"
#include "taxcalc/foreign/virkbeloeb.h"
#include "taxcalc/foreign/virkzedi.h"

namespace {

TEST(ForholdsmaessigAndel, TaxSharedByIncome) {
  struct Tilfaelde {
    double X, Y, Z, Resultat;
    const char* Tekst;
  } tilfaelde[] = {
      {10000, 50000, 200000, 2500, "10.000 * 50.000 / 200.000"},
      {10000, 300000, 200000, 10000, "10.000 * 300.000 / 200.000"},  // Y > Z: the whole tax
      {10000, 50000, 0, 0, ""},
      {0, 50000, 200000, 0, ""},
      {10000, -1, 200000, 0, ""},
      {1000, 1, 3, 333, "1.000 * 1 / 3"},
      {1001, 1, 2, 501, "1.001 * 1 / 2"},  // 500.5 rounds away from zero
  };
  for (const auto& t : tilfaelde) {
    SCOPED_TRACE(t.Tekst);
    std::string tekst = "gammel";
    EXPECT_EQ(ForholdsmaessigAndel(tekst, t.X, t.Y, t.Z), t.Resultat);
    EXPECT_EQ(tekst, t.Tekst);
  }
}

TEST(KomponentRegel, DefaultOnlyWithoutFirstSwitch) {
  EXPECT_TRUE(KomponentRegel(false, false, 1, 0));
  EXPECT_TRUE(KomponentRegel(true, true, 0, 0));
  EXPECT_FALSE(KomponentRegel(true, false, 0, 1));
  EXPECT_TRUE(KomponentRegel(true, false, 1, 1));
  EXPECT_FALSE(KomponentRegel(true, true, 1, 0));
}

// The open customer's records around one components record: a single person, income year
// from January, contribution rate 8 % in every year and no special pension contribution.
class VirkLempelse : public ::testing::Test {
protected:
  VirkLempelse() {
    std::memset(StamData.get(), 0, sizeof *StamData);
    std::memset(&BerParam, 0, sizeof BerParam);
    StamData->RegnskPerFra = EncodeDateNum(1, 1, 2009);
    Satser.InitYearRates();
    InitVirkBeregningRecord(*Rec);
  }
  TVirkKilde Kilde(TVirkOverfRec* overf = nullptr) {
    return TVirkKilde{Satser, TDataKilde{*Kunde, *Sum1, BerParam, *StamData, &Zedi, nullptr}, overf, 2009};
  }
  // Danish figures of column 1 of person 1.
  void Saet(int nr, double v, int p = 1) { G(nr, p, 1) = v; }
  // Wages of 100 000 abroad with 30 000 foreign tax, and the Danish taxes of the credit cases: taxable
  // income 300 000, bottom tax 15 000, health 24 000, municipal 70 000, contribution 24 000.
  void LoenMedUdenlandskSkat(TLandBlok& land) {
    land.SetBel(68, 1, 1, 100000);
    land.SetBel(1800, 1, 1, 100000);
    land.SetBel(830, 1, 1, 30000);
    for (int nr : {1, 10, 11, 15, 18}) Saet(nr, 300000);
    Saet(24, 15000);
    Saet(25, 24000);
    Saet(29, 70000);
    Saet(23, 24000);
  }
  TVirkLempelse Lempelse(bool medOverf = false) {
    TVirkOverfRec overf;
    const TVirkKilde k = Kilde(medOverf ? &overf : nullptr);
    TVirkZediBeregning b(k, *Rec, G, Ordning, true, false);
    TVirkLempelse ud;
    b.ComputeVirkZedi(ud);
    return ud;
  }

  std::unique_ptr<TKundeRec> Kunde = std::make_unique<TKundeRec>();
  std::unique_ptr<TSum1Rec> Sum1 = std::make_unique<TSum1Rec>();
  std::unique_ptr<TStamdataRec> StamData = std::make_unique<TStamdataRec>();
  TBerParamRec BerParam;
  TPrvdZediKundeObj Zedi;
  TAarSatser Satser;
  std::unique_ptr<TUdlandKompRec> Rec = std::make_unique<TUdlandKompRec>();
  TVirkZediGrundlag G;
  std::array<uint8_t, 2> Ordning{0, 0};
};

TEST_F(VirkLempelse, ContributionsRoundedDownUnlessTheYearIsSplit) {
  const TVirkKilde k = Kilde();
  TAarSatsBeloeb b;
  BeregnAarSatsBeloeb(k, 2, false, 12345, 0, b);
  EXPECT_EQ(b.AM[1][0], 987);  // 987.6 down
  EXPECT_EQ(b.AM[1][1], 987);
  EXPECT_EQ(b.AM[0][0], 0);    // only the person's own cells
  BeregnAarSatsBeloeb(k, 2, true, 12345, 5000, b);
  EXPECT_DOUBLE_EQ(b.AM[1][0], 987.6);
}

TEST_F(VirkLempelse, ComponentRulesAndTheSectionTable) {
  T33ABlok& blok = Rec->Blok33AFor(1);
  Rec->SetSektionFlag(1, 1, 1);
  blok.SetBel(51, 1, 1, 1000);   // A: charged without switch X
  blok.SetBel(147, 1, 1, 200);   // B: not charged without X
  blok.SetBel(731, 1, 1, 30);    // C: not charged without X
  blok.SetBel(539, 1, 1, 400);
  TVirkAfsnitTabel t;
  FillVirkAfsnitTabel(Kilde(), G, *Rec, Ordning, t);
  EXPECT_EQ(t[1](1, 1, 1), 1000);
  EXPECT_EQ(t[1](3, 1, 1), 400);
  EXPECT_EQ(t[1](7, 1, 1), 230);
  EXPECT_EQ(t[1](8, 1, 1), 80);
  EXPECT_EQ(blok.Bel(83, 1, 1), 80);
  EXPECT_EQ(blok.Bel(115, 1, 1), 920);
  EXPECT_EQ(blok.Bel(179, 1, 1), 920 + 200 + 30);
  EXPECT_EQ(t[1](17, 1, 1), 1150);
  EXPECT_EQ(t[1](30, 1, 1), 0);  // amounts 7 + 8 of the figures are 0
  // Switch X and Y both set: all three are charged; X alone: none.
  blok.SetByte(49, 1, 1);
  blok.SetByte(481, 1, 1);
  FillVirkAfsnitTabel(Kilde(), G, *Rec, Ordning, t);
  EXPECT_EQ(t[1](7, 1, 1), 0);
  EXPECT_EQ(t[1](1, 1, 1), 1200);
  blok.SetByte(481, 1, 0);
  FillVirkAfsnitTabel(Kilde(), G, *Rec, Ordning, t);
  EXPECT_EQ(t[1](7, 1, 1), 1230);
  // Person 2 has the section switched off: nothing of person 2.
  blok.SetBel(51, 2, 1, 5000);
  FillVirkAfsnitTabel(Kilde(), G, *Rec, Ordning, t);
  for (int n = 1; n <= cVirkAfsnitAntal; ++n) EXPECT_EQ(t[1](n, 2, 1), 0) << n;
}

TEST_F(VirkLempelse, SharedAmountOnlyAboveHalfAKrone) {
  Rec->SetSektionFlag(1, 1, 1);
  Rec->Blok33AFor(1).SetBel(51, 1, 1, 1000);
  G(6, 1, 1) = 300;
  G(7, 1, 1) = 0.25;
  G(8, 1, 1) = 0.25;
  TVirkAfsnitTabel t;
  TVirkOverfRec overf;
  FillVirkAfsnitTabel(Kilde(&overf), G, *Rec, Ordning, t);
  EXPECT_EQ(t[1](30, 1, 1), 0);
  EXPECT_EQ(overf.AfsnitAndel[0][0], 0);
  G(8, 1, 1) = 1.75;  // a = 2: 300 * 920 / 2
  FillVirkAfsnitTabel(Kilde(&overf), G, *Rec, Ordning, t);
  EXPECT_EQ(t[1](30, 1, 1), 138000);
  EXPECT_EQ(overf.AfsnitAndel[0][0], 138000);
}

// A credit country (section 5; a code outside the table is credit): wages 100 000 abroad, 8 000 contribution, net 92 000; foreign
// tax 30 000. Danish taxable income 300 000 with bottom tax 15 000, health contribution 24 000,
// municipal tax 70 000 and contribution 24 000.
//   bottom    15 000 * 92 000 / 300 000 =  4 600
//   health    24 000 * 92 000 / 300 000 =  7 360
//   municipal 70 000 * 92 000 / 300 000 = 21 467 (21 466.67)
//   contribution (the section's own)    =  8 000
//   sum 41 427 > foreign tax 30 000: every figure * 30 000 / 41 427; the relief is 30 000,
//   of which the contribution's share 8 000 * 30 000 / 41 427 = 5 793.32.
TEST_F(VirkLempelse, CreditLimitedToTheForeignTax) {
  Rec->SetSektionFlag(5, 1, 1);
  TLandBlok& land = Rec->Land(5);
  land.SetLempelsesArt(cLempelseCredit);
  land.SetLandKode(99);
  LoenMedUdenlandskSkat(land);
  const TVirkLempelse ud = Lempelse(true);
  const double k = 30000.0 / 41427.0;
  EXPECT_NEAR(ud.AM[0], 8000 * k, 1e-9);
  EXPECT_NEAR(ud.IAlt[0] + ud.AM[0], 30000, 1e-9);
  EXPECT_NEAR(ud.Grupper[0][0], 4600 * k, 1e-9);
  EXPECT_NEAR(ud.Grupper[1][0], 7360 * k, 1e-9);
  EXPECT_NEAR(ud.Grupper[4][0], 21467 * k, 1e-9);
  EXPECT_EQ(ud.Andel[0], 0);
  EXPECT_EQ(ud.IAlt[1], 0);
}

// Income under LL 33 (section 4) is relieved by the credit whatever relief kind the stored record
// holds there: the same wage and taxes as above, the section's byte each kind in turn, the relief
// the foreign tax paid (30 000) and never the Danish tax on the income (41 427).
TEST_F(VirkLempelse, Section33IsCreditWhateverKindIsStored) {
  for (uint8_t art : {cLempelseExemptionNy, cLempelseExemptionGl, cLempelseCredit, cLempelseDanskRet, uint8_t{0}}) {
    SCOPED_TRACE(int(art));
    Rec->SetSektionFlag(4, 1, 1);
    TLandBlok& land = Rec->Land(4);
    land.SetLempelsesArt(art);
    LoenMedUdenlandskSkat(land);
    const TVirkLempelse ud = Lempelse(true);
    EXPECT_NEAR(ud.IAlt[0] + ud.AM[0], 30000, 1e-9);
    EXPECT_NEAR(ud.AM[0], 8000 * 30000.0 / 41427.0, 1e-9);
  }
}

// An exemption country (section 5, Finland): the same net wages of 92 000 are the whole taxable income.
// Bottom tax 5 000 and health 7 360 are relieved whole, contribution 8 000; the municipal tax is
// -5 000 (a deficit set-off) and relieves nothing; share-income tax 3 000.
//   relief before the cut  5 000 + 7 360 + 8 000 = 20 360
//   person's tax           3 000 + 5 000 + 7 360 - 5 000 + 8 000 = 18 360 < 20 360: cut
//   share of the share-income tax 20 360 * 3 000 / 18 360 = 3 326.797...
//   relief 18 360 less the contribution 8 000 (not cut) = 10 360
TEST_F(VirkLempelse, ExemptionCutToThePersonsTax) {
  Rec->SetSektionFlag(5, 1, 1);
  TLandBlok& land = Rec->Land(5);
  land.SetLempelsesArt(cLempelseExemptionNy);
  land.SetLandKode(41);
  land.SetBel(68, 1, 1, 100000);
  for (int nr : {1, 10, 11, 15, 18}) Saet(nr, 92000);
  Saet(24, 5000);
  Saet(25, 7360);
  Saet(29, -5000);
  Saet(32, 3000);
  Saet(23, 8000);
  const TVirkLempelse ud = Lempelse();
  EXPECT_EQ(ud.AM[0], 8000);
  EXPECT_NEAR(ud.IAlt[0], 10360, 1e-9);
  EXPECT_NEAR(ud.Andel[0], 20360.0 * 3000 / 18360, 1e-9);
  EXPECT_NEAR(ud.Grupper[0][0], 5000.0 * 18360 / 20360, 1e-9);
  EXPECT_NEAR(ud.Grupper[9][0], 8000.0 * 18360 / 20360, 1e-9);
  // With a business tax scheme the share-income part is taken out of the relief.
  Ordning = {cOrdningVSO, 0};
  InitVirkBeregningRecord(*Rec);
  Rec->SetSektionFlag(5, 1, 1);
  Rec->Land(5).SetLempelsesArt(cLempelseExemptionNy);
  Rec->Land(5).SetLandKode(41);
  Rec->Land(5).SetBel(68, 1, 1, 100000);
  const TVirkLempelse vso = Lempelse();
  EXPECT_NEAR(vso.IAlt[0], 10360 - 20360.0 * 3000 / 18360, 1e-9);
}

TEST_F(VirkLempelse, SecondWageSectionGivesHalf) {
  for (int nr : {1, 10, 11, 15, 18}) Saet(nr, 400000);
  Saet(24, 20000);
  Saet(25, 32000);
  Saet(29, 90000);
  Saet(23, 32000);
  TVirkLempelse ud[2];
  for (int s = 1; s <= 2; ++s) {
    InitVirkBeregningRecord(*Rec);
    Rec->SetSektionFlag(s, 1, 1);
    Rec->Blok33AFor(s).SetBel(51, 1, 1, 100000);
    ud[s - 1] = Lempelse();
  }
  EXPECT_GT(ud[0].IAlt[0], 0);
  EXPECT_EQ(ud[1].IAlt[0], ud[0].IAlt[0] / 2);
  EXPECT_EQ(ud[1].AM[0], ud[0].AM[0] / 2);
  for (int f = 0; f < cLempFigurer; ++f) EXPECT_EQ(ud[1].Grupper[f][0], ud[0].Grupper[f][0] / 2) << f;
}

TEST_F(VirkLempelse, NoSwitchNoRelief) {
  for (int n = 1; n <= cVirkZediGrundlagAntal; ++n) G(n, 1, 1) = G(n, 2, 1) = 1000;
  Rec->Land(5).SetBel(68, 1, 1, 100000);
  const TVirkLempelse ud = Lempelse(true);
  for (int p = 0; p < 2; ++p) {
    EXPECT_EQ(ud.IAlt[p], 0);
    EXPECT_EQ(ud.AM[p], 0);
    EXPECT_EQ(ud.Andel[p], 0);
    EXPECT_EQ(ud.UdlandSum[p], 0);
    for (int f = 0; f < cLempFigurer; ++f) EXPECT_EQ(ud.Grupper[f][p], 0);
  }
  TVirkResultat res;
  ComputeVirkResultat(Kilde(), *Rec, G, true, res, Ordning, true);
  for (int n = 1; n <= cVirkResultatAntal; ++n)
    for (int p = 1; p <= 2; ++p)
      for (int c = 1; c <= 2; ++c) EXPECT_EQ(res.R(n, p, c), 0) << n;
  EXPECT_FALSE(res.Felt2102[0]);
}

TEST_F(VirkLempelse, ResultsBySchemeAndKind) {
  // Section 4 never takes the rows of kind 4 in 5..19; "Ikke oplyst" keeps the kind entered.
  Rec->SetSektionFlag(4, 1, 1);
  Rec->SetSektionFlag(6, 1, 1);
  for (int s : {4, 6}) {
    TLandBlok& l = Rec->Land(s);
    l.SetLempelsesArt(cLempelseDanskRet);
    l.SetLandKode(1);
    l.SetBel(766, 1, 1, 10);
    l.SetBel(734, 1, 1, 20);
    l.SetBel(318, 1, 1, 40);
  }
  Ordning = {cOrdningVSO, 0};
  TVirkResultat res;
  ComputeVirkResultat(Kilde(), *Rec, G, true, res, Ordning, false);
  EXPECT_EQ(res.R(54, 1, 1), 10);  // section 6
  EXPECT_EQ(res.R(57, 1, 1), 20);
  EXPECT_EQ(res.R(60, 1, 1), 10);  // section 4
  EXPECT_EQ(res.R(63, 1, 1), 20);
  EXPECT_EQ(res.R(34, 1, 1), 20);
  EXPECT_EQ(res.R(36, 1, 1), 80);
  EXPECT_EQ(res.R(55, 1, 1), 40);
  EXPECT_EQ(res.R(61, 1, 1), 40);
}

// The results of a country section that only sum its amounts, the credit that counts the rates
// (R46), the foreign income left after the deductions (R71, by scheme) and the dividend tax the
// block keeps in [1182]; each case one amount or two of section 4 of person 1, in both columns.
TEST_F(VirkLempelse, CountrySectionResults) {
  struct TBel {
    std::size_t Ofs;
    double Bel;
  };
  struct TRow {
    const char* Navn;
    std::vector<TBel> Beloeb;
    std::array<int32_t, 3> Satser;  // dividends, interest, royalties
    uint8_t Ordning;
    int R;  // the result, 0: [1182] of the block
    double Forventet;
  };
  // Net foreign income 10 000, deductions 2 000, capital income 3 000 with the scheme's
  // amounts [798] 400, [766] 1 000 and [350] -500 (the country is outside Denmark).
  const std::vector<TBel> virk = {{1054, 10000}, {638, 2000}, {318, 3000}, {798, 400}, {766, 1000}, {350, -500}};
  auto med = [](std::vector<TBel> v, TBel b) {
    v.push_back(b);
    return v;
  };
  const TRow rows[] = {
      {"R84 sums [990]", {{990, 11}}, {0, 0, 0}, 0, 84, 11},
      {"R85 sums [2056]", {{2056, 12}}, {0, 0, 0}, 0, 85, 12},
      {"R86 sums [1832]", {{1832, 13}}, {0, 0, 0}, 0, 86, 13},
      {"R87 sums [1864]", {{1864, 14}}, {0, 0, 0}, 0, 87, 14},
      {"R88 sums [830]", {{830, 15}}, {0, 0, 0}, 0, 88, 15},
      {"R89 sums [958]", {{958, 16}}, {0, 0, 0}, 0, 89, 16},
      {"R90 sums [1704]", {{1704, 17}}, {0, 0, 0}, 0, 90, 17},
      {"R91 sums [1736]", {{1736, 18}}, {0, 0, 0}, 0, 91, 18},
      {"R92 sums [1960]", {{1960, 19}}, {0, 0, 0}, 0, 92, 19},
      {"R93 sums [1768]", {{1768, 21}}, {0, 0, 0}, 0, 93, 21},
      // 15 % of 1 000 + 10 % of (2 000 - 500) + 5 % of 400 + 30 + 20.
      {"R46 by the rates", {{446, 1000}, {478, 2000}, {510, 500}, {542, 400}, {958, 30}, {830, 20}}, {15, 10, 5}, 0, 46,
       370},
      // (1 000 + 200 + 300) x 15 %, from column 1 in both columns.
      {"[1182] the dividend tax", {{894, 1000}, {2376, 200}, {2024, 300}}, {15, 0, 0}, 0, 0, 225},
      // 10 000 - 2 000, and 3 000 - 32 + 400 - 1 000 - 500: the scheme's [798] carries its 8 %
      // contribution (32) out of the capital income.
      {"R71 under VSO", virk, {0, 0, 0}, cOrdningVSO, 71, 8000 + 1868},
      // KAO keeps no [798]: 3 000 - 1 000 - 500.
      {"R71 under KAO", virk, {0, 0, 0}, cOrdningKAO, 71, 8000 + 1500},
      // PSL keeps none of [734], [766] and [798]: 3 000 - 500.
      {"R71 under PSL", virk, {0, 0, 0}, cOrdningPSL, 71, 8000 + 2500},
      {"R71 without a scheme", virk, {0, 0, 0}, 0, 71, 0},
      // A royalty at a rate is taken out again; at the rate 0 of section 4 it is ordinary income.
      {"R71 with a royalty at its rate", med(virk, {542, 600}), {0, 0, 5}, cOrdningVSO, 71, 8000 + 1868},
      {"R71 with a royalty at the rate 0", med(virk, {542, 600}), {0, 0, 0}, cOrdningVSO, 71, 8600 + 1868},
  };
  for (const TRow& r : rows) {
    SCOPED_TRACE(r.Navn);
    InitVirkBeregningRecord(*Rec);
    Rec->SetSektionFlag(4, 1, 1);
    TLandBlok& l = Rec->Land(4);
    for (int i = 0; i < 3; ++i) l.SetSats(i, r.Satser[i]);
    for (const TBel& b : r.Beloeb) {
      l.SetBel(b.Ofs, 1, 1, b.Bel);
      l.SetBel(b.Ofs, 1, 2, b.Bel);
    }
    if (r.R == 0) l.SetBel(894, 1, 2, 5000);  // column 2 is not read
    Ordning = {r.Ordning, 0};
    TVirkResultat res;
    ComputeVirkResultat(Kilde(), *Rec, G, true, res, Ordning, false);
    for (int c = 1; c <= 2; ++c) {
      SCOPED_TRACE(c);
      EXPECT_NEAR(r.R ? res.R(r.R, 1, c) : Rec->Land(4).Bel(1182, 1, c), r.Forventet, 1e-9);
    }
  }
}

// Clearing leaves nothing of what a transfer wrote: after transfer and clear the tax record and
// Sum1 are what they were before.
TEST_F(VirkLempelse, ClearUndoesEveryTransfer) {
  for (int s : {1, 2, 3, 5, 6, 7, 8, 20}) Rec->SetSektionFlag(s, 1, 1);
  // Every relief kind: exemption (old, kept by "Ikke oplyst"), Danish right, credit, exemption.
  const struct { int S; uint8_t Art; int32_t Kode; } lande[] = {
      {5, cLempelseExemptionGl, 1}, {6, cLempelseDanskRet, 1}, {7, cLempelseCredit, 99}, {8, cLempelseExemptionNy, 41}};
  for (const auto& [s, art, kode] : lande) {
    TLandBlok& l = Rec->Land(s);
    l.SetLempelsesArt(art);
    l.SetLandKode(kode);
    const struct { std::size_t Ofs; int Antal; double V; } grupper[] = {
        {TLandBlok::OfsGrupper68, TLandBlok::AntalGrupper68, 1000},
        {TLandBlok::OfsGrupper254, TLandBlok::AntalGrupper254, 1000},
        {TLandBlok::OfsGrupper1248, TLandBlok::AntalGrupper1248, 1000},
        {TLandBlok::OfsGrupper1672, TLandBlok::AntalGrupper1672, 500}};
    for (const auto& g : grupper)
      for (int k = 0; k < g.Antal; ++k)
        for (int c = 1; c <= 2; ++c) l.SetBel(g.Ofs + cGruppeSize * k, 1, c, g.V);
  }
  for (int s : {1, 2}) {
    T33ABlok& b = Rec->Blok33AFor(s);
    for (int k = 0; k < T33ABlok::AntalGrupper2; ++k) b.SetBel(T33ABlok::OfsGrupper2 + cGruppeSize * k, 1, 1, 300);
    b.SetBel(51, 1, 1, 3000);
  }
  Kunde->RecInd.Bytes("0184").Value[0] = cOrdningVSO;
  const auto kunde0 = std::make_unique<TKundeRec>(*Kunde);
  const auto sum0 = std::make_unique<TSum1Rec>(*Sum1);
  TVirkBeregnet beregnet;
  OverfoerVirkBeloeb(Kilde(), cSkatteProfil, *Kunde, *Sum1, *Rec, beregnet);
  ASSERT_NE(std::memcmp(Sum1.get(), sum0.get(), sizeof *Sum1), 0);
  // The places the clearing used to miss were written.
  EXPECT_NE(Sum1->Sum(240).GetBel(1, 1), 0);
  EXPECT_NE(Sum1->Sum(241).GetBel(1, 1), 0);
  EXPECT_NE(Sum1->Sum(50).GetBel(1, 1), 0);
  const double felt0228 = Kunde->RecInd.Belob("0228").GetBel(1, 1);
  EXPECT_NE(felt0228, 0);
  ClearVirkBeloeb(*Kunde, *Sum1);
  EXPECT_EQ(std::memcmp(Sum1.get(), sum0.get(), sizeof *Sum1), 0);
  // Field 0228 is an entry field too: the clearing leaves it, everything else is as before.
  EXPECT_EQ(Kunde->RecInd.Belob("0228").GetBel(1, 1), felt0228);
  for (int c = 1; c <= 2; ++c) kunde0->RecInd.Belob("0228").SetBel(1, c, Kunde->RecInd.Belob("0228").GetBel(1, c));
  EXPECT_EQ(std::memcmp(Kunde.get(), kunde0.get(), sizeof *Kunde), 0);
}

TEST_F(VirkLempelse, TransferNeedsSectionsInUse) {
  const auto sum0 = std::make_unique<TSum1Rec>(*Sum1);
  TVirkBeregnet beregnet;
  beregnet.Kolonne[0](1, 9) = 1000;
  OverfoerVirkBeloeb(Kilde(), cSkatteProfil, *Kunde, *Sum1, *Rec, beregnet);
  EXPECT_EQ(std::memcmp(Sum1.get(), sum0.get(), sizeof *Sum1), 0);
}

// The contributions withheld abroad go into lines 105 and 106 in the tax build; the business
// build writes them as 0, also over what stood there.
TEST_F(VirkLempelse, WithheldContributionsByProfile) {
  struct TRow {
    const char* Navn;
    const TBeregningsProfil* Profil;
    double Linje105, Linje106;
  };
  const TRow rows[] = {{"tax build", &cSkatteProfil, 4000 + 300, 1000 + 200}, {"business build", &cVirkProfil, 0, 0}};
  for (const TRow& r : rows) {
    SCOPED_TRACE(r.Navn);
    InitVirkBeregningRecord(*Rec);
    Rec->SetSektionFlag(1, 1, 1);
    Rec->SetSektionFlag(5, 1, 1);
    for (int c = 1; c <= 2; ++c) {
      Rec->Blok33AFor(1).SetBel(51, 1, c, 300000);
      Rec->Blok33AFor(1).SetBel(571, 1, c, 4000);
      Rec->Blok33AFor(1).SetBel(603, 1, c, 1000);
      Rec->Land(5).SetBel(1832, 1, c, 300);
      Rec->Land(5).SetBel(1864, 1, c, 200);
      Sum1->Sum(105).SetBel(1, c, 7);
      Sum1->Sum(106).SetBel(1, c, 7);
    }
    OverfoerVirkBeloeb(Kilde(), *r.Profil, *Kunde, *Sum1, *Rec, TVirkBeregnet{});
    for (int c = 1; c <= 2; ++c) {
      EXPECT_EQ(Sum1->Sum(105).GetBel(1, c), r.Linje105) << c;
      EXPECT_EQ(Sum1->Sum(106).GetBel(1, c), r.Linje106) << c;
    }
    EXPECT_EQ(Kunde->RecInd.Belob("0281").GetBel(1, 1), 300000);
  }
}

TEST(FillVirkZediGrundlag, SourcesByTable) {
  auto sum1 = std::make_unique<TSum1Rec>();
  TResVaerdier res;
  for (int n = 1; n <= cResVaerdiAntal; ++n) res(2, n) = n;
  TVirkBerData bd;
  bd.FAMSm[1] = 777;
  sum1->Sum(212).SetBel(2, 2, 50);
  sum1->Sum(174).SetBel(2, 2, 80);
  TVirkZediGrundlag g;
  FillVirkZediGrundlag(2, g, *sum1, bd, res);
  EXPECT_EQ(g(24, 2, 2), 1);
  EXPECT_EQ(g(25, 2, 2), 32);
  EXPECT_EQ(g(12, 2, 2), 8 - 13);
  EXPECT_EQ(g(14, 2, 2), 0);  // 8 - 18 - 13 below 0
  EXPECT_EQ(g(22, 2, 2), 12 + 30 + 31);
  EXPECT_EQ(g(23, 2, 2), 777);
  EXPECT_EQ(g(41, 2, 2), 50);
  EXPECT_EQ(g(43, 2, 2), 50);
  EXPECT_EQ(g(28, 2, 2), 0);
  EXPECT_EQ(g(24, 2, 1), 0);  // only the asked column
}

}  // namespace
