// Snapshots and small result steps of the main body.
#include "taxcalc/kernel/zeditrin.h"
#include "base/unaligned.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/exception.h"
#include "base/numdate.h"
#include "taxcalc/kernel/resultatoverfoersel.h"

double TVirkZediAndel::Get(int kind, int person) const {
  if (kind < 0 || kind > 9) throw ERangeError("Skatteart uden for 0..9: " + std::to_string(kind));
  if (person < 1 || person > 2) throw ERangeError("Person uden for 1..2: " + std::to_string(person));
  return Andel[kind][person - 1];
}

namespace {

// The five snapshot elements are bottom, middle, top, municipal, church; health is apart. With
// business-scheme shares, each tax loses its share rounded, and the six rounded shares are made to
// add up to their rounded total (the largest takes the difference), so that the stages of the
// taxes add up to the relief the printouts show.
void Gem(TUnalignedPtr<double> trin, TUnalignedRef<double> sund, const PersonResultat& r,
         const TVirkZediAndel* andel, int person) {
  // Stage-array order, then health; the kinds of the shares.
  const double skat[6] = {r.Bundskat, r.Mellemskat, r.Topskat, r.KommZedi, r.KirkeZedi, r.Sundskat};
  constexpr int kArt[6] = {0, 3, 2, 4, 5, 1};
  // Without a share of the person's (no business scheme) the spreading below changes nothing:
  // each tax is then its own rounding, as without shares.
  if (andel && person >= 1 && person <= 2) {
    bool ingen = true;
    for (const int art : kArt) ingen = ingen && andel->Andel[art][person - 1] == 0;
    if (ingen) andel = nullptr;
  }
  double efter[6];
  for (int n = 0; n < 6; ++n) efter[n] = RoundByRule(1, skat[n] - (andel ? andel->Get(kArt[n], person) : 0.0));
  if (andel) {
    double dele[10] = {};
    long double ialt = 0;
    for (int n = 0; n < 6; ++n) {
      dele[n] = RoundByRule(1, skat[n]) - efter[n];
      ialt += andel->Get(kArt[n], person);
    }
    FordelDiff(dele, RoundByRule(1, static_cast<double>(ialt)));
    for (int n = 0; n < 6; ++n) efter[n] = RoundByRule(1, skat[n]) - dele[n];
  }
  for (int n = 0; n < 5; ++n) trin[n] = efter[n];
  sund = efter[5];
}

}  // namespace

void GemZediTrin1(TResultatPar& res) {
  for (int p = 1; p <= 2; ++p) Gem(KV_UNALIGNED(res[p], ZediTrin1), *KV_UNALIGNED(res[p], SundskatTrin1), res[p], nullptr, p);
}

void GemZediTrin2(TResultatPar& res) {
  for (int p = 1; p <= 2; ++p) Gem(KV_UNALIGNED(res[p], ZediTrin2), *KV_UNALIGNED(res[p], SundskatTrin2), res[p], nullptr, p);
}

void GemZediTrin3(TResultatPar& res) {
  for (int p = 1; p <= 2; ++p) Gem(KV_UNALIGNED(res[p], ZediTrin3), *KV_UNALIGNED(res[p], SundskatTrin3), res[p], nullptr, p);
}

void GemZediTrin4(TResultatPar& res, TVirkZediAndel andel) {
  for (int p = 1; p <= 2; ++p) {
    Gem(KV_UNALIGNED(res[p], ZediTrin4), *KV_UNALIGNED(res[p], SundskatTrin4), res[p], &andel, p);
    res[p].UdbZediHighTrin4 = RoundByRule(1, res[p].UdbZediHighIAlt);
  }
}

void GemZediTrin5(TResultatPar& res, TVirkZediAndel andel) {
  for (int p = 1; p <= 2; ++p) {
    Gem(KV_UNALIGNED(res[p], ZediTrin5), *KV_UNALIGNED(res[p], SundskatTrin5), res[p], &andel, p);
    res[p].UdbZediHighTrin5 = RoundByRule(1, res[p].UdbZediHighIAlt);
  }
}

void RundAktieSkatter(TResultatPar& res) {
  for (int p = 1; p <= 2; ++p) {
    res[p].UdbZediLowAfrundet = RoundByRule(1, res[p].UdbZediLowIAlt);
    res[p].UdbZediHighAfrundet = RoundByRule(1, res[p].UdbZediHighIAlt);
  }
}

void BeregnCFCPerson(PersonResultat& r, double cfcIndkomst, double udenlandskSkat) {
  constexpr double cCFCSatsPct = 25.0;  // the same for every income year
  r.CFCZediBeregnet = std::max(static_cast<double>(static_cast<long double>(cfcIndkomst) * cCFCSatsPct / 100), 0.0);
  r.CFCLempelse = std::max(std::min(udenlandskSkat, double{r.CFCZediBeregnet}), 0.0);
  r.CFCZedi = r.CFCZediBeregnet - r.CFCLempelse;
}

double EndeligUdbytteskat(double udbytte, double indeholdtPct, double aarsSats) {
  const long double efterPct = static_cast<long double>(udbytte) * indeholdtPct / 100;
  const long double efterSats = static_cast<long double>(udbytte) * aarsSats;
  return static_cast<double>(std::trunc(std::min(efterPct, efterSats)));
}
