// The demo data folder's couple (customer 10002) and single (10001) in a session: master data and
// wages entered as the demo makes them, not yet computed; and the entry of an amount and of a
// municipality with its rates.
#pragma once

#include <string>

#include "data/helaar.h"
#include "data/kommunedata.h"
#include "data/kundesession.h"
#include "tests/common/helaarskunde.h"

// An amount in the first column of a person's field, derived sums recomputed as the entry does.
inline void SaetBeloeb(TKundeSession& s, const char* felt, int person, double v) {
  TFeltCelle& c = s.Kunde().RecInd.Belob(felt);
  c.SetBel(person, 1, v);
  RecalcFeltCelle(s, c, std::stoi(felt), 1, person);
}

// Both persons in the municipality, with its rates from the register.
inline void SaetKommune(TStamdataRec& st, int16_t kommune) {
  for (int p = 0; p < 2; ++p) {
    uint16_t nr = 0;
    std::string navn;
    double kom = 0, kirke = 0, amt = 0;
    GetKommuneSatser(static_cast<uint16_t>(kommune), nr, navn, kom, kirke, amt);
    st.KommuneNr[p] = static_cast<int16_t>(nr);
    st.KommuneNavn[p].Set(navn);
    st.Satser[p].KommunePct = kom;
    st.Satser[p].KirkePct = kirke;
  }
}

// The couple's master data and wages over a customer made otherwise.
inline void SaetDemoParData(TKundeSession& s) {
  TStamdataRec& st = s.StamData().Rec;
  st.CivilSt = 1;
  st.CprNr1 = StrToCpr("0307701235");
  st.CprNr2 = StrToCpr("1911721236");
  st.Navn1.Set("Lars Jensen");
  st.Navn2.Set("Anne Jensen");
  st.KommuneNr[0] = st.KommuneNr[1] = 461;
  SaetBeloeb(s, "1201", 1, 462000);
  SaetBeloeb(s, "1201", 2, 398500);
}

inline void SaetDemoPar(TKundeSession& s) {
  SaetHelaarsKunde2009(s);
  SaetDemoParData(s);
}

// The single's master data and wage, with her municipality's rates, over a customer made otherwise.
inline void SaetDemoEnligData(TKundeSession& s) {
  TStamdataRec& st = s.StamData().Rec;
  st.CivilSt = 2;
  st.CprNr1 = StrToCpr("1204851234");
  st.Navn1.Set("Mette Sørensen");
  SaetKommune(st, 751);
  SaetBeloeb(s, "1201", 1, 385000);
}
