// The amount cell and the four-cell field slot that every per-person record shares.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/exception.h"
#include "data/shortstr.h"

inline constexpr int cPerson1 = 1;
inline constexpr int cPerson2 = 2;

// Throws a range error unless person and column are 1 or 2.
inline void CheckPersonKolonne(int person, int kolonne) {
  if (person < 1 || person > 2) [[unlikely]] ThrowRangeError("Person uden for 1..2: ", person);
  if (kolonne < 1 || kolonne > 2) [[unlikely]] ThrowRangeError("Kolonne uden for 1..2: ", kolonne);
}

#pragma pack(push, 1)
// An amount and the 4-byte word behind it; the field copy moves only Bel.
struct TBelCelle {
  double Bel;
  int32_t Mark;
};

// One field's amounts: person 1 column 1, person 1 column 2, person 2 column 1, person 2 column 2.
struct TFeltCelle {
  TBelCelle Celle[4];

  TBelCelle& At(int person, int kolonne) {
    CheckPersonKolonne(person, kolonne);
    return Celle[(person - 1) * 2 + (kolonne - 1)];
  }
  const TBelCelle& At(int person, int kolonne) const {
    CheckPersonKolonne(person, kolonne);
    return Celle[(person - 1) * 2 + (kolonne - 1)];
  }
  // By value: the cells sit at odd addresses inside the records, so no double& is handed out.
  double GetBel(int person, int kolonne) const { return At(person, kolonne).Bel; }
  void SetBel(int person, int kolonne, double v) { At(person, kolonne).Bel = v; }
};
// A two-byte place of a flag, toggle or byte field: person 1, person 2.
struct TBytePlads {
  uint8_t Value[2];
};

// A date place: two date numbers, person 1 and person 2.
struct TDatoPlads {
  uint16_t Value[2];
};

// A text place: two short strings of up to 23 characters.
struct TTekstPlads {
  TShortStr<23> Value[2];
};

#pragma pack(pop)

static_assert(sizeof(TBelCelle) == 12);
static_assert(offsetof(TBelCelle, Mark) == 8);
static_assert(sizeof(TFeltCelle) == 48);
static_assert(sizeof(TBytePlads) == 2 && sizeof(TDatoPlads) == 4 && sizeof(TTekstPlads) == 48);
