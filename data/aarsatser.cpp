// Yearly contribution rates.
#include "data/aarsatser.h"

#include <algorithm>

#include "base/numdate.h"

namespace {

constexpr double kAMSats = 0.08;
constexpr double kSundhedsbidragSats = 0.08;
constexpr double kSatsRaekke[3][10] = {
    {0, 0.01, 0.01, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0.099, 0.099, 0.099, 0.099},
    {0, 0, 0, 0, 0, 0, 0.087, 0.087, 0.087, 0.087},
};

int PersonIndex(int person) {
  if (person < 1 || person > 2) throw ERangeError("Person uden for 1..2: " + std::to_string(person));
  return person - 1;
}

int ArtIndex(int art) {
  if (art < 1 || art > 2) throw ERangeError("Satsart uden for 1..2: " + std::to_string(art));
  return art - 1;
}

bool IsAfdoed(const TBerParamRec& bp, int person) {
  return bp.AfdoedPerson == person || bp.AfdoedPerson == 3;
}

}  // namespace

double GetFeltSats(int kommuneNr) { return kommuneNr == 411 ? 0.0 : kSundhedsbidragSats; }

TAarSatser::TAarSatser() {
  for (int i = 0; i < 10; ++i) AarsTillaeg[i] = kSatsRaekke[0][i];
}

TAarsTillaegOverride::TAarsTillaegOverride(TAarSatser& satser, int aarIndeks, double sats)
    : Satser(satser), AarIndeks(aarIndeks) {
  if (aarIndeks < 0 || aarIndeks > 9) throw ERangeError("Årsindeks uden for 0..9: " + std::to_string(aarIndeks));
  Gammel = Satser.AarsTillaeg[aarIndeks];
  Satser.AarsTillaeg[aarIndeks] = sats;
}

TAarsTillaegOverride::~TAarsTillaegOverride() { Satser.AarsTillaeg[AarIndeks] = Gammel; }

void TAarSatser::InitYearRates() {
  for (auto& p : Basis)
    for (double& v : p) v = kAMSats;
}

void TAarSatser::SetPersonSatser(const TBerParamRec& bp, int person, int maaneder, int art, int aar,
                                 int upperAge, int alder) {
  const int p = PersonIndex(person), a = ArtIndex(art);
  const uint8_t i = GetAarIndex(aar);
  bool betaler = false;
  if (alder <= 16 || alder >= upperAge || IsAfdoed(bp, person)) {
    Tillaeg[p][a][i] = 0;
  } else {
    Tillaeg[p][a][i] = art == 1 ? AarsTillaeg[i] : maaneder * AarsTillaeg[i] / 12;
    betaler = AarsTillaeg[i] > 0;
  }
  Anden[p][i] = betaler ? kSatsRaekke[1][i] : kSatsRaekke[2][i];
}

double TAarSatser::GetAarSats(int person, int aar, bool withBase, int art, bool withSupplement) const {
  const int p = PersonIndex(person);
  const uint8_t i = GetAarIndex(aar);
  return (withBase ? Basis[p][i] : 0.0) + (withSupplement ? Tillaeg[p][ArtIndex(art)][i] : 0.0);
}

void TAarSatser::GetAarSatser(int person, int aar, int art, double& basis, double& tillaeg) const {
  const int p = PersonIndex(person);
  const uint8_t i = GetAarIndex(aar);
  const int a = ArtIndex(art);
  // The same sums as GetAarSats's, so a -0 comes out as that gives it.
  basis = Basis[p][i] + 0.0;
  tillaeg = 0.0 + Tillaeg[p][a][i];
}

double TAarSatser::CalcSatsBeloeb(const TBerParamRec& bp, int person, int aar, bool withBase, uint8_t rule,
                                  int art, bool withSupplement, double amount) const {
  PersonIndex(person);
  if (bp.Doedsfald && bp.UskiftetBo && IsAfdoed(bp, person)) return 0;
  double b = 0, s = 0;
  auto part = [&](double sats) {
    const long double t = static_cast<long double>(amount) * sats;
    return RoundByRule(rule, static_cast<double>(std::max<long double>(0.0L, t)));
  };
  if (withBase) b = part(GetAarSats(person, aar, true, art, false));
  if (withSupplement) s = part(GetAarSats(person, aar, false, art, true));
  return b + s;
}
