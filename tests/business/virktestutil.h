// A business session for the tests: allocated, a couple's or a single's master data, a new
// customer part and businesses added by the program's own routine.
#pragma once

#include <string>

#include "base/clock.h"
#include "business/core/virkrec.h"
#include "business/core/virksession.h"

struct TVirkFixture {
  explicit TVirkFixture(uint8_t civilSt = 1, uint8_t samlev = 1) {
    S.AllocVirkData();
    S.OperatoerInitialer = "TST";
    TStamdataRec& m = S.StamData().Rec;
    m.CivilSt = civilSt;
    m.FSamlevAegte = samlev;
    m.DodPerson = 1;
    m.Navn1.Set("Anne Hansen");
    m.Navn2.Set("Bo Hansen");
    m.Adresse[0][0].Set("Vejen 1");
    m.Adresse[0][1].Set("8000 Aarhus C");
    m.Adresse[1][0].Set("Stien 2");
    m.PostNr[1] = 8200;
    m.ByNavn[1].Set("Aarhus N");
    S.InitKontekstFraStamdata();
    InitCivilstandStatus(S);
    InitVirkKunde(S, true, m.Navn1.Get());
  }
  // A named business run by Person with person 1's share Andel.
  TVirkRecord& Virk(uint8_t person = 1, double andel = 100) {
    const int nr = AddVirksomhed(S);
    TVirkRecord& v = S.Virk(nr);
    v.VirkNavnZedi.Set("Virksomhed " + std::to_string(nr));
    v.DriftPerson = person;
    v.EjerandelPerson1 = andel;
    return v;
  }
  TClockOverride Clock{40178.5};  // 31 December 2009, noon
  TVirkSession S;
};
