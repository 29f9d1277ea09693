// The relief's printout figures.
#include "data/virkoverfrec.h"

#include <cstring>
#include <type_traits>

namespace {

template <class T, std::size_t N>
void NulSektion(T (&a)[N], int s) {
  static_assert(std::is_trivially_copyable_v<T>);
  std::memset(static_cast<void*>(&a[s]), 0, sizeof a[s]);
}

// Every number is in a section's arrays or in the rest the clearing names.
static_assert(sizeof(TVirkOverfTal) ==
              sizeof TVirkOverfTal::AfsnitLempelse + sizeof TVirkOverfTal::AfsnitBidrag +
                  sizeof TVirkOverfTal::AfsnitAndel + sizeof TVirkOverfTal::LempelseA +
                  sizeof TVirkOverfTal::LempelseB + sizeof TVirkOverfTal::Fundet + sizeof TVirkOverfTal::Figur +
                  sizeof TVirkOverfTal::UdlandZedi + sizeof TVirkOverfTal::BegraensetSum +
                  sizeof TVirkOverfTal::SatsUdlandZedi + sizeof TVirkOverfTal::SatsFigur +
                  sizeof TVirkOverfTal::HalveretSum + sizeof TVirkOverfTal::SektionFigur +
                  sizeof TVirkOverfTal::LoebendeSum + 7 * 2 * sizeof(double));

}  // namespace

void TVirkOverfRec::Clear() {
  TVirkOverfTal& t = *this;
  for (int s = 0; s < 20; ++s) {
    if ((Skrevne & (1u << s)) == 0) continue;
    NulSektion(t.AfsnitLempelse, s);
    NulSektion(t.AfsnitBidrag, s);
    NulSektion(t.AfsnitAndel, s);
    NulSektion(t.LempelseA, s);
    NulSektion(t.LempelseB, s);
    NulSektion(t.Fundet, s);
    NulSektion(t.Figur, s);
    NulSektion(t.UdlandZedi, s);
    NulSektion(t.BegraensetSum, s);
    NulSektion(t.SektionFigur, s);
    for (auto& p : FigurTekst[s])
      for (auto& q : p)
        for (std::string& x : q) x.clear();
  }
  // What is not per section, all zero as in a new record.
  std::memset(t.SatsUdlandZedi, 0, sizeof t.SatsUdlandZedi);
  std::memset(t.SatsFigur, 0, sizeof t.SatsFigur);
  std::memset(t.HalveretSum, 0, sizeof t.HalveretSum);
  std::memset(t.LoebendeSum, 0, sizeof t.LoebendeSum);
  for (double* v : {t.Difference, t.FoerBegraensning, t.EfterBegraensning, t.LempelseAndel, t.LempelseIAlt,
                    t.LempelseAM, t.UdlandSum})
    v[0] = v[1] = 0;
  Skrevne = 0;
}
