// The per-person sums of the last computation that the computation printouts show.
#pragma once

#include "data/kundesession.h"

class TKundeBeregning;

// The figures of the computation's per-person set-up that the printouts show, pairs
// (person 1, person 2); percentages in percent, the top-rate reduction a fraction.
struct TPersonSummer {
  double Alder[2]{};
  double KommuneSats[2]{};
  double KirkeSats[2]{};
  double BundTillaeg1[2]{};
  double BundTillaeg2[2]{};
  double MellTillaeg[2]{};
  double Felt12079[2]{};
  double SatsNedslag[2]{};
  // The pension contributions the computation adds to the state-tax bases, and the sum of the
  // return's contribution fields 433, 546 and 547.
  double Felt12046[2]{};
  double Felt12047[2]{};
  // The set-up's deduction from share income, its addition to capital income, and the share
  // income after losses less that deduction (the recomputation leaves the whole-year value).
  double Felt12077[2]{};
  double Felt12078[2]{};
  double Felt10234[2]{};
};

// The computation figures read from the tax customer after the last computation: the set-up's
// rates, the age at the end of the income year and the amounts the bases add.
TPersonSummer PersonSummerAf(TKundeSession& s, const TKundeBeregning* beregning);
