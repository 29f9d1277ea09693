// Offset of a personal deficit against capital and personal income.
#include "taxcalc/sums/modregnaegtefaeller.h"
#include "base/unaligned.h"

#include <algorithm>
#include <cstdint>

#include "base/numdate.h"
#include "taxcalc/driver/summerhjaelp.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxcalc/sums/sum1blokke.h"

namespace {

using TPar = double[2];

// The five members one offset writes: reserve, total of stage 1, total of stage 2, capital
// offset, personal offset.
struct TMaal {
  TUnalignedPtr<double> Reserve;
  TUnalignedPtr<double> IAlt;
  TUnalignedPtr<double> Runde2;
  TUnalignedPtr<double> KapIndk;
  TUnalignedPtr<double> PersIndk;
};

class TModregner {
public:
  TModregner(TZediBeregning& b) : B(b), K(b.Kontekst()), M(b.Modregning) {}

  void Run() {
    M.PersIndkEfterModr[0] = M.PersIndkEfterModr[1] = 0;                             // 1
    const bool har2 = K.Gift || K.Samboende;                                         // 2
    TSum1Rec& s = B.Kunde.Sum1();
    TIndRec& f = B.Kunde.Kunde().RecInd;
    for (int p = 1; p <= 2; ++p) {                                                   // 3
      const int i = p - 1;
      Dage[i] = 365;
      Kapital[i] = KapitalHelaar[i] = Underskud[i] = HelaarsGrundlag[i] = 0;
      if (p == 2 && !har2) continue;
      Dage[i] = B.Tjenester->GetLiableDays(p);
      Kapital[i] = s.Blok(cBlokKapitalIndkomst).GetBel(p, 1);
      KapitalHelaar[i] = s.Blok(cBlokKapitalIndkomst).GetBel(p, 2);
      const double b16 = s.Blok(cBlokVirkOverskud).GetBel(p, 1);
      const double b2 = s.Blok(cBlokPersonligIndkomst).GetBel(p, 1);
      const double f0433 = f.Belob(TBelobFelt("0433").Ofs).GetBel(p, 1);
      Underskud[i] = b16 <= 0 ? b16 : std::max(0.0, b16 - std::max(0.0, std::min(-b2, f0433)));
      HelaarsGrundlag[i] = Dage[i] < 365 ? s.Blok(cBlokVirkOverskud).GetBel(p, 2) : Underskud[i];
    }
    auto efterModr = [&](int p) {
      const double v = s.Blok(cBlokPersonligIndkomst).GetBel(p, 1) + f.Belob(TBelobFelt("0433").Ofs).GetBel(p, 1) -
                       M.ModrPersIndk[p - 1];
      M.PersIndkEfterModr[p - 1] = std::max(0.0, RoundByRule(1, v));
    };
    if (K.Sambeskattet || (!K.Gift && !K.Samboende)) {                              // 4
      ModregnOmgang(true);
      efterModr(1);
      efterModr(2);
      ModregnOmgang(true);
    } else {                                                                         // 5
      ModregnOmgang(false);
      efterModr(2);
      ModregnOmgang(false);
      ModregnOmgang(true);
      efterModr(1);
      ModregnOmgang(true);
    }
  }

private:
  TMaal Kolonne1() {
    return {KV_UNALIGNED(M, ModrReserve), KV_UNALIGNED(M, ModrIAlt), KV_UNALIGNED(M, ModrRunde2),
            KV_UNALIGNED(M, ModrKapIndk), KV_UNALIGNED(M, ModrPersIndk)};
  }
  TMaal Helaar() {
    return {KV_UNALIGNED(M, ModrReserveHelaar), KV_UNALIGNED(M, ModrIAltHelaar), KV_UNALIGNED(M, ModrRunde2Helaar),
            KV_UNALIGNED(M, ModrKapIndkHelaar), KV_UNALIGNED(M, ModrPersIndkHelaar)};
  }

