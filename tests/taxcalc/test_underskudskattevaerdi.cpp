// The deficit value of the joint business step against the spouse's free state taxes.
#include "taxcalc/kernel/underskudskattevaerdi.h"

#include "trintestutil.h"

namespace {

class SkatteVaerdi : public TrinTest {
public:
  void Par() {
    Sambeskat();
    for (int i = 0; i < 2; ++i) {
      B->Satser.SatsKommune[i] = 0.25;
      B->Satser.SundSats[i] = 0.08;
    }
  }
  void Koer() { ModregnUnderskudSkatteVaerdi(*B, Andel, B->BResult, B->ResultatFoerBo, B->ResultatFoerPeriode); }
  TVirkZediAndel Andel;
};

TEST_F(SkatteVaerdi, NoDeficitRoundsTheTaxesAgain) {
  Par();
  W().Bundskat[0] = 1000.4;
  W().KommZedi[0] = 2000.6;
  R(1).VsoZedi = 100;
  Koer();
  EXPECT_DOUBLE_EQ(R(1).Bundskat, 1000);
  EXPECT_DOUBLE_EQ(R(1).StatsskatIAlt, 1000);
  EXPECT_DOUBLE_EQ(R(1).ZediIAlt, 1000 + 2001 + 100);
  EXPECT_DOUBLE_EQ(R(1).UnderskudVaerdiFraAegtefaelle, 0);
}

TEST_F(SkatteVaerdi, OnlyTheFreePartOfTheSpousesTaxes) {
  Par();
  W().UnderskudRest[0] = W().UnderskudTilAegtefaelleZedi[0] = 10000;
  W().Bundskat[1] = 5000;
  Andel.Andel[0][1] = 4000;  // business share of person 2's bottom tax
  W().Mellemskat[1] = 1500;
  W().Topskat[1] = 2000;
  Koer();
  EXPECT_DOUBLE_EQ(W().Bundskat[1], 4000);
  EXPECT_DOUBLE_EQ(W().Mellemskat[1], 0);
  EXPECT_NEAR(W().Topskat[1], 2000 - 800, 1e-9);
  EXPECT_NEAR(W().UnderskudRest[0], 0, 1e-9);
  EXPECT_DOUBLE_EQ(R(1).NegZediIndkForbrugt, 10000);
  EXPECT_DOUBLE_EQ(R(2).UnderskudVaerdiFraAegtefaelle, 3300);
  EXPECT_DOUBLE_EQ(B->ResultatFoerBo[2].UnderskudVaerdiFraAegtefaelle, 3300);
  EXPECT_DOUBLE_EQ(B->ResultatFoerPeriode[1].NegZediIndkRest, 0);
}

TEST_F(SkatteVaerdi, AFreeAmountRoundingToZeroIsNotTouched) {
  Par();
  W().UnderskudRest[0] = 100000;
  W().Bundskat[1] = 0.4;
  Koer();
  EXPECT_DOUBLE_EQ(W().Bundskat[1], 0.4);
  EXPECT_DOUBLE_EQ(W().UnderskudRest[0], 100000);
}

}  // namespace
