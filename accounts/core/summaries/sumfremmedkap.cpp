// The receivable and debt summaries.
#include "accounts/core/summaries/sumfremmedkap.h"

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/bank.h"

namespace {

// Fortegn -1 shows the balances of a debt negative; the capital income keeps its sign.
void Beregn(const TObjList& liste, TSumFremmedKapObj* nu, TSumFremmedKapObj* ex, bool both, double fortegn,
            bool alle) {
  BeregnStandard<TDivKapObj>(liste, nu, ex, both, [=](TSumFremmedKapObj& sum, int32_t nr, const TDivKapObj& d, int y) {
    if (!alle && d.VurdPrincip != 2) return;
    for (uint8_t p = 0; p <= 2; ++p) {
      auto split = [&](double v) { return FordelBeloeb(p, v, d.AndelPerson1); };
      SetSumSaldo(sum, p, nr, 0.0 + fortegn * split(d.GetBeloeb(y + 1)), 0.0 + fortegn * split(d.GetBeloeb(y)));
      sum.SetSelvangivelseRente(p, nr, split(d.GetKapitalIndk(y)));
    }
  });
}

}  // namespace

void BeregnTilgodehavender(TPRKundeSession& s, bool both) {
  Beregn(*s.Kunde().Tilgodehavender, s.SumTilgodehavender.get(), s.SumTilgodehavenderEx.get(), both, 1, false);
}

void BeregnAndenGaeld(TPRKundeSession& s, bool both) {
  Beregn(*s.Kunde().AndenGaeld, s.SumAndenGaeld.get(), s.SumAndenGaeldEx.get(), both, -1, true);
}

bool CanDeleteTilgodehavende(const TPRKundeSession& s, int32_t nr) {
  return KanSletteSumPost<TDivKapObj>(*s.Kunde().Tilgodehavender, nr, &TKontantObj::GetBeloeb);
}

bool CanDeleteAndenGaeld(const TPRKundeSession& s, int32_t nr) {
  return KanSletteSumPost<TDivKapObj>(*s.Kunde().AndenGaeld, nr, &TKontantObj::GetBeloeb);
}
