// What the balance sheet and the capital explanation share in reading the account kinds: a kind's
// summaries borrowed and filled for the build, and its non-empty records with their summary rows.
#pragma once

#include <memory>
#include <optional>

#include "accounts/core/opgoerelsesstoette.h"
#include "accounts/core/summaries/sumbase.h"

class TPRKundeSession;

// A kind's summaries for one build: this year's always, last year's with Both; the summation
// runs once they are in their slots. A slot that was empty is freed again when the build's
// section ends, also on an exception.
template <class L>
class TOpgSummer {
public:
  TOpgSummer(TPRKundeSession& s, std::unique_ptr<L>& nu, std::unique_ptr<L>& ex, bool both,
             void (*beregn)(TPRKundeSession&, bool))
      : FNu(nu) {
    if (both) FEx.emplace(ex);
    beregn(s, both);
  }
  const L& Nu() const { return *FNu; }
  // Last year's; only with Both.
  const L& Ex() const { return **FEx; }
  // The accessor of this year and of last year, same person and row.
  TOpgPar Par(double (L::*get)(uint8_t, int32_t) const, uint8_t person, int32_t row) const {
    return TOpgPar{(Nu().*get)(person, row), (Ex().*get)(person, row)};
  }
  // The closing and the opening wealth of this year's summary.
  TOpgPar Formue(uint8_t person, int32_t row) const {
    return TOpgPar{Nu().GetFormueUltimo(person, row), Nu().GetFormuePrimo(person, row)};
  }

private:
  TSumSlotGuard<L> FNu;
  std::optional<TSumSlotGuard<L>> FEx;
};

// Every record of a list that is not empty (with MedTomme every record), with its summary row:
// from item 1 on (row = item) where item 0 is no record, from item 0 on (row = item + 1) where
// every item is a record.
template <class Rec, class F>
void HverOpgPost(const std::unique_ptr<TObjList>& liste, bool alleErPoster, F f, bool medTomme = false) {
  const TObjList& l = SumListe(liste);
  for (int32_t i = alleErPoster ? 0 : 1; i < l.GetCount(); ++i) {
    const Rec& r = SumPost<Rec>(l, i);
    if (medTomme || !r.IsEmpty()) f(r, alleErPoster ? i + 1 : i);
  }
}

// The list holds a record: past its item 0, or any item where every item is a record.
inline bool HarOpgPoster(const std::unique_ptr<TObjList>& liste, bool alleErPoster) {
  return SumListe(liste).GetCount() > (alleErPoster ? 0 : 1);
}
