// The per-person computation set-up record: one place per person slot of every input the tax
// kernel reads, gathered from the master data, the context, the tax record and the sums.
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/shortstr.h"

#pragma pack(push, 1)
// Every member is an array over the two slots (index 0 slot 1).
struct BeregningsGrundlag {
  double AndenKommuneProcent[2];
  double KommuneProcent[2];
  double KirkeProcent[2];
  TShortStr<6> KirkeStartTekst[2];  // "ddmmyy"
  TShortStr<6> KirkeSlutTekst[2];
  uint8_t Kirkemedlem[2];
  uint8_t BeregnPerson[2];
  uint8_t HarPersonfradrag[2];
  int32_t SkattepligtDage[2];
  double Alder[2];
  // From here to ForskerIndk33 the Doubles are the slot's amounts.
  double PersonligIndkomst[2];  // column 2 unless named ...Top
  double PersonligIndkomstTop[2];
  double Kapitalindkomst[2];
  double KapitalindkomstTop[2];
  double LigningsmaessigeFradrag[2];
  double LigningsmaessigeFradragTop[2];
  double Nulbeloeb[2];
  double UnderskudTidligereAar[2];
  double PIUnderskudTidligereAar[2];
  double KopiModrReserveHelaar[2];
  double UnderskudTidligereAar2[2];
  double Felt2084[2];
  double Felt2085[2];
  double BetaltZediFelt[2];
  double Efterfyldt[2];
  double PIModregning[2];
  double AktieIndk43[2];
  double AktieIndk28A[2];
  double AktieIndk28B[2];
  double Felt0364[2];
  double Felt0530[2];
  double Sum1Blok42[2];
  double Sum1Blok20[2];
  double Sum1Blok21[2];
  double Sum1Blok22[2];
  double Sum1Blok32[2];
  double PensionIndbetaling[2];
  double PensionIndbetalingTop[2];
  double Sum1Blok100[2];
  double Sum1Blok101[2];
  double Sum1Blok102[2];
  int32_t Maaneder[2];
  double Felt0533[2];
  double Sum1Blok146[2];
  double Sum1Blok147[2];
  double Sum1Blok148[2];
  double Sum1Blok149[2];
  double Sum1Blok150[2];
  double Sum1Blok151[2];
  double Sum1Blok152[2];
  double Sum1Blok155[2];
  double Sum1Blok156[2];
  double Sum1Blok157[2];
  double Sum1Blok160[2];
  double Sum1Blok163[2];
  double IndkSumA[2];
  double IndkSumB[2];
  double IndkSumC[2];
  double Blok1022[2];
  int32_t KirkeDage[2];
  uint8_t DelaarSkattepligtig[2];
  double Sum1Blok153[2];
  double Sum1Blok158[2];
  double Sum1Blok161[2];
  double Sum1Blok164[2];
  // Left alone by the set-up; the computation entry zeroes these five.
  double AktieIndkFradrag[2];
  double KapIndkTillaeg[2];
  double AktieIndkReserve1[2];
  double AktieIndkReserve2[2];
  double AktieIndkEfterFradrag[2];
  double AktieIndk45[2];
  double Sum1Blok154[2];
  double Sum1Blok159[2];
  double Sum1Blok162[2];
  double Sum1Blok165[2];
  double Felt0355[2];
  double Felt0356[2];
  double ForskerProcent[2];
  double ForskerIndk25[2];
  double ForskerIndk33[2];
};
#pragma pack(pop)

static_assert(offsetof(BeregningsGrundlag, KirkeStartTekst) == 48);
static_assert(offsetof(BeregningsGrundlag, PersonligIndkomst) == 106);
static_assert(offsetof(BeregningsGrundlag, Maaneder) == 602);
static_assert(offsetof(BeregningsGrundlag, KirkeDage) == 882);
static_assert(offsetof(BeregningsGrundlag, AktieIndkFradrag) == 956);
static_assert(sizeof(BeregningsGrundlag) == 1196);
