// The summaries of other receivables and other debt (balances and capital income or interest
// split by person) and their line-deletion checks.
#pragma once

#include "accounts/core/summaries/sumlikvidmidl.h"

class TSumFremmedKapRecObj : public TSumRaekke<TSumFremmedKapRecObj, TSumLikvidMidlRecObj, 4> {
public:
  using TSumRaekke::TSumRaekke;
  const char* ClassName() const override { return "TSumFremmedKapRecObj"; }
  enum : int { SelvangivelseRente = FormueUltimo + 1 };
};

class TSumFremmedKapObj : public TSumLikvidMidlListe<TSumFremmedKapRecObj> {
public:
  const char* ClassName() const override { return "TSumFremmedKapObj"; }
  KV_SUM_KOLONNE(SelvangivelseRente)
};

// SumTilgodehavender (and SumTilgodehavenderEx): the receivables marked "Medtages" only.
void BeregnTilgodehavender(TPRKundeSession& s, bool both);
// SumAndenGaeld (and SumAndenGaeldEx): the balances negative, the interest as entered.
void BeregnAndenGaeld(TPRKundeSession& s, bool both);
bool CanDeleteTilgodehavende(const TPRKundeSession& s, int32_t nr);
bool CanDeleteAndenGaeld(const TPRKundeSession& s, int32_t nr);
