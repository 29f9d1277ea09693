// The foreign-income relief inside the computation: the figures handed over from the result
// records, the relief run for the persons computed and for the survivor of an undivided estate,
// and the components record in the recomputation of the derived sums.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "base/numdate.h"
#include "data/helaar.h"
#include "taxcalc/sums/helaarsgenberegning.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/virkberegning.h"
#include "taxcalc/foreign/virkoverfoersel.h"
#include "summertestutil.h"

namespace {

class VirkOverfoersel : public ::testing::Test, public TSummerFixture {
protected:
  VirkOverfoersel() {
    Session.Satser().InitYearRates();
    Stam.RegnskPerFra = EncodeDateNum(1, 1, 2009);
    Stam.RegnskPerTil = EncodeDateNum(31, 12, 2009);
    for (int p = 0; p < 2; ++p) {
      Stam.SkplStart[p] = EncodeDateNum(1, 1, 2009);
      Stam.SkplSlut[p] = EncodeDateNum(31, 12, 2009);
    }
    InitVirkBeregningRecord(*Rec);
  }

  // Danish figures of a person whose only income is Loen after the contribution: taxes on it,
  // every base all of it.
  static void Loenmodtager(PersonResultat& r, double loen) {
    r.PersonligIndkomst = r.PersIndkStatGrundlag = r.PersIndkMedTopTillaeg = loen;
    r.SkattepligtigIndkomst = r.BundZediGrundlag = r.MellZediGrundlag = r.TopZediGrundlag = loen;
    r.Bundskat = loen * 0.05;
    r.Sundskat = loen * 0.08;
    r.KommZedi = loen * 0.25;
  }
  // Section 1 (full exemption) with a wage of Loen before the contribution of 8 %.
  void Sektion1(int p, double loen) {
    Rec->SetSektionFlag(1, p, 1);
    Rec->Blok33AFor(1).SetBel(51, p, 1, loen);
    Rec->Blok33AFor(1).SetBel(51, p, 2, loen);
  }
  void Gem() { StoreVirkBeregningRecord(*Rec, Session.ZediKunde(), Session.Kunde()); }
  std::unique_ptr<TUdlandKompRec> Lagret() {
    auto r = std::make_unique<TUdlandKompRec>();
    std::memset(r.get(), 0, sizeof *r);
    LoadVirkBeregningRecord(*r, 1, Session.ZediKunde(), Session.Kunde());
    return r;
  }
  // The relief of the computation from the pair's figures in both columns.
  TVirkOverfoerselsPar Lempelse(const TResultatPar& par, uint16_t beregn) {
    Gem();
    TVirkOverfoerselTrin trin;
    trin.AfleverVirkOverfoersel(b(), 2, par);
    trin.AfleverVirkOverfoersel(b(), 1, par);
    TVirkZediAndel andel;
    TVirkOverfoerselsPar ud;
    trin.OverfoerVirkOrdning(b(), beregn, 0, andel, ud);
    // The share per tax kind is the relief of each tax.
    for (int i = 0; i < 2; ++i) EXPECT_NEAR(andel.Andel[0][i] + andel.Andel[1][i] + andel.Andel[4][i], ud.LempInd[i], 1e-6);
    return ud;
  }

