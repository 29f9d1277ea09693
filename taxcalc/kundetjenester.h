// The data services the computation asks of the open customer, answered from the customer
// session: liable days and months, church days, ages, municipality and contribution rates, the
// shifted-year test and the full-year conversion of one field.
#pragma once

#include "data/kundesession.h"
#include "taxcalc/stamtjenester.h"

class TKundeStamTjenester : public IStamTjenester {
public:
  explicit TKundeStamTjenester(TKundeSession& s) : S(s) {}

  int32_t GetLiableDays(int person) override;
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
  // The income year starts after January, or the person has amounts of the column in fields
  // 0261, 0266, 7266, 0917, 0918, 0919, 0923 or in blocks 60, 63, 66, 69 of the derived sums.
  bool HasUdlandBeloeb(int person, int kolonne) override;
  void CalcHelaarsBeloebPair(const char* feltNr, TFeltCelle& blok, int person) override;
  std::shared_ptr<IStamTjenester> ForSession(TKundeSession& s) override {
    return std::make_shared<TKundeStamTjenester>(s);
  }

private:
  TKundeSession& S;
};
