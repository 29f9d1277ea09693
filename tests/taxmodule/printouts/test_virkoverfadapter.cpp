// The foreign-income results under the printout's names, read from the kept relief figures.
#include <gtest/gtest.h>

#include <cstring>

#include "base/exception.h"
#include "data/kunderec.h"
#include "printtestutil.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/virkberegning.h"
#include "taxcalc/trials/proeveberegning.h"
#include "taxmodule/printouts/computation/printdetaljeret.h"
#include "taxmodule/printouts/virkoverfadapter.h"

namespace {

TEST(VirkOverfAdapter, RowsAreReliefPositionsAndLinesFigures) {
  TVirkOverfRec r;
  r.Fundet[6][2][1] = true;  // source 7, position 3, person 2
  r.Figur[6][2][1][9] = 12.5;
  r.FigurTekst[6][2][1][9] = "1 * 2 / 3";
  r.BegraensetSum[6][2][1] = 40;
  r.UdlandZedi[6][2][1] = 50;
  r.LempelseA[6][1] = 60;
  EXPECT_TRUE(OrdningValgt(r, 3, 7, 2));
  EXPECT_FALSE(OrdningValgt(r, 3, 7, 1));
  EXPECT_EQ(OrdningLinjeBeloeb(r, 3, 7, 9, 2), 12.5);
  EXPECT_EQ(OrdningLinjeTekst(r, 3, 7, 9, 2), "1 * 2 / 3");
  EXPECT_EQ(OrdningTabel(r, TOrdningTabel::A, 3, 7, 2), 40);
  EXPECT_EQ(OrdningTabel(r, TOrdningTabel::B, 3, 7, 2), 50);
  EXPECT_EQ(OrdningTabel(r, TOrdningTabel::C, 0, 7, 2), 60);
  EXPECT_EQ(OrdningTabel(r, TOrdningTabel::C, 3, 7, 2), 0);
}

TEST(VirkOverfAdapter, OutsideTheTablesReadsNothing) {
  TVirkOverfRec r;
  r.Fundet[0][0][1] = true;
  r.FigurTekst[0][6][0][0] = "position 7";
  r.Figur[0][6][0][0] = 1;
  const struct {
    const char* Navn;
    int Raekke, Kilde, Linje, Person;
  } tilfaelde[] = {{"row 0", 0, 1, 0, 1},  {"row 8", 8, 1, 0, 1},   {"row -1", -1, 1, 0, 1}, {"source 0", 1, 0, 0, 1},
                   {"source 21", 1, 21, 0, 1}, {"line 10", 1, 1, 10, 1}, {"person 3", 1, 1, 0, 3}, {"person 0", 1, 1, 0, 0}};
  for (const auto& t : tilfaelde) {
    SCOPED_TRACE(t.Navn);
    EXPECT_FALSE(OrdningValgt(r, t.Raekke, t.Kilde, t.Person));
    EXPECT_EQ(OrdningLinjeBeloeb(r, t.Raekke, t.Kilde, t.Linje, t.Person), 0);
    EXPECT_EQ(OrdningLinjeTekst(r, t.Raekke, t.Kilde, t.Linje, t.Person), "");
    EXPECT_EQ(KildeBeloeb(r, t.Raekke + 10, t.Kilde, t.Person), 0);
  }
  // Code 16267 (row 7) has figures but no texts.
  EXPECT_EQ(OrdningLinjeBeloeb(r, 7, 1, 0, 1), 1);
  EXPECT_EQ(OrdningLinjeTekst(r, 7, 1, 0, 1), "");
  EXPECT_EQ(KildeBeloeb(r, 11, 1, 1), 0);
  EXPECT_EQ(KildeBeloeb(r, -1, 1, 1), 0);
}

TEST(VirkOverfAdapter, KindsAndTotalsByName) {
  TVirkOverfRec r;
  r.AfsnitLempelse[4][0] = 1;
  r.AfsnitBidrag[4][0] = 2;
  r.AfsnitAndel[4][0] = 3;
  r.Figur[4][2][0][6] = 4;
  r.LempelseB[4][0] = 5;
  for (int k = 0; k < 3; ++k) {
    r.SatsUdlandZedi[k][0] = 10 + k;
    r.SatsFigur[k][0][0] = 20 + k;
    r.SatsFigur[k][0][9] = 1;
  }
  for (int art = 0; art <= 4; ++art) EXPECT_EQ(KildeBeloeb(r, art, 5, 1), art + 1) << art;
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(KildeBeloeb(r, 5 + k, 5, 1), 10 + k);
    EXPECT_EQ(KildeBeloeb(r, 8 + k, 5, 1), 21 + k);
    // The rate-limited kinds belong to source 5 alone.
    r.SatsUdlandZedi[k][1] = 7;
    EXPECT_EQ(KildeBeloeb(r, 5 + k, 6, 1), 0);
  }
  // Row 0 of table D: each kind's relief at most its foreign tax.
  EXPECT_EQ(OrdningTabel(r, TOrdningTabel::D, 0, 5, 1), 10 + 11 + 12);
  r.Difference[1] = -3;
  r.FoerBegraensning[1] = 1;
  r.EfterBegraensning[1] = 2;
  r.LempelseAndel[1] = 4;
  r.LempelseIAlt[1] = 5;
  r.UdlandSum[1] = 6;
  r.LempelseAM[1] = 7;
  const struct {
    int32_t Tekst;
    double Vaerdi;
  } totaler[] = {{16225, 1}, {16226, 2}, {16227, 4}, {16228, 5}, {16231, 6}, {16232, 7}, {16233, -3}};
  for (const auto& t : totaler) EXPECT_EQ(VirkTotal(r, t.Tekst, 2), t.Vaerdi) << t.Tekst;
  EXPECT_THROW(VirkTotal(r, 16229, 1), ERangeError);
}