  void ModregnOmgang(bool foerste) {
    const bool begge = K.Sambeskattet != 0;
    auto haandteret = [&](int p) { return begge || (foerste ? p == 1 : p == 2); };
    const TUnalignedPtr<double> medlemmer[] = {
        KV_UNALIGNED(M, ModrReserve),       KV_UNALIGNED(M, ModrKapIndk),         KV_UNALIGNED(M, ModrPersIndk),
        KV_UNALIGNED(M, ModrIAlt),          KV_UNALIGNED(M, ModrRunde2),          KV_UNALIGNED(M, ModrReserveHelaar),
        KV_UNALIGNED(M, ModrKapIndkHelaar), KV_UNALIGNED(M, ModrPersIndkHelaar),  KV_UNALIGNED(M, RestUnderskudHelaar),
        KV_UNALIGNED(M, ModrIAltHelaar),    KV_UNALIGNED(M, ModrRunde2Helaar)};
    for (int p = 1; p <= 2; ++p) {
      if (!haandteret(p)) continue;
      for (const TUnalignedPtr<double>& m : medlemmer) m[p - 1] = 0;
      PersonligModregning[p - 1] = 0;
    }
    if (begge) {
      ModregnPoster(true, 1, true, true, Kapital, Underskud, Kolonne1());
    } else {
      for (int p = 1; p <= 2; ++p) {
        if (!haandteret(p)) continue;
        ModregnPoster(false, p, true, true, Kapital, Underskud, Kolonne1());
        if (K.SkiftetBo) {
          ModregnPoster(false, p, true, false, KapitalHelaar, HelaarsGrundlag, Helaar());
          ModregnPoster(false, p, false, true, Kapital, Underskud, Helaar());
        }
      }
    }
    for (int p = 1; p <= 2; ++p) {
      if (!haandteret(p)) continue;
      const int i = p - 1;
      if (!K.SkiftetBo) {
        // A person without liable days keeps the amounts of the period unscaled.
        const double faktor = Dage[i] > 0 ? 365.0 / Dage[i] : 1.0;
        M.ModrReserveHelaar[i] = M.ModrReserve[i] * faktor;
        M.ModrKapIndkHelaar[i] = M.ModrKapIndk[i] * faktor;
        M.ModrPersIndkHelaar[i] = M.ModrPersIndk[i] * faktor;
        M.ModrIAltHelaar[i] = M.ModrIAlt[i] * faktor;
        M.ModrRunde2Helaar[i] = M.ModrRunde2[i] * faktor;
      }
      M.RestUnderskudHelaar[i] = std::max(0.0, -(M.ModrReserveHelaar[AndenPerson(p) - 1] + M.ModrKapIndkHelaar[i] +
                                                 M.ModrPersIndkHelaar[i] + HelaarsGrundlag[i]));
    }
  }

  void ModregnPoster(bool faelles, int person, bool foersteTrin, bool andetTrin, const TPar& kapital,
                     const TPar& underskud, const TMaal& maal) {
    double kap[2] = {kapital[0], kapital[1]};
    double und[2] = {underskud[0], underskud[1]};
    if (!foersteTrin) und[0] = und[1] = 0;
    double total[2];
    // Only the persons concerned are written: the other person's members keep their values.
    auto beroert = [&](int i) { return faelles || i == person - 1; };
    FordelUnderskud(faelles, person, kap, und, total, maal);
    for (int i = 0; i < 2; ++i)
      if (beroert(i)) {
        maal.IAlt[i] = total[i];
        PersonligModregning[i] = maal.PersIndk[i];
      }
    if (!andetTrin) und[0] = und[1] = 0;
    FordelUnderskud(faelles, person, kap, und, total, maal);
    for (int i = 0; i < 2; ++i)
      if (beroert(i)) maal.Runde2[i] = total[i];
  }

  static void FordelUnderskud(bool faelles, int person, double (&kap)[2], double (&und)[2], double (&total)[2],
                              const TMaal& maal) {
    double c[2] = {0, 0}, q[2] = {0, 0}, r[2] = {0, 0}, d[2] = {0, 0};
    total[0] = total[1] = 0;
    for (int i = 0; i < 2; ++i) {
      if (!faelles && i != person - 1) continue;
      d[i] = -std::min(0.0, und[i]);
      und[i] = std::max(0.0, und[i]);
    }
    double K, S;
    if (faelles) {
      K = std::max(0.0, kap[0] + kap[1]);
      for (int i = 0; i < 2; ++i)
        if (kap[i] < 0) {
          kap[1 - i] = K;
          kap[i] = 0;
        }
      S = d[0] + d[1];
    } else {
      K = std::max(0.0, kap[person - 1]);
      S = d[person - 1];
    }
    const double u = std::min(S, K);
    const double R = S - u;
    if (faelles) {
      if (ZeroIfTiny(d[0] + d[1]) != 0 && u > 0) {
        for (int i = 0; i < 2; ++i) c[i] = std::min(d[i], std::max(0.0, kap[i]));
        for (int i = 0; i < 2; ++i) c[i] += std::min(d[i] - c[i], std::max(0.0, kap[0] + kap[1] - c[0] - c[1]));
        for (int i = 0; i < 2; ++i) kap[i] -= c[i];
      }
      if (R > 0)
        for (int i = 0; i < 2; ++i) q[i] = d[i] - c[i];
    } else {
      const int i = person - 1;
      if (d[i] != 0 && u > 0) {
        c[i] = u;
        kap[i] -= u;
      }
      if (R > 0) q[i] = R;
    }
    for (int i = 0; i < 2; ++i) {
      total[i] = c[i] + q[i];
      maal.Reserve[i] += r[i];
      maal.KapIndk[i] += c[i];
      maal.PersIndk[i] += q[i];
    }
  }

  TZediBeregning& B;
  const BeregningsKontekst& K;
  TModregning& M;
  int32_t Dage[2] = {365, 365};
  double Kapital[2] = {0, 0}, KapitalHelaar[2] = {0, 0}, Underskud[2] = {0, 0}, HelaarsGrundlag[2] = {0, 0};
  double PersonligModregning[2] = {0, 0};
};

}  // namespace

void ModregnAegtefaeller(TZediBeregning& b) { TModregner(b).Run(); }
