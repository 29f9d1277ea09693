// A new 2009 customer of a single person, neither person a church member, with the master data
// of a new customer: the starting point of the tests that run the customer's own computation.
#pragma once

#include "data/kundesession.h"
#include "data/nystamdata.h"
#include "data/zedinulstil.h"

inline void SaetEnligKunde2009(TKundeSession& s) {
  PrepareKundeSession(s);
  InitZediData(s, 0, 0, true, "test");
  s.Kunde().IndkomstAar = 2009;
  TStamdataRec& r = s.StamData().Rec;
  InitStamdataDefaults(r, 0, 0, "2009", 0, "TST", "");
  r.CivilSt = 2;
  r.Medlem[0] = r.Medlem[1] = 0;
}
