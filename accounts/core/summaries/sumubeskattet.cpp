// The untaxed-income summary.
#include "accounts/core/summaries/sumubeskattet.h"

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/bank.h"

void BeregnUbeskattet(TPRKundeSession& s, bool both) {
  BeregnStandard<TUbeskattetObj>(
      *s.Kunde().UbeskattetIndkomst, s.SumUbeskattet.get(), s.SumUbeskattetEx.get(), both,
      [](TSumUbeskattetObj& sum, int32_t nr, const TUbeskattetObj& u, int y) {
        for (uint8_t p = 0; p <= 2; ++p) {
          const double beloeb = FordelBeloeb(p, u.GetBeloeb(y), u.AndelPerson1);
          sum.SetIndkomst(p, nr, beloeb);
          sum.SetAfgift(p, nr, FordelBeloeb(p, u.GetAfgift(y), u.AndelPerson1));
          sum.SetKapitalregulering(p, nr, u.VurdPrincip == 1 ? beloeb : 0);
          sum.SetIndkomstKapitalforklaring(p, nr, u.VurdPrincip == 2 ? beloeb : 0);
        }
      });
}
