// The tax card of the rest of the income year: withholding percentage, deductions per day,
// week, fortnight and month, free card, B-tax instalments and the raise of the percentage that
// replaces small instalments.
#pragma once

#include <cstdint>
#include <string>

#include "data/stamdatarec.h"
#include "taxcalc/driver/beregningstrin.h"

// Months from the month of the date text ("ddmmyy") to the month of the person's last day of
// liability, plus 1 when the text's day is the first. Counted across year ends, so a card of a
// shifted income year gets its months right.
int32_t MaanederTilSkplSlut(int person, const std::string& datoTekst, const TStamdataRec& stamdata);
// Days from the date of the text to the person's last day of liability, both counted, at most 365.
int32_t DageTilSkplSlut(int person, const std::string& datoTekst, const TStamdataRec& stamdata);

double Rund2(double x);
double Rund4(double x);
double Afkort2(double x);
// Up to the next whole number, a fraction below 0.0001 ignored.
double RundOpHel(double x);

class TSkattekort : public ISkattekort {
public:
  // Fills the tax-card members of each person of the customer and puts the master data's rates
  // back into the rate pairs of the computation.
  void BeregnSkattekort(TZediBeregning& b, TResultatPar& bResult) override;
};
