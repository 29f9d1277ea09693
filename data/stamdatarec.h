// The customer's master-data record: the fixed 1715-byte layout stored whole in the block
// "STAMDATA", with the conversions applied when an older record is read and the exchange of
// the stored order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "data/shortstr.h"

#pragma pack(push, 1)

// Rates of one person, in per cent.
struct TStamSatser {
  double KommunePct;
  double KirkePct;
  double AmtPct;  // always stored as 0 by the master-data form
};

struct TStamdataRec {
  uint8_t Ukendt0[21];
  int32_t CprNr1;                   // packed CPR
  TShortStr<80> Navn1;
  int32_t CprNr2;
  TShortStr<80> Navn2;
  TShortStr<3> OprOpr;
  uint16_t OprDato;                 // date number
  TShortStr<3> RetOpr;
  uint16_t RetDato;
  uint8_t CivilSt;                  // 1 Gift, 2 Ugift, 3 Samboende
  uint8_t FSamlevAegte;
  uint8_t FNyGift;
  uint8_t Ukendt206;
  int16_t KommuneIndex[2];
  TShortStr<80> Adresse[2][4];    // per person four lines
  int32_t PostNr[2];
  TShortStr<50> ByNavn[2];
  TShortStr<50> KommuneNavn[2];
  TShortStr<40> Telefon[2];
  uint8_t Ukendt1153[2];
  uint8_t Medlem[2];
  uint16_t IndUdMeldtDato[2];
  uint8_t SelvDef[2];
  TStamSatser Satser[2];
  double BegrPct[2];
  uint8_t OpdaterSatser[2];
  uint8_t DodPerson;                // 1 none, 2 person 1, 3 person 2, 4 both
  uint8_t DodSkifte;                // 1 divided, 2 undivided estate
  uint8_t DodSamliv;                // 1 living together, 2 separated
  uint8_t DodGift;
  uint16_t SkplStart[2];
  uint16_t SkplSlut[2];
  uint32_t RegnskPerFra;            // a date number in a 32-bit field
  uint32_t RegnskPerTil;
  uint8_t Ukendt1249[21];
  uint8_t SammeAdresse;
  uint8_t FBegrSkpl;
  uint8_t AutoKommune[2];
  uint8_t Ukendt1274[13];
  uint8_t Pgf48E[2];
  uint8_t FEftLonForPens[2];
  uint8_t FEfterLevTilEP[2];
  uint8_t SkiftetBoArt;             // 1 taxable, 2 tax-exempt estate
  uint16_t DoedDato[2];
  uint16_t SkaeringsDato[2];
  uint8_t Ukendt1302;
  TShortStr<80> RevisorNavn[2];
  TShortStr<80> RevisorTitel[2];
  uint8_t DelAarPsl14[2];
  int16_t KommuneNr[2];
  uint8_t KommuneNrFindes;          // 0 in files from before the municipality numbers
  uint8_t BegrDelAarOmregning[2];
  int16_t GlKommuneNr[2];           // derived from KommuneIndex when an older file is read
  uint8_t PersonFlag1640[2];        // exchanged with AutoKommune in the stored order
  uint8_t Pgf48EArt[2];             // 0 "Senest 30/6-04", 1 "Tidligst 1/7-04"
  TShortStr<20> TastSelv[2];
  uint8_t Ukendt1686[29];
};

#pragma pack(pop)

static_assert(sizeof(TStamdataRec) == 1715);
static_assert(offsetof(TStamdataRec, CprNr1) == 21);
static_assert(offsetof(TStamdataRec, Navn2) == 110);
static_assert(offsetof(TStamdataRec, OprOpr) == 191);
static_assert(offsetof(TStamdataRec, CivilSt) == 203);
static_assert(offsetof(TStamdataRec, KommuneIndex) == 207);
static_assert(offsetof(TStamdataRec, Adresse) == 211);
static_assert(offsetof(TStamdataRec, PostNr) == 859);
static_assert(offsetof(TStamdataRec, ByNavn) == 867);
static_assert(offsetof(TStamdataRec, KommuneNavn) == 969);
static_assert(offsetof(TStamdataRec, Telefon) == 1071);
static_assert(offsetof(TStamdataRec, Medlem) == 1155);
static_assert(offsetof(TStamdataRec, Satser) == 1163);
static_assert(offsetof(TStamdataRec, BegrPct) == 1211);
static_assert(offsetof(TStamdataRec, DodPerson) == 1229);
static_assert(offsetof(TStamdataRec, SkplStart) == 1233);
static_assert(offsetof(TStamdataRec, RegnskPerFra) == 1241);
static_assert(offsetof(TStamdataRec, SammeAdresse) == 1270);
static_assert(offsetof(TStamdataRec, AutoKommune) == 1272);
static_assert(offsetof(TStamdataRec, Pgf48E) == 1287);
static_assert(offsetof(TStamdataRec, DoedDato) == 1294);
static_assert(offsetof(TStamdataRec, RevisorNavn) == 1303);
static_assert(offsetof(TStamdataRec, RevisorTitel) == 1465);
static_assert(offsetof(TStamdataRec, KommuneNr) == 1629);
static_assert(offsetof(TStamdataRec, KommuneNrFindes) == 1633);
static_assert(offsetof(TStamdataRec, GlKommuneNr) == 1636);
static_assert(offsetof(TStamdataRec, PersonFlag1640) == 1640);
static_assert(offsetof(TStamdataRec, TastSelv) == 1644);
static_assert(offsetof(TStamdataRec, Ukendt1686) == 1686);


// Person 2's address group from person 1's, as "same address" makes it: the address lines,
// telephone, postcode and town, the municipality with its texts, rates and marks.
void KopierAdresseTilPerson2(TStamdataRec& r);

// Swaps the ranges that the stored order exchanges (municipality numbers 1629-1632 with
// 1636-1639, bytes 1272-1273 with 1640-1641); applying it twice gives the record back.
void ExchangeStamdataStoredOrder(TStamdataRec& rec);

// The repairs of a record as it was stored: municipality numbers of files older than them and
// the start and end of the income year (from the liability period's year, else 1 January and
// 31 December of IncomeYear, the year of the file). A year-field value beyond 16 bits is a range
// error.
void ConvertStoredStamdata(TStamdataRec& rec, int incomeYear);