// A single wage earner with other personal income in two country blocks, one a credit country.
class VirkOverfBeregnet : public ::testing::Test, public TPrintFixture {
protected:
  VirkOverfBeregnet() {
    TStamdataRec& st = S.StamData().Rec;
    st.CivilSt = 2;
    st.Satser[0].KommunePct = 24.4;
    st.Satser[0].KirkePct = 0.7;
    S.Kunde().RecInd.Belob("1201").SetBel(1, 1, 300000);
    auto rec = std::make_unique<TUdlandKompRec>();
    InitVirkBeregningRecord(*rec);
    auto land = [&](int s, uint8_t art, const char* navn, double loen, double skat) {
      TLandBlok& b = rec->Land(s);
      b.SetLandKode(1);
      b.LandNavn().Set(navn);
      b.SetLempelsesArt(art);
      rec->SetSektionFlag(s, 1, 1);
      b.SetBel(414, 1, 1, loen);  // other personal income (16033)
      b.SetBel(830, 1, 1, skat);
    };
    land(5, cLempelseCredit, "Kreditland", 200000, 30000);
    land(6, cLempelseExemptionNy, "Eksemptionland", 100000, 0);
    StoreVirkBeregningRecord(*rec, S.ZediKunde(), S.Kunde());
  }
  TKommuneDataOverride Kommuner{ReadKommuneLinks(std::string(KV_RESOURCES) + "/", 2009)};
};

TEST_F(VirkOverfBeregnet, TheComputationKeepsItsReliefFiguresAndATrialLeavesThem) {
  S.VirkOverf().LempelseIAlt[0] = 999999;  // a former customer's
  TKundeBeregning kb(S);
  ASSERT_TRUE(kb.RunZediBeregning(false));
  const TVirkOverfRec kopi = S.VirkOverf();
  EXPECT_NE(kopi.LempelseIAlt[0], 999999);
  EXPECT_TRUE(kopi.Fundet[4][0][0]);
  EXPECT_GT(kopi.LempelseA[4][0], 0);
  EXPECT_GT(kopi.LempelseA[5][0], 0);
  EXPECT_GT(kopi.UdlandZedi[4][0][0], 0) << "the credit country's foreign tax limits it";
  EXPECT_EQ(kopi.UdlandZedi[5][0][0], 0) << "an exemption country has no limit";

  auto sidste = kb.NyBeregning();
  TProeveBeregning proeve(*sidste);
  TZediBeregning& b = proeve.NyKoersel();
  b.Kunde.Kunde().RecInd.Belob("1201").SetBel(1, 1, 600000);
  ASSERT_TRUE(b.RunZediBeregning(false));
  EXPECT_NE(b.Kunde.VirkOverf().Figur[4][0][0][0], kopi.Figur[4][0][0][0]) << "the trial keeps its own";
  EXPECT_EQ(S.VirkOverf().LempelseA[4][0], kopi.LempelseA[4][0]);
  EXPECT_EQ(S.VirkOverf().Figur[4][0][0][0], kopi.Figur[4][0][0][0]);
  EXPECT_EQ(S.VirkOverf().LempelseIAlt[0], kopi.LempelseIAlt[0]);
}

