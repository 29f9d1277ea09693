// The remaining deficit in taxable income against the spouse's state and share-income taxes.
#include "taxcalc/kernel/underskudaegtefaellezedi.h"

#include <functional>

#include "trintestutil.h"

namespace {

class UnderskudAegtefaelle : public TrinTest {
public:
  void Par() {
    Sambeskat();
    SaetSlots();
    W().AntalPersoner = 2;
    for (int i = 0; i < 2; ++i) {
      B->Satser.SatsKommune[i] = 0.22;
      B->Satser.SundSats[i] = 0.08;
      B->Satser.SatsKirke[i] = 0;
    }
  }
};

struct Case {
  const char* name;
  std::function<void(UnderskudAegtefaelle&)> input;
  double rest1, rest2, bund2, mell2, stat2;
};

TEST_F(UnderskudAegtefaelle, ByCase) {
  const Case cases[] = {
      {"no deficit: nothing changes",
       [](UnderskudAegtefaelle& t) {
         t.W().Bundskat[1] = 4000;
         t.W().BundskatGrundlag[1] = 100000;
       },
       0, 0, 4000, 0, 0},
      {"the spouse's bottom tax takes its value of the deficit",
       [](UnderskudAegtefaelle& t) {
         t.W().UnderskudRest[0] = t.W().UnderskudTilAegtefaelleZedi[0] = 50000;
         t.W().Bundskat[1] = 4000;
         t.W().BundskatGrundlag[1] = 100000;
       },
       50000 - 4000 / 0.3, 0, 0, 0, 4000 / 0.3},
      {"field 2085 protects the spouse's whole bottom tax",
       [](UnderskudAegtefaelle& t) {
         t.W().UnderskudRest[0] = t.W().UnderskudTilAegtefaelleZedi[0] = 50000;
         t.W().Bundskat[1] = 4000;
         t.W().BundskatGrundlag[1] = 100000;
         t.W().TopskatGrundlagPI[1] = 100000;
         t.B->Grundlag.Felt2085[1] = 100000;
       },
       50000, 0, 4000, 0, 0},
      {"undivided estate: both deficits against the survivor's taxes",
       [](UnderskudAegtefaelle& t) {
         t.K().UskiftetBo = 1;
         t.K().EfterlevendePerson = 2;
         t.W().UnderskudRest[0] = t.W().UnderskudRest[1] = 10000;
         t.W().Bundskat[1] = 10000;
         t.W().BundskatGrundlag[1] = 200000;
       },
       0, 0, 4000, 0, 20000},
      {"researcher: the first pass limited by block 223",
       [](UnderskudAegtefaelle& t) {
         t.K().Forskerordning[0] = 2;
         t.SetBlok(223, 1, 5000);
         t.W().UnderskudRest[0] = t.W().UnderskudTilAegtefaelleZedi[0] = 50000;
         t.W().Bundskat[1] = 4000;
         t.W().BundskatGrundlag[1] = 100000;
       },
       45000, 0, 2500, 0, 5000},
      // Regression: a protected share above 1 made the free middle tax negative, and the
      // deficit raised the spouse's tax.
      {"a protected share above 1 takes nothing",
       [](UnderskudAegtefaelle& t) {
         t.W().UnderskudRest[0] = t.W().UnderskudTilAegtefaelleZedi[0] = 50000;
         t.W().Mellemskat[1] = 3000;
         t.W().MellemskatGrundlag[1] = 50000;
         t.W().TopskatGrundlagPI[1] = 100000;
         t.B->Grundlag.Felt2085[1] = 80000;
       },
       50000, 0, 0, 3000, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Par();
    c.input(*this);
    ModregnUnderskudAegtefaelleZedi(*B);
    EXPECT_NEAR(W().UnderskudRest[0], c.rest1, 1e-6);
    EXPECT_NEAR(W().UnderskudRest[1], c.rest2, 1e-6);
    EXPECT_NEAR(W().Bundskat[1], c.bund2, 1e-6);
    EXPECT_NEAR(W().Mellemskat[1], c.mell2, 1e-6);
    EXPECT_NEAR(W().UnderskudAegtefaelleStat[1], c.stat2, 1e-6);
  }
}

TEST_F(UnderskudAegtefaelle, SecondPassUsesWhatTheFirstLeft) {
  Par();
  // The transfer deficit is larger than the remaining one: the second pass takes the rest.
  W().UnderskudRest[0] = 10000;
  W().UnderskudTilAegtefaelleZedi[0] = 30000;
  W().Bundskat[1] = 6000;
  W().BundskatGrundlag[1] = 100000;
  ModregnUnderskudAegtefaelleZedi(*B);
  EXPECT_NEAR(W().UnderskudAegtefaelleStat[1], 10000, 1e-6);
  EXPECT_NEAR(W().UnderskudAegtefaelleStat2[1], 10000, 1e-6);
  EXPECT_NEAR(W().Bundskat[1], 0, 1e-6);
  EXPECT_NEAR(W().UnderskudTilAegtefaelleZedi[0], 10000, 1e-6);
  EXPECT_NEAR(Blok(223, 1), -10000, 1e-6);  // every first-pass use leaves the allowance block
}

TEST_F(UnderskudAegtefaelle, ShareIncomeTaxOfTheSpouse) {
  Par();
  W().UnderskudRest[0] = W().UnderskudTilAegtefaelleZedi[0] = 10000;
  W().UdbZediHigh[1] = 1200;
  ModregnUnderskudAegtefaelleZedi(*B);
  EXPECT_NEAR(W().UnderskudAktieAegtefaelleVaerdi[1], 1200, 1e-6);
  EXPECT_NEAR(W().UnderskudAktieAegtefaelle[1], 4000, 1e-6);
  EXPECT_NEAR(W().UnderskudRest[0], 6000, 1e-6);
}

}  // namespace
