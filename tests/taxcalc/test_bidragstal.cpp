// Contribution figures in the result records: rows, rests, totals, the copies in the frozen
// pairs and the survivor of an undivided estate.
#include "taxcalc/results/bidragstal.h"

#include "trintestutil.h"

namespace {

class BidragsTal : public TrinTest {
public:
  void Koer() { TBidragsTal().BeregnBidragsTal(*B); }
};

TEST_F(BidragsTal, SalaryWithheldAndRelief) {
  B->Grundlag.BeregnPerson[0] = 1;
  SetFelt("1201", 1, 400000);
  SetFelt("1358", 1, 30000);
  SetFelt("9358", 1, 30000);
  SetFelt("9357", 1, 1000);
  R(1).AMBidragLempelse = 500;
  Koer();
  for (TResultatPar* par : {&B->BResult, &B->ResultatFoerBo, &B->ResultatFoerPeriode}) {
    const PersonResultat& r = (*par)[1];
    EXPECT_DOUBLE_EQ(r.AMBidragAar, 32000);
    EXPECT_DOUBLE_EQ(r.AMIndeholdtAar, 30000);
    EXPECT_DOUBLE_EQ(r.AMRestAar, 2000);
    EXPECT_DOUBLE_EQ(r.AMBidragIAlt, 31500);  // less the relief
    EXPECT_DOUBLE_EQ(r.AMIndeholdtIAlt, 30000);
    EXPECT_DOUBLE_EQ(r.AMRestIAlt, 1500);
    EXPECT_DOUBLE_EQ(r.SaerBidragAar, 4000);
    EXPECT_DOUBLE_EQ(r.SaerBidragIAlt, 4000);
    EXPECT_DOUBLE_EQ(r.SaerIndeholdtIAlt, 1000);
    EXPECT_DOUBLE_EQ(r.SaerRestIAlt, 3000);
    EXPECT_DOUBLE_EQ(r.BruttoZediSm, 35500);
    EXPECT_DOUBLE_EQ(r.BruttoZediSmBet, 31000);
    EXPECT_DOUBLE_EQ(r.BruttoZediSmRest, 4500);
    EXPECT_DOUBLE_EQ(r.AMBidragFoerAar, 0);
    EXPECT_DOUBLE_EQ((*par)[2].BruttoZediSm, 0);
  }
}

TEST_F(BidragsTal, MoreWithheldThanDueGivesANegativeRest) {
  B->Grundlag.BeregnPerson[0] = 1;
  SetFelt("1201", 1, 100000);
  SetFelt("9358", 1, 9000);
  Koer();
  EXPECT_DOUBLE_EQ(R(1).AMRestIAlt, -1000);
}

TEST_F(BidragsTal, APersonNotComputedKeepsClearedFigures) {
  B->Grundlag.BeregnPerson[0] = 0;
  SetFelt("1201", 1, 400000);
  Koer();
  EXPECT_DOUBLE_EQ(R(1).AMBidragAar, 0);
  EXPECT_DOUBLE_EQ(B->ResultatFoerBo[1].AMBidragAar, 0);
  EXPECT_DOUBLE_EQ(B->ResultatFoerPeriode[1].BruttoZediSm, 0);
}

TEST_F(BidragsTal, UndividedEstateSurvivorGetsBothSpouses) {
  Sambeskat();
  K().Doedsfald = K().UskiftetBo = 1;
  K().AfdoedPerson = 1;
  K().EfterlevendePerson = 2;
  B->Grundlag.BeregnPerson[0] = B->Grundlag.BeregnPerson[1] = 1;
  SetFelt("1201", 1, 100000);
  SetFelt("1358", 1, 7000);  // withheld from the deceased's wage: paid, the contribution is computed
  SetFelt("1201", 2, 200000);
  B->ResultatFoerBo[1].VirkBZediRate = 100;
  B->ResultatFoerBo[2].VirkBZediRate = 50;
  Koer();
  EXPECT_DOUBLE_EQ(B->ResultatFoerBo[1].AMBidragAar, 8000);
  EXPECT_DOUBLE_EQ(B->ResultatFoerBo[1].AMIndeholdtAar, 7000);
  EXPECT_DOUBLE_EQ(B->ResultatFoerBo[1].AMRestAar, 1000);
  EXPECT_DOUBLE_EQ(B->ResultatFoerBo[2].AMBidragAar, 16000);
  EXPECT_DOUBLE_EQ(R(1).AMBidragAar, 0);
  EXPECT_DOUBLE_EQ(R(1).BruttoZediSm, 0);
  EXPECT_DOUBLE_EQ(R(2).AMBidragAar, 24000);
  EXPECT_DOUBLE_EQ(R(2).SaerBidragAar, 3000);  // 1 % of both wages
  EXPECT_DOUBLE_EQ(R(2).VirkBZediRate, 150);
  K().EfterlevendePerson = 0;
  EXPECT_THROW(Koer(), ERangeError);
}

}  // namespace
