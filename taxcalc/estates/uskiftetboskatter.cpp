// The survivor's taxes of an undivided estate before the allowances.
#include "taxcalc/estates/uskiftetboskatter.h"

#include <cmath>
#include <string>

#include "base/numdate.h"
#include "base/unaligned.h"
#include "data/aarsatser.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxcalc/results/periodeberegning.h"

namespace {

double R1(long double x) { return RoundByRule(1, static_cast<double>(x)); }

double Skaler(double beloeb, double periode, double helaar) {
  std::string ubrugt;
  return ScaleZediByGrundlag(ubrugt, beloeb, periode, helaar);
}

}  // namespace

std::optional<TUskiftetBoSkatter> UskiftetBoSkatter(TZediBeregning& b) {
  const BeregningsKontekst& k = b.Kontekst();
  if (!(k.Doedsfald && k.UskiftetBo) || (k.AfdoedPerson != 1 && k.AfdoedPerson != 2) ||
      k.EfterlevendePerson != 3 - k.AfdoedPerson || !b.Tjenester)
    return std::nullopt;
  const int s = k.EfterlevendePerson, d = k.AfdoedPerson;
  auto delaar = [&](int p) { return b.Tjenester->IsPartYearToConvert(p) || b.Tjenester->IsPartYearEnteredAsHelaar(p); };
  if (delaar(s) || !delaar(d)) return std::nullopt;

  const PersonResultat &samlet = b.BResult[s], &egen = b.ResultatFoerBo[s];
  const PersonResultat &periode = b.ResultatFoerBo[d], &helaar = b.ResultatFoerPeriode[d];
  using PR = PersonResultat;
  constexpr double PR::*kFoer[6] = {&PR::BundZediFoerPF, &PR::MellZediFoerPF, &PR::TopZediFoerPF,
                                    &PR::SundZediFoerPF, &PR::KomZediFoerPF,  &PR::KirkeZediFoerPF};
  TUskiftetBoSkatter u;
  for (int t = 0; t < 6; ++t) u.Foer[t] = MemberByCopy(samlet, kFoer[t]);

  // The deceased's taxes before his allowance for his months: his whole-year taxes before it in
  // the ratio his taxes were reduced by. The survivor's share of the merged bases is its own.
  const double pSi = helaar.ZediIndkPeriode, wSi = helaar.ZediIndkHelaar;
  const double kirkePeriode = Skaler(helaar.KirkeZediHelaar, pSi, wSi);
  // The church tax of the deceased's membership days within his months.
  const double kirkeDel = kirkePeriode > 0 ? double{periode.KirkeZedi} / kirkePeriode : 0.0;
  const int i = s - 1, j = d - 1;
  const TPersonSatser& sats = b.Satser;
  const double bund = b.Tabeller.SatsBundskat[GetAarIndex(b.IndkomstAar())];
  struct TSkat {
    int Nr;
    double Afdoed, EgenGrundlag, AfdoedGrundlag, SatsE, SatsA;
  };
  const TSkat skatter[] = {
      {0, Skaler(helaar.BundZediFoerPF, periode.BundZediGrundlag, helaar.BundZediGrundlag), egen.BundZediGrundlag,
       periode.BundZediGrundlag, bund, bund},
      {3, Skaler(helaar.SundZediFoerPF, pSi, wSi), egen.ZediIndkHelaar, pSi, sats.SundSats[i], sats.SundSats[j]},
      {4, Skaler(helaar.KomZediFoerPF, pSi, wSi), egen.ZediIndkHelaar, pSi, sats.SatsKommune[i], sats.SatsKommune[j]},
      {5, R1(Skaler(helaar.KirkeZediFoerPF, pSi, wSi) * static_cast<long double>(kirkeDel)), egen.ZediIndkHelaar, pSi,
       sats.SatsKirke[i], sats.SatsKirke[j]},
  };
  double forskel[3] = {};
  for (const TSkat& x : skatter) {
    const double afdoedEfter = MemberByCopy(periode, kFoer[x.Nr]);
    double foer = u.Foer[x.Nr] - afdoedEfter + x.Afdoed;
    // At one rate for both, the tax is that rate on the merged base as printed: what rounding
    // each share on its own leaves over goes to the deceased's allowance value.
    const double enSats = R1(static_cast<long double>(x.SatsE) * R1(static_cast<long double>(x.EgenGrundlag) + x.AfdoedGrundlag));
    if (x.SatsE == x.SatsA && std::fabs(enSats - foer) <= 1) foer = enSats;
    forskel[x.Nr == 0 ? 0 : x.Nr == 3 ? 1 : 2] += foer - u.Foer[x.Nr];
    u.Foer[x.Nr] = foer;
  }
  // The allowance values of the deceased's whole year, in the shares of his own and the
  // survivor's that took his taxes.
  const double egne[3] = {helaar.ZediVrdStatBundEgetR, helaar.ZediVrdSundEgetR, helaar.ZediVrdKommEgetR};
  const double laant[3] = {helaar.ZediVrdStatBundAegteR, helaar.ZediVrdSundAegteR, helaar.ZediVrdKommAegteR};
  for (int g = 0; g < 3; ++g) {
    const double sum = egne[g] + laant[g];
    u.Efterlevendes[g] = sum > 0 ? R1(static_cast<long double>(forskel[g]) * laant[g] / sum) : 0.0;
    u.Afdoedes[g] = forskel[g] - u.Efterlevendes[g];
  }
  return u;
}
