// The computation request: the accounts' figures of each person as 108 amounts by SK number, in
// the 17 groups of the SK tables, for the write-back into the tax data, the SK annex and the
// capital account.
#pragma once

#include <array>
#include <cstdint>

class TPRKundeSession;

#pragma pack(push, 1)
struct TSkNrBeloeb {
  int16_t SkNr;
  double Beloeb;  // kroner, not yet rounded
};
#pragma pack(pop)
static_assert(sizeof(TSkNrBeloeb) == 10);

inline constexpr int cSkOverfoerAntal = 108;

// Person 1..2 at index 0..1; entries 1..108 at index 0..107. The shell allocates it at this size.
struct TSkOverfoerRec {
  std::array<std::array<TSkNrBeloeb, cSkOverfoerAntal>, 2> Person;

  TSkNrBeloeb& Post(uint8_t person, int indeks);
  const TSkNrBeloeb& Post(uint8_t person, int indeks) const;
  // The entry of an SK number in a group (0..16 of SkOverfoerGrupper); a number the group lacks
  // raises ERangeError.
  double Get(uint8_t person, int gruppe, int16_t skNr) const;
  void Set(uint8_t person, int gruppe, int16_t skNr, double v);
  void Add(uint8_t person, int gruppe, int16_t skNr, double v) { Set(person, gruppe, skNr, Get(person, gruppe, skNr) + v); }
};
static_assert(sizeof(TSkOverfoerRec) == 2160);

// The groups by their place in SkOverfoerGrupper.
enum TSkOverfoerGruppeNr : int {
  sgPersInd, sgIndJubi, sgIndSomand, sgDageSomand, sgIndFors, sgFraPers, sgFraLign, sgEjd, sgAnpart,
  sgKapInd, sgKapUd, sgAmbi, sgSPbi, sgZazi, sgAktieInd, sgSKFri, sgUdlign
};

// The index (0..107) of a group's first entry.
int SkOverfoerGruppeStart(int gruppe);

// Per person 1..2 at index 0..1.
using TBegrAktieGevinst = std::array<double, 2>;

// Writes the SK numbers of all 216 entries; the amounts stay.
void InitSkOverfoerRec(TSkOverfoerRec& rec);
// Fills a zeroed record from the open customer's accounts. BegrAktieGevinst gets each person's
// share income that limited tax liability keeps out of the record, else 0.
void BeregnSkOverfoerRec(TPRKundeSession& s, TSkOverfoerRec& rec, TBegrAktieGevinst& begrAktieGevinst);
// Only the wage, seafarer and tax-payment groups of one person, year index Aar (1 or 2), added
// to what the record holds.
void BeregnSkOverfoerLoen(TPRKundeSession& s, uint8_t person, int aar, TSkOverfoerRec& rec);
