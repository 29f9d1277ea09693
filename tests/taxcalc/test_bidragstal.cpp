// Contribution figures in the result records: rows, rests, totals, the copies in the frozen
// pairs and the survivor of an undivided estate.
#include "taxcalc/results/bidragstal.h"

#include <algorithm>
#include <cstring>

#include "base/exception.h"
#include "base/numdate.h"
#include "taxcalc/driver/summerhjaelp.h"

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

namespace {

// The rates of a year asked once give each amount what the per-amount calls give, to the bit
// (a -0 and a rounding included).
struct TSatsTjenester : TIkkeGivneTjenester {
  double Basis = 0.08, Tillaeg = 0.01;
  double GetAarSats(int, int aar, bool basis, bool tillaeg, int art) override {
    const double k = art == 2 ? 0.5 : 1.0, f = aar == 2008 ? 0.75 : 1.0;
    return (basis ? Basis * k * f : 0.0) + (tillaeg ? Tillaeg * k * f : 0.0);
  }
};

uint64_t Bits(double v) {
  uint64_t b = 0;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

TEST(BidragsSatser, RatesAskedOnceGiveWhatEachAmountsCallGives) {
  TSatsTjenester t;
  for (const double rate : {0.08, -0.0, 0.0, 0.0735}) {
    t.Basis = rate;
    t.Tillaeg = rate / 8;
    const TBidragsBeregner bb(t);
    for (const int aar : {2008, 2009})
      for (const int art : {1, 2})
        for (const double v : {0.0, -0.0, 1.0, 12.5, 99999.99, -250.0, 400000.0, 1e12}) {
          SCOPED_TRACE(testing::Message() << rate << " " << aar << " " << art << " " << v);
          EXPECT_EQ(Bits(TBidragsBeregner::Af(bb.Sats(1, aar, true, art), v)), Bits(bb.Basis(1, aar, v, art)));
          EXPECT_EQ(Bits(TBidragsBeregner::Af(bb.Sats(2, aar, false, art), v)), Bits(bb.Tillaeg(2, aar, v, art)));
          EXPECT_EQ(Bits(TBidragsBeregner::Af(bb.Satser(1, aar, art), v)),
                    Bits(bb.CalcSatsBeloeb(1, aar, true, v, true, art, 3)));
        }
  }
  const TBidragsBeregner bb(t);
  EXPECT_THROW(bb.Sats(3, 2009, true), ERangeError);
  EXPECT_THROW(bb.Satser(0, 2009, 1), ERangeError);
}

// A part of 0 or at a rate of 0 skips the product: it must still be +0 by every rule, also where
// the product is -0, and a part of anything else is the product's.
TEST(BidragsSatser, PartOfNothingIsPlusZeroByEveryRule) {
  for (const uint8_t regel : {uint8_t{0}, uint8_t{1}, uint8_t{2}, uint8_t{3}, uint8_t{4}})
    for (const double sats : {0.08, -0.08, 0.0, -0.0, 1e-300})
      for (const double v : {0.0, -0.0, 1.0, -1.0, 12.5, -250.0, 1e-300, 400000.0}) {
        SCOPED_TRACE(testing::Message() << int(regel) << " " << sats << " " << v);
        const long double x = static_cast<long double>(sats) * v;
        const double vent = RoundByRule(regel, static_cast<double>(std::max<long double>(0.0L, x)));
        EXPECT_EQ(Bits(TBidragsBeregner::Del(sats, v, regel)), Bits(vent));
      }
  EXPECT_EQ(Bits(TBidragsBeregner::Af(0.08, -0.0)), Bits(0.0));
  EXPECT_EQ(Bits(TBidragsBeregner::Af(TBidragsBeregner::TSatsPar{-0.0, 0.0}, 1000.0)), Bits(0.0));
}

}  // namespace
