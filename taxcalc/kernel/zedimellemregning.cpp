// Moving one person's half of the work record to the other person.
#include "taxcalc/kernel/zedimellemregning.h"

#include <string>

#include "base/exception.h"

namespace {

int Idx(int person) {
  if (person < 1 || person > 2) throw ERangeError("Person uden for 1..2: " + std::to_string(person));
  return person - 1;
}

}  // namespace

double& ZPar(double (&par)[2], int person) { return par[Idx(person)]; }
double ZPar(const double (&par)[2], int person) { return par[Idx(person)]; }

void ZediMellemregning::FlytPersonKolonne(int fra, int til, const ZediMellemregning& kilde) {
  const int f = Idx(fra), t = Idx(til);
  constexpr std::size_t antalPar = offsetof(ZediMellemregning, KapIndkEgen) / (2 * sizeof(double));
  auto* mine = reinterpret_cast<double(*)[2]>(this);
  const auto* kildens = reinterpret_cast<const double(*)[2]>(&kilde);
  for (std::size_t i = 0; i < antalPar; ++i) mine[i][t] = kildens[i][f];
  KapIndkEgen[til] = kilde.KapIndkEgen[fra];
  ResterendeZedi[til] = kilde.ResterendeZedi[fra];
  KirkeDage[t] = kilde.KirkeDage[f];
}
