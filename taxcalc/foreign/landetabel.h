// The double-taxation countries the program knows: each country's relief method and the
// maximum relief for dividends, interest and royalties. Built from constants whenever needed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/shortstr.h"

inline constexpr int cLandeTabelMax = 60;
// Entries of the three variants.
inline constexpr int cLandeAntalUdelt = 49;
inline constexpr int cLandeAntalFrankrig = 50;
inline constexpr int cLandeAntalDelt = 60;

// Relief methods of an entry.
inline constexpr uint8_t cMetodeExemptionNy = 4;
inline constexpr uint8_t cMetodeExemptionGl = 5;
inline constexpr uint8_t cMetodeCredit = 6;

inline constexpr int32_t cLandIkkeOplyst = 1;

#pragma pack(push, 1)
struct TLandRec {
  uint8_t Kode;        // 1..64
  TShortStr<25> Navn;
  uint8_t Metode;      // 4, 5 or 6
  uint8_t Kode2;       // 0, 5 or 6
  uint8_t SatsUdbytte; // per cent
  uint8_t SatsRenter;
  uint8_t SatsRoyalty;
  uint8_t A[3];        // A1..A3, 0..3
  uint8_t B[3];        // B1..B3, 0..3
};
#pragma pack(pop)
static_assert(sizeof(TLandRec) == 38);
static_assert(offsetof(TLandRec, Metode) == 27);
static_assert(offsetof(TLandRec, A) == 32);

// The caller's buffer; entries past Antal are zero.
struct TLandeTabel {
  TLandRec Lande[cLandeTabelMax];
  int Antal;

  // Position 1..60; a position outside raises ERangeError.
  const TLandRec& At(int pos) const;
};

// Everything GetLandOplysninger hands out for one country.
struct TLandOplysninger {
  uint8_t Metode = 0;
  uint8_t Kode2 = 0;
  int32_t SatsUdbytte = 0;
  int32_t SatsRenter = 0;
  int32_t SatsRoyalty = 0;
  uint8_t A[3] = {0, 0, 0};
  uint8_t B[3] = {0, 0, 0};
};

// Fills tabel with the variant of the two switches; both together raise ERangeError (there is
// no room for the 61st entry).
void BuildLandeTabel(bool frankrig, bool delt, TLandeTabel& tabel);

// The 1-based position of the code among the variant's entries (the last match wins), or 0.
int FindLandIndex(bool frankrig, bool delt, int32_t kode);

// The code at a position of the variant; 0 past its last entry; outside 1..60 ERangeError.
uint8_t GetLandKode(bool frankrig, bool delt, int pos);

// Sets every output from the entry of the code; a code not in the table leaves them all.
// Without alleSatser the caller's dividends rate for codes 8 and 14, interest rate for code 20
// and royalty rate for codes 20 and 47 stand, so rates the user entered for them survive.
void GetLandOplysninger(bool frankrig, bool delt, int32_t kode, bool alleSatser, TLandOplysninger& ud);

// The rates of the split variant; unchanged when the code is not in the table.
void GetLandSatsUdbytte(int32_t kode, int32_t& sats);
void GetLandSatsRenter(int32_t kode, int32_t& sats);
void GetLandSatsRoyalty(int32_t kode, int32_t& sats);

// Code and name at a position of the split, undivided or France variant; a position outside
// 1..60 leaves the outputs; past the variant's last entry code 0 and an empty name.
void GetLandNavn(uint16_t pos, uint8_t& kode, std::string& navn);
void GetLandNavnUdelt(uint16_t pos, uint8_t& kode, std::string& navn);
void GetLandNavnFrankrig(uint16_t pos, uint8_t& kode, std::string& navn);

// The outputs of a name lookup; navn is in and out.
struct TLandFund {
  uint8_t Kode = 0;
  uint8_t Metode = 0;
  uint8_t Kode2 = 0;
  uint8_t SatsUdbytte = 0;
  uint8_t SatsRenter = 0;
  uint8_t SatsRoyalty = 0;
};

// The first entry of the split variant whose name begins like the given name (up to 20
// characters, without regard to case). On a match the outputs come from it and navn becomes
// its name cut to 20 characters; otherwise every output is 0, navn empty and the result false.
bool FindLandByName(TLandFund& fund, std::string& navn);

// The first entry of the split variant whose name begins with Navn (without regard to case,
// over Navn's length, at most 20 characters); an empty Navn finds the first entry, the country
// not stated. False, with Ud untouched, when none does.
bool FindLandByNavn(std::string_view navn, TLandRec& ud);
