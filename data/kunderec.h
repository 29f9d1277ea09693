// The open customer's tax record: head, the field places of RecInd and the per-person work areas.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "data/feltcelle.h"
#include "data/feltmap.h"
#include "data/shortstr.h"

#pragma pack(push, 1)

// Every tax-return field of the open customer at its fixed place (see feltmap.h).
struct TIndRec {
  uint8_t Data[cIndRecSize];

  TFeltCelle& Belob(uint32_t ofs) { return *Place<TFeltCelle>(ofs); }
  const TFeltCelle& Belob(uint32_t ofs) const { return *Place<TFeltCelle>(ofs); }
  TBytePlads& Bytes(uint32_t ofs) { return *Place<TBytePlads>(ofs); }
  const TBytePlads& Bytes(uint32_t ofs) const { return *Place<TBytePlads>(ofs); }
  TDatoPlads& Dato(uint32_t ofs) { return *Place<TDatoPlads>(ofs); }
  const TDatoPlads& Dato(uint32_t ofs) const { return *Place<TDatoPlads>(ofs); }
  TTekstPlads& Tekst(uint32_t ofs) { return *Place<TTekstPlads>(ofs); }
  const TTekstPlads& Tekst(uint32_t ofs) const { return *Place<TTekstPlads>(ofs); }

  // By number: raises ERangeError when the field has no place of that kind.
  TFeltCelle& Belob(std::string_view nr) { return Belob(Sted(nr, TFeltArt::Belob)); }
  TBytePlads& Bytes(std::string_view nr);
  TDatoPlads& Dato(std::string_view nr) { return Dato(Sted(nr, TFeltArt::Dato)); }
  TTekstPlads& Tekst(std::string_view nr) { return Tekst(Sted(nr, TFeltArt::Tekst)); }

  static uint32_t Sted(std::string_view nr, TFeltArt art);

private:
  template <class T>
  T* Place(uint32_t ofs) {
    KV_REQUIRE(ofs + sizeof(T) <= sizeof(Data), "place outside RecInd");
    return reinterpret_cast<T*>(Data + ofs);
  }
  template <class T>
  const T* Place(uint32_t ofs) const {
    KV_REQUIRE(ofs + sizeof(T) <= sizeof(Data), "place outside RecInd");
    return reinterpret_cast<const T*>(Data + ofs);
  }
};

struct TKundeRec {
  // Head.
  uint8_t Indledning[80];
  int16_t IndkomstAar;
  int32_t HovedNr;
  TShortStr<30> Beskrivelse;
  TShortStr<33> KundeId;      // the comment text of the tax customer block
  TShortStr<200> HovedTekst;
  int16_t PersonOrd[2];
  uint8_t PersonFlag[2][5];
  uint8_t FaellesFlag[2];
  uint8_t HovedByte12[2];
  uint8_t HovedByte3;
  uint8_t Uberoert[8];        // no set-up touches these
  uint8_t HovedByte45[2];
  uint8_t HovedArbejde[200];
  // The fields.
  TIndRec RecInd;
  // Per-person texts and work areas.
  TShortStr<69> Tekst69[2][4];
  TShortStr<40> Tekst40[2][4];
  uint8_t Arbejde102[102];
  uint8_t Arbejde100[100];
  uint8_t Reserve[12];        // ends the record at the size the other modules expect

  // Field 2088 person 1 column 1: 1 while the customer has a foreign-income components record.
  int32_t GetKomponentMark() const { return RecInd.Belob(cOfsFelt2088).At(1, 1).Mark; }
  void SetKomponentMark(int32_t v) { RecInd.Belob(cOfsFelt2088).At(1, 1).Mark = v; }
};

#pragma pack(pop)

inline constexpr std::size_t cKundeRecSize = 27665;
inline constexpr std::size_t cOfsRecInd = 581;

static_assert(offsetof(TKundeRec, IndkomstAar) == 80);
static_assert(offsetof(TKundeRec, Beskrivelse) == 86);
static_assert(offsetof(TKundeRec, KundeId) == 117);
static_assert(offsetof(TKundeRec, HovedTekst) == 151);
static_assert(offsetof(TKundeRec, PersonOrd) == 352);
static_assert(offsetof(TKundeRec, Uberoert) == 371);
static_assert(offsetof(TKundeRec, HovedArbejde) == 381);
static_assert(offsetof(TKundeRec, RecInd) == cOfsRecInd);
static_assert(offsetof(TKundeRec, Tekst69) == cOfsRecInd + 25982);
static_assert(offsetof(TKundeRec, Tekst40) == 27123);
static_assert(offsetof(TKundeRec, Arbejde102) == 27451);
static_assert(offsetof(TKundeRec, Reserve) == 27653);
static_assert(sizeof(TKundeRec) == cKundeRecSize);
