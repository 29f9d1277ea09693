// Negative income taxes against the share-income tax and between the tax groups.
#include "taxcalc/kernel/negativindkomstskat.h"

#include <algorithm>
#include <cmath>

#include "base/numdate.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxcalc/kernel/aktiezedi.h"
#include "taxcalc/kernel/underskudsi.h"

namespace {

struct TPerson {
  ZediMellemregning& W;
  int I;

  void Summer() {
    W.Statsskatter[I] = ZeroIfTiny(W.Bundskat[I] + W.Mellemskat[I] + W.Topskat[I]);
    W.KommunaleSkatter[I] = ZeroIfTiny(W.Sundskat[I] + W.KommZedi[I] + W.KirkeZedi[I]);
    W.ResterendeZedi[I + 1] = ZeroIfTiny(W.Bundskat[I] + W.Mellemskat[I] + W.Topskat[I] + W.Sundskat[I] +
                                         W.KommZedi[I] + W.KirkeZedi[I]);
  }
  void SkalerStat(long double f) {
    W.Bundskat[I] = static_cast<double>(W.Bundskat[I] * f);
    W.Mellemskat[I] = static_cast<double>(W.Mellemskat[I] * f);
    W.Topskat[I] = static_cast<double>(W.Topskat[I] * f);
  }
  void SkalerKommunal(long double f) {
    W.Sundskat[I] = static_cast<double>(W.Sundskat[I] * f);
    W.KommZedi[I] = static_cast<double>(W.KommZedi[I] * f);
    W.KirkeZedi[I] = static_cast<double>(W.KirkeZedi[I] * f);
  }
};

}  // namespace

void ModregnNegativIndkomstskat(TZediBeregning& b, bool opdater) {
  ZediMellemregning& w = b.Mellemregning;
  for (int i = 0; i < w.AntalPersoner; ++i) {
    TPerson p{w, i};
    const double r = UnderskudSats(b, i + 1);
    double& rest = w.ResterendeZedi[i + 1];
    rest = ZeroIfTiny(w.Bundskat[i] + w.Mellemskat[i] + w.Topskat[i] + w.Sundskat[i] + w.KommZedi[i] + w.KirkeZedi[i]);
    const double x = w.UnderskudsvaerdiAktie[i];
    if (x > 0) {
      if (rest != 0) {
        const long double f = 1 + static_cast<long double>(x) / rest;
        p.SkalerStat(f);
        p.SkalerKommunal(f);
      }
      ReduceNotBelowZero(w.UdbZediHigh[i], x);
      w.UnderskudsvaerdiAktie[i] = 0;
    }
    p.Summer();
    if (rest < 0) {
      if (w.UdbZediHigh[i] > 0) {
        const double y = std::min(w.UdbZediHigh[i], -rest);
        const bool statNeg = w.Statsskatter[i] < 0, kommNeg = w.KommunaleSkatter[i] < 0;
        if (statNeg && kommNeg) {
          const long double f = 1 + static_cast<long double>(y) / rest;
          p.SkalerStat(f);
          p.SkalerKommunal(f);
        } else if (kommNeg) {
          p.SkalerKommunal(1 + static_cast<long double>(y) / w.KommunaleSkatter[i]);
        } else if (statNeg) {
          p.SkalerStat(1 + static_cast<long double>(y) / w.Statsskatter[i]);
        }
        p.Summer();
        ReduceNotBelowZero(w.UdbZediHigh[i], y);
        if (opdater) w.AktieZediModregnet[i] -= y;
      }
      if (w.KommunaleSkatter[i] < 0 && w.Statsskatter[i] > 0) {
        const double y = std::min(w.Statsskatter[i], -w.KommunaleSkatter[i]);
        if (r != 0) w.UnderskudKommTilStat[i] += y / r;
        p.SkalerKommunal(1 + static_cast<long double>(y) / w.KommunaleSkatter[i]);
        w.Bundskat[i] = w.Mellemskat[i] = w.Topskat[i] = 0;
        p.Summer();
      }
    }
    if (rest > -0.5) {
      if (w.KommunaleSkatter[i] < 0 && w.Statsskatter[i] > 0) {
        const double y = std::min(w.Statsskatter[i], -w.KommunaleSkatter[i]);
        if (r != 0) w.UnderskudKommTilStat[i] += y / r;
        w.Statsskatter[i] = ZeroIfTiny(w.Statsskatter[i] + w.KommunaleSkatter[i]);
        w.Bundskat[i] += w.KommunaleSkatter[i];
        w.Sundskat[i] = w.KommZedi[i] = w.KirkeZedi[i] = w.KommunaleSkatter[i] = 0;
      }
      // A negative bottom or middle tax goes up the state taxes, whatever made it negative: no
      // state tax stays negative beside a higher one that can bear it.
      if (w.Bundskat[i] < 0) {
        w.Mellemskat[i] += w.Bundskat[i];
        w.Bundskat[i] = 0;
      }
      if (w.Mellemskat[i] < 0) {
        w.Topskat[i] += w.Mellemskat[i];
        w.Mellemskat[i] = 0;
      }
      if (w.KommunaleSkatter[i] > 0 && w.Statsskatter[i] < 0) {
        w.KommunaleSkatter[i] += w.Statsskatter[i];
        w.Sundskat[i] += w.Statsskatter[i];
        w.Bundskat[i] = w.Mellemskat[i] = w.Topskat[i] = w.Statsskatter[i] = 0;
        if (w.Sundskat[i] < 0) {
          // The rest of the health contribution comes off municipal and church tax by their
          // shares, never more than they hold: no tax goes below zero here.
          const double d = w.KommZedi[i] + w.KirkeZedi[i];
          if (d > 0) {
            const long double k = std::min(std::fabs(static_cast<long double>(w.Sundskat[i])) / d, 1.0L);
            w.KommZedi[i] = static_cast<double>(w.KommZedi[i] - k * w.KommZedi[i]);
            w.KirkeZedi[i] = static_cast<double>(w.KirkeZedi[i] - k * w.KirkeZedi[i]);
            w.Sundskat[i] = 0;
          }
        }
      }
    }
  }
}
