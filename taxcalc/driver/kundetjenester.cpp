// The computation's data services over the customer session.
#include "taxcalc/driver/kundetjenester.h"

#include <charconv>
#include <cstring>

#include "base/numdate.h"
#include "data/aarsatser.h"
#include "data/dageperiode.h"
#include "data/helaar.h"
#include "data/kommunedata.h"
#include "taxcalc/driver/datatest.h"

int32_t TKundeStamTjenester::GetLiableDays(int person) {
  return ::GetLiableDays(S.BerParam(), S.StamData().Rec, person);
}

int32_t TKundeStamTjenester::CalcLiableDays(int person) { return ::CalcLiableDays(S.StamData().Rec, person); }

int32_t TKundeStamTjenester::CalcLiableMonths(int person) {
  return ::CalcLiableMonths(S.BerParam(), S.StamData().Rec, person);
}

bool TKundeStamTjenester::HarDelaarsDage(int person) { return IsPartYear(S.StamData().Rec, person); }

bool TKundeStamTjenester::IsPartYearToConvert(int person) {
  return ::IsPartYearToConvert(S.BerParam(), S.StamData().Rec, person);
}

bool TKundeStamTjenester::IsPartYearEnteredAsHelaar(int person) {
  return ::IsPartYearEnteredAsHelaar(S.BerParam(), S.StamData().Rec, person);
}

int32_t TKundeStamTjenester::TaelKirkeDage(int person) { return CalcChurchMemberDays(S.StamData().Rec, person); }

int TKundeStamTjenester::GetAlderFromCpr(uint16_t dato, const std::string& cpr) {
  return ::GetAlderFromCpr(dato, cpr);
}

int TKundeStamTjenester::GetPensionsalder(const std::string& cpr) { return GetFolkepensionsalder(cpr); }

TKommuneSatser TKundeStamTjenester::GetKommuneSatser(bool ingenOpslag, int16_t kommuneNr) {
  TKommuneSatser k{kommuneNr, 0, 0.74, 24.58, "Gennemsnitskommune"};
  if (ingenOpslag || kommuneNr < 0) return k;
  uint16_t nytNr = 0;
  std::string navn;
  ::GetKommuneSatser(static_cast<uint16_t>(kommuneNr), nytNr, navn, k.KommunePct, k.KirkePct, k.AmtPct);
  // A number the register does not know keeps its number; the rates stay the average ones.
  if (nytNr != 65535) {
    k.KommuneNr = static_cast<int16_t>(nytNr);
    k.KommuneNavn = navn;
  }
  return k;
}

void TKundeStamTjenester::SaetBidragsSatsPerson(int person, int maaneder, int art, int aar, int pensionsalder,
                                                int alder) {
  S.Satser().SetPersonSatser(S.BerParam(), person, maaneder, art, aar, pensionsalder, alder);
}

void TKundeStamTjenester::KopierBidragsSatser() { S.Satser().InitYearRates(); }

double TKundeStamTjenester::GetFeltSats(int16_t kommuneNr) { return ::GetFeltSats(kommuneNr); }

double TKundeStamTjenester::GetAarSats(int person, int aar, bool medBasis, bool medTillaeg, int art) {
  return S.Satser().GetAarSats(person, aar, medBasis, art, medTillaeg);
}

bool TKundeStamTjenester::HasUdlandBeloeb(int person, int kolonne) {
  return ::HasUdlandBeloeb(TDataKilde{S.Kunde(), S.Sum1(), S.BerParam(), S.StamData().Rec, nullptr, {}},
                           person, kolonne);
}

void TKundeStamTjenester::CalcHelaarsBeloebPair(const char* feltNr, TFeltCelle& blok, int person) {
  int nr = 0;
  const char* slut = feltNr + std::strlen(feltNr);
  auto r = std::from_chars(feltNr, slut, nr);
  if (r.ec != std::errc() || r.ptr != slut) throw ERangeError(std::string("Feltnummer uden tal: ") + feltNr);
  ::CalcHelaarsBeloebPair(S, nr, blok, S.StamData().Rec, person);
}
