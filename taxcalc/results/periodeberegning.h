// The taxes of the liable period: whole-year taxes of a person liable for part of the year (and
// of the spouses of an undivided estate) reduced in the ratio of the period's bases, negative
// taxable income set off by its tax value, business-scheme taxes recomputed and totals rebuilt.
#pragma once

#include <cstdint>
#include <string>

#include "taxcalc/driver/beregningstrin.h"
#include "taxcalc/driver/personresultat.h"

class TZediBeregning;

// Beloeb x (Periode / Helaar) rounded to whole kroner, with the text "period / whole year" of
// the two bases; 0 and an empty text unless the tax and the period base are positive and the
// whole-year base is above 0.
double ScaleZediByGrundlag(std::string& tekst, double beloeb, double periode, double helaar);
// The same with the text into a result member.
double ScaleZediByGrundlag(uint8_t (&tekst)[41], double beloeb, double periode, double helaar);

// Personer: person 1 computed in the low byte, person 2 in the high byte. Reads the whole-year
// figures from foerPeriode (which the main body has copied into bResult's place before) and
// writes the period figures into bResult; a few members of foerPeriode are adjusted too.
void AdjustDelaarsBeregning(TZediBeregning& b, uint16_t personer, TResultatPar& foerPeriode,
                            TResultatPar& bResult);

class TPeriodeBeregning : public IPeriodeBeregning {
public:
  void BeregnPeriode(TZediBeregning& b, uint16_t personer, TResultatPar& foerPeriode,
                     TResultatPar& bResult) override;
};
