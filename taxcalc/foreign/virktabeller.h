// The tables the foreign-income relief works on: the tax figures it takes from a computation,
// the section table, the per-person results and the figures it keeps for the relief printouts.
// Every amount is a [person 1..2, column 1..2] cell of Double; amount numbers start at 1.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "base/exception.h"
#include "data/feltcelle.h"
#include "data/virkoverfrec.h"

// N numbered amounts, each [person, column].
template <int N>
struct TVirkBeloebTabel {
  double Beloeb[N][2][2] = {};

  double& operator()(int nr, int person, int kolonne) {
    Check(nr, person, kolonne);
    return Beloeb[nr - 1][person - 1][kolonne - 1];
  }
  double operator()(int nr, int person, int kolonne) const {
    Check(nr, person, kolonne);
    return Beloeb[nr - 1][person - 1][kolonne - 1];
  }
  void Clear() { *this = TVirkBeloebTabel{}; }

private:
  static void Check(int nr, int person, int kolonne) {
    if (nr < 1 || nr > N) [[unlikely]] UdenFor(nr);
    CheckPersonKolonne(person, kolonne);
  }
  [[noreturn, gnu::cold, gnu::noinline]] static void UdenFor(int nr) {
    throw ERangeError("Beløbsnummer uden for 1.." + std::to_string(N) + ": " + std::to_string(nr));
  }
};

// The 46 figures of a computation that the relief needs; 28 and 30 are never filled.
inline constexpr int cVirkZediGrundlagAntal = 46;
using TVirkZediGrundlag = TVirkBeloebTabel<cVirkZediGrundlagAntal>;

// Section 0 holds the per-person totals, 1..20 the sections of the components record.
inline constexpr int cVirkAfsnitAntal = 57;
struct TVirkAfsnitTabel {
  // All zero, as a new table (its amounts are plain doubles): only the sections reached for
  // writing since the last clear can hold anything, and a run reaches few of the 21.
  void Clear() {
    static_assert(std::is_trivially_copyable_v<TVirkBeloebTabel<cVirkAfsnitAntal>>);
    for (std::size_t s = 0; s < Afsnit.size(); ++s)
      if ((Brugt & (1u << s)) != 0) std::memset(static_cast<void*>(&Afsnit[s]), 0, sizeof Afsnit[s]);
    Brugt = 0;
  }

  TVirkBeloebTabel<cVirkAfsnitAntal>& operator[](int sektion) {
    const std::size_t s = Check(sektion);
    Brugt |= 1u << s;
    return Afsnit[s];
  }
  const TVirkBeloebTabel<cVirkAfsnitAntal>& operator[](int sektion) const { return Afsnit[Check(sektion)]; }

private:
  std::array<TVirkBeloebTabel<cVirkAfsnitAntal>, 21> Afsnit{};
  uint32_t Brugt = 0;  // the sections reached for writing, by bit
  static std::size_t Check(int s) {
    if (s < 0 || s > 20) [[unlikely]] ThrowRangeError("Sektion uden for 0..20: ", s);
    return static_cast<std::size_t>(s);
  }
};

// The results of the components record that go into the tax record, and per person the value
// of field 2102.
inline constexpr int cVirkResultatAntal = 93;
struct TVirkResultat {
  TVirkBeloebTabel<cVirkResultatAntal> R;
  bool Felt2102[2] = {false, false};
};

// One column's results of a computation as the relief reads them: per person the values
// 1..32 in the order the computation keeps them (index 0 unused).
inline constexpr int cResVaerdiAntal = 32;
struct TResVaerdier {
  double Vaerdi[2][cResVaerdiAntal + 1] = {};

  double& operator()(int person, int nr) {
    Check(person, nr);
    return Vaerdi[person - 1][nr];
  }
  double operator()(int person, int nr) const {
    Check(person, nr);
    return Vaerdi[person - 1][nr];
  }

private:
  static void Check(int person, int nr) {
    if (person < 1 || person > 2) [[unlikely]] ThrowRangeError("Person uden for 1..2: ", person);
    if (nr < 1 || nr > cResVaerdiAntal) [[unlikely]] ThrowRangeError("Resultatværdi uden for 1..32: ", nr);
  }
};

// Per person the computation's values the relief reads besides the result record.
struct TVirkBerData {
  double Virk1[2] = {};
  double Virk2[2] = {};
  double FAMSm[2] = {};  // the labour-market contribution of the person
};
