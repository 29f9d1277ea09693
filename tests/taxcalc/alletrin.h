// A step list whose every step is one test double, for the tests that watch the computation's
// order or the state each run starts from.
#pragma once

#include <memory>

#include "taxcalc/beregningstrin.h"

template <class T>
TBeregningsTrin AlleTrin(const std::shared_ptr<T>& o) {
  TBeregningsTrin t;
  t.Summer = o;
  t.Validering = o;
  t.Kerne = o;
  t.Ejendomsvaerdiskat = o;
  t.Periode = o;
  t.VirkOrdning = o;
  t.FaellesVirk = o;
  t.SenTrin = o;
  t.Underskud = o;
  t.BidragsTal = o;
  t.Restskat = o;
  t.Skattekort = o;
  return t;
}
