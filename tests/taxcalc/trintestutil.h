// A fresh open customer and a computation over it, for the tests of single computation steps:
// the step under test is called directly on records the test fills.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "base/numdate.h"
#include "data/kundesession.h"
#include "data/stamdatarec.h"
#include "taxcalc/zediberegning.h"

class TrinTest : public ::testing::Test {
public:
  // Also starts a case of a table afresh.
  void SetUp() override {
    B.reset();
    Session.FreeGlobalRecords();
    Session.AllocGlobalRecords();
    Session.Kunde().IndkomstAar = 2009;
    std::memset(&Stam, 0, sizeof Stam);
    Stam.CivilSt = 2;
    Stam.DodPerson = 1;
    B = std::make_unique<TZediBeregning>(Session, Stam);
    B->BeregningAarIndeks = 8;
  }
  BeregningsKontekst& K() { return B->Kontekst(); }
  TIndRec& Felter() { return Session.Kunde().RecInd; }
  void SetFelt(const char* nr, int p, double v) { Felter().Belob(nr).SetBel(p, 1, v); }
  double Felt(const char* nr, int p) { return Felter().Belob(nr).GetBel(p, 1); }
  void SetByte(const char* nr, int p, uint8_t v) { Felter().Bytes(nr).Value[p - 1] = v; }
  void SetBlok(int blok, int p, double v) { Session.Sum1().Blok(blok).SetBel(p, 1, v); }
  double Blok(int blok, int p) { return Session.Sum1().Blok(blok).GetBel(p, 1); }
  void Sambeskat() {
    K().Gift = K().Sambeskattet = K().SamlevendeUltimo = 1;
  }
  PersonResultat& R(int p) { return B->BResult[p]; }

  TKundeSession Session;
  TStamdataRec Stam;
  std::unique_ptr<TZediBeregning> B;
};