// The figures kept of a run are the run's own: a computation with a country switched off, then
// with it on again, gives exactly what one session's first computation of each gives.
TEST_F(VirkOverfBeregnet, EachComputationKeepsOnlyItsOwnReliefFigures) {
  TUdlandKompRec* gemt = StoredVirkBeregningRecord(1, S.ZediKunde(), S.Kunde());
  ASSERT_NE(gemt, nullptr);
  const auto medBegge = std::make_unique<TUdlandKompRec>(*gemt);
  auto udenSeks = std::make_unique<TUdlandKompRec>(*gemt);
  udenSeks->SetSektionFlag(6, 1, 0);
  auto beregn = [&](const TUdlandKompRec& rec) {
    StoreVirkBeregningRecord(rec, S.ZediKunde(), S.Kunde());
    TKundeBeregning kb(S);
    EXPECT_TRUE(kb.RunZediBeregning(false));
    return std::make_unique<TVirkOverfRec>(S.VirkOverf());
  };
  auto ens = [](const TVirkOverfRec& a, const TVirkOverfRec& b) {
    if (std::memcmp(static_cast<const TVirkOverfTal*>(&a), static_cast<const TVirkOverfTal*>(&b),
                    sizeof(TVirkOverfTal)) != 0)
      return false;
    for (int s = 0; s < 20; ++s)
      for (int q = 0; q < cLempPositioner; ++q)
        for (int p = 0; p < 2; ++p)
          for (int f = 0; f < cLempFigurer; ++f)
            if (a.FigurTekst[s][q][p][f] != b.FigurTekst[s][q][p][f]) return false;
    return true;
  };
  const auto a = beregn(*medBegge);
  ASSERT_GT(a->LempelseA[5][0], 0) << "the exemption country has relief";
  const auto b = beregn(*udenSeks);
  EXPECT_EQ(b->LempelseA[5][0], 0);
  EXPECT_EQ(b->AfsnitLempelse[5][0], 0);
  EXPECT_FALSE(b->Fundet[5][0][0]);
  EXPECT_TRUE(ens(*beregn(*medBegge), *a)) << "A after B is A";

  // B in a session of its own: what B's run left is B's alone.
  TPrintFixture ny;
  ny.S.StamData().Rec = S.StamData().Rec;
  ny.S.Kunde().RecInd.Belob("1201").SetBel(1, 1, 300000);
  StoreVirkBeregningRecord(*udenSeks, ny.S.ZediKunde(), ny.S.Kunde());
  TKundeBeregning kb(ny.S);
  ASSERT_TRUE(kb.RunZediBeregning(false));
  EXPECT_TRUE(ens(ny.S.VirkOverf(), *b)) << "B after A is B";
}


TEST_F(VirkOverfBeregnet, TheBlocksShowTheComponentsRecordsAmounts) {
  SkrivFixtureTekster(Tekster, "brgn",
                      {1, 30, 350, 560, 1455, 1455, 2455, 2455, 10050, 10260, 12040, 12090, 13000, 13480, 16000, 16310,
                       18900, 18990});
  SkrivFixtureTekster(Tekster, "SkBer", {100, 170});
  TKundeBeregning kb(S);
  ASSERT_TRUE(kb.RunZediBeregning(false));
  const auto foer = std::make_unique<TKundeRec>(S.Kunde());
  auto p = Ny<TPrintDetaljeretSkatteberegning>();
  p->Beregning = &kb;
  p->PrintDetaljeret(0);
  const std::string l = HiPrintListing(*p->HiPrint);
  EXPECT_NE(l.find("cAfsnitOvrLeftRight Kreditland|T65\n"), std::string::npos) << l;
  EXPECT_NE(l.find("cAfsnitOvrLeftRight Eksemptionland|T67\n"), std::string::npos);
  EXPECT_NE(l.find("LineBelobK1 T16033|200.000\n"), std::string::npos);
  EXPECT_NE(l.find("LineBelobK1 T16033|100.000\n"), std::string::npos);
  EXPECT_NE(l.find("LineBelobK1 T16050|30.000\n"), std::string::npos);
  const std::string relief = p->FormatBelob(false, S.VirkOverf().LempelseA[4][0], 12, 0);
  EXPECT_NE(l.find("Kreditland - T65|" + relief + "\n"), std::string::npos) << relief << l;
  EXPECT_EQ(std::memcmp(foer.get(), &S.Kunde(), sizeof *foer), 0) << "the printout leaves the customer as it was";
}

}  // namespace
