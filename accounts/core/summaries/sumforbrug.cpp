// The consumption summary.
#include "accounts/core/summaries/sumforbrug.h"

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/bank.h"

void BeregnForbrug(TPRKundeSession& s, bool both) {
  BeregnStandard<TKontantObj>(*s.Kunde().Privatforbrug, s.SumForbrug.get(), s.SumForbrugEx.get(), both,
                              [](TSumForbrugObj& sum, int32_t nr, const TKontantObj& k, int y) {
                                for (uint8_t p = 0; p <= 2; ++p)
                                  sum.SetForbrug(p, nr, FordelBeloeb(p, k.GetBeloeb(y), k.AndelPerson1));
                              });
}
