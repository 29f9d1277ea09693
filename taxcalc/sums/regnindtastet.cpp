#include "taxcalc/sums/regnindtastet.h"

#include <memory>

#include "base/numdate.h"
#include "data/kundesession.h"
#include "taxcalc/driver/zediberegning.h"

std::vector<TErstattetBeloeb> RegnIndtastedeBeloeb(TZediBeregning& b, uint8_t personer) {
  TKundeSession& s = b.Kunde;
  std::vector<TErstattetBeloeb> alle = RegnErstattedeBeloeb(s.Kunde().RecInd, personer);
  if (alle.empty()) return alle;
  const auto kunde = std::make_unique<TKundeRec>(s.Kunde());
  const auto sum1 = std::make_unique<TSum1Rec>(s.Sum1());
  struct TGendan {
    TKundeSession& S;
    const TKundeRec& Kunde;
    const TSum1Rec& Sum1;
    ~TGendan() {
      S.Kunde() = Kunde;
      S.Sum1() = Sum1;
    }
  } gendan{s, *kunde, *sum1};
  std::vector<TErstattetBeloeb> ud;
  for (const TErstattetBeloeb& e : alle) {
    TFeltCelle& c = s.Kunde().RecInd.Belob(e.Nr);
    c.SetBel(e.Person, 1, 0);
    c.SetBel(e.Person, 2, 0);
    b.Trin.Summer->UpdateZediSummer(b);
    // Read as the replaced amounts are: column 1, else column 2.
    const TFeltCelle& igen = s.Kunde().RecInd.Belob(e.Nr);
    const bool udledt = ZeroIfTiny(igen.GetBel(e.Person, 1)) != 0 || ZeroIfTiny(igen.GetBel(e.Person, 2)) != 0;
    s.Kunde() = *kunde;
    s.Sum1() = *sum1;
    if (!udledt) ud.push_back(e);
  }
  return ud;
}
