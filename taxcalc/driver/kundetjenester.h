// The data services the computation asks of the open customer, answered from the customer
// session: liable days and months, church days, ages, municipality and contribution rates, the
// shifted-year test and the full-year conversion of one field.
#pragma once

#include "data/kundesession.h"
#include "taxcalc/driver/stamtjenester.h"

class TKundeStamTjenester : public IStamTjenester {
public:
  explicit TKundeStamTjenester(TKundeSession& s) : S(s) {}

  int32_t GetLiableDays(int person) override;
  int32_t CalcLiableDays(int person) override;
  int32_t CalcLiableMonths(int person) override;
  bool HarDelaarsDage(int person) override;
  bool IsPartYearToConvert(int person) override;
  bool IsPartYearEnteredAsHelaar(int person) override;
  int32_t TaelKirkeDage(int person) override;
  int GetAlderFromCpr(uint16_t dato, const std::string& cpr) override;
  int GetPensionsalder(const std::string& cpr) override;
  // The average municipality's rates (24.58, 0.74, 0, "Gennemsnitskommune") unless the register
  // of the income year is asked; the register must then be loaded.
  TKommuneSatser GetKommuneSatser(bool ingenOpslag, int16_t kommuneNr) override;
  void SaetBidragsSatsPerson(int person, int maaneder, int art, int aar, int pensionsalder, int alder) override;
  void KopierBidragsSatser() override;
  double GetFeltSats(int16_t kommuneNr) override;
  double GetAarSats(int person, int aar, bool medBasis, bool medTillaeg, int art) override;
  void GetAarSatser(int person, int aar, int art, double& basis, double& tillaeg) override {
    S.Satser().GetAarSatser(person, aar, art, basis, tillaeg);
  }
  // The data presence test HasUdlandBeloeb (taxcalc/driver/datatest.h) over the session.
  bool HasUdlandBeloeb(int person, int kolonne) override;
  void CalcHelaarsBeloebPair(const char* feltNr, TFeltCelle& blok, int person) override;
  std::shared_ptr<IStamTjenester> ForSession(TKundeSession& s) override {
    return std::make_shared<TKundeStamTjenester>(s);
  }

private:
  TKundeSession& S;
};
