// The demo data folder's couple (customer 10002) in a session: master data and wages entered
// as the demo makes them, not yet computed.
#pragma once

#include "data/helaar.h"
#include "data/kundesession.h"
#include "tests/common/helaarskunde.h"

inline void SaetDemoPar(TKundeSession& s) {
  SaetHelaarsKunde2009(s);
  TStamdataRec& st = s.StamData().Rec;
  st.CivilSt = 1;
  st.CprNr1 = StrToCpr("0307701235");
  st.CprNr2 = StrToCpr("1911721236");
  st.Navn1.Set("Lars Jensen");
  st.Navn2.Set("Anne Jensen");
  st.KommuneNr[0] = st.KommuneNr[1] = 461;
  const double loen[2] = {462000, 398500};
  for (int p = 1; p <= 2; ++p) {
    TFeltCelle& c = s.Kunde().RecInd.Belob("1201");
    c.SetBel(p, 1, loen[p - 1]);
    RecalcFeltCelle(s, c, 1201, 1, p);
  }
}
