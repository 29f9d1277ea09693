// A 2009 customer of two persons liable and church members the whole year, with the estate
// markers cleared — the starting point of the tests of period counts and full-year amounts.
#pragma once

#include "base/numdate.h"
#include "data/kundesession.h"

inline void SaetHelaarsKunde2009(TKundeSession& s) {
  s.AllocGlobalRecords();
  s.Kunde().IndkomstAar = 2009;
  TStamdataRec& r = s.StamData().Rec;
  for (int p = 0; p < 2; ++p) {
    r.SkplStart[p] = r.IndUdMeldtDato[p] = EncodeDateNum(1, 1, 2009);
    r.SkplSlut[p] = EncodeDateNum(31, 12, 2009);
    r.Medlem[p] = 1;
  }
  r.RegnskPerFra = EncodeDateNum(1, 1, 2009);
  r.RegnskPerTil = EncodeDateNum(31, 12, 2009);
  r.DodPerson = 1;
  r.DodSkifte = 1;
}
