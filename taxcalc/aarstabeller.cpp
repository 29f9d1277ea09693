// The year tables of the program.
#include "taxcalc/aarstabeller.h"

const TAarTabeller& StandardAarTabeller() {
  static const TAarTabeller t{
      /*BundfradragProcentGraense*/ {{7900, 11900, 12300, 12700, 13000, 13300, 13700, 14000, 14500, 14500}},
      /*BundfradragProcentSats*/ {{0.85, 0.85, 0.85, 0.85, 0.85, 0.85, 0.85, 0.85, 0.85}},
      /*BundfradragGraense*/ {{8000, 8000, 8000, 8000, 8000, 8000, 8000, 8000, 8000, 8000}},
      /*Pulje0576Pct*/ {{0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4}},
      /*DagsatsAarsbeloeb*/ {{56900, 56900, 56900, 56900, 56900, 56900, 56900, 56900, 56900, 56900}},
      /*BegrSkattepligtPct: 2002-2006, then 2007-2010*/ {{32.0, 32.0, 32.0, 32.0, 32.0, 24.0, 24.0, 24.0, 24.0}},
      /*EndeligUdbytteSats*/ {{0.28, 0.28, 0.28, 0.28, 0.28, 0.28, 0.28, 0.28, 0.28}},
      /*ForskerSats1*/ {{0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25}},
      /*ForskerSats2*/ {{0.33, 0.33, 0.33, 0.33, 0.33, 0.33, 0.33, 0.33, 0.33}},
  };
  return t;
}
