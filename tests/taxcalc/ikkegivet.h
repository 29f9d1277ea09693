// The steps and data services a test does not give: each call stops the computation with the name
// of what it stands for, so that a test sees which step its case reaches. A test derives from
// them and answers only what its case asks.
#pragma once

#include <string>

#include "base/exception.h"
#include "taxcalc/driver/beregningstrin.h"
#include "taxcalc/driver/stamtjenester.h"
#include "taxcalc/kernel/aegtefaelletrin.h"

class EIkkeGivet : public Exception {
public:
  explicit EIkkeGivet(const std::string& trin) : Exception("\"" + trin + "\" er ikke givet i testen"), Trin(trin) {}
  std::string Trin;
};

class TIkkeGivetTrin : public IZediSummer, public IValidering, public IZediKerne,
                       public IEjendomsvaerdiskat, public IPeriodeBeregning, public IVirkOrdning,
                       public IFaellesVirkTrin, public ISenTrin, public IUnderskud,
                       public IBidragsTal, public IRestskat, public ISkattekort {
public:
  void UpdateZediSummer(TZediBeregning&) override { throw EIkkeGivet("genberegning af summer"); }
  bool ValidateAlleData(TZediBeregning&, bool) override { throw EIkkeGivet("kontrol af alle data"); }
  void Beregn(TZediBeregning&, int, TResultatPar&) override { throw EIkkeGivet("skatteberegning af personerne"); }
  void GemArbejdspost(TZediBeregning&) override { throw EIkkeGivet("skatteberegning af personerne"); }
  void FlytPersonKolonne(TZediBeregning&, int, int) override { throw EIkkeGivet("skatteberegning af personerne"); }
  void SetUnderskudRest(TZediBeregning&, int, double) override { throw EIkkeGivet("skatteberegning af personerne"); }
  double TillaegFraTrin(TZediBeregning&, int) override { throw EIkkeGivet("skatteberegning af personerne"); }
  void BeregnEjendomsvaerdiskat(TZediBeregning&, TResultatPar&) override { throw EIkkeGivet("ejendomsværdiskat"); }
  void BeregnPeriode(TZediBeregning&, uint16_t, TResultatPar&, TResultatPar&) override {
    throw EIkkeGivet("periodeberegning");
  }
  void AfleverVirkOverfoersel(TZediBeregning&, int, const TResultatPar&) override {
    throw EIkkeGivet("overførsel til virksomhedsordningerne");
  }
  void OverfoerVirkOrdning(TZediBeregning&, uint16_t, uint16_t, TVirkZediAndel&, TVirkOverfoerselsPar&) override {
    throw EIkkeGivet("virksomhedsordningerne");
  }
  void BeregnFaellesVirk(TZediBeregning&, TVirkZediAndel&) override { throw EIkkeGivet("fælles virksomhedstrin"); }
  void BeregnSenTrin(TZediBeregning&, TResultatPar&) override { throw EIkkeGivet("sene modregninger"); }
  void ModregnUnderskud(TZediBeregning&, int) override { throw EIkkeGivet("fremført underskud"); }
  void BeregnBidragsTal(TZediBeregning&) override { throw EIkkeGivet("bidragstal"); }
  void BeregnRestskat(TZediBeregning&, TResultatPar&) override { throw EIkkeGivet("restskat"); }
  void BeregnSkattekort(TZediBeregning&, TResultatPar&) override { throw EIkkeGivet("skattekort"); }
};

class TIkkeGivneTjenester : public IStamTjenester {
public:
  int32_t GetLiableDays(int) override { throw EIkkeGivet("skattepligtige dage"); }
  int32_t CalcLiableMonths(int) override { throw EIkkeGivet("skattepligtige måneder"); }
  bool HarDelaarsDage(int) override { throw EIkkeGivet("delårsdage"); }
  bool IsPartYearToConvert(int) override { throw EIkkeGivet("delårsomregning"); }
  bool IsPartYearEnteredAsHelaar(int) override { throw EIkkeGivet("delår indtastet som helår"); }
  int32_t TaelKirkeDage(int) override { throw EIkkeGivet("kirkedage"); }
  int GetAlderFromCpr(uint16_t, const std::string&) override { throw EIkkeGivet("alder fra CPR-nummer"); }
  int GetPensionsalder(const std::string&) override { throw EIkkeGivet("pensionsalder"); }
  TKommuneSatser GetKommuneSatser(bool, int16_t) override { throw EIkkeGivet("kommunesatser"); }
  void SaetBidragsSatsPerson(int, int, int, int, int, int) override { throw EIkkeGivet("bidragssatser"); }
  void KopierBidragsSatser() override { throw EIkkeGivet("bidragssatser"); }
  double GetFeltSats(int16_t) override { throw EIkkeGivet("sundhedsbidragssats"); }
  double GetAarSats(int, int, bool, bool, int) override { throw EIkkeGivet("årets bidragssats"); }
  bool HasUdlandBeloeb(int, int) override { throw EIkkeGivet("forskudt indkomstår"); }
  void CalcHelaarsBeloebPair(const char*, TFeltCelle&, int) override { throw EIkkeGivet("helårsomregning"); }
};

class TIkkeGivetAegtefaelleTrin : public IAegtefaelleTrin {
public:
  void ModregnKapIndkAegtefaeller(TZediBeregning&) override {
    throw EIkkeGivet("modregning af kapitalindkomst mellem ægtefæller");
  }
  void OverfoerUnderskudAegtefaelle(TZediBeregning&, TResultatPar&) override {
    throw EIkkeGivet("overførsel af negativ personlig indkomst til ægtefælle");
  }
  void ModregnNegativPersonligIndkomst(TZediBeregning&, TResultatPar&) override {
    throw EIkkeGivet("modregning af negativ personlig indkomst");
  }
  void ModregnPIUnderskudTidligereAar(TZediBeregning&) override {
    throw EIkkeGivet("underskud i personlig indkomst fra tidligere år");
  }
  void ModregnUnderskudAegtefaelleZedi(TZediBeregning&) override {
    throw EIkkeGivet("underskud modregnet i ægtefællens skatter");
  }
  void ModregnNegativZediAegtefaelle(TZediBeregning&, int, int) override {
    throw EIkkeGivet("negative kommunale skatter mod ægtefællens statsskatter");
  }
};
