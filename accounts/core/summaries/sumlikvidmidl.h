// The cash summary (balances split by person), its line-deletion check, and the list shape that
// the receivable and debt summary extends.
#pragma once

#include "accounts/core/summaries/sumbase.h"

class TPRKundeSession;

class TSumLikvidMidlRecObj : public TSumRaekke<TSumLikvidMidlRecObj, TSumRaekkeObj, 3> {
public:
  using TSumRaekke::TSumRaekke;
  const char* ClassName() const override { return "TSumLikvidMidlRecObj"; }
  enum : int { FormuePrimo, FormueRegulering, FormueUltimo };
};

// The balance columns of a summary whose row class has them, as TSumLikvidMidlRecObj and
// TSumFormueBaseObj and the classes extending them do.
template <class R>
class TSumLikvidMidlListe : public TSumListe<R> {
public:
  using Raekke = R;
  using TSumListe<R>::GetCount;
  KV_SUM_KOLONNE(FormuePrimo)
  KV_SUM_KOLONNE(FormueRegulering)
  KV_SUM_KOLONNE(FormueUltimo)
};

class TSumLikvidMidlObj : public TSumLikvidMidlListe<TSumLikvidMidlRecObj> {
public:
  const char* ClassName() const override { return "TSumLikvidMidlObj"; }
};

// One row's balances of a person, already split, and the movement between them, so that the
// movement adds up exactly.
template <class L>
void SetSumSaldo(L& sum, uint8_t person, int32_t nr, double primo, double ultimo) {
  sum.SetFormuePrimo(person, nr, primo);
  sum.SetFormueUltimo(person, nr, ultimo);
  sum.SetFormueRegulering(person, nr, ultimo - primo);
}

// SumKontanter, with Both also SumKontanterEx. Record numbers are positions 1..n.
void BeregnKontanter(TPRKundeSession& s, bool both);
bool CanDeleteKontant(const TPRKundeSession& s, int32_t nr);
