// A customer and a computation whose steps are small stand-ins with a plain tax rule, for the
// tests of the trial computations: the stand-ins leave traces in the session they run on, draw
// on a pool of the sums record and use it up, as the real steps do, so a trial that runs on the
// customer's own records, or on the records an earlier run left, gives other figures.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/numdate.h"
#include "data/kundesession.h"
#include "data/stamdatarec.h"
#include "taxcalc/driver/zediberegning.h"
#include "alletrin.h"
#include "kernetestutil.h"

namespace proeve {

// The pool the stand-in kernel draws on: a block of the sums record.
inline constexpr int cPuljeBlok = 30;

// Services that write the session they answer for, as the customer-data services do.
struct TProeveTjenester : TKerneTjenester {
  explicit TProeveTjenester(TKundeSession* s) : S(s) {}
  TKundeSession* S;

  int GetAlderFromCpr(uint16_t, const std::string&) override { return 40; }
  int GetPensionsalder(const std::string&) override { return 65; }
  TKommuneSatser GetKommuneSatser(bool, int16_t) override { return {101, 0, 0.8, 25.0, "Testrup"}; }
  void SaetBidragsSatsPerson(int p, int, int, int, int, int) override { S->Satser().Anden[p - 1][0] += 1; }
  void KopierBidragsSatser() override { S->Satser().InitYearRates(); }
  double GetFeltSats(int16_t) override { return 0.08; }
  double GetAarSats(int, int, bool basis, bool tillaeg, int) override { return (basis ? 0.08 : 0) + (tillaeg ? 0.01 : 0); }
  bool HasUdlandBeloeb(int, int) override { return false; }
  void CalcHelaarsBeloebPair(const char*, TFeltCelle&, int) override {}
  std::shared_ptr<IStamTjenester> ForSession(TKundeSession& s) override {
    auto t = std::make_shared<TProeveTjenester>(&s);
    std::memcpy(t->Dage, Dage, sizeof Dage);
    return t;
  }
};

// The steps. Tax of a slot: 40 % of the personal income above the pool (which it then uses up),
// 30 % of the capital income, less 33 % of the deductions, plus 10 % of the other slot's personal
// income for spouses taxed jointly, plus 1 000 for every earlier run whose trace it finds. The
// personal income is the set-up's (or the trial amount) plus fields 1201 and 0250 less 0449.
struct TProeveTrin : TIntetTrin {
  int Koersler = 0;
  int Kontroller = 0;
  bool Gyldig = true;
  // Validation fails from this call on (1 the first); 0 never.
  int UgyldigFra = 0;
  // Raised by the kernel in this run (1 the first); 0 never.
  int KastIKoersel = 0;
  std::vector<double> PersonligeIndkomster;  // slot 1's, per run
  // Adds this share of the other person's field 1201 to a person's tax.
  double Kobling = 0;
  // The tax takes the whole salary of field 1201 less its contribution: no pay is left.
  bool Konfiskatorisk = false;
  std::function<void(TZediBeregning&)> EfterKoersel;

  static double Felt(TZediBeregning& b, const char* nr, int p) { return b.Kunde.Kunde().RecInd.Belob(nr).GetBel(p, 1); }
  double PI(TZediBeregning& b, int s) {
    const int p = b.PersonISlot(s);
    return b.Grundlag.PersonligIndkomst[s - 1] + Felt(b, "1201", p) + Felt(b, "0250", p) - Felt(b, "0449", p);
  }

  bool ValidateAlleData(TZediBeregning&, bool) override {
    ++Kontroller;
    return Gyldig && (UgyldigFra == 0 || Kontroller < UgyldigFra);
  }
  void Beregn(TZediBeregning& b, int, TResultatPar& res) override {
    ++Koersler;
    if (KastIKoersel == Koersler) throw ERangeError("Person uden for 1..2: 3");
    std::array<double, 24>& spor = b.Kunde.BerMellem();
    const bool begge = b.PersonISlot(2) != 0;
    const double pi[2] = {PI(b, 1), begge ? PI(b, 2) : 0};
    PersonligeIndkomster.push_back(pi[0]);
    for (int s = 1; s <= (begge ? 2 : 1); ++s) {
      TBelCelle& pulje = b.SlotPulje(cPuljeBlok, s);
      const int p = b.PersonISlot(s);
      double zedi = 0.4 * std::max(pi[s - 1] - pulje.Bel, 0.0) + 0.3 * b.Grundlag.Kapitalindkomst[s - 1] -
                    0.33 * b.Grundlag.LigningsmaessigeFradrag[s - 1] + 1000 * spor[0];
      if (begge) zedi += 0.1 * pi[2 - s];
      zedi += Kobling * Felt(b, "1201", 3 - p);
      if (Konfiskatorisk) zedi = 0.92 * Felt(b, "1201", p);
      pulje.Bel = 0;
      res[p].ZediIAlt = zedi;
    }
    spor[0] += 1;
    b.Kunde.Kunde().RecInd.Belob("0364").At(1, 2).Bel += 7;
  }
  void BeregnRestskat(TZediBeregning& b, TResultatPar& res) override {
    // The labour-market contribution of the salary that carries it.
    for (int p = 1; p <= 2; ++p) res[p].AMBidragIAlt = 0.08 * Felt(b, "1201", p);
    if (EfterKoersel) EfterKoersel(b);
  }
};

template <class T>
std::string Bytes(const T& v) {
  return std::string(reinterpret_cast<const char*>(&v), sizeof v);
}

class ProeveTest : public ::testing::Test {
protected:
  void SetUp() override {
    Session.AllocGlobalRecords();
    Session.Kunde().IndkomstAar = 2009;
    Session.Satser().InitYearRates();
    std::memset(&Stam, 0, sizeof Stam);
    Stam.CivilSt = 2;
    Stam.DodPerson = 1;
    Stam.RegnskPerFra = EncodeDateNum(1, 1, 2009);
    Stam.RegnskPerTil = EncodeDateNum(31, 12, 2009);
    Stam.IndUdMeldtDato[0] = Stam.IndUdMeldtDato[1] = EncodeDateNum(1, 1, 2009);
    for (int p = 1; p <= 2; ++p) {
      Stam.SkplStart[p - 1] = EncodeDateNum(1, 1, 2009);
      Stam.SkplSlut[p - 1] = EncodeDateNum(31, 12, 2009);
      Session.Sum1().Blok(cPuljeBlok).SetBel(p, 1, 20000);
    }
    Tjenester = std::make_shared<TProeveTjenester>(&Session);
    Ny();
  }
  TZediBeregning& Ny() {
    B = std::make_unique<TZediBeregning>(Session, Stam, StandardAarTabeller(), Tjenester, AlleTrin(Trin));
    return *B;
  }
  void Sambeskat() {
    Stam.CivilSt = 1;
    Stam.FSamlevAegte = 1;
  }
  // Every record of the customer the computation may touch, as bytes.
  std::string Tilstand() {
    return Bytes(Session.Kunde()) + Bytes(Session.Sum1()) + Bytes(Session.BerMellem()) +
           Bytes(Session.BerParam()) + Bytes(Session.Satser()) + Bytes(Stam) + Bytes(B->BResult) +
           Bytes(B->ResultatFoerPeriode) + Bytes(B->ResultatFoerBo);
  }

  TKundeSession Session;
  TStamdataRec Stam;
  std::shared_ptr<TProeveTjenester> Tjenester;
  std::shared_ptr<TProeveTrin> Trin = std::make_shared<TProeveTrin>();
  std::unique_ptr<TZediBeregning> B;
};

}  // namespace proeve
