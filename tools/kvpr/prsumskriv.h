// How the accounts tool writes a kind's summaries: every cell as Column/person/row, last year's
// as Ex.Column/person/row, with the slots borrowed for the run.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "accounts/core/summaries/sumbase.h"
#include "tools/common/kvtool.h"
#include "tools/kvpr/prfelter.h"

// A number of a --sum, --check or --opdater argument; a wrong one names the whole argument.
inline int32_t PrNr(const std::string& spec, const std::string& tal) {
  try {
    return static_cast<int32_t>(ParseInt(tal, -1000000, 1000000));
  } catch (const EKvTool&) {
    throw EKvTool("ugyldigt nummer: " + spec);
  }
}

template <class L>
using TKolonner = std::vector<std::pair<const char*, double (L::*)(uint8_t, int32_t) const>>;

template <class L>
void Skriv(const L& sum, int32_t n, const TKolonner<L>& kolonner, const std::string& pre,
           std::map<std::string, std::string>& lines) {
  for (const auto& [navn, get] : kolonner)
    for (uint8_t p = 0; p <= 2; ++p)
      for (int32_t r = 0; n > 0 && r <= n; ++r)
        lines[pre + navn + "/" + std::to_string(p) + "/" + std::to_string(r)] = PrBeloeb((sum.*get)(p, r));
}

// Every cell Tal[K]/person/row of a summary whose columns 0..Sidste are reached by GetTal.
template <class L>
void SkrivTal(const L& sum, int32_t n, int sidste, const std::string& pre, std::map<std::string, std::string>& lines) {
  for (int k = 0; k <= sidste; ++k)
    for (uint8_t p = 0; p <= 2; ++p)
      for (int32_t r = 0; n > 0 && r <= n; ++r)
        lines[pre + "Tal[" + std::to_string(k) + "]/" + std::to_string(p) + "/" + std::to_string(r)] =
            PrBeloeb(sum.GetTal(p, r, k));
}

// The same for a list without a heading item, its slots borrowed while Beregn(both) sums it.
template <class L>
void TalKind(std::unique_ptr<L>& nu, std::unique_ptr<L>& ex, const TObjList& liste,
             const std::function<void(bool)>& beregn, int sidste, bool both, std::map<std::string, std::string>& lines) {
  TSumSlotGuard<L> g(nu);
  std::optional<TSumSlotGuard<L>> gEx;
  if (both) gEx.emplace(ex);
  beregn(both);
  SkrivTal(*nu, liste.GetCount(), sidste, "", lines);
  if (both) SkrivTal(*ex, liste.GetCount(), sidste, "Ex.", lines);
}

// Borrows the slots, sums and writes the rows 0..n of the kind's list; a list without a
// placeholder has a row for each item.
template <class L>
void Kind(std::unique_ptr<L>& nu, std::unique_ptr<L>* ex, const TObjList* liste,
          const std::function<void(bool)>& beregn, const TKolonner<L>& kolonner, bool both,
          std::map<std::string, std::string>& lines, bool pladsholder = true) {
  if (both && !ex) throw EKvTool("kontoarten har ingen sum for sidste år");
  TSumSlotGuard<L> g(nu);
  std::optional<TSumSlotGuard<L>> gEx;
  if (both) gEx.emplace(*ex);
  beregn(both);
  const int32_t n = pladsholder ? SumAntal(*liste) : liste->GetCount();
  Skriv(*nu, n, kolonner, "", lines);
  if (both) Skriv(**ex, n, kolonner, "Ex.", lines);
}
