// A computation whose set-up slots are filled directly, for the tests of the tax computation
// pass and its steps: the slot is set up once (so that its pools belong to a person) and its
// amounts are then written into the set-up record.
#pragma once

#include <cstring>
#include <memory>

#include "base/numdate.h"
#include "data/kundesession.h"
#include "data/stamdatarec.h"
#include "taxcalc/kernel/aegtefaelletrin.h"
#include "taxcalc/driver/zediberegning.h"
#include "ikkegivet.h"
#include "taxcalc/kernel/zedikerne.h"

struct TKerneTjenester : TIkkeGivneTjenester {
  int32_t Dage[2] = {365, 365};
  int32_t GetLiableDays(int p) override { return Dage[p - 1]; }
  int32_t CalcLiableMonths(int p) override { return Dage[p - 1] == 365 ? 12 : 6; }
  bool HarDelaarsDage(int p) override { return Dage[p - 1] != 365; }
  bool IsPartYearToConvert(int) override { return false; }
  bool IsPartYearEnteredAsHelaar(int) override { return false; }
  int32_t TaelKirkeDage(int) override { return 365; }
  double GetFeltSats(int16_t nr) override { return nr == 411 ? 0 : 0.08; }
};

// Spouse steps that only count their calls.
struct TTaelleAegtefaelleTrin : IAegtefaelleTrin {
  int Kald = 0;
  void ModregnKapIndkAegtefaeller(TZediBeregning&) override { ++Kald; }
  void OverfoerUnderskudAegtefaelle(TZediBeregning&, TResultatPar&) override { ++Kald; }
  void ModregnNegativPersonligIndkomst(TZediBeregning&, TResultatPar&) override { ++Kald; }
  void ModregnPIUnderskudTidligereAar(TZediBeregning&) override { ++Kald; }
  void ModregnUnderskudAegtefaelleZedi(TZediBeregning&) override { ++Kald; }
  void ModregnNegativZediAegtefaelle(TZediBeregning&, int, int) override { ++Kald; }
};

// One person's inputs of a slot.
struct TKernePerson {
  double PersonligIndkomst = 0;
  double Kapitalindkomst = 0;
  double LigningsmaessigeFradrag = 0;
  double KommuneProcent = 24.58;
  double KirkeProcent = 0;  // a church member when above 0
  double Alder = 40;
  int16_t KommuneNr = 101;
};

class TKerneFixture {
public:
  // The session of a computation in the module of Profil (the tax module's unless told).
  explicit TKerneFixture(const TBeregningsProfil& profil = cSkatteProfil) : Session(profil) {
    Session.AllocGlobalRecords();
    Session.Kunde().IndkomstAar = 2009;
    std::memset(&Stam, 0, sizeof Stam);
    Stam.CivilSt = 2;
    Stam.DodPerson = 1;
    Stam.RegnskPerFra = EncodeDateNum(1, 1, 2009);
    Stam.RegnskPerTil = EncodeDateNum(31, 12, 2009);
    Stam.IndUdMeldtDato[0] = Stam.IndUdMeldtDato[1] = EncodeDateNum(1, 1, 2009);
    B = std::make_unique<TZediBeregning>(Session, Stam, StandardAarTabeller(), Tjenester);
  }

  // A single person, or spouses taxed jointly when p2 is given.
  void SaetOp(const TKernePerson& p1, const TKernePerson* p2 = nullptr) {
    BeregningsKontekst& k = B->Kontekst();
    std::memset(&k, 0, sizeof k);
    if (p2) {
      k.Gift = k.Sambeskattet = k.SamlevendeUltimo = 1;
      Stam.CivilSt = 1;
    }
    Stam.KommuneNr[0] = p1.KommuneNr;
    B->SetupPersonBeregning(1, 1, 2009, 0, 0, 0);
    Fyld(0, p1);
    if (p2) {
      Stam.KommuneNr[1] = p2->KommuneNr;
      B->SetupPersonBeregning(2, 2, 2009, 0, 0, 0);
      Fyld(1, *p2);
    } else {
      B->ClearPersonBeregning(2, true);
    }
  }

  void Beregn(IAegtefaelleTrin& trin) {
    Res.Clear();
    BeregnPersonSkatter(*B, trin, 1, Res);
  }
  void Beregn() {
    TIkkeGivetAegtefaelleTrin ikke;
    Beregn(ikke);
  }

  TKundeSession Session;
  TStamdataRec Stam;
  std::shared_ptr<TKerneTjenester> Tjenester = std::make_shared<TKerneTjenester>();
  std::unique_ptr<TZediBeregning> B;
  TResultatPar Res;

private:
  void Fyld(int s, const TKernePerson& p) {
    BeregningsGrundlag& g = B->Grundlag;
    g.PersonligIndkomst[s] = g.PersonligIndkomstTop[s] = p.PersonligIndkomst;
    g.Kapitalindkomst[s] = g.KapitalindkomstTop[s] = p.Kapitalindkomst;
    g.LigningsmaessigeFradrag[s] = g.LigningsmaessigeFradragTop[s] = p.LigningsmaessigeFradrag;
    g.KommuneProcent[s] = p.KommuneProcent;
    g.KirkeProcent[s] = p.KirkeProcent;
    g.Kirkemedlem[s] = p.KirkeProcent > 0 ? 1 : 0;
    g.KirkeDage[s] = p.KirkeProcent > 0 ? 365 : 0;
    g.HarPersonfradrag[s] = 1;
    g.Alder[s] = p.Alder;
    g.SkattepligtDage[s] = 365;
  }
};
