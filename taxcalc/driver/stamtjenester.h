// What the computation asks of the customer's data model: periods, ages, municipality rates and
// contribution rates of the open customer (taxcalc/driver/kundetjenester.h answers from the session).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct TFeltCelle;
class TKundeSession;

struct TKommuneSatser {
  int16_t KommuneNr = 0;
  double AmtPct = 0;
  double KirkePct = 0;
  double KommunePct = 0;
  std::string KommuneNavn;
};

class IStamTjenester {
public:
  virtual ~IStamTjenester() = default;
  // Liable days in the income year (365 for the whole year; 0 is possible).
  virtual int32_t GetLiableDays(int person) = 0;
  // The days of the liable period itself, also for a person whose amounts are entered as
  // whole-year amounts (for whom GetLiableDays counts 365).
  virtual int32_t CalcLiableDays(int person) { return GetLiableDays(person); }
  virtual int32_t CalcLiableMonths(int person) = 0;
  // The liable days are not 365.
  virtual bool HarDelaarsDage(int person) = 0;
  virtual bool IsPartYearToConvert(int person) = 0;
  virtual bool IsPartYearEnteredAsHelaar(int person) = 0;
  virtual int32_t TaelKirkeDage(int person) = 0;
  // Age in whole years at the date (a date number); negative when born after it.
  virtual int GetAlderFromCpr(uint16_t dato, const std::string& cpr) = 0;
  virtual int GetPensionsalder(const std::string& cpr) = 0;
  virtual TKommuneSatser GetKommuneSatser(bool ingenOpslag, int16_t kommuneNr) = 0;
  virtual void SaetBidragsSatsPerson(int person, int maaneder, int art, int aar, int pensionsalder,
                                     int alder) = 0;
  virtual void KopierBidragsSatser() = 0;
  // The health-contribution rate of a municipality.
  virtual double GetFeltSats(int16_t kommuneNr) = 0;
  virtual double GetAarSats(int person, int aar, bool medBasis, bool medTillaeg, int art) = 0;
  // The base rate alone and the supplement alone, as two calls of GetAarSats give them; a
  // contribution asks for both of some hundred amounts a computation.
  virtual void GetAarSatser(int person, int aar, int art, double& basis, double& tillaeg) {
    basis = GetAarSats(person, aar, true, false, art);
    tillaeg = GetAarSats(person, aar, false, true, art);
  }
  // The shifted-year test of the person and column.
  virtual bool HasUdlandBeloeb(int person, int kolonne) = 0;
  // Sets the person's column 2 of the field's block from column 1 by the field's full-year rule.
  virtual void CalcHelaarsBeloebPair(const char* feltNr, TFeltCelle& blok, int person) = 0;
  // The same services answering from another session (a trial computation's copy of the
  // customer). Services that read or write a session must give their own; nullptr means these
  // answer for any session.
  virtual std::shared_ptr<IStamTjenester> ForSession(TKundeSession&) { return nullptr; }
};
