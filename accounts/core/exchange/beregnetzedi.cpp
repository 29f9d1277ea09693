#include "accounts/core/exchange/beregnetzedi.h"

#include <algorithm>
#include <initializer_list>

#include "accounts/core/prkundesession.h"

namespace {

double Felt(const TPRKundeSession& s, const TKundeRec& k, std::string_view nr, uint8_t person) {
  return GetZediFeltBeloeb(s, k, nr, person, 1);
}

double Sum(const TPRKundeSession& s, const TKundeRec& k, std::initializer_list<std::string_view> felter,
           uint8_t person) {
  double sum = 0;
  for (std::string_view nr : felter) sum += Felt(s, k, nr, person);
  return sum;
}

double Tal(const TSkPrRecord& r, uint8_t person, TSkPrPlads plads) { return GetSkPrTal(r, person, plads); }

// Kind 1 the receivable part of each amount, 2 the payable part as a positive amount.
TOpgPar Del(uint8_t kind, TOpgPar p) {
  auto del = [kind](double x) {
    if (kind == 1) return std::max(x, 0.0);
    if (kind == 2) return -std::min(x, 0.0);
    return x;
  };
  return {del(p.Nu), del(p.Ex)};
}

}  // namespace

double GetAMBidragUdland(const TPRKundeSession& s, const TKundeRec& k, uint8_t person) {
  return Sum(s, k, {"4281", "4287", "4294", "4299", "4271", "4282", "4286", "4288"}, person);
}

double GetAMBidragVirksomhed(const TSkPrRecord& r, uint8_t person) {
  return -(Tal(r, person, spAMVirk) + Tal(r, person, spSaerVirk));
}

double GetAMBidragJubilaeum(const TPRKundeSession& s, const TKundeRec& k, uint8_t person) {
  return -Sum(s, k, {"4260", "4243", "4336"}, person);
}

double GetAMBidragIndkomst(const TPRKundeSession& s, const TKundeRec& k, const TSkPrRecord& r, uint8_t person) {
  return Felt(s, k, "4260", person) - Tal(r, person, spAMAar) - Tal(r, person, spAMFoerAar) -
         Tal(r, person, spAM1207) - Tal(r, person, spSaerAar) - Tal(r, person, spSaerFoerAar) -
         Tal(r, person, spSaer1207) + Felt(s, k, "4243", person) + Felt(s, k, "4336", person) +
         GetAMBidragUdland(s, k, person);
}

double GetBeregnetAMBidrag(const TSkPrRecord& r, uint8_t person) {
  double sum = 0;
  for (TSkPrPlads p : {spAMVirk, spAMAar, spAM1207, spAMFoerAar, spSaerVirk, spSaerAar, spSaer1207, spSaerFoerAar})
    sum += Tal(r, person, p);
  return -sum;
}

double GetAMBidragSidsteAar(const TPRKundeSession& s, uint8_t person) {
  const TExAarTalObj& ex = s.Kunde().GetExAarTal();
  return -(ex.GetTal(person, 2) + ex.GetTal(person, 3) + ex.GetTal(person, 4) + ex.GetTal(person, 7));
}

TOpgPar GetIndeholdtAMBidrag(TPRKundeSession& s, const TSkPrRecord& r, uint8_t person) {
  // The contribution computed less its relief less what is left to pay: what was withheld.
  const double lempelse = Tal(r, person, spAMBidragLempelse);
  TRKundeObj& kunde = s.Kunde();
  kunde.AarTal->SetTal(person, 40, lempelse);
  TOpgPar par;
  par.Nu = -GetBeregnetAMBidrag(r, person) - lempelse - Tal(r, person, spBruttoZediSmRest);
  par.Ex = -GetAMBidragSidsteAar(s, person) - kunde.GetExAarTal().GetTal(person, 40) +
           kunde.GetPerson(person).AmbiTidligereAar->GetBeloeb6(2);
  return par;
}

double GetBeregnetRestskat(const TSkPrRecord& r, uint8_t person) {
  return Tal(r, person, spRestEfterIndbetaling) + Tal(r, person, spPctTill);
}

double GetBeregnetRestAMBidrag(const TSkPrRecord& r, uint8_t person) { return Tal(r, person, spBruttoZediSmRest); }

TOpgPar GetBeregnetZediPar(const TPRKundeSession& s, uint8_t kind, uint8_t person, const TSkPrRecord& r) {
  const double ex = s.Kunde().GetPerson(person).ZediTidligereAar->GetBeloeb6(2);
  return Del(kind, {-GetBeregnetRestskat(r, person), ex});
}

TOpgPar GetBeregnetAMBidragPar(const TPRKundeSession& s, uint8_t kind, uint8_t person, const TSkPrRecord& r) {
  const double ex = s.Kunde().GetPerson(person).AmbiTidligereAar->GetBeloeb6(2);
  return Del(kind, {-GetBeregnetRestAMBidrag(r, person), ex});
}
