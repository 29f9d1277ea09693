// The three result records live in the customer session, not in one computation.
#include <gtest/gtest.h>

#include "data/kundesession.h"
#include "taxcalc/driver/personresultat.h"
#include "taxcalc/driver/zediberegning.h"

namespace {

TEST(ResultatRecords, AllocatedZeroFilledOnceAndFreedAgain) {
  TKundeSession s;
  EXPECT_EQ(s.ResultatRecords(), nullptr);
  FreeResultatRecords(s);  // nothing to free
  TResultatRecords& r = AllocResultatRecords(s);
  for (const TResultatPar* par : {&r.FoerPeriode, &r.FoerBo, &r.BResult})
    for (int p = 1; p <= 2; ++p) {
      const auto* b = reinterpret_cast<const uint8_t*>(&(*par)[p]);
      for (std::size_t i = 0; i < cPersonResultatSize; ++i) ASSERT_EQ(b[i], 0) << i;
    }
  r.BResult[2].Bundskat = 7;
  EXPECT_EQ(&AllocResultatRecords(s), &r) << "a second allocation keeps the records";
  EXPECT_EQ(r.BResult[2].Bundskat, 7);
  FreeResultatRecords(s);
  EXPECT_EQ(s.ResultatRecords(), nullptr);
  EXPECT_EQ(AllocResultatRecords(s).BResult[2].Bundskat, 0);
  // Released with the other records of the open customer.
  s.AllocGlobalRecords();
  s.FreeGlobalRecords();
  EXPECT_EQ(s.ResultatRecords(), nullptr);
}

TEST(ResultatRecords, AComputationWorksOnTheSessionsRecords) {
  TKundeSession s;
  s.AllocGlobalRecords();
  {
    TZediBeregning b(s, s.StamData().Rec);
    ASSERT_NE(s.ResultatRecords(), nullptr) << "the first computation allocates them";
    EXPECT_EQ(&b.BResult, &s.ResultatRecords()->BResult);
    EXPECT_EQ(&b.ResultatFoerPeriode, &s.ResultatRecords()->FoerPeriode);
    EXPECT_EQ(&b.ResultatFoerBo, &s.ResultatRecords()->FoerBo);
    b.BResult[1].KommZedi = 1234;
    b.ResultatFoerBo[2].KirkeDage = 181;
  }
  // A later computation object, as the result views and the foreign-income transfer use, sees them.
  TZediBeregning later(s, s.StamData().Rec);
  EXPECT_EQ(later.BResult[1].KommZedi, 1234);
  EXPECT_EQ(later.ResultatFoerBo[2].KirkeDage, 181);
  EXPECT_EQ(later.ResultatFoerPeriode[1].KommZedi, 0);
}

}  // namespace