  std::unique_ptr<TUdlandKompRec> Rec = std::make_unique<TUdlandKompRec>();
};

TEST_F(VirkOverfoersel, HandOverTakesEachFigureFromItsMemberAndColumn) {
  // Member m of person p in the pair of column c reads m + 100 p + 1000 c.
  auto fyld = [](TResultatPar& par, int c) {
    for (int p = 1; p <= 2; ++p) {
      PersonResultat& r = par[p];
      const double x = 100.0 * p + 1000.0 * c;
      r.Bundskat = x + 1, r.Mellemskat = x + 2, r.Topskat = x + 3, r.KommZedi = x + 4, r.KirkeZedi = x + 5;
      r.UdbZediLowIAlt = x + 6, r.UdbZediHighIAlt = x + 7, r.NettoKapIndk = x + 8, r.PersonligIndkomst = x + 9;
      r.Kapitalindkomst = x + 10, r.LigningsFradrag = x + 11, r.VirkOpsparingNetto = x + 12;
      r.KapIndkFradrag1 = x + 13, r.PersIndkStatGrundlag = x + 14, r.SkattepligtigIndkomst = x + 15;
      r.BundZediGrundlag = x + 19, r.MellZediGrundlag = x + 20, r.TopZediGrundlag = x + 21;
      r.KapIndkPositiv = x + 28, r.PersIndkMedTopTillaeg = x + 29, r.VsoZedi = x + 30, r.KAOZedi = x + 31;
      r.Sundskat = x + 32;
      // Members the relief has no use for stay out of it.
      r.MellZediOverfoerbar = r.KirkeDage = r.SaerVirkDel = r.KapIndkModregnet = 99999;
    }
  };
  TResultatPar foerPeriode, bResult;
  fyld(foerPeriode, 2);
  fyld(bResult, 1);
  b().Arbm[0].FAMSm = 7001;
  b().Arbm[1].FAMSm = 7002;
  Sum1().Sum(27).SetBel(2, 1, 55);
  TVirkOverfoerselTrin trin;
  trin.AfleverVirkOverfoersel(b(), 2, foerPeriode);
  trin.AfleverVirkOverfoersel(b(), 1, bResult);
  const TVirkZediGrundlag& g = trin.Grundlag();
  // Figure -> the member number it reads (0: none), or the sum it is made of.
  struct Kilde {
    int G;
    double Vaerdi;  // for member m: m; otherwise the offset-free sum
  } kilder[] = {{1, 9},   {2, 10},  {3, 11},  {9, 0},   {10, 14}, {11, 29}, {13, 0},  {15, 15},
                {18, 19}, {19, 28}, {20, 21}, {21, 20}, {24, 1},  {25, 32}, {26, 3},  {27, 2},
                {29, 4},  {31, 5},  {33, 0},  {36, 0},  {38, 0},  {39, 6},  {40, 7}};
  for (int c = 1; c <= 2; ++c)
    for (int p = 1; p <= 2; ++p) {
      SCOPED_TRACE(testing::Message() << "person " << p << " column " << c);
      const double x = 100.0 * p + 1000.0 * c;
      for (const Kilde& k : kilder) EXPECT_EQ(g(k.G, p, c), k.Vaerdi == 0 ? 0 : x + k.Vaerdi) << "figure " << k.G;
      EXPECT_EQ(g(12, p, c), 8 - 13);
      EXPECT_EQ(g(22, p, c), (x + 12) + (x + 30) + (x + 31));
      EXPECT_EQ(g(32, p, c), (x + 30) + (x + 31));
      EXPECT_EQ(g(23, p, c), 7000 + p);
    }
  EXPECT_EQ(g(6, 2, 1), 55);
}

TEST_F(VirkOverfoersel, OnlyThePersonWithForeignDataIsRelieved) {
  Gift();
  TResultatPar par;
  Loenmodtager(par[1], 276000);
  Loenmodtager(par[2], 276000);
  Sektion1(2, 300000);
  const TVirkOverfoerselsPar ud = Lempelse(par, 0x0101);
  EXPECT_EQ(ud.LempInd[0], 0);
  // The whole wage is foreign: every tax on it is relieved.
  EXPECT_NEAR(ud.LempInd[1], 276000 * (0.05 + 0.08 + 0.25), 1);
  // A person 2 that is not computed gets nothing.
  EXPECT_EQ(Lempelse(par, 0x0001).LempInd[1], 0);
}

TEST_F(VirkOverfoersel, SurvivorOfAnUndividedEstateTakesTheDeceasedsSections) {
  Gift();
  BeregningsKontekst& k = b().Kontekst();
  k.Doedsfald = k.UskiftetBo = 1;
  k.AfdoedPerson = 1;
  k.EfterlevendePerson = 2;
  TResultatPar par;
  Loenmodtager(par[2], 276000);
  Sektion1(1, 300000);
  TVirkOverfoerselsPar ud = Lempelse(par, 0x0101);
  EXPECT_EQ(ud.LempInd[0], 0);
  EXPECT_NEAR(ud.LempInd[1], 276000 * 0.38, 1);
  // The stored record keeps the deceased's own sections.
  EXPECT_EQ(Lagret()->SektionFlag(1, 1), 1);
  EXPECT_EQ(Lagret()->SektionFlag(1, 2), 0);
  // Both spouses dead: nobody to move to, each keeps its own.
  k.AfdoedPerson = 3;
  k.EfterlevendePerson = 0;
  Loenmodtager(par[1], 276000);
  ud = Lempelse(par, 0x0101);
  EXPECT_NEAR(ud.LempInd[0], 276000 * 0.38, 1);
  EXPECT_EQ(ud.LempInd[1], 0);
}

TEST_F(VirkOverfoersel, DerivedSumsTransferAndStoreTheRecord) {
  // A country section under the business tax scheme: the income for business taxation goes to
  // its field, and the contribution on the wage is written back into the stored block.
  Felter().Bytes("0184").Value[0] = 1;
  Rec->SetSektionFlag(5, 1, 1);
  TLandBlok& land = Rec->Land(5);
  land.SetLempelsesArt(cLempelseExemptionNy);
  for (int c = 1; c <= 2; ++c) {
    land.SetBel(766, 1, c, 100000);
    land.SetBel(68, 1, c, 50000);
  }
  Gem();
  Recalc();
  EXPECT_EQ(F("0291"), 100000);
  EXPECT_EQ(F("0291", 1, 2), 100000);
  EXPECT_EQ(Lagret()->Land(5).Bel(100, 1, 1), 4000);
  EXPECT_EQ(Session.Kunde().GetKomponentMark(), 1);
}

TEST_F(VirkOverfoersel, RecordWithoutDataForAPresentPersonIsLeftAlone) {
  // A single person's record with a section of person 2 only.
  Sektion1(2, 300000);
  Gem();
  SetF("0281", 123);
  SetF("0228", 45);
  const auto foer = Lagret();
  Recalc();
  EXPECT_EQ(std::memcmp(Lagret().get(), foer.get(), sizeof *foer), 0);
  EXPECT_EQ(F("0281"), 123);
  EXPECT_EQ(F("0228"), 45);
  // Without any record and marker the transferred amounts are cleared.
  Session.ZediKunde().SetHarUdland(false);
  Session.Kunde().SetKomponentMark(0);
  Recalc();
  EXPECT_EQ(F("0281"), 0);
  // Field 0228 is entered as well as transferred: an entry survives the clearing.
  EXPECT_EQ(F("0228"), 45);
}

TEST_F(VirkOverfoersel, FullYearTotalsConvertEachPersonsOwnAmounts) {
  // Person 2 liable from 1 July, person 1 the whole year.
  Stam.SkplStart[1] = EncodeDateNum(1, 7, 2009);
  for (int p = 1; p <= 2; ++p) {
    Rec->SetSektionFlag(6, p, 1);
    Rec->Land(6).SetBel(68, p, 1, 100000.0 * p);
    Rec->Land(6).SetBel(100, p, 1, 8000.0 * p);
    Rec->Blok33AFor(2).SetBel(51, p, 1, 30000.0 * p);
    Rec->Blok33AFor(2).SetBel(83, p, 1, 2400.0 * p);
  }
  Rec->SetSektionFlag(2, 2, 1);
  Rec->Land(6).SetBel(164, 2, 1, 1000);
  Rec->Land(6).SetBel(164, 2, 2, 7777);
  Rec->Land(6).SetByte(1644, 2, 1);  // entered as a full-year amount
  RecalcVirkHelaar(Session, *Rec, Stam);
  const double rest2 = GetHelaarsBeloeb(Session, 16017, Stam, 2, 200000 - 16000);
  ASSERT_GT(rest2, 200000 - 16000);
  EXPECT_EQ(Rec->Land(6).Bel(68, 1, 2), 100000);
  EXPECT_EQ(Rec->Land(6).Bel(68, 2, 2), rest2 + 16000);
  EXPECT_EQ(Rec->Land(6).Bel(100, 2, 2), 16000);
  EXPECT_EQ(Rec->Land(6).Bel(164, 2, 2), 7777);
  // The wage section of person 2 only: person 1 has it switched off.
  EXPECT_EQ(Rec->Blok33AFor(2).Bel(51, 1, 2), 0);
  EXPECT_EQ(Rec->Blok33AFor(2).Bel(51, 2, 2), GetHelaarsBeloeb(Session, 16003, Stam, 2, 60000 - 4800) + 4800);
}

}  // namespace
