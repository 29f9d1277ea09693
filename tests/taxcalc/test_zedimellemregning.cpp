// The work record of the tax computation pass: moving a person's half.
#include <gtest/gtest.h>

#include <cstring>

#include "base/exception.h"
#include "taxcalc/kernel/aegtefaelletrin.h"
#include "taxcalc/kernel/zedimellemregning.h"

namespace {

// Every Double of the pair run gets a value that names its place.
void Fyld(ZediMellemregning& w, double forskyd) {
  std::memset(&w, 0, sizeof w);
  auto* d = reinterpret_cast<double*>(&w);
  const std::size_t n = offsetof(ZediMellemregning, KapIndkEgen) / sizeof(double);
  for (std::size_t i = 0; i < n; ++i) d[i] = forskyd + static_cast<double>(i);
  for (int i = 0; i < 3; ++i) w.KapIndkEgen[i] = w.ResterendeZedi[i] = forskyd + 1000 + i;
  w.KirkeDage[0] = 100;
  w.KirkeDage[1] = 200;
  w.AarIndeks = 8;
  w.AntalPersoner = 1;
}

}  // namespace

TEST(ZediMellemregning, MovesEveryPersonPairAndNothingElse) {
  ZediMellemregning kilde, live;
  Fyld(kilde, 0);
  Fyld(live, 0.5);
  live.AarIndeks = 3;
  live.ForstePerson = 0;
  live.FlytPersonKolonne(1, 2, kilde);
  const auto* d = reinterpret_cast<const double*>(&live);
  const std::size_t n = offsetof(ZediMellemregning, KapIndkEgen) / sizeof(double);
  for (std::size_t i = 0; i < n; i += 2) {
    SCOPED_TRACE(i);
    EXPECT_EQ(d[i], 0.5 + i);   // person 1 of the live record stays
    EXPECT_EQ(d[i + 1], i);     // person 2 takes person 1 of the copy
  }
  // The pairs inside the snapshots and the display arrays are moved as well.
  EXPECT_EQ(live.ZediFoerPF.UdbZediHigh[1], kilde.ZediFoerPF.UdbZediHigh[0]);
  EXPECT_EQ(live.TopskatVisning[6][1], kilde.TopskatVisning[6][0]);
  EXPECT_EQ(live.ModregningBrugt[31][1], kilde.ModregningBrugt[31][0]);
  EXPECT_EQ(live.KapIndkEgen[2], 1001);
  EXPECT_EQ(live.KapIndkEgen[0], 1000.5);
  EXPECT_EQ(live.ResterendeZedi[2], 1001);
  EXPECT_EQ(live.KirkeDage[1], 100);
  EXPECT_EQ(live.AarIndeks, 3);
  EXPECT_EQ(live.ForstePerson, 0);
}

TEST(ZediMellemregning, PersonOutsideTheRangeIsARangeError) {
  ZediMellemregning w{};
  EXPECT_THROW(w.FlytPersonKolonne(0, 2, w), ERangeError);
  EXPECT_THROW(w.FlytPersonKolonne(1, 3, w), ERangeError);
  EXPECT_THROW(ZPar(w.Bundskat, 3), ERangeError);
  ZPar(w.Bundskat, 2) = 7;
  EXPECT_EQ(w.Bundskat[1], 7);
}
