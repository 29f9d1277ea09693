// The untaxed-income summary: the income, the tax paid on it, and the amount in the capital
// regulation or the income, by the line's principle, split by person.
#pragma once

#include "accounts/core/summaries/sumbase.h"

class TPRKundeSession;

class TSumUbeskattetRecObj : public TSumRaekke<TSumUbeskattetRecObj, TSumRaekkeObj, 4> {
public:
  using TSumRaekke::TSumRaekke;
  const char* ClassName() const override { return "TSumUbeskattetRecObj"; }
  enum : int { Indkomst, Afgift, Kapitalregulering, IndkomstKapitalforklaring };
};

class TSumUbeskattetObj : public TSumListe<TSumUbeskattetRecObj> {
public:
  const char* ClassName() const override { return "TSumUbeskattetObj"; }
  KV_SUM_KOLONNE(Indkomst)
  KV_SUM_KOLONNE(Afgift)
  KV_SUM_KOLONNE(Kapitalregulering)
  KV_SUM_KOLONNE(IndkomstKapitalforklaring)
};

// SumUbeskattet, with Both also SumUbeskattetEx.
void BeregnUbeskattet(TPRKundeSession& s, bool both);
