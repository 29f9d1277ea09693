// The result summary: the single computed figures that the result views, printouts, the
// submission file and the losses carried forward read, condensed from the entered fields, the
// derived sums and a result record pair into 122 numbered members per person.
#pragma once

#include <cstdint>

#include "taxcalc/driver/aarstabeller.h"
#include "taxcalc/driver/personresultat.h"

class TZediBeregning;

inline constexpr int cSummerAntal = 122;

// One member: person 1, person 2; a person outside 1..2 is a range error.
struct TSummerPar {
  double V[2];
  double& operator[](int person);
  double operator[](int person) const;
};

// Members numbered 0..121; the numbers and the kept names below are what the consumers read.
struct Summer {
  TSummerPar M[cSummerAntal];

  // A number outside 0..121 is a range error.
  TSummerPar& operator[](int nr);
  const TSummerPar& operator[](int nr) const;

  static constexpr int Felt019Nr = 42;
  static constexpr int Felt023Nr = 57;
  static constexpr int Felt910Nr = 58;
  static constexpr int Felt911Nr = 59;
  static constexpr int Felt921Nr = 68;
  static constexpr int Felt925Nr = 72;
  static constexpr int Felt929Nr = 76;
  static constexpr int Felt930Nr = 77;
  static constexpr int Felt959Nr = 106;
  static constexpr int Felt961Nr = 107;
  static constexpr int Felt963Nr = 108;
  static constexpr int Felt967Nr = 110;

  const TSummerPar& Felt019() const { return M[Felt019Nr]; }
  const TSummerPar& Felt023() const { return M[Felt023Nr]; }
  const TSummerPar& Felt910() const { return M[Felt910Nr]; }
  const TSummerPar& Felt911() const { return M[Felt911Nr]; }
  const TSummerPar& Felt921() const { return M[Felt921Nr]; }
  const TSummerPar& Felt925() const { return M[Felt925Nr]; }
  const TSummerPar& Felt929() const { return M[Felt929Nr]; }
  const TSummerPar& Felt930() const { return M[Felt930Nr]; }
  const TSummerPar& Felt959() const { return M[Felt959Nr]; }
  const TSummerPar& Felt961() const { return M[Felt961Nr]; }
  const TSummerPar& Felt963() const { return M[Felt963Nr]; }
  const TSummerPar& Felt967() const { return M[Felt967Nr]; }
};
static_assert(sizeof(Summer) == cSummerAntal * 2 * sizeof(double));

// The residual tax that can be carried into the next year's preliminary tax, year index 0..9.
inline constexpr TAarTabel<0> RestskatGraense{
    {10000, 15100, 15600, 16100, 16400, 16800, 17300, 17700, 18300, 18300}};

// Clears the summary and fills both persons (a person not present gets the figures of its empty
// records) from the open customer's fields and sums, the pair and the computation's records, for
// column 1 or 2 (anything else is a range error).
void GetResultatBeloeb(TZediBeregning& b, Summer& s, const TResultatPar& par, uint8_t kolonne);

// Members 0 to 42 and 120 of person p's summary in column kolonne (the business amounts up to
// their total, which member 62 repeats) into m, whose other members are left as they were; the
// loss step reads member 62 alone. A person or column outside 1..2 is a range error.
void ResultatVirkMedlemmer(TZediBeregning& b, const TResultatPar& par, int p, uint8_t kolonne,
                           double (&m)[cSummerAntal]);
