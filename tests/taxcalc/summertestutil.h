// A fresh customer and computation for the tests of the recomputation of derived sums, with data
// services that answer from plain members.
#pragma once

#include <cstring>
#include <memory>

#include "data/kundesession.h"
#include "data/stamdatarec.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/virkberegning.h"
#include "taxcalc/driver/zediberegning.h"
#include "ikkegivet.h"

struct TSummerTjenester : TIkkeGivneTjenester {
  int32_t Dage[2] = {365, 365};
  int32_t Maaneder[2] = {12, 12};
  bool Omregn[2] = {false, false};
  bool Forskudt[2] = {false, false};
  // The base rate by year; the supplement of every kind.
  double Basis2009 = 0.08, Basis2008 = 0.08, Tillaeg = 0;

  int32_t GetLiableDays(int p) override { return Dage[p - 1]; }
  int32_t CalcLiableMonths(int p) override { return Maaneder[p - 1]; }
  bool HarDelaarsDage(int p) override { return Dage[p - 1] != 365; }
  bool IsPartYearToConvert(int p) override { return Omregn[p - 1]; }
  bool IsPartYearEnteredAsHelaar(int) override { return false; }
  int32_t TaelKirkeDage(int) override { return 365; }
  double GetFeltSats(int16_t) override { return 0.08; }
  double GetAarSats(int, int aar, bool basis, bool tillaeg, int) override {
    return (basis ? (aar == 2008 ? Basis2008 : Basis2009) : 0.0) + (tillaeg ? Tillaeg : 0.0);
  }
  bool HasUdlandBeloeb(int p, int) override { return Forskudt[p - 1]; }
  // Column 2 is column 1 scaled by the liable days.
  void CalcHelaarsBeloebPair(const char*, TFeltCelle& blok, int p) override {
    blok.SetBel(p, 2, Dage[p - 1] > 0 ? blok.GetBel(p, 1) * 365 / Dage[p - 1] : blok.GetBel(p, 1));
  }
};

class TSummerFixture {
public:
  explicit TSummerFixture(const TBeregningsProfil& profil = cSkatteProfil) : Session(profil) {
    Session.AllocGlobalRecords();
    Session.Kunde().IndkomstAar = 2009;
    std::memset(&Stam, 0, sizeof Stam);
    Stam.CivilSt = 2;
    Stam.DodPerson = 1;
    B = std::make_unique<TZediBeregning>(Session, Stam, StandardAarTabeller(), Tjenester);
  }
  TZediBeregning& b() { return *B; }
  TIndRec& Felter() { return Session.Kunde().RecInd; }
  TSum1Rec& Sum1() { return Session.Sum1(); }
  double F(const char* nr, int p = 1, int k = 1) { return Felter().Belob(nr).GetBel(p, k); }
  void SetF(const char* nr, double v, int p = 1, int k = 1) { Felter().Belob(nr).SetBel(p, k, v); }
  double Blok(int n, int p = 1, int k = 1) { return Sum1().Blok(n).GetBel(p, k); }
  void SetBlok(int n, double v, int p = 1, int k = 1) { Sum1().Blok(n).SetBel(p, k, v); }
  // An entered amount of a person liable the whole year: both columns.
  void Indtast(const char* nr, double v, int p = 1) {
    SetF(nr, v, p, 1);
    SetF(nr, v, p, 2);
  }
  void Gift() {
    BeregningsKontekst& k = b().Kontekst();
    k.Gift = k.SamlevendeUltimo = k.Sambeskattet = 1;
  }
  void Recalc() { b().Trin.Summer->UpdateZediSummer(b()); }
  // A stored components record without data: the amounts it transferred before stay as they are.
  void UdlandUdenData();

  TKundeSession Session;
  TStamdataRec Stam;
  std::shared_ptr<TSummerTjenester> Tjenester = std::make_shared<TSummerTjenester>();
  std::unique_ptr<TZediBeregning> B;
};

inline void TSummerFixture::UdlandUdenData() {
  auto rec = std::make_unique<TUdlandKompRec>();
  InitVirkBeregningRecord(*rec);
  StoreVirkBeregningRecord(*rec, Session.ZediKunde(), Session.Kunde());
}
