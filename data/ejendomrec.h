// The property record: one property of the customer, 1 647 bytes, stored unchanged as a line of
// the tax customer block's property list. Doubles sit at odd offsets; read them by value.
#pragma once

#include <cstddef>
#include <cstdint>

#include <cstring>

#include "data/feltcelle.h"
#include "data/shortstr.h"
#include "data/sspcobj.h"

// Property kinds (list position plus 1).
inline constexpr uint8_t cEjendomIngen = 1;
inline constexpr int cEjendomArter = 7;

#pragma pack(push, 1)
struct TEjendomRec {
  uint8_t Art;                    // 0
  uint8_t IDanmark;               // 1 yes/no
  TShortStr<6> EjendomsNr;        // 2
  uint16_t Vaerdi9;               // 9 copied and compared with the record
  TShortStr<50> Adresse[4];       // 11
  uint8_t FoerJuli1998;           // 215 acquired before 02.07.1998
  double Andel[2];                // 216 ownership share per person, per cent
  uint16_t OvertagetDato;         // 232
  uint16_t AfstaaetDato;          // 234
  uint8_t Ubrugt236;              // zero after load
  TShortStr<40> LandTekst;        // 237 free country text for the relief
  int32_t LandKode;               // 278
  TShortStr<40> LandNavn;         // 282
  uint8_t LempelseValg;           // 323
  double UdlSkatBetalt;           // 324 tax paid abroad
  uint8_t KoebtIAar;              // 332
  uint8_t SolgtIAar;              // 333
  uint8_t Ubrugt334;              // zero after load
  uint8_t CivilSt;                // 335 taken when the form stores the property
  uint8_t Samlevende;             // 336 taken at the same moment
  uint8_t Pensionsalder[2];       // 337 taken at the same moment
  uint8_t Ubrugt339[8];           // zero after load
  int16_t KommuneNr;              // 347
  uint16_t KoebsaftaleDato;       // 349
  double UdlejetDelPct;           // 351
  int32_t DageUdlejDel;           // 359
  int32_t DageUdlejHel;           // 363
  double ErhvervPct;              // 367
  int32_t DageErhverv;            // 375
  TShortStr<69> Supplerende[4];   // 379
  uint8_t FraAegtefaelle;         // 659
  double ManuelZedi[2];           // 660
  uint8_t EfterLevTilEP[2];       // 676 taken when the form stores the property
  uint8_t EftLonForPens[2];       // 678 taken at the same moment
  uint8_t AntalVaerdier;          // 680 owner-dwelling values, 1 or 2
  int32_t DageErhvUdlejFlereAar;  // 681
  uint8_t Fredet;                 // 685
  uint8_t StemmerMedRegister;     // 686
  uint8_t BrugBegraensning;       // 687
  double SidsteAarsZedi[2];       // 688
  double Vaerdi2001;              // 704 value 01.01.2001 plus 5 %
  double Vaerdi2002;              // 712
  double VaerdiOktober;           // 720
  double HeleVaerdi[3];           // 728 the same three for the whole property
  uint16_t IndflytDato;           // 752
  uint16_t FraflytDato;           // 754
  int32_t DageUbeboelig;          // 756
  double FastfrossetNedslag[2];   // 760
  uint8_t BrugFastfrosset;        // 776
  double OmbygningIAar;           // 777
  // The foreign owner-dwelling.
  double Ombygning2001Til2004;    // 785
  int32_t UdlLandKode;            // 793
  TFeltCelle KapIndk;             // 797 capital income, column 1 as entered, 2 full year
  double UdlZedi[2];              // 845 foreign tax on the rental income
  double FormueVaerdi[2];         // 861
  double FormueInde[2];           // 877
  double FormueGaeld[2];          // 893
  uint8_t Nul909[200];            // zero in the file
  // Written by the property value tax computation: the whole property's amounts per person,
  // then the person's shares.
  double EjdZediFoerNedslag[2];     // 1109
  double EjdNedslagFoer1998[2];     // 1125
  double EjdNedslagEkstra[2];       // 1141
  double EjdNedslagPension[2];      // 1157
  double EjdPensionAftrapning[2];   // 1173
  double EjdBegraensning[2];        // 1189
  double EjdFastFrossetNedslag[2];  // 1205
  double EjdUdlejetDel[2];          // 1221
  double EjdUdlejetHel[2];          // 1237
  double EjdErhvUdlejning[2];       // 1253
  double EjdErhvervsDel[2];         // 1269
  double EjdUbeboelig[2];           // 1285
  double EjdZediEjendom[2];         // 1301
  double EjdVrdZediTilNaesteAar[2]; // 1317
  uint8_t Person1Ejer;              // 1333
  double EjdDage[2];                // 1334 days owned, 360 a year
  double EjdZediAndel[2];           // 1350
  double EjdLempelseAndel[2];       // 1366
  double EjdZediAndelNetto[2];      // 1382
  double EjdGrundlagBrugt;          // 1398
  double EjdSamletVaerdiBrugt;      // 1406
  uint8_t VisPerson2;               // 1414
  double EjdDelAar[2];              // 1415
  double EjdZediHelaar[2];          // 1431
  uint8_t Nul1447[200];           // zero in the file
};
#pragma pack(pop)

