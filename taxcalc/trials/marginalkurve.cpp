// The marginal tax curve of the tax simulation.
#include "taxcalc/trials/marginalkurve.h"

#include "base/exception.h"
#include "base/prompt.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxcalc/trials/proeveberegning.h"

double MarginalZedi(const TZediBeregning& b, int person) {
  const PersonResultat& r = b.BResult[person];
  return r.ZediIAlt + r.UdbZediLowIAlt + r.UdbZediHighIAlt;
}

bool BeregnMarginalKurve(TZediBeregning& kunde, uint8_t person, uint8_t mode, uint8_t kind, double fra,
                         double til, TMarginalTabel& MarginalTabel) {
  if (person < 1 || person > 2) throw ERangeError("Person uden for 1..2: " + std::to_string(person));
  const int anden = person == 1 ? 2 : 1;
  const double step = (til - fra) / 20;
  const double delta = step >= 10000 ? 10000 : (step >= 1000 ? 2000 : 1000);

  TProeveBeregning proeve(kunde);
  TBusyScope travl;
  {
    TZediBeregning& b = proeve.NyKoersel();
    b.ForberedBeregning();
    if (b.IndkomstAar() == 2009 && !b.Trin.Validering->ValidateAlleData(b, false)) return false;
  }
  auto zedi = [&](double beloeb) {
    // Every run from the customer's own state, so none draws on pools an earlier run used up.
    TZediBeregning& b = proeve.NyKoersel();
    b.ForberedBeregning();
    b.ComputeZediBeregning(person, kind, beloeb);
    if (mode == 1) return MarginalZedi(b, person);
    if (mode == 2) return MarginalZedi(b, person) + MarginalZedi(b, anden);
    return 0.0;
  };
  TMarginalTabel tabel;
  double x = fra;
  for (int i = 0; i <= 20; ++i) {
    const double lav = zedi(x - delta / 2);
    const double hoej = zedi(x + delta / 2);
    const double sats = (hoej - lav) * 100 / delta;
    tabel[static_cast<std::size_t>(i)] = {x, kind == 3 ? -sats : (kind == 4 ? 10 * sats : sats)};
    x += step;
  }
  MarginalTabel = tabel;
  return true;
}
