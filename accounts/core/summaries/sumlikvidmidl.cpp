// The cash summary.
#include "accounts/core/summaries/sumlikvidmidl.h"

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/bank.h"

void BeregnKontanter(TPRKundeSession& s, bool both) {
  BeregnStandard<TKontantObj>(*s.Kunde().Kontanter, s.SumKontanter.get(), s.SumKontanterEx.get(), both,
                              [](TSumLikvidMidlObj& sum, int32_t nr, const TKontantObj& k, int y) {
                                for (uint8_t p = 0; p <= 2; ++p)
                                  SetSumSaldo(sum, p, nr, FordelBeloeb(p, k.GetBeloeb(y + 1), k.AndelPerson1),
                                              FordelBeloeb(p, k.GetBeloeb(y), k.AndelPerson1));
                              });
}

bool CanDeleteKontant(const TPRKundeSession& s, int32_t nr) {
  return KanSletteSumPost<TKontantObj>(*s.Kunde().Kontanter, nr, &TKontantObj::GetBeloeb);
}
