// The copy of the customer that trial computations run on.
#include <gtest/gtest.h>

#include "proevetestutil.h"
#include "taxcalc/trials/proeveberegning.h"

namespace proeve {
namespace {

class Proeve : public ProeveTest {};

TEST_F(Proeve, EveryRunStartsFromTheCustomersStateAndNothingGoesBack) {
  Session.Kunde().RecInd.Belob("1201").SetBel(1, 1, 300000);
  B->BResult[1].ZediIAlt = 4711;
  Session.GlobalData().DataAarSti = "/data/2009";
  const std::string foer = Tilstand();

  TProeveBeregning p(*B);
  for (int koersel = 1; koersel <= 2; ++koersel) {
    SCOPED_TRACE(koersel);
    TZediBeregning& b = p.NyKoersel();
    EXPECT_NE(&b.Kunde, &Session);
    EXPECT_TRUE(b.Proeveberegning);
    EXPECT_EQ(b.Kunde.Kunde().RecInd.Belob("1201").GetBel(1, 1), 300000);
    EXPECT_EQ(b.Kunde.Sum1().Blok(cPuljeBlok).GetBel(1, 1), 20000) << "the pool is whole again";
    EXPECT_EQ(b.BResult[1].ZediIAlt, 4711);
    EXPECT_EQ(b.Kunde.GlobalData().DataAarSti, "/data/2009");
    ASSERT_TRUE(b.RunZediBeregning(false));
    EXPECT_EQ(b.Kunde.Sum1().Blok(cPuljeBlok).GetBel(1, 1), 0);
    EXPECT_EQ(b.BResult[1].ZediIAlt, 0.4 * 280000);
  }
  EXPECT_EQ(Tilstand(), foer);
}

TEST_F(Proeve, ServicesAnswerForTheCopyAndTablesAreTheTrialsOwn) {
  const std::string foer = Tilstand();
  TProeveBeregning p(*B);
  p.Tabeller.MellemskatGraense.V[8] = 216800;
  TZediBeregning& b = p.NyKoersel();
  EXPECT_EQ(b.Tabeller.MellemskatGraense[8], 216800);
  EXPECT_EQ(B->Tabeller.MellemskatGraense[8], 347200) << "the customer's tables stay";
  b.ForberedBeregning();  // the services write the contribution rates of their session
  EXPECT_NE(Bytes(b.Kunde.Satser()), Bytes(Session.Satser()));
  EXPECT_EQ(Tilstand(), foer);
}

}  // namespace
}  // namespace proeve
