// The transfer of a computation pass into the result record pair: rounded taxes, totals,
// business-scheme taxes, bases, snapshots and allowance values, and the reconciliation of
// rounded parts with their rounded total.
#pragma once

#include "taxcalc/driver/beregningsgrundlag.h"
#include "taxcalc/driver/personresultat.h"

class TZediBeregning;

// The business-scheme taxes of one slot of the set-up record, rounded per amount: the current
// year's amounts at the current rates less the savings of earlier periods at their own rates,
// and the net savings after tax.
struct TVirkSkatter {
  double Vso, Kao, UdlE, UdlH, UdlVso, UdlKao, OpsparingNetto;
};
TVirkSkatter BeregnVirkSkatter(const BeregningsGrundlag& g, int slotIndeks);

// Rounds the work record and the set-up record of the persons computed into res.
void OverfoerZediResultat(TZediBeregning& b, TResultatPar& res);

// Adds target - sum(parts) to the largest part (ties go to the earlier part; with no positive
// part the first). A difference above 5 kroner either way is warned about through the prompt
// interface, at most once per computation of b; a sum of 0 changes no part.
void FordelAfrundingsDiff(TZediBeregning& b, double (&dele)[10], double maal);
// The same without the warning; returns the difference.
double FordelDiff(double (&dele)[10], double maal);

// One computation as the user sees it: the rounding warning is shown at most once while the
// outermost of these lives. RunZediBeregning opens one; a trial loop opens one around its runs.
class TBeregningsForloeb {
public:
  explicit TBeregningsForloeb(TZediBeregning& b);
  ~TBeregningsForloeb();
  TBeregningsForloeb(const TBeregningsForloeb&) = delete;
  TBeregningsForloeb& operator=(const TBeregningsForloeb&) = delete;

private:
  TZediBeregning& B;
};
