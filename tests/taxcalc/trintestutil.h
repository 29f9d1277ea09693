// A fresh open customer and a computation over it, for the tests of single computation steps:
// the step under test is called directly on records the test fills.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/numdate.h"
#include "data/kundesession.h"
#include "data/stamdatarec.h"
#include "taxcalc/driver/zediberegning.h"
#include "ikkegivet.h"

// The members whose bytes differ between two result records.
inline std::vector<std::string> UligeMedlemmer(const PersonResultat& a, const PersonResultat& b) {
  std::size_t n;
  const TResultatMedlem* m = ResultatMedlemmer(n);
  std::vector<std::string> ud;
  const auto* pa = reinterpret_cast<const uint8_t*>(&a);
  const auto* pb = reinterpret_cast<const uint8_t*>(&b);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t laengde = (i + 1 < n ? m[i + 1].Offset : sizeof(PersonResultat)) - m[i].Offset;
    if (std::memcmp(pa + m[i].Offset, pb + m[i].Offset, laengde) != 0) ud.push_back(m[i].Navn);
  }
  return ud;
}

// Full-year persons of a municipality with the ordinary health-contribution rate.
struct TTrinTjenester : TIkkeGivneTjenester {
  int32_t GetLiableDays(int) override { return 365; }
  int32_t CalcLiableMonths(int) override { return 12; }
  bool HarDelaarsDage(int) override { return false; }
  bool IsPartYearToConvert(int) override { return false; }
  bool IsPartYearEnteredAsHelaar(int) override { return false; }
  int32_t TaelKirkeDage(int) override { return 365; }
  double GetFeltSats(int16_t) override { return 0.08; }
  // Labour-market contribution 8 %, supplementary 1 %, no amounts of an earlier year.
  double GetAarSats(int, int, bool basis, bool tillaeg, int) override { return (basis ? 0.08 : 0) + (tillaeg ? 0.01 : 0); }
  bool HasUdlandBeloeb(int, int) override { return false; }
};

// A 2009 computation of a couple on the session's fresh records, person 1 the master data's
// deceased. The result records belong to the session and outlive its other records, so they are
// cleared here.
inline std::unique_ptr<TZediBeregning> NyTrinBeregning(TKundeSession& session, TStamdataRec& stam) {
  session.AllocGlobalRecords();
  session.Kunde().IndkomstAar = 2009;
  std::memset(&stam, 0, sizeof stam);
  stam.CivilSt = 2;
  stam.DodPerson = 1;
  auto b = std::make_unique<TZediBeregning>(session, stam, StandardAarTabeller(), std::make_shared<TTrinTjenester>());
  b->BeregningAarIndeks = 8;
  b->ResultatFoerPeriode.Clear();
  b->ResultatFoerBo.Clear();
  b->BResult.Clear();
  return b;
}

class TrinTest : public ::testing::Test {
public:
  // Also starts a case of a table afresh.
  void SetUp() override {
    B.reset();
    Session.FreeGlobalRecords();
    B = NyTrinBeregning(Session, Stam);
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
  ZediMellemregning& W() { return B->Mellemregning; }
  // Slot p holds person p, as after the set-up of the main body (the set-up record is filled
  // afresh, so a test sets its members afterwards).
  void SaetSlots() {
    B->SetupPersonBeregning(1, 1, cBeregningsAar, 0, 0, 0);
    B->SetupPersonBeregning(2, 2, cBeregningsAar, 0, 0, 0);
  }

  TKundeSession Session;
  TStamdataRec Stam;
  std::unique_ptr<TZediBeregning> B;
};
