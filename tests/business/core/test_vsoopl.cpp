// VSO information summed from the businesses, by last year's scheme.
#include <gtest/gtest.h>

#include "business/core/vsoopl.h"
#include "virktestutil.h"

namespace {

TEST(VsoOpl, SpouseShareOfEachBusinessAndTheSum) {
  TVirkFixture f;
  f.Virk(1, 60).VirkVSOOplysninger.V[vsoSkattemaessigtIndestaaende] = 100000;
  f.Virk(2, 60).VirkVSOOplysninger.V[vsoSkattemaessigtIndestaaende] = 100000;
  UpdateVirkPersoner(f.S);
  f.S.Person(1).VSOOplysninger.V[vsoHensatSenereHaevningUltimo] = 77;
  SumAlleVSOOplysninger(f.S, 1, 2);  // not specified per business: nothing summed
  EXPECT_EQ(f.S.Virk(1).VirkVSOOplysninger.V[vsoAfkastgrundlagPrimoAegtefaelle], 0);
  f.S.Person(1).VSOSpecificeret = 1;
  f.S.Person(2).VSOSpecificeret = 1;
  SumAlleVSOOplysninger(f.S, 1, 2);
  EXPECT_DOUBLE_EQ(f.S.Virk(1).VirkVSOOplysninger.V[vsoAfkastgrundlagPrimoAegtefaelle], 40000);
  EXPECT_DOUBLE_EQ(f.S.Virk(2).VirkVSOOplysninger.V[vsoAfkastgrundlagPrimoAegtefaelle], 60000);
  EXPECT_EQ(f.S.Person(1).VSOOplysninger.V[vsoAfkastgrundlagPrimo], 100000);
  EXPECT_EQ(f.S.Person(1).VSOOplysninger.V[vsoHensatSenereHaevningUltimo], 77);
}

TEST(VsoOpl, LastYearsSchemeGovernsTheDepositAccount) {
  struct {
    const char* Navn;
    uint8_t SidsteAar;
    double Korrektion, Forpligtelse, Regulering;
    double Mellemregning, IndskudPrimo, ReguleringEfter;
  } cases[] = {
      // Used VSO last year: the account carries on, the corrections are forced to 0.
      {"VSO last year", cOrdningVSO, 500, 300, -50, 1000, 20000, 0},
      // Enters VSO: the opening basis (11000, the owner's account forced to 0) plus the
      // property correction.
      {"from PSL", cOrdningPSL, 500, 300, -50, 0, 11500, 0},
      // From KAO the deposit obligation counts; a negative account keeps its adjustment.
      {"from KAO, negative", cOrdningKAO, -20000, 300, 50, 0, -9300, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Navn);
    TVsoBlok v{};
    v.V[vsoSkattemaessigtIndestaaende] = 11000;
    v.V[vsoMellemregningIndehaver] = 1000;
    v.V[vsoIndskudskontoUltimoSidsteAar] = 20000;
    v.V[vsoKorrektionEjendommeIndskud] = c.Korrektion;
    v.V[vsoIndskudsforpligtelseKonj] = c.Forpligtelse;
    v.V[vsoReguleringNegativIndskudskonto] = c.Regulering;
    v.V[vsoHaevningerBogfoering] = 10;
    v.V[vsoPrivateAndele] = 5;
    DeriverVsoOplysninger(v, c.SidsteAar, 2, nullptr);
    EXPECT_EQ(v.V[vsoMellemregningIndehaver], c.Mellemregning);
    EXPECT_EQ(v.V[vsoIndskudskontoPrimo], c.IndskudPrimo);
    EXPECT_EQ(v.V[vsoReguleringNegativIndskudskonto], c.ReguleringEfter);
    EXPECT_EQ(v.V[vsoIndskudskontoPrimoEfterRegulering], c.IndskudPrimo + c.ReguleringEfter);
    EXPECT_EQ(v.V[vsoIndskudsforpligtelseKonj], c.SidsteAar == cOrdningKAO ? c.Forpligtelse : 0);
    EXPECT_EQ(v.V[vsoHaevningerIAlt], 17);
  }
}

TEST(VsoOpl, KaoSpecificationTotals) {
  TKAOSpec spec{};
  EXPECT_FALSE(IsKAOSpecAngivet(spec));
  spec.V[0] = 100; spec.V[3] = 50; spec.V[4] = 10; spec.V[5] = 20; spec.V[6] = 5; spec.V[7] = 40; spec.V[9] = 1;
  double sub = 0, total = 0, fin = 0;
  CalcKAOSpec(spec, sub, total, fin);
  EXPECT_EQ(sub, 35);
  EXPECT_EQ(spec.V[8], 0);  // creditors above the working capital
  EXPECT_EQ(total, 151);
  EXPECT_EQ(fin, 50);
}

}  // namespace
