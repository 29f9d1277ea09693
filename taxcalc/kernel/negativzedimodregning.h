// The late set-offs of the main body: a negative share-income tax, a negative business-scheme
// tax and the tax credit of sums block 42 set against what is left of the person's other taxes
// (and, for two of them, the spouse's); what cannot be used becomes a late addition to the
// person's total tax.
#pragma once

#include "taxcalc/driver/aarstabeller.h"
#include "taxcalc/driver/beregningstrin.h"

class TZediBeregning;

// Pool rate of the debt relief against a negative share-income tax, year index 1..9.
inline constexpr TAarTabel<1> cNegAktiePuljeSats{{0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4}};

// What is left of one person's taxes after the offsets so far.
struct TResterendeSkatter {
  double Indkomstskat[2]{};
  double AktieHoej[2]{};
  double AktieLav[2]{};
  double NegAktieHoej[2]{};
  double NegAktieLav[2]{};
  double Felt0364[2]{};
};

void NulstilNegativZediModregning(TZediBeregning& b);
// Mode 1 takes only a negative business-scheme tax off the income tax, mode 2 any.
TResterendeSkatter BeregnResterendeSkatter(TZediBeregning& b, int mode, const double (&felt0364)[2],
                                           const TResultatPar& bResult);
void ModregnNegativAktieZedi(TZediBeregning& b, const double (&felt0364)[2], TResultatPar& bResult);
void ModregnNegativVirksomhedsZedi(TZediBeregning& b, const double (&felt0364)[2], TResultatPar& bResult);
void ModregnKreditBlok42(TZediBeregning& b, const double (&blok42)[2], const double (&felt0364)[2],
                         TResultatPar& bResult);

// The four steps in their order over the work record and bResult.
class TNegativZediModregning : public ISenTrin {
public:
  void BeregnSenTrin(TZediBeregning& b, TResultatPar& bResult) override;
};