static_assert(offsetof(TEjendomRec, Adresse) == 11);
static_assert(offsetof(TEjendomRec, FoerJuli1998) == 215);
static_assert(offsetof(TEjendomRec, LandTekst) == 237);
static_assert(offsetof(TEjendomRec, LandNavn) == 282);
static_assert(offsetof(TEjendomRec, UdlSkatBetalt) == 324);
static_assert(offsetof(TEjendomRec, CivilSt) == 335);
static_assert(offsetof(TEjendomRec, KommuneNr) == 347);
static_assert(offsetof(TEjendomRec, DageErhverv) == 375);
static_assert(offsetof(TEjendomRec, Supplerende) == 379);
static_assert(offsetof(TEjendomRec, FraAegtefaelle) == 659);
static_assert(offsetof(TEjendomRec, EfterLevTilEP) == 676);
static_assert(offsetof(TEjendomRec, DageErhvUdlejFlereAar) == 681);
static_assert(offsetof(TEjendomRec, SidsteAarsZedi) == 688);
static_assert(offsetof(TEjendomRec, HeleVaerdi) == 728);
static_assert(offsetof(TEjendomRec, IndflytDato) == 752);
static_assert(offsetof(TEjendomRec, FastfrossetNedslag) == 760);
static_assert(offsetof(TEjendomRec, OmbygningIAar) == 777);
static_assert(offsetof(TEjendomRec, Ombygning2001Til2004) == 785);
static_assert(offsetof(TEjendomRec, KapIndk) == 797);
static_assert(offsetof(TEjendomRec, UdlZedi) == 845);
static_assert(offsetof(TEjendomRec, FormueGaeld) == 893);
static_assert(offsetof(TEjendomRec, Nul909) == 909);
static_assert(offsetof(TEjendomRec, EjdZediFoerNedslag) == 1109);
static_assert(offsetof(TEjendomRec, EjdZediEjendom) == 1301);
static_assert(offsetof(TEjendomRec, Person1Ejer) == 1333);
static_assert(offsetof(TEjendomRec, EjdDage) == 1334);
static_assert(offsetof(TEjendomRec, EjdZediAndelNetto) == 1382);
static_assert(offsetof(TEjendomRec, EjdGrundlagBrugt) == 1398);
static_assert(offsetof(TEjendomRec, VisPerson2) == 1414);
static_assert(offsetof(TEjendomRec, EjdZediHelaar) == 1431);
static_assert(offsetof(TEjendomRec, Nul1447) == 1447);
static_assert(sizeof(TEjendomRec) == cEjendomRecSize);

// The record of a property line and back.
inline TEjendomRec EjendomFraLinje(const TSSpcEjdObj& linje) {
  TEjendomRec r;
  std::memcpy(&r, linje.Record.data(), sizeof r);
  return r;
}
inline void EjendomTilLinje(const TEjendomRec& r, TSSpcEjdObj& linje) {
  std::memcpy(linje.Record.data(), &r, sizeof r);
}
