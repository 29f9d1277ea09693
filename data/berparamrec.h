// The computation's parameters taken from the master data before each computation.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct TBerParamRec {
  uint8_t Doedsfald;          // 1 when person 1, person 2 or both died
  uint8_t SkiftetBo;          // divided estate
  uint8_t UskiftetBo;         // undivided estate
  uint8_t GiftIgenIDoedsaar;  // remarried
  uint8_t EfterlevendePerson; // 2 when person 1 died, 1 when person 2 died, else 0
  uint8_t AfdoedPerson;       // 0 none, 1, 2, 3 both
  uint8_t SamlivVedDoedsfald;
  uint8_t Forskerordning[2];  // 0 none, 1 start by 30 June 2004, 2 from 1 July 2004
  uint8_t Ubrugt;             // not written by the set-up
  uint8_t BegrSkattepligt;
  uint8_t EfterNyGift;        // the master-data byte that follows FNyGift
  uint8_t GiftIAar;
  uint8_t SamlevendeUltimo;
  uint8_t Sambeskattet;
  uint8_t Samboende;
  uint8_t Gift;
  uint8_t Efterloen[2];
  uint8_t EfterlevendeType[2];
  int32_t AlderSlutdato[2];
  int32_t Pensionsalder[2];
  int32_t Alder3112[2];
};
#pragma pack(pop)

static_assert(offsetof(TBerParamRec, Forskerordning) == 7);
static_assert(offsetof(TBerParamRec, BegrSkattepligt) == 10);
static_assert(offsetof(TBerParamRec, Gift) == 16);
static_assert(offsetof(TBerParamRec, AlderSlutdato) == 21);
static_assert(sizeof(TBerParamRec) == 45);
