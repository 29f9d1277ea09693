// Residual tax: the total tax, what is left after payments, the percentage surcharge (less the
// credit on overpaid tax), the use of the negative share-income credit and the offset against
// the labour-market contribution left.
#pragma once

#include "taxcalc/driver/aarstabeller.h"
#include "taxcalc/driver/beregningstrin.h"

// Surcharge on residual tax and credit on overpaid tax, year index 1..9.
inline constexpr TAarTabel<1> cProcenttillaegSats{{0.07, 0.07, 0.07, 0.07, 0.07, 0.07, 0.07, 0.066, 0.066}};
inline constexpr TAarTabel<1> cGodtgoerelseSats{{0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.006, 0.006}};

class TRestskat : public IRestskat {
public:
  // Fills Zazi, Rest, PctTill, Netto and the offset members of both persons and writes the
  // share-income credit left to field 1007.
  void BeregnRestskat(TZediBeregning& b, TResultatPar& bResult) override;
};
