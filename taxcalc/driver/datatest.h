// Yes/no tests over the open customer's records: business activity, property shares, foreign
// amounts, computed amounts, stored foreign-income sections, groups of fields; and the return
// form kind of each person. The tests only read.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "data/berparamrec.h"
#include "data/kunderec.h"
#include "data/stamdatarec.h"
#include "data/sum1rec.h"
#include "data/zedikunde.h"
#include "taxcalc/foreign/udlandkomprec.h"

// The records the tests read.
struct TDataKilde {
  const TKundeRec& Kunde;
  const TSum1Rec& Sum1;
  const TBerParamRec& BerParam;
  const TStamdataRec& StamData;
  const TPrvdZediKundeObj* Zedi = nullptr;  // properties and the stored components record
  // The computation's per-person amount; HasBeregningsBeloeb needs it when the sums are 0.
  std::function<double(int person)> BerDataPersonBeloeb;
};

// Any of the 43 business-activity fields [person, column] is not 0: whether the person has a
// business, for the printouts and for the scheme check of both modules alike.
bool HarVirkAktivitet(const TIndRec& felter, int person, int kolonne);
bool HasVirkBeloeb(const TKundeRec& kunde, int person, int kolonne);
// HasVirkBeloeb for column 1; in an undivided estate for either spouse.
bool CheckPersonOgAegtefaelle(const TBerParamRec& berParam, const TKundeRec& kunde, int person);
// The person owns a property (kind above 1, share above 0) that passes both filters.
// Location: 0 any, 1 in Denmark, 2 abroad. Registration: 0 any; 1/3 registered, 2/4 not;
// 3 and 4 also ask that no owned property of that location has the other registration.
bool HasEjerandelForPerson(const TPrvdZediKundeObj& zedi, int person, int lokation, int registrering);
// Sums 131, 230 and 132 [person, column], then the computation's per-person amount.
bool HasBeregningsBeloeb(const TDataKilde& k, int person, int kolonne);
// True for an income year that does not start in January; otherwise whether the person has
// foreign amounts in the fields and sums that show them.
bool HasUdlandBeloeb(const TDataKilde& k, int person, int kolonne);
// A copy of the components record the tax customer block keeps; none without one.
std::unique_ptr<TUdlandKompRec> LagretUdlandRecord(const TPrvdZediKundeObj* zedi);
// The stored components record has a section switched on for the person.
bool HasLagretVirkData(const TDataKilde& k, int person, bool medSektion3, bool medSektion20);
bool HasFelt0455(const TKundeRec& kunde, int person, int kolonne);
bool HasFelter0001Til0121(const TKundeRec& kunde, int person);

// Return form kinds.
inline constexpr uint8_t cBlanketIngen = 0;
inline constexpr uint8_t cBlanketForskud = 2;
inline constexpr uint8_t cBlanketSelvangivelse = 3;
inline constexpr uint8_t cBlanketBegraenset = 5;
inline constexpr uint8_t cBlanketDoedsbo = 6;

#pragma pack(push, 1)
struct TBlanketTypeRec {
  uint8_t Person1Med;  // Boolean
  uint8_t Person1Art;
  uint8_t Urort;       // left alone
  uint8_t Person2Med;
  uint8_t Person2Art;
};
#pragma pack(pop)
static_assert(sizeof(TBlanketTypeRec) == 5);

void GetBlanketType(const TBerParamRec& berParam, TBlanketTypeRec& ud, const TKundeRec& kunde);
