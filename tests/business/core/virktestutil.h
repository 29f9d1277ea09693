// A business session for the tests: allocated, a couple's or a single's master data, a new
// customer part and businesses added by the program's own routine.
#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "base/clock.h"
#include "base/prompt.h"
#include "business/core/virkrec.h"
#include "business/core/virksession.h"

// A named business ("Virksomhed N") added to S, run by Person with person 1's share Andel.
inline TVirkRecord& AddNamedVirk(TVirkSession& s, uint8_t person, double andel) {
  const int nr = AddVirksomhed(s);
  TVirkRecord& v = s.Virk(nr);
  v.VirkNavnZedi.Set("Virksomhed " + std::to_string(nr));
  v.DriftPerson = person;
  v.EjerandelPerson1 = andel;
  return v;
}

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
  TVirkRecord& Virk(uint8_t person = 1, double andel = 100) { return AddNamedVirk(S, person, andel); }
  // A business of Person (person 1's share 100 % or 0 %) with its result before interest.
  TVirkRecord& Drift(uint8_t person, double resultat) {
    TVirkRecord& v = Virk(person, person == 1 ? 100 : 0);
    v.Hovedtal.V[htResultatFoerRenter] = resultat;
    v.AntalMaaneder = 12;
    return v;
  }
  // The derived fields as the entry forms leave them; every person with businesses on Ordning.
  void Opdater(uint8_t ordning) {
    UpdateVirkPersoner(S);
    UpdateOverskudsdisponering(S);
    for (int p = 1; p <= 2; ++p)
      if (S.Person(p).HarVirksomhed) S.Person(p).Ordning = ordning;
  }
  TClockOverride Clock{40178.5};  // 31 December 2009, noon
  TVirkSession S;
};

// A customer whose persons run businesses under one scheme, with the messages recorded.
struct TOrdningFixture : TVirkFixture {
  TOrdningFixture(uint8_t civilSt, uint8_t ordning) : TVirkFixture(civilSt), Ordning(ordning) {
    Prompt = std::make_shared<TScriptedPrompt>();
    Scope = std::make_unique<TPromptOverride>(Prompt);
  }
  void Opdater() { TVirkFixture::Opdater(Ordning); }
  using TVirkFixture::Opdater;
  TVirkPersonRec& P(int p) { return S.Person(p); }
  int Antal(const std::string& tekst) const {
    return static_cast<int>(std::count_if(Prompt->Messages.begin(), Prompt->Messages.end(),
                                          [&](const std::string& m) { return m.find(tekst) != std::string::npos; }));
  }
  uint8_t Ordning;
  std::shared_ptr<TScriptedPrompt> Prompt;
  std::unique_ptr<TPromptOverride> Scope;
};
