// The summary of the larger items of private consumption, split by person.
#pragma once

#include "accounts/core/summaries/sumbase.h"

class TPRKundeSession;

class TSumForbrugRecObj : public TSumRaekke<TSumForbrugRecObj, TSumRaekkeObj, 1> {
public:
  using TSumRaekke::TSumRaekke;
  const char* ClassName() const override { return "TSumForbrugRecObj"; }
  enum : int { Forbrug };
};

class TSumForbrugObj : public TSumListe<TSumForbrugRecObj> {
public:
  const char* ClassName() const override { return "TSumForbrugObj"; }
  KV_SUM_KOLONNE(Forbrug)
};

// SumForbrug, with Both also SumForbrugEx.
void BeregnForbrug(TPRKundeSession& s, bool both);
